// The lobby's record kinds: the daily reward board, the study room, backgrounds and the
// market and coffee-house mini games.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/lobby/lobby_kinds.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/replies/record_rows.h"

using RecordPart = GameManagerLobbyPart;

std::span<const RecordCaseEntry> replies::LobbyRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(updatedailyreward),
      GC_RECORD(getStudyRoomInfo),
      GC_RECORD(GetMarketMainInfo),
      GC_RECORD(startMarketGame),
      GC_RECORD(useMarketItem),
      GC_RECORD(reactionMarketCookie),
      GC_RECORD(CheckMarketReward),
      GC_RECORD_NOTHING(marketTemp4),
      GC_RECORD(UpdateBackGround),
      GC_RECORD_NOTHING(UpdateMarketRedPoint),
      GC_RECORD(UpdateSpeedStudy),
      GC_RECORD(startCoffeeHouse),
      GC_RECORD(GetCoffeeHouseMainInfo),
      GC_RECORD(useCoffeeHouseItem),
      GC_RECORD(reactionCoffeeHouseCookie),
      GC_RECORD(CheckCoffeeHouseReward),
      GC_RECORD(CoffeeHouserankingdata),
      GC_RECORD(SetCoffeeHouserewardflag),
      GC_RECORD(SetCoffeeHousePlayScore),
  };
  return kRows;
}
