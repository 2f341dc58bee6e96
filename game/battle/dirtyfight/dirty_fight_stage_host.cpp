/*
 * Connects one league's duel logic to the running game. Calls from the league and its results come
 * in through StageLeagueHost, which picks the server or cross-server screen slot and request type
 * from league_, and reads tables, player data and stored records. Game parts are looked up at the
 * time of the call instead of being kept, since they may be absent. The owner has to set `records`
 * before fighters can be built, and `owner` if After is to wait.
 */
#include "game/battle/dirtyfight/dirty_fight_stage_host.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/dirtyfight/dirty_fight_fighters.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace dirtyfight {

namespace {

using GDM = GameDataManager;
using Row = GDM::systemdataid;
using Col = GDM::systemdataTemplate_;

bool Total(League league) { return league == League::crossServer; }

// Returns the address of the handle, not the popup, so that OpenWinPopup can put a new object in
// it. Null means no screens part is live.
eng::Handle<eng::Object>* PopupSlot(League league) {
  ProcessButtonScreensPart* s = LivePart<ProcessButtonScreensPart>();
  if (s == nullptr) return nullptr;
  return Total(league) ? &s->DirtyFightTotalPopUpObj : &s->DirtyFightPopUpObj;
}

}  // namespace

eng::Object* DuelScreen(League league) {
  ProcessButtonScreensPart* s = LivePart<ProcessButtonScreensPart>();
  if (s == nullptr) return nullptr;
  return (Total(league) ? s->DirtyFightTotalPvPObj : s->DirtyFightPvPObj).get();
}

void SetTilesEnabled(League league, bool enabled) {
  eng::Object* screen = DuelScreen(league);
  if (screen == nullptr) return;
  for (int n = 1; n <= 3; ++n) {
    // A tile missing from the screen is passed over, and the remaining ones are still switched.
    if (auto* button = screen->try_find<eng::ui::Button>("Tab/" + std::to_string(n) + "/Touch")) {
      button->set_enabled(enabled);
    }
  }
}

void StageLeagueHost::ShowFailure(std::string_view textKey) {
  if (ProcessButtonMessagePart* box = LivePart<ProcessButtonMessagePart>()) {
    box->MessageBox_TextKey(false, "", "GM_FAIL", std::string(textKey), "main");
  }
}

void StageLeagueHost::LogWarning(std::string_view what) { eng::log_warning("dirty fight: {}", what); }

std::string StageLeagueHost::GirlName(int32_t girlId) { return UtilHelpers::GetGirlName(std::to_string(girlId)); }

bool StageLeagueHost::ServerDoublePeriod() {
  // Without the live settings part the period counts as off, so WinValues does not triple the
  // enemy's loss.
  const GameManagerBonusSettingsPart* game = LivePart<GameManagerBonusSettingsPart>();
  return game != nullptr && game->dirtyFightDoubleFlag == "1";
}

int32_t StageLeagueHost::HyperValue1() {
  // Table text is converted on each call; WinValues uses the two hyper values only for stabbing
  // state "7".
  return net::Int32Or(GDM::systemdataTemplate(Row::hyperSuperStabbing, Col::value1));
}

int32_t StageLeagueHost::HyperValue2() {
  return net::Int32Or(GDM::systemdataTemplate(Row::hyperSuperStabbing, Col::value2));
}

bool StageLeagueHost::OwnsGirl(int64_t girlIndex) {
  const playerinfo* p = menus::Player("the dirty fight");
  // The inventory is keyed by 32-bit index, so the range is checked before narrowing. Otherwise
  // 4294967297 would become 1 and match a different girl.
  return p != nullptr && girlIndex >= INT32_MIN && girlIndex <= INT32_MAX &&
         p->inventory_memory.count(static_cast<int32_t>(girlIndex)) > 0;
}

std::optional<Team> StageLeagueHost::MyFighter(const MyGirlInfo& girl, std::string& error) {
  playerinfo* p = menus::Player("the dirty fight");
  // Both pointers are needed: the player for the fighter itself, the records for the item and set
  // item texts dereferenced below.
  if (p == nullptr || records == nullptr) {
    error = "no player to fight with";
    return std::nullopt;
  }
  // The namespace qualifier is required, because a plain MyFighter would find this member function
  // instead of the free one.
  return dirtyfight::MyFighter(*p, girl, records->myItemInfo, records->mySetItemInfo, FileManager::id, error);
}

std::optional<Team> StageLeagueHost::EnemyFighter(const EnemyGirlEntry& entry, std::string& error) {
  playerinfo* p = menus::Player("the dirty fight");
  if (p == nullptr || records == nullptr) {
    error = "no player to fight against";
    return std::nullopt;
  }
  // The enemy side is read again from the stored texts on each call, so a newer enemy or item
  // record takes effect without any cache to refresh.
  const EnemySide side = ReadEnemySide(records->enemyInfo, records->enemyItemInfo, records->enemySetItemInfo);
  return dirtyfight::EnemyFighter(*p, entry, side, league_);
}

int64_t StageLeagueHost::EnemyPower(const EnemyGirlEntry& entry) {
  playerinfo* p = menus::Player("the dirty fight");
  // There is no error to fill here, so a missing player or missing records give power 0.
  if (p == nullptr || records == nullptr) return 0;
  const EnemySide side = ReadEnemySide(records->enemyInfo, records->enemyItemInfo, records->enemySetItemInfo);
  return dirtyfight::EnemyPower(*p, entry, side, league_);
}

void StageLeagueHost::ShowLossMessage(std::string_view nickname, std::string_view girlName, std::string_view count) {
  ProcessButtonMessagePart* box = LivePart<ProcessButtonMessagePart>();
  // Only the message is lost when no message part is live; DuelResults sends the loss report
  // separately.
  if (box == nullptr) return;
  // The order of the three values is fixed by the placeholders in the message text: nickname,
  // girl, count.
  const std::array<std::string, 3> args{std::string(nickname), std::string(girlName), std::string(count)};
  box->MessageBox(false, "", ui::Text("GM_BELL"),
                  UtilHelpers::FormatText(ui::Text("BF_TEXT_DIRTYFIGHT_MESSAGE_01"), args), "main");
}

void StageLeagueHost::OpenWinPopup(std::string_view textKey, std::string_view v0, std::string_view v1,
                                   std::string_view v2) {
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  eng::Handle<eng::Object>* slot = PopupSlot(league_);
  if (core == nullptr || slot == nullptr) return;
  // The slot holds one popup, so the old one is destroyed before its handle is overwritten;
  // afterwards nothing here could reach it.
  if (eng::Object* old = slot->get()) old->destroy();
  eng::Object* popup = core->GetPrefabs("DirtyFight/DirtyFightGetWindow");
  *slot = popup;
  // The slot has already been assigned by now, so a failed prefab leaves it null and not pointing
  // at the destroyed popup.
  if (popup == nullptr) return;
  const std::array<std::string, 3> args{std::string(v0), std::string(v1), std::string(v2)};
  // Both win texts share this label. For a duel the middle value is the friendship, for an
  // all-clear run it is the number of wins.
  ui::SetLabelAt(popup, "addpoint", UtilHelpers::FormatText(ui::Text(textKey), args));
  // The report waits in the league's results; the button only says the popup is done.
  LivePart<ProcessButtonClickPart>()->AddOnClickEvent(
      ui::FindAt(popup, "back"), Total(league_) ? "CloseDirtyFightTotalBattleEnd" : "CloseDirtyFightBattleEnd");
}

void StageLeagueHost::CloseWinPopup() {
  ProcessButtonScreensPart* s = LivePart<ProcessButtonScreensPart>();
  if (s == nullptr) return;
  const bool total = Total(league_);
  // The league's ranking and ranking reward windows close together with the popup. The other
  // league's windows are left alone.
  for (eng::Handle<eng::Object>* h :
       {total ? &s->DirtyFightTotalPopUpObj : &s->DirtyFightPopUpObj,
        total ? &s->DirtyFightTotalRankingObj : &s->DirtyFightRankingObj,
        total ? &s->DirtyFightTotalRankingRewardListObj : &s->DirtyFightRankingRewardListObj}) {
    if (eng::Object* o = h->get()) o->destroy();
  }
}

void StageLeagueHost::SendResult(std::string_view subKind, std::string value) {
  using T = Totalpacket_type;
  ProcessButtonRequestPart* request = LivePart<ProcessButtonRequestPart>();
  if (request == nullptr) return;
  const bool total = Total(league_);
  // The sub-kind text is mapped back to a packet type. Anything other than this league's all-clear
  // kind goes out as a duel result, so a new kind needs its own case here.
  const bool allClear = subKind == AllClearResultKind(league_);
  const T type = allClear ? (total ? T::dirtyFightTotalAllClear : T::dirtyFightAllClear)
                          : (total ? T::attackdirtyTotalpvp : T::attackdirtypvp);
  request->sendtotalpacket(type, std::move(value), "", false);
}

void StageLeagueHost::After(float seconds, std::function<void()> run) {
  // In this case `run` finishes before After returns, so callers must have their state ready
  // before calling.
  if (owner == nullptr) {
    // No stage to wait on (the battle was made without its behaviour): the result now.
    run();
    return;
  }
  // Wait and callback are passed as parameters, not captured. Parameters are copied into the
  // coroutine frame, while captures would live in the temporary lambda, which is gone by the time
  // the routine resumes after co_await.
  owner->start_routine([](float wait, std::function<void()> then) -> eng::Routine {
    co_await eng::seconds(wait);
    then();
  }(seconds, std::move(run)));
}

}  // namespace dirtyfight
