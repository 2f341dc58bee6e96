/*
 * Joins the controller's parts into one object and manages its life as the stage's single live
 * controller. The accessors let other code go between the controller and a part, or find a part of
 * the live controller, while bind_handlers gathers the parts' handlers into one table. On creation
 * the controller claims the shared instance handle and only then installs its callbacks into the
 * back key manager and the game data lookups. Later steps check that handle, so a controller that
 * was refused the claim does no start-up or frame work, and destruction releases the handle and
 * clears the callbacks.
 */
#include "game/ui/process_button.h"

#include "engine/core/world.h"
#include "engine/ui/handlers.h"
#include "game/client/back_key_manager.h"
#include "game/client/stage_instance.h"

// Null when no controller is live, so callers have to test the result before using it.
ProcessButton* LiveProcessButton() { return ProcessButton::instance.get(); }

// The conversion to the base needs the controller's full definition. Doing it here lets code that
// knows the class only by a forward declaration start routines on it.
eng::Behaviour& AsBehaviour(ProcessButton& ui) { return ui; }
const eng::Behaviour& AsBehaviour(const ProcessButton& ui) { return ui; }
// The table is looked up by the controller's type, so there is one for the class rather than one
// for each part.
const eng::ui::HandlerTable& ControllerHandlers() { return eng::ui::handlers<ProcessButton>(); }

// Finds a part from nothing but its type. The cast from the controller to a base may change the
// address, so the result can't be swapped for the controller's own pointer through a
// reinterpreting cast. The result is null when no controller is live; don't keep it past the
// controller's life.
template <ProcessButtonPart Part>
Part* LivePart() {
  ProcessButton* ui = ProcessButton::instance.get();
  return ui != nullptr ? static_cast<Part*>(ui) : nullptr;
}

// Each part's accessors, once for the whole game; process_button_fwd.h lists the parts.
#define GC_PROCESS_BUTTON_PART(P)                                \
  template P& PartOf<P>(ProcessButton&);                         \
  template const P& PartOf<P>(const ProcessButton&);             \
  template ProcessButton& ControllerOf<P>(P&);                   \
  template const ProcessButton& ControllerOf<P>(const P&);       \
  template P* LivePart<P>();
// LivePart's body exists in this file alone, so these lines create the versions other files link
// against. A new part needs a line here; without it, a LivePart call for that part elsewhere
// compiles but fails to link.
GC_PROCESS_BUTTON_PART(ProcessButtonCorePart)
GC_PROCESS_BUTTON_PART(ProcessButtonScreensPart)
GC_PROCESS_BUTTON_PART(ProcessButtonClickPart)
GC_PROCESS_BUTTON_PART(ProcessButtonMessagePart)
GC_PROCESS_BUTTON_PART(ProcessButtonPopupPart)
GC_PROCESS_BUTTON_PART(ProcessButtonRedPointPart)
GC_PROCESS_BUTTON_PART(ProcessButtonHelpersPart)
GC_PROCESS_BUTTON_PART(ProcessButtonSwitchPart)
GC_PROCESS_BUTTON_PART(ProcessButtonNavigationPart)
GC_PROCESS_BUTTON_PART(ProcessButtonRequestPart)
GC_PROCESS_BUTTON_PART(ProcessButtonContentPart)
GC_PROCESS_BUTTON_PART(ProcessButtonFramePart)
GC_PROCESS_BUTTON_PART(ProcessButtonWaitingPart)
GC_PROCESS_BUTTON_PART(ProcessButtonConfirmPart)
GC_PROCESS_BUTTON_PART(ProcessButtonDetailPart)
GC_PROCESS_BUTTON_PART(ProcessButtonLobbyPart)
GC_PROCESS_BUTTON_PART(ProcessButtonTalkBalloonPart)
GC_PROCESS_BUTTON_PART(ProcessButtonMainGirlPart)
GC_PROCESS_BUTTON_PART(ProcessButtonDailyMissionPart)
GC_PROCESS_BUTTON_PART(ProcessButtonSupplyPart)
GC_PROCESS_BUTTON_PART(ProcessButtonLobbyMenuPart)
GC_PROCESS_BUTTON_PART(ProcessButtonMiniGamePart)
GC_PROCESS_BUTTON_PART(ProcessButtonDailyRewardPart)
GC_PROCESS_BUTTON_PART(ProcessButtonAchievementPart)
GC_PROCESS_BUTTON_PART(ProcessButtonAlbumPart)
GC_PROCESS_BUTTON_PART(ProcessButtonStudyRoomPart)
GC_PROCESS_BUTTON_PART(ProcessButtonSetupPart)
GC_PROCESS_BUTTON_PART(ProcessButtonBackgroundPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlsPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlStatePart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlRoadPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlDatePart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlDetailPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlEvolutionPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlReturnPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGirlMythPart)
GC_PROCESS_BUTTON_PART(ProcessButtonItemsPart)
GC_PROCESS_BUTTON_PART(ProcessButtonAccessoryPart)
GC_PROCESS_BUTTON_PART(ProcessButtonInventoryPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGoodsUsePart)
GC_PROCESS_BUTTON_PART(ProcessButtonItemGrowthPart)
GC_PROCESS_BUTTON_PART(ProcessButtonChaosCubePart)
GC_PROCESS_BUTTON_PART(ProcessButtonPrivateItemPart)
GC_PROCESS_BUTTON_PART(ProcessButtonDressRoomPart)
GC_PROCESS_BUTTON_PART(ProcessButtonShopPart)
GC_PROCESS_BUTTON_PART(ProcessButtonPackageOffersPart)
GC_PROCESS_BUTTON_PART(ProcessButtonPvpPart)
GC_PROCESS_BUTTON_PART(ProcessButtonHallOfFamePart)
GC_PROCESS_BUTTON_PART(ProcessButtonContestPart)
GC_PROCESS_BUTTON_PART(ProcessButtonWorldmapPart)
GC_PROCESS_BUTTON_PART(ProcessButtonMysteryDungeonPart)
GC_PROCESS_BUTTON_PART(ProcessButtonEventsPart)
GC_PROCESS_BUTTON_PART(ProcessButtonEventDataPart)
GC_PROCESS_BUTTON_PART(ProcessButtonTutorialPart)
GC_PROCESS_BUTTON_PART(ProcessButtonGuildPart)
GC_PROCESS_BUTTON_PART(ProcessButtonBattlePart)
GC_PROCESS_BUTTON_PART(ProcessButtonAdventurePart)
GC_PROCESS_BUTTON_PART(ProcessButtonOnePunchPart)
GC_PROCESS_BUTTON_PART(ProcessButtonCrackLobbyPart)
GC_PROCESS_BUTTON_PART(ProcessButtonPvpBattlePart)
GC_PROCESS_BUTTON_PART(ProcessButtonCombatPart)
GC_PROCESS_BUTTON_PART(ProcessButtonRewardReactionsPart)
GC_PROCESS_BUTTON_PART(ProcessButtonDirtyFightPart)
GC_PROCESS_BUTTON_PART(ProcessButtonDirtyFightLeaguePart)
GC_PROCESS_BUTTON_PART(ProcessButtonLobbyEventsPart)
#undef GC_PROCESS_BUTTON_PART

void ProcessButton::bind_handlers(eng::ui::Handlers<ProcessButton>& table) {
  // The calls name their part because several bases share the name BindHandlers, and an
  // unqualified call would be ambiguous. Being listed among the accessors above doesn't bind a
  // part's handlers: that takes a call here, and some listed parts, such as the popup part, have
  // none.
  ProcessButtonCorePart::BindHandlers(table);
  ProcessButtonLobbyPart::BindHandlers(table);
  ProcessButtonMainGirlPart::BindHandlers(table);
  ProcessButtonSupplyPart::BindHandlers(table);
  ProcessButtonLobbyMenuPart::BindHandlers(table);
  ProcessButtonMiniGamePart::BindHandlers(table);
  ProcessButtonDailyRewardPart::BindHandlers(table);
  ProcessButtonAchievementPart::BindHandlers(table);
  ProcessButtonAlbumPart::BindHandlers(table);
  ProcessButtonStudyRoomPart::BindHandlers(table);
  ProcessButtonSetupPart::BindHandlers(table);
  ProcessButtonBackgroundPart::BindHandlers(table);
  ProcessButtonShopPart::BindHandlers(table);
  ProcessButtonPackageOffersPart::BindHandlers(table);
  ProcessButtonEventsPart::BindHandlers(table);
  ProcessButtonTutorialPart::BindHandlers(table);
  ProcessButtonWorldmapPart::BindHandlers(table);
  ProcessButtonMysteryDungeonPart::BindHandlers(table);
  ProcessButtonGuildPart::BindHandlers(table);
  ProcessButtonPvpPart::BindHandlers(table);
  ProcessButtonHallOfFamePart::BindHandlers(table);
  ProcessButtonContestPart::BindHandlers(table);
  ProcessButtonGirlsPart::BindHandlers(table);
  ProcessButtonGirlStatePart::BindHandlers(table);
  ProcessButtonGirlRoadPart::BindHandlers(table);
  ProcessButtonGirlDatePart::BindHandlers(table);
  ProcessButtonGirlDetailPart::BindHandlers(table);
  ProcessButtonGirlEvolutionPart::BindHandlers(table);
  ProcessButtonGirlReturnPart::BindHandlers(table);
  ProcessButtonGirlMythPart::BindHandlers(table);
  ProcessButtonItemsPart::BindHandlers(table);
  ProcessButtonAccessoryPart::BindHandlers(table);
  ProcessButtonInventoryPart::BindHandlers(table);
  ProcessButtonAdventurePart::BindHandlers(table);
  ProcessButtonOnePunchPart::BindHandlers(table);
  ProcessButtonCrackLobbyPart::BindHandlers(table);
  ProcessButtonPvpBattlePart::BindHandlers(table);
  ProcessButtonDirtyFightPart::BindHandlers(table);
  ProcessButtonDirtyFightLeaguePart::BindHandlers(table);
  ProcessButtonLobbyEventsPart::BindHandlers(table);
  ProcessButtonGoodsUsePart::BindHandlers(table);
  ProcessButtonItemGrowthPart::BindHandlers(table);
  ProcessButtonChaosCubePart::BindHandlers(table);
  ProcessButtonPrivateItemPart::BindHandlers(table);
  ProcessButtonDressRoomPart::BindHandlers(table);
}

void ProcessButton::on_create() {
  // A refused claim returns before any callback is installed, so a second controller can't replace
  // the hooks of the one already live.
  if (!ClaimStageInstance(instance, *this)) return;
  // The callback captures nothing and looks the controller up when it is called. If the controller
  // has gone by then, the call does nothing instead of using a stale pointer.
  BackKeyManager::Stage().offauto = [] {
    if (ProcessButton* ui = instance.get()) ui->offauto();
  };
  // The two callbacks are given by position, so their order has to follow the order of the fields
  // in the lookups struct.
  GameDataLookups::controller() = {
      [](int32_t kind) {
        ProcessButton* ui = instance.get();
        // With no live controller the line is an empty string, so the caller needs no separate
        // test for one.
        return ui != nullptr ? PartOf<ProcessButtonMainGirlPart>(*ui).RedDotTalkLine(kind) : std::string();
      },
      []() -> std::optional<GameDataLookups::SubEventEntry> {
        ProcessButton* ui = instance.get();
        // An empty optional stands for "no controller"; with one live, the answer is whatever the
        // event data part has kept.
        if (ui == nullptr) return std::nullopt;
        return PartOf<ProcessButtonEventDataPart>(*ui).KeptSubEventEntry();
      },
  };
  // One reading of the wall clock serves both fields, so the two times start exactly equal.
  const eng::Micros now = world().wall_clock().now_unix();
  rankingEventTimeCheck = now;
  dategogotime = now;
}

void ProcessButton::on_start() {
  // Start also reaches a controller whose claim was refused; the wiring must not run for it.
  if (instance.get() != this) return;
  StartUpWiring();
}

void ProcessButton::on_update() {
  if (instance.get() != this) return;
  // The queued message box is handled before the frame update, so the update already sees a box
  // shown in this frame.
  ShowQueuedMessageBox();
  UpdateFrame();
}

void ProcessButton::on_destroy() {
  // While the handle still yields a live controller, nothing below runs, so that controller keeps
  // both its claim and its callbacks.
  if (instance.get() != nullptr) return;  // a refused second controller
  ReleaseStageInstance(instance, *this);
  // Only this field goes back to its default, taken from a freshly made GameStage; whatever else
  // the stage holds is left as it is.
  BackKeyManager::Stage().offauto = BackKeyManager::GameStage{}.offauto;
  // Empties both lookups together, undoing what on_create installed.
  GameDataLookups::controller() = {};
}
