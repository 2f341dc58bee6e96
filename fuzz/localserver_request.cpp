// The local server's handling of what a client sends: a form post as the login or the
// game server answers it (field checks, kinds, sub-kinds, scripts, the auth key), and a
// content path, which resolves only to a regular file inside the served folder.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "localserver/content_files.h"
#include "localserver/form.h"
#include "localserver/game_server.h"
#include "localserver/login_server.h"
#include "localserver/recorder.h"

namespace fs = std::filesystem;

namespace {

using fuzz_support::check;

struct Servers {
  // A short log: what one input adds is dropped again soon, so the leak check stays quiet.
  localserver::Recorder recorder{false, {.requests = 16, .request_bytes = 1u << 20, .log_lines = 16}};
  localserver::LoginServer login{"1118", recorder};
  localserver::GameServer game{"1118", recorder};
  fs::path content;
};

Servers* g_servers = nullptr;

fs::path Outside(const fs::path& root) { return root.parent_path() / (root.filename().string() + "-outside"); }

void RemoveContent() {
  std::error_code ec;
  fs::remove_all(g_servers->content, ec);
  fs::remove(Outside(g_servers->content), ec);
}

// A served folder with a file, a subfolder, a link that stays inside and one that leads out.
fs::path MakeContent() {
  const fs::path root = fs::temp_directory_path() / ("fuzz-localserver-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Android" / "resources");
  std::ofstream(root / "Android" / "resources" / "text.assetbundle") << "bundle";
  std::ofstream(Outside(root)) << "outside";
  std::error_code ec;
  fs::create_symlink(root / "Android" / "resources" / "text.assetbundle", root / "Android" / "inside.link", ec);
  fs::create_symlink(Outside(root), root / "Android" / "outside.link", ec);
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Never destroyed: fuzzing ends by exit.
  g_servers = new Servers;
  std::vector<std::string> errors;
  g_servers->login.load(GC_SOURCE_DIR "/content/fixtures", errors);
  g_servers->game.load(GC_SOURCE_DIR "/content/fixtures", errors);
  if (!errors.empty()) std::abort();
  g_servers->content = MakeContent();
  std::atexit(RemoveContent);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const uint8_t pick = in.ConsumeIntegral<uint8_t>();
  const std::string server_id = in.ConsumeRandomLengthString(16);
  const std::string text = in.ConsumeRemainingBytesAsString();

  if (pick % 3 == 2) {
    if (const auto file = localserver::ResolveContentPath(g_servers->content, text)) {
      const fs::path root = fs::canonical(g_servers->content);
      const fs::path rel = file->lexically_relative(root);
      check(!rel.empty() && *rel.begin() != ".." && fs::is_regular_file(*file));
    }
    return 0;
  }
  // The body as the server reads it; a body that is no form is refused before this.
  const auto fields = localserver::ParseUrlEncodedForm(text);
  if (!fields) return 0;
  // As the server does it: the record holds the fields the handlers read back.
  localserver::RecordedRequest record;
  record.fields = std::move(*fields);
  const localserver::Reply reply = pick % 3 == 0 ? g_servers->login.handle(record.fields, record)
                                                 : g_servers->game.handle(server_id, record.fields, record);
  check(reply.status >= 200 && reply.status < 600);
  return 0;
}
