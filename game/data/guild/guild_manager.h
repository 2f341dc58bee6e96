#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// What the client knows of the player's guild, kept as the server's text records.
// Reply headers and records write it; the guild screens and buffs read it.
// A component of the game stage; the first one becomes `instance`, a second one
// destroys itself.
class GuildManager : public eng::Behaviour {
 public:
  enum class SP_Guild : int32_t {
    id = 0, name = 1, level = 2, guildpoint = 3, guildmembermax = 4, jointype = 5, title = 6,
    guildmasterid = 7, createtime = 8, membercount = 9, guildexp = 10, guildpointtotal = 11,
    GuildSubMasterID = 12, MasterTransferTime = 13, SubMasterTransferTime = 14,
    guild_emblem = 15, guild_Haveemblem = 16, temp10 = 17, max = 18,
  };
  enum class ST_Guildmember : int32_t {
    id = 0, guildindex = 1, joindatetime = 2, grade = 3, pointgrade = 4,
    lastjoincheckdatetime = 5, myguildpoint = 6, totalpower = 7, vipgrade = 8, nickname = 9,
    lastjoincheck_id = 10, myguildpointtotal = 11, mygivepoint = 12, lastconnecttime = 13,
    StoreBuyCount = 14, Contribution = 15, temp8 = 16, temp9 = 17, temp10 = 18, max = 19,
  };
  enum class guildsubdata : int32_t { rank = 0, mygrade = 1, myguildpoint = 2, StoreBuyCount = 3, max = 10 };
  enum class ST_Guildskill_passive : int32_t { max = 10 };
  enum class ST_Guildskill_active : int32_t { max = 10 };
  enum class guildmembergrade : int32_t {
    none = 0, master = 1, submaster = 2, temp1 = 3, temp2 = 4, normal = 5, waiting = 6,
  };

  // The one live guild state; reads as none while there is none.
  static inline eng::Handle<GuildManager> instance;

  // A popup object; nothing of the guild state uses it.
  eng::Handle<eng::Object> popup;
  std::array<std::string, 18> guildData{};
  std::array<std::string, 10> guildsubData{};
  std::map<std::string, std::vector<std::string>> guildmembers;
  std::map<std::string, std::vector<std::string>> guildmembers_wait;
  std::array<std::string, 10> guildskillpassive{};
  std::array<std::string, 10> guildskillactive{};

  // Fills the two skill lists from '#'-separated texts, position by position. Parts
  // beyond ten are ignored; positions a short list lacks become empty, so no skill
  // of an earlier list survives.
  void setguildskill(std::string_view passive, std::string_view active);

  // Members whose last check-in is today ("yyyy-MM-dd", device clock). A record too
  // short to hold the check-in field does not count.
  int32_t getMissionCheckGuildmembercount() const;

 protected:
  void on_create() override;
  void on_destroy() override;
};
