#include "app/driver_script.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace driver {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool Fail(ParseError* error, int line, std::string message) {
  if (error) *error = {line, std::move(message)};
  return false;
}

}  // namespace

std::optional<Command> ParseCommand(std::string_view text, int line, ParseError* error) {
  // Object names may carry inner and trailing blanks, so the touch path is taken
  // as everything after the first blank, with only the line end trimmed.
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;

  const size_t start = text.find_first_not_of(" \t");
  std::string_view rest = text.substr(start);
  const size_t blank = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, blank);
  const std::string_view arg =
      blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);

  Command cmd;
  cmd.line = line;
  if (word == "touch") {
    if (arg.empty() || Trim(arg).empty()) {
      Fail(error, line, "touch needs an object path, as in: touch UI Root/base/Button");
      return std::nullopt;
    }
    cmd.kind = Command::Kind::Touch;
    cmd.path = std::string(arg);
    return cmd;
  }
  if (word == "wait") {
    const std::string_view num = Trim(arg);
    double seconds = 0.0;
    const auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), seconds);
    if (num.empty() || ec != std::errc{} || ptr != num.data() + num.size() ||
        !std::isfinite(seconds) || seconds < 0.0 || seconds > 3600.0) {
      Fail(error, line, "wait needs a number of seconds from 0 to 3600, as in: wait 1.5");
      return std::nullopt;
    }
    cmd.kind = Command::Kind::Wait;
    cmd.seconds = seconds;
    return cmd;
  }
  const bool no_arg = Trim(arg).empty();
  struct Plain {
    std::string_view name;
    Command::Kind kind;
  };
  static constexpr Plain kPlain[] = {{"back", Command::Kind::Back},
                                     {"dump", Command::Kind::Dump},
                                     {"log", Command::Kind::Log},
                                     {"quit", Command::Kind::Quit}};
  for (const Plain& p : kPlain) {
    if (word != p.name) continue;
    if (!no_arg) {
      Fail(error, line, std::string(p.name) + " takes no argument");
      return std::nullopt;
    }
    cmd.kind = p.kind;
    return cmd;
  }
  Fail(error, line,
       "unknown command '" + std::string(word) +
           "'; commands: touch PATH, back, wait SECONDS, dump, log, quit");
  return std::nullopt;
}

bool ParseScript(std::string_view text, std::vector<Command>* out, ParseError* error) {
  int line = 0;
  while (!text.empty()) {
    ++line;
    const size_t nl = text.find('\n');
    const std::string_view one = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ParseError err;
    auto cmd = ParseCommand(one, line, &err);
    if (cmd) {
      out->push_back(std::move(*cmd));
    } else if (err.line != 0) {
      if (error) *error = err;
      return false;
    }
  }
  return true;
}

}  // namespace driver
