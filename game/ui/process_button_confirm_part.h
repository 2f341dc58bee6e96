#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/object_ref.h"

// The confirmation road's entry: `askpopupcheck` runs a kind's client-side checks, then
// refuses with a message, acts at once or opens the confirmation dialog.
// FIXME: seam. The confirmation dialog is not built yet; only the kind that the automatic
// dates ask for is named here.
class ProcessButtonConfirmPart {
 public:
  enum class eAskType : int32_t { dategogo = 12 };
  friend constexpr std::string_view ui_enum_name(eAskType) { return "ProcessButton::eAskType"; }

  // Seam.
  void askpopupcheck(eng::ui::ObjectRef obj, eAskType asktype, std::string param);
};
