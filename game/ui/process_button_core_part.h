#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/data/game_data_manager.h"

#include "game/ui/process_button_fwd.h"

// The screens, as `ChangeUI` switches between them; 51 to 56 have no name. Written once:
// it expands into `ProcessButton::UI_STATE` and the table of its names.
#define GC_UI_STATE_LIST(X) \
  X(none, 0) X(relation, 1) X(item, 2) X(item2, 3) X(adventure, 4) X(Guild, 5) X(store, 6) \
  X(searching, 7) X(introduction, 8) X(facegram, 9) X(lobby, 10) X(NormalGirlList, 11) \
  X(SpecialGirlList, 12) X(memorypieces, 13) X(vipstore, 14) X(girldetail, 15) X(date, 16) \
  X(Fedex, 17) X(searchchoice, 18) X(tutorial, 19) X(dailyreward, 20) X(achieve, 21) \
  X(ranking, 22) X(pvplobby, 23) X(pvpfight, 24) X(darkstonestore, 25) X(setup, 26) \
  X(worldboss, 27) X(dailypackage, 28) X(rankingevent, 29) X(rankingeventplay, 30) \
  X(rankingeventreward, 31) X(darkgirl, 32) X(DimentionCrack, 33) X(CombatSelect, 34) \
  X(diapackage, 35) X(rankingevent2, 36) X(rankingevent3, 37) X(rankingeventreward2, 38) \
  X(rankingeventreward3, 39) X(monthevent, 40) X(montheventS, 41) X(rewardlastevent, 42) \
  X(firstcharge, 43) X(GoodPantiPackage, 44) X(BadPantiPackage, 45) X(StrongPantiPackage, 46) \
  X(LunchPackage, 47) X(RealPantiPackage, 48) X(RamenPackage, 49) X(LegendGirlDungeonMenu, 50) \
  X(SpecialGirlEvent, 57) X(HanRiverPicnicMain, 58) X(UdonPackage, 59) X(WorldMap, 60) \
  X(StudyRoom, 61) X(PeriodEvent, 62) X(PeriodEventDetail, 63) X(DirtyFight, 64) \
  X(DirtyFightPvP, 65) X(dailyPantiPackage, 66) X(freeFightPackage, 67) \
  X(freeFightSpecialPackage, 68) X(illustration, 69) X(ThanksgivingPackage, 70) X(ChaosCube, 71) \
  X(rankingevent4, 72) X(rankingevent5, 73) X(rankingevent6, 74) X(rankingeventreward4, 75) \
  X(rankingeventreward5, 76) X(rankingeventreward6, 77) X(vipGradeStore, 78) \
  X(GuildMembersContribution, 79) X(subRankingEvent, 80) X(chaoscubepackage, 81) \
  X(noticemessage, 82) X(AmericanoCoupon, 83) X(mysteryDungeon, 84) X(Title, 85) \
  X(AdminPackage, 86) X(PurePantiPackage, 87) X(market, 88) X(rankingevent7, 89) \
  X(rankingeventreward7, 90) X(pvpTotalLobby, 91) X(BackGround, 92) X(pointStore, 93) \
  X(rankingevent8, 94) X(rankingeventreward8, 95) X(DirtyFightTotal, 96) \
  X(DirtyFightTotalEnter, 97) X(TPantiPackage, 98) X(PeperoPackage, 99) X(HallofFame, 100) \
  X(rankingevent9, 101) X(rankingeventreward9, 102) X(rankingevent10, 103) \
  X(rankingeventreward10, 104) X(OnePunchRanking, 105) X(OnePunchRankingReward, 106) \
  X(OnePunchSelectGirl, 107) X(GirlMyth, 108) X(SilverPantiPackage, 109) X(MiniPantiPackage, 110) \
  X(CubeDiscount, 111) X(coffeehouse, 112) X(costumeStore, 113) X(ResetPackage, 114) \
  X(AlwaysPackage, 115) X(getSubRankingEvent, 116) X(Contest, 117) X(FAQ, 118) X(Supply, 119) \
  X(MyInfo, 120) X(AttendanceReward, 121) X(CopperPantiPackage, 122) \
  X(MysteryDungeonSummonActBossPopUp, 123) X(RotationPackage, 124) X(PowerMonthPackage, 125) \
  X(SubEventRotationPackage, 126) X(PackageStore, 127) X(GrowthPowerPackage, 128) \
  X(ServerOpenEvent, 129) X(ZeroPackageDia, 130) X(ZeroPackageCash, 131)

// The controller's own machinery: which screen is shown, the three main UI roots and the
// lobby's parts, the ranking-event working data that the screen switch keeps or resets,
// the time stamps of the periodic work, and the template, show/hide and destroy helpers
// that every screen uses. Its start-up wiring runs when the controller starts.
class ProcessButtonCorePart {
 public:
#define GC_UI_STATE_ENUMERATOR(name, value) name = value,
  enum class UI_STATE : int32_t { GC_UI_STATE_LIST(GC_UI_STATE_ENUMERATOR) };
#undef GC_UI_STATE_ENUMERATOR
  // The last value of `UI_STATE`; the screen switch builds nothing for a state outside 1 to this.
  static constexpr int32_t kLastUIState = 131;
  struct UIStateName {
    int32_t value;
    std::string_view name;
  };
#define GC_UI_STATE_ENTRY(name, value) UIStateName{value, #name},
  // Every named state in order, for logs, the driver and the list's own check.
  static constexpr std::array kUIStateNames{GC_UI_STATE_LIST(GC_UI_STATE_ENTRY)};
#undef GC_UI_STATE_ENTRY
  // The state's name, or the empty text for a number without one.
  static std::string_view UIStateNameOf(UI_STATE state);

  enum class eMainUI : int32_t { lobby = 0, relation = 1, property = 2, max = 3 };
  enum class eLobbyMenu : int32_t {
    EventBanner = 0, LobbyBottom = 1, LobbyPurchaseItemGrid = 2, LobbyNormalItemGrid = 3,
    LobbySpecialItemGrid = 4, LobbyPackageItemGrid = 5, BtnAlbum = 6, BtnBgm = 7, Mission = 8,
    TalkBalloon = 9, TalkBox = 10, Rank = 11, Chat = 12, Girl = 13, SuddenMission = 14, DailyMission = 15,
    ExitButton = 16, Background = 17, LobbyBanner = 18, MyPower_lobby = 19, max = 20,
  };
  enum class eMenuTap : int32_t {
    FaceGram = 0, Fedex = 1, Mission = 2, Vipstore = 3, store = 4, dailyReward = 5, achieve = 6, pvp = 7,
    pvpTotal = 8, max = 9,
  };
  enum class ReactionType : int32_t {
    date = 0, dateonenight = 1, levelup = 2, lvgradeup = 3, killingtimecontent_search = 4,
    afterevolution = 5, gogirlfriend = 6, viplevelup = 7, cardgradeup = 8, sound = 9, ChaosMake = 10, max = 11,
  };
  // Templates name these enums as members of the controller, whichever part declares them.
  friend constexpr std::string_view ui_enum_name(UI_STATE) { return "ProcessButton::UI_STATE"; }
  friend constexpr std::string_view ui_enum_name(eMainUI) { return "ProcessButton::eMainUI"; }
  friend constexpr std::string_view ui_enum_name(eLobbyMenu) { return "ProcessButton::eLobbyMenu"; }
  friend constexpr std::string_view ui_enum_name(eMenuTap) { return "ProcessButton::eMenuTap"; }
  friend constexpr std::string_view ui_enum_name(ReactionType) { return "ProcessButton::ReactionType"; }

  // The screen now shown, and the one before the last switch.
  UI_STATE curUIState = UI_STATE::none;
  UI_STATE LastUIState = UI_STATE::none;
  UI_STATE CurUIState() const { return curUIState; }

  // The three main UI roots "mainUI/Lobby", "mainUI/Relation" and "mainUI/Property".
  std::array<eng::Handle<eng::Object>, 3> MainUIObj{};
  // The lobby root's children by `eLobbyMenu`; entries 18 and 19 stay empty.
  std::array<eng::Handle<eng::Object>, 20> LobbymenuObj{};
  // The menu-tab screens by `eMenuTap`.
  std::array<eng::Handle<eng::Object>, 9> menuTapObj{};
  eng::Handle<eng::Object> Menu_Girlinfo;
  eng::Handle<eng::Object> LobbyPower;
  eng::Handle<eng::Object> LobbyrankingeventBanner;
  eng::Handle<eng::Object> LobbySpecialPricePackage;
  eng::Handle<eng::Object> LobbyVipBounsTime;
  // Which reaction popups are owed; all 11 kinds present after start-up.
  std::map<ReactionType, bool> showReactionDic;
  // Reward fly-ins on screen and when each one goes.
  std::map<eng::Handle<eng::Object>, eng::Micros> reaction_reward_list;
  // The open purchase-event popups by kind; made on first use.
  std::optional<std::array<eng::Handle<eng::Object>, 31>> PurchaseEventArray;

  // Ranking-event working data: written by the ranking-event lobbies, kept by the reward
  // screens, reset by the screen switch on entry to any other state.
  GameDataManager::ScheduleGrid rankingeventschedule_Temp{"rankingeventschedule_Temp", 300, 20};
  bool isMainEvent = false;
  std::string rankingeventschduleindex_temp;
  std::string rankingeventindex_Temp;
  std::string rankingeventNum;

  // Lobby-entry switches.
  bool needRefreshMainEventReddot = false;
  bool bRankingeventLobbyReddotCheck = false;
  bool bSubRankingeventLobbyReddotCheck = false;
  bool bFirstLobby = true;
  bool tutorialLobbyPopUpWaiting = false;
  bool LobbyEventReddotOnce = true;
  bool skip = true;
  bool playEffectSound = true;

  // Next-run and last-run times (Unix microseconds of the device clock) of the periodic
  // work; one never set lies in the past, so its job runs at the first chance.
  eng::Micros tutorialtimecheck = 0, searchitemtime = 0, vipstoretimecheck = 0, pvpchecktime = 0,
              chattingupdatetime = 0, dailymissionboxtime = 0, secondcheck = 0, dirtyFightHistoryUpdateTime = 0,
              talkballonchecktime = 0, talkballon1time = 0, talkballon2time = 0, talkballon4time = 0;
  // Set to the device time when the controller is created.
  eng::Micros rankingEventTimeCheck = 0;
  eng::Micros dategogotime = 0;
  // The device's clock minus the server's, in microseconds: the server clock is the device
  // clock minus this gap. Set by the event clock's reply.
  eng::Micros ServerTimeGap = 0;

  // A UI template instantiated under the UI root's "base" at position 0 and scale 1. Null,
  // with an error line naming the path, when the content lacks the template.
  eng::Object* GetPrefabs(std::string_view path);
  // The same under `parent` ("gridItems/" put in front of the path for a grid item).
  eng::Object* GetPrefabsBase(std::string_view path, eng::Object* parent, bool gridItem);
  // The same without a parent (a root object), position and scale as the template has them.
  eng::Object* GetPrefabsBase(std::string_view path, bool gridItem);
  // Shows or hides the UI root's child of that name; "Main", a missing root and a missing
  // child are ignored.
  void UpdateUI(std::string_view name, bool flag);

  // Show, hide and destroy helpers that templates bind by name.
  void objsetactive(eng::ui::ObjectRef obj, bool flag, bool clickSound, eng::ui::ObjectRef tween);
  void objsetactiveclick(eng::ui::ObjectRef clicked, eng::ui::ObjectRef obj, bool flag, eng::ui::ObjectRef tween);
  void SetActiveObject(eng::ui::ObjectRef obj, bool flag);
  // Timed routines: waits `time` seconds (0: the next frame), then acts once.
  eng::Routine delayobjsetactive(float time, eng::ui::ObjectRef obj, bool flag, eng::ui::ObjectRef tween);
  eng::Routine delayDestroy(eng::ui::ObjectRef obj, float time);
  // Opens an address in the device's browser: only https, only hosts the build allows.
  void webLinkURL(std::string linkURL);
  // Does nothing; the guild-dungeon battle calls it when it ends.
  void OnMain(bool flag);

  // The handlers of every part in game/ui/.
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 protected:
  // The start-up wiring of the roots and the lobby, when the controller starts.
  void StartUpWiring();
};
