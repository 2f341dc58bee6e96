#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The shared look-ups over the static game tables. `GameDataManager` derives from
// it, so they read as `GameDataManager::...`. Numbers in cells are compared as their
// decimal text and parsed as 32-bit integers; a cell that is absent, outside its grid
// or not a number never matches, and a look-up then gives its not-found answer.
class GameDataLookups {
 public:
  // A cell [index, type] of a table. A name column gives the translation of the key
  // column beside it, a text-key column the translation of its key, any other
  // column the cell as it stands; the empty text when the cell is absent.
  static std::string GetRankEventData(int32_t index, int32_t type);
  static std::string GetPVPRankTextData(int32_t index, int32_t type);
  static std::string GetPVPTotalRankTextData(int32_t index, int32_t type);
  static std::string GetDirtyRankTextData(int32_t index, int32_t type);
  static std::string GetPicnicSkillTemplateTextData(int32_t index, int32_t type);
  static std::string GetPeriodEventTemplateTextData(int32_t index, int32_t type);
  static std::string GetPeriodEventGroupTemplateTextData(int32_t index, int32_t type);
  static std::string GetMysteryDungeonEventStoreTextData(int32_t index, int32_t type);
  static std::string GetMysteryDungeonMonsterTextData(int32_t index, int32_t type);
  static std::string GetMonsterTemplateTextData(int32_t index, int32_t type);
  static std::string GetMissionTemplateTextData(int32_t index, int32_t type);
  static std::string GetMarketTemplateTextData(int32_t index, int32_t type);
  static std::string GetLobbyMenuTextData(int32_t index, int32_t type);
  static std::string GetLegendGirlDungeonTextData(int32_t index, int32_t type);
  static std::string GetItemTemplateTextData(int32_t index, int32_t type);
  static std::string GetIllustrationTemplateTextData(int32_t index, int32_t type);
  static std::string GetGuildMissionTextData(int32_t index, int32_t type);
  static std::string GetGuildDungeonTextData(int32_t index, int32_t type);
  static std::string GetGoodsTypeTextData(int32_t index, int32_t type);
  static std::string GetGirlSkillTemplateTextData(int32_t index, int32_t type);
  static std::string GetGirlMythGroupTemplateTextData(int32_t index, int32_t type);
  static std::string GetGirlCostumeTextData(int32_t index, int32_t type);
  static std::string GetExpireEmblemTextData(int32_t index, int32_t type);
  static std::string GetExpireBackgroundTextData(int32_t index, int32_t type);
  static std::string GetDimentionCrackTemplateTextData(int32_t index, int32_t type);
  static std::string GetDateTemplateTextData(int32_t index, int32_t type);
  static std::string GetDarkGirlTemplateTextData(int32_t index, int32_t type);
  static std::string GetDailyStoreNormalTextData(int32_t index, int32_t type);
  static std::string GetDailyStoreEventTextData(int32_t index, int32_t type);
  static std::string GetDailyStoreTextData(int32_t index, int32_t type);
  static std::string GetDailyPackageTextData(int32_t index, int32_t type);
  static std::string GetDailyMissionTemplateTextData(int32_t index, int32_t type);
  static std::string GetDailyChargeTextData(int32_t index, int32_t type);
  static std::string GetChaosGroupTemplateTextData(int32_t index, int32_t type);
  static std::string GetBillingTemplateTextData(int32_t index, int32_t type);
  static std::string GetAdventureTextData(int32_t index, int32_t type);
  static std::string GetAchieveMissionTemplateTextData(int32_t index, int32_t type);
  static std::string GetAccessoryTemplateTextData(int32_t index, int32_t type);
  static std::string GetNewMissionTemplateTextData(int32_t index, int32_t type);
  static std::string GetTutorialTemplateTextData(int32_t index, int32_t type);
  static std::string GetScenarioTemplateTextData(int32_t index, int32_t type);
  static std::string GetPackageStoreTemplateTextData(int32_t index, int32_t type);
  static std::string GetGrowthPowerPackageTextData(int32_t index, int32_t type);

  // The translated name of a girl, by girl id as text.
  static std::string GetSomeGirlName(std::string_view girlId);
  // PvP rank tier 1 to 9 (total PvP 1 to 12) of a rank and point count.
  static int32_t GetPVPRanktemplateID(int32_t rank, int32_t point);
  static int32_t GetPVPTotalRanktemplateID(int32_t rank, int32_t point);
  // Row of the goods with that goods id; 0 if none before the first empty row.
  static int32_t getgoodstypeindex(std::string_view goodsId);
  // Row of the guild skill of that type and type index; 0 if none.
  static int32_t getguildskillindex(int32_t inputskilltype, int32_t inputtypeindex);
  // Cell `getType` of the store product with that product id; empty if none.
  static std::string GetBillingData(int32_t getType, std::string_view productId);
  // Girl whose `profile_src` is the text; 0 if none.
  static int32_t GetNPCTextureFromCharacter(std::string_view profile_src);

  // Exclusive-item rows; 0 (or false) when no row matches.
  static int32_t GetGirlPrivateItemIndex(int32_t itemID);
  static int32_t GetGirlPrivateItemGroup(int32_t itemID);
  static int32_t GetGirlPrivateItemGrade(int32_t itemID);
  static int32_t GetGirlPrivateItemIndex_GirlID(int32_t girlID);
  static int32_t GetGirlPrivateItemGroup_GirlID(int32_t girlID);
  static int32_t GetGirlPrivateItemGrade1GirlID_Group(int32_t group);
  // The total-stat bonuses of a group's items up to the equipped grade.
  static int32_t GetGirlPrivateItemEquipItemTotalEffect(std::string_view group,
                                                        int32_t equipedGrade);
  static bool IsExistGirlPrivateItem(std::string_view group);

  // Today's entry of the second ranking-event schedule (device clock), left in the
  // UI controller; true when it offers a rotation package.
  static bool IsOpenSubEventRotationPackage();
  static std::string GetSubEventRotationPackageStartBillingIndex();

  // Dungeon power-up by material count, from the power-up steps of the game data.
  static int32_t GetDungeonPowerUpGirlMaterialData(int32_t girlGroup);
  static int32_t GetDungeonPowerUpGirlEffectData(int32_t useMaterialCount);
  static int32_t GetDungeonPowerUpUseMaterialCurrentEffect(int32_t useMaterialCount);
  static int32_t GetDungeonPowerUpUseMaterialNextEffect(int32_t useMaterialCount);
  static int32_t GetDungeonPowerUpGirlMaterialNeedCount(int32_t useMaterialCount);

  // Lobby talk.
  static void SetMainGirlMent();
  static std::string getmaingirlment();
  static std::string getMaingirlment_sys(std::string_view key);
  static std::string getSystemStringforReddot(int32_t kind);
  static std::string getmaingirlEventMent();

  // The highest tutorial type among rows 2 to 100; 0 if none.
  static int32_t tutorialtypecount();
  static void ClearStringTable() {}

 // What the look-ups above that read the UI controller ask of it. The controller installs
  // the real calls when it is created and takes them back when it goes; without them the
  // look-ups answer as with no controller (no talk line, no kept sub-event entry).
  struct SubEventEntry {
    std::string& row;      // `rankingeventschduleindex2`
    std::string& index;    // `rankingeventindex2`
    std::string& package;  // `rankingeventPackage2`
  };
  struct Controller {
    // The main girl's line for an open red dot of `kind`, or the empty text.
    std::function<std::string(int32_t kind)> redDotLine;
    // Today's sub-event entry as the controller keeps it; none while no controller lives.
    std::function<std::optional<SubEventEntry>()> subEventEntry;
  };
  static Controller& controller();

 protected:
  GameDataLookups() = default;
};
