// The growth power package page: one package type's steps, each unlocked by the player's
// power and claimed once the type is bought, with arrows to the neighbour types.
#include <string>
#include <utility>
#include <vector>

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
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Growth = GameDataManager::GrowthPowerPackage_;
using Bill = GameDataManager::billingTemplate_;
using Str = playerinfo::ST_characterdata_string;
using packages::GrowthStep;

// Builds and refreshes the page of one package type from the growth table, the billing table and
// the player's claim text. OpenGrowthPowerPackage replaces the page, and its arrows call it again
// with a neighbour type. UpdateGrowthPowerPackage redraws the step states on the existing page,
// for the type that the last open stored in iGrowthTabType. Both take their steps from ReadTable,
// their flags from GrowthFlags and their look from DrawStepState, so list child n, step n and flag
// n have to mean the same step.
std::string Claimed() {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_string[Str::GrowthPowerPackage] : std::string();
}

// The step rows of `type`, and every row's (type, power) up to the end of the table.
struct GrowthTable {
  // Table rows of the asked type in table order. The position in this list, not the row number, is
  // what the claim sends and what indexes the flags.
  std::vector<int32_t> steps;
  // Holds the other types as well, since the neighbour search has to look beyond the asked type.
  std::vector<std::pair<int32_t, int64_t>> rows;
};

GrowthTable ReadTable(int32_t type) {
  GrowthTable table;
  // Reading starts at row 1 and stops at the first empty type. With types 1, 1, 2 in rows 1 to 3,
  // asking for type 2 gives steps {3} and three entries in rows.
  for (int32_t row = 1; row < GDM::GrowthPowerPackage.Rows(); ++row) {
    const std::string_view kind = GDM::GrowthPowerPackage(row, Growth::type);
    if (kind.empty()) break;
    const int32_t t = net::Int32Or(kind);
    if (t == type) table.steps.push_back(row);
    table.rows.emplace_back(t, net::Int64Or(GDM::GrowthPowerPackage(row, Growth::power)));
  }
  return table;
}

// The product of a type: the first billing row of type 8 whose subtype is the type.
int32_t ProductOf(int32_t type) {
  for (int32_t row = 1; row < GDM::billingTemplate.Rows(); ++row) {
    const std::string_view kind = GDM::billingTemplate(row, Bill::type);
    if (kind.empty()) break;
    if (kind == "8" && net::ReadInt32(GDM::billingTemplate(row, Bill::subtype)) == type) return row;
  }
  // Rows are searched from 1, so 0 can stand for no product found.
  return 0;
}

void DrawStepState(eng::Object& item, bool bought, int64_t power, int64_t need, std::string_view flag) {
  // All four looks are hidden first because the item may still show its template look or an
  // earlier state. The order here is free, unlike in kState.
  for (const char* state : {"BtnPurchase/Ready", "BtnPurchase/Finish", "BtnPurchase/On", "BtnPurchase/Off"}) {
    ui::TryShowAt(&item, state, false);
  }
  // Indexed by the numeric value of GrowthStepState's result, so this order has to follow that
  // enum: 0 is Off, 1 On, 2 Ready, 3 Finish.
  static constexpr const char* kState[] = {"BtnPurchase/Off", "BtnPurchase/On", "BtnPurchase/Ready", "BtnPurchase/Finish"};
  ui::TryShowAt(&item, kState[static_cast<int>(packages::GrowthStepState(bought, power, need, flag))], true);
  // The colour tag wraps only the player's power. A power of 50 against a need of 100 takes
  // EE2C23; a power equal to the need already takes FFFFFF.
  const std::string number = ProcessButtonHelpersPart::GetOverNumString(power, static_cast<double>(power), "N0");
  ui::TrySetLabelAt(&item, "EndText",
                    std::string(power < need ? "( [EE2C23]" : "( [FFFFFF]") + number + "[-]/" +
                        ProcessButtonHelpersPart::GetOverNumString(need, static_cast<double>(need), "N0") + " )");
}

}  // namespace

// The lobby's best value wins once it is at least 1; before that the player's own rank points
// serve, and 0 without a player. Opening and updating both ask here, so they judge steps by the
// same measure.
int64_t ProcessButtonPackagePagesPart::GrowthPagePower() const {
  const int64_t best = LobbyMenuStateOf(ControllerOf(*this)).myMaxpoint;
  if (best >= 1) return best;
  const playerinfo* player = Player();
  return player != nullptr ? net::Int64Or(player->userRankPoint) : 0;
}

void ProcessButtonPackagePagesPart::OpenGrowthPowerPackage(int32_t TabType, std::string actionValue) {
  ProcessButton& self = ControllerOf(*this);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // Stored before the early returns below, so it names the asked type even when no page gets
  // built.
  iGrowthTabType = TabType;
  const int64_t power = GrowthPagePower();
  const std::string claimed = Claimed();
  const GrowthTable table = ReadTable(TabType);
  const packages::GrowthNeighbours neighbours = packages::GrowthNeighboursOf(TabType, table.rows, claimed, power);
  iProTab = neighbours.previous;
  iProNextTab = neighbours.next;
  const std::vector<std::string> flags = packages::GrowthFlags(claimed, TabType);
  // Two or more flags mean the type is bought; an empty list or a single entry counts as not
  // bought.
  const bool bought = flags.size() >= 2;
  const int32_t product = ProductOf(TabType);

  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The old page goes before the check for steps, so asking for a type without rows closes the
  // page and opens none.
  if (eng::Object* old = screens.GrowthPowerPackageObj.get()) old->destroy();
  if (table.steps.empty()) return;
  screens.GrowthPowerPackageObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("GrownPackage/GrownPackage");
  eng::Object* page = screens.GrowthPowerPackageObj.get();
  if (page == nullptr) return;
  packages::BindPageClose(self, page->try_find("Close"), actionValue);
  // A target of 0 means no neighbour on that side: the arrow is hidden and gets no click. A page
  // reached by an arrow is opened with an empty actionValue, not the one given here.
  for (const auto& [path, target] : {std::pair{"BtnLeft", iProTab}, std::pair{"BtnRight", iProNextTab}}) {
    eng::Object* arrow = page->try_find(path);
    if (arrow == nullptr) continue;
    arrow->set_active(target != 0);
    if (target != 0) click.AddOnClickEvent(arrow, "OpenGrowthPowerPackage", target, std::string());
  }
  if (eng::Object* buy = page->try_find("BtnBuy")) {
    buy->set_active(!bought);
    if (!bought) {
      ui::TrySetLabelAt(buy, "BuyText",
                        packages::Format("PB_TEXT_NWON", {Util::ToPrice(net::Int64Or(GDM::billingTemplate(product, Bill::price)))}));
      // The click carries the billing row that also supplied the price, so the two have to come
      // from the same ProductOf result.
      click.AddOnClickEvent(buy, "SendBillingCheckInit", product);
    }
  }
  click.AddOnClickEvent(page->try_find("BtnRule"), "OpenRule", std::string("Rule/GrownPackageRule"));
  // The subtype cell's text completes both picture names: a subtype of 3 gives GrownPackageText3
  // and GrownPackageTitleText3.
  const std::string subtype(GDM::billingTemplate(product, Bill::subtype));
  packages::SetTextureAt(page, "GrownPackageTextImg", "ImgText/", "GrownPackageText" + subtype);
  packages::SetTextureAt(page, "GrownPackageNameImg", "ImgText/", "GrownPackageTitleText" + subtype);

  // Leftover children would shift the list, and UpdateGrowthPowerPackage matches children to steps
  // by position.
  packages::EmptyList(page, "GrownPackageScrollView/Grid");
  eng::Object* list = page->try_find("GrownPackageScrollView/Grid");
  auto* game = LivePart<GameManagerRewardPart>();
  for (size_t n = 0; n < table.steps.size() && list != nullptr; ++n) {
    const int32_t step = table.steps[n];
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("GrownPackage/GrownPackage_Item", list, false);
    if (item == nullptr) break;
    // n counts from 0 within the type; the table row is not sent.
    click.AddOnClickEvent(item->try_find("BtnPurchase"), "SendGrowthPowerReward", TabType, static_cast<int32_t>(n));
    DrawStepState(*item, bought, power, net::Int64Or(GDM::GrowthPowerPackage(step, Growth::power)),
                  n < flags.size() ? std::string_view(flags[n]) : std::string_view());
    ui::TrySetLabelAt(item, "Label", ui::Text(GDM::GrowthPowerPackage(step, Growth::desc_key)));
    for (int32_t k = 1; k <= 4; ++k) {
      // Type and value columns alternate, hence the stride of 2: reward 3 lies 4 columns after
      // rewardtype1, and its value 4 columns after rewardval1.
      const std::string type(GDM::GrowthPowerPackage(step, static_cast<Growth>(static_cast<int32_t>(Growth::rewardtype1) + 2 * (k - 1))));
      const std::string value(GDM::GrowthPowerPackage(step, static_cast<Growth>(static_cast<int32_t>(Growth::rewardval1) + 2 * (k - 1))));
      eng::Object* slot = item->try_find("itemslot_items" + std::to_string(k));
      if (type.empty()) {
        // The first empty reward ends the row; the slots after it keep their template state.
        ui::SetActive(slot, false);
        break;
      }
      // A slot missing from the item skips just that reward; later ones are still drawn.
      if (slot == nullptr) continue;
      slot->set_active(true);
      eng::Object* icon = slot->try_find("GoodsIcon");
      if (game != nullptr && icon != nullptr) {
        game->GetTypeReward(type, value, icon, nullptr, slot, slot->try_find("name"), UI_STATE::GrowthPowerPackage, "",
                            nullptr, false, false);
      }
    }
  }
  packages::Relayout(list);
}

void ProcessButtonPackagePagesPart::UpdateGrowthPowerPackage() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* page = PartOf<ProcessButtonScreensPart>(self).GrowthPowerPackageObj.get();
  if (page == nullptr) return;
  // The claim text is read anew, so a claim or purchase recorded since the page opened shows up
  // here.
  const std::vector<std::string> flags = packages::GrowthFlags(Claimed(), iGrowthTabType);
  const bool bought = flags.size() >= 2;
  const int64_t power = GrowthPagePower();
  const GrowthTable table = ReadTable(iGrowthTabType);
  eng::Object* list = page->try_find("GrownPackageScrollView/Grid");
  // The list can hold fewer items than there are steps, because building stops when an item can't
  // be created; both counts therefore bound the loop.
  for (size_t n = 0; list != nullptr && n < list->child_count() && n < table.steps.size(); ++n) {
    DrawStepState(*list->child(n), bought, power, net::Int64Or(GDM::GrowthPowerPackage(table.steps[n], Growth::power)),
                  n < flags.size() ? std::string_view(flags[n]) : std::string_view());
  }
  // The button is only ever hidden here; while the type is not bought it stays as the opening left
  // it.
  if (bought) ui::TryShowAt(page, "BtnBuy", false);
}
