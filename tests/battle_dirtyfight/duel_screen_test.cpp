/*
 * Drives the dirty fight duel screen inside a game stage: server records go in as reply bodies,
 * taps go in as clicks on object paths, and the checks read labels, object states and the packets
 * sent back. The fixture first seeds the texts, one owned girl and the VIP grade that the records
 * rely on. The duel tests then apply the records, let frames pass until the tiles are ready, and
 * tap or call the duel directly. The last test needs no stage and checks the panel's HP arithmetic
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/dirtyfight/dirty_fight_duel_screen.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/client/text_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using dirtyfight::League;
using Log = std::vector<std::string>;

// An enemy girl entry of 23 fields.
std::string Entry(int32_t girlId, int64_t uniqueIndex, int64_t friendship, int64_t hp) {
  // Fields that are not set here stay "0". The last one is empty, so the joined text ends in '#'
  // and the 23rd field is the empty text behind it.
  std::vector<std::string> f(23, "0");
  f[1] = std::to_string(girlId);
  f[2] = std::to_string(uniqueIndex);
  f[3] = "1";
  f[5] = std::to_string(friendship);
  f[7] = f[8] = f[10] = f[11] = f[14] = f[22] = "";
  f[20] = std::to_string(hp);
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) out += (i ? "#" : "") + f[i];
  return out;
}

class DirtyFightDuelScreen : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // Each key stands for itself in all four columns, so a label shows which key it was built
    // from, as in "GM_GIRLCOUNT 2 / 5". The message texts below fill the third column only.
    for (const char* key : {"GM_POINT", "GM_GIRLCOUNT", "GM_BELL", "GM_FAIL", "BF_TEXT_ENEMYINFO_WRONG"}) {
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
    TextManager::Instance().stringTable["BF_TEXT_DIRTYFIGHT_MESSAGE_01"] = {"", "", "{0}'s {1} beat you after {2}", ""};
    TextManager::Instance().stringTable["BF_TEXT_DIRTYFIGHT_MESSAGE_02"] = {"", "", "+{0} / {1} / -{2}", ""};
    TextManager::Instance().stringTable["BF_TEXT_DIRTYFIGHT_MESSAGE_03"] = {"", "", "all +{0} x{1} -{2}", ""};
    // Index 7 and girl id 1 match the leading "7#1" of the records the tests send. A record naming
    // an index that is not in the inventory has its duel refused, as the test with girl 99 shows.
    playerinfo::MemoryRecord girl{};
    girl.set(playerinfo::ST_Inventory_memory::id, "1");
    girl.set(playerinfo::ST_Inventory_memory::index, "7");
    girl.set(playerinfo::ST_Inventory_memory::level, "30");
    girl.set(playerinfo::ST_Inventory_memory::skillfriendship, "351");
    Player(game()).inventory_memory[7] = girl;
    Player(game()).Data_int[playerinfo::ST_characterdata_int::vipTotalcrystallastgrade] = 7;
    // Drops whatever the set-up sent, so that a test's packet log starts empty.
    peer().clear_requests();
  }

  // Applies one reply body of records, '$'-joined as the server sends them.
  void Apply(const std::vector<std::string>& records) {
    std::string body;
    for (const std::string& r : records) body += (body.empty() ? "" : "$") + r;
    EXPECT_NE(test_support::ReceiveDataST(game(), body), ReplyBodyResult::failed) << body;
  }
  // Enters a duel: my girl with 800 of 1,000 HP, the enemy user and her girls.
  void Enter(const std::vector<std::string>& enemies) {
    // Every entry is closed by '&', the last one too, so two entries read "a&b&".
    std::string list;
    for (const std::string& e : enemies) list += e + "&";
    // In the first record 1000 is the base HP, "5#10" is the HP percent before and after the last
    // win, and the final pair does the same for the power. Record 62,4 carries both sides' rates
    // and has to come last, since the panel is shown from what the others stored.
    Apply({"62,1,7#1#800#800#800#12345#1000#3#5#10#0#0", "62,2,u9#Rival#5#0#120#0#0#a&b&c&d", "62,3," + list,
           "62,4,0#0#0#&0#0#0#&&"});
  }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).DirtyFightPvPObj.get(); }
  // A missing root and a missing label both give "(none)", so a wrong path shows up as a failed
  // comparison and not as a null access.
  std::string LabelAt(eng::Object* root, const std::string& path) {
    auto* label = root == nullptr ? nullptr : root->find<eng::ui::Label>(path);
    return label == nullptr ? "(none)" : label->text();
  }
  // Steps two frames before reading, which lets queued packets go out and the local server answer
  // them. The log is cleared afterwards, so each call returns only what was sent since the last
  // clearing.
  Log Sent() {
    step(2);
    Log sent = peer().totalpackets();
    peer().clear_requests();
    return sent;
  }
};

// Two entries with different friendship are enough to show a hidden tile, an uncoloured tile and a
// coloured one.
TEST_F(DirtyFightDuelScreen, EntryRecordsBuildTheScreenAndTheTilesFollow) {
  Enter({Entry(2, 9001, 50, 1), Entry(3, 9002, 1001, 1)});
  eng::Object* screen = Screen();
  ASSERT_NE(screen, nullptr);
  // VIP grade 7: the VIP button takes the all-clear run.
  EXPECT_TRUE(screen->find("VIPAllClear")->active_self());
  EXPECT_FALSE(screen->find("AllClear")->active_self());
  EXPECT_FALSE(screen->find("AllClear/Cover")->active_self());
  EXPECT_TRUE(screen->find("GuildMark")->active_self());
  EXPECT_EQ(LabelAt(screen, "Tab/IdScore"), "Rival (GM_POINT : 120)");
  EXPECT_EQ(LabelAt(screen, "Tab/Girl"), "GM_GIRLCOUNT 2 / 5");
  // Base 1,000 with 10 %: the single-precision bonus is 99.
  EXPECT_EQ(LabelAt(screen, "PC/HP/Label"), "800/1,099");
  EXPECT_FLOAT_EQ(screen->find<eng::ui::ProgressBar>("PC/HP/Gage")->value(), 800.0f / 1099.0f);
  EXPECT_EQ(LabelAt(screen, "PC/State/Power/Value"), "12345");
  // Not the first panel after the main screen: the percents count up from before the last win.
  EXPECT_EQ(LabelAt(screen, "Buff/IncreaseHpNum"), "5%");
  EXPECT_FALSE(screen->find("FightEffect")->active_self());
  EXPECT_TRUE(screen->find("PC/Girl/RecoveryHP")->active_self());

  // The tiles: two entries, so the third is hidden; friendship 50 keeps its colours, 1001 is grade 6.
  const eng::ui::Color before = screen->find<eng::ui::Sprite>("Tab/1/Sprite")->color();
  step(40);
  EXPECT_TRUE(screen->find("Tab/1")->active_self());
  EXPECT_TRUE(screen->find("Tab/2")->active_self());
  EXPECT_FALSE(screen->find("Tab/3")->active_self());
  EXPECT_EQ(screen->find<eng::ui::Sprite>("Tab/1/Sprite")->color(), before);
  EXPECT_EQ(screen->find<eng::ui::Sprite>("Tab/2/Sprite")->color(), UtilHelpers::dirtyFightColor_Grade6);
  EXPECT_EQ(screen->find<eng::ui::Widget>("CharacterBg2")->color(), UtilHelpers::dirtyFightSubColor_Grade6);
  EXPECT_EQ(screen->find<eng::ui::Texture>("Tab/2/Girl")->texture_name(), "Girl_3/Pgirl_3_s");
  // After 100 frames in all, the count that began at 5 has arrived at 10, the second value of the
  // pair.
  step(60);
  EXPECT_EQ(LabelAt(screen, "Buff/IncreaseHpNum"), "10%");
}

TEST_F(DirtyFightDuelScreen, TheRuleButtonOpensTheLeaguesRuleAndItsBackClosesIt) {
  Enter({Entry(2, 9001, 351, 1)});
  RecordSounds();
  click("UI Root/base/DirtyFightPvP/Rule");
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{108}));
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).DirtyFightRuleObj.alive());
  click("UI Root/base/DirtyFightRule/Back");
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).DirtyFightRuleObj.alive());
  EXPECT_NE(Screen(), nullptr);
}

// The 194 records have the same layout as the 62 ones but fill the other league and open another
// screen object; the server league's list and screen must stay empty.
TEST_F(DirtyFightDuelScreen, TheCrossServerRecordsBuildTheirOwnScreen) {
  Player(game()).Data_int[playerinfo::ST_characterdata_int::vipTotalcrystallastgrade] = 6;
  Apply({"194,1,7#1#800#800#800#123456#1000#3#10#10#0#0", "194,2,u9#Rival#5#0#120#0#0#a", "194,3," + Entry(2, 9001, 351, 1) + "&",
         "194,4,0#0#0#&0#0#0#&&"});
  EXPECT_EQ(Screen(), nullptr);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).DirtyFightTotalPvPObj.get();
  ASSERT_NE(screen, nullptr);
  // VIP grade 6: the plain all-clear button; a one-part emblem hides the mark.
  EXPECT_TRUE(screen->find("AllClear")->active_self());
  EXPECT_FALSE(screen->find("VIPAllClear")->active_self());
  EXPECT_TRUE(screen->find("AllClear/Cover")->active_self());
  EXPECT_FALSE(screen->find("GuildMark")->active_self());
  // Still 2 of 5 with a single entry in the list, so the count does not come from the list's size.
  EXPECT_EQ(LabelAt(screen, "Girl"), "GM_GIRLCOUNT 2 / 5");
  // This screen groups the digits of the power, while the server league's screen prints 12345
  // without a separator.
  EXPECT_EQ(LabelAt(screen, "PC/State/Power/Value"), "123,456");
  EXPECT_EQ(battlefieldDirtyFightPvP::instance->League(true).records.enemyList.size(), 1u);
  EXPECT_TRUE(battlefieldDirtyFightPvP::instance->League(false).records.enemyList.empty());
}

TEST_F(DirtyFightDuelScreen, TheFirstPanelAfterTheMainScreenShowsThePercentsAtOnce) {
  Apply({"62,1,7#1#800#800#800#12345#1000#3#5#10#2#4"});
  // Has to be set between the two bodies: the first record must be stored already, and 62,4 shows
  // the panel and reads the flag.
  battlefieldDirtyFightPvP::instance->League(false).records.initFirstEnter = true;
  Apply({"62,4,0#0#0#&0#0#0#&&"});
  eng::Object* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(LabelAt(screen, "Buff/IncreaseHpNum"), "10%");
  EXPECT_EQ(LabelAt(screen, "Buff/IncreasePowerNum"), "4%");
  EXPECT_TRUE(screen->find("FightEffect")->active_self());
  EXPECT_FALSE(screen->find("PC/Girl/RecoveryHP")->active_self());
  // Showing the panel uses the flag up, so the next panel counts up again.
  EXPECT_FALSE(battlefieldDirtyFightPvP::instance->League(false).records.initFirstEnter);
}

TEST_F(DirtyFightDuelScreen, ATapDuelsAndTheWinIsReportedFromThePopup) {
  Enter({Entry(2, 9001, 351, 1), Entry(3, 9002, 351, 1)});
  // The tiles need these frames before they can be tapped; the other tap tests wait just as long.
  step(40);
  click("UI Root/base/DirtyFightPvP/Tab/1/Touch");
  // The tiles take no taps while the attack plays.
  EXPECT_FALSE(Screen()->find<eng::ui::Button>("Tab/2/Touch")->enabled());
  step(90);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).DirtyFightPopUpObj.get();
  ASSERT_NE(popup, nullptr);
  // The three values are 2 points, the girl's friendship 351 and a cost of 1, put into the
  // placeholders of the second message.
  EXPECT_EQ(LabelAt(popup, "addpoint"), "+2 / 351 / -1");
  // A win is held back while the popup is open; only its back button sends the report.
  EXPECT_TRUE(Sent().empty());
  click("UI Root/base/DirtyFightGetWindow/back");
  // The local server's reply ends the run, which asks for the main screen.
  const Log sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // rfind from position 0 is a starts-with test. The HP left over is the last field and is not
  // pinned here.
  EXPECT_EQ(sent[0].rfind("106,1#u9#9001#", 0), 0u) << sent[0];
  EXPECT_EQ(sent[1], "93,,,");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).DirtyFightPopUpObj.alive());
}

TEST_F(DirtyFightDuelScreen, ALostDuelReportsAfterTheResultWaitWithNoHp) {
  // With two billion HP the enemy cannot be felled before the duel's hits run out, and the higher
  // absolute HP wins at that point, so my girl loses whichever side strikes first.
  Enter({Entry(2, 9001, 351, 2000000000)});
  step(40);
  // Calls the duel directly, so no attack animation comes before the result wait.
  battlefieldDirtyFightPvP::instance->RunDirtyFight("0", "9001");
  // The result routine waits 0.3 s of game time.
  EXPECT_TRUE(Sent().empty());
  step(20);
  const Log sent = Sent();
  ASSERT_FALSE(sent.empty());
  // The last field is my girl's HP, which a lost duel reports as 0.
  EXPECT_EQ(sent[0].rfind("106,0#u9#9001#0", 0), 0u) << sent[0];
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

// Until the dirty fight's main screens are built, the duel's way back is the world map: the
// main screen's request would only bring the duel again.
TEST_F(DirtyFightDuelScreen, CloseAndTheBackKeyLeaveTheDuelForTheMainScreen) {
  struct Case {
    const char* name;
    bool backKey;
  } cases[] = {{"Close", false}, {"the back key", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both ways out run in the same stage, so the second round also shows that a duel can be
    // entered again after it was left.
    Enter({Entry(2, 9001, 351, 1)});
    ASSERT_NE(Screen(), nullptr);
    peer().clear_requests();
    if (c.backKey) {
      world().input().back_key();
    } else {
      click("UI Root/base/DirtyFightPvP/Close");
    }
    step(5);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, ProcessButtonCorePart::UI_STATE::DirtyFight);
    EXPECT_EQ(Screen(), nullptr);
    // The main screen is asked for once; its reply rebuilds it.
    const Log sent = Sent();
    // Counts this one packet instead of comparing the whole log, because other requests may go out
    // as well.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "93,,,"), 1);
    EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).DirtyFightObj.get(), nullptr);
  }
}

TEST_F(DirtyFightDuelScreen, ABadEntryRefusesTheTapAndFreesTheTiles) {
  Enter({Entry(2, 9001, 351, 1), Entry(3, 9002, 351, 1)});
  step(40);
  // My girl left the inventory meanwhile.
  battlefieldDirtyFightPvP::instance->League(false).records.myGirlInfo = "99#1#800#800#800#12345#1000#3#5#10#0#0";
  click("UI Root/base/DirtyFightPvP/Tab/1/Touch");
  EXPECT_FALSE(Screen()->find<eng::ui::Button>("Tab/2/Touch")->enabled());
  step(90);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "dirty fight: my girl info: no owned girl 99"));
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  // Without this release the player could not tap any tile again after a refusal.
  EXPECT_TRUE(Screen()->find<eng::ui::Button>("Tab/2/Touch")->enabled());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DirtyFightDuelScreen, AllClearRecordsRunTheChainAndTheEndAsksForTheMainScreen) {
  Enter({Entry(2, 9001, 351, 1)});
  // The run takes its girls from this record and not from the list the duel was entered with,
  // which has only one entry.
  Apply({"145,0," + Entry(2, 9001, 351, 1) + "&" + Entry(2, 9002, 351, 1) + "&"});
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).DirtyFightPopUpObj.get();
  ASSERT_NE(popup, nullptr);
  // Two wins at 2 points each give 4, followed by the number of girls and the cost of 2.
  EXPECT_EQ(LabelAt(popup, "addpoint"), "all +4 x2 -2");
  click("UI Root/base/DirtyFightGetWindow/back");
  // The leading 1 stands for a run that was won, and the 2 for the girls beaten. The main screen
  // is asked for after that report.
  EXPECT_EQ(Sent(), (Log{"111,1#2,,", "93,,,"}));

  Apply({"142,0,0"});
  EXPECT_EQ(Sent(), (Log{"93,,,"}));
}

TEST_F(DirtyFightDuelScreen, TheChallengeStateOpensTheTicketChoiceOrTheDialog) {
  // No duel is entered first, so the choice does not depend on an open duel screen. The number
  // behind '#' decides: 3 opens the ticket choice, 1 does not.
  Apply({"146,9001#3,0"});
  eng::Object* choice = PartOf<ProcessButtonScreensPart>(ui()).StabbingTicketSelectObj.get();
  ASSERT_NE(choice, nullptr);
  click("UI Root/base/StabbingTicketSelect/Close");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).StabbingTicketSelectObj.alive());

  Apply({"146,9001#1,0"});
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).StabbingTicketSelectObj.alive());
  // Goes around Apply, which expects a body to be accepted; without the '#' part the record is
  // refused.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "146,9001,0"), ReplyBodyResult::failed);
}

// The percent raises the maximum only, while skills and items raise the maximum and the current HP
// alike. A rate of 1 is one ten-thousandth, so 5,000 HP give 0.5 for the skill and 0.5 for the
// item. The server league adds them before cutting and gains 1; the cross-server league cuts each
// one to 0 and gains nothing.
TEST(DirtyFightPanelHp, TheLeaguesTruncateTheBonusRatesApart) {
  struct Case {
    League league;
    int64_t base;
    int32_t percent, skills, items;
    int64_t maximum, current;
  } cases[] = {
      {League::server, 10000, 20, 0, 0, 11999, 10000},
      {League::server, 10000, 50, 0, 0, 15000, 10000},
      {League::server, 5000, 0, 1, 1, 5001, 10001},
      {League::crossServer, 5000, 0, 1, 1, 5000, 10000},
  };
  for (const Case& c : cases) {
    const dirtyfight::PanelHp hp = dirtyfight::PanelHpOf(c.league, 10000, c.base, c.percent, c.skills, c.items);
    EXPECT_EQ(hp.maximum, c.maximum) << c.base << " " << c.percent;
    EXPECT_EQ(hp.current, c.current) << c.base << " " << c.percent;
  }
}

}  // namespace
