/*
 * Fills a handler table that ties text names to methods of the world map's controller parts. One
 * binding function receives the table from its caller and adds a row for each method, so a name
 * can lead to code spread over many part classes. The methods stay in their own parts; this code
 * only needs their declarations, hence the long list of includes. Nothing is called while the
 * table is filled.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/worldmap/process_button_adventure_book_part.h"
#include "game/worldmap/process_button_daily_schedule_part.h"
#include "game/worldmap/process_button_dimension_crack_part.h"
#include "game/worldmap/process_button_killing_time_part.h"
#include "game/worldmap/process_button_legend_dungeon_menu_part.h"
#include "game/worldmap/process_button_mystery_battle_exits_part.h"
#include "game/worldmap/process_button_special_girl_event_part.h"
#include "game/worldmap/process_button_total_packet_part.h"
#include "game/worldmap/process_button_world_map_hub_part.h"
#include "game/worldmap/process_button_world_map_screen_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

// The method in angle brackets is checked by the compiler, the text beside it is not: a misspelt
// name still builds. In this list both are spelled alike, so renaming a method means deciding
// whether the text, and whatever uses it, changes too.
void ProcessButtonWorldmapPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonDailySchedulePart::SendDailyScheduleInfo>("SendDailyScheduleInfo");
  // The only row whose method belongs to this class itself; the others point into sibling parts.
  t.add<&ProcessButtonWorldmapPart::OpenDirtyFightPvP>("OpenDirtyFightPvP");
  t.add<&ProcessButtonAdventureBookPart::OpenAdventureRule>("OpenAdventureRule");
  t.add<&ProcessButtonKillingTimePart::updatekillingtimecontent>("updatekillingtimecontent");
  // The map screen's count-down methods have no row here; they run under their own timer names.
  t.add<&ProcessButtonWorldMapScreenPart::CloseWorldMap>("CloseWorldMap");
  t.add<&ProcessButtonWorldMapHubPart::SetDirtyFightRedBadge>("SetDirtyFightRedBadge");
  t.add<&ProcessButtonWorldMapHubPart::SetMenueffect>("SetMenueffect");
  // The spelling "Dugeon" is the same in the method and in the text, so correcting just one of
  // them would part the two.
  t.add<&ProcessButtonLegendDungeonMenuPart::UpdateLegendDugeonMenu>("UpdateLegendDugeonMenu");
  t.add<&ProcessButtonLegendDungeonMenuPart::CloseLegendGirlDungeonMenu>("CloseLegendGirlDungeonMenu");
  t.add<&ProcessButtonLegendDungeonMenuPart::OnClickLegendDungeon>("OnClickLegendDungeon");
  t.add<&ProcessButtonLegendDungeonMenuPart::OnClickLegendDungeonRareRewardOutside>("OnClickLegendDungeonRareRewardOutside");
  t.add<&ProcessButtonLegendDungeonMenuPart::OnClickLegendDungeonStore>("OnClickLegendDungeonStore");
  t.add<&ProcessButtonMysteryBattleExitsPart::OnClickCloseToMysteryMainPage>("OnClickCloseToMysteryMainPage");
  t.add<&ProcessButtonMysteryBattleExitsPart::OnExitMysteryDungeonBattleField>("OnExitMysteryDungeonBattleField");
  t.add<&ProcessButtonAdventureBookPart::updateadventureLobby>("updateadventureLobby");
  t.add<&ProcessButtonAdventureBookPart::enteradventureStageLobby>("enteradventureStageLobby");
  t.add<&ProcessButtonAdventureBookPart::adventureupdatePageR>("adventureupdatePageR");
  t.add<&ProcessButtonAdventureBookPart::adventureupdatePageL>("adventureupdatePageL");
  t.add<&ProcessButtonAdventureBookPart::SendAdventureBox>("SendAdventureBox");
  // These names are written "Dimention" while the part class is written "Dimension"; a search for
  // one spelling misses the other.
  t.add<&ProcessButtonDimensionCrackPart::StartBattleDimentionCrack>("StartBattleDimentionCrack");
  t.add<&ProcessButtonDimensionCrackPart::CloseDimentionCrack>("CloseDimentionCrack");
  t.add<&ProcessButtonTotalPacketPart::SendTotalPacketType>("SendTotalPacketType");
  // Rows of one part need not stand together: this part's first row opens the list.
  t.add<&ProcessButtonDailySchedulePart::CloseDailySchedule>("CloseDailySchedule");
  t.add<&ProcessButtonDailySchedulePart::OnClickDailyScheduleMove>("OnClickDailyScheduleMove");
  t.add<&ProcessButtonDailySchedulePart::OnClickDailyScheduleTotalPvP>("OnClickDailyScheduleTotalPvP");
  t.add<&ProcessButtonKillingTimePart::KillingLegWork>("KillingLegWork");
  t.add<&ProcessButtonKillingTimePart::KillingFaceGram>("KillingFaceGram");
  t.add<&ProcessButtonKillingTimePart::KillingProperty>("KillingProperty");
  t.add<&ProcessButtonKillingTimePart::sendRewardKillingContent>("sendRewardKillingContent");
  t.add<&ProcessButtonKillingTimePart::CloseKillingContent>("CloseKillingContent");
  t.add<&ProcessButtonKillingTimePart::stopLeg>("stopLeg");
  t.add<&ProcessButtonSpecialGirlEventPart::OpenEventGirl>("OpenEventGirl");
}
