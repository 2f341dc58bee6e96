#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/ui_state.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonChaosCubePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChaosCubePart> = true;

// The chaos cube (in the screens part's `ChaosCube`): tabs and pages of recipes, the page
// lock, the discount entries, the recipe view with its material slots and the make chain.
// Its memory is kept in the settings store: "chaoscube_bigtype", "chaoscube_subtype",
// "chaoscube_strindex", "chaoscube_mainDate" and "chaoscube_selectIndex" followed by the
// server label, and the viewed recipes under "chaoscube_clicked_List2" followed by the
// server label and the user id.
class ProcessButtonChaosCubePart {
 public:
  // The first chaos-cube recipe row that makes `link` of `kind` (1 item, 2 girl, 3 goods,
  // 4 title emblem); 0 when none or for link 0.
  int32_t FindChaosChaosCube(int32_t kind, int32_t link) const;
  int32_t LastBigType = 1, LastiType = 1;
  // The page lock of the page last shown: the ids made on it and how many open the next.
  std::vector<int32_t> LastCubeTabData;
  int32_t NextOpenCount = 0;
  // The discount entry in force for the recipe on show; "" when none.
  std::string adminCubeDiscountData;

  // A non-empty `actionValue` is the number of the state the close button returns to.
  void OpenChaosCube(std::string stdBigType, std::string stdType, bool onButtonClick, std::string actionValue);
  void CloseChaosCube(UI_STATE state);
  // Page `stdBigType` of tab `stdType` (empty: the last ones), then a recipe: value2 to value5
  // are the recipe view's link, id, position and highlighted index (empty value2: the first).
  void UpdateMainChaosCube(std::string stdBigType, std::string stdType, std::string stdUpdate, bool onButtonClick,
                           std::string value2, std::string value3, std::string value4, std::string value5);
  std::string IsAdminCubeDiscount(std::string cubeType, std::string makeValue) const;
  void GoToChaosChaosCube(int32_t iIndex, int32_t iType);
  // A recipe row's click: its dot and the viewed list, then the recipe view.
  void OnClickChaosCubeRecipe(std::string link, std::string id, std::string canMakeDot, int32_t position);

  // The recipe view. `stdUpdate` "0" rebuilds the slot objects; a satisfied slot whose chosen
  // copy is `particleIndex` is highlighted.
  void UpdateSubChaosCube(std::string strIndex, std::string mainDate, std::string selectIndex, std::string stdUpdate,
                          std::string particleIndex, bool onButtonClick);
  void OnClickSelectChaosCube(std::string mainDate, std::string stdSendPacket, std::string selectIndex,
                              std::string stdNumber, std::string stdItemName);
  // The result preview's detail: an item, goods, an emblem, an accessory or a girl.
  void OnClickChaosCubePreview(std::string type, std::string makelink);

  eng::Object* Build_ChaosCube(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
