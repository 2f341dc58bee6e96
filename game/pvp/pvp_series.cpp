// The five- and ten-fight series of the server league: their starts and result boards, the
// ten-fight entry check with its cost popups, the multiple and the count popup.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/pvp_instant_series.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_pvp_series_part.h"
#include "game/pvp/pvp_links.h"
#include "game/pvp/pvp_series.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Sys = GDM::systemdataTemplate_;
using SysId = GDM::systemdataid;
using Tab = ProcessButtonCorePart::eMenuTap;
using Ask = ProcessButtonConfirmPart::eAskType;

// Three cells matter to the series: value1 of pvpinfo is the goods kind that pays, value2 of
// pvpinfo is the price of one fight, and value1 of PVPMaxMultiple is the largest multiple.
int64_t SysValue(SysId row, Sys col) { return net::Int64Or(GDM::systemdataTemplate(row, col)); }

// Without a player every slot reads as 0, so SeriesOpen refuses and Held reports nothing owned.
int64_t Slot(Int slot) {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_int[slot] : 0;
}

// The goods kind that pays fights beyond the free ones, and how much of it the player holds.
int32_t PayGoods() { return static_cast<int32_t>(SysValue(SysId::pvpinfo, Sys::value1)); }
int64_t Held(int32_t goods) {
  // The goods table names the player slot that holds the amount. That index is data, so it is
  // checked before the cast: missing or unreadable text, a negative number or one at or past
  // Int::max gives 0 and never an access outside the slots.
  const std::optional<int32_t> slot = net::ReadInt32(GDM::goodstype(goods, GDM::goodstype_::linkintdata));
  if (!slot || *slot < 0 || *slot >= Idx(Int::max)) return 0;
  return Slot(static_cast<Int>(*slot));
}

// The flag marks a ten-fight entry in progress, and OpenStartPVP10Popup ignores clicks while it is
// set. A path that gives up before a fight therefore has to clear it, or the entry button stops
// responding. Starting a fight leaves it set.
void SetReady(bool ready) {
  if (battlefieldPVP* pvp = battlefieldPVP::Ensure()) pvp->readyPVPContinuity = ready;
}

// The result is null when the PvP tab's object does not exist, so callers test it before use.
eng::Object* Lobby(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::pvp)].get();
}

// Returns a result board to its hidden, empty state. Row names count from 0, so five rows with
// "ResultItemPVP5_" cover ResultItemPVP5_0 to ResultItemPVP5_4.
void InitBoard(ProcessButton& ui, const char* board, const char* row, int32_t rows) {
  eng::Object* lobby = Lobby(ui);
  if (lobby == nullptr) return;
  eng::Object* panel = lobby->find(board);
  if (panel == nullptr) return;
  for (int32_t i = 0; i < rows; ++i) {
    eng::Object* item = panel->find(std::string("RankBack/List/") + row + std::to_string(i));
    ui::ShowAt(item, "Score/Result/Win", false);
    ui::ShowAt(item, "Score/Result/Lose", false);
    ui::SetActive(item, false);
  }
  // The start methods add a click event to Close each time, so old ones are removed here to keep a
  // single click from running several.
  girl_screens::ClearClicks(panel->find("Close"));
  girl_screens::ClearClicks(panel->find("Back"));
  // The start methods show the board but not its Close button, which stays hidden until something
  // else shows it.
  ui::ShowAt(panel, "Close", false);
  panel->set_active(false);
}

// VIP grade 3 or level 50 opens the series.
bool SeriesOpen() { return Slot(Int::vipTotalcrystallastgrade) > 2 || Slot(Int::lv) > 49; }

}  // namespace

namespace pvpseries {

// With a price of 5 and 3 free fights, five fights cost 5 * (5 - 3) = 10, ten cost 5 * (10 - 3) =
// 35, and ten at multiple 3 cost 5 * (30 - 3) = 135. The free fights are taken off once, not once
// per multiple.
int64_t SeriesCost(int32_t fights, int32_t multiple, int64_t price, int64_t free) {
  // The multiple counts only for ten-fight series. The 64-bit 10 makes the product 64-bit too, so
  // a large multiple cannot overflow an int32_t.
  const int64_t total = fights == 10 && multiple >= 2 ? int64_t{10} * multiple : fights;
  return price * (total - free);
}

}  // namespace pvpseries

void ProcessButtonPvpSeriesPart::InitResultPVP5() { InitBoard(ControllerOf(*this), "ResultPVP5", "ResultItemPVP5_", 5); }
void ProcessButtonPvpSeriesPart::InitResultPVP10() { InitBoard(ControllerOf(*this), "ResultPVP10", "ResultItemPVP10_", 10); }
// Closing does the full reset instead of just hiding the panel, so no row of the last series is
// left showing.
void ProcessButtonPvpSeriesPart::OnClickCloseResultPVP5() { InitResultPVP5(); }
void ProcessButtonPvpSeriesPart::OnClickCloseResultPVP10() { InitResultPVP10(); }

void ProcessButtonPvpSeriesPart::StartPVP5() {
  ProcessButton& self = ControllerOf(*this);
  // The reset has to come first, because it hides the board and removes the clicks on Close; run
  // later, it would undo the lines below.
  InitResultPVP5();
  battlefieldPVP* pvp = battlefieldPVP::Ensure();
  if (eng::Object* lobby = Lobby(self)) {
    ui::ShowAt(lobby, "ResultPVP5", true);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("ResultPVP5/Close"), "OnClickCloseResultPVP5");
  }
  // The fights start last, once the board is up, and they start even if the lobby object is
  // missing.
  if (pvp != nullptr) pvp->series().StartPVP5();
}

// Makes no check of level, cost or the ready flag; the popup steps below do that before they come
// here. The multiple is handed to the series unchanged.
void ProcessButtonPvpSeriesPart::StartPVP10(int32_t multiple) {
  ProcessButton& self = ControllerOf(*this);
  InitResultPVP10();
  battlefieldPVP* pvp = battlefieldPVP::Ensure();
  if (eng::Object* lobby = Lobby(self)) {
    ui::ShowAt(lobby, "ResultPVP10", true);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("ResultPVP10/Close"), "OnClickCloseResultPVP10");
  }
  if (pvp != nullptr) pvp->series().StartPVP10(multiple);
}

namespace {

// The cost popup's labels: the name, what the series needs and what the player holds.
void FillCostPopup(eng::Object* popup, int32_t goods, int64_t cost, int64_t held) {
  ui::SetLabelAt(popup, "Name", ui::Text("PB_TEXT_PVPFIELD"));
  ui::SetLabelAt(popup, "Score/need/value", Util::ToPrice(cost));
  ui::SetLabelAt(popup, "Score/current/value", Util::ToPrice(held));
  // One icon serves both labels, since the cost and the amount held are counted in the same goods.
  const std::string icon = Util::GetGoodsIcon(goods);
  ui::SetSpriteAt(popup, "Score/current/type", icon);
  ui::SetSpriteAt(popup, "Score/need/type", icon);
}

// Short of goods: the charge question for the first three kinds, else the plain failure.
void NotEnough(ProcessButton& ui, int32_t goods) {
  // The flag is cleared before either message, so the player can try again after charging or
  // closing it. Goods kind 2 asks the charge question with "2" as its parameter, while kind 4
  // shows the plain failure.
  SetReady(false);
  if (goods >= 1 && goods <= 3) {
    PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, Ask::gocharge, std::to_string(goods), false, 0.2f);
    return;
  }
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "SVR_TEXT_0011", "main");
}

// Takes the handle by reference so that the caller's own slot is emptied along with the object. An
// empty slot is accepted, so callers need no test first.
void DestroyAt(eng::Handle<eng::Object>& slot) {
  if (eng::Object* obj = slot.get()) obj->destroy();
  slot = {};
}

}  // namespace

// First step of the ten-fight entry: it claims the ready flag, checks the entry rule and the cost
// at multiple 1, then shows the cost popup. Yes and No go to the shared question handler, and
// BtnAddScore leads to OpenStartPVP10Popup1 with a larger multiple.
void ProcessButtonPvpSeriesPart::OpenStartPVP10Popup() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().PlayClick();
  battlefieldPVP* pvp = battlefieldPVP::Ensure();
  if (pvp == nullptr || pvp->readyPVPContinuity) return;
  // Set before the checks so that a second click is ignored at once. Each early return below has
  // to release it; NotEnough does so itself.
  pvp->readyPVPContinuity = true;
  if (!SeriesOpen()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_VIPORLEVEL4", "main");
    pvp->readyPVPContinuity = false;
    return;
  }
  const int32_t goods = PayGoods();
  const int64_t held = Held(goods);
  const int64_t cost = pvpseries::SeriesCost(10, 1, SysValue(SysId::pvpinfo, Sys::value2), Slot(Int::pvpcount));
  // Holding exactly the cost is enough: at a cost of 35, 35 goes on and 34 is refused.
  if (held < cost) return NotEnough(self, goods);
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(self).askpopupobj;
  // The slot is shared with the other question popups. The old one is destroyed before the slot is
  // reused, or it would stay on screen with no handle to close it.
  DestroyAt(slot);
  slot = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PvpContents/PvpTicketUsePopUp");
  eng::Object* popup = slot.get();
  if (popup == nullptr) {
    pvp->readyPVPContinuity = false;
    return;
  }
  FillCostPopup(popup, goods, cost, held);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* yes = popup->find("Yes");
  eng::Object* no = popup->find("No");
  click.AddOnClickEvent(yes, "searchaskYesNo", eng::ui::ObjectRef(yes), true, Ask::gogopvp10, std::string("1"), true);
  click.AddOnClickEvent(no, "searchaskYesNo", eng::ui::ObjectRef(no), false, Ask::gogopvp10, std::string("1"), true);
  // The button offers the largest multiple the tables allow, at most ten.
  const int64_t most = std::clamp<int64_t>(SysValue(SysId::PVPMaxMultiple, Sys::value1), 1, 10);
  // A table value of 20 is offered as 10, and 0 as 1. It travels as text because
  // OpenStartPVP10Popup1 takes a string, and that method checks whether the player can pay for it.
  click.AddOnClickEvent(popup->find("BtnAddScore"), "OpenStartPVP10Popup1", std::to_string(most));
}

// Second step, reached with the multiple from BtnAddScore or with the count chosen in the count
// popup. It does not test the ready flag, because the first step has normally set it already, but
// it releases the flag on every refusal.
void ProcessButtonPvpSeriesPart::OpenStartPVP10Popup1(std::string multiple) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().PlayClick();
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(self).askpopupobj;
  // Both popups go before any check, so a refusal never leaves an old one open under its message.
  DestroyAt(PvpStateOf(self).UseCountCheck);
  DestroyAt(slot);
  if (!SeriesOpen()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_VIPORLEVEL4", "main");
    SetReady(false);
    return;
  }
  const std::optional<int32_t> m = net::ReadInt32(multiple);
  // Unreadable text stops the entry instead of falling back to 1, so the player is not offered a
  // series other than the one chosen.
  if (!m) {
    eng::log_warning("PvP series: multiple \"{}\" is not a number; nothing starts", multiple);
    SetReady(false);
    return;
  }
  const int32_t goods = PayGoods();
  const int64_t held = Held(goods);
  // The cost is worked out again for this multiple, as the first step only covered multiple 1.
  const int64_t cost = pvpseries::SeriesCost(10, *m, SysValue(SysId::pvpinfo, Sys::value2), Slot(Int::pvpcount));
  if (held < cost) return NotEnough(self, goods);
  slot = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PvpContents/PvpTicketUsePopUp1");
  eng::Object* popup = slot.get();
  if (popup == nullptr) {
    SetReady(false);
    return;
  }
  FillCostPopup(popup, goods, cost, held);
  const playerinfo* player = Player();
  // Character 34 of the binary_setup string is the player's choice to skip this question. The
  // Check box below passes the same 34 to setupmode, so the two numbers must stay equal. Without a
  // player the question is asked.
  const bool atOnce =
      player != nullptr && ProcessButtonHelpersPart::FlagAt(player->Data_string[Str::binary_setup], 34) == '1';
  ui::ShowAt(popup, "Check", true);
  ui::ShowAt(popup, "Check/CheckOn", atOnce);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(popup->find("Check"), "setupmode", int32_t{34});
  // The last check destroys this popup, so the method returns here; the clicks below would
  // otherwise go onto an object already destroyed.
  if (atOnce) return OpenStartPVP10PopupLastCheck(true, multiple);
  click.AddOnClickEvent(popup->find("Yes"), "OpenStartPVP10PopupLastCheck", true, multiple);
  click.AddOnClickEvent(popup->find("No"), "OpenStartPVP10PopupLastCheck", false, multiple);
}

// Final step, for the Yes and No buttons and for the skipped question alike. The popup closes on
// either answer; No releases the ready flag and Yes starts the series.
void ProcessButtonPvpSeriesPart::OpenStartPVP10PopupLastCheck(bool bYes, std::string multiple) {
  DestroyAt(PartOf<ProcessButtonScreensPart>(*this).askpopupobj);
  SoundManager::Instance().PlayClick();
  if (!bYes) return SetReady(false);
  // OpenStartPVP10Popup1 has already parsed this text, so the fallback of 1 matters only to a
  // caller that skips that step.
  StartPVP10(net::Int32Or(multiple, 1));
}

// Swaps the cost popup for one where the player picks the multiple with a bar and step buttons.
// The ready flag is left alone, because the entry is still going on; closing the popup is what
// releases it.
void ProcessButtonPvpSeriesPart::OpenStartPVP10PopupMultipleCount() {
  ProcessButton& self = ControllerOf(*this);
  DestroyAt(PartOf<ProcessButtonScreensPart>(self).askpopupobj);
  SoundManager::Instance().PlayClick();
  eng::Handle<eng::Object>& UseCountCheck = PvpStateOf(self).UseCountCheck;
  DestroyAt(UseCountCheck);
  UseCountCheck = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Popup/ItemUsePopUp1");
  eng::Object* popup = UseCountCheck.get();
  if (popup == nullptr) return;
  ui::SetLabelAt(popup, "TitleText", ui::Text("PB_TEXT_PVPFIELD"));
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* back = popup->find("Back");
  click.AddOnClickEvent(back, "CloseStartPVP10PopupMultipleCount");
  // The device's back key is tied to the same object as the Back button, so both leave the popup
  // the same way.
  BackKeyManager::SetBackKeyAction(back);
  click.AddOnClickEvent(popup->find("BtnRule"), "OpenStartPVP10MultipleCountRule");
  // At least 1, so the division for the bar's starting value can never be by zero.
  const int64_t max = std::max<int64_t>(SysValue(SysId::PVPMaxMultiple, Sys::value1), 1);
  ui::SetLabelAt(popup, "GoodsNumber", "1 / " + std::to_string(max));
  if (auto* bar = popup->find<eng::ui::ProgressBar>("GageBorder/Gage")) {
    // Old listeners are removed before the steps and value are set, and the new one is attached
    // after, so this setup does not trigger a count update.
    bar->on_change().clear();
    // The stops run from 0 to max, which makes max + 1 of them. With a max of 10 there are 11
    // stops, 0.1 apart, and the starting value 0.1 stands for a count of 1, matching the "1 / 10"
    // label.
    bar->set_steps(static_cast<int>(max + 1));
    bar->set_value(1.f / static_cast<float>(max));
    bar->on_change().replace(eng::ui::callback_entry(bar, [] {
      LinksAbovePvp().UpdateLiveUseCountAll();
    }));
  }
  click.AddOnClickEvent(popup->find("BtnUP"), "StepUseCount", int32_t{1});
  click.AddOnClickEvent(popup->find("BtnDown"), "StepUseCount", int32_t{-1});
  click.AddOnClickEvent(popup->find("BtnMax"), "MaxUseCount");
  click.AddOnClickEvent(popup->find("BtnUse"), "UseMultipleCount");
}

void ProcessButtonPvpSeriesPart::UseMultipleCount() {
  // The count is read first, because the next call destroys the count popup. An empty count is
  // taken as "1".
  const std::string count = LinksAbovePvp().GetUseCountAll(ControllerOf(*this));
  OpenStartPVP10Popup1(count.empty() ? std::string("1") : count);
  // OpenStartPVP10Popup1 has normally emptied this slot already, and DestroyAt then does nothing.
  DestroyAt(PvpStateOf(ControllerOf(*this)).UseCountCheck);
  SoundManager::Instance().PlayClick();
}

void ProcessButtonPvpSeriesPart::CloseStartPVP10PopupMultipleCount() {
  DestroyAt(PvpStateOf(ControllerOf(*this)).UseCountCheck);
  // Leaving the count popup ends the entry, so the flag is released and the entry button answers
  // again.
  SetReady(false);
}

void ProcessButtonPvpSeriesPart::OpenStartPVP10MultipleCountRule() {
  // The rule window is not kept in a shared slot, so it opens without closing the count popup. Its
  // Back button is given the window itself as the object to destroy.
  eng::Object* rule = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("PvpContents/PvpTicketRule");
  if (rule == nullptr) return;
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(rule->find("Back"), "OnClickDestroyObj", eng::ui::ObjectRef(rule),
                                                        eng::ui::ObjectRef(), true);
}
