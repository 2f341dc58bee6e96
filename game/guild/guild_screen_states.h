#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

class ProcessButton;

// The guild screen's kinds and the data many replies, screens and tests read or clear,
// apart from the guild's parts: a change to those parts leaves their readers alone.

// The guild's menus, member actions, information fields and grades (the guild part and
// the menus part take them as their own).
struct GuildKinds {
  enum class guildmenu : int32_t {
    none = 0, guildmission = 1, guildstore = 2, guilddungeon = 3, guildranking = 4, guildskill_passive = 5,
    guildskill_active = 6, GuildLobby = 7, GuildMember = 8, GuildCharge = 9, GuildEmblem = 10,
  };
  friend constexpr std::string_view ui_enum_name(guildmenu) { return "ProcessButton::guildmenu"; }
  enum class GuildMemeberMenu : int32_t {
    None = 0, Show = 1, MasterCommission = 2, SubMasterAppoint = 3, Ban = 4, SignUp = 5, ExitGuild = 6,
    ChangeMaster = 7,
  };
  friend constexpr std::string_view ui_enum_name(GuildMemeberMenu) { return "ProcessButton::GuildMemeberMenu"; }
  enum class GuildinfoType : int32_t { guildnoti = 1, guildmission = 2, guildjointype = 3 };
  friend constexpr std::string_view ui_enum_name(GuildinfoType) { return "ProcessButton::GuildinfoType"; }
  enum class guildmembergrade : int32_t {
    none = 0, master = 1, submaster = 2, temp1 = 3, temp2 = 4, normal = 5, waiting = 6,
  };
};

// The guild's dungeon and ranking windows (the store's, the donation's and the
// contribution list's are screens-part fields); empty while closed.
struct GuildWindowsState {
  eng::Handle<eng::Object> guilddungeonobj, guildrankingobj;
};
GuildWindowsState& GuildWindowsStateOf(ProcessButton& ui);

// The guild store's ticked rows and buy-all choice.
struct GuildStoreState {
  std::map<std::string, bool> guildStoreCheck;
  std::map<std::string, int32_t> choiceGuildStoreBuyAllindex;
  std::string choiceGuildStoreBuyAllCheck;
  // A buy-all request of the guild store is under way.
  bool buyAllFlag = false;
};
GuildStoreState& GuildStoreStateOf(ProcessButton& ui);

struct GuildChargeState {
  // The guild charge reward is available.
  bool guildChargeReddot = false;
};
GuildChargeState& GuildChargeStateOf(ProcessButton& ui);
const GuildChargeState& GuildChargeStateOf(const ProcessButton& ui);
