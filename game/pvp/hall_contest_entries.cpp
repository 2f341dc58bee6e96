// The hall of fame and contest states: each builds its screen, binds its close, rule and
// action buttons, and asks for its data (the screen switch sends the state's request last).
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/net/request_kinds.h"
#include "game/pvp/process_button_hall_contest_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

}  // namespace

// The switch to the hall of fame builds the lobby here and gets it back as its result. A null
// result means the prefab could not be made; the music has been started by then and no button is
// bound.
eng::Object* ProcessButtonHallContestPart::Build_HallofFame(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  // A respect ranking that is still open would otherwise stay on the screen beside the new lobby.
  if (eng::Object* respect = HallofFameRespectRank.get()) respect->destroy();
  PartOf<ProcessButtonScreensPart>(self).HallofFameLobby = PartOf<ProcessButtonCorePart>(self).GetPrefabs("HallofFame/HallofFameLobby");
  SoundManager::Instance().Play(SoundType::BGM_HallofFame);
  eng::Object* lobby = PartOf<ProcessButtonScreensPart>(self).HallofFameLobby.get();
  if (lobby == nullptr) return nullptr;
  eng::Object* close = lobby->find("BtnClose");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  // The back key takes over the close button's action, so both lead to the world map.
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("BtnQuestion"), "HallofFameRule");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("IconPanel/RespectRank/IconRespectRank"), "SendHallofFameRespectRank");
  return lobby;
}

// The contest screen is built hidden and waits for its data, so that the player does not see an
// unfilled page.
eng::Object* ProcessButtonHallContestPart::Build_Contest(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonScreensPart>(self).ContestMainObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Contest/ContestMain");
  eng::Object* contest = PartOf<ProcessButtonScreensPart>(self).ContestMainObj.get();
  // The reply to the main-info request shows the screen.
  if (contest != nullptr) contest->set_active(false);
  // The request goes out before the null check, so the contest's data is asked for even when the
  // prefab could not be made.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::GetContestMainInfo, "", "", false);
  if (contest == nullptr) return nullptr;
  eng::Object* close = contest->find("Close");
  // Unlike the hall of fame, which closes to the world map, the contest closes to the lobby.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::lobby);
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(contest->find("BtnQuestion"), "OnClickContestQuestion");
  return contest;
}
