#pragma once

#include <string>
#include <string_view>

// The one cleaning of text that players type (chat lines, guild chat and notices, notes,
// scout messages, names, speeches, inquiries) before it is sent. Showing player text is
// `ui::EscapeMarkup`'s job; this is what may leave the device.
namespace ui {

enum class UserTextKind {
  base,      // chat lines, guild chat, scout messages, names
  extended,  // notes: the base separators and _ / : ' ~ %
  notice,    // the multi-line guild notice: carriage returns become line feeds
};

// The text with, in this order: the separators of `kind` removed; every decoration run
// removed (a character that is no letter, digit, Hangul, white space, '!', '?' or '[',
// then ';' (not for notices), '-', one or more '_', '=', any character but a line feed,
// and ']'); the emoji U+1F000-U+1F7FF and U+FFFD removed. Bytes that are not well-formed
// UTF-8 are dropped too, so the result is always well-formed. Never throws.
std::string CleanUserText(std::string_view text, UserTextKind kind);

// Cleans as above into `cleaned` and checks it against the forbidden words: false when
// the cleaned text holds one (the caller shows its own message).
bool CleanAndCheckUserText(std::string_view text, UserTextKind kind, std::string& cleaned);

}  // namespace ui
