// The power month package: three tiers opened by the player's highest power, one page per
// tier with arrows to the other tiers still open.
#include <string>

#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/package_rules.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Bill = GameDataManager::billingTemplate_;
using Sys = GameDataManager::systemdataTemplate_;
using SysRow = GameDataManager::systemdataid;
using Mission = GameDataManager::dailymissionTemplate_;
using Str = playerinfo::ST_characterdata_string;

// Billing row of the first tier; tiers 0, 1 and 2 use rows 79, 80 and 81, which must stay
// consecutive.
constexpr int32_t kFirstTierRow = 79;

// One reading of all that decides which tiers are open. Index t means the same tier in both
// arrays, and it is also the page index of OpenPowerMonthPackage.
struct Tiers {
  int64_t thresholds[3]{};
  bool bought[3]{};
  int64_t power = 0;
};

// Gathers the thresholds from one system data row, the purchases from three player strings and the
// power from the lobby state. Without a player, no tier counts as bought.
Tiers ReadTiers(const ProcessButton& ui) {
  Tiers tiers;
  const Sys columns[] = {Sys::value1, Sys::value2, Sys::value3};
  const Str slots[] = {Str::powerMonthCharge1, Str::powerMonthCharge2, Str::powerMonthCharge3};
  const playerinfo* player = Player();
  for (int t = 0; t < 3; ++t) {
    tiers.thresholds[t] = net::Int64Or(GDM::systemdataTemplate(SysRow::powerMonthPackage, columns[t]));
    // Any non-empty charge string counts as bought; its content is not looked at.
    tiers.bought[t] = player != nullptr && !player->Data_string[slots[t]].empty();
  }
  tiers.power = LobbyMenuStateOf(ui).myMaxpoint;
  return tiers;
}

}  // namespace

// Picks the tier page to open from a new reading of the tiers. The result can be -1, which
// OpenPowerMonthPackage answers by going to the lobby.
int32_t ProcessButtonPackagePagesPart::getPowerMonthIndex(bool noPower) {
  const Tiers tiers = ReadTiers(ControllerOf(*this));
  return packages::PowerMonthIndex(tiers.thresholds, tiers.bought, tiers.power, noPower);
}

void ProcessButtonPackagePagesPart::OpenPowerMonthPackage(int32_t i) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // The old page goes before the range check, so the way back to the lobby removes it too.
  if (eng::Object* old = screens.PowerMonthPackageObj.get()) old->destroy();
  // The tier comes from a rule that may answer -1, or from a template's arrow.
  if (i < 0 || i > 2) {
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI_STATE::lobby, "");
    return;
  }
  screens.PowerMonthPackageObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PackageLobby/MonthPackage");
  eng::Object* page = screens.PowerMonthPackageObj.get();
  if (page == nullptr) return;
  packages::SetTextureAt(page, "TitleRibon", "UITexture/", "BigRibbon8");
  packages::BindPageClose(self, page->try_find("Close"), "");
  // Image names count from 1: page 0 uses PowerNewImgText1.
  packages::SetTextureAt(page, "TitleImgText", "ImgText/", "PowerNewImgText" + std::to_string(i + 1));

  const playerinfo* player = Player();
  const Str months[] = {Str::newMonthCharge, Str::newMonthChargeDeluxe, Str::newMonthChargeSuperior,
                        Str::newMonthChargePrestige, Str::newMonthChargeNobless};
  // Starts as false without a player, and the short-circuit in the loop then keeps the null
  // pointer from being read.
  bool allMonths = player != nullptr;
  for (const Str slot : months) allMonths = allMonths && !player->Data_string[slot].empty();
  if (eng::Object* monthPack = page->try_find("BtnMonthPack")) {
    // The link to the month packages disappears once all five of them are held; one empty charge
    // string is enough to keep it.
    monthPack->set_active(!allMonths);
    if (!allMonths) {
      click.AddOnClickEvent(monthPack, "ChangeUI", UI_STATE::monthevent, std::string());
      ui::TrySetLabelAt(monthPack, "MonthPackText", ui::Text("PB_TEXT_MONTHPACKAGE"));
    }
  }
  // The page's own arrows stay hidden; the ones in use belong to the item added to the list below.
  ui::TryShowAt(page, "BtnLeft", false);
  ui::TryShowAt(page, "BtnRight", false);

  packages::EmptyList(page, "MonthPackageScrollView/Grid");
  eng::Object* list = page->try_find("MonthPackageScrollView/Grid");
  eng::Object* item = list != nullptr ? PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PackageLobby/PowerPackage_Item", list, false)
                                      : nullptr;
  if (item == nullptr) return;

  const Tiers tiers = ReadTiers(self);
  bool open[3];
  for (int t = 0; t < 3; ++t) open[t] = packages::PowerMonthTierOpen(tiers.thresholds[t], tiers.bought[t], tiers.power);
  // Gives the page index each arrow leads to, with a negative value meaning that the arrow is
  // hidden.
  const packages::PowerMonthArrows arrows = packages::PowerMonthArrowsOf(i, open);
  for (const auto& [path, target] : {std::pair{"BtnLeft", arrows.left}, std::pair{"BtnRight", arrows.right}}) {
    eng::Object* arrow = item->try_find(path);
    if (arrow == nullptr) continue;
    arrow->set_active(target >= 0);
    // A click runs OpenPowerMonthPackage again with the other index, which destroys this page and
    // builds the new one.
    if (target >= 0) click.AddOnClickEvent(arrow, "OpenPowerMonthPackage", target);
  }

  // The same row feeds the price, the purchase and the rewards, so what is shown and what is
  // bought stay together. Page 2 gives 79 + 2 = 81.
  const int32_t row = kFirstTierRow + i;
  ui::TrySetLabelAt(item, "Price",
                    packages::Format("PB_TEXT_PRICEWITHCOMMA", {Util::ToPrice(net::Int64Or(GDM::billingTemplate(row, Bill::price)))}));
  click.AddOnClickEvent(item->try_find("Price/BtnPrice"), "SendBillingCheckInit", row);
  // May be null; the slots are then still shown or hidden, but their rewards are not drawn.
  auto* game = LivePart<GameManagerRewardPart>();
  for (int32_t k = 1; k <= 4; ++k) {
    eng::Object* slot = item->try_find("itemslot_items_" + std::to_string(k));
    if (slot == nullptr) continue;
    // Reward types and values repeat every three columns, while the effect flags further down are
    // adjacent. For k = 3 the type is at rewardtype1 + 6 and the flag at reward1Effect + 2.
    const std::string type(GDM::billingTemplate(row, static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * (k - 1))));
    const std::string value(GDM::billingTemplate(row, static_cast<Bill>(static_cast<int32_t>(Bill::rewardvalue1) + 3 * (k - 1))));
    // A slot needs both a type and a value; with either one empty it is hidden and skipped.
    slot->set_active(!type.empty() && !value.empty());
    if (type.empty() || value.empty()) continue;
    eng::Object* sprite = slot->try_find("Sprite");
    if (game != nullptr && sprite != nullptr) {
      game->GetTypeReward(type, value, sprite, slot->try_find("name"), sprite, nullptr, UI_STATE::PowerMonthPackage, "",
                          nullptr, false, false);
    }
    ui::TryShowAt(slot, "Effect",
                  GDM::billingTemplate(row, static_cast<Bill>(static_cast<int32_t>(Bill::reward1Effect) + (k - 1))) == "1");
  }
  // Slot 0 shows the reward of a daily mission, taken from the mission table instead of the
  // billing row. Pages 0, 1 and 2 ask for missions 19, 20 and 21.
  if (eng::Object* daily = item->try_find("itemslot_items_0")) {
    const int32_t mission = net::Int32Or(PartOf<ProcessButtonShopPart>(*this).GetDailymissionindex(19 + i));
    const std::string type(GDM::dailymissionTemplate(mission, Mission::rewardtype));
    const std::string value(GDM::dailymissionTemplate(mission, Mission::rewardvalue));
    eng::Object* sprite = daily->try_find("Sprite");
    if (game != nullptr && sprite != nullptr) {
      // No name label is passed here, unlike for the billing slots, because the name is written
      // just below from the value and a text.
      game->GetTypeReward(type, value, sprite, nullptr, sprite, nullptr, UI_STATE::PowerMonthPackage, "", nullptr, false, false);
    }
    ui::TrySetLabelAt(daily, "name", value + ui::Text("GM_VAL"));
  }
  packages::Relayout(list);
}
