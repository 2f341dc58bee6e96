/*
 * Turns script text or one typed line into Command values, without looking at the world: whether a
 * path or handler exists is found out when the session runs the command. ParseScript cuts the text
 * into lines and gives each to ParseCommand, which matches the first word against a table of path
 * commands, then the commands with arguments of their own, then a table of those without any.
 * Quoted arguments all go through ReadQuoted, so the escapes are the same everywhere. Callers tell
 * a blank line from a bad one by ParseError::line, which stays 0 unless Fail has set it.
 */
#include "app/driver_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

#include "game/data/player/device_time.h"

namespace driver {
namespace {

// Gives a view into the same characters, so the text must outlive the result. The casts are needed
// because isspace is undefined for negative values, which bytes above 127 are where char is
// signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Always false, so a parser can return its result directly. A null error is allowed and only loses
// the message.
bool Fail(ParseError* error, int line, std::string message) {
  if (error) *error = {line, std::move(message)};
  return false;
}

// Gives -1 for any other character; ReadQuoted tests both digits for that before it uses them.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the quoted text at the start of `text` as the dump writes it; the place after its
// end quote, or npos on a missing end quote or a bad escape.
size_t ReadQuoted(std::string_view text, std::string* out) {
  // text[0] must be the opening quote; reading starts at 1. For the five characters "a b", quotes
  // included, the result is 5, the place after the end quote. On failure out may hold part of the
  // text.
  out->clear();
  size_t i = 1;
  for (; i < text.size() && text[i] != '"'; ++i) {
    if (text[i] != '\\') {
      *out += text[i];
      continue;
    }
    // A backslash as the last character has nothing to escape.
    if (++i >= text.size()) return std::string_view::npos;
    const char e = text[i];
    if (e == '"' || e == '\\') {
      *out += e;
    } else if (e == 'n') {
      *out += '\n';
    } else if (e == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      *out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      // i stands on the x; two further is the second digit, and the loop then steps past it. \x41
      // gives 4 * 16 + 1 = 65, the letter A.
      i += 2;
    } else {
      // An escape outside the set, such as \t, is refused rather than taken literally, so a typing
      // mistake cannot become a wrong name.
      return std::string_view::npos;
    }
  }
  // The loop ends either on the end quote or at the end of the text; only the first is a whole
  // quoted text.
  return i < text.size() ? i + 1 : std::string_view::npos;
}

// A quoted text and nothing but blanks after it.
bool Unquote(std::string_view text, std::string* out) {
  const size_t end = ReadQuoted(text, out);
  return end != std::string_view::npos && Trim(text.substr(end)).empty();
}

// The words of `call`: blank-separated, a quoted one taken whole. False on a bad quote or a
// quote run into the next word.
bool SplitWords(std::string_view text, std::vector<std::string>* out) {
  // Trimming again after each word drops the blanks between words. The line none "a b" "" gives
  // three words, the last one empty.
  for (text = Trim(text); !text.empty(); text = Trim(text)) {
    std::string word;
    if (text.front() == '"') {
      const size_t end = ReadQuoted(text, &word);
      if (end == std::string_view::npos) return false;
      // Refuses "a"b, which could be meant as one word or as two.
      if (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) return false;
      text.remove_prefix(end);
    } else {
      // find_first_of gives npos for the last word, and min turns that into the length of the
      // text.
      const size_t end = std::min(text.find_first_of(" \t"), text.size());
      word = std::string(text.substr(0, end));
      text.remove_prefix(end);
    }
    out->push_back(std::move(word));
  }
  return true;
}

// The PATH or NAME argument: quoted, or the rest of the line as written.
bool PathArg(std::string_view arg, std::string* out) {
  // The trimmed copy only decides whether the argument is quoted. A bare one is stored untrimmed,
  // because a blank at its end may belong to the object's name.
  const std::string_view trimmed = Trim(arg);
  if (!trimmed.empty() && trimmed.front() == '"') return Unquote(trimmed, out);
  *out = std::string(arg);
  return true;
}

// "scroll PATH AMOUNT": the amount is the last word, the path (bare or quoted) all before it.
bool ParseScroll(std::string_view arg, Command* cmd, ParseError* error) {
  constexpr const char* kUsage = "scroll needs the path of a scroll view and an amount, as in: scroll "
                                 "UI Root/base/Property/ItemList/ItemWindow/ItemScrollview 600";
  const std::string_view trimmed = Trim(arg);
  // The path may hold blanks itself, so the cut is at the last one: "UI Root/base/List 600" gives
  // the path "UI Root/base/List" and the amount 600. With no blank at all, either the path or the
  // amount is missing.
  const size_t blank = trimmed.find_last_of(" \t");
  if (blank == std::string_view::npos) return Fail(error, cmd->line, kUsage);
  const std::string_view num = trimmed.substr(blank + 1);
  double amount = 0.0;
  const auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), amount);
  if (ec != std::errc{} || ptr != num.data() + num.size() || !std::isfinite(amount) || std::fabs(amount) > 100000.0)
    return Fail(error, cmd->line, "scroll: the amount is a number from -100000 to 100000; " + std::string(kUsage));
  // Blanks before the amount part it from the path; a path ending in blanks is quoted.
  const std::string_view path = Trim(trimmed.substr(0, blank));
  if (path.empty()) return Fail(error, cmd->line, kUsage);
  if (!PathArg(path, &cmd->path)) {
    return Fail(error, cmd->line,
                "scroll: a quoted path needs its end quote and valid escapes, as in: scroll \"UI Root/base/List \" 300");
  }
  cmd->kind = Command::Kind::Scroll;
  cmd->amount = amount;
  return true;
}

// "type PATH TEXT": the text is the last word (a quoted one taken whole), the path all
// before it, bare or quoted.
bool ParseType(std::string_view arg, Command* cmd) {
  const std::string_view trimmed = Trim(arg);
  std::string text;
  size_t start = std::string_view::npos;
  // With an end quote the text may hold blanks, so the cut cannot be at the last blank as it is
  // for a bare word.
  if (!trimmed.empty() && trimmed.back() == '"') {
    // The last quoted word starts at a quote after a blank and reads to the line's end.
    for (size_t at = trimmed.rfind('"', trimmed.size() - 1); at != std::string_view::npos && at > 0;
         at = trimmed.rfind('"', at - 1)) {
      // In Chat/Input "Hello, world" the search begins at the end quote, which follows a 'd' and
      // is passed over; the quote before Hello follows a blank and is tried. The search stops
      // before position 0, as a text starting there would leave no path.
      if (!std::isspace(static_cast<unsigned char>(trimmed[at - 1]))) continue;
      // A quote after a blank may still lie inside the text, so the candidate counts only when it
      // reads cleanly to the end of the line. An empty text, "", is accepted.
      if (Unquote(trimmed.substr(at), &text)) {
        start = at;
        break;
      }
    }
  } else if (const size_t blank = trimmed.find_last_of(" \t"); blank != std::string_view::npos) {
    start = blank + 1;
    text = std::string(trimmed.substr(start));
  }
  if (start == std::string_view::npos) return false;
  const std::string_view path = Trim(trimmed.substr(0, start));
  // The last test catches a path written as "", which is not empty until it has been unquoted.
  if (path.empty() || !PathArg(path, &cmd->path) || cmd->path.empty()) return false;
  cmd->kind = Command::Kind::Type;
  cmd->args = {std::move(text)};
  return true;
}

}  // namespace

// Without a command, error->line tells the cases apart: untouched for a blank or comment line, set
// to line for a bad one. Callers therefore pass a fresh ParseError and count lines from 1.
std::optional<Command> ParseCommand(std::string_view text, int line, ParseError* error) {
  // Object names may carry inner and trailing blanks, so a bare path is taken as
  // everything after the first blank, with only the line end trimmed.
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;

  const size_t start = text.find_first_not_of(" \t");
  // Only blanks before the command word are dropped; those at the end stay for PathArg.
  std::string_view rest = text.substr(start);
  const size_t blank = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, blank);
  const std::string_view arg =
      blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
  const bool no_arg = Trim(arg).empty();

  Command cmd;
  cmd.line = line;
  struct WithPath {
    std::string_view name;
    Command::Kind kind;
    bool optional;
    const char* example;
  };
  // Only dump may go without a path, and the empty path then means every root.
  static constexpr WithPath kWithPath[] = {
      {"touch", Command::Kind::Touch, false, "touch UI Root/base/Button"},
      {"expect", Command::Kind::Expect, false, "expect UI Root/base/YesOrNoPopup#2"},
      {"expect-gone", Command::Kind::ExpectGone, false, "expect-gone UI Root/base/SearchWindow"},
      {"dump", Command::Kind::Dump, true, "dump UI Root/base"},
      {"find", Command::Kind::Find, false, "find YesOrNoPopup"},
      {"expect-found", Command::Kind::ExpectFound, false, "expect-found YesOrNoPopup"},
  };
  for (const WithPath& p : kWithPath) {
    // The whole word is compared, so expect does not catch expect-gone.
    if (word != p.name) continue;
    if (no_arg && !p.optional) {
      Fail(error, line, std::string(p.name) + " needs " + (p.kind == Command::Kind::Find || p.kind == Command::Kind::ExpectFound ? "a name" : "an object path") +
                            ", as in: " + p.example);
      return std::nullopt;
    }
    cmd.kind = p.kind;
    // An argument of nothing but blanks counts as none, which leaves the path empty for dump.
    if (!no_arg && !PathArg(arg, &cmd.path)) {
      Fail(error, line, std::string(p.name) + ": a quoted path needs its end quote and valid escapes, as in: " +
                            std::string(p.name) + " \"UI Root/base/Back (1)\"");
      return std::nullopt;
    }
    return cmd;
  }
  if (word == "wait") {
    const std::string_view num = Trim(arg);
    double seconds = 0.0;
    const auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), seconds);
    // The text must be used up whole, so "1.5s" is refused. isfinite catches "nan", which neither
    // range comparison would. A wait of 0 is allowed.
    if (num.empty() || ec != std::errc{} || ptr != num.data() + num.size() ||
        !std::isfinite(seconds) || seconds < 0.0 || seconds > 3600.0) {
      Fail(error, line, "wait needs a number of seconds from 0 to 3600, as in: wait 1.5");
      return std::nullopt;
    }
    cmd.kind = Command::Kind::Wait;
    cmd.seconds = seconds;
    return cmd;
  }
  if (word == "scroll") return ParseScroll(arg, &cmd, error) ? std::optional<Command>(std::move(cmd)) : std::nullopt;
  if (word == "clock") {
    const std::optional<int64_t> when = devicetime::Parse(Trim(arg));
    if (!when) {
      Fail(error, line, "clock needs a local date and time, as in: clock 2026-12-28 22:30:00");
      return std::nullopt;
    }
    cmd.kind = Command::Kind::Clock;
    cmd.clock = *when;
    return cmd;
  }
  if (word == "type") {
    // The text is the last word, bare or quoted; the path, bare or quoted, is all before it.
    if (!ParseType(arg, &cmd)) {
      // ParseType gives no reason of its own, so one message covers every way it can fail.
      Fail(error, line, "type needs an input's path and a text, the text quoted when it holds blanks, as in: "
                        "type UI Root/base/Chat/Input/Input \"Hello, world\"");
      return std::nullopt;
    }
    return cmd;
  }
  if (word == "call") {
    std::vector<std::string> words;
    if (!SplitWords(arg, &words)) {
      Fail(error, line, "call: a quoted argument needs its end quote, valid escapes and a blank after it, as in: "
                        "call sendtotalpacketString 260 \"a b\" \"\" \"\"");
      return std::nullopt;
    }
    // The second test refuses a handler name written as "".
    if (words.empty() || words.front().empty()) {
      Fail(error, line, "call needs a handler name, as in: call askpopup none 34 1 true 0");
      return std::nullopt;
    }
    cmd.kind = Command::Kind::Call;
    cmd.path = std::move(words.front());
    // The first word became the path; the rest stay text, as their types depend on the handler.
    // "call askpopup none 34" gives the path askpopup and the arguments none and 34.
    cmd.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return cmd;
  }
  struct Plain {
    std::string_view name;
    Command::Kind kind;
  };
  static constexpr Plain kPlain[] = {{"back", Command::Kind::Back},
                                     {"expect-game", Command::Kind::ExpectGame},
                                     {"log", Command::Kind::Log},
                                     {"quit", Command::Kind::Quit}};
  for (const Plain& p : kPlain) {
    if (word != p.name) continue;
    // A stray word after quit or back is an error, so that it is not silently ignored.
    if (!no_arg) {
      Fail(error, line, std::string(p.name) + " takes no argument");
      return std::nullopt;
    }
    cmd.kind = p.kind;
    return cmd;
  }
  Fail(error, line, "unknown command '" + std::string(word) + "'; commands: " + std::string(kCommandList));
  return std::nullopt;
}

bool ParseScript(std::string_view text, std::vector<Command>* out, std::vector<ParseError>* errors) {
  int line = 0;
  bool ok = true;
  while (!text.empty()) {
    // Blank and comment lines count too, so the numbers match those of an editor.
    ++line;
    const size_t nl = text.find('\n');
    const std::string_view one = text.substr(0, nl);
    // A last line without a newline is still read, and a newline at the very end adds no empty
    // line.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Fresh for each line; one kept from an earlier bad line would make the next blank line look
    // bad.
    ParseError err;
    auto cmd = ParseCommand(one, line, &err);
    if (cmd) {
      out->push_back(std::move(*cmd));
    } else if (err.line != 0) {
      ok = false;
      if (errors) errors->push_back(std::move(err));
    }
  }
  return ok;
}

}  // namespace driver
