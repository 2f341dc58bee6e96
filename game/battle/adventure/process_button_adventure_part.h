#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace adventure {
class LiveAdventure;
}

class ProcessButtonAdventurePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAdventurePart> = true;

// The adventure battle on the controller: the battle object with its screen, the start
// and finish of a stage, the result panel's buttons and the tutorial gate of a win.
class ProcessButtonAdventurePart {
 public:
  ProcessButtonAdventurePart();
  ~ProcessButtonAdventurePart();
  ProcessButtonAdventurePart(const ProcessButtonAdventurePart&) = delete;
  ProcessButtonAdventurePart& operator=(const ProcessButtonAdventurePart&) = delete;

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

  // The start reply's success: the battle of `dungeonId` over the stage screen `obj`.
  // Ignored while a battle screen exists.
  void StartAdventureBattle(eng::Handle<eng::Object> obj, int32_t dungeonId);
  // The finish reply: the result panel and its buttons.
  void finishbattlefield(int32_t Result, int64_t addpiece, int64_t addstone, int32_t adventureid,
                         int32_t firstrewardtype, int64_t firstrewardvalue, int32_t addrewardtype,
                         int64_t addrewardvalue);
  // A won stage's report: some stages run their tutorial first and report later.
  void ProcessAdventureFinishTutorial(int32_t dungeonId, std::string param);

  // The battle screen's speed and skip buttons.
  void OnClickAdventureFightSpeedUp();
  void OnClickAdventureFightSkip();
  // The result panel: leave to the stage screen, the next stage, or the same again.
  void endadventure(int32_t result);
  void OnClickNextStageAdventure(std::string stage);
  void OnClickRetryAdventure(std::string stage);

  // The stage screen's enter button: the start request of `stage`.
  void OnClickEnterAdventure(std::string stage);

  // The tutorial gate's held report.
  bool isTutorial_adventure = false;
  int32_t adventureIndex = 0;
  std::string adventureResult;

  adventure::LiveAdventure* Live() { return live_.get(); }

 private:
  std::unique_ptr<adventure::LiveAdventure> live_;
};
