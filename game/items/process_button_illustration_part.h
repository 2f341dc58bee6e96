#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/arg.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonIllustrationPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonIllustrationPart> = true;

// The illustration tab's card popup.
class ProcessButtonIllustrationPart {
 public:
  // The illustration tab's button: the pieces entry (id 190) is used, any card opens the card
  // popup at the selected position. A position past the list does nothing.
  void ClickUseInvenIlustration(eng::ui::ObjectRef obj);
  void OpenIllustration();
  void UpdatePopUpIllustration();
  // Pages to the position, wrapping at both ends and never onto the pieces entry.
  void ChangeIlustration(int32_t iSelectIndex);
  // The bonus text of a card: its skill's value for the copies held, then its description.
  static std::string IllustrationBonusText(int32_t illustrationId, int64_t count);
};
