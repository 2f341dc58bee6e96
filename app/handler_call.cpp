/*
 * Turns a list of text arguments into typed arguments for a UI handler, in the order of the
 * handler's parameters. HandlerArgs first refuses a list that is too long, then hands each text
 * with its parameter to Read, which parses by the parameter's kind and gives either a value or a
 * phrase in `need`. HandlerArgs wraps that phrase in a message with the handler's signature. The
 * first bad text ends the call, so no partial list comes back.
 */
#include "app/handler_call.h"

#include <cmath>
#include <cstdint>

#include "engine/core/object.h"
#include "game/data/text_fields.h"

namespace driver {
namespace {

using eng::ui::Arg;
using eng::ui::ArgKind;

// One text as a parameter of kind `param`; nothing, with what it needs in `need`.
std::optional<Arg> Read(const eng::ui::ParamKind& param, const std::string& text, const ObjectLookup& lookup,
                        std::string* need) {
  switch (param.kind) {
    case ArgKind::Bool:
      if (text == "true" || text == "false") return Arg(text == "true");
      *need = "true or false";
      return std::nullopt;
    case ArgKind::Int32:
      // The test is on whether a value was read, not on the number, so "0" is accepted here and in
      // the cases like it.
      if (const auto v = net::ReadBareInt32(text)) return Arg(*v);
      *need = "a whole number in the int32 range";
      return std::nullopt;
    case ArgKind::Int64:
      if (const auto v = net::ReadBareInt64(text)) return Arg(*v);
      *need = "a whole number in the int64 range";
      return std::nullopt;
    case ArgKind::Float:
      if (const auto v = net::ReadFloat(text); v && std::isfinite(*v)) return Arg(*v);
      *need = "a decimal number";
      return std::nullopt;
    case ArgKind::Text:
      return Arg(text);
    case ArgKind::Enum:
      if (const auto v = net::ReadBareInt64(text)) return Arg(eng::ui::EnumArg{std::string(param.enum_type), *v});
      *need = "the enum's value as a whole number";
      return std::nullopt;
    case ArgKind::Object: {
      if (text == "none") return Arg(eng::ui::ObjectRef{});
      std::string why;
      // Calling an empty std::function throws, so without a lookup the result is null and the
      // message falls back to "nothing is there".
      if (eng::Object* o = lookup ? lookup(text, &why) : nullptr) return Arg(o);
      *need = "\"none\" or an object's path (" + (why.empty() ? std::string("nothing is there") : why) + ")";
      return std::nullopt;
    }
    case ArgKind::None:
      break;
  }
  *need = "nothing";
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<eng::ui::Arg>> HandlerArgs(const eng::ui::HandlerInfo& handler,
                                                     const std::vector<std::string>& texts,
                                                     const ObjectLookup& lookup, std::string* error) {
  const auto usage = [&] {
    std::string kinds;
    for (const eng::ui::ParamKind& p : handler.params) kinds += (kinds.empty() ? "" : ", ") + p.describe();
    return handler.name + "(" + kinds + ")";
  };
  // Fewer texts are accepted; this check also keeps handler.params[i] in range in the loop below.
  if (texts.size() > handler.params.size()) {
    *error = usage() + " takes " + std::to_string(handler.params.size()) + " argument(s), not " +
             std::to_string(texts.size());
    return std::nullopt;
  }
  std::vector<Arg> args;
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string need;
    std::optional<Arg> arg = Read(handler.params[i], texts[i], lookup, &need);
    if (!arg) {
      *error = usage() + ": argument " + std::to_string(i + 1) + " \"" + texts[i] + "\" is not " + need;
      return std::nullopt;
    }
    args.push_back(std::move(*arg));
  }
  return args;
}

}  // namespace driver
