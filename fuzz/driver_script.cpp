// The driver's script: whole scripts and single lines.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/driver_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<driver::Command> commands;
  std::vector<driver::ParseError> errors;
  const bool ok = driver::ParseScript(text, &commands, &errors);
  // Aborts on a failure that reports no error as well as on a success that reports one.
  if (ok != errors.empty()) std::abort();
  for (const driver::ParseError& e : errors) {
    if (e.line < 1 || e.message.empty()) std::abort();
  }
  for (const driver::Command& c : commands) {
    if (c.line < 1) std::abort();
    // The range is negated as a whole so that NaN, which fails both comparisons, aborts too; 0 and
    // 3600 pass.
    if (c.kind == driver::Command::Kind::Wait && !(c.seconds >= 0.0 && c.seconds <= 3600.0))
      std::abort();
  }
  // The whole input now goes in as one line, with and without a place for the error.
  driver::ParseError line_error;
  (void)driver::ParseCommand(text, 1, &line_error);
  (void)driver::ParseCommand(text, 1, nullptr);
  return 0;
}
