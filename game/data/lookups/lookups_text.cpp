/*
 * Gives the text of one table cell, translated where the column calls for it. Each public look-up
 * passes its own grid to TextCell together with two column lists: pairs of a display column and
 * the column holding its key, and columns whose own cell is a key. For TextCell these lists alone
 * mark a column as translated, so a text column left out of them comes back as the raw cell. The
 * tutorial look-up handles its two name columns itself before it hands over the rest.
 */
#include <initializer_list>
#include <utility>

#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/table_text.h"

namespace {

std::string Translate(std::string_view key) { return table_text::Of(key); }

// One cell by the rule of its column: a name column reads the translation of its
// key column, a text-key column is translated, others come back as they stand.
template <class Grid>
std::string TextCell(
    const Grid& grid, int32_t index, int32_t type,
    std::initializer_list<std::pair<typename Grid::Column, typename Grid::Column>> names,
    std::initializer_list<typename Grid::Column> keys) {
  // The display column's own cell is not read. With the pair name and name_key, asking for name
  // translates name_key of the same row, while asking for name_key matches no pair and falls
  // through to the raw key.
  for (auto [name, key] : names) {
    if (type == Idx(name)) return Translate(grid.Cell(index, Idx(key)));
  }
  for (auto key : keys) {
    if (type == Idx(key)) return Translate(grid.Cell(index, type));
  }
  // Numbers, ids and the key halves of the pairs end up here. The cell is copied into a string the
  // caller owns.
  return std::string(grid.Cell(index, type));
}

}  // namespace

// Only title has a separate key column; the date, time and item texts are stored as keys in their
// own cells, so both lists are needed.
std::string GameDataLookups::GetRankEventData(int32_t index, int32_t type) {
  using C = GameDataManager::rankingevent_;
  return TextCell(GameDataManager::rankingevent, index, type, {{C::title, C::title_key}},
                  {C::datedesc, C::timedesc, C::item1title, C::item1desc, C::item2title,
                   C::item2desc, C::item3title, C::item3desc, C::item4title, C::item4desc});
}

// index is a tier row, the same number GetPVPRanktemplateID returns, so its result can be passed
// here directly to get the tier's name.
std::string GameDataLookups::GetPVPRankTextData(int32_t index, int32_t type) {
  using C = GameDataManager::pvpranktemplate_;
  return TextCell(GameDataManager::pvpranktemplate, index, type, {{C::name, C::name_key}}, {});
}

// Goes with GetPVPTotalRanktemplateID, whose tiers run to 12; a tier of the other PvP table
// belongs to another grid.
std::string GameDataLookups::GetPVPTotalRankTextData(int32_t index, int32_t type) {
  using C = GameDataManager::pvpTotalRankTemplate_;
  return TextCell(GameDataManager::pvpTotalRankTemplate, index, type, {{C::name, C::name_key}}, {});
}

std::string GameDataLookups::GetDirtyRankTextData(int32_t index, int32_t type) {
  using C = GameDataManager::DirtyPvPRankTemplate_;
  return TextCell(GameDataManager::DirtyPvPRank, index, type, {{C::name, C::name_key}}, {});
}

// desc has a key column of its own here, so it belongs in the pairs; in the list of key columns
// its own cell would be taken for a key.
std::string GameDataLookups::GetPicnicSkillTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::PicnicSkillTemplate_;
  return TextCell(GameDataManager::picnicSkillTemplate, index, type, {{C::desc, C::desc_key}}, {});
}

std::string GameDataLookups::GetPeriodEventTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::PeriodEventTemplate_;
  return TextCell(GameDataManager::PeriodEventTemplate, index, type,
                  {{C::questdesc, C::questdesc_key}}, {});
}

// No pair is passed, only ten description cells that are keys themselves. A further description
// column has to be added to this list, or callers would get its key instead of the text.
std::string GameDataLookups::GetPeriodEventGroupTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::PeriodEventGroupTemplate_;
  return TextCell(GameDataManager::PeriodEventGroupTemplate, index, type, {},
                  {C::desc1, C::desc2, C::desc3, C::desc4, C::desc5, C::desc6, C::desc7, C::desc8,
                   C::desc9, C::desc10});
}

std::string GameDataLookups::GetMysteryDungeonEventStoreTextData(int32_t index, int32_t type) {
  using C = GameDataManager::MysteryDungeonEventStoreTemplate_;
  return TextCell(GameDataManager::MysteryDungeonEventStoreTemplate, index, type,
                  {{C::desc, C::desc_key}}, {});
}

// MonsterName goes through MonsterName_key here, whereas GetDimentionCrackTemplateTextData
// translates the MonsterName cell itself.
std::string GameDataLookups::GetMysteryDungeonMonsterTextData(int32_t index, int32_t type) {
  using C = GameDataManager::MysteryDungeonMonsterTemplate_;
  return TextCell(GameDataManager::MysteryDungeonMonsterTemplate, index, type,
                  {{C::MonsterName, C::MonsterName_key}}, {});
}

std::string GameDataLookups::GetMonsterTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::monstertemplate_;
  return TextCell(GameDataManager::monstertemplate, index, type,
                  {{C::monstername, C::monstername_key}}, {});
}

// The two titles and the two descriptions follow different rules: title2 reads title2_key, while
// the desc2 cell is itself the key. GetNewMissionTemplateTextData keeps the same split for its own
// table.
std::string GameDataLookups::GetMissionTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::MissionTemplate_;
  return TextCell(GameDataManager::missionTemplate, index, type,
                  {{C::title, C::title_key}, {C::title2, C::title2_key}}, {C::desc, C::desc2});
}

std::string GameDataLookups::GetMarketTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::MarketTemplate_;
  return TextCell(GameDataManager::MarketTemplate, index, type, {}, {C::ment1, C::ment2});
}

std::string GameDataLookups::GetLobbyMenuTextData(int32_t index, int32_t type) {
  using C = GameDataManager::lobbymenu_;
  return TextCell(GameDataManager::lobbymenu, index, type, {{C::label, C::label_key}}, {});
}

std::string GameDataLookups::GetLegendGirlDungeonTextData(int32_t index, int32_t type) {
  using C = GameDataManager::LegendGirlDungeon_;
  return TextCell(GameDataManager::LegendGirlDungeon, index, type, {{C::Title, C::Title_key}},
                  {C::Mon1Name, C::Mon2Name, C::Mon3Name, C::ItemDesc, C::SetDesc});
}

// Only the name and the ten passive names are translated. Columns such as addSkillIndex, which
// GetGirlPrivateItemEquipItemTotalEffect follows to a skill row, come back as stored.
std::string GameDataLookups::GetItemTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::itemTemplate_;
  return TextCell(
      GameDataManager::itemTemplate, index, type, {{C::name, C::name_key}},
      {C::passiveName, C::passiveName2, C::passiveName3, C::passiveName4, C::passiveName5,
       C::passiveName6, C::passiveName7, C::passiveName8, C::passiveName9, C::passiveName10});
}

std::string GameDataLookups::GetIllustrationTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::illustrationTemplate_;
  return TextCell(GameDataManager::illustrationTemplate, index, type, {{C::name, C::name_key}},
                  {C::desc, C::detaildesc});
}

std::string GameDataLookups::GetGuildMissionTextData(int32_t index, int32_t type) {
  using C = GameDataManager::guildmission_;
  return TextCell(GameDataManager::guildmission, index, type, {{C::title, C::title_key}},
                  {C::rewarddesc1, C::rewarddesc2, C::rewarddesc3, C::rewarddesc4});
}

std::string GameDataLookups::GetGuildDungeonTextData(int32_t index, int32_t type) {
  using C = GameDataManager::guilddungeon_;
  return TextCell(GameDataManager::guilddungeon, index, type,
                  {{C::monstername, C::monstername_key}}, {C::rewarddesc});
}

// index is a row and not a goods id; getgoodstypeindex gives the index that belongs to a goods id.
std::string GameDataLookups::GetGoodsTypeTextData(int32_t index, int32_t type) {
  using C = GameDataManager::goodstype_;
  return TextCell(GameDataManager::goodstype, index, type, {{C::name, C::name_key}},
                  {C::desc, C::getdesc});
}

// Title and description both have key columns, so the key list is empty. Columns read as numbers
// elsewhere, such as conditiontype and upgradevalue, come back here as their decimal text.
std::string GameDataLookups::GetGirlSkillTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::girlskilltemplate_;
  return TextCell(GameDataManager::girlskilltemplate, index, type,
                  {{C::title, C::title_key}, {C::desc, C::desc_key}}, {});
}

// The title cell is a key itself here, though GetDailyMissionTemplateTextData reads title through
// title_key. The rule belongs to the table and not to the column name, so it cannot be carried
// over from one look-up to another.
std::string GameDataLookups::GetGirlMythGroupTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::GirlMythGroup_;
  return TextCell(GameDataManager::GirlMythGroupTemplate, index, type, {{C::name, C::name_key}},
                  {C::title, C::desc});
}

std::string GameDataLookups::GetGirlCostumeTextData(int32_t index, int32_t type) {
  using C = GameDataManager::GirlCostume_;
  return TextCell(GameDataManager::GirlCostume, index, type, {{C::name, C::name_key}}, {});
}

// The grid is emblemexpire and its columns are ExpireEmblem_; TextCell takes both lists in the
// grid's own Column type, so the two have to belong together.
std::string GameDataLookups::GetExpireEmblemTextData(int32_t index, int32_t type) {
  using C = GameDataManager::ExpireEmblem_;
  return TextCell(GameDataManager::emblemexpire, index, type, {{C::name, C::name_key}}, {C::desc});
}

std::string GameDataLookups::GetExpireBackgroundTextData(int32_t index, int32_t type) {
  using C = GameDataManager::Expirebackground_;
  return TextCell(GameDataManager::Expirebackground, index, type, {{C::name, C::name_key}},
                  {C::desc});
}

std::string GameDataLookups::GetDimentionCrackTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::DimentionCrackTemplate_;
  return TextCell(GameDataManager::dimentionCrackTemplate, index, type, {},
                  {C::HauntedArea, C::SubArea, C::WeekName, C::MonsterName});
}

std::string GameDataLookups::GetDateTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::dateTemplate_;
  return TextCell(GameDataManager::dateTemplate, index, type, {{C::name, C::name_key}}, {C::desc});
}

// Nine columns hold keys: six descriptions, two UI texts and the menu icon text. With no pairs,
// their cells are translated directly.
std::string GameDataLookups::GetDarkGirlTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::darkgirltemplate_;
  return TextCell(GameDataManager::darkgirltemplate, index, type, {},
                  {C::desc1, C::desc2, C::desc3, C::desc4, C::desc5, C::desc6, C::UIDesc1,
                   C::UIDesc2, C::MenuIconDesc});
}

// The normal, event and plain daily stores are separate grids that share the titledesc rule, so a
// row number is good only for the grid it was taken from.
std::string GameDataLookups::GetDailyStoreNormalTextData(int32_t index, int32_t type) {
  using C = GameDataManager::dailyStoreNormal_;
  return TextCell(GameDataManager::dailyStoreNormal, index, type,
                  {{C::titledesc, C::titledesc_key}}, {});
}

std::string GameDataLookups::GetDailyStoreEventTextData(int32_t index, int32_t type) {
  using C = GameDataManager::dailyStoreEvent_;
  return TextCell(GameDataManager::dailyStoreEvent, index, type, {{C::titledesc, C::titledesc_key}},
                  {});
}

std::string GameDataLookups::GetDailyStoreTextData(int32_t index, int32_t type) {
  using C = GameDataManager::dailystore_;
  return TextCell(GameDataManager::dailystore, index, type, {{C::titledesc, C::titledesc_key}}, {});
}

std::string GameDataLookups::GetDailyPackageTextData(int32_t index, int32_t type) {
  using C = GameDataManager::dailypackage_;
  return TextCell(GameDataManager::dailypackage, index, type, {{C::titledesc, C::titledesc_key}},
                  {});
}

std::string GameDataLookups::GetDailyMissionTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::dailymissionTemplate_;
  return TextCell(GameDataManager::dailymissionTemplate, index, type, {{C::title, C::title_key}},
                  {C::desc});
}

std::string GameDataLookups::GetDailyChargeTextData(int32_t index, int32_t type) {
  using C = GameDataManager::dailycharge_;
  return TextCell(GameDataManager::dailycharge, index, type, {{C::titledesc, C::titledesc_key}},
                  {});
}

std::string GameDataLookups::GetChaosGroupTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::ChaosGroup_;
  return TextCell(GameDataManager::ChaosGroupTemplate, index, type, {{C::name, C::name_key}},
                  {C::title, C::desc});
}

// Takes a row where GetBillingData takes a product id, and translates where that one returns the
// stored cell. For the column Title, GetBillingData gives the Title cell and this look-up gives
// the text of Title_key.
std::string GameDataLookups::GetBillingTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::billingTemplate_;
  return TextCell(GameDataManager::billingTemplate, index, type, {{C::Title, C::Title_key}},
                  {C::desc, C::postdesc, C::rewarddesc1, C::rewarddesc2, C::rewarddesc3,
                   C::rewarddesc4, C::rewarddesc5, C::rewarddesc6, C::rewarddesc7, C::rewarddesc8});
}

// Asking for spwandesc3 translates the key in that cell; asking for name takes name_key of the
// same row.
std::string GameDataLookups::GetAdventureTextData(int32_t index, int32_t type) {
  using C = GameDataManager::adventure_;
  return TextCell(GameDataManager::adventure, index, type, {{C::name, C::name_key}},
                  {C::spwandesc1, C::spwandesc2, C::spwandesc3, C::spwandesc4, C::spwandesc5});
}

std::string GameDataLookups::GetAchieveMissionTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::AchievemissionTemplate_;
  return TextCell(GameDataManager::AchievemissionTemplate, index, type, {{C::title, C::title_key}},
                  {C::desc});
}

std::string GameDataLookups::GetAccessoryTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::AccessoryTemplate_;
  return TextCell(GameDataManager::AccessoryTemplate, index, type, {{C::name, C::name_key}},
                  {C::desc, C::effectskillDesc1, C::effectskillDesc2, C::effectskillDesc3,
                   C::effectskillDesc4, C::effectskillDesc5});
}

std::string GameDataLookups::GetNewMissionTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::newMissionTemplate_;
  return TextCell(GameDataManager::newMissionTemplate, index, type,
                  {{C::title, C::title_key}, {C::title2, C::title2_key}}, {C::desc, C::desc2});
}

std::string GameDataLookups::GetTutorialTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::tutorialTemplate_;
  const auto& g = GameDataManager::tutorialTemplate;
  // The name cells may hold a placeholder that the tutorial fills in itself.
  if (type == Idx(C::name1) || type == Idx(C::name2)) {
    std::string_view cell = g.Cell(index, type);
    // A placeholder counts only in its own column: girl1 in name1 and nickname in name2 come back
    // unchanged, but nickname in name1 would be translated as a key.
    if ((type == Idx(C::name1) && cell == "girl1") ||
        (type == Idx(C::name2) && cell == "nickname")) {
      return std::string(cell);
    }
    // Other name cells are keys themselves. The two columns are kept out of TextCell's key list
    // because that would translate the placeholders too.
    return Translate(cell);
  }
  // desc is the one column left to translate; the others come back as stored.
  return TextCell(g, index, type, {}, {C::desc});
}

std::string GameDataLookups::GetScenarioTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::ScenarioTemplate_;
  return TextCell(GameDataManager::scenarioTemplate, index, type,
                  {{C::tutorialTitleDesc, C::tutorialTitleDesc_key}}, {});
}

std::string GameDataLookups::GetPackageStoreTemplateTextData(int32_t index, int32_t type) {
  using C = GameDataManager::PackageStoreTemplate_;
  return TextCell(GameDataManager::packageStoreTemplate, index, type, {{C::Title, C::Title_key}},
                  {});
}

// As in the picnic skill table, desc is read through desc_key, and asking for desc_key itself
// gives the untranslated key.
std::string GameDataLookups::GetGrowthPowerPackageTextData(int32_t index, int32_t type) {
  using C = GameDataManager::GrowthPowerPackage_;
  return TextCell(GameDataManager::GrowthPowerPackage, index, type, {{C::desc, C::desc_key}}, {});
}
