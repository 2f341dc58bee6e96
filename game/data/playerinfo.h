#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "game/data/combat/playerinfo_combat.h"
#include "game/data/player/content_kinds.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/record_layouts.h"
#include "game/data/player/slot_array.h"

// The client's whole picture of the signed-in player. The server decides every
// value; the user data and the reply records fill it, and everything else reads it.
// One instance, held by the game manager.
class playerinfo : public PlayerinfoCombat,
                   public PlayerSlotKinds,
                   public PlayerRecordLayouts,
                   public PlayerGoodsKinds,
                   public PlayerContentKinds {
 public:
  // Fixed records, addressed by their layout enum or by number.
  using DataIntSlots = SlotArray<int64_t, Idx(ST_characterdata_int::max), ST_characterdata_int>;
  using DataStringSlots =
      SlotArray<std::string, Idx(ST_characterdata_string::max), ST_characterdata_string>;
  using GirlRecord = SlotArray<std::string, Idx(ST_Inventory_girl::max), ST_Inventory_girl>;
  using ItemRecord = SlotArray<int32_t, Idx(ST_Inventory_items::max), ST_Inventory_items>;
  using MemoryRecord = SlotArray<std::string, Idx(ST_Inventory_memory::max), ST_Inventory_memory>;
  using PostBoxRecord = SlotArray<std::string, Idx(ST_PostBox::max), ST_PostBox>;
  using IllustrationRecord =
      SlotArray<std::string, Idx(ST_Inventory_illustration::max), ST_Inventory_illustration>;
  using PrivateItemRecord =
      SlotArray<int32_t, Idx(ST_Inventory_girlPrivateItem::max), ST_Inventory_girlPrivateItem>;
  using AccessoryRecord =
      SlotArray<std::string, Idx(ST_Inventory_Accessory::max), ST_Inventory_Accessory>;
  using RankingEventRecord =
      SlotArray<std::string, Idx(ST_rankingeventproduct::max), ST_rankingeventproduct>;
  // FIXME: key by the legend-dungeon kind of the game tables once they are merged.
  using LegendDungeonKey = int32_t;

  DataIntSlots Data_int{};
  DataStringSlots Data_string{};
  std::map<int32_t, GirlRecord> inventory_girl;
  std::map<int32_t, ItemRecord> inventory_item;
  std::map<int32_t, ItemRecord> inventory_item2;
  std::map<int32_t, MemoryRecord> inventory_memory;
  std::map<int32_t, PostBoxRecord> postbox;
  std::map<std::string, int32_t> picnicSkillDic;
  std::map<int32_t, IllustrationRecord> inventory_illustration;
  std::map<int32_t, std::vector<std::string>> skill_illustration;
  std::map<int32_t, PrivateItemRecord> inventory_girlPrivateItem;
  std::map<int32_t, AccessoryRecord> inventory_Accessory;
  RankingEventRecord Data_rankingevent{};
  std::array<std::string, 5> Data_DimentionCrackUser{};
  std::array<std::string, 3> Data_DimentionCrackUserTotalPowerUp{};
  std::string Data_OnePunchTotalPowerUp;
  std::map<int32_t, std::vector<std::string>> Data_studyRoom;
  std::map<LegendDungeonKey, std::string> LegendAllUserData;
  std::map<LegendDungeonKey, bool> LegendDungeonRewardRedDot;
  std::list<std::string> LegendEventData;
  std::string LegendDungeonUserDatas;
  std::string LegendDungeonData;
  std::string userRankPoint;
  std::string MysteryDungeonUserDatas;
  std::string MysteryDungeonData;
  std::string Data_DirtyFightRewardOn;
  std::string Data_DirtyFightTotalRewardOn;
  std::string Data_DirtyFightTotalEnter;
  std::string Data_OnePunchTotalRewardOn;

  static constexpr int64_t mainPointConst = 5'000'000;
  static constexpr int64_t mainPointConst2 = 1'000'000;
  static constexpr int64_t mainPointConst3 = 3;
  static constexpr int32_t daySecond = 86'400;

  playerinfo() = default;

  // The start of every user-data load: all slots to 0 or empty and the eight
  // inventories emptied. The study room, the picnic table, the event records and
  // the bonus tables stay.
  void ClearForUserData();

  // True while the tutorial step `index` is not done ('0' in `tutorialdata`).
  // A position the text does not have is not a pending step: false.
  bool CheckTutorial(int32_t index) const;

  // Bought plus free crystal.
  int64_t GetTotalCrystalCount() const;
};
