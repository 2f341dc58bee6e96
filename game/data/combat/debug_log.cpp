/*
 * Hands each line to the installed sink, or to stderr while that is empty.
 */
#include "game/data/combat/debug_log.h"

#include <cstdio>

namespace combat {

namespace {
DebugLogSink& Sink() {
  static DebugLogSink sink;
  return sink;
}
}  // namespace

void DebugLog(std::string_view line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  // The view need not be null-terminated, so its length is passed.
  std::fprintf(stderr, "[debug] %.*s\n", static_cast<int>(line.size()), line.data());
}

void SetDebugLogSink(DebugLogSink sink) { Sink() = std::move(sink); }

}  // namespace combat
