#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGirlStatePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlStatePart> = true;

// The owned-girl screens of the UI controller: the girl state screen with its skill pane,
// friendship enchantment, stat food and transcendence.
class ProcessButtonGirlStatePart {
 public:
  // Opens the state screen of owned girl `girlindex`; from the contest its close goes back there.
  void opengirlstate(int32_t girlindex, bool isMoveContest);
  void girlProfileLeft();
  void girlProfileRight();
  void updategirlstateskilltabonoff(int32_t girlindex);
  void opengirllevelup(int32_t girlindex);
  void ChangeGirlFriendshipSkillTab(std::string tab, int32_t girlindex);
  void CloseGirlSkillWindow(eng::ui::ObjectRef obj);
  void CloseGirlSkillWindow_Contest(eng::ui::ObjectRef obj);

  // The skill pane.
  void changegirlstatetabindex(int32_t tab, int32_t girlindex, bool clicked);
  void ReturnGirlSkill(std::string text);
  void SetReturnSkillMax(eng::ui::ObjectRef popup, std::string count, std::string dialogValue, std::string unit);
  void OnReturnCountChanged();
  // The return popup's input: typing copies the text to the count label and applies it.
  void BindReturnCountInput();
  void OnReturnInputChanged();
  void girlstateskillbook(int32_t unused);
  void ClickSkillBook(eng::ui::ObjectRef effect, std::string goodsKind);

  // Friendship enchantment and stat food.
  void ClickGirlStateItemFriendship(std::string girlIndex);
  void ClickGirlStateItemFriendship5(std::string girlIndex);
  void OpenInchantInfo(bool show);
  void ClickGirlFriendShipItem(eng::ui::ObjectRef row, int32_t position);
  void ClickFoodItem(eng::ui::ObjectRef row, int32_t position);
  // The stat food window over the state screen, opened by "FriendlyTap/BtnEatFood": it opens
  // on the food pane; ClickEatFood and ClickGirlFriendship switch its panes.
  void OpenGirlStatFood(int32_t girlindex);
  void CloseGirlStatFood();
  void ClickEatFood(int32_t girlindex);
  void ClickGirlFriendship(int32_t girlindex);
  void ClickEatFoodUpgradeTimes(int32_t choice, int32_t girlindex);
  void ClickEatFoodItem(std::string girlIndex);
  void UpdateEnchantCount();
  void SendEnchantAll();

  // Transcendence.
  void ClickTranscendenceAll(std::string girlIndex);
  void UpdateTranscendenceAll();
  // The ten-stone path's slider: the count from `min` in steps of `step`, kept inside the
  // slider's range (the slider set back); `min` without the popup.
  std::string GetUseTranscendenceAll_5000(std::string min, std::string step);
  void UpdateTranscendenceAll_5000(std::string min, std::string step);
  void ClickTranscendenceStep(int32_t direction);
  void SendTranscendence();
  void CloseTranscendence();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // The skill tab now shown; 0 rebuilds the pane on the next tab change.
  int32_t lastselectTab = 0;
  // The girl the enchantment and food panes show.
  int32_t girlFriendShipChoiceIndex = 0;
  // The enchantment list's goods rows and its choice (goods row 0 for none).
  std::vector<int32_t> girlFriendShipItem;
  int32_t girllevelupchoiceid = 0;
  int32_t lastChoiceIndex = 0;
  // The food list keeps its own rows and choice, so one pane never sends the other's item.
  std::vector<int32_t> foodItemRows;
  int32_t foodChoiceId = 0;
  int32_t foodLastChoiceIndex = 0;
  // The feeding multiple choice, 0 to 4.
  int32_t selectedFoodItem = 0;
  int32_t friendShipTutorialClickCount = 0;
  bool skillreddot = false;
  // The skill return popup and what its count multiplies.
  eng::Handle<eng::Object> returnPopup;
  std::string returnText;
  int32_t returnLevel = 0;
  int32_t returnUnit = 0;
  // The transcendence popup: the girl, the path and the most stones offered.
  eng::Handle<eng::Object> transcendPopup;
  int32_t transcendGirl = 0;
  bool transcendTens = false;
  int64_t transcendMost = 0;
  int64_t transcendStep = 1;
  // The enchant-many popup: the girl (as the request takes it), the items held, the count.
  std::string enchantGirl;
  int64_t enchantHeld = 0;
  int64_t enchantCount = 1;
};
