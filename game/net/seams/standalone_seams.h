#pragma once

// Seams: classes of subsystem 3 and 16 that the transport and the game stage call
// before their owners build them. Each body only writes a debug line naming itself;
// the owner replaces this file with the real class.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// The stand-alone popups of the application package.
class CommonFunction {
 public:
  static eng::Handle<eng::Object> ShowMessagePopup(std::string_view Title, std::string_view Desc,
                                                   std::function<void()> ButtonAction);
  static eng::Handle<eng::Object> ShowMessagePopup_TextKey(std::string_view titleKey,
                                                           std::string_view descKey,
                                                           std::function<void()> ButtonAction);
};

// The title stage's controller.
class TitleManager : public eng::Behaviour {
 public:
  static inline eng::Handle<TitleManager> instance;
  void SetIndicator(bool flag);
  void ReceiveSereverData(std::string_view GetData);
  void ShowLogo();
};

// The content patcher.
class PatchManager {
 public:
  static void CheckPatchVersion(bool inGame);
};

// The store purchase adapter.
class InAppManager {
 public:
  static void Init();
};
