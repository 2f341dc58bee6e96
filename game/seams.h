#pragma once

// A seam is the body of a method whose subsystem is not built yet: it only says it was
// reached. Every one writes the debug line "seam Class::Name(args)" through `Seam`, and
// game/seams.txt lists them all with the folder that owns each.

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace seams {

// A string argument, written in double quotes.
struct Quoted {
  explicit Quoted(std::string_view t) : text(t) {}
  std::string_view text;
};

// Sees "Class::Name(args)" of every seam reached, logged or not; empty for none.
using Observer = std::function<void(std::string_view call)>;
// Returns the observer it replaces, so observers can stack.
Observer SetSeamObserver(Observer observer);

// Whether a seam has anyone to tell (the debug log or an observer).
bool Heard();
// Writes "seam {name}({args})" and tells the observer.
void Reached(std::string_view name, std::string_view args);

namespace detail {
inline void Append(std::string& out, const Quoted& q) { fmt::format_to(std::back_inserter(out), "\"{}\"", q.text); }
template <class T>
void Append(std::string& out, const T& value) {
  fmt::format_to(std::back_inserter(out), "{}", value);
}
}  // namespace detail

// `name` is "Class::Name"; the arguments are joined by ", ".
template <class... Args>
void Seam(std::string_view name, const Args&... args) {
  if (!Heard()) return;
  std::string text;
  [[maybe_unused]] bool first = true;
  ((text.append(first ? "" : ", "), first = false, detail::Append(text, args)), ...);
  Reached(name, text);
}

}  // namespace seams
