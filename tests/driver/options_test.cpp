/*
 * Feeds argument lists to ParseOptions and checks the fields it fills, or the message it gives
 * when it refuses. One Options object is carried through the first calls to show how later flags
 * change earlier values, while each table row starts from a fresh one.
 */
#include <gtest/gtest.h>

#include "app/driver.h"

namespace {

TEST(DriverOptions, TakeValuesEitherWayAndRefuseWhatTheyCannotUse) {
  driver::Options o;
  std::string error;
  ASSERT_TRUE(driver::ParseOptions({"--server=http://h:1", "--data-dir", "d", "--script=s.txt", "--interactive",
                                    "--fast", "--keep-going", "--limit=2.5", "--log-level", "warning"},
                                   &o, &error))
      << error;
  EXPECT_EQ(o.server, "http://h:1");
  EXPECT_EQ(o.data_dir, "d");
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_TRUE(o.interactive && o.fast && o.keep_going);
  EXPECT_DOUBLE_EQ(o.limit_seconds, 2.5);
  EXPECT_EQ(o.log_level, eng::LogLevel::warning);
  // o still holds the values of the first call, so --verbose has to replace the warning level set
  // there, and --quiet replaces it again below.
  ASSERT_TRUE(driver::ParseOptions({"--verbose"}, &o, &error));
  EXPECT_EQ(o.log_level, eng::LogLevel::debug);
  ASSERT_TRUE(driver::ParseOptions({"--quiet", "--version"}, &o, &error));
  EXPECT_EQ(o.log_level, eng::LogLevel::error);
  EXPECT_TRUE(o.version);
  EXPECT_TRUE(o.tree);
  ASSERT_TRUE(driver::ParseOptions({"--no-tree"}, &o, &error));
  EXPECT_FALSE(o.tree);
  EXPECT_FALSE(o.view_port);

  // The view's port is optional: a bare number after it is the port, anything else is not.
  struct ViewCase {
    std::vector<std::string> args;
    // Port 0 is what --view gives without a number; it cannot be typed, as the refusal of --view=0
    // below shows.
    int port;
    // Tells whether the word after --view was left to be read as an option of its own.
    bool fast;
  } views[] = {
      {{"--view"}, 0, false},
      {{"--view", "8090"}, 8090, false},
      {{"--view=8091", "--fast"}, 8091, true},
      {{"--view", "--fast"}, 0, true},
  };
  for (const ViewCase& v : views) {
    driver::Options fresh;
    ASSERT_TRUE(driver::ParseOptions(v.args, &fresh, &error)) << error;
    EXPECT_EQ(fresh.view_port, v.port);
    EXPECT_EQ(fresh.fast, v.fast);
  }

  // A value may follow its option after = or as the next word, but a next word that is itself an
  // option is not taken: --script does not use --fast as a file name.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--data-dir="}, "--data-dir needs a value"},
      {{"--data-dir", "--no-tree"}, "--data-dir needs a value, not the option --no-tree"},
      {{"--script", "--fast", "x.txt"}, "--script needs a value, not the option --fast"},
      {{"--fast=1"}, "--fast takes no value"},
      {{"--fly"}, "unknown option --fly"},
      {{"--fly=high"}, "unknown option --fly=high"},
      {{"--server", "h:1"}, "--server needs an http:// or https:// address, not h:1"},
      {{"--server", "http://"}, "--server needs a host after the scheme, as in http://127.0.0.1:8080, not http://"},
      {{"--server=https:///login"},
       "--server needs a host after the scheme, as in http://127.0.0.1:8080, not https:///login"},
      {{"--server", "http://:80"}, "--server needs a host after the scheme, as in http://127.0.0.1:8080, not http://:80"},
      {{"--no-tree=1"}, "--no-tree takes no value"},
      {{"--limit", "0"}, "--limit needs a number of seconds above 0 and up to 3600, not 0"},
      {{"--limit=5s"}, "--limit needs a number of seconds above 0 and up to 3600, not 5s"},
      {{"--log-level", "loud"}, "--log-level is one of debug, info, warning, error, not loud"},
      {{"--view=0"}, "--view takes a port from 1 to 65535, not 0"},
      {{"--view", "65536"}, "--view takes a port from 1 to 65535, not 65536"},
      {{"--view=80a"}, "--view takes a port from 1 to 65535, not 80a"},
  };
  for (const Case& c : cases) {
    driver::Options fresh;
    EXPECT_FALSE(driver::ParseOptions(c.args, &fresh, &error)) << c.error;
    // The whole text is compared and error is shared by the rows, so each refusal must replace the
    // earlier message, not add to it.
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
