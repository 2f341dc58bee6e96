/*
 * Copies the text with each "[" replaced by "[[]": "a[b" becomes "a[[]b".
 */
#include "game/client/label_text.h"

namespace ui {

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '[') {
      out += "[[]";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace ui
