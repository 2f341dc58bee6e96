#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/header/header_cases.h"
#include "game/net/user_data_sections.h"
#include "game/ui/frame_sections.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_state_cases.h"

struct DataRecord;
struct RecordCaseEntry;
class RecordResult;
namespace replies {
class RewardFields;
}
namespace askcontent {
struct KindRule;
}
namespace waitkinds {
struct WaitRule;
}

// What a feature hands the controller's machinery at set-up. Each feature fills it from its
// own `<feature>_registration.cpp` (`Register<Feature>`); game/stage/ says which features
// exist and in which order they register, so nothing here names a feature or a part.
struct FeatureRegistry {
  // Adds a feature's handlers to the controller's table, in registration order.
  std::vector<std::function<void(eng::ui::Handlers<ProcessButton>&)>> handlers;
  // The screen switch's cases of the states the feature builds (ui_state_cases.h).
  std::vector<UIStateCase> uiStates;
  // The feature's reply header cases (game/net/header/header_case_rows.h), gathered in the
  // order the features register; a kind with two rows is logged.
  std::vector<HeaderCaseRow> headerCases;
  // The feature's frame and once-a-second sections, by rank (frame_sections.h).
  std::vector<RankedSection<FrameStep>> frameSections;
  std::vector<RankedSection<SecondStep>> secondSections;
  // Its rows of the confirmation and waiting-popup tables (confirm_kind_rules.h,
  // wait_kind_rules.h), each group in kind order.
  std::vector<std::span<const askcontent::KindRule>> confirmKinds;
  std::vector<std::span<const waitkinds::WaitRule>> waitKinds;
  // Its rows of the record table (record_rows.h), in kind order or any.
  std::vector<std::span<const RecordCaseEntry>> recordKinds;
  // The reaction values whose steps the feature writes: reward reactions
  // (`reactionrewardtype`, reaction_reward_kinds.h) and show reactions
  // (the core part's `ReactionType`), by value.
  struct ReactionStep {
    int32_t value = 0;
    RecordResult (*step)(const DataRecord& record, replies::RewardFields& fields) = nullptr;
  };
  std::vector<ReactionStep> rewardReactions;
  std::vector<ReactionStep> showReactions;
  // The user-data sections the feature reads (user_data_sections.h), among them the
  // settings only features read.
  std::vector<UserDataSectionReader> userDataSections;
  // Single calls the shared dialogs make into the feature that owns them; unset, nothing
  // happens (and no recipe is found).
  struct Calls {
    // The set-up screen's mode switch, which the don't-ask-again check flips.
    std::function<void(ProcessButton&, int32_t mode)> setupmode;
    // The chaos-cube recipe that makes the thing of `kind` and `link`; 0 for none.
    std::function<int32_t(const ProcessButton&, int32_t kind, int32_t link)> FindChaosChaosCube;
    // Whether the normal girls are still loading (the album tab then stays across a switch).
    std::function<bool()> NomalGirlLoad;
    // The game's daily reward refresh, which opening the daily reward tab asks for.
    std::function<void(int32_t type, std::string_view data)> UpdateDailyReward;
    // Opens the first-charge offer over the shown screen (`delayChangeUI`).
    std::function<void(ProcessButton&, const std::string& actionvalue)> OpenFirstChargeOffer;
  } calls;
  // What the features give the red-dot pass (red_points.cpp); unset, a dot is not shown and
  // a check reads as nothing there. Enum values are the red-dot part's, passed as numbers so
  // this header needs no part.
  struct RedDots {
    // A world-map spot's dot (`worldMapType`), a combat-select dot (`CombatSelectType`) and
    // the lobby menu's entry of a `menulobbytype`.
    std::function<void(ProcessButton&, int32_t spot, bool flag)> worldMapDot;
    std::function<void(ProcessButton&, int32_t kind, bool flag)> combatDot;
    std::function<eng::Object*(ProcessButton&, int32_t menu)> lobbyMenuEntry;
    // The running ranking event's daily package type after refreshing the event; null when
    // no event runs.
    std::function<const std::string*(ProcessButton&)> dailyPackageType;
    // The running ranking event's schedule index; empty when none.
    std::function<std::string(const ProcessButton&)> rankingSchedule;
    // The special girls' summon dots the check fills.
    std::function<std::map<int32_t, std::vector<std::string>>*(ProcessButton&)> summonDots;
    // Whether the lobby menu's charge reward entry is shown, and the admin's panti dot switch.
    std::function<bool(ProcessButton&)> chargeRewardShown;
    std::function<bool(const ProcessButton&, int32_t entry)> adminPantiDot;
    // The package pages the lobby lists.
    std::function<const std::vector<std::string>*(ProcessButton&)> lobbyPackages;
  } redDots;
  // What closing popups and tearing screens down does in the features (popup_lifecycle.cpp);
  // unset, nothing happens.
  struct Popups {
    // The mystery dungeon's own objects, torn down with its main screen.
    std::function<void()> closeMysteryDungeon;
    std::function<void(ProcessButton&)> closeCoffeeHouseRanking;
    // Empties the item upgrade's choice.
    std::function<void(ProcessButton&)> resetItemUpgrade;
    // The lobby's tutorial effect, refreshed on the next frame.
    std::function<void(ProcessButton&)> lobbyTutorialEffectLater;
    // The tutorial popup closed: its sound stops and its count restarts.
    std::function<void(ProcessButton&)> tutorialClosed;
    std::function<void(ProcessButton&)> updateMission;
    // Starts the first stat tutorial.
    std::function<void(ProcessButton&)> startStatTutorial;
    // The girl's voice the detail popup plays.
    std::function<bool(ProcessButton&)> girlVoicePlaying;
    std::function<void(ProcessButton&)> stopGirlVoice;
    // Loads the store's tab.
    std::function<void(ProcessButton&, int32_t tab)> loadStore;
  } popups;
  // What the request helpers (request_helpers.cpp) read and call in the features; unset, a
  // call does nothing and a field reads as absent.
  struct Requests {
    // The store on its daily package tab, after the switch to the store screen.
    std::function<void(ProcessButton&)> openDailyPackageStore;
    // The ranking event's shown tab.
    std::function<std::string*(ProcessButton&)> rankingPlayTab;
    // The girl the first-choice tutorial picked.
    std::function<std::string(ProcessButton&)> choiceGirl;
    // The daily mission boxes' look, and a box's reward popup.
    std::function<void(ProcessButton&, int32_t box, std::string name)> dailyMissionBox;
    std::function<void(ProcessButton&, int32_t box)> openDailyMissionBoxReward;
    // The picnic attack whose effect plays, and the tent clocks it stops.
    std::function<std::string*(ProcessButton&)> picnicAttackEffect;
    std::function<void()> stopTentClocks;
    // Hands a duel attack to the running duel battle; false when none runs.
    std::function<bool(bool total, std::string enemyIndex, std::string girlIndex)> duelAttack;
  } requests;
  // What the navigation buttons (navigation.cpp) set and call in the features on their way
  // to another screen; unset, a call does nothing and a field reads as absent.
  struct Navigation {
    // The item dissolve's request ends with any switch by click.
    std::function<void(ProcessButton&)> stopItemDissolve;
    // The event girls' list starts again at its first girl.
    std::function<void(ProcessButton&)> resetEventGirl;
    std::function<void(ProcessButton&)> worldMapForRedPoint;
    std::function<void(ProcessButton&)> updateNoticeMessage;
    // Leaving a girl's detail: her album voice stops and the reaction cover is shut.
    std::function<void(ProcessButton&)> closeGirlDetail;
    // The guild's menu back to none (with its tween) and its daily donation dot.
    std::function<void(ProcessButton&)> closeGuildMenu;
    std::function<void(ProcessButton&)> updateGuildDonateDot;
    // The accessory slots' tween on their next opening.
    std::function<void(ProcessButton&)> accessoryTween;
    std::function<void(ProcessButton&)> closePurchaseEventAll;
    // The inventory's girl filter ("1", "4" to "7"), its refresh of the girl tab by it, and
    // its item and memory filters back to all.
    std::function<std::string*(ProcessButton&)> invenGirlFilterType;
    std::function<void(GameManager&, const std::string& filterType)> updateInvenGirl;
    std::function<void(ProcessButton&)> resetItemFilters;
  } navigation;
};

// Every feature's registrations, made once on first use (game/stage/features.cpp).
const FeatureRegistry& Features();
