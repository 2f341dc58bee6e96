#pragma once

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildEmblemPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildEmblemPart> = true;

// The guild emblem's maker.
class ProcessButtonGuildEmblemPart {
 public:
  std::array<std::string, 4> stdGuildEmblem{"1", "2", "3", "4"};
  // The emblem maker's window; empty while closed.
  eng::Handle<eng::Object> guildEmblemObj;

  void OpenGuildEmblem();
  void GuildEmblemSub(std::string stdIndex);
  void SelectEmblemSub(std::string stdIndex, std::string stdKey, std::string selectindex);
  void MakeEmblemUpdate(std::string stdIndex, std::string stdKey);
  void OnClickMakeEmblemRefused();
  // The guild emblem part's detail popup; bound by name.
  void OpenGuildEmblemDetailPopup(std::string id);
};
