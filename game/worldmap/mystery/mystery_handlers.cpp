/*
 * Connects handler names, given as text, to the methods that run when a button of the mystery
 * dungeon screens is pressed. Page code passes such a name to AddOnClickEvent together with the
 * arguments of the click, and the table filled here ties the name to a member function of one of
 * the ProcessButton parts. The methods are spread over several part classes, but they share this
 * one table. A button therefore needs no knowledge of which part owns its handler. A renamed
 * handler has to change here and at each place that passes its name as text.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/worldmap/mystery/process_button_mystery_actions_part.h"
#include "game/worldmap/mystery/process_button_mystery_close_part.h"
#include "game/worldmap/mystery/process_button_mystery_floor_part.h"
#include "game/worldmap/mystery/process_button_mystery_moves_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/mystery/process_button_mystery_popups_part.h"
#include "game/worldmap/mystery/process_button_mystery_rules_part.h"

// The compiler checks the member pointer in each entry but not the text beside it. A misspelt name
// still builds, so compare both sides when adding an entry.
void ProcessButtonMysteryDungeonPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonMysteryDungeonPart::OpenMysteryDungeonLobby>("OpenMysteryDungeonLobby");
  t.add<&ProcessButtonMysteryDungeonPart::OpenMysteryDungeonMain>("OpenMysteryDungeonMain");
  t.add<&ProcessButtonMysteryDungeonPart::OnClickCloseMysteryDungeonMainObj>("OnClickCloseMysteryDungeonMainObj");
  t.add<&ProcessButtonMysteryClosePart::DestroyMysteryDungeonObj>("DestroyMysteryDungeonObj");
  // The floor window's back button uses this name and passes a reference to the window as its
  // argument.
  t.add<&ProcessButtonMysteryClosePart::DestroyMysteryDungeonObj_Lobby>("DestroyMysteryDungeonObj_Lobby");
  t.add<&ProcessButtonMysteryDungeonPart::RefreshMysteryDungeonMain>("RefreshMysteryDungeonMain");
  // The main page binds two buttons to this one handler, and the text key passed along tells the
  // act boss from the chief boss.
  t.add<&ProcessButtonMysteryDungeonPart::OnClickMysteryBossInfo>("OnClickMysteryBossInfo");
  t.add<&ProcessButtonMysteryFloorPart::OnClickMysteryDungeonOpenFloor>("OnClickMysteryDungeonOpenFloor");
  t.add<&ProcessButtonMysteryFloorPart::ShowMysteryDungeonFloorData>("ShowMysteryDungeonFloorData");
  t.add<&ProcessButtonMysteryFloorPart::RefreshMysteryDungeonFloorWindow>("RefreshMysteryDungeonFloorWindow");
  t.add<&ProcessButtonMysteryFloorPart::OnClickCloseMysteryDungeonFloor>("OnClickCloseMysteryDungeonFloor");
  // Takes the row's stage number. The floor window also calls the method directly for the current
  // stage after a rebuild.
  t.add<&ProcessButtonMysteryFloorPart::OnClickStageInfo>("OnClickStageInfo");
  t.add<&ProcessButtonMysteryMovesPart::OnClickMysteryDungeonOpenFloor_Left>("OnClickMysteryDungeonOpenFloor_Left");
  t.add<&ProcessButtonMysteryMovesPart::OnClickMysteryDungeonOpenFloor_Right>("OnClickMysteryDungeonOpenFloor_Right");
  t.add<&ProcessButtonMysteryMovesPart::OnClickMysteryDungeonMoveFloor>("OnClickMysteryDungeonMoveFloor");
  t.add<&ProcessButtonMysteryMovesPart::OnClickMysteryDungeonActItem>("OnClickMysteryDungeonActItem");
  // This handler and the next take the same pair from the floor window: the current stage as text,
  // then the chosen stage as a number. Keep their parameters alike, since one call binds either
  // name.
  t.add<&ProcessButtonMysteryMovesPart::OnClickSelectStage>("OnClickSelectStage");
  t.add<&ProcessButtonMysteryMovesPart::OnClickSelectOtherActStage>("OnClickSelectOtherActStage");
  t.add<&ProcessButtonMysteryMovesPart::OnClickOpenStage>("OnClickOpenStage");
  t.add<&ProcessButtonMysteryMovesPart::OnClickDestroyMysteryDungeonSummonActBossPopUpObj>("OnClickDestroyMysteryDungeonSummonActBossPopUpObj");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonSearch>("OnClickMysteryDungeonSearch");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonWithDraw>("OnClickMysteryDungeonWithDraw");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonStart>("OnClickMysteryDungeonStart");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonMonsterAttack>("OnClickMysteryDungeonMonsterAttack");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonRequestSupport>("OnClickMysteryDungeonRequestSupport");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonTreasureOpen>("OnClickMysteryDungeonTreasureOpen");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonOpenSupportWindow>("OnClickMysteryDungeonOpenSupportWindow");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMonsterList>("OnClickMonsterList");
  // The spelling "Sigularity" is part of the name, so callers must use it exactly as it stands.
  t.add<&ProcessButtonMysteryActionsPart::OnClickMonsterSigularityList>("OnClickMonsterSigularityList");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonActBossInMain>("OnClickMysteryDungeonActBossInMain");
  t.add<&ProcessButtonMysteryActionsPart::OnClickMysteryDungeonEventStore>("OnClickMysteryDungeonEventStore");
  t.add<&ProcessButtonMysteryActionsPart::OpenMysteryDungeonEventStore>("OpenMysteryDungeonEventStore");
  t.add<&ProcessButtonMysteryPopupsPart::OnClickMysteryDungeonMonsterReward>("OnClickMysteryDungeonMonsterReward");
  t.add<&ProcessButtonMysteryPopupsPart::moveMysteryDungeonMonsterReward>("moveMysteryDungeonMonsterReward");
  t.add<&ProcessButtonMysteryPopupsPart::OnClickMysteryDungeonStoreItem>("OnClickMysteryDungeonStoreItem");
  t.add<&ProcessButtonMysteryPopupsPart::OnClickInitMystery>("OnClickInitMystery");
  t.add<&ProcessButtonMysteryPopupsPart::OnClickMysteryRank>("OnClickMysteryRank");
  // Both the lobby and the main page bind their explain button to this name.
  t.add<&ProcessButtonMysteryRulesPart::OnClickMysteryRule>("OnClickMysteryRule");
  t.add<&ProcessButtonMysteryRulesPart::OnClickMysteryRuleSearch>("OnClickMysteryRuleSearch");
  t.add<&ProcessButtonMysteryRulesPart::DestroyMysteryDungeonRule>("DestroyMysteryDungeonRule");
}
