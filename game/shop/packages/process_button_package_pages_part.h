#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPackagePagesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPackagePagesPart> = true;

// The package pages of the UI controller: the rotation, power month, growth power and zero
// packages.
class ProcessButtonPackagePagesPart {
 public:
  // The shop records' redraws, each of its page.
  void buyAfterPowerMonthPackage();
  void updateLobbyRotationPackage();
  void UpdateSubEventRotationPackage();
  void UpdateGrowthPowerPackage();
  void SetZeroPackageDia();
  void SetZeroPackageCash();

  // The growth package tab to open for the claimed steps in `claimed` (the player's
  // `GrowthPowerPackage` text, "tab#step*step&..."): the first entry's tab with a step at
  // "0", else the first candidate (table order) whose entry is not fully claimed; 0 for none.
  static int32_t GrowthPackageTab(const std::string& claimed, std::vector<std::string> candidates);

  // Whether this server's number lies in the power month offers' range ('#'-field 8 of
  // `admin_specialPricePackageData`, "first,last"); `openWithoutRange` admits every server
  // when a bound is missing or below 1.
  static bool PowerMonthServerAdmitted(const std::string& packageData, bool openWithoutRange);

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_RotationPackage(std::string actionvalue);
  eng::Object* Build_PowerMonthPackage(std::string actionvalue);
  eng::Object* Build_SubEventRotationPackage(std::string actionvalue);
  eng::Object* Build_GrowthPowerPackage(std::string actionvalue);
  eng::Object* Build_ZeroPackageDia(std::string actionvalue);
  eng::Object* Build_ZeroPackageCash(std::string actionvalue);

  // The rotation package page (`LobbyRotationPackageObj`) and its two count-downs.
  bool isWaitingRotationTime = false;
  std::string RotationPackageTime, RotationPackageSpeciallTime, LobbyRotationPackageType;
  void SetRotationPackageData();
  void UpdateRotationPackageRemainTime();
  void UpdateRotationPackageSpecialRemainTime();
  void OpenSubEventRotationPackage(std::string originIndex);

  // The power month page (`PowerMonthPackageObj`): the tier to buy next (0 to 2, or -1),
  // and the page of tier `i` (any other tier goes to the lobby).
  int32_t getPowerMonthIndex(bool noPower);
  void OpenPowerMonthPackage(int32_t i);

  // The growth power page (`GrowthPowerPackageObj`) of one package type, and the
  // neighbour types its arrows open (0: none).
  int32_t iGrowthTabType = 0, iProTab = 0, iProNextTab = 0;
  void OpenGrowthPowerPackage(int32_t TabType, std::string actionValue);

  // The power the page measures steps by: the highest power when it is 1 or more, else the
  // rank point. Build and redraw both read it.
  int64_t GrowthPagePower() const;

  // The zero packages (`ZeroPackageObj`): part "1" (diamond offers) or "2" (cash).
  void OpenZeroPackage(std::string type);
  void OpenZeroPackageDiaList();
  void BuyZeroPackageDia(std::string priceType, std::string priceValue, std::string index, std::string packageIndex);
  void ChangeZeroPackageDia(std::string priceType, std::string priceValue, std::string index,
                            std::string packageIndex);
  void ChangeZeroPackageDiaAll(std::string priceType, std::string priceValue);
  void OpenZeroPackageCashDetailPopup(std::string texture, int32_t packageIndex);
  void UpdateZeroPackageDia();
  void UpdateZeroPackageCash();
};
