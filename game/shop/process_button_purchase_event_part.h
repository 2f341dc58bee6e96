#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPurchaseEventPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPurchaseEventPart> = true;

// The purchase-event offers of the UI controller: the daily queue of package popups, one
// popup opened on its own, their fill and close, and the screens that open them.
class ProcessButtonPurchaseEventPart {
 public:
  // The purchase-event offers. `OpenPurchaseEvent` builds every offer due today hidden and
  // shows the lowest kind; `ClosePurchaseEvent` closes one and shows the lowest other built
  // one 0.3 s later; `ClosePurchaseEventAll` closes them all and shows none.
  // `OpenPurchaseEventSelect` opens one kind on its own (closing the others at once).
  void OpenPurchaseEvent();
  void OpenPurchaseEventSelect(PurchaseEvent kind, std::string packageData);
  void ClosePurchaseEvent(PurchaseEvent kind);
  void ClosePurchaseEventAll();

  // The dismiss-for-today button: the dismissal stored for the device, then the close.
  void OnCheckPurchaseEvent(PurchaseEvent kind);

  // Dismissed today; bought out; switched off by the server's switch string.
  bool IsPurchaseEventCheck(PurchaseEvent kind);
  bool IsPurchaseAlreadyBuy(PurchaseEvent kind);
  bool IsPurchaseEventClosebyServer(PurchaseEvent kind);

  // Shows the built popup of `Index` after 0.3 s; nothing when it is gone by then.
  eng::Routine RoutineActivePurchase(PurchaseEvent Index);

  // The open popup of a kind, or null (also before any offer was built).
  eng::Object* GetPurchaseEventArray(PurchaseEvent kind);

  // Shows or hides `obj` in turn; `iCheck` is not read.
  void OnClickSetActive(eng::ui::ObjectRef obj, int32_t iCheck);

  // Fills the open popup of `kind` (`isCheck`: opened by the daily queue, so the
  // dismiss-for-today button may show); a refill redraws counts and sold-out marks and
  // keeps one binding per button. Nothing while the popup is closed.
  void SetPurchaseEventObj(PurchaseEvent kind, bool isCheck);

  // Set from the month pack's turn to the special-price offer until the next frame: an ended
  // offer asks for the month pack again, which must not turn to the same offer a second time.
  bool specialMonthOfferAsked = false;

  // The count-downs of the lunch, ramen and udon popups (repeating timers by these names):
  // the time left until today's sale-end hour; each cancels itself once its popup is gone.
  void UpdateLunchPackageTime();
  void UpdateRamenPackageTime();
  void UpdateUdonPackageTime();

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_monthevent(std::string actionvalue);
  eng::Object* Build_montheventS(std::string actionvalue);
  eng::Object* Build_firstcharge(std::string actionvalue);
  eng::Object* Build_GoodPantiPackage(std::string actionvalue);
  eng::Object* Build_BadPantiPackage(std::string actionvalue);
  eng::Object* Build_StrongPantiPackage(std::string actionvalue);
  eng::Object* Build_LunchPackage(std::string actionvalue);
  eng::Object* Build_RealPantiPackage(std::string actionvalue);
  eng::Object* Build_RamenPackage(std::string actionvalue);
  eng::Object* Build_UdonPackage(std::string actionvalue);
  eng::Object* Build_dailyPantiPackage(std::string actionvalue);
  eng::Object* Build_ThanksgivingPackage(std::string actionvalue);
  eng::Object* Build_chaoscubepackage(std::string actionvalue);
  eng::Object* Build_PurePantiPackage(std::string actionvalue);
  eng::Object* Build_TPantiPackage(std::string actionvalue);
  eng::Object* Build_PeperoPackage(std::string actionvalue);
  eng::Object* Build_SilverPantiPackage(std::string actionvalue);
  eng::Object* Build_MiniPantiPackage(std::string actionvalue);
  eng::Object* Build_CubeDiscount(std::string actionvalue);
  eng::Object* Build_ResetPackage(std::string actionvalue);
  eng::Object* Build_AlwaysPackage(std::string actionvalue);
  eng::Object* Build_CopperPantiPackage(std::string actionvalue);
};
