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
#include "game/ui/ui_state.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonCorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonCorePart> = true;

// The controller's own machinery: which screen is shown, the three main UI roots and the
// lobby's parts, the ranking-event working data that the screen switch keeps or resets,
// the time stamps of the periodic work, and the template, show/hide and destroy helpers
// that every screen uses. Its start-up wiring runs when the controller starts.
class ProcessButtonCorePart {
 public:
  using UI_STATE = ::UI_STATE;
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
  // The same, opened as a popup over the screen shown: marked a popup whose blocking
  // background keeps that screen from taking touches while the popup is shown.
  eng::Object* GetPopupPrefabs(std::string_view path);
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
