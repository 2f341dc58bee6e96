#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

struct ReplyHeader;

class ProcessButtonGirlMythPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlMythPart> = true;

// The myth girls: the entry popup, the summon screen with its group tabs and girl list, the
// summon panel and its popups, and the road from the confirmations through the power popup
// to the request and the result.
class ProcessButtonGirlMythPart {
 public:
  void OpenGirlMyth(int32_t group);
  void UpdateSubTypeGirlMyth(int32_t iMainGroup);
  void UpdateTypeGirlMyth(int32_t iMainindex);
  void OpenSkillDetail(std::string girlID);
  void OpenMythRull();
  // The friendship ("1") or skill explanation of a myth girl's bonus, with its base, rate and
  // total; no screen binds it, UI templates may.
  void OpenMythGirlInfoDesc(std::string stdType, std::string stdMainIndex, std::string strBase, std::string strRat,
                            std::string strTotal);
  void CloseMythPopup();
  void MythGirlOwned();
  void MythGirlFailed();
  void MythGroupOneLocked(eng::ui::ObjectRef popup);
  void MythOthersLocked();
  void SendSummonMythGirl(eng::ui::ObjectRef obj, std::string param);
  void ApplySummonHeader(const ReplyHeader& header);

  // The player's total power, and the same with the owned girls of sub-group
  // `withoutGirlSubGroup` left out ("" or "0": none) and `newGirlID` added at level 1.
  int64_t CalcMyHP();
  int64_t CalcMyHPWithoutGirlSubGroup(std::string withoutGirlSubGroup, std::string newGirlID);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
