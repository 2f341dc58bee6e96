#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/replies/ui_command_rules.h"
#include "game/ui/confirm_content.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "replies/replies_fixture.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;

class UiCommandRecords : public RepliesFixture {};

TEST_F(UiCommandRecords, ScreenChangeDelays) {
  struct Row {
    const char* data;
    float seconds;
  };
  const Row rows[] = {{"1", 0.5f}, {"2", 2.0f}, {"10", 10.0f}, {"0", 0}, {"-3", 0},
                      {"x", 0},    {"", 0},     {"1.5", 0},    {" 3", 3.0f}};
  for (const Row& row : rows) EXPECT_EQ(replies::ScreenChangeDelay(row.data), row.seconds) << '"' << row.data << '"';
}

TEST_F(UiCommandRecords, KeyedMessagesFillTheirPlaceholders) {
  Text("MSG_TWO", "got {0} of {1}");
  Text("MSG_NONE", "plain");
  EXPECT_EQ(replies::KeyedMessage("MSG_TWO", "3*5"), "got 3 of 5");
  EXPECT_EQ(replies::KeyedMessage("MSG_TWO", "3*5*9"), "got 3 of 5");
  // More placeholders than arguments: the unmatched one stays as it is.
  EXPECT_EQ(replies::KeyedMessage("MSG_TWO", "3"), "got 3 of {1}");
  EXPECT_EQ(replies::KeyedMessage("MSG_TWO", ""), "got  of {1}");
  EXPECT_EQ(replies::KeyedMessage("MSG_NONE", "a*b"), "plain");
  EXPECT_EQ(replies::KeyedMessage("NO_SUCH_KEY", "a"), "");
}

TEST_F(UiCommandRecords, DialogRecords) {
  CheckSeams({
      {"110,155,x$110,-1,x", R::completed, {}},
      {"110,x,", R::failed, {}},
      // The popup itself is the girls' to test; without the stage's UI it opens nothing.
      {"112,5,1#GIRL_KEY", R::completed, {}},
      {"112,5,1", R::failed, {}},
      {"112,5,x#K", R::failed, {}},
  });
}

// Kind 102: at once or after the delay, with the action value handed on; a state outside
// the screens is logged and ignored, one that is not a number stops the body. The switches
// run on the game stage, which starts on no screen here.
class ScreenChangeRecords : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::none, "");
  }
};

TEST_F(ScreenChangeRecords, SwitchAtOnceOrAfterTheDelay) {
  struct Row {
    const char* body;
    R result;
    float delay;
    Lines switches;
  } rows[] = {
      {"102,10,1", R::completed, 0.5f, {"screen 10"}},
      {"102,60,2,stage#3", R::completed, 2.0f, {"screen 60 \"stage#3\""}},
      {"102,10,,go", R::completed, 0, {"screen 10 \"go\""}},
      {"102,10,1.5", R::completed, 0, {"screen 10"}},
      {"102,131,0", R::completed, 0, {"screen 131"}},  // the last state
      {"102,132,0$102,-1,0", R::completed, 0, {}},
      {"102,lobby,0", R::failed, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    const size_t from = log_lines().size();
    EXPECT_EQ(test_support::ReceiveDataST(game(), row.body), row.result);
    if (row.delay > 0) {
      EXPECT_EQ(ScreenSwitches(from), Lines{}) << "not before the delay";
      advance(row.delay - 0.05f);
      EXPECT_EQ(ScreenSwitches(from), Lines{}) << "not before the delay";
      advance(0.1f);
    }
    EXPECT_EQ(ScreenSwitches(from), row.switches);
  }
  // 131, the last state, was asked for above; the states beyond it change nothing.
  EXPECT_EQ(Idx(PartOf<ProcessButtonCorePart>(ui()).curUIState), 131);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "the screen 132 is out of range; ignored"));
}

// A body that asks for screen work thousands of times (what each record tears down is held
// until the frame ends, and every lobby switch sends its entry requests) is cut once it has
// switched or torn down more than any ordinary reply does: the later records of those kinds
// are skipped with a warning naming the reply, and every other record still applies.
TEST_F(ScreenChangeRecords, ABodyOfEndlessScreenWorkIsCutAndItsDataStillApplies) {
  struct Row {
    const char* name;
    std::string repeated;
    int copies;
    bool cut;
    size_t maxSwitches;
  } rows[] = {
      {"an ordinary body", "102,10,0,$47,0,1$", 2, false, 2},
      {"screen switches", "102,10,0,$", 600, true, 17},
      {"delayed screen switches", "102,10,1,$", 600, true, 17},
      {"lobby menu rebuilds", "47,0,1$", 600, true, 0},
      {"switches, rewards and offers", "102,10,0,$47,0,1$273,1,0$", 600, true, 17},
      // The ended contest's record switches to the lobby: a switch whatever the kind.
      {"switches by another kind", "245,0,$", 600, true, 17},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string body;
    for (int i = 0; i < row.copies; ++i) body += row.repeated + "0,5," + std::to_string(i) + '$';
    const size_t from = log_lines().size();
    const size_t requests = RequestCount();
    EXPECT_EQ(test_support::ReceiveDataST(game(), body), R::completed);
    advance(0.6f);
    EXPECT_LE(ScreenSwitches(from).size(), row.maxSwitches);
    EXPECT_LT(RequestCount() - requests, 500u) << "the lobby's entry requests stay bounded";
    EXPECT_EQ(Player(game()).Data_int[5], row.copies - 1) << "the data records all apply";
    bool warned = false;
    for (size_t i = from; i < log_lines().size(); ++i)
      warned |= log_lines()[i].text.find("the reply to") != std::string::npos &&
                log_lines()[i].text.find("screen work") != std::string::npos;
    EXPECT_EQ(warned, row.cut);
    SettleRequests();
  }
}

// Kind 227 opens the reward list window with one slot per '&'-joined reward; the record's
// third field is not its title.
class RewardListRecords : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::none, "");
  }
};

TEST_F(RewardListRecords, OpenTheRewardWindowWithASlotPerReward) {
  EXPECT_EQ(test_support::ReceiveDataST(game(), "227,1_50&2_10,TITLE"), R::completed);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.get();
  ASSERT_NE(window, nullptr);
  eng::Object* grid = window->find("RewardScrollView/Grid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->child_count(), 2u);
  auto* desc = window->find<eng::ui::Label>("Desc");
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->text().find("TITLE"), std::string::npos);
}

// Kinds 110 and 241 ask their question on the confirmation road: the dialog of the kind and
// parameter opens after its delay.
class DialogRecords : public GameStageFixture {
 protected:
  static inline std::vector<std::string> asked;
  static AskRuleResult Record(AskRuleContext& context, AskContent&) {
    asked.push_back(std::to_string(static_cast<int>(context.asktype)) + " " + context.param);
    return AskRuleResult::show;
  }
  static ProcessButtonConfirmPart::AskContentRule RuleOf(ProcessButtonConfirmPart::eAskType) { return &Record; }
};

TEST_F(DialogRecords, AskTheirQuestionAfterTheDelay) {
  struct Row {
    const char* body;
    const char* asked;  // null: no dialog
  } rows[] = {{"110,39,", "39 "}, {"110,154,a,b", "154 a"}, {"241,0,2*10", "131 2,10"}, {"241,1,2*10", nullptr}};
  PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = &RuleOf;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    asked.clear();
    EXPECT_EQ(test_support::ReceiveDataST(game(), row.body), R::completed);
    advance(0.3f);
    EXPECT_EQ(asked, row.asked != nullptr ? Lines{row.asked} : Lines{});
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(), row.asked != nullptr);
    if (eng::Object* dialog = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get()) dialog->destroy();
  }
}

}  // namespace
