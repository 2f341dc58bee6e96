#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"

class ProcessButton;

// What many screens read or set of the lobby menu, apart from its parts: the icons the last
// build placed, the dots and records the server sent for it.
struct LobbyMenuState {
  // The lobby menu's entries.
  eng::Handle<eng::Object> Menu_ItemLobby, Menu_Lobby, Menu_Postbox, Menu_Achievement, Menu_Monthpack, Menu_FirstCharge,
      Menu_Store, Menu_ChargeReward, Menu_Package, Menu_SpecialPackage, Menu_BackGround, LobbyBanner;
  // The contest entry of the lobby menu, as the lobby-menu reply gives it.
  std::string ContestOn;
  bool contestReddot = false;
  // Items of the latest build; a row not placed again leaves a destroyed item behind.
  eng::Handle<eng::Object> postBoxObj, GachaObj, LobbyattendenceObj, specialGirlSummonLobbyObj;
  // The hint balloons over the lobby, made once per lobby root.
  eng::Handle<eng::Object> lobbytalkballonobj;
  // The event icon's dot as the server last sent it.
  bool LobbyEventIconReddot = false;
  // The player's best power score, as the power record gives it.
  int64_t myMaxpoint = 0;
  // Set by the attendance reward's reply: the attendance popup keeps its day.
  bool NoChnageDayIndex = false;
};

// The controller's lobby menu state (held by the lobby menu part).
LobbyMenuState& LobbyMenuStateOf(ProcessButton& ui);
const LobbyMenuState& LobbyMenuStateOf(const ProcessButton& ui);
