#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/combat/process_button_combat_part.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_header_seams.h"
#include "game/net/process_button_net_part.h"
#include "game/net/topbar/process_button_topbar_part.h"
#include "game/ui/ui_header_seams.h"

// The one UI controller of the game stage.
// FIXME: only what the data layer reads so far; the UI controller's own work gives
// it its parts, and the methods marked as seams their bodies.
class ProcessButton : public ProcessButtonNetPart,
                      public ProcessButtonCombatPart,
                      public ProcessButtonLobbyHeaderPart,
                      public ProcessButtonTopBarPart,
                      public ProcessButtonUiHeaderPart {
 public:
  enum class redpointtype_ : int32_t {
    relation = 1,
    dailyreward = 2,
    facegram = 3,
    killing_facegram = 4,
    postbox = 5,
    achieve = 6,
    dailymission = 7,
    search = 8,
    killing_search = 9,
    lobby_menu = 10,
    home = 11,
    adventure = 12,
    guild = 13,
    dailycharge = 14,
    gachashop = 15,
    store = 16,
    diashop = 17,
    dailyChargeContinuity = 18,
    worldMap = 19,
    LegendlDungeon = 20,
    PeriodEvent = 21,
    realPanti = 22,
    picnic = 23,
    dimentionCrack = 24,
    studyRoom = 25,
    noticemessage = 26,
    picnicSkill = 27,
    dirtyfight = 28,
    pvpRemain = 29,
    pvpTotalRemain = 30,
    CombatSelect_Adventure = 31,
    cookiemarket = 32,
    purePanti = 33,
    GoldPanti = 34,
    hallOfFame = 35,
    hallOfFameDirtyFightServerKing = 36,
    hallOfFamePVPServerKing = 37,
    PrivateItem = 38,
    guildDungeon = 39,
    guildDailyDonate = 40,
    DailySchedule = 41,
    dirtyfightTotal = 42,
    picnicSkill2 = 43,
    onePunchTotal = 44,
    mysteryDungeon = 45,
    Coffee = 46,
    rankingEventReward_personal = 47,
    rankingEventReward_guild = 48,
    rankingEventReward_total = 49,
    pvpRemain_new = 50,
    CopperPanti = 51,
    pvpTotalRemainCount = 52,
    max = 53,
  };

  // The live UI controller, or null.
  static inline ProcessButton* instance = nullptr;

  // The tutorial now running; `none` when none.
  GameDataManager::TutorialType_ curtutorialtype = GameDataManager::TutorialType_::none;
  // Today's entry of the second ranking-event schedule: row number, template and
  // daily-package flag, as texts.
  std::string rankingeventschduleindex2;
  std::string rankingeventindex2;
  std::string rankingeventPackage2;

  // Seam: the player's slot (bought plus free crystal for `crystal`).
  int64_t userintdata(playerinfo::ST_characterdata_int index);
  // Seam: the three '#'-joined parts of the contents on/off setting of a category.
  std::string GetContentsOnOffData(playerinfo::ContentsOnOffCategories category);
  // The update message box of a compulsory content version; its OK logs out to the title.
  void ShowPatchMessageBox();
  // The badge flags by `redpointtype_`; absent until the first red-dot update.
  std::optional<std::array<bool, 53>> redpointinfo;
  // Whether the red dot of a kind is on; false while the flags do not exist.
  bool GetRedPointInfo(redpointtype_ type) const;
};
