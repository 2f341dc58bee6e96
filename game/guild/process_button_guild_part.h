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

  // The mailbox rows in display order: copies of the mails as the last list build saw
  // them, so a mail removed since cannot leave a row reading freed memory.
  std::vector<std::pair<int32_t, std::array<std::string, 10>>> FedexData;
  // The note-recipient search is open.
  bool NoteFlag = false;
  // The chosen note recipient ("" when none), the server searched (0: the player's own),
  // the player's own server and the server count from the server-list reply.
  std::string PartnerID, PartnerNickname;
  int32_t NoteServerNum = 0, userServerNum = 0, serverCount = 0;
  // The note list shows players (else guilds).
  bool isGuildMemberOnclick = false;
  // The mail each claimed row stood for, by the row position text sent with the claim, so
  // the single-receive fly-in starts from that mail's row wherever it is now.
  std::map<std::string, int32_t> claimedMailByPosition;
  // The scout transfer cost of the offer being written.
  int32_t transperCost = 0;

  // The mailbox: list build, row rendering, claims, the bundle and package popups, the note
  // and scout letter views.
  void UpdatePostboxList();
  void OnRefreshFedex(eng::ui::ObjectRef obj, int32_t index);
  void SendGetPostbox(eng::ui::ObjectRef popup, std::string id, std::string position);
  void OpenPostBoxPopUp_Multi(std::string RewardType, std::string RewardValue, std::string PostBoxID,
                              std::string TitleText);
  void OpenPackageBoxReward(eng::ui::ObjectRef popup, std::string id, std::string position, int32_t packageIndex);
  void ShowNote(std::string id);
  void ShowScout(std::string id);
  void ShowNoteInfo(std::string ST);
  // The mailbox row now showing the mail claimed with that row position text; null when
  // none was claimed with it or its row is gone.
  eng::Object* ClaimedMailRow(std::string_view position);
  // The expiry text of a mail row for a time left in seconds.
  static std::string MailTimeLeft(int64_t seconds);

  // The chat window.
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

  // Notes and the recipient search.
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

  // Guild scouting and scout letters. Scouting needs the grade "1" or "2" in the guild;
  // `CanScout` says so, or shows the refusal.
  bool CanScout();
  void OpenGuildScoutPopUp();
  void ScoutHistory(std::string list);
  void OnClickLoadGuildList_Scout();
  void OnClickLoadSearchUser_Scout();
  void ScoutGuildList(std::string ST);
  void OnClickScoutGuildSelect(std::string guildId);
  void ScoutGuildMemberList(std::string ST);
  void OpenSetTransperCostPopUp(std::string member, std::string scoutedBefore);
  void UpdateInitforGuildScout(std::string goodsKind, std::string highest, std::string lowest);
  // The transfer-cost popup's buttons: 1 up a step, -1 down a step, 2 to the most, 0 back
  // to the scout popup.
  void StepGuildScoutCost(int32_t direction);
  void OpenGuildScoutMessagePopUp(std::string member);
  // Sends the offer written for `member`.
  void SendGuildScoutMessage(std::string member);
  void ShowScoutInfo(std::string ST);
  // Answers a scout letter ("1" accept, "2" decline) after its confirmation.
  void SendGuildScoutMessage(std::string answer, std::string letter);
  // The name of a member listed last ("" when not listed).
  std::string ScoutMemberName(const std::string& member) const;
  // The lowest cost of the open transfer-cost popup and its slider's up and down steps.
  int64_t scoutLowest = 0;
  double scoutUp = 1, scoutDown = 1;

  // One mailbox rebuild `time` seconds from now, while the mailbox is open; rebuilds that
  // overlap end in one, when the last of them ends.
  void delayUpdatePostboxList(float time);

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
