/*
 * Checks the three stocks that fill with time (money, tickets and stat), from the arithmetic to
 * the replies that pay them out. CountStock and RowForLevel are tried first without a stage. The
 * stage tests then write time stamps into the player data, call UpdateTime and read the labels,
 * talk box, buttons and guide mission that depend on them. The reply tests feed in collection
 * headers and move the manual clock to follow count-ups, flashes, jackpots and effects. The supply
 * table is static and shared, so each fixture fills it and empties it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_supply_part.h"
#include "game/lobby/supply_stock.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "held_clock_stage.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Col = GameDataManager::mainPointTable_;
using test_support::GridRows;

// The inputs are the seconds since the stamp, the seconds per unit and the most units held. The
// expected results are the full units, the seconds until the next one and that wait as text.
struct StockCase {
  const char* name;
  int64_t elapsed, perUnit, maxCount;
  int64_t count, remaining;
  const char* text;
};

TEST(SupplyStock, CountsUnitsAndTheWaitForTheNext) {
  // For 1250 seconds at 600 a unit, two units use 1200, the 50 left over make the wait 550, and
  // the text is 9:10. The text has no leading zeros and no hours, so 4503 seconds read 75:3. For
  // -700 the remainder is -100, which makes the wait 700, the same as for -100, and the count
  // stays at 0.
  const StockCase cases[] = {
      {"two units and a part", 1250, 600, 12, 2, 550, "9:10"},
      {"an exact multiple waits a whole unit", 1200, 600, 12, 2, 600, "10:0"},
      {"a full stock waits for nothing", 600 * 40 + 7, 600, 12, 12, 0, "0:0"},
      {"full at exactly the maximum", 600 * 12, 600, 12, 12, 0, "0:0"},
      {"a clock a little behind the stamp", -100, 600, 12, 0, 700, "11:40"},
      {"a clock more than a unit behind", -700, 600, 12, 0, 700, "11:40"},
      {"minutes past an hour", 0, 4503, 3, 0, 4503, "75:3"},
      {"no unit time fills nothing and never divides", 1250, 0, 12, 0, 0, "0:0"},
  };
  for (const StockCase& c : cases) {
    const supply::Stock stock = supply::CountStock(c.elapsed, c.perUnit, c.maxCount);
    EXPECT_EQ(stock.count, c.count) << c.name;
    EXPECT_EQ(stock.remaining, c.remaining) << c.name;
    EXPECT_EQ(supply::StockTimeText(stock.remaining), c.text) << c.name;
  }
}

// Needs no stage, only the static table, which is emptied after each test so that no rows reach
// the next one.
class SupplyTable : public ::testing::Test {
 protected:
  void TearDown() override { GameDataManager::mainPointTable.Reset(); }
  // Written out by hand: a row may start with an empty index.
  static std::string Row(const std::string& id, const std::string& level) {
    // Only the index and the level vary; the other columns are filler for the row lookup.
    return id + "," + level + ",12,600,0,0,0,0,0";
  }
  GridRows rows;
};

TEST_F(SupplyTable, PicksTheRowOfTheLevelOrTheLastScanned) {
  // Levels 1 and 7 match their own rows. The fourth row has an empty index and ends the scan, so
  // the level 9 in row 5 is never reached and row 3 is the answer. Level 8 matches nothing and
  // also falls back to row 3.
  rows.Fill(GameDataManager::mainPointTable, {Row("1", "1"), Row("2", "5"), Row("3", "7"), Row("", "9"), Row("5", "9")});
  struct Case {
    int64_t level;
    int32_t row;
  } const cases[] = {{1, 1}, {7, 3}, {9, 3}, {8, 3}};
  for (const Case& c : cases) EXPECT_EQ(supply::RowForLevel(c.level), c.row) << "level " << c.level;
}

TEST_F(SupplyTable, AnEmptyTableGivesRowZero) {
  // The empty index in the first row ends the scan before any row counts, which leaves 0.
  rows.Fill(GameDataManager::mainPointTable, {Row("", "")});
  EXPECT_EQ(supply::RowForLevel(3), 0);
}

// The tick and the collect buttons over the real stage, the device clock held still.
class Supply : public HeldClockStage {
 protected:
  // Sets one supply row for level 7, the player at that level and the stamps, and then opens the
  // supply screen. Money starts with two units ready, tickets one second short of their first, and
  // the stat just emptied.
  void SetUp() override {
    HeldClockStage::SetUp();
    rows.Fill(GameDataManager::mainPointTable,
              {GridRows::Row<Col>("1", Col::Max,
                                  {{Col::level, "7"}, {Col::maxCount, "12"}, {Col::conditionTime, "600"},
                                   {Col::money, "1500"}, {Col::ticket, "12.6"}, {Col::stat, "3"}})});
    Player().Data_int[Int::lv] = 7;
    SetStamps(1250, 599, 0);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::Supply, "");
    step(2);
    // Recording starts after the screen has opened, so that the sounds of the switch do not appear
    // in a test's list.
    RecordSounds();
    ClearRecords();
  }
  void TearDown() override {
    GameDataManager::mainPointTable.Reset();
    GameStageFixture::TearDown();
  }
  ::playerinfo& Player() { return ::Player(game()); }
  // Seconds each stock has been filling.
  void SetStamps(int64_t money, int64_t ticket, int64_t stat) {
    // The stamps count seconds from year 1 while kNow counts from 1970, so the offset has to be
    // added before the elapsed seconds are taken off.
    const int64_t now = kNow + supply::kYear1ToUnix;
    Player().Data_int[Int::moneytime] = now - money;
    Player().Data_int[Int::cashtime] = now - ticket;
    Player().Data_int[Int::stattime] = now - stat;
  }
  // Valid only once the screen has been built, which SetUp takes care of before any test uses it.
  eng::Object& Screen() { return *PartOf<ProcessButtonScreensPart>(ui()).supplyobj.get(); }
  std::string LabelAt(const std::string& path) { return Screen().find<eng::ui::Label>(path)->text(); }
  // The talk box belongs to the first main UI object and not to the supply screen, so it can be
  // read while either one is open.
  eng::Object& TalkBox() { return *PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get()->find("TalkBox"); }
  // Clicks and then runs one frame before the caller looks at the result.
  void Tap(const std::string& path) {
    Screen().find<eng::ui::Button>(path)->click();
    step(1);
  }
  GridRows rows;
};

TEST_F(Supply, TheTickShowsEachStock) {
  PartOf<GameManagerLobbyPart>(game()).UpdateTime();
  // Money has filled for 1250 seconds, which is 2 units and 9:10 to go. Tickets at 599 seconds
  // lack one second, and the stat at 0 waits the whole ten minutes. The amounts are rounded to
  // whole numbers, 12.6 to 13, and grouped by thousands.
  struct Case {
    const char* path;
    const char* text;
  } const cases[] = {
      {"Money/Time", "9:10"},           {"Money/AbilityMoney", "2/12"},    {"Money/MoneyAmount", "+ 1,500"},
      {"Ticket/Time", "0:1"},           {"Ticket/TicketCount", "0/12"},    {"Ticket/TicketAmount", "+ 13"},
      {"Ability/Time", "10:0"},         {"Ability/AbilityCount", "0/12"},  {"Ability/AbilityAmount", "+ 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(LabelAt(c.path), c.text) << c.path;
  // The money stock alone is ready, and that is enough to show the box.
  EXPECT_TRUE(TalkBox().active_self());
  EXPECT_NE(test_support::ClickBindings(&TalkBox()).find("GoToSupply"), std::string::npos);
}

TEST_F(Supply, TheTalkBoxLeadsToTheSupply) {
  // The tick gives the talk box its click, so it has to run before the box can be used from the
  // lobby.
  PartOf<GameManagerLobbyPart>(game()).UpdateTime();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
  step(2);
  // Drops the sounds of the switch to the lobby, leaving the click's own sound as the only one
  // expected.
  ClearRecords();
  TalkBox().get<eng::ui::Button>()->click();
  step(2);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, ProcessButtonCorePart::UI_STATE::Supply);
  EXPECT_TRUE(Screen().active_self());
  EXPECT_EQ(Sounds(), std::vector<int32_t>{static_cast<int32_t>(SoundType::Button10)});
}

TEST_F(Supply, NothingReadyHidesTheTalkBoxAndItsClick) {
  // The first tick shows the box and binds its click. Without it, the second tick would have
  // nothing to take away.
  PartOf<GameManagerLobbyPart>(game()).UpdateTime();
  SetStamps(10, 10, 10);
  PartOf<GameManagerLobbyPart>(game()).UpdateTime();
  EXPECT_FALSE(TalkBox().active_self());
  EXPECT_EQ(test_support::ClickBindings(&TalkBox()), "");
}

TEST_F(Supply, ANegativeStampOrLevelSuspendsTheTick) {
  PartOf<GameManagerLobbyPart>(game()).UpdateTime();
  // Each round breaks one of the four values the tick depends on, and the other three stay valid.
  for (Int slot : {Int::lv, Int::moneytime, Int::cashtime, Int::stattime}) {
    // Stamps that would empty the money stock, with one slot below zero.
    SetStamps(0, 0, 0);
    // Kept and put back at the end of the round, so that the next one breaks a single slot again.
    const int64_t kept = Player().Data_int[slot];
    Player().Data_int[slot] = -1;
    PartOf<GameManagerLobbyPart>(game()).UpdateTime();
    // A tick that went ahead would have written "0/12" here, because the stamps say that no time
    // has passed.
    EXPECT_EQ(LabelAt("Money/AbilityMoney"), "2/12") << static_cast<int>(slot);
    Player().Data_int[slot] = kept;
  }
}

TEST_F(Supply, CollectButtonsAskOnlyForReadyStocks) {
  // The buttons go by the counts this tick works out: two money units, no tickets and no stat.
  PartOf<GameManagerLobbyPart>(game()).UpdateTime();
  const int32_t kind = static_cast<int32_t>(PACKETTYPE::PT_GetStatforTime);
  Tap("Ticket/BtnTicket");
  Tap("Ability/BtnAbility");
  EXPECT_TRUE(SentData(kind).empty());
  Tap("Money/BtnMoney");
  Tap("BtnGetAll");
  // The data names what is collected: 1 for money and 4 for everything at once.
  EXPECT_EQ(SentData(kind), (std::vector<std::string>{"1", "4"}));
}

TEST_F(Supply, CollectAllWithNothingReadyOnlyPlaysItsSound) {
  SetStamps(0, 0, 0);
  // Refreshes the counts after the stamps were moved, so that the button finds all three stocks
  // empty.
  PartOf<GameManagerLobbyPart>(game()).UpdateTime();
  Tap("BtnGetAll");
  EXPECT_TRUE(SentData(static_cast<int32_t>(PACKETTYPE::PT_GetStatforTime)).empty());
  EXPECT_EQ(Sounds(), std::vector<int32_t>{static_cast<int32_t>(SoundType::Button12)});
}

// The collecting guide mission (4, condition 3, three counted) leads the player through the
// stocks in order; the bound close shows, enabled, exactly while it would act, and the key
// reaches it then.
TEST_F(Supply, TheCollectingGuideMissionTakesTheStocksInOrderAndHoldsTheClose) {
  using M = GameDataManager::newMissionTemplate_;
  // Three empty rows come first, so that missions 4 and 5 stand at rows 4 and 5.
  GridRows missions;
  missions.Fill(GameDataManager::newMissionTemplate,
                {"", "", "", GridRows::Row<M>("4", M::max, {{M::conditiontype, "3"}, {M::needvalue, "3"}}),
                 GridRows::Row<M>("5", M::max, {{M::conditiontype, "13"}, {M::needvalue, "3"}})});
  // The order follows the three separate counters, while the close also needs the total to reach
  // 3. With all counters at 1 but a total of 2, the close stays hidden. With a total of 3 but no
  // money collected, the player is still sent to the money first. Mission 5 has another condition,
  // so nothing is held back.
  struct Case {
    const char* name;
    int64_t mission, money, ticket, stat, counted;
    const char* highlight;  // the one block highlighted, or none
    bool ticketShown, abilityShown, closeShown;
  } const cases[] = {
      {"money first", 4, 0, 0, 0, 0, "Money", false, false, false},
      {"then the tickets", 4, 1, 0, 0, 1, "Ticket", true, false, false},
      {"then the stat", 4, 1, 1, 0, 2, "Ability", true, true, false},
      {"all three: the close", 4, 1, 1, 1, 3, nullptr, true, true, true},
      {"all three but the count short: still held", 4, 1, 1, 1, 2, nullptr, true, true, false},
      {"all at once before the order", 4, 0, 0, 1, 3, "Money", false, false, false},
      {"the next mission, taken all at once", 5, 0, 0, 0, 0, nullptr, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mission and its counters go straight into the player data, and the tick that follows
    // turns them into highlights and visible blocks.
    Player().Data_int[Int::guidemission_curid] = c.mission;
    Player().Data_int[Int::achieve36count] = c.money;
    Player().Data_int[Int::achieve37count] = c.ticket;
    Player().Data_int[Int::achieve38count] = c.stat;
    Player().Data_int[Int::achieve3count] = c.counted;
    PartOf<GameManagerLobbyPart>(game()).UpdateTime();
    for (const char* block : {"Money", "Ticket", "Ability"}) {
      // A null highlight means that all three effects must be off, so the pointer is tested before
      // it is compared.
      const bool lit = c.highlight != nullptr && std::string(c.highlight) == block;
      EXPECT_EQ(Screen().find(std::string(block) + "/TutorialEffect")->active_self(), lit) << block;
    }
    EXPECT_EQ(Screen().find("Ticket")->active_self(), c.ticketShown);
    EXPECT_EQ(Screen().find("Ability")->active_self(), c.abilityShown);
    eng::Object* close = Screen().find("Tab/Close");
    EXPECT_EQ(close->active_self(), c.closeShown);
    EXPECT_EQ(close->get<eng::ui::Button>()->enabled(), c.closeShown);
    EXPECT_FALSE(Screen().find("Close")->active_self()) << "the template's unbound close";
    // The bound close is the back key's target in every case, even while it is hidden. Whether it
    // can act is decided by the enabled state checked above.
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), close);
  }
  // The last case lets the close act: the key takes the player to the lobby.
  PartOf<GameManagerBackKeyPart>(game()).EnableBackKey = true;
  // The last case left the close enabled, so the key does the same as a tap on it.
  world().input().back_key();
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonCorePart>(ui()).curUIState == ProcessButtonCorePart::UI_STATE::lobby; }, 10));
  EXPECT_FALSE(Screen().active_self());
}

// The collection replies, body records already applied, on the stage's manual clock.
class SupplyReply : public Supply {
 protected:
  bool Shown(const std::string& path) { return Screen().find(path)->active_self(); }
  // The fields after the result are the kind (1 money, 2 tickets, 3 stat, 4 all), the amount
  // before, the amount added, the stat kind and the jackpot flag. For kind 4 the amount before is
  // replaced by three flags split by '#', and two jackpot counts follow.
  void Reply(const std::string& header) { test_support::ReceiveDataHeader(game(), header); }
  static int32_t Sound(SoundType s) { return static_cast<int32_t>(s); }
};

TEST_F(SupplyReply, ASingleCollectionRaisesItsSlotAndCountsUp) {
  // The new value is the header's amount before plus the amount added, so 100 and 25 give 125. An
  // empty stat kind counts as 0, the first stat.
  struct Case {
    const char* name;
    const char* header;
    Int slot;
    int64_t value;
    const char* flyUp;
    int32_t statKind;
  } const cases[] = {
      {"money", "4,True,1,100,25,,False", Int::money, 125, "Goods/Money/GetReAction", 0},
      {"tickets", "4,True,2,7,3,,False", Int::cash, 10, "Goods/Ticket/GetReAction", 0},
      // The count-up follows the stat raised, not the kind of an earlier reply.
      {"a stat without its kind is the first", "4,True,3,40,2,,False", Int::stat_rich, 42, "Power/Money/GetReAction",
       0},
      {"the third stat", "4,True,3,40,5,2,False", Int::stat_sexy, 45, "Power/Ganzi/GetReAction", 2},
  };
  for (const Case& c : cases) {
    // Set to a value no case expects, so a stat kind left over from the previous round cannot pass
    // the check.
    PartOf<GameManagerTopBarPart>(game()).maingoodsstattype = -1;
    ClearSounds();
    Reply(c.header);
    EXPECT_EQ(Player().Data_int[c.slot], c.value) << c.name;
    EXPECT_TRUE(Shown(c.flyUp)) << c.name;
    // Splitting the header again lets the checks compare the part's fields with the very text that
    // was sent: field 2 is the kind, 3 the amount before and 4 the amount added.
    const std::vector<std::string> fields = net::SplitCopy(c.header, ',');
    EXPECT_EQ(Screen().find<eng::ui::Label>(std::string(c.flyUp) + "/Label")->text(), "+" + fields[4]) << c.name;
    EXPECT_EQ(PartOf<GameManagerTopBarPart>(game()).bmainmoneyup, std::stoi(fields[2])) << c.name;
    EXPECT_EQ(PartOf<GameManagerTopBarPart>(game()).maingoodsbefore, std::stoll(fields[3])) << c.name;
    EXPECT_EQ(PartOf<GameManagerTopBarPart>(game()).maingoodsplus, std::stoi(fields[4])) << c.name;
    EXPECT_EQ(PartOf<GameManagerTopBarPart>(game()).maingoodsstattype, c.statKind) << c.name;
    EXPECT_EQ(Sounds(), std::vector<int32_t>{Sound(SoundType::SE_MainCashUp)}) << c.name;
    // Ends the count-up by hand, and the second that follows lets the reaction disappear before
    // the next reply.
    PartOf<GameManagerTopBarPart>(game()).bmainmoneyup = 0;
    advance(1.0f);
  }
}

// A stat kind the client does not know names no stat: the slots the body records set stay,
// and no reaction shows, whatever the kind looks like.
TEST_F(SupplyReply, AnUnknownStatKindRaisesNoStatAndShowsNoReaction) {
  // One number past the last kind, one below the first and a text that is no number. An empty
  // field is a different case, since it means the first stat.
  for (const char* kind : {"3", "-1", "x"}) {
    // The header would give 45, so a 7 that remains shows that the slot was not written.
    for (Int slot : {Int::stat_rich, Int::stat_manner, Int::stat_sexy}) Player().Data_int[slot] = 7;
    Reply(std::string("4,True,3,40,5,") + kind + ",False");
    EXPECT_TRUE(logged(eng::LogLevel::warning, std::string("field 5 \"") + kind + "\" is no stat kind")) << kind;
    for (Int slot : {Int::stat_rich, Int::stat_manner, Int::stat_sexy}) EXPECT_EQ(Player().Data_int[slot], 7) << kind;
    for (const char* flyUp : {"Power/Money/GetReAction", "Power/Ticket/GetReAction", "Power/Ganzi/GetReAction"}) {
      EXPECT_FALSE(Shown(flyUp)) << kind << " " << flyUp;
    }
    // An unknown kind must not be recorded as 0 either, because that would name the first stat.
    EXPECT_NE(PartOf<GameManagerTopBarPart>(game()).maingoodsstattype, 0) << kind;
    PartOf<GameManagerTopBarPart>(game()).bmainmoneyup = 0;
    advance(1.0f);
  }
}

TEST_F(SupplyReply, AFailedCollectionOnlyRearmsTheFlashes) {
  Player().Data_int[Int::money] = 5;
  // The second field marks the failure. The amounts and the jackpot flag in the rest of the header
  // must have no effect, so money stays at 5 instead of becoming 125.
  Reply("4,False,1,100,25,,True");
  EXPECT_EQ(Player().Data_int[Int::money], 5);
  EXPECT_FALSE(Shown("Money/ImageOn"));
  EXPECT_FALSE(Shown("Money/Jackpot"));
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(SupplyReply, ASecondReplyKeepsTheFlashesUpForItsOwnTime) {
  Reply("4,True,1,100,25,,False");
  advance(0.5f);
  Reply("4,True,2,7,3,,False");
  // Now 1.1 s after the first reply but 0.6 s after the second. The money flash is still up
  // because the second reply started the wait again.
  advance(0.6f);
  EXPECT_TRUE(Shown("Money/ImageOn"));
  EXPECT_TRUE(Shown("Goods/Money/GetReAction"));
  // At 0.9 s after the second reply the flashes and reactions of both are gone.
  advance(0.3f);
  EXPECT_FALSE(Shown("Money/ImageOn"));
  EXPECT_FALSE(Shown("Ticket/ImageOn"));
  EXPECT_FALSE(Shown("Goods/Ticket/GetReAction"));
}

TEST_F(SupplyReply, ASingleJackpotShowsItsBlockForFourAndAHalfSeconds) {
  Reply("4,True,2,7,3,,True");
  EXPECT_TRUE(Shown("Ticket/Jackpot"));
  EXPECT_EQ(Screen().find<eng::ui::Label>("Ticket/Jackpot/JackpotLabel/JackpotLabel (5)")->text(),
            TextManager::Instance().GetString("GM_MAIN_BOUNS"));
  // The two checks at 4.4 s and 4.6 s enclose the moment at which the jackpot goes.
  advance(4.4f);
  EXPECT_TRUE(Shown("Ticket/Jackpot"));
  advance(0.2f);
  EXPECT_FALSE(Shown("Ticket/Jackpot"));
}

// Collect-all jackpots over time: what shows at each moment after the reply.
TEST_F(SupplyReply, TheCollectAllJackpotSequence) {
  // Times are relative, so each row advances the clock by its own step from the row before.
  struct Moment {
    float after;  // seconds since the previous moment
    bool money, ticket;
  };
  // With both stocks the checks fall at 0.05 and 2.95 s for money, 3.15 and 7.45 s for tickets,
  // and 7.6 s for neither, which encloses the changes at 3 and 7.5 s. Without money the tickets
  // come first and are gone by 4.45 s. The last header carries counts as well, but its flag is
  // False, so nothing shows.
  struct Case {
    const char* name;
    const char* header;
    std::vector<Moment> moments;
  } const cases[] = {
      {"both stocks: money, then tickets 3 s later, gone 4.5 s after that",
       "4,True,4,1#1#0,3,2,True",
       {{0.05f, true, false}, {2.9f, true, false}, {0.2f, false, true}, {4.3f, false, true}, {0.15f, false, false}}},
      {"only tickets: gone after 4.4 s",
       "4,True,4,0#1#0,0,2,True",
       {{0.05f, false, true}, {4.3f, false, true}, {0.1f, false, false}}},
      {"no jackpot flag", "4,True,4,1#1#1,3,2,False", {{0.05f, false, false}, {3.1f, false, false}}},
  };
  for (const Case& c : cases) {
    Reply(c.header);
    // The running sum serves only the failure messages.
    float at = 0;
    for (const Moment& m : c.moments) {
      advance(m.after);
      at += m.after;
      EXPECT_EQ(Shown("Money/Jackpot"), m.money) << c.name << " at " << at;
      EXPECT_EQ(Shown("Ticket/Jackpot"), m.ticket) << c.name << " at " << at;
    }
    // Longer than any one block stays up, so the next case starts with both hidden.
    advance(5.0f);
  }
}

// The clock is not moved between the replies, so the effects started by one are still playing at
// the next. Each expected list therefore includes the earlier ones of the same block.
TEST_F(SupplyReply, CollectionsPlayTheirGetEffects) {
  // The playing effects of a block's get effect, as "Money_0 Money_3".
  const auto playing = [this](const std::string& effect) {
    std::string out;
    // Seven is the largest number a block has. Blocks with fewer lack the last names, so the
    // lookup may return null and those are passed over.
    for (int i = 0; i < 7; ++i) {
      const auto* p = Screen().try_find<eng::ui::ParticlePlayer>(effect + "/Money_" + std::to_string(i));
      if (p != nullptr && p->playing()) out += (out.empty() ? "" : " ") + std::string("Money_") + std::to_string(i);
    }
    return out;
  };
  // One collection plays the first idle effect; the next one the next.
  Reply("4,True,1,100,25,,False");
  EXPECT_EQ(playing("Money/MoneyGetEffect"), "Money_0");
  Reply("4,True,1,125,25,,False");
  EXPECT_EQ(playing("Money/MoneyGetEffect"), "Money_0 Money_1");
  // A jackpot plays none.
  Reply("4,True,2,7,3,,True");
  // The ticket block is still idle after this reply, which is why all five of its effects can
  // start in the next one.
  EXPECT_EQ(playing("Ticket/TicketGetEffect"), "");
  // Collect-all plays every idle one of the five of each flagged block; the stat block has
  // seven, two of which only single collections reach.
  Reply("4,True,4,0#1#1,0,3,False");
  EXPECT_EQ(playing("Ticket/TicketGetEffect"), "Money_0 Money_1 Money_2 Money_3 Money_4");
  EXPECT_EQ(playing("Ability/AbilityGetEffect"), "Money_0 Money_1 Money_2 Money_3 Money_4");
  Reply("4,True,3,40,2,1,False");
  // The first five stat effects are busy since the collect-all, so the single collection takes the
  // next idle one, Money_5.
  EXPECT_EQ(playing("Ability/AbilityGetEffect"), "Money_0 Money_1 Money_2 Money_3 Money_4 Money_5");
  EXPECT_EQ(playing("Money/MoneyGetEffect"), "Money_0 Money_1") << "an unflagged block plays nothing";
}

TEST_F(SupplyReply, TheMoneyJackpotLabelsCarryTheCount) {
  // Only the first of the three flags is set, so the money block flashes and the ticket block does
  // not. The 3 after the flags is the count that ends the label.
  Reply("4,True,4,1#0#0,3,0,True");
  advance(0.05f);
  EXPECT_EQ(Screen().find<eng::ui::Label>("Money/Jackpot/JackpotLabel")->text(),
            TextManager::Instance().GetString("GM_MAIN_MONEY_BOUNS") + "3");
  EXPECT_TRUE(Shown("Money/ImageOn"));
  EXPECT_FALSE(Shown("Ticket/ImageOn"));
}

TEST_F(Supply, ThePowerPanelOpensAndClosesItsDetails) {
  eng::Object& panel = *PartOf<ProcessButtonCorePart>(ui()).LobbyPower.get();
  eng::Object& details = *panel.find("OnOff");
  // Closed first, so that the open state checked below can come only from the call.
  details.set_active(false);
  ClearSounds();
  // The panel's buttons carry these calls (bound at the controller's start).
  PartOf<ProcessButtonSupplyPart>(ui()).OpenMyPower(true);
  EXPECT_TRUE(details.active_self());
  // While the details are open, the back key is aimed at the sprite inside them.
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), panel.find("OnOff/Sprite"));
  PartOf<ProcessButtonSupplyPart>(ui()).OpenMyPower(false);
  EXPECT_FALSE(details.active_self());
  // Opening and closing each play the same sound once.
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{static_cast<int32_t>(SoundType::Button12),
                                            static_cast<int32_t>(SoundType::Button12)}));
}

TEST_F(Supply, TheRuleButtonOpensItsPopupWhoseBackReturnsToTheSupply) {
  // Clears earlier sounds, so the list checked after the tap holds the button's own sound and
  // nothing else.
  ClearSounds();
  Tap("BtnQuestion");
  eng::Object* rule = PartOf<ProcessButtonScreensPart>(ui()).supplyRule.get();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{static_cast<int32_t>(SoundType::Button12)}));
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), rule->find("Back"));
  // A second tap shows the same popup again rather than a second one.
  rule->set_active(false);
  Tap("BtnQuestion");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).supplyRule.get(), rule);
  EXPECT_TRUE(rule->active_self());
  rule->find<eng::ui::Button>("Back")->click();
  // The popup may need some frames to go away after the click, so the test waits for the pointer
  // to become null.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).supplyRule.get() == nullptr; }, 120));
  // Closing the rules must not close the screen below: the state is still Supply and its object is
  // still visible.
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, ProcessButtonCorePart::UI_STATE::Supply);
  EXPECT_TRUE(Screen().active_in_hierarchy());
}

}  // namespace
