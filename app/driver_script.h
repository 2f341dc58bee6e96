#pragma once

#include <cstdint>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// One command of a driver script or of the interactive prompt. A PATH or NAME is the
// rest of the line as written (inner and trailing blanks count), or a text in double
// quotes as the dump prints addresses ('\"', '\\', '\n' and '\xNN' escapes).
struct Command {
  enum class Kind { Touch, Back, Wait, Expect, ExpectGone, ExpectGame, Dump, Find, ExpectFound, Log, Clock, Call, Quit, Scroll, Type };
  Kind kind = Kind::Quit;
  std::string path;      // Touch, Expect, ExpectGone, Dump (empty: every root): an address;
                         // Find, ExpectFound: a name; Call: the handler's name
  std::vector<std::string> args;  // Call: the handler's arguments as written; Type: the text
  double seconds = 0.0;  // Wait: how long, in game seconds
  int64_t clock = 0;     // Clock: the device's local time, seconds counted like Unix time
  double amount = 0.0;   // Scroll: how far to drag, towards the end of the list when positive
  int line = 0;          // 1-based line in the script, for messages
};

struct ParseError {
  int line = 0;
  std::string message;
};

// The command list, for usage texts and error messages.
inline constexpr std::string_view kCommandList =
    "touch PATH, back, wait SECONDS, expect PATH, expect-gone PATH, expect-game, dump [PATH], find NAME, "
    "expect-found NAME, log, clock yyyy-MM-dd HH:mm:ss, scroll PATH AMOUNT, type PATH TEXT, call HANDLER [ARG...], quit";

// "call HANDLER [ARG...]": the controller's click handler of that name, as a button bound to
// it would call it. Arguments are separated by blanks; a quoted one ("a b", "") keeps its
// blanks, with the escapes of a quoted path. What each means is read against the handler's
// parameters when the command runs (app/handler_call.h).
//
// Parses one line. Empty lines and lines starting with '#' give no command and no
// error. Never throws.
std::optional<Command> ParseCommand(std::string_view text, int line, ParseError* error);

// Parses a whole script; false when a line is bad, with every bad line in `errors`
// (in line order), so one run of a script shows all its mistakes.
bool ParseScript(std::string_view text, std::vector<Command>* out, std::vector<ParseError>* errors);

}  // namespace driver
