/*
 * Checks the helpers that turn a press into a request to the server: what is sent, in which
 * fields, and which presses end in a message box, a rewards window or another screen instead. A
 * test sets the player, tables and screen objects a check reads, calls the helper, lets some
 * frames pass and compares the record kept by the local server. The later tests run the delayed
 * helpers as routines and move time forward step by step, including screens that close midway. The
 * record is emptied at each reading, so the order of the readings matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/events/tutorial/process_button_start_choice_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using T = Totalpacket_type;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using test_support::GridRows;
using Log = std::vector<std::string>;

// Adds a request record that starts empty, recorded sounds and message texts that name their own
// keys, so that a refusal can be recognised by the keys in its box.
class RequestHelpers : public GameStageFixture {
 protected:
  // The requests of the stage's start are answered first and then wiped from the record; wiped
  // earlier, they could still turn up in a test. Sounds are recorded from here on, so those of the
  // start are not counted.
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    peer().clear_requests();
    RecordSounds();
    // Each message key shows itself, so a box names the keys it was opened with.
    for (const char* key : {"PB_TEXT_FAILED", "PB_TEXT_INPUTAGAIN", "PB_TEXT_CREATEGUILD", "PB_TEXT_UNFITWORD",
                            "PB_TEXT_NICKNAME", "PB_TEXT_NICKNAMECONDITION", "PB_TEXT_NOTENOUGHDIA",
                            "GM_TEXT_ITEMEXPULSION", "SVR_TEXT_TENT_FAIL_EXPULSION"}) {
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
    // The third of the four texts is the one the game reads in these tests: the founding check
    // recognises "Enter a name" as the placeholder, and the tent test sees "{0} is out" filled in.
    TextManager::Instance().stringTable["PB_TEXT_INPUTPLZ"] = {"", "", "Enter a name", ""};
    TextManager::Instance().stringTable["SVR_TEXT_TENT_SUCCESS_EXPULSION"] = {"", "", "{0} is out", ""};
  }
  // Two frames let the queued requests reach the server. The record is then emptied, so each call
  // returns what was sent since the last one, and calling it just to drop old requests is fine.
  Log Sent() {
    step(2);
    Log sent = peer().totalpackets();
    peer().clear_requests();
    return sent;
  }
  // The open message box as "title / text"; empty when none is open. Closes it.
  std::string Box() {
    // The two labels are read into a string before the box is closed, because they belong to the
    // box. The frame after closing lets it go before the next case looks for one.
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    if (box == nullptr) return {};
    const std::string text = box->find<eng::ui::Label>("ResultMessage")->text() + " / " +
                             box->find<eng::ui::Label>("Message2")->text();
    PartOf<ProcessButtonPopupPart>(ui()).Onclick_close();
    step();
    return text;
  }
  playerinfo& Player() { return ::Player(game()); }

  GridRows m_rows;
};

// A value that holds ',' carries several of the server's fields on purpose: the daily store's
// answer sends "row,tab,count" as its first value.
TEST_F(RequestHelpers, FourFieldsWhateverIsEmptyAndValuesGoAsTheyAre) {
  // The local name hides the fixture's method, hence the this-> in front of the call.
  ProcessButton& ui = this->ui();
  // The kind comes first and three values follow, with empty ones keeping their commas: 235 with
  // nothing else becomes "235,,,". The commas inside "3,1,2" are not escaped, so the daily store's
  // request comes out longer, as "37,3,1,2,,".
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::UpdateDirtyFightRedPoint, "", "", false);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(T::getguildmembers, "0", "-2", "lobby", false);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketString(T::guildmemberscontribution, "0", "7", "0#12");
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailystore, "3,1,2", "", false);
  EXPECT_EQ(Sent(), (Log{"235,,,", "11,0,-2,lobby", "123,0,7,0#12", "37,3,1,2,,"}));
}

TEST_F(RequestHelpers, TheGuildNameIsCheckedBeforeTheGuildIsFounded) {
  ProcessButton& ui = this->ui();
  // Founding a guild costs 500 crystal.
  const auto costRow = static_cast<size_t>(GDM::systemdataid::createGuild);
  // The table is made just long enough for the founding row to be its last. Row numbers start at
  // 1, so row costRow sits at index costRow - 1.
  std::vector<std::string> rows(costRow);
  // Filler rows with their numbers and zeros, so the founding row keeps its place and no other row
  // has a price.
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = std::to_string(i + 1) + ",,0,0,0,0,0";
  rows[costRow - 1] = std::to_string(costRow) + ",createGuild,0,500,0,0,0";
  m_rows.Fill(GDM::systemdataTemplate, rows);
  eng::Object& guild = world().create("Guild");
  // The check reads the typed name from this label, so the objects must have exactly this nesting
  // under the guild screen.
  auto& label = guild.create_child("join").create_child("CreateGuild").create_child("Input").create_child("Label")
                    .add<eng::ui::Label>();
  PartOf<ProcessButtonScreensPart>(ui).guildobj = &guild;
  // The founding is refused, so its reply asks for nothing more: only the checks are seen.
  localserver::ReplyScript refused;
  refused.kind = 40;
  refused.sub = 9;
  refused.header = "40,False,9";
  peer().add_game_script(refused);

  // A case expects either a box or a request, never both. Names of 2 to 8 characters pass.
  struct Case {
    const char* name;
    std::string typed;
    int64_t crystal, freeCrystal;
    std::string box;  // empty: sent
    Log sent;
  } cases[] = {
      {"empty", "", 900, 0, "PB_TEXT_FAILED / PB_TEXT_INPUTAGAIN", {}},
      {"only separators", ",#&|$@*", 900, 0, "PB_TEXT_FAILED / PB_TEXT_INPUTAGAIN", {}},
      {"the placeholder", "Enter a name", 900, 0, "PB_TEXT_FAILED / PB_TEXT_INPUTAGAIN", {}},
      {"a forbidden word", "xbadword", 900, 0, "PB_TEXT_CREATEGUILD / PB_TEXT_UNFITWORD", {}},
      {"one character", "A", 900, 0, "PB_TEXT_NICKNAME / PB_TEXT_NICKNAMECONDITION", {}},
      {"nine characters", "ABCDEFGHI", 900, 0, "PB_TEXT_NICKNAME / PB_TEXT_NICKNAMECONDITION", {}},
      {"too little crystal", "AB", 300, 199, "PB_TEXT_CREATEGUILD / PB_TEXT_NOTENOUGHDIA", {}},
      {"two characters, paid and free crystal enough", "AB", 300, 200, "", {"9,AB,1,"}},
      {"eight kana count as eight", "はなこはなこはな", 500, 0, "", {"9,はなこはなこはな,1,"}},
      {"separators go before the length is counted", "A,B#C*D&E|F$G@H", 500, 0, "", {"9,ABCDEFGH,1,"}},
  };
  // The name is taken from the label and not from the argument, which is why "ignored" never shows
  // up in a request. Paid and free crystal are added: 300 and 199 fall one short of 500, 300 and
  // 200 just reach it. The eight kana take 24 bytes in UTF-8 and still pass, so characters are
  // counted, not bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label.set_text(c.typed);
    Player().Data_int[Int::crystal] = c.crystal;
    Player().Data_int[Int::freeCrystal] = c.freeCrystal;
    PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(T::createguild, "ignored", "1", "", true);
    EXPECT_EQ(Sent(), c.sent);
    // Also closes the box, so an open one from this case cannot be read as the answer to the next.
    EXPECT_EQ(Box(), c.box);
  }
}

TEST_F(RequestHelpers, TheOtherChecksBySubKind) {
  ProcessButton& ui = this->ui();
  using Reward = GDM::dailymissionreward_;
  using Pack = GDM::dailypackage_;
  // Boxes 1 and 2 need 10 and 20 points. There is no row for box 3, which a case below asks for.
  m_rows.Fill(GDM::dailymissionreward, {GridRows::Row("1", Reward::max, {{Reward::getpoint, "10"}}),
                                        GridRows::Row("2", Reward::max, {{Reward::getpoint, "20"}})});
  // All four packages cost 50; what differs is the place of their flag in the player's string: 0,
  // 1, 2 and 7.
  m_rows.Fill(GDM::dailypackage, {GridRows::Row("1", Pack::max, {{Pack::todayindex, "0"}, {Pack::needdia, "50"}}),
                                  GridRows::Row("2", Pack::max, {{Pack::todayindex, "1"}, {Pack::needdia, "50"}}),
                                  GridRows::Row("3", Pack::max, {{Pack::todayindex, "2"}, {Pack::needdia, "50"}}),
                                  GridRows::Row("4", Pack::max, {{Pack::todayindex, "7"}, {Pack::needdia, "50"}})});
  // The calls run in the order written and build on one another: points, flags and open windows
  // stay as the previous case left them.
  struct Case {
    const char* name;
    std::function<void()> call;
    Log sent;
    std::vector<std::string> said;
  } cases[] = {
      {"enterpvp without a page goes to page 1",
       [&] { PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::enterpvp, "", "", false); }, {"3,1,,"}, {}},
      {"daily-mission box reached and not taken",
       [&] {
         // 10 points meet box 1's 10 exactly, and its flag, the first character, is 0.
         Player().Data_int[Int::dailymissionpoint] = 10;
         Player().Data_string[Str::binary_dailymissionbox] = "00000";
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailymissionbox, "1", "", false);
       },
       {"20,1,,"},
       {}},  // the box refresh itself is tested with the daily mission window
      {"daily-mission box reached but taken: its rewards instead",
       [&] {
         // The 10 points are still there from the case before, so the flag alone makes the
         // difference between a request and the rewards window.
         Player().Data_string[Str::binary_dailymissionbox] = "10000";
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailymissionbox, "1", "", false);
         EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).dailymissionboxreawwrdobj.alive());
         // Closed here so that the next case, which expects a living window, cannot be satisfied
         // by this one.
         PartOf<ProcessButtonScreensPart>(ui).dailymissionboxreawwrdobj.get()->destroy();
       },
       {},
       {}},
      {"daily-mission box not reached",
       [&] {
         // Box 2 needs 20 points and the player still has 10. Its flag is 0, so it is the points
         // that stop it.
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailymissionbox, "2", "", false);
         EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).dailymissionboxreawwrdobj.alive());
       },
       {},
       {}},
      {"a daily-mission box the table gives no points for is never reached: its rewards, nothing sent",
       [&] {
         // Removes the window of the case before, for the same reason: the one found below must be
         // new.
         PartOf<ProcessButtonScreensPart>(ui).dailymissionboxreawwrdobj.get()->destroy();
         Player().Data_string[Str::binary_dailymissionbox] = "00000";
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailymissionbox, "3", "", false);
         EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).dailymissionboxreawwrdobj.alive());
       },
       {},
       {}},
      {"adventure box taken, then one not taken",
       [&] {
         // The second box is taken and the first is not. Both are asked for and one request goes
         // out, the one for box 1.
         Player().Data_string[Str::binary_adventurebox] = "01";
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::adventurebox, "2", "", false);
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::adventurebox, "1", "", false);
       },
       {"21,1,,"},
       {}},
      {"daily package: charged enough, not charged enough, already taken, and another flag",
       [&] {
         // Package 1 has the flag 0, so its price counts: 50 is sent, 49 is not. Package 2 has the
         // flag 1 and sends nothing. Package 3 has neither and is sent although 49 is below its
         // price, so the price is checked for the flag 0 alone.
         Player().Data_string[Str::dailycharge] = "01x";
         Player().Data_int[Int::dailychargecrystal] = 50;
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailypackage, "1", "", false);
         step(2);  // the reply, so that the link's guard against a second press stays out of it
         Player().Data_int[Int::dailychargecrystal] = 49;
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailypackage, "1", "", false);
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailypackage, "2", "", false);
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailypackage, "3", "", false);
       },
       {"26,1,,", "26,3,,"},
       {}},
      {"a daily package past the end of the flags is not taken yet: its price is checked",
       [&] { PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::dailypackage, "4", "", false); },
       {},
       {}},
      {"the ranking tab is remembered and given back",
       [&] {
         // The first request leaves the tab empty and goes out with 1, not with this 3. The second
         // names tab 2, and the reward request, which also leaves it empty, goes out with that 2.
         RunningEventsOf(ui).rankingeventplaytab = "3";
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(T::rankingeventplayinfo, "42", "", "1", false);
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(T::getrankingeventrank, "42", "2", "1", false);
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(T::rankingeventreward, "9", "", "1", false);
       },
       {"35,42,1,1", "33,42,2,1", "41,9,2,1"},
       {}},
      {"a skill level-up plays the pressed skill's effect",
       [&] {
         // The effect is looked up along SkillTap/Scroll/Grid and then by skill, so the objects
         // repeat that nesting. Two skills are built to show that the other one stays quiet.
         eng::Object& state = world().create("GirlState");
         eng::Object& grid = state.create_child("SkillTap").create_child("Scroll").create_child("Grid");
         std::vector<eng::ui::ParticlePlayer*> effects;
         for (int i = 0; i < 2; ++i) {
           eng::Object& skill = grid.create_child("Skill" + std::to_string(i));
           effects.push_back(&skill.create_child("button").create_child("PressEffect").add<eng::ui::ParticlePlayer>());
         }
         PartOf<ProcessButtonScreensPart>(ui).girlstateobj = &state;
         // The third value picks the skill and counts from 0: "1" starts the effect of Skill1, the
         // second in the grid.
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(T::girlstatelevelup, "5", "2", "1", false);
         EXPECT_FALSE(effects[0]->playing());
         EXPECT_TRUE(effects[1]->playing());
         step(2);  // the reply, past the link's guard against a second press
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(T::girlstatelevelup, "5", "2", "9", false);  // no such skill: sent all the same
         state.destroy();
       },
       {"22,5,2,1", "22,5,2,9"},
       {}},
      {"the start-choice girl is the chosen one",
       [&] {
         // The chosen id replaces the "x" passed in, as the first request of the expected list,
         // "43,4,,", shows.
         PartOf<ProcessButtonStartChoicePart>(ui).choicegirlid = "4";
         PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::startchoicegirl, "x", "", false);
       },
       // The fixture's answer grants the grade-4 girl and moves the guide mission to 4: the
       // mission line is redrawn twice (its record, then the choice closing past the third
       // mission), each with the red dots and the world map's badge, and the lobby's pointers
       // for mission 4 ask once more.
       {"43,4,,", "312,,,", "101,,,", "242,,,", "156,,,", "312,,,", "101,,,", "242,,,", "156,,,",
        "129,1,,", "312,,,", "101,,,", "242,,,", "156,,,", "19,ForRedPoint,,", "19,ForRedPoint,,",
        "19,ForRedPoint,,"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Remembers the length of the log, so messages of earlier cases are not searched.
    const size_t lines = log_lines().size();
    c.call();
    EXPECT_EQ(Sent(), c.sent);
    for (const auto& text : c.said) {
      bool found = false;
      for (size_t i = lines; i < log_lines().size(); ++i) found |= log_lines()[i].text == text;
      EXPECT_TRUE(found) << text;
    }
  }
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, ProcessButtonCorePart::UI_STATE::store);  // the short daily charge opened the store
  // The cases above have played sounds of their own; clearing them lets the next check demand
  // exactly one.
  ClearSounds();
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::rankingeventgetreward, "1", "2", false);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{108});
}

TEST_F(RequestHelpers, TheButtonFormSendsUncheckedWithTheClick) {
  ProcessButton& ui = this->ui();
  eng::Object& button = world().create("Button");
  auto& particle = button.create_child("FX").add<eng::ui::ParticlePlayer>();
  // The button form leaves out the checks of the plain form: an empty page for enterpvp goes out
  // as "3,,," here and as "3,1,," there. The ranking tab is kept up to date all the same, and
  // "Lobby" in its place does not become the tab.
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketobj(&button, T::getrankingeventrank, "42", "Lobby");
  EXPECT_EQ(RunningEventsOf(ui).rankingeventplaytab, "1");
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketobj3({}, T::rankingeventplayinfo, "42", "2", "1");
  EXPECT_EQ(RunningEventsOf(ui).rankingeventplaytab, "2");
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketobj({}, T::enterpvp, "", "");
  EXPECT_EQ(Sent(), (Log{"33,42,Lobby,", "35,42,2,1", "3,,,"}));
  // The effect sits in a child of the button. The other two calls pass no button and still play
  // the click sound, hence three sounds.
  EXPECT_TRUE(particle.playing());
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{38, 38, 38}));
}

TEST_F(RequestHelpers, ThePicnicAttackCountsDownThenSendsThreeFields) {
  ProcessButton& ui = this->ui();
  // The attack runs away from the lobby (on the tent's screen), whose chat poll would join
  // the record during the count-down.
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::none, "");
  // Throws away what the screen change itself has sent.
  Sent();
  eng::Object& particle = world().create("Hit");
  // Starts hidden, so finding it active later proves that the routine switched it on.
  particle.set_active(false);
  particle.add<eng::ui::ParticlePlayer>();
  AsBehaviour(ui).start_routine(PartOf<ProcessButtonRequestPart>(ui)._delayPicnicAttackSendTotalPacket(1.2f, &particle, {}, T::TentExpulsion, "3", "2"));
  // The first frame opens the count-down and sets the effect value, the last argument, which stays
  // set while the attack runs.
  step();
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui).CountDownObj.alive());
  // The pointer belongs to the count-down window and is valid only while that is open, so it is
  // last used when the label shows 1.
  auto* label = PartOf<ProcessButtonScreensPart>(ui).CountDownObj.get()->find<eng::ui::Label>("Label");
  EXPECT_EQ(label->text(), "3");
  EXPECT_EQ(PartOf<ProcessButtonPicnicAttackPart>(ui).picnicAttackEffectOn, "2");
  // Every number stands for the 1.2 seconds passed in. After the third of them the hit appears
  // with its sound, and a fourth wait follows before the request goes: four times 1.2, or 4.8
  // seconds in all.
  advance(1.2f);
  EXPECT_EQ(label->text(), "2");
  advance(1.2f);
  EXPECT_EQ(label->text(), "1");
  EXPECT_EQ(Sounds(), std::vector<int32_t>{210});
  advance(1.2f);
  EXPECT_TRUE(particle.active_self());
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{210, 44}));
  // The hit is visible but nothing has been sent yet, which separates the effect from the request.
  EXPECT_TRUE(Sent().empty());
  // Slightly more than the last 1.2 seconds, so the wait has surely run out.
  advance(1.25f);
  // The expulsion goes first; the reply's tent refresh follows it.
  const Log sent = Sent();
  // Fatal, because front() on an empty list is undefined.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "293,3,2");
  EXPECT_TRUE(PartOf<ProcessButtonPicnicAttackPart>(ui).picnicAttackEffectOn.empty());
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).CountDownObj.alive());

  // A screen switch closes the count-down: the attack is dropped.
  AsBehaviour(ui).start_routine(PartOf<ProcessButtonRequestPart>(ui)._delayPicnicAttackSendTotalPacket(1.2f, {}, {}, T::PicnicTentAttack, "1", "4"));
  // Past the first number and well before the end, so the switch below lands in the middle of the
  // count.
  advance(1.3f);
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::WorldMap, "");
  peer().clear_requests();
  // Longer than the 4.8 seconds of a full run. A routine that was merely delayed by the switch
  // would have sent its request by then.
  advance(5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(PartOf<ProcessButtonPicnicAttackPart>(ui).picnicAttackEffectOn.empty());
}

TEST_F(RequestHelpers, TheDuelAttackHandsOverToTheBattleWhileItsScreenLives) {
  ProcessButton& ui = this->ui();
  // A local object behind a global pointer: the pointer has to be cleared before the test returns,
  // or it would point to a battle that no longer exists.
  battlefieldDirtyFightPvP battle;
  battlefieldDirtyFightPvP::instance = &battle;
  // My girl is there and the enemy list is empty, so the duel names the tile it was given
  // when it refuses.
  Player().inventory_memory[7] = {};
  // Both leagues get a record whose first field is girl 7, the same id that was just added to the
  // player's inventory, so the duel gets as far as looking for the enemy.
  for (bool total : {false, true}) battle.League(total).records.myGirlInfo = "7#15#800#800#500#12345#1000#3#0#0#0#0";
  // The battle's log message is the proof that the call arrived. The search starts at a given
  // line, so a message from an earlier round is not counted.
  const auto handedOver = [&](size_t from, const std::string& what) {
    for (size_t i = from; i < log_lines().size(); ++i) {
      if (log_lines()[i].text.find("dirty fight: " + what) != std::string::npos) return true;
    }
    return false;
  };
  eng::Object& enemy = world().create("Enemy");
  auto& scale = enemy.add<eng::ui::TweenScale>();
  // The two leagues have separate routines and screen holders but must behave alike, so one loop
  // covers both.
  for (bool total : {false, true}) {
    SCOPED_TRACE(total);
    (total ? PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalPvPObj : PartOf<ProcessButtonScreensPart>(ui).DirtyFightPvPObj) = &world().create("Duel");
    ClearSounds();
    const size_t lines = log_lines().size();
    AsBehaviour(ui).start_routine(total ? PartOf<ProcessButtonRequestPart>(ui)._delayDirtyFightTotalSendTotalPacketAfterAttack(0.8f, {}, {}, &enemy,
                                                                                T::attackdirtyTotalpvp, "2", "77")
                           : PartOf<ProcessButtonRequestPart>(ui)._delayDirtyFightSendTotalPacketAfterAttack(0.8f, {}, {}, &enemy, T::attackdirtypvp,
                                                                           "2", "77"));
    // At 0.45 seconds both sounds have played and the enemy's tween is on, but the log has not
    // grown: the 0.8 second wait is still running.
    advance(0.45f);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{209, 44}));
    EXPECT_TRUE(scale.enabled());
    EXPECT_EQ(log_lines().size(), lines);
    advance(0.85f);
    // The tile was passed as "2" and comes back as entry 1, so the battle counts from 0. The last
    // attack below shows the same, with "4" becoming position 3.
    EXPECT_TRUE(handedOver(lines, "enemy girl entry 1 is missing"));
  }
  // The screen closes during the attack: nothing is handed over.
  PartOf<ProcessButtonScreensPart>(ui).DirtyFightPvPObj = &world().create("Duel");
  const size_t lines = log_lines().size();
  AsBehaviour(ui).start_routine(PartOf<ProcessButtonRequestPart>(ui)._delayDirtyFightSendTotalPacketAfterAttack(0.8f, {}, {}, {}, T::attackdirtypvp, "3", "5"));
  // Well inside the 0.8 seconds, so the screen goes away while the routine is waiting. The two
  // seconds after that give it ample time to hand over if it were going to.
  advance(0.2f);
  PartOf<ProcessButtonScreensPart>(ui).DirtyFightPvPObj.get()->destroy();
  advance(2);
  for (size_t i = lines; i < log_lines().size(); ++i) EXPECT_EQ(log_lines()[i].text.find("dirty fight:"), std::string::npos);

  // A screen that opens just after the attack starts is waited for, one frame.
  AsBehaviour(ui).start_routine(PartOf<ProcessButtonRequestPart>(ui)._delayDirtyFightSendTotalPacketAfterAttack(0.8f, {}, {}, {}, T::attackdirtypvp, "4", "6"));
  // The earlier screen was destroyed, so the routine started without one. The new one is set
  // before any time passes.
  PartOf<ProcessButtonScreensPart>(ui).DirtyFightPvPObj = &world().create("Duel");
  advance(1.5f);
  EXPECT_TRUE(handedOver(lines, "tile position 3"));
  // Must come last, after the routines have finished with the battle and before the local object
  // goes away.
  battlefieldDirtyFightPvP::instance = nullptr;
}

TEST_F(RequestHelpers, TheTentResultThenTheTentsRefresh) {
  ProcessButton& ui = this->ui();
  // A delay of 0.5 seconds is checked from both sides: no box at 0.4, an open one at 0.6.
  AsBehaviour(ui).start_routine(PartOf<ProcessButtonRequestPart>(ui).UpdateTentInfo(0.5f, "2", true, "[ff0000]Mi"));
  advance(0.4f);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.alive());
  advance(0.2f);
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.alive());
  // The opening bracket of the name is written as "[[]", so the name's own "[ff0000]" is shown as
  // text and does not colour the message.
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.get()->find<eng::ui::Label>("Message2")->text(), "[[]ff0000]Mi is out");
  // The refresh is asked for with the same "2" that was given to the routine.
  EXPECT_EQ(Sent(), Log{"68,2,,"});
  // Closes the success box, so that the one read at the end comes from the failed expulsion.
  Box();
  AsBehaviour(ui).start_routine(PartOf<ProcessButtonRequestPart>(ui).UpdateTentInfo(0, "2", false, "Mi"));
  step(2);
  EXPECT_EQ(Box(), "GM_TEXT_ITEMEXPULSION / SVR_TEXT_TENT_FAIL_EXPULSION");
}

}  // namespace
