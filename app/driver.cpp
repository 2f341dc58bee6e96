#include "app/driver.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/driver_script.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include <nlohmann/json.hpp>

#include "engine/services/files.h"
#include "engine/services/services.h"
#include "game/client/ui_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/app_paths.h"
#include "game/net/file_manager.h"
#include "localserver/local_server.h"

namespace driver {
namespace {

namespace svc = eng::services;

constexpr eng::Micros kFrame = 16'667;  // about 60 frames a second
constexpr double kStartupLimitSeconds = 15.0;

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
  template <class Done>
  bool run_until(Done done, double seconds) {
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

struct Addresses {
  std::string login;
  std::string game;
  std::string content;
};

Addresses AddressesFor(std::string base, const std::string& server_id) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return {base + "/login/Server.aspx", base + "/game/" + server_id + "/Server.aspx",
          base + "/content/Android/"};
}

using Reply = std::optional<svc::Result<svc::HttpResponse>>;

bool Answered(FrameRunner& frames, const Reply& reply, const char* who, std::ostream& out) {
  if (!frames.run_until([&] { return reply.has_value(); }, kStartupLimitSeconds)) {
    out << who << ": no answer\n";
    return false;
  }
  if (!reply->ok()) {
    out << who << ": " << reply->error().message << "\n";
    return false;
  }
  return true;
}

// Brings the text bundle into the cache and serves the game tables' text assets
// from it. The content patcher and the resource loader take this over.
bool FetchTextBundle(svc::Services& services, const Addresses& at, FrameRunner& frames,
                     std::shared_ptr<svc::Bundle>* bundle, std::ostream& out) {
  Reply list;
  services.http->get_text(at.content + "patchlist/patchlist.jqx",
                          [&](svc::Result<svc::HttpResponse> r) { list = std::move(r); });
  if (!Answered(frames, list, "patch list", out)) return false;
  const nlohmann::json json = nlohmann::json::parse(list->value().body, nullptr, false);
  svc::FetchRequest request;
  if (json.is_object() && json.contains("Datas") && json["Datas"].is_array()) {
    for (const auto& entry : json["Datas"]) {
      if (entry.value("Name", "") != "text.assetbundle") continue;
      request.name = "text.assetbundle";
      if (auto d = svc::Digest::parse(entry.value("Hash", ""))) request.digest = *d;
      request.size = entry.value("Size", std::int64_t{-1});
    }
  }
  if (request.name.empty()) {
    out << "patch list: no text bundle listed\n";
    return false;
  }
  request.url = at.content + "resources/" + request.name;
  const std::string name = request.name;
  const svc::Digest digest = request.digest;
  if (!services.bundles->is_cached(name, digest)) {
    std::optional<svc::Status> fetched;
    auto started = services.bundles->fetch(std::move(request),
                                           [&](svc::Status s) { fetched = std::move(s); });
    if (!started) {
      out << "text bundle: " << started.error().message << "\n";
      return false;
    }
    frames.run_until([&] { return fetched.has_value(); }, kStartupLimitSeconds);
    if (!fetched || !fetched->ok()) {
      out << "text bundle: " << (fetched ? fetched->error().message : "no answer") << "\n";
      return false;
    }
  }
  auto opened = services.bundles->open(name, digest);
  if (!opened) {
    out << "text bundle: " << opened.error().message << "\n";
    return false;
  }
  *bundle = opened.value();
  out << "content: " << name << " cached\n";
  return true;
}

// What the client can do so far: reach the content server and load the game tables
// from the game server. The title and game stages replace this once they exist.
bool StartUp(svc::Services& services, const Addresses& at, FrameRunner& frames,
             std::ostream& out) {
  svc::HttpClient& http = *services.http;
  Reply version;
  http.get_text(at.content + "patchlist/resourceversion.jqx",
                [&](svc::Result<svc::HttpResponse> r) { version = std::move(r); });
  if (!Answered(frames, version, "content server", out)) return false;
  out << "content server: version file \"" << version->value().body << "\"\n";

  std::shared_ptr<svc::Bundle> texts;
  if (!FetchTextBundle(services, at, frames, &texts, out)) return false;
  GameDataManager::SetTextAssetSource([texts](std::string_view asset) -> std::optional<std::string> {
    auto text = texts->text(asset);
    if (!text) return std::nullopt;
    return std::move(text.value().text);
  });

  // The game-data request as the transport sends it: data is the language index.
  Reply reply;
  http.post_form(at.game,
                 {{"data", "2"},
                  {"type", "2"},
                  {"User", FileManager::id},
                  {"version", "1118"},
                  {"clientVersion", "1.0.46"},
                  {"authkey", ""},
                  {"sequence", "0"}},
                 [&](svc::Result<svc::HttpResponse> r) { reply = std::move(r); });
  if (!Answered(frames, reply, "game server", out)) return false;
  std::string text = std::move(reply->value().body);
  if (const size_t cr = text.find('\r'); cr != std::string::npos) text.resize(cr);
  GameDataManager::LoadGameData(std::move(text));
  if (!GameDataManager::IsLoadData()) {
    out << "game data: not loaded: " << GameDataManager::LoadError() << "\n";
    return false;
  }
  out << "game data: " << GameDataManager::GameTables().size() << " tables, version "
      << GameDataManager::dataversion << "\n";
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
  AppPaths::persistentDataPath = services.value().data_dir.string();

  eng::World world;
  world.set_wall_clock(std::make_unique<eng::SystemWallClock>());
  svc::HttpClient& http = *services.value().http;
  world.add_pre_frame_hook([&http] { http.poll(); });
  svc::AudioSystem& audio = *services.value().audio;
  world.add_pre_frame_hook([&audio, &world] { audio.advance(world.clock().unscaled_delta()); });
  svc::Device& device = *services.value().device;
  UIManager::setScreenSleep = [&device](bool allowed) { device.set_screen_sleep(allowed); };
  // The game tables keep a reader into the text bundle; drop it before the bundle goes.
  struct ResetSource {
    ~ResetSource() {
      GameDataManager::SetTextAssetSource({});
      UIManager::setScreenSleep = {};
    }
  } reset_source;
  FrameRunner frames(world);

  FileManager::Instance();
  FileManager::ServerID = "local1";
  const Addresses at = AddressesFor(base, FileManager::ServerID);
  const bool started = StartUp(services.value(), at, frames, out);
  out << (started ? "start-up: done as far as the client is built (title and game stages "
                    "are not built yet)\n"
                  : "start-up: stopped\n");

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

  out << "--- tree\n" << eng::dump_tree(world) << "--- log\n";
  for (const std::string& line : log.lines()) out << line << "\n";
  return started ? 0 : 1;
}

}  // namespace driver
