#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/columns/battle_columns.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/combat/playerinfo_combat.h"
#include "game/data/player/content_kinds.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/record_layouts.h"
#include "game/data/player/slot_array.h"
#include "game/data/player/text_slots.h"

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
  using GirlRecord = TextSlots<Idx(ST_Inventory_girl::max), ST_Inventory_girl>;
  using ItemRecord = SlotArray<int32_t, Idx(ST_Inventory_items::max), ST_Inventory_items>;
  using MemoryRecord = TextSlots<Idx(ST_Inventory_memory::max), ST_Inventory_memory>;
  using PostBoxRecord = SlotArray<std::string, Idx(ST_PostBox::max), ST_PostBox>;
  using IllustrationRecord =
      SlotArray<std::string, Idx(ST_Inventory_illustration::max), ST_Inventory_illustration>;
  using PrivateItemRecord =
      SlotArray<int32_t, Idx(ST_Inventory_girlPrivateItem::max), ST_Inventory_girlPrivateItem>;
  using AccessoryRecord = TextSlots<Idx(ST_Inventory_Accessory::max), ST_Inventory_Accessory>;
  using RankingEventRecord =
      SlotArray<std::string, Idx(ST_rankingeventproduct::max), ST_rankingeventproduct>;
  using LegendDungeonKey = BattleColumns::LegendlDungeonType;

  DataIntSlots Data_int{};
  DataStringSlots Data_string{};
  std::map<int32_t, GirlRecord> inventory_girl;
  std::map<int32_t, ItemRecord> inventory_item;
  // The place of each `inventory_item` entry in the order the entries arrived (the user
  // data's list, then the records' adds): the item list meets them in this order. An entry
  // without a place (set straight into the map) comes after those with one, by key.
  std::map<int32_t, uint64_t> inventory_item_arrival;
  uint64_t inventory_item_arrivals = 0;  // the next place to give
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
  // Gives the item `key` the next place in the arrival order; one that has a place keeps it.
  void NoteItemArrival(int32_t key);

  // True while the tutorial step `index` is not done ('0' in `tutorialdata`).
  // A position the text does not have is not a pending step: false.
  bool CheckTutorial(int32_t index) const;

  // Bought plus free crystal.
  int64_t GetTotalCrystalCount() const;

  // Owned girls (memory girls) and found girls. Girl ids and indexes that the
  // records do not hold give 0, false or the empty text.
  int32_t GetmemoryGirlID(int32_t index) const;
  int32_t GetGirlID(int32_t index) const { return GetmemoryGirlID(index); }
  int32_t GetmemoryGirlIndex(int32_t id) const;
  std::string GetGirlinfo(int32_t index, GirlItemColumns::somegirlTemplate_ inttype) const;
  // As GetGirlinfo, with the translated name for `name`.
  std::string GetmemoryGirlinfo(int32_t index, GirlItemColumns::somegirlTemplate_ inttype) const;
  int64_t GirlTotalPoint(int32_t index) const;
  int32_t getgirlcount(int32_t templateid) const;
  bool HaveGirl(int32_t girlId) const;
  // 1 owned, 2 only found, 0 neither.
  int32_t HaveGirl2(int32_t girlId) const;
  int32_t getgirlcount_bygroup_unique(std::string_view groupid) const;
  // Distinct girls whose group is one of a ','-list of groups.
  int32_t GetGirlCountByGroupsUniqueInMemory(std::string_view groupsidString) const;
  int32_t GetGirlCountByGroupsUniqueInInventory(std::string_view groupsidString) const;
  // In one of the three team slots; index 0 matches an empty slot.
  bool IsGirlEquip(int32_t girlIndex) const;
  int32_t GetUserVipAddSlot(vipAddSlotType type) const;
  int32_t GetMaxGirlInvenSlot() const;
  bool IsCurrentInventoryGirlFull() const;
  bool IsCurrentInventoryItemFull() const;

  // Study room: chairs from the text slot `StudyRoomData`. A chair without a seated
  // girl (one field, or an empty second field) is free.
  void SetStudyRoomData();
  bool IsStudyGirlInStudyRoom(int32_t girlIndex) const;
  bool IsUseChairInStudyRoom(int32_t chairIndex) const;
  int32_t GetUnUseChairInStudyRoom(int32_t chairIndex) const;
  int32_t GetSitChairCount() const;
  // True when an occupied chair's end time has come (device clock); an end time
  // that is not a date does not count.
  bool IsOneStudyComplate() const;
  bool IsStudyCharirEmpty() const;

  // Costumes from the text slot `CostumeData`.
  int32_t GetEquipCostume(int32_t girlIndex) const;
  bool IsEquipCostume(int32_t girlIndex, int32_t costumeID) const;
  int32_t GetEquipCostumeGirlIndex(int32_t costumeID) const;

  // Whether the player owns a costume of that girl card's girl.
  bool IsPossessCostume(int32_t girlIndex) const;
  // The owned costume ids of a girl, in table order.
  std::vector<std::string> GetPossessCostumeList(int32_t girlID) const;

  // Title emblems.
  bool IsExistEmblem(int32_t index) const;
  // Whether the emblem sprite "EmblemGoods<n>" is the worn one; false for a name
  // without a number after that prefix.
  bool CurrentEquipEmblemStringCompare(std::string_view strSpriteName) const;

  // Event records stored by reply records; pieces beyond a record's length are
  // ignored, positions not written keep their text.
  void setrankingeventdataa(std::string_view data);
  void SetDimentionCrackUserData(std::string_view Data);
  void SetDimentionCrackUserTotalPowerUpData(std::string_view Data);
  void SetOnePunchTotalPowerUpData(std::string_view Data) { Data_OnePunchTotalPowerUp = Data; }
  void SetDirtyFightRewardOnData(std::string_view Data) { Data_DirtyFightRewardOn = Data; }
  void SetDirtyFightTotalRewardOnData(std::string_view Data) { Data_DirtyFightTotalRewardOn = Data; }
  void SetDirtyFightTotalEnter(std::string_view Data) { Data_DirtyFightTotalEnter = Data; }
  void SetOnePunchTotalRewardOnData(std::string_view Data) { Data_OnePunchTotalRewardOn = Data; }
  bool IsDirtyfightReWardOn() const { return Data_DirtyFightRewardOn == "1"; }
  bool IsDirtyfightTotalReWardOn() const { return Data_DirtyFightTotalRewardOn == "1"; }
  bool IsOnePunchTotalReWardOn() const { return Data_OnePunchTotalRewardOn == "1"; }
  bool IsDirtyfightTotalNotEnter() const { return Data_DirtyFightTotalEnter == "0"; }

  // Americano package rows with a special reward: the next from the bought count,
  // the last below it; 0 if none.
  int32_t GetAmericanoPKGNextSRewardCount() const;
  int32_t GetAmericanoPKGBeforeSRewardCount() const;

  // Red-dot tests. `iSkillType` 0 takes every skill kind.
  bool IsPossibleGirlSkillsLevelup(int32_t iGirlMemoryIndex, int32_t iSkillType) const;
  int64_t GetSkillMaxCnt(int32_t iGirlMemoryIndex, int32_t iSkillIndex) const;
  bool IsPossibleItemUpgradeAll() const;
  // `contentJoinGirlList` is the game manager's list of girl ids bound to running
  // contents; those girls are left out.
  bool IsPossibleGirlAllRevolution(const std::vector<std::string>& contentJoinGirlList = {}) const;

  // A girl with her power, for lists ranked by power. The record is copied.
  struct GirlPowerSort {
    int64_t girlPower = 0;
    std::vector<std::string> girlData;
    int32_t girlIndex = -1;
    template <class Record>
    GirlPowerSort(int64_t power, const Record& record, int32_t index)
        : girlPower(power), girlIndex(index) {
      girlData.reserve(record.size());
      for (std::size_t i = 0; i < record.size(); ++i) girlData.emplace_back(record[i]);
    }
  };
  // Highest power first. `Compare` never answers 0, as the lists expect; sorting
  // uses the strict order, so equal powers end in no defined order.
  struct GirlPowerSortComparer {
    int Compare(const GirlPowerSort& x, const GirlPowerSort& y) const {
      return x.girlPower > y.girlPower ? -1 : 1;
    }
    bool operator()(const GirlPowerSort& x, const GirlPowerSort& y) const {
      return x.girlPower > y.girlPower;
    }
  };
  // Lowest power first.
  struct GirlPowerSortComparerReverse {
    int Compare(const GirlPowerSort& x, const GirlPowerSort& y) const {
      return x.girlPower < y.girlPower ? -1 : 1;
    }
    bool operator()(const GirlPowerSort& x, const GirlPowerSort& y) const {
      return x.girlPower < y.girlPower;
    }
  };
};
