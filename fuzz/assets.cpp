// The asset decoders and the digest text of the patch lists on raw bytes; the first
// byte picks the reader.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/assets.h"
#include "engine/services/digest.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte is only the selector and is cut off here: an input starting with 5 gives 5 % 4
  // = 1, the audio clip.
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: {
      auto t = eng::services::decode_texture("t", bytes);
      if (t) check(t.value().width > 0 && t.value().height > 0 && t.value().bytes == bytes);
      break;
    }
    case 1: {
      auto a = eng::services::decode_audio_clip("a", bytes);
      if (a) check(a.value().length_us >= 0 && a.value().bytes == bytes);
      break;
    }
    case 2: {
      auto d = eng::services::Digest::parse(bytes);
      if (d) {
        // An accepted digest has exactly 32 characters, and parsing its hex form gives an equal
        // digest.
        check(bytes.size() == 32 && eng::services::Digest::parse(d->hex()) == d);
        std::string lower = bytes;
        // Folds only A to Z, so "AB" becomes "ab"; hex() must return the input in lower case.
        for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        check(d->hex() == lower);
      }
      break;
    }
    default: {
      auto a = eng::services::decode_atlas("s", bytes);
      if (a) {
        for (const std::string& s : a.value().sprites) check(!s.empty() && a.value().has_sprite(s));
      }
      break;
    }
  }
  (void)eng::services::decode_text("x", bytes);
  (void)eng::services::decode_ui_template("x", bytes);
  // The text and template decoders have run whatever the selector was; their results are dropped
  // unchecked.
  return 0;
}
