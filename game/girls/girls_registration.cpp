#include "game/girls/game_manager_girl_list_part.h"
#include "game/girls/process_button_girls_parts.h"
#include "game/net/game_manager_access.h"
#include "game/client/sound/sound_manager.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"

void RegisterGirls(FeatureRegistry& registry) {
  using S = ProcessButtonCorePart::UI_STATE;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::searching, &Run<&ProcessButtonGirlSearchPart::Build_searching>),
    Case(S::girldetail, &Run<&ProcessButtonGirlsPart::Build_girldetail>),
    Case(S::date, &Run<&ProcessButtonDateCoursePart::Build_date>),
    Case(S::searchchoice, &Run<&ProcessButtonFoundGirlsPart::Build_searchchoice>),
    Case(S::GirlMyth, &Run<&ProcessButtonMythSummonPart::Build_GirlMyth>),
  });
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {20, {"UpdateDateGauge", [](P& p, const Frame& s) { PartOf<ProcessButtonGirlsTicksPart>(p).UpdateDateGauge(s.dt); }}});
  registry.frameSections.push_back(
      {70, {"UpdateSearchPrices",
            [](P& p, const Frame& s) { PartOf<ProcessButtonGirlsTicksPart>(p).UpdateSearchPrices(s.now); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {90, {"TickAutoDate", [](P& p, const Second&) { PartOf<ProcessButtonGirlsTicksPart>(p).TickAutoDate(); }}});
  registry.calls.NomalGirlLoad = [] {
    const GameManagerGirlListPart* game = LivePart<GameManagerGirlListPart>();
    return game != nullptr && game->NomalGirlLoad;
  };
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonGirlsPart::BindHandlers(table);
    ProcessButtonGirlStatePart::BindHandlers(table);
    ProcessButtonGirlRoadPart::BindHandlers(table);
    ProcessButtonGirlDatePart::BindHandlers(table);
    ProcessButtonGirlDetailPart::BindHandlers(table);
    ProcessButtonGirlEvolutionPart::BindHandlers(table);
    ProcessButtonGirlReturnPart::BindHandlers(table);
    ProcessButtonGirlMythPart::BindHandlers(table);
  });
  registry.popups.girlVoicePlaying = [](ProcessButton& p) {
    return SoundManager::Instance().GirlVoiceisPlaying(GirlsStateOf(p).girlvoice);
  };
  registry.popups.stopGirlVoice = [](ProcessButton& p) {
    SoundManager::Instance().StopGirlVoice(GirlsStateOf(p).girlvoice);
  };
}
