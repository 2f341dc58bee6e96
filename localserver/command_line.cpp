/*
 * Turns the standalone server's arguments into LocalServerOptions and supplies the default data
 * folder and the help text. ParseCommandLine walks the arguments once, left to right, and writes
 * each accepted value straight into the caller's options, so a repeated option replaces its
 * earlier value and a refusal leaves the values before it in place. The help text takes its
 * defaults from a freshly built LocalServerOptions and from DefaultDataDir, so it follows changes
 * to them.
 */
#include "localserver/command_line.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "engine/services/files.h"
#include "engine/services/receipt.h"
#include "localserver/form.h"

namespace localserver {

CommandLine ParseCommandLine(const std::vector<std::string>& args, LocalServerOptions* options,
                             std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // The first '=' splits, so a value may hold more of them: "--content=a=b" gives the value
    // "a=b". Base64 padding in a key relies on this.
    if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "-h") return CommandLine::help;
    // Names are checked before a value is fetched, so an unknown last argument is reported as
    // unknown, not as lacking a value. The chain below ends in a plain else for --version: a name
    // added here needs its own branch there.
    if (name != "--port" && name != "--fixtures" && name != "--content" && name != "--version" &&
        name != "--store-key" && name != "--data-dir") {
      *error = fmt::format("unknown option {}", args[i]);
      return CommandLine::refused;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        *error = fmt::format("{} needs a value", name);
        return CommandLine::refused;
      }
      // The next argument is taken whatever it looks like, so "--fixtures --port" sets the folder
      // to "--port".
      value = args[++i];
    }
    if (value->empty()) {
      *error = fmt::format("{} needs a value", name);
      return CommandLine::refused;
    }
    if (name == "--port") {
      const std::optional<long long> port = ParseWholeNumber(*value);
      if (!port || *port < 0 || *port > 65535) {
        *error = fmt::format("--port needs a number from 0 to 65535, not {}", *value);
        return CommandLine::refused;
      }
      options->port = static_cast<int>(*port);
    } else if (name == "--fixtures") {
      options->fixtures_dir = *value;
    } else if (name == "--content") {
      options->content_dir = *value;
    } else if (name == "--data-dir") {
      options->data_dir = *value;
    } else if (name == "--store-key") {
      // A key that is no key would refuse every receipt: better said at the start.
      const std::optional<std::string> key = eng::services::receipt::Base64Decode(*value);
      if (!key || key->size() != 32) {
        *error = fmt::format("--store-key needs the store's public key, 32 bytes in base64, not {}", *value);
        return CommandLine::refused;
      }
      // The decoded bytes serve the length check alone; the option keeps the base64 text.
      options->store_public_key = *value;
    } else {
      // The client sends its version as a whole number; another text could never match.
      const std::optional<long long> version = ParseWholeNumber(*value);
      if (!version || *version < 0) {
        *error = fmt::format("--version needs a whole number, not {}", *value);
        return CommandLine::refused;
      }
      // Kept as typed, not as the parsed number: "007" stays "007".
      options->protocol_version = *value;
    }
  }
  return CommandLine::serve;
}

std::filesystem::path DefaultDataDir(const char* home_env, const char* home) {
  // Beside the client's own root ("~/.gameclient" -> "~/.gameclient-localserver"), never in it:
  // the client's built-in server keeps its orders there, and the two must not share them.
  const std::filesystem::path client = eng::services::choose_root(std::nullopt, home_env, home);
  // A client root of /home/u/.gameclient gives /home/u/.gameclient-localserver, a sibling folder.
  return client.parent_path() / (client.filename().string() + "-localserver");
}

std::string CommandLineUsage() {
  const LocalServerOptions defaults;
  // The arguments fill the {} marks by position: port, fixtures, content, data folder, version. A
  // new default must go in at the same place in both lists.
  return fmt::format(
      "usage: localserver [--port N] [--fixtures DIR] [--content DIR] [--data-dir DIR] [--version V]\n"
      "                   [--store-key KEY]\n"
      "  serves the login, game and content servers on 127.0.0.1 until SIGINT or SIGTERM\n"
      "  every option is optional; options take their value as --opt VALUE or --opt=VALUE\n"
      "  --port N        the port to listen on; 0 picks a free one (default {})\n"
      "  --fixtures DIR  the fixture folder (default {})\n"
      "  --content DIR   the built content: bundles and patch lists (default {})\n"
      "  --data-dir DIR  where the granted orders are kept, so that a restart never grants an order\n"
      "                  twice; one server a folder (default {})\n"
      "  --version V     the protocol version the servers accept (default {})\n"
      "  --store-key KEY the local store's public key (its 32 bytes in base64) the receipt checks\n"
      "                  verify with (default none: every receipt is refused)\n"
      "  --help          this text\n",
      defaults.port, LocalServer::DefaultFixturesDir().string(), LocalServer::DefaultContentDir().string(),
      DefaultDataDir(std::getenv(eng::services::kHomeEnvVar), std::getenv("HOME")).string(),
      defaults.protocol_version);
}

}  // namespace localserver
