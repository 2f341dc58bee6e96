// The daily charge screen: the day tab's packages that unlock with today's charged
// crystals, and the continuity tab's rewards for the days on which the player charged.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/net/request_kinds.h"
#include "game/shop/package_cells.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/store_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;
using Pack = GameDataManager::dailypackage_;
using Charge = GameDataManager::dailycharge_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using RP = ProcessButtonRedPointPart::redpointtype_;

// The list keeps at least this many entries; those past the packages draw nothing.
constexpr int32_t kDayEntries = 12;
// The store tutorial's trigger mission, which points at the first package.
constexpr int64_t kStoreTutorialMission = 110;

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

// Null when the screen is not open, so callers have to test the result and ask again after a
// screen change.
eng::Object* Screen(ProcessButton& self) { return PartOf<ProcessButtonScreensPart>(self).dailypackageobj.get(); }

// A position outside the text gives '\0', which equals neither '0' nor '1'. With "01", position 1
// gives '1' and position 2 gives '\0', so a short text never reads as a set or a cleared flag.
char FlagAt(std::string_view flags, int64_t at) {
  return at >= 0 && static_cast<size_t>(at) < flags.size() ? flags[static_cast<size_t>(at)] : '\0';
}

}  // namespace

// Group "1" stands in only while no ranking event is loaded. Once one is, its own group is
// returned as it is, even when empty.
std::string ProcessButtonDailyChargePart::DailyPackageGroup() const {
  const auto& events = RunningEventsOf(*this);
  return events.rankingeventindex.empty() ? std::string("1") : events.dailyPackage;
}

// The store setting wins over the running event. forDrawing changes only the case where both are
// empty: drawing then falls back to group "1", while requests pass false and send the empty group
// as it is.
std::string ProcessButtonDailyChargePart::DailyChargeGroup(bool forDrawing) const {
  const GameManagerStoreSettingsPart* game = LivePart<GameManagerStoreSettingsPart>();
  if (game != nullptr && !game->dailyCharge_new.empty()) return game->dailyCharge_new;
  const std::string& charge = RunningEventsOf(*this).dailyCharge;
  if (forDrawing && charge.empty()) return "1";
  return charge;
}

// Opens the screen if needed and shows one of its two tabs. Tab "1" only shows its list, while tab
// "2" also sends a getdailycharge request. Any other tab value leaves both lists hidden. The paper
// sound plays only when firstEnter is 0.
void ProcessButtonDailyChargePart::switchdailypackage(std::string tab, int32_t firstEnter) {
  ProcessButton& self = ControllerOf(*this);
  if (firstEnter == 0) SoundManager::Instance().Play(SoundType::paper01);
  if (Screen(self) == nullptr) PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::dailypackage, "");
  // Looked up again because ChangeUI may just have created the screen, or may have left it closed.
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  // Both tabs are switched off first, so at most one highlight and one list are visible
  // afterwards.
  for (const char* path : {"Day/On", "Continuity/On", "NormalScroll/Grid", "NormalScroll/Grid2"}) {
    ui::ShowAt(screen, path, false);
  }
  if (tab == "1") {
    if (eng::Object* fx = ui::FindAt(screen, "Day/PressEffect")) Util::PlayParticle(*fx);
    ui::ShowAt(screen, "Day/On", true);
    ui::ShowAt(screen, "NormalScroll/Grid", true);
  } else if (tab == "2") {
    if (eng::Object* fx = ui::FindAt(screen, "Continuity/PressEffect")) Util::PlayParticle(*fx);
    ui::ShowAt(screen, "Continuity/On", true);
    ui::ShowAt(screen, "NormalScroll/Grid2", true);
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::getdailycharge, DailyChargeGroup(false),
                                                           "", false);
  }
  // Both lists sit under the same scroll view, so without this the new tab would keep the scroll
  // position of the old one.
  if (auto* scroll = screen->find<eng::ui::ScrollView>("NormalScroll")) scroll->set_drag_amount({0, 0});
}

// Refreshes the day tab: loads the running event if it is missing, collects the table rows of the
// current group, creates or redraws the list, then scrolls it. Each path that reaches the list
// ends by updating the red points.
void ProcessButtonDailyChargePart::UpdateDailyCharge() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  const playerinfo* player = Player();
  if (screen == nullptr || player == nullptr) return;
  auto& events = RunningEventsOf(self);
  if (events.rankingeventindex.empty()) runningevents::SetRankingEvent1(self);
  if (events.dailyPackage.empty()) {
    events.setDailyPackageDataAtAdmin = false;
    runningevents::SetRankingEvent1(self);
  }
  ui::SetLabelAt(screen, "CurrentCharge", std::to_string(player->Data_int[Int::dailychargecrystal]));

  const std::string group = DailyPackageGroup();
  // Maps list entries to table rows for OnRefreshDailyCharge, so it must be complete before the
  // list is spawned or refreshed. If the group owns rows 3, 4 and 7, entry 2 draws row 7.
  dailyChargeList.clear();
  for (int32_t row = 1; row < GDM::dailypackage.Rows(); ++row) {
    // The first row with an empty index ends the table; rows of other groups are merely passed
    // over.
    if (GDM::dailypackage(row, Pack::index).empty()) break;
    if (GDM::dailypackage(row, Pack::type) == group) dailyChargeList.push_back(row);
  }

  const auto [p, m] = shop::DailyPackageMoveOf(player->Data_string[Str::dailycharge]);
  eng::Object* gridObject = screen->find("NormalScroll/Grid");
  auto* list = gridObject != nullptr ? gridObject->get<ScrollWrapper>() : nullptr;
  if (list == nullptr) return;
  list->ScrollView(screen->find<eng::ui::ScrollView>("NormalScroll"));
  auto& helpers = PartOf<ProcessButtonHelpersPart>(self);
  auto& red = PartOf<ProcessButtonRedPointPart>(self);
  const eng::ui::ObjectRef scroll(screen->find("NormalScroll"));
  // A p of 11 or less gives 12 entries, and a p of 12 gives 13.
  const int32_t entries = p > kDayEntries - 1 ? p + 1 : kDayEntries;
  // The entries are spawned only once. Later calls resize the list and redraw it, so the callback
  // is set a single time.
  if (list->ItemSize() == 0) {
    // The part is looked up on each call, not captured, so a refresh that comes after the part has
    // gone does nothing.
    list->SetRefreshCallback([](eng::Object& item, int32_t at) {
      if (auto* live = LivePart<ProcessButtonDailyChargePart>()) live->OnRefreshDailyCharge(item.handle(), at);
    });
    list->SpawnNewList(helpers.GetPrefab("PurchaseEvent/ChargeReward_item"), entries, 0);
  } else {
    list->Resize(entries);
    list->RefreshAllItems();
    // This path scrolls in its own way and returns, so it has to update the red points itself.
    if (p > kDayEntries - 1) {
      helpers.MoveScroll(scroll, true, p + 1, p, 7, false, 0, 1);
      red.updateredpoint();
      return;
    }
  }
  if (m > 0) {
    const float cell = std::abs(list->Grid().cellHeight);
    // The first number passed is at least 10: a p of 5 passes 10, and a p of 11 passes 11. The
    // scroll position is left alone when m is 0.
    helpers.MoveScroll(scroll, true, p < kDayEntries - 1 ? 10 : p, m, 7, false, cell, 1);
  }
  red.updateredpoint();
}

// Draws one list entry, called by the list with a position in dailyChargeList and not with a table
// row. An entry beyond the packages returns before anything on it is touched. Since the list
// redraws its entries, each state set here has to be set both ways.
void ProcessButtonDailyChargePart::OnRefreshDailyCharge(eng::ui::ObjectRef obj, int32_t Index) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* item = obj.get();
  const playerinfo* player = Player();
  if (item == nullptr || player == nullptr || Index < 0 || static_cast<size_t>(Index) >= dailyChargeList.size()) return;
  const int32_t r = dailyChargeList[static_cast<size_t>(Index)];
  if (GDM::dailypackage(r, Pack::index).empty()) return;
  const int64_t c = player->Data_int[Int::dailychargecrystal];
  const int64_t need = net::Int64Or(GDM::dailypackage(r, Pack::needdia));
  const std::string& flags = player->Data_string[Str::dailycharge];
  // A todayindex that cannot be read becomes -1, for which FlagAt returns '\0', so the package
  // counts as not yet taken.
  const char flag = FlagAt(flags, net::Int64Or(GDM::dailypackage(r, Pack::todayindex), -1));

  ui::SetLabelAt(item, "title", Translate(GDM::dailypackage(r, Pack::titledesc_key)));
  std::string gauge = std::to_string(c) + "/" + std::to_string(need);
  auto* button = item->find<eng::ui::Button>("Button");
  // Below the needed amount the button invites the player to charge; from that amount on, it
  // offers the reward or shows it as taken.
  if (c < need) {
    ui::SetLabelAt(item, "Button/Label", Translate("PB_TEXT_CHARGE"));
    if (button != nullptr) button->set_state_colors(shopcells::kChargeColor);
  } else {
    // Caps the text at the goal: 250 charged of 100 needed reads "100/100", not "250/100".
    gauge = std::to_string(need) + "/" + std::to_string(need);
    const bool taken = flag == '1';
    ui::SetLabelAt(item, "Button/Label", Translate(taken ? "PB_TEXT_FINISHED" : "PB_TEXT_GETREWARD"));
    if (button != nullptr) button->set_state_colors(taken ? shopcells::kGreen : shopcells::kRed);
  }
  ui::ShowAt(item, "gageback", false);
  auto* back = item->find<eng::ui::Sprite>("gageback");
  auto* bar = item->find<eng::ui::Sprite>("Gage");
  if (back != nullptr && bar != nullptr) {
    const int64_t whole = static_cast<int64_t>(back->width());
    // Multiplying before dividing keeps the fraction in whole numbers: a width of 200 with 30 of
    // 100 charged gives 60. The minimum stops the bar at full width, and a need of 0 gives an
    // empty bar without dividing by zero.
    bar->set_width(need > 0 ? static_cast<float>(std::min(whole, c * whole / need)) : 0.0f);
  }
  ui::SetLabelAt(item, "Gage/Label", gauge);
  if (button != nullptr) {
    button->set_tween_target(nullptr);
    // Redrawing an entry binds its click again, so the old handlers must go first; otherwise one
    // tap would also send the requests bound by earlier draws.
    button->on_click().clear();
  }
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item->find("Button"), "OnClickDailyPackage",
                                                       eng::ui::ObjectRef(item->find("Button/PressEffect")),
                                                       std::string(GDM::dailypackage(r, Pack::index)));
  // Shown only on table row 1, during the tutorial mission, while flag 1 is exactly '0'. A flag
  // text too short to hold that position hides it.
  ui::ShowAt(item, "Button/tutorialeffect",
             r == 1 && player->Data_int[Int::triggermissionid] == kStoreTutorialMission && FlagAt(flags, 1) == '0');

  eng::Object* grid = item->find("Grid");
  if (grid == nullptr) return;
  const std::vector<eng::Object*> cells = shopcells::TenCells(self, *grid);
  const std::vector<std::string_view> special = net::SplitView(GDM::dailypackage(r, Pack::pointRewardTypeValue), '#');
  for (size_t j = 0; j < cells.size(); ++j) {
    // The type and value columns are read with a step of two: cell 0 uses rewardtype1 and cell 3
    // the column six places after it. Reordering these columns in the enumeration would break
    // this.
    const auto typeCol = static_cast<Pack>(static_cast<int32_t>(Pack::rewardtype1) + 2 * static_cast<int32_t>(j));
    const auto valueCol = static_cast<Pack>(static_cast<int32_t>(Pack::rewardvalue1) + 2 * static_cast<int32_t>(j));
    // The special positions count from 1 and are compared as text: "1#3" marks cells 0 and 2.
    const bool isSpecial = std::find(special.begin(), special.end(), std::to_string(j + 1)) != special.end();
    shopcells::DrawDailyPackageCell(self, *cells[j], GDM::dailypackage(r, typeCol), GDM::dailypackage(r, valueCol),
                                    isSpecial);
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// Runs when an entry's button is tapped. index is the table's own index text, bound by
// OnRefreshDailyCharge, not the position in the list. It only plays the effects and sends the
// request; the entry keeps its look until it is drawn again.
void ProcessButtonDailyChargePart::OnClickDailyPackage(eng::ui::ObjectRef obj, std::string index) {
  SoundManager::Instance().Play(SoundType::Button12);
  if (eng::Object* fx = obj.get()) Util::PlayParticle(*fx);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::dailypackage, std::move(index), "", false);
}

// Rebuilds the continuity tab from the states in chargedata, which are separated by '#', one per
// day from day 1. It does nothing while the screen is closed.
void ProcessButtonDailyChargePart::updatedailycharge(std::string chargedata) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  const playerinfo* player = Player();
  if (screen == nullptr || player == nullptr) return;
  ui::SetLabelAt(screen, "CurrentCharge", std::to_string(player->Data_int[Int::dailychargecrystal]));
  eng::Object* grid = screen->find("NormalScroll/Grid2");
  if (grid == nullptr) return;
  while (grid->child_count() > 0) {
    eng::Object* old = grid->child(0);
    // Detached before it is destroyed so that child_count drops at once; the loop ends on that
    // count and always takes child 0.
    old->set_parent(nullptr);
    old->destroy();
  }
  const std::vector<std::string> states = net::SplitCopy(chargedata, '#');
  auto& red = PartOf<ProcessButtonRedPointPart>(self);
  // Cleared before the rows are drawn, because a row only ever switches it on. One claimable day
  // is then enough to light it, and the update at the end shows the result.
  red.SetRedPointInfo(RP::dailyChargeContinuity, false);
  const std::string group = DailyChargeGroup(true);
  for (int32_t i = 1; i < GDM::dailycharge.Rows(); ++i) {
    if (!updateupdatedailycharge(i, group, grid, states)) break;
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
  if (auto* scroll = screen->find<eng::ui::ScrollView>("NormalScroll")) scroll->set_drag_amount({0, 0});
  red.updateredpoint();
}

// Draws the entry of one table row. The result tells the caller's loop whether to go on: false at
// the end of the table or when the grid or the prefab is missing, true otherwise, also for a row
// of another group, which is skipped.
bool ProcessButtonDailyChargePart::updateupdatedailycharge(int32_t i, const std::string& eventdaycount, eng::Object* grid,
                                                    const std::vector<std::string>& chargedatas) {
  ProcessButton& self = ControllerOf(*this);
  if (GDM::dailycharge(i, Charge::index).empty()) return false;
  if (GDM::dailycharge(i, Charge::type) != eventdaycount) return true;
  if (grid == nullptr) return false;
  const int64_t d = net::Int64Or(GDM::dailycharge(i, Charge::daycount));
  eng::Object* entry = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseEvent/ChargeReward_item", grid, false);
  if (entry == nullptr) return false;
  ui::SetLabelAt(entry, "title", Translate(GDM::dailycharge(i, Charge::titledesc_key)));
  for (const char* path : {"HpBorder", "HpBack", "gageback", "Gage"}) ui::ShowAt(entry, path, false);
  ui::SetLabelAt(entry, "remaintime", Translate("PB_TEXT_CONTINUOUSCHARGE"));
  // The last field is not a day.
  int64_t charged = 0;
  for (size_t k = 0; k + 1 < chargedatas.size(); ++k) {
    // Any state other than 0 counts as a charged day, so both "1" and "-1" do. "1#-1#0#5" gives 2,
    // as the final 5 is left out.
    if (net::Int64Or(chargedatas[k]) != 0) ++charged;
  }
  ui::SetLabelAt(entry, "remaintime/Label", std::to_string(charged) + "/" + std::to_string(d));

  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* buttonObject = entry->find("Button");
  auto* button = buttonObject != nullptr ? buttonObject->get<eng::ui::Button>() : nullptr;
  // Day d reads field d - 1, so day 3 reads the third. A day without a field keeps the button as
  // the prefab has it.
  if (d >= 1 && static_cast<size_t>(d - 1) < chargedatas.size()) {
    const std::string& state = chargedatas[static_cast<size_t>(d - 1)];
    // "1" is a reward ready to claim: it binds the claim request for this day and lights the red
    // point. "-1" is one already taken, with no click bound here. "0" is a day not yet charged,
    // and its button leads to the store.
    if (state == "1") {
      if (button != nullptr) button->set_state_colors(shopcells::kRed);
      ui::SetLabelAt(entry, "Button/Label", Translate("PB_TEXT_GETREWARD"));
      click.AddOnClickEvent(buttonObject, "sendtotalpacket", Totalpacket_type::rewarddailycharge,
                            RunningEventsOf(self).rankingeventindex, std::to_string(d), false);
      PartOf<ProcessButtonRedPointPart>(self).SetRedPointInfo(RP::dailyChargeContinuity, true);
    } else if (state == "-1") {
      if (button != nullptr) button->set_state_colors(shopcells::kGreen);
      ui::SetLabelAt(entry, "Button/Label", Translate("PB_TEXT_FINISHED"));
    } else if (state == "0") {
      ui::SetLabelAt(entry, "Button/Label", Translate("PB_TEXT_CHARGE1"));
      click.AddOnClickEvent(buttonObject, "changestore", 4, 1);
    }
  }

  eng::Object* cells = entry->find("Grid");
  // The entry is already usable without its reward cells, so true lets the days after it be drawn.
  if (cells == nullptr) return true;
  while (cells->child_count() > 0) {
    eng::Object* old = cells->child(0);
    old->set_parent(nullptr);
    old->destroy();
  }
  for (int32_t k = 0; k < 10; ++k) {
    const std::string_view t = GDM::dailycharge(i, static_cast<Charge>(static_cast<int32_t>(Charge::rewardtype1) + 2 * k));
    const std::string_view v = GDM::dailycharge(i, static_cast<Charge>(static_cast<int32_t>(Charge::rewardvalue1) + 2 * k));
    // A pair lacking its type or its value gets no cell at all, so the filled ones stand together
    // without gaps.
    if (t.empty() || v.empty()) continue;
    eng::Object* cell = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("itemslot_items_dailypackage", cells, true);
    if (cell == nullptr) break;
    shopcells::DrawContinuityCell(self, *cell, t, v);
  }
  if (auto* layout = cells->get<eng::ui::Grid>()) layout->reposition();
  return true;
}

// Asks the server for the continuity data. A group from the store settings is enough by itself;
// without one a ranking event is needed, so it is loaded first, and nothing is sent if it is still
// missing.
void ProcessButtonDailyChargePart::GetDailyChargeContinuity() {
  auto& events = RunningEventsOf(*this);
  if (events.rankingeventindex.empty()) runningevents::SetRankingEvent1(ControllerOf(*this));
  const GameManagerStoreSettingsPart* game = LivePart<GameManagerStoreSettingsPart>();
  const bool serverGroup = game != nullptr && !game->dailyCharge_new.empty();
  if (!serverGroup && events.rankingeventindex.empty()) return;
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::GetDailyChargeContinuity,
                                                          DailyChargeGroup(false), "", false);
}
