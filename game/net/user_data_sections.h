#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "game/net/game_manager_access.h"

class GameManager;

// User-data sections that a feature above net/ reads. The reader of the user data calls
// each row with its section's text once the player state and the machinery's settings are
// applied; a feature registers its rows, one line each, in its registration source
// (`FeatureRegistry::userDataSections`).
struct UserDataSectionReader {
  size_t section;  // counted after the ignored head element
  const char* name;
  void (*read)(GameManager& game, std::string_view text);
};

// The rows of every feature, in the game's order (game/stage/).
std::span<const UserDataSectionReader> UserDataSectionReaders();

namespace net {
namespace detail {
template <class Part>
Part PartOfField(std::string Part::*);
}  // namespace detail

// A row's reader that keeps the section's text, as the server sends it, in a string field
// of a part: `{12, "banner popups", &net::KeepText<&GameManagerSpecialOffersPart::admin_bannerpopup>}`.
template <auto Field>
void KeepText(GameManager& game, std::string_view text) {
  using Part = decltype(detail::PartOfField(Field));
  (PartOf<Part>(game).*Field).assign(text);
}
}  // namespace net
