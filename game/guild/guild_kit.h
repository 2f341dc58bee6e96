#pragma once

// What the guild screens share: the guild state's fields, the open guild screen, grids and
// the controller parts they reach. Header-only and internal to game/guild/.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/device_time.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_screen_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace guildkit {

using G = GuildManager::SP_Guild;
using M = GuildManager::ST_Guildmember;
using Sub = GuildManager::guildsubdata;
using Menu = GuildKinds::guildmenu;

inline GuildManager* State() { return GuildManager::instance.get(); }

// A guild information field; empty while there is no guild state.
inline std::string Field(G field) {
  const GuildManager* guild = State();
  return guild != nullptr ? guild->guildData[static_cast<std::size_t>(field)] : std::string();
}
inline std::string SubField(Sub field) {
  const GuildManager* guild = State();
  return guild != nullptr ? guild->guildsubData[static_cast<std::size_t>(field)] : std::string();
}
// A member record's field; empty for a record too short to hold it.
inline std::string_view MemberField(const std::vector<std::string>& record, M field) {
  const auto at = static_cast<std::size_t>(field);
  return at < record.size() ? std::string_view(record[at]) : std::string_view();
}

// The open guild screen; null while it is closed.
inline eng::Object* Screen(ProcessButton& ui) { return PartOf<ProcessButtonScreensPart>(ui).guildobj.get(); }

// Whether a date ("yyyy-MM-dd", a time may follow) is today on the device's clock.
inline bool IsToday(std::string_view date) {
  const auto when = devicetime::Parse(date);
  return when && devicetime::DateText(*when) == devicetime::DateText(devicetime::Now());
}

inline void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }
inline void Play(SoundType sound) { SoundManager::Instance().Play(sound); }

// Destroys every child of `grid` at once (a null grid does nothing).
inline void ClearChildren(eng::Object* grid) {
  if (grid == nullptr) return;
  while (grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
}
inline void Reposition(eng::Object* grid) {
  if (grid == nullptr) return;
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

}  // namespace guildkit
