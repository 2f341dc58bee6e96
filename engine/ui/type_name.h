#pragma once
// The spelled name of a type ("ProcessButton::UI_STATE"), fixed at compile time. Used to
// name handler classes and enum argument kinds in templates and in log lines.

#include <concepts>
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

// Never called: gives the unqualified call below something to look past, so that only the
// declarations found by argument-dependent lookup take part.
void ui_enum_name() = delete;

// The name an enum argument carries in templates and log lines. By default the spelled
// name; a class may fix another one for an enum it declares, so that the name stays the
// same whichever class declares the enum:
//
//   struct LobbyPart {
//       enum class UI_STATE { none, lobby };
//       friend constexpr std::string_view ui_enum_name(UI_STATE) { return "ProcessButton::UI_STATE"; }
//   };
template <class E>
constexpr std::string_view enum_type_name() {
    if constexpr (requires { { ui_enum_name(E{}) } -> std::convertible_to<std::string_view>; }) {
        return ui_enum_name(E{});
    } else {
        return type_name<E>();
    }
}

}  // namespace eng::ui
