// The world map's spots and the lobby's menu elements found by kind, and their badges and
// tutorial glows. Every writer does nothing when its spot or element is not there.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_world_map_hub_part.h"

namespace {

using Spot = ProcessButtonRedPointPart::worldMapType;
using Menu = ProcessButtonRedPointPart::menulobbytype;

// The first child of a lobby grid whose `child` label (or sprite, for the purchase grid's
// icons) reads `wanted`.
eng::Object* FindInGrid(eng::Object* grid, std::string_view child, std::string_view wanted) {
  // An empty `wanted` is refused because it would match the first item whose label has no text; a
  // table row without a label or icon therefore finds nothing.
  if (grid == nullptr || wanted.empty()) return nullptr;
  for (size_t i = 0; i < grid->child_count(); ++i) {
    eng::Object* item = grid->child(i);
    // The child is tried as a label first and as a sprite second, so the same search serves grids
    // told apart by text and grids told apart by icon. The first match wins when two items read
    // the same.
    if (const auto* label = item->try_find<eng::ui::Label>(child); label != nullptr && label->text() == wanted) {
      return item;
    }
    if (const auto* sprite = item->try_find<eng::ui::Sprite>(child);
        sprite != nullptr && sprite->sprite_name() == wanted) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace

// Turns a spot kind into its object by a fixed path. Most paths start at the world map, but the
// two picnic skill dots hang under their own picnic screens and the market is its screen object
// itself, so these three can be found without the map. A kind outside the list gives null.
eng::Object* ProcessButtonWorldMapHubPart::GetMenu_WorldMap(ProcessButtonRedPointPart::worldMapType type) {
  auto& screens = PartOf<ProcessButtonScreensPart>(ControllerOf(*this));
  eng::Object* map = screens.WorldMapMainObj.get();
  // A screen that is not alive gives a null root, which has to be caught before the path is looked
  // up.
  const auto under = [](eng::Object* root, std::string_view path) {
    return root != nullptr ? root->try_find(path) : nullptr;
  };
  switch (type) {
    case Spot::dailyreward: return under(map, "Check");
    case Spot::facegram: return under(map, "FaceGram");
    case Spot::LegendlDungeon: return under(map, "Scroll/Texture/Legend");
    case Spot::picnic: return under(map, "Scroll/Texture/Enjoy");
    case Spot::DirtyFight: return under(map, "Scroll/Texture/DirtyFight");
    case Spot::dimentionCrack: return under(map, "Scroll/Texture/Dimention");
    case Spot::studyRoom: return under(map, "Scroll/Texture/Study");
    case Spot::mysteryDungeon: return under(map, "Scroll/Texture/MysteryDungeon");
    case Spot::picnicSkill: return under(screens.HanRiverPicnicMainObj.get(), "SpecialSkill");
    case Spot::market: return screens.MarketObj.get();
    case Spot::cookieShop: return under(map, "Scroll/Texture/Sweetstore");
    case Spot::hallOfFame: return under(map, "HallofFame");
    case Spot::dirtyfightTotal: return under(map, "TopIconPanel/DirtyFightTotal");
    case Spot::picnicSkill2: return under(screens.HanRiverPicnicTentObj.get(), "Skill/Dot");
    case Spot::onePunchTotal: return under(map, "TopIconPanel/OnePunch");
  }
  return nullptr;
}

// With `isOn` the flag shows or hides the spot's "On" child and the spot stays as it is. Without
// it the flag switches the whole spot, so passing false there hides the spot itself, not just a
// badge on it.
void ProcessButtonWorldMapHubPart::SetWorldMapReddot(ProcessButtonRedPointPart::worldMapType type, bool flag, bool isOn) {
  eng::Object* spot = GetMenu_WorldMap(type);
  if (spot == nullptr) return;
  if (isOn) {
    ui::TryShowAt(spot, "On", flag);
  } else {
    spot->set_active(flag);
  }
}

void ProcessButtonWorldMapHubPart::SetDirtyFightRedBadge(ProcessButtonRedPointPart::worldMapType type, bool flag) {
  SetWorldMapReddot(type, flag, true);
}

// Three kinds have their object stored in the lobby menu state and `store` has no element. The
// rest are found by comparing the text or icon on screen with the kind's row in the lobby menu
// table.
eng::Object* ProcessButtonWorldMapHubPart::GetMenu_Lobby(ProcessButtonRedPointPart::menulobbytype type) {
  ProcessButton& ui = ControllerOf(*this);
  switch (type) {
    case Menu::charge: return LobbyMenuStateOf(ui).Menu_ChargeReward.get();
    case Menu::search: return LobbyMenuStateOf(ui).LobbyBanner.get();
    case Menu::DiaShop: return LobbyMenuStateOf(ui).Menu_Package.get();
    case Menu::store: return nullptr;
    default: break;
  }
  // Fetched after the switch, so the kinds with a stored object resolve even when the main lobby
  // object is gone.
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui).MainUIObj[0].get();
  if (lobby == nullptr) return nullptr;
  using Col = GameDataManager::lobbymenu_;
  // The enum's number is used as the table row, so the order of `menulobbytype` and the rows of
  // the table must stay in step.
  const int32_t row = Idx(type);
  const std::string label = GameDataManager::GetLobbyMenuTextData(row, Idx(Col::label));
  const std::string icon(GameDataManager::lobbymenu(row, Col::iconname));
  // The grids are searched in a fixed order and the first hit is returned, so a label present in
  // two grids resolves to the earlier one. A missing grid comes in as null and counts as no match.
  if (eng::Object* hit = FindInGrid(lobby->try_find("LobbyNormalItemGrid"), "IconText", label)) return hit;
  if (eng::Object* hit = FindInGrid(lobby->try_find("LobbyPurchaseItemGrid"), "IconLobby", icon)) return hit;
  if (eng::Object* hit = FindInGrid(lobby->try_find("LobbySpecialItemGrid"), "IconText", label)) return hit;
  return FindInGrid(lobby->try_find("LobbyPackageItemGrid"), "IconText", label);
}

void ProcessButtonWorldMapHubPart::SetMenueffect(ProcessButtonRedPointPart::menulobbytype type, bool flag) {
  if (eng::Object* element = GetMenu_Lobby(type)) ui::TryShowAt(element, "tutorialeffect", flag);
}
