#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/services/device.h"
#include "engine/services/notifications.h"
#include "engine/services/secure_store.h"
#include "engine/services/settings_store.h"
#include "game/girls/game_manager_combat_part.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/header/game_manager_header_part.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/events/game_manager_events_part.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/guild/game_manager_guild_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/net/topbar/game_manager_topbar_part.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/game_manager_ui_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"

// The controller of the game stage: it owns the player state, the auth key and the
// server-driven setting strings, runs the start-up chain (game data, user data, start of
// the game), splits every ordinary reply and runs the per-frame checks.
class GameManager : public eng::Behaviour,
                    public GameManagerHeaderPart,
                    public GameManagerTopBarPart,
                    public GameManagerRewardPart,
                    public GameManagerUiPart,
                    public GameManagerRepliesPart,
                    public GameManagerLobbyPart,
                    public GameManagerGirlsPart,
                    public GameManagerItemsPart,
                    public GameManagerInventoryPart,
                    public GameManagerShopPart,
                    public GameManagerGuildPart,
                    public GameManagerPvpPart,
                    public GameManagerWorldmapPart,
                    public GameManagerEventsPart,
                    public GameManagerBattlePart,
                    public GameManagerCombatPart {
 public:
  enum class UIState : int32_t { login = 0, lobby = 1, max = 2 };
  enum class serverOpenEventList : int32_t {
    getGirl7 = 1, levelUpDarkGirl = 2, item = 3, adventure = 4, mysteryDungeon = 5,
    accessory = 6, dirtyFight = 7, vip = 8, hp = 9, Max = 10,
  };

  // The live controller; reads as none while no game stage runs.
  static inline eng::Handle<GameManager> instance;

  // Start-up, transport and server-driven settings.
  bool isPassDay = false;
  eng::Handle<eng::Object> popup;
  // The back key acts only while this is true and no modal popup holds it (`ModalHold`).
  bool EnableBackKey = true;
  int32_t backKeyHolds = 0;
  bool BackKeyEnabled() const { return EnableBackKey && backKeyHolds == 0; }
  float goodsTime = 0;
  eng::Micros lastchecktime = 0;        // Unix microseconds of the wall clock
  eng::Micros lastPathcChecktime = 0;
  ::playerinfo playerinfo;
  bool isInit = false;
  int32_t bmainmoneyup = 0;
  int64_t maingoodsbefore = 0;
  int32_t maingoodsplus = 0;
  int32_t maingoodsstattype = 0;
  std::string serverauthkey;
  std::string admin_lobbymenu, admin_eventcontent, admin_bannerpopup, admin_realpantipackage,
      admin_contentsOnOff, admin_contentsOpenTerms, admin_serverStartDate, admin_cafeLinkNum,
      periodevent_info, admin_noticemessage, admin_realTimeCDNVersion, dirtyFightServerSchedule,
      onePunchServerSchedule, admin_cubeDicount, admin_premiumShopInfo, admin_PremiumShopRedDotReset,
      admin_AccessoryGacha;
  std::string dirtyFightDoubleFlag = "0";
  std::string admin_EventFlag, admin_RankingeventBuff, dailyCharge_new, ContestMainData, pvpTotalOpenDay,
      newTutorial, admin_specialPricePackageData, admin_packageStoreSpecialPackage;
  UIState curuistate = UIState::login;

  ::playerinfo& GetPlayerinfo() { return playerinfo; }

  // Start-up and the reply split.
  void StartGame();
  // Applies an ordinary reply: its body (element 1 of the split at '|'), then, unless the
  // body failed, its header. Returns how the body went.
  ReplyBodyResult ReceiveSereverData(std::string_view GetData);
  // Applies a reply body record by record (game/replies/): a record that cannot be applied
  // stops the body there and the result says so; the records before it stay applied.
  ReplyBodyResult ReceiveDataST(std::string_view body);
  void Onclick_close();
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
  // The top bar's user info and stats.
  void UpdateUserInfo();
  void UpdateStat();
  // Seams into the lobby, inventory, ranking and top bar.
  void UpdateInvenGirl(int32_t index);
  void UpdateInvenitem(int32_t type, int32_t index);
  void UpdateDailyReward(int32_t type, std::string_view data);
  void checkpropertydot();
  void UpdateTime();
  void UpdateHallOfFameList(std::string_view list);

 protected:
  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  void RunPeriodicChecks();
};

// Where the game stage reads the device's settings store and notification service; the
// platform layer sets them. Unset services make the notices and notifications do nothing.
struct GamePlatform {
  static inline eng::services::SettingsStore* settings = nullptr;
  static inline eng::services::Notifications* notifications = nullptr;
  static inline eng::services::Device* device = nullptr;
};
