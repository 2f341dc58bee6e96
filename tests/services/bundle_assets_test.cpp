/*
 * Checks how a bundle is opened from zip bytes in memory and how its entries are decoded into
 * text, textures, atlases and audio clips. Lookups use a short asset name derived from the entry
 * path, not the path itself. Helpers build small archives and headers, and the tests then damage
 * them to see that failures come back as error values.
 */
#include <gtest/gtest.h>

#include "engine/services/bundle.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;
using test_support::make_zip;

namespace {

std::shared_ptr<es::Bundle> open_zip(const std::vector<std::pair<std::string, std::string>>& e) {
  auto b = es::Bundle::from_bytes("test.assetbundle", make_zip(e));
  // EXPECT is used because ASSERT cannot return from a function that gives a value. A failed open
  // therefore yields null, and the caller must test the pointer before using it.
  EXPECT_TRUE(b) << (b ? "" : b.error().message);
  return b ? b.value() : nullptr;
}

TEST(Bundle, AssetNamesIgnoreFoldersExtensionAndCase) {
  // The text literal is split after the byte order mark because \xBF would otherwise swallow the
  // hex digits that begin "bad".
  auto b = open_zip({{"PopUP/IntroMessage.json", R"({"root":"IntroMessage"})"},
                     {"atlas/main.json", R"({"sprites":["btn_ok","btn_no"]})"},
                     {"sound/", ""},
                     {"ForbidenWord.txt", "\xEF\xBB\xBF" "bad\nworse\n\nignored"},
                     {"noext", "x"}});
  ASSERT_TRUE(b);
  // Names come in archive order and in lower case; the folder entry "sound/" yields none.
  EXPECT_EQ(b->asset_names(),
            (std::vector<std::string>{"intromessage", "main", "forbidenword", "noext"}));
  // An extension in the request is dropped whatever it is, so "main.prefab" finds main.json. A
  // folder is not dropped, so "PopUP/IntroMessage" finds nothing.
  struct Lookup {
    const char* asked;
    bool found;
  } lookups[] = {{"IntroMessage", true}, {"intromessage", true}, {"INTROMESSAGE", true},
                 {"IntroMessage.prefab", true}, {"main.prefab", true}, {"PopUP/IntroMessage", false},
                 {"Intro", false}, {"", false}, {"noext", true}, {"sound", false}};
  for (const auto& l : lookups) EXPECT_EQ(b->has(l.asked), l.found) << l.asked;

  EXPECT_EQ(b->ui_template("IntroMessage").value().json, R"({"root":"IntroMessage"})");
  // The byte order mark is stripped, while the blank line inside the text stays.
  EXPECT_EQ(b->text("ForbidenWord").value().text, "bad\nworse\n\nignored");
  auto atlas = b->atlas("main.prefab");
  ASSERT_TRUE(atlas) << atlas.error().message;
  EXPECT_EQ(atlas.value().sprites, (std::vector<std::string>{"btn_ok", "btn_no"}));
  EXPECT_TRUE(atlas.value().has_sprite("btn_no"));
  auto missing = b->read("nothing");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, es::ErrorKind::NotFound);
}

TEST(Bundle, InvalidArchivesAreRefused) {
  // A zip keeps its directory at the end, so the cut archive has lost it. In the last case both
  // entries reduce to "icon", which would make a lookup ambiguous.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a zip", "PK\x03\x04 but nothing else"},
      {"empty", ""},
      {"cut short", make_zip({{"a.txt", std::string(1000, 'a')}}).substr(0, 60)},
      {"two entries, one asset name", make_zip({{"a/icon.png", "1"}, {"b/ICON.jpg", "2"}})},
  };
  for (auto& c : cases) {
    auto b = es::Bundle::from_bytes("x", c.bytes);
    ASSERT_FALSE(b) << c.what;
    EXPECT_EQ(b.error().kind, es::ErrorKind::Corrupt) << c.what;
  }
}

TEST(Assets, TextureSizeComesFromThePngHeader) {
  // A width of 300 needs two bytes, so reading it in the wrong byte order would show.
  auto ok = es::decode_texture("icon", test_support::png_header(300, 7));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok.value().width, 300u);
  EXPECT_EQ(ok.value().height, 7u);
  // The bad inputs are a wrong signature, a zero width, a header cut after 20 bytes, just before
  // the height field, and no bytes.
  for (const std::string& bad :
       {std::string("GIF89a......................"), test_support::png_header(0, 5),
        test_support::png_header(5, 5).substr(0, 20), std::string()}) {
    auto r = es::decode_texture("icon", bad);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, es::ErrorKind::Corrupt);
    EXPECT_NE(r.error().message.find("icon"), std::string::npos);
  }
}

TEST(Assets, AudioLengthFromWavHeaderOrZero) {
  // Length is frames divided by rate, whatever the channel count: 24000 frames at 48000 per second
  // give 0.5 s in stereo. The ogg data is accepted with length 0.
  struct Case {
    const char* what;
    std::string bytes;
    std::int64_t length_us;
  } cases[] = {
      {"1 s mono 16-bit", test_support::wav_bytes(44100, 1, 16, 44100), 1'000'000},
      {"0.5 s stereo", test_support::wav_bytes(48000, 2, 16, 24000), 500'000},
      {"ogg", "OggS\0\0\0\0", 0},
  };
  for (auto& c : cases) {
    auto clip = es::decode_audio_clip("se", c.bytes);
    ASSERT_TRUE(clip) << c.what;
    EXPECT_EQ(clip.value().length_us, c.length_us) << c.what;
  }
  // A truncated WAV counts only the samples it holds.
  std::string cut = test_support::wav_bytes(1000, 1, 8, 1000).substr(0, 44 + 250);
  // After the 44-byte header 250 bytes remain. At one byte per sample and 1000 samples per second
  // that is 250,000 microseconds.
  EXPECT_EQ(es::decode_audio_clip("se", cut).value().length_us, 250'000);
  // The explicit length of 12 keeps the zero bytes, at which a plain literal would end.
  EXPECT_FALSE(es::decode_audio_clip("se", std::string("RIFF\0\0\0\0WAVE", 12)));
}

TEST(Assets, AtlasFormatIsChecked) {
  // The root must be an object and "sprites" an array of distinct, non-empty strings; the last
  // input is unfinished JSON.
  for (const char* bad : {"[]", "{\"sprites\": {}}", "{\"sprites\": [1]}", "{\"sprites\": [\"\"]}",
                          "{\"sprites\": [\"a\", \"a\"]}", "{"}) {
    auto r = es::decode_atlas("main", bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().kind, es::ErrorKind::Corrupt) << bad;
  }
  // An atlas without sprites is valid.
  EXPECT_TRUE(es::decode_atlas("main", "{\"sprites\": []}"));
}

}  // namespace
