// The transcendence window of a grade-7 item at the top of its break tier: the item before
// and after, the goods it costs, and the request after a confirmation.
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "fmt/format.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/combat/playerinfo_combat.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/items/process_button_item_transcendence_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using T = GDM::ItemTranscendence_;
using Rec = playerinfo::ST_Inventory_items;

std::string Grouped(int64_t value) { return Util::ToPrice(value); }

// Writes the text through the helper, then looks the label up again to colour it; a path without a
// label is simply not coloured.
void SetStatLabel(eng::Object& card, const std::string& path, std::string text) {
  ui::SetLabelAt(&card, path, std::move(text));
  if (auto* label = card.find<eng::ui::Label>(path)) label->set_color(Util::GetItemcolorbyplusStat());
}

// One card: item `id` at `level` with its stats and its skill line.
void DrawCard(eng::Object& card, int32_t id, int32_t level) {
  // Reads one numeric column of the item's row; a cell that is not a number counts as 0, so the
  // stat lines below still print.
  const auto cell = [id](Item column) { return net::Int64Or(GDM::itemTemplate(id, column), 0); };
  ui::SetSpriteAt(&card, "itemsprite", std::string(GDM::itemTemplate(id, Item::profile_src)));
  ui::SetLabelAt(&card, "itemsprite/level", "+" + std::to_string(level));
  // The sprite number is the bigtype less 8, so bigtype 8 shows "11star1_Star0" and bigtype 11
  // shows "11star1_Star3".
  ui::SetSpriteAt(&card, "BreakStar", fmt::format("11star1_Star{}", cell(Item::bigtype) - 8));
  ui::SetLabelAt(&card, "Item_Name", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
  const Item stats[3][2] = {{Item::rich, Item::richrate}, {Item::manner, Item::mannerrate}, {Item::sexy, Item::sexyrate}};
  for (int32_t s = 0; s < 3; ++s) {
    const std::string state = "State" + std::to_string(s + 1);
    // The table holds the level-1 stat and the card shows it grown: 500 at level 20 is 500 × 48000
    // / 10000, printed as 2400 with digit grouping.
    SetStatLabel(card, state + "/BonusStat1", "+" + Grouped(item_growth::StatAtLevel(cell(stats[s][0]), level)));
    const float rate = item_growth::StatRateAtLevel(cell(stats[s][1]), level);
    // The grown rate is already a percent and is rounded, not cut: a rate of 3 at level 20 gives
    // 14.4 and prints "+14%".
    SetStatLabel(card, state + "/BonusStat2", "+" + Grouped(static_cast<int64_t>(std::lround(rate))) + "%");
  }
  // The three stats are added before they are grown, so the cut to a whole number happens once.
  // The total can therefore exceed the sum of the lines above: three stats of 3 at level 2 print 3
  // each (3.6 cut), but the total is 10 (10.8 cut).
  ui::SetLabelAt(&card, "Total",
                 "+" + Grouped(item_growth::StatAtLevel(cell(Item::rich) + cell(Item::manner) + cell(Item::sexy), level)));
  if (auto* border = card.find<eng::ui::Sprite>("ClassBorder")) {
    border->set_color(Util::Getitemcolorbygrade(static_cast<int32_t>(cell(Item::grade))));
  }
  const int64_t skill = cell(Item::addSkillIndex);
  // An item with a second skill shows State5 in place of the single skill line. Its sprite opens
  // the item's details, and the early return keeps the State4 code below from running for it.
  if (cell(Item::addSkillIndex2) >= 1) {
    ui::ShowAt(card, "State4", false);
    ui::ShowAt(card, "State5", true);
    ui::ShowAt(card, "State5/BonusStat", true);
    eng::Object* sprite = card.find("State5/BonusStat/Sprite");
    if (auto* button = sprite != nullptr ? sprite->get<eng::ui::Button>() : nullptr) button->on_click().clear();
    if (ProcessButton* ui = LiveProcessButton()) {
      PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(sprite, "OpenItemDetailPopup", std::to_string(id));
    }
    return;
  }
  // Both blocks are switched explicitly, so the card does not depend on how the template left
  // them. An item without a first skill ends here with neither shown.
  ui::ShowAt(card, "State5", false);
  ui::ShowAt(card, "State4", skill >= 1);
  if (skill < 1) return;
  ui::SetLabelAt(&card, "State4", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::passiveName)));
  const int32_t value = PlayerinfoCombat::GetSkillValue(static_cast<int32_t>(skill), 1);
  const std::string_view addtype =
      GDM::girlskilltemplate(static_cast<int32_t>(skill), GDM::girlskilltemplate_::addtype);
  // For addtype "1" the value is in hundredths of a percent, so 1250 prints "+12.5%"; for "2" it
  // is a plain amount. With another addtype the text stays empty and the label is blanked.
  std::string text;
  if (addtype == "1") text = fmt::format("+{:.1f}%", static_cast<double>(value) * 0.01);
  if (addtype == "2") text = "+" + Grouped(value);
  SetStatLabel(card, "State4/BonusStat", text);
}

}  // namespace

// Entry point for a click: it adds the sound and leaves the checks and the drawing to the growth
// part.
void ProcessButtonItemTranscendencePart::OpenItemTranscendence(int32_t uniqueIndex) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonItemGrowthPart>(ControllerOf(*this)).ItemTranscendence(uniqueIndex);
}

// Builds the window from the item's transcendence row. It shares the `itemupgradeobj` slot with
// the upgrade window, so opening either one closes the other.
void ProcessButtonItemGrowthPart::ItemTranscendence(int32_t itemIndex) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const playerinfo& player = *game;
  auto& slot = PartOf<ProcessButtonScreensPart>(ui).itemupgradeobj;
  // The old window goes before the item is checked, so a refused item also leaves the slot's
  // window closed.
  if (eng::Object* open = slot.get()) open->destroy();
  const int32_t row = item_growth::TranscendenceRow(player, itemIndex);
  if (row == 0) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_TRANSCENDENCE",
                                                                   "PB_TEXT_NOTTRANSCENDENCEGRADE", "main");
  }
  // This lookup rests on the check above: a nonzero row requires the item's level and bigtype to
  // have been read from the inventory.
  const playerinfo::ItemRecord& item = player.inventory_item.at(itemIndex);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  slot = core.GetPrefabs("UpGrade/ItemBreak");
  eng::Object* window = slot.get();
  if (window == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = window->find("Close");
  click.AddOnClickEvent(close, "itemupgradeclose");
  BackKeyManager::SetBackKeyAction(close);
  if (eng::Object* before = window->find("ItemBefore")) DrawCard(*before, item[Rec::id], item[Rec::level]);
  // The second card shows the row's next item at the present level, so the two cards differ by the
  // item id alone.
  if (eng::Object* after = window->find("ItemAfter")) {
    DrawCard(*after, net::Int32Or(GDM::ItemTranscendence(row, T::nextItemID), 0), item[Rec::level]);
  }
  if (eng::Object* grid = window->find("choiceScroll/Grid")) {
    const T pairs[3][2] = {{T::materialType1, T::materialValue1}, {T::materialType2, T::materialValue2},
                           {T::materialType3, T::materialValue3}};
    for (const auto& [typeColumn, valueColumn] : pairs) {
      const std::string_view type = GDM::ItemTranscendence(row, typeColumn);
      const std::string_view value = GDM::ItemTranscendence(row, valueColumn);
      // A row may use fewer than three materials; a pair with an empty type or value cell gets no
      // line.
      if (type.empty() || value.empty()) continue;
      eng::Object* line = core.GetPrefabsBase("UpGrade/ItemBreakMaterial", grid, false);
      if (line == nullptr) continue;
      ui::SetSpriteAt(line, "Icon", Util::GetGoodsIcon(type));
      ui::SetLabelAt(line, "ItemNumb (1)", Util::GetGoodsName(type));
      // Reads as owned / needed, for example "3 / 10"; the needed part is the table's own text.
      // The lines inform the player and do not decide whether the button below is bound.
      const int64_t owned = PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(type);
      ui::SetLabelAt(line, "ItemNumb", std::to_string(owned) + " / " + std::string(value));
    }
    if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
  }
  // The button opens a question instead of sending the request; the item's unique index travels
  // with it as text for use after the answer.
  click.AddOnClickEvent(window->find("UpgradeItem"), "askpopup", eng::ui::Arg{},
                        ProcessButtonConfirmPart::eAskType::itemTranscendence, std::to_string(itemIndex));
}

// A failed reply leaves the window open with its contents. On success it is destroyed, because its
// cards describe the item as it was before.
void GameManagerItemsHeaderPart::Header_ItemTranscendence(const ReplyHeader& header) {
  if (!header.success) return;
  if (auto* screens = LivePart<ProcessButtonScreensPart>()) {
    if (eng::Object* window = screens->itemupgradeobj.get()) window->destroy();
  }
}
