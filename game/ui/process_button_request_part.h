#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/net/request_kinds.h"

// The request helpers: one `PT_Totalpacket` request of a sub-kind and up to three values,
// after the sub-kind's client-side checks.
class ProcessButtonRequestPart {
 public:
  // Seams.
  void sendtotalpacket3(Totalpacket_type type, std::string value, std::string value2, std::string value3,
                        bool sound);
  void sendtotalpacket(Totalpacket_type type, std::string value, std::string value2, bool sound);
  void sendtotalpacketString(Totalpacket_type type, std::string value, std::string value2, std::string value3);
  // A routine, not yet started: the picnic attack's count-down on `particle` and `tweener`,
  // then the request.
  eng::Routine _delayPicnicAttackSendTotalPacket(float time, eng::ui::ObjectRef particle, eng::ui::ObjectRef tweener,
                                                 Totalpacket_type type, std::string value, std::string value2);
};
