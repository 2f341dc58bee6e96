#pragma once

#include <string>
#include <string_view>

namespace ui {

// Player-written text as a label shows it: an opening bracket cannot start colour mark-up.
std::string EscapeMarkup(std::string_view text);

}  // namespace ui
