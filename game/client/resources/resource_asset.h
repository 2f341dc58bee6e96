#pragma once

#include <memory>
#include <string>

#include "engine/services/assets.h"
#include "engine/ui/ui_template.h"

// One asset as a loader handed it out: its name as asked and its bytes, decoded on demand by
// the kind the caller needs. A loader hands out the same object for repeated loads of one
// asset while its bundle stays open, so callers may compare assets by identity.
class ResourceAsset {
 public:
  ResourceAsset(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

  const std::string& name() const { return m_name; }
  const std::string& bytes() const { return m_bytes; }

  // Null when the bytes are not of that kind (logged once per asset and kind).
  std::shared_ptr<const eng::services::Texture> texture() const;
  std::shared_ptr<const eng::services::AudioClip> audioClip() const;
  std::shared_ptr<const eng::services::TextAsset> text() const;
  std::shared_ptr<const eng::services::UiTemplate> uiTemplate() const;
  std::shared_ptr<const eng::services::Atlas> atlas() const;
  // The UI template parsed, once; null (logged once) when it is none or does not parse.
  std::shared_ptr<const eng::ui::UiTemplate> parsedTemplate() const;

 private:
  template <class T>
  struct Slot {
    bool tried = false;
    std::shared_ptr<const T> value;
  };

  std::string m_name;
  std::string m_bytes;
  mutable Slot<eng::services::Texture> m_texture;
  mutable Slot<eng::services::AudioClip> m_audio;
  mutable Slot<eng::services::TextAsset> m_text;
  mutable Slot<eng::services::UiTemplate> m_template;
  mutable Slot<eng::services::Atlas> m_atlas;
  mutable Slot<eng::ui::UiTemplate> m_parsed;
};

using AssetRef = std::shared_ptr<const ResourceAsset>;
