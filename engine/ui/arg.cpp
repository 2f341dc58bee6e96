/*
 * Gives names to argument kinds, describes arguments in words and decides whether an argument may
 * feed a handler parameter. Arg::describe() and accepts() rely on kind(), the variant's index cast
 * to ArgKind, so the enumerators and the variant's alternatives must keep the same order.
 */
#include "engine/ui/arg.h"

#include <fmt/format.h>

namespace eng::ui {

std::string_view kind_name(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int32: return "int32";
        case ArgKind::Int64: return "int64";
        case ArgKind::Float: return "float";
        case ArgKind::Text: return "text";
        case ArgKind::Object: return "object";
        case ArgKind::Enum: return "enum";
    }
    return "?";
}

std::string Arg::describe() const {
    switch (kind()) {
        case ArgKind::None: return "none";
        // The kind has just matched, so get_if cannot return null in this case or the ones below.
        case ArgKind::Bool: return *get_if<bool>() ? "bool true" : "bool false";
        case ArgKind::Int32: return fmt::format("int32 {}", *get_if<std::int32_t>());
        case ArgKind::Int64: return fmt::format("int64 {}", *get_if<std::int64_t>());
        case ArgKind::Float: return fmt::format("float {:.3f}", *get_if<float>());
        case ArgKind::Text: return fmt::format("text \"{}\"", *get_if<std::string>());
        case ArgKind::Object: return "object";
        case ArgKind::Enum: {
            const EnumArg& e = *get_if<EnumArg>();
            return fmt::format("enum {} {}", e.type, e.value);
        }
    }
    return "?";
}

bool ParamKind::accepts(const Arg& arg) const {
    if (arg.empty()) return true;
    // Kinds must match exactly, with no widening: an int32 10 is refused by an int64 parameter.
    if (arg.kind() != kind) return false;
    return kind != ArgKind::Enum || arg.get_if<EnumArg>()->type == enum_type;
}

std::string ParamKind::describe() const {
    if (kind == ArgKind::Enum) return fmt::format("enum {}", enum_type);
    return std::string(kind_name(kind));
}

}  // namespace eng::ui
