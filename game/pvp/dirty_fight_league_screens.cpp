// The small screens and controls around the two dirty-fight main screens: the entry's rule
// popup, the news pages with their tabs, the automatic history refresh, the ranking
// requests and closes, and the last-season history popup's close.
#include <string>

#include "engine/core/object.h"
#include "game/battle/process_button_battle_part.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/net/reply_text.h"
#include "game/pvp/dirty_fight_league_kit.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using T = Totalpacket_type;
namespace rules = dirtyfight_league;

// Names the account setting that remembers the last news page, one for each league, so a tab
// chosen in one does not move the other.
const char* NewsPageKey(bool total) { return total ? "DirtyFightNewsTotalPage" : "DirtyFightNewsPage"; }

void Send(ProcessButton& ui, T type, std::string value = {}, std::string value2 = {}) {
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(type, std::move(value), std::move(value2), false);
}

}  // namespace

// Opens the entry rule popup in place of the one the slot still holds, and points both its button
// and the back key at the same close action.
void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightTotalEnterRule() {
  ProcessButton& ui = ControllerOf(*this);
  // Kept in the league's rule slot, so a screen switch closes it with the others.
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalRuleObj;
  if (eng::Object* old = slot.get()) old->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("DirtyFight/DirtyFightEnterRule");
  // The slot is written before the null test, so a popup that could not be made leaves the slot
  // empty instead of naming the destroyed one.
  slot = popup;
  if (popup == nullptr) return;
  eng::Object* back = ui::FindAt(popup, "Back");
  // The click carries a reference to this popup, so the general destroy handler knows which object
  // to remove.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(popup),
                                                     eng::ui::ObjectRef{}, false);
  BackKeyManager::SetBackKeyAction(back);
}

// Asks for the news page that was last saved for this league. Nothing is played or sent unless the
// league's main screen is open.
void ProcessButtonDirtyFightLeaguePart::News(bool total) {
  ProcessButton& ui = ControllerOf(*this);
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  if ((total ? s.DirtyFightTotalObj : s.DirtyFightObj).get() == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  Send(ui, total ? T::getDirtyFightTotalNews : T::getDirtyFightNews, std::to_string(rules::AccountInt(NewsPageKey(total))));
}

void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightNews() { News(false); }

void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightTotalNews() { News(true); }

// Saves the tab's page and requests it. The setting is stored as a number, while the request
// carries the tab's text as it came; the saved page is what a later press of the news button asks
// for.
void ProcessButtonDirtyFightLeaguePart::NewsTab(bool total, const std::string& tabIndex) {
  ProcessButton& ui = ControllerOf(*this);
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  if ((total ? s.DirtyFightTotalObj : s.DirtyFightObj).get() == nullptr) return;
  SoundManager::Instance().Play(SoundType::paper01);
  rules::SetAccountInt(NewsPageKey(total), net::Int32Or(tabIndex));
  Send(ui, total ? T::getDirtyFightTotalNews : T::getDirtyFightNews, tabIndex);
}

void ProcessButtonDirtyFightLeaguePart::OnClickNewsTab(std::string tabIndex) { NewsTab(false, tabIndex); }

void ProcessButtonDirtyFightLeaguePart::OnClickNewsTabTotal(std::string tabIndex) { NewsTab(true, tabIndex); }

// The page must be saved first, because the news request reads it back from the setting. The
// setting changes even when the main screen is closed, as that check comes only afterwards.
void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightNewsTab(int32_t index) {
  rules::SetAccountInt(NewsPageKey(false), index);
  OnClickDirtyFightNews();
}

// Flips the saved setting, and keeps the battle part's copy and the check mark in step with it.
void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightHistoryAutoUpdate() {
  ProcessButton& ui = ControllerOf(*this);
  std::string& value = PartOf<ProcessButtonBattlePart>(ui).DirtyFightHistoryAutoUpdate;
  // The flip starts from the saved text and not from the copy in memory, so the account's setting
  // decides. Empty or "0" becomes "1" and "1" becomes "0"; any other text is kept and shows no
  // check mark.
  value = rules::AccountText("DirtyFightHistoryAutoUpdate");
  if (value.empty() || value == "0") {
    value = "1";
  } else if (value == "1") {
    value = "0";
  }
  rules::SetAccountText("DirtyFightHistoryAutoUpdate", value);
  ui::TryShowAt(PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalObj.get(), "Check/BtnLock/Checkon", value == "1");
}

// The week is the second value of the request and the first is a fixed "0"; the main screen's rank
// button passes "0" as the week.
void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightRankingInfo(std::string stdWeek) {
  SoundManager::Instance().Play(SoundType::Button12);
  Send(ControllerOf(*this), T::getDirtyFightRanking, "0", std::move(stdWeek));
}

void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightTotalRankingInfo(std::string stdWeek) {
  SoundManager::Instance().Play(SoundType::Button12);
  Send(ControllerOf(*this), T::getDirtyFightTotalRanking, "0", std::move(stdWeek));
}

// Sends a request of its own, apart from the one used on the main screen, with the same two
// values.
void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightTotalRankingInfoInEnter(std::string stdWeek) {
  SoundManager::Instance().Play(SoundType::Button12);
  Send(ControllerOf(*this), T::getDirtyFightTotalRankingInEnter, "0", std::move(stdWeek));
}

void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightTotalLastHistoryInEnter() {
  Send(ControllerOf(*this), T::getDirtyFightTotalLastHistoryInEnter);
}

// Removes the ranking and requests the main screen's record, whose case "1" builds that screen
// anew. The request goes out even when no ranking is open.
void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightRankClose() {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* ranking = PartOf<ProcessButtonScreensPart>(ui).DirtyFightRankingObj.get()) ranking->destroy();
  Send(ui, T::DirtyFightMainInfo);
}

void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightTotalRankClose() {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* ranking = PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalRankingObj.get()) ranking->destroy();
  Send(ui, T::DirtyFightTotalMainInfo);
}

// Unlike the close on the main screen, this goes back to the entry screen, so it requests the
// entry record; it plays no sound.
void ProcessButtonDirtyFightLeaguePart::OnClickDirtyFightTotalRankCloseInEnter() {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* ranking = PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalRankingObj.get()) ranking->destroy();
  Send(ui, T::DirtyFightTotalEnter);
}

// Closes the last-season history popup, whose close button was bound to this handler with the
// popup as its argument.
void ProcessButtonDirtyFightLeaguePart::DestroyDirtyFightLastRanking(eng::ui::ObjectRef obj, bool onButtonClick) {
  if (onButtonClick) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = obj.get()) popup->destroy();
  // While it was open, the popup had the back key on its own close button. That button goes with
  // the popup, so the key is handed to the entry screen's close button if that screen is there.
  eng::Object* enter = PartOf<ProcessButtonScreensPart>(*this).DirtyFightTotalEnterObj.get();
  if (enter != nullptr) BackKeyManager::SetBackKeyAction(ui::FindAt(enter, "MainNameTab/Close"));
}
