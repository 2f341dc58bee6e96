#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonBackgroundPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonBackgroundPart> = true;

// The lobby background popup: the owned backgrounds, a preview behind the main girl, the
// expiry and effect of the previewed one, and the choice sent to the server.
class ProcessButtonBackgroundPart {
 public:
  eng::Object* Build_BackGround(std::string actionvalue);
  // Builds the popup again, previewing background `iSelect` (`GameManager::ChangeBackground`).
  void ShowBackground(int32_t iSelect);

  void ClickBackground(int32_t id);
  void SelectBackground();
  void BackgroundLeft();
  void BackgroundRight();
  void CloseBackground();

  // The girl id the preview shows for `maingirlindex`; 30 when it names no owned girl.
  static int32_t PreviewGirl(int64_t maingirlindex);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  void Step(int32_t by);
  int32_t previewed = 0;
};
