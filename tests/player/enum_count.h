#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

// Counts the named values of an enum over a range at compile time, so a test can
// pin an enum's size without listing its names a second time. It reads how the
// compiler spells a template argument: a named value prints as its name, any
// other value as a cast "(E)n".
namespace enumcount {

template <auto V>
constexpr bool IsNamed() {
  std::string_view f = __PRETTY_FUNCTION__;
  auto at = f.rfind("V = ");
  return at != std::string_view::npos && f[at + 4] != '(';
}

template <class E, int32_t Lo, int32_t... I>
constexpr int Count(std::integer_sequence<int32_t, I...>) {
  return (0 + ... + (IsNamed<static_cast<E>(Lo + I)>() ? 1 : 0));
}

// The number of named values of E in [Lo, Hi].
template <class E, int32_t Lo, int32_t Hi>
constexpr int Named() {
  return Count<E, Lo>(std::make_integer_sequence<int32_t, Hi - Lo + 1>{});
}

}  // namespace enumcount
