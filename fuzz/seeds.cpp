// Writes the seeds that come from the fixtures or from libzip into <out>/<target>/:
// game-data replies rendered from the fixture tables, and small bundles and assets.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/zip_writer.h"
#include "localserver/gamedata/gamedata_fixture.h"
#include "localserver/reply_script.h"
#include "localserver/userdata_fixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = GC_SOURCE_DIR;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

std::string le32(uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}

// Signature and header chunk of a 2x3 picture; the decoder reads no further.
std::string tiny_png() {
  std::string b("\x89PNG\r\n\x1a\n", 8);
  b += be32(13) + "IHDR" + be32(2) + be32(3) + std::string("\x08\x06\x00\x00\x00", 5);
  b += be32(0) + be32(0) + "IEND" + be32(0xAE426082);
  return b;
}

// One tenth of a second of 8 kHz 8-bit mono.
std::string tiny_wav() {
  const std::string samples(800, '\x80');
  std::string fmt = le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(8000) + le32(8000) +
                    std::string("\x01\x00\x08\x00", 4);
  std::string body = "WAVEfmt " + fmt + "data" + le32(static_cast<uint32_t>(samples.size())) + samples;
  return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

// The fixture tables with every table cut to its first `rows` text rows.
std::string trimmed_reply(const localserver::GameDataFixture& full, size_t rows) {
  localserver::GameDataFixture f = full;
  for (auto& table : f.tables) {
    while (table.size() > rows) table.erase(std::prev(table.end()));
  }
  return localserver::RenderGameDataReply(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];

  // Game data: the full fixture reply, trimmed ones, each with the forbidden words.
  std::string error;
  const std::string reply = localserver::BuildGameDataReply(kSource / "content/fixtures", &error);
  localserver::GameDataFixture fixture;
  if (reply.empty() ||
      !localserver::ParseGameDataFixture(read_file(kSource / "content/fixtures/gamedata/tables.txt"),
                                         fixture, error)) {
    std::fprintf(stderr, "fuzz_seeds: game-data fixture: %s\n", error.c_str());
    return 1;
  }
  const std::string words = read_file(kSource / "content/bundles/text/ForbidenWord.txt");
  write_file(out / "game_data/full", reply + "\r" + words);
  write_file(out / "game_data/rows3", trimmed_reply(fixture, 3) + "\r" + words);
  write_file(out / "game_data/rows1", trimmed_reply(fixture, 1) + "\r" + "a\r\nb\n");

  // User data: the fixture player.
  std::vector<std::string> errors;
  const auto user = localserver::LoadUserDataFixture(kSource / "content/fixtures/userdata.txt", errors);
  if (!errors.empty()) {
    std::fprintf(stderr, "fuzz_seeds: user-data fixture: %s\n", errors.front().c_str());
    return 1;
  }
  write_file(out / "user_data/fixture", localserver::WithReplyDates(user.reply));

  // Reply bodies: the bodies of the scripted game replies.
  const localserver::ScriptParseResult scripts = localserver::LoadReplyScripts(kSource / "content/fixtures/game");
  int bodies = 0;
  for (const localserver::ReplyScript& script : scripts.scripts) {
    if (script.body.empty()) continue;
    std::string body;
    for (const std::string& record : script.body) body += (body.empty() ? "" : "$") + record;
    write_file(out / "reply_body" / ("script" + std::to_string(++bodies)), body);
  }

  // Templates and atlases as shipped.
  for (const char* dir : {"content/bundles/prefabs", "content/builtin", "tests/engine_ui/data"}) {
    for (const auto& e : fs::recursive_directory_iterator(kSource / dir)) {
      if (e.is_regular_file() && e.path().extension() == ".json")
        write_file(out / "ui_template" / e.path().filename(), read_file(e.path()));
    }
  }

  // Text tables as shipped.
  for (const auto& e : fs::directory_iterator(kSource / "content/builtin/Text")) {
    if (e.path().extension() == ".csv") write_file(out / "csv" / e.path().filename(), read_file(e.path()));
  }

  // Assets: the selector byte, then the bytes.
  const std::string png = tiny_png();
  const std::string wav = tiny_wav();
  const std::string atlas = R"({"sprites": ["popup_bg", "btn_yellow", "gauge_fill"]})";
  write_file(out / "assets/png", std::string(1, '\0') + png);
  write_file(out / "assets/wav", std::string(1, '\1') + wav);
  write_file(out / "assets/digest", std::string(1, '\2') + "D41D8CD98f00b204e9800998ecf8427e");
  write_file(out / "assets/atlas", std::string(1, '\3') + "\xEF\xBB\xBF" + atlas);

  // Bundles as the packer lays them out, compressed and stored.
  std::vector<fuzzzip::Entry> entries = {
      {"Texture/", ""},
      {"Texture/Icon01.png", png},
      {"Sound/Click.wav", wav},
      {"Common.json", atlas},
      {"ForbidenWord.txt", "\xEF\xBB\xBF" "bad\r\nworse\n\nnote"},
      {"IntroMessage.json", read_file(kSource / "content/bundles/prefabs/popup/IntroMessage.json")},
  };
  const auto deflated = fuzzzip::write_zip(entries);
  for (auto& e : entries) e.store = true;
  const auto stored = fuzzzip::write_zip(entries);
  const auto one = fuzzzip::write_zip({{"a/B.txt", "b", true}});
  if (!deflated || !stored || !one) {
    std::fprintf(stderr, "fuzz_seeds: could not write the zip seeds\n");
    return 1;
  }
  write_file(out / "bundle/deflated.zip", *deflated);
  write_file(out / "bundle/stored.zip", *stored);
  write_file(out / "bundle/one.zip", *one);
  return 0;
}
