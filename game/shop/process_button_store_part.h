#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonStorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonStorePart> = true;

// The store screen (menu slot 4) of the UI controller: its product tabs and normal-store
// sections, its package window, and the ways into it from other screens.
class ProcessButtonStorePart {
 public:
  // The product-menu tab and the normal-store section last shown.
  int32_t normalsotretype = 1;
  int32_t chargegoodstype = 1;

  // The store screen (menu slot 4): product-menu tab `input` 1 to 4; nothing while the store
  // is closed. `normalsotretype` keeps the tab, `chargegoodstype` the normal-store section.
  void loadstore(int32_t input);

  // Normal-store section 1 to 4 (any other value hides every section); stored always.
  void changestoretab(int32_t type);

  // The store tab buttons: the click sound, then that tab (or section).
  void OnClickStore(int32_t tab);
  void OnClickStoreTab(int32_t type);

  // The store record's redraw: the tab last drawn.
  void UpdateStore();

  // To the store at a tab and section (a charge button, the VIP grade store).
  void changestore(int32_t tab, int32_t subtab);

  // The lobby's crystal button: the store's crystal packs.
  void onClickLobbydia();

  // The store's package window on page 1 (daily), 4 (overall) or 5 (special pack); any
  // other page shows the frame alone. Rebuilt whole at each call.
  void UpdatePackagePage(int32_t page);

  // After a month-package purchase: the popup of the first month tier not held yet.
  void OpenMonthPackResult();

  // The store's close: to the state in `actionvalue`, or by the screen the player came from
  // (the event play screen, the lobby after the first-charge offer, PvP entered again after
  // the PvP lobby, else back to that screen).
  void BindStoreClose(eng::Object* close, const std::string& actionvalue);

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_store(std::string actionvalue);
  eng::Object* Build_darkstonestore(std::string actionvalue);

  // The store screen while it is open, else null.
  eng::Object* StoreScreen();

 private:
  void LoadNormalStore(eng::Object& store);
};
