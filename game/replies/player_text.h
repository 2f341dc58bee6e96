#pragma once

#include <string>
#include <string_view>

namespace replies {

// Text that players write (chat lines, nicknames, guild names) as a label shows it
// literally: every '[' becomes "[[]", so a typed colour code such as "[ff0000]" is not
// read as label mark-up.
std::string EscapeMarkup(std::string_view text);

}  // namespace replies
