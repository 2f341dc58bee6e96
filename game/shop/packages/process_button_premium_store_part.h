#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/request_kinds.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/ui_state.h"

class ProcessButtonPremiumStorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPremiumStorePart> = true;

// The premium store of the UI controller: its pages and tabs, the panti offers drawn in it
// and the admin lobby package.
class ProcessButtonPremiumStorePart {
 public:
  // The lobby's package entries, which the premium store's tabs and the lobby read.
  std::vector<std::string> LobbypackageList;

  // The server-configured package entry the admin package popup shows.
  std::string stdAdminLobbyPackage;

  // The admin lobby package of `stdAdminLobbyPackage` ("start_end_type_firstRow"), and its
  // redraw after a purchase; three fields or fewer redraw the premium store's page instead.
  void OpenAdminPackage();
  void UpdateAdminPackage();

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_AdminPackage(std::string actionvalue);

  // The premium store's pages; the name of a value is also its seen-marker suffix.
  enum class PackagePage : int32_t {
    None = 0, DailyPack = 1, specialdailypackage1 = 2, specialdailypackage2 = 3, TotalPack = 4, SpecialPack = 5,
    DailyPanty = 6, GoodPanty = 7, StrongPanty = 8, eventPackage = 9, diaPackage = 10, friendshipPackage = 11,
    darkPackage = 12, legendPackage = 13, piecePackage = 14, cubePackage = 15, SubEventRotationPackage = 16,
    max = 17,
  };
  friend constexpr std::string_view ui_enum_name(PackagePage) { return "ProcessButton::PackagePage"; }

  // The tab position of each page the open premium store shows, and the page shown last.
  std::map<PackagePage, int32_t> PackageForPage;
  PackagePage buyPackage = PackagePage::None;

  // The premium store (`lightpackageobj`) rebuilt with its tabs, showing `page` (None: the
  // first tab; a page without a tab shows the first tab too). `actionValue` is a
  // `UI_STATE` number the close returns to, or empty for closing the popup alone.
  void UpdateLightPackage(PackagePage page, std::string actionValue);

  // One page of the open store; nothing while it is closed.
  void updatelightpackage_main(PackagePage page);

  // Fills a three-product block from billing rows `originIndex` to `originIndex` + 2;
  // true when all three are bought out. Missing products and slots are skipped.
  bool OpenBillingPanti(eng::Object* PurchaseEventObj, int32_t originIndex, ::UI_STATE currentState,
                        std::string actionValue);

  // The panti offers: the five kinds sharing one popup, and the mini package. `bUpdate`
  // refreshes the open rows in place (a claimed row is covered 0.7 s later), else they
  // are rebuilt. Nothing while the kind's popup is closed.
  void UpdateRealpantiUpdate(bool bUpdate, int32_t originIndex, PurchaseEvent currentPackage);
  void UpdateMiniPantiUpdate(bool bUpdate, int32_t originIndex);

  // A bonus row's claim (`index` = table row - 1).
  void OnClickRealPantiSubProduct(int32_t index, Totalpacket_type packetType);
  void OnClickMiniPantiSubProduct(int32_t index);
};
