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

class ProcessButtonDirtyFightLeaguePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDirtyFightLeaguePart> = true;

// The dirty-fight league around the duel, in both leagues (the `Total` twin is the
// cross-server one): the news and ranking requests and the cross-server entry screen; the
// challenges and the rank rewards have their own parts.
class ProcessButtonDirtyFightLeaguePart {
 public:
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

  // The cross-server history popup of the main-info record; a newer one replaces it.
  eng::Handle<eng::Object> DirtyFightTotalHistoryObj;

  // Rule popups, news, the automatic history refresh, rankings and their closes.
  void OnClickDirtyFightTotalEnterRule();
  void OnClickDirtyFightNews();
  void OnClickDirtyFightTotalNews();
  void OnClickNewsTab(std::string tabIndex);
  void OnClickNewsTabTotal(std::string tabIndex);
  void OnClickDirtyFightNewsTab(int32_t index);
  void OnClickDirtyFightHistoryAutoUpdate();
  void OnClickDirtyFightRankingInfo(std::string stdWeek);
  void OnClickDirtyFightTotalRankingInfo(std::string stdWeek);
  void OnClickDirtyFightTotalRankingInfoInEnter(std::string stdWeek);
  void OnClickDirtyFightTotalLastHistoryInEnter();
  void OnClickDirtyFightRankClose();
  void OnClickDirtyFightTotalRankClose();
  void OnClickDirtyFightTotalRankCloseInEnter();
  void DestroyDirtyFightLastRanking(eng::ui::ObjectRef obj, bool onButtonClick);

  // The cross-server entry screen (the 215 reply's fields 3 to 6) and its window's dates.
  void EnterDirtyFightTotal(std::string isEnter, std::string sumCapital, std::string rankList, std::string enterDays);
  void GetDirtyFightTotalDate(std::string enterDays, std::string& first, std::string& last);
  void OpenDirtyFightTotalPvP();

 private:
  void News(bool total);
  void NewsTab(bool total, const std::string& tabIndex);
};
