// The standalone local server: `localserver --port N --fixtures DIR [--content DIR]`.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "localserver/form.h"
#include "localserver/local_server.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: localserver [--port N] [--fixtures DIR] [--content DIR] [--version V]\n"
               "  serves the login, game and content servers on 127.0.0.1 until SIGINT or SIGTERM\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  localserver::LocalServerOptions options;
  options.echo_log = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return Usage(), 0;
    if (i + 1 >= argc) return Usage();
    const std::string_view value = argv[++i];
    if (arg == "--port") {
      const auto port = localserver::ParseWholeNumber(value);
      if (!port || *port < 0 || *port > 65535) return Usage();
      options.port = static_cast<int>(*port);
    } else if (arg == "--fixtures") {
      options.fixtures_dir = value;
    } else if (arg == "--content") {
      options.content_dir = value;
    } else if (arg == "--version") {
      options.protocol_version = value;
    } else {
      return Usage();
    }
  }

  // Block the stop signals before the server threads start so that only sigwait sees them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  localserver::LocalServer server(options);
  if (!server.start()) return EXIT_FAILURE;
  std::printf("login   %s\ngame    %s\ncontent %s\n", server.login_url().c_str(),
              server.game_url("{serverid}").c_str(), server.content_base_url().c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop_signals, &signal);
  server.stop();
  return EXIT_SUCCESS;
}
