// The PvP battle screen's buttons.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tween.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/adventure/live_adventure.h"
#include "game/battle/adventure/adventure_queries.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/process_button_pvp_battle_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/tutorial_calls.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Tab = ProcessButtonCorePart::eMenuTap;

// The battle with its screen, or null: a button of a screen that is gone does nothing.
battlefieldPVP* ShownBattle() {
  // The battle can outlive its screen, because DestroyPvpScreen removes only the screen, so both
  // are tested.
  battlefieldPVP* pvp = battlefieldPVP::instance;
  return pvp != nullptr && pvp->PVPFieldObj.alive() ? pvp : nullptr;
}

// The adventure battle with its screen, or null.
battlefieldadventure* ShownAdventure(ProcessButtonPvpBattlePart& part) {
  // The adventure is looked up through the controller, and its battle is handed out only while its
  // screen is alive.
  adventure::LiveAdventure* live = LiveAdventureOf(ControllerOf(part));
  return live != nullptr && live->ScreenAlive() ? live->Battle() : nullptr;
}

void DestroyPvpScreen() {
  if (battlefieldPVP* pvp = battlefieldPVP::instance) {
    if (eng::Object* screen = pvp->PVPFieldObj.get()) screen->destroy();
    // Emptying the handle at once makes ShownBattle return null from here on. The battle object
    // itself stays and can take the next fight.
    pvp->PVPFieldObj = {};
  }
}

void StopResultSounds() {
  SoundManager& sound = SoundManager::Instance();
  // The caller does not say which of the two sounds was played, so both are stopped before the
  // click.
  sound.StopSE(SoundType::SE_Victory);
  sound.StopSE(SoundType::SE_Lose);
  sound.PlayClick();
}

// After the result sounds are stopped: the lobby tab again and its music.
void LeaveResult(ProcessButtonPvpBattlePart& part, Tab tab) {
  SoundManager& sound = SoundManager::Instance();
  // The tab is switched on before the battle screen goes. `tab` indexes menuTapObj, so it must be
  // one of that array's entries.
  ui::SetActive(PartOf<ProcessButtonCorePart>(part).menuTapObj[static_cast<size_t>(tab)].get(), true);
  DestroyPvpScreen();
  sound.Play(SoundType::BGM_Lobby);
  // There may be no live game manager part, in which case the back key setting is left alone.
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
}

}  // namespace

// Buttons reach their handlers by these strings, so each must match the name given to
// AddOnClickEvent, as with "ClosePvPToStrong" below. The delayed swap is absent because
// PVPitemChangebutton starts it itself.
void ProcessButtonPvpBattlePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPvpBattlePart::OnClickFightSpeedUp>("OnClickFightSpeedUp");
  t.add<&ProcessButtonPvpBattlePart::OnClickFightSkip>("OnClickFightSkip");
  t.add<&ProcessButtonPvpBattlePart::endPVP>("endPVP");
  t.add<&ProcessButtonPvpBattlePart::endPVPTotal>("endPVPTotal");
  t.add<&ProcessButtonPvpBattlePart::OnClickRetryPVP>("OnClickRetryPVP");
  t.add<&ProcessButtonPvpBattlePart::pvpTostrong>("pvpTostrong");
  t.add<&ProcessButtonPvpBattlePart::ClosePvPToStrong>("ClosePvPToStrong");
  t.add<&ProcessButtonPvpBattlePart::PVPitemChangebutton>("PVPitemChangebutton");
}

void ProcessButtonPvpBattlePart::OnClickFightSpeedUp(ProcessButtonCorePart::UI_STATE state) {
  SoundManager::Instance().PlayClick();
  // `state` names the battle the button belongs to. Any state other than these two gives just the
  // click sound.
  if (state == ProcessButtonCorePart::UI_STATE::adventure) {
    if (battlefieldadventure* battle = ShownAdventure(*this)) battle->SetFightSpeed();
  } else if (state == ProcessButtonCorePart::UI_STATE::pvpfight) {
    if (battlefieldPVP* pvp = ShownBattle()) pvp->SetFightSpeed();
  }
}

void ProcessButtonPvpBattlePart::OnClickFightSkip(ProcessButtonCorePart::UI_STATE state) {
  SoundManager::Instance().PlayClick();
  if (state == ProcessButtonCorePart::UI_STATE::adventure) {
    if (battlefieldadventure* battle = ShownAdventure(*this)) battle->SetFightSkip();
  } else if (state == ProcessButtonCorePart::UI_STATE::pvpfight) {
    if (battlefieldPVP* pvp = ShownBattle()) pvp->SetSkip();
  }
}

void ProcessButtonPvpBattlePart::endPVP(std::string value) {
  StopResultSounds();
  const playerinfo* player = Player();
  const auto lose = GameDataManager::TutorialType_::firstPVPlose;
  // Everything but "1" counts as not won, including the empty text that Header_PT_FinishPVP passes
  // for an unreadable result. The tutorial is started only if CheckTutorial returns true for it.
  if (value != "1" && player != nullptr && player->CheckTutorial(static_cast<int32_t>(lose))) {
    tutorialcalls::StartTutorial(ControllerOf(*this), lose, false);
  }
  LeaveResult(*this, Tab::pvp);
}

void ProcessButtonPvpBattlePart::endPVPTotal() {
  StopResultSounds();
  LeaveResult(*this, Tab::pvpTotal);
}

void ProcessButtonPvpBattlePart::OnClickRetryPVP() {
  // The finished fight's screen is not removed here. StartSingle destroys it when the next single
  // fight's lists have been accepted.
  ui::SetActive(PartOf<ProcessButtonCorePart>(*this).menuTapObj[static_cast<size_t>(Tab::pvp)].get(), false);
  PartOf<ProcessButtonConfirmPart>(*this).askpopupcheck({}, ProcessButtonConfirmPart::eAskType::gogopvpLobby, "");
}

void ProcessButtonPvpBattlePart::pvpTostrong(std::string value) {
  ProcessButton& self = ControllerOf(*this);
  // A reference into the screens part, so the assignment below stores the popup there and not just
  // in a local.
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(self).pvpStrong;
  slot = PartOf<ProcessButtonCorePart>(self).GetPrefabs("ETC/Strong1");
  eng::Object* popup = slot.get();
  // Leaving here comes before any battle is closed, so a popup that could not be made does not
  // cost the player the current screen.
  if (popup == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  // The state attached to each button is its destination: ClosePvPToStrong receives it and passes
  // it on to ChangeUIClick.
  click.AddOnClickEvent(popup->find("Tip1/Button1"), "ClosePvPToStrong", ProcessButtonCorePart::UI_STATE::vipstore);
  click.AddOnClickEvent(popup->find("Tip2/Button2"), "ClosePvPToStrong", ProcessButtonCorePart::UI_STATE::searching);
  // The word is looked for anywhere in `value`. With neither word the tips still open, but no
  // battle is closed and ToLobby gets no handler here.
  if (value.find("pvp") != std::string::npos) {
    DestroyPvpScreen();
    click.AddOnClickEvent(popup->find("ToLobby"), "ClosePvPToStrong", ProcessButtonCorePart::UI_STATE::pvplobby);
  }
  if (value.find("adventure") != std::string::npos) {
    if (adventure::LiveAdventure* live = LiveAdventureOf(self)) live->Close();
    click.AddOnClickEvent(popup->find("ToLobby"), "ClosePvPToStrong", ProcessButtonCorePart::UI_STATE::adventure);
  }
}

// This way out restores the lobby music and the back key as LeaveResult does. It destroys no
// battle screen, since pvpTostrong has already dealt with that.
void ProcessButtonPvpBattlePart::ClosePvPToStrong(ProcessButtonCorePart::UI_STATE state) {
  SoundManager::Instance().Play(SoundType::BGM_Lobby);
  PartOf<ProcessButtonNavigationPart>(*this).ChangeUIClick(state);
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
}

void ProcessButtonPvpBattlePart::PVPitemChangebutton(eng::ui::ObjectRef obj, eng::ui::ObjectRef tran) {
  if (eng::Object* button = obj.get()) {
    if (auto* tween = eng::ui::find_tween<eng::ui::TweenRotation>(*button)) {
      eng::Vec3 to = tween->to();
      // The old end becomes the new start, so the turn goes on from where it stood: 0 to -90 on
      // one press, then -90 to -180 on the next. The angle is not wrapped, which keeps the
      // direction the same. The range is set before the reset so that the tween restarts from the
      // new start.
      tween->set_from(to);
      to.z -= 90.0f;
      tween->set_to(to);
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  // The swap is started even if the button has no rotation tween.
  AsBehaviour(ControllerOf(*this)).start_routine(delayPVPitemChangebutton(tran));
}

eng::Routine ProcessButtonPvpBattlePart::delayPVPitemChangebutton(eng::ui::ObjectRef tran) {
  // `tran` is taken by value, so the routine keeps its own copy over the wait. The holder is
  // looked up only afterwards, as it may be gone by then.
  co_await eng::seconds(0.2f);
  eng::Object* holder = tran.get();
  if (holder == nullptr) co_return;
  eng::Object* items = holder->try_find("ItemList");
  eng::Object* profile = holder->try_find("Profile");
  // The visible one decides the direction: list to profile, or profile to list. If neither is
  // active nothing changes.
  if (items != nullptr && items->active_self()) {
    items->set_active(false);
    ui::SetActive(profile, true);
  } else if (profile != nullptr && profile->active_self()) {
    ui::SetActive(items, true);
    profile->set_active(false);
  }
}
