#pragma once

#include <functional>
#include <string_view>

// The debug log of the game code's seams and skipped bad input. Lines go to stderr
// unless a sink is installed (tests install one to see them).
namespace combat {

using DebugLogSink = std::function<void(std::string_view line)>;

void DebugLog(std::string_view line);
// An empty sink restores stderr.
void SetDebugLogSink(DebugLogSink sink);

}  // namespace combat
