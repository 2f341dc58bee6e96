#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonWaitingPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonWaitingPart> = true;

// The waiting popup: a short progress popup before some requests, by kind. The kind's row
// (wait_kind_rules.h, written by the feature that owns it) picks the text, the duration,
// the template and what happens when the wait is over (most kinds send a request then;
// eight only cover a request their caller has sent already). One wait
// at a time: a second one while a popup is open is dropped. The popup holds the back key
// while it is open (`ModalHold`), as does the ranking screen's loading popup.
class ProcessButtonWaitingPart {
 public:
  enum class eWaitingType : int32_t {
    none = 0,
    eWaitingtype_entersearchchoice = 1,
    eWaitingtype_girldate = 2,
    eWaitingtype_killing_search = 3,
    eWaitingtype_Killing_facegram = 4,
    eWaitingtpye_Killing_property = 5,
    itemupgrade = 6,
    gachaitem = 7,
    gachaitem10 = 8,
    chaoscubemake = 9,
    dirtyFightGirlReselect = 10,
    girlstateitemfriendshipAll = 11,
    useGoodsAll = 12,
    huntingAll = 13,
    pvpTotal = 14,
    useGoodsCountAll = 15,
    mysteryDungeonSearch = 16,
    dirtyFightTotalGirlReselect = 17,
    dateOnce = 18,
    summonmythgirl = 19,
    accessorycompose = 20,
    Scout = 21,
    mysteryDungeonSummonActBoss = 22,
    pvp = 23,
  };
  friend constexpr std::string_view ui_enum_name(eWaitingType) { return "ProcessButton::eWaitingType"; }

  // The wait under way: its duration in seconds, the gauge counter (0.01 a gauge tick),
  // its kind and its ','-separated parameter.
  float waitingTime = 0;
  float baseGageValue = 0;
  eWaitingType waitType = eWaitingType::none;
  std::string waitParam;

  // Opens a wait of that kind; nothing while a waiting popup is open.
  void waitingpopup(eWaitingType waitingtype, std::string param);
  // A routine, not yet started: waits `time` seconds, closes the popup (if a reply has not
  // already) and runs the kind's end action. `waitingpopup` starts it.
  eng::Routine watingStart(float time, eWaitingType type, std::string param);
  // One step of the gauge, run by a repeating timer every 0.01 s while the popup is open.
  // A wait of length 0 shows a full gauge.
  void waitingGage();
  // Closes the waiting popup when one is open; the wait's end action still runs.
  void DestroyWaitingPopupObj();
  // A routine that no screen starts: after `time` seconds, for the punish kind while the
  // killing-time screen is open, plays its punish tweens back and shows "Message".
  eng::Routine afterwating(float time, eWaitingType type, std::string param);
  // The duration of a kind's wait (`dateOnce`: 5 s, or a fifth of a second per found girl
  // when that is longer).
  float WaitingDuration(eWaitingType type) const;

  // The ranking screen's loading popup "PopUp/Loading" with a random girl and a 2.5 s
  // gauge; nothing while one is open.
  void Loading();
  // A routine, not yet started: closes the loading popup after 2.5 s.
  eng::Routine delayLoading();

 private:
  void RunWaitEnd(eWaitingType type, const std::string& param);

  ScreenParts waitingParts;
};
