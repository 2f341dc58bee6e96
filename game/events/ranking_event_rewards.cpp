// The ranking-event reward screen's lists, tabs, claim button and its dot, and the answer to
// a claim.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/running_events.h"
#include "game/events/process_button_event_rewards_part.h"
#include "game/events/ranking_event_table.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using T = Totalpacket_type;
using GDM = GameDataManager;
using R = GDM::rankingeventreward_;
using RP = ProcessButtonRedPointPart::redpointtype_;

// The two ranks are compared as text. Equal ranks give a single place, such as 3 and 3, and
// different ones a range, such as 4 to 10.
std::string RankText(std::string_view start, std::string_view end) {
  if (start == end) return std::string(start) + ui::Text("PB_TEXT_RANKING");
  return std::string(start) + ui::Text("PB_TEXT_FROMRANKING") + std::string(end) + ui::Text("PB_TEXT_RANKING");
}

// Removes the first child until none is left. This relies on destroy() lowering child_count() at
// once; with a delayed removal the loop would not end.
void Empty(eng::Object* grid) {
  while (grid != nullptr && grid->child_count() > 0) grid->child(0)->destroy();
}

// Called after rows or slots have been added, so that the grid places them. A null object or one
// without a grid component is skipped.
void Relayout(eng::Object* grid) {
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

// The kind and value of pair `i` (0 to 9) starting at column `first`; none unless both read.
template <class Grid>
std::optional<std::pair<int32_t, int64_t>> Pair(const Grid& table, int32_t row, int32_t first, int32_t i) {
  // Kinds and values alternate: with `first` at 4, pair 0 is columns 4 and 5, and pair 9 is
  // columns 22 and 23.
  const std::optional<int32_t> k = net::ReadInt32(table.Cell(row, first + 2 * i));
  const std::optional<int64_t> v = net::ReadInt64(table.Cell(row, first + 2 * i + 1));
  // Both cells must parse, so unused pairs at the end of a row produce no slot. A gap in the
  // middle does not stop the pairs after it.
  if (!k || !v) return std::nullopt;
  return std::pair{*k, *v};
}

// Draws one reward into a slot that may already hold another. The icons are hidden first, so one
// from an earlier pair does not stay beside the new one; this matters for the all-server list,
// where a single slot is drawn several times.
void DrawSlot(ProcessButton& ui, eng::Object* slot, int32_t k, int64_t v, bool allServer) {
  if (slot == nullptr) return;
  for (const char* part : {"GirlIcon", "ItemIcon", "EmblemIcon"}) ui::ShowAt(slot, part, false);
  if (allServer) {
    ui::ShowAt(slot, "EmblemTitle", false);
    ui::ShowAt(slot, "EventIcon", false);
  }
  PartOf<ProcessButtonCoffeeHouseRankingPart>(ui).DrawCoffeeRewardIcon(slot, k, v);
  // These follow the icon drawing on purpose: they settle which labels are visible, whatever that
  // call left behind.
  ui::ShowAt(slot, "needlevel", true);
  ui::ShowAt(slot, "desc", false);
  ui::ShowAt(slot, "ItemGrade", false);
}

// Rows of `table` whose reward index (column 1) is `index`, in table order.
template <class Grid, class Each>
void EachRow(const Grid& table, const std::string& index, Each each) {
  // Row 0 is skipped, and the first row with an empty column 0 ends the table, so rows behind such
  // a gap are not reached.
  for (int32_t r = 1; r < table.Rows() && !table.Cell(r, 0).empty(); ++r) {
    if (table.Cell(r, 1) == index) each(r);
  }
}

// The personal rows of `table` for `index` under `list`, each with its rank and ten pairs; the
// preview names costumes in their slots.
template <class Grid>
void FillPersonalRows(ProcessButton& ui, eng::Object* list, const Grid& table, const std::string& index,
                      bool costumeNames) {
  // Builds one row object per matching table row and then its slots. The list is not cleared here,
  // so callers empty it first or the rows would pile up.
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  EachRow(table, index, [&](int32_t r) {
    eng::Object* row = core.GetPrefabsBase("EventMenu/EventReward_item", list, false);
    if (row == nullptr) return;
    ui::SetLabelAt(row, "st", RankText(table(r, R::startrank), table(r, R::endrank)));
    eng::Object* slots = row->find("Grid");
    for (int32_t i = 0; i < 10; ++i) {
      const auto pair = Pair(table, r, Idx(R::rewardtype1), i);
      // An unreadable pair is skipped before a slot is created, so no blank slot takes up space in
      // the grid.
      if (!pair) continue;
      eng::Object* slot = core.GetPrefabsBase("itemslot_items_dailypackage", slots, true);
      DrawSlot(ui, slot, pair->first, pair->second, false);
      // The costume name goes in after DrawSlot, which makes the "needlevel" label visible. For
      // this kind the pair's value is the row used to look up the name.
      if (costumeNames && slot != nullptr && pair->first == Idx(playerinfo::goodsType::CostumeGoods)) {
        ui::SetLabelAt(slot, "needlevel",
                       GDM::GetGirlCostumeTextData(static_cast<int32_t>(pair->second), Idx(GDM::GirlCostume_::name)));
      }
    }
    // The slots are laid out within each row, and the list itself once after all rows exist.
    Relayout(slots);
  });
  Relayout(list);
}

}  // namespace

// Refills the three reward lists, binds the claim button and asks for the event's dot. Each list
// takes its own reward index, and an empty index means that list has nothing to show. Which list
// is visible is decided in switchupdaterankingeventreward, not here.
void ProcessButtonEventRewardsPart::updaterankingeventreward(std::string reward, std::string eventNumber,
                                                             std::string guildReward, std::string serverReward) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventrewardobj.get();
  // With all three indexes empty the method leaves before clearing anything, so the lists on
  // screen stay as they are.
  if (screen == nullptr || (reward.empty() && guildReward.empty() && serverReward.empty())) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  const auto slotUnder = [&](eng::Object* parent) { return core.GetPrefabsBase("itemslot_items_dailypackage", parent, true); };

  eng::Object* personal = screen->find("NormalScroll/Grid");
  // Cleared even when the personal index is empty: a claim for event "6" passes only a guild
  // index, and the personal list must not keep older rows.
  Empty(personal);
  // Event "1" has its own personal reward table; every other number reads the shared sub-event
  // table.
  FillPersonalRows(self, personal, eventNumber == "1" ? GDM::rankingeventreward : GDM::rankingeventrewardSub, reward,
                   false);

  eng::Object* guild = screen->find("NormalScroll/Grid2");
  Empty(guild);
  const auto& guildTable = GDM::rankingeventrewardguild;
  EachRow(guildTable, guildReward, [&](int32_t r) {
    eng::Object* row = core.GetPrefabsBase("EventMenu/EventReward_item2", guild, false);
    if (row == nullptr) return;
    ui::SetLabelAt(row, "st", RankText(guildTable.Cell(r, 2), guildTable.Cell(r, 3)));
    // The master's rewards first, under "Grid"; the members' under "Grid2".
    eng::Object* master = row->find("Grid");
    eng::Object* members = row->find("Grid2");
    for (int32_t i = 0; i < 10; ++i) {
      // The master's pairs fill columns 24 to 43 and the members' pairs columns 4 to 23, so the
      // group drawn first is the later one in the table.
      if (const auto pair = Pair(guildTable, r, 24, i)) DrawSlot(self, slotUnder(master), pair->first, pair->second, false);
    }
    for (int32_t i = 0; i < 10; ++i) {
      if (const auto pair = Pair(guildTable, r, 4, i)) DrawSlot(self, slotUnder(members), pair->first, pair->second, false);
    }
    // Both slot grids of the row are complete at this point, and each needs its own layout pass.
    Relayout(master);
    Relayout(members);
  });
  Relayout(guild);

  eng::Object* all = screen->find("AllServerScroll/Grid4");
  Empty(all);
  // The list was emptied above in either case; without a server index it simply stays empty.
  if (!serverReward.empty()) {
    const auto& serverTable = GDM::mainRankingEventRewardServer;
    EachRow(serverTable, serverReward, [&](int32_t r) {
      eng::Object* row = core.GetPrefabsBase("Reward/EventRewardTotal_item", all, false);
      if (row == nullptr) return;
      ui::SetLabelAt(row, "st", RankText(serverTable(r, R::startrank), serverTable(r, R::endrank)));
      // One slot: each pair draws over the one before, so the last pair shows.
      eng::Object* slot = row->find("itemslot_items_dailypackage1");
      for (int32_t i = 0; i < 10; ++i) {
        if (const auto pair = Pair(serverTable, r, Idx(R::rewardtype1), i)) DrawSlot(self, slot, pair->first, pair->second, true);
      }
    });
  }
  Relayout(all);

  const std::string& tab = RunningEventsOf(self).rankingeventplaytab;
  // The claim must carry the reward index of the tab being played: tab "2" takes the guild index,
  // tab "3" the server index, and anything else the personal one.
  const std::string& claimIndex = tab == "2" ? guildReward : tab == "3" ? serverReward : reward;
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Button"), "sendtotalpacket3",
                                                       T::rankingeventgetreward, claimIndex, tab, eventNumber, false);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getSubEventReddot, eventNumber, "", false);
}

// Switches the reward screen to a tab: it resolves the tab's reward index, shows the matching
// grid, requests the rewards and binds the claim button again. `firstEntry` only suppresses the
// page sound, for calls that do not come from a tap on a tab.
void ProcessButtonEventRewardsPart::switchupdaterankingeventreward(std::string tab, std::string eventNumber,
                                                                   bool firstEntry) {
  auto& eventData = RunningEventsOf(*this);
  ProcessButton& self = ControllerOf(*this);
  // Stored as received, before an unknown tab is turned into "2" further down.
  eventData.rankingeventrewardtab = tab;
  if (!firstEntry) SoundManager::Instance().Play(SoundType::paper02);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventrewardobj.get();
  // An empty flag and "0" both mean that the all-server ranking is closed. The choice picks one of
  // two tab groups, and only the open one has its "All" tab reset here.
  const bool flag = !eventData.rankingEventServerOpenFlag.empty() && eventData.rankingEventServerOpenFlag != "0";
  const std::string set = flag ? "EventAll/" : "EventServer/";
  // Looks the sprite up inside the chosen group and ignores a missing one, so it can be called
  // without a screen.
  const auto colour = [&](const char* name, bool selected) {
    auto* sprite = screen != nullptr ? screen->find<eng::ui::Sprite>(set + name) : nullptr;
    if (sprite != nullptr) sprite->set_color(Util::GetRankingeventtabbutton(selected));
  };
  // All tabs are set to unselected first, so the single call with `true` below leaves exactly one
  // highlighted.
  colour("Solo", false);
  colour("Guild", false);
  if (flag) colour("All", false);

  int32_t number = 0;
  codec::ParseInt32(eventNumber, number);
  const rankingevents::RankingEventEntry* event = rankingevents::FindRankingEvent(number);
  // The event table holds a pointer to the member with each event's personal reward index. A
  // number that the table does not know falls back to index "1".
  std::string reward = event != nullptr ? eventData.*(event->rewardIndex) : std::string("1");
  const char* selected = "Guild";
  if (tab == "1") {
    selected = "Solo";
  } else if (tab == "3") {
    selected = "All";
    reward = eventData.rankingEventRewardServer;
  } else {
    // Any other tab becomes the guild tab. The local value is rewritten because the grid checks,
    // the request and the dot below compare it with "2".
    tab = "2";
    // Event "6" keeps its guild reward index in a field of its own; the other events share one.
    reward = eventNumber == "6" ? eventData.rankingEventGuildReward6 : eventData.rankingEventRewardGuild;
  }
  if (screen != nullptr) {
    ui::ShowAt(*screen, "NormalScroll/Grid", tab == "1");
    ui::ShowAt(*screen, "NormalScroll/Grid2", tab == "2");
    ui::ShowAt(*screen, "NormalScroll/Grid3", false);
    ui::ShowAt(*screen, "NormalScroll/Grid4", false);
    ui::ShowAt(*screen, "AllServerScroll/Grid4", tab == "3");
    ui::ShowAt(*screen, "EventRewardTotalLabel", tab == "3");
    colour(selected, true);
  }
  // Sent whether or not the screen exists; only the drawing and the claim button depend on it.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(T::rankingeventreward, reward, tab, eventNumber, false);
  mainEventRewardButtonReddot(tab);
  if (screen == nullptr) return;
  if (eng::Object* claim = screen->find("Button")) {
    // The handler bound for the previous tab carries that tab's reward index. It is removed before
    // the new one is added, so one tap does not claim for both.
    if (auto* button = claim->get<eng::ui::Button>()) button->on_click().clear();
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(claim, "sendtotalpacket3", T::rankingeventgetreward, reward,
                                                         tab, eventNumber, false);
  }
}

void ProcessButtonEventRewardsPart::OpenRankingEventRewardPreview(std::string rewardIndex) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button15);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("EventMenu/EventReward1");
  // The preview is stored in the same field as the real reward screen, so the methods above that
  // read this field act on the preview while it is open. A popup that failed to open is stored as
  // null, which they all check for.
  PartOf<ProcessButtonScreensPart>(self).rankingeventrewardobj = popup;
  if (popup == nullptr) return;
  eng::Object* close = popup->find("MainNameTab/Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIWithSound", ProcessButtonCorePart::UI_STATE::subRankingEvent,
                                                       SoundType::SE_ButtonClick);
  // The back key follows the popup's own close button, so both ways out lead to the sub-event
  // screen.
  BackKeyManager::SetBackKeyAction(close);
  ui::ShowAt(*popup, "EventServer", false);
  // The popup stays open without an index; only the filling is skipped.
  if (rewardIndex.empty()) return;
  eng::Object* list = popup->find("NormalScroll/Grid");
  Empty(list);
  // The preview covers personal rewards alone, taken from the sub-event table, with costume names
  // switched on.
  FillPersonalRows(self, list, GDM::rankingeventrewardSub, rewardIndex, true);
}

// Shows or hides the claim button's dot for a tab. "0" stands for the tab stored by the play
// screen, and any tab outside "1" to "3" leaves the dot unchanged.
void ProcessButtonEventRewardsPart::mainEventRewardButtonReddot(std::string tab) {
  ProcessButton& self = ControllerOf(*this);
  if (tab == "0") tab = RunningEventsOf(self).rankingeventplaytab;
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventrewardobj.get();
  if (screen == nullptr) return;
  RP flag;
  if (tab == "1") {
    flag = RP::rankingEventReward_personal;
  } else if (tab == "2") {
    flag = RP::rankingEventReward_guild;
  } else if (tab == "3") {
    flag = RP::rankingEventReward_total;
  } else {
    return;
  }
  ui::ShowAt(*screen, "Button/Dot", PartOf<ProcessButtonRedPointPart>(self).GetRedPointInfo(flag));
}

// After a successful claim, redraws the lists and returns to the claimed tab. Field 3 is the event
// number, field 4 the tab and field 5 a reward index.
void GameManagerEventsHeaderPart::Header_rankingeventgetreward(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  auto& events = PartOf<ProcessButtonEventRewardsPart>(*ui);
  const auto& data = RunningEventsOf(*ui);
  const std::string& event = header.field(3);
  if (event == "1") {
    // The main event shows all three lists, so their indexes come from the stored event data and
    // field 5 is not used.
    events.updaterankingeventreward(data.rankingEventReward, "1", data.rankingEventRewardGuild,
                                    data.rankingEventRewardServer);
  } else if (event == "6") {
    // For event "6" field 5 is a guild reward index, so it goes into the third argument and the
    // personal one stays empty.
    events.updaterankingeventreward("", "6", header.field(5), "");
  } else {
    events.updaterankingeventreward(header.field(5), event, "", "");
  }
  // Must follow the refill. The refill binds the claim button by the stored play tab, while this
  // call clears that handler and binds the tab named in the reply. In reverse order the button
  // could claim for another tab.
  events.switchupdaterankingeventreward(header.field(4), event, true);
}
