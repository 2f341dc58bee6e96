// The stepped counts of the quantity popup: the guild scout's transfer cost and the boss
// power-up's materials.
#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/items/process_button_stepped_counts_part.h"
#include "game/data/text_fields.h"
#include "game/items/use_count.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/worldmap/process_button_stored_choices_part.h"

namespace {

// Turns the position of the quantity popup's slider into counts that move in steps. The guild
// scout uses a fixed step and even counts, while the power-up takes its step from the materials
// one use costs; both go through SteppedCount, which may also move the slider. For the power-up,
// ClickCountDimentionCrackPowerUp opens the popup and fills powerUp, UpdateInitforPowerUP then
// sets range, slider callback and buttons, and PowerUpUse reads the slider once more to send the
// request. The slider is the only place the chosen count is held, so it must be read while the
// popup still exists.
constexpr int64_t kScoutStep = 50;

// Gives null both when no quantity popup is open and when it has no gauge, so each caller tests
// the result before using it.
eng::ui::ProgressBar* Slider(ProcessButton& ui) {
  eng::Object* popup = PvpStateOf(ui).UseCountCheck.get();
  return popup != nullptr ? popup->find<eng::ui::ProgressBar>("GageBorder/Gage") : nullptr;
}

// The count at the slider for counts min - 1 + step × j, clamped to [min, last]; the slider
// moves to the end or the first step when clamped.
int64_t SteppedCount(eng::ui::ProgressBar& bar, int64_t min, int64_t step, bool even) {
  // The slider has one step more than its highest count: 101 steps mean a last count of 100. The
  // lower limit of 1 keeps the range from being empty.
  const int64_t last = std::max(bar.steps() - 1, 1);
  // With min 1, step 10 and last 100 there are 99 / 10 + 1 = 10 groups, each 0.1 wide. A slider at
  // 0.35 lies past three whole groups, so the count is 0 + 10 × 3 = 30.
  const int64_t groups = std::max<int64_t>((last - min) / step + 1, 1);
  const double w = 1.0 / static_cast<double>(groups);
  int64_t count = (min - 1) + step * static_cast<int64_t>(static_cast<double>(bar.value()) / w);
  // An odd count goes up by one, as 51 to 52 with a min of 2. This has to come before the clamp,
  // because rounding up can carry the count past last.
  if (even && count % 2 != 0) ++count;
  if (count > last) {
    count = last;
    bar.set_value(static_cast<float>(w * static_cast<double>(last + 1)));
  }
  // A slider at the far left yields min - 1. The count is lifted to min and the slider moved to
  // the first group, so the two agree again.
  if (count < min) {
    count = min;
    bar.set_value(static_cast<float>(w));
  }
  return count;
}

}  // namespace

// A Min that is unreadable or below 1 counts as 1. Without a slider the text of Min is handed back
// unchanged.
std::string ProcessButtonSteppedCountsPart::GetUseCountAllforGuildScout(std::string Min) {
  eng::ui::ProgressBar* bar = Slider(ControllerOf(*this));
  if (bar == nullptr) return Min;
  return std::to_string(SteppedCount(*bar, std::max<int64_t>(net::Int64Or(Min, 1), 1), kScoutStep, true));
}

void ProcessButtonSteppedCountsPart::UpdateUseCountAllforGuildScout(std::string Min) {
  ProcessButton& ui = ControllerOf(*this);
  const eng::ui::ProgressBar* bar = Slider(ui);
  if (bar == nullptr) return;
  // Reading the count can move the slider as well, because SteppedCount pulls it back into range.
  const std::string count = GetUseCountAllforGuildScout(Min);
  ui::SetLabelAt(PvpStateOf(ui).UseCountCheck.get(), "GoodsNumber",
                 count + " / " + std::to_string(bar->steps() - 1));
}

void ProcessButtonSteppedCountsPart::ClickCountDimentionCrackPowerUp(std::string stdGoodsId, std::string stdMaxCount,
                                                                     std::string girlindex, std::string isUseAll,
                                                                     std::string materialCount,
                                                                     std::string PowerUpMaterialType, bool isOnePunch) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = use_count::CreateUseCount(ControllerOf(*this));
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (popup == nullptr) return;
  ui::SetLabelAt(popup, "TitleText", TextManager::Instance().GetString("PB_TEXT_DIMENTIONCRACKPOWERUP"));
  int64_t max = net::Int64Or(stdMaxCount, 0);
  std::string min = "1";
  // Material type "1" is counted in tens, so the maximum drops to a whole ten (57 becomes 50) and
  // the count starts at 10.
  if (PowerUpMaterialType == "1") {
    max -= max % 10;
    min = "10";
  }
  // Stored before the set-up call, since UpdateInitforPowerUP replaces the two 1s with the real
  // button steps. PowerUpUse reads the rest when the player confirms.
  powerUp = {min, materialCount, std::move(girlindex), PowerUpMaterialType, std::move(isUseAll), 1, 1, isOnePunch};
  // On failure the popup is destroyed or has no slider, so the use button is left unwired.
  if (!UpdateInitforPowerUP(std::move(stdGoodsId), std::to_string(max), min, materialCount)) return;
  if (eng::Object* open = PvpStateOf(ui).UseCountCheck.get()) {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(open->find("BtnUse"), "PowerUpUse");
  }
}

// Returns true only when the popup is ready for use. The upper limit on max keeps max + 1 within
// int32_t, and a range that offers no count destroys the popup.
bool ProcessButtonSteppedCountsPart::UpdateInitforPowerUP(std::string stdgoodtypeid, std::string stdMaxCount,
                                                          std::string Min, std::string stepBase) {
  ProcessButton& ui = ControllerOf(*this);
  auto& slot = PvpStateOf(ui).UseCountCheck;
  const int64_t max = net::Int64Or(stdMaxCount, 0);
  // The fallback of 0 makes an unreadable step fail the check below instead of passing as a step
  // of 1.
  const int64_t step = net::Int64Or(stepBase, 0);
  const int64_t min = net::Int64Or(Min, 1);
  // With no whole use below the maximum there is no count to offer (the slider would divide
  // by zero and Use would send 0).
  if (step < 1 || max < min || max / step < 1 || max >= INT32_MAX) {
    if (eng::Object* open = slot.get()) open->destroy();
    return false;
  }
  use_count::UpdateInit(ControllerOf(*this), std::move(stdgoodtypeid), stdMaxCount);
  eng::Object* popup = slot.get();
  eng::ui::ProgressBar* bar = Slider(ui);
  if (popup == nullptr || bar == nullptr) return false;
  ui::SetLabelAt(popup, "GoodsNumber", Min + " / " + stdMaxCount);
  // These divisors set how far one button press moves the slider. With max 100, step 10 and min
  // 10, up is 10 and down is 90 / 10 = 9, so plus adds a tenth and minus takes off a ninth. The
  // limit of 1 keeps down from being 0 when max equals min.
  powerUp.up = static_cast<double>(max / step);
  powerUp.down = static_cast<double>(std::max<int64_t>((max - min) / step, 1));
  // Emptied before the value is set, so no earlier handler reacts to the starting position of one
  // use.
  bar->on_change().clear();
  bar->set_value(static_cast<float>(1.0 / powerUp.up));
  // The callback keeps its own copies of the two texts and looks the part up each time it runs, so
  // it holds no pointer to a part that may be gone.
  bar->on_change().replace(eng::ui::callback_entry(bar, [Min, stepBase] {
    if (auto* live = LivePart<ProcessButtonSteppedCountsPart>()) live->UpdateUseCountAllforPowerUP(Min, stepBase);
  }));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // The buttons lose their earlier handlers first; otherwise a press could run those as well as
  // StepPowerUpCount.
  if (auto* up = popup->find<eng::ui::Button>("BtnUP")) up->on_click().clear();
  if (auto* down = popup->find<eng::ui::Button>("BtnDown")) down->on_click().clear();
  click.AddOnClickEvent(popup->find("BtnUP"), "StepPowerUpCount", int32_t{1});
  click.AddOnClickEvent(popup->find("BtnDown"), "StepPowerUpCount", int32_t{-1});
  return true;
}

// A step that is unreadable or below 1 is taken as 1, because SteppedCount divides by it.
std::string ProcessButtonSteppedCountsPart::GetUseCountAllforPowerUP(std::string Min, std::string stepBase) {
  eng::ui::ProgressBar* bar = Slider(ControllerOf(*this));
  if (bar == nullptr) return Min;
  return std::to_string(SteppedCount(*bar, std::max<int64_t>(net::Int64Or(Min, 1), 1),
                                     std::max<int64_t>(net::Int64Or(stepBase, 1), 1), false));
}

void ProcessButtonSteppedCountsPart::UpdateUseCountAllforPowerUP(std::string Min, std::string stepBase) {
  ProcessButton& ui = ControllerOf(*this);
  const eng::ui::ProgressBar* bar = Slider(ui);
  if (bar == nullptr) return;
  // The label shows the materials the count stands for, as the popup opened with them.
  const std::string count = GetUseCountAllforPowerUP(Min, stepBase);
  ui::SetLabelAt(PvpStateOf(ui).UseCountCheck.get(), "GoodsNumber",
                 count + " / " + std::to_string(bar->steps() - 1));
}

void ProcessButtonSteppedCountsPart::StepPowerUpCount(int32_t direction) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::ui::ProgressBar* bar = Slider(ControllerOf(*this));
  if (bar == nullptr) return;
  // Only the slider moves here; the label is left to the slider's change callback. The clamp below
  // stops presses at either end from leaving the 0 to 1 range.
  const double next = static_cast<double>(bar->value()) + (direction > 0 ? 1.0 / powerUp.up : -1.0 / powerUp.down);
  bar->set_value(static_cast<float>(std::clamp(next, 0.0, 1.0)));
}

void ProcessButtonSteppedCountsPart::PowerUpUse() {
  ProcessButton& ui = ControllerOf(*this);
  // The count must be read before the popup is destroyed, since without a slider the answer would
  // be just "1". For type "1" it is then turned into tens: 30 materials go out as 3.
  int64_t count = net::Int64Or(GetUseCountAllforPowerUP("1", powerUp.step), 1);
  if (powerUp.materialType == "1") count /= 10;
  // Counted in tens, a count below ten would go out as 0.
  count = std::max<int64_t>(count, 1);
  PartOf<ProcessButtonStoredChoicesPart>(ui).useDimentionCrackCount = std::to_string(count);
  if (eng::Object* popup = PvpStateOf(ui).UseCountCheck.get()) popup->destroy();
  // The last field joins the use-all text and the count with '#', so "0" and 3 make "0#3".
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(
      powerUp.onePunch ? Totalpacket_type::OnePunchGirlPowerUp : Totalpacket_type::DimentionCrackGirlPowerUp,
      powerUp.girl, powerUp.materialType, powerUp.useAll + "#" + std::to_string(count), false);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
}
