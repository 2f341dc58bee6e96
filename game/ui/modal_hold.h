#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class GameManager;
namespace eng {
class Object;
}

// Keeps the device's back key off while its object lives. The modal popups (message box,
// confirmation dialog, waiting popup, loading popup) each carry one, so that with several
// open the key comes back when the last of them closes, not the first. Without a game stage
// controller it does nothing.
class ModalHold : public eng::Behaviour {
 public:
  // Adds a hold to the popup (once; a second call does nothing) and marks it a popup whose
  // blocking background keeps what lies under it from taking touches, as the key is kept.
  static void On(eng::Object& popup);
  // The popup stops holding the key (for a popup that the back key itself answers); its
  // hold is gone for good. Does nothing for a popup without one.
  static void Release(eng::Object& popup);

 protected:
  void on_create() override;
  void on_destroy() override;

 private:
  eng::Handle<GameManager> m_game;
};
