#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/guild/guild_screen_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildStorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildStorePart> = true;

// The guild store.
class ProcessButtonGuildStorePart : public GuildStoreState {
 public:
  void OpenGuildStore();
  void buyGuildItemStore(std::string index);
  void setGuildStoreBuyMax(eng::ui::ObjectRef obj, std::string index);
  void buyGuildItemStoreAll();
  // The quantity the ticked row `key` buys: its limit minus its bought count.
  static int32_t GuildStoreRestCount(int32_t row);
};
