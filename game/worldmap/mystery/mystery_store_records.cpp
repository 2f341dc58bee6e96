// The event store's list (kind 164) and its refresh after a purchase (165), and the ranking
// popup's rows (166).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stages.h"

namespace {

using namespace mysterydungeon;
using GDM = GameDataManager;
using SCol = GDM::MysteryDungeonEventStoreTemplate_;

// Rows outside the table read as empty, which lets the purchase refresh probe a row for every
// count it receives without checking the range itself.
std::string_view StoreCell(int32_t row, SCol col) {
  const auto& table = GDM::MysteryDungeonEventStoreTemplate;
  return row >= 0 && row < table.Rows() ? table(row, col) : std::string_view();
}

// The kind is a row number of the goods table; text that is no number or lies outside the table
// gives an empty icon name.
std::string GoodsIcon(std::string_view kind) {
  const std::optional<int32_t> row = net::ReadInt32(kind);
  const auto& table = GDM::goodstype;
  return row && *row >= 0 && *row < table.Rows() ? std::string(table(*row, GDM::goodstype_::icon)) : std::string();
}

// An empty count field stands for 1, and both the price and the limit label are worked out from
// that 1.
std::string Count(std::string_view field) { return field.empty() ? std::string("1") : std::string(field); }

// Shows the row's limit: "Max" with the button off once the count is the limit.
void Limit(eng::Object* item, const std::string& count, std::string_view limit) {
  // The two are compared as text, so they must be written alike: "5" matches "5" but not "05". The
  // button is set both ways, so a refresh after a purchase can switch it off on an item already
  // shown.
  const bool max = count == limit;
  ui::SetLabelAt(item, "limit", max ? std::string("Max") : count + " / " + std::string(limit));
  if (auto* button = At<eng::ui::Button>(item, "Button")) button->set_enabled(!max);
  ui::ShowAt(item, "Button/ButtonCover", max);
}

std::string Title(int32_t row) { return GDM::GetMysteryDungeonEventStoreTextData(row, Idx(SCol::desc)); }

}  // namespace

namespace mysterydungeon {

// The price grows in a straight line with the number bought: cost + cost * rise / 10000 * count.
// With cost 100, rise 5000 and 3 bought it is 100 + 100 * 0.5 * 3 = 250. A count, cost or rise
// that is no number gives no price, and both callers turn that into a failed record.
std::optional<std::string> StorePrice(int32_t row, std::string_view bought) {
  const std::optional<int64_t> count = net::ReadInt64(bought);
  const std::optional<int64_t> cost = net::ReadInt64(StoreCell(row, SCol::costValue));
  const std::optional<int64_t> rise = net::ReadInt64(StoreCell(row, SCol::increaseValue));
  if (!count || !cost || !rise) return std::nullopt;
  const std::string_view cap = StoreCell(row, SCol::maxValueCount);
  int64_t n = *count;
  // The cap stops the rise, not the buying: with a cap of 2 the example above stays at 200 from
  // the second purchase on. An empty cap lets the price rise without end, while a cap that is no
  // number gives no price.
  if (!cap.empty()) {
    const std::optional<int64_t> max = net::ReadInt64(cap);
    if (!max) return std::nullopt;
    if (n >= *max) n = *max;
  }
  // The sum is done in single precision, so reordering the factors or widening the type can change
  // the last digits of the label.
  const float price = static_cast<float>(*rise) / 10000.0f * static_cast<float>(*cost) * static_cast<float>(n) +
                      static_cast<float>(*cost);
  return codec::FormatFloat(price);
}

}  // namespace mysterydungeon

// The list arrives as a sequence told apart by ST: "0" empties the grid, "1" carries the bought
// counts and builds the rows, "2" lays the grid out. The window is made by whichever record comes
// first while none is open, and later ones reuse it.
RecordResult GameManagerMysteryDungeonPart::Record_MysteryDungeonEventStoreData(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*ui);
  if (!screens.MysteryDungeonEventStore) {
    screens.MysteryDungeonEventStore = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("MysteryDungeon/MysteryDungeonStore");
  }
  eng::Object* store = screens.MysteryDungeonEventStore.get();
  eng::Object* grid = ui::FindAt(store, "MysteryStoreScrollView/Grid");
  if (grid == nullptr) return RecordResult::EndedEarly();
  if (record.ST == "0") {
    girl_screens::ClearGrid(grid);
  } else if (record.ST == "2") {
    girl_screens::Reposition(grid);
  } else if (record.ST == "1") {
    const std::vector<std::string_view> counts = net::SplitView(record.Data, '#');
    auto& core = PartOf<ProcessButtonCorePart>(*ui);
    auto& click = PartOf<ProcessButtonClickPart>(*ui);
    // The act of the player's current stage, taken from the stored act record; it decides below
    // which rows are covered.
    const int32_t act = Number(ReadAct(StoredActInfo()).currentStage, StageCol::Act);
    std::string lastType;
    const auto& table = GDM::MysteryDungeonEventStoreTemplate;
    // Row 0 is not shown, and the first row with an empty index ends the list.
    for (int32_t i = 1; i < table.Rows() && !table(i, SCol::index).empty(); ++i) {
      // Row i takes the count at i - 1, so row 1 reads the first field. Rows built before a
      // missing count or a bad price stay in the grid when the record fails.
      if (static_cast<size_t>(i) > counts.size()) return replies::TooFewParts("the bought counts", counts.size(), i);
      const std::string count = Count(counts[i - 1]);
      const std::optional<std::string> price = StorePrice(i, count);
      if (!price) return replies::NotANumber("a store row's price", count);
      const std::string type(table(i, SCol::type));
      // A heading is made whenever the type differs from the row before, so the table must keep
      // rows of one type together or their heading repeats. The test for row 1 gives the first
      // group its heading even if its type is empty, as `lastType` is at the start.
      if (i == 1 || type != lastType) {
        // The heading uses the same prefab as the goods, with its "TitleList" part switched on.
        eng::Object* title = core.GetPrefabsBase("MysteryDungeon/MysteryDungeonStore_Item", grid, false);
        ui::ShowAt(title, "TitleList", true);
        ui::SetLabelAt(title, "TitleList/ItemListText", T("PB_TEXT_MYSTERYDUNGEONSTORETYPE") + type);
      }
      lastType = type;
      eng::Object* item = core.GetPrefabsBase("MysteryDungeon/MysteryDungeonStore_Item", grid, false);
      if (item == nullptr) continue;
      // The row number as a name is how the purchase record finds this item again; headings get no
      // such name.
      item->set_name(std::to_string(i));
      // Type "1" rows, except the first row, are tied to an act. The purchase condition is a stage
      // row, and the item is covered unless that stage lies in the same act as the current one; a
      // later act does not uncover it.
      if (i != 1 && type == "1") {
        const int32_t condition = net::Int32Or(table(i, SCol::purchaseCondition));
        if (act != Number(condition, StageCol::Act)) {
          ui::ShowAt(item, "Cover", true);
          const std::string args[] = {std::string(Cell(condition, StageCol::Act)), std::string(Cell(condition, StageCol::Stage))};
          ui::SetLabelAt(item, "Cover/CoverText", Util::FormatText(T("PB_TEXT_MYSTERY_STORE_CONDITION"), args));
        }
      }
      ui::SetSpriteAt(item, "Icon", GoodsIcon(table(i, SCol::rewardType)));
      ui::SetSpriteAt(item, "Button/PriceIcon", GoodsIcon(table(i, SCol::costType)));
      ui::SetLabelAt(item, "Button/price", *price);
      ui::SetLabelAt(item, "title", Title(i));
      Limit(item, count, table(i, SCol::limitCount));
      // The handler gets the row number and the shine effect of this button.
      click.AddOnClickEvent(ui::FindAt(item, "Button"), "OnClickMysteryDungeonStoreItem", i,
                            eng::ui::ObjectRef(ui::FindAt(item, "Button/PressFX/shine 2")));
    }
  }
  return {};
}

// Refreshes the open store in place after a purchase. Data holds the counts in the same order as
// the list record, and ST names the row just bought. Items keep their place, icons and cover; only
// price, title and limit change.
RecordResult GameManagerMysteryDungeonPart::Record_MysteryDungeonBuyItem(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* store = replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).MysteryDungeonEventStore, "the event store");
  if (store == nullptr) return {};
  eng::Object* grid = ui::FindAt(store, "MysteryStoreScrollView/Grid");
  const std::vector<std::string_view> counts = net::SplitView(record.Data, '#');
  for (size_t k = 0; k < counts.size(); ++k) {
    const int32_t i = static_cast<int32_t>(k) + 1;
    // Only rows with a price cap are refreshed. The test stands before the item lookup, so the
    // others, and counts beyond the table, need no item in the grid.
    if (StoreCell(i, SCol::maxValueCount).empty()) continue;
    eng::Object* item = grid != nullptr ? grid->try_find(std::to_string(i)) : nullptr;
    if (item == nullptr) return RecordResult::Fail("a bought row the store does not list");
    const std::string count = Count(counts[k]);
    const std::optional<std::string> price = StorePrice(i, count);
    if (!price) return replies::NotANumber("a store row's price", count);
    ui::SetLabelAt(item, "Button/price", *price);
    ui::SetLabelAt(item, "title", Title(i));
    Limit(item, count, StoreCell(i, SCol::limitCount));
    // Every capped row is refreshed, but the reward effect and its sound are for the bought one
    // alone.
    if (std::to_string(i) == record.ST) {
      PartOf<ProcessButtonDetailPart>(*ui).reactionreward(ui::FindAt(item, "Icon"),
                                                          net::Int32Or(StoreCell(i, SCol::rewardType)), 1, false);
      SoundManager::Instance().Play(SoundType::SE_AchiveReward);
    }
  }
  return {};
}

// ST selects the step: "0" or "10" empties the list and binds the back button, "1" adds one ranked
// row, "2" fills the player's own rank and lays the grid out, "12" only lays it out. Rows
// therefore have to arrive before the closing "2" or "12".
RecordResult GameManagerMysteryDungeonPart::Record_MysteryDungeonRankData(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* popup = replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).MysteryDungeonRankingObj, "the ranking");
  if (popup == nullptr) return {};
  eng::Object* grid = ui::FindAt(popup, "RankingScrollView/Grid");
  const std::string_view st = record.ST;
  // Every field is escaped before it reaches a label, so markup typed into a name shows as plain
  // text.
  auto field = [&](size_t i) { return ui::EscapeMarkup(net::FieldAt(record.Data, i, '#')); };
  if (st == "0" || st == "10") {
    girl_screens::ClearGrid(grid);
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(ui::FindAt(popup, "BtnBack"), "DestroyGameObject",
                                                        eng::ui::ObjectRef(popup), true);
  } else if (st == "1") {
    eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("MysteryDungeon/MysteryDungeonRanking_Item", grid, false);
    // The field order differs from the label order: "name#3#500" shows rank 3, ID name and 500
    // points.
    ui::SetLabelAt(row, "ranking", field(1));
    ui::SetLabelAt(row, "ID", field(0));
    ui::SetLabelAt(row, "Point", field(2));
  } else if (st == "2") {
    ui::SetLabelAt(popup, "MyRank/MyRankScore", field(1));
    ui::SetLabelAt(popup, "MyRank/MyPointScore", field(2));
    girl_screens::Reposition(grid);
  } else if (st == "12") {
    girl_screens::Reposition(grid);
  }
  return {};
}
