/*
 * Tests two things the lobby shows unasked: the hint balloons and the notice popup. The balloon
 * test changes the player's data or the clock, lets the balloons update and reads the active boxes
 * as one string. The notice test feeds server replies through the real receive path and sees
 * whether a popup is alive afterwards. Both run as a sequence, so each step starts from what the
 * earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"

namespace {

using Int = playerinfo::ST_characterdata_int;

// The fixture player has found girls waiting and items in the bag.
class LobbyHints : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // 22 is the lowest mission with balloons here; at 21 the test expects none.
    Player(game()).Data_int[Int::guidemission_curid] = 22;
  }
  // The shown boxes, "box1" to "box4" joined.
  std::string Shown() {
    eng::Object* hints = LobbyMenuStateOf(ui()).lobbytalkballonobj.get();
    // A missing balloon object reads "(none)", which keeps it apart from "", an existing object
    // with no box active.
    if (hints == nullptr) return "(none)";
    std::string out;
    for (const char* box : {"box1", "box2", "box3", "box4"}) {
      if (hints->find(box)->active_self()) out += box;
    }
    return out;
  }
};

TEST_F(LobbyHints, FromGuideMission22AndThirtyMinutesAfterAScreenWasVisited) {
  // Box 1 depends on a found girl, so an empty list would make the later expectations fail for the
  // wrong reason.
  ASSERT_FALSE(Player(game()).inventory_girl.empty());
  ASSERT_FALSE(Player(game()).inventory_item.empty());
  Player(game()).Data_int[Int::guidemission_curid] = 21;
  PartOf<ProcessButtonTalkBalloonPart>(ui()).UpdateTalkballon();
  EXPECT_EQ(Shown(), "");
  Player(game()).Data_int[Int::guidemission_curid] = 22;
  PartOf<ProcessButtonTalkBalloonPart>(ui()).UpdateTalkballon();
  EXPECT_EQ(Shown(), "box1box2");

  // Visiting the bag takes its balloon down; the minute checks bring it back only once 30
  // minutes have passed since it last showed.
  PartOf<ProcessButtonTalkBalloonPart>(ui()).talkballon2 = false;
  PartOf<ProcessButtonTalkBalloonPart>(ui()).UpdateTalkballon();
  EXPECT_EQ(Shown(), "box1");
  // Each frame now lasts a minute. 29 frames stay below the 30 minutes, and two more make 31, past
  // the limit without resting on the exact frame.
  set_frame_length(60 * eng::k_micros_per_second);
  step(29);
  EXPECT_EQ(Shown(), "box1");
  step(2);
  EXPECT_EQ(Shown(), "box1box2");

  // No found girl: the search balloon instead.
  Player(game()).inventory_girl.clear();
  PartOf<ProcessButtonTalkBalloonPart>(ui()).UpdateTalkballon();
  EXPECT_EQ(Shown(), "box2box4");
}

}  // namespace

namespace {

// A lobby notice of id `id` at revision `revision` ('#' fields 4 and 10).
std::string Notice(const std::string& id, const std::string& revision) {
  // Fields count from 0: Notice("12", "1") gives "t#body#x#y#12#5#title#7#8#9#1", with the id in
  // field 4 and the revision in field 10.
  return "t#body#x#y#" + id + "#5#title#7#8#9#" + revision;
}

class LobbyNotice : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  int Opened(const std::string& notice) {
    auto& detail = PartOf<ProcessButtonScreensPart>(ui()).noticemessageobj;
    // The popup of the case before goes first, so a live one afterwards comes from this reply.
    if (eng::Object* open = detail.get()) open->destroy();
    test_support::ReceiveDataHeader(game(), "40,True,241," + notice);
    return detail.alive() ? 1 : 0;
  }
};

// The seen revision is kept in the settings under "NoticeSee" plus the filtered id: "a/b .c" loses
// the slash and the space and meets the "3" stored for "ab.c". The order of the cases matters,
// since opening revision 4 is what makes the next case count as seen.
TEST_F(LobbyNotice, OpensOncePerRevisionUnderASafeKey) {
  ASSERT_TRUE(services().settings->set_text("NoticeSeeab.c", "3").ok());
  struct Case {
    const char* name;
    std::string notice;
    int opened;
  } const cases[] = {
      {"never seen: the stored default is 0", Notice("12", "1"), 1},
      {"revision 0 counts as seen", Notice("13", "0"), 0},
      {"the seen revision", Notice("ab.c", "3"), 0},
      {"the server's id keeps only its safe characters", Notice("a/b .c", "3"), 0},
      {"a new revision", Notice("ab.c", "4"), 1},
      {"shown once, it counts as seen", Notice("ab.c", "4"), 0},
      {"an empty notice shows nothing", "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Opened(c.notice), c.opened) << c.name;
}

}  // namespace
