#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPicnicPagePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPicnicPagePart> = true;

// The picnic's main page on the UI controller (picnic/picnic_main_page.cpp).
class ProcessButtonPicnicPagePart {
 public:
  // Its build, paging and 5 s refresh, the opening of a tent with its trap choice. `tentData`
  // is the tent and the kind ("0" normal, "1" power tent) joined by ','.
  eng::Handle<eng::Object> TentTrapPopupObj;
  eng::RoutineRef TentRoutine;
  void OnClickPicnicPageButton(int32_t dir);
  eng::Routine UpdateTentMainPage(float waitTime);
  void OnClickTentReady(std::string tentIndex);
  void OnClickReady(std::string tentData);
  void SetTentTrap(std::string tentData);
  void OnClickTentTrapSit(eng::ui::ObjectRef obj, int32_t index);
  void OnClickTentTrapOK(std::string tentData);
  void OnClickTentTrapCancel();
  void OnClickCloseTentSelectPopup();
  void ClosePicnic();
  // The page records' steps: the start of a page, one tent card (false when the record
  // cannot be applied) and the end of a page with its number.
  void PicnicPageStart();
  bool PicnicPageTent(std::string_view data);
  void PicnicPageEnd(std::string page);
  // Sends the page request for the page stored for the account (1 when none is).
  void SendStoredPicnicPage(bool sound);
  void OpenPicnicUI();

  static void BindPicnicHandlers(eng::ui::Handlers<ProcessButton>& table);
};
