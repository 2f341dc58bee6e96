/*
 * Plugs the girls feature into the game by filling the shared registry. Kind tables, reactions,
 * screen builders, timed sections, reply header cases and click handlers are all added as rows or
 * function pointers, so the shared machinery can reach this feature without naming its classes.
 * Nothing runs at registration beyond filling those tables: the lambdas look up their controller
 * part, or the live game part, when they are called. A few single slots, such as the popup and
 * navigation hooks, are assigned instead of appended.
 */
#include "game/girls/game_manager_girl_list_part.h"
#include "game/girls/process_button_girls_parts.h"
#include "game/net/game_manager_access.h"
#include "game/client/sound/sound_manager.h"
#include "game/girls/girls_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/girls/game_manager_girls_header_part.h"
#include "game/net/header/header_case_rows.h"
#include "game/ui/show_reaction_steps.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/reaction_reward_kinds.h"

// The list entries are appended, so rows from other features survive, but calls, popups and
// navigation hold one function each and a later assignment to the same slot replaces this one.
void RegisterGirls(FeatureRegistry& registry) {
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::GirlsRecordKinds());
  registry.confirmKinds.push_back(askcontent::GirlsConfirmKinds());
  registry.waitKinds.push_back(waitkinds::GirlsWaitKinds());
  // The enum value is cast to int32_t because the reaction tables are keyed by plain numbers.
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::useskillbook), &replies::ReactUseSkillBook});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::upgradefriendship), &replies::ReactUpgradeFriendship});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::dateratereward), &replies::ReactDateRateReward});
  registry.showReactions.push_back({static_cast<int32_t>(ProcessButtonCorePart::ReactionType::date), &replies::ShowDate});
  // The evolution result goes through the shared ShowItemResult step, which takes AfterEvolution
  // as its template argument; the date and girlfriend reactions register their own functions
  // directly.
  registry.showReactions.push_back({static_cast<int32_t>(ProcessButtonCorePart::ReactionType::afterevolution), &replies::ShowItemResult<&replies::AfterEvolution>});
  registry.showReactions.push_back({static_cast<int32_t>(ProcessButtonCorePart::ReactionType::gogirlfriend), &replies::ShowGirlfriend});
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
  // The two frame sections take different clocks: the gauge adds up the frame's dt, while the
  // prices compare the absolute time now with their next due time.
  registry.frameSections.push_back(
      {70, {"UpdateSearchPrices",
            [](P& p, const Frame& s) { PartOf<ProcessButtonGirlsTicksPart>(p).UpdateSearchPrices(s.now); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {90, {"TickAutoDate", [](P& p, const Second&) { PartOf<ProcessButtonGirlsTicksPart>(p).TickAutoDate(); }}});
  // Answers false while no live game part exists, so callers may ask before the game is up.
  registry.calls.NomalGirlLoad = [] {
    const GameManagerGirlListPart* game = LivePart<GameManagerGirlListPart>();
    return game != nullptr && game->NomalGirlLoad;
  };
  // Only stores the binder; names enter a table when this is called with one. A part with handlers
  // of its own needs its BindHandlers listed here, or its names stay unbound.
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
  // This query and the stop hook below use the same girlvoice from the shared state, so they speak
  // of the same playing voice.
  registry.popups.girlVoicePlaying = [](ProcessButton& p) {
    return SoundManager::Instance().GirlVoiceisPlaying(GirlsStateOf(p).girlvoice);
  };
  registry.popups.stopGirlVoice = [](ProcessButton& p) {
    SoundManager::Instance().StopGirlVoice(GirlsStateOf(p).girlvoice);
  };
  registry.navigation.resetEventGirl = [](ProcessButton& p) { PartOf<ProcessButtonGirlsPart>(p).CurrentEventGirlIndex = 1; };
  // Stops the voice kept in playingFaceGramGirlVoice, which is a separate field from the girlvoice
  // used by the popup hooks, and then marks the reaction cover as closed so the next detail screen
  // does not inherit it.
  registry.navigation.closeGirlDetail = [](ProcessButton& p) {
    SoundManager::Instance().StopGirlVoice(PartOf<ProcessButtonGirlsPart>(p).playingFaceGramGirlVoice);
    PartOf<ProcessButtonGirlsPart>(p).GirlReactionCoverOpened = false;
  };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_dategetpoint),
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_choicegirl_fromArea),
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_girlchoicetry),
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_fireGirl),
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_evolution),
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_HuntingCompleteAtOnce),
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_SevenEvolution),
    GC_HEADER_CASE(GameManagerGirlsHeaderPart, PT_dategetpointOnce),
    GC_TOTALPACKET_CASE(GameManagerGirlsHeaderPart, GetAllSearchChoiceGirl),
    GC_TOTALPACKET_CASE(GameManagerGirlsHeaderPart, girlstateitemfriendshipAll),
    GC_TOTALPACKET_CASE(GameManagerGirlsHeaderPart, SummonMythGirl),
  });
}
