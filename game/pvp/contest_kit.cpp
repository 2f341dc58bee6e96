/*
 * Gives the contest screens their common readings and formats. Record fields are cut out of one
 * '#'-separated text held by the settings part, and numbers and time spans are turned into display
 * text. The picture and voice helpers look the girl up in the girl table before touching a texture
 * or the sound manager. Nothing is cached between calls.
 */
#include "game/pvp/contest_kit.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_contest_settings_part.h"
#include "game/ui/ui_text.h"

namespace contest {

using G = GameDataManager::somegirlTemplate_;

// The enum value is the position in the record, so `end` reads the third field and the enum's
// order must match the text. The result is a copy, because the split parts only point into the
// settings' string.
std::string MainField(ContestMainInfo_ field) {
  const GameManagerContestSettingsPart* settings = LivePart<GameManagerContestSettingsPart>();
  if (settings == nullptr) return {};
  const std::vector<std::string_view> f = net::SplitView(settings->ContestMainData, '#');
  const auto i = static_cast<size_t>(field);
  return i < f.size() ? std::string(f[i]) : std::string();
}

std::optional<int64_t> MainEnd() { return devicetime::Parse(MainField(ContestMainInfo_::end)); }

std::string Grouped(int64_t value) {
  // The magnitude as unsigned, so the smallest value has one too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for "12345" at i = 2, with
    // three left, giving "12,345". The test for i > 0 keeps "123" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::optional<int64_t> Truncated(std::string_view text) {
  const std::optional<double> value = net::ReadDouble(text);
  // NaN and infinity are turned away here, since neither has an integer value. An ordinary "-1.9"
  // goes on and ends as -1.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  const double cut = std::trunc(*value);
  // Beyond the 64-bit range the value is held at its end.
  if (cut >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (cut <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  // The two range checks have to come first, as converting a double outside the 64-bit range is
  // undefined.
  return static_cast<int64_t>(cut);
}

std::string Clock(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // Hours are not wrapped at 24: 93,784 seconds give 26 hours, 3 minutes and 4 seconds.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int32_t PictureGirl(int32_t girlID) {
  const std::string_view same = GameDataManager::somegirlTemplate(girlID, G::sameTextureGirlID);
  if (same.empty() || same == "0") return girlID;
  // A text that is no number falls back to the girl herself.
  return net::ReadInt32(same).value_or(girlID);
}

void SetCharacterPicture(eng::Object* target, int32_t girl, std::string_view asset) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  // A girl the girl table does not list has no picture to load.
  if (asset.empty() && GameDataManager::somegirlTemplate(girl, G::ID).empty()) {
    ui::TellUnlistedGirl("the contest girl", girl);
    texture->set_texture_name(std::string());
    return;
  }
  // The full name is checked before anything is loaded; a refused name skips the loader and ends
  // like a picture that was not found.
  const bool safe = ui::IsContentKey("Girl_" + std::to_string(girl) + "/" + std::string(asset), "contest girl picture");
  const AssetRef picture = safe ? ResourceLoader::Load_Character(girl, asset) : nullptr;
  const auto found = picture != nullptr ? picture->texture() : nullptr;
  // Writing an empty name on failure clears the texture, so a reused target does not keep showing
  // the previous girl.
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

void PlayGirlVoice(int32_t pictureGirl) {
  // The id limits keep the sound number between 1001 and 1999; girl 37 plays 1037.
  if (GameDataManager::somegirlTemplate(pictureGirl, G::GirlVoice) != "1" || pictureGirl < 1 || pictureGirl > 999) return;
  SoundManager::Instance().Play(static_cast<SoundType>(1000 + pictureGirl));
}

}  // namespace contest
