/*
 * Escapes label mark-up one byte at a time; "[b]" comes out as "[[]b]".
 */
#include "game/replies/player_text.h"

namespace replies {

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '[') {
      out += "[[]";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace replies
