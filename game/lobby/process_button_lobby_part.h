#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/ui/process_button_fwd.h"

// The lobby part of the UI controller: the study room's working data, the lobby's screen
// builds, and the operations the shared screens call.
class ProcessButtonLobbyPart {
 public:
  std::map<std::string, std::string> complateStudyChair;
  std::map<int32_t, int32_t> selectStudyGirls;

  // Seams.
  void UpdateSetup();
  void SetupLogout();
  // Flips option i (counted from 0) of `binary_setup` through the server.
  void setupmode(int32_t i);
  // Buys a study-room chair.
  void ChargeStudyRoom();
  void OnRecieveStudyData(std::string status, std::string Data);
  void OnClickToStudyComplate(int32_t chair, int32_t girlIndex);
  void OnClickToStudyComplateAll();
  // Seams: the options screen's buttons, the supply rules.
  void OnClickScenarioBtn();
  void setLocalPush();
  void SetupCoupon();
  void OpenSupplyRule();

  // The builds of the lobby's screens (the screen switch calls them by state).
  eng::Object* Build_introduction(std::string actionvalue);
  eng::Object* Build_facegram(std::string actionvalue);
  eng::Object* Build_NormalGirlList(std::string actionvalue);
  eng::Object* Build_SpecialGirlList(std::string actionvalue);
  eng::Object* Build_dailyreward(std::string actionvalue);
  eng::Object* Build_achieve(std::string actionvalue);
  eng::Object* Build_setup(std::string actionvalue);
  eng::Object* Build_StudyRoom(std::string actionvalue);
  eng::Object* Build_BackGround(std::string actionvalue);
  eng::Object* Build_Supply(std::string actionvalue);

  // Seam: the study room's screen.
  void OpenStudy();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void TickStudyRoom(int64_t now);
  void TickMailbox(int64_t now);
};
