#include "game/guild/process_button_guild_parts.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"

void RegisterGuild(FeatureRegistry& registry) {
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
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonGuildPart::BindHandlers(table);
  });
}
