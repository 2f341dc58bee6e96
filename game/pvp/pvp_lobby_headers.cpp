// The reply headers of the PvP lobbies: the lobby pages of both leagues with their banner,
// week switch and arrows, the two opponent lists, the fight history and the season reward.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/pvp/process_button_pvp_lists_part.h"
#include "game/pvp/process_button_pvp_lobby_part.h"
#include "game/pvp/pvp_list_kit.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

using Tab = ProcessButtonCorePart::eMenuTap;
using T = Totalpacket_type;

// Null when no core part is live or the tab's slot holds no object, so callers test one pointer
// for both cases.
eng::Object* TabScreen(Tab tab) {
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  return core == nullptr ? nullptr : core->menuTapObj[static_cast<size_t>(tab)].get();
}

// Page label, week switch, arrows and banner of a lobby page; the cross-server lobby has
// no last week.
void LobbyPage(const ReplyHeader& h, Tab tab) {
  // Reads three reply fields: 3 is the page, 4 the banner triples and 5 the week, where "1" means
  // last week. Without a lobby screen or a live click part the reply changes nothing.
  eng::Object* lobby = TabScreen(tab);
  ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>();
  if (lobby == nullptr || click == nullptr) return;
  const bool total = tab == Tab::pvpTotal;
  const std::string& page = h.field(3);
  // A missing page counts as the first, so an empty field 3 shows "1/4". The 4 is the same upper
  // bound that PageStep clamps to; change both together.
  ui::SetLabelAt(lobby, "Class/Fillter/Label (2)", (page.empty() ? std::string("1") : page) + "/4");
  const bool lastWeek = !total && h.field(5) == "1";
  ui::ShowAt(lobby, "Class/LastWeekRank/Right", lastWeek);
  ui::ShowAt(lobby, "Class/LastWeekRank/Left", !lastWeek);
  ui::SetLabelAt(lobby, "Class/LastWeekRank", ui::Text(lastWeek ? "GM_LASTWEEKRANKING" : "GM_NOWWEEKRANKING"));
  std::optional<int32_t> week = h.field(5).empty() ? std::optional<int32_t>(1) : net::ReadInt32(h.field(5));
  if (!week) {
    eng::log_warning("PvP lobby: week \"{}\" is not a number; the arrows take week 1", h.field(5));
    week = 1;
  }
  // The two handlers take the step first and then the week, in that order. The week travels with
  // the click so that PageStep can tell a turned page from a changed week.
  const char* pager = total ? "sendPvPTotalPage" : "sendpvppage";
  click->AddOnClickEvent(lobby->find("Class/Fillter/ArrowL"), pager, int32_t{-1}, *week);
  click->AddOnClickEvent(lobby->find("Class/Fillter/ArrowR"), pager, int32_t{1}, *week);
  const T enter = total ? T::enterPvPTotal : T::enterpvp;
  // Both switches ask for page "1"; the last value is the week, "1" for last week on Left and "0"
  // for the current one on Right. Only one of them is visible at a time.
  click->AddOnClickEvent(lobby->find("Class/LastWeekRank/Left"), "SendEnterPVP", enter, std::string("1"), std::string("1"));
  click->AddOnClickEvent(lobby->find("Class/LastWeekRank/Right"), "SendEnterPVP", enter, std::string("1"), std::string("0"));
  pvplists::FillWinnerBanner(lobby, h.field(4), total);
}

// Null while the lists part is not live; the reply handlers test for it before use.
ProcessButtonPvpListsPart* Lists() { return LivePart<ProcessButtonPvpListsPart>(); }

}  // namespace

namespace pvplists {

// Places already filled stay filled when a bad costume stops the banner, because each triple is
// written as it is read.
void FillWinnerBanner(eng::Object* lobby, std::string_view triples, bool costumesAreNumbers) {
  const std::vector<std::string_view> v = net::SplitView(triples, '#');
  if (v.size() < 2) return;
  if (v.size() % 3 != 0) eng::log_warning("PvP lobby: the banner list holds {} fields, not whole triples", v.size());
  // The bound i + 2 < size drops an incomplete tail: 7 fields give a warning and two places, from
  // fields 0 to 2 and 3 to 5.
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    if (costumesAreNumbers && !net::ReadInt32(v[i + 2])) {
      eng::log_warning("PvP lobby: banner costume \"{}\" is not a number; the banner stops", v[i + 2]);
      return;
    }
    // Fields 0 to 2 give place 1, fields 3 to 5 place 2. The object names keep the suffix "st" for
    // every number, so place 2 is looked up as "2st".
    const size_t n = i / 3 + 1;
    const std::string nickname = ui::EscapeMarkup(v[i]);
    const std::string text =
        n == 1 ? ui::Text("GM_RANKING3") + nickname : std::to_string(n) + ui::Text("GM_RANKING2") + nickname;
    const std::string path = fmt::format("WinerBanner/Back/RankerImg/{}st", n);
    eng::Object* place = lobby->try_find(path);
    // A lobby with fewer places than triples skips the surplus ones.
    if (place == nullptr) continue;
    // Without a girl id the picture keeps its look, but the nickname below is still written.
    if (!v[i + 1].empty()) {
      if (SetGirlTexture* picture = place->get<SetGirlTexture>()) {
        picture->SetTexture(net::Int32Or(v[i + 1]), net::Int32Or(v[i + 2]), false);
      }
    }
    ui::SetLabelAt(place, "ID", text);
  }
}

}  // namespace pvplists

void GameManagerPvpHeaderPart::Header_enterpvp(const ReplyHeader& header) { LobbyPage(header, Tab::pvp); }

void GameManagerPvpHeaderPart::Header_enterPvPTotal(const ReplyHeader& header) { LobbyPage(header, Tab::pvpTotal); }

// Dropped unless the reply succeeded and the server league's tab still exists, since the player
// may have left it while the request ran.
void GameManagerPvpHeaderPart::Header_loadPvpList(const ReplyHeader& header) {
  if (!header.success || TabScreen(Tab::pvp) == nullptr) return;
  if (ProcessButtonPvpListsPart* pvp = Lists()) pvp->SetPvPList(header.field(3), header.field(4), header.field(5));
}

// A refusal can carry the league's opening time in field 3; it then opens the count-down popup,
// for which the lobby tab is not needed. A refusal with an empty field 3 is ignored.
void GameManagerPvpHeaderPart::Header_loadPvPTotalList(const ReplyHeader& header) {
  ProcessButtonPvpListsPart* pvp = Lists();
  if (pvp == nullptr) return;
  if (!header.success) {
    if (!header.field(3).empty()) pvp->OpenPVPTotalDelayPopup(header.field(3));
    return;
  }
  if (TabScreen(Tab::pvpTotal) != nullptr) pvp->SetPvPTotalList(header.field(3), header.field(4), header.field(5));
}

void GameManagerPvpHeaderPart::Header_pvpTotalNewsList(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButtonPvpLobbyPart* pvp = LivePart<ProcessButtonPvpLobbyPart>()) pvp->ShowPvPTotalNews(header.field(3));
}

// Once the reward request has succeeded, the red dot on the reward button goes out.
void GameManagerPvpHeaderPart::Header_pvpTotalRewardLastSeason(const ReplyHeader& header) {
  if (header.success) ui::ShowAt(TabScreen(Tab::pvpTotal), "MyInfo/GetReward/Dot", false);
}
