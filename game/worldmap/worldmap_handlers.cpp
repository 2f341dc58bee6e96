#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

void ProcessButtonWorldmapPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonWorldmapPart::SendDailyScheduleInfo>("SendDailyScheduleInfo");
  t.add<&ProcessButtonWorldmapPart::OpenDirtyFightPvP>("OpenDirtyFightPvP");
  t.add<&ProcessButtonWorldmapPart::OpenAdventureRule>("OpenAdventureRule");
  t.add<&ProcessButtonWorldmapPart::updatekillingtimecontent>("updatekillingtimecontent");
  t.add<&ProcessButtonWorldmapPart::CloseWorldMap>("CloseWorldMap");
  t.add<&ProcessButtonWorldmapPart::SetDirtyFightRedBadge>("SetDirtyFightRedBadge");
  t.add<&ProcessButtonWorldmapPart::SetMenueffect>("SetMenueffect");
  t.add<&ProcessButtonWorldmapPart::EnterLegendGirlDungeon>("EnterLegendGirlDungeon");
  t.add<&ProcessButtonWorldmapPart::CloseLegendGirlDungeon>("CloseLegendGirlDungeon");
  t.add<&ProcessButtonWorldmapPart::UpdateLegendDugeonMenu>("UpdateLegendDugeonMenu");
  t.add<&ProcessButtonWorldmapPart::CloseLegendGirlDungeonMenu>("CloseLegendGirlDungeonMenu");
  t.add<&ProcessButtonWorldmapPart::OnClickLegendDungeon>("OnClickLegendDungeon");
  t.add<&ProcessButtonWorldmapPart::OnClickLegendDungeonRareRewardOutside>("OnClickLegendDungeonRareRewardOutside");
  t.add<&ProcessButtonWorldmapPart::OnClickLegendDungeonStore>("OnClickLegendDungeonStore");
  t.add<&ProcessButtonWorldmapPart::OnClickCloseToMysteryMainPage>("OnClickCloseToMysteryMainPage");
  t.add<&ProcessButtonWorldmapPart::OnExitMysteryDungeonBattleField>("OnExitMysteryDungeonBattleField");
  t.add<&ProcessButtonWorldmapPart::updateadventureLobby>("updateadventureLobby");
  t.add<&ProcessButtonWorldmapPart::enteradventureStageLobby>("enteradventureStageLobby");
  t.add<&ProcessButtonWorldmapPart::adventureupdatePageR>("adventureupdatePageR");
  t.add<&ProcessButtonWorldmapPart::adventureupdatePageL>("adventureupdatePageL");
  t.add<&ProcessButtonWorldmapPart::SendAdventureBox>("SendAdventureBox");
  t.add<&ProcessButtonWorldmapPart::StartBattleDimentionCrack>("StartBattleDimentionCrack");
  t.add<&ProcessButtonWorldmapPart::CloseDimentionCrack>("CloseDimentionCrack");
  t.add<&ProcessButtonWorldmapPart::SendTotalPacketType>("SendTotalPacketType");
  t.add<&ProcessButtonWorldmapPart::CloseDailySchedule>("CloseDailySchedule");
  t.add<&ProcessButtonWorldmapPart::OnClickDailyScheduleMove>("OnClickDailyScheduleMove");
  t.add<&ProcessButtonWorldmapPart::OnClickDailyScheduleTotalPvP>("OnClickDailyScheduleTotalPvP");
  t.add<&ProcessButtonWorldmapPart::setAdventureCheck>("setAdventureCheck");
  t.add<&ProcessButtonWorldmapPart::resetAdventureCheck>("resetAdventureCheck");
  t.add<&ProcessButtonWorldmapPart::OnClickSweepAdventure>("OnClickSweepAdventure");
  t.add<&ProcessButtonWorldmapPart::KillingLegWork>("KillingLegWork");
  t.add<&ProcessButtonWorldmapPart::KillingFaceGram>("KillingFaceGram");
  t.add<&ProcessButtonWorldmapPart::KillingProperty>("KillingProperty");
  t.add<&ProcessButtonWorldmapPart::sendRewardKillingContent>("sendRewardKillingContent");
  t.add<&ProcessButtonWorldmapPart::CloseKillingContent>("CloseKillingContent");
  t.add<&ProcessButtonWorldmapPart::stopLeg>("stopLeg");
  t.add<&ProcessButtonWorldmapPart::OpenEventGirl>("OpenEventGirl");
  BindPicnicHandlers(t);
}
