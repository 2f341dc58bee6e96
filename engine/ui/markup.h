#pragma once
// Label mark-up, read once here for everything that draws a label's text:
//   "[rrggbb]" and "[rrggbbaa]"  start a colour (hex digits, either case), "[-]" ends the
//                                latest one and brings back the one before;
//   "[b]" "[i]" "[u]" "[s]" "[sub]" "[sup]" and their "[/b]" ... "[/sup]"  bold, italic,
//                                underline, strike-through, subscript, superscript;
//   "[url=ADDRESS]" ... "[/url]"  a link;
//   "[[]"                        a literal '[' (how player-written text is escaped).
// Any other bracket is text as written. An end without its start is dropped; a start never
// ended lasts to the end of the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/color.h"

namespace eng::ui {

// A stretch of text drawn one way.
struct TextRun {
    std::string text;
    // The colour mark-up in force; none: the label's own colour. Drawn with its alpha times
    // the label's.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // 1 superscript, -1 subscript, 0 neither (the latest of the two in force).
    int script = 0;
    std::string link;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Whether the text holds anything the mark-up reads (so it draws otherwise than written).
bool has_markup(std::string_view text);
// The runs in order; neighbours differ in how they are drawn. Empty text gives no runs.
std::vector<TextRun> read_markup(std::string_view text);
// What the label shows, mark-up taken out.
std::string markup_plain(std::string_view text);

}  // namespace eng::ui
