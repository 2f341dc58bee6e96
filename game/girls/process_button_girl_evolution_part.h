#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}
struct ReplyHeader;

class ProcessButtonGirlEvolutionPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlEvolutionPart> = true;

// Evolution, awakening and upgrade of owned girls: the checks, the two windows and the
// two-tap result screen. The candidate and choice lists live in the girls state
// (`girlevolutionlistindex`, `girlUpgradeList`), which the confirmations read.
class ProcessButtonGirlEvolutionPart {
 public:
  // The "Upgrade" button of an owned girl's inventory row: the checks in order (level,
  // team, study seat, grade), then the awakening window or the evolution question.
  void GirlEvolutionAskPopup(eng::ui::ObjectRef item, int32_t girlIndex);
  void GirlObjClose(eng::ui::ObjectRef close);
  void CheckGirlEvolution();
  void girlevolutionchoice(int32_t girlIndex);
  void GirlUpgradeChoice(int32_t girlIndex);
  void GirlUpgradePopup(eng::ui::ObjectRef obj, int32_t girlIndex);
  void OpenGirlUpgrade();
  void OnClickEvolutionGirlAll();
  void CloseGirlEvolveResult();
  // Resets the selection and destroys the open window.
  void initgirlevolution();
  // The result screen of an evolution or awakening, for the girl now at `girlIndex`.
  void ShowGirlEvolveResult(int32_t girlIndex);
  // The reply header of `PT_evolution`.
  void ApplyEvolutionHeader(const ReplyHeader& header);

  // Whether an owned girl may be spent as material or sent away: not locked, not in a
  // team, not studying.
  static bool FreeGirl(int32_t girlIndex);

  // Seam: the item evolution's result (the item screens own it).
  void afterevolution(int32_t itemIndex);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  int32_t girlevolutionOrgIndex = 0;
  int32_t girlevolutionMaterialIndex = 0;
  int32_t girlLastChoiceIndex = 0;
  bool isGirlLastChoice = false;
  eng::Handle<eng::Object> girlevolutionobj;
  // The inventory row whose "Upgrade" button the evolution question disabled.
  eng::Handle<eng::Object> evolutionItem;

 private:
  void RefreshAwakening();

 public:
  // A girl's portrait or full item: picture, stars, name and "+" level.
  void FillGirlItem(eng::Object* item, int32_t girlIndex, int32_t shownLevel);
};
