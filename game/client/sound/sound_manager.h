#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/services/audio.h"
#include "game/client/singleton.h"
#include "game/client/sound/sound_type.h"

namespace eng::services {
class SettingsStore;
}

// Plays all music, effects and voices on 22 sources of its own: one looping music source,
// one click source, ten effect and ten voice sources. A sound's file comes from the
// `soundtemplate` table and its clip from the downloaded content; the title's two clips come
// from the application package. Every missing piece (no table, no row, no clip, no idle
// source) ends a call silently.
class SoundManager : public Singleton<SoundManager> {
 public:
  eng::services::AudioSource BGM;
  eng::services::AudioSource ClickSound;
  std::array<eng::services::AudioSource, 10> Voice;
  std::array<eng::services::AudioSource, 10> SE;

  // Told of every sound `Play` is asked for, before it plays (tests and traces listen here).
  std::function<void(SoundType)> onPlay;
  // Told of every effect `StopSE` is asked to stop.
  std::function<void(SoundType)> onStop;

  // By the value's range: music, the click (38), effect, voice, girl voice; else nothing.
  void Play(SoundType type);
  // Play(type) after Delay seconds of game time; not cancelled by a screen change.
  void Play(SoundType type, float Delay);
  void PlayBGM(SoundType type);
  void PlayClick();
  void PlaySE(SoundType type);
  void StopSE(SoundType type);
  bool isPlayingSE(SoundType type);
  void PlayVoice(SoundType type);
  void StopVoice(SoundType type);
  void PlayGirlVoice(SoundType type);
  void StopGirlVoice(SoundType type);
  void StopGirlVoiceAll();
  bool GirlVoiceisPlaying(SoundType type);
  // The music stops; its clip stays set.
  void StopBGM();
  // A clip of the application package: isOnce on the click source, else as looping music at
  // that volume.
  void PlayResourcesLoad(std::string_view path, bool isOnce, float volume);
  void pauseResourcesLoad(std::string_view path);
  void unpauseResourcesLoad(std::string_view path);
  // flag true un-mutes: type 0 the music, type 1 the click, voice and effect sources.
  void SetSoundOnOff(bool flag, int32_t type);
  // The `soundtemplate` row to play for a type: a uniform draw over the ids of the rows of
  // that type; 0 when the table is not loaded or holds no row of the type.
  int32_t Getsoundindex(SoundType type);

  // The global settings key of the music switch: "1" on, "0" off.
  static constexpr std::string_view kLocalBgmKey = "local_bgm";
  static void StoreLocalBgm(eng::services::SettingsStore& settings, bool on);
  // Applies a stored switch to the music source; nothing when none is stored.
  void ApplyLocalBgm(const eng::services::SettingsStore& settings);

 protected:
  void on_create() override;
  // Sources advance on real time: the battle speed does not stretch sounds.
  void on_update() override;

 private:
  struct Resolved {
    std::string fileName;
    std::shared_ptr<const eng::services::AudioClip> clip;
  };
  // Row, path and clip of a table sound; no clip when any piece is missing.
  Resolved ResolveTableSound(SoundType type);
  Resolved ResolveGirlVoice(SoundType type);
  // No overlap of one file name; the first idle voice source; dropped when all are busy.
  void StartVoice(const Resolved& sound);
  eng::services::AudioSource* FirstVoiceNamed(std::string_view fileName, bool mustPlay);
  eng::Routine DelayedPlay(SoundType type, float delay);
};
