// The states that enter the event contents: the period event (its reward request first),
// its detail, the FAQ, the attendance reward and the server-open event.
#include <string>

#include "engine/core/object.h"
#include "game/events/lobbyevents/process_button_faq_part.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"

eng::Object* ProcessButtonLobbyEventsPart::Build_PeriodEvent(std::string /*actionvalue*/) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket3(Totalpacket_type::UpdatePeriodEventReward, "", "", "", false);
  return nullptr;
}

eng::Object* ProcessButtonLobbyEventsPart::Build_PeriodEventDetail(std::string /*actionvalue*/) {
  PartOf<ProcessButtonLobbyEventsPart>(*this).OpenPeriodEvent();
  return nullptr;
}

eng::Object* ProcessButtonLobbyEventsPart::Build_FAQ(std::string /*actionvalue*/) {
  PartOf<ProcessButtonFaqPart>(*this).OpenFAQmain();
  return nullptr;
}

eng::Object* ProcessButtonLobbyEventsPart::Build_AttendanceReward(std::string /*actionvalue*/) {
  auto& eventData = PartOf<ProcessButtonLobbyEventsPart>(*this);
  eventData.DelayOpenAttendanceReward(0, "0");
  return nullptr;
}

eng::Object* ProcessButtonLobbyEventsPart::Build_ServerOpenEvent(std::string /*actionvalue*/) {
  PartOf<ProcessButtonLobbyEventsPart>(*this).OpenServerOpenEvent();
  return nullptr;
}
