#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/services/assets.h"

namespace eng::services {

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// One playing voice. The state is the truth: no device is driven (the silent
// backend), and time moves only through advance() with engine time, so tests read
// exactly what a player would hear.
class AudioSource {
 public:
  // Sets the clip and stops the source; the mute flag, volume and loop stay.
  void set_clip(AudioClipPtr clip);
  const AudioClip* clip() const { return m_clip.get(); }

  void set_loop(bool loop) { m_loop = loop; }
  bool loop() const { return m_loop; }
  void set_volume(float volume);  // clamped to [0, 1]; NaN reads as 0
  float volume() const { return m_volume; }
  void set_mute(bool mute) { m_mute = mute; }
  bool mute() const { return m_mute; }

  // Starts from the beginning, also when already playing; nothing without a clip.
  void play();
  void stop();  // back to the start
  void pause();
  void unpause();
  bool is_playing() const { return m_playing && !m_paused; }
  bool is_paused() const { return m_playing && m_paused; }
  std::int64_t time_us() const { return m_time_us; }
  // How many times play() started the clip; lets tests count restarts.
  std::uint64_t play_count() const { return m_play_count; }

  // A clip ends after its length (a looping one wraps); a clip of unknown length (0)
  // ends at the first advance unless it loops.
  void advance(std::int64_t dt_us);

 private:
  AudioClipPtr m_clip;
  bool m_loop = false;
  float m_volume = 1.0f;
  bool m_mute = false;
  bool m_playing = false;
  bool m_paused = false;
  std::int64_t m_time_us = 0;
  std::uint64_t m_play_count = 0;
};

// Owns every source for the run; a reference from create_source() stays valid as long
// as the system does.
class AudioSystem {
 public:
  AudioSource& create_source();
  std::size_t source_count() const { return m_sources.size(); }
  AudioSource& source(std::size_t index) { return *m_sources.at(index); }
  void advance(std::int64_t dt_us);

 private:
  std::vector<std::unique_ptr<AudioSource>> m_sources;
};

}  // namespace eng::services
