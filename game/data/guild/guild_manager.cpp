#include "game/data/guild/guild_manager.h"

#include "game/data/player/device_time.h"
#include "game/data/player/field_lists.h"
#include "game/data/player/slot_array.h"

GuildManager* GuildManager::instance = nullptr;

void GuildManager::on_create() {
  if (instance != nullptr && instance != this) {
    // The live one keeps its data.
    destroy();
    return;
  }
  instance = this;
}

void GuildManager::on_destroy() {
  if (instance == this) instance = nullptr;
}

namespace {

void FillSkills(std::array<std::string, 10>& skills, std::string_view list) {
  auto parts = playerlists::Split(list, '#');
  for (size_t i = 0; i < skills.size(); ++i) {
    skills[i] = i < parts.size() ? std::string(parts[i]) : std::string();
  }
}

}  // namespace

void GuildManager::setguildskill(std::string_view passive, std::string_view active) {
  FillSkills(guildskillpassive, passive);
  FillSkills(guildskillactive, active);
}

int32_t GuildManager::getMissionCheckGuildmembercount() const {
  const std::string today = devicetime::DateText(devicetime::Now());
  const auto at = static_cast<size_t>(Idx(ST_Guildmember::lastjoincheckdatetime));
  int32_t count = 0;
  for (const auto& [id, record] : guildmembers) {
    if (at < record.size() && record[at] == today) ++count;
  }
  return count;
}
