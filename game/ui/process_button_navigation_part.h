#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonNavigationPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonNavigationPart> = true;

// The small close, back and go-to handlers that buttons bind by name: a click sound and a
// screen switch, with a red-dot request, a guard or a follow-up screen where a screen needs
// one. A handler that acts on an object does nothing for a missing one.
class ProcessButtonNavigationPart {
 public:
  using UI_STATE = ProcessButtonCorePart::UI_STATE;

  // The click sound of the state (the plain click for the lobby, else `Button12`), then the switch.
  void ChangeUIClick(UI_STATE state);
  void ChangeUIWithSound(UI_STATE state, SoundType sound);
  // Destroys both objects that exist, after the click sound when asked.
  void OnClickDestroyObj(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, bool onButtonClick);

  // Closes of single screens.
  void CloseMyInfo();
  void CloseEventGirl();
  void OnClickCloseToWorldMap();
  void CloseDirtyFight();
  void CloseStudyRoom();
  void OnClickToDirtyFight();
  void OnClickToDirtyFightTotal();
  void CloseCookieMarket();
  void CloseRankingEventPlay();
  void CloseNoticeMessage();
  void CloseGirlDetail(eng::ui::ObjectRef obj, UI_STATE type, std::string actionvalue);
  void CloseGuildDungeon();
  void CloseGuildDonate();
  void cloaseSweetstoreMessage();
  void CloseAccessorySlot();
  // The supply closes to the lobby after `time` seconds, unless the guide mission waits for
  // the supply (a condition-3 mission short of its count): then nothing happens.
  void CloseSupply(float time);
  // Whether the current guide mission waits for the supply, so that its close does nothing.
  bool SupplyHeldByGuideMission() const;
  // The same once per controller, after 1 s.
  void CloseSupply_newTutorial();
  eng::Routine DelayCloseSupply(float time);

  // Leaving the world map: its scroll position is stored first. Nothing without the map.
  void ChangeUIWithWorldMapPosition(UI_STATE state);
  // To the state with the state itself as the one to go back to. Nothing without the map.
  void ChangeUIFromWorldMapPosition(UI_STATE state);

  // The title-defence reward popup and its close.
  void OnClickTitleDefenseReward();
  void OnCloseTitleRewardWindow();

  // Shortcuts to a store. The screen passed through is recorded as the one to go back to
  // without being built.
  void GoToFedex();

  // The fixed menu buttons.
  void BT_Lobby();
  void BT_relation();
  void SwitchInvenGirlFilter(int32_t filterType);
  void BT_item();
  void BT_upgrade();
  // To the world map, then the point store (the world map becomes the way back).
  void GoToPointStore();
  // To the lobby, then the diamond packages.
  void GoToLobbyStore();
  void BT_rebirth(std::string actionvalue);
  void BT_Introduction();
  void BT_NormalGirl();
  void BT_SpicialGirl();
  void BT_memorypieces();
  void BT_MyRealationship_addslot();
  void BT_layer_RewardList_Close();
  void BT_layer_GirlInfo();
  void BT_layer_NotEnoughMessage();
  void testclose(int32_t value);
  void OnWorldMap(bool on);
  bool checkdailycount(int32_t index) const;

  eng::Handle<eng::Object> testobj;
  // The tutorial close of the supply has run.
  bool isalready = false;

 private:
  // `ChangeUI(target)` as if `via` had been shown in between: the prelude records `via`
  // as the screen before, and only `target` is built.
  void ChangeUIVia(UI_STATE via, UI_STATE target);
};
