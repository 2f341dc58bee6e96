#pragma once

#include <string_view>

namespace view {

// The page with its style and script; built into the client, so it needs no file.
std::string_view PageHtml();

}  // namespace view
