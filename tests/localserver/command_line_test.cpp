// The standalone server's arguments: every option is optional, and a refusal says why.
#include "localserver/command_line.h"

#include <gtest/gtest.h>

#include "engine/services/receipt.h"

namespace {

using localserver::CommandLine;

TEST(LocalServerCommandLine, TakesEachOptionEitherWayAndSaysWhyItRefuses) {
  localserver::LocalServerOptions o;
  std::string error;
  ASSERT_EQ(localserver::ParseCommandLine({}, &o, &error), CommandLine::serve);
  EXPECT_EQ(o.port, 0);
  ASSERT_EQ(localserver::ParseCommandLine({"--port", "8080", "--fixtures=f", "--content", "c", "--version=9"}, &o,
                                          &error),
            CommandLine::serve)
      << error;
  EXPECT_EQ(o.port, 8080);
  EXPECT_EQ(o.fixtures_dir, "f");
  EXPECT_EQ(o.content_dir, "c");
  EXPECT_EQ(o.protocol_version, "9");
  EXPECT_EQ(localserver::ParseCommandLine({"--port", "1", "--help"}, &o, &error), CommandLine::help);
  const std::string key = eng::services::receipt::NewKeyPair()->publicKey;
  ASSERT_EQ(localserver::ParseCommandLine({"--store-key", key}, &o, &error), CommandLine::serve) << error;
  EXPECT_EQ(o.store_public_key, key);

  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--port"}, "--port needs a value"},
      {{"--fixtures="}, "--fixtures needs a value"},
      {{"--port", "-1"}, "--port needs a number from 0 to 65535, not -1"},
      {{"--port=65536"}, "--port needs a number from 0 to 65535, not 65536"},
      {{"--port", "80x"}, "--port needs a number from 0 to 65535, not 80x"},
      {{"--portt", "1"}, "unknown option --portt"},
      {{"serve"}, "unknown option serve"},
      {{"--version", "x"}, "--version needs a whole number, not x"},
      {{"--version=1.5"}, "--version needs a whole number, not 1.5"},
      {{"--version=-3"}, "--version needs a whole number, not -3"},
      {{"--store-key", "!!!"}, "--store-key needs the store's public key, 32 bytes in base64, not !!!"},
      // Base64, but 16 bytes: no Ed25519 key.
      {{"--store-key=AAAAAAAAAAAAAAAAAAAAAA=="},
       "--store-key needs the store's public key, 32 bytes in base64, not AAAAAAAAAAAAAAAAAAAAAA=="},
  };
  for (const Case& c : cases) {
    localserver::LocalServerOptions fresh;
    EXPECT_EQ(localserver::ParseCommandLine(c.args, &fresh, &error), CommandLine::refused) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(LocalServerCommandLine, UsageListsEveryOptionWithItsDefault) {
  const std::string usage = localserver::CommandLineUsage();
  for (const std::string& line :
       {std::string("--port N        the port to listen on; 0 picks a free one (default 0)"),
        "(default " + localserver::LocalServer::DefaultFixturesDir().string() + ")",
        "(default " + localserver::LocalServer::DefaultContentDir().string() + ")",
        std::string("the protocol version the servers accept (default 1118)"), std::string("every option is optional")}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line << "\n" << usage;
  }
}

}  // namespace
