// The hall of fame and contest states: each builds its screen, binds its close, rule and
// action buttons, and asks for its data (the screen switch sends the state's request last).
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/ui/process_button.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

}  // namespace

eng::Object* ProcessButtonPvpPart::Build_HallofFame(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* respect = HallofFameRespectRank.get()) respect->destroy();
  self.HallofFameLobby = self.GetPrefabs("HallofFame/HallofFameLobby");
  SoundManager::Instance().Play(SoundType::BGM_HallofFame);
  eng::Object* lobby = self.HallofFameLobby.get();
  if (lobby == nullptr) return nullptr;
  eng::Object* close = lobby->find("BtnClose");
  self.AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  BackKeyManager::SetBackKeyAction(close);
  self.AddOnClickEvent(lobby->find("BtnQuestion"), "HallofFameRule");
  self.AddOnClickEvent(lobby->find("IconPanel/RespectRank/IconRespectRank"), "SendHallofFameRespectRank");
  return lobby;
}

eng::Object* ProcessButtonPvpPart::Build_Contest(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  self.ContestMainObj = self.GetPrefabs("Contest/ContestMain");
  eng::Object* contest = self.ContestMainObj.get();
  // The reply to the main-info request shows the screen.
  if (contest != nullptr) contest->set_active(false);
  self.sendtotalpacket(Totalpacket_type::GetContestMainInfo, "", "", false);
  if (contest == nullptr) return nullptr;
  eng::Object* close = contest->find("Close");
  self.AddOnClickEvent(close, "ChangeUIClick", UI::lobby);
  BackKeyManager::SetBackKeyAction(close);
  self.AddOnClickEvent(contest->find("BtnQuestion"), "OnClickContestQuestion");
  return contest;
}
