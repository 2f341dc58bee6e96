#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/audio.h"

// An audio source on an object. `source` is its own voice (clip, loop, volume, mute, play);
// one-shots sound beside it and beside each other, each to its clip's end. All advance on
// real time while the object is active; an object that was inactive for a frame or more
// comes back silent, and then plays its clip when playOnActivate is set.
class ObjectAudioSource : public eng::Behaviour {
 public:
  eng::services::AudioSource source;
  bool playOnActivate = false;

  // Plays the clip once with the source's volume and mute, cutting nothing; no clip, nothing.
  void PlayOneShot(eng::services::AudioClipPtr clip);
  // One-shots still sounding, and all ever started.
  std::size_t OneShotsPlaying() const { return m_oneShots.size(); }
  std::uint64_t OneShotCount() const { return m_oneShotCount; }

 protected:
  void on_update() override;

 private:
  std::vector<eng::services::AudioSource> m_oneShots;
  std::uint64_t m_oneShotCount = 0;
  std::uint64_t m_lastFrame = 0;  // the frame of the last update; 0 before the first
};
