// The quantity popup: one count popup at a time in `UseCountCheck`, its count rule and the
// goods-use, display-only and after-a-choice variants.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/items/process_button_select_boxes_part.h"
#include "game/items/use_count.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;

void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

// Returns null when the popup, its gauge object or the progress bar is missing, so callers test
// this one pointer instead of each step of the lookup.
eng::ui::ProgressBar* Slider(eng::Object* popup) {
  eng::Object* gage = popup != nullptr ? popup->find("GageBorder/Gage") : nullptr;
  return gage != nullptr ? gage->get<eng::ui::ProgressBar>() : nullptr;
}

// Does nothing for a handle whose object is already gone, so every path can call it before opening
// or after finishing without checking first.
void Destroy(eng::Handle<eng::Object>& slot) {
  if (eng::Object* open = slot.get()) open->destroy();
}

}  // namespace

// Destroys the popup still in the slot before filling it, which keeps the rule of one count popup
// at a time. The result is null when the prefab gives no object, and callers stop there.
eng::Object* ProcessButtonGoodsUsePart::CreateUseCount() {
  ProcessButton& ui = ControllerOf(*this);
  auto& slot = PvpStateOf(ui).UseCountCheck;
  Destroy(slot);
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Popup/ItemUsePopUp");
  return slot.get();
}

// Turns a maximum into bar positions 0 to max, so it needs max + 1 steps; the count is later read
// back from the bar alone. For max 10 the bar gets 11 steps and starts at 0.1, which
// GetUseCountAll reads as 1. On false the popup has been destroyed, and a pointer to it taken
// earlier must not be used again.
bool ProcessButtonGoodsUsePart::SetUseCountRange(int64_t max) {
  ProcessButton& ui = ControllerOf(*this);
  auto& slot = PvpStateOf(ui).UseCountCheck;
  eng::Object* popup = slot.get();
  eng::ui::ProgressBar* bar = Slider(popup);
  // A maximum below 1 has no count to offer; a popup left open would send 0.
  if (bar == nullptr || max < 1 || max >= INT32_MAX) {
    // The upper limit keeps max + 1 within an int for set_steps below.
    Destroy(slot);
    return false;
  }
  ui::SetLabelAt(popup, "GoodsNumber", "1 / " + std::to_string(max));
  // Old handlers go before the steps and value change, so none of them runs on a half-set bar; the
  // one handler that redraws the label is installed once both are in place.
  bar->on_change().clear();
  bar->set_steps(static_cast<int>(max + 1));
  bar->set_value(1.f / static_cast<float>(max));
  bar->on_change().replace(eng::ui::callback_entry(bar, [] {
    // The part is looked up again on each change instead of being captured, so a bar that outlives
    // it calls nothing.
    if (auto* live = LivePart<ProcessButtonGoodsUsePart>()) live->UpdateUseCountAll();
  }));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* back = popup->find("Back");
  click.AddOnClickEvent(back, "CloseUseCount");
  click.AddOnClickEvent(popup->find("BtnUP"), "StepUseCount", int32_t{1});
  click.AddOnClickEvent(popup->find("BtnDown"), "StepUseCount", int32_t{-1});
  click.AddOnClickEvent(popup->find("BtnMax"), "MaxUseCount");
  // The back key gets the same object as the Back button, so both end in CloseUseCount.
  BackKeyManager::SetBackKeyAction(back);
  return true;
}

// Fills in the icon, name and range of the popup already in the slot, so CreateUseCount has to
// come first. A maxCount that does not parse counts as 0, which makes SetUseCountRange destroy the
// popup; callers therefore fetch it from the slot again afterwards.
void ProcessButtonGoodsUsePart::UpdateInit(std::string goodsId, std::string maxCount) {
  eng::Object* popup = PvpStateOf(ControllerOf(*this)).UseCountCheck.get();
  if (popup == nullptr) return;
  const int32_t kind = GDM::getgoodstypeindex(goodsId);
  ui::SetSpriteAt(popup, "treasureslot_items", std::string(GDM::goodstype(kind, Goods::icon)));
  ui::SetLabelAt(popup, "treasureslot_items/name", GDM::GetGoodsTypeTextData(kind, static_cast<int32_t>(Goods::name)));
  ui::ShowAt(popup, "treasureslot_items/needlevel", false);
  ui::ShowAt(popup, "treasureslot_items/tutorialeffect", false);
  SetUseCountRange(net::ReadInt64(maxCount).value_or(0));
}

// Gives the count as text, from 1 to the maximum, or an empty text when no popup is open. The bar
// value is divided by the width of one position: with 11 steps, 0.5 / (1/11) is 5.5, cut down to
// 5. It may also move the bar, so it is not a plain read.
std::string ProcessButtonGoodsUsePart::GetUseCountAll() {
  eng::ui::ProgressBar* bar = Slider(PvpStateOf(ControllerOf(*this)).UseCountCheck.get());
  if (bar == nullptr) return "";
  // At least two positions, so the highest count is never below 1, even on a bar without steps.
  const int64_t positions = std::max(bar->steps(), 2);
  const double w = 1.0 / static_cast<double>(positions);
  auto count = static_cast<int64_t>(static_cast<double>(bar->value()) / w);
  // A full bar lands one past the end: with 11 steps, 1.0 / (1/11) gives 11, which is cut to 10,
  // and the bar is put back at 11/11, its full position.
  if (count > positions - 1) {
    count = positions - 1;
    bar->set_value(static_cast<float>(w * static_cast<double>(count + 1)));
  }
  // Position 0 exists on the bar but is no valid count, so the lowest position is read as 1 and
  // the bar moved up to match.
  if (count < 1) {
    count = 1;
    bar->set_value(static_cast<float>(w));
  }
  return std::to_string(count);
}

// The maximum is not stored anywhere; it is taken back from the steps, so 11 steps show as "/ 10".
// This has to stay in line with the max + 1 in SetUseCountRange.
void ProcessButtonGoodsUsePart::UpdateUseCountAll() {
  eng::Object* popup = PvpStateOf(ControllerOf(*this)).UseCountCheck.get();
  const eng::ui::ProgressBar* bar = Slider(popup);
  if (bar == nullptr) return;
  const std::string count = GetUseCountAll();
  ui::SetLabelAt(popup, "GoodsNumber", count + " / " + std::to_string(std::max(bar->steps() - 1, 1)));
}

void ProcessButtonGoodsUsePart::CloseUseCount() {
  Click();
  Destroy(PvpStateOf(ControllerOf(*this)).UseCountCheck);
}

// Moves the bar by 1 / steps and leaves the label to UpdateUseCountAll, which is bound to the
// bar's change event. With 11 steps a press up from 0.1 gives about 0.191, which reads as 2.
void ProcessButtonGoodsUsePart::StepUseCount(int32_t direction) {
  Click();
  eng::ui::ProgressBar* bar = Slider(PvpStateOf(ControllerOf(*this)).UseCountCheck.get());
  if (bar == nullptr) return;
  const double step = 1.0 / static_cast<double>(std::max(bar->steps(), 1));
  const double next = static_cast<double>(bar->value()) + (direction > 0 ? step : -step);
  // Clamped to the bar's range; a result of 0 is still read as a count of 1 by GetUseCountAll.
  bar->set_value(static_cast<float>(std::clamp(next, 0.0, 1.0)));
}

void ProcessButtonGoodsUsePart::MaxUseCount() {
  Click();
  if (eng::ui::ProgressBar* bar = Slider(PvpStateOf(ControllerOf(*this)).UseCountCheck.get())) {
    bar->set_value(1.f);
  }
}

// Opens the popup for the goods last clicked in the inventory, with the owned number as maximum.
// Goods the player has none of, or whose isuse is "0", open nothing, though a popup from before is
// already closed by then.
void ProcessButtonGoodsUsePart::ClickUseGoodsCountAll(eng::ui::ObjectRef obj) {
  ProcessButton& ui = ControllerOf(*this);
  Destroy(PvpStateOf(ui).UseCountCheck);
  Click();
  const std::string id = std::to_string(item_choices::invengoodsclickgoodtype(ui));
  const int64_t owned = PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(id);
  if (owned == 0 || GDM::goodstype(GDM::getgoodstypeindex(id), Goods::isuse) == "0") return;
  if (eng::Object* effect = obj.get()) Util::PlayParticle(*effect);
  if (CreateUseCount() == nullptr) return;
  UpdateInit(id, std::to_string(owned));
  // Fetched again because UpdateInit destroys the popup when the count is out of range.
  eng::Object* popup = PvpStateOf(ui).UseCountCheck.get();
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(popup->find("BtnUseAll"), "UseCountUseAll");
  click.AddOnClickEvent(popup->find("BtnUse"), "UseCountUse");
}

// The popup must outlive the dispatch: a choose-one box opened from it takes its count from
// GetUseCountAll, which returns an empty text once the popup is gone.
void ProcessButtonGoodsUsePart::UseCountUse() {
  // The dispatcher reads the count while the popup is still open.
  ClickUseInvenItem({});
  Destroy(PvpStateOf(ControllerOf(*this)).UseCountCheck);
  Click();
}

void ProcessButtonGoodsUsePart::UseCountUseAll() {
  ClickUseTenInvenItem({});
  Destroy(PvpStateOf(ControllerOf(*this)).UseCountCheck);
  Click();
}

// The display-only variant: its Use button is bound to CloseUseCount, so the chosen count goes
// nowhere. A maximum that does not parse or is below 1 opens nothing and plays no sound.
void ProcessButtonGoodsUsePart::ClickCountAll(std::string goodsId, std::string maxCount) {
  ProcessButton& ui = ControllerOf(*this);
  Destroy(PvpStateOf(ui).UseCountCheck);
  if (net::ReadInt64(maxCount).value_or(0) < 1) return;
  Click();
  if (CreateUseCount() == nullptr) return;
  UpdateInit(goodsId, maxCount);
  if (eng::Object* popup = PvpStateOf(ui).UseCountCheck.get()) {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(popup->find("BtnUse"), "CloseUseCount");
  }
}

// The shop variant puts the buy title on the popup and binds index and tab to the Use button,
// which hands them to ShopCountUse; the count is not bound, as it is read at the press.
void ProcessButtonGoodsUsePart::ClickCountShopAll(std::string goodsId, std::string maxCount, std::string index,
                                                  std::string tab) {
  ProcessButton& ui = ControllerOf(*this);
  Destroy(PvpStateOf(ui).UseCountCheck);
  Click();
  eng::Object* popup = CreateUseCount();
  if (popup == nullptr) return;
  const std::string title = TextManager::Instance().GetString("PB_TEXT_BUYIT");
  ui::SetLabelAt(popup, "TitleText", title);
  UpdateInit(std::move(goodsId), std::move(maxCount));
  if ((popup = PvpStateOf(ui).UseCountCheck.get()) == nullptr) return;
  ui::SetLabelAt(popup, "TitleText", title);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(popup->find("BtnUse"), "ShopCountUse", index, tab);
}

// The price type of the row decides between buying at once and asking first. Tab "1" reads the
// normal daily store and any other tab the event store; an index that does not parse falls back to
// row 0.
void ProcessButtonGoodsUsePart::ShopCountUse(std::string index, std::string tab) {
  ProcessButton& ui = ControllerOf(*this);
  const int32_t row = net::Int32Or(index, 0);
  const std::string_view price = tab == "1" ? GDM::dailyStoreNormal(row, GDM::dailyStoreNormal_::pricetype)
                                            : GDM::dailyStoreEvent(row, GDM::dailyStoreEvent_::pricetype);
  const int32_t type = net::Int32Or(price, 0);
  // Read before either branch, while the popup that holds the bar is still open.
  const std::string count = GetUseCountAll();
  // Money, cash, the three friendship items and dimension coins buy at once.
  if (type == 1 || type == 2 || (type >= 29 && type <= 31) || type == 65) {
    PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::dailystore, index, tab, count, false);
  } else {
    // The confirmation gets its purchase as one comma-joined text: index 4, tab 1 and count 3
    // become "4,1,3".
    PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, ProcessButtonConfirmPart::eAskType::dailystore,
                                                  index + "," + tab + "," + count, false, 0.f);
  }
  Click();
  Destroy(PvpStateOf(ui).UseCountCheck);
}

// Picks the value by the box's 1-based choice, so choice 2 takes Val2. Without a valid choice the
// value is 0, which OpenChoiceCount answers with the failure message.
void ProcessButtonGoodsUsePart::ClickUseGoodsSelectCountAll(int32_t Val1, int32_t Val2, int32_t Val3,
                                                           int32_t iSelectGoodsType) {
  const int32_t values[] = {Val1, Val2, Val3};
  const int32_t index = PartOf<ProcessButtonSelectBoxesPart>(*this).selectitem_selectindex;
  const int32_t chosen = index >= 1 && index <= 3 ? values[index - 1] : 0;
  OpenChoiceCount(chosen, iSelectGoodsType, false);
}

// The list variant: the kinds arrive joined with '#', and the choice is the 1-based position among
// them. For "101#205#307" and choice 2 the chosen kind is 205; a choice past the end gives 0 and
// so the failure message.
void ProcessButtonGoodsUsePart::ClickUseGoodsSelectCountAllList(std::string goodsValues, std::string selectGoodsType) {
  const std::vector<std::string_view> kinds = net::SplitView(goodsValues, '#');
  const int32_t n = PartOf<ProcessButtonSelectBoxesPart>(*this).selectitem_selectindex;
  const int32_t chosen = n >= 1 && static_cast<size_t>(n) <= kinds.size() ? net::Int32Or(kinds[static_cast<size_t>(n - 1)], 0) : 0;
  OpenChoiceCount(chosen, net::Int32Or(selectGoodsType, 0), true);
}

// Takes over from the choose-one box: checks the choice, closes the box, then opens the count
// popup for the boxes owned. The check must come first, since ChoiceInRange needs the box alive.
void ProcessButtonGoodsUsePart::OpenChoiceCount(int32_t chosen, int32_t rewardKind, bool list) {
  ProcessButton& ui = ControllerOf(*this);
  // Nothing chosen, or a restored number past the box's entries, keeps the box open.
  if (!PartOf<ProcessButtonSelectBoxesPart>(*this).ChoiceInRange() || chosen == 0) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "SVR_TEXT_0056", "main");
  }
  Destroy(PvpStateOf(ui).UseCountCheck);
  Click();
  Destroy(item_choices::select_item_dark(ui));
  // Kept in the part because UseCountSelectUse sends it later, when the Use button is pressed.
  choiceGoodsId = std::to_string(item_choices::invengoodsclickgoodtype(ui));
  const int64_t owned = PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(choiceGoodsId);
  if (owned == 0) return;
  // Three-value boxes reach the popup just for goods whose isuse is "3"; the list variant skips
  // this test.
  if (!list && GDM::goodstype(GDM::getgoodstypeindex(choiceGoodsId), Goods::isuse) != "3") return;
  const std::string entry = std::to_string(PartOf<ProcessButtonSelectBoxesPart>(*this).selectitem_selectindex);
  // With a single box there is no count to choose, so the list variant sends the request directly
  // with a count of 1.
  if (list && owned == 1) {
    return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::usegoods, choiceGoodsId, entry, "1",
                                                                false);
  }
  eng::Object* popup = CreateUseCount();
  if (popup == nullptr) return;
  // A reward kind of 0 means the chosen value is itself a goods kind, shown with amount 1: 0 and
  // 205 give kind 205, amount 1. Otherwise the chosen value belongs to that kind: 21 and 1005 give
  // kind 21, value 1005.
  const bool byKind = rewardKind == 0;
  if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
    game->SetSpriteAndNameForReactionReward(std::to_string(byKind ? chosen : rewardKind),
                                            std::to_string(byKind ? 1 : chosen), popup->find("treasureslot_items"),
                                            popup->find("treasureslot_items/name"), nullptr, list,
                                            ProcessButtonCorePart::UI_STATE::none);
  }
  ui::ShowAt(popup, "treasureslot_items/needlevel", false);
  ui::ShowAt(popup, "treasureslot_items/tutorialeffect", false);
  // On false the popup is already destroyed, so the Use button must not be looked up on it.
  if (!SetUseCountRange(owned)) return;
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(popup->find("BtnUse"), "UseCountSelectUse");
}

// The choose-one box is closed by now, but its selectitem_selectindex survives and is sent with
// the stored goods id. The count is read from the bar, so the popup is destroyed after the
// request.
void ProcessButtonGoodsUsePart::UseCountSelectUse() {
  ProcessButton& ui = ControllerOf(*this);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(
      Totalpacket_type::usegoods, choiceGoodsId,
      std::to_string(PartOf<ProcessButtonSelectBoxesPart>(*this).selectitem_selectindex), GetUseCountAll(), false);
  Destroy(PvpStateOf(ui).UseCountCheck);
  Click();
}

namespace use_count {

// These free functions forward to the goods-use part, so callers such as the choose-one boxes need
// neither its header nor its type.
eng::Object* CreateUseCount(ProcessButton& ui) { return PartOf<ProcessButtonGoodsUsePart>(ui).CreateUseCount(); }
bool SetUseCountRange(ProcessButton& ui, int64_t max) {
  return PartOf<ProcessButtonGoodsUsePart>(ui).SetUseCountRange(max);
}
void UpdateInit(ProcessButton& ui, std::string goodsId, std::string maxCount) {
  PartOf<ProcessButtonGoodsUsePart>(ui).UpdateInit(std::move(goodsId), std::move(maxCount));
}
std::string GetUseCountAll(ProcessButton& ui) { return PartOf<ProcessButtonGoodsUsePart>(ui).GetUseCountAll(); }
void UpdateUseCountAll(ProcessButton& ui) { PartOf<ProcessButtonGoodsUsePart>(ui).UpdateUseCountAll(); }
void ClickCountAll(ProcessButton& ui, std::string goodsId, std::string maxCount) {
  PartOf<ProcessButtonGoodsUsePart>(ui).ClickCountAll(std::move(goodsId), std::move(maxCount));
}

}  // namespace use_count
