#pragma once
// The page's input, applied on the frame's thread through the engine's input as the driver's
// commands do: a touch of the object the page found under the pointer, the back key, typing
// into an input, a scroll of a scroll view.

#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace view {

struct Reply {
  int status = 200;
  std::string body;  // JSON: {"ok":...} or {"error":"..."}
};

// The longest request body the view takes.
inline constexpr size_t kMaxRequestBytes = 4096;

// One request of the page, a JSON object:
//   {"op":"touch","id":"slot.generation"}   the object the pointer found (topmost that takes
//                                           touches, or a popup's blocking background)
//   {"op":"back"}
//   {"op":"type","id":ID,"text":TEXT}
//   {"op":"scroll","id":ID,"amount":N}      along the view's axis, towards its end when positive
// A malformed request (400), an object that is gone (404), or one that cannot take it now
// (409: not shown, covered, disabled, not that kind) changes nothing. Never throws.
Reply ApplyInput(eng::World& world, std::string_view body);

// {"error":TEXT}; never throws, whatever the bytes of TEXT.
std::string ErrorBody(std::string_view text);

}  // namespace view
