#pragma once

// The part of the UI controller `ProcessButton` that the transport and the game stage
// reach: the fields they read or write and the controller's operations they call. The
// operations are seams (each only writes a debug line naming itself) until the UI
// controller, lobby, events and guild subsystems give them their bodies.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/net/request_kinds.h"

class ProcessButtonNetPart {
 public:
  // FIXME: only the screens the game stage switches to; the UI controller owns the list.
  enum class UI_STATE : int32_t { none = 0, relation = 1, lobby = 10, WorldMap = 60, MyInfo = 120 };

  // The main UI roots; the first holds the lobby's "Goods", "Profile" and "Rank".
  std::vector<eng::Handle<eng::Object>> MainUIObj;
  eng::Handle<eng::Object> LobbyPower;
  eng::Handle<eng::Object> vipstoreobj;
  eng::Handle<eng::Object> noticemessageobj;
  UI_STATE curUIState = UI_STATE::none;
  int64_t mytotalpoint = 0;
  std::string showrewardlastevent;
  std::string NoticeMessageSee;
  std::string NotePrice = "100";
  bool bRankingeventLobbyReddotCheck = false;
  bool bSubRankingeventLobbyReddotCheck = false;

  // Seams of the UI controller, dialogs, lobby, shop, events and guild.
  void ChangeUI(UI_STATE state, std::string_view text);
  void UpdateSetup();
  void UpdateVipTotalCrystal();
  bool IsShowPopup() const;
  void UpdatePostboxList();
  void SetRedPointInfo(int32_t type, bool flag);  // type: a `redpointtype_` number
  void updateredpoint();
  void SetEventContent();
  std::string GetAdmin_NoticeMessage(int32_t index, int32_t position) const;
  void sendtotalpacket(Totalpacket_type type, std::string_view value1, std::string_view value2, bool sound);
};
