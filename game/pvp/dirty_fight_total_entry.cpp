// The cross-server dirty fight's entry screen (the reply to 215): its dates, prize pool and
// members, the join or the way in; and the request that starts a cross-server duel.
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/dirty_fight_league_rules.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_world_map_screen_part.h"

namespace {

namespace rules = dirtyfight_league;

// One parsed entry of the member list. The defence count is held twice, as the sent text for the
// label and as a number for sorting; both keep their defaults when the player has not joined.
struct Member {
  std::string server, id;
  int64_t power = 0;
  std::string defence;
  int64_t defenceCount = 0;
};

// The server name (the first word of field 0) and the nickname's words each followed by a blank.
void SplitName(std::string_view text, Member& m) {
  // For example "S1 Ann Lee" gives the server "S1" and the id "Ann Lee " with its closing blank.
  const std::vector<std::string_view> words = net::SplitView(text, ' ');
  m.server = std::string(words[0]);
  for (size_t i = 1; i < words.size(); ++i) m.id += std::string(words[i]) + " ";
}

}  // namespace

// Fills both out parameters from the entry days and the device's clock, so the dates shown depend
// on the time set on the device.
void ProcessButtonDirtyFightLeaguePart::GetDirtyFightTotalDate(std::string enterDays, std::string& first,
                                                               std::string& last) {
  std::tie(first, last) = rules::TotalEntryDates(enterDays, devicetime::Now());
}

// Builds the entry screen anew on each reply. rankList holds members split by '#', each with
// fields split by '*': name, power and, once joined, the defence count. Members are parsed first,
// then ordered, then turned into rows.
void ProcessButtonDirtyFightLeaguePart::EnterDirtyFightTotal(std::string isEnter, std::string sumCapital,
                                                             std::string rankList, std::string enterDays) {
  ProcessButton& ui = ControllerOf(*this);
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  // Any earlier entry screen goes first, so a repeated reply leaves a single one, and the slot
  // takes the new screen even when it is null.
  if (eng::Object* old = s.DirtyFightTotalEnterObj.get()) old->destroy();
  eng::Object* screen = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("DirtyFight/DirtyFightEnter");
  s.DirtyFightTotalEnterObj = screen;
  if (screen == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(screen, "MainNameTab/Close");
  click.AddOnClickEvent(close, "OnClickCloseToWorldMap");
  // The back key does the same as the close button and leads to the world map.
  BackKeyManager::SetBackKeyAction(close);
  eng::Object* grid = ui::FindAt(screen, "DirtyFightEnterMemberScroll/Grid");
  girl_screens::ClearGrid(grid);

  std::string first, last;
  GetDirtyFightTotalDate(enterDays, first, last);
  // The remaining time is the text the world map part holds at this moment; nothing here refreshes
  // it while the screen stays open.
  ui::SetLabelAt(screen, "EventSubject/EventEnterStartText",
                 PartOf<ProcessButtonWorldMapScreenPart>(ui).dirtyFightTotalOpenRemainTime);
  ui::ShowAt(screen, "EventSubject/EventEnterFinishText", false);
  ui::SetLabelAt(screen, "EventSubject/EventDateStartText", first);
  ui::SetLabelAt(screen, "EventSubject/EventDateFinishText", last);

  click.AddOnClickEvent(ui::FindAt(screen, "BtnReward"), "OnClickDirtyFightTotalRankReward", true);
  click.AddOnClickEvent(ui::FindAt(screen, "RewardTotal/BtnExplain"), "OnClickDirtyFightTotalEnterRule");
  // "0" is the value the ranking screen's Right arrow sends to get back to the current week, so
  // the ranking opens on this week.
  click.AddOnClickEvent(ui::FindAt(screen, "BtnRank"), "OnClickDirtyFightTotalRankingInfoInEnter", std::string("0"));
  click.AddOnClickEvent(ui::FindAt(screen, "BtnHistory"), "OnClickDirtyFightTotalLastHistoryInEnter");
  ui::SetLabelAt(screen, "RewardTotal/DiaNumb", sumCapital);
  const playerinfo* player = Player();
  // With no player data the reward mark is hidden.
  ui::ShowAt(screen, "BtnReward/On", player != nullptr && player->IsDirtyfightTotalReWardOn());

  // Only "1" means joined. The flag decides how many fields a member needs, the order of the rows,
  // which half of the screen and rows is shown, and what the main button does.
  const bool joined = isEnter == "1";
  std::vector<Member> members;
  for (std::string_view piece : net::SplitView(rankList, '#')) {
    // An empty piece, such as one after a closing '#', is no member and is skipped without a
    // warning.
    if (piece.empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(piece, '*');
    // A member without the fields its state reads, or whose numbers do not read, is left
    // out (a damaged reply), and named.
    const auto leftOut = [piece](std::string_view why) {
      // The quoted text is cut to 60 characters so that a long damaged piece does not flood the
      // log.
      eng::log_warning("dirty fight entry: member \"{}\" {}; left out", piece.substr(0, 60), why);
    };
    // "S1 Ann*500" is enough before joining; once joined it is left out as having 2 of 3 fields.
    if (f.size() < (joined ? 3u : 2u)) {
      leftOut(fmt::format("has {} of {} fields", f.size(), joined ? 3 : 2));
      continue;
    }
    Member m;
    SplitName(f[0], m);
    const std::optional<int64_t> power = net::ReadInt64(f[1]);
    if (!power) {
      leftOut("has a power that is not a number");
      continue;
    }
    m.power = *power;
    // Before joining, a third field is ignored even if it is present and unreadable.
    if (joined) {
      const std::optional<int64_t> count = net::ReadInt64(f[2]);
      if (!count) {
        leftOut("has a defence count that is not a number");
        continue;
      }
      m.defence = std::string(f[2]);
      m.defenceCount = *count;
    }
    members.push_back(std::move(m));
  }
  // Indexes are sorted instead of the members. Before joining they stay 0, 1, 2 and so on, which
  // keeps the order of the reply.
  std::vector<size_t> order(members.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (joined) {
    // Taken from the members that were kept, not from the raw pieces, so each index MemberOrder
    // returns points at the right member.
    std::vector<int64_t> counts;
    for (const Member& m : members) counts.push_back(m.defenceCount);
    order = rules::MemberOrder(counts);
  }
  ui::ShowAt(screen, "ScrollExpalin/Start", joined);
  ui::ShowAt(screen, "ScrollExpalin/Join", !joined);
  if (joined) ui::SetLabelAt(screen, "BtnEventJoin/Price", "x 0");
  // The row template has a Start and a Join half with the same child names, so this prefix picks
  // the half to fill. The defence label is set under Start alone.
  const std::string part = joined ? "Start" : "Join";
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(ui);
  for (size_t i : order) {
    const Member& m = members[i];
    eng::Object* row = core.GetPrefabsBase("DirtyFight/DirtyFightTotalMember_Item", grid, false);
    if (row == nullptr) continue;
    ui::ShowAt(row, "Start", joined);
    ui::ShowAt(row, "Join", !joined);
    ui::SetLabelAt(row, part + "/ServerName", ui::EscapeMarkup(m.server));
    ui::SetLabelAt(row, part + "/ID", ui::EscapeMarkup(m.id));
    ui::SetLabelAt(row, part + "/PowerScore", ProcessButtonHelpersPart::GetOverNumString(m.power, 0, "N0"));
    if (joined) ui::SetLabelAt(row, "Start/DefenseNumn", m.defence);
  }
  // Laid out once, after the last row has been added.
  girl_screens::Reposition(grid);
  eng::Object* join = ui::FindAt(screen, "BtnEventJoin");
  // A joined player goes straight to the fight; anyone else gets a confirmation popup first, and
  // the ask type tells it what is being confirmed.
  if (joined) {
    click.AddOnClickEvent(join, "OnClickToDirtyFightTotal");
  } else {
    click.AddOnClickEvent(join, "askpopupcheck", eng::ui::Arg{}, ProcessButtonConfirmPart::eAskType::dirtyFightEnter,
                          std::string());
  }
}

// Only sends the start request; the duel itself depends on the reply.
void ProcessButtonDirtyFightLeaguePart::OpenDirtyFightTotalPvP() {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::startdirtypvpTotal, "", "", false);
}

// A failed reply, or one that comes while the league part is not live, changes nothing. Fields 3
// to 6 must keep this order: all four parameters are strings, so the compiler would not notice a
// swap.
void GameManagerPvpHeaderPart::Header_DirtyFightTotalEnter(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButtonDirtyFightLeaguePart* league = LivePart<ProcessButtonDirtyFightLeaguePart>()) {
    league->EnterDirtyFightTotal(header.field(3), header.field(4), header.field(5), header.field(6));
  }
}
