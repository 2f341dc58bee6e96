#pragma once

#include <string>
#include <string_view>

// The text of a text key in the player's language, for the table look-ups that show text
// (game/data/lookups/). The text manager that holds the texts sits above the data layer
// (game/client/); `WireGameLayers` hands it over at set-up. Unset, a key reads as the empty
// text.
namespace table_text {

using Source = std::string (*)(std::string_view key);
void SetSource(Source source);
std::string Of(std::string_view key);

}  // namespace table_text
