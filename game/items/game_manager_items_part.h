#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The inventory part of the game stage's controller: the inventory windows' lists, filters
// and new marks.
class GameManagerItemsPart {
 public:
  // Sorted key-value lists of the inventory windows.
  using KeyValueList = std::vector<std::pair<std::string, std::string>>;

  int32_t facegramtab = 1;
  int32_t facegramitemfilter = 1;
  // The girl list keeps its facegram tab across a screen switch while set.
  bool NomalGirlLoad = false;
  int32_t NomalGirlPosition = 0;
  std::string tempFacegramItem;
  bool checkedAll = false;
  int32_t getmemoryfirsttime = 0;
  int32_t updateinvenitemlastindex = 0;
  int32_t lastevolutiongirlindex = 0;
  int32_t IItemChageUI = 0;
  int32_t ItemState = 0;
  KeyValueList ItemData, MemoryData, TreasureData, illustrationData, EmblemData;
  // New girls and items by id; true while new.
  std::map<std::string, bool> CheckNewGirl, CheckNewItem;
  std::map<std::string, std::string> CheckNewGirlFirsttime;
  std::map<int32_t, bool> CheckotherTypeGirl;
  std::vector<int32_t> oldItemSlot, oldGirlSlot;
  std::vector<std::string> redDotEmblem;
  std::vector<int32_t> IncludeGoodsId;
  int32_t LastInvenState = 0;
  bool resetScroll = true;
  int32_t updateinvengirllastindex = 0;
  std::vector<int32_t> InventoryGirlList;
  int32_t filterType = 0;
  int32_t filterTypegirlcount = 0;
  std::map<int32_t, std::string> ShowMap;
  int32_t iShowSelect = 0;
  int32_t iSelectCheck = 0;

  // The slot counts of the owned-girl and item windows.
  void AddMemoryGirlSlotCount();
  void AddInvenItemSlotCount();
  // Refreshes the girls of the player's slots.
  void UpdateMySlotGirlInfo();
};
