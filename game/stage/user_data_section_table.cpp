#include <span>
#include <string_view>

#include "game/net/user_data_sections.h"
#include "game/stage/game_manager_class.h"

namespace {

template <auto Method>
void Read(GameManager& game, std::string_view text) {
  (game.*Method)(text);
}

}  // namespace

std::span<const UserDataSectionReader> UserDataSectionReaders() {
  static constexpr UserDataSectionReader kRows[] = {
      {25, "hall of fame", &Read<&GameManager::UpdateHallOfFameList>},
  };
  return kRows;
}
