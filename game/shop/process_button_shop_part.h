#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonShopPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonShopPart> = true;

// The shop's shared part of the UI controller: its handler tables and the package checks
// that several offers read.
class ProcessButtonShopPart {
 public:
  // The limited-reward test of the billing row `index` and the two after it.
  bool IsHaveLobbyCheck(std::string index);

  // The `id` of today's `dailymissionTemplate` row of a mission type (device clock), or "0".
  std::string GetDailymissionindex(int32_t typeindex);
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
  static void BindPackagePageHandlers(eng::ui::Handlers<ProcessButton>& table);
};
