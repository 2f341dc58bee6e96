// The boss battles' refresh records: the per-content player data of the dimension crack,
// the guild dungeon, the legend dungeon and the one punch arrives as whole texts; the
// client stores them and, when that content's battle is open, tells it to redraw.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_battle_seams.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

// Reports whether a battle can be redrawn, passing the outcome through Require together with the
// record and the name of the screen. Callers hand in an empty handle when the instance is null, so
// they never read the screen object through a null pointer.
bool Open(const DataRecord& record, const void* instance, const eng::Handle<eng::Object>& screen,
          std::string_view what) {
  return replies::Require(record, instance != nullptr && screen.get() != nullptr, what);
}

// Gives the controller only while its battle screen exists, otherwise null, so a handler can test
// and use it in a single if.
BattleFieldLegendDungeon* OpenLegendDungeon(const DataRecord& record) {
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  return Open(record, legend, legend != nullptr ? legend->DungeonObj : eng::Handle<eng::Object>(),
              "the legend dungeon battle")
             ? legend
             : nullptr;
}

BattleFieldDimentionCrack* OpenDimentionCrack(const DataRecord& record) {
  BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Instance;
  return Open(record, crack, crack != nullptr ? crack->PVPFieldObj : eng::Handle<eng::Object>(),
              "the dimension crack battle")
             ? crack
             : nullptr;
}

}  // namespace

// The text is stored before the screen is checked. A closed battle therefore only skips the
// redraw, and an open one redraws from the new data.
RecordResult GameManagerBattlePart::Record_UpdateDimentionCrackUserData(const DataRecord& record) {
  Player(ControllerOf(*this)).SetDimentionCrackUserData(record.Data);
  if (BattleFieldDimentionCrack* crack = OpenDimentionCrack(record)) crack->UpdateGirlData();
  return {};
}

RecordResult GameManagerBattlePart::Record_UpdateGuildDungeonUserData(const DataRecord& record) {
  battlefield* dungeon = battlefield::instance;
  if (Open(record, dungeon, dungeon != nullptr ? dungeon->PVPFieldObj : eng::Handle<eng::Object>(),
           "the guild dungeon battle")) {
    dungeon->UpdateGirlData();
  }
  return {};
}

// Keeps the text in two places: on the player, always, and in the per-type table, which needs both
// the controller and the UI. Without the legend dungeon controller it stops after the first.
RecordResult GameManagerBattlePart::Record_UpdateLegendDungeonUserData(const DataRecord& record) {
  Player(ControllerOf(*this)).LegendDungeonUserDatas.assign(record.Data);
  // The entry is kept under the dungeon type the controller shows, so it needs the controller.
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  if (!replies::Require(record, legend != nullptr, "the legend dungeon controller")) return {};
  if (ProcessButton* ui = replies::Controller(record)) {
    // The slot is chosen by the type the controller shows at this moment, so the record is filed
    // under that type whatever its text says.
    LinksAboveBattle().legenddungeonUserInfo(*ui)[Idx(legend->DungeonType)] = std::string(record.Data);
  }
  // A closed battle is no fault: the entry visit sends these records before it opens.
  if (record.ST.empty() && legend->DungeonObj.get() != nullptr) legend->UpdateUserData();
  return {};
}

// Stores first and redraws second, like the user data handler, but never goes through Require,
// because a closed battle is normal here.
RecordResult GameManagerBattlePart::Record_UpdateLegendDungeonData(const DataRecord& record) {
  Player(ControllerOf(*this)).LegendDungeonData.assign(record.Data);
  // Redrawn only while the battle is open; the entry visit sends it before.
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  if (legend != nullptr && legend->DungeonObj.get() != nullptr) legend->UpdateDungeonData();
  return {};
}

// Nothing is stored: the data is just a store type handed to the open battle. The screen is
// checked first, so a malformed number is reported only while the battle is open.
RecordResult GameManagerBattlePart::Record_UpdateLegendDungeonStore(const DataRecord& record) {
  BattleFieldLegendDungeon* legend = OpenLegendDungeon(record);
  if (legend == nullptr) return {};
  const std::optional<int32_t> type = net::ReadInt32(record.Data);
  if (!type) return replies::NotANumber("the store type", record.Data);
  legend->UpdateItemStore(*type);
  return {};
}

// Checks DungeonStoreObj rather than DungeonObj, so this store can open while the dungeon battle
// itself is closed.
RecordResult GameManagerBattlePart::Record_UpdateLegendDungeonExternalStore(const DataRecord& record) {
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  if (!Open(record, legend, legend != nullptr ? legend->DungeonStoreObj : eng::Handle<eng::Object>(),
            "the legend dungeon store")) {
    return {};
  }
  const std::optional<int32_t> dungeon = net::ReadInt32(record.Data);
  if (!dungeon) return replies::NotANumber("the dungeon index", record.Data);
  legend->OpenItemStore(*dungeon);
  return {};
}

// Replaces the player's total power-up text, then asks for the redraw of all power-ups instead of
// the UpdateGirlData used for plain user data.
RecordResult GameManagerBattlePart::Record_UpdateDimentionCrackUserTotalPowerUp(const DataRecord& record) {
  Player(ControllerOf(*this)).SetDimentionCrackUserTotalPowerUpData(record.Data);
  if (BattleFieldDimentionCrack* crack = OpenDimentionCrack(record)) crack->UpdateGirlData_PowerUpAll();
  return {};
}

// UpdateGirlData runs after the store, so an open battle redraws with the new total. With the
// battle closed the text still waits on the player.
RecordResult GameManagerBattlePart::Record_UpdateOnePunchTotalPowerUp(const DataRecord& record) {
  Player(ControllerOf(*this)).SetOnePunchTotalPowerUpData(record.Data);
  BattleFieldOnePunch* punch = BattleFieldOnePunch::Instance;
  if (Open(record, punch, punch != nullptr ? punch->PVPFieldObj : eng::Handle<eng::Object>(),
           "the one punch battle")) {
    punch->UpdateGirlData();
  }
  return {};
}

// Only stores the text; no screen is looked up or redrawn.
RecordResult GameManagerBattlePart::Record_OnePunchTotalRewardOn(const DataRecord& record) {
  Player(ControllerOf(*this)).SetOnePunchTotalRewardOnData(record.Data);
  return {};
}

// Overwrites the same player text as Record_UpdateLegendDungeonUserData, so whichever record comes
// last wins. It leaves the per-type table alone and redraws through the total variant.
RecordResult GameManagerBattlePart::Record_UpdateLegendDungeonUserDataTotal(const DataRecord& record) {
  Player(ControllerOf(*this)).LegendDungeonUserDatas.assign(record.Data);
  if (BattleFieldLegendDungeon* legend = OpenLegendDungeon(record)) legend->UpdateUserDataTotal();
  return {};
}

// Shares LegendDungeonData with Record_UpdateLegendDungeonData in the same way, but passes a
// closed battle through Require where that handler stays silent.
RecordResult GameManagerBattlePart::Record_UpdateLegendDungeonDataTotal(const DataRecord& record) {
  Player(ControllerOf(*this)).LegendDungeonData.assign(record.Data);
  if (BattleFieldLegendDungeon* legend = OpenLegendDungeon(record)) legend->UpdateDungeonDataTotal();
  return {};
}
