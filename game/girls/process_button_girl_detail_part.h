#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGirlDetailPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlDetailPart> = true;

// The girl detail screen: any girl of the girl table, owned or not, with her pictures,
// reaction, voice, link, template skills and arrows to her type variants.
class ProcessButtonGirlDetailPart {
 public:
  using UI_STATE = ProcessButtonCorePart::UI_STATE;

  // The type variants of a girl as [rich, manner, sexy]: herself in her own type's slot,
  // 0 where there is none; [0, 0, 0] for a girl whose type is not 1 to 3.
  static std::array<int32_t, 3> LoadtargethaveGirl(std::string girlID, std::string girltype,
                                                   std::string mainGirlID);
  // The arrows' neighbours of a girl among her variants in the order rich, manner, sexy;
  // 0 for a side that has none.
  struct Neighbours {
    int32_t left = 0;
    int32_t right = 0;
  };
  static Neighbours LoadtargetGirl(int32_t girlID);

  // Fills the detail screen, creating it when none is open.
  void LoaddataGirlDetail(int32_t id, int32_t costumeID, UI_STATE returnui, std::string actionValue);
  void ClickGirlPicture(int32_t id);
  void ClickGirlReaction(int32_t id);
  void updategirldetailstateskilltabonoff(int32_t girlID);
  void changegirldetailstatetab(int32_t tabIndex, int32_t girlID);
  void CloseGirlDetailPopUpSpecialGirlEvent();
  void CloseGirlDetailPopUpGacha();
  // The silhouette and the uncollected reaction: the album's refusal box.
  void ShowGirlDetailLocked();

  // A skill's value text on the detail screen at the shown level (0 for a passive skill,
  // else 1); empty when the skill's `addtype` is neither 1 nor 2.
  static std::string GirlDetailSkillValue(int32_t skillId);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // The album tutorial's girl and its one-time effects.
  int32_t selectedTutorialFaceGramGirl = 0;
  bool OneMoreEffectPicture = false;
  bool OneMoreEffectReaction = false;
  bool girlTutorialeffectOpen = false;
};
