#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/services/audio.h"
#include "engine/ui/handlers.h"

// A button's own sound. A template sets `sound` through SetSound; click lists call Playsound.
class SoundtouchButton : public eng::Behaviour {
 public:
  eng::services::AudioClipPtr sound;

  // The clip of a sound asset ("SE/Hit1") through the resource loader; none when it does not load.
  void SetSound(std::string path);
  // Plays `sound` once on the object's first audio source; a call does not cut earlier ones.
  void Playsound();

  static void bind_handlers(eng::ui::Handlers<SoundtouchButton>& table);

 protected:
  // Gives the object an audio source of its own holding `sound`, played when the object is
  // activated again.
  void on_start() override;
};
