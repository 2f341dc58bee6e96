// The PvP battle screen's buttons.
#include "engine/core/object.h"
#include "engine/ui/handlers.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/process_button_pvp_battle_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"

namespace {

using Tab = ProcessButtonCorePart::eMenuTap;

// The battle with its screen, or null: a button of a screen that is gone does nothing.
battlefieldPVP* ShownBattle() {
  battlefieldPVP* pvp = battlefieldPVP::instance;
  return pvp != nullptr && pvp->PVPFieldObj.alive() ? pvp : nullptr;
}

void LeaveResult(ProcessButtonPvpBattlePart& part, Tab tab) {
  SoundManager& sound = SoundManager::Instance();
  sound.StopSE(SoundType::SE_Victory);
  sound.StopSE(SoundType::SE_Lose);
  sound.PlayClick();
  ui::SetActive(PartOf<ProcessButtonCorePart>(part).menuTapObj[static_cast<size_t>(tab)].get(), true);
  if (battlefieldPVP* pvp = battlefieldPVP::instance) {
    if (eng::Object* screen = pvp->PVPFieldObj.get()) screen->destroy();
    pvp->PVPFieldObj = {};
  }
  sound.Play(SoundType::BGM_Lobby);
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
}

}  // namespace

void ProcessButtonPvpBattlePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPvpBattlePart::OnClickFightSpeedUp>("OnClickFightSpeedUp");
  t.add<&ProcessButtonPvpBattlePart::OnClickFightSkip>("OnClickFightSkip");
  t.add<&ProcessButtonPvpBattlePart::endPVP>("endPVP");
  t.add<&ProcessButtonPvpBattlePart::endPVPTotal>("endPVPTotal");
  t.add<&ProcessButtonPvpBattlePart::OnClickRetryPVP>("OnClickRetryPVP");
}

void ProcessButtonPvpBattlePart::OnClickFightSpeedUp(ProcessButtonCorePart::UI_STATE state) {
  SoundManager::Instance().PlayClick();
  if (state != ProcessButtonCorePart::UI_STATE::pvpfight) return;
  if (battlefieldPVP* pvp = ShownBattle()) pvp->SetFightSpeed();
}

void ProcessButtonPvpBattlePart::OnClickFightSkip(ProcessButtonCorePart::UI_STATE state) {
  SoundManager::Instance().PlayClick();
  if (state != ProcessButtonCorePart::UI_STATE::pvpfight) return;
  if (battlefieldPVP* pvp = ShownBattle()) pvp->SetSkip();
}

// FIXME: the first-loss guide is due here after a loss; guides are not built yet.
void ProcessButtonPvpBattlePart::endPVP(std::string /*value*/) { LeaveResult(*this, Tab::pvp); }

void ProcessButtonPvpBattlePart::endPVPTotal() { LeaveResult(*this, Tab::pvpTotal); }

void ProcessButtonPvpBattlePart::OnClickRetryPVP() {
  ui::SetActive(PartOf<ProcessButtonCorePart>(*this).menuTapObj[static_cast<size_t>(Tab::pvp)].get(), false);
  PartOf<ProcessButtonConfirmPart>(*this).askpopupcheck({}, ProcessButtonConfirmPart::eAskType::gogopvpLobby, "");
}
