#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPackageSwitchesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPackageSwitchesPart> = true;

// The server's package switches the lobby menu and the package windows read.
class ProcessButtonPackageSwitchesPart {
 public:
  // The server's package switches ('#' fields of `admin_realpantipackage`, the cube
  // discounts, the always-on package), read afresh at each call against the device clock
  // and this server's number. Empty or malformed settings read as closed (false or the
  // empty text); server ranges are "from:to".
  bool isAdminRealPantiPackage(int32_t entry) const;
  // The panti red dots: the field's first ','-value is 1.
  bool isAdminRealPantiReddot(int32_t entry) const;
  bool isAdminMiniPackage(int32_t entry) const;
  bool isAdminLobbyTotalPackage(int32_t row) const;
  std::string AdminLobbyTotalPackage(int32_t row) const;
  // The open discount entry, its icon name in `iconName`; empty text when none is open.
  std::string AdminCubeDiscount(std::string& iconName) const;

  // Whether the player already holds a limited reward: of the mini package's bonus table
  // (`type` is not read), of the package the lobby entry for `row` sells.
  bool IsHavePantiCheck(int32_t type);
  bool isAdminLobbyTotalItemCheck(int32_t row);
  // True while the always-on package is closed (system row `AlwaysPackage`).
  bool getPurchaseEventCloseByData_AlwaysPackage();
};
