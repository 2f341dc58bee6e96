// The mystery dungeon's package offer: three product pages with one count-down, the rule
// popup, the close after a purchase and the popup of a bought package's effect.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/package_offer_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/mystery_stages.h"

namespace {

using GDM = GameDataManager;
using Sys = GDM::systemdataTemplate_;
using Bill = GDM::billingTemplate_;
using Str = playerinfo::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;

// Shows a timed offer whose three pages share one popup, and keeps its count-down running under
// this timer name. SetMysteryDungeonPackage checks the player's offer text, stores the end time in
// DungeonPackageTime, fills the page and starts the timer. MoveMysteryDungeonPackage calls it
// again with a shifted page, while MysteryDungeonPackageTime reads the stored end on each tick and
// cancels the timer itself when the popup is gone or the time is over. The rule and effect popups
// are separate and go through OpenBackPopup.
constexpr const char* kTimer = "MysteryDungeonPackageTime";
// For this reward type the value is the accessory to look up, not an amount.
constexpr int32_t kAccessoryKind = 322;
// Pages count from 0, so the valid ones are 0, 1 and 2.
constexpr int32_t kLastPage = 2;

std::string Cell(GDM::systemdataid row, Sys column) { return std::string(GDM::systemdataTemplate(row, column)); }

// Relies on the columns for the pages standing side by side in the enum: page 2 counted from
// value2 is two columns further on.
Sys PageColumn(Sys first, int32_t page) { return static_cast<Sys>(static_cast<int32_t>(first) + page); }

void GirlPicture(eng::Object* target, int32_t girl) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  const std::string asset(GDM::somegirlTemplate(girl, GDM::somegirlTemplate_::full_src));
  // A girl without a picture leaves the page's picture empty.
  const bool safe = !asset.empty() && ui::IsContentKey("Girl_" + std::to_string(girl) + "/" + asset, "package girl picture");
  // A missing name or a rejected key skips the load and ends, like a failed load, in an empty
  // texture name. The picture of the page shown before is thus removed.
  const AssetRef picture = safe ? ResourceLoader::Load_Character(girl, asset) : nullptr;
  const auto found = picture != nullptr ? picture->texture() : nullptr;
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

std::string RewardName(std::string_view type, std::string_view value) {
  // The fallback of -1 keeps an unreadable type from matching the accessory kind. Accessories
  // return their bare name; other goods get the value and the GM_VAL text after it.
  if (net::Int32Or(type, -1) == kAccessoryKind) {
    return GDM::GetAccessoryTemplateTextData(net::Int32Or(value), static_cast<int32_t>(GDM::AccessoryTemplate_::name));
  }
  return Util::GetGoodsName(type) + " " + std::string(value) + ui::Text("GM_VAL");
}

// A popup into `field` whose "Back" destroys it and takes the back key; null without its template.
eng::Object* OpenBackPopup(ProcessButton& ui, std::string_view path, eng::Handle<eng::Object>& field) {
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  if (popup == nullptr) return nullptr;
  // The field changes only once a popup exists, so a failed creation leaves the earlier handle in
  // place.
  field = popup->handle();
  eng::Object* back = ui::FindAt(popup, "Back");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  // The back key is tied to the same object as the tap, so both ways out run the same destroy
  // action.
  BackKeyManager::SetBackKeyAction(back);
  return popup;
}

}  // namespace

// With open set, an existing popup is replaced; without it, the popup is reused and only its page
// changes. A page outside 0 to 2, a missing player or an offer that isn't running returns before
// anything is drawn.
void ProcessButtonPackageStorePart::SetMysteryDungeonPackage(int32_t page, bool open) {
  ProcessButton& ui = ControllerOf(*this);
  auto& offers = PartOf<ProcessButtonPackageOffersPart>(ui);
  const playerinfo* player = Player();
  if (player == nullptr || page < 0 || page > kLastPage) return;
  const std::string& slot = player->Data_string[Str::mysterydungeonPackageOn];
  // The fields are views into the player's own string, so that string must not change while they
  // are in use. Field 0 is the start time and field 2 the offer's state; at least three fields are
  // needed.
  const std::vector<std::string_view> f = net::SplitView(slot, '#');
  if (slot.empty() || f.size() < 3) return;
  const auto row = GDM::systemdataid::MysteryDungeonPackage;
  // The product differs by page: page 0 takes value2, and pages 1 and 2 take the next two columns.
  const int32_t b = net::Int32Or(Cell(row, PageColumn(Sys::value2, page)));
  // A state of "1" or "-1" rules the offer out, as does an empty start time.
  if (f[2] == "1" || f[2] == "-1" || f[0].empty()) return;
  const std::optional<int64_t> start = devicetime::Parse(f[0]);
  if (!start) return;
  // value1 counts hours: 24 adds 86400 to the start.
  const int64_t end = *start + net::Int64Or(Cell(row, Sys::value1)) * 3600;
  // Kept as text because the timer callback takes no arguments and parses this field on each tick.
  offers.DungeonPackageTime = mysterydungeon::DateTimeText(end);
  // The end itself is already too late: an offer ending at this very moment is not opened.
  if (end <= devicetime::Now()) return;

  eng::Object* popup = offers.MysteryDungeonPackageObj.get();
  if (open && popup != nullptr) {
    popup->destroy();
    // Clearing the pointer makes the block below create a new popup instead of filling the
    // destroyed one.
    popup = nullptr;
  }
  if (popup == nullptr) {
    popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("PurchaseEvent/MysteryDungeonPackage");
    if (popup == nullptr) return;
    offers.MysteryDungeonPackageObj = popup->handle();
  }
  selectedMysteryDungeonPackagePage = page;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(popup, "Close");
  click.AddOnClickEvent(close, "deletepopupobj", eng::ui::ObjectRef(popup));
  click.AddOnClickEvent(ui::FindAt(popup, "ProductWindow/BtnRule"), "OpenMysteryDungeonPackageRule");
  BackKeyManager::SetBackKeyAction(close);
  // The steps are relative, -1 and 1, so one binding made at opening serves all pages.
  if (open) {
    click.AddOnClickEvent(ui::FindAt(popup, "BtnLeft"), "MoveMysteryDungeonPackage", int32_t{-1});
    click.AddOnClickEvent(ui::FindAt(popup, "BtnRight"), "MoveMysteryDungeonPackage", int32_t{1});
  }
  // Page 0 has no left arrow and page 2 no right one, which keeps the arrows from asking for a
  // page out of range.
  ui::ShowAt(popup, "BtnLeft", page > 0);
  ui::ShowAt(popup, "BtnRight", page < kLastPage);

  GirlPicture(ui::FindAt(popup, "ProductWindow/Girl"),
              net::Int32Or(Cell(GDM::systemdataid::MysteryDungeonPackageGirl, PageColumn(Sys::value1, page))));
  eng::Object* grid = ui::FindAt(popup, "ProductWindow/ItemGrid");
  // A page move reuses the popup, so the rewards of the previous page have to leave the grid
  // first.
  side_screens::ClearGrid(grid);
  // Reward columns repeat every 3, so k = 2 reads its type 6 columns after rewardtype1 and its
  // value 6 after rewardvalue1.
  for (int32_t k = 0; k < 8 && grid != nullptr; ++k) {
    const std::string type(GDM::billingTemplate(b, static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * k)));
    const std::string value(GDM::billingTemplate(b, static_cast<Bill>(static_cast<int32_t>(Bill::rewardvalue1) + 3 * k)));
    // A gap is skipped and does not end the list, so later rewards still appear.
    if (type.empty() || value.empty()) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("PurchaseEvent/MysteryDungeonPackage_items", grid, false);
    if (item == nullptr) break;
    ui::SetLabelAt(item, "name", RewardName(type, value));
    if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
      game->SetSpriteAndNameForReactionReward(type, value, ui::FindAt(item, "ItemIcon"), nullptr, ui::FindAt(item, "Button"),
                                              false, UI::none);
    }
  }
  side_screens::Reposition(grid);
  ui::SetLabelAt(popup, "BtnPurchase/PriceText", packageoffers::PriceText(b));
  // Counts from the product of page 0, not from the page number. If page 0 sells row 40 and this
  // page row 42, the ribbon is 42 - 40 + 1 = 3.
  const int32_t ribbon = b - net::Int32Or(Cell(row, Sys::value2)) + 1;
  if (auto* texture = popup->find<eng::ui::Texture>("ProductWindow/PackageRibbon")) {
    texture->set_texture_name("ImgText/MysteryDungeonPackageTab" + std::to_string(ribbon));
  }
  eng::Object* buy = ui::FindAt(popup, "BtnPurchase");
  // Without this, a tap after a page move would also start the purchase of the page shown before.
  side_screens::ClearClicks(buy);
  click.AddOnClickEvent(buy, "SendBillingCheckInit", b);
  // One count-down: a page move or a rebuild restarts it instead of adding another.
  eng::Behaviour& owner = AsBehaviour(ui);
  owner.cancel_invoke(kTimer);
  owner.invoke_repeating(kTimer, 0, 1, [&offers] { offers.MysteryDungeonPackageTime(); });
}

void ProcessButtonPackageOffersPart::MoveMysteryDungeonPackage(int32_t movePage) {
  auto& shop = PartOf<ProcessButtonPackageStorePart>(ControllerOf(*this));
  // Passing false keeps the popup. A sum outside the pages is turned away by the range check
  // there, which leaves the current page selected.
  shop.SetMysteryDungeonPackage(shop.selectedMysteryDungeonPackagePage + movePage, false);
}

void ProcessButtonPackageOffersPart::MysteryDungeonPackageTime() {
  eng::Behaviour& owner = AsBehaviour(ControllerOf(*this));
  eng::Object* popup = MysteryDungeonPackageObj.get();
  const std::optional<int64_t> end = devicetime::Parse(DungeonPackageTime);
  // Closing the popup needs no cancel of its own: the next tick finds no popup and ends the timer.
  // An empty or unreadable end time stops it too.
  if (popup == nullptr || DungeonPackageTime.empty() || !end) return owner.cancel_invoke(kTimer);
  const int64_t now = devicetime::Now();
  ui::SetLabelAt(popup, "ProductWindow/Time", mysterydungeon::Countdown(*end - now));
  // At the exact end the count-down still shows a difference of 0; the first tick past it swaps in
  // the closing text and stops.
  if (now > *end) {
    ui::SetLabelAt(popup, "ProductWindow/Time", ui::Text("PB_TEXT_ENDSALING"));
    owner.cancel_invoke(kTimer);
  }
}

void ProcessButtonPackageOffersPart::OpenMysteryDungeonPackageRule() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* old = screens.MysteryDungeonPackageRuleObj.get()) old->destroy();
  OpenBackPopup(ui, "MysteryDungeon/MysteryPackageRule", screens.MysteryDungeonPackageRuleObj);
}

void ProcessButtonPackageStorePart::UpdateMysteryPackageAfterBuy() {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* popup = PartOf<ProcessButtonPackageOffersPart>(ui).MysteryDungeonPackageObj.get()) popup->destroy();
  // The lobby may not be open after the purchase; its package button is hidden only if it is.
  if (eng::Object* lobby = PartOf<ProcessButtonScreensPart>(ui).MysteryDungeonLobbyObj.get()) {
    ui::ShowAt(lobby, "BtnPackage", false);
  }
  PartOf<ProcessButtonMessagePart>(ui).MessageBoxMysteryDungeon(
      true, "", ui::Text("PB_TEXT_MYSTERYPACKAGEBUYTITLE"), ui::Text("PB_TEXT_MYSTERYPACKAGEBUYDESC"), "",
      eng::ui::click_entry(AsBehaviour(ui), ControllerHandlers(), "GoToFedex", {}));
}

void ProcessButtonPackageStorePart::ShowMysteryDungeonPackageInfo(std::string package) {
  ProcessButton& ui = ControllerOf(*this);
  auto& offers = PartOf<ProcessButtonPackageOffersPart>(ui);
  eng::Object* popup = OpenBackPopup(ui, "MysteryDungeon/MysteryDungeonEffectPopUp", offers.MysteryDungeonPackageInfoObj);
  // The argument completes the text key, so "2" looks up PB_TEXT_MYSTERYDUNGEONPACKAGEINFO2.
  ui::SetLabelAt(popup, "Message2", ui::Text("PB_TEXT_MYSTERYDUNGEONPACKAGEINFO" + package));
}
