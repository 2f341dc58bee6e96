// The world map contents' operations that are not built yet: each only writes a debug line
// naming itself.
#include <string>

#include "engine/core/log.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/data/player/slot_array.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"
#include "game/worldmap/process_button_worldmap_part.h"

void ProcessButtonWorldmapPart::OnClickReady(std::string param) {
  eng::log_debug("seam ProcessButton::OnClickReady(\"{}\")", param);
}
void ProcessButtonWorldmapPart::OnClickSeatFight(std::string param) {
  eng::log_debug("seam ProcessButton::OnClickSeatFight(\"{}\")", param);
}
void ProcessButtonWorldmapPart::OnClickUseTentGuardItem(std::string param) {
  eng::log_debug("seam ProcessButton::OnClickUseTentGuardItem(\"{}\")", param);
}
void ProcessButtonWorldmapPart::SetTentTrap(std::string param) {
  eng::log_debug("seam ProcessButton::SetTentTrap(\"{}\")", param);
}
void ProcessButtonWorldmapPart::OnClickBreakEgg(Totalpacket_type type, std::string value, std::string value2) {
  eng::log_debug("seam ProcessButton::OnClickBreakEgg({}, \"{}\", \"{}\")", Idx(type), value, value2);
}
void ProcessButtonWorldmapPart::OnClickSweepAllAdventure() {
  eng::log_debug("seam ProcessButton::OnClickSweepAllAdventure()");
}
void ProcessButtonWorldmapPart::OnClickGetPieceAllSelectAdventure() {
  eng::log_debug("seam ProcessButton::OnClickGetPieceAllSelectAdventure()");
}
void ProcessButtonWorldmapPart::OnClickMysteryDungeonEventStore(bool sound, bool warpBuy) {
  eng::log_debug("seam ProcessButton::OnClickMysteryDungeonEventStore({}, {})", sound, warpBuy);
}
void ProcessButtonWorldmapPart::SendTotalPacketType(Totalpacket_type type, std::string value, std::string value2,
                                                    std::string value3) {
  eng::log_debug("seam ProcessButton::SendTotalPacketType({}, \"{}\", \"{}\", \"{}\")", Idx(type), value, value2,
                 value3);
}
void ProcessButtonWorldmapPart::UpdateDarkGirl() { eng::log_debug("seam ProcessButton::UpdateDarkGirl()"); }
void ProcessButtonWorldmapPart::updateadventure(std::string stageNum, std::string difficulty) {
  eng::log_debug("seam ProcessButton::updateadventure(\"{}\", \"{}\")", stageNum, difficulty);
}
void ProcessButtonWorldmapPart::updateadventureLobby(std::string type) {
  eng::log_debug("seam ProcessButton::updateadventureLobby(\"{}\")", type);
}
void ProcessButtonWorldmapPart::UpdateDailySchedule() { eng::log_debug("seam ProcessButton::UpdateDailySchedule()"); }
void ProcessButtonWorldmapPart::updatekillingtimecontent(eng::ui::ObjectRef /*obj*/, int32_t type) {
  eng::log_debug("seam ProcessButton::updatekillingtimecontent({})", type);
}
void ProcessButtonWorldmapPart::updateWorldMapRedPoint() {
  eng::log_debug("seam ProcessButton::updateWorldMapRedPoint()");
}
void ProcessButtonWorldmapPart::updatePvpRedPoint() { eng::log_debug("seam ProcessButton::updatePvpRedPoint()"); }
void ProcessButtonWorldmapPart::GetWorldMapForRedPoint() { eng::log_debug("seam ProcessButton::GetWorldMapForRedPoint()"); }
void ProcessButtonWorldmapPart::GetPostboxRedPoint() { eng::log_debug("seam ProcessButton::GetPostboxRedPoint()"); }
void ProcessButtonWorldmapPart::updategirldateprice() { eng::log_debug("seam ProcessButton::updategirldateprice()"); }
void ProcessButtonWorldmapPart::SendDailyScheduleInfo() { eng::log_debug("seam ProcessButton::SendDailyScheduleInfo()"); }
void ProcessButtonWorldmapPart::OpenAdventureRule() { eng::log_debug("seam ProcessButton::OpenAdventureRule()"); }
void ProcessButtonWorldmapPart::ClickFacegramTab(int32_t tab) {
  eng::log_debug("seam ProcessButton::ClickFacegramTab({})", tab);
}
void ProcessButtonWorldmapPart::OpenDimentionCrack() { eng::log_debug("seam ProcessButton::OpenDimentionCrack()"); }
void ProcessButtonWorldmapPart::OpenLegendGirlDungeonMenu() {
  eng::log_debug("seam ProcessButton::OpenLegendGirlDungeonMenu()");
}
void ProcessButtonWorldmapPart::OpenEventGirl(int32_t index) {
  eng::log_debug("seam ProcessButton::OpenEventGirl({})", index);
}
void ProcessButtonWorldmapPart::OpenPicnicUI() { eng::log_debug("seam ProcessButton::OpenPicnicUI()"); }
void ProcessButtonWorldmapPart::OpenDirtyFightPvP() { eng::log_debug("seam ProcessButton::OpenDirtyFightPvP()"); }
void ProcessButtonWorldmapPart::OpenMysteryDungeonLobby() {
  eng::log_debug("seam ProcessButton::OpenMysteryDungeonLobby()");
}
void ProcessButtonWorldmapPart::OpenDressRoomShopPopup() {
  eng::log_debug("seam ProcessButton::OpenDressRoomShopPopup()");
}
