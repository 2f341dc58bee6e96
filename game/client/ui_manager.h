#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// Marks the UI root of the game stage. Its child "base" parents the popups and templates
// that screens create; "Title" and "Main" are the title and game UI groups. Only one is
// registered at a time: a second one destroys its own object when created.
class UIManager : public eng::Behaviour {
 public:
  // The registered UI root; reads as none while no game UI exists, so test it first.
  static inline eng::Handle<UIManager> instance;

  // How the device's screen sleep is switched; the device service installs it.
  static inline std::function<void(bool allowed)> setScreenSleep;

 protected:
  void on_create() override;
  void on_start() override;
  void on_destroy() override;
};
