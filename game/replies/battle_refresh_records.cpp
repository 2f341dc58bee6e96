// Battle content refresh records: the per-content player data of the battle contents
// arrives as whole texts; the client stores them and, when that content's battle or screen
// is open, tells it to redraw.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_battle_seams.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/process_button_items_part.h"
#include "game/net/game_manager.h"
#include "game/net/reply_text.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace {

using LegendType = ::playerinfo::LegendDungeonKey;

// `instance` is only compared with null, which lets one helper serve battles of different classes.
// Callers hand over an empty handle when there is no instance, so the screen member is not read
// through a null pointer and the test simply comes out false.
bool Open(const DataRecord& record, const void* instance, const eng::Handle<eng::Object>& screen,
          std::string_view what) {
  return replies::Require(record, instance != nullptr && screen.get() != nullptr, what);
}

// Gives the battle only while its DungeonObj is alive; an instance without that screen counts as
// closed and yields null. The handlers that store record.Data do so before calling this, so what
// they store does not depend on the screen.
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

// Picks one redraw by what is open. With a stage object present, the adventure is redrawn from the
// recent state and mod type; without one the lobby is redrawn, but only while the adventure object
// is active. The daily schedule is tried only when there is no adventure object at all, so an
// inactive one without a stage leads to no redraw.
RecordResult GameManagerRepliesPart::Record_updateadventure(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (eng::Object* adventure = PartOf<ProcessButtonScreensPart>(*ui).adventureobj.get()) {
    if (PartOf<ProcessButtonScreensPart>(*ui).adventureStageobj) {
      PartOf<ProcessButtonWorldmapPart>(*ui).updateadventure(ProcessButtonWorldmapPart::adventureRecentState,
                                                             ProcessButtonWorldmapPart::adventureModType);
    } else if (adventure->active_in_hierarchy()) {
      PartOf<ProcessButtonWorldmapPart>(*ui).updateadventureLobby("1");
    }
  } else if (replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).DailyScheduleObj,
                                 "the adventure screen or the daily schedule")) {
    PartOf<ProcessButtonWorldmapPart>(*ui).UpdateDailySchedule();
  }
  return {};
}

// The data is stored whether or not the battle is open, and before UpdateGirlData, which therefore
// runs with the new values in place.
RecordResult GameManagerRepliesPart::Record_UpdateDimentionCrackUserData(const DataRecord& record) {
  Player(Game()).SetDimentionCrackUserData(record.Data);
  if (BattleFieldDimentionCrack* crack = OpenDimentionCrack(record)) crack->UpdateGirlData();
  return {};
}

// Keeps nothing of record.Data; it only calls UpdateGirlData on an open battle.
RecordResult GameManagerRepliesPart::Record_UpdateGuildDungeonUserData(const DataRecord& record) {
  battlefield* dungeon = battlefield::instance;
  if (Open(record, dungeon, dungeon != nullptr ? dungeon->PVPFieldObj : eng::Handle<eng::Object>(),
           "the guild dungeon battle")) {
    dungeon->UpdateGirlData();
  }
  return {};
}

// The same text is kept twice: as the current user data, and in the controller's table under the
// type the battle now shows. Without a battle instance only the first copy is made, and the record
// still does not fail.
RecordResult GameManagerRepliesPart::Record_UpdateLegendDungeonUserData(const DataRecord& record) {
  Player(Game()).LegendDungeonUserDatas.assign(record.Data);
  // The entry is kept under the dungeon type the controller shows, so it needs the controller.
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  if (!replies::Require(record, legend != nullptr, "the legend dungeon controller")) return {};
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonWorldmapPart>(*ui).legenddungeonUserInfo[Idx(legend->DungeonType)] = std::string(record.Data);
  }
  // Only a record with an empty ST triggers the redraw; with ST filled the data is stored and
  // nothing is redrawn.
  if (record.ST.empty() && OpenLegendDungeon(record) != nullptr) legend->UpdateUserData();
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateLegendDungeonData(const DataRecord& record) {
  Player(Game()).LegendDungeonData.assign(record.Data);
  if (BattleFieldLegendDungeon* legend = OpenLegendDungeon(record)) legend->UpdateDungeonData();
  return {};
}

// The battle is looked up before the number is read, so a malformed store type fails the reply
// only while the dungeon is open.
RecordResult GameManagerRepliesPart::Record_UpdateLegendDungeonStore(const DataRecord& record) {
  BattleFieldLegendDungeon* legend = OpenLegendDungeon(record);
  if (legend == nullptr) return {};
  const std::optional<int32_t> type = net::ReadInt32(record.Data);
  if (!type) return replies::NotANumber("the store type", record.Data);
  legend->UpdateItemStore(*type);
  return {};
}

// ST picks the dungeon type and Data the flag: "1" turns the dot on, and any other text, the empty
// one included, turns it off.
RecordResult GameManagerRepliesPart::Record_UpdateLegendDungeonRedPoint(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the dungeon type", record.ST);
  Player(Game()).LegendDungeonRewardRedDot[static_cast<LegendType>(*type)] = record.Data == "1";
  return {};
}

// Stores the text under the type given in ST, without touching LegendDungeonUserDatas and without
// a redraw.
RecordResult GameManagerRepliesPart::Record_UpdateAllLegendDungeonUserData(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the dungeon type", record.ST);
  Player(Game()).LegendAllUserData[static_cast<LegendType>(*type)] = std::string(record.Data);
  return {};
}

RecordResult GameManagerRepliesPart::Record_update_closeselectwindow(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (eng::Object* box = PartOf<ProcessButtonItemsPart>(*ui).select_item_dark.get()) box->world().destroy(*box);
  return {};
}

// Depends on the store screen, DungeonStoreObj, not on the DungeonObj that OpenLegendDungeon
// tests, so it calls Open directly. Data is read only after that check, so a bad index is not
// reported as a failure while the store is closed.
RecordResult GameManagerRepliesPart::Record_UpdateLegendDungeonExternalStore(const DataRecord& record) {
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

RecordResult GameManagerRepliesPart::Record_goToWorldmap(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonNavigationPart::ChangeUIClick, ProcessButtonCorePart::UI_STATE::WorldMap);
}

// Data is a '#'-list of reward, total reward and an optional day value. "5#7" sets "5", "7" and a
// day of "0"; "5#7#1" sets the day to "1". Text without any '#' resets all three to "0".
RecordResult GameManagerRepliesPart::Record_PvpRewardOn(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (record.Data.find('#') == std::string_view::npos) {
    PartOf<ProcessButtonPvpPart>(*ui).pvpReward = PartOf<ProcessButtonPvpPart>(*ui).pvpTotalReward =
        PartOf<ProcessButtonPvpPart>(*ui).pvpRewardDay = "0";
    return {};
  }
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  PartOf<ProcessButtonPvpPart>(*ui).pvpReward.assign(parts[0]);
  PartOf<ProcessButtonPvpPart>(*ui).pvpTotalReward.assign(parts[1]);
  PartOf<ProcessButtonPvpPart>(*ui).pvpRewardDay = parts.size() >= 3 ? std::string(parts[2]) : std::string("0");
  return {};
}

// Data holds the total count, the count and the tickets. "-1#5#3" leaves the stored total alone,
// marks the total mode closed, sets the count to 5 and the tickets to 3; "10#-1#3" stores a total
// of 10, opens the mode and keeps the count. Text without '#' changes nothing and is no failure.
RecordResult GameManagerRepliesPart::Record_PvpRemainCount(const DataRecord& record) {
  if (record.Data.find('#') == std::string_view::npos) return {};
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (parts.size() < 3) return replies::TooFewParts("Data", parts.size(), 3);
  // Every number is read before anything changes, so a bad one changes nothing.
  const bool totalClosed = parts[0] == "-1" || parts[0] == "-2";
  // Left empty when the part is a marker, which is how the writes below know to skip the slot.
  std::optional<int64_t> total;
  if (!totalClosed && !(total = net::ReadInt64(parts[0]))) {
    return replies::NotANumber("the total PvP count", parts[0]);
  }
  const bool countKept = parts[1] == "-1";
  std::optional<int64_t> count;
  if (!countKept && !(count = net::ReadInt64(parts[1]))) return replies::NotANumber("the PvP count", parts[1]);
  const std::optional<int32_t> tickets = net::ReadInt32(parts[2]);
  if (!tickets) return replies::NotANumber("the ticket count", parts[2]);

  ::playerinfo::DataIntSlots& slots = Player(Game()).Data_int;
  if (total) slots[PlayerSlotKinds::ST_characterdata_int::pvpTotalCount] = *total;
  if (count) slots[PlayerSlotKinds::ST_characterdata_int::pvpcount] = *count;
  // The slots above are written even without a controller; the open flag and the tickets live in
  // its PvP part and are then dropped.
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonPvpPart>(*ui).isOpenPvPTotal = !totalClosed;
    PartOf<ProcessButtonPvpPart>(*ui).pvpserverTicketCount_temp = *tickets;
  }
  return {};
}

// The value comes from ST, not Data, and is set before the red points are updated so that the
// update can see it.
RecordResult GameManagerRepliesPart::Record_UpdateDirtyFightRedPoint(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonPvpPart>(*ui).dirtyfightPlayable.assign(record.ST);
    PartOf<ProcessButtonWorldmapPart>(*ui).updateWorldMapRedPoint();
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateDimentionCrackUserTotalPowerUp(const DataRecord& record) {
  Player(Game()).SetDimentionCrackUserTotalPowerUpData(record.Data);
  if (BattleFieldDimentionCrack* crack = OpenDimentionCrack(record)) crack->UpdateGirlData_PowerUpAll();
  return {};
}

// Unlike Record_updateadventure, this refreshes the schedule whether or not an adventure screen
// exists.
RecordResult GameManagerRepliesPart::Record_UpdateDailySchedule(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui != nullptr &&
      replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).DailyScheduleObj, "the daily schedule")) {
    PartOf<ProcessButtonWorldmapPart>(*ui).UpdateDailySchedule();
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateOnePunchTotalPowerUp(const DataRecord& record) {
  Player(Game()).SetOnePunchTotalPowerUpData(record.Data);
  BattleFieldOnePunch* punch = BattleFieldOnePunch::Instance;
  if (Open(record, punch, punch != nullptr ? punch->PVPFieldObj : eng::Handle<eng::Object>(),
           "the one punch battle")) {
    punch->UpdateGirlData();
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateHallofFameList(const DataRecord& record) {
  GameManager& game = Game();
  PartOf<GameManagerCorePart>(game).UpdateHallOfFameList(record.Data);
  PartOf<GameManagerInventoryPart>(game).checkpropertydot();
  return {};
}

RecordResult GameManagerRepliesPart::Record_OnePunchTotalRewardOn(const DataRecord& record) {
  Player(Game()).SetOnePunchTotalRewardOnData(record.Data);
  return {};
}

// Overwrites the same LegendDungeonUserDatas as Record_UpdateLegendDungeonUserData, so the later
// record wins. It makes no copy per dungeon type, ignores ST and redraws through
// UpdateUserDataTotal.
RecordResult GameManagerRepliesPart::Record_UpdateLegendDungeonUserDataTotal(const DataRecord& record) {
  Player(Game()).LegendDungeonUserDatas.assign(record.Data);
  if (BattleFieldLegendDungeon* legend = OpenLegendDungeon(record)) legend->UpdateUserDataTotal();
  return {};
}

// Shares LegendDungeonData with Record_UpdateLegendDungeonData; the two differ only in which
// redraw they call.
RecordResult GameManagerRepliesPart::Record_UpdateLegendDungeonDataTotal(const DataRecord& record) {
  Player(Game()).LegendDungeonData.assign(record.Data);
  if (BattleFieldLegendDungeon* legend = OpenLegendDungeon(record)) legend->UpdateDungeonDataTotal();
  return {};
}
