#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSetupPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSetupPart> = true;

// The options screen: the account's switches through the server, the sound channels, the
// local-push consent, coupons, the scene replay, logout and the reload in another language.
class ProcessButtonSetupPart {
 public:
  // The coupon popup (under the options screen, so it goes with it) and the scene replay.
  eng::Handle<eng::Object> SetupCouponObj, ScenarioPopupObj;

  eng::Object* Build_setup(std::string actionvalue);
  // Shows the switches of the open screen and applies the sound switches.
  void UpdateSetup();
  // Flips option i (counted from 0) of `binary_setup` through the server.
  void setupmode(int32_t i);
  void setLocalPush();
  void SetupCoupon();
  void CloseSetupCoupon();
  void SendCoupon();
  void OnClickScenarioBtn();
  void CloseScenarioPopup();
  // A scene item's replay, and its cover while the scene is still locked.
  void ReplayScenario(int32_t tutorialType);
  void ScenarioLocked(std::string name);
  void SetupLogout();
  void SetLanguage(std::string language);
  void setupOnDayEventPush();

  // The characters a coupon may hold: A-Z, a-z, 0-9.
  static bool CouponText(const std::string& text);
  // `binary_setup` padded with '0' to hold position i, and the value that flips it.
  static std::string FlipValue(const std::string& flags, int32_t i);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  eng::Routine ReloadTitle();
};
