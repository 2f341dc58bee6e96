/*
 * Drives the controller's per-frame and once-a-second work by stepping the world, and checks what
 * each part draws, counts or sends. A test builds just the widgets a section looks up by path,
 * hands the tree to the controller through one of its handles, sets the counters, and then steps
 * frames or advances time. Several sections are made due by setting their last-check time to 0,
 * and requests are compared as the list sent since the last Mark. The final test needs no game and
 * pins the order of the section tables themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/process_button_battle_part.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/pvp_fight_clock.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"
#include "game/events/process_button_image_tutorial_part.h"
#include "game/events/process_button_typewriter_part.h"
#include "game/events/tutorial/process_button_tutorial_sound_part.h"
#include "game/girls/girls_state.h"
#include "game/guild/guild_social_states.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/shop/process_button_purchase_icons_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/frame_sections.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "loops_fixture.h"
#include "tests/support/adventure_fakes.h"

namespace {

using test_support::LabelAt;
using test_support::MakePath;
using test_support::MakeWidget;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Label = eng::ui::Label;
using Sprite = eng::ui::Sprite;

using FrameLoop = LoopsFixture;

TEST_F(FrameLoop, TheDateGaugeRunsToItsTargetInOneSecondAndClearsItself) {
  eng::Object& date = world().create("Date");
  // The back's width is the full scale of the gauge: 70 of 100 points is 350 of 500, and the start
  // at 40 points is 200.
  MakeWidget<Sprite>(date, "Tab/GageBack").set_width(500);
  MakeWidget<Label>(date, "Tab/GageBack/Label");
  auto& gauge = MakeWidget<Sprite>(date, "Tab/GageBack/CurrentGage");
  auto& target = MakeWidget<Sprite>(date, "Tab/GageBack/CurrentGage2");
  eng::Object& girl = MakePath(date, "Girl");
  girl.set_position({0, 12, 3});
  PartOf<ProcessButtonScreensPart>(ui()).date = &date;
  GirlsStateOf(ui()).isdategage = true;
  GirlsStateOf(ui()).dategagepointfrom = 40;
  GirlsStateOf(ui()).dategagepointTo = 70;
  GirlsStateOf(ui()).datepointMax = 100;

  step();
  EXPECT_EQ(LabelAt(date, "Tab/GageBack/Label"), "40 / 100");
  EXPECT_FLOAT_EQ(target.width(), 350);
  // A lower bound, because the first frame may already have moved the gauge past its start.
  EXPECT_GE(gauge.width(), 200);
  advance(0.5f);
  // Halfway in time is halfway between 200 and 350. The gauge covers 150 a second, so the
  // tolerance of 5 allows for about 0.03 s of frame rounding.
  EXPECT_NEAR(gauge.width(), 275, 5);
  advance(0.5f);
  EXPECT_EQ(LabelAt(date, "Tab/GageBack/Label"), "70 / 100");
  EXPECT_FLOAT_EQ(gauge.width(), 350) << "never past the target";
  // Only x follows the gauge; y and z keep the values set above.
  EXPECT_EQ(girl.position(), (eng::Vec3{72, 12, 3}));
  EXPECT_FALSE(GirlsStateOf(ui()).isdategage);
  // The target is cleared along with the flag, so a second run has to set both again, as the lines
  // below do.
  EXPECT_EQ(GirlsStateOf(ui()).dategagepointTo, 0);

  // Closing the date screen clears a running gauge.
  GirlsStateOf(ui()).isdategage = true;
  GirlsStateOf(ui()).dategagepointTo = 70;
  date.destroy();
  step();
  EXPECT_FALSE(GirlsStateOf(ui()).isdategage);
}

TEST_F(FrameLoop, TheTypewriterShowsOneCharacterAStep) {
  // The length is in microseconds, so a frame lasts 25 ms.
  set_frame_length(25'000);  // one step a frame
  eng::Object& popup = world().create("Tutorial");
  MakeWidget<Label>(popup, "Contents");
  PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj = &popup;
  // A backslash and the character after it are revealed together as one step, and a character of
  // several bytes is never cut in the middle, so this text takes four steps.
  PartOf<ProcessButtonTypewriterPart>(ui()).tutorialtextfull = "a\\bc\xE6\x97\xA5";  // a, \b, c and one three-byte character
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    step();
    shown.push_back(LabelAt(popup, "Contents"));
  }
  // The fifth entry repeats the fourth: the text is complete and the extra frame adds nothing to
  // it.
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "a\\b", "a\\bc", "a\\bc\xE6\x97\xA5", "a\\bc\xE6\x97\xA5"}));
  // The count starts once the text is complete. Four of the five frames revealed characters, so
  // one is left to count.
  EXPECT_EQ(PartOf<ProcessButtonTutorialSoundPart>(ui()).soundOverCount, 1);
  // Five more frames would take the count from 1 to 6, and going past 5 puts it back to 0.
  step(5);
  EXPECT_EQ(PartOf<ProcessButtonTutorialSoundPart>(ui()).soundOverCount, 0) << "past 5 it starts again";
  popup.destroy();
  // With the popup gone, a count left in the middle is cleared within a frame, so the next
  // tutorial starts from 0.
  PartOf<ProcessButtonTutorialSoundPart>(ui()).soundOverCount = 3;
  step();
  EXPECT_EQ(PartOf<ProcessButtonTutorialSoundPart>(ui()).soundOverCount, 0);
}

TEST_F(FrameLoop, ChatPollsItsChannelThenTheLobbyOnceItCloses) {
  eng::Object& chat = world().create("Chat");
  auto& input = MakeWidget<eng::ui::InputField>(chat, "Input/Input");
  auto& typed = MakeWidget<Label>(chat, "Input/Input/Label");
  MakeWidget<Label>(chat, "Input/Input/length");
  MakeWidget<eng::ui::Grid>(chat, "Scroll/Grid");
  PartOf<ProcessButtonScreensPart>(ui()).ChatObj = &chat;
  Player(game()).Data_int[Int::guildindex] = 7;
  // Each channel keeps its own last index. The three values differ so that the requests below show
  // which one was sent: 12 for the normal channel, 30 for the guild, 44 for the total.
  GuildChatStateOf(ui()).lastchattingindex = 12;
  GuildChatStateOf(ui()).lastchattingindexguild = 30;
  GuildChatStateOf(ui()).lastchattingindexservertotal = 44;
  PartOf<ProcessButtonCorePart>(ui()).curUIState = ProcessButtonCorePart::UI_STATE::lobby;
  PartOf<ProcessButtonCorePart>(ui()).chattingupdatetime = 0;  // the poll is due

  std::string long_text;
  for (int i = 0; i < 85; ++i) long_text += "\xE3\x81\x82";  // 85 characters of three bytes
  typed.set_text(long_text);
  Mark();
  step();
  // The limit is 80 characters, not bytes: 80 times three bytes is 240. The field's value is cut
  // together with the label, so the two cannot drift apart.
  EXPECT_EQ(typed.text(), long_text.substr(0, 240));
  EXPECT_EQ(input.value(), long_text.substr(0, 240));
  EXPECT_EQ(LabelAt(chat, "Input/Input/length"), "80/80");
  EXPECT_EQ(Requests(), std::vector<std::string>{"4,12,0,"}) << "the normal channel at once";

  advance(4.9f);
  EXPECT_EQ(Requests().size(), 1u) << "five seconds apart";
  // The mode is read when a poll falls due, not when it is set. At about 5 s the guild channel is
  // asked, and its request carries the guild index 7.
  GuildChatStateOf(ui()).chatmode = 3;
  advance(0.2f);
  // The mode for the total channel, whose request carries -1 where the guild's carries its index.
  GuildChatStateOf(ui()).chatmode = -1;
  advance(5.0f);
  GuildChatStateOf(ui()).chatmode = 3;
  // The poll at about 15 s finds the guild mode without a guild and sends nothing, so the list
  // stays at three requests.
  Player(game()).Data_int[Int::guildindex] = 0;
  advance(5.0f);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"4,12,0,", "4,30,7,", "4,44,-1,"})) << "no guild, no guild poll";

  chat.destroy();
  Player(game()).Data_int[Int::guildindex] = 7;
  GuildChatStateOf(ui()).TotalChatFlag = "1";
  Mark();
  // The guild poll that was skipped does not stay due: nothing goes out in these 4 s, and the
  // lobby's poll comes when the five seconds are up.
  advance(4.0f);
  EXPECT_EQ(Requests(), std::vector<std::string>{});
  advance(1.1f);
  EXPECT_EQ(Requests(), std::vector<std::string>{"6,7,0,1#1#1"}) << "the lobby poll with the three channel flags";
}

TEST_F(FrameLoop, ThePvpEntryCountsDownAndAsksAgainEachSecondItStaysOut) {
  eng::Object& tab = world().create("PvpTab");
  auto& label = MakeWidget<Label>(tab, "BtnReady/base/Fillter/Number/label");
  MakeWidget<Label>(tab, "MyInfo/Time");
  // What the entry's reply draws on the tab.
  for (const char* path : {"Class/Fillter/Label (2)", "Class/LastWeekRank"}) MakeWidget<Label>(tab, path);
  for (const char* path : {"Class/Fillter/ArrowL", "Class/Fillter/ArrowR", "Class/LastWeekRank/Left", "Class/LastWeekRank/Right"}) {
    MakeWidget<eng::ui::Button>(tab, path);
  }
  PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)] = &tab;
  // The entry's reply: the page without its rows.
  localserver::ReplyScript entry;
  // The reply to the entry request, registered before the first request goes out so that the peer
  // has it to answer with.
  entry.kind = 40;
  entry.sub = 3;
  entry.header = "40,True,3,2,,0";
  peer().add_game_script(entry);
  // One below the count of 5 at which the entry shows "-" instead of a time, as the end of the
  // test checks.
  Player(game()).Data_int[Int::pvpcount] = 4;
  PartOf<ProcessButtonPvpPart>(ui()).pvppageindex = 2;
  // One pass of the once-a-second count-down, and frames for the reply to what it sent.
  const auto second = [this] {
    // Setting the check time to 0 makes the count-down due on the next frame without waiting a
    // real second; the frames after it leave time for a reply.
    PartOf<ProcessButtonCorePart>(ui()).pvpchecktime = 0;
    step(3);
  };
  PartOf<ProcessButtonPvpPart>(ui()).pvptime = 65;
  second();
  // The label is drawn before the count goes down: 65 shows as one minute and five seconds, and 64
  // is what remains.
  EXPECT_EQ(label.text(), "1:5") << "no leading zero";
  EXPECT_EQ(PartOf<ProcessButtonPvpPart>(ui()).pvptime, 64);
  // The check time is not reset here, so these frames fall within the same second and must not
  // count.
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonPvpPart>(ui()).pvptime, 64) << "once a second, not once a frame";

  PartOf<ProcessButtonPvpPart>(ui()).pvptime = 2;
  Mark();
  second();
  EXPECT_EQ(label.text(), "0:2");
  // The pass that shows "0:1" brings the count to 0 and sends the request, which carries the page
  // index 2 set above.
  second();
  EXPECT_EQ(label.text(), "0:1");
  EXPECT_EQ(Requests(), std::vector<std::string>{"3,2,,"});
  // Its reply left the count-down out, so it asks again every second.
  for (int i = 0; i < 2; ++i) second();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"3,2,,", "3,2,,", "3,2,,"}));
  // Not over a request still on its way.
  NetworkManager::instance().sendPacket = true;
  // A second passes with a request marked as in flight, and the count-down holds its own back.
  // Once the mark is cleared, the next second asks again.
  second();
  NetworkManager::instance().sendPacket = false;
  EXPECT_EQ(Requests().size(), 3u) << "one request in flight at a time";
  second();
  EXPECT_EQ(Requests().size(), 4u);

  PartOf<ProcessButtonPvpPart>(ui()).pvptime = 2;  // the PvP lobby build answered
  second();
  EXPECT_EQ(Requests().size(), 4u) << "the count-down runs again";

  Player(game()).Data_int[Int::pvpcount] = 5;
  second();
  EXPECT_EQ(label.text(), "-");
}

TEST_F(FrameLoop, TheVipMileageClimbsInOneSecondOrShowsMax) {
  eng::Object& store = world().create("VipStore");
  auto& gauge = MakeWidget<Sprite>(store, "UserInfo/Gage");
  auto& gauge2 = MakeWidget<Sprite>(store, "UserInfo/Gage2");
  MakeWidget<Label>(store, "UserInfo/Label");
  MakePath(store, "ProductScrollview/ProductList");
  PartOf<ProcessButtonScreensPart>(ui()).vipstoreobj = &store;
  // The climb runs from the last shown value, here still 0, to the current one, so the first frame
  // reads "0/1000".
  PartOf<ProcessButtonVipStorePart>(ui()).vipmileageCurvalue = 900;
  PartOf<ProcessButtonVipStorePart>(ui()).vipmileageMax = 1000;
  PartOf<ProcessButtonVipStorePart>(ui()).vipmileagegrade = 2;
  step();
  EXPECT_EQ(LabelAt(store, "UserInfo/Label"), "0/1000");
  advance(1.1f);
  EXPECT_EQ(PartOf<ProcessButtonVipStorePart>(ui()).vipmileageLastvalue, 900);
  EXPECT_EQ(LabelAt(store, "UserInfo/Label"), "900/1000");
  EXPECT_FLOAT_EQ(gauge.fill_amount(), 1);
  // Gage2 ends at the player's share, 900 of 1000, while the other gauge ends full.
  EXPECT_FLOAT_EQ(gauge2.fill_amount(), 0.9f);
  // The climb's timer goes back to 0 at the end, ready for the next climb.
  EXPECT_FLOAT_EQ(PartOf<ProcessButtonVipStorePart>(ui()).vipTime, 0);

  // Putting the last value back to 0 would start the climb to 900 again. The grade of 5 takes
  // precedence: the label reads "Max" and both gauges shrink to nothing.
  PartOf<ProcessButtonVipStorePart>(ui()).vipmileageLastvalue = 0;
  PartOf<ProcessButtonVipStorePart>(ui()).vipmileagegrade = 5;
  step();
  EXPECT_EQ(LabelAt(store, "UserInfo/Label"), "Max");
  EXPECT_FLOAT_EQ(gauge.width(), 0);
  EXPECT_FLOAT_EQ(gauge2.width(), 0);
}

TEST_F(FrameLoop, TheVipStoreWeekCountsToMondayMidnight) {
  TextManager& texts = TextManager::Instance();
  // Only the third entry has text, so the expected strings also show that this is the language the
  // fixture reads.
  texts.stringTable["GM_TENT_REMAIN_TIME1"] = {"", "", "left ", ""};
  texts.stringTable["PB_TEXT_DAY"] = {"", "", " days", ""};
  eng::Object& store = world().create("VipStore");
  auto& shown = MakeWidget<Label>(store, "ProductScrollview/ProductList/A/timecover/cover");
  auto& hidden = MakeWidget<Label>(store, "ProductScrollview/ProductList/B/timecover/cover");
  // Switches off the row's timecover, the label's parent. A label under a hidden cover is not
  // written.
  hidden.object().parent()->set_active(false);
  PartOf<ProcessButtonScreensPart>(ui()).vipstoreobj = &store;
  SetDeviceTime(devicetime::FromCivil(2026, 3, 18, 12, 0));  // Wednesday noon
  step();
  // From Wednesday noon to Monday 00:00 is four and a half days, and the text gives whole days,
  // rounded down.
  EXPECT_EQ(shown.text(), "left 4 days");
  EXPECT_EQ(hidden.text(), "");
  SetDeviceTime(devicetime::FromCivil(2026, 3, 22, 1, 0));  // Sunday 01:00
  advance(1.0f);
  // With less than a day left the text changes to hours, minutes and seconds: from Sunday 01:00 to
  // midnight is 23 hours.
  EXPECT_EQ(shown.text(), "23:00:00");
}

TEST_F(FrameLoop, ThePictureTutorialTurnsWrapsAndClosesItself) {
  using System = GameDataManager::systemdataTemplate_;
  // The count ends at row 4, whose picture cell is empty, so row 5 is not a page although it has a
  // picture.
  tables.Fill(GameDataManager::imagetutorialtemplate,
              {{1, "1,page_a"}, {2, "2,page_b"}, {3, "3,page_c"}, {4, "4,"}, {5, "5,page_e"}});
  // The setting gives the tutorial's whole running time in seconds; it is separate from the 7 s a
  // page stays.
  tables.Fill(GameDataManager::systemdataTemplate,
              {{Idx(GameDataManager::systemdataid::imagetutorial), test_support::SceneRow(System::max, {{System::value1, "20"}})}});
  PartOf<ProcessButtonHelpersPart>(ui()).StartImageTutorial();
  eng::Object* tutorial = PartOf<ProcessButtonImageTutorialPart>(ui()).imagetutorial.get();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(PartOf<ProcessButtonImageTutorialPart>(ui()).imagetutorialmaxcount, 3) << "up to the first empty page";
  EXPECT_FLOAT_EQ(PartOf<ProcessButtonImageTutorialPart>(ui()).imagetutorialmaxtime, 20);
  EXPECT_EQ(LabelAt(*tutorial, "page"), "1/3");
  click("UI Root/base/imagetutorial/buttonR");
  EXPECT_EQ(LabelAt(*tutorial, "page"), "2/3");
  // Two turns to the left from page 2: the first reaches page 1, the second wraps to page 3.
  click("UI Root/base/imagetutorial/buttonL");
  click("UI Root/base/imagetutorial/buttonL");
  EXPECT_EQ(LabelAt(*tutorial, "page"), "3/3") << "from page 1 back to the last";
  click("UI Root/base/imagetutorial/buttonR");
  EXPECT_EQ(LabelAt(*tutorial, "page"), "1/3") << "from the last to page 1";
  advance(7.1f);
  EXPECT_EQ(LabelAt(*tutorial, "page"), "2/3") << "a page every 7 s";
  // The gauge shows the share of the whole running time, not of the page: 7.1 of 20 s is 35%.
  EXPECT_EQ(LabelAt(*tutorial, "gage/Label"), "35%");
  // A second start while the tutorial is open must keep the object and its progress, or the
  // closing time below would move.
  PartOf<ProcessButtonHelpersPart>(ui()).StartImageTutorial();
  EXPECT_EQ(PartOf<ProcessButtonImageTutorialPart>(ui()).imagetutorial.get(), tutorial) << "one at a time";
  // 7.1 and 13 seconds pass the limit of 20, and closing also puts the page index back to 1 and
  // the page count to 0 for the next start.
  advance(13.0f);
  EXPECT_EQ(PartOf<ProcessButtonImageTutorialPart>(ui()).imagetutorial.get(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonImageTutorialPart>(ui()).imagetutorialindex, 1);
  EXPECT_EQ(PartOf<ProcessButtonImageTutorialPart>(ui()).imagetutorialmaxcount, 0);
}

TEST_F(FrameLoop, SearchPricesCountDownToTheirTargets) {
  eng::Object& choice = world().create("Choice");
  auto& amount = MakeWidget<Label>(choice, "ButtonSpe/Icon/Amount");
  eng::Object& failback = MakePath(choice, "Result/failback");
  failback.set_active(false);
  // The choice, its shown price and its target share one index across the three arrays, so the
  // test fills slot 1 in each.
  GirlsStateOf(ui()).searchchoiceItem[1] = &choice;
  GirlsStateOf(ui()).searchitempricevalue_from[1] = 10;
  GirlsStateOf(ui()).searchitempricevalue_to[1] = 7;
  // One count-down step lasts 25 ms, so a frame of that length takes the price down by exactly
  // one.
  set_frame_length(25'000);
  step();
  EXPECT_EQ(amount.text(), "9");
  // Two of these five frames bring the price from 9 to 7; the others must leave it at the target
  // and not below.
  step(5);
  EXPECT_EQ(amount.text(), "7");
  EXPECT_EQ(GirlsStateOf(ui()).searchitempricevalue_from[1], 7);
  failback.set_active(true);
  GirlsStateOf(ui()).searchitempricevalue_from[1] = 9;
  step();
  // The value goes on counting behind the failed choice, from 9 to 8, although its label is no
  // longer written.
  EXPECT_EQ(GirlsStateOf(ui()).searchitempricevalue_from[1], 8);
  EXPECT_EQ(amount.text(), "7") << "the failed choice keeps its label";
}

TEST_F(FrameLoop, TheDailyMissionGaugeClimbsAPointAStep) {
  using Reward = GameDataManager::dailymissionreward_;
  // The points of row 5 are the full scale of the bar, so one point is 0.01 of it.
  tables.Fill(GameDataManager::dailymissionreward, {{5, test_support::SceneRow(Reward::max, {{Reward::getpoint, "100"}})}});
  DailyMissionIconsOf(ui()).Menu_DailyMission = &world().create("DailyMission");
  eng::Object& list = world().create("DailyMissionList");
  auto& bar = MakeWidget<eng::ui::ProgressBar>(list, "GageBorder/Gage");
  test_support::AddDailyMissionBoxes(list);
  DailyMissionIconsOf(ui()).Menu_DailyMissionList = &list;
  Player(game()).Data_int[Int::dailymissionpoint] = 3;
  set_frame_length(25'000);
  Mark();
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint, 3);
  // The bar is drawn from the points before the step is added: the third frame draws 2 of 100 and
  // then brings the count to 3.
  EXPECT_FLOAT_EQ(bar.value(), 0.02f);
  // A match at position 0 tests that the label starts with "100", the points of its reward row,
  // whatever text follows.
  EXPECT_EQ(LabelAt(list, "BoxContainer/Box5/Label").rfind("100", 0), 0u) << "refreshed when one point was left";
  list.set_active(false);
  // The goal rises to 9, so there are six points to climb and only the hidden list holds the count
  // at 3.
  Player(game()).Data_int[Int::dailymissionpoint] = 9;
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint, 3) << "a hidden list does not climb";
}

TEST_F(FrameLoop, FlyInsPurchaseShinesBalloonsDuelsAndBattles) {
  // Reward fly-ins go half a second after they came, one a frame.
  const eng::Handle<eng::Object> a = &world().create("FlyA");
  const eng::Handle<eng::Object> b = &world().create("FlyB");
  const eng::Micros now = world().wall_clock().now_unix();
  // The list maps a fly-in to its arrival time in microseconds. Both get the same time, so both
  // fall due together and only the one-a-frame limit separates them.
  PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list[a] = now;
  PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list[b] = now;
  advance(0.45f);
  EXPECT_TRUE(a.alive() && b.alive());
  // Steps until the first of them goes. The bound of ten frames ends the loop if neither does, and
  // the next check then fails.
  for (int i = 0; i < 10 && a.alive() && b.alive(); ++i) step();
  // Exactly one is gone: the values would be equal if both or neither had been removed.
  EXPECT_NE(a.alive(), b.alive()) << "one a frame";
  step();
  EXPECT_FALSE(a.alive() || b.alive());
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list.empty());

  // Each purchase icon with an effect starts its shine once.
  eng::Object* grid = PartOf<ProcessButtonCorePart>(ui()).LobbymenuObj[static_cast<size_t>(ProcessButtonCorePart::eLobbyMenu::LobbyPurchaseItemGrid)].get();
  ASSERT_NE(grid, nullptr);
  // The start-up's menu icons and their shines go first.
  while (grid->child_count() > 0) grid->child(0)->destroy();
  // The flags go by an icon's position in the grid, so those of the removed icons would count for
  // the new ones placed at the same positions.
  PartOf<ProcessButtonPurchaseIconsPart>(ui()).playFlag_purchaseFX.clear();
  // Three shapes of icon: one with the whole effect, one without, and one whose effect object is
  // switched off and has no animation inside.
  MakeWidget<eng::ui::AnimationPlayer>(*grid, "Icon0/FX/Reflection/Reflection");
  MakePath(*grid, "Icon1");
  MakePath(*grid, "Icon2/FX").set_active(false);
  step(3);
  // A reference, so the checks after the wait see the flags as they are then, not as they were at
  // this point.
  auto& flags = PartOf<ProcessButtonPurchaseIconsPart>(ui()).playFlag_purchaseFX;
  // Starting a shine also switches the effect object on.
  EXPECT_TRUE(grid->find("Icon2/FX")->active_self());
  EXPECT_EQ(flags.size(), 3u);
  EXPECT_TRUE(flags[0] && !flags[1] && flags[2]) << "started for the icons with an effect";
  auto* shine = grid->find<eng::ui::AnimationPlayer>("Icon0/FX/Reflection/Reflection");
  EXPECT_FALSE(shine->playing());
  advance(3.1f);
  EXPECT_TRUE(shine->playing()) << "3 s after the icon was placed";
  EXPECT_FALSE(flags[0]) << "free to start again once this shine is over";

  // Talk balloons come back once their time passed, checked once a minute.
  PartOf<ProcessButtonTalkBalloonPart>(ui()).talkballon2 = false;
  // The balloon is due in 30 s, but the check that would bring it back runs at once, finds it too
  // early, and runs next a minute later. It therefore returns at about 60 s, not at 30.
  PartOf<ProcessButtonCorePart>(ui()).talkballon2time = world().wall_clock().now_unix() + 30 * eng::k_micros_per_second;
  PartOf<ProcessButtonCorePart>(ui()).talkballonchecktime = 0;
  Mark();
  step();
  EXPECT_FALSE(PartOf<ProcessButtonTalkBalloonPart>(ui()).talkballon2);
  advance(60.1f);
  EXPECT_TRUE(PartOf<ProcessButtonTalkBalloonPart>(ui()).talkballon2);
  EXPECT_TRUE(LobbyMenuStateOf(ui()).lobbytalkballonobj.alive()) << "the checks built the hint balloons";

  // The total duel screen refreshes its history once a second unless told not to.
  PartOf<ProcessButtonScreensPart>(ui()).DirtyFightTotalObj = &world().create("DirtyFightTotal");
  Mark();
  advance(2.0f);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"307,,,", "307,,,"}));
  // The flag alone stops the refresh; the duel screen stays open while the two seconds pass.
  PartOf<ProcessButtonBattlePart>(ui()).DirtyFightHistoryAutoUpdate = "0";
  Mark();
  advance(2.0f);
  EXPECT_EQ(Requests(), std::vector<std::string>{});

  // Battles advance every frame; the adventure battle waits while a tutorial is open.
  battlefieldPVP pvp;
  adventure_test::FakeHost host;
  // The host asks the handle each time it is called, so opening or destroying the tutorial below
  // takes effect without telling the battle.
  host.guideOpen = [this] { return PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj.alive(); };
  adventure_test::FakeSource source;
  SeededRandomSource random(1);
  // The battle is built on the host, the source and the random numbers, which are declared before
  // it so that they outlive it.
  battlefieldadventure adventure(host, source, random);
  battlefieldPVP::instance = &pvp;
  battlefieldadventure::instance = &adventure;
  PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj = &world().create("Tutorial");
  // The typewriter section runs in the same frame and writes to the Contents label of an open
  // tutorial, so the bare popup needs one.
  MakeWidget<Label>(*PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj.get(), "Contents");
  step();
  // Both battles are driven by the same frame: the PvP clock moves while the adventure's stays at
  // exactly 0 until the tutorial is destroyed.
  EXPECT_GT(pvp.clock().time, 0.0f);
  EXPECT_EQ(adventure.time, 0.0f);
  PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj.get()->destroy();
  step();
  EXPECT_GT(adventure.time, 0.0f);
}

// The frame's work and the second's work run in a fixed order that screens rely on (a
// battle moves before the gauges read it, the package rows of both screens tick apart). A
// section dropped from a table, added twice or moved fails here.
template <class Table>
std::vector<std::string> NamesOf(const Table& table) {
  std::vector<std::string> names;
  for (const auto& section : table) {
    // A row with the right name but no function would pass the comparison of names, so the pointer
    // is checked here.
    EXPECT_NE(section.run, nullptr) << section.name;
    names.emplace_back(section.name);
  }
  return names;
}

// Reads the tables directly, with no fixture and no world. The lists are compared whole, so a new
// section has to be entered here too, at the place where it runs.
TEST(FrameSectionTables, RunTheirSectionsInTheFramesOrder) {
  EXPECT_EQ(NamesOf(FrameSections()),
            (std::vector<std::string>{"UpdateBattles", "UpdateDateGauge", "UpdateVipMileage", "UpdateImageTutorial",
                                      "UpdateTalkBalloons", "UpdateTypewriter", "UpdateSearchPrices",
                                      "UpdateVipStoreWeek", "UpdatePvpEntry", "UpdateChat", "UpdateDailyMissionGauge",
                                      "UpdateDuelHistory", "UpdateRewardFlyIns", "UpdatePurchaseIcons"}));
  EXPECT_EQ(NamesOf(SecondSections()),
            (std::vector<std::string>{"TickAdventure", "TickDailySchedule", "TickDailyPackages", "TickGuild",
                                      "TickRankingEvent", "TickRankingEventPlay", "TickPeriodEvent",
                                      "TickLobbyBanner", "TickAutoDate", "TickPvpTabs", "TickDiaPackages",
                                      "TickStudyRoom", "TickMailbox", "UpdateDimentionCrackTime"}));
}

}  // namespace
