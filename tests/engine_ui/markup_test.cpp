// Label mark-up as a label draws it: colours started and ended, styles, links, the escaped
// bracket of player-written text, and brackets that are plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/markup.h"

namespace {

using eng::ui::Color;
using eng::ui::TextRun;

TextRun Plain(std::string text) {
    TextRun r;
    r.text = std::move(text);
    return r;
}

TextRun Colored(std::string text, Color c) {
    TextRun r = Plain(std::move(text));
    r.color = c;
    return r;
}

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST(MarkupTest, ReadsRunsAsALabelDrawsThem) {
    TextRun bold = Plain("bold");
    bold.bold = true;
    TextRun link = Colored("here", {0x11 / 255.0f, 0x66 / 255.0f, 0xbb / 255.0f, 1});
    link.underline = true;
    link.link = "http://example.com/a";
    TextRun up = Plain("2");
    up.script = 1;
    struct Case {
        const char* name;
        std::string text;
        std::vector<TextRun> runs;
        std::string plain;
    } cases[] = {
        {"plain text", "こんにちは", {Plain("こんにちは")}, "こんにちは"},
        {"empty", "", {}, ""},
        {"a colour and its end", "[ff0000]red[-] rest", {Colored("red", kRed), Plain(" rest")}, "red rest"},
        {"upper-case digits, as the game writes them", "[FF0000]red", {Colored("red", kRed)}, "red"},
        {"an alpha", "[ff000080]half", {Colored("half", {1, 0, 0, 128 / 255.0f})}, "half"},
        {"nested colours end in order", "[ff0000]a[00ff00]b[-]c[-]d",
         {Colored("a", kRed), Colored("b", kGreen), Colored("c", kRed), Plain("d")}, "abcd"},
        {"an end without a start is dropped", "a[-]b", {Plain("ab")}, "ab"},
        {"styles", "[b]bold[/b] and x[sup]2[/sup]", {bold, Plain(" and x"), up}, "bold and x2"},
        {"a link, as the notice writes it", "see [1166BB][url=http://example.com/a][u]here[/u][/url][-].",
         {Plain("see "), link, Plain(".")}, "see here."},
        // Player-written text escapes every '[', so its codes show as typed.
        {"the escaped bracket", "[[]ff0000]こんにちは[[]-]", {Plain("[ff0000]こんにちは[-]")}, "[ff0000]こんにちは[-]"},
        {"a bracket that is no code", "[note] a[b", {Plain("[note] a[b")}, "[note] a[b"},
        {"seven hex digits are no colour", "[ff00000]x", {Plain("[ff00000]x")}, "[ff00000]x"},
        {"six letters that are not all hex digits are no colour", "[ff00zz]x", {Plain("[ff00zz]x")}, "[ff00zz]x"},
        {"an unclosed bracket", "x[ff0000", {Plain("x[ff0000")}, "x[ff0000"},
        {"the empty label's warning", "[FF0000][STRING EMPTY!!!!][-]", {Colored("[STRING EMPTY!!!!]", kRed)},
         "[STRING EMPTY!!!!]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::ui::read_markup(c.text), c.runs);
        EXPECT_EQ(eng::ui::markup_plain(c.text), c.plain);
        EXPECT_EQ(eng::ui::has_markup(c.text), c.plain != c.text);
    }
}

}  // namespace
