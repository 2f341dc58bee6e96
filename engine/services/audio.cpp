/*
 * Keeps playback as flags and a position in microseconds, which advance() moves by the time passed
 * for each source in turn.
 */
#include "engine/services/audio.h"

#include <algorithm>
#include <cmath>

namespace eng::services {

void AudioSource::set_clip(AudioClipPtr clip) {
  // Stopping first keeps the rule that a playing source has a clip, which advance() relies on when
  // it reads the length.
  stop();
  m_clip = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  // NaN is tested first because clamp would pass it through.
  m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
  if (!m_clip) return;
  m_playing = true;
  m_paused = false;
  m_time_us = 0;
  ++m_play_count;
}

void AudioSource::stop() {
  m_playing = false;
  m_paused = false;
  m_time_us = 0;
}

void AudioSource::pause() {
  if (m_playing) m_paused = true;
}

void AudioSource::unpause() { m_paused = false; }

void AudioSource::advance(std::int64_t dt_us) {
  if (!is_playing() || dt_us <= 0) return;
  const std::int64_t length = m_clip->length_us;
  if (length <= 0) {
    if (!m_loop) stop();
    return;
  }
  m_time_us += dt_us;
  if (m_time_us < length) return;
  if (m_loop) {
    // Keeps the overshoot: at 3200 with a length of 1000, playback goes on from 200.
    m_time_us %= length;
  } else {
    stop();
  }
}

AudioSource& AudioSystem::create_source() {
  m_sources.push_back(std::make_unique<AudioSource>());
  return *m_sources.back();
}

void AudioSystem::advance(std::int64_t dt_us) {
  for (auto& s : m_sources) s->advance(dt_us);
}

}  // namespace eng::services
