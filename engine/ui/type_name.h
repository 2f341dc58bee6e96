#pragma once
// The spelled name of a type ("ProcessButton::UI_STATE"), fixed at compile time. Used to
// name handler classes and enum argument kinds in templates and in log lines.

#include <string_view>

namespace eng::ui {

template <class T>
constexpr std::string_view type_name() {
    std::string_view f = __PRETTY_FUNCTION__;
    // g++: "... [with T = X; std::string_view = ...]"; clang: "... [T = X]".
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return f;
    start += 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

}  // namespace eng::ui
