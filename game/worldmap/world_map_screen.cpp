// The world map: the hub of the timed and side contents. Every spot's look is decided once,
// when the map is built, from the server clock, the server's settings and the player's level.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/lobby/minigame_window.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/server_start_date.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"
#include "game/worldmap/process_button_mystery_map_dot_part.h"
#include "game/worldmap/process_button_world_map_screen_part.h"
#include "game/worldmap/world_map_red_point_queries.h"
#include "game/worldmap/world_map_time.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Terms = PlayerContentKinds::ContentsOpenTermCategories;
using OnOff = PlayerContentKinds::ContentsOnOffCategories;
using T = Totalpacket_type;
using worldmap::DayName;

// Seconds in a day, for moving a time by whole days.
constexpr int64_t kDay = 86'400;

// Field `index` of `text` split at `separator`, then split at ','; no days when either is empty.
std::vector<std::string> DayList(const std::string& text, std::size_t index) {
  if (text.empty()) return {};
  // With the text "a*2,4*6" index 1 gives the days "2" and "4", and index 2 gives "6". Entries
  // between commas may be empty, so callers have to skip those.
  const std::vector<std::string> fields = net::SplitCopy(text, '*');
  if (index >= fields.size() || fields[index].empty()) return {};
  return net::SplitCopy(fields[index], ',');
}

// Compares as numbers, so the spelling of a day does not matter; entries that cannot be read are
// passed over.
bool HasDay(const std::vector<std::string>& days, int32_t today) {
  return std::any_of(days.begin(), days.end(), [today](const std::string& d) {
    const auto n = net::ReadInt64(d);
    return n && *n == today;
  });
}

// The first day of a list as a number; an empty (or unreadable) one counts as none.
std::optional<int32_t> BaseDay(const std::vector<std::string>& days) {
  if (days.empty()) return std::nullopt;
  const auto n = net::ReadInt64(days.front());
  // Checked before the cast, since a value outside 32 bits would be changed by it.
  if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*n);
}

// The days to the base day counted from today's number: forward to the next one, or back
// to the current week's one; no base day is today.
int32_t DaysToNext(std::optional<int32_t> base, int32_t today) {
  if (!base) return 0;
  // With base 2 and today 5 the difference is -3, so the next one is 4 days ahead; with base 6 it
  // is 1. For days from 1 to 7 the result is 0 to 6, with 0 when the base day is today.
  const int32_t days = *base - today;
  return days < 0 ? days + 7 : days;
}
int32_t DaysBack(std::optional<int32_t> base, int32_t today) {
  if (!base) return 0;
  // With base 2 and today 5 this gives -3, three days ago; with base 6 and today 2 the difference
  // of 4 becomes -3. The result is zero or negative for days from 1 to 7.
  const int32_t days = *base - today;
  return days > 0 ? days - 7 : days;
}

using ui::Text;

using ui::SetActive;

// Removes the handlers from a spot that must not open its screen, or that is about to get a
// different one.
void ClearClicks(eng::Object* button) {
  if (button == nullptr) return;
  if (auto* b = button->get<eng::ui::Button>()) b->on_click().clear();
}

// The server and account ids are part of the key, so accounts sharing a device keep separate
// values.
std::string AccountKey(std::string_view name) {
  return FileManager::ServerID + "_" + FileManager::id + "_" + std::string(name);
}

// A daily window from the server's on/off setting ("hour#seconds#extra"): its defaults when
// the setting has fewer than two fields, an empty hour or numbers that cannot be read.
struct DailyWindow {
  // Both are times on the same clock as `now`, in seconds.
  int64_t start = 0, end = 0;
  std::string extra;
};

// `hour`, `seconds` and `extra` come in as the defaults and are replaced together, after both
// numbers have been read, so a half-readable setting does not mix with them. "5#68400#1" starts
// 18,000 seconds after midnight and ends at 86,400, the next midnight.
DailyWindow WindowOf(const std::string& setting, int64_t now, int64_t hour, int64_t seconds, std::string extra) {
  const std::vector<std::string> fields = net::SplitCopy(setting, '#');
  if (fields.size() >= 2 && !fields[0].empty()) {
    const auto h = net::ReadInt64(fields[0]);
    const auto s = net::ReadInt64(fields[1]);
    if (h && s) {
      hour = *h;
      seconds = *s;
      // A setting with just two fields gives an empty `extra`, not the default one.
      extra = fields.size() > 2 ? fields[2] : std::string();
    } else {
      eng::log_warning("ProcessButton: content window \"{}\" cannot be read; the default window is used", setting);
    }
  }
  // Both ends are counted from the midnight of `now`, so a window that reaches past midnight moves
  // to the new day with the date: one from 22:00 for four hours no longer holds at 01:00.
  const int64_t start = timetext::StartOfDay(now) + hour * 3600;
  return {start, start + seconds, std::move(extra)};
}

}  // namespace

// Creates the map object, then gives each spot its click handler, its open or closed look and,
// where needed, a countdown that ticks once a second. Returns null when the prefab cannot be made,
// and the map without any of this when there is no game controller.
eng::Object* ProcessButtonWorldMapScreenPart::Build_WorldMap(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::BGM_WorldMap);
  // Stored before anything else is done with the map, because the red point update further down
  // looks the object up here to show its dots.
  PartOf<ProcessButtonScreensPart>(self).WorldMapMainObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("WorldMap/WorldMap");
  eng::Object* map = PartOf<ProcessButtonScreensPart>(self).WorldMapMainObj.get();
  if (map == nullptr) return nullptr;
  GameManagerOpenSchedulePart* game = LivePart<GameManagerOpenSchedulePart>();
  if (game == nullptr) {
    eng::log_warning("ProcessButton: no game controller; the world map shows no spots");
    return map;
  }
  const playerinfo& player = Player(ControllerOf(*game));
  const int64_t now = worldmap::ServerNow();
  // Numbered 1 for Sunday to 7 for Saturday, the numbering of the schedules' day lists.
  const int32_t today = timetext::Weekday(now) + 1;
  // Accepts negative counts too, which give the date on which a running contest began.
  const auto dayFromToday = [now](int64_t days) { return devicetime::DateText(now + days * kDay); };

  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::UpdateDirtyFightRedPoint, "", "", false);
  updateWorldMapRedPointOf(self);

  // Restores the saved scroll position of this account; without settings or a saved value the bar
  // goes to 0.
  if (auto* bar = map->find<eng::ui::ScrollBar>("Scroll/ScrollBar")) {
    bar->set_value(GamePlatform::settings != nullptr
                       ? GamePlatform::settings->get_float(AccountKey("LastWorldMapPosition"), 0.0f)
                       : 0.0f);
  }

  eng::Object* close = map->find("TopIconPanel/Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseWorldMap");
  // The back key gets the close button as its target, so both leave the map the same way.
  BackKeyManager::SetBackKeyAction(close);

  // The glow shows during guide mission 10 while its count is still 0.
  SetActive(map->find("FaceGram/tutorialeffect"),
            player.Data_int[Int::guidemission_curid] == 10 && player.Data_int[Int::guidemission_curcount] == 0);

  struct Entry {
    std::string_view path;
    UI state;
  };
  for (const Entry& e : {Entry{"TopIconPanel/SideIcon/Setup", UI::setup}, Entry{"TopIconPanel/SideIcon/FAQ", UI::FAQ},
                         Entry{"Check", UI::dailyreward}, Entry{"FaceGram", UI::facegram},
                         Entry{"ChaosCube", UI::ChaosCube}, Entry{"PointStore", UI::pointStore},
                         Entry{"HallofFame", UI::HallofFame}}) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(map->find(e.path), "delayChangeUI", eng::ui::Arg{}, e.state);
  }

  if (eng::Object* myth = map->try_find("GirlChaosCube")) {
    // The button gets one of two handlers below, so whatever it carried before is removed first.
    ClearClicks(myth);
    // When the table value cannot be read the required level falls back to 100, which sends a
    // player of level 99 to the message instead of the screen.
    const auto level = net::ReadInt64(std::string(GameDataManager::systemdataTemplate(
        GameDataManager::systemdataid::OpenLimiteLevel_GirlMyth, GameDataManager::systemdataTemplate_::value1)));
    if (player.Data_int[Int::lv] >= level.value_or(100)) {
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(myth, "delayChangeUI", eng::ui::Arg{}, UI::GirlMyth);
    } else if (auto* button = myth->get<eng::ui::Button>()) {
      // `self` is itself a reference, so the capture refers to the controller and not to a local
      // of this method; it stays valid after the map is built, for as long as the controller
      // lives.
      button->on_click().append(eng::ui::callback_entry(&AsBehaviour(*(&self)), [&self] {
        SoundManager::Instance().Play(SoundType::Button12);
        PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_SUMMONGIRL_TITLE", "PB_TEXT_MYTH_LEVELCHECK", "main");
      }));
    }
  }

  // Binds these spots whether or not their content is open. The one-punch and dirty fight blocks
  // further down clear their handler again when closed, so this loop has to run before them.
  for (const Entry& e : {Entry{"Scroll/Texture/Guild", UI::Guild}, Entry{"Scroll/Texture/Enjoy", UI::HanRiverPicnicMain},
                         Entry{"Scroll/Texture/Study", UI::StudyRoom},
                         Entry{"Scroll/Texture/Legend", UI::LegendGirlDungeonMenu},
                         Entry{"Scroll/Texture/Dimention", UI::DimentionCrack},
                         Entry{"Scroll/Texture/DirtyFight", UI::DirtyFight},
                         Entry{"Scroll/Texture/MysteryDungeon", UI::mysteryDungeon},
                         Entry{"TopIconPanel/DirtyFightTotal", UI::DirtyFightTotalEnter},
                         Entry{"TopIconPanel/OnePunch", UI::OnePunchRanking}}) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(map->find(e.path), "ChangeUIWithWorldMapPosition", e.state);
  }

  // The day a content opens: the server's start date plus its open term; none when either
  // cannot be read (the content then stays closed).
  const auto openDate = [&](Terms category) -> std::optional<int64_t> {
    const auto start = devicetime::Parse(ServerStartDate(ControllerOf(*game)));
    const auto days = net::ReadInt64(PartOf<ProcessButtonContentsOpenTermsPart>(self).GetContentsOpenTerms(category));
    if (!start || !days) {
      eng::log_warning("ProcessButton: the world map cannot read the opening of content {} (start \"{}\")",
                       Idx(category), ServerStartDate(ControllerOf(*game)));
      return std::nullopt;
    }
    return *start + *days * kDay;
  };
  // No date becomes an empty text; the callers then start no countdown either.
  const auto openDateText = [](std::optional<int64_t> date) {
    return date ? devicetime::DateText(*date) : std::string();
  };
  const auto startTimer = [&self](std::string name, void (ProcessButtonWorldMapScreenPart::*method)()) {
    // A timer of the same name may still run from an earlier build of the map; without the cancel
    // both would tick. The name is needed here, so it is moved away only in the call that starts
    // the new timer.
    AsBehaviour(self).cancel_invoke(name);
    ProcessButtonWorldMapScreenPart& part = PartOf<ProcessButtonWorldMapScreenPart>(self);
    // The first tick has no delay, so the countdowns below fill their remaining-time field before
    // they call this. The part is captured by reference and must outlive the timer.
    AsBehaviour(self).invoke_repeating(std::move(name), 0, 1, [&part, method] { (part.*method)(); });
  };

  // Legend dungeon: its spot stays bound; until it opens it is covered and counts down.
  {
    const auto date = openDate(Terms::LegendDungeon);
    // A date that cannot be read counts as closed: the cover stays on, and no countdown starts
    // because there is nothing to count to.
    const bool open = date && *date <= now;
    SetActive(map->find("Scroll/Texture/Legend/Time"), !open);
    SetActive(map->find("Scroll/Texture/Legend/Cover"), !open);
    if (!open) {
      LegendDungeonOpenRemainTime = openDateText(date);
      if (date) startTimer("UpdateLegendDungeonOpenTime_WillOpen", &ProcessButtonWorldMapScreenPart::UpdateLegendDungeonOpenTime_WillOpen);
    }
  }

  // Mystery dungeon: its badge lives only strictly inside its daily window.
  {
    const DailyWindow w = WindowOf(PartOf<ProcessButtonContentPart>(self).GetContentsOnOffData(OnOff::MysteryDungeon), now, 5, 68'400, "0");
    // The badge flag is shared with the red point update, which applies the same defaults. Here it
    // can be dropped but not raised, and the spot itself is shown uncovered whatever the window
    // says.
    if (!(w.start < now && now < w.end && w.extra == "1")) PartOf<ProcessButtonMysteryMapDotPart>(*this).mysteryDungeonWorldMapReddot = false;
    SetActive(map->find("Scroll/Texture/MysteryDungeon"), true);
    SetActive(map->find("Scroll/Texture/MysteryDungeon/Cover"), false);
    SetActive(map->find("Scroll/Texture/MysteryDungeon/Dot"), PartOf<ProcessButtonMysteryMapDotPart>(*this).mysteryDungeonWorldMapReddot);
  }

  startTimer("UpdateWorldMapTime", &ProcessButtonWorldMapScreenPart::UpdateWorldMapTime);

  // One-punch contest.
  if (eng::Object* punch = map->find("TopIconPanel/OnePunch")) {
    // Hidden while its look is being decided; both branches below show it again.
    punch->set_active(false);
    const auto date = openDate(Terms::OnePunch);
    if (date && *date <= now) {
      punch->set_active(true);
      const std::vector<std::string> days = DayList(game->onePunchServerSchedule, 1);
      std::string dayText;
      // Builds the list of day names, putting a separator after each entry that is not the last
      // position.
      for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].empty()) continue;
        dayText += DayName(days[i]);
        if (i + 1 < days.size()) dayText += ", ";
      }
      // No comma means at most one day is named, and that form gets an extra word after it.
      if (dayText.find(',') == std::string::npos) dayText += Text("PB_TEXT_DAYTEXT");
      ui::SetLabelAt(map, "TopIconPanel/OnePunch/OpenDay", dayText);
      if (HasDay(days, today)) {
        ui::SetLabelAt(map, "TopIconPanel/OnePunch/OpenDate", Text("PB_TEXT_INPROGRESS"));
        // On a contest day the field holds the date of the first listed day: with days "2,3,4" and
        // today 4 that is two days ago.
        onePunchTotalOpenRemainTime = dayFromToday(DaysBack(BaseDay(days), today));
      } else {
        SetActive(map->find("TopIconPanel/OnePunch/ServerDimentionFX"), false);
        SetActive(map->find("TopIconPanel/OnePunch/OnePunchoff"), true);
        ui::SetLabelAt(map, "TopIconPanel/OnePunch/OpenDate", "");
        // Between contests it holds the date of the next first day: with first day 2 and today 7
        // that is -5 + 7 = 2 days ahead.
        onePunchTotalOpenRemainTime = dayFromToday(DaysToNext(BaseDay(days), today));
        startTimer("UpdateOnePunchTotalOpenTime", &ProcessButtonWorldMapScreenPart::UpdateOnePunchTotalOpenTime);
      }
    } else {
      // The handler bound in the loop above has to go, or a closed contest could still be opened
      // by a tap.
      ClearClicks(punch);
      punch->set_active(true);
      SetActive(map->find("TopIconPanel/OnePunch/ServerDimentionFX"), false);
      SetActive(map->find("TopIconPanel/OnePunch/OnePunchoff"), true);
      ui::SetLabelAt(map, "TopIconPanel/OnePunch/OpenDate", Text("PB_TEXT_WILLOPEN"));
      onePunchTotalOpenRemainTime = openDateText(date);
      if (date) startTimer("UpdateOnePunchTotalOpenTime_WillOpen", &ProcessButtonWorldMapScreenPart::UpdateOnePunchTotalOpenTime_WillOpen);
    }
  }

  // Server dirty fight: entry days, then fight days.
  if (eng::Object* dirty = map->find("TopIconPanel/DirtyFightTotal")) {
    const auto date = openDate(Terms::dirtyFightTotal);
    const auto offLook = [&] {
      SetActive(map->find("TopIconPanel/DirtyFightTotal/DirtyFightTotalFX"), false);
      SetActive(map->find("TopIconPanel/DirtyFightTotal/FX"), false);
      SetActive(map->find("TopIconPanel/DirtyFightTotal/DirtyFightTotalOff"), true);
    };
    if (date && *date <= now) {
      const std::vector<std::string> entry = DayList(game->dirtyFightServerSchedule, 1);
      const std::vector<std::string> fight = DayList(game->dirtyFightServerSchedule, 2);
      // Merges both lists without repeats, entry days first: "2,3" and "3,5" become 2, 3, 5. Empty
      // entries are dropped here, so the joining loop needs no check for them.
      std::vector<std::string> listed;
      for (const auto* days : {&entry, &fight}) {
        for (const std::string& d : *days) {
          if (!d.empty() && std::find(listed.begin(), listed.end(), d) == listed.end()) listed.push_back(d);
        }
      }
      std::string dayText;
      for (std::size_t i = 0; i < listed.size(); ++i) {
        dayText += DayName(listed[i]);
        if (i + 1 < listed.size()) dayText += ", ";
      }
      ui::SetLabelAt(map, "TopIconPanel/DirtyFightTotal/OpenDay", dayText);
      // Entry is tested before the fight, so a day found in both lists is shown as an entry day.
      if (HasDay(entry, today)) {
        ui::SetLabelAt(map, "TopIconPanel/DirtyFightTotal/OpenDate", Text("PB_TEXT_ENTERREQUEST"));
        dirtyFightTotalOpenRemainTime = dayFromToday(0);
      } else if (HasDay(fight, today)) {
        ui::SetLabelAt(map, "TopIconPanel/DirtyFightTotal/OpenDate", Text("PB_TEXT_INPROGRESS"));
        // Counted back to the first entry day, not to the first fight day: with entry on 2 and
        // today 5 it is the date three days ago.
        dirtyFightTotalOpenRemainTime = dayFromToday(DaysBack(BaseDay(entry), today));
      } else {
        offLook();
        ui::SetLabelAt(map, "TopIconPanel/DirtyFightTotal/OpenDate", "");
        dirtyFightTotalOpenRemainTime = dayFromToday(DaysToNext(BaseDay(entry), today));
        startTimer("UpdateDirtyFightTotalOpenTime", &ProcessButtonWorldMapScreenPart::UpdateDirtyFightTotalOpenTime);
      }
    } else {
      ClearClicks(dirty);
      dirty->set_active(true);
      offLook();
      ui::SetLabelAt(map, "TopIconPanel/DirtyFightTotal/OpenDate", Text("PB_TEXT_WILLOPEN"));
      // A different field from `dirtyFightTotalOpenRemainTime` above: the names differ in the
      // first letter alone. This one belongs to the countdown to the first opening, the other to
      // the weekly rounds.
      DirtyFightTotalOpenRemainTime = openDateText(date);
      if (date) startTimer("UpdateDirtyFightTotalOpenTime_WillOpen", &ProcessButtonWorldMapScreenPart::UpdateDirtyFightTotalOpenTime_WillOpen);
    }
  }

  // Server dimension event: a weekly cycle of the three sub-events while it is open.
  if (eng::Object* dimention = map->find("TopIconPanel/ServerDimention")) {
    eng::Object* fx = map->find("TopIconPanel/ServerDimention/ServerDimentionFX");
    eng::Object* off = map->find("TopIconPanel/ServerDimention/ServerDimentionoff");
    auto* openDateLabel = map->find<eng::ui::Label>("TopIconPanel/ServerDimention/OpenDate");
    const auto offLook = [&] {
      SetActive(fx, false);
      SetActive(off, true);
    };
    const auto date = openDate(Terms::dimentionCrackTotal);
    // Written as a negation so that a missing date lands in the closed branch together with a date
    // still to come.
    if (!(date && *date <= now)) {
      ClearClicks(dimention);
      dimention->set_active(true);
      offLook();
      if (openDateLabel != nullptr) openDateLabel->set_text(Text("PB_TEXT_WILLOPEN"));
      serverDimentionOpenRemainTime = openDateText(date);
      if (date) startTimer("UpdateServerDimentionOpenTime_WillOpen", &ProcessButtonWorldMapScreenPart::UpdateServerDimentionOpenTime_WillOpen);
    } else {
      ui::SetLabelAt(map, "TopIconPanel/ServerDimention/OpenDay", Text("PB_TEXT_MON") + " ~ " + Text("PB_TEXT_SAT"));
      // Holds pointers to members of RunningEvents, so one lambda can fill the fields of whichever
      // sub-event is chosen.
      struct Event {
        std::string RunningEvents::*row;
        std::string RunningEvents::*index;
        std::string RunningEvents::*reward;
        const GameDataManager::ScheduleGrid* grid;
        UI screen;
      };
      using E = RunningEvents;
      // The order matters: the weekly cycle picks an entry by its position and builds the number
      // 8, 9 or 10 from that same position.
      const Event events[] = {
          {&E::rankingeventschduleindex8, &E::rankingeventindex8, &E::rankingEventReward8,
           &GameDataManager::rankingeventschedule8, UI::rankingevent8},
          {&E::rankingeventschduleindex9, &E::rankingeventindex9, &E::rankingEventReward9,
           &GameDataManager::rankingeventschedule9, UI::rankingevent9},
          {&E::rankingeventschduleindex10, &E::rankingeventindex10, &E::rankingEventReward10,
           &GameDataManager::rankingeventschedule10, UI::rankingevent10},
      };
      // Sets up the sub-event of the day and binds the spot to its screen. The spot is not in the
      // loop above, so this is where it gets its click handler.
      const auto eventDay = [&](const Event& e, std::string number) {
        E& ev = RunningEventsOf(self);
        runningevents::SetRankingEvent(self, ev.*(e.row), ev.*(e.index), ev.*(e.reward), *e.grid, std::move(number));
        dimention->set_active(true);
        PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(dimention, "ChangeUIWithWorldMapPosition", e.screen);
      };
      const auto activeLook = [&] {
        SetActive(fx, true);
        SetActive(off, false);
        if (openDateLabel != nullptr) openDateLabel->set_key("PB_TEXT_INPROGRESS");
      };
      const auto sunday = [&] {
        offLook();
        // The cycle starts again on Monday, so on a Sunday the wait is one day.
        serverDimentionOpenRemainTime = dayFromToday(1);
        startTimer("UpdateServerDimentionOpenTime", &ProcessButtonWorldMapScreenPart::UpdateServerDimentionOpenTime);
      };
      // Back to 0 for Sunday and 6 for Saturday, as the arithmetic below needs.
      const int32_t weekday = today - 1;
      if (now > devicetime::FromCivil(2019, 12, 22)) {
        if (weekday == 0) {
          sunday();
        } else {
          // Each sub-event takes two days: Monday and Tuesday give position 0 and number 8,
          // Wednesday and Thursday 1 and 9, Friday and Saturday 2 and 10. Sunday must be handled
          // before this, as it has no pair.
          eventDay(events[(weekday - 1) / 2], std::to_string(8 + (weekday - 1) / 2));
          activeLook();
        }
      } else if (weekday >= 1 && weekday <= 3) {
        // The first weeks: one sub-event a day from Monday, each ending at 22:00.
        static constexpr const char* kNumbers[] = {"10", "0", "0"};
        // The branch limits `weekday` to 1 to 3, which keeps both lookups inside their three
        // entries.
        eventDay(events[weekday - 1], kNumbers[weekday - 1]);
        // 22 * 3600 is 79,200 seconds after midnight; at 21:59:59 the event still has its active
        // look.
        if (now - timetext::StartOfDay(now) < 22 * 3600) {
          activeLook();
        } else {
          SetActive(fx, false);
          // From Wednesday, 5 days lead to the next Monday; after the other two the next sub-event
          // is tomorrow.
          serverDimentionOpenRemainTime = dayFromToday(weekday == 3 ? 5 : 1);
          if (openDateLabel != nullptr) openDateLabel->set_key(weekday == 3 ? "PB_TEXT_EVENTEND" : "PB_TEXT_WAITING");
        }
      } else if (weekday == 0) {
        sunday();
      } else {
        offLook();
        // Thursday to Saturday count to the coming Monday: 8 - 4 = 4 days from Thursday, 8 - 6 = 2
        // from Saturday.
        const int32_t n = 8 - weekday;
        serverDimentionOpenRemainTime = dayFromToday(n);
        const std::string args[] = {std::to_string(n)};
        if (openDateLabel != nullptr) openDateLabel->set_text(Util::FormatText(Text("PB_TEXT_BEFOREDAY"), args));
      }
    }
  }

  // Sweet store: open on its days, from its start second to its end second inclusive.
  {
    const bool open = minigame::WindowOpen(PartOf<ProcessButtonContentPart>(self).GetContentsOnOffData(OnOff::Market),
                                           now, minigame::MarketWindow());
    eng::Object* store = map->find("Scroll/Texture/Sweetstore");
    eng::Object* ready = map->find("Scroll/Texture/SweetstoreReady");
    // Two objects share this place and one of them is shown at a time, so just that one gets a
    // handler: the store opens the market, the other gives a message.
    if (open) {
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(store, "ChangeUIWithWorldMapPosition", UI::market);
    } else {
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(ready, "cloaseSweetstoreMessage");
    }
    SetActive(ready, !open);
    SetActive(store, open);
  }

  // These two spots are bound without any opening check.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(map->find("CostumeStore"), "ChangeUIWithWorldMapPosition", UI::costumeStore);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(map->find("Scroll/Texture/Bakery"), "ChangeUIWithWorldMapPosition", UI::coffeehouse);

  PartOf<ProcessButtonPopupPart>(self).ChangeLayerUI(ProcessButtonPopupPart::UI_LAYER_STATE::none, ProcessButtonWaitingPart::eWaitingType::none, "");
  return map;
}
