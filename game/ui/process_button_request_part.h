#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonRequestPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonRequestPart> = true;

// The request helpers: one `PT_Totalpacket` request of a sub-kind and three values, always
// sent as four ','-fields ("235,,,"), after the sub-kind's client-side checks. A check that
// stops a request shows its message and sends nothing. Values go as they are: callers put
// several fields into one value on purpose (the daily store's "row,tab,count"), so text a
// player typed has its separators removed where it is read (the guild name here).
class ProcessButtonRequestPart {
 public:
  // The checked form; `sound` is not used.
  void sendtotalpacket3(Totalpacket_type type, std::string value, std::string value2, std::string value3,
                        bool sound);
  // `sendtotalpacket3` with an empty third value.
  void sendtotalpacket(Totalpacket_type type, std::string value, std::string value2, bool sound);
  // `sendtotalpacket3` with three texts, the form buttons bind by name.
  void sendtotalpacketString(Totalpacket_type type, std::string value, std::string value2, std::string value3);
  // The button form without checks: the button's particles, the click sound, the request.
  void sendtotalpacketobj3(eng::ui::ObjectRef obj, Totalpacket_type type, std::string value, std::string value2,
                           std::string value3);
  void sendtotalpacketobj(eng::ui::ObjectRef obj, Totalpacket_type type, std::string value, std::string value2);

  // Timed routines. The tent result after `time` seconds, then the tent's refresh.
  eng::Routine UpdateTentInfo(float time, std::string tentIndex, bool success, std::string nickname);
  // The picnic attack: a count-down of three steps of `time` seconds, the hit effect, one
  // more step, then the request with three fields. Stops, sending nothing, once its
  // count-down popup is gone (a screen switch closed it).
  eng::Routine _delayPicnicAttackSendTotalPacket(float time, eng::ui::ObjectRef particle, eng::ui::ObjectRef tweener,
                                                 Totalpacket_type type, std::string value, std::string value2);
  // The duel attack animation, then the duel battle takes over. Stops once the duel
  // screen is gone.
  eng::Routine _delayDirtyFightSendTotalPacketAfterAttack(float time, eng::ui::ObjectRef particle,
                                                          eng::ui::ObjectRef myTweener, eng::ui::ObjectRef enemyTweener,
                                                          Totalpacket_type type, std::string girlUIIndex,
                                                          std::string girlIndex);
  eng::Routine _delayDirtyFightTotalSendTotalPacketAfterAttack(float time, eng::ui::ObjectRef particle,
                                                               eng::ui::ObjectRef myTweener,
                                                               eng::ui::ObjectRef enemyTweener, Totalpacket_type type,
                                                               std::string girlUIIndex, std::string girlIndex);

 private:
  // The request as it goes out: four fields, or three for the picnic attack.
  static void Send(Totalpacket_type type, std::string value, std::string value2, std::string value3);
  // False, after the check's message, when the guild name may not be sent; else the name.
  bool CheckGuildName(std::string& name);
  eng::Routine DuelAttack(bool total, float time, eng::ui::ObjectRef particle, eng::ui::ObjectRef myTweener,
                          eng::ui::ObjectRef enemyTweener, Totalpacket_type type, std::string girlUIIndex,
                          std::string girlIndex);
};
