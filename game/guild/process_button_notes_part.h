#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/guild/guild_social_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonNotesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonNotesPart> = true;

// Notes and the recipient search.
class ProcessButtonNotesPart : public NoteState {
 public:
  // The note-recipient search is open.
  bool NoteFlag = false;
  // The chosen note recipient ("" when none), the server searched (0: the player's own),
  // the player's own server and the server count from the server-list reply.
  std::string PartnerID, PartnerNickname;
  int32_t NoteServerNum = 0, userServerNum = 0, serverCount = 0;

  void FindUserForNote();
  void OnClickLoadSearchUser_Chat();
  void OnClickLoadGuildList_Chat();
  void OnClickLoadServerList_Chat();
  void noteGuildMemberList(std::string ST);
  void noteGuildMemberInfo(std::string ST);
  void LoadServerList(std::string count, std::string own);
  void SelectNoteServer(int32_t server);
  void OnRefreshNoteGuildList(eng::ui::ObjectRef obj, int32_t index);
  void OnClickNoteGuildList(eng::ui::ObjectRef obj, int32_t index);
  void OnClickwhisperGuildSelect(std::string guildId);
  void OnRefreshNoteGuildMember(eng::ui::ObjectRef obj, int32_t index);
  void OnClickNoteGuildMember(eng::ui::ObjectRef obj, int32_t index);
  void EnterWhisperUI(std::string entry);
  void sendNote();
  void hideNoteInput();
};
