// Damaged outside input must give errors, never crashes or reads out of bounds (the
// sanitizer build runs these too).
#include <gtest/gtest.h>

#include "engine/services/bundle.h"
#include "engine/services/json.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;

namespace {

TEST(DamagedInput, EveryCutAndFlippedByteOfABundleIsHandled) {
  const std::string zip = test_support::make_zip(
      {{"a.png", test_support::png_header(4, 4)}, {"b.wav", test_support::wav_bytes(8000, 1, 8, 50)},
       {"c.json", R"({"sprites":["x"]})"}});
  std::vector<std::string> variants;
  // Cuts at 0, 7, 14 and so on, which land inside headers as well as inside entry data.
  for (std::size_t n = 0; n < zip.size(); n += 7) variants.push_back(zip.substr(0, n));
  for (std::size_t i = 0; i < zip.size(); i += 3) {
    std::string flipped = zip;
    // XOR with a value other than zero changes the byte whatever it was, so no variant equals the
    // original.
    flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    variants.push_back(std::move(flipped));
  }
  int opened = 0;
  for (const auto& v : variants) {
    auto b = es::Bundle::from_bytes("x", v);
    // Damage may go unnoticed on opening, so both outcomes are allowed. An opened bundle has each
    // asset decoded as all three kinds, and just the absence of a crash counts.
    if (!b) {
      EXPECT_EQ(b.error().kind, es::ErrorKind::Corrupt);
      continue;
    }
    ++opened;
    for (const auto& name : b.value()->asset_names()) {
      (void)b.value()->texture(name);
      (void)b.value()->audio_clip(name);
      (void)b.value()->atlas(name);
    }
  }
  EXPECT_LT(opened, static_cast<int>(variants.size()));
}

TEST(DamagedInput, EveryPrefixOfAJsonTextEndsInAnError) {
  const std::string text = R"({"Datas":[{"Name":"fx","Hash":"0a","Size":12,"x":[true,null,-1.5e3]}]})";
  // Stops before the full length, since the whole text is valid.
  for (std::size_t n = 0; n < text.size(); ++n) {
    // No NUL marks the end of the view, so the reader must stop by length.
    es::JsonReader reader(std::string_view(text).substr(0, n));
    es::Result<es::JsonToken> t = reader.next();
    // The 19 tokens of the full text fit well within the guard, which stops a reader that never
    // ends.
    for (int guard = 0; t && t.value().kind != es::JsonTokenKind::None && guard < 100; ++guard) {
      t = reader.next();
    }
    EXPECT_FALSE(t) << "prefix of " << n << " bytes read as complete";
  }
}

TEST(DamagedInput, EveryPrefixOfAWavOrPngIsHandled) {
  const std::string wav = test_support::wav_bytes(8000, 2, 16, 10);
  // Includes the uncut file and demands no particular result.
  for (std::size_t n = 0; n <= wav.size(); ++n) (void)es::decode_audio_clip("w", wav.substr(0, n));
  const std::string png = test_support::png_header(9, 9);
  for (std::size_t n = 0; n < png.size(); ++n) EXPECT_FALSE(es::decode_texture("p", png.substr(0, n)));
}

}  // namespace
