#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/data/columns/battle_columns.h"
#include "game/data/player/content_kinds.h"
#include "game/net/request_kinds.h"
#include "game/ui/expiry_request.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/ui_state.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonWorldmapPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonWorldmapPart> = true;

// The world map part of the UI controller: adventure, picnic tents and dungeon working data.
class ProcessButtonWorldmapPart {
 public:
  // The adventure screen's mode ("1" to "3") and last state; kept across controllers.
  static inline std::string adventureModType = "1";
  static inline std::string adventureRecentState;

  std::array<int32_t, 3> TentTrapInfo{};
  std::array<bool, 3> TentinUser{};
  bool picnicFirstInput = true;
  int32_t saveIndex = -1, adventurepage = -1, willClearIndex = -1;
  bool isFirstUpdateadventure = true;
  std::vector<eng::Handle<eng::Object>> AdventureItemObjList;
  std::map<int32_t, std::string> legenddungeonUserInfo;
  std::map<int32_t, bool> legenddungeonEndturn, legenddungeonItemUseable;
  std::string useDimentionCrackCount = "1";
  int32_t rewardRemainCount = -1;

  // The days after the server's start date from which a content opens, as text: that
  // '#'-field of `admin_contentsOpenTerms`, or the system row `minContentsOpenTerm` for
  // every content when the setting is empty.
  std::string GetContentsOpenTerms(PlayerContentKinds::ContentsOpenTermCategories category) const;

  // The picnic's main page (picnic/picnic_main_page.cpp): its build, paging and 5 s refresh, the
  // opening of a tent with its trap choice, and the rule panel. `tentData` is the tent and
  // the kind ("0" normal, "1" power tent) joined by ','.
  eng::Handle<eng::Object> HanRiverPicnicRuleObj, TentTrapPopupObj;
  eng::RoutineRef TentRoutine;
  void OnClickPicnicPageButton(int32_t dir);
  eng::Routine UpdateTentMainPage(float waitTime);
  void OnClickTentReady(std::string tentIndex);
  void OnClickReady(std::string tentData);
  void SetTentTrap(std::string tentData);
  void OnClickTentTrapSit(eng::ui::ObjectRef obj, int32_t index);
  void OnClickTentTrapOK(std::string tentData);
  void OnClickTentTrapCancel();
  void OnClickCloseTentSelectPopup();
  void OnClickPicnicRule();
  void OnClickPicnicTentRule();
  void OnClickPicnicCloseObj(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2);
  void OnClickPicnicRuleClose();
  void OnClickPicnicTentRuleClose();
  void ClosePicnic();
  // The page records' steps: the start of a page, one tent card (false when the record
  // cannot be applied) and the end of a page with its number.
  void PicnicPageStart();
  bool PicnicPageTent(std::string_view data);
  void PicnicPageEnd(std::string page);
  // Sends the page request for the page stored for the account (1 when none is).
  void SendStoredPicnicPage(bool sound);
  // The tent screen (picnic/tent_screen.cpp): asked for by tent number, built by its
  // record, left for the page or the world map. `canSeeTrap`: the player is the tent's
  // master or sits in it, so its trap positions may show.
  bool canSeeTrap = false;
  void OnClickTent(std::string tentIndex);
  void OnClickSeat(std::string index);
  void ClosePicnicTent();
  // The tent record's steps: the tent (false when the record cannot be applied), its
  // history, and the experience labels of the open tent.
  bool PicnicTentBuild(std::string_view data);
  bool PicnicTentHistory(std::string_view data);
  bool PicnicTentExp(std::string_view data);
  // The tent's actions (picnic/tent_actions.cpp). The parameter is ','-separated: the tent
  // and the seat (the seat fight adds the seated player's name and power).
  void OnClickTentJoin(std::string param);
  void OnClickSeatFight(std::string param);
  void OnClickUseTentGuardItem(std::string param);
  void OnClickBreakEgg(Totalpacket_type type, std::string value, std::string value2);
  // The answer to a seat fight (tent, seat, the end of the wait or empty) and the
  // experience popups; false when the record cannot be applied.
  bool PicnicAttackAnswer(std::string_view data);
  bool PicnicExpPopup(std::string_view st, std::string_view data);
  void ClosePicnicGetExpWindow();
  void ClosePicnicAttackRemainTime();
  // The special-skill popup (picnic/special_skill.cpp) and its red dots.
  void OnClickSpecialSkill();
  void UpdatePicnicSkillRedPoint();
  // The Yes of the sweep-all and collect-all questions (adventure_selection.cpp): the stages
  // ticked in the stage book (`AllClearAdventure`, from the settings store when it is
  // empty), all cleared, are sent by one request; a stage not cleared yet refuses and sends
  // nothing.
  void OnClickSweepAllAdventure();
  void OnClickGetPieceAllSelectAdventure();
  // The stage book's tick box (adventure_sweeps.cpp): ticks a cleared stage onto the end of
  // the selection or unticks it, renumbering the ticks after it; the selection is stored
  // after every change. `resetAdventureCheck` empties it.
  void setAdventureCheck(eng::ui::ObjectRef obj, int32_t index);
  void resetAdventureCheck();
  // A stage's sweep button: asks before sweeping a cleared stage.
  void OnClickSweepAdventure(eng::ui::ObjectRef obj, int32_t adventureIndex);
  // The one sweep result popup, and the timed reveal of its row `number` (0.1 s apart).
  eng::Handle<eng::Object> SweepResultObj;
  eng::Routine delaysetactiveAdventure(eng::Handle<eng::Object> bar, eng::Handle<eng::Object> obj, bool flag,
                                       int32_t number, int32_t count);
  void UpdateDarkGirl();
  // The adventure lobby's chapter cards of difficulty `type` ("1" to "3") and the stage
  // book of chapter `stageNum`, its paging and its ice boxes (adventure_stage_book.cpp).
  void updateadventureLobby(std::string type);
  void enteradventureStageLobby(std::string page, std::string type);
  void adventureupdatePage(int32_t setpage, std::string stageNum, std::string type);
  void adventureupdatePageR(std::string value, std::string stageNum, std::string type);
  void adventureupdatePageL(std::string value, std::string stageNum, std::string type);
  void updateadventure(std::string stageNum, std::string difficulty);
  void SendAdventureBox(std::string index);
  // The team girl `girlindex` (an owned girl's key) on portrait "1" to "3" of the open
  // adventure screen; a slot without an owned girl hides its portrait.
  void adventureportrait(int32_t girlindex, std::string portrait);
  // Reset the book's scroll at its next build; the bulk selection, stage indexes each
  // followed by '#'.
  bool isChageAdventurePage = false;
  std::string AllClearAdventure;
  // The adventure rule popup, closed by its "Back".
  void OpenAdventureRule();

  // The daily schedule popup (daily_schedule.cpp). `stdDailyScheduleData` is the last
  // reply's text, reused by every rebuild. Each row is named by its stable key (its kind,
  // "1" to "14"; "TentBox" and "AdventureBox" for the two timer rows), and a reward row's
  // request carries that key, so its answer finds the row wherever the list put it.
  std::string stdDailyScheduleData;
  void OpenDailySchedule(std::string Data);
  // Rebuilds the list while the popup is open; nothing otherwise.
  void UpdateDailySchedule();
  eng::Routine UpdateReActionDailySchedule(float fTime);
  // The popup's close: destroys it and refreshes every red dot.
  void CloseDailySchedule();
  // A go-now row: the world map, then `state`, then the popup closes.
  void OnClickDailyScheduleMove(UI_STATE state);
  // The server PvP row: its entry request, then the popup closes (the reply leads on).
  void OnClickDailyScheduleTotalPvP();
  // The killing-time contents (killing_time.cpp). `updatekillingtimecontent` opens or
  // refreshes the screen of a kind after 0.2 s; the actions take their waiting kind and
  // their request's values; `CloseKillingContent` gives the back key to the screen below.
  enum class killingcontent_type : int32_t { search = 1, facegram = 2, property = 3 };
  bool playKillingLeg = false;
  bool isOverKillingProperty = true;
  void updatekillingtimecontent(eng::ui::ObjectRef obj, int32_t type);
  eng::Routine Delayupdatekillingtimecontent(float time, int32_t type);
  void BuildKillingContent(int32_t type);
  void KillingLegWork(ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param);
  void KillingFaceGram(ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param);
  void KillingProperty(ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param);
  eng::Routine Routine_KillingProperty(std::string param);
  void sendRewardKillingContent(int32_t type);
  void CloseKillingContent(int32_t type, bool isOver);
  eng::Routine killingLegFootstep(int32_t count, std::string param);
  void stopLeg();
  void SendTotalPacketType(Totalpacket_type type, std::string value, std::string value2, std::string value3);
  // The second value of the picnic attack whose count-down runs; empty when none.
  std::string picnicAttackEffectOn;

  // Asks for the red points the world map shows: the inquiry's, the map's and the market's.
  void GetWorldMapForRedPoint();
  // Recomputes the world map's flags in the red-point part (made when absent), asks for the
  // guild dungeon's, shows the map's own dots while it is open and redraws every badge.
  void updateWorldMapRedPoint();
  // The legend dungeons' part of it (flag 20): a dungeon whose registration window is open,
  // that the player has not joined, nor its twin, and whose ticket the player holds.
  void CheckLegendDungeonRedPoint();
  // Makes `legendDungeonState` (all 0) when it does not exist yet.
  void CheckLegendDungeonState();
  // Per legend dungeon kind 1 to 9: 1 once its registration window was seen open.
  std::optional<std::array<int32_t, 9>> legendDungeonState;
  // Recomputes the combat choice's red points and redraws the badges.
  void updatePvpRedPoint();
  // One badge of the open combat choice; the two PvP ones only once the server PvP's open
  // term has passed.
  void SetpvpReddot(ProcessButtonRedPointPart::CombatSelectType type, bool flag);
  // Ask for the combat choice's red points, and for the world map's (the same as
  // `GetWorldMapForRedPoint`).
  void CheckCombatSelectRedPoint();
  void CheckWorldMapRedPoint();
  // Flag 35 from the player's hall-of-fame text: a vote left in field 1 or 2.
  void UpdateHallOfFameRedPoint();
  // Sends the mail red-point request.
  void GetPostboxRedPoint();
  void updategirldateprice();
  // The daily-schedule tab's handler.
  void SendDailyScheduleInfo();

  // The builds of the world-map screens (the screen switch calls them by state).
  eng::Object* Build_adventure(std::string actionvalue);
  eng::Object* Build_DimentionCrack(std::string actionvalue);
  eng::Object* Build_LegendGirlDungeonMenu(std::string actionvalue);
  eng::Object* Build_SpecialGirlEvent(std::string actionvalue);
  eng::Object* Build_HanRiverPicnicMain(std::string actionvalue);
  eng::Object* Build_WorldMap(std::string actionvalue);
  eng::Object* Build_DirtyFightPvP(std::string actionvalue);
  eng::Object* Build_mysteryDungeon(std::string actionvalue);
  eng::Object* Build_DirtyFightTotalEnter(std::string actionvalue);
  eng::Object* Build_costumeStore(std::string actionvalue);

  // The world map's count-down targets, "yyyy-MM-dd": the legend dungeon's opening, the next
  // (or current) one-punch and server dirty-fight contest days, the server dirty fight's
  // first opening and the server dimension event's next opening or end.
  // The mystery dungeon's cover clock has its target but no build that starts it.
  std::string LegendDungeonOpenRemainTime, onePunchTotalOpenRemainTime, dirtyFightTotalOpenRemainTime,
      DirtyFightTotalOpenRemainTime, serverDimentionOpenRemainTime, MysteryDungeonOpenRemainTime;
  // The mystery-dungeon spot's badge; cleared by the map's build outside the dungeon's window.
  bool mysteryDungeonWorldMapReddot = false;
  // The ways out of a mystery-dungeon fight (mystery_battle_exits.cpp): the kill panel's back
  // to the main page (`MysteryDungeonGetMainInfo`) and the close button's back to the support
  // info (`MysteryDungeonRequestSupportInfo`); each destroys the fight screen when present.
  void OnClickCloseToMysteryMainPage(eng::ui::ObjectRef obj);
  void OnExitMysteryDungeonBattleField(eng::ui::ObjectRef obj);

  // The world map's spot of a kind (the picnic pages' for the two skill kinds, the market
  // screen itself for `market`); null when its screen is closed or the spot is missing.
  eng::Object* GetMenu_WorldMap(ProcessButtonRedPointPart::worldMapType type);
  // Shows the spot's "On" child (isOn) or the spot itself as `flag` says; no spot, nothing.
  void SetWorldMapReddot(ProcessButtonRedPointPart::worldMapType type, bool flag, bool isOn);
  void SetDirtyFightRedBadge(ProcessButtonRedPointPart::worldMapType type, bool flag);
  // The lobby menu element of a kind: the fixed buttons for charge, search and the diamond
  // shop, none for the store, else the first of the four lobby grids' children whose label
  // (the purchase grid: icon sprite) is the `lobbymenu` row's. Null when there is none.
  eng::Object* GetMenu_Lobby(ProcessButtonRedPointPart::menulobbytype type);
  // The element's tutorial glow "tutorialeffect"; no element, nothing.
  void SetMenueffect(ProcessButtonRedPointPart::menulobbytype type, bool flag);

  // Stores the map's scroll position for the account, then goes to the lobby with the click
  // sound; bound by name to the map's close button.
  void CloseWorldMap();
  // The world map's repeating 1 s timers. Each cancels itself once the map is gone; the
  // count-downs also once their target date has passed (or cannot be read).
  void UpdateWorldMapTime();
  void UpdateLegendDungeonOpenTime_WillOpen();
  void UpdateOnePunchTotalOpenTime();
  void UpdateOnePunchTotalOpenTime_WillOpen();
  void UpdateDirtyFightTotalOpenTime();
  void UpdateDirtyFightTotalOpenTime_WillOpen();
  void UpdateServerDimentionOpenTime();
  void UpdateServerDimentionOpenTime_WillOpen();
  void UpdateMysteryDungeonOpenTime_WillOpen();

  // The dimension crack's lobby (dimension_crack_lobby.cpp): its build and refresh, the
  // start of the running crack's battle and the way back to the world map. The crack id
  // shown, and whether that crack runs now (else today's row is only previewed).
  void OpenDimentionCrack();
  void StartBattleDimentionCrack();
  void CloseDimentionCrack();
  int32_t currentDimentionCrackEventIndex = 0;
  bool IsCollectDimentionCrackTime = false;
  // The legend dungeon's pane from the start reply, handed to the battle (kinds 1 to 3 and 7
  // to 9 normal, 4 Total; other kinds get the pane and no battle), and its tear-down.
  eng::Handle<eng::Object> LegendDungeonObj;
  void EnterLegendGirlDungeon(std::string type, bool IsEnterTime);
  void CloseLegendGirlDungeon();
  // The legend girl dungeon menu (legend_dungeon_menu.cpp): asked for by the screen switch,
  // built by the reply on tab 0 (kinds 1 to 6) or 1 (the training kinds 7 to 9; any other
  // tab builds no tiles), each tile kept up to date every frame by its own routine.
  void OpenLegendGirlDungeonMenu();
  void UpdateLegendDugeonMenu(int32_t tabType = 0);
  eng::Routine Routine_UpdateLegendMenu(eng::Handle<eng::Object> tile, int32_t DungeonIndex, std::string linkint);
  void CloseLegendGirlDungeonMenu();
  // The tab last built ("0" or "1"); empty before the first build.
  std::string LegendDungeonTabType;
  // For every joined kind inside its entry window: whether its attacks are used up and an
  // attack item is usable; then the world map's red dots.
  void UpdateLegendDungeonAttackableRedPoint();
  // A tile's taps: the reward claim, the join, the late entry, the start or the reason why
  // not; the rank rewards and the equipment shop of a kind without entering it.
  void OnClickLegendDungeon(BattleColumns::LegendlDungeonType Type);
  void OnClickLegendDungeonRareRewardOutside(BattleColumns::LegendlDungeonType Type);
  void OnClickLegendDungeonStore(BattleColumns::LegendlDungeonType Type);
  // The equipment shop's close: the shop goes, the back key returns to the open menu.
  void OnClickCloseExternalShop();
  // The open confirmation dialog's don't-ask-again box shows setup flag `iVal` of the
  // player's `binary_setup`; no dialog open, nothing.
  void UpdateCheckBox(int32_t iVal);
  // The special girl event (special_girl_event.cpp): group `index` (1 to 5; nothing below 1)
  // with its five tabs and its girl list; the dot map refreshed and the group reopened; one
  // slot of the list (the slot template name is the table's and must be a plain name).
  void OpenEventGirl(int32_t index);
  void UpdateLastSpecialGirlGroupBtnReposition(int32_t lastSpecialGirlGroup);
  void updatedarkgirl();
  void updatedarkgirlitem(std::string girlid, eng::Handle<eng::Object> list, std::string pricetype, std::string pricevalue,
                          std::string desc, int32_t index, std::string backImage, std::string prefab, bool bGetAllGirl,
                          int32_t allGirlCount);
  void OpenPicnicUI();
  void OpenDirtyFightPvP();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
  static void BindPicnicHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void TickAdventure(int64_t now);
  void TickDailySchedule(int64_t now);
  // The ice-piece reset asked for once per expiry; dropped while both screens are closed.
  ExpiryRequest icePieceReset;
  ScreenParts adventureParts, adventureStageParts;
};
