#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/expiry_request.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"


class ProcessButtonGuildPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildPart> = true;

// The guild part of the UI controller: the guild screen's working data and the operations
// the shared screens call (the chat, mailbox, notes and scouting are their own parts).
class ProcessButtonGuildPart {
 public:
  enum class guildmenu : int32_t {
    none = 0, guildmission = 1, guildstore = 2, guilddungeon = 3, guildranking = 4, guildskill_passive = 5,
    guildskill_active = 6, GuildLobby = 7, GuildMember = 8, GuildCharge = 9, GuildEmblem = 10,
  };
  friend constexpr std::string_view ui_enum_name(guildmenu) { return "ProcessButton::guildmenu"; }

  std::map<std::string, std::string> alreadyguildmissionData;
  int32_t alreadyguildmission = -1;
  int32_t myalreadyguildmission = -1;
  std::map<std::string, bool> guildStoreCheck;
  std::map<std::string, int32_t> choiceGuildStoreBuyAllindex;
  std::array<std::string, 4> stdGuildEmblem{"1", "2", "3", "4"};
  bool joinFirsttime = true;
  std::vector<int32_t> guildChargeRewardItemList;

  // The guild charge reward is available.
  bool guildChargeReddot = false;
  std::string choiceGuildStoreBuyAllCheck;
  // The guild screen (join view and lobby). Every refresh does nothing while the screen is
  // closed; the guild state (`GuildManager`) outlives it.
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

  // The guild's sub-windows (the store's, the donation's and the contribution list's are
  // screens-part fields); empty while closed.
  eng::Handle<eng::Object> guilddungeonobj, guildrankingobj, guildChageRewardObj, guildEmblemObj;
  // The sub-menu waiting behind the guild dungeon's tutorial.
  guildmenu OpenGuildMenutype = guildmenu::none;
  // The player's own member record's donation date and row, as the member list and the
  // badge last saw them.
  std::string lastjoincheckdatetime_UserID, lastjoincheck_UserID;
  // A buy-all request of the guild store is under way.
  bool buyAllFlag = false;
  // The guild's charge count and tier states of the open charge rewards.
  int32_t currentChargeCount = 0;
  std::string chargeRewardData;

  // Opens the guild screen; its close returns to the lobby for "1", else to the world map.
  void OpenGuildUI(std::string actionvalue);
  // 1 the information panel, 2 the member popup; anything else changes nothing.
  void guildui(int32_t uitype, bool onButtonSound);
  // Redraws the lobby (or the join view without a guild) from the guild state.
  void updateGuild(bool bChargeReward);
  void openguildmenu_checkTutorial(guildmenu menutype);
  void Openguildmenu_afterTutorial();
  void SendUpdateGuildMembers(std::string value1, std::string value2);
  void SendUpdateGuildMembers(std::string value1, std::string value2, std::string value3);
  void SendUpdateGuildInfo(std::string stdInUI);
  void SendRequestJoinGuild(std::string guildIndex);
  void ShowCreateGuild(bool isActive);
  void OnClickCreateGuild();
  void ChangeGuildinfo(GuildinfoType type, std::string value);
  void sendguildchatting(std::string text);
  void ChageGuildChatMessage();
  // Whether the player's user id is the guild's master's or sub-master's (the client's only
  // gate; the server decides).
  static bool IsGuildLeader();
  // The player's own member record (found by user id); null when it is not in the map.
  static const std::vector<std::string>* MyGuildMember();

  // The sub-menus, skills, buffs, the dungeon and ranking windows.
  // Opens a guild sub-menu (`none`: the guild lobby itself) with the click sound.
  void openguildmenu(guildmenu menu, bool tween);
  void updateguildbuff();
  void changeguilddungeontab(int32_t tab);
  void endguilddungeon(std::string value);
  // The skill list of kind "1" (passive) or "2" (active).
  void OpenGuildSkills(std::string_view kind);

  // The member popup's list and its actions.
  void OnClickGuildMenu(GuildMemeberMenu type);
  void UpdateGuildMemberList(int32_t type);
  void OnClickChangeGuildMemeberInfo(std::string ChangeType, std::string TargetID, std::string AcceptType);

  // The guild store.
  void OpenGuildStore();
  void buyGuildItemStore(std::string index);
  void setGuildStoreBuyMax(eng::ui::ObjectRef obj, std::string index);
  void buyGuildItemStoreAll();
  // The quantity the ticked row `key` buys: its limit minus its bought count.
  static int32_t GuildStoreRestCount(int32_t row);

  // The emblem and its maker.
  // A guild emblem's layer `index` ("0" background to "3" border) drawn as `part` on `obj`.
  void GuildEmblemUpdate(eng::ui::ObjectRef obj, std::string index, std::string part);
  void OpenGuildEmblem();
  void GuildEmblemSub(std::string stdIndex);
  void SelectEmblemSub(std::string stdIndex, std::string stdKey, std::string selectindex);
  void MakeEmblemUpdate(std::string stdIndex, std::string stdKey);
  void OnClickMakeEmblemRefused();
  // The guild emblem part's detail popup; bound by name.
  void OpenGuildEmblemDetailPopup(std::string id);

  // Charge rewards.
  void UpdateGuildCharge(std::string chargeCount, std::string data, std::string another, bool isRefresh);
  void guildChargeRewardItemRefresh(eng::ui::ObjectRef obj, int32_t index);
  void ReceiveGuildChargeReward(int32_t rewardIndex);
  void CloseGuildCharge();

  // Contribution lists.
  void OpenGuildmemberscontribution(std::string stdGuild, std::string stdEventIndex, std::string stdMemberData);
  void UpdateGuildmemberscontribution(std::string stdGuild, std::string stdEventIndex, std::string stdMemberData);
  void OpenServerContribution(std::string stdMemberData);
  void UpdateServerContribution(std::string stdMemberData);
  void CloseGuildContribution(bool toDungeon);

  // The daily donation.
  void OpenGuildDonation(bool tween);
  // Rebuilds the donation rows `time` seconds from now, with row `value` donated.
  void delayreactionrefreshGuildMission(float time, std::string value);
  // Sets the guild and daily-donation red dots from today's donation.
  void UpdateGuildDailyDonateRedPoint();

  // The guild screen's build (the screen switch calls it by state).
  eng::Object* Build_Guild(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Once-a-second section (game/ui/frame_sections.cpp runs it in order).
  void TickGuild(int64_t now);
  // The guild's skill list asked for once per expiry (for an active skill and for a gift);
  // dropped while the guild screen is closed.
  ExpiryRequest guildSkillRefresh, guildGiftRefresh;
};
