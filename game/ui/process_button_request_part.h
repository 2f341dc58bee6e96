#pragma once

#include <string>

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
};
