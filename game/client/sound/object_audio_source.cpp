#include "game/client/sound/object_audio_source.h"

#include <algorithm>

#include "engine/core/world.h"

void ObjectAudioSource::PlayOneShot(eng::services::AudioClipPtr clip) {
  if (clip == nullptr) return;
  eng::services::AudioSource& shot = m_oneShots.emplace_back();
  shot.set_volume(source.volume());
  shot.set_mute(source.mute());
  shot.set_clip(std::move(clip));
  shot.play();
  ++m_oneShotCount;
}

void ObjectAudioSource::on_update() {
  const eng::Clock& clock = world().clock();
  // The engine has no activation hook: a skipped update means the object was inactive.
  const bool reactivated = m_lastFrame != 0 && clock.frame_count() > m_lastFrame + 1;
  m_lastFrame = clock.frame_count();
  if (reactivated) {
    m_oneShots.clear();
    source.stop();
    if (playOnActivate) source.play();
    return;
  }
  const eng::Micros dt = clock.unscaled_delta();
  source.advance(dt);
  for (auto& shot : m_oneShots) shot.advance(dt);
  std::erase_if(m_oneShots, [](const eng::services::AudioSource& s) { return !s.is_playing(); });
}
