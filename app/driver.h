#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace driver {

// Command-line options of gameclient.
struct Options {
  // Base address of a server that speaks the local layout ("{base}/login/Server.aspx",
  // "{base}/game/{serverid}/Server.aspx", "{base}/content/Android/"). None: start the
  // embedded local server.
  std::optional<std::string> server;
  std::optional<std::string> data_dir;  // root of the data and cache folders
  std::optional<std::string> script;    // commands to run after the start-up
  bool interactive = false;             // read commands from standard input
  bool help = false;
  double step_limit_seconds = 20.0;     // how long one step of the title road may take
};

// Parses argv; false with a message in `error` on an unknown or incomplete option.
bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error);

std::string Usage();

// Runs the client: start-up as far as the built subsystems go, then the script or the
// interactive commands, then the tree dump and the log. Returns the exit code.
int Run(const Options& options, std::ostream& out, std::istream& in);

}  // namespace driver
