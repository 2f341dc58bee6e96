/*
 * Draws reward cells for the shop's package windows and supplies the row of ten cells they sit in.
 * The three draw functions each take one cell with a reward type and value, choose which of its
 * picture layers shows, and set the label and the click that opens the details. Cells are reused
 * between drawings, so a layer switched on for one reward has to be switched off for the next. The
 * pictures come from the content part's lookups by type, or from the reward part for most daily
 * package cells.
 */
#include "game/shop/package_cells.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

namespace shopcells {

namespace {

using GDM = GameDataManager;
constexpr const char* kCell = "itemslot_items_dailypackage";

void ClearClicks(eng::Object& cell) {
  if (auto* button = cell.get<eng::ui::Button>()) button->on_click().clear();
}

// `act` is a plain function pointer, so the lambdas passed in cannot capture anything. A border
// that is missing or has no colour tween is skipped.
void ForBorderTweens(eng::Object& cell, void (*act)(eng::ui::Tween&)) {
  for (const char* path : {"Border", "Border/Border (1)"}) {
    eng::Object* border = cell.try_find(path);
    if (border == nullptr) continue;
    if (auto* tween = eng::ui::find_tween<eng::ui::TweenColor>(*border)) act(*tween);
  }
}

void EventIcon(ProcessButton& ui, eng::Object& cell, std::string_view type) {
  for (const char* path : {"Texture", "Sprite1", "Sprite2", "Sprite3"}) ui::TryShowAt(&cell, path, false);
  ui::ShowAt(&cell, "EventIcon", true);
  ui::SetSpriteAt(&cell, "EventIcon", PartOf<ProcessButtonContentPart>(ui).rewardtypenametexture(type));
}

}  // namespace

std::vector<eng::Object*> TenCells(ProcessButton& ui, eng::Object& grid) {
  std::vector<eng::Object*> cells;
  // Exactly ten children are taken as an earlier result and returned with whatever they last
  // showed; any other number is cleared and built anew.
  if (grid.child_count() == 10) {
    for (size_t i = 0; i < 10; ++i) cells.push_back(grid.child(i));
    return cells;
  }
  while (grid.child_count() > 0) {
    eng::Object* old = grid.child(0);
    // Detaching makes `child_count` fall at once, so the loop ends without depending on when
    // `destroy` takes effect.
    old->set_parent(nullptr);
    old->destroy();
  }
  for (int32_t n = 0; n < 10; ++n) {
    eng::Object* cell = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(kCell, &grid, true);
    // A prefab that cannot be made ends the row early, so the caller may get fewer than ten cells
    // and must go by the vector's size.
    if (cell == nullptr) break;
    cell->set_name(std::string(kCell) + "_" + std::to_string(n));
    cells.push_back(cell);
  }
  return cells;
}

void DrawDailyPackageCell(ProcessButton& ui, eng::Object& cell, std::string_view type, std::string_view value,
                          bool special) {
  // Runs before the empty test, so a cell about to be hidden also has its border tweens stopped
  // and rewound.
  ForBorderTweens(cell, [](eng::ui::Tween& t) {
    t.set_enabled(false);
    t.reset_to_beginning();
  });
  if (type.empty() || value.empty()) {
    cell.set_active(false);
    return;
  }
  cell.set_active(true);
  ui::ShowAt(&cell, "Texture", false);
  // The cell may still carry the click of the reward it showed before.
  ClearClicks(cell);
  ui::TryShowAt(&cell, "Effect", !special);
  ui::TryShowAt(&cell, "SpecialBorder", special);
  const int64_t kind = net::Int64Or(type, -1);
  // These two kinds are drawn here with the event icon and a formatted amount; the rest go to the
  // reward part, which gets the picture, the label and the cell itself. Without a live reward part
  // the cell stays active, but its picture and label are not updated.
  if (kind == 50 || kind == 51) {
    EventIcon(ui, cell, type);
    ui::ShowAt(&cell, "needlevel", true);
    ui::SetLabelAt(&cell, "needlevel", Util::ToPrice(net::Int64Or(value)));
    ui::ShowAt(&cell, "desc", false);
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(&cell, "opengoodsdetailpopup", std::string(type));
  } else {
    ui::ShowAt(&cell, "EventIcon", false);
    if (auto* game = LivePart<GameManagerRewardPart>()) {
      game->SetSpriteAndNameForReactionReward(std::string(type), std::string(value), cell.find("Sprite3"),
                                              cell.find("needlevel"), &cell, false,
                                              ProcessButtonCorePart::UI_STATE::dailypackage);
    }
  }
  // Plays from the start position set at the top, once the content is in place.
  ForBorderTweens(cell, [](eng::ui::Tween& t) { t.play_forward(); });
}

void DrawContinuityCell(ProcessButton& ui, eng::Object& cell, std::string_view type, std::string_view value) {
  auto& content = PartOf<ProcessButtonContentPart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  ui::ShowAt(&cell, "GirlIcon", false);
  ui::ShowAt(&cell, "ItemIcon", false);
  const std::string sprite = content.rewardtypename(type);
  const int64_t kind = net::Int64Or(type, -1);
  // Set by the girl and item branches, which fill in the label and the click themselves; the
  // shared ending does both for the other kinds.
  bool named = false;
  // A sprite name wins over the kind: the girl and item branches are reached only when the lookup
  // gives an empty name.
  if (!sprite.empty()) {
    ui::ShowAt(&cell, "Sprite2", false);
    ui::ShowAt(&cell, "Sprite3", true);
    ui::SetSpriteAt(&cell, "Sprite3", sprite);
    ui::ShowAt(&cell, "Texture", false);
  } else if (kind == 23) {
    const int32_t girl = net::Int32Or(value);
    ui::ShowAt(&cell, "GirlIcon", true);
    // Built from the parsed number, not the text, so "07" gives "Girl7".
    ui::SetSpriteAt(&cell, "GirlIcon", "Girl" + std::to_string(girl));
    ui::SetLabelAt(&cell, "needlevel", Util::GetGirlName(value));
    click.AddOnClickEvent(&cell, "openGirlDetailpopup", std::string(value));
    named = true;
  } else if (kind == 21) {
    const int32_t item = net::Int32Or(value);
    ui::ShowAt(&cell, "ItemIcon", true);
    ui::SetSpriteAt(&cell, "ItemIcon", std::string(GDM::itemTemplate(item, GDM::itemTemplate_::profile_src)));
    ui::SetLabelAt(&cell, "needlevel", GDM::GetItemTemplateTextData(item, static_cast<int32_t>(GDM::itemTemplate_::name)));
    click.AddOnClickEvent(&cell, "OpenItemDetailPopup", std::string(value));
    named = true;
  } else {
    for (const char* path : {"Texture", "Sprite2", "Sprite3"}) ui::ShowAt(&cell, path, false);
    ui::ShowAt(&cell, "EventIcon", true);
    ui::SetSpriteAt(&cell, "EventIcon", content.rewardtypenametexture(type));
  }
  ui::ShowAt(&cell, "needlevel", true);
  ui::ShowAt(&cell, "desc", false);
  ui::ShowAt(&cell, "ItemGrade", false);
  if (!named) {
    // A single piece shows no number: "1" leaves the label empty, "5" shows "5". A value that is
    // no number also leaves it empty.
    ui::SetLabelAt(&cell, "needlevel", net::Int64Or(value) >= 2 ? std::string(value) : std::string());
    click.AddOnClickEvent(&cell, "opengoodsdetailpopup", std::string(type));
  }
}

void DrawStoreCell(ProcessButton& ui, eng::Object& cell, std::string_view type, std::string_view value) {
  // A reward needs both its type and its value; a half-filled pair hides the cell just as an empty
  // one does.
  if (type.empty() || value.empty()) {
    cell.set_active(false);
    return;
  }
  cell.set_active(true);
  for (const char* path : {"Texture", "Sprite1", "Sprite2"}) ui::TryShowAt(&cell, path, false);
  const std::string sprite = PartOf<ProcessButtonContentPart>(ui).rewardtypename(type);
  // Each branch switches off the layer the other uses, so a reused cell never shows both pictures.
  if (!sprite.empty()) {
    ui::ShowAt(&cell, "Sprite3", true);
    ui::SetSpriteAt(&cell, "Sprite3", sprite);
    ui::ShowAt(&cell, "EventIcon", false);
  } else {
    ui::ShowAt(&cell, "Sprite3", false);
    ui::ShowAt(&cell, "EventIcon", true);
    ui::SetSpriteAt(&cell, "EventIcon", PartOf<ProcessButtonContentPart>(ui).rewardtypenametexture(type));
  }
  ui::ShowAt(&cell, "needlevel", true);
  ui::SetLabelAt(&cell, "needlevel", Util::ToPrice(net::Int64Or(value)));
  ui::ShowAt(&cell, "desc", false);
  // Removes the previous reward's click, so that the details popup opens for the type drawn now.
  ClearClicks(cell);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(&cell, "opengoodsdetailpopup", std::string(type));
}

}  // namespace shopcells
