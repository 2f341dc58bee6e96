#pragma once

// Seams: classes of subsystems 3 and 16 that the transport and the game stage call
// before their owners build them. Each body only writes a debug line naming itself;
// the owner replaces this file with the real class.

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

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
