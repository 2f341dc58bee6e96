// The standalone local server: `localserver [--port N] [--fixtures DIR] [--data-dir DIR] ...`.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/services/files.h"
#include "engine/services/folder_lock.h"
#include "localserver/command_line.h"
#include "localserver/local_server.h"

int main(int argc, char** argv) {
  localserver::LocalServerOptions options;
  options.echo_log = true;
  options.data_dir = localserver::DefaultDataDir(std::getenv(eng::services::kHomeEnvVar), std::getenv("HOME"));
  std::string error;
  switch (localserver::ParseCommandLine({argv + 1, argv + argc}, &options, &error)) {
    case localserver::CommandLine::help:
      std::fputs(localserver::CommandLineUsage().c_str(), stdout);
      return EXIT_SUCCESS;
    case localserver::CommandLine::refused:
      std::fprintf(stderr, "localserver: %s\n%s", error.c_str(), localserver::CommandLineUsage().c_str());
      return 2;
    case localserver::CommandLine::serve:
      break;
  }

  // Block the stop signals before the server threads start so that only sigwait sees them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  // Two servers on one folder would each grant what the other granted.
  auto lock = eng::services::FolderLock::take(options.data_dir, "localserver");
  if (!lock) {
    std::fprintf(stderr, "localserver: %s\n", lock.error().message.c_str());
    return EXIT_FAILURE;
  }
  localserver::LocalServer server(options);
  if (!server.start()) return EXIT_FAILURE;
  std::printf("data    %s\n", options.data_dir.string().c_str());
  std::printf("login   %s\ngame    %s\ncontent %s\n", server.login_url().c_str(),
              server.game_url("{serverid}").c_str(), server.content_base_url().c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop_signals, &signal);
  server.stop();
  return EXIT_SUCCESS;
}
