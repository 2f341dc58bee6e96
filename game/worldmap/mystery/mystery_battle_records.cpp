// The mystery dungeon's fight, stage and red-dot records: thin layers that hand their data
// to the battle object (made on first use, since these records arrive before any fight
// screen) or to the dungeon's floor screens.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/minigame_window.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/process_button_mystery_floor_part.h"
#include "game/worldmap/mystery/process_button_mystery_moves_part.h"
#include "game/worldmap/process_button_mystery_map_dot_part.h"
#include "game/worldmap/world_map_time.h"

namespace {

using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;

// Makes the battle object when there is none, which suits records that bring fight data.
// Record_GotoMysteryMain reads Instance directly instead, because leaving a fight should not
// create one.
battlefieldMysteryDungeon* Battle() { return battlefieldMysteryDungeon::Ensure(); }

// Empties the handle even when its object is already gone. The support list depends on this, as it
// is rebuilt only when its handle is empty.
void DestroyIfSet(eng::Handle<eng::Object>& obj) {
  if (eng::Object* o = obj.get()) o->destroy();
  obj.reset();
}

}  // namespace

// A fight start arrives in several records told apart by ST: "1" brings the monster and the user,
// "3" the history, and "4" the attacking girls, after which the battle is initialised. An ST
// outside these is reported as an unknown case.
RecordResult GameManagerBattlePart::Record_MysteryDungeonStartFight(const DataRecord& record) {
  battlefieldMysteryDungeon* battle = Battle();
  if (battle == nullptr) return RecordResult::EndedEarly();
  if (record.ST == "1") {
    // The data splits at the first '&': monster fields before it, user data after it. With
    // "15#7&abc" the monster part is "15#7" and the user part "abc"; a further '&' would stay in
    // the user part.
    const size_t amp = record.Data.find('&');
    if (amp == std::string_view::npos) return RecordResult::Fail("the start record has no '&'");
    const std::string_view monsterPart = record.Data.substr(0, amp);
    const std::string_view userPart = record.Data.substr(amp + 1);
    // Field 1 of the monster part is its table row, 7 in "15#7". It is checked before any screen
    // is touched, so a record with an unreadable id, an id below 1 or an empty table row fails
    // with the current page still standing.
    const std::optional<int32_t> id = net::ReadInt32(net::FieldAt(monsterPart, 1, '#'));
    if (!id || *id < 1 || GDM::MysteryDungeonMonsterTemplate(*id, MCol::index).empty()) {
      return RecordResult::Fail("the start record's monster is no table row");
    }
    // The list and the search result are destroyed, but the main page is only hidden, so its
    // object and handle survive the fight's start.
    if (auto* screens = LivePart<ProcessButtonScreensPart>()) {
      DestroyIfSet(screens->MysteryDungeonSingularityObj);
      DestroyIfSet(screens->MysteryDungeonSearchObj);
      if (eng::Object* main = screens->MysteryDungeonMainObj.get(); main != nullptr && main->active_self()) {
        main->set_active(false);
      }
    }
    // Boss types from 2 upwards get the boss music: type 1 plays the ordinary battle track, types
    // 2 and 3 the boss track.
    const bool boss = net::Int32Or(GDM::MysteryDungeonMonsterTemplate(*id, MCol::BossType)) >= 2;
    SoundManager::Instance().PlayBGM(boss ? SoundType::BGM_MysteryDungeonBoss : SoundType::BGM_MysteryDungeonBattle);
    SoundManager::Instance().Play(SoundType::FightMystery);
    battle->InitUserData(std::string(userPart));
    // The monster part is the only piece whose reading is tested. By now the screens are closed
    // and the music has changed, and a failure here does not bring them back.
    if (!battle->InitMonsterData(monsterPart)) return RecordResult::Fail("the start record's monster does not read");
  } else if (record.ST == "3") {
    battle->SetHistoryData(std::string(record.Data));
  } else if (record.ST == "4") {
    battle->SetAttackGirlData(std::string(record.Data));
    // Init runs for this ST alone and after the girls are set, so it works on what the earlier
    // records of the same start have already stored.
    battle->Init();
  } else {
    return replies::UnknownCase(record);
  }
  return {};
}

// The record's content is not read; its arrival is enough. The chest popup, the list and the
// search result all go, and the main page's data is requested anew. The two UI parts are looked up
// separately, so a missing one does not stop the other's step.
RecordResult GameManagerBattlePart::Record_MysteryDungeonOpenTreasureBox(const DataRecord& /*record*/) {
  if (auto* screens = LivePart<ProcessButtonScreensPart>()) {
    DestroyIfSet(screens->MysteryDungeonSelectTreasure);
    DestroyIfSet(screens->MysteryDungeonSingularityObj);
    DestroyIfSet(screens->MysteryDungeonSearchObj);
  }
  if (auto* requests = LivePart<ProcessButtonRequestPart>()) {
    requests->sendtotalpacket(Totalpacket_type::MysteryDungeonGetMainInfo, "", "", true);
  }
  return {};
}

// The ST numbers here do not match those of the start record: history is "4" here but "3" there,
// and the girls are "2" here but "4" there. Only the monster update can fail the record, and none
// of these cases calls Init.
RecordResult GameManagerBattlePart::Record_MysteryDungeonAttackMonster(const DataRecord& record) {
  battlefieldMysteryDungeon* battle = Battle();
  if (battle == nullptr) return RecordResult::EndedEarly();
  const std::string data(record.Data);
  if (record.ST == "0") {
    battle->InitUserData(data);
  } else if (record.ST == "1") {
    if (!battle->UpdateMonsterData(data)) return RecordResult::Fail("the monster update does not read");
  } else if (record.ST == "2") {
    battle->SetAttackGirlData(data);
  } else if (record.ST == "3") {
    battle->SetMonsterKillRewardData(data);
  } else if (record.ST == "4") {
    battle->SetHistoryData(data);
  } else if (record.ST == "5") {
    battle->CheckAttackReward(data);
  } else {
    return replies::UnknownCase(record);
  }
  return {};
}

// Clears up after a fight in order: the fight screen and its attack flag, then the support list,
// and last the switch to the dungeon's UI state, so that no old window is left over the new state.
RecordResult GameManagerBattlePart::Record_GotoMysteryMain(const DataRecord& /*record*/) {
  if (battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance) {
    DestroyIfSet(battle->DungeonObj);
    battle->IsPlayAttack = false;
  }
  if (auto* screens = LivePart<ProcessButtonScreensPart>()) DestroyIfSet(screens->MysteryDungeonSingularityObj);
  if (auto* ui = LivePart<ProcessButtonSwitchPart>()) ui->ChangeUI(UI_STATE::mysteryDungeon, "");
  return {};
}

RecordResult GameManagerBattlePart::Record_MysteryDungeonOpenStage(const DataRecord& record) {
  if (record.Data.empty()) return {};
  if (auto* worldmap = LivePart<GameManagerMysteryDungeonPart>()) {
    // The strings are copied because the effect runs on over several waits, long after this
    // record's view of the data has gone. The new act record is stored by the effect at its end,
    // not here.
    worldmap->mysteryDungeonStageOpenEffect(std::string(record.ST), std::string(record.Data));
  }
  return {};
}

RecordResult GameManagerBattlePart::Record_MysteryDungeonMoveStage(const DataRecord& record) {
  if (record.Data.empty()) return {};
  if (auto* worldmap = LivePart<GameManagerMysteryDungeonPart>()) {
    worldmap->mysteryDungeonStageMoveEffect(std::string(record.ST), std::string(record.Data));
  }
  return {};
}

// Only ST "0" carries an act record to apply. The same data goes to the battle object, which is
// made if needed, and to the floor part, so the two keep the same figures.
RecordResult GameManagerBattlePart::Record_MysteryUseStageCoin(const DataRecord& record) {
  if (record.ST != "0") return {};
  if (battlefieldMysteryDungeon* battle = Battle()) battle->SetMysteryDungeonActInfo(std::string(record.Data));
  if (auto* dungeon = LivePart<ProcessButtonMysteryFloorPart>()) dungeon->ModifyMysteryDungeonFloorData(std::string(record.Data));
  return {};
}

RecordResult GameManagerBattlePart::Record_MysteryDungeonWorldMapReddot(const DataRecord& record) {
  auto* worldmap = LivePart<ProcessButtonMysteryMapDotPart>();
  const auto* content = LivePart<ProcessButtonContentPart>();
  const playerinfo* p = Player();
  if (worldmap == nullptr) return RecordResult::EndedEarly();
  // The dot is switched off, not left as it was, when the record does not say "1" or the setting
  // or the player cannot be read.
  if (record.Data != "1" || content == nullptr || p == nullptr) {
    worldmap->mysteryDungeonWorldMapReddot = false;
    return {};
  }
  const int64_t now = worldmap::ServerNow();
  const std::string setting =
      content->GetContentsOnOffData(PlayerContentKinds::ContentsOnOffCategories::MysteryDungeon);
  // A window that starts in the evening runs on past midnight: yesterday's counts too.
  const auto inside = [&](int64_t day) {
    const minigame::Window w = minigame::WindowOn(setting, day, {5, 68'400, "0"});
    // Both ends are exclusive, and now stays the real time while day only picks which window is
    // built. For a window from 22:00 to 02:00 and a moment at 01:00, today's window has not
    // started, but yesterday's runs until 02:00 today and matches. The weekday mark tested is the
    // one of the day passed in.
    return w.start < now && now < w.end && w.weekdays == "1";
  };
  int64_t owned = 0;
  for (const auto& [key, rec] : p->inventory_memory) {
    if (net::Int32Or(rec[playerinfo::ST_Inventory_memory::id]) >= 1) ++owned;
  }
  // The minimum is raised to at least 1, so a table value of 0 still needs one owned girl for the
  // dot, while a value of 5 stays 5.
  const int64_t least = std::max<int64_t>(
      1, net::Int64Or(GDM::systemdataTemplate(GDM::systemdataid::MysteryDungeonGirlMin, GDM::systemdataTemplate_::value1)));
  worldmap->mysteryDungeonWorldMapReddot = (inside(now) || inside(now - 86'400)) && owned >= least;
  return {};
}

RecordResult GameManagerBattlePart::Record_ShowMysteryDungeonSummonActBossPopUp(const DataRecord& record) {
  if (auto* worldmap = LivePart<ProcessButtonMysteryMovesPart>()) {
    worldmap->ShowMysteryDungeonActBossPopUp(std::string(record.Data));
  }
  return {};
}
