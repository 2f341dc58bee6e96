// The world map's red dots: each content's flag from the player state and the server's
// settings, then every badge redrawn. Flag 19 (the map's own badge) collects the contents';
// 41 (the daily schedule) is only ever raised here.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_screen_states.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/minigame_window.h"
#include "game/lobby/process_button_market_played_part.h"
#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/server_start_date.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"
#include "game/worldmap/process_button_mystery_map_dot_part.h"
#include "game/worldmap/process_button_world_map_red_point_part.h"
#include "game/worldmap/world_map_red_point_queries.h"
#include "game/worldmap/world_map_time.h"
#include "game/worldmap/worldmap_links.h"

namespace {

using RP = ProcessButtonRedPointPart::redpointtype_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using OnOff = PlayerContentKinds::ContentsOnOffCategories;
using Terms = PlayerContentKinds::ContentsOpenTermCategories;
using GDM = GameDataManager;

// Seconds in a day; turns an open term given in days into the seconds of the clock.
constexpr int64_t kDay = 86'400;

// Weekday() counts from 0 for Sunday while the lists count from 1, hence the + 1: on a Monday the
// list "2,4" matches through "2". The comparison is by text, so an entry written "02" would not
// match.
bool ListsWeekday(std::string_view days, char separator, int64_t now) {
  const std::string today = std::to_string(timetext::Weekday(now) + 1);
  for (std::string_view d : net::SplitView(days, separator)) {
    if (d == today) return true;
  }
  return false;
}

}  // namespace

// Sends three requests and changes no flag itself.
void ProcessButtonWorldMapRedPointPart::GetWorldMapForRedPoint() {
  auto& requests = PartOf<ProcessButtonRequestPart>(ControllerOf(*this));
  requests.sendtotalpacket(Totalpacket_type::FAQ_Reddot, "", "", false);
  requests.sendtotalpacket(Totalpacket_type::GetAllWorldMapForRedPoint, "", "", false);
  requests.sendtotalpacket(Totalpacket_type::UpdateCookieMarketRedPoint, "", "", false);
}

void ProcessButtonWorldMapRedPointPart::CheckWorldMapRedPoint() { GetWorldMapForRedPoint(); }

// The mail badge comes back as a reply record.
void ProcessButtonWorldMapRedPointPart::GetPostboxRedPoint() {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_UpdatePostboxRedPoint);
}

// The flag is cleared first, so a missing player or an empty record leaves the badge off. One of
// the two fields reading "0" is enough to light it. The map's own flag is raised here but not
// cleared, since another content may have raised it already.
void ProcessButtonWorldMapRedPointPart::UpdateHallOfFameRedPoint() {
  auto& dots = PartOf<ProcessButtonRedPointPart>(ControllerOf(*this));
  dots.SetRedPointInfo(RP::hallOfFame, false);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const std::string& fame = player->Data_string[Str::hallofFame];
  if (fame.empty()) return;
  if (net::FieldAt(fame, 1, '#') == "0" || net::FieldAt(fame, 2, '#') == "0") {
    dots.SetRedPointInfo(RP::hallOfFame, true);
    dots.SetRedPointInfo(RP::worldMap, true);
  }
}

// Clears the map's collecting flag, lets each content set or clear its own flag and raise the
// map's along with it, then has the badges redrawn. It can run without a map object or a game
// controller; the steps that need one are skipped.
void ProcessButtonWorldMapRedPointPart::updateWorldMapRedPoint() {
  ProcessButton& ui = ControllerOf(*this);
  auto& dots = PartOf<ProcessButtonRedPointPart>(ui);
  bool& mysteryDot = PartOf<ProcessButtonMysteryMapDotPart>(ui).mysteryDungeonWorldMapReddot;
  // The flag store is created on first use, before the first flag is written.
  if (!dots.redpointinfo) dots.redpointinfo.emplace();
  const auto set = [&dots](std::initializer_list<RP> kinds) {
    for (RP kind : kinds) dots.SetRedPointInfo(kind, true);
  };
  const auto clear = [&dots](RP kind) { dots.SetRedPointInfo(kind, false); };
  // These two must be cleared before any content is checked: the checks below only raise them, and
  // a later clear would wipe out what an earlier check had found.
  clear(RP::worldMap);
  clear(RP::guild);

  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::getguilddungeoninfo, "ForRedPoint", "", false);
  guildcalls::UpdateGuildDailyDonateRedPoint(ui);
  if (GuildChargeStateOf(ui).guildChargeReddot) set({RP::worldMap, RP::guild});

  eng::Object* map = PartOf<ProcessButtonScreensPart>(ui).WorldMapMainObj.get();
  // Without a game controller the flags that depend on the player keep their last values, while
  // the mystery, FAQ and cube dots below are still handled.
  GameManagerOpenSchedulePart* game = LivePart<GameManagerOpenSchedulePart>();
  if (game != nullptr) {
    playerinfo& player = Player(ControllerOf(*game));
    const int64_t now = worldmap::ServerNow();
    auto& content = PartOf<ProcessButtonContentPart>(ui);

    // Compares date texts, so the stored value must have the form DateText() writes. The day comes
    // from devicetime::Now(), not from the server time in `now`.
    if (player.Data_string[Str::lastdailyrewardtime] != devicetime::DateText(devicetime::Now())) {
      set({RP::dailyreward, RP::worldMap});
    } else {
      clear(RP::dailyreward);
    }

    // -1 is the one value that turns both dots off; 0 and every other value light them.
    if (player.Data_int[Int::killing_facegram] == -1) {
      clear(RP::facegram);
      clear(RP::killing_facegram);
    } else {
      set({RP::DailySchedule, RP::facegram, RP::killing_facegram, RP::worldMap});
    }

    CheckLegendDungeonRedPoint();

    // While the market is open, "0" lights the dot and "1" lights it only with at least one replay
    // ticket. Any other text, an empty one included, leaves the flag as it was.
    const std::string& played = PartOf<ProcessButtonMarketPlayedPart>(ui).marketPlayed;
    if (!lobby::MarketOpenToday(content.GetContentsOnOffData(OnOff::Market), now)) {
      clear(RP::cookiemarket);
    } else if (played == "0" || (played == "1" && player.Data_int[Int::marketReplayTicket] >= 1)) {
      set({RP::worldMap, RP::cookiemarket, RP::DailySchedule});
    } else if (played == "1") {
      clear(RP::cookiemarket);
    }

    // This check may clear the picnic flag, so it has to come before the skill check, which can
    // raise the same flag again.
    if (player.Data_int[Int::tentCumulativeExperience] != 0) {
      set({RP::DailySchedule, RP::picnic, RP::worldMap});
    } else {
      clear(RP::picnic);
    }
    using Skill = GDM::PicnicSkillTemplate_;
    // Looks one skill ahead: at index 4 it reads row 5 and lights the dot once the experience
    // reaches that row's exp. After the last skill the row is empty and nothing is lit; an exp
    // that cannot be read becomes INT64_MAX, which keeps the dot dark.
    const int64_t next = player.Data_int[Int::currentPicnicSkillIndex] + 1;
    if (!GDM::picnicSkillTemplate(next, Skill::index).empty() &&
        player.Data_int[Int::picnicExperience] >= net::Int64Or(GDM::picnicSkillTemplate(next, Skill::exp), INT64_MAX)) {
      set({RP::picnic, RP::worldMap, RP::DailySchedule});
    }

    if (BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Ensure()) {
      if (crack->IsEndTurnReddot()) {
        clear(RP::dimentionCrack);
      } else {
        set({RP::dimentionCrack, RP::worldMap, RP::DailySchedule});
      }
    }

    if (player.IsOneStudyComplate() || player.IsStudyCharirEmpty()) {
      set({RP::studyRoom, RP::worldMap, RP::DailySchedule});
    } else {
      clear(RP::studyRoom);
    }

    clear(RP::dirtyfight);
    // A reference, so the '1' assigned below is written back to the shared state and later readers
    // see it too.
    std::string& playable = LinksAboveWorldmap().dirtyfightPlayable(ui);
    // Only a state the server never sent counts as playable; its "0" means not playable.
    if (playable.empty()) playable.assign(1, '1');
    if (player.IsDirtyfightReWardOn() || playable == "1") set({RP::dirtyfight, RP::worldMap, RP::DailySchedule});

    UpdateHallOfFameRedPoint();

    // A content's open term: the server's start date plus its days; unreadable counts as closed.
    const auto opened = [&](Terms category) {
      // With a term of 7 days the content opens 7 * 86,400 = 604,800 seconds after the start date,
      // and that very second already counts as open.
      const std::optional<int64_t> start = devicetime::Parse(ServerStartDate(ControllerOf(*game)));
      const std::optional<int64_t> days = net::ReadInt64(PartOf<ProcessButtonContentsOpenTermsPart>(*this).GetContentsOpenTerms(category));
      return start && days && *start + *days * kDay <= now;
    };
    // Cleared ahead of the opening check, so a content that is not open yet stays dark.
    clear(RP::dirtyfightTotal);
    if (opened(Terms::dirtyFightTotal)) {
      // Two separate reasons light this dot: an entry not yet made on one of the schedule's entry
      // days, or a waiting reward, which counts on any weekday.
      if (player.IsDirtyfightTotalNotEnter() &&
          ListsWeekday(net::FieldAt(game->dirtyFightServerSchedule, 1, '*'), ',', now)) {
        set({RP::dirtyfightTotal, RP::worldMap});
      }
      if (player.IsDirtyfightTotalReWardOn()) set({RP::dirtyfightTotal, RP::worldMap});
    }
    if (opened(Terms::OnePunch)) {
      clear(RP::onePunchTotal);
      if (player.IsOnePunchTotalReWardOn()) set({RP::onePunchTotal, RP::worldMap});
    }

    // The mystery dungeon's setting: start hour, duration and its on flag; both ends excluded.
    const minigame::Window mystery =
        minigame::WindowOn(content.GetContentsOnOffData(OnOff::MysteryDungeon), now, {5, 68'400, "0"});
    // `weekdays` carries the setting's third field, used here as the on flag. The dot is not
    // raised in this function: outside the window it is dropped, and inside it a dot that is
    // already lit also lights the map.
    if (!(mystery.start < now && now < mystery.end) || mystery.weekdays != "1") {
      mysteryDot = false;
    } else if (mysteryDot) {
      set({RP::worldMap});
    }
  }
  if (map != nullptr) ui::ShowAt(map, "Scroll/Texture/MysteryDungeon/Dot", mysteryDot);

  // This branch shows the FAQ badge but does not hide it when the flag is off.
  if (dots.FAQReddot) {
    if (map != nullptr) ui::ShowAt(map, "TopIconPanel/SideIcon/FAQ/On", true);
    set({RP::worldMap});
  }

  const WorldmapLinks& links = LinksAboveWorldmap();
  // The material check is run before the dot is read below, and is skipped while the cube's own
  // screen is alive.
  if (!PartOf<ProcessButtonScreensPart>(ui).ChaosCube.alive()) links.ChaosCubeMaterialDotCheck(ui, true);
  const bool cubeDot = links.chaosCubeDotOn(ui);
  if (map != nullptr) ui::ShowAt(map, "ChaosCube/On", cubeDot);
  if (cubeDot) set({RP::worldMap});

  // Comes last, after every flag has its final value for this pass.
  dots.OnOffRedPoint();
}

void GetWorldMapForRedPointOf(ProcessButton& ui) { PartOf<ProcessButtonWorldMapRedPointPart>(ui).GetWorldMapForRedPoint(); }

void updateWorldMapRedPointOf(ProcessButton& ui) { PartOf<ProcessButtonWorldMapRedPointPart>(ui).updateWorldMapRedPoint(); }

void GetPostboxRedPointOf(ProcessButton& ui) { PartOf<ProcessButtonWorldMapRedPointPart>(ui).GetPostboxRedPoint(); }
