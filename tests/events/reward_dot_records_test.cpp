/*
 * Feeds raw reply bodies to the game and checks what they leave on screen: red dots, the claim
 * button's look and the title emblem's sprite, plus the flags behind them. A body is
 * comma-separated, and its first number picks the reply being tested (259, 256 or 53). Most tests
 * first build bare screen objects and hand their handles to the ProcessButton parts, so a reply
 * has something to switch; the emblem test uses the stage's own object. Replies act on state that
 * lasts for the whole test, so the order of the cases inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/table_writer.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_sub_event_list_part.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using RP = ProcessButtonRedPointPart::redpointtype_;
using R = ReplyBodyResult;
using GDM = GameDataManager;

// Yellow is expected on a button whose reward can be claimed, green on one that is finished.
const eng::ui::Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
const eng::ui::Color kGreen{0, 1, 0, 1};

class RewardDotRecords : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    for (const char* key : {"PB_TEXT_RECEIVE", "PB_TEXT_FINISHED1"}) {
      // Only the third of the four texts is filled, so a label reads as its key only when the text
      // is taken from that slot.
      TextManager::Instance().stringTable[key] = {"", "", key, ""};
    }
  }
  // A screen object with a sprite on every path and a label on paths ending in "Label".
  eng::Object& Screen(const std::string& name, const std::vector<std::string>& paths) {
    eng::Object& root = world().create(name);
    for (const std::string& path : paths) {
      eng::Object* at = &root;
      size_t from = 0;
      // Walks the path one name at a time. For "Button/Dot" the first pass takes "Button" and
      // moves to 7; the second finds no bar, so min turns npos into the length 10, takes "Dot" and
      // moves to 11, which ends the loop.
      while (from <= path.size()) {
        const size_t bar = std::min(path.find('/', from), path.size());
        const std::string part = path.substr(from, bar - from);
        eng::Object* next = at->try_find(part);
        // An existing child is reused, so "Button", "Button/Label" and "Button/Dot" all hang under
        // one Button instead of three.
        at = next != nullptr ? next : &at->create_child(part);
        from = bar + 1;
      }
      // The length check comes first because size() - 5 would wrap around on a shorter path. Only
      // the last object of a listed path gets a widget, so "Button" has to be listed by itself for
      // its sprite colour to be readable.
      if (path.size() >= 5 && path.substr(path.size() - 5) == "Label") {
        if (at->get<eng::ui::Label>() == nullptr) at->add<eng::ui::Label>();
      } else if (at->get<eng::ui::Sprite>() == nullptr) {
        at->add<eng::ui::Sprite>();
      }
    }
    return root;
  }
  // Reads the object's own flag, and the path must name an object that exists under root.
  bool Shown(eng::Object& root, const std::string& path) { return root.find(path)->active_self(); }
  bool Point(RP type) { return PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(type); }
  R Apply(const std::string& body) { return test_support::ReceiveDataST(game(), body); }
};

TEST_F(RewardDotRecords, TheRankingEventFlagsLightTheirDotsAndRedPoints) {
  eng::Object& banner = Screen("Banner", {"Hunting/Reddot"});
  eng::Object& event = Screen("Event", {"RankReward/Dot", "BtnNormalReward/Dot"});
  eng::Object& reward = Screen("Reward", {"Button", "Button/Label", "Button/Dot", "EventAll/Solo/RedDot",
                                          "EventServer/Solo/RedDot", "EventAll/Guild/RedDot",
                                          "EventServer/Guild/RedDot", "EventAll/All/RedDot"});
  PartOf<ProcessButtonCorePart>(ui()).LobbyrankingeventBanner = banner.handle();
  PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj = event.handle();
  PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj = reward.handle();

  // The three flags are personal, guild and total, in that order. With 1#0#1 both Solo dots and
  // the total dot light, while both Guild dots stay off.
  EXPECT_EQ(Apply("259,1,1#0#1"), R::completed);
  EXPECT_TRUE(Shown(banner, "Hunting/Reddot"));
  EXPECT_TRUE(Shown(event, "RankReward/Dot"));
  EXPECT_TRUE(Shown(reward, "EventAll/Solo/RedDot"));
  EXPECT_TRUE(Shown(reward, "EventServer/Solo/RedDot"));
  EXPECT_FALSE(Shown(reward, "EventAll/Guild/RedDot"));
  EXPECT_FALSE(Shown(reward, "EventServer/Guild/RedDot"));
  EXPECT_TRUE(Shown(reward, "EventAll/All/RedDot"));
  EXPECT_TRUE(Point(RP::rankingEventReward_personal));
  EXPECT_FALSE(Point(RP::rankingEventReward_guild));
  EXPECT_TRUE(Point(RP::rankingEventReward_total));

  // Only the total reward: the banner lights, the ranking screen's dot does not.
  EXPECT_EQ(Apply("259,1,0#0#1"), R::completed);
  EXPECT_TRUE(Shown(banner, "Hunting/Reddot"));
  EXPECT_FALSE(Shown(event, "RankReward/Dot"));
  // All three flags are required: a body with two is refused.
  EXPECT_EQ(Apply("259,1,1#0"), R::failed);
}

TEST_F(RewardDotRecords, ASubEventOrServerFlagSetsItsDotAndTheClaimButtonsLook) {
  eng::Object& list = Screen("SubList", {"Frame"});
  eng::Object& row = Screen("Row4", {"Dot"});
  eng::Object& event = Screen("Event", {"RankReward/Dot", "BtnNormalReward/Dot"});
  eng::Object& reward = Screen("Reward", {"Button", "Button/Label", "Button/Dot"});
  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  screens.subRankingobj = list.handle();
  screens.rankingeventobj = event.handle();
  screens.rankingeventrewardobj = reward.handle();
  // The key 4 is the number the reply carries, so "259,4,..." finds this row.
  PartOf<ProcessButtonSubEventListPart>(ui()).subEventListDict[4] = row.handle();
  // Switched off by hand because the first two cases expect this dot off and their replies do not
  // touch it.
  event.find("BtnNormalReward/Dot")->set_active(false);
  // The cases run in order on the same objects. The third lights the normal reward dot with 9, and
  // the fourth still expects it lit because a reply for 11 changes only the claim button. The flag
  // words also vary in case to show that upper and lower case are both accepted.
  struct Case {
    const char* body;
    R result;
    bool rowDot, rankDot, normalDot, claimable;
  } cases[] = {
      {"259,4,True", R::completed, true, true, false, true},
      {"259,4,false", R::completed, false, false, false, false},
      {"259,9,TRUE", R::completed, false, false, true, true},
      {"259,11,False", R::completed, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(Apply(c.body), c.result);
    EXPECT_EQ(Shown(row, "Dot"), c.rowDot);
    EXPECT_EQ(Shown(event, "RankReward/Dot"), c.rankDot);
    EXPECT_EQ(Shown(event, "BtnNormalReward/Dot"), c.normalDot);
    EXPECT_EQ(reward.find<eng::ui::Sprite>("Button")->color(), c.claimable ? kYellow : kGreen);
    EXPECT_EQ(reward.find<eng::ui::Label>("Button/Label")->text(), c.claimable ? "PB_TEXT_RECEIVE" : "PB_TEXT_FINISHED1");
    EXPECT_EQ(Shown(reward, "Button/Dot"), c.claimable);
  }
  // A flag word that is neither true nor false fails the reply.
  EXPECT_EQ(Apply("259,4,maybe"), R::failed);
}

TEST_F(RewardDotRecords, TheLobbyEventDotIsOnOrLeftToItsDailyShowing) {
  auto& menu = LobbyMenuStateOf(ui());
  auto& core = PartOf<ProcessButtonCorePart>(ui());
  // The two flags move in opposite directions: 1 turns the icon's dot on and clears
  // LobbyEventReddotOnce, 0 does the reverse.
  EXPECT_EQ(Apply("256,0,1"), R::completed);
  EXPECT_TRUE(menu.LobbyEventIconReddot);
  EXPECT_FALSE(core.LobbyEventReddotOnce);
  EXPECT_EQ(Apply("256,0,0"), R::completed);
  EXPECT_FALSE(menu.LobbyEventIconReddot);
  EXPECT_TRUE(core.LobbyEventReddotOnce);
}

TEST_F(RewardDotRecords, TheTitleEmblemShowsTheWornEmblemOrTheLevelClass) {
  combat_test::TableWriter tables;
  using L = GDM::LVgradetable_;
  // Each row is minimum, maximum, grade. Neighbouring ranges share their border, and level 10 is
  // expected to give Class2, so the minimum belongs to a range and the maximum does not.
  const char* ranges[][3] = {{"1", "10", "1"}, {"10", "20", "2"}, {"20", "30", "3"}};
  for (int32_t row = 1; row <= 3; ++row) {
    tables.Cell(GDM::LVgradetable, row, L::id, std::to_string(row));
    tables.Cell(GDM::LVgradetable, row, L::minlevel, ranges[row - 1][0]);
    tables.Cell(GDM::LVgradetable, row, L::maxlevel, ranges[row - 1][1]);
    tables.Cell(GDM::LVgradetable, row, L::grade, ranges[row - 1][2]);
  }
  tables.Apply();
  auto* emblem = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get()->find<eng::ui::Sprite>("Profile/TitleEmblem");
  ASSERT_NE(emblem, nullptr);
  playerinfo& p = Player(game());
  // With data "1" the sprite follows the worn emblem, or the expiring one when worn is 0. The last
  // case relies on the one before it: its reply "0" with emblem 4 worn leaves Emblem6 in place,
  // where level 25 would otherwise have given Class3.
  struct Case {
    int64_t worn, expiring, level;
    const char* data;
    std::string sprite;
  } cases[] = {
      {0, 0, 15, "0", "Class2"},  {0, 0, 10, "0", "Class2"}, {4, 0, 15, "1", "Emblem4"},
      {0, 6, 15, "1", "Emblem6"}, {4, 0, 25, "0", "Emblem6"},  // an emblem worn: the class is not shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data) + " level " + std::to_string(c.level));
    // The reply carries only a flag, so the emblem ids and the level must be in the player's data
    // before it is applied.
    p.Data_int[Int::currentEmblem] = c.worn;
    p.Data_int[Int::currentExpireEmblem] = c.expiring;
    p.Data_int[Int::lv] = c.level;
    EXPECT_EQ(Apply(std::string("53,0,") + c.data), R::completed);
    EXPECT_EQ(emblem->sprite_name(), c.sprite);
    if (std::string(c.data) == "1") {
      EXPECT_EQ(emblem->atlas(), "uititleemblem");
    }
  }
}

}  // namespace
