#include <string>

#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/net/controller_hooks.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/header/header_cases.h"
#include "game/net/header/reply_header.h"
#include "game/net/network_manager.h"
#include "game/net/reply_text.h"
#include "game/net/request_kinds.h"

namespace {

constexpr std::size_t kReadFields = 10;  // positions 0 to 9 are what a case may read

// The lobby-menu header changes the lobby's menu settings whatever its success flag says.
void ApplyLobbyMenu(GameManagerContentSettingsPart& content, GameManagerPremiumPackagesPart& packages, ControllerHooks& ui,
                    const std::vector<std::string>& fields) {
  if (fields.size() < 6) {
    eng::log_warning("GameManager::ReceiveDataHeader: lobby-menu header with {} fields", fields.size());
    return;
  }
  if (!fields[3].empty()) content.admin_lobbymenu = fields[3];
  const bool uiLives = ui.SetContest(fields[4], fields[5] != "0");
  if (fields.size() >= 8) {
    std::string joined;
    for (std::size_t i = 6; i < fields.size(); ++i) joined += fields[i] + ',';
    if (!joined.empty()) packages.admin_realpantipackage = joined;
  }
  if (!uiLives || !ui.InitLobbyMenu()) {
    eng::log_warning("GameManager::ReceiveDataHeader: no UI controller for the lobby menu");
  }
}

// Names the first header field that holds a control byte, and how many do; the header still
// goes to its case, which names what the damaged field spoils where it can tell.
void NameControlBytes(std::string_view header, const std::vector<std::string>& fields) {
  if (!net::HoldsControlByte(header)) return;
  std::size_t first = 0;
  std::size_t damaged = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!net::HoldsControlByte(fields[i])) continue;
    if (damaged++ == 0) first = i;
  }
  eng::log_warning("GameManager::ReceiveDataHeader: the reply to {}: header field {} holds a control byte: \"{}\"{}",
                   RequestNameOfHeader(header), first, std::string_view(fields[first]).substr(0, 80),
                   damaged > 1 ? fmt::format("; {} fields hold control bytes", damaged) : std::string());
}

}  // namespace

void GameManagerCorePart::ReceiveDataHeader(std::string_view header) {
  if (header.empty()) return;
  std::vector<std::string> fields = net::SplitCopy(header, ',');
  NameControlBytes(header, fields);
  const std::optional<int32_t> kind = net::ReadBareInt32(fields[0]);
  if (!kind) {
    eng::log_warning("GameManager::ReceiveDataHeader: request kind is not a number: {}", header);
    return;
  }
  const bool combined = *kind == Idx(PACKETTYPE::PT_Totalpacket);
  if (combined && fields.size() > 2 && fields[2] == "261") {
    ApplyLobbyMenu(PartOf<GameManagerContentSettingsPart>(*this), PartOf<GameManagerPremiumPackagesPart>(*this), hooks, fields);
    return;
  }
  const std::optional<bool> success = fields.size() > 1 ? net::header::ParseTruth(fields[1]) : std::nullopt;
  if (!success) {
    eng::log_warning("GameManager::ReceiveDataHeader: the reply to {}: success flag is not a truth value; the header "
                     "is dropped: {}",
                     RequestNameOfHeader(header), header.substr(0, 80));
    return;
  }
  // A refused auth key ends its header ("17,False,0,authkey"): every later request would be
  // refused too, so the player is sent back to the title; the case still runs as for any
  // refusal.
  if (!*success && fields.back() == "authkey") NetworkManager::instance().AuthKeyRefused(header);
  ReplyHeader reply;
  reply.text = std::string(header);
  reply.kind = *kind;
  reply.success = *success;
  if (fields.size() < kReadFields) fields.resize(kReadFields);
  reply.fields = std::move(fields);

  const HeaderCaseTable* table = &net::header::RequestKindCases();
  int32_t key = *kind;
  if (combined) {
    const std::optional<int32_t> subKind = net::ReadBareInt32(reply.field(2));
    if (!subKind) {
      eng::log_warning("GameManager::ReceiveDataHeader: sub-kind is not a number: {}", header);
      return;
    }
    table = &net::header::TotalpacketCases();
    key = *subKind;
  }
  const auto found = table->find(key);
  if (found == table->end()) {
    // Many known kinds have no header work; a combined reply's sub-kind that no request
    // kind has is a fault of the reply.
    if (combined && TotalpacketTypeName(static_cast<Totalpacket_type>(key)).empty()) {
      eng::log_warning("GameManager::ReceiveDataHeader: unknown sub-kind {}: {}", key, header);
    }
    return;
  }
  if (net::header::onCaseEntered) net::header::onCaseEntered(found->second.name, reply);
  found->second.run(ControllerOf(*this), reply);
}
