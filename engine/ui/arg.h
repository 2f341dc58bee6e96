#pragma once
// Typed argument of a click entry: a small closed variant converted strictly into a
// handler's parameter. An empty (None) argument becomes the empty value of any type.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/ui/object_ref.h"
#include "engine/ui/type_name.h"

namespace eng::ui {

enum class ArgKind { None, Bool, Int32, Int64, Float, Text, Object, Enum };

// An enum argument keeps its enum's spelled name, so that a UI_STATE never lands in an
// eAskType parameter.
struct EnumArg {
    std::string type;
    std::int64_t value = 0;
    bool operator==(const EnumArg&) const = default;
};

class Arg {
public:
    Arg() = default;
    Arg(bool v) : m_value(v) {}
    Arg(std::int32_t v) : m_value(v) {}
    Arg(std::int64_t v) : m_value(v) {}
    Arg(float v) : m_value(v) {}
    Arg(double v) : m_value(static_cast<float>(v)) {}
    Arg(std::string v) : m_value(std::move(v)) {}
    Arg(const char* v) : m_value(std::string(v)) {}
    Arg(std::string_view v) : m_value(std::string(v)) {}
    Arg(ObjectRef v) : m_value(v) {}
    Arg(Object* v) : m_value(ObjectRef(v)) {}
    // Any other pointer would silently become a bool.
    template <class T>
    Arg(T*) = delete;
    Arg(EnumArg v) : m_value(std::move(v)) {}
    template <class E>
        requires std::is_enum_v<E>
    Arg(E v) : m_value(EnumArg{std::string(enum_type_name<E>()), static_cast<std::int64_t>(v)}) {}

    ArgKind kind() const { return static_cast<ArgKind>(m_value.index()); }
    bool empty() const { return kind() == ArgKind::None; }

    template <class T>
    const T* get_if() const { return std::get_if<T>(&m_value); }

    // "int32 10", "text \"a\"", "enum ProcessButton::UI_STATE 10": for log lines and dumps.
    std::string describe() const;

    bool operator==(const Arg&) const = default;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, ObjectRef, EnumArg>
        m_value;
};

// What a handler parameter accepts: a kind, and for enums the enum's name.
struct ParamKind {
    ArgKind kind = ArgKind::None;
    std::string_view enum_type;
    bool accepts(const Arg& arg) const;
    std::string describe() const;
};

std::string_view kind_name(ArgKind kind);

// Strict conversion of one argument into a parameter type P; the caller has checked
// accepts(), so a None argument gives P's empty value.
template <class P>
struct ArgTraits;

template <class T>
constexpr ArgKind plain_kind() {
    if constexpr (std::is_same_v<T, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<T, std::int32_t>) return ArgKind::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return ArgKind::Int64;
    else if constexpr (std::is_same_v<T, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return ArgKind::Text;
    else if constexpr (std::is_same_v<T, ObjectRef>) return ArgKind::Object;
    else return ArgKind::None;
}

template <class P>
    requires(plain_kind<P>() != ArgKind::None)
struct ArgTraits<P> {
    static constexpr ParamKind param() { return {plain_kind<P>(), {}}; }
    static P get(const Arg& a) {
        const P* v = a.get_if<P>();
        return v ? *v : P{};
    }
};

template <class E>
    requires std::is_enum_v<E>
struct ArgTraits<E> {
    static constexpr ParamKind param() { return {ArgKind::Enum, enum_type_name<E>()}; }
    static E get(const Arg& a) {
        const EnumArg* v = a.get_if<EnumArg>();
        return v ? static_cast<E>(v->value) : E{};
    }
};

template <class P>
concept HandlerParam = requires { ArgTraits<std::remove_cvref_t<P>>::param(); };

}  // namespace eng::ui
