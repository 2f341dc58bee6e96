/*
 * Keeps `instance` pointing at the one live guild component as components come and go, splits
 * skill texts into fixed slots, and counts the members who checked in today.
 */
#include "game/data/guild/guild_manager.h"

#include "game/data/combat/list_text.h"
#include "game/data/player/device_time.h"
#include "game/data/player/field_lists.h"
#include "game/data/player/slot_array.h"

void GuildManager::on_create() {
  if (instance.get() != nullptr && instance.get() != this) {
    // The live one keeps its data.
    destroy();
    return;
  }
  instance = this;
}

void GuildManager::on_destroy() {
  // By now this component reads as dead, so the handle's key is compared.
  const auto self = handle();
  // A duplicate that destroyed itself has another key, so its end leaves the live one's handle in
  // place.
  if (instance.slot() == self.slot() && instance.generation() == self.generation()) {
    instance.reset();
  }
}

namespace {

void FillSkills(std::array<std::string, 10>& skills, std::string_view list) {
  auto parts = combat_text::Split(list, '#');
  // Runs over the slots, not the parts: "a#b" fills slots 0 and 1 and empties 2 to 9.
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
    // The whole field must equal the date text; a date followed by a time would not count.
    if (at < record.size() && record[at] == today) ++count;
  }
  return count;
}
