#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonPopupPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPopupPart> = true;

// The shared ways of closing screens and popups: the tear-down before every screen switch,
// the numbered and general close handlers, the rule and layer popups, and the message box's
// default close. Closing destroys the object and leaves its reference as it is; a destroyed
// object counts as closed and closing it again does nothing.
class ProcessButtonPopupPart {
 public:
  enum class UI_LAYER_STATE : int32_t {
    none = 0, GirlInfor = 1, NotEnoughMessage = 2, searchpopup_ask = 3, searchpopup_waiting = 4,
  };
  friend constexpr std::string_view ui_enum_name(UI_LAYER_STATE) { return "ProcessButton::UI_LAYER_STATE"; }

  // Destroys every screen the switch closes, in a fixed order (and the mystery-dungeon
  // battle's two screens when that battle exists).
  void DestroyObjects();
  // The fields `DestroyObjects` closes, in its order.
  using ScreenField = eng::Handle<eng::Object> ProcessButtonScreensPart::*;
  static std::span<const ScreenField> TearDownList();
  // Clears the item-upgrade selection and closes the upgrade screen.
  void inititemupgrade();

  // Closes one popup by number: 1 the main mission, 2 the killing-time content, 3 the level
  // and grade-up reaction, 4 the event package item, 5 the guild contribution; others nothing.
  void deletepopup(int32_t value);
  // The same, then the lobby's tutorial pointer is refreshed on the next frame.
  void deletepopup_updateLobbyEffect(int32_t type);
  // `deletepopup(value)` after `time` seconds.
  void DelayDeletePopup(int32_t value, float time);
  // The general close handler, with the follow-ups of the popup being closed.
  void deletepopupobj(eng::ui::ObjectRef obj);
  // The plain close: the click sound when asked, then the object destroyed.
  void DestroyGameObject(eng::ui::ObjectRef obj, bool onButtonClick);
  // A rule (help) popup from the template at the path; its "Back" closes it and takes the back key.
  void OpenRule(std::string stringPath);
  // The message box's default close: click sound, box destroyed, back key on.
  void Onclick_close();
  // Whether the message box slot holds a live popup.
  bool IsShowPopup() const;
  // Closes both layer popups, then opens the girl-info layer (1) or the not-enough message (2).
  void ChangeLayerUI(UI_LAYER_STATE state, ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param);
  // The reward list popup of '&'-entries (goods kind and amount joined by '_') with a
  // title; nothing for an empty list.
  void OpenPopupRewardAll(std::string stdAll, std::string Title);

 private:
  eng::Routine DelayDeletePopupRoutine(int32_t value, float time);
};
