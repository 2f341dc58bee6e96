#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_part_trait.h"

struct UIStateCase;

class ProcessButtonSwitchPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSwitchPart> = true;

// The screen switch: every change of screen goes through `ChangeUI`, which tears the shown
// screen down, remembers it, runs the build of the asked state (the feature's, found in the
// case table of game/ui/ui_state_cases.cpp) with its shared endings, and records the state.
// The lobby (state 10) is built here, by code that lives with the lobby
// (game/lobby/lobby_screen.cpp).
class ProcessButtonSwitchPart {
 public:
  using UI_STATE = ProcessButtonCorePart::UI_STATE;

  // Switches to `state`; the action value goes to the state's build. States outside 1 to
  // 131 only tear down and are recorded. A switch asked for inside a build (a nested switch)
  // records its own state: the outer switch then runs neither its endings nor its tail. A
  // switch to a state with the action value whose build already runs twice in the chain is
  // refused and logged.
  void ChangeUI(UI_STATE state, std::string actionvalue);
  // The switch with the given case in place of the table's (null: no build); `ChangeUI`
  // runs it with the table's case. Tests drive it with cases of their own.
  void SwitchUI(UI_STATE state, const UIStateCase* entry, std::string actionvalue);
  // The shown state becomes `LastUIState`; the store shown twice in a row gives the lobby
  // instead, so that closing the store never leads back to it.
  void RememberShownState();
  // `ChangeUI` after `time` seconds (0: the next frame).
  void DelayChangeUI(UI_STATE state, float time, std::string actionvalue);
  eng::Routine delaymenuui(float time, UI_STATE state, std::string actionvalue);
  // The button form: the click sound, then the switch on the next frame; the first-charge
  // state opens its offer over the shown screen instead.
  void delayChangeUI(eng::ui::ObjectRef clicked, UI_STATE state, std::string actionvalue);
  // The daily-reward tab builds its board; the other tabs need nothing here.
  void changeMenu(ProcessButtonCorePart::eMenuTap tab);

  // The lobby state: its entry requests, then the lobby build. Returns the lobby root.
  eng::Object* Build_lobby(std::string actionvalue);

  // Counts the switches begun; a build that switched again is told apart by it.
  uint64_t uiSwitchSerial = 0;
  // The states, with their action values, whose builds are running. A build that keeps
  // asking for itself (a tab switch finding no screen when the template is missing) is
  // refused rather than recursing until the stack runs out.
  std::vector<std::pair<UI_STATE, std::string>> uiBuilding;

 private:
  // The lobby build proper, after the entry requests.
  void BuildLobby();
  // The one owed popup of this entry (a VIP level-up, a new girl) or the exit question.
  void OpenLobbyPopup();
  // The main girl's picture on "Girl/Girl" by `maingirlindex`.
  void SetLobbyGirl(eng::Object& lobby);
  void SetLobbyBackground();
  // The tutorial or first-entry popups; returns false when the mission refresh (step 13)
  // is to be skipped.
  bool LobbyTutorials(int64_t guideId, int64_t guideCount);
  void SendLobbyRequests(int64_t guideId);
};
