// The ranking records: the guild ranking window's rows and own guild (117), the player's
// overall rank and rank point on the lobby (108), and the power scores of the sub-event
// screen (239).
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/process_button_sub_events_part.h"
#include "game/guild/game_manager_guild_part.h"
#include "game/guild/guild_kit.h"
#include "game/guild/guild_links.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/player_text.h"
#include "game/replies/record_screens.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_helpers_part.h"

namespace {

// Turns ranking records into labels on open windows and into values kept for later. The guild
// ranking comes as a run of records whose ST names the step: "0" clears the rows, "1" adds one row
// and "2" fills in the own guild and lays out the grid, so their order matters. The two handlers
// for the player's own scores update labels where the windows are there, and store the value even
// while those windows are closed.
constexpr size_t kMaxEmblemParts = 4;

// An emblem text of at most four parts, drawn on `emblem`.
RecordResult DrawEmblem(std::string_view text, eng::Object* emblem) {
  // The count is tested before anything is drawn: "a&b&c&d" passes, while a fifth part returns a
  // failure and leaves the emblem as it was.
  if (net::SplitView(text, '&').size() > kMaxEmblemParts) return RecordResult::Fail("the emblem has more than four parts");
  GameManagerRewardPart::SetGuildEmlbem(std::string(text), emblem);
  return {};
}

}  // namespace

RecordResult GameManagerGuildPart::Record_guildrankdata(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  eng::Object* window = ui != nullptr ? GuildWindowsStateOf(*ui).guildrankingobj.get() : nullptr;
  // Without the window this record ends its own work; the records after it still apply.
  if (window == nullptr) return RecordResult::EndedEarly();
  eng::Object* grid = window->find("Scroll/Grid");
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (record.ST == "0") {
    guildkit::ClearChildren(grid);
    return {};
  }
  if (record.ST == "1") {
    // Part 6 is the highest one a row must have, hence seven. An eighth part is optional and
    // carries the emblem.
    if (parts.size() < 7) return replies::TooFewParts("Data", parts.size(), 7);
    const std::optional<int64_t> capital = net::ReadInt64(parts[6]);
    if (!capital) return replies::NotANumber("the guild capital", parts[6]);
    // DrawEmblem makes the same test, but only once the row exists. Testing here as well keeps an
    // emblem that is too long from leaving a row behind.
    if (parts.size() >= 8 && net::SplitView(parts[7], '&').size() > kMaxEmblemParts) {
      return RecordResult::Fail("the emblem has more than four parts");
    }
    eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("Guild/GuildRank_item", grid, false);
    if (row == nullptr) return {};
    // Names go through EscapeMarkup because labels read bracketed codes, such as the colour code
    // in Record_maxRankPoint, as markup.
    ui::SetLabelAt(row, "GuildName", replies::EscapeMarkup(parts[1]) + " (LV :" + std::string(parts[2]) + ")");
    ui::SetLabelAt(row, "MasterName/Id", replies::EscapeMarkup(parts[3]));
    // The parts are used in reverse: part 5 stands before the slash and part 4 after it, so "30"
    // in part 4 and "12" in part 5 read "12/30".
    ui::SetLabelAt(row, "People", std::string(parts[5]) + "/" + std::string(parts[4]));
    ui::SetLabelAt(row, "Capital/Label", ProcessButtonHelpersPart::GetOverNumString(*capital, 0, ""));
    ui::SetLabelAt(row, "Rank", std::string(parts[0]));
    // Ranks 1, 2 and 3 give the grades 6, 5 and 4, which pick the badge colour. Any other rank
    // gives 0, which hides the badge.
    const int32_t grade = parts[0] == "1" ? 6 : parts[0] == "2" ? 5 : parts[0] == "3" ? 4 : 0;
    eng::Object* badge = row->find("Rank/Sprite");
    ui::SetActive(badge, grade != 0);
    if (auto* sprite = badge != nullptr ? badge->get<eng::ui::Sprite>() : nullptr; sprite != nullptr && grade != 0) {
      sprite->set_color(Util::GetGirlbackcolorbygrade(grade));
    }
    if (parts.size() >= 8) return DrawEmblem(parts[7], row->find("GuildEmblem"));
    ui::ShowAt(row, "GuildEmblem", false);
    return {};
  }
  if (record.ST == "2") {
    if (parts.size() < 2) return replies::TooFewParts("Data", parts.size(), 2);
    ui::SetLabelAt(window, "inback/myguildname", replies::EscapeMarkup(parts[0]));
    ui::SetLabelAt(window, "inback/myguildrank", std::string(parts[1]));
    // An emblem failure is held here and returned only at the end, so that the rows added by the
    // "1" records are still laid out.
    RecordResult drawn;
    if (parts.size() >= 3) {
      drawn = DrawEmblem(parts[2], window->find("inback/GuildEmblem"));
    } else {
      ui::ShowAt(window, "inback/GuildEmblem", false);
    }
    guildkit::Reposition(grid);
    return drawn;
  }
  return replies::UnknownCase(record);
}

RecordResult GameManagerGuildPart::Record_myrankingdata(const DataRecord& record) {
  // Both numbers are read before anything is stored, so a bad point leaves the old rank and the
  // old point in place.
  const std::optional<int32_t> rank = net::ReadInt32(record.ST);
  if (!rank) return replies::NotANumber("the rank", record.ST);
  const std::optional<int64_t> point = net::ReadInt64(record.Data);
  if (!point) return replies::NotANumber("the rank point", record.Data);
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  LinksAboveGuild().mytotalpoint(*ui) = *point;
  Player(ControllerOf(*this)).userRankPoint = std::string(record.Data);
  auto& core = PartOf<ProcessButtonCorePart>(*ui);
  if (eng::Object* power = core.LobbyPower.get()) ui::SetLabelAt(power, "Power/Hp", std::string(record.Data));
  eng::Object* lobby = core.MainUIObj[Idx(ProcessButtonCorePart::eMainUI::lobby)].get();
  if (lobby != nullptr) {
    const TextManager& texts = TextManager::Instance();
    // The rank is counted from 0, so "0" is shown as 1. It is widened to 64 bits first, because
    // adding 1 to the largest int32_t would overflow.
    ui::SetLabelAt(lobby, "Rank/MyRankValue",
                   std::to_string(int64_t{*rank} + 1) + texts.GetString("GM_REDCOLOR") + texts.GetString("GM_RANKING"));
  }
  return {};
}

RecordResult GameManagerGuildPart::Record_maxRankPoint(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const auto& events = PartOf<ProcessButtonSubEventsPart>(*ui);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*ui).rankingeventobj.get();
  // An empty Data is not an error: the score panel is left as it is and the stored maximum becomes
  // 0.
  if (screen != nullptr && events.isEventContents2 && !record.Data.empty()) {
    const std::optional<int64_t> now = net::ReadInt64(record.ST);
    if (!now) return replies::NotANumber("the current power score", record.ST);
    const std::optional<int64_t> best = net::ReadInt64(record.Data);
    if (!best) return replies::NotANumber("the best power score", record.Data);
    const TextManager& texts = TextManager::Instance();
    ui::ShowAt(screen, "PowerScore", true);
    ui::SetLabelAt(screen, "PowerScore/PowerScoreNowText", texts.GetString("GM_TEXT_NOWPOWERSCORE") + " : ");
    ui::SetLabelAt(screen, "PowerScore/PowerScoreText", texts.GetString("GM_TEXT_BESTPOWERSCORE") + " : ");
    ui::SetLabelAt(screen, "PowerScore/PowerScoreNowScore",
                   "[EFDA5B]" + Util::ToPrice(*now));
    ui::SetLabelAt(screen, "PowerScore/PowerScoreScore",
                   "[EFDA5B]" + Util::ToPrice(*best));
  }
  // This is reached with the screen closed too, and unreadable Data then counts as 0. With the
  // score panel being filled, the same text has already returned a failure above, and the old
  // maximum stays.
  LobbyMenuStateOf(*ui).myMaxpoint = net::ReadInt64(record.Data).value_or(0);
  return {};
}
