#include "engine/ui/markup.h"

namespace eng::ui {

namespace {

// The colours started and not ended, and the rest of the look in force (its text unused).
struct Style {
    std::vector<Color> colors;
    TextRun look;
};

// Applies the tag between '[' and ']' to the style (or, for the escape, gives the text it
// stands for); false when it is no tag, so the bracket is text.
bool apply(std::string_view tag, Style& style, std::string* literal) {
    if (tag == "[") {
        literal->assign(1, '[');
        return true;
    }
    if (tag == "-") {
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (std::optional<Color> c = Color::from_hex(tag)) {
        style.colors.push_back(*c);
        return true;
    }
    const bool end = tag.starts_with('/');
    const std::string_view name = end ? tag.substr(1) : tag;
    TextRun& look = style.look;
    if (name == "b") look.bold = !end;
    else if (name == "i") look.italic = !end;
    else if (name == "u") look.underline = !end;
    else if (name == "s") look.strike = !end;
    else if (name == "sub") look.script = end ? 0 : -1;
    else if (name == "sup") look.script = end ? 0 : 1;
    else if (end && name == "url") look.link.clear();
    else if (!end && name.starts_with("url=")) look.link = std::string(name.substr(4));
    else return false;
    return true;
}

bool same_look(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strike == b.strike && a.script == b.script && a.link == b.link;
}

// Calls text(piece, style) for every stretch of text in order, the style in force with it.
template <class Text>
void read(std::string_view s, Text&& text) {
    Style style;
    std::size_t start = 0;  // the first character not yet handed over
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '[') {
            ++i;
            continue;
        }
        const std::size_t close = s.find(']', i + 1);
        if (close == std::string_view::npos) break;
        std::string literal;
        Style next = style;
        if (!apply(s.substr(i + 1, close - i - 1), next, &literal)) {
            ++i;
            continue;
        }
        if (i > start) text(s.substr(start, i - start), style);
        if (!literal.empty()) text(literal, style);
        style = std::move(next);
        i = close + 1;
        start = i;
    }
    if (start < s.size()) text(s.substr(start), style);
}

}  // namespace

bool has_markup(std::string_view text) {
    for (std::size_t i = text.find('['); i != std::string_view::npos; i = text.find('[', i + 1)) {
        const std::size_t close = text.find(']', i + 1);
        if (close == std::string_view::npos) return false;
        Style style;
        std::string literal;
        if (apply(text.substr(i + 1, close - i - 1), style, &literal)) return true;
    }
    return false;
}

std::vector<TextRun> read_markup(std::string_view text) {
    std::vector<TextRun> runs;
    read(text, [&runs](std::string_view piece, const Style& style) {
        TextRun run = style.look;
        if (!style.colors.empty()) run.color = style.colors.back();
        // A tag that changes nothing (an escape, a colour ended and started again) joins the
        // stretches on either side.
        if (!runs.empty() && same_look(runs.back(), run)) {
            runs.back().text += piece;
            return;
        }
        run.text = std::string(piece);
        runs.push_back(std::move(run));
    });
    return runs;
}

std::string markup_plain(std::string_view text) {
    std::string out;
    read(text, [&out](std::string_view piece, const Style&) { out += piece; });
    return out;
}

}  // namespace eng::ui
