#include "game/client/sound/sound_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/settings_store.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/resources/resource_loader.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"

using eng::services::AudioSource;

namespace {

constexpr std::string_view kBuiltinClick = "Defalut/Sound/SE_ButtonClick";

int32_t Value(SoundType type) { return static_cast<int32_t>(type); }

std::shared_ptr<const eng::services::AudioClip> ClipOf(const AssetRef& asset) {
  return asset ? asset->audioClip() : nullptr;
}

// The first idle source takes the clip; with all busy the sound is dropped.
void PlayOnFirstIdle(std::array<AudioSource, 10>& sources, std::shared_ptr<const eng::services::AudioClip> clip) {
  for (AudioSource& source : sources) {
    if (source.is_playing()) continue;
    source.set_clip(std::move(clip));
    source.play();
    return;
  }
}

bool Holds(const AudioSource& source, std::string_view fileName) {
  return source.clip() != nullptr && source.clip()->name == fileName;
}

}  // namespace

void SoundManager::on_create() {
  BGM.set_loop(true);
  BGM.set_volume(0.8f);
}

void SoundManager::on_update() {
  const eng::Micros dt = world().clock().unscaled_delta();
  BGM.advance(dt);
  ClickSound.advance(dt);
  for (AudioSource& s : SE) s.advance(dt);
  for (AudioSource& s : Voice) s.advance(dt);
}

void SoundManager::Play(SoundType type) {
  if (onPlay) onPlay(type);
  const int32_t v = Value(type);
  if (v <= 29) {
    PlayBGM(type);
  } else if (v == Value(SoundType::SE_ButtonClick)) {
    PlayClick();
  } else if (v <= 199) {
    PlaySE(type);
  } else if (v <= 299) {
    PlayVoice(type);
  } else if (v >= 1000 && v <= 1999) {
    PlayGirlVoice(type);
  }
}

void SoundManager::Play(SoundType type, float Delay) { start_routine(DelayedPlay(type, Delay)); }

eng::Routine SoundManager::DelayedPlay(SoundType type, float delay) {
  co_await eng::seconds(delay);
  Play(type);
}

int32_t SoundManager::Getsoundindex(SoundType type) {
  const auto& grid = GameDataManager::soundtemplate;
  using Col = GameDataManager::soundtemplate_;
  // The draw is over the rows of this type only, so a gap between them cannot land on a row
  // of another type.
  std::vector<int32_t> ids;
  for (int32_t row = 1; row < grid.Rows(); ++row) {
    const std::string_view index = grid(row, Col::index);
    if (index.empty()) break;  // also an absent cell: the table is not loaded
    if (net::ReadBareInt32(grid(row, Col::type)) != Value(type)) continue;
    ids.push_back(net::ReadBareInt32(index).value_or(0));
  }
  if (ids.empty()) return 0;
  return ids[static_cast<std::size_t>(GameRandom().Range(0, static_cast<int32_t>(ids.size())))];
}

SoundManager::Resolved SoundManager::ResolveTableSound(SoundType type) {
  const int32_t row = Getsoundindex(type);
  using Col = GameDataManager::soundtemplate_;
  const std::string folder(GameDataManager::soundtemplate(row, Col::folder));
  Resolved out{std::string(GameDataManager::soundtemplate(row, Col::filename)), nullptr};
  if (out.fileName.empty()) return out;
  out.clip = ClipOf(ResourceLoader::Load_Sound(folder + "/" + out.fileName));
  return out;
}

SoundManager::Resolved SoundManager::ResolveGirlVoice(SoundType type) {
  const int32_t girlId = Value(type) - 1000;
  if (Value(type) > 1999 || girlId < 0) return {};
  using Col = GameDataManager::soundtemplate_;
  Resolved out{std::string(GameDataManager::soundtemplate(Getsoundindex(type), Col::filename)), nullptr};
  int32_t folderGirl = girlId;
  const std::string_view main =
      girlId == 0 ? std::string_view("0")
                  : GameDataManager::somegirlTemplate(girlId, GameDataManager::somegirlTemplate_::mainGirlID);
  // A girl who shares another's voice set plays that girl's file from that girl's folder.
  if (const std::optional<int32_t> mainId = net::ReadBareInt32(main); mainId && *mainId != 0) {
    out.fileName = std::string(GameDataManager::soundtemplate(
        Getsoundindex(static_cast<SoundType>(1000 + *mainId)), Col::filename));
    folderGirl = *mainId;
  }
  if (out.fileName.empty()) return out;
  out.clip = ClipOf(ResourceLoader::Load_Character("Girl_" + std::to_string(folderGirl) + "/" + out.fileName));
  return out;
}

void SoundManager::PlayBGM(SoundType type) {
  if (Value(type) > 29) return;
  const int32_t row = Getsoundindex(type);
  using Col = GameDataManager::soundtemplate_;
  const std::string fileName(GameDataManager::soundtemplate(row, Col::filename));
  if (fileName.empty() || Holds(BGM, fileName)) return;
  const std::string folder(GameDataManager::soundtemplate(row, Col::folder));
  auto clip = ClipOf(ResourceLoader::Load_Sound(folder + "/" + fileName));
  if (clip == nullptr) return;
  BGM.set_clip(std::move(clip));
  BGM.play();
}

void SoundManager::PlayClick() {
  if (ClickSound.clip() == nullptr) {
    ClickSound.set_clip(ClipOf(BuiltinResources::Load(kBuiltinClick)));
    if (ClickSound.clip() == nullptr || ClickSound.is_playing()) return;
  }
  ClickSound.play();
}

void SoundManager::PlaySE(SoundType type) {
  if (Value(type) > 199) return;
  const Resolved sound = ResolveTableSound(type);
  if (sound.clip != nullptr) PlayOnFirstIdle(SE, sound.clip);
}

void SoundManager::StopSE(SoundType type) {
  if (onStop) onStop(type);
  if (Value(type) > 199) return;
  const Resolved sound = ResolveTableSound(type);
  if (sound.clip == nullptr) return;
  for (AudioSource& source : SE) {
    if (source.is_playing() && source.clip() == sound.clip.get()) source.stop();
  }
}

bool SoundManager::isPlayingSE(SoundType type) {
  if (Value(type) > 199 || ResolveTableSound(type).clip == nullptr) return false;
  for (const AudioSource& source : SE) {
    if (source.is_playing()) return true;
  }
  return false;
}

AudioSource* SoundManager::FirstVoiceNamed(std::string_view fileName, bool mustPlay) {
  for (AudioSource& source : Voice) {
    if (Holds(source, fileName) && (!mustPlay || source.is_playing())) return &source;
  }
  return nullptr;
}

void SoundManager::StartVoice(const Resolved& sound) {
  if (sound.clip == nullptr || FirstVoiceNamed(sound.fileName, true) != nullptr) return;
  PlayOnFirstIdle(Voice, sound.clip);
}

void SoundManager::PlayVoice(SoundType type) {
  if (Value(type) > 299) return;
  StartVoice(ResolveTableSound(type));
}

void SoundManager::StopVoice(SoundType type) {
  if (Value(type) > 299) return;
  const Resolved sound = ResolveTableSound(type);
  if (sound.clip == nullptr) return;
  if (AudioSource* source = FirstVoiceNamed(sound.fileName, true)) source->stop();
}

void SoundManager::PlayGirlVoice(SoundType type) { StartVoice(ResolveGirlVoice(type)); }

void SoundManager::StopGirlVoice(SoundType type) {
  const Resolved sound = ResolveGirlVoice(type);
  if (sound.clip == nullptr) return;
  if (AudioSource* source = FirstVoiceNamed(sound.fileName, false)) source->stop();
}

void SoundManager::StopGirlVoiceAll() {
  for (AudioSource& source : Voice) source.stop();
}

bool SoundManager::GirlVoiceisPlaying(SoundType type) {
  const Resolved sound = ResolveGirlVoice(type);
  if (sound.clip == nullptr) return false;
  const AudioSource* source = FirstVoiceNamed(sound.fileName, false);
  return source != nullptr && source->is_playing();
}

void SoundManager::StopBGM() { BGM.stop(); }

void SoundManager::PlayResourcesLoad(std::string_view path, bool isOnce, float volume) {
  auto clip = ClipOf(BuiltinResources::Load(path));
  if (clip == nullptr) return;
  if (isOnce) {
    ClickSound.set_clip(std::move(clip));
    ClickSound.play();
    return;
  }
  BGM.set_clip(std::move(clip));
  BGM.set_loop(true);
  BGM.play();
  BGM.set_volume(volume);
}

void SoundManager::pauseResourcesLoad(std::string_view path) {
  const auto clip = ClipOf(BuiltinResources::Load(path));
  if (clip != nullptr && BGM.clip() == clip.get()) BGM.pause();
}

void SoundManager::unpauseResourcesLoad(std::string_view path) {
  const auto clip = ClipOf(BuiltinResources::Load(path));
  if (clip != nullptr && BGM.clip() == clip.get()) BGM.unpause();
}

void SoundManager::SetSoundOnOff(bool flag, int32_t type) {
  if (type == 0) {
    BGM.set_mute(!flag);
  } else if (type == 1) {
    ClickSound.set_mute(!flag);
    for (AudioSource& s : Voice) s.set_mute(!flag);
    for (AudioSource& s : SE) s.set_mute(!flag);
  }
}

void SoundManager::StoreLocalBgm(eng::services::SettingsStore& settings, bool on) {
  if (auto st = settings.set_text(kLocalBgmKey, on ? "1" : "0"); !st.ok()) {
    eng::log_warning("{}: {}", kLocalBgmKey, st.error().message);
  }
}

void SoundManager::ApplyLocalBgm(const eng::services::SettingsStore& settings) {
  if (!settings.has(kLocalBgmKey)) return;
  SetSoundOnOff(settings.get_text(kLocalBgmKey) == "1", 0);
}
