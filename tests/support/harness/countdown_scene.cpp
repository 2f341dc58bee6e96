/*
 * Builds by hand the screens, tables and player state that the controller counts down on.
 * OpenCountdownScene fills the tables first, then the player and the running events, then creates
 * each screen with its child widgets and stores its address in the controller part that owns the
 * pointer. RestartCountdownGauges is a separate step that only sets gauge values, and the scene
 * does not call it, so a caller who wants moving gauges calls it afterwards and again whenever a
 * run has to start over.
 */
#include "support/harness/countdown_scene.h"
#include "engine/ui/grid.h"

#include "game/events/process_button_typewriter_part.h"
#include "game/events/running_events.h"
#include "game/girls/girls_state.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/pvp/pvp_state.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace test_support {

// The grids read text owned by tables, so the caller keeps that object alive for as long as frames
// run. A second call creates new screens and repoints the controller at them; it does not remove
// the earlier ones.
void OpenCountdownScene(ProcessButton& ui, GameManager& game, SceneTables& tables, int64_t now, int rows) {
  using GDM = GameDataManager;
  using Int = PlayerSlotKinds::ST_characterdata_int;
  using Str = PlayerSlotKinds::ST_characterdata_string;
  using Tab = ProcessButtonCorePart::eMenuTap;
  // The screens go into the controller's own world, as separate objects made by name.
  eng::World& world = AsBehaviour(ui).world();
  const auto screen = [&world](const char* name) -> eng::Object& { return world.create(name); };
  // One shared end time, 10800 seconds after now, serves the chairs, the buff and the list rows,
  // so these stay well clear of expiry in a run of less than an hour.
  const std::string later = DateTimeText(now + 3 * 3600);

  // Tables: the ice-piece reset every 2 days, a key every 30 minutes, one event from 0 to 24 h.
  using System = GDM::systemdataTemplate_;
  const std::string ice = SceneRow(System::max, {{System::value1, "172800"}});
  const std::string key = SceneRow(System::max, {{System::value1, "0"}, {System::value2, "30"}});
  // Rows must be listed by ascending id. Fill pads forward with empty rows up to each id, so an id
  // lower than the one before it would get no padding and land on the next free row instead of its
  // own.
  tables.Fill(GDM::systemdataTemplate, {{Idx(GDM::systemdataid::AdventureKeyRegenTime), key},
                                        {Idx(GDM::systemdataid::IcePieceInitTime), ice}});
  using Vip = GDM::vipTemplate_;
  tables.Fill(GDM::vipTemplate, {{1, SceneRow(Vip::max, {{Vip::id, "1"}, {Vip::AddMaxAdventureKey, "2"}})}});
  using Event = GDM::rankingevent_;
  // Hours 0 to 24 cover the whole day, so the scene does not depend on the time of day in now.
  tables.Fill(GDM::rankingevent, {{1, SceneRow(Event::max, {{Event::index, "1"}, {Event::icon, "event1"},
                                                              {Event::starttime, "0"}, {Event::endtime, "24"}})}});
  using Schedule = GDM::rankingeventschdule_;
  GDM::rankingeventschedule.Set(1, Idx(Schedule::index), "1");
  // The end is written as a date without a time. Ten days ahead, it lies in the future whatever
  // hour now falls on.
  GDM::rankingeventschedule.Set(1, Idx(Schedule::enddate), devicetime::DateText(now + 10 * 86400));
  GDM::rankingeventschedule.Set(1, Idx(Schedule::Specialflag), "1");

  // The player: all boxes taken, keys regenerating, tickets left, in a guild, two chairs.
  playerinfo& player = Player(game);
  player.Data_string[Str::binary_adventurebox] = "111111";
  player.Data_string[Str::adventurekeyregentime] = DateTimeText(now);
  player.Data_string[Str::createtime] = "2020-01-01 00:00:00";
  // This slot takes now as a number shifted by a fixed count of seconds, while the times around it
  // are date texts, so the two forms cannot be swapped.
  player.Data_int[Int::IcePieceTime] = now + 62'135'596'800;
  player.Data_int[Int::adventurekey] = 3;
  player.Data_int[Int::pvpcount] = 2;
  player.Data_int[Int::guildindex] = 7;
  // RestartCountdownGauges relies on this value being above 0: it sets the last shown point to 0,
  // which leaves the gauge 40 points to cover.
  player.Data_int[Int::dailymissionpoint] = 40;
  for (int chair = 1; chair <= 2; ++chair) player.Data_studyRoom[chair] = {std::to_string(chair), "11", later};
  // The buff starts a minute before now and ends at later, so it is already running on the first
  // frame.
  PartOf<GameManagerBonusSettingsPart>(game).admin_RankingeventBuff =
      "1#" + DateTimeText(now - 60) + "#" + later + "#10#1,9";

  // These indexes name the rows filled above: event 1 and schedule 1. Changing the index in a
  // table means changing it here too.
  RunningEventsOf(ui).rankingeventindex = "1";
  RunningEventsOf(ui).rankingeventschduleindex = "1";
  RunningEventsOf(ui).periodeventindex = "1";
  PartOf<ProcessButtonCorePart>(ui).isMainEvent = true;
  PvpStateOf(ui).pvptime = 3000;
  PartOf<ProcessButtonCorePart>(ui).curUIState = ProcessButtonCorePart::UI_STATE::lobby;

  eng::Object& adventure = screen("Adventure");
  MakeWidget<eng::ui::Label>(adventure, "IcePiece/Time");
  MakeWidget<eng::ui::Label>(adventure, "MyInfo/totalkey/LabelTime");
  PartOf<ProcessButtonScreensPart>(ui).adventureobj = &adventure;
  eng::Object& stage = screen("AdventureStage");
  MakeWidget<eng::ui::Label>(stage, "MyInfo/totalkey/LabelTime");
  PartOf<ProcessButtonScreensPart>(ui).adventureStageobj = &stage;

  eng::Object& schedule = screen("DailySchedule");
  MakeWidget<eng::ui::Label>(schedule, "DailyScheduleScrollView/Grid/AdventureBox/BtnStat");
  // This label starts with the end time as its text, while ScheduleText and BtnStat beside it are
  // left without one.
  MakeWidget<eng::ui::Label>(schedule, "DailyScheduleScrollView/Grid/TentBox/TimeText").set_text(later);
  MakeWidget<eng::ui::Label>(schedule, "DailyScheduleScrollView/Grid/TentBox/ScheduleText");
  MakeWidget<eng::ui::Label>(schedule, "DailyScheduleScrollView/Grid/TentBox/BtnStat");
  PartOf<ProcessButtonScreensPart>(ui).DailyScheduleObj = &schedule;

  eng::Object& daily = screen("DailyPackage");
  eng::Object& dia = screen("DiaPackage");
  eng::Object& guild = screen("Guild");
  eng::Object& period = screen("PeriodEvent");
  eng::Object& mailbox = screen("Fedex");
  // The scroll view is added before the rows. MakePath finds this object again when the rows are
  // built below it, so they become its descendants and no second ProductScrollview appears.
  MakeWidget<eng::ui::ScrollView>(mailbox, "ProductScrollview");
  eng::Object& vip = screen("VipStore");
  // Each pass adds one row to every list, so rows = 5 gives Row0 to Row4. With 0 the loop makes
  // nothing, not even the Grid parents, because those come into being only as part of a row's
  // path.
  for (int i = 0; i < rows; ++i) {
    const std::string row = "Row" + std::to_string(i);
    MakeWidget<eng::ui::Label>(daily, "NormalScroll/Grid/" + row + "/remaintime/Label");
    MakeWidget<eng::ui::Label>(dia, "NormalScroll/Grid2/" + row + "/remaintime/Label");
    MakeWidget<eng::ui::Label>(guild, "GuildLobby/Skill/Scroll/Grid/" + row + "/Label");
    // The hidelabel of a row carries the end time as text, apart from the visible label. The gift
    // list and the mailbox rows below follow the same pattern.
    MakeWidget<eng::ui::Label>(guild, "GuildLobby/Skill/Scroll/Grid/" + row + "/hidelabel").set_text(later);
    MakeWidget<eng::ui::Label>(guild, "GuildLobby/MainInfo/GuildGift/OnOff/Scroll/Grid/" + row + "/hidelabel")
        .set_text(later);
    MakeWidget<eng::ui::Label>(guild, "GuildLobby/MainInfo/GuildGift/OnOff/Scroll/Grid/" + row + "/Time");
    MakeWidget<eng::ui::Label>(period, "Contents/Scroll View/ItemGrid/" + row + "/EventTermsContents");
    MakeWidget<eng::ui::Label>(mailbox, "ProductScrollview/MissionList/" + row + "/residual/residual").set_text(later);
    MakeWidget<eng::ui::Label>(mailbox, "ProductScrollview/MissionList/" + row + "/residual/Time");
    MakeWidget<eng::ui::Label>(vip, "ProductScrollview/ProductList/" + row + "/timecover/cover");
  }
  // Only the object is needed at this path, so it gets no widget.
  MakePath(guild, "GuildLobby/Skill/Active/On");
  PartOf<ProcessButtonScreensPart>(ui).dailypackageobj = &daily;
  PartOf<ProcessButtonScreensPart>(ui).diapackageobj = &dia;
  PartOf<ProcessButtonScreensPart>(ui).guildobj = &guild;
  PartOf<ProcessButtonScreensPart>(ui).PeriodEventObj = &period;
  // Tab screens are held in an array indexed by the menu tap value, not in a named pointer like
  // the other screens.
  PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::Fedex)] = &mailbox;

  eng::Object& ranking = screen("RankingEvent");
  MakeWidget<eng::ui::Label>(ranking, "time");
  MakeWidget<eng::ui::Label>(ranking, "HotTime/HotTimeRemaningTime");
  PartOf<ProcessButtonScreensPart>(ui).rankingeventobj = &ranking;
  eng::Object& play = screen("RankingEventPlay");
  MakeWidget<eng::ui::Label>(play, "time");
  PartOf<ProcessButtonScreensPart>(ui).rankingeventplayobj = &play;

  eng::Object& banner = screen("EventBanner");
  // The trailing space in two of these paths is part of the object's name. MakePath cuts only at
  // slashes and keeps it, so trimming the text would create an object with a different name.
  for (const char* label : {"Hunting/EventName", "Hunting/NormalTime/EventJoinText",
                            "Hunting/NormalTime/EventRemainingTime ", "Hunting/HotTime/HotTimeText",
                            "Hunting/HotTime/HotTimeRemainingTime "}) {
    MakeWidget<eng::ui::Label>(banner, label);
  }
  MakeWidget<eng::ui::Texture>(banner, "Hunting/Texture");
  MakeWidget<eng::ui::Texture>(banner, "Hunting/Texture/Texture");
  MakePath(banner, "Hunting/tutorialeffect");
  MakePath(banner, "Hunting/SpecialEvent");
  PartOf<ProcessButtonCorePart>(ui).LobbyrankingeventBanner = &banner;

  eng::Object& pvp = screen("PvpTab");
  MakeWidget<eng::ui::Label>(pvp, "MyInfo/Time");
  MakeWidget<eng::ui::Label>(pvp, "BtnReady/base/Fillter/Number/label");
  PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::pvp)] = &pvp;
  eng::Object& pvpTotal = screen("PvpTotalTab");
  MakeWidget<eng::ui::Label>(pvpTotal, "MyInfo/Time");
  PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::pvpTotal)] = &pvpTotal;

  eng::Object& study = screen("StudyRoom");
  for (int chair = 1; chair <= 2; ++chair) {
    const std::string seat = "GirlList/Grid/Study_item" + std::to_string(chair);
    MakeWidget<eng::ui::Label>(study, seat + "/Girl/Time");
    // The seat's time is not up yet, so its Finish button starts inactive.
    MakeWidget<eng::ui::Button>(study, seat + "/Girl/Finish").object().set_active(false);
  }
  MakeWidget<eng::ui::Button>(study, "AllClear");
  MakeWidget<eng::ui::Label>(study, "AllClear/Label");
  PartOf<ProcessButtonScreensPart>(ui).StudyRoomObj = &study;

  // The frame's own screens: the date gauge, the VIP store, chat, the tutorial popup, the
  // search choices, the daily-mission list and the duel history.
  eng::Object& date = screen("Date");
  MakeWidget<eng::ui::Sprite>(date, "Tab/GageBack").set_width(500);
  MakeWidget<eng::ui::Label>(date, "Tab/GageBack/Label");
  MakeWidget<eng::ui::Sprite>(date, "Tab/GageBack/CurrentGage");
  MakeWidget<eng::ui::Sprite>(date, "Tab/GageBack/CurrentGage2");
  MakePath(date, "Girl");
  PartOf<ProcessButtonScreensPart>(ui).date = &date;
  // The VIP screen got its product rows in the loop above; its pointer is stored only once the
  // mileage widgets exist as well.
  MakeWidget<eng::ui::Sprite>(vip, "UserInfo/Gage");
  MakeWidget<eng::ui::Sprite>(vip, "UserInfo/Gage2");
  MakeWidget<eng::ui::Label>(vip, "UserInfo/Label");
  PartOf<ProcessButtonScreensPart>(ui).vipstoreobj = &vip;
  eng::Object& chat = screen("Chat");
  MakeWidget<eng::ui::InputField>(chat, "Input/Input");
  MakeWidget<eng::ui::Label>(chat, "Input/Input/Label");
  MakeWidget<eng::ui::Label>(chat, "Input/Input/length");
  MakeWidget<eng::ui::Grid>(chat, "Scroll/Grid");
  PartOf<ProcessButtonScreensPart>(ui).ChatObj = &chat;
  eng::Object& tutorial = screen("Tutorial");
  MakeWidget<eng::ui::Label>(tutorial, "Contents");
  PartOf<ProcessButtonScreensPart>(ui).Tutorialobj = &tutorial;
  // Each slot gets an object of its own, all with the same name, so they are told apart by their
  // slot and not by a lookup.
  for (size_t i = 0; i < GirlsStateOf(ui).searchchoiceItem.size(); ++i) {
    eng::Object& choice = screen("SearchChoice");
    MakeWidget<eng::ui::Label>(choice, "ButtonSpe/Icon/Amount");
    MakePath(choice, "Result/failback").set_active(false);
    GirlsStateOf(ui).searchchoiceItem[i] = &choice;
  }
  DailyMissionIconsOf(ui).Menu_DailyMission = &screen("DailyMission");
  eng::Object& missions = screen("DailyMissionList");
  MakeWidget<eng::ui::ProgressBar>(missions, "GageBorder/Gage");
  // The boxes go on the same object as the gauge, since the list pointer stored next is the single
  // way to both.
  AddDailyMissionBoxes(missions);
  DailyMissionIconsOf(ui).Menu_DailyMissionList = &missions;
  PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalObj = &screen("DirtyFightTotal");
}

void RestartCountdownGauges(ProcessButton& ui) {
  // The flag, the elapsed time and the range are set together: from 40 to 70 of 100, with time 0,
  // the gauge has its full 30 points ahead of it.
  GirlsStateOf(ui).isdategage = true;
  GirlsStateOf(ui).dategagepointtime = 0;
  GirlsStateOf(ui).dategagepointfrom = 40;
  GirlsStateOf(ui).dategagepointTo = 70;
  GirlsStateOf(ui).datepointMax = 100;
  // The two mileage values are set 900 apart on a scale of 1000, and the time goes back to 0 with
  // them.
  PartOf<ProcessButtonVipStorePart>(ui).vipmileageCurvalue = 900;
  PartOf<ProcessButtonVipStorePart>(ui).vipmileageLastvalue = 0;
  PartOf<ProcessButtonVipStorePart>(ui).vipmileageMax = 1000;
  PartOf<ProcessButtonVipStorePart>(ui).vipTime = 0;
  PartOf<ProcessButtonTypewriterPart>(ui).tutorialtextfull = "The first lesson starts now.";
  // The shown text and the index go back together; clearing one alone would leave them disagreeing
  // about how much of the full text is out.
  PartOf<ProcessButtonTypewriterPart>(ui).tutorialtext.clear();
  PartOf<ProcessButtonTypewriterPart>(ui).tutorialtextindex = 0;
  for (size_t i = 0; i < GirlsStateOf(ui).searchchoiceItem.size(); ++i) {
    // Every price gets a gap of 500 to run through, from 1000 down to 500.
    GirlsStateOf(ui).searchitempricevalue_from[i] = 1000;
    GirlsStateOf(ui).searchitempricevalue_to[i] = 500;
  }
  PartOf<ProcessButtonDailyMissionBoxesPart>(ui).lastdailymissionpoint = 0;
}

}  // namespace test_support
