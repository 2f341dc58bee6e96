/*
 * Hooks the guild feature into the shared FeatureRegistry, so the owners of those tables reach
 * guild code through entries instead of direct calls. Registration runs no guild screen or update
 * logic: builders, reactions, sections and handlers are stored as functions and get their
 * ProcessButton when they are called. The lists are appended to, next to whatever they already
 * hold, while the two navigation hooks are assigned and replace an earlier value.
 */
#include "game/guild/process_button_guild_parts.h"
#include "game/guild/guild_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/guild/game_manager_guild_header_part.h"
#include "game/net/header/header_case_rows.h"
#include "game/ui/reaction_reward_kinds.h"

// Meant to run once for a registry: push_back and insert look for no duplicates, so a second call
// would add each row, section and handler again.
void RegisterGuild(FeatureRegistry& registry) {
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::GuildRecordKinds());
  registry.confirmKinds.push_back(askcontent::GuildConfirmKinds());
  registry.waitKinds.push_back(waitkinds::GuildWaitKinds());
  // The reward kind is stored as a plain int32_t, hence the cast, and the reaction as a function
  // address that is not called here.
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::guildmission), &replies::ReactGuildMission});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::PostBoxSingleReceiveReward), &replies::ReactPostBoxSingle});
  using S = ProcessButtonCorePart::UI_STATE;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::Guild, &Run<&ProcessButtonGuildPart::Build_Guild>),
    Case(S::Fedex, &Run<&ProcessButtonMailboxPart::Build_Fedex>),
  });
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {100, {"UpdateChat", [](P& p, const Frame& s) { PartOf<ProcessButtonChatPart>(p).UpdateChat(s.now); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {40, {"TickGuild", [](P& p, const Second& s) { PartOf<ProcessButtonGuildPart>(p).TickGuild(s.now); }}});
  // Binding waits until a handler table is passed in; the lambda captures nothing, so it can be
  // kept as long as the registry.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonGuildPart::BindHandlers(table);
  });
  // Closing is expressed as opening the menu kind none, so a caller needs neither the guild menu
  // part nor its kinds.
  registry.navigation.closeGuildMenu = [](ProcessButton& p) {
    PartOf<ProcessButtonGuildMenusPart>(p).openguildmenu(GuildKinds::guildmenu::none, true);
  };
  // The part is looked up at each call from the ProcessButton given, so no pointer to it is kept
  // in the registry.
  registry.navigation.updateGuildDonateDot = [](ProcessButton& p) {
    PartOf<ProcessButtonGuildDonationPart>(p).UpdateGuildDailyDonateRedPoint();
  };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerGuildHeaderPart, PT_getpostbox),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, updatechatting),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, sendchatting),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, createguild),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, getguildinfo),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, getguildmembers),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, getguilddungeoninfo),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, GetGuildChargeReward),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, ReceiveGuildChargeReward),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, guildmemberscontribution),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, guildemblembuy),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, buyguildstoreAll),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, whisperSetChatting),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, serverContribution),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, whisperServerList),
    GC_TOTALPACKET_CASE(GameManagerGuildHeaderPart, ScoutList),
  });
}
