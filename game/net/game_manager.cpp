/*
 * Carries the controller core's reply handling, the switch of UI state and the timed server and
 * patch checks, along with closing the controller's own popup. A reply is split once, and its body
 * is applied before its header. The timed checks share one reading of the wall clock, but each
 * keeps its own next due time.
 */
#include "game/net/game_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/client/ui_manager.h"
#include "game/net/client_version.h"
#include "game/net/controller_hooks.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/network_manager.h"
#include "game/net/reply_text.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"

namespace {
constexpr eng::Micros kTimeCheckInterval = 20 * eng::k_micros_per_second;
constexpr eng::Micros kPatchCheckInterval = 60 * eng::k_micros_per_second;
}  // namespace

ReplyBodyResult GameManagerCorePart::ReceiveSereverData(std::string_view GetData) {
  // An empty reply counts as completed, with neither body nor header applied.
  if (GetData.empty()) return ReplyBodyResult::completed;
  const net::ReplyParts parts = net::SplitReply(GetData);
  const ReplyBodyResult body = ReceiveDataST(parts.body);
  // A body that failed abandons its reply: the header is not applied.
  if (body != ReplyBodyResult::failed) ReceiveDataHeader(parts.header);
  return body;
}

void GameManagerBackKeyPart::Onclick_close() {
  if (eng::Object* open = popup.get()) AsBehaviour(ControllerOf(*this)).world().destroy(*open);
  popup.reset();
  EnableBackKey = true;
}

void GameManagerCorePart::GameQuit() { NetworkManager::instance().GameQuit(); }

void GameManagerCorePart::UpdateUIState(UIState state) {
  if (state == UIState::lobby) {
    if (UIManager* root = UIManager::instance.get()) {
      if (eng::Object* title = root->object().try_find("Title")) title->set_active(false);
      if (eng::Object* main = root->object().try_find("Main")) main->set_active(true);
    }
    hooks.ShowMainScreen();
  }
  // Stored for every state; only the lobby state also switches objects.
  curuistate = state;
}

void GameManagerCorePart::RunPeriodicChecks() {
  const eng::Micros now = world().wall_clock().now_unix();
  // Due on time, or at once when the clock was set back before the last check.
  if (now > lastchecktime || lastchecktime > now + kTimeCheckInterval) {
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_checktime, std::to_string(GameDataManager::dataversion));
    lastchecktime = now + kTimeCheckInterval;
  }
  if (ClientVersion::PatchState != ClientVersion::PatchMode::DownLoad) return;
  // A popup postpones only the patch check. Its due time stays as it was, so an overdue check runs
  // on the first call after the popup closes.
  if (hooks.IsShowPopup()) return;
  if (now > lastPathcChecktime) {
    PatchManager::instance().CheckPatchVersion(true);
    lastPathcChecktime = now + kPatchCheckInterval;
  }
}
