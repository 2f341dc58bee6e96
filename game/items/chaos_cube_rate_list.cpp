// The chaos cube's random-result list: what the server says a recipe's rate box can give.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/items/chaos_cube_view.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/item_screen_kit.h"
#include "game/items/process_button_chaos_cube_results_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;

// Looks the panel up afresh on each call, so no pointer outlives the cube screen. The result is
// null when the cube is closed or the child is absent.
eng::Object* Panel(ProcessButton& ui) {
  eng::Object* cube = PartOf<ProcessButtonScreensPart>(ui).ChaosCube.get();
  return cube != nullptr ? cube->try_find("MakeItem/MakeItemlLIst/Info") : nullptr;
}

}  // namespace

// rateList holds entries joined by '&', each written as kind#value. For example "21#1005&7#50"
// gives two rows: the item with id 1005, then 50 pieces of goods kind 7.
void ProcessButtonChaosCubeResultsPart::OpenGachList(std::string rateList) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* panel = Panel(ui);
  if (panel == nullptr) return;
  panel->set_active(true);
  // One hide action however many answers came: the click list is replaced.
  if (eng::Object* back = ui::FindAt(panel, "TouchBack")) {
    item_screens::ClearClicks(back);
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(back, "CloseGachList");
  }
  eng::Object* grid = ui::FindAt(panel, "ItemListScrollView/ItemListGrid");
  // Rows from the previous answer go first, otherwise the new list would be appended to the old
  // one.
  item_screens::ClearGrid(grid);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (std::string_view entry : net::SplitView(rateList, '&')) {
    // A leading, trailing or doubled '&' yields an empty piece, which must not become a row.
    if (entry.empty()) continue;
    eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("MakeItemlLIst_Item", grid, true);
    if (row == nullptr) continue;
    const std::string kind(net::FieldAt(entry, 0, '#')), value(net::FieldAt(entry, 1, '#'));
    const int32_t id = net::Int32Or(value, 0);
    // The row prefab carries three alternative layouts, so all are hidden before the one matching
    // the kind is shown.
    for (const char* s : {"MakeItemlList_goods", "MakeItemlList_girl", "MakeItemlList_Item"}) ui::ShowAt(row, s, false);
    std::string sprite, text;
    const char* shown = "MakeItemlList_goods";
    if (kind == "23") {
      shown = "MakeItemlList_girl";
      sprite = std::string(GDM::somegirlTemplate(id, GDM::somegirlTemplate_::profile_src));
      text = Util::GetGirlName(value);
    } else if (kind == "21") {
      shown = "MakeItemlList_Item";
      sprite = std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src));
      text = GDM::GetItemTemplateTextData(id, Idx(GDM::itemTemplate_::name));
      // The preview handler expects recipe type codes, not the kinds of this list: kind 21 becomes
      // type "1", 322 becomes "5" and plain goods become "3". Girl rows get no click.
      click.AddOnClickEvent(row, "OnClickChaosCubePreview", std::string("1"), value);
    } else if (kind == "322") {
      shown = "MakeItemlList_Item";
      sprite = std::string(GDM::AccessoryTemplate(id, GDM::AccessoryTemplate_::icon));
      text = GDM::GetAccessoryTemplateTextData(id, 5);
      click.AddOnClickEvent(row, "OnClickChaosCubePreview", std::string("5"), value);
    } else {
      // For goods the kind is itself the goods id and value is the amount, so the click passes
      // kind where the other branches pass value.
      const int32_t goods = net::Int32Or(kind, 0);
      sprite = std::string(GDM::goodstype(goods, GDM::goodstype_::icon));
      text = GDM::GetGoodsTypeTextData(goods, 6) + " " + value + TextManager::Instance().GetString("PB_TEXT_PIECES");
      click.AddOnClickEvent(row, "OnClickChaosCubePreview", std::string("3"), kind);
    }
    ui::ShowAt(row, shown, true);
    ui::SetSpriteAt(row, shown, sprite);
    ui::SetLabelAt(row, "MakeItemText", text);
  }
  item_screens::Reposition(grid);
}

// The panel is only hidden; its rows stay until the next OpenGachList clears the grid.
void ProcessButtonChaosCubeResultsPart::CloseGachList() { ui::SetActive(Panel(ControllerOf(*this)), false); }

// The rate list's answer: drawn only on success, and only while the cube is open.
void GameManagerItemsHeaderPart::Header_GetRateBoxList(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  // The answer may come after the player has closed the cube; OpenGachList then finds no panel and
  // returns without drawing.
  PartOf<ProcessButtonChaosCubeResultsPart>(*ui).OpenGachList(header.field(3));
}
