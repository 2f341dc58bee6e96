#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace driver {

// Command-line options of gameclient.
struct Options {
  // Base address of a server that speaks the local layout ("{base}/login/Server.aspx",
  // "{base}/game/{serverid}/Server.aspx", "{base}/content/Android/"). None: start the
  // embedded local server.
  std::optional<std::string> server;
  std::optional<std::string> data_dir;  // root of the data and cache folders
  std::optional<std::string> script;    // commands to run instead of the built-in road
  bool interactive = false;             // read commands from standard input
  bool fast = false;                    // frames as fast as they compute, not in real time
  bool keep_going = false;              // a script goes on after a failed step
  bool tree = true;                     // print the object tree at the end
  std::optional<int> view_port;         // serve the live view on 127.0.0.1 (0: a free port)
  eng::LogLevel log_level = eng::LogLevel::info;  // the log lines shown on stderr
  double limit_seconds = 20.0;          // how long one step of the road or an expect may take
  bool help = false;
  bool version = false;
};

// Parses argv ("--opt value" or "--opt=value"); false with a message in `error` on an
// unknown, incomplete or malformed option.
bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error);

std::string Usage();
// "gameclient {package version} (protocol {server version})".
std::string VersionText();

// Runs the client: the built-in road, or the script or the interactive commands, then
// the tree dump. Results go to `out`, errors and the log to `err`, each line as it
// happens. Returns the exit code: 0, 1 when the road or a step failed or the start-up
// could not be made (an unusable data folder, a server that does not start), 2 for a
// script that cannot be read or parsed.
int Run(const Options& options, std::ostream& out, std::ostream& err, std::istream& in);

}  // namespace driver
