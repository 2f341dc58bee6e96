#include "game/data/player/slot_array.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"

int64_t ProcessButtonContentPart::userintdata(PlayerSlotKinds::ST_characterdata_int index) {
  const GameManager* game = GameManager::instance.get();
  if (game == nullptr) return 0;
  const auto& slots = game->playerinfo.Data_int;
  // Every caller sees the paid and the free crystals as one amount.
  if (index == PlayerSlotKinds::ST_characterdata_int::crystal) {
    return slots[index] + slots[PlayerSlotKinds::ST_characterdata_int::freeCrystal];
  }
  return slots[index];
}
