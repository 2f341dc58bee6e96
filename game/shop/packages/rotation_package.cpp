// The rotation package page: the row on sale (or the next one, covered, while the sale has
// not begun), its special rewards of the first hours, its two count-downs; and the
// sub-event rotation page.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Rot = GameDataManager::rotationPackage_;
using Bill = GameDataManager::billingTemplate_;
using Girl = GameDataManager::somegirlTemplate_;
using Str = playerinfo::ST_characterdata_string;

// Seconds in a day: the sale times on this page are added and compared in whole seconds.
constexpr int64_t kDay = 86400;
// A timer's name is the key that pairs its invoke_repeating with its cancel_invoke, so starting
// and stopping must both use these constants.
constexpr const char* kSaleTimer = "UpdateRotationPackageRemainTime";
constexpr const char* kSpecialTimer = "UpdateRotationPackageSpecialRemainTime";
constexpr const char* kParticles[] = {"ProductWindow/Girl/Particle System (2)", "ProductWindow/Girl/Particle System (3)"};

// Looked up through the handle on each call and possibly null, because the count-downs can still
// fire after the page is closed; each caller tests the result before drawing.
eng::Object* Page(ProcessButton& ui) { return PartOf<ProcessButtonScreensPart>(ui).LobbyRotationPackageObj.get(); }

void ToLobby(ProcessButton& ui) { PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI_STATE::lobby, ""); }

// A row id from the player's text, within the table.
std::optional<int32_t> RowOf(std::string_view text) {
  const std::optional<int32_t> row = net::ReadInt32(text);
  // The range test comes first so that the cell is only read for a row inside the table. Row 0 is
  // refused, Rows() itself is already past the end, and a row with an empty `index` cell counts as
  // absent.
  if (!row || *row < 1 || *row >= GDM::rotationPackage.Rows() || GDM::rotationPackage(*row, Rot::index).empty()) {
    return std::nullopt;
  }
  return row;
}

// Serves both the special slots of the page and the single list items, so `page` is whichever
// object the two paths start from. The icon needs a live game manager and an existing target; the
// label is written regardless, so a missing icon does not cost the player the amount text.
void DrawReward(eng::Object* page, const std::string& icon, const std::string& label, std::string_view type,
                std::string_view value) {
  auto* game = LivePart<GameManagerRewardPart>();
  eng::Object* target = page != nullptr ? page->try_find(icon) : nullptr;
  if (game != nullptr && target != nullptr) {
    game->GetTypeReward(std::string(type), std::string(value), target, nullptr, target, nullptr, UI_STATE::RotationPackage,
                        "", nullptr, false, false);
  }
  ui::TrySetLabelAt(page, label, packages::GoodsAmountLabel(type, value));
}

// The covers of the special rewards of a layout ("2": one, "3": two).
std::vector<std::string> SpecialCovers(const std::string& layout) {
  // Any other layout, including "1" and the empty text left after the special time has run out,
  // has no covers, so loops over the result simply do nothing.
  if (layout == "2") return {"ProductWindow/Type2/VIPItem/Cover"};
  if (layout == "3") return {"ProductWindow/Type3/VIPItem1/Cover", "ProductWindow/Type3/VIPItem2/Cover"};
  return {};
}

// Switches all three layouts on each call, so exactly the chosen one stays visible whatever was
// shown before.
void ShowLayout(eng::Object* page, int32_t layout) {
  for (int32_t n = 1; n <= 3; ++n) ui::TryShowAt(page, "ProductWindow/Type" + std::to_string(n), n == layout);
}

void SetGirlPicture(eng::Object* page, std::string_view girlText) {
  auto* texture = page != nullptr ? page->try_find<eng::ui::Texture>("ProductWindow/Girl") : nullptr;
  if (texture == nullptr) return;
  const int32_t girl = net::Int32Or(girlText);
  const std::string_view picture = GDM::somegirlTemplate(girl, Girl::full_src);
  // The file name comes from table text, so an empty name, one containing a slash, or a key that
  // IsContentKey refuses never reaches the loader. The checks short-circuit, so the key is only
  // built for a name that passed the first two.
  const bool safe = !picture.empty() && picture.find('/') == std::string_view::npos &&
                    ui::IsContentKey("Girl_" + std::to_string(girl) + "/" + std::string(picture), "rotation package girl");
  const AssetRef loaded = safe ? ResourceLoader::Load_Character(girl, picture) : nullptr;
  const auto found = loaded != nullptr ? loaded->texture() : nullptr;
  // A failed load writes an empty name instead of returning early, so the picture of an earlier
  // girl cannot remain on the page.
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

}  // namespace

// Builds the page from the player's '#'-separated text: field 0 is the start time, field 2 the
// current row and field 3 the next row. It ends in one of three ways: back to the lobby when there
// is no usable row or the sale is over, a covered page without a purchase handler before the
// start, or a live page with its count-downs running.
void ProcessButtonPackagePagesPart::SetRotationPackageData() {
  ProcessButton& self = ControllerOf(*this);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const playerinfo* player = Player();
  const std::string slot = player != nullptr ? player->Data_string[Str::rotationPackage] : std::string();
  // The fields are views into `slot`, so that local copy has to outlive every use of them below.
  const std::vector<std::string_view> fields = net::SplitView(slot, '#');
  // With no player the text is empty and splits into too few fields, which takes the same way to
  // the lobby as a bad row.
  std::optional<int32_t> row = fields.size() >= 3 ? RowOf(fields[2]) : std::nullopt;
  if (!row) {
    ToLobby(self);
    return;
  }
  // The flag is a member and survives from the previous build, so it is reset before the start
  // time is examined.
  isWaitingRotationTime = false;
  const int64_t days = net::Int64Or(GDM::rotationPackage(*row, Rot::time));
  const int64_t specialHours = net::Int64Or(GDM::rotationPackage(*row, Rot::specialrewardtime));
  const int64_t grade = net::Int64Or(GDM::rotationPackage(*row, Rot::grade));
  const std::string type(GDM::rotationPackage(*row, Rot::type));

  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The prefab depends on the grade: 1 and 2 use the plain one, 3 and above the S one.
  screens.LobbyRotationPackageObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs(
      grade < 3 ? "PackageLobby/GirlRotationPackage" : "PackageLobby/GirlRotationPackageS");
  eng::Object* page = Page(self);
  if (page == nullptr) return;
  eng::Object* close = page->try_find("Close");
  packages::BindLobby(self, close);
  if (eng::Object* back = page->try_find("Back")) {
    packages::BindLobby(self, back);
    if (auto* button = back->get<eng::ui::Button>()) {
      eng::ui::ButtonColors colors = button->colors();
      // Zero colours for hover and press keep the large back area from flashing when it is
      // touched.
      colors.hover = colors.pressed = eng::ui::Color{0, 0, 0, 0};
      button->set_colors(colors);
    }
  }
  // The device's back key then does the same as the close button.
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
  ui::TrySetLabelAt(page, "ProductWindow/WarningText", ui::Text("PB_TEXT_ROTATIONWARNINGTEXT"));

  const std::optional<int64_t> start = devicetime::Parse(fields[0]);
  const int64_t now = devicetime::Now();
  // The end is the start plus whole days: 3 days give 259200 seconds. The exact end second still
  // counts as on sale, matching the `>=` test in UpdateRotationPackageRemainTime.
  if (!start || *start + days * kDay < now) {
    ToLobby(self);
    return;
  }
  if (*start > now) {
    ui::TryShowAt(page, "ProductWindow/Cover", true);
    for (const char* particle : kParticles) ui::TryShowAt(page, particle, false);
    // Without a next row named the current one is shown under the cover.
    if (const std::optional<int32_t> next = fields.size() >= 4 ? RowOf(fields[3]) : std::nullopt) row = next;
    // Later steps read this flag to leave the special count-down unstarted and to finish the page
    // through updateLobbyRotationPackage.
    isWaitingRotationTime = true;
  }

  static constexpr const char* kRibbons[] = {"", "GirlRotationPackageBasic", "GirlRotationPackageRare",
                                             "GirlRotationPackageSpecial"};
  // The grade is checked against 1 to 3 before it indexes the array; any other grade gives an
  // empty texture name.
  packages::SetTextureAt(page, "ProductWindow/PackageRibbon", "ImgText/", grade >= 1 && grade <= 3 ? kRibbons[grade] : "");
  // The end is kept as text and parsed again on every tick, so it must be set before the timer
  // starts. A start at midnight on the 1st with 3 days ends at midnight on the 4th.
  RotationPackageTime = packages::DateTimeText(*start + days * kDay);
  // Cancelled first because a rebuild can come while the previous count-down is running, and two
  // timers must not run under one name. The new one fires at once and then every second.
  AsBehaviour(self).cancel_invoke(kSaleTimer);
  AsBehaviour(self).invoke_repeating(kSaleTimer, 0, 1, [this] { UpdateRotationPackageRemainTime(); });
  packages::SetTextureAt(page, "ProductWindow/TitleImgText", "ImgText/", "girlRotationPackageName" + type);
  SetGirlPicture(page, GDM::rotationPackage(*row, Rot::girlID));

  const std::string_view specials[] = {GDM::rotationPackage(*row, Rot::rewardtype1),
                                       GDM::rotationPackage(*row, Rot::rewardtype2),
                                       GDM::rotationPackage(*row, Rot::rewardtype3)};
  // Counts the filled special slots, which decides the layout: one reward opens Type2 and two open
  // Type3, hence `count + 1` below.
  const int32_t count = static_cast<int32_t>(!specials[0].empty()) + static_cast<int32_t>(!specials[1].empty()) +
                        static_cast<int32_t>(!specials[2].empty());
  std::string goodsList = "ProductWindow/Type1/ItemGrid";
  AsBehaviour(self).cancel_invoke(kSpecialTimer);
  if (count == 1 || count == 2) {
    const int32_t layout = count + 1;
    LobbyRotationPackageType = std::to_string(layout);
    // The special window is counted in hours from the sale's start, not from when the page is
    // opened: 12 hours end 43200 seconds after the start.
    RotationPackageSpeciallTime = packages::DateTimeText(*start + specialHours * 3600);
    // Before the start the special timer must stay off: its end also lies ahead, so the first tick
    // would take the covers away again.
    if (isWaitingRotationTime) {
      for (const std::string& cover : SpecialCovers(LobbyRotationPackageType)) ui::TryShowAt(page, cover, true);
    } else {
      AsBehaviour(self).invoke_repeating(kSpecialTimer, 0, 1, [this] { UpdateRotationPackageSpecialRemainTime(); });
    }
    ShowLayout(page, layout);
    const std::string base = "ProductWindow/Type" + LobbyRotationPackageType;
    goodsList = base + "/ItemGrid";
    for (int32_t k = 1; k <= count; ++k) {
      const Rot typeCol = k == 1 ? Rot::rewardtype1 : Rot::rewardtype2;
      const Rot valueCol = k == 1 ? Rot::rewardvalue1 : Rot::rewardvalue2;
      if (GDM::rotationPackage(*row, typeCol).empty()) continue;
      // The single slot of layout 2 has no number in its path, while those of layout 3 are
      // VIPItem1 and VIPItem2.
      const std::string item = base + (layout == 2 ? "/VIPItem" : "/VIPItem" + std::to_string(k));
      DrawReward(page, item + "/ItemIcon", item + "/ItemNameText", GDM::rotationPackage(*row, typeCol),
                 GDM::rotationPackage(*row, valueCol));
    }
  } else {
    // No special reward, or three, for which no layout exists: the plain layout and no
    // special window, so nothing left over from an earlier row counts down.
    ShowLayout(page, 1);
    LobbyRotationPackageType = "1";
    RotationPackageSpeciallTime.clear();
  }

  const int32_t billing = net::Int32Or(GDM::rotationPackage(*row, Rot::billingindex));
  if (eng::Object* list = page->try_find(goodsList)) {
    for (int32_t k = 0; k < 8; ++k) {
      // Relies on the enum placing each reward's type column three after the previous one, with
      // the value columns spaced alike: k = 2 reads `rewardtype1` + 6, the third reward.
      // Reordering the billing columns breaks this without a compile error.
      const std::string_view kind = GDM::billingTemplate(billing, static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * k));
      // An empty slot is skipped and the loop goes on, so gaps between the eight rewards are
      // allowed.
      if (kind.empty()) continue;
      eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PackageLobby/GirlRotationPackage_items", list, false);
      if (item == nullptr) break;
      DrawReward(item, "ItemIcon", "name", kind,
                 GDM::billingTemplate(billing, static_cast<Bill>(static_cast<int32_t>(Bill::rewardvalue1) + 3 * k)));
    }
    packages::Relayout(list);
  }
  ui::TrySetLabelAt(page, "BtnPurchase/PriceText",
                    packages::Format("PB_TEXT_PRICEWITHCOMMA", {Util::ToPrice(net::Int64Or(GDM::billingTemplate(billing, Bill::price)))}));
  // Returns before the click is bound, so a page waiting for its start has no purchase handler.
  // The call also stops the sale timer started above, hides the button and writes the end-of-sale
  // text.
  if (isWaitingRotationTime) {
    updateLobbyRotationPackage();
    return;
  }
  click.AddOnClickEvent(page->try_find("BtnPurchase"), "SendBillingCheckInit", billing);
}

// Puts the page in its covered state, both after a purchase and for a sale that has not begun. The
// timers are cancelled before the page is looked up, so they stop even when it is gone, and no
// later tick overwrites the texts set here.
void ProcessButtonPackagePagesPart::updateLobbyRotationPackage() {
  ProcessButton& self = ControllerOf(*this);
  AsBehaviour(self).cancel_invoke(kSaleTimer);
  AsBehaviour(self).cancel_invoke(kSpecialTimer);
  eng::Object* page = Page(self);
  if (page == nullptr) {
    ToLobby(self);
    return;
  }
  ui::TryShowAt(page, "ProductWindow/Cover", true);
  const std::string ended = ui::Text("PB_TEXT_ENDSALING");
  ui::TrySetLabelAt(page, "ProductWindow/Time", ended);
  // The type is empty once the special count-down has finished and written its own closing text;
  // layout 1 has no special window to mark.
  if (!LobbyRotationPackageType.empty() && LobbyRotationPackageType != "1") {
    ui::TrySetLabelAt(page, "ProductWindow/Type" + LobbyRotationPackageType + "/Time", ended);
  }
  for (const char* particle : kParticles) ui::TryShowAt(page, particle, false);
  ui::TryShowAt(page, "BtnPurchase", false);
}

void ProcessButtonPackagePagesPart::UpdateRotationPackageRemainTime() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* page = Page(self);
  const std::optional<int64_t> end = devicetime::Parse(RotationPackageTime);
  const int64_t now = devicetime::Now();
  // With the page closed or the end time unreadable there is nothing to draw, so the timer stops
  // itself instead of ticking on every second.
  if (page == nullptr || !end) {
    RotationPackageTime.clear();
    AsBehaviour(self).cancel_invoke(kSaleTimer);
    return;
  }
  // At the exact end second the remaining time is zero and the sale still runs; the cover comes
  // with the next tick.
  if (*end >= now) {
    ui::TrySetLabelAt(page, "ProductWindow/Time",
                      packages::Format("PB_TEXT_ATTENDANCEREMAINTIME", {packages::HoursMinutesSeconds(*end - now)}));
    return;
  }
  ui::TryShowAt(page, "ProductWindow/Cover", true);
  ui::TrySetLabelAt(page, "ProductWindow/Time", ui::Text("PB_TEXT_ENDSALING"));
  RotationPackageTime.clear();
  AsBehaviour(self).cancel_invoke(kSaleTimer);
}

void ProcessButtonPackagePagesPart::UpdateRotationPackageSpecialRemainTime() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* page = Page(self);
  const std::optional<int64_t> end = devicetime::Parse(RotationPackageSpeciallTime);
  if (page == nullptr || !end) {
    RotationPackageSpeciallTime.clear();
    LobbyRotationPackageType.clear();
    AsBehaviour(self).cancel_invoke(kSpecialTimer);
    return;
  }
  const int64_t now = devicetime::Now();
  // The path is built while the type is still set, since the ending branch clears it.
  const std::string label = "ProductWindow/Type" + LobbyRotationPackageType + "/Time";
  if (*end >= now) {
    // Repeated on each tick, which also uncovers the slots on the first one.
    for (const std::string& cover : SpecialCovers(LobbyRotationPackageType)) ui::TryShowAt(page, cover, false);
    ui::TrySetLabelAt(page, label, packages::Format("PB_TEXT_ROTATIONREMAINTIME", {packages::HoursMinutesSeconds(*end - now)}));
    return;
  }
  ui::TrySetLabelAt(page, label, ui::Text("PB_TEXT_EVENTBUFFTIMEREND"));
  // Must come before the type is cleared, because SpecialCovers finds the covers by it and returns
  // none for an empty text.
  for (const std::string& cover : SpecialCovers(LobbyRotationPackageType)) ui::TryShowAt(page, cover, true);
  RotationPackageSpeciallTime.clear();
  LobbyRotationPackageType.clear();
  AsBehaviour(self).cancel_invoke(kSpecialTimer);
}

void ProcessButtonPackagePagesPart::OpenSubEventRotationPackage(std::string originIndex) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // Any popup still open is destroyed first, as the handle assigned next would otherwise lose
  // track of it.
  if (eng::Object* old = screens.SubEventRotationPackageObj.get()) old->destroy();
  screens.SubEventRotationPackageObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PackageLobby/GlobalPackage");
  eng::Object* page = screens.SubEventRotationPackageObj.get();
  if (page == nullptr) return;
  const int32_t first = net::Int32Or(originIndex);
  PartOf<ProcessButtonBillingPart>(*this).OpenBillingGlobalPackage(page, first, 3, 5, UI_STATE::SubEventRotationPackage, "");
  eng::Object* close = page->try_find("Close");
  // Passing true selects the sub-event popup as the one this close destroys.
  PartOf<ProcessButtonPackageOffersPart>(self).AddGlobalPackageClose(close, true);
  ui::TrySetLabelAt(page, "PackageName", GDM::GetBillingTemplateTextData(first, static_cast<int32_t>(Bill::Title)));
  ui::TryShowAt(page, "Warning1", false);
  ui::TryShowAt(page, "Date", true);
  const std::string& scheduleRow = RunningEventsOf(self).rankingeventschduleindex2;
  // An unreadable schedule row falls back to -1 rather than to a real row's number, so no other
  // event's end date is shown by mistake.
  const std::optional<int64_t> end =
      devicetime::Parse(GDM::rankingeventschedule2.Cell(net::Int32Or(scheduleRow, -1), 2));
  const std::string date = end ? devicetime::DateText(*end) : std::string();
  // Month and day are cut from positions 5 and 8 of the date and pass through a number to drop
  // leading zeros: "2024-03-07" gives 3 and 7. The empty test is needed because substr throws when
  // its start lies beyond the text; without a date both values stay blank.
  ui::TrySetLabelAt(page, "Date",
                    packages::Format("PB_TEXT_PACKUNTILSOMEDAY",
                                     {date.empty() ? "" : std::to_string(net::Int32Or(std::string_view(date).substr(5, 2))),
                                      date.empty() ? "" : std::to_string(net::Int32Or(std::string_view(date).substr(8, 2)))}));
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
}
