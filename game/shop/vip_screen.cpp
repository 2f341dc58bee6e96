// The VIP grades: the store's VIP tab with one grade's benefits, the VIP gauges, the
// reward-girl popup after a grade-up, the summon store's screen and its mileage buttons,
// and the progress popup after a purchase with its count-up.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/store_rules.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Vip = GameDataManager::vipTemplate_;
using Girl = GameDataManager::somegirlTemplate_;
using Sys = GameDataManager::systemdataTemplate_;
using Goods = GameDataManager::goodstype_;

// The twelve rewards of a grade: type, value and text key columns.
struct RewardColumns {
  // Ties together the three columns of one reward slot, so that loadvip can handle the slots in a
  // single loop and in the order of the table below.
  Vip type, value, desc;
};
constexpr RewardColumns kRewards[] = {
    {Vip::rewardtype1, Vip::rewardvalue1, Vip::rewarddesc1},    {Vip::rewardtype2, Vip::rewardvalue2, Vip::rewarddesc2},
    {Vip::rewardtype3, Vip::rewardvalue3, Vip::rewarddesc3},    {Vip::rewardtype4, Vip::rewardvalue4, Vip::rewarddesc4},
    {Vip::rewardtype5, Vip::rewardvalue5, Vip::rewarddesc5},    {Vip::rewardtype6, Vip::rewardvalue6, Vip::rewarddesc6},
    {Vip::rewardtype7, Vip::rewardvalue7, Vip::rewarddesc7},    {Vip::rewardtype8, Vip::rewardvalue8, Vip::rewarddesc8},
    {Vip::rewardtype9, Vip::rewardvalue9, Vip::rewarddesc9},    {Vip::rewardtype10, Vip::rewardvalue10, Vip::rewarddesc10},
    {Vip::rewardtype11, Vip::rewardvalue11, Vip::rewarddesc11}, {Vip::rewardtype12, Vip::rewardvalue12, Vip::rewarddesc12},
};

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

// FormatText takes a list of arguments; this wraps the single value that the texts here need.
std::string FormatWith(std::string_view format, std::string value) {
  const std::array<std::string, 1> args{std::move(value)};
  return Util::FormatText(format, args);
}

// A gauge may be a progress bar, a filled sprite or both, so each component found gets the value.
// A missing path or component is passed over.
void SetBar(eng::Object* root, std::string_view path, float value) {
  if (auto* bar = ui::FindAt(root, path)) {
    if (auto* progress = bar->get<eng::ui::ProgressBar>()) progress->set_value(value);
    if (auto* sprite = bar->get<eng::ui::Sprite>()) sprite->set_fill_amount(value);
  }
}

// Does nothing when the picture is missing or has no SetGirlTexture, so callers can hand in the
// result of FindAt unchecked.
void ShowGirl(eng::Object* picture, int32_t girlId) {
  if (picture == nullptr) return;
  if (auto* setter = picture->get<SetGirlTexture>()) setter->SetTexture(girlId, 0, false);
}

}  // namespace

// Shows one grade's benefits in the store's VIP tab: marks the grade in the list, rebuilds its
// rewards, then fills the girl, the requirement and the special gift. input is both the grade and
// the vipTemplate row, so it has to lie between 1 and kVipGrades; other values are logged and
// leave the tab unchanged.
void ProcessButtonVipPart::loadvip(int32_t input) {
  eng::Object* store = PartOf<ProcessButtonStorePart>(*this).StoreScreen();
  SoundManager::Instance().Play(SoundType::paper01);
  if (store == nullptr) return;
  ProcessButton& self = ControllerOf(*this);
  if (input < 1 || input > shop::kVipGrades) {
    eng::log_warning("ProcessButton::loadvip: no VIP grade {}", input);
    return;
  }
  eng::Object* grades = ui::FindAt(store, "Vip/Vip/Scroll/Grid");
  if (grades != nullptr) {
    // Grades start at 1 and children at 0, so grade 3 is child 2. The second condition stops the
    // loop when the grid holds fewer entries than there are grades. Each entry is set, which also
    // clears the mark of the grade shown before.
    for (int32_t g = 1; g <= shop::kVipGrades && static_cast<size_t>(g - 1) < grades->child_count(); ++g) {
      ui::TryShowAt(grades->child(static_cast<size_t>(g - 1)), "Vip/Current", g == input);
    }
  }
  const auto& vip = GameDataManager::vipTemplate;
  const std::string_view girlId = vip(input, Vip::rewardgirlid);
  const int64_t girlLevel = net::Int64Or(vip(input, Vip::rewardgirllevel), 0);

  eng::Object* rewards = ui::FindAt(store, "Vip/Vip/VIPPlusRewardScrollView/Grid");
  // The grid still holds the rewards of the grade viewed before, so it is emptied before new
  // entries are added.
  summon::ClearGrid(rewards);
  if (rewards != nullptr) {
    const auto& content = PartOf<ProcessButtonContentPart>(self);
    for (const RewardColumns& r : kRewards) {
      const std::string_view type = vip(input, r.type);
      const std::string_view value = vip(input, r.value);
      if (type.empty()) continue;  // an empty reward slot shows no entry
      eng::Object* entry = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("MenuTap/VIPPlusReward_Item", rewards, false);
      if (entry == nullptr) break;
      std::string text = Translate(vip(input, r.desc));
      // This one text shows its value in units of 10000, by whole division: 50000 gives 5 and
      // 25000 gives 2. It is formatted here, ahead of the common FormatWith below, which passes
      // the raw value.
      if (vip(input, r.desc) == "VipTemplate_RewardDesc1") {
        text = FormatWith(text, std::to_string(net::Int64Or(value, 0) / 10000));
      }
      ui::SetSpriteAt(entry, "itemSprite", content.rewardtypename(type));
      ui::SetLabelAt(entry, "Label", FormatWith(text, std::string(value)));
    }
    // Entries are laid out once, after the last was added, not after each.
    summon::Reposition(rewards);
  }
  ui::SetLabelAt(store, "Vip/Sprite2/VipLabel", FormatWith(Translate("PB_TEXT_VIPBENEFIT"), std::to_string(input)));
  ui::SetLabelAt(store, "Vip/Sprite2/Scroll View/VipDesc", Translate(vip(input, Vip::BenefitsDesc)));

  const auto& girls = GameDataManager::somegirlTemplate;
  // An unreadable girl id becomes 0, and the lookups below then use row 0 of the girl table.
  // GetGirlName takes the id as text instead.
  const int32_t girl = net::Int32Or(girlId, 0);
  ShowGirl(ui::FindAt(store, "Vip/Vip/Girl"), girl);
  ui::SetSpriteAt(store, "Vip/Vip/GirlSpec/star", "Star" + std::string(girls(girl, Girl::grade)));
  ui::SetLabelAt(store, "Vip/Vip/GirlSpec", Util::GetGirlName(girlId));
  ui::SetLabelAt(store, "Vip/Vip/GirlSpec/Rich/Value", "+ " + std::string(girls(girl, Girl::rich)));
  ui::SetLabelAt(store, "Vip/Vip/GirlSpec/manner/Value", "+ " + std::string(girls(girl, Girl::manner)));
  ui::SetLabelAt(store, "Vip/Vip/GirlSpec/sexy/Value", "+ " + std::string(girls(girl, Girl::sexy)));
  for (const char* path : {"Vip/Vip/GirlSpec/level", "Vip/Vip/GirlSpec/level2"}) {
    // A level of 1 or less hides both labels; level 3 shows "+ 3" on each. Setting the visibility
    // both ways matters because the same screen is reused from grade to grade.
    ui::ShowAt(store, path, girlLevel > 1);
    if (girlLevel > 1) ui::SetLabelAt(store, path, "+ " + std::to_string(girlLevel));
  }
  ui::SetSpriteAt(store, "Vip/Vip/Grade", "LabelVip" + std::to_string(input));
  ui::SetLabelAt(store, "Vip/Vip/Name", FormatWith(Translate("PB_TEXT_VIPBENEFIT1"), std::to_string(input)));
  ui::SetLabelAt(store, "Vip/Vip/VipCondition", "VIP" + std::to_string(input) + Translate("PB_TEXT_GRADEREQUISITE"));
  ui::SetLabelAt(store, "Vip/Vip/Label (1)", std::string(vip(input, Vip::needdia)));
  summon::Reposition(grades);

  // Only some grades need to have a special gift: an empty result hides the block.
  const std::optional<shop::VipGift> gift = shop::VipGiftOf(input);
  ui::ShowAt(store, "Vip/Vip/specialGift", gift.has_value());
  if (gift) {
    // The kind is a goods id, not a row number.
    ui::SetSpriteAt(store, "Vip/Vip/specialGift/icon", Util::GetGoodsData(gift->goodsKind, Idx(Goods::icon)));
    ui::SetLabelAt(store, "Vip/Vip/specialGift/name", Translate(gift->key));
    if (auto* button = store->find<eng::ui::Button>("Vip/Vip/specialGift")) {
      // The same button serves each grade shown, so the earlier click events are dropped first.
      // Without this, one press would also open the gift of a grade viewed before.
      button->on_click().clear();
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(&button->object(), "opengoodsdetailpopup",
                                                           std::to_string(gift->goodsKind));
    }
  } else {
    // Blanks what an earlier grade may have left in the hidden block.
    ui::SetSpriteAt(store, "Vip/Vip/specialGift/icon", "");
    ui::SetLabelAt(store, "Vip/Vip/specialGift/name", "");
  }
}

// Refreshes the two VIP gauges of the store, one on the diamond page and one in the VIP tab, from
// the player's total and last grade. Both get the same text and fill. It does nothing without a
// store screen or a player.
void ProcessButtonVipPart::UpdateVipTotalCrystal() {
  eng::Object* store = PartOf<ProcessButtonStorePart>(*this).StoreScreen();
  const playerinfo* player = Player();
  if (store == nullptr || player == nullptr) return;
  const int64_t grade = player->Data_int[Int::vipTotalcrystallastgrade];
  const int64_t total = player->Data_int[Int::vipTotalcrystal];
  // The requirement shown is that of the next grade: at grade 3 it comes from row 4. The range
  // check keeps the lookup inside the grade rows, and outside them need stays empty.
  const std::string_view need = grade + 1 >= 1 && grade + 1 <= shop::kVipGrades
                                    ? GameDataManager::vipTemplate(static_cast<int32_t>(grade + 1), Vip::needdia)
                                    : std::string_view();
  // At the top grade there is no next requirement: the gauge gives way to the total alone.
  const bool top = need.empty();
  ui::SetLabelAt(store, "NormalStore/StoreScrollview/Dia/VipGage/viplv", "VIP" + std::to_string(grade));
  for (const char* gauge : {"NormalStore/StoreScrollview/Dia/VipGage/Gage", "Vip/VipGage/Gage"}) ui::ShowAt(store, gauge, !top);
  // With a total of 1200 and a need of 5000 the text is "1200/5000"; at the top it is just "1200".
  const std::string text = top ? std::to_string(total) : std::to_string(total) + "/" + std::string(need);
  ui::SetLabelAt(store, "NormalStore/StoreScrollview/Dia/VipGage/Gagelabel", text);
  ui::SetLabelAt(store, "Vip/VipGage/CurrGage", text);
  // Both gauges are hidden by now and there is no requirement to measure against, so no fill is
  // set.
  if (top) return;
  const float fill = shop::GaugeFill(static_cast<double>(total), net::Int64Or(need, 0));
  SetBar(store, "NormalStore/StoreScrollview/Dia/VipGage/Gage", fill);
  SetBar(store, "Vip/VipGage/Gage", fill);
}

// Replaces the grade-up popup with the one for the girl that comes with the new grade. Any earlier
// popup of either sort is destroyed first, and the new one is kept in
// reactionobject_vipgradeup_girl, where CloseVipGirlToLobby finds it.
void ProcessButtonVipPart::closevipgrade_openvipgetgirl(int32_t aftervipgrade, int32_t girllevel) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.reactionobject_vipgradeup.get()) old->destroy();
  if (eng::Object* old = screens.reactionobject_vipgradeup_girl.get()) old->destroy();
  screens.reactionobject_vipgradeup_girl = PartOf<ProcessButtonCorePart>(self).GetPrefabs("VipContents/GetGirlVIP");
  eng::Object* popup = screens.reactionobject_vipgradeup_girl.get();
  if (popup == nullptr) return;
  ui::SetLabelAt(popup, "Tip", "VIP " + std::to_string(aftervipgrade));
  // A grade outside 1 to kVipGrades falls back to row 0 for the girl, while the Tip label still
  // shows the number that was passed in.
  const int32_t row = aftervipgrade >= 1 && aftervipgrade <= shop::kVipGrades ? aftervipgrade : 0;
  const std::string_view girlId = GameDataManager::vipTemplate(row, Vip::rewardgirlid);
  const int32_t girl = net::Int32Or(girlId, 0);
  const auto& girls = GameDataManager::somegirlTemplate;
  ShowGirl(ui::FindAt(popup, "Girl/girl"), girl);
  ui::SetSpriteAt(popup, "Girl/Star", "Star" + std::string(girls(girl, Girl::grade)));
  std::string name = Util::GetGirlName(girlId);
  if (girllevel > 1) name += "+ " + std::to_string(girllevel);
  ui::SetLabelAt(popup, "Girl/name", name);
  ui::SetLabelAt(popup, "Girl/State/Value", std::string(girls(girl, Girl::total)));
  const playerinfo* player = Player();
  // The nickname is the player's own text: shown with the mark-up escaped.
  ui::SetLabelAt(popup, "nickname", player != nullptr ? ui::EscapeMarkup(player->Data_string[Str::nickname]) : "");
  eng::Object* close = ui::FindAt(popup, "Close");
  const GameManagerShopPart* game = LivePart<GameManagerShopPart>();
  // While vipLevelUpQueue still has entries, closing also switches to the lobby; with an empty
  // queue it only deletes this popup and leaves the player on the current screen. The choice is
  // made now, not at the moment of the click.
  if (game != nullptr && !game->vipLevelUpQueue.empty()) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseVipGirlToLobby");
  } else {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "deletepopupobj", eng::ui::ObjectRef(popup));
  }
  BackKeyManager::SetBackKeyAction(close);
}

// The close action chosen above when more grade-ups are queued: the popup is removed first, then
// the screen changes. It leaves the queue itself untouched.
void ProcessButtonVipPart::CloseVipGirlToLobby() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).reactionobject_vipgradeup_girl.get()) popup->destroy();
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::lobby, "");
}

// Creates the summon store's screen and wires its buttons. actionvalue says where closing leads:
// empty means the lobby, otherwise it is the number of a UI state.
void ProcessButtonVipStorePart::ShowVipStore(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  // The handle has to be set before updatevipmileage runs, because that method and LoadVipStore
  // reach the screen through vipstoreobj.
  screens.vipstoreobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MenuTap/VipStore");
  eng::Object* store = screens.vipstoreobj.get();
  if (store == nullptr) return;
  updatevipmileage();
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::vipstore);

  eng::Object* close = ui::FindAt(store, "Container/Close");
  if (actionvalue.empty()) {
    click.AddOnClickEvent(close, "ChangeUIClick", UI::lobby);
  } else {
    // A text that is not a number falls back to the lobby, so the close button still has a
    // destination.
    const std::optional<int32_t> state = net::ReadInt32(actionvalue);
    click.AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, state ? static_cast<UI>(*state) : UI::lobby);
  }
  BackKeyManager::SetBackKeyAction(close);
  // The three pay buttons differ only in the number they pass on: "Pay/Button (2)" calls
  // sendvipmileage with "2".
  for (int32_t k = 1; k <= 3; ++k) {
    click.AddOnClickEvent(ui::FindAt(store, "Pay/Button (" + std::to_string(k) + ")"), "sendvipmileage", std::to_string(k));
  }
  eng::Object* summon = ui::FindAt(store, "GetItem2");
  // The button is passed as its own argument, so the handler receives the object that was pressed;
  // the accessory button does the same.
  click.AddOnClickEvent(summon, "entergacha10", eng::ui::ObjectRef(summon));
  eng::Object* accessory = ui::FindAt(store, "AccessoryItem");
  click.AddOnClickEvent(accessory, "entergacha10_Accessory", eng::ui::ObjectRef(accessory));
  click.AddOnClickEvent(ui::FindAt(store, "GachaWindow2/Product1/Close"), "CloseGacha",
                        eng::ui::ObjectRef(ui::FindAt(store, "GachaWindow2")), std::string("2"), true);
  // The object passed along is the button's PressEffect, not the button, and the question asked is
  // the one for gachaitem10.
  click.AddOnClickEvent(ui::FindAt(store, "GachaWindow2/Product1/GachaButton"), "askpopupcheck",
                        eng::ui::ObjectRef(ui::FindAt(store, "GachaWindow2/Product1/GachaButton/PressEffect")),
                        ProcessButtonConfirmPart::eAskType::gachaitem10, std::string());
  click.AddOnClickEvent(ui::FindAt(store, "GachaWindow2/Product1/GachGirlLIst"), "GetGachGirlLIst");
  click.AddOnClickEvent(ui::FindAt(store, "GachaWindow2/Product1/BtnPercent"), "GetGachaGirlRate");

  PartOf<ProcessButtonSummonPart>(*this).ShowGirlPriceMode(ProcessButtonSummonPart::GachaPriceShow::result);
  const playerinfo* player = Player();
  // The mark on the accessory button depends on the player's AccessoryGacha slot being above 0;
  // without a player it is off.
  ui::ShowAt(store, "AccessoryItem/On", player != nullptr && player->Data_int[Int::AccessoryGacha] > 0);
  SoundManager::Instance().Play(SoundType::Voice_VipShop);
  SoundManager::Instance().Play(SoundType::BGM_VipShop);
}

// Only sends the request with the chosen type as its content; no field or label is changed here.
void ProcessButtonVipStorePart::sendvipmileage(std::string mileagetype) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_VIPmileage, mileagetype);
}

// Shows the progress towards the next grade after a purchase, then lets AnimationVipReward count
// from the old total to the new one. The popup uses the shared messageBoxpopup handle.
void ProcessButtonVipPart::ShowVipRewardPopup(std::string vipGrade, std::string vipTotalCrystal,
                                               std::string vipBeforeTotalCrystal, std::string showPostDesc) {
  ProcessButton& self = ControllerOf(*this);
  if (GameManagerBackKeyPart* keys = LivePart<GameManagerBackKeyPart>()) keys->EnableBackKey = false;
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  // Only one message box may use the handle: while one is alive, this call shows nothing, and that
  // box is not replaced.
  if (screens.messageBoxpopup.alive()) return;
  // The fields come from the server's text: each is checked before it is used.
  const std::optional<int32_t> grade = net::ReadInt32(vipGrade);
  const std::optional<int64_t> now = net::ReadInt64(vipTotalCrystal);
  const std::optional<int64_t> before = net::ReadInt64(vipBeforeTotalCrystal);
  // Grade 0 is accepted, as a player below the first VIP grade still has a next one; kVipGrades is
  // accepted as the top. All three values must be present before they are dereferenced below.
  if (!grade || !now || !before || *grade < 0 || *grade > shop::kVipGrades) {
    eng::log_warning("ProcessButton::ShowVipRewardPopup: refused the fields '{}', '{}', '{}'", vipGrade, vipTotalCrystal,
                     vipBeforeTotalCrystal);
    return;
  }
  screens.messageBoxpopup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("VipContents/VIPgagePopUP");
  eng::Object* popup = screens.messageBoxpopup.get();
  if (popup == nullptr) return;
  // At the top grade row *grade + 1 would lie past the last one, so no lookup is made and need
  // becomes 0. An unreadable cell gives the same result.
  const std::string_view needText =
      *grade < shop::kVipGrades ? GameDataManager::vipTemplate(*grade + 1, Vip::needdia) : std::string_view();
  const int64_t need = net::Int64Or(needText, 0);
  ui::SetSpriteAt(popup, "imgVipLevel", "VipRewardText" + std::to_string(*grade));
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(ui::FindAt(popup, "BtnPickup"), "Onclick_close");
  click.AddOnClickEvent(ui::FindAt(popup, "BtnGotoFedex"), "GoToFedex");
  // Only the exact text "1" shows the post note; anything else hides it.
  ui::ShowAt(popup, "PostLabel", showPostDesc == "1");
  if (need <= 0) {
    // The top grade has no next requirement: the total alone, without a gauge.
    ui::ShowAt(popup, "GageBorder", false);
    ui::SetLabelAt(popup, "DiaScore", std::to_string(*now));
    ui::SetLabelAt(popup, "Message", "");
    return;
  }
  ui::SetLabelAt(popup, "DiaScore", std::to_string(*now) + "/" + std::to_string(need));
  // The two bars start apart: Gagefront at the old total, Gage already at the new one. The gap
  // between them is the gain that the animation closes.
  SetBar(popup, "GageBorder/Gagefront", shop::GaugeFill(static_cast<double>(*before), need));
  SetBar(popup, "GageBorder/Gage", shop::GaugeFill(static_cast<double>(*now), need));
  ui::SetLabelAt(popup, "Message", Translate("PB_TEXT_NEXTVIP") + std::to_string(*grade + 1));
  // The popup is complete before the routine starts, and this method returns without waiting for
  // the count to finish.
  AsBehaviour(self).start_routine(AnimationVipReward(need, *now, *before));
}

// Moves the front bar and the number from the old total to the new one over two seconds, one step
// per frame, and ends early if the popup goes away.
eng::Routine ProcessButtonVipPart::AnimationVipReward(int64_t needdia, int64_t vipTotalCrystal,
                                                       int64_t vipBeforeTotalCrystal) {
  // A copy of the handle, not a raw pointer: the popup can be closed during any of the waits, and
  // get() then returns null and ends the loop. The copy also stays with this popup if
  // messageBoxpopup is later given another one.
  const eng::Handle<eng::Object> popup = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).messageBoxpopup;
  const double s = static_cast<double>(vipBeforeTotalCrystal);
  const double e = static_cast<double>(vipTotalCrystal);
  double c = s;
  double dt = 0;
  co_await eng::seconds(0.1f);
  while (eng::Object* shown = popup.get()) {
    // c still holds the value of the pass before, so the front bar trails the number by one frame
    // until the last pass.
    SetBar(shown, "GageBorder/Gagefront", shop::GaugeFill(c, needdia));
    SetBar(shown, "GageBorder/Gage", shop::GaugeFill(e, needdia));
    // Half of the elapsed seconds, held at 1 from two seconds on. From 1000 to 3000, one second
    // gives t = 0.5 and c = 2000.
    const double t = std::clamp(dt * 0.5, 0.0, 1.0);
    c = s + (e - s) * t;
    // Time is added after t was worked out, so the first pass has t = 0 and shows the old total.
    dt += static_cast<double>(shown->world().clock().delta_seconds());
    // Whole crystals only; the count ends exactly at the total once the two seconds are up.
    ui::SetLabelAt(shown, "DiaScore", std::to_string(static_cast<int64_t>(c)) + "/" + std::to_string(needdia));
    // c == e ends the routine on the first pass when nothing was gained, instead of waiting out
    // the two seconds.
    if (t >= 1.0 || c == e) {
      // The bar was last drawn with the previous c, so it is set once more to reach its final
      // position.
      SetBar(shown, "GageBorder/Gagefront", shop::GaugeFill(c, needdia));
      co_return;
    }
    co_await eng::next_frame();
  }
}
