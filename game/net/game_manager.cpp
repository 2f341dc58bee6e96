#include "game/net/game_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/client/back_key_manager.h"
#include "game/client/stage_instance.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/net/client_version.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"
#include "game/net/reply_text.h"
#include "game/net/seams/standalone_seams.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {
constexpr eng::Micros kTimeCheckInterval = 20 * eng::k_micros_per_second;
constexpr eng::Micros kPatchCheckInterval = 60 * eng::k_micros_per_second;
}  // namespace

void GameManager::on_create() {
  if (!ClaimStageInstance(instance, *this)) return;
  const eng::Micros now = world().wall_clock().now_unix();
  lastchecktime = now;
  lastPathcChecktime = now;
  BackKeyManager::Stage().enableBackKey = [] {
    GameManager* game = GameManager::instance.get();
    return game != nullptr ? std::optional<bool>(game->BackKeyEnabled()) : std::nullopt;
  };
}

void GameManager::on_destroy() {
  if (instance.get() != nullptr) return;  // a refused second controller
  ReleaseStageInstance(instance, *this);
  BackKeyManager::Stage().enableBackKey = [] { return std::optional<bool>(); };
}

void GameManager::on_start() {
  if (instance.get() != this) return;
  FileManager::Init();
  NetworkManager& network = NetworkManager::instance();
  network.SetOnReceivePacket(PACKETTYPE::PT_GET_GAMEDATA, [] { NetworkManager::instance().SendGetUserData(); });
  network.SendGetGameData(std::to_string(TextManager::Instance().LanguageIndex()));
}

void GameManager::StartGame() {
  if (isInit) return;
  TextManager& texts = TextManager::Instance();
  if (texts.LanguageIndex() == -1) texts.InitLangauge();
  texts.SetStringTable(GameDataManager::stringTableDev, GameDataManager::stringTableUI,
                       GameDataManager::stringTableSystem);
  GameDataManager::SetMainGirlMent();
  UpdateInvenGirl(0);
  UpdateInvenitem(1, 0);
  UpdateDailyReward(0, "0");
  UpdateUserInfo();
  UpdateStat();
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonShopPart>(*ui).UpdateVipTotalCrystal();
    PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
    PartOf<ProcessButtonSetupPart>(*ui).UpdateSetup();
  } else {
    eng::log_warning("GameManager::StartGame: no UI controller to show the lobby");
  }
  InAppManager::Init();
  BackKeyManager::Init();
  checkpropertydot();
  invoke_repeating("UpdateTime", 0.0f, 1.0f, [this] { UpdateTime(); });
  isInit = true;
  if (world().clock().time_scale() == 2.0) world().clock().set_time_scale(1.0);
}

ReplyBodyResult GameManager::ReceiveSereverData(std::string_view GetData) {
  if (GetData.empty()) return ReplyBodyResult::completed;
  const net::ReplyParts parts = net::SplitReply(GetData);
  const ReplyBodyResult body = ReceiveDataST(parts.body);
  // A body that failed abandons its reply: the header is not applied.
  if (body != ReplyBodyResult::failed) ReceiveDataHeader(parts.header);
  return body;
}

void GameManager::Onclick_close() {
  if (eng::Object* open = popup.get()) world().destroy(*open);
  popup.reset();
  EnableBackKey = true;
}

void GameManager::GameQuit() { NetworkManager::instance().GameQuit(); }

void GameManager::UpdateUIState(UIState state) {
  if (state == UIState::lobby) {
    if (UIManager* root = UIManager::instance.get()) {
      if (eng::Object* title = root->object().try_find("Title")) title->set_active(false);
      if (eng::Object* main = root->object().try_find("Main")) main->set_active(true);
    }
    ProcessButton* ui = LiveProcessButton();
    if (ui != nullptr && !PartOf<ProcessButtonCorePart>(*ui).MainUIObj.empty()) {
      if (eng::Object* first = PartOf<ProcessButtonCorePart>(*ui).MainUIObj.front().get()) first->set_active(true);
    }
  }
  curuistate = state;
}

void GameManager::on_update() {
  if (!isInit) return;
  RunPeriodicChecks();
  UpdateGoodsCountUp(world().clock().delta_seconds());
}

void GameManager::RunPeriodicChecks() {
  const eng::Micros now = world().wall_clock().now_unix();
  // Due on time, or at once when the clock was set back before the last check.
  if (now > lastchecktime || lastchecktime > now + kTimeCheckInterval) {
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_checktime, std::to_string(GameDataManager::dataversion));
    lastchecktime = now + kTimeCheckInterval;
  }
  if (ClientVersion::PatchState != ClientVersion::PatchMode::DownLoad) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui != nullptr && PartOf<ProcessButtonPopupPart>(*ui).IsShowPopup()) return;
  if (now > lastPathcChecktime) {
    PatchManager::instance().CheckPatchVersion(true);
    lastPathcChecktime = now + kPatchCheckInterval;
  }
}
