#pragma once

#include <string>
#include <string_view>

// The rules of the UI command records that do not touch a screen.
namespace replies {

// Kind 102's delay in seconds: "1" is half a second; a whole number n of 1 or more is n
// seconds; anything else (empty, zero, negative, a fraction, a word) is at once (0).
float ScreenChangeDelay(std::string_view Data);

// The text of `textKey` with {0}, {1}, ... replaced by the '*'-separated arguments in order.
// Arguments beyond the placeholders are ignored; a placeholder without an argument stays as
// it is.
std::string KeyedMessage(std::string_view textKey, std::string_view argumentList);

}  // namespace replies
