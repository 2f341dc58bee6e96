#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"

void ProcessButtonMysteryDungeonPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonMysteryDungeonPart;
  t.add<&P::OpenMysteryDungeonLobby>("OpenMysteryDungeonLobby");
  t.add<&P::OpenMysteryDungeonMain>("OpenMysteryDungeonMain");
  t.add<&P::OnClickCloseMysteryDungeonMainObj>("OnClickCloseMysteryDungeonMainObj");
  t.add<&P::DestroyMysteryDungeonObj>("DestroyMysteryDungeonObj");
  t.add<&P::DestroyMysteryDungeonObj_Lobby>("DestroyMysteryDungeonObj_Lobby");
  t.add<&P::RefreshMysteryDungeonMain>("RefreshMysteryDungeonMain");
  t.add<&P::OnClickMysteryBossInfo>("OnClickMysteryBossInfo");
  t.add<&P::OnClickMysteryDungeonOpenFloor>("OnClickMysteryDungeonOpenFloor");
  t.add<&P::ShowMysteryDungeonFloorData>("ShowMysteryDungeonFloorData");
  t.add<&P::RefreshMysteryDungeonFloorWindow>("RefreshMysteryDungeonFloorWindow");
  t.add<&P::OnClickCloseMysteryDungeonFloor>("OnClickCloseMysteryDungeonFloor");
  t.add<&P::OnClickStageInfo>("OnClickStageInfo");
  t.add<&P::OnClickMysteryDungeonOpenFloor_Left>("OnClickMysteryDungeonOpenFloor_Left");
  t.add<&P::OnClickMysteryDungeonOpenFloor_Right>("OnClickMysteryDungeonOpenFloor_Right");
  t.add<&P::OnClickMysteryDungeonMoveFloor>("OnClickMysteryDungeonMoveFloor");
  t.add<&P::OnClickMysteryDungeonActItem>("OnClickMysteryDungeonActItem");
  t.add<&P::OnClickSelectStage>("OnClickSelectStage");
  t.add<&P::OnClickSelectOtherActStage>("OnClickSelectOtherActStage");
  t.add<&P::OnClickOpenStage>("OnClickOpenStage");
  t.add<&P::OnClickDestroyMysteryDungeonSummonActBossPopUpObj>("OnClickDestroyMysteryDungeonSummonActBossPopUpObj");
  t.add<&P::OnClickMysteryDungeonSearch>("OnClickMysteryDungeonSearch");
  t.add<&P::OnClickMysteryDungeonWithDraw>("OnClickMysteryDungeonWithDraw");
  t.add<&P::OnClickMysteryDungeonStart>("OnClickMysteryDungeonStart");
  t.add<&P::OnClickMysteryDungeonMonsterAttack>("OnClickMysteryDungeonMonsterAttack");
  t.add<&P::OnClickMysteryDungeonRequestSupport>("OnClickMysteryDungeonRequestSupport");
  t.add<&P::OnClickMysteryDungeonTreasureOpen>("OnClickMysteryDungeonTreasureOpen");
  t.add<&P::OnClickMysteryDungeonOpenSupportWindow>("OnClickMysteryDungeonOpenSupportWindow");
  t.add<&P::OnClickMonsterList>("OnClickMonsterList");
  t.add<&P::OnClickMonsterSigularityList>("OnClickMonsterSigularityList");
  t.add<&P::OnClickMysteryDungeonActBossInMain>("OnClickMysteryDungeonActBossInMain");
  t.add<&P::OnClickMysteryDungeonEventStore>("OnClickMysteryDungeonEventStore");
  t.add<&P::OpenMysteryDungeonEventStore>("OpenMysteryDungeonEventStore");
  t.add<&P::OnClickMysteryDungeonMonsterReward>("OnClickMysteryDungeonMonsterReward");
  t.add<&P::moveMysteryDungeonMonsterReward>("moveMysteryDungeonMonsterReward");
  t.add<&P::OnClickMysteryDungeonStoreItem>("OnClickMysteryDungeonStoreItem");
  t.add<&P::OnClickInitMystery>("OnClickInitMystery");
  t.add<&P::OnClickMysteryRank>("OnClickMysteryRank");
  t.add<&P::OnClickMysteryRule>("OnClickMysteryRule");
  t.add<&P::OnClickMysteryRuleSearch>("OnClickMysteryRuleSearch");
  t.add<&P::DestroyMysteryDungeonRule>("DestroyMysteryDungeonRule");
}
