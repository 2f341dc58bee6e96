/*
 * Writes a debug line for each call and touches no field, so curUIState, MainUIObj and the rest
 * stay as they were; the two methods that return a value give the same answer on every call.
 */
#include "game/net/process_button_net_part.h"

#include "engine/core/log.h"

void ProcessButtonNetPart::ChangeUI(UI_STATE state, std::string_view text) {
  // The cast logs the state's number, so WorldMap appears as 60.
  eng::log_debug("seam ProcessButton::ChangeUI({}, \"{}\")", static_cast<int32_t>(state), text);
}

void ProcessButtonNetPart::UpdateSetup() { eng::log_debug("seam ProcessButton::UpdateSetup()"); }

void ProcessButtonNetPart::UpdateVipTotalCrystal() {
  eng::log_debug("seam ProcessButton::UpdateVipTotalCrystal()");
}

bool ProcessButtonNetPart::IsShowPopup() const {
  eng::log_debug("seam ProcessButton::IsShowPopup()");
  // The answer is false whatever the UI objects in the fields hold.
  return false;
}

void ProcessButtonNetPart::UpdatePostboxList() { eng::log_debug("seam ProcessButton::UpdatePostboxList()"); }

void ProcessButtonNetPart::SetRedPointInfo(int32_t type, bool flag) {
  eng::log_debug("seam ProcessButton::SetRedPointInfo({}, {})", type, flag);
}

void ProcessButtonNetPart::updateredpoint() { eng::log_debug("seam ProcessButton::updateredpoint()"); }

void ProcessButtonNetPart::SetEventContent() { eng::log_debug("seam ProcessButton::SetEventContent()"); }

std::string ProcessButtonNetPart::GetAdmin_NoticeMessage(int32_t index, int32_t position) const {
  eng::log_debug("seam ProcessButton::GetAdmin_NoticeMessage({}, {})", index, position);
  // Every index and position gives the empty text, so a caller has to cope with a blank message.
  return {};
}

void ProcessButtonNetPart::sendtotalpacket(Totalpacket_type type, std::string_view value1,
                                           std::string_view value2, bool sound) {
  // The sub-kind is logged as a number, GetContestMainInfo as 296; TotalpacketTypeName gives its
  // name.
  eng::log_debug("seam ProcessButton::sendtotalpacket({}, \"{}\", \"{}\", {})", static_cast<int32_t>(type),
                 value1, value2, sound);
}
