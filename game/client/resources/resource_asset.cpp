/*
 * Decodes an asset's bytes into the kind a caller asks for, at most once per kind. Each accessor
 * hands its own slot and decoder to Decoded, which keeps the result; parsedTemplate adds a second
 * stage on top of uiTemplate. The slots change inside const methods without a lock, so one asset
 * must not be decoded from two threads at once.
 */
#include "game/client/resources/resource_asset.h"

#include "engine/core/log.h"

namespace es = eng::services;

namespace {

template <class T, class Slot, class Decode>
std::shared_ptr<const T> Decoded(Slot& slot, const std::string& name, const std::string& bytes,
                                 Decode decode) {
  if (!slot.tried) {
    // Marked before decoding, so a failure is remembered too: later calls return null without
    // decoding or logging again.
    slot.tried = true;
    es::Result<T> result = decode(name, bytes);
    if (result.ok()) {
      slot.value = std::make_shared<const T>(std::move(result).value());
    } else {
      eng::log_warning("asset \"{}\": {}", name, result.error().message);
    }
  }
  return slot.value;
}

}  // namespace

std::shared_ptr<const es::Texture> ResourceAsset::texture() const {
  return Decoded<es::Texture>(m_texture, m_name, m_bytes, es::decode_texture);
}

std::shared_ptr<const es::AudioClip> ResourceAsset::audioClip() const {
  return Decoded<es::AudioClip>(m_audio, m_name, m_bytes, es::decode_audio_clip);
}

std::shared_ptr<const es::TextAsset> ResourceAsset::text() const {
  return Decoded<es::TextAsset>(m_text, m_name, m_bytes, [](std::string n, std::string b) {
    // Wrapped in a Result because Decoded checks ok() on whatever the decoder returns.
    return es::Result<es::TextAsset>(es::decode_text(std::move(n), std::move(b)));
  });
}

std::shared_ptr<const es::UiTemplate> ResourceAsset::uiTemplate() const {
  return Decoded<es::UiTemplate>(m_template, m_name, m_bytes, [](std::string n, std::string b) {
    return es::Result<es::UiTemplate>(es::decode_ui_template(std::move(n), std::move(b)));
  });
}

std::shared_ptr<const es::Atlas> ResourceAsset::atlas() const {
  return Decoded<es::Atlas>(m_atlas, m_name, m_bytes, [](std::string n, const std::string& b) {
    return es::decode_atlas(std::move(n), b);
  });
}

std::shared_ptr<const eng::ui::UiTemplate> ResourceAsset::parsedTemplate() const {
  if (!m_parsed.tried) {
    m_parsed.tried = true;
    // With no source template the slot stays null and nothing is logged here, as uiTemplate has
    // already reported its own failure.
    if (const auto source = uiTemplate()) {
      auto parsed = eng::ui::UiTemplate::parse(m_name, source->json);
      if (auto* error = std::get_if<eng::ui::TemplateError>(&parsed)) {
        eng::log_warning("template {} does not parse: {}", m_name, error->str());
      } else {
        m_parsed.value = std::get<std::shared_ptr<const eng::ui::UiTemplate>>(std::move(parsed));
      }
    }
  }
  return m_parsed.value;
}
