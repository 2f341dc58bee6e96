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

// The controller's own machinery: which screen is shown, the three main UI roots and the
// lobby's parts, the ranking-event working data that the screen switch keeps or resets,
// the time stamps of the periodic work, and the template, show/hide and destroy helpers
// that every screen uses. Its start-up wiring runs when the controller starts.
class ProcessButtonCorePart {
 public:
  enum class UI_STATE : int32_t {
    none = 0, relation = 1, item = 2, item2 = 3, adventure = 4, Guild = 5, store = 6, searching = 7,
    introduction = 8, facegram = 9, lobby = 10, NormalGirlList = 11, SpecialGirlList = 12, memorypieces = 13,
    vipstore = 14, girldetail = 15, date = 16, Fedex = 17, searchchoice = 18, tutorial = 19, dailyreward = 20,
    achieve = 21, ranking = 22, pvplobby = 23, pvpfight = 24, darkstonestore = 25, setup = 26, worldboss = 27,
    dailypackage = 28, rankingevent = 29, rankingeventplay = 30, rankingeventreward = 31, darkgirl = 32,
    DimentionCrack = 33, CombatSelect = 34, diapackage = 35, rankingevent2 = 36, rankingevent3 = 37,
    rankingeventreward2 = 38, rankingeventreward3 = 39, monthevent = 40, montheventS = 41, rewardlastevent = 42,
    firstcharge = 43, GoodPantiPackage = 44, BadPantiPackage = 45, StrongPantiPackage = 46, LunchPackage = 47,
    RealPantiPackage = 48, RamenPackage = 49, LegendGirlDungeonMenu = 50,
    // 51 to 56 have no name.
    SpecialGirlEvent = 57, HanRiverPicnicMain = 58, UdonPackage = 59, WorldMap = 60, StudyRoom = 61,
    PeriodEvent = 62, PeriodEventDetail = 63, DirtyFight = 64, DirtyFightPvP = 65, dailyPantiPackage = 66,
    freeFightPackage = 67, freeFightSpecialPackage = 68, illustration = 69, ThanksgivingPackage = 70,
    ChaosCube = 71, rankingevent4 = 72, rankingevent5 = 73, rankingevent6 = 74, rankingeventreward4 = 75,
    rankingeventreward5 = 76, rankingeventreward6 = 77, vipGradeStore = 78, GuildMembersContribution = 79,
    subRankingEvent = 80, chaoscubepackage = 81, noticemessage = 82, AmericanoCoupon = 83, mysteryDungeon = 84,
    Title = 85, AdminPackage = 86, PurePantiPackage = 87, market = 88, rankingevent7 = 89,
    rankingeventreward7 = 90, pvpTotalLobby = 91, BackGround = 92, pointStore = 93, rankingevent8 = 94,
    rankingeventreward8 = 95, DirtyFightTotal = 96, DirtyFightTotalEnter = 97, TPantiPackage = 98,
    PeperoPackage = 99, HallofFame = 100, rankingevent9 = 101, rankingeventreward9 = 102, rankingevent10 = 103,
    rankingeventreward10 = 104, OnePunchRanking = 105, OnePunchRankingReward = 106, OnePunchSelectGirl = 107,
    GirlMyth = 108, SilverPantiPackage = 109, MiniPantiPackage = 110, CubeDiscount = 111, coffeehouse = 112,
    costumeStore = 113, ResetPackage = 114, AlwaysPackage = 115, getSubRankingEvent = 116, Contest = 117,
    FAQ = 118, Supply = 119, MyInfo = 120, AttendanceReward = 121, CopperPantiPackage = 122,
    MysteryDungeonSummonActBossPopUp = 123, RotationPackage = 124, PowerMonthPackage = 125,
    SubEventRotationPackage = 126, PackageStore = 127, GrowthPowerPackage = 128, ServerOpenEvent = 129,
    ZeroPackageDia = 130, ZeroPackageCash = 131,
  };
  // The last value of `UI_STATE`; the screen switch builds nothing for a state outside 1 to this.
  static constexpr int32_t kLastUIState = 131;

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
  // The server's clock minus the device's, in microseconds.
  eng::Micros ServerTimeGap = 0;

  // A UI template instantiated under the UI root's "base" at position 0 and scale 1. Null,
  // with an error line naming the path, when the content lacks the template.
  eng::Object* GetPrefabs(std::string_view path);
  // The same under `parent` ("gridItems/" put in front of the path for a grid item).
  eng::Object* GetPrefabsBase(std::string_view path, eng::Object* parent, bool gridItem);
  // The same without a parent (a root object), position and scale as the template has them.
  eng::Object* GetPrefabsBase(std::string_view path, bool gridItem);
  // Shows or hides the UI root's child of that name; "Main" and a missing root are ignored.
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
