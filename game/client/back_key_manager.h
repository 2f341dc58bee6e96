#pragma once

#include <functional>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// The device's back key clicks the one close button that the topmost shown screen or popup
// registered, once; with no usable button it runs a registered callback once. A popup opened
// after the registration without a button of its own is closed first, by its own close. A
// press never reaches a screen that is not shown, so it never closes the screen in front by a
// button behind it. The handler object "BackKeyManager" lives under "[DontDestroy]Managers"
// and reads the key once a frame.
class BackKeyManager : public eng::Behaviour {
 public:
  // Creates the handler object once; later calls do nothing.
  static void Init();
  // Registers the close button (an object whose components take the tap) of the topmost
  // screen or popup; the last call wins. The earlier registrations are kept below it, so
  // when this button's object dies the key goes back to the one before (a stack that pops
  // dead entries). Null clears every registration.
  static void SetBackKeyAction(eng::Object* action);
  // The button a press would tap now: the newest registration that still lives; null when none.
  static eng::Object* CurrentBackKeyAction();
  // The registration a press reaches: the newest live one whose screen (the button's object
  // under the UI base) is shown and whose button is shown or disabled; a hidden screen, or a
  // closed panel of a shown one, keeps its button for when it shows again. `held` when that
  // button is disabled (a close its screen holds back, shown or not): a press then leaves it
  // registered, so the back key acts once the screen lets the button act. Dead registrations
  // met on the way are dropped; none reached gives nullopt.
  static std::optional<std::size_t> ReachedRegistration(bool& held);
  // Stores the callback, replacing any earlier one.
  static void SetBackKeyCBAction(std::function<void()> action);

  // Registrations, oldest first; at most kMaxRegistrations, the oldest dropped beyond.
  static inline std::vector<eng::Handle<eng::Object>> BackKeyActions;
  // For each registration, the UI base's children shown when it was made: a popup shown
  // since then that did not register a button of its own is closed before the button is tapped.
  static inline std::vector<std::vector<eng::Handle<eng::Object>>> ShownAtRegistration;
  static constexpr std::size_t kMaxRegistrations = 32;
  static inline std::function<void()> BackKeyCBAction;
  static inline bool IsInit = false;

  // What a press asks of the game stage's controllers. Their owners install the real calls
  // when they are created (the game manager: enableBackKey and battleFieldOpen; the UI
  // controller: offauto). Until then enableBackKey gives nullopt, and a press does nothing.
  struct GameStage {
    std::function<void()> offauto;                     // ProcessButton::offauto
    std::function<std::optional<bool>()> enableBackKey;  // GameManager::EnableBackKey
    std::function<bool()> battleFieldOpen;  // battlefieldadventure / battlefieldPVP PVPFieldObj set
  };
  static GameStage& Stage();
  // The calls of a stage without controllers back in place; for tests and for a new run.
  static void ResetStage();

  // Back to the first-use state (no handler, no registrations, no controller calls); for tests and
  // ResetGameStatics.
  static void ResetForTesting();

 protected:
  void on_update() override;
};
