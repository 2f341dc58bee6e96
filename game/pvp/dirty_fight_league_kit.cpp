/*
 * Gives the league screens their common ground: access to the live battle's records, balance
 * values, settings kept per account, and small text and icon helpers. The functions hold no state
 * of their own; they read the battle, the game tables, the platform settings or the bonus settings
 * at each call. When the battle, platform settings or bonus settings are absent, they fall back to
 * null, empty, 0 or false, or skip the write, so callers can run before everything is loaded.
 */
#include "game/pvp/dirty_fight_league_kit.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util_helpers.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/net/game_platform.h"
#include "game/net/reply_text.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/ui_text.h"

namespace dirtyfight_league {

// The pointer leads into the live battle object and is null without one. Fetch it anew for each
// use instead of storing it.
dirtyfight::LeagueRecords* RecordsOf(bool total) {
  battlefieldDirtyFightPvP* battle = battlefieldDirtyFightPvP::Live();
  return battle != nullptr ? &battle->League(total).records : nullptr;
}

int32_t SystemValue(GameDataManager::systemdataid row, GameDataManager::systemdataTemplate_ column) {
  return net::Int32Or(GameDataManager::systemdataTemplate(row, column));
}

int32_t PenaltyThreshold(bool second) {
  return SystemValue(GameDataManager::systemdataid::dirtyfightattackpenalty,
                     second ? GameDataManager::systemdataTemplate_::value2 : GameDataManager::systemdataTemplate_::value1);
}

// Server and account are part of the key, so accounts on one device don't share values: server 2,
// id 77 and name "tab" give "2_77_tab". Changing the format would orphan values already saved.
std::string AccountKey(std::string_view name) { return FileManager::ServerID + "_" + FileManager::id + "_" + std::string(name); }

std::string AccountText(std::string_view name) {
  return GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(AccountKey(name)) : std::string();
}

void SetAccountText(std::string_view name, std::string_view value) {
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_text(AccountKey(name), value);
}

int32_t AccountInt(std::string_view name) {
  return GamePlatform::settings != nullptr ? GamePlatform::settings->get_int(AccountKey(name), 0) : 0;
}

void SetAccountInt(std::string_view name, int32_t value) {
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_int(AccountKey(name), value);
}

std::string Format(std::string_view key, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  return UtilHelpers::FormatText(ui::Text(key), values);
}

// Counterpart of splitting at '#'. Empty fields keep their place, so "a", "" and "c" become
// "a##c", and an empty list gives an empty string.
std::string JoinFields(const std::vector<std::string_view>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? "#" : "") + std::string(fields[i]);
  return out;
}

void SetClassIcon(eng::Object* target, std::string_view icon) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  if (icon.empty()) {
    // A class the table leaves without an icon shows none.
    texture->set_texture_name("");
    return;
  }
  const std::string path = "ClassIcon/" + std::string(icon);
  // The path is checked as a content key before loading. A rejected key or a failed load clears
  // the texture name, so the previous class's icon doesn't linger.
  const AssetRef loaded = ui::IsContentKey(path, "class icon") ? ResourceLoader::Load_Texture(path) : nullptr;
  const auto found = loaded != nullptr ? loaded->texture() : nullptr;
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

// Any flag other than empty or "0" counts as on, so "2" is on here, while the ticket preview
// triples only for "1".
bool DoubleEventOn() {
  const GameManagerBonusSettingsPart* settings = LivePart<GameManagerBonusSettingsPart>();
  return settings != nullptr && !settings->dirtyFightDoubleFlag.empty() && settings->dirtyFightDoubleFlag != "0";
}

void ShowEmblem(ProcessButton& /*ui*/, eng::Object* mark, std::string_view emblem) {
  GameManagerRewardPart::SetGuildEmlbem(std::string(emblem), mark);
}

}  // namespace dirtyfight_league
