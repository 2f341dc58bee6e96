#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/arg.h"
#include "engine/ui/handlers.h"

namespace eng {
class Object;
}

namespace driver {

// Finds the object a text names for an object parameter; null (with the reason in `why`)
// when there is none.
using ObjectLookup = std::function<eng::Object*(std::string_view text, std::string* why)>;

// Reads the driver's text arguments as `handler`'s parameters, one text a parameter:
// bool "true"/"false"; int32, int64 and enums as decimal numbers (an enum by its value);
// float as a decimal number; text as written; object "none" for no object, else what
// `lookup` finds. Fewer texts than parameters leave the rest empty, as a click list does.
// Nothing, with a message naming the handler, the argument and what it needs, on too many
// texts or one that does not read.
std::optional<std::vector<eng::ui::Arg>> HandlerArgs(const eng::ui::HandlerInfo& handler,
                                                     const std::vector<std::string>& texts,
                                                     const ObjectLookup& lookup, std::string* error);

}  // namespace driver
