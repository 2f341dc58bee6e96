#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/object_ref.h"

// The confirmation dialog: one question of a kind, with its pre-check and its answers.
class ProcessButtonAskPart {
 public:
  // FIXME: the kinds named so far; the confirmation road writes the whole list (0 to 154).
  enum class eAskType : int32_t {
    nickname = 23,
    exitgame = 39,
  };
  friend constexpr std::string_view ui_enum_name(eAskType) { return "ProcessButton::eAskType"; }

  // Seams: the dialog of the kind after `time` seconds; the kind's pre-check, then the dialog.
  void askpopup(eng::ui::ObjectRef obj, eAskType asktype, std::string param, bool bSound, float time);
  void askpopupcheck(eng::ui::ObjectRef obj, eAskType asktype, std::string param);
};
