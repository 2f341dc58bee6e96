/*
 * Reads the command line into Options and runs one client session from start-up to exit code. Run
 * reads the script before anything else, then locks the data folder, opens the device services on
 * it and, unless a server was given, starts the built-in one. Inside a block of its own it builds
 * the world and a Session over it, and plays either the title road or the commands, with a
 * callback after the frames that feeds the milestones, the session and the live page. The order of
 * teardown matters as much as the order of start-up: the world goes first, then the game's
 * statics, then the transport, and the built-in server last.
 */
#include "app/driver.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/driver_script.h"
#include "app/driver_session.h"
#include "app/frame_runner.h"
#include "app/object_address.h"
#include "app/platform_setup.h"
#include "app/view/live_loop.h"
#include "app/view/view_server.h"
#include "engine/core/world.h"
#include "engine/services/files.h"
#include "engine/services/folder_lock.h"
#include "engine/services/local_store.h"
#include "engine/services/services.h"
#include "game/game_statics.h"
#include "game/net/client_version.h"
#include "localserver/local_server.h"

namespace driver {
namespace {

namespace svc = eng::services;

// A server that does not answer a connection fails the request this soon.
constexpr std::chrono::seconds kConnectTimeout{3};

// Compares with the names the log itself uses, so the option accepts what eng::to_string gives.
// The message in ParseOptions lists the levels by hand and has to follow a change here. An unknown
// name gives nullopt.
std::optional<eng::LogLevel> LevelNamed(std::string_view name) {
  for (const eng::LogLevel l : {eng::LogLevel::debug, eng::LogLevel::info, eng::LogLevel::warning,
                                eng::LogLevel::error}) {
    if (name == eng::to_string(l)) return l;
  }
  return std::nullopt;
}

// The script's commands; false (having said why) when it cannot be read or parsed.
bool ReadScript(const std::string& path, std::vector<Command>* commands, std::ostream& err) {
  std::error_code ec;
  // On Linux a folder can be opened as a file stream and gives trouble only on reading, so it is
  // told apart first.
  if (std::filesystem::is_directory(path, ec)) {
    err << "gameclient: the script " << path << " is a folder, not a file" << std::endl;
    return false;
  }
  // Read as binary, a file with Windows line ends keeps its '\r'; ParseCommand strips it from each
  // line.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    err << "gameclient: cannot read the script " << path << ": " << std::strerror(errno) << std::endl;
    return false;
  }
  // An empty file is no error: it gives no commands, and RunCommands then returns true for the
  // script part.
  std::stringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    err << "gameclient: cannot read the script " << path << std::endl;
    return false;
  }
  std::vector<ParseError> parse;
  if (!ParseScript(text.str(), commands, &parse)) {
    // ParseScript goes on past a bad line, so one run prints all of them, each as path:line:
    // message. The good commands already collected are dropped, as false makes Run return 2.
    for (const ParseError& e : parse) err << path << ":" << e.line << ": " << e.message << "\n";
    err << std::flush;
    return false;
  }
  return true;
}

// Runs the commands of the script, then those typed in when interactive; returns
// whether every step went well.
bool RunCommands(Session& session, const Options& options, const std::vector<Command>& script,
                 std::ostream& out, std::istream& in) {
  bool all_ok = true;
  for (const Command& cmd : script) {
    const Session::Step step = session.Execute(cmd);
    // A quit in the script skips the prompt too. Under --keep-going an earlier failed step still
    // makes the result false.
    if (step == Session::Step::quit) return all_ok;
    if (step == Session::Step::failed) {
      // The failure is remembered before the choice to go on, so --keep-going changes how far the
      // script runs but not the exit code.
      all_ok = false;
      if (!options.keep_going) {
        session.Err() << "script: stopped at line " << cmd.line << " (--keep-going goes on)" << std::endl;
        return false;
      }
    }
  }
  // With the view open the live loop reads them, the game running meanwhile.
  if (!options.interactive || options.view_port) return all_ok;
  std::string line;
  // Counts typed lines from 1. ParseCommand copies the number into an error, so a line of 0 in
  // parse below can only mean a blank or comment line, which is passed over in silence.
  int n = 0;
  out << "commands: " << kCommandList << "\n"
      << "game time runs only inside commands (wait, expect, touch); between them the game stands still\n"
      << "> " << std::flush;
  // End of input ends the loop just as quit does, with the result of the steps so far.
  while (std::getline(in, line)) {
    ParseError parse;
    if (auto cmd = ParseCommand(line, ++n, &parse)) {
      const Session::Step step = session.Execute(*cmd);
      if (step == Session::Step::quit) break;
      // At the prompt a failed step never ends the session, whatever --keep-going says; it only
      // turns the final result to false.
      if (step == Session::Step::failed) all_ok = false;
    } else if (parse.line != 0) {
      session.Err() << parse.message << std::endl;
      all_ok = false;
    }
    out << "> " << std::flush;
  }
  return all_ok;
}

}  // namespace

// Kept in step with ParseOptions by hand, defaults included. Only the command list is shared:
// kCommandList also feeds the prompt and the parser's unknown-command message.
std::string Usage() {
  return "usage: gameclient [options]\n"
         "  --server URL       a server with the local layout (default: the built-in local server)\n"
         "  --data-dir DIR     root of the data and cache folders (else $GAMECLIENT_HOME, else ~/.gameclient)\n"
         "  --script FILE      run the commands of FILE instead of the built-in road\n"
         "  --interactive      read commands from standard input (after the script, if any)\n"
         "                     game time runs only inside commands (wait, expect, touch): between\n"
         "                     them the game stands still\n"
         "  --keep-going       a script goes on after a failed step (it still exits 1)\n"
         "  --fast             frames as fast as they compute instead of in real time\n"
         "  --limit SECONDS    how long one step of the road or an expect may take (default 20)\n"
         "  --no-tree          leave out the object tree printed at the end\n"
         "  --view [PORT]      the live screen as a web page on 127.0.0.1 (a free port when none is\n"
         "                     given; the address is printed); the client runs on after the road or\n"
         "                     the script until interrupted, and with --interactive reads commands\n"
         "                     while the game runs\n"
         "  --log-level LEVEL  log lines shown on stderr: debug, info (default), warning, error\n"
         "  --verbose, --quiet the same as --log-level debug, --log-level error\n"
         "  --version, --help\n"
         "  options take their value as --opt VALUE or --opt=VALUE\n"
         "commands: " + std::string(kCommandList) + "\n"
         "  PATH is an object's address as dump prints it: names from the root joined by '/',\n"
         "  Name#2 for the second sibling of that name, Name#active for the first one that is on\n";
}

std::string VersionText() {
  return "gameclient " + std::string(ClientVersion::PackageVersion) + " (protocol " +
         std::to_string(ClientVersion::ServerVersion) + ")";
}

// Expects the arguments without the program's name, since the loop starts at 0 and a word that is
// no option is an error. Values are stored as they are met: a repeated option takes its last
// value, and after a false return the options before the bad one are already written.
bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inline_value;
    if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inline_value = name.substr(eq + 1);
      name.resize(eq);
    }
    // Takes the inline value if there is one, else the next argument, moving i past it so that the
    // loop does not read it as an option. A value that really begins with "--" has to be given
    // inline, as in --data-dir=--odd.
    auto value = [&](std::string* out) {
      if (inline_value) {
        *out = *inline_value;
      } else if (i + 1 < args.size() && args[i + 1].starts_with("--")) {
        // A forgotten value must not swallow the next option.
        *error = name + " needs a value, not the option " + args[i + 1];
        return false;
      } else if (i + 1 < args.size()) {
        *out = args[++i];
      } else {
        // The last option without a value falls into the same empty check as "--opt=", so both
        // give one message.
        out->clear();
      }
      if (out->empty()) *error = name + " needs a value";
      return !out->empty();
    };
    // For options without a value. It refuses "--fast=1" instead of dropping the 1, and writes the
    // target only when the option is well formed.
    auto flag = [&](bool* out) {
      if (inline_value) {
        *error = name + " takes no value";
        return false;
      }
      *out = true;
      return true;
    };
    std::string v;
    if (name == "--server") {
      if (!value(&v)) return false;
      if (!v.starts_with("http://") && !v.starts_with("https://")) {
        *error = "--server needs an http:// or https:// address, not " + v;
        return false;
      }
      const std::string_view after_scheme = std::string_view(v).substr(v.find("//") + 2);
      if (after_scheme.empty() || std::string_view("/:?#").find(after_scheme.front()) != std::string_view::npos) {
        *error = "--server needs a host after the scheme, as in http://127.0.0.1:8080, not " + v;
        return false;
      }
      options->server = v;
    } else if (name == "--data-dir") {
      if (!value(&v)) return false;
      options->data_dir = v;
    } else if (name == "--script") {
      if (!value(&v)) return false;
      options->script = v;
    } else if (name == "--limit") {
      if (!value(&v)) return false;
      double seconds = 0;
      // The whole text must be used up: for "5s" the parse succeeds but end stands on the 's', and
      // the value is refused. from_chars also accepts "nan" and "inf". isfinite is needed for the
      // first, because nan passes both range comparisons as false.
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
      if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(seconds) || seconds <= 0 ||
          seconds > 3600) {
        *error = "--limit needs a number of seconds above 0 and up to 3600, not " + v;
        return false;
      }
      options->limit_seconds = seconds;
    } else if (name == "--log-level") {
      if (!value(&v)) return false;
      const auto level = LevelNamed(v);
      if (!level) {
        *error = "--log-level is one of debug, info, warning, error, not " + v;
        return false;
      }
      options->log_level = *level;
    } else if (name == "--verbose" || name == "--quiet") {
      // A throwaway target: flag only checks that no value was given. These two write the same
      // field as --log-level, so whichever comes last on the command line wins.
      bool set = false;
      if (!flag(&set)) return false;
      options->log_level = name == "--verbose" ? eng::LogLevel::debug : eng::LogLevel::error;
    } else if (name == "--interactive") {
      if (!flag(&options->interactive)) return false;
    } else if (name == "--fast") {
      if (!flag(&options->fast)) return false;
    } else if (name == "--no-tree") {
      bool set = false;
      if (!flag(&set)) return false;
      options->tree = false;
    } else if (name == "--view") {
      // The port is optional: a bare number after the flag is taken as it.
      if (!inline_value && i + 1 < args.size() && !args[i + 1].empty() &&
          args[i + 1].find_first_not_of("0123456789") == std::string::npos) {
        // Moved into inline_value so that "--view 8080" and "--view=8080" go through one check. A
        // number out of range, such as 70000, is also taken as the port and refused there, not
        // reported as an unknown option.
        inline_value = args[++i];
      }
      // 0 stands for a free port and comes only from a bare --view; typed as a port it is below
      // the range and refused.
      int port = 0;
      if (inline_value) {
        const std::string& p = *inline_value;
        const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), port);
        if (ec != std::errc{} || end != p.data() + p.size() || port < 1 || port > 65535) {
          *error = "--view takes a port from 1 to 65535, not " + p;
          return false;
        }
      }
      // The view is on when the optional is set, even to 0, so users of view_port must test
      // has_value and not the number.
      options->view_port = port;
    } else if (name == "--keep-going") {
      if (!flag(&options->keep_going)) return false;
    } else if (name == "--version") {
      if (!flag(&options->version)) return false;
    } else if (name == "--help" || name == "-h") {
      if (!flag(&options->help)) return false;
    } else {
      *error = "unknown option " + args[i];
      return false;
    }
  }
  return true;
}

int Run(const Options& options, std::ostream& out, std::ostream& err, std::istream& in) {
  std::vector<Command> script;
  // Before the folder is locked or a server started, so a bad script leaves the data folder
  // untouched.
  if (options.script && !ReadScript(*options.script, &script, err)) return 2;

  // Declared outside the block below, so it outlives the world and the session that refer to it.
  LogBook log(err, options.log_level);
  // The data folder first: a folder that cannot be used stops the run before anything starts.
  const std::filesystem::path root = svc::choose_root(options.data_dir, std::getenv(svc::kHomeEnvVar),
                                                      std::getenv("HOME"));
  // One client a data folder: a second one would write the same settings, store and orders.
  auto folder_lock = svc::FolderLock::take(root, "gameclient");
  // The lock object lives until Run returns, and being declared before the services it is
  // destroyed after them.
  if (!folder_lock) {
    if (folder_lock.error().kind == svc::ErrorKind::Busy) {
      err << "gameclient: " << folder_lock.error().message << std::endl;
    } else {
      err << "gameclient: cannot use the data folder " << root.string() << ": " << folder_lock.error().message
          << std::endl;
    }
    return 1;
  }
  svc::CurlHttpOptions http_options;
  http_options.connect_timeout = kConnectTimeout;
  auto services = svc::open_device_services(root, http_options);
  if (!services) {
    err << "gameclient: cannot use the data folder " << root.string() << ": " << services.error().message
        << std::endl;
    return 1;
  }

  // Stays null when a server address was given. The later tests of local rest on this: whether to
  // stop a server, and whether the clock follower may run.
  std::unique_ptr<localserver::LocalServer> local;
  std::string base;
  if (options.server) {
    base = *options.server;
  } else {
    localserver::LocalServerOptions server_options;
    // The built-in server checks receipts as a game server would, with the local store's key.
    if (auto* store = dynamic_cast<svc::LocalStore*>(services.value().purchases.get())) {
      server_options.store_public_key = store->public_key();
    }
    // Its granted orders last as long as the store's pending ones: an order pending across a
    // restart is answered "replay", not granted twice.
    server_options.data_dir = root / "localserver";
    local = std::make_unique<localserver::LocalServer>(std::move(server_options));
    if (!local->start()) {
      err << "gameclient: the built-in local server did not start:" << std::endl;
      for (const std::string& line : local->log_lines()) err << "  " << line << std::endl;
      return 1;
    }
    // Both branches leave the address in base, from which AddressesFor makes the client's
    // addresses.
    base = local->base_url();
    out << "local server: " << base << std::endl;
  }

  std::unique_ptr<view::ViewServer> page;
  if (options.view_port) {
    page = std::make_unique<view::ViewServer>();
    std::string why;
    if (!page->start(*options.view_port, &why)) {
      err << "gameclient: the view did not start: " << why << std::endl;
      // The built-in server is already running by now, so this early return has to stop it.
      if (local) local->stop();
      return 1;
    }
    out << "view: " << page->address() << std::endl;
  }

  bool ok = true;
  {
    // The block ends the world, and with it the hooks and the session, before the statics are
    // reset and the services let go below. Moving any of these out of the block would change that
    // order.
    eng::World world;
    world.set_wall_clock(std::make_unique<eng::SystemWallClock>());
    svc::HttpClient& http = *services.value().http;
    // The hook holds a reference to the transport, which therefore has to outlive the world.
    world.add_pre_frame_hook([&http] { http.poll(); });
    svc::AudioSystem& audio = *services.value().audio;
    // The unscaled delta keeps sound moving with the frames when game time is slowed or stopped.
    world.add_pre_frame_hook([&audio, &world] { audio.advance(world.clock().unscaled_delta()); });
    PlatformSetup platform(world, services.value(), AddressesFor(base));

    FrameRunner frames(world, options.fast ? Pace::fast : Pace::real_time,
                       dynamic_cast<svc::CurlHttpClient*>(&http));
    Milestones milestones(world, out);
    Session session(world, frames, log, options.limit_seconds, out, err);
    ServerClockFollower serverClock(world);
    // Runs inside frame(). It refers to locals of this block, so no frame may run after the block.
    // The page comes last, to show the world as the others left it.
    frames.set_after_frame([&milestones, &session, &serverClock, &page, &world, served = local != nullptr] {
      milestones.after_frame();
      session.AfterFrame();
      // The follower runs only with the built-in server, and only once a clock command has
      // replaced the wall clock.
      if (served && session.ClockSet()) serverClock.after_frame();
      if (page) page->after_frame(world);
    });

    if (options.script || options.interactive) {
      world.stages().load("Title");
      // One frame after the load, so the first command does not meet a world that has not run
      // since the stage was asked for.
      frames.frame();
      ok = RunCommands(session, options, script, out, in);
    } else {
      ok = session.PlayTitleRoad();
    }
    if (page) {
      // RunLive stands on the left of && on purpose: the other way round a failed road or script
      // would skip the live view. The earlier result still counts in the exit code.
      ok = view::RunLive(session, frames, options.interactive ? &in : nullptr, out) && ok;
      page->stop();
    }
    // Lets out the repeats the log holds back, so they do not turn up after the tree.
    log.flush_repeats();
    // Printed after a failed run too, which is when it helps most, and here because the world ends
    // with the block.
    if (options.tree) out << "--- tree\n" << DumpAddresses(world) << std::flush;
  }
  ResetGameStatics();  // a second run in this process starts as the first did
  // The client's connections close before the built-in server stops: one left open would hold
  // a server worker waiting for its request. The bundle cache goes first: it cancels the
  // downloads it still runs (a road stopped by a failed one) on this transport.
  services.value().bundles.reset();
  services.value().http.reset();
  if (local) local->stop();
  return ok ? 0 : 1;
}

}  // namespace driver
