#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_part_trait.h"
#include "game/net/reply_text.h"

class ControllerHooks;

class GameManagerCorePart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerCorePart> = true;

// The core of the game stage's controller: it owns the player state and the auth key, runs
// the start-up chain (game data, user data, start of the game), splits every ordinary reply
// and runs the per-frame checks. The server-driven setting strings and the back key are
// parts of their own (game_manager_settings_parts.h, game_manager_back_key_part.h), read by
// many sources that need nothing else of the controller; the features are the other parts.
// The complete class is `GameManager` (game/stage/game_manager_class.h).
class GameManagerCorePart : public eng::Behaviour {
 public:
  enum class UIState : int32_t { login = 0, lobby = 1, max = 2 };
  enum class serverOpenEventList : int32_t {
    getGirl7 = 1, levelUpDarkGirl = 2, item = 3, adventure = 4, mysteryDungeon = 5,
    accessory = 6, dirtyFight = 7, vip = 8, hp = 9, Max = 10,
  };

  // Start-up, transport and the pass of the day.
  bool isPassDay = false;
  eng::Micros lastchecktime = 0;        // Unix microseconds of the wall clock
  eng::Micros lastPathcChecktime = 0;
  ::playerinfo playerinfo;
  bool isInit = false;
  std::string serverauthkey;
  UIState curuistate = UIState::login;

  ::playerinfo& GetPlayerinfo() { return playerinfo; }

  // Start-up and the reply split. The start of the game redraws every feature and shows
  // the lobby, so it is defined with the complete class (game/stage/).
  void StartGame();
  // Applies an ordinary reply: its body (element 1 of the split at '|'), then, unless the
  // body failed, its header. Returns how the body went.
  ReplyBodyResult ReceiveSereverData(std::string_view GetData);
  // Applies a reply body record by record (game/replies/): a record that cannot be applied
  // stops the body there and the result says so; the records before it stay applied.
  ReplyBodyResult ReceiveDataST(std::string_view body);
  void GameQuit();
  void UpdateUIState(UIState state);

  // User data. False, with the old state kept, for a malformed reply.
  bool ReceiveUserData(std::string_view GetData);
  void inituserinfo();

  // Mailbox list, event content, notices and notifications.
  void getpostboxlist(std::string_view GetData);
  void UpdatePostboxRedPoint(std::string_view GetData);
  void SetEventContent(std::string_view GetData);
  bool GetNoticeMessageRedDot() const;
  void ResetNoticeMessagePlayerPrefabs();
  // A device notification `dTime` seconds from now with every field the game sets, unless
  // the setting "LocalAndroidPush" (default "1", also without a settings store) is off.
  void SendLocalNotifications(double dTime, std::string_view Title, std::string_view Desc, int32_t iID,
                              int32_t iIcon);
  void CancelLocalNotifications(int32_t iID, bool bAll);
  void CheckPassDay();
  void OnPassDay();
  void UpdatePassDay();

  // Splits `text` at '#' into rows and each row at `separator`; each row goes to the grid
  // row numbered by its first value.
  void SetRankingEventSchduleData(GameDataManager::ScheduleGrid& grid, std::string_view text, char separator);

  // Routes a reply header to its case.
  void ReceiveDataHeader(std::string_view header);

 protected:
  // `hooks` is what the core asks of the layers above it; it outlives the controller.
  explicit GameManagerCorePart(ControllerHooks& hooks) : hooks(hooks) {}

  ControllerHooks& hooks;

  // The time check and the patch check, once a frame after the start of the game.
  void RunPeriodicChecks();
};
