#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// The device's back key clicks the one close button that the topmost screen or popup
// registered, once; with no usable button it runs a registered callback once. The handler
// object "BackKeyManager" lives under "[DontDestroy]Managers" and reads the key once a frame.
class BackKeyManager : public eng::Behaviour {
 public:
  // Creates the handler object once; later calls do nothing.
  static void Init();
  // Stores the close button (an object whose components take the tap), replacing any earlier
  // one; null clears the registration.
  static void SetBackKeyAction(eng::Object* action);
  // Stores the callback, replacing any earlier one.
  static void SetBackKeyCBAction(std::function<void()> action);

  static inline eng::Handle<eng::Object> BackKeyAction;
  static inline std::function<void()> BackKeyCBAction;
  static inline bool IsInit = false;

  // What a press asks of the game stage's controllers. Their owners install the real calls;
  // until then each is a seam that logs its name. enableBackKey gives nullopt while the game
  // stage's controller does not exist, and then a press does nothing.
  struct GameStage {
    std::function<void()> offauto;                     // ProcessButton::offauto
    std::function<std::optional<bool>()> enableBackKey;  // GameManager::EnableBackKey
    std::function<bool()> battleFieldOpen;  // battlefieldadventure / battlefieldPVP PVPFieldObj set
  };
  static GameStage& Stage();
  // The seams back in place; for tests and for a new run.
  static void ResetStage();

  // Back to the first-use state (no handler, no registrations, seams); for tests and
  // ResetGameStatics.
  static void ResetForTesting();

 protected:
  void on_update() override;
};
