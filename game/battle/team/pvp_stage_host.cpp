/*
 * Answers the fight and the series from process-wide state, looked up at the moment of the call:
 * table cells, the settings store, the network link, the player record and the live battlefield.
 * No copy is kept, so a change of account or table is seen by the next call. The settings store,
 * the player and the battlefield may be null, and each has its own quiet answer.
 */
#include "game/battle/team/pvp_stage_host.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/data/text_fields.h"

namespace teambattle {

namespace {

using GDM = GameDataManager;
using Row = GDM::systemdataid;
using Col = GDM::systemdataTemplate_;

}  // namespace

// Reading and writing both build the key here; a changed format would leave speeds already stored
// out of reach.
std::string PvpStageHost::SpeedKey() { return FileManager::ServerID + "_" + FileManager::id + "_BattleSpeed"; }

int32_t PvpStageHost::TurnLimit() { return net::Int32Or(GDM::systemdataTemplate(Row::PVPMaxTurnLimit, Col::value1)); }

std::string PvpStageHost::BattleSpeedCell() { return std::string(GDM::systemdataTemplate(Row::BattleSpeed, Col::value1)); }

// An empty result covers both a null store and a missing key, so a caller can tell them from a
// stored 1.0.
std::optional<float> PvpStageHost::StoredSpeed() {
  const eng::services::SettingsStore* s = GamePlatform::settings;
  if (s == nullptr || !s->has(SpeedKey())) return std::nullopt;
  return s->get_float(SpeedKey(), 1.0f);
}

void PvpStageHost::StoreSpeed(float speed) {
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_float(SpeedKey(), speed);
}

void PvpStageHost::SendFinish(bool crossServer, std::string_view result, std::string_view enemyId) {
  NetworkManager::instance().SendPacket(crossServer ? PACKETTYPE::PT_FinishPVPTotal : PACKETTYPE::PT_FinishPVP, result,
                                        enemyId);
}

// Fields go by position and a missing one is sent as an empty view. The views point into `v`, so
// they hold only until this call returns.
void PvpStageHost::Send(std::string_view request, std::string values) {
  const std::vector<std::string> v = net::SplitCopy(values, ',');
  NetworkManager& link = NetworkManager::instance();
  auto at = [&](size_t i) -> std::string_view { return i < v.size() ? std::string_view(v[i]) : std::string_view{}; };
  if (request == "PT_StartPVP5") {
    link.SendPacket(PACKETTYPE::PT_StartPVP5, at(0));
  } else if (request == "PT_StartPVP10") {
    if (v.size() > 1) {
      link.SendPacket(PACKETTYPE::PT_StartPVP10, at(0), at(1));
    } else {
      link.SendPacket(PACKETTYPE::PT_StartPVP10, at(0));
    }
  } else if (request == "PT_FinishPVP5") {
    link.SendPacket(PACKETTYPE::PT_FinishPVP5, at(0), at(1));
  } else if (request == "PT_FinishPVP10") {
    link.SendPacket(PACKETTYPE::PT_FinishPVP10, at(0), at(1), at(2));
  } else {
    // An unknown name is logged and nothing is sent.
    eng::log_error("the PvP series has no request '{}'", request);
  }
}

int64_t PvpStageHost::PvpCount() {
  const playerinfo* p = menus::Player("the PvP series");
  return p == nullptr ? 0 : p->Data_int[playerinfo::ST_characterdata_int::pvpcount];
}

void PvpStageHost::SeriesComplete(bool pvp10) {
  if (battlefieldPVP* pvp = battlefieldPVP::instance) pvp->ShowSeriesClose(pvp10);
}

}  // namespace teambattle
