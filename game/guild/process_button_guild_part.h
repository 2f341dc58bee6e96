#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/process_button_fwd.h"

// The guild, chat and mail part of the UI controller: chat and guild working data, and
// the operations the shared screens call.
class ProcessButtonGuildPart {
 public:
  // Chat channels shown ("1") or hidden, and the lines read so far by line number.
  std::string ServerChatFlag = "1", GuildChatFlag = "1", MysteryShareChatFlag = "1",
              MysteryShareChatFlagFirst = "1";
  std::string TotalChatFlag = "0";
  std::map<int32_t, std::string> dicChatting, dicservertotalChatting, dicguildChatting;
  // The price of a whispered note.
  std::string NotePrice = "100";
  // The scout transfer cost attached to the player's guild membership; 0 when none.
  int32_t MytransperCost = 0;
  // The scouting expiry in days, set with `MytransperCost`.
  int32_t GuildExpireDay = 0;

  std::map<int32_t, std::string> ScoutGuildListDict, NoteGuildListDict, NoteGuildMemberDict;
  std::map<std::string, std::string> ScoutMemberDict, alreadyguildmissionData;
  std::vector<std::string> scoutedInfo;
  int32_t alreadyguildmission = -1;
  int32_t myalreadyguildmission = -1;
  std::map<std::string, bool> guildStoreCheck;
  std::map<std::string, int32_t> choiceGuildStoreBuyAllindex;
  std::array<std::string, 4> stdGuildEmblem{"1", "2", "3", "4"};
  bool joinFirsttime = true;
  std::vector<int32_t> guildChargeRewardItemList;

  // Seams.
  void OpenChat(int32_t mode);
  void UpdatePostboxList();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
