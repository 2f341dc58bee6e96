/*
 * Fetches texts by key and checks or trims strings before screens use them. The functions work on
 * views and do not call one another; the one state kept between calls is the flag in
 * TellUnlistedGirl.
 */
#include "game/ui/ui_text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/client/text_manager.h"

namespace ui {

std::string Text(std::string_view key) { return TextManager::Instance().GetString(key); }

std::string RemoveSeparators(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (std::string_view(",#&|$@*").find(c) == std::string_view::npos) out += c;
  }
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone proposes a length; 0xc0, 0xc1 and stray continuation bytes get 1.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 && lead < 0xf8 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 1;
    if (length > 1) {
      // A truncated or broken sequence counts its lead byte alone.
      for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
          length = 1;
          break;
        }
      }
    }
    i += length;
  }
  return count;
}

void TellUnlistedGirl(std::string_view what, int32_t girl) {
  // One flag serves every `what` and girl, so only the first call of all logs at info level.
  static bool told = false;
  if (!told) eng::log_info("{} {} has no girl table row; unlisted girls show no picture", what, girl);
  else eng::log_debug("{} {} has no girl table row", what, girl);
  told = true;
}

bool IsContentKey(std::string_view path, std::string_view what) {
  const auto refuse = [&](std::string_view why) {
    eng::log_warning("{} \"{}\" is not a content name ({}); nothing is loaded", what, path, why);
    return false;
  };
  if (path.empty()) return refuse("empty");
  if (path.front() == '/') return refuse("absolute");
  if (path.find('\\') != std::string_view::npos) return refuse("backslash");
  if (path.find(':') != std::string_view::npos) return refuse("':'");
  std::size_t start = 0;
  // `<=` lets a trailing slash be seen: for "A/" the second round starts at 2, the size, and
  // refuses the empty segment. Without a slash left, `min` ends the segment at the size and the
  // next start passes it.
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, slash - start);
    if (segment.empty() || segment == "." || segment == "..") return refuse("bad segment");
    start = slash + 1;
  }
  return true;
}

}  // namespace ui
