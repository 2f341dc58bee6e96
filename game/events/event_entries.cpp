// The states that enter the event contents: the period event (its reward request first),
// its detail, the FAQ, the attendance reward and the server-open event.
#include <string>

#include "game/ui/process_button.h"

eng::Object* ProcessButtonEventsPart::Build_PeriodEvent(std::string /*actionvalue*/) {
  ControllerOf(*this).sendtotalpacket3(Totalpacket_type::UpdatePeriodEventReward, "", "", "", false);
  return nullptr;
}

eng::Object* ProcessButtonEventsPart::Build_PeriodEventDetail(std::string /*actionvalue*/) {
  OpenPeriodEvent();
  return nullptr;
}

eng::Object* ProcessButtonEventsPart::Build_FAQ(std::string /*actionvalue*/) {
  OpenFAQmain();
  return nullptr;
}

eng::Object* ProcessButtonEventsPart::Build_AttendanceReward(std::string /*actionvalue*/) {
  DelayOpenAttendanceReward(0, "0");
  return nullptr;
}

eng::Object* ProcessButtonEventsPart::Build_ServerOpenEvent(std::string /*actionvalue*/) {
  OpenServerOpenEvent();
  return nullptr;
}
