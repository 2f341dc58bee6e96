// What Yes and No of a confirmation kind do, after the dialog has closed: the kind's row
// says (confirm_kind_rules.h); this file walks it.
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using askcontent::Send;
using askcontent::Values;
using TP = Totalpacket_type;
using PT = PACKETTYPE;

// An empty or dead handle is passed over.
void Destroy(eng::Handle<eng::Object>& field) {
  if (eng::Object* obj = field.get()) obj->destroy();
}

// Sends the plain request of a row.
void SendPlain(const Send& send, const askcontent::AskCall& a) {
  std::string v1, v2, v3;
  // Pieces the row does not name stay empty strings, and the total requests still receive them in
  // their places.
  switch (send.values) {
    case Values::param: v1 = a.Param(); break;
    case Values::field0: v1 = a.Field(0); break;
    case Values::fields01: v1 = a.Field(0), v2 = a.Field(1); break;
    case Values::fields012: v1 = a.Field(0), v2 = a.Field(1), v3 = a.Field(2); break;
    case Values::none: break;
  }
  ProcessButtonRequestPart& requests = PartOf<ProcessButtonRequestPart>(a.ui());
  // The row keeps one number for two enums: via decides whether it is a Totalpacket_type or, under
  // packet, a PACKETTYPE.
  const auto type = static_cast<TP>(send.type);
  switch (send.via) {
    case Send::Via::none: return;
    case Send::Via::total: return requests.sendtotalpacket(type, v1, v2, false);
    case Send::Via::total3Sound: return requests.sendtotalpacket3(type, v1, v2, v3, true);
    case Send::Via::total3Quiet: return requests.sendtotalpacket3(type, v1, v2, v3, false);
    case Send::Via::string: return requests.sendtotalpacketString(type, v1, v2, v3);
    case Send::Via::packet: {
      const auto packet = static_cast<PT>(send.type);
      NetworkManager& net = NetworkManager::instance();
      // Here the argument count matters: a row without values sends the packet alone, not with an
      // empty string.
      if (send.values == Values::none) return net.SendPacket(packet);
      if (send.values == Values::fields01) return net.SendPacket(packet, v1, v2);
      return net.SendPacket(packet, v1);
    }
  }
}

}  // namespace

// Runs the release function of the kind's row, if it has one. Besides a No, the dialog's build
// routine calls it when a question ends without being asked.
void ProcessButtonConfirmPart::ReleaseAskHolds(eAskType asktype) {
  const askcontent::KindRule* row = askcontent::RowOf(asktype);
  if (row != nullptr && row->release != nullptr) row->release(ControllerOf(*this));
}

// Handler of the Yes and No buttons; delayaskpopup also calls it directly when the question is
// answered for the player. The work goes into a routine because the dialog closes first and the
// action follows after a wait.
void ProcessButtonConfirmPart::searchaskYesNo(eng::ui::ObjectRef /*obj*/, bool bYes, eAskType asktype,
                                             std::string param, bool bSound) {
  if (bSound) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(ControllerOf(*this)).start_routine(delaysearchaskYesNo(bYes, asktype, std::move(param)));
}

// Owns its copy of param, which has to live over the wait and is lent to RunAskAction by
// reference.
eng::Routine ProcessButtonConfirmPart::delaysearchaskYesNo(bool bYes, eAskType asktype, std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  // The answer may come from the question window or the disassembly popup, so both slots are
  // cleared.
  Destroy(PartOf<ProcessButtonScreensPart>(ui).askpopupobj);
  Destroy(PartOf<ProcessButtonScreensPart>(ui).askitemdisassemblepopupobj);
  co_await eng::seconds(0.2f);
  // The flag goes on before the action runs, so an action that opens another dialog can switch it
  // off again.
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
  RunAskAction(bYes, asktype, param);
  if (!bYes) AsBehaviour(ui).start_routine(PartOf<ProcessButtonHelpersPart>(ui).delayupdatetoturlaieffect());
}

void ProcessButtonConfirmPart::RunAskAction(bool bYes, eAskType asktype, const std::string& param) {
  if (LiveGameManager() == nullptr) {
    eng::log_warning("confirmation {} answered without a game stage controller", AskTypeNameOf(asktype));
    return;
  }
  const askcontent::KindRule* row = askcontent::RowOf(asktype);
  askcontent::AskCall call(ControllerOf(*this), asktype, param);
  if (!bYes) {
    // Holds are released before the kind's own No runs; a Yes does not release them here.
    ReleaseAskHolds(asktype);
    if (row != nullptr && row->no != nullptr) row->no(call);
    return;
  }
  // The kinds without a row or a Yes of their own, and values outside the list, do nothing.
  if (row == nullptr) return;
  // A plain send wins: a row that has one never gets its yes function called.
  if (row->send.via != Send::Via::none) return SendPlain(row->send, call);
  if (row->yes != nullptr) row->yes(call);
}
