#pragma once

#include <string>

#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/ui/process_button_core_part.h"

// The small close, back and go-to handlers that buttons bind by name.
class ProcessButtonNavigationPart {
 public:
  using UI_STATE = ProcessButtonCorePart::UI_STATE;

  // The click sound of the state (the plain click for the lobby, else `Button12`), then the switch.
  void ChangeUIClick(UI_STATE state);
  void ChangeUIWithSound(UI_STATE state, SoundType sound);
  // Destroys both objects that exist, after the click sound when asked.
  void OnClickDestroyObj(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, bool onButtonClick);

  // Seams.
  void BT_Lobby();
  void BT_relation();
  void BT_item();
  void BT_upgrade();
  void BT_rebirth(std::string value);
  // To the world map, then the point store (the world map becomes the way back).
  void GoToPointStore();
  // To the lobby, then the diamond packages.
  void GoToLobbyStore();
};
