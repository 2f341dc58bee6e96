// The diamond package store: the normal and the event daily store, each a recycled list
// whose entries show a row's price, purchases left, buy button and goods.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/net/game_manager_access.h"
#include "game/shop/package_cells.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/time_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;
using Normal = GameDataManager::dailyStoreNormal_;
using Event = GameDataManager::dailyStoreEvent_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;

// From this hour on the event store's priced offers show their time limit.
constexpr int32_t kTimeLimitHour = 22;

// The string is built here because the table columns come as views while GetString is handed an
// owned string.
std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

// The handle is read afresh on each call, so switchdiapackage can ask again after ChangeUI and
// find a screen made in between. It gives null when there is none, and callers check for that.
eng::Object* Screen(ProcessButton& self) { return PartOf<ProcessButtonScreensPart>(self).diapackageobj.get(); }

// The columns both store tables share, in the same places.
template <typename Table>
struct StoreRow {
  using Col = typename Table::Column;
  // Held by reference, so a StoreRow is cheap to make for each row but must not outlive its table.
  const Table& table;
  int32_t row;
  std::string_view operator()(Col col) const { return table(row, col); }
};
// StoreRow has no constructor to deduce from; this guide lets callers write StoreRow{table, row}
// without naming the table's type.
template <typename Table>
StoreRow(const Table&, int32_t) -> StoreRow<Table>;

// The purchase count of a row in its count slot; nothing when the slot is too short.
std::optional<std::string_view> Bought(const std::string& counts, std::string_view typeindex) {
  // The slot holds one count per typeindex, split by '#': with "0#2#1", typeindex "1" gives "2"
  // and typeindex "3" gives nothing. The result is a view into `counts`, which must stay alive and
  // unchanged while it is used.
  const std::vector<std::string_view> fields = net::SplitView(counts, '#');
  const std::optional<int64_t> at = net::ReadInt64(typeindex);
  if (!at || *at < 0 || static_cast<size_t>(*at) >= fields.size()) return std::nullopt;
  return fields[static_cast<size_t>(*at)];
}

// A free diamond offer with purchases left.
template <typename Table>
bool FreeOfferLeft(const StoreRow<Table>& r, const std::string& counts) {
  using Col = typename Table::Column;
  // Both columns are compared as text, so only a price written exactly "0" counts as free.
  if (r(Col::pricetype) != "3" || r(Col::pricevalue) != "0") return false;
  const std::optional<std::string_view> bought = Bought(counts, r(Col::typeindex));
  // A missing count means no free offer. With a limit of 3, a count of 2 passes and a count of 3
  // does not.
  return bought && net::Int64Or(*bought) < net::Int64Or(r(Col::limitcount));
}

// Steps shared by both lists up to the buy button; the purchase count, or nothing when the
// count slot is too short for the row (the entry then stops after its price).
template <typename Table>
std::optional<int64_t> DrawCommon(ProcessButton& self, eng::Object& item, const StoreRow<Table>& r,
                                  const std::string& counts) {
  using Col = typename Table::Column;
  ui::SetLabelAt(&item, "title", Translate(r(Col::titledesc_key)));
  ui::ShowAt(&item, "pricetype", true);
  ui::SetSpriteAt(&item, "pricetype", PartOf<ProcessButtonContentPart>(self).rewardtypename(r(Col::pricetype)));
  ui::SetLabelAt(&item, "pricetype/value", std::string(r(Col::pricevalue)));
  ui::ShowAt(&item, "remaincount", true);
  // Cleared before the count is read: a recycled entry must not keep the buy button of the
  // row it showed before, even when this row's count is missing.
  if (auto* button = item.find<eng::ui::Button>("Button")) {
    // With the handlers gone, an entry that stops early has a button that does nothing. The
    // callers bind a new one only after this function has returned a count.
    button->on_click().clear();
    button->set_tween_target(nullptr);
  }
  const std::optional<std::string_view> bought = Bought(counts, r(Col::typeindex));
  if (!bought) return std::nullopt;
  // The first number is what was bought, not what is left: 2 bought of 5 reads "2 / 5".
  ui::SetLabelAt(&item, "remaincount/Label", std::string(*bought) + " / " + std::string(r(Col::limitcount)));
  ui::SetLabelAt(&item, "Button/Label", Translate("PB_TEXT_BUY"));
  return net::Int64Or(*bought);
}

// The same test as FreeOfferLeft, but on the count DrawCommon has already parsed. The dot is set
// either way, so a recycled entry loses the one its former row had.
template <typename Table>
void DrawFreeDot(eng::Object& item, const StoreRow<Table>& r, int64_t bought) {
  using Col = typename Table::Column;
  const bool free = r(Col::pricetype) == "3" && r(Col::pricevalue) == "0";
  ui::TryShowAt(&item, "Button/RedDot", free && bought < net::Int64Or(r(Col::limitcount)));
}

// Binds the buy button to the confirm popup for a single purchase. The popup's argument joins the
// table row and the tab, so row 7 of the normal store gives "7,1". It is the table row, not the
// entry's place in the list.
void AskOne(ProcessButton& self, eng::Object& item, int32_t row, const char* tab) {
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(
      item.find("Button"), "askpopupcheck", eng::ui::ObjectRef(item.find("Button/PressEffect")),
      ProcessButtonConfirmPart::eAskType::dailystore, std::to_string(row) + "," + tab);
}

// Builds or refreshes one recycled list of `count` entries.
void FillList(ProcessButton& self, eng::Object& screen, std::string_view grid, std::string_view entryTemplate,
              int32_t count, void (ProcessButtonDiaStorePart::*refresh)(eng::ui::ObjectRef, int32_t)) {
  eng::Object* gridObject = screen.find(grid);
  auto* list = gridObject != nullptr ? gridObject->get<ScrollWrapper>() : nullptr;
  if (list == nullptr) return;
  list->ScrollView(screen.find<eng::ui::ScrollView>("NormalScroll"));
  // A list without items is spawned and given its callback; one that has items is only resized and
  // redrawn.
  if (list->ItemSize() == 0) {
    // The callback keeps only the method pointer and looks up the live part at each call, so it
    // holds no reference to `self` that could go stale.
    list->SetRefreshCallback([refresh](eng::Object& item, int32_t at) {
      if (auto* live = LivePart<ProcessButtonDiaStorePart>()) (live->*refresh)(item.handle(), at);
    });
    list->SpawnNewList(PartOf<ProcessButtonHelpersPart>(self).GetPrefab(entryTemplate), count, 0);
  } else {
    // The size goes first, so the redraw asks for entries within the new count.
    // UpdatediaBuyPackage has refilled the row lists by then.
    list->Resize(count);
    list->RefreshAllItems();
  }
}

}  // namespace

void ProcessButtonDiaStorePart::switchdiapackage(std::string tab) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // The screen is opened only if it does not exist yet; on an open screen the call just changes
  // tabs.
  if (Screen(self) == nullptr) PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::diapackage, "");
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  // Everything is switched off before one tab is switched on, so the two lists are never left
  // shown together. A `tab` other than "1" or "2" leaves both hidden and returns below.
  for (const char* path : {"Over/On", "Day/On", "NormalScroll/Grid", "NormalScroll/Grid2"}) ui::ShowAt(screen, path, false);
  const char* list = nullptr;
  if (tab == "1") {
    if (eng::Object* fx = ui::FindAt(screen, "Day/PressEffect")) Util::PlayParticle(*fx);
    ui::ShowAt(screen, "Day/On", true);
    list = "NormalScroll/Grid";
  } else if (tab == "2") {
    if (eng::Object* fx = ui::FindAt(screen, "Over/PressEffect")) Util::PlayParticle(*fx);
    ui::ShowAt(screen, "Over/On", true);
    list = "NormalScroll/Grid2";
  }
  if (list == nullptr) return;
  ui::ShowAt(screen, list, true);
  // The lists share the scroll view: the one shown takes it back at its start.
  if (auto* wrapper = screen->find(list)->get<ScrollWrapper>(); wrapper != nullptr && wrapper->ItemSize() > 0) {
    wrapper->SetProgress(0, false);
  }
}

// Refreshes the whole store from the tables and the player's counts: the crystal balance, the row
// lists, the tabs' dots and both scroll lists. The row lists must be filled before FillList runs,
// because the refresh callbacks turn an entry's place into a table row through them.
void ProcessButtonDiaStorePart::UpdatediaBuyPackage() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  const playerinfo* player = Player();
  if (screen == nullptr || player == nullptr) return;
  ui::SetLabelAt(screen, "Banner/mycrystal",
                 std::to_string(PartOf<ProcessButtonContentPart>(self).userintdata(Int::crystal)));
  const std::string& group = RunningEventsOf(self).dailyStore;
  // Each tab's free-offer dot is worked out over all of its rows.
  bool freeNormal = false;
  bool freeEvent = false;
  diaBuyPackageList.clear();
  for (int32_t row = 1; row < GDM::dailyStoreNormal.Rows(); ++row) {
    // The first row with an empty index ends the table; rows after it are not read.
    if (GDM::dailyStoreNormal(row, Normal::index).empty()) break;
    diaBuyPackageList.push_back(row);
    freeNormal = freeNormal || FreeOfferLeft(StoreRow{GDM::dailyStoreNormal, row}, player->Data_string[Str::dailystore]);
  }
  diaBuyPackageList2.clear();
  for (int32_t row = 1; row < GDM::dailyStoreEvent.Rows(); ++row) {
    if (GDM::dailyStoreEvent(row, Event::index).empty()) break;
    // Rows of other groups are skipped, not treated as the end. If rows 1 to 3 have types "1",
    // "2", "2" and the group is "2", the list holds 2 and 3, so entry 0 shows row 2.
    if (GDM::dailyStoreEvent(row, Event::type) != group) continue;
    diaBuyPackageList2.push_back(row);
    freeEvent = freeEvent || FreeOfferLeft(StoreRow{GDM::dailyStoreEvent, row}, player->Data_string[Str::dailyStoreEvent]);
  }
  ui::TryShowAt(screen, "Day/RedOn", freeNormal);
  ui::TryShowAt(screen, "Over/RedOn", freeEvent);
  // Both lists size the one scroll view: the tab on show goes last, so its size stands.
  const auto normal = [&] {
    FillList(self, *screen, "NormalScroll/Grid", "PurchaseEvent/DiaStoreSingle_item",
             static_cast<int32_t>(diaBuyPackageList.size()), &ProcessButtonDiaStorePart::OnRefreshBuyPackage1);
  };
  const auto event = [&] {
    FillList(self, *screen, "NormalScroll/Grid2", "PurchaseEvent/ChargeReward_item",
             static_cast<int32_t>(diaBuyPackageList2.size()), &ProcessButtonDiaStorePart::OnRefreshBuyPackage2);
  };
  eng::Object* second = screen->find("NormalScroll/Grid2");
  // The second grid's own active flag, which switchdiapackage sets, tells which tab is on show.
  // When that grid is missing or hidden, the normal list goes last.
  if (second != nullptr && second->active_self()) {
    normal();
    event();
  } else {
    event();
    normal();
  }
}

void ProcessButtonDiaStorePart::OnRefreshBuyPackage1(eng::ui::ObjectRef obj, int32_t Index) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* item = obj.get();
  const playerinfo* player = Player();
  // The index is checked against the current list, which UpdatediaBuyPackage clears and refills.
  if (item == nullptr || player == nullptr || Index < 0 || static_cast<size_t>(Index) >= diaBuyPackageList.size()) return;
  const int32_t row = diaBuyPackageList[static_cast<size_t>(Index)];
  const StoreRow r{GDM::dailyStoreNormal, row};
  const std::optional<int64_t> bought = DrawCommon(self, *item, r, player->Data_string[Str::dailystore]);
  if (!bought) return;
  if (!r(Normal::rewardtype1).empty() && !r(Normal::rewardvalue1).empty()) {
    // The most that can be bought at once is the smaller of purchases left and purchases
    // affordable. With a limit of 5, 2 bought, 1000 owned and a price of 400, 3 are left and 2
    // affordable, so the count popup gets 2.
    const int64_t left = net::Int64Or(r(Normal::limitcount)) - *bought;
    const int64_t owned = PartOf<ProcessButtonContentPart>(self).getintdatacountbygoodstype(r(Normal::pricetype));
    const int64_t price = net::Int64Or(r(Normal::pricevalue));
    // A price of 0 counts as 0 affordable. That avoids dividing by zero and sends free offers to
    // the single-purchase popup below.
    const int64_t affordable = price != 0 ? owned / price : 0;
    const int64_t n = affordable < left ? affordable : left;
    if (n > 1) {
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item->find("Button"), "ClickCountShopAll",
                                                           std::string(r(Normal::rewardtype1)), std::to_string(n),
                                                           std::to_string(row), std::string("1"));
    } else {
      AskOne(self, *item, row, "1");
    }
  }
  DrawFreeDot(*item, r, *bought);
  eng::Object* grid = item->find("Grid");
  if (grid == nullptr) return;
  const std::vector<eng::Object*> cells = shopcells::TenCells(self, *grid);
  for (size_t j = 0; j < cells.size(); ++j) {
    // A normal row sells one kind of goods, so the first cell is drawn and the others are hidden,
    // whatever a recycled entry showed before.
    if (j == 0) {
      shopcells::DrawStoreCell(self, *cells[j], r(Normal::rewardtype1), r(Normal::rewardvalue1));
      // The description is written only if DrawStoreCell left the cell shown.
      if (cells[j]->active_self()) {
        ui::SetLabelAt(item, "Desc", PartOf<ProcessButtonContentPart>(self).rewardtypedesc(r(Normal::rewardtype1)));
      }
    } else {
      cells[j]->set_active(false);
    }
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// Draws an event entry. Unlike the normal store, it offers one purchase at a time and fills its
// cells from successive reward columns.
void ProcessButtonDiaStorePart::OnRefreshBuyPackage2(eng::ui::ObjectRef obj, int32_t Index) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* item = obj.get();
  const playerinfo* player = Player();
  if (item == nullptr || player == nullptr || Index < 0 || static_cast<size_t>(Index) >= diaBuyPackageList2.size()) {
    return;
  }
  const int32_t row = diaBuyPackageList2[static_cast<size_t>(Index)];
  const StoreRow r{GDM::dailyStoreEvent, row};
  ui::SetLabelAt(item, "title", Translate(r(Event::titledesc_key)));
  for (const char* path : {"HpBorder", "HpBack", "gageback", "Gage"}) ui::ShowAt(item, path, false);
  const int64_t now = devicetime::Now();
  // Compares the seconds since the start of the day with 22 * 3600 = 79200: at 21:59:59 the value
  // is 79199 and the text is hidden, at 22:00:00 the limit is reached.
  if (now - timetext::StartOfDay(now) < kTimeLimitHour * 3600) {
    ui::ShowAt(item, "TitmeText", false);
  } else if (r(Event::pricevalue) != "0") {
    ui::ShowAt(item, "TitmeText", true);
    ui::SetLabelAt(item, "TitmeText", Translate("PB_TEXT_SHOP_TIMELIMITE"));
  }
  const std::optional<int64_t> bought = DrawCommon(self, *item, r, player->Data_string[Str::dailyStoreEvent]);
  if (!bought) return;
  AskOne(self, *item, row, "2");
  DrawFreeDot(*item, r, *bought);
  eng::Object* grid = item->find("Grid");
  if (grid == nullptr) return;
  const std::vector<eng::Object*> cells = shopcells::TenCells(self, *grid);
  for (size_t j = 0; j < cells.size(); ++j) {
    // Reward types and values alternate in the column enum, so each cell steps by two: cell 0
    // reads rewardtype1 and cell 3 the column six places on. The enum order of these columns must
    // stay as it is.
    const auto typeCol = static_cast<Event>(static_cast<int32_t>(Event::rewardtype1) + 2 * static_cast<int32_t>(j));
    const auto valueCol = static_cast<Event>(static_cast<int32_t>(Event::rewardvalue1) + 2 * static_cast<int32_t>(j));
    shopcells::DrawStoreCell(self, *cells[j], r(typeCol), r(valueCol));
  }
  // Laid out last, once each cell has been drawn.
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}
