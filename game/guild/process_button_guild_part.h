#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/object_ref.h"
#include "game/ui/expiry_request.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/screen_parts.h"

// The guild, chat and mail part of the UI controller: chat and guild working data, and
// the operations the shared screens call.
class ProcessButtonGuildPart {
 public:
  enum class guildmenu : int32_t {
    none = 0, guildmission = 1, guildstore = 2, guilddungeon = 3, guildranking = 4, guildskill_passive = 5,
    guildskill_active = 6, GuildLobby = 7, GuildMember = 8, GuildCharge = 9, GuildEmblem = 10,
  };
  friend constexpr std::string_view ui_enum_name(guildmenu) { return "ProcessButton::guildmenu"; }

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
  // The open chat window's channel (0 normal, -1 all servers, above 0 the guild) and the
  // last line read of each channel.
  int32_t chatmode = 0;
  int32_t lastchattingindex = 0, lastchattingindexguild = 0, lastchattingindexservertotal = 0;

  // The guild charge reward is available.
  bool guildChargeReddot = false;
  std::string choiceGuildStoreBuyAllCheck;
  // Delayed mailbox rebuilds still waiting.
  int32_t getpostFinishedCnt = 0;

  // Seams.
  // The guild emblem part's detail popup; bound by name.
  void OpenGuildEmblemDetailPopup(std::string id);
  // A guild emblem's layer `index` ("0" background to "3" border) drawn as `part` on `obj`.
  void GuildEmblemUpdate(eng::ui::ObjectRef obj, std::string index, std::string part);
  void OpenChat(int32_t mode);
  void UpdatePostboxList();
  void updateGuild(bool bChargeReward);
  void guildui(int32_t uitype, bool onButtonSound);
  void SendUpdateGuildMembers(std::string value1, std::string value2);
  void SendUpdateGuildInfo(std::string stdInUI);
  void SendRequestJoinGuild(std::string guildIndex);
  void UpdateGuildMemberList(int32_t type);
  void noteGuildMemberList(std::string ST);
  void noteGuildMemberInfo(std::string ST);
  void ShowNoteInfo(std::string ST);
  void ScoutGuildList(std::string ST);
  void ScoutGuildMemberList(std::string ST);
  void ShowScoutInfo(std::string ST);

  // One mailbox rebuild `time` seconds from now, while the mailbox is open; rebuilds that
  // overlap end in one, when the last of them ends.
  void delayUpdatePostboxList(float time);
  void updateguildbuff();
  // Opens a guild sub-menu (`none`: the guild lobby itself) with the click sound.
  void openguildmenu(guildmenu menu, bool tween);
  // Sets the guild and daily-donation red dots from today's donation.
  void UpdateGuildDailyDonateRedPoint();

  // Seam: opens the guild screen; its close returns to the lobby for "1", else to the world map.
  void OpenGuildUI(std::string actionvalue);

  // The builds of the guild and mail screens (the screen switch calls them by state).
  eng::Object* Build_Guild(std::string actionvalue);
  eng::Object* Build_Fedex(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdateChat(eng::Micros now);
  void TickGuild(int64_t now);
  // The guild's skill list asked for once per expiry (for an active skill and for a gift);
  // dropped while the guild screen is closed.
  ExpiryRequest guildSkillRefresh, guildGiftRefresh;
  ScreenParts chatParts;
};
