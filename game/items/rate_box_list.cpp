// What a chaos-cube box can give: the reply of the rate-list request, drawn as rows in the
// cube screen's list panel.
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/net/text_fields.h"
#include "game/shop/shop_header_seams.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using ui::FindAt;
using ui::SetLabelAt;
using ui::SetSpriteAt;
using ui::ShowAt;

// Kinds are kept as text because the fields of the reply are compared without parsing them.
constexpr std::string_view kGirl = "23";
constexpr std::string_view kItem = "21";
constexpr std::string_view kAccessory = "322";

}  // namespace

// The list is drawn only for a list the server gave; a refusal leaves the panel as it is.
void GameManagerShopHeaderPart::Header_GetRateBoxList(const ReplyHeader& header) {
  auto* growth = LivePart<ProcessButtonItemGrowthPart>();
  // Without a live growth part there is no cube screen to draw in, so the reply is dropped, just
  // like a refusal.
  if (!header.success || growth == nullptr) return;
  growth->OpenGachList(header.field(3));
}

// Reads entries parted by '&', each kind#value, and builds one row per entry. In "23#7&5#100" the
// first is girl 7 and the second is 100 pieces of goods kind 5. Nothing happens when the cube
// screen or its panel is missing.
void ProcessButtonItemGrowthPart::OpenGachList(std::string rateList) {
  eng::Object* cube = PartOf<ProcessButtonScreensPart>(*this).ChaosCube.get();
  eng::Object* panel = cube != nullptr ? cube->try_find("MakeItem/MakeItemlLIst/Info") : nullptr;
  if (panel == nullptr) return;
  panel->set_active(true);
  // The close handler holds this reference instead of the raw pointer, so a touch after the panel
  // is destroyed finds null and does nothing.
  eng::ui::ObjectRef held(panel);
  if (auto* back = panel->try_find<eng::ui::Button>("TouchBack")) {
    back->on_click().append(eng::ui::callback_entry(back, [held] {
      if (eng::Object* p = held.get()) p->set_active(false);
    }));
  }
  eng::Object* grid = FindAt(panel, "ItemListScrollView/ItemListGrid");
  if (grid == nullptr) return;
  // Rows of the previous list are removed from the back, so the indexes still to be visited stay
  // valid even if a child leaves the grid at once. An empty grid skips the loop.
  for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  auto& content = PartOf<ProcessButtonContentPart>(*this);
  for (const std::string& entry : net::SplitCopy(rateList, '&')) {
    const std::vector<std::string> fields = net::SplitCopy(entry, '#');
    // A malformed entry is logged and skipped, so it does not cost the player the rest of the
    // list. Fields after the second are ignored.
    if (fields.size() < 2 || fields[0].empty()) {
      eng::log_warning("rate list entry is not kind#value: \"{}\"", entry);
      continue;
    }
    eng::Object* row = core.GetPrefabsBase("MakeItemlLIst_Item", grid, true);
    // Every row uses the same prefab, so a failure ends the loop; the rows already made are still
    // laid out below.
    if (row == nullptr) break;
    // All three pictures are hidden first, so each branch below has to show just its own.
    for (const char* sprite : {"MakeItemlList_goods", "MakeItemlList_girl", "MakeItemlList_Item"}) ShowAt(row, sprite, false);
    const std::string& kind = fields[0];
    const std::string& value = fields[1];
    // A template id for girls, items and accessories; for other goods the value is an amount, and
    // the branch below uses its text instead.
    const int32_t id = net::Int32Or(value);
    // Girl rows get a picture and a name but no click, unlike the other three kinds.
    if (kind == kGirl) {
      ShowAt(row, "MakeItemlList_girl", true);
      SetSpriteAt(row, "MakeItemlList_girl", std::string(GDM::somegirlTemplate(id, GDM::somegirlTemplate_::profile_src)));
      SetLabelAt(row, "MakeItemText", Util::GetGirlName(value));
    } else if (kind == kItem) {
      ShowAt(row, "MakeItemlList_Item", true);
      SetSpriteAt(row, "MakeItemlList_Item", std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)));
      SetLabelAt(row, "MakeItemText", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(GDM::itemTemplate_::name)));
      click.AddOnClickEvent(row, "OpenItemDetailPopup", value);
    } else if (kind == kAccessory) {
      // Accessories share the item picture object; the sprite and the detail popup are what
      // differ.
      ShowAt(row, "MakeItemlList_Item", true);
      SetSpriteAt(row, "MakeItemlList_Item",
                  std::string(GDM::AccessoryTemplate(id, GDM::AccessoryTemplate_::icon)));
      SetLabelAt(row, "MakeItemText",
                 GDM::GetAccessoryTemplateTextData(id, static_cast<int32_t>(GDM::AccessoryTemplate_::name)));
      click.AddOnClickEvent(row, "OpenAccessoryDetailPopup", value, 1);
    } else {
      // Any kind not named above is treated as goods, with the value as amount: "5#100" shows the
      // name of kind 5, then 100 and the pieces text. The click passes the kind, not the amount.
      ShowAt(row, "MakeItemlList_goods", true);
      SetSpriteAt(row, "MakeItemlList_goods", content.rewardtypename(kind));
      SetLabelAt(row, "MakeItemText",
                 Util::GetGoodsData(kind, static_cast<int32_t>(GDM::goodstype_::name)) + " " + value +
                     ui::Text("PB_TEXT_PIECES"));
      click.AddOnClickEvent(row, "opengoodsdetailpopup", kind);
    }
  }
  // Laid out once, after the last row is in place.
  if (auto* cells = grid->get<eng::ui::Grid>()) cells->reposition();
}
