/*
 * Posts requests to the game server and the login server as forms and routes each reply. A
 * `SendPacket` call starts a routine that builds the form, waits for the answer and checks it for
 * transport failure, a version refusal and a ban. Game replies then go to the game's parts through
 * `HandleGameReply`, login replies to the title, and `RunHook` calls the one registered callback
 * if the kind matches. Both routines share `brecievedpacket`, the kind last sent and not yet
 * answered, to drop repeats, and the error popups share the `popup` handle.
 */
#include "game/net/network_manager.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/common_function.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/net/client_version.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/header/reply_header.h"
#include "game/net/local_log.h"
#include "game/net/reply_text.h"
#include "game/net/request_hand_over.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"

namespace {

using eng::services::FormField;
using eng::services::HttpResponse;
using eng::services::Result;

// One link for the whole process, made on first use, so it can be set before a manager exists.
NetworkManager::Link& LinkStore() {
  static NetworkManager::Link link;
  return link;
}

// Fills the first "{0}" only: "game{0}" with "7" gives "game7". A pattern without the mark comes
// back unchanged.
std::string Replace0(std::string_view pattern, std::string_view value) {
  std::string out(pattern);
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}

// The sub-kind a request's data starts with; none when its first field is not a number.
std::optional<int32_t> LeadingNumber(std::string_view data) { return net::ReadInt32(net::FieldAt(data, 0, ',')); }

// A reply waits here for the routine that posted it.
struct PendingReply {
  // Empty until the HTTP callback fills it. The callback and the waiting routine share ownership,
  // so a late answer still has a place to land if the routine is gone.
  std::optional<Result<HttpResponse>> result;
};

std::string Decimal(int32_t value) { return std::to_string(value); }

// The reason of a refusal: a reply whose header says "False" in field 1 ("2,False,authkey")
// instead of carrying the game data or the user data. None for any other reply.
std::optional<std::string> RefusalOf(std::string_view reply) {
  // Without a '|' `find` gives npos, and the whole reply is taken as the header.
  const std::string_view header = reply.substr(0, reply.find('|'));
  const std::optional<bool> success = net::header::ParseTruth(net::FieldAt(header, 1, ','));
  if (!success || *success) return std::nullopt;
  // In "2,False,authkey" the commas are at 1 and 7, so the reason starts at 8. Later commas stay
  // part of the reason, and "2,False" has no second comma and thus no reason.
  const size_t second = header.find(',', header.find(',') + 1);
  const std::string_view reason = second == std::string_view::npos ? std::string_view() : header.substr(second + 1);
  return reason.empty() ? std::string("no reason given") : std::string(reason);
}

// Whether a reply's header names the request it answers: its kind and, where the header's
// field 2 is a number, the sub-kind of a combined request. A reply cut short or damaged there
// names another request, whose case would take its fields; it is dropped with a warning.
bool AnswersRequest(PACKETTYPE pt, std::optional<int32_t> sub, std::string_view reply) {
  const std::string_view header = net::SplitReply(reply).header;
  // An unreadable kind gives none, which equals no request kind, so such a reply is dropped.
  bool same = net::ReadBareInt32(net::FieldAt(header, 0, ',')) == static_cast<int32_t>(pt);
  if (same && sub) {
    const std::optional<int32_t> named = net::ReadBareInt32(net::FieldAt(header, 2, ','));
    // Only a readable number can contradict the request: for sub-kind 30, a field of "31" drops
    // the reply, while "abc" or an empty field lets it pass.
    same = !named || *named == *sub;
  }
  if (same) return true;
  eng::log_warning("NetworkManager: the reply to {} names {} in its header \"{}\"; the reply is dropped",
                   RequestName(pt, sub), RequestNameOfHeader(header), header.substr(0, 80));
  return false;
}

// Applies a game reply with the request it answers named for the record loop's log lines.
ReplyBodyResult ApplyReply(GameManagerCorePart& game, PACKETTYPE pt, const std::string& reply) {
  // The outer values are put back afterwards, so a reply applied while another is being applied
  // does not leave its own name on the outer one's later log lines.
  const PACKETTYPE outer = NetworkManager::applyingReply;
  const std::string_view outerHeader = NetworkManager::applyingHeader;
  NetworkManager::applyingReply = pt;
  // A view into `reply`, valid only as long as that text; the restore below must happen before the
  // caller lets go of it.
  NetworkManager::applyingHeader = net::SplitReply(reply).header;
  const ReplyBodyResult result = game.ReceiveSereverData(reply);
  NetworkManager::applyingReply = outer;
  NetworkManager::applyingHeader = outerHeader;
  return result;
}

// The fields both servers take first, in this order.
std::vector<FormField> LeadingFields(const std::string& data, PACKETTYPE pt) {
  // `data` is copied into the form, so `SendServer` can still read the sub-kind from its parameter
  // after the form has been moved away.
  return {{"data", data},
          {"type", Decimal(static_cast<int32_t>(pt))},
          {"User", FileManager::id},
          {"version", Decimal(ClientVersion::ServerVersion)}};
}

eng::Handle<eng::Object> AsHandle(eng::Object* object) {
  // A popup that could not be made becomes an empty handle, which leaves the slot free for the
  // next message.
  return object != nullptr ? eng::Handle<eng::Object>(object) : eng::Handle<eng::Object>();
}

eng::Object* InstantiatePrefab(std::string_view path, eng::Object& parent) {
  const NetworkManager::Link& link = LinkStore();
  // A factory set in the link takes precedence over the resource loader.
  return link.instantiatePrefab ? link.instantiatePrefab(path, parent) : ResourceLoader::InstantiatePrefab(path, parent);
}

eng::Object* UiBase() {
  UIManager* root = UIManager::instance.get();
  // Null without a UI root; the callers then show nothing.
  return root != nullptr ? root->object().try_find("base") : nullptr;
}

}  // namespace

void NetworkManager::SetLink(Link link) { LinkStore() = std::move(link); }

// Names the reply being applied for log lines. Outside `ApplyReply` both sources may be unset, and
// a neutral text is given instead.
std::string NetworkManager::ApplyingRequestName() {
  if (!applyingHeader.empty()) return RequestNameOfHeader(applyingHeader);
  if (applyingReply != PACKETTYPE::PT_none) return std::string(PacketTypeName(applyingReply));
  return "a reply";
}
NetworkManager::Link& NetworkManager::GetLink() { return LinkStore(); }

// An empty result makes `SendServer` fail the request before anything is posted.
std::string NetworkManager::GameServerAddress() {
  // The server id becomes part of a host name, so anything but one DNS label is refused.
  if (!net::IsDnsLabel(FileManager::ServerID)) return {};
  return Replace0(LinkStore().gameServerAddress, FileManager::ServerID);
}

std::string NetworkManager::LoginServerAddress() { return Replace0(LinkStore().loginServerAddress, "1"); }

// There is one slot for all kinds: a second registration replaces the first, even when that one
// waits for a different kind.
void NetworkManager::SetOnReceivePacket(PACKETTYPE reservType, std::function<void()> callback) {
  reservPacket = reservType;
  OnReceivePacket = std::move(callback);
}

// The overloads differ only in how they join their values into the request's data. They return
// nothing, so a caller that wants to act on the reply registers with `SetOnReceivePacket`.
void NetworkManager::SendPacket(PACKETTYPE type) { start_routine(SendServer(type, "")); }
void NetworkManager::SendPacket(PACKETTYPE type, int32_t a) { start_routine(SendServer(type, Decimal(a))); }
void NetworkManager::SendPacket(PACKETTYPE type, int32_t a, int32_t b) {
  start_routine(SendServer(type, Util::MakePacket(a, b)));
}
void NetworkManager::SendPacket(PACKETTYPE type, int32_t a, int32_t b, int32_t c) {
  start_routine(SendServer(type, Util::MakePacket(a, b, c)));
}
void NetworkManager::SendPacket(PACKETTYPE type, std::string_view a) {
  start_routine(SendServer(type, std::string(a)));
}
void NetworkManager::SendPacket(PACKETTYPE type, std::string_view a, std::string_view b) {
  start_routine(SendServer(type, Util::MakePacket(a, b)));
}
void NetworkManager::SendPacket(PACKETTYPE type, std::string_view a, std::string_view b, std::string_view c) {
  start_routine(SendServer(type, Util::MakePacket(a, b, c)));
}
void NetworkManager::SendPacket(PACKETTYPE type, std::string_view a, std::string_view b, std::string_view c,
                                std::string_view d) {
  start_routine(SendServer(type, Util::MakeParam(a, b, c, d)));
}

void NetworkManager::SendGetGameData(std::string_view language) {
  if (!language.empty()) {
    int32_t index = 0;
    if (codec::ParseInt32(language, index)) {
      // Kept for `SendGetUserData`, which sends it with every user data request. Text that is no
      // number leaves the earlier index in place but is still sent as it stands.
      settingLanguage = index;
    } else {
      eng::log_warning("NetworkManager::SendGetGameData: language \"{}\" is not a number", language);
    }
  }
  SendPacket(PACKETTYPE::PT_GET_GAMEDATA, language);
}

void NetworkManager::SendGetUserData() {
  // With language index 2 the data is "0,2".
  SendPacket(PACKETTYPE::PT_GET_USERDATA, "0," + Decimal(settingLanguage));
}

void NetworkManager::SendServerlog(std::string_view log) { SendPacket(PACKETTYPE::PT_ServerLog, log); }

// Unlike the overload with one text, this goes to the login server, as "logType*log".
void NetworkManager::SendServerlog(std::string_view logType, std::string_view log) {
  std::string data(logType);
  data += '*';
  data += log;
  start_routine(SendLoginServer(PACKETTYPE::PT_ServerLog, std::move(data)));
}

void NetworkManager::SendPacketLoginServer(PACKETTYPE packetType, std::string_view stdGuest) {
  start_routine(SendLoginServer(packetType, std::string(stdGuest)));
}

// Whether the same request went out a moment ago: the kind must match the one last sent, a request
// must still be out, and its age must be at most 0.1 seconds. `on_update` advances that age.
bool NetworkManager::IsDuplicate(PACKETTYPE pt, std::string_view data) const {
  if (brecievedpacket != pt || !sendPacket || sendCheckTime > 0.1f) return false;
  // For server logs the data is not compared, so a second, different log within the window is
  // dropped too.
  if (pt == PACKETTYPE::PT_ServerLog) return true;
  // Lobby chat updates may overlap, so they are exempt.
  if (RecieveTotalPacket == Totalpacket_type::updatechatting_lobby) return false;
  // Data whose first field is not a number has no sub-kind, which matches nothing.
  const std::optional<int32_t> sub = LeadingNumber(data);
  // With sub-kind 261 just sent, data starting "261," is a repeat while "262," goes out.
  return sub && *sub == static_cast<int32_t>(RecieveTotalPacket);
}

// Takes its data by value, because the routine outlives the caller's text while it waits for the
// reply.
eng::Routine NetworkManager::SendServer(PACKETTYPE pt, std::string param1) {
  ++requestsStarted;
  // Told before the duplicate check, so observers also hear of requests that are then dropped.
  if (net::onRequestHandOver) net::onRequestHandOver({net::RequestServer::game, pt, param1});
  // A dropped repeat ends silently: no reply, no popup, and a registered hook keeps waiting for
  // the first request's answer.
  if (IsDuplicate(pt, param1)) co_return;

  Link& link = LinkStore();
  const std::string address = GameServerAddress();
  std::vector<FormField> form = LeadingFields(param1, pt);
  form.push_back({"clientVersion", std::string(ClientVersion::PackageVersion)});
  const GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  // Without a live game part the key is sent empty.
  form.push_back({"authkey", game != nullptr ? game->serverauthkey : std::string()});
  form.push_back({"sequence", Decimal(sequenceNumber)});

  brecievedpacket = pt;
  if (pt == PACKETTYPE::PT_Totalpacket) {
    // Remembered for `IsDuplicate`, which compares the next request's first number with it. Data
    // without a leading number is stored as 0.
    RecieveTotalPacket = static_cast<Totalpacket_type>(LeadingNumber(param1).value_or(0));
  }
  // Tested after `brecievedpacket` is set; `OnTransportFailure` clears it again, so the next try
  // is not taken for a repeat.
  if (address.empty() || !link.http) {
    OnTransportFailure(pt, address.empty() ? "the game server id is not a host name label" : "no HTTP client",
                       address);
    co_return;
  }

  if (pt == PACKETTYPE::PT_Totalpacket) {
    eng::log_debug("Connect to server : {} ({} {})", address, PacketTypeName(pt),
                   TotalpacketTypeName(RecieveTotalPacket));
  } else {
    eng::log_debug("Connect to server : {} ({})", address, PacketTypeName(pt));
  }
  auto pending = std::make_shared<PendingReply>();
  link.http->post_form(address, std::move(form),
                       [pending](Result<HttpResponse> r) { pending->result.emplace(std::move(r)); });
  // The age counts from the moment the flag goes up, not from an earlier request's.
  if (!sendPacket) sendCheckTime = 0;
  sendPacket = true;
  SetIndicator(true);
  // A named wait: g++ 12 destroys a capturing temporary inside a co_await expression twice.
  eng::WaitUntil arrived = eng::until([pending] { return pending->result.has_value(); });
  co_await std::move(arrived);

  // Taken down before the outcome is looked at, so each early return below leaves the indicator
  // off.
  sendPacket = false;
  sendCheckTime = 0;
  SetIndicator(false);
  Result<HttpResponse>& result = *pending->result;
  if (!result.ok()) {
    OnTransportFailure(pt, result.error().message, address);
    co_return;
  }
  // The body is moved out, so `result` must not be read for it afterwards.
  std::string reply = std::move(result.value().body);
  reply.resize(net::CutAtCarriageReturn(reply).size());
  brecievedpacket = PACKETTYPE::PT_none;
  if (reply == "versionerror") {
    ShowVersionError();
    co_return;
  }
  RecieveTotalPacket = Totalpacket_type::None;
  // A banned player's reply is not applied, and no hook runs.
  if (!CheckBan(reply)) co_return;
  // The sub-kind is passed for combined requests only, since `AnswersRequest` compares header
  // field 2 just when it has one.
  HandleGameReply(pt, pt == PACKETTYPE::PT_Totalpacket ? LeadingNumber(param1) : std::nullopt, std::move(reply));
}

// Gives a reply to the part that takes its kind. Falling out of the chain runs the hook, while
// each `return` skips it, so a new branch must choose between the two. The refusal test comes
// first, because a refusal must not reach the loaders.
void NetworkManager::HandleGameReply(PACKETTYPE pt, std::optional<int32_t> sub, std::string reply) {
  GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  if (pt == PACKETTYPE::PT_GET_GAMEDATA || pt == PACKETTYPE::PT_GET_USERDATA) {
    // A refusal holds no tables and no player state: what the client has stays, and the
    // log says what the server refused rather than how short the reply was.
    if (const std::optional<std::string> refused = RefusalOf(reply)) {
      eng::log_warning("NetworkManager: the server refused request kind {}: {}", static_cast<int32_t>(pt), *refused);
      ShowMessagePopup_TextKey("NM_TEXT_SERVER_ERROR", "NM_TEXT_SERVER_ERRORMESSAGE", ErrorAction());
      return;
    }
  }
  if (pt == PACKETTYPE::PT_GET_GAMEDATA) {
    // The tables keep the reply itself, so it is handed over, not copied.
    GameDataManager::LoadGameData(std::move(reply));
    if (!GameDataManager::IsLoadData()) {
      // A chain built on tables that did not load would only fail later; it stops here.
      eng::log_warning("NetworkManager: the game data did not load: {}", GameDataManager::LoadError());
      ShowMessagePopup_TextKey("NM_TEXT_SERVER_ERROR", "NM_TEXT_SERVER_ERRORMESSAGE", ErrorAction());
      return;
    }
  } else if (game == nullptr) {
    eng::log_warning("NetworkManager: reply of kind {} arrived with no game stage", static_cast<int32_t>(pt));
    // User data cannot be taken without a game part. Other kinds are only logged here, and their
    // hook still runs.
    if (pt == PACKETTYPE::PT_GET_USERDATA) return;
  } else if (pt == PACKETTYPE::PT_GET_USERDATA) {
    // The game starts only on user data that was read in full; otherwise the popup from
    // `ErrorAction` is shown.
    if (!game->ReceiveUserData(reply)) {
      ShowMessagePopup_TextKey("NM_TEXT_SERVER_ERROR", "NM_TEXT_SERVER_ERRORMESSAGE", ErrorAction());
      return;
    }
    game->StartGame();
  } else if (pt == PACKETTYPE::PT_getpostboxlist) {
    // The mail list, the red point and the event content go straight to their readers, without the
    // header check of `AnswersRequest`.
    game->getpostboxlist(reply);
  } else if (pt == PACKETTYPE::PT_UpdatePostboxRedPoint) {
    game->UpdatePostboxRedPoint(reply);
  } else if (pt == PACKETTYPE::PT_EventContent) {
    game->SetEventContent(reply);
  } else if (!AnswersRequest(pt, sub, reply)) {
    // A reply to some other request leaves the hook registered, so a later reply of the right kind
    // can still run it.
    return;
  } else if (ApplyReply(*game, pt, reply) == ReplyBodyResult::failed) {
    // The reply is abandoned: its hook neither runs nor waits for a later reply.
    if (pt == reservPacket) {
      OnReceivePacket = nullptr;
      reservPacket = PACKETTYPE::PT_none;
    }
    return;
  }
  RunHook(pt);
}

void NetworkManager::RunHook(PACKETTYPE pt) {
  // A reply of another kind leaves the hook waiting.
  if (pt != reservPacket || !OnReceivePacket) return;
  // Detached before it runs, so a hook that registers the next one keeps it.
  std::function<void()> hook = std::move(OnReceivePacket);
  // A moved-from function is in an unspecified state, so it is emptied explicitly; the test above
  // relies on that.
  OnReceivePacket = nullptr;
  reservPacket = PACKETTYPE::PT_none;
  hook();
}

// Follows the same steps as `SendServer`, but without its indicator, the age of the request or a
// sub-kind.
eng::Routine NetworkManager::SendLoginServer(PACKETTYPE type, std::string param) {
  if (net::onRequestHandOver) net::onRequestHandOver({net::RequestServer::login, type, param});
  // No time window here: a request of the same kind is dropped for as long as `brecievedpacket`
  // names that kind. Server logs are exempt.
  if (brecievedpacket == type && type != PACKETTYPE::PT_ServerLog) co_return;

  Link& link = LinkStore();
  const std::string address = LoginServerAddress();
  std::vector<FormField> form = LeadingFields(param, type);
  form.push_back({"clinetVersion", std::string(ClientVersion::PackageVersion)});
  brecievedpacket = type;
  eng::log_debug("Connect to server : {} ({})", address, PacketTypeName(type));
  if (!link.http) {
    OnTransportFailure(type, "no HTTP client", address);
    co_return;
  }
  auto pending = std::make_shared<PendingReply>();
  link.http->post_form(address, std::move(form),
                       [pending](Result<HttpResponse> r) { pending->result.emplace(std::move(r)); });
  // A named wait: g++ 12 destroys a capturing temporary inside a co_await expression twice.
  eng::WaitUntil arrived = eng::until([pending] { return pending->result.has_value(); });
  co_await std::move(arrived);

  const Result<HttpResponse>& result = *pending->result;
  if (!result.ok()) {
    OnTransportFailure(type, result.error().message, address);
    co_return;
  }
  const std::string reply(net::CutAtCarriageReturn(result.value().body));
  if (reply == "versionerror") {
    // The title has its own indicator, which would otherwise keep turning behind the popup.
    if (TitleManager* title = TitleManager::instance.get()) title->SetIndicator(false);
    brecievedpacket = PACKETTYPE::PT_none;
    ShowVersionError();
    co_return;
  }
  // Cleared before the reply is handled, so that a request of the same kind sent from the title or
  // the hook is not dropped.
  brecievedpacket = PACKETTYPE::PT_none;
  if (!CheckBan(reply)) co_return;
  // Only the guest login and the server list are handed to the title; for other kinds the reply's
  // content is not read here, and just the hook runs.
  if (type == PACKETTYPE::PT_GuestLogin || type == PACKETTYPE::PT_GET_SERVERLIST) {
    if (TitleManager* title = TitleManager::instance.get()) {
      // A reply that cannot be read stops the sign-in at once, as a failed request does,
      // instead of leaving the title waiting for a list that never comes.
      if (const std::optional<std::string> unreadable = title->ReceiveSereverData(reply)) {
        eng::log_warning("NetworkManager: the reply to {} from {} cannot be read: {}", PacketTypeName(type), address,
                         *unreadable);
        ShowTitleError();
        // Leaves before `RunHook`, so a hook does not act on a list that was not read.
        co_return;
      }
    } else {
      eng::log_warning("NetworkManager: login reply of kind {} arrived with no title stage",
                       static_cast<int32_t>(type));
    }
  }
  RunHook(type);
}

// Common end of a request that got no usable answer. The reason and the address are each written
// to the device log as a line of their own. The hook does not run and stays registered.
void NetworkManager::OnTransportFailure(PACKETTYPE pt, std::string_view failure, std::string_view address) {
  eng::log_warning("NetworkManager: {} to {} failed: {}", PacketTypeName(pt), address, failure);
  LocalLog::localLog(failure);
  LocalLog::localLog(address);
  // Frees the kind, so that the player can try again.
  brecievedpacket = PACKETTYPE::PT_none;
  // On the title, the title's own popup replaces the in-game one.
  if (ShowTitleError()) return;
  ShowMessagePopup_TextKey("NM_TEXT_SERVER_ERROR", "NM_TEXT_SERVER_ERRORMESSAGE", ErrorAction());
}

bool NetworkManager::ShowTitleError() {
  // False only when there is no title, which tells `OnTransportFailure` to show its own popup.
  // With a popup already open the answer is still true, so a second failure adds nothing.
  TitleManager* title = TitleManager::instance.get();
  if (title == nullptr) return false;
  // The title has no downloaded content yet: the built-in popup with the title's texts.
  if (popup) return true;
  // The popup can outlast the title, so the button holds a handle and looks the title up again
  // when pressed.
  eng::Handle<TitleManager> owner = title;
  popup = AsHandle(CommonFunction::ShowMessagePopup_TextKey("TITLE_VERSION_ERROR_TITLE", "TITLE_SERVER_ERROR_DESC",
                                                            [this, owner] {
                                                              Clear();
                                                              if (TitleManager* t = owner.get()) t->LoginFail();
                                                            }));
  return true;
}

void NetworkManager::ShowVersionError() {
  eng::log_warning("NetworkManager: the server refuses client version {} (package {}); the store has a newer one",
                   ClientVersion::ServerVersion, ClientVersion::PackageVersion);
  // Each refused request answers the same: one question is enough.
  if (versionPopup_.alive()) return;
  popup = AsHandle(CommonFunction::ShowMessagePopup_TextKey("TITLE_VERSION_ERROR_TITLE", "TITLE_VERSION_ERROR_DESC",
                                                            [this] { GoToStore(); }));
  // Kept apart from `popup`, which other messages use as well, so that the test above concerns the
  // version question alone.
  versionPopup_ = popup;
}

// Chooses what the error popup's button does. While a game part exists but has not finished
// starting, there is nothing to go on with, so it leads back to the title; otherwise it just
// closes the popup. The choice is made when the popup is requested, not when the button is
// pressed.
std::function<void()> NetworkManager::ErrorAction() {
  GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  if (game != nullptr && !game->isInit) return [this] { BackToTitle(); };
  return [this] { Clear(); };
}

// True means the reply is no ban and may be handled. On false the popup is already up, its button
// quits the app, and the caller must stop.
bool NetworkManager::CheckBan(std::string_view PacketData) {
  std::optional<net::BanRecord> ban = net::ReadBanRecord(PacketData);
  if (!ban) return true;
  std::string title = ban->title;
  std::string message = ban->message;
  // With this code the title and message are text keys, and the ban's arguments fill the looked-up
  // message. For other codes both are shown as the server sent them.
  if (ban->code == "201") {
    const TextManager& texts = TextManager::Instance();
    title = texts.GetString(ban->title);
    message = net::FormatTolerant(texts.GetString(ban->message), ban->args);
  }
  popup = AsHandle(CommonFunction::ShowMessagePopup(title, message, [this] { GameQuit(); }));
  return false;
}

// Makes the indicator on first need and then only switches it. Without a UI root nothing is kept,
// so the next call tries again.
void NetworkManager::SetIndicator(bool flag) {
  if (!Indicator) {
    eng::Object* base = UiBase();
    if (base == nullptr) return;
    eng::Object* made = InstantiatePrefab("GlobalItem/Indicator", *base);
    if (made == nullptr) return;
    Indicator = made;
  }
  if (eng::Object* indicator = Indicator.get()) indicator->set_active(flag);
}

void NetworkManager::ShowMessagePopup(std::string_view Title, std::string_view Desc,
                                      std::function<void()> ButtonAction) {
  // The first message stays: while a popup is open, a later one is dropped together with its
  // action. A burst of failed requests therefore shows one popup.
  if (popup) return;
  eng::Object* base = UiBase();
  if (base == nullptr) {
    eng::log_debug("NetworkManager::ShowMessagePopup({}, {}): no UI root to show it in", Title, Desc);
    return;
  }
  eng::Object* made = InstantiatePrefab("PopUP/IntroMessage", *base);
  if (made == nullptr) return;
  // Stored before the texts are filled in. Each child below is optional, so a prefab that lacks
  // one still opens.
  popup = made;
  if (eng::Object* single = made->find("single")) single->set_active(false);
  if (auto* label = made->find<eng::ui::Label>("ResultMessage")) label->set_text(std::string(Title));
  if (auto* label = made->find<eng::ui::Label>("Message2")) label->set_text(std::string(Desc));
  // The description goes into "Message2", so this label is blanked to keep the prefab's own text
  // from showing.
  if (auto* label = made->find<eng::ui::Label>("Message")) label->set_text("");
  if (auto* button = made->find<eng::ui::Button>("Back (1)")) {
    button->on_click().append(eng::ui::callback_entry(this, std::move(ButtonAction)));
  }
  if (eng::Object* fire = made->find("Reward_Fire")) fire->set_active(false);
  if (eng::Object* fire = made->find("Reward_Fire2")) fire->set_active(false);
}

void NetworkManager::ShowMessagePopup_TextKey(std::string_view titleKey, std::string_view descKey,
                                              std::function<void()> ButtonAction) {
  const TextManager& texts = TextManager::Instance();
  ShowMessagePopup(texts.GetString(titleKey), texts.GetString(descKey), std::move(ButtonAction));
}

// Closes the open popup, if there is one. The handle is reset in either case, which lets
// `ShowMessagePopup` open the next one.
void NetworkManager::Clear() {
  if (eng::Object* open = popup.get()) eng::world().destroy(*open);
  popup.reset();
}

// Leaves the refused client in a state it can be resumed from, then opens the store page. The
// title is asked first, as it can return to its logo without loading a stage.
void NetworkManager::GoToStore() {
  Clear();
  GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  if (TitleManager* title = TitleManager::instance.get()) {
    title->ShowLogo();
  } else if (game != nullptr && !game->isInit) {
    // A start-up chain that stopped has no title screen to return to: the title stage is
    // loaded. A game that has started keeps its stage; only the store page opens.
    BackToTitle();
  }
  Link& link = LinkStore();
  // Reached on each path above, also when `BackToTitle` found no stage to load.
  if (link.device != nullptr) link.device->open_url(link.storeLink);
}

void NetworkManager::GameQuit() {
  Link& link = LinkStore();
  if (link.device != nullptr) link.device->quit();
}

// The popup goes first, so it is closed even when the title stage is missing and the current stage
// stays.
void NetworkManager::BackToTitle() {
  Clear();
  Link& link = LinkStore();
  eng::World& world = eng::world();
  if (!world.stages().has(link.titleStage)) {
    eng::log_warning("NetworkManager::BackToTitle: no stage \"{}\"", link.titleStage);
    return;
  }
  world.stages().load(link.titleStage);
}

void NetworkManager::AuthKeyRefused(std::string_view header) {
  eng::log_warning("NetworkManager: the server refused the auth key: {}", header);
  // Leads to the title whether or not the game has started, unlike `ErrorAction`.
  // `GameManagerCorePart::ReceiveDataHeader` calls this before it runs the reply's case.
  ShowMessagePopup_TextKey("NM_TEXT_SERVER_ERROR", "NM_TEXT_AUTHKEY_REFUSED", [this] { BackToTitle(); });
}

void NetworkManager::on_update() {
  // The age in seconds of the request that is out, or 0 with none. At 0.04 seconds a frame it
  // reads 0.04, 0.08, 0.12, so the third update ends the 0.1 second window of `IsDuplicate`.
  sendCheckTime = sendPacket ? sendCheckTime + world().clock().delta_seconds() : 0.0f;
}
