/*
 * Drives the league's screens on a running game stage: a test feeds reply records to the game,
 * lets frames pass, then reads labels, click bindings and the requests that went out. The fixture
 * sets the texts, thresholds and girls the expected strings are made of. Screens, league records,
 * player data and settings persist between the replies of one test, so the order of its steps
 * matters. Objects and requests need a step to disappear or leave, which is why the helpers step
 * before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/dirtyfight/process_button_dirty_fight_part.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/battle/process_button_battle_part.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/process_button_dirty_fight_challenge_part.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/pvp/process_button_dirty_fight_rank_reward_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/countdown_scene.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using Log = std::vector<std::string>;
using GDM = GameDataManager;
using Slot = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;
using test_support::SceneRow;

// Gives the tests girl 7 at level 1 and girl 8 at level 3. Text keys show themselves or a short
// pattern, so an expected string tells both which key was used and which values filled it.
class DirtyFightLeague : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    for (const char* key : {"GM_TODAYCOUNTFULLUSE", "PB_TEXT_RECOVER", "PB_TEXT_INFINITERECOVER", "PB_TEXT_SELECT",
                            "GM_CHALLENGE", "GM_ATTACK", "GM_BIGATTACK", "GM_FREEFIGHT", "PB_TEXT_FAILED",
                            "PB_TEXT_SELECTANOTHERUSER", "PB_TEXT_NOTICE", "PB_TEXT_CONTENTPLZ1",
                            "PB_TEXT_SELECT_STABBING_PLEASE", "PB_TEXT_STABBING_DOUBLE_SCORE", "GM_RANKING1",
                            "GM_LASTWEEKRANKING", "GM_NOWWEEKRANKING"}) {
      Key(key, key);
    }
    Key("GM_DIRTY_TEMP1", "plays {0}");
    Key("GM_DIRTY_TEMP2", "wait {0}");
    Key("GM_DIRTY_TEMP3", "{0} +{1}");
    Key("GM_DIRTY_LEADGIRL", "lead {0}");
    Key("GM_DIRTY_TEMP4", "{0}/{1}/{2}/{3}/{4}");
    Key("GM_DIRTY_TEMP5", "{0} = {1}");
    Key("GM_DIRTY_TEMP7", "none {0}");
    Key("GM_DIRTY_TEMP8", "score {0}");
    Key("GM_DIRTY_ENEMYGIRLHIT", "{0} hit by {1} x{2}");
    Key("GM_DIRTY_TEMP6", "{0}+{1} hit by {2} x{3}");
    Key("PB_TEXT_STABBING_TICKET_INFO", "{0}|{1}|{2}|{3}");
    Key("PB_TEXT_SELECTATTACKOVERUSERDESC", "over {0}");
    using SysId = GDM::systemdataid;
    using Sys = GDM::systemdataTemplate_;
    const auto sys = [](SysId id, const char* v1, const char* v2) {
      return std::pair{static_cast<int>(id), SceneRow(Sys::max, {{Sys::id, std::to_string(static_cast<int>(id))},
                                                                  {Sys::value1, v1}, {Sys::value2, v2}})};
    };
    // The penalty row holds two thresholds of attack counts: 5 for the server's own league and 8
    // for the cross-server one. The dice's unit price is the 50, which the re-pick test multiplies
    // by three. The hyper stab row gives the 10 used as a multiplier.
    ASSERT_TRUE(tables.Fill(GDM::systemdataTemplate, {sys(SysId::dirtyFightReselectGirlDia, "1", "50"),
                                                      sys(SysId::hyperSuperStabbing, "10", "10"),
                                                      sys(SysId::dirtyfightattackpenalty, "5", "8")}));
    Girl(7, 21, 1);
    Girl(8, 22, 3);
    // Drops what the set-up itself sent, so that a test's request log starts empty.
    peer().clear_requests();
  }
  // Writes the same text into all four strings of the entry, so it does not matter which of them a
  // screen reads.
  static void Key(const char* key, const char* text) { TextManager::Instance().stringTable[key] = {text, text, text, text}; }
  // These tables are static and would carry their rows into the next test. A test that fills
  // another one, such as DirtyPvPRank or OnePunchReward, resets it itself.
  void TearDown() override {
    GDM::systemdataTemplate.Reset();
    GDM::DirtyPvPTotalRank.Reset();
    GameStageFixture::TearDown();
  }
  test_support::SceneTables tables;
  // Puts a girl straight into the player's inventory. The map key and the record's index field
  // must be the same number, because replies and challenge texts name a girl by it; the id is a
  // separate number, so girl 7 has id 21.
  void Girl(int32_t key, int32_t id, int32_t level) {
    playerinfo::MemoryRecord girl{};
    girl.set(playerinfo::ST_Inventory_memory::id, std::to_string(id));
    girl.set(playerinfo::ST_Inventory_memory::index, std::to_string(key));
    girl.set(playerinfo::ST_Inventory_memory::level, std::to_string(level));
    girl.set(playerinfo::ST_Inventory_memory::skillfriendship, "351");
    Player(game()).inventory_memory[key] = girl;
  }
  // Joins the records with '$' into one reply body, as in "140,1,7$140,2,0", and returns how the
  // body as a whole ended. Tests mostly ask that it is not failed, since a body may also end early
  // in one record and still count.
  ReplyBodyResult Apply(const std::vector<std::string>& records) {
    std::string body;
    for (const std::string& r : records) body += (body.empty() ? "" : "$") + r;
    return test_support::ReceiveDataST(game(), body);
  }
  // Lets two frames pass so that waiting requests go out, then takes the log and empties it. A
  // second call therefore returns only what was sent since the first.
  Log Sent() {
    step(2);
    Log sent = peer().totalpackets();
    peer().clear_requests();
    return sent;
  }
  ProcessButtonScreensPart& Screens() { return PartOf<ProcessButtonScreensPart>(ui()); }
  ProcessButtonDirtyFightLeaguePart& League() { return PartOf<ProcessButtonDirtyFightLeaguePart>(ui()); }
  ProcessButtonDirtyFightChallengePart& Challenges() { return PartOf<ProcessButtonDirtyFightChallengePart>(ui()); }
  ProcessButtonDirtyFightRankRewardPart& RankRewards() { return PartOf<ProcessButtonDirtyFightRankRewardPart>(ui()); }
  // Returns "(none)" for a missing root or label, which keeps a wrong path apart from a label that
  // is there but empty.
  static std::string Text(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  // Reads the object's own active flag, so a hidden parent does not count. The path has to exist,
  // since the found object is used without a check.
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }
  // Returns the open message box's text, or an empty one if no box is open. It also destroys the
  // box and steps once more, so the next call cannot read the same message again.
  std::string TakeBox() {
    step(1);
    eng::Object* box = Screens().messageBoxpopup.get();
    if (box == nullptr) return "";
    const std::string text = Text(box, "Message2");
    box->destroy();
    step(1);
    return text;
  }
  eng::Object* Main() { return Screens().DirtyFightObj.get(); }
  // Reaches the records through the live battlefield object, which therefore has to exist. Pass
  // true for the cross-server league, whose records are kept apart.
  dirtyfight::LeagueRecords& Records(bool total = false) {
    return battlefieldDirtyFightPvP::Live()->League(total).records;
  }
};

// The data of record 140,1 is the inventory key of the picked girl, or -1 when no plays are left.
// Each case sends it again and reads the screen anew, so a binding left from the case before would
// show.
TEST_F(DirtyFightLeague, TheFrameShowsThePickAndBindsTheMainScreen) {
  Player(game()).Data_int[Slot::DirtyFightAvailableCount] = 3;
  struct Case {
    const char* name;
    std::string data;
    // Only a part of the description is compared. A level-1 girl uses the pattern "lead {0}",
    // while the level-3 girl uses "{0} +{1}" and so contains " +3".
    const char* desc;
    bool pickBound;
  } cases[] = {
      {"a level-1 girl", "7", "lead ", true},
      {"a level-3 girl", "8", " +3", true},
      {"no plays left", "-1", "GM_TODAYCOUNTFULLUSE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Apply({"140,1," + c.data}), ReplyBodyResult::failed);
    eng::Object* screen = Main();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(Text(screen, "Desc").find(c.desc), std::string::npos) << Text(screen, "Desc");
    EXPECT_EQ(Text(screen, "RandomSelectGirlInfo"), "plays 3");
    EXPECT_EQ(ClickBindings(screen->find("Mask/Button")), c.pickBound ? "OpenDirtyFightPvP()" : "");
    EXPECT_EQ(ClickBindings(screen->find("Close")), "CloseDirtyFight()");
    EXPECT_EQ(ClickBindings(screen->find("Rank")), "OnClickDirtyFightRankingInfo(text \"0\")");
    EXPECT_EQ(ClickBindings(screen->find("btnReward")), "OnClickGetDirtyFightRankReward()");
  }
  EXPECT_FALSE(Shown(Main(), "Mask/DiceSprite"));
  EXPECT_TRUE(Records().initFirstEnter);
  // A pick the inventory lacks is refused before the old screen goes.
  eng::Object* before = Main();
  EXPECT_EQ(Apply({"140,1,99"}), ReplyBodyResult::failed);
  // The same object must still stand: a refusal that came after the old screen was closed would
  // leave the player with none.
  EXPECT_EQ(Main(), before);
}

// A pick of 0 followed by a time means the player has to wait until then. With 90 seconds to go
// the label starts at "01:30".
TEST_F(DirtyFightLeague, TheWaitCountsDownAndItsEndAsksForTheScreenOnce) {
  const int64_t now = devicetime::Now();
  ASSERT_NE(Apply({"140,1,0#" + test_support::DateTimeText(now + 90)}), ReplyBodyResult::failed);
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Text(Main(), "Mask/timeLabel/Label"), "wait 01:30");
  // A little more than two seconds, so the second tick has surely passed and the label reads
  // "01:28".
  advance(2.05f);
  EXPECT_EQ(Text(Main(), "Mask/timeLabel/Label"), "wait 01:28");
  peer().clear_requests();
  // Runs well past the remaining 88 seconds. A countdown that kept asking after its end would send
  // the reload more than once and fail the count.
  advance(95);
  const Log sent = Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "93,,,"), 1) << "one reload at the end";
}

TEST_F(DirtyFightLeague, TheDotsTheRankAndTheDicePrice) {
  // The frame record comes first because the later ones fill the screen it builds. Of these, 140,5
  // drives the reward button and 140,8 the price on the dice.
  ASSERT_NE(Apply({"140,1,7", "140,5,2#1", "140,6,0", "140,7,12#340", "140,8,50"}), ReplyBodyResult::failed);
  eng::Object* screen = Main();
  EXPECT_TRUE(Shown(screen, "News/On"));
  EXPECT_TRUE(Shown(screen, "btnReward/On"));
  EXPECT_EQ(screen->find<eng::ui::Sprite>("btnReward")->sprite_name(), "btnRed74");
  EXPECT_TRUE(Shown(screen, "Mask/FightingLabel"));
  const std::string dice = "askpopup(none, enum ProcessButton::eAskType 72, text \"";
  // The price is bound into the question as text, so each new price has to replace the binding and
  // not just a label.
  EXPECT_EQ(ClickBindings(screen->find("Mask/DiceSprite/DiceButton")), dice + "50\")");
  // A second price re-binds the button instead of keeping the first.
  ASSERT_NE(Apply({"140,8,75"}), ReplyBodyResult::failed);
  EXPECT_EQ(ClickBindings(screen->find("Mask/DiceSprite/DiceButton")), dice + "75\")");
  // The re-pick: girl 8 at three times the unit price of 50.
  ASSERT_NE(Apply({"157,0,8#3"}), ReplyBodyResult::failed);
  EXPECT_EQ(ClickBindings(screen->find("Mask/DiceSprite/DiceButton")), dice + "150\")");
  EXPECT_EQ(ClickBindings(screen->find("Mask/Button")), "OpenDirtyFightPvP()");
  // With "0#0" the whole reward button goes, not only the dot on it.
  ASSERT_NE(Apply({"140,5,0#0"}), ReplyBodyResult::failed);
  EXPECT_FALSE(Shown(screen, "btnReward"));
}

TEST_F(DirtyFightLeague, TheCrossServerFrameStoresTheAutoRefreshChoice) {
  // The setting's key carries the server and the user, so the choice is kept per player.
  const std::string key = "local1_user-1_DirtyFightHistoryAutoUpdate";
  struct Case {
    const char* stored;
    const char* after;
    bool check;
  } cases[] = {{nullptr, "1", true}, {"0", "0", false}};
  // With nothing stored the frame writes "1" itself and shows the mark. A stored "0" is a choice
  // already made and has to survive the opening.
  for (const Case& c : cases) {
    if (c.stored == nullptr) {
      services().settings->remove(key);
    } else {
      services().settings->set_text(key, c.stored);
    }
    ASSERT_NE(Apply({"191,1,-1"}), ReplyBodyResult::failed);
    eng::Object* screen = Screens().DirtyFightTotalObj.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(services().settings->get_text(key), c.after);
    EXPECT_EQ(Shown(screen, "Check/BtnLock/Checkon"), c.check);
    EXPECT_EQ(ClickBindings(screen->find("Close")), "ChangeUIClick(enum ProcessButton::UI_STATE 97)");
  }
  // The toggle: "0" becomes "1"; a value that is neither stays and hides the mark.
  League().OnClickDirtyFightHistoryAutoUpdate();
  EXPECT_EQ(services().settings->get_text(key), "1");
  EXPECT_TRUE(Shown(Screens().DirtyFightTotalObj.get(), "Check/BtnLock/Checkon"));
  services().settings->set_text(key, "x");
  League().OnClickDirtyFightHistoryAutoUpdate();
  EXPECT_EQ(services().settings->get_text(key), "x");
  EXPECT_FALSE(Shown(Screens().DirtyFightTotalObj.get(), "Check/BtnLock/Checkon"));
}

// Entries end with '*' and their fields are parted by '#'. An entry of eleven fields is the first
// layout. One of thirteen is the second and also holds a tripled mark and an attack count.
TEST_F(DirtyFightLeague, HistoryRowsScoreAndGuardTheOwnRow) {
  PartOf<GameManagerBonusSettingsPart>(game()).dirtyFightDoubleFlag = "1";
  ASSERT_NE(Apply({"140,1,7",
                   "140,3,u9#Rival#Rina#3#x#Me#4#d1#5#a&b#&*"
                   "user-1#Me#Mia#1#x#Rival#4#d2#3#1#a&b#&#5*"
                   "u8#Other#Ona#1#x#Me#w#d3#9#&#&*"}),
            ReplyBodyResult::failed);
  eng::Object* grid = Main()->find("Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  eng::Object* first = grid->find("DirtyFight_item0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(first, "Label"), "Rival/Rina/GM_BIGATTACK/Me/4");
  // A big stab of 4 scores 4 x 5 = 20. The flag set at the start does not triple it, because the
  // first layout has no mark of its own.
  EXPECT_EQ(Text(first, "timeLabel"), "d1 = 20");
  EXPECT_TRUE(Shown(first, "GuildEmblem"));
  EXPECT_EQ(ClickBindings(first->find("Challenge")), "OnClickDirtyFightRevenge(text \"u9\", text \"1\")");
  // The second layout, tripled and cut at the threshold 5: 4 x 3 x 2, halved.
  eng::Object* own = grid->find("DirtyFight_item1");
  EXPECT_EQ(Text(own, "timeLabel"), "d2 = 12");
  // The row's id is the player's own, "user-1", and nobody can challenge himself.
  EXPECT_FALSE(Shown(own, "Challenge"));
  // A free fight shows its count as it came, even when it is no number.
  EXPECT_EQ(Text(grid->find("DirtyFight_item2"), "timeLabel"), "d3 = w");
  // A multiplied count that is no number drops the reply.
  EXPECT_EQ(Apply({"140,3,u9#Rival#Rina#3#x#Me#w#d1#5#a&b#&*"}), ReplyBodyResult::failed);
  // Without the trailing '*' the one entry is no row; an empty list clears the grid.
  ASSERT_NE(Apply({"140,3,u9#Rival#Rina#3#x#Me#4#d1#5#a&b#&"}), ReplyBodyResult::failed);
  EXPECT_EQ(Main()->find("Scroll/Grid")->child_count(), 0u);
}

// Ids here carry a server label: "3_user-1" is the player once the label is cut, while "7_u9" is
// somebody else and keeps the challenge button.
TEST_F(DirtyFightLeague, TheCrossServerHistoryComparesTheUserPartAndItsPopupIsReplaced) {
  ASSERT_NE(Apply({"191,1,-1", "191,3,3_user-1#Me#Mia#1#x#R#4#d#1#&#&*7_u9#R#Ria#1#x#Me#4#d#1#&#&*"}),
            ReplyBodyResult::failed);
  eng::Object* grid = Screens().DirtyFightTotalObj.get()->find("Scroll/Grid");
  EXPECT_FALSE(Shown(grid->find("DirtyFightTotal_item0"), "Challenge"));
  EXPECT_TRUE(Shown(grid->find("DirtyFightTotal_item1"), "Challenge"));
  ASSERT_NE(Apply({"191,9,7_u9#R#Ria#1#x#Me#4#d#1#&#&*"}), ReplyBodyResult::failed);
  ASSERT_NE(League().DirtyFightTotalHistoryObj.get(), nullptr);
  // A handle is kept instead of a pointer because it can still be asked whether its object lives
  // after that object is gone.
  const eng::Handle<eng::Object> first = League().DirtyFightTotalHistoryObj;
  ASSERT_NE(Apply({"191,9,7_u9#R#Ria#1#x#Me#4#d#1#&#&*"}), ReplyBodyResult::failed);
  step(1);
  EXPECT_FALSE(first.alive()) << "a second history popup replaces the first";
  EXPECT_EQ(ClickBindings(League().DirtyFightTotalHistoryObj.get()->find("Close")),
            "DestroyDirtyFightLastRanking(object)");
  // With the main screen closed the refreshed history ends its own work; the body goes on.
  Screens().DirtyFightTotalObj.get()->destroy();
  step(1);
  EXPECT_EQ(Apply({"191,3,", "172,0,1"}), ReplyBodyResult::endedEarly);
  // The flag comes from record 172, which stood behind the history that ended early, so it proves
  // the rest of the body was applied.
  EXPECT_TRUE(Player(game()).IsDirtyfightReWardOn());
}

TEST_F(DirtyFightLeague, ThePickListsFeedTheGirlSelectPopup) {
  // No entry ticket but one infinite ticket, so a used girl is offered kind 6 and not the recovery
  // of kind 4.
  Player(game()).Data_int[Slot::EntryTicket] = 0;
  Player(game()).Data_int[Slot::infiniteEntryTicket] = 1;
  // Record 140,4 marks girl 7 as used. Girl 8 stays fresh, which gives the popup one girl of
  // either sort.
  ASSERT_NE(Apply({"140,1,7", "140,2,0", "140,4,7#1#0"}), ReplyBodyResult::failed);
  const auto& offered = Records().allMyGirlList;
  // Both girls have to be offered, otherwise the branches in the loop below would check nothing.
  ASSERT_GE(offered.size(), 2u);
  Challenges().OnClickDirtyFightRevenge("u9", "1", false, "", false);
  eng::Object* popup = Screens().DirtyFightSelectGirlObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ClickBindings(popup->find("Close")), "DestroyGameObject(object, bool false)") << "the close plays no click";
  eng::Object* grid = popup->find("Panel/Grid");
  ASSERT_EQ(grid->child_count(), offered.size());
  for (size_t i = 0; i < offered.size(); ++i) {
    eng::Object* item = grid->child(i);
    const std::string key = offered[i][static_cast<size_t>(playerinfo::ST_Inventory_memory::index)];
    SCOPED_TRACE(key);
    const std::string bound = ClickBindings(item->find("Select"));
    if (key == "7") {
      // Used, no entry ticket but an infinite one.
      EXPECT_EQ(Text(item, "Select/Label"), "PB_TEXT_INFINITERECOVER");
      // The bound text holds the enemy, the kind to send, the girl, the defence record and the
      // kind first asked for. Girl 7 turns kind 1 into 6, and the last field still says 1. The
      // record is empty because the call passed none.
      EXPECT_EQ(bound, "CheckChallengeAvailable(text \"u9#6#7##1\")");
    } else if (key == "8") {
      EXPECT_EQ(Text(item, "Select/Label"), "PB_TEXT_SELECT");
      EXPECT_EQ(bound, "CheckChallengeAvailable(text \"u9#1#8##1\")");
      EXPECT_TRUE(Shown(item, "Select/doubleScore"));
    }
  }
  // The player's own id opens no popup.
  Screens().DirtyFightSelectGirlObj.get()->destroy();
  Challenges().OnClickDirtyFightRevenge("user-1", "1", false, "", false);
  EXPECT_EQ(TakeBox(), "PB_TEXT_SELECTANOTHERUSER");
  EXPECT_EQ(Screens().DirtyFightSelectGirlObj.get(), nullptr);
  // A marked user: the warning and the popup both open.
  Challenges().OnClickDirtyFightRevenge("u9", "3", true, "0", true);
  EXPECT_TRUE(Challenges().bDirtyfightPenalty);
  // The number in the warning is the threshold of the server's own league, here 5.
  EXPECT_EQ(TakeBox(), "over 5");
  EXPECT_NE(Screens().DirtyFightSelectGirlObj.get(), nullptr);
}

TEST_F(DirtyFightLeague, ChallengesGoThroughTheDialogStabsThroughTheTicketPopup) {
  // Kinds 1 and 4 ask first; the Yes sends the kind's request.
  Challenges().CheckChallengeAvailable("u9#4#7#0#1", "");
  // The dialog is given some frames to come up. It is then destroyed and the handlers are called
  // directly, as if the question had been answered.
  step(30);
  EXPECT_NE(Screens().askpopupobj.get(), nullptr);
  if (eng::Object* dialog = Screens().askpopupobj.get()) dialog->destroy();
  Challenges().OnClickDirtyFightChallenge("u9#4#7#0#1");
  Challenges().OnClickDirtyFightChallenge("u9#6#7#0#1");
  Challenges().OnClickDirtyFightChallenge("u9#1#7#0#1");
  Challenges().OnClickDirtyFightChallenge("u9#8#7#0#1");
  Challenges().OnClickDirtyFightTotalChallenge("3_u9#2#7#0#1");
  // Five calls leave four requests, because kind 8 has none and is dropped. The data goes out as
  // it was given, so the server still sees the kind.
  EXPECT_EQ(Sent(), (Log{"117,u9#4#7#0#1,,", "118,u9#6#7#0#1,,", "114,u9#1#7#0#1,,", "222,3_u9#2#7#0#1,,"}));

  // Kind 3: the ticket popup, which sends the chosen ticket's kind without a dialog.
  PartOf<GameManagerBonusSettingsPart>(game()).dirtyFightDoubleFlag = "1";
  // Set by hand here, in place of the revenge click on a marked user that sets it otherwise.
  Challenges().bDirtyfightPenalty = true;
  Challenges().CheckChallengeAvailable("u9#3#7#0#3", "");
  eng::Object* popup = Screens().StabbingTicketSelectObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup, "Label"), "PB_TEXT_SELECT_STABBING_PLEASE");
  // No ticket is chosen yet, so the text still holds kind 3 and the popup only asks for a choice.
  Challenges().OnClickChallengeTicketToFight("u9#3#7#0#3");
  EXPECT_EQ(TakeBox(), "PB_TEXT_SELECT_STABBING_PLEASE");
  click("UI Root/base/StabbingTicketSelect/HyperStabbingTicketSelect_Item/BtnStabbing");
  // The hyper ticket's base values are 20 and 50. The available double score with the triple flag
  // makes them 60 and 150, and the penalty halves the points to 75.
  EXPECT_EQ(Text(popup, "Label"), "[FF0000]|60|PB_TEXT_STABBING_DOUBLE_SCORE|75");
  EXPECT_TRUE(Shown(popup, "HyperStabbingTicketSelect_Item/BtnStabbing/SelectStabbing"));
  EXPECT_FALSE(Shown(popup, "StabbingTicketSelect_Item/BtnStabbing/SelectStabbing"));
  peer().clear_requests();
  click("UI Root/base/StabbingTicketSelect/Button");
  // The chosen ticket replaces the second field, 3 by 7, while the last field keeps the kind that
  // opened the popup.
  EXPECT_EQ(Sent(), (Log{"114,u9#7#7#0#3,,"}));
  EXPECT_EQ(Screens().askpopupobj.get(), nullptr);
}

// Characters such as '#' and ',' part the fields of requests and records, so they are taken out of
// the name: "Ri#v,al" is sent as "Rival". A name with nothing left is refused like an empty one,
// and a forbidden word inside a name stops the whole search.
TEST_F(DirtyFightLeague, TheSearchCleansTheNameAndRefusesNone) {
  ASSERT_NE(Apply({"140,1,7", "143,2,0"}), ReplyBodyResult::failed);
  eng::Object* news = Screens().DirtyFightNewsObj.get();
  ASSERT_NE(news, nullptr);
  EXPECT_FALSE(Main()->active_self()) << "the news hides the main screen";
  EXPECT_EQ(ClickBindings(news->find("SearchBar/btnSearch")), "OnClickDirtyFightSearch()");
  auto* input = news->find<eng::ui::InputField>("SearchBar/searchbarBg");
  struct Case {
    const char* typed;
    Log sent;
    const char* box;
  } cases[] = {
      {"", {}, "PB_TEXT_CONTENTPLZ1"},
      {"#,*", {}, "PB_TEXT_CONTENTPLZ1"},
      {"Ri#v,al", {"94,Rival,,"}, ""},
      {"a bad name", {}, "PB_TEXT_UNFITWORD"},
  };
  Key("PB_TEXT_UNFITWORD", "PB_TEXT_UNFITWORD");
  // The word list is static, so it is emptied again at the end of the test.
  GDM::ForbidenWordList = {"bad"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    input->set_value(c.typed);
    // Cleared for each case, as the empty logs expected for refused names would otherwise hold an
    // earlier search.
    peer().clear_requests();
    Challenges().OnClickDirtyFightSearch();
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(TakeBox(), c.box);
  }
  GDM::ForbidenWordList.clear();
}

TEST_F(DirtyFightLeague, TheEntryRuleClosesWithTheScreenSwitch) {
  League().OnClickDirtyFightTotalEnterRule();
  eng::Object* rule = Screens().DirtyFightTotalRuleObj.get();
  ASSERT_NE(rule, nullptr);
  // Taken before the switch, because afterwards the popup can only be asked about through a
  // handle.
  const eng::Handle<eng::Object> kept = rule->handle();
  EXPECT_EQ(ClickBindings(rule->find("Back")), "OnClickDestroyObj(object, object, bool false)");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::WorldMap, "");
  step(2);
  EXPECT_FALSE(kept.alive()) << "the rule popup does not outlive its screen";
}

// The number of fields tells the layouts apart: twelve is the first, while thirteen or fourteen is
// the second, with an attack count only in the fourteenth. The four entries differ in that, in
// level and in count, so each row takes its own path to its text.
TEST_F(DirtyFightLeague, TheDefenceRecordScoresEachEntry) {
  PartOf<GameManagerBonusSettingsPart>(game()).dirtyFightDoubleFlag = "1";
  ASSERT_NE(Apply({"140,1,7",
                   // First layout: a stab of 4, level 1.
                   "143,1,11#u#n#Rina#1#u9#Rival#4#d1#0#3#a&b*"
                   // Second layout at the threshold: a tripled big stab of 10, level 2.
                   "12#u#n#Mia#2#u8#Ot#10#d2#0#5#1#a&b#5*"
                   // A 13-field entry has no attack count and is never cut.
                   "13#u#n#Ona#1#u7#Th#7#d3#0#3#0#*"
                   "14#u#n#Zoe#1#u6#Fo#0#d4#0#7#1#&#9*"}),
            ReplyBodyResult::failed);
  eng::Object* grid = Screens().DirtyFightNewsObj.get()->find("ScrollNews/GridNews");
  ASSERT_EQ(grid->child_count(), 4u);
  // A plain stab in the first layout scores 4 x 2 = 8.
  EXPECT_EQ(Text(grid->child(0), "LabeFightInfo"), "score 8");
  EXPECT_EQ(Text(grid->child(0), "LabelFightcontent"), "Rina hit by GM_ATTACK x4");
  EXPECT_EQ(Text(grid->child(0), "Sprite/Label"), "1");
  // The entry's own number, 11, goes along with kind 2, so the server can tell which attack is
  // being avenged.
  EXPECT_EQ(ClickBindings(grid->child(0)->find("button_revenge")),
            "OnClickDirtyFightRevenge(text \"u9\", text \"2\", bool false, text \"11\", bool false)");
  // Halving comes before the product: 5 / 2 = 2, then 10 x 3 x 2 = 60.
  EXPECT_EQ(Text(grid->child(1), "LabeFightInfo"), "score 60");
  // From level 2 on the text names the level too, here "Mia+2"; the level-1 girl above has no such
  // part.
  EXPECT_EQ(Text(grid->child(1), "LabelFightcontent"), "Mia+2 hit by GM_BIGATTACK x10");
  // A stab of 7 scores 7 x 2 = 14. With no attack count there is nothing to hold against the
  // threshold.
  EXPECT_EQ(Text(grid->child(2), "LabeFightInfo"), "score 14");
  EXPECT_FALSE(Shown(grid->child(2), "GuildMark"));
  // A count of 0 takes a text of its own, with no score, although the entry is a tripled hyper
  // stab.
  EXPECT_EQ(Text(grid->child(3), "LabeFightInfo"), "none 0");
}

TEST_F(DirtyFightLeague, TheNewsTabIsRememberedForTheNextOpening) {
  ASSERT_NE(Apply({"140,1,7"}), ReplyBodyResult::failed);
  peer().clear_requests();
  // Each request waits for its reply before the next goes out.
  Log sent;
  // Opens the news, switches to tab 1 and opens the news again. The third request has to ask for
  // tab 1, which is only possible if the click was stored.
  for (int i = 0; i < 3; ++i) {
    if (i == 1) {
      League().OnClickNewsTab("1");
    } else {
      League().OnClickDirtyFightNews();
    }
    SettleRequests();
    for (const std::string& s : Sent()) sent.push_back(s);
  }
  EXPECT_EQ(sent, (Log{"108,0,,", "108,1,,", "108,1,,"}));
  // Without the main screen nothing is sent.
  SettleRequests();
  Screens().DirtyFightObj.get()->destroy();
  step(1);
  peer().clear_requests();
  League().OnClickDirtyFightNews();
  EXPECT_EQ(Sent(), Log{});
}

// The last field of an entry is its attack count. At the threshold of 5 the user is marked, at 4
// not yet, and an empty count is no mark at all. The player's own entry is skipped, so four
// entries give three rows.
TEST_F(DirtyFightLeague, RevengeListsMarkUsersAtTheThresholdAndLeaveThePlayerOut) {
  ASSERT_NE(Apply({"140,1,7", "149,u9#Rival#1#5000#0#5*u8#Other#2#40#0#4*user-1#Me#1#340#0#*u7#Seven#3#1#0#*,0"}),
            ReplyBodyResult::failed);
  eng::Object* grid = Screens().DirtyFightNewsObj.get()->find("ScrollRevenge/GridRevenge");
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(Text(grid->child(0), "LabelID"), "[C80707]Rival[-]");
  EXPECT_EQ(Text(grid->child(0), "LabelBattle"), "5,000");
  // For a marked user both flags are true, which makes the later click set the penalty and show
  // the warning.
  EXPECT_EQ(ClickBindings(grid->child(0)->find("button_revenge")),
            "OnClickDirtyFightRevenge(text \"u9\", text \"3\", bool true, text \"0\", bool true)");
  EXPECT_EQ(Text(grid->child(1), "LabelID"), "Other");
  EXPECT_FALSE(Shown(grid->child(1), "HarfScore/HarfScoreText"));
  EXPECT_FALSE(Shown(grid->child(2), "HarfScore"));
  // The cross-server members: the user part decides, the threshold is value2 (8).
  ASSERT_NE(Apply({"191,1,-1", "202,3_user-1#Me#1#1#0#*3_u9_x#R#1#1#0#8*,0"}), ReplyBodyResult::failed);
  eng::Object* total = Screens().DirtyFightTotalNewsObj.get()->find("ScrollRevenge/GridRevenge");
  // "3_user-1" is the player and is left out. "3_u9_x" has the user part "u9_x", and its count of
  // 8 just reaches the cross-server threshold.
  ASSERT_EQ(total->child_count(), 1u);
  EXPECT_EQ(ClickBindings(total->child(0)->find("button_revenge")),
            "OnClickDirtyFightTotalRevenge(text \"3_u9_x\", text \"3\", bool true, text \"0\", bool true)");
  // The search result needs the news screen.
  Screens().DirtyFightNewsObj.get()->destroy();
  step(1);
  // The reply itself is accepted. The player is told by a message box, as there is no screen to
  // show the result on.
  ASSERT_NE(Apply({"141,u9#Rival#1#5000#0#3,0"}), ReplyBodyResult::failed);
  EXPECT_NE(TakeBox(), "");
}

// The record holds two parts: the challenge text the recovery was made for, then the girls' new
// states. It replaces the lists first and reopens the choice afterwards, so the popup already
// offers by the new states.
TEST_F(DirtyFightLeague, TheRecoveryRecordReopensTheGirlChoice) {
  ASSERT_NE(Apply({"140,1,7", "140,2,0", "151,u9#4#7#5#2,7#1*8#2*"}), ReplyBodyResult::failed);
  EXPECT_EQ(Records().challenges.complete, (std::vector<std::string>{"7"}));
  EXPECT_EQ(Records().challenges.usedDoubleScore, (std::vector<std::string>{"8"}));
  eng::Object* popup = Screens().DirtyFightSelectGirlObj.get();
  ASSERT_NE(popup, nullptr);
  // Without this flag the test would pass even if girl 8 were not offered at all.
  bool found = false;
  for (size_t i = 0; i < popup->find("Panel/Grid")->child_count(); ++i) {
    const std::string bound = ClickBindings(popup->find("Panel/Grid")->child(i)->find("Select"));
    if (bound.find("#8#") != std::string::npos) {
      found = true;
      // The recovery was kind 4, but the fight it was made for was kind 2, kept in the last field.
      // The fresh choice goes back to that kind and keeps record 5.
      EXPECT_EQ(bound, "CheckChallengeAvailable(text \"u9#2#8#5#2\")");
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(DirtyFightLeague, RankingLinesClassIconsTheOwnLineAndTheWeek) {
  ASSERT_NE(Apply({"140,1,7", "144,0,0", "144,1,1#Rival#500#a&b", "144,1,2#Other#400", "144,2,#Me#340#1"}),
            ReplyBodyResult::failed);
  eng::Object* ranking = Screens().DirtyFightRankingObj.get();
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(Main(), nullptr) << "the ranking replaces the main screen";
  eng::Object* grid = ranking->find("Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(Text(grid->child(0), "Rank"), "1GM_RANKING1");
  EXPECT_TRUE(Shown(grid->child(0), "GuildEmblem"));
  EXPECT_FALSE(Shown(grid->child(1), "GuildEmblem"));
  // Ranks in the own line count from 0 and are shown one higher. An empty rank is taken as -1 and
  // so reads 0.
  EXPECT_EQ(Text(ranking, "MyInfo/RankNumber"), "[0CFD06]0[-]") << "an empty own rank counts -1";
  EXPECT_EQ(Text(ranking, "BtnLastWeekRank/Label"), "GM_LASTWEEKRANKING");
  EXPECT_FALSE(Shown(ranking, "BtnLastWeekRank/Left (1)"));
  EXPECT_TRUE(Shown(ranking, "BtnLastWeekRank/Right (1)"));
  EXPECT_EQ(ClickBindings(ranking->find("BtnLastWeekRank/Right (1)")), "OnClickDirtyFightRankingInfo(text \"0\")");
  // The cross-server lines from the entry screen: the player's own key has no challenge.
  FileManager::ServerID = "S12";
  // The fifth field of a line is the user's key. With the server id "S12" the player's own is
  // "12_user-1", so the first line gets no challenge although it has one to bind.
  ASSERT_NE(Apply({"192,10,0", "192,1,1#A#9#3#12_user-1#9", "192,1,2#B#8##7_u9#8", "192,1,3#C#7", "192,12,0#Me#0#0"}),
            ReplyBodyResult::failed);
  eng::Object* total = Screens().DirtyFightTotalRankingObj.get();
  ASSERT_NE(total, nullptr);
  eng::Object* lines = total->find("Scroll/Grid");
  ASSERT_EQ(lines->child_count(), 3u);
  EXPECT_FALSE(Shown(lines->child(0), "BtnChallenge"));
  EXPECT_EQ(lines->child(0)->find<eng::ui::Sprite>("Grade")->sprite_name(), "LabelVip3");
  // The class field of this line is empty and falls back to 0 instead of dropping the line.
  EXPECT_EQ(lines->child(1)->find<eng::ui::Sprite>("Grade")->sprite_name(), "LabelVip0");
  EXPECT_TRUE(Shown(lines->child(1), "HarfScore"));
  EXPECT_EQ(ClickBindings(lines->child(1)->find("BtnChallenge")),
            "OnClickDirtyFightTotalRevenge(text \"7_u9\", text \"3\", bool true, text \"0\", bool true)");
  // This line ends after the score. Without a user key there is nobody to challenge, so the button
  // stays unbound.
  EXPECT_EQ(ClickBindings(lines->child(2)->find("BtnChallenge")), "");
  EXPECT_EQ(ClickBindings(total->find("Close")), "OnClickDirtyFightTotalRankCloseInEnter()");
  // The rank "0" came in the reply, so it is shown as 1, unlike the empty one of the server's
  // ranking above.
  EXPECT_EQ(Text(total, "MyInfo/RankNumber"), "[0CFD06]1[-]");
  EXPECT_EQ(total->find<eng::ui::Sprite>("MyInfo/Grade")->sprite_name(), "LabelVip0");
  EXPECT_EQ(ClickBindings(total->find("BtnLastWeekRank/Left (1)")),
            "OnClickDirtyFightTotalRankingInfoInEnter(text \"1\")");
  peer().clear_requests();
  // Opened from the entry screen, the ranking asks for that screen again when it closes.
  League().OnClickDirtyFightTotalRankCloseInEnter();
  EXPECT_EQ(Sent(), (Log{"215,,,"}));
}

TEST_F(DirtyFightLeague, TheEntryScreenListsItsMembersByState) {
  // Members are parted by '#' and their fields by '*': server and name, power, defence count. The
  // piece "broken" lacks its fields and is skipped. The name runs from the first blank on, so "S1
  // Al Pha" is server "S1" and the name "Al Pha".
  League().EnterDirtyFightTotal("1", "1000000", "S1 Al Pha*50000*5#S2 Beta*70000*7#S3 Gam*1*5#broken", "7#1");
  eng::Object* enter = Screens().DirtyFightTotalEnterObj.get();
  ASSERT_NE(enter, nullptr);
  eng::Object* grid = enter->find("DirtyFightEnterMemberScroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  // Once joined, members go by defence count, and of equal counts the later one comes first: S2
  // with 7, then S3 before S1, both with 5.
  EXPECT_EQ(Text(grid->child(0), "Start/ServerName"), "S2");
  EXPECT_EQ(Text(grid->child(1), "Start/ServerName"), "S3");
  EXPECT_EQ(Text(grid->child(2), "Start/ID"), "Al Pha ");
  EXPECT_EQ(Text(grid->child(2), "Start/PowerScore"), "50,000");
  EXPECT_EQ(Text(grid->child(0), "Start/DefenseNumn"), "7");
  EXPECT_EQ(Text(enter, "BtnEventJoin/Price"), "x 0");
  EXPECT_EQ(ClickBindings(enter->find("BtnEventJoin")), "OnClickToDirtyFightTotal()");
  EXPECT_EQ(ClickBindings(enter->find("BtnReward")), "OnClickDirtyFightTotalRankReward(bool true)");
  // Only checked for being filled, since the date depends on the day the test runs.
  EXPECT_FALSE(Text(enter, "EventSubject/EventDateStartText").empty());
  // Not joined: the given order and the join dialog.
  League().EnterDirtyFightTotal("", "5", "S1 Al*50000*5#S2 Beta*70000*7", "3");
  // The second call builds a new screen, so both pointers have to be fetched again.
  enter = Screens().DirtyFightTotalEnterObj.get();
  grid = enter->find("DirtyFightEnterMemberScroll/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(Text(grid->child(0), "Join/ServerName"), "S1");
  EXPECT_FALSE(Shown(grid->child(0), "Start"));
  EXPECT_EQ(ClickBindings(enter->find("BtnEventJoin")),
            "askpopupcheck(none, enum ProcessButton::eAskType 95, text \"\")");
}

// A claim's answer is a header with the result and the number of the request it belongs to: 116
// for the season, 212 for the cross-server league, 244 for the one-punch reward. Each is first
// refused and then granted, so a dot cleared merely by asking or by any answer would be caught.
TEST_F(DirtyFightLeague, ASeasonClaimClearsItsDotOnlyWhenItSucceeded) {
  ASSERT_NE(Apply({"140,1,7", "140,5,1#1", "172,0,1"}), ReplyBodyResult::failed);
  peer().clear_requests();
  RankRewards().OnClickGetDirtyFightRankReward();
  EXPECT_EQ(Sent(), (Log{"116,,,"}));
  // A refused claim keeps the flag and the dot.
  ASSERT_NE(Apply({"140,5,1#1", "172,0,1"}), ReplyBodyResult::failed);
  test_support::ReceiveDataHeader(game(), "40,False,116");
  EXPECT_TRUE(Player(game()).IsDirtyfightReWardOn());
  EXPECT_TRUE(Shown(Main(), "btnReward/On"));
  test_support::ReceiveDataHeader(game(), "40,True,116");
  EXPECT_FALSE(Player(game()).IsDirtyfightReWardOn());
  EXPECT_FALSE(Shown(Main(), "btnReward/On"));

  // The flag has to be set before the list opens, because the dot is checked on the freshly built
  // list.
  Player(game()).SetDirtyFightTotalRewardOnData("1");
  RankRewards().LoadDirtyPvPTotalRanktemplate(false);
  eng::Object* list = Screens().DirtyFightTotalRankingRewardListObj.get();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Shown(list, "BtnGetReward/Dot"));
  test_support::ReceiveDataHeader(game(), "40,False,212");
  EXPECT_TRUE(Shown(list, "BtnGetReward/Dot"));
  test_support::ReceiveDataHeader(game(), "40,True,212");
  EXPECT_FALSE(Shown(list, "BtnGetReward/Dot"));
  EXPECT_FALSE(Player(game()).IsDirtyfightTotalReWardOn());

  Player(game()).SetOnePunchTotalRewardOnData("1");
  test_support::ReceiveDataHeader(game(), "40,False,244");
  EXPECT_TRUE(Player(game()).IsOnePunchTotalReWardOn());
  test_support::ReceiveDataHeader(game(), "40,True,244");
  EXPECT_FALSE(Player(game()).IsOnePunchTotalReWardOn());
}

TEST_F(DirtyFightLeague, RewardSlotsShowEachKind) {
  Key("PB_TEXT_RANKING", "th");
  Key("PB_TEXT_FROMRANKING", "~");
  // After the index and the two ranks a row holds pairs of kind and value. Row 1 has five pairs,
  // but 999 comes without its value, so four slots are left. Row 4 is complete and still not
  // shown, because the empty index of row 3 ends the list before it.
  ASSERT_TRUE(tables.Fill(GDM::DirtyPvPTotalRank, {{1, "1,i,1,1,1,1,1,2,23,21,999,,300,5"},
                                                   {2, "2,i,4,10"},
                                                   {3, ",i,11,20"},
                                                   {4, "4,i,21,30"}}));
  RankRewards().LoadDirtyPvPTotalRanktemplate(true);
  eng::Object* list = Screens().DirtyFightTotalRankingRewardListObj.get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ClickBindings(list->find("MainNameTab/Close")), "CloseDirtyFightTotalRewarListInEnter()");
  eng::Object* rows = list->find("RewardScroll/Grid");
  ASSERT_EQ(rows->child_count(), 2u) << "an empty index ends the list";
  // Equal first and last ranks are written as one number, different ones as a range such as
  // "4~10th".
  EXPECT_EQ(Text(rows->child(0), "RewardTitle"), "1th");
  EXPECT_EQ(Text(rows->child(1), "RewardTitle"), "4~10th");
  eng::Object* slots = rows->child(0)->find("Grid");
  ASSERT_EQ(slots->child_count(), 4u) << "a pair without its value adds no slot";
  EXPECT_EQ(Text(slots->child(0), "needlevel"), "") << "an amount of 1 is not shown";
  EXPECT_EQ(Text(slots->child(1), "needlevel"), "2");
  EXPECT_TRUE(Shown(slots->child(2), "GirlIcon"));
  // For kind 23 the value is a girl's id and opens her details. An ordinary kind such as 300 opens
  // the goods details by the kind itself.
  EXPECT_EQ(ClickBindings(slots->child(2)), "openGirlDetailpopup(text \"21\")");
  EXPECT_EQ(ClickBindings(slots->child(3)), "opengoodsdetailpopup(text \"300\")");
}

}  // namespace
namespace {

// The main screen asks for its history again by itself while the stored choice is "1".
TEST_F(DirtyFightLeague, TheHistoryRefreshAsksAtMostOnceASecondWhileItIsOn) {
  services().settings->set_text("local1_user-1_DirtyFightHistoryAutoUpdate", "1");
  ASSERT_NE(Apply({"191,1,-1"}), ReplyBodyResult::failed);
  peer().clear_requests();
  advance(3.0f);
  Log sent = Sent();
  const auto refreshes = std::count(sent.begin(), sent.end(), "307,,,");
  // The bounds leave room on both sides, as the first request may fall early or late within its
  // second and Sent() adds frames of its own.
  EXPECT_GE(refreshes, 2);
  EXPECT_LE(refreshes, 4);
  League().OnClickDirtyFightHistoryAutoUpdate();
  advance(3.0f);
  sent = Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "307,,,"), 0) << "switched off";
}

}  // namespace

namespace {

TEST_F(DirtyFightLeague, TheServerLeagueListShowsRanksScoresAndTheOpenEndedClass) {
  for (const char* key : {"PB_TEXT_RANKING1", "PB_TEXT_FROMRANKING1", "PB_TEXT_ABOVESCORE"}) Key(key, key);
  // The fifth column says how a class is reached: 1 by rank, with first and last rank behind it, 2
  // by score. Row 2 therefore reads "500 and above" and ignores the 0 that follows.
  ASSERT_TRUE(tables.Fill(GDM::DirtyPvPRank, {{1, "1,c1,n,K1,1,1,1,1,600,,,,"},
                                              {2, "2,c2,n,K2,2,500,0,1,10,1,20,,"},
                                              {3, "3,c3,n,K3,1,4,10,,,,,,"},
                                              {9, "9,c9,n,K9,1,101,500,1,1,,,,"}}));
  RankRewards().OnClickDirtyFightRankReward();
  eng::Object* list = Screens().DirtyFightRankingRewardListObj.get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ClickBindings(list->find("Close")), "CloseDirtyFightRewarList()");
  // The entries of the grid are named by the table's row keys, so the last class is found under 9.
  EXPECT_EQ(Text(list, "Grid/1/Score"), "1PB_TEXT_RANKING1");
  EXPECT_EQ(Text(list, "Grid/2/Score"), "500PB_TEXT_ABOVESCORE");
  EXPECT_EQ(Text(list, "Grid/3/Score"), "4PB_TEXT_FROMRANKING110PB_TEXT_RANKING1");
  // The last class shows only where it starts; the 500 in its row does not appear.
  EXPECT_EQ(Text(list, "Grid/9/Score"), "101PB_TEXT_FROMRANKING1");
  EXPECT_FALSE(Shown(list, "betaLabel")) << "rank 1 with a first reward above 500";
  EXPECT_EQ(Text(list, "Grid/2/RewardDia2/Value"), "20");
  // Row 2 has two reward pairs, so its third place stays hidden, and row 3 without any hides even
  // the first.
  EXPECT_FALSE(Shown(list, "Grid/2/RewardDia3"));
  EXPECT_FALSE(Shown(list, "Grid/3/RewardDia"));
  GDM::DirtyPvPRank.Reset();
}

TEST_F(DirtyFightLeague, TheOnePunchWindowListsItsRowsAndClaimsOnTheReply) {
  Key("PB_TEXT_RANKING", "th");
  Key("PB_TEXT_FROMRANKING", "~");
  // Row 1 has the pair 220 and 5, an emblem. Row 2 has the pair 1 and 1 and then a kind without
  // its value.
  ASSERT_TRUE(tables.Fill(GDM::OnePunchReward, {{1, "1,i,1,1,220,5"}, {2, "2,i,4,10,1,1,1,"}}));
  RankRewards().LoadOnePunchRanktemplate();
  eng::Object* window = Screens().OnePunchReward.get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ClickBindings(window->find("MainNameTab/Close")), "ChangeUIClick(enum ProcessButton::UI_STATE 105)");
  EXPECT_FALSE(Shown(window, "EventServer"));
  eng::Object* rows = window->find("NormalScroll/Grid");
  ASSERT_EQ(rows->child_count(), 2u);
  EXPECT_EQ(Text(rows->child(0), "st"), "1th");
  EXPECT_EQ(Text(rows->child(1), "st"), "4~10th");
  eng::Object* emblem = rows->child(0)->find("Grid")->child(0);
  EXPECT_TRUE(Shown(emblem, "EmblemIcon"));
  // The emblem's detail opens with the emblem, not with the goods kind 220.
  EXPECT_EQ(ClickBindings(emblem), "OpenGuildEmblemDetailPopup(text \"5\")");
  EXPECT_EQ(rows->child(1)->find("Grid")->child_count(), 1u) << "a pair without its value adds no slot";
  peer().clear_requests();
  // The click only sends the request. The reward's flag is left to the answer to 244.
  RankRewards().OnClickGetOnePunchTotalRankReward();
  EXPECT_EQ(Sent(), (Log{"244,,,"}));
  GDM::OnePunchReward.Reset();
}

}  // namespace

namespace {

TEST_F(DirtyFightLeague, TheBuffCountUpStepsAfterItsFirstWaitAndStopsWithItsScreen) {
  ASSERT_NE(Apply({"62,1,7#21#800#800#800#12345#1000#3#5#10#0#0", "62,2,u9#Rival#5#0#120#0#0#a&b",
                   "62,3,0#21#9001#1#0#351#0###0###0#0##0#0#0#0#0#1#0#&", "62,4,0#0#0#&&"}),
            ReplyBodyResult::failed);
  eng::Object* duel = Screens().DirtyFightPvPObj.get();
  ASSERT_NE(duel, nullptr);
  // The entry's own count-ups end first.
  advance(3.0f);
  auto& part = PartOf<ProcessButtonDirtyFightPart>(ui());
  AsBehaviour(ui()).start_routine(part.delayedIncereaseHP(0.18f, 10, 13));
  // The label as the entry left it, which must still stand at 0.28 seconds while the routine
  // waits.
  const std::string before = Text(duel, "Buff/IncreaseHpNum");
  struct Step {
    float at;
    const char* label;
  } steps[] = {{0.28f, nullptr}, {0.32f, "11%"}, {0.50f, "12%"}, {0.68f, "13%"}, {1.2f, "13%"}};
  float now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    // The times in the table count from the start of the routine, so only the difference to the
    // last one is advanced.
    advance(s.at - now);
    now = s.at;
    EXPECT_EQ(Text(duel, "Buff/IncreaseHpNum"), s.label != nullptr ? std::string(s.label) : before);
  }
  // Equal values count nothing; a closed screen ends the routine without touching it.
  AsBehaviour(ui()).start_routine(part.delayedIncereasePower(0.18f, 4, 4));
  advance(1.0f);
  AsBehaviour(ui()).start_routine(part.delayedIncereaseHP(0.18f, 1, 50));
  advance(0.5f);
  // Half a second in, the count towards 50 has barely begun. The routine is therefore still
  // running when its screen goes, and the next second would reach a destroyed label if it did not
  // stop.
  duel->destroy();
  advance(1.0f);
  EXPECT_EQ(Screens().DirtyFightPvPObj.get(), nullptr);
}

}  // namespace
