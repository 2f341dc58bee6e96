// The duel screens' buttons.
#include "engine/core/object.h"
#include "engine/ui/handlers.h"
#include "game/battle/dirtyfight/dirty_fight_duel_screen.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/dirtyfight/dirty_fight_stage_host.h"
#include "game/battle/dirtyfight/process_button_dirty_fight_part.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

// Buttons are bound by these texts, not by the methods: the ticket popup, for example, asks for
// "OnClickStabbingTicketSelectClose". Renaming a text here means changing each place that binds
// it.
void ProcessButtonDirtyFightPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonDirtyFightPart;
  t.add<&P::OnClickDirtyFightPvPAttackGirl>("OnClickDirtyFightPvPAttackGirl");
  t.add<&P::OnClickDirtyFightTotalPvPAttackGirl>("OnClickDirtyFightTotalPvPAttackGirl");
  t.add<&P::OnClickDirtyFightPvPAllClear>("OnClickDirtyFightPvPAllClear");
  t.add<&P::OnClickDirtyFightTotalPvPAllClear>("OnClickDirtyFightTotalPvPAllClear");
  t.add<&P::CloseDirtyFightBattleEnd>("CloseDirtyFightBattleEnd");
  t.add<&P::CloseDirtyFightTotalBattleEnd>("CloseDirtyFightTotalBattleEnd");
  t.add<&P::OnClickStabbingTicketSelectClose>("OnClickStabbingTicketSelectClose");
  t.add<&P::OnClickDirtyFightRule>("OnClickDirtyFightRule");
  t.add<&P::OnClickDirtyFightTotalRule>("OnClickDirtyFightTotalRule");
}

namespace {

dirtyfight::League LeagueOf(bool total) { return total ? dirtyfight::League::crossServer : dirtyfight::League::server; }

}  // namespace

// Plays the attack on the tapped tile and sends the attack request through a delayed routine.
// `uiIndex` is the tile's position on the screen and `girlIndex` the enemy girl's own index; both
// are passed on as text and checked later, in DirtyFightLeague::RunDirtyFight.
void ProcessButtonDirtyFightPart::AttackGirl(bool total, std::string uiIndex, std::string girlIndex) {
  using T = Totalpacket_type;
  // The tiles are blocked before the wait begins, so a second tap cannot start another attack
  // meanwhile. When a duel is refused, DirtyFightLeague::Refuse frees them again.
  dirtyfight::SetTilesEnabled(LeagueOf(total), false);
  eng::Object* screen = dirtyfight::DuelScreen(LeagueOf(total));
  if (screen == nullptr) return;
  ProcessButton& ui = ControllerOf(*this);
  ProcessButtonRequestPart& request = PartOf<ProcessButtonRequestPart>(ui);
  // Built before `uiIndex` is moved into the routine below. Tile "1" gives "Tab/1/HitFx" for the
  // hit effect and "Tab/1/Girl" for the enemy girl.
  const std::string tab = "Tab/" + uiIndex;
  eng::Object* hit = screen->find(tab + "/HitFx");
  eng::Object* mine = screen->find("PC/Girl/GirlBack/PcGirl");
  eng::Object* hers = screen->find(tab + "/Girl");
  constexpr float kAttackSeconds = 0.8f;
  // Only the chosen branch is evaluated, so `uiIndex` and `girlIndex` are moved once although both
  // branches name them. The leagues differ in the routine and in the packet kind.
  AsBehaviour(ui).start_routine(
      total ? request._delayDirtyFightTotalSendTotalPacketAfterAttack(
                  kAttackSeconds, hit, mine, hers, T::attackdirtyTotalpvp, std::move(uiIndex), std::move(girlIndex))
            : request._delayDirtyFightSendTotalPacketAfterAttack(kAttackSeconds, hit, mine, hers, T::attackdirtypvp,
                                                                 std::move(uiIndex), std::move(girlIndex)));
}

void ProcessButtonDirtyFightPart::OnClickDirtyFightPvPAttackGirl(std::string uiIndex, std::string girlIndex) {
  AttackGirl(false, std::move(uiIndex), std::move(girlIndex));
}

void ProcessButtonDirtyFightPart::OnClickDirtyFightTotalPvPAttackGirl(std::string uiIndex, std::string girlIndex) {
  AttackGirl(true, std::move(uiIndex), std::move(girlIndex));
}

// Only asks for the enemy list. The fights start when that list arrives, in
// GameManagerBattlePart::Record_DirtyFightAllClearEnemyGirlsInfo.
void ProcessButtonDirtyFightPart::OnClickDirtyFightPvPAllClear() {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::dirtyFightAllClearGetEnemyGirlsInfo, "", "",
                                                          true);
}

// The cross-server request has its own packet kind; its list is handled by
// Record_DirtyFightTotalAllClearEnemyGirlsInfo, which stores it in the cross-server league's
// records.
void ProcessButtonDirtyFightPart::OnClickDirtyFightTotalPvPAllClear() {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::dirtyFightTotalAllClearGetEnemyGirlsInfo,
                                                          "", "", true);
}

// Passes the tap to the results of the league whose popup was shown. Without a battle instance the
// tap does nothing.
void ProcessButtonDirtyFightPart::PopupBack(bool total) {
  if (battlefieldDirtyFightPvP* battle = battlefieldDirtyFightPvP::instance) battle->League(total).PopupBack();
}

void ProcessButtonDirtyFightPart::CloseDirtyFightBattleEnd() { PopupBack(false); }

void ProcessButtonDirtyFightPart::CloseDirtyFightTotalBattleEnd() { PopupBack(true); }

// Opens a league's rule popup and keeps at most one per league: the previous one is destroyed
// before the new one is made.
void ProcessButtonDirtyFightPart::OpenLeagueRule(bool total) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui);
  // A reference, so that the destroy and the later assignment both act on the chosen league's own
  // slot.
  eng::Handle<eng::Object>& slot = total ? screens.DirtyFightTotalRuleObj : screens.DirtyFightRuleObj;
  if (eng::Object* old = slot.get()) old->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(total ? "DirtyFight/DirtyFightTotalRule"
                                                                          : "DirtyFight/DirtyFightRule");
  // Assigned before the null check, so after a failed load the slot is empty rather than still
  // naming the destroyed popup.
  slot = popup;
  if (popup == nullptr) return;
  eng::Object* back = ui::FindAt(popup, "Back");
  // The click is bound to this popup itself, not to the slot, so "Back" closes the popup it
  // belongs to. The same object is then registered for the back key.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(back, "DestroyGameObject", eng::ui::ObjectRef(popup), true);
  BackKeyManager::SetBackKeyAction(back);
}

void ProcessButtonDirtyFightPart::OnClickDirtyFightRule() { OpenLeagueRule(false); }

void ProcessButtonDirtyFightPart::OnClickDirtyFightTotalRule() { OpenLeagueRule(true); }

// Destroys whichever popup the challenge check last stored in StabbingTicketSelectObj; the handler
// takes no argument because the slot identifies it.
void ProcessButtonDirtyFightPart::OnClickStabbingTicketSelectClose() {
  PartOf<ProcessButtonPopupPart>(*this).DestroyGameObject(
      PartOf<ProcessButtonScreensPart>(*this).StabbingTicketSelectObj.get(), true);
}

// The delayed routines from here on only choose the league and, for the counters, the label; the
// work is done in the duel screen's functions. Each hands its routine back to the caller, as
// AttackGirl hands one to start_routine.
eng::Routine ProcessButtonDirtyFightPart::delayedDisplayEnemy(float waitTime) {
  return dirtyfight::DisplayEnemyLater(dirtyfight::League::server, waitTime);
}

eng::Routine ProcessButtonDirtyFightPart::delayedDisplayEnemyTotal(float waitTime) {
  return dirtyfight::DisplayEnemyLater(dirtyfight::League::crossServer, waitTime);
}

// `beforeHP` and `afterHP` are percentages for the bonus label, not hit points, and `waitTime` is
// the pause for each step, not a delay before the count.
eng::Routine ProcessButtonDirtyFightPart::delayedIncereaseHP(float waitTime, int32_t beforeHP, int32_t afterHP) {
  return dirtyfight::CountUpLater(dirtyfight::League::server, "Buff/IncreaseHpNum", waitTime, beforeHP, afterHP);
}

eng::Routine ProcessButtonDirtyFightPart::delayedIncereaseHP_total(float waitTime, int32_t beforeHP, int32_t afterHP) {
  return dirtyfight::CountUpLater(dirtyfight::League::crossServer, "Buff/IncreaseHpNum", waitTime, beforeHP, afterHP);
}

// Works like the HP counter but on the power label. The two labels have separate paths, so both
// counts can run without writing over each other.
eng::Routine ProcessButtonDirtyFightPart::delayedIncereasePower(float waitTime, int32_t beforePower,
                                                                int32_t afterPower) {
  return dirtyfight::CountUpLater(dirtyfight::League::server, "Buff/IncreasePowerNum", waitTime, beforePower,
                                  afterPower);
}

// The label path is the same as in the server league; the league argument decides which duel
// screen it is looked up on.
eng::Routine ProcessButtonDirtyFightPart::delayedIncereasePower_total(float waitTime, int32_t beforePower,
                                                                      int32_t afterPower) {
  return dirtyfight::CountUpLater(dirtyfight::League::crossServer, "Buff/IncreasePowerNum", waitTime, beforePower,
                                  afterPower);
}

// Here `waitTime` follows the start of the effect, so the routine lasts at least that long and a
// caller can wait on it before the next step.
eng::Routine ProcessButtonDirtyFightPart::delayedRecoveryHp(float waitTime) {
  return dirtyfight::RecoveryHpLater(dirtyfight::League::server, waitTime);
}

eng::Routine ProcessButtonDirtyFightPart::delayedRecoveryHp_total(float waitTime) {
  return dirtyfight::RecoveryHpLater(dirtyfight::League::crossServer, waitTime);
}
