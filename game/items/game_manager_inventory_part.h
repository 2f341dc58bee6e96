#pragma once

#include <cstdint>
#include "game/net/game_manager_part_trait.h"

class ProcessButton;
namespace eng {
class Object;
}

class GameManagerInventoryPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerInventoryPart> = true;

// The inventory window's part of the game stage's controller: the tab builds, the row
// refresh of the items tab and the upgrade badge of one item (the relation screen's list is
// `GameManagerFoundGirlListPart`).
class GameManagerInventoryPart {
 public:
  // Rebuilds tab `type` of the inventory window (1 items, 2 girls, 3 treasures, 4 illustrations,
  // 5 titles) and its red dots; `index` not 0 when the tab opens anew. Without a UI
  // controller only the lists are rebuilt.
  void UpdateInvenitem(int32_t type, int32_t index);

  // Redraws the items-tab row at `index` of `ItemData`; a row whose item is gone (or whose
  // id is below 1) is left as it was.
  void OnRefreshItem(eng::Object& row, int32_t index);
  // Whether the item can be upgraded now with what the player holds; false for an index
  // the inventory does not hold.
  bool checkenchanitemredpoint(int32_t uniqueIndex);

  // Redraws the memory-tab row at `index` of `MemoryData`; a row whose girl is gone is left
  // as it was.
  void OnRefreshMemory(eng::Object& row, int32_t index);
  // Whether a friendship item can be used on the owned girl `index` now.
  bool checkfriendshipmemoryredpoint(int32_t index);
  // Rebuilds the owned-girl list, the team portraits and the totals; without a controller
  // only the list and the border tiers.
  void BuildMemoryTab(bool changeUI);
  // The goods tabs: each rebuilds its list and selection panel; without a controller only
  // the list.
  void BuildTreasureTab();
  void BuildIllustrationTab();
  void BuildTitleTab();
  // Their slots: a refresh draws the slot at `index` of the tab's list, a click selects it
  // and fills the panel; an index outside the list leaves the slot as it was.
  void OnRefreshTreasure(eng::Object& row, int32_t index);
  void OnClickTreasureItem(eng::Object& row, int32_t index);
  void OnRefreshillustration(eng::Object& row, int32_t index);
  void OnClickillustration(eng::Object& row, int32_t index);
  void OnRefreshEmblem(eng::Object& row, int32_t index);
  void OnClickEmblemItem(eng::Object& row, int32_t index);

 protected:
  void BuildItemsTab(ProcessButton& ui, eng::Object& root, bool changeUI);
  // The six equipment slots of the items tab; a slot whose item changed since the last
  // build plays its effect once.
  void DrawEquipmentStrip(ProcessButton& ui, eng::Object& root);
  // The three team-slot portraits under `root` (null: only the tiers) and their border
  // tiers; a portrait whose girl changed since the last build plays its effect once.
  void DrawTeamPortraits(eng::Object* root);

 private:
  bool explainBound = false;
  bool illustrationUseBound = false;
};
