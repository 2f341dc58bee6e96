// The contest's reward dots: fields 3 (the solo reward on the main screen), 4 and 5 (the
// reward popup's own and team rewards).
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

// Empty is false; a field that is neither "True" nor "False" is false and said.
bool Flag(const ReplyHeader& header, std::size_t position) {
  const std::string& text = header.field(position);
  if (text.empty()) return false;
  if (const std::optional<bool> flag = net::ReadBool(text)) return *flag;
  eng::log_warning("GameManager::Header_ContestRewardReddot: field {} \"{}\" is not a truth value", position, text);
  return false;
}

}  // namespace

void GameManagerPvpHeaderPart::Header_ContestRewardReddot(const ReplyHeader& header) {
  const bool solo = Flag(header, 3), own = Flag(header, 4), team = Flag(header, 5);
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  if (screens == nullptr) return;
  if (eng::Object* rewards = screens->ContestRewardObj.get()) {
    ui::TryShowAt(rewards, "BtnRewardsGet/Dot", own);
    ui::TryShowAt(rewards, "BtnTeamRewardsGet/Dot", team);
  }
  ui::TryShowAt(screens->ContestMainObj.get(), "EventContents/BtnReward/BtnRewardSoloText/Dot", solo);
}
