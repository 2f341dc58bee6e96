#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/client/label_text.h"

// Text checks that screens of every feature share before text reaches a label, a request
// or the content.
namespace ui {

// The text of a key in the current language; empty for a key the tables lack.
std::string Text(std::string_view key);

// The text without the characters that separate request fields and the server's lists:
// ',', '#', '&', '|', '$', '@' and '*'.
std::string RemoveSeparators(std::string_view text);

// The number of characters (Unicode code points) of UTF-8 text; a byte that starts no
// well-formed character counts as one.
std::size_t CharacterCount(std::string_view text);

// Says once a run that a girl the girl table does not list has no picture to load (later
// ones only at debug level), so a screen of such girls does not warn on every visit.
void TellUnlistedGirl(std::string_view what, int32_t girl);

// Whether a name that came from the server or a table may be looked up in the content
// ("Folder/Asset" or a longer path of such segments): refused, with a warning naming
// `what`, when it is empty or holds an empty, "." or ".." segment, a leading '/', a
// backslash or a ':'.
bool IsContentKey(std::string_view path, std::string_view what);

}  // namespace ui
