#pragma once

#include "game/net/game_manager_fwd.h"

// What a source needs to name the UI controller and reach its parts without the whole
// controller: the controller and its parts, UI objects, the handler table that each part
// fills, and the part accessors. The accessors are defined once, in process_button.cpp,
// for every part, so a source that uses one part includes that part's header only.
class ProcessButton;
class GameManager;
namespace eng {
class Object;
class Component;
using Behaviour = Component;
namespace ui {
class HandlerTable;
template <class T>
class Handlers;
}  // namespace ui
}  // namespace eng

class ProcessButtonCorePart;
class ProcessButtonScreensPart;
class ProcessButtonClickPart;
class ProcessButtonMessagePart;
class ProcessButtonPopupPart;
class ProcessButtonRedPointPart;
class ProcessButtonHelpersPart;
class ProcessButtonSwitchPart;
class ProcessButtonNavigationPart;
class ProcessButtonRequestPart;
class ProcessButtonContentPart;
class ProcessButtonFramePart;
class ProcessButtonWaitingPart;
class ProcessButtonConfirmPart;
class ProcessButtonDetailPart;
class ProcessButtonLobbyPart;
class ProcessButtonTalkBalloonPart;
class ProcessButtonMainGirlPart;
class ProcessButtonDailyMissionPart;
class ProcessButtonSupplyPart;
class ProcessButtonLobbyMenuPart;
class ProcessButtonMiniGamePart;
class ProcessButtonDailyRewardPart;
class ProcessButtonAchievementPart;
class ProcessButtonAlbumPart;
class ProcessButtonStudyRoomPart;
class ProcessButtonSetupPart;
class ProcessButtonBackgroundPart;
class ProcessButtonGirlsPart;
class ProcessButtonGirlStatePart;
class ProcessButtonGirlRoadPart;
class ProcessButtonGirlDatePart;
class ProcessButtonGirlDetailPart;
class ProcessButtonGirlEvolutionPart;
class ProcessButtonGirlReturnPart;
class ProcessButtonGirlMythPart;
class ProcessButtonItemsPart;
class ProcessButtonAccessoryPart;
class ProcessButtonInventoryPart;
class ProcessButtonGoodsUsePart;
class ProcessButtonItemGrowthPart;
class ProcessButtonChaosCubePart;
class ProcessButtonPrivateItemPart;
class ProcessButtonDressRoomPart;
class ProcessButtonShopPart;
class ProcessButtonPackageOffersPart;
class ProcessButtonPvpPart;
class ProcessButtonHallOfFamePart;
class ProcessButtonContestPart;
class ProcessButtonWorldmapPart;
class ProcessButtonMysteryDungeonPart;
class ProcessButtonEventsPart;
class ProcessButtonEventDataPart;
class ProcessButtonTutorialPart;
class ProcessButtonGuildPart;
class ProcessButtonBattlePart;
class ProcessButtonAdventurePart;
class ProcessButtonOnePunchPart;
class ProcessButtonCrackLobbyPart;
class ProcessButtonPvpBattlePart;
class ProcessButtonCombatPart;
class ProcessButtonRewardReactionsPart;
class ProcessButtonDirtyFightPart;
class ProcessButtonDirtyFightLeaguePart;
class ProcessButtonLobbyEventsPart;

// True for the controller's part classes; a new part adds itself here and to the
// instantiations in process_button.cpp.
template <class T>
inline constexpr bool kIsProcessButtonPart = false;
template <class T>
concept ProcessButtonPart = kIsProcessButtonPart<T>;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonCorePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonScreensPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonClickPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonMessagePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonPopupPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonRedPointPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonHelpersPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonSwitchPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonNavigationPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonRequestPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonContentPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonFramePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonWaitingPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonConfirmPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonDetailPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTalkBalloonPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMainGirlPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyMissionPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonSupplyPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyMenuPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMiniGamePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyRewardPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonAchievementPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAlbumPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonStudyRoomPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSetupPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonBackgroundPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlsPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlStatePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlRoadPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlDatePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlDetailPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlEvolutionPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlReturnPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlMythPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonItemsPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonAccessoryPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonInventoryPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGoodsUsePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonItemGrowthPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChaosCubePart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPrivateItemPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDressRoomPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonShopPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonPackageOffersPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonHallOfFamePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonContestPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonWorldmapPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryDungeonPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonEventsPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventDataPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonTutorialPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonBattlePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonAdventurePart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonOnePunchPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonCrackLobbyPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpBattlePart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonCombatPart> = true;
template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonRewardReactionsPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDirtyFightPart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDirtyFightLeaguePart> = true;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyEventsPart> = true;

// One part of the controller.
template <ProcessButtonPart Part>
Part& PartOf(ProcessButton& ui);
template <ProcessButtonPart Part>
const Part& PartOf(const ProcessButton& ui);

// The controller a part belongs to; parts reach the rest of the controller through it.
template <ProcessButtonPart Part>
ProcessButton& ControllerOf(Part& part);
template <ProcessButtonPart Part>
const ProcessButton& ControllerOf(const Part& part);

// Another part of the controller that part belongs to.
template <ProcessButtonPart To, ProcessButtonPart From>
To& PartOf(From& part) {
  return PartOf<To>(ControllerOf(part));
}
template <ProcessButtonPart To, ProcessButtonPart From>
const To& PartOf(const From& part) {
  return PartOf<To>(ControllerOf(part));
}

// The controller as the behaviour it is: its engine side (world, object, routines) and the
// target of click entries and bindings.
eng::Behaviour& AsBehaviour(ProcessButton& ui);
const eng::Behaviour& AsBehaviour(const ProcessButton& ui);
// The controller's handler table, for click entries made where the controller is incomplete.
const eng::ui::HandlerTable& ControllerHandlers();

// The live controller of the game stage, or null while none runs.
ProcessButton* LiveProcessButton();
// That part of the live controller, or null while none runs.
template <ProcessButtonPart Part>
Part* LivePart();
