#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "localserver/local_server.h"

namespace localserver {

// What the standalone server's arguments ask for.
enum class CommandLine { serve, help, refused };

// Reads `--opt VALUE` or `--opt=VALUE` arguments into `options` (which holds the
// defaults on entry). `refused` comes with a message saying which argument and why.
CommandLine ParseCommandLine(const std::vector<std::string>& args, LocalServerOptions* options,
                             std::string* error);

// The standalone server's data folder when none is given, from the client's home variables
// (GAMECLIENT_HOME, HOME) as the client reads them: "<client root>-localserver".
std::filesystem::path DefaultDataDir(const char* home_env, const char* home);

// The options with their defaults, as `--help` prints them.
std::string CommandLineUsage();

}  // namespace localserver
