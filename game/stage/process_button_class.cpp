/*
 * Gives sources that see only the parts a way to the complete UI controller, and runs that
 * controller's life on the stage. Creation claims the static instance and installs hooks for the
 * back key and the game data lookups; start and update work only for the claimed instance, and
 * destruction puts the default hooks back. The hooks look the instance up at each call, so they
 * hold no pointer to a controller that may be gone.
 */
#include "game/stage/process_button_class.h"

#include "engine/core/world.h"
#include "engine/ui/handlers.h"
#include "game/client/back_key_manager.h"
#include "game/client/stage_instance.h"
#include "game/ui/process_button.h"

ProcessButton* LiveProcessButton() { return ProcessButton::instance.get(); }

// The upcast needs the complete class, so callers that know ProcessButton only by its declaration
// go through here.
eng::Behaviour& AsBehaviour(ProcessButton& ui) { return ui; }
const eng::Behaviour& AsBehaviour(const ProcessButton& ui) { return ui; }
const eng::ui::HandlerTable& ControllerHandlers() { return eng::ui::handlers<ProcessButton>(); }

// Every part's accessors: the controller's own, then each feature's list.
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
GC_PROCESS_BUTTON_PART(ProcessButtonRewardReactionsPart)
GC_LOBBY_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_GIRLS_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_ITEMS_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_SHOP_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_PVP_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_WORLDMAP_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_EVENTS_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_GUILD_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)
GC_BATTLE_PROCESS_BUTTON_PARTS(GC_PROCESS_BUTTON_PART)

void ProcessButton::bind_handlers(eng::ui::Handlers<ProcessButton>& table) {
  // The controller's own handlers go in first, then those of each registered feature.
  ProcessButtonCorePart::BindHandlers(table);
  for (const auto& bind : Features().handlers) bind(table);
}

void ProcessButton::on_create() {
  // A second controller is refused here and must not replace the hooks of the first.
  if (!ClaimStageInstance(instance, *this)) return;
  BackKeyManager::Stage().offauto = [] {
    if (ProcessButton* ui = instance.get()) ui->offauto();
  };
  GameDataLookups::controller() = {
      [](int32_t kind) {
        // With no live controller the talk line is empty and, in the next lookup, the sub-event
        // entry is absent.
        ProcessButton* ui = instance.get();
        return ui != nullptr ? PartOf<ProcessButtonMainGirlPart>(*ui).RedDotTalkLine(kind) : std::string();
      },
      []() -> std::optional<GameDataLookups::SubEventEntry> {
        ProcessButton* ui = instance.get();
        if (ui == nullptr) return std::nullopt;
        return PartOf<ProcessButtonEventDataPart>(*ui).KeptSubEventEntry();
      },
  };
  // One clock reading serves both marks, so they start equal.
  const eng::Micros now = world().wall_clock().now_unix();
  rankingEventTimeCheck = now;
  dategogotime = now;
}

void ProcessButton::on_start() {
  // Keeps a refused controller from wiring the screens a second time.
  if (instance.get() != this) return;
  StartUpWiring();
}

void ProcessButton::on_update() {
  if (instance.get() != this) return;
  ShowQueuedMessageBox();
  UpdateFrame();
}

void ProcessButton::on_destroy() {
  if (instance.get() != nullptr) return;  // a refused second controller
  ReleaseStageInstance(instance, *this);
  // The default is taken from a freshly built GameStage, so it is stated only in that struct.
  BackKeyManager::Stage().offauto = BackKeyManager::GameStage{}.offauto;
  GameDataLookups::controller() = {};
}
