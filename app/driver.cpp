#include "app/driver.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/driver_script.h"
#include "app/platform_setup.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/files.h"
#include "engine/services/services.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"
#include "game/game_statics.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "localserver/local_server.h"

namespace driver {
namespace {

namespace svc = eng::services;

constexpr eng::Micros kFrame = 16'667;  // about 60 frames a second

// The log lines of the run, for the "log" command and the closing print.
class LogBook {
 public:
  LogBook()
      : m_sink([this](const eng::LogRecord& r) {
          m_lines.push_back(std::string(eng::to_string(r.level)) + ": " + r.text);
        }) {}
  const std::vector<std::string>& lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
  eng::ScopedLogSink m_sink;
};

// Runs frames in real time; the engine itself never sleeps, the driver does.
class FrameRunner {
 public:
  explicit FrameRunner(eng::World& world) : m_world(world) {}

  void frame() {
    m_world.frame(kFrame);
    std::this_thread::sleep_for(std::chrono::microseconds(kFrame));
  }
  // Frames until `done` holds or `seconds` of game time have passed; returns `done()`.
  bool run_until(const std::function<bool()>& done, double seconds) {
    const eng::Micros end = m_world.clock().unscaled_time() + eng::seconds_to_micros(seconds);
    while (!done() && m_world.clock().unscaled_time() < end) frame();
    return done();
  }
  void wait(double seconds) {
    run_until([] { return false; }, seconds);
  }

 private:
  eng::World& m_world;
};

eng::Object* TitleObject(std::string_view path) {
  TitleManager* title = TitleManager::Instance();
  return title != nullptr ? title->object().try_find(path) : nullptr;
}

bool Shown(std::string_view path) {
  eng::Object* o = TitleObject(path);
  return o != nullptr && o->active_in_hierarchy();
}

bool InGame() {
  GameManager* game = GameManager::instance.get();
  return game != nullptr && game->isInit;
}

// Plays the title as a first-time player would: touch, terms, sign-in, server choice,
// content patch, then waits for the game to start. Each step says what it did.
bool PlayTitleRoad(eng::World& world, FrameRunner& frames, double limit,
                   std::ostream& out) {
  auto tap = [&](eng::Object* target, std::string_view what) {
    out << "touch: " << what << "\n";
    world.input().touch(target->handle());
    frames.frame();
  };
  auto fail = [&](std::string_view what) {
    out << "start-up: stopped: " << what << "\n";
    return false;
  };

  world.stages().load("Title");
  if (!frames.run_until([] { return TitleManager::Instance() != nullptr; }, limit)) {
    return fail("the title stage did not start");
  }
  frames.wait(1.2);  // the title's fade-in
  if (eng::Object* touch = TitleObject("Title/Sprite")) tap(touch, "title screen");

  const auto agreed = [] { return !TitleManager::Instance()->AgreePopup; };
  if (eng::Object* agree = TitleManager::Instance()->AgreePopup.get()) {
    for (const char* path : {"Agree/Check", "Agree1/Check", "AgreeOK"}) {
      if (eng::Object* box = agree->try_find(path)) tap(box, path);
    }
    if (!frames.run_until(agreed, limit)) return fail("the terms popup stayed open");
  }

  // A first run asks for the sign-in method; a later one signs in with the stored one.
  const auto signedIn = [] { return Shown("base/SelectServer"); };
  frames.run_until([&] { return signedIn() || Shown("base/LoginPopup"); }, limit);
  if (!signedIn()) {
    if (eng::Object* google = TitleObject("base/LoginPopup/BtnGoogle")) tap(google, "sign in");
  }
  if (!frames.run_until(signedIn, limit)) return fail("no server list after the sign-in");
  out << "signed in as " << FileManager::id << ", server " << FileManager::ServerID << "\n";

  eng::Object* enter = TitleObject("base/SelectServer/CurrentServer/ButtonEnterServer");
  if (enter == nullptr) return fail("no enter button on the server panel");
  tap(enter, "enter server");

  // The size prompt of the content patch, when there is something to download.
  const auto prompt = [] {
    eng::Object* popup = PatchManager::instance().MessagePopup.get();
    return popup != nullptr && popup->try_find("Yes") != nullptr ? popup : nullptr;
  };
  frames.run_until([&] { return prompt() != nullptr || InGame(); }, limit);
  if (eng::Object* popup = prompt()) {
    if (eng::Object* yes = popup->try_find("Yes")) tap(yes, "download content");
  }
  if (!frames.run_until(InGame, 3 * limit)) return fail("the game did not start");
  out << "start-up: the game started; the lobby is the next thing to build\n";
  return true;
}

// Runs one command; false for "quit".
bool Execute(const Command& cmd, eng::World& world, FrameRunner& frames, const LogBook& log,
             std::ostream& out) {
  switch (cmd.kind) {
    case Command::Kind::Touch:
      if (!world.try_find_path(cmd.path)) {
        out << "touch: no object at \"" << cmd.path << "\"\n";
        return true;
      }
      world.input().touch(cmd.path);
      frames.frame();
      return true;
    case Command::Kind::Back:
      world.input().back_key();
      frames.frame();
      return true;
    case Command::Kind::Wait:
      frames.wait(cmd.seconds);
      return true;
    case Command::Kind::Dump:
      out << eng::dump_tree(world);
      return true;
    case Command::Kind::Log:
      for (const std::string& line : log.lines()) out << line << "\n";
      return true;
    case Command::Kind::Quit:
      return false;
  }
  return true;
}

}  // namespace

std::string Usage() {
  return "usage: gameclient [--server URL] [--data-dir DIR] [--script FILE] [--interactive]\n"
         "  no --server: run against the built-in local server\n"
         "  no --script and no --interactive: play the title road up to the game's start\n"
         "  commands (script or interactive): touch PATH, back, wait SECONDS, dump, log, quit\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::optional<std::string>* slot) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        *error = a + " needs a value";
        return false;
      }
      *slot = args[++i];
      return true;
    };
    if (a == "--server") {
      if (!value(&options->server)) return false;
    } else if (a == "--data-dir") {
      if (!value(&options->data_dir)) return false;
    } else if (a == "--script") {
      if (!value(&options->script)) return false;
    } else if (a == "--interactive") {
      options->interactive = true;
    } else if (a == "--help" || a == "-h") {
      options->help = true;
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

int Run(const Options& options, std::ostream& out, std::istream& in) {
  std::vector<Command> script;
  if (options.script) {
    std::ifstream file(*options.script);
    if (!file) {
      out << "cannot read script " << *options.script << "\n";
      return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    ParseError err;
    if (!ParseScript(text.str(), &script, &err)) {
      out << *options.script << ":" << err.line << ": " << err.message << "\n";
      return 2;
    }
  }

  LogBook log;
  std::unique_ptr<localserver::LocalServer> local;
  std::string base;
  if (options.server) {
    base = *options.server;
  } else {
    local = std::make_unique<localserver::LocalServer>();
    if (!local->start()) {
      out << "local server did not start:\n";
      for (const std::string& line : local->log_lines()) out << "  " << line << "\n";
      return 1;
    }
    base = local->base_url();
    out << "local server: " << base << "\n";
  }

  const std::filesystem::path root = svc::choose_root(
      options.data_dir, std::getenv(svc::kHomeEnvVar), std::getenv("HOME"));
  auto services = svc::open_device_services(root);
  if (!services) {
    out << "services under " << root.string() << ": " << services.error().message << "\n";
    return 1;
  }

  bool started = true;
  {
    eng::World world;
    world.set_wall_clock(std::make_unique<eng::SystemWallClock>());
    svc::HttpClient& http = *services.value().http;
    world.add_pre_frame_hook([&http] { http.poll(); });
    svc::AudioSystem& audio = *services.value().audio;
    world.add_pre_frame_hook([&audio, &world] { audio.advance(world.clock().unscaled_delta()); });
    PlatformSetup platform(world, services.value(), AddressesFor(base));
    FrameRunner frames(world);

    const bool driven = options.script.has_value() || options.interactive;
    if (driven) {
      world.stages().load("Title");
      frames.frame();
    } else {
      started = PlayTitleRoad(world, frames, options.step_limit_seconds, out);
    }

    bool running = true;
    for (const Command& cmd : script) {
      if (!(running = Execute(cmd, world, frames, log, out))) break;
    }
    if (running && options.interactive) {
      std::string line;
      int n = 0;
      out << "> " << std::flush;
      while (running && std::getline(in, line)) {
        ParseError err;
        if (auto cmd = ParseCommand(line, ++n, &err)) {
          running = Execute(*cmd, world, frames, log, out);
        } else if (err.line != 0) {
          out << err.message << "\n";
        }
        if (running) out << "> " << std::flush;
      }
    }

    out << "--- tree\n" << eng::dump_tree(world);
  }
  ResetGameStatics();  // a second run in this process starts as the first did
  out << "--- log\n";
  for (const std::string& line : log.lines()) out << line << "\n";
  return started ? 0 : 1;
}

}  // namespace driver
