// The ends of package popups: the power-month finish popup after a delivery, the close of the
// two global package popups and the sub-event package's redraw after a purchase.
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Bill = GDM::billingTemplate_;
using Mission = GDM::dailymissionTemplate_;
using UI = ProcessButtonCorePart::UI_STATE;

// Handles what happens to three kinds of package popup once a purchase or a close is done.
// buyAfterPowerMonthPackage passes an index to ShowPowerMonthPackageFinish, which replaces the
// finish popup and draws either the package with that index or a plain done view.
// AddGlobalPackageClose and UpdateSubEventRotationPackage work on popups opened elsewhere. The
// popups are found through handles in the screens part at the time of use, so one that is already
// gone is skipped.
constexpr int32_t kFirstPowerMonthRow = 79;
// A number to look up, not a table row: index 0 to 2 asks GetDailymissionindex for 19 to 21, and
// the answer is the row.
constexpr int32_t kFirstPowerMonthMission = 19;

void SetTexture(eng::Object* popup, std::string_view path, std::string name) {
  if (auto* texture = popup->find<eng::ui::Texture>(path)) texture->set_texture_name(std::move(name));
}

// A reward slot: hidden without a kind or an amount, else its icon, its name with the amount,
// and the icon as the detail button.
void DrawSlot(eng::Object* slot, std::string_view type, std::string_view value) {
  if (slot == nullptr) return;
  // One missing cell is enough to hide the slot, so no icon appears without an amount.
  if (type.empty() || value.empty()) return slot->set_active(false);
  slot->set_active(true);
  eng::Object* icon = ui::FindAt(slot, "Sprite");
  if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
    game->GetTypeReward(std::string(type), std::string(value), icon, ui::FindAt(slot, "name"), icon, nullptr, UI::none,
                        "", nullptr, true, false);
  }
}

}  // namespace

void ProcessButtonPackagePagesPart::buyAfterPowerMonthPackage() {
  // The index may lie outside 0 to 2; the finish popup then shows its done view.
  PartOf<ProcessButtonPackageOffersPart>(ControllerOf(*this)).ShowPowerMonthPackageFinish(getPowerMonthIndex(1));
}

void ProcessButtonPackageOffersPart::ShowPowerMonthPackageFinish(int32_t index) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* old = screens.PowerMonthPackageFinishObj.get()) old->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("PopUP/PowerPackageFinishPopup");
  if (popup == nullptr) return;
  screens.PowerMonthPackageFinishObj = popup->handle();
  ui::ShowAt(popup, "Texture", false);
  eng::Object* close = ui::FindAt(popup, "Close");
  // Bound before the index is checked, so the done view, which returns early, can be closed as
  // well.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "ChangeUI", UI::PowerMonthPackage);
  BackKeyManager::SetBackKeyAction(close);
  // Only an index above 2 is logged; a negative one leads to the done view silently.
  if (index > 2) eng::log_warning("power-month finish: no package {}", index);
  if (index < 0 || index > 2) {
    ui::ShowAt(popup, "NextIcon", false);
    ui::ShowAt(popup, "PowerTab", false);
    ui::ShowAt(popup, "Done", true);
    return;
  }
  // Index 1 means billing row 80, while the picture names count from 1 and so end in 2.
  const int32_t row = kFirstPowerMonthRow + index;
  ui::SetLabelAt(popup, "Label (2)", GDM::GetBillingTemplateTextData(row, static_cast<int32_t>(Bill::Title)));
  SetTexture(popup, "PowerTab", "ImgText/Powerpackage" + std::to_string(index + 1));
  SetTexture(popup, "TitleImgText", "ImgText/PowerNewImgText" + std::to_string(index + 1));
  for (int32_t k = 1; k <= 4; ++k) {
    // Each reward takes three columns with the value right after the type: k = 3 reads 6 and 7
    // columns after rewardtype1.
    const auto type = static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * (k - 1));
    const auto value = static_cast<Bill>(static_cast<int32_t>(type) + 1);
    DrawSlot(ui::FindAt(popup, "Item/itemslot_items_" + std::to_string(k)), GDM::billingTemplate(row, type),
             GDM::billingTemplate(row, value));
  }
  const int32_t mission =
      net::Int32Or(PartOf<ProcessButtonShopPart>(ui).GetDailymissionindex(kFirstPowerMonthMission + index));
  // Without a mission row, slot 0 is not touched and stays as the template has it.
  if (mission != 0) {
    DrawSlot(ui::FindAt(popup, "Item/itemslot_items_0"), GDM::dailymissionTemplate(mission, Mission::rewardtype),
             GDM::dailymissionTemplate(mission, Mission::rewardvalue));
  }
}

void ProcessButtonPackageOffersPart::AddGlobalPackageClose(eng::Object* close, bool subEvent) {
  auto* button = close != nullptr ? close->get<eng::ui::Button>() : nullptr;
  if (button == nullptr) return;
  ProcessButton& ui = ControllerOf(*this);
  // Appended, so listeners already on the button still run. The popup is looked up at the tap,
  // which means the one open then is closed, not the one present at binding. subEvent is copied
  // because the parameter is gone by that time.
  button->on_click().append(eng::ui::callback_entry(&AsBehaviour(ui), [&ui, subEvent] {
    auto& screens = PartOf<ProcessButtonScreensPart>(ui);
    eng::Object* popup = subEvent ? screens.SubEventRotationPackageObj.get() : screens.AdmainPackage.get();
    if (popup != nullptr) popup->destroy();
    // Runs even if the popup has already vanished, so the button leads back to the lobby either
    // way.
    PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::lobby);
  }));
}

void ProcessButtonPackagePagesPart::UpdateSubEventRotationPackage() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).SubEventRotationPackageObj.get();
  const std::string start = GDM::GetSubEventRotationPackageStartBillingIndex();
  const int32_t row = net::Int32Or(start);
  // Redrawing needs an open popup and a start row of at least 1; an empty or unusable start leaves
  // the popup as it is.
  if (popup == nullptr || start.empty() || row < 1) return;
  PartOf<ProcessButtonBillingPart>(*this).OpenBillingGlobalPackage(popup, row, 3, 5, UI::SubEventRotationPackage, "");
}
