#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "game/client/singleton.h"
#include "game/net/request_kinds.h"

// The client's only link to its login and game servers: one form post per request, a
// busy indicator while a game-server request is in flight, a guard against an accidental
// second send, the forced-update and ban checks, and the hand-over of every reply to the
// handler of its request kind. Callers never wait: they send and return.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  // What a `PT_buyitem` request buys, sent as its first data value.
  enum class BUYITEM_TYPE : int32_t {
    randombuygirl = 1, randombuyitem = 2, buycash = 3, searchgirlcount = 4, normalstore = 5,
    huntingcount = 6, gachaitem = 7, gachaitem10 = 8, darkstorn1 = 9, darkstorn2 = 10,
    gachaitem10_Accessory = 11,
  };

  // What the transport is wired to; the platform layer sets it before the first send.
  // The owner of `http` polls it once a frame.
  struct Link {
    std::shared_ptr<eng::services::HttpClient> http;
    // Addresses with "{0}" for the server id (game) or the server number (login), e.g.
    // "https://{0}.game.example/Server.aspx" and "https://server{0}.login.example/Server.aspx".
    std::string gameServerAddress;
    std::string loginServerAddress;
    std::string storeLink;
    std::string titleStage = "Title";
    eng::services::Device* device = nullptr;
    // Instantiates a UI template under a parent; null when the template cannot be had.
    // Unset: the template comes from the resource loader.
    std::function<eng::Object*(std::string_view path, eng::Object& parent)> instantiatePrefab;
  };
  static void SetLink(Link link);
  static Link& GetLink();

  static NetworkManager& instance() { return Instance(); }

  eng::Handle<eng::Object> popup;
  eng::Handle<eng::Object> Indicator;
  PACKETTYPE reservPacket = PACKETTYPE::PT_none;
  std::function<void()> OnReceivePacket;
  int32_t settingLanguage = -1;
  PACKETTYPE brecievedpacket = PACKETTYPE::PT_none;
  // The request whose reply body is being applied (PT_none outside one), for log lines.
  static inline PACKETTYPE applyingReply = PACKETTYPE::PT_none;
  // That reply's header, while it is applied (empty outside one).
  static inline std::string_view applyingHeader;
  // The request whose reply is being applied, with its sub-kind, for warnings about the
  // reply's records ("PT_Totalpacket/GetContestMainInfo"; "a reply" outside one).
  static std::string ApplyingRequestName();
  // Requests to the game server begun so far (a reply's records are told apart by it).
  static inline uint64_t requestsStarted = 0;
  Totalpacket_type RecieveTotalPacket = Totalpacket_type::None;
  float sendCheckTime = 0;
  bool sendPacket = false;
  int32_t sequenceNumber = 0;

  int32_t SettingLanguage() const { return settingLanguage; }
  void SettingLanguage(int32_t value) { settingLanguage = value; }

  // Replaces any hook registered before; it runs once, after the handler of the next
  // reply of that kind that passes the version and ban checks.
  void SetOnReceivePacket(PACKETTYPE reservType, std::function<void()> callback);

  void SendPacket(PACKETTYPE type);
  void SendPacket(PACKETTYPE type, int32_t a);
  void SendPacket(PACKETTYPE type, int32_t a, int32_t b);
  void SendPacket(PACKETTYPE type, int32_t a, int32_t b, int32_t c);
  void SendPacket(PACKETTYPE type, std::string_view a);
  void SendPacket(PACKETTYPE type, std::string_view a, std::string_view b);
  void SendPacket(PACKETTYPE type, std::string_view a, std::string_view b, std::string_view c);
  void SendPacket(PACKETTYPE type, std::string_view a, std::string_view b, std::string_view c,
                  std::string_view d);

  void SendGetGameData(std::string_view language);
  void SendGetUserData();
  void SendServerlog(std::string_view log);
  void SendServerlog(std::string_view logType, std::string_view log);
  void SendPacketLoginServer(PACKETTYPE packetType, std::string_view stdGuest);

  // One request each; the guard and the post run inside the call, the reply in a later frame.
  eng::Routine SendServer(PACKETTYPE pt, std::string param1);
  eng::Routine SendLoginServer(PACKETTYPE type, std::string param);

  void SetIndicator(bool flag);
  // True when the reply may be handled; false after opening the ban popup.
  bool CheckBan(std::string_view PacketData);
  void ShowMessagePopup(std::string_view Title, std::string_view Desc, std::function<void()> ButtonAction);
  void ShowMessagePopup_TextKey(std::string_view titleKey, std::string_view descKey,
                                std::function<void()> ButtonAction);
  void Clear();
  // The version error's button: closes the popup, returns the title screen to its start
  // (on the title) or loads the title stage (a start-up chain that stopped), and opens the
  // store page. A game that has started stays where it is.
  void GoToStore();
  void GameQuit();
  // Closes the popup and loads the title stage: the way out of a failed start-up.
  void BackToTitle();
  // The server refused the auth key the request of `header` carried: logged, and the player
  // is told in a message (one however many replies say so) whose button goes back to the
  // title, where signing in again gets a new key.
  void AuthKeyRefused(std::string_view header);

  // The address of a request; empty when the server id is not one DNS label.
  static std::string GameServerAddress();
  static std::string LoginServerAddress();

 protected:
  void on_update() override;

 private:
  bool IsDuplicate(PACKETTYPE pt, std::string_view data) const;
  // The version error's question while it is up (one however many requests are refused).
  eng::Handle<eng::Object> versionPopup_;
  // `sub` is the sub-kind the request asked for (a combined request's leading number).
  void HandleGameReply(PACKETTYPE pt, std::optional<int32_t> sub, std::string reply);
  void RunHook(PACKETTYPE pt);
  // Logs the failure with the request kind, writes it to the local log and opens the error popup.
  void OnTransportFailure(PACKETTYPE pt, std::string_view failure, std::string_view address);
  // On the title: the server-error popup, whose button returns to the sign-in; false
  // (nothing shown) off the title.
  bool ShowTitleError();
  void ShowVersionError();
  // The button action of an error popup: back to the title while the game has not started.
  std::function<void()> ErrorAction();
};
