/*
 * Turns a sound path into a clip and plays it when a handler asks by name. on_start gives the new
 * source the clip `sound` holds at that moment, while Playsound reads `sound` afresh at each call.
 */
#include "game/client/sound/soundtouch_button.h"

#include "game/client/resources/resource_loader.h"
#include "game/client/sound/object_audio_source.h"

void SoundtouchButton::SetSound(std::string path) {
  const AssetRef asset = ResourceLoader::Load_Sound(path);
  sound = asset ? asset->audioClip() : nullptr;
}

void SoundtouchButton::Playsound() {
  if (auto* source = object().get<ObjectAudioSource>()) source->PlayOneShot(sound);
}

void SoundtouchButton::bind_handlers(eng::ui::Handlers<SoundtouchButton>& table) {
  table.add<&SoundtouchButton::SetSound>("SetSound").add<&SoundtouchButton::Playsound>("Playsound");
}

void SoundtouchButton::on_start() {
  auto& added = object().add<ObjectAudioSource>();
  added.source.set_clip(sound);
  added.playOnActivate = true;
}
