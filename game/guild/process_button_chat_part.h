#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/ui/object_ref.h"
#include "game/guild/guild_social_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonChatPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChatPart> = true;

// The chat window: its channels, options and the poll that reads new lines.
class ProcessButtonChatPart : public GuildChatState {
 public:
  void OpenChat(int32_t mode);
  void changechatmode(int32_t guildindex);
  void sendchatting(std::string text);
  void updatechatting();
  void OpenChatOption();
  void setChatOption(eng::ui::ObjectRef checkbox, int32_t option);
  void SaveandCloseChatOption();
  void CloseChatOption();
  void CloseChat();
  // The poll's request for the current channel.
  void RefreshChatChannel();
  // The three lobby-preview flags from the settings; an empty value gives the start flags
  // when `defaults`, else keeps them.
  void ReadChatOptions(bool defaults);
  // The age text of a chat line written `seconds` ago.
  static std::string ChatAge(int64_t seconds);

  // Frame section (game/ui/frame_sections.cpp runs it in order).
  void UpdateChat(eng::Micros now);
  ScreenParts chatParts;
};
