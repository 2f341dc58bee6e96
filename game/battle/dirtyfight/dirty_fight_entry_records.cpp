// The dirty fight's duel entry records (kinds 62 and 194), the all-clear enemy lists (145,
// 195), the end of a run (142, 193) and the challenge check (146).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/battle/dirtyfight/dirty_fight_duel_screen.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/dirtyfight/dirty_fight_records.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/text_fields.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using dirtyfight::League;

// The enemy lists are '&'-closed: one cut short loses its last, unclosed entry, which is named.
void NameUnclosedEnemyList(const DataRecord& record) {
  // The return value is dropped: an unclosed list is reported, but the caller goes on with the
  // entries that are complete.
  replies::UnclosedEntry(record, record.Data, '&', "the enemy list's last entry");
}

// Both leagues' duel entry records come through here, one record per ST step. The music is started
// before the battle is looked up, so it plays even when no battle is live and the record ends
// early.
RecordResult DuelEntry(League league, const DataRecord& record) {
  SoundManager::Instance().Play(SoundType::BGM_GodOfCombat);
  battlefieldDirtyFightPvP* battle = battlefieldDirtyFightPvP::Live();
  if (battle == nullptr) return RecordResult::EndedEarly();
  dirtyfight::LeagueRecords& r = battle->League(league == League::crossServer).records;
  if (record.ST == "3") NameUnclosedEnemyList(record);
  // ApplyDuelEntry updates `r` first and returns which part of the screen to refresh. The Show
  // functions below read the same `r`, so they must run after it or they would draw the previous
  // data.
  switch (dirtyfight::ApplyDuelEntry(r, record.ST, record.Data)) {
    case dirtyfight::EntryFollowUp::openDuelScreen:
      // Without a screen there is nothing for the later steps to fill, so a null result ends the
      // record here.
      if (dirtyfight::OpenDuelScreen(league) == nullptr) return RecordResult::EndedEarly();
      break;
    case dirtyfight::EntryFollowUp::showEnemy:
      dirtyfight::ShowEnemyUser(league, r);
      break;
    case dirtyfight::EntryFollowUp::showItems:
      dirtyfight::ShowMyGirlPanel(league, r);
      break;
    case dirtyfight::EntryFollowUp::none:
      break;
  }
  // This check comes after the switch, so an unknown ST has already been through ApplyDuelEntry
  // when it is reported. A new step has to be added to this list as well as to ApplyDuelEntry, or
  // it will be reported as unknown.
  const std::string_view st = record.ST;
  if (st != "1" && st != "2" && st != "3" && st != "4" && st != "5" && st != "6") return replies::UnknownCase(record);
  return {};
}

// Starts an all-clear run from the list just received. The list has to be stored before the run
// starts, because DirtyFightLeague::RunAllClear works on `records.enemyList` and returns at once
// when it is empty.
RecordResult AllClearEnemies(League league, const DataRecord& record) {
  battlefieldDirtyFightPvP* battle = battlefieldDirtyFightPvP::Live();
  if (battle == nullptr) return RecordResult::EndedEarly();
  const bool total = league == League::crossServer;
  NameUnclosedEnemyList(record);
  battle->League(total).records.enemyList = dirtyfight::EnemyListOf(record.Data);
  if (total) {
    battle->RunDirtyFightTotalAllClear();
  } else {
    battle->RunDirtyFightAllClear();
  }
  return {};
}

// Ends a run by switching back to the world map music and requesting the league's main info. The
// two finish records differ only in `total`, and their contents are not read.
RecordResult RunFinished(bool total) {
  SoundManager::Instance().Play(SoundType::BGM_WorldMap);
  ProcessButtonRequestPart* request = LivePart<ProcessButtonRequestPart>();
  if (request == nullptr) return RecordResult::EndedEarly();
  request->sendtotalpacket(total ? Totalpacket_type::DirtyFightTotalMainInfo : Totalpacket_type::DirtyFightMainInfo, "",
                           "", true);
  return {};
}

}  // namespace

RecordResult GameManagerBattlePart::Record_updatedirtypvpenemyinfo(const DataRecord& record) {
  return DuelEntry(League::server, record);
}

RecordResult GameManagerBattlePart::Record_updatedirtypvpTotalenemyinfo(const DataRecord& record) {
  return DuelEntry(League::crossServer, record);
}

RecordResult GameManagerBattlePart::Record_DirtyFightAllClearEnemyGirlsInfo(const DataRecord& record) {
  return AllClearEnemies(League::server, record);
}

RecordResult GameManagerBattlePart::Record_DirtyFightTotalAllClearEnemyGirlsInfo(const DataRecord& record) {
  return AllClearEnemies(League::crossServer, record);
}

RecordResult GameManagerBattlePart::Record_DirtyFightFinish(const DataRecord&) { return RunFinished(false); }

RecordResult GameManagerBattlePart::Record_DirtyFightTotalFinish(const DataRecord&) { return RunFinished(true); }

RecordResult GameManagerBattlePart::Record_checkDirtyFightChallengeState(const DataRecord& record) {
  using Ask = ProcessButtonConfirmPart::eAskType;
  // Field 0 is the challenge target and field 1 the state: "77#3" gives target "77" and state "3".
  // Text without a '#' yields a single field and fails below, before `f[1]` is read.
  const std::vector<std::string_view> f = net::SplitView(record.ST, '#');
  if (f.size() < 2) {
    return RecordResult::Fail("kind 146: the challenge state has no state field");
  }
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return RecordResult::EndedEarly();
  const std::string_view state = f[1];
  // States 3, 5 and 6 let the player pick a ticket first. Any other state goes straight to the
  // confirmation, which receives the whole record text, state included.
  if (state != "3" && state != "5" && state != "6") {
    PartOf<ProcessButtonConfirmPart>(*ui).askpopup({}, Ask::dirtyFightChallenge, std::string(record.ST), true, 0.2f);
    return {};
  }
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("DirtyFight/StabbingTicketSelect");
  // Stored before the null check, so the slot always matches the latest attempt.
  // OnClickStabbingTicketSelectClose finds the popup to destroy through this slot.
  PartOf<ProcessButtonScreensPart>(*ui).StabbingTicketSelectObj = popup;
  if (popup == nullptr) return RecordResult::EndedEarly();
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*ui);
  const std::string target(f[0]);
  // Each button asks the same question with its own grade added to the target. For "77#3" the
  // three buttons pass "77#3", "77#5" and "77#7"; the state from the record is not carried over.
  for (const auto& [path, grade] : {std::pair{"StabbingTicketSelect_Item/BtnStabbing", "#3"},
                                    std::pair{"SuperStabbingTicketSelect_Item/BtnStabbing", "#5"},
                                    std::pair{"HyperStabbingTicketSelect_Item/BtnStabbing", "#7"}}) {
    click.AddOnClickEvent(ui::FindAt(popup, path), "askpopup", eng::ui::Arg{}, Ask::dirtyFightChallenge,
                          target + grade);
  }
  // Both objects close the popup through the same handler, which is looked up by the name
  // registered in ProcessButtonDirtyFightPart::BindHandlers.
  for (const char* path : {"Button", "Close"}) {
    click.AddOnClickEvent(ui::FindAt(popup, path), "OnClickStabbingTicketSelectClose");
  }
  return {};
}
