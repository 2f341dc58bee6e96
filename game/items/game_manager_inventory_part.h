#pragma once

#include <cstdint>

class ProcessButton;
namespace eng {
class Object;
}

// The inventory window's part of the game stage's controller: the tab builds, the row
// refresh of the items tab and the upgrade badge of one item.
class GameManagerInventoryPart {
 public:
  // Redraws the items-tab row at `index` of `ItemData`; a row whose item is gone (or whose
  // id is below 1) is left as it was.
  void OnRefreshItem(eng::Object& row, int32_t index);
  // Whether the item can be upgraded now with what the player holds; false for an index
  // the inventory does not hold.
  bool checkenchanitemredpoint(int32_t uniqueIndex);

  // Seam: the friendship badge of one owned girl; false until the memory rows are built.
  bool checkfriendshipmemoryredpoint(int32_t index);
  // Seams: the bodies of the memory and goods tabs, not built yet.
  void BuildMemoryTab(bool changeUI);
  void BuildTreasureTab();
  void BuildIllustrationTab();
  void BuildTitleTab();

 protected:
  void BuildItemsTab(ProcessButton& ui, eng::Object& root, bool changeUI);
  // The six equipment slots of the items tab; a slot whose item changed since the last
  // build plays its effect once.
  void DrawEquipmentStrip(ProcessButton& ui, eng::Object& root);

 private:
  bool explainBound = false;
};
