// The coffee house's ranking reward page: the rank bands of the reward group with one
// icon per reward, each drawn and bound by its reward kind.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reward_slot_look.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using R = GameDataManager::rankingeventreward_;

// Shows one part of an icon and gives it its picture, whether the part carries a Sprite or a
// Texture. The Sprite is tried first, and a null atlas keeps the one it already has. A Texture
// takes just the name, so the atlas has no effect there.
void Picture(eng::Object* part, const char* atlas, std::string name) {
  if (part == nullptr) return;
  part->set_active(true);
  if (auto* sprite = part->get<eng::ui::Sprite>()) {
    if (atlas != nullptr) sprite->set_atlas(atlas);
    sprite->set_sprite_name(std::move(name));
  } else if (auto* texture = part->get<eng::ui::Texture>()) {
    texture->set_texture_name(std::move(name));
  }
}

// Names a band of ranks, or a single rank when both ends are the same: "1" and "1" give one
// number, "2" and "5" give both with the joining text between them. The ends are compared as text,
// exactly as the table writes them.
std::string RankText(std::string_view start, std::string_view end) {
  if (start == end) return std::string(start) + ui::Text("PB_TEXT_RANKING");
  return std::string(start) + ui::Text("PB_TEXT_FROMRANKING") + std::string(end) + ui::Text("PB_TEXT_RANKING");
}

}  // namespace

// Builds the whole page from the local reward table and then asks the server for the ranking. The
// reward group is read from CoffeeHouseRewardTypeIndex at this moment, so a value that changes
// later shows when the page is next opened.
void ProcessButtonCoffeeHouseRankingPart::OpenCoffeeHouseRankingReward() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  screens.rankingeventrewardobj = core.GetPrefabs("EventMenu/EventReward");
  eng::Object* page = screens.rankingeventrewardobj.get();
  if (page == nullptr) return;
  click.AddOnClickEvent(ui::FindAt(page, "MainNameTab/Close"), "CloseCoffeeHouseRankingReward");
  ui::ShowAt(page, "EventServer", false);
  ui::ShowAt(page, "EventAll", false);
  eng::Object* button = ui::FindAt(page, "Button");
  // The page is a general event prefab. Handlers already on its button are removed first, or a
  // click would run them as well as the coffee house's claim.
  if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
  click.AddOnClickEvent(button, "getCoffeeHouseRankingReward");
  // Rows that come with the prefab are taken out before the real ones are added. The loop below
  // removes child 0 until the count is zero, so it depends on destroy detaching the child at once.
  eng::Object* grid = ui::FindAt(page, "NormalScroll/Grid");
  while (grid != nullptr && grid->child_count() > 0) grid->child(0)->destroy();
  // An empty index and "0" both mean that no group has been set, and the page then shows group
  // "190".
  const std::string group =
      CoffeeHouseRewardTypeIndex.empty() || CoffeeHouseRewardTypeIndex == "0" ? "190" : CoffeeHouseRewardTypeIndex;
  // Row 0 is skipped, and the first row with an empty index ends the scan. Rows of the table
  // behind such a gap are not read.
  for (int32_t r = 1; r < GDM::rankingeventreward.Rows() && !GDM::rankingeventreward(r, R::index).empty(); ++r) {
    if (GDM::rankingeventreward(r, R::type) != group) continue;
    eng::Object* row = core.GetPrefabsBase("EventMenu/EventReward_item", grid, false);
    if (row == nullptr) continue;
    ui::SetLabelAt(row, "st",
                   RankText(GDM::rankingeventreward(r, R::startrank), GDM::rankingeventreward(r, R::endrank)));
    eng::Object* icons = ui::FindAt(row, "Grid");
    for (int32_t i = 0; i < 10; ++i) {
      // Type and value columns alternate, so pair i starts 2 * i columns after rewardtype1 and its
      // value is the next column: i = 3 reads offsets 6 and 7. The enum must keep this order for
      // all ten pairs.
      const auto kindCol = static_cast<R>(static_cast<int32_t>(R::rewardtype1) + 2 * i);
      const std::optional<int32_t> k = net::ReadInt32(GDM::rankingeventreward(r, kindCol));
      const std::optional<int64_t> v =
          net::ReadInt64(GDM::rankingeventreward(r, static_cast<R>(static_cast<int32_t>(kindCol) + 1)));
      // A pair with an empty or unreadable half is passed over without ending the row, so later
      // pairs still get their icons.
      if (!k || !v) continue;
      eng::Object* icon = core.GetPrefabsBase("itemslot_items_dailypackage", icons, true);
      if (icon == nullptr) continue;
      // The three possible pictures are hidden before drawing, since DrawCoffeeRewardIcon shows
      // the one that the reward uses. Hiding them afterwards would blank the icon.
      for (const char* part : {"GirlIcon", "ItemIcon", "EmblemIcon"}) ui::ShowAt(icon, part, false);
      DrawCoffeeRewardIcon(icon, *k, *v);
      ui::ShowAt(icon, "needlevel", true);
      ui::ShowAt(icon, "desc", false);
      ui::ShowAt(icon, "ItemGrade", false);
    }
    // The icons are laid out once per row, after the last one is in place; the outer grid follows
    // when the rows are complete.
    if (auto* g = icons != nullptr ? icons->get<eng::ui::Grid>() : nullptr) g->reposition();
  }
  if (auto* g = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) g->reposition();
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::GetCoffeeHouseRanking, "2", "", "", false);
  BackKeyManager::SetBackKeyAction(ui::FindAt(page, "MainNameTab/Close"));
}

// Draws one reward into a slot whose pictures the caller has hidden. The goods table is asked for
// an icon first, and that answer steers the rest: which drawer is used, which layers are hidden
// and whether the label is a count.
void ProcessButtonCoffeeHouseRankingPart::DrawCoffeeRewardIcon(eng::Object* icon, int32_t kind, int64_t value) {
  ProcessButton& self = ControllerOf(*this);
  const std::string goodsIcon(GDM::goodstype(kind, GDM::goodstype_::icon));
  if (goodsIcon.empty() && kind == static_cast<int32_t>(playerinfo::goodsType::AccessoryGoods)) {
    // Accessories take their picture and detail click from the shared reward drawer.
    eng::Object* title = ui::FindAt(icon, "EmblemTitle");
    // The reward drawer may not be alive. The picture is then left out, but the layers below are
    // still hidden and the label emptied, so the slot does not show the prefab's sample content.
    if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>(); game != nullptr && title != nullptr) {
      game->GetTypeReward(std::to_string(kind), std::to_string(value), title, nullptr, icon, nullptr,
                          ProcessButtonCorePart::UI_STATE::none, "", nullptr, true, false);
    }
    ui::ShowAt(icon, "Sprite2", false);
    ui::ShowAt(icon, "Sprite3", false);
    ui::SetLabelAt(icon, "needlevel", "");
    return;
  }
  // The look decides which child holds the picture, its atlas and sprite, the label and the click,
  // so this method needs no case for each reward kind.
  const replies::SlotLook look = replies::LookOf(self, kind, value, goodsIcon);
  Picture(ui::FindAt(icon, look.picture), look.atlas, look.sprite);
  if (look.hideSprites || !goodsIcon.empty()) {
    ui::ShowAt(icon, "Texture", false);
    ui::ShowAt(icon, "Sprite2", false);
  }
  if (look.hideSprites) ui::ShowAt(icon, "Sprite3", false);
  // Goods counts show from two up; the other kinds name what they give.
  const bool counted = !goodsIcon.empty() || std::string_view(look.picture) == "EventIcon";
  // For counted rewards a value of 5 shows "5" and a value of 1 shows nothing. The picture name is
  // wrapped in a string_view above so that its characters are compared, not its address.
  ui::SetLabelAt(icon, "needlevel", counted ? (value >= 2 ? std::to_string(value) : "") : look.needlevel);
  // A look without a click handler leaves the icon unbound.
  if (look.click != nullptr) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(icon, look.click, look.argument);
}

void ProcessButtonCoffeeHouseRankingPart::CloseCoffeeHouseRankingReward() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // The handle gives null once the page is gone, so closing twice does no more than play the sound
  // again.
  if (eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).rankingeventrewardobj.get()) page->destroy();
}
