#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/reaction_reward_kinds.h"
#include "rewards/rewards_fixture.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;

class ReactionDispatch : public RewardsFixture {};

// Entry n of the dispatch table handles value n, and every value has its name.
TEST_F(ReactionDispatch, EveryValueHasItsOwnBranch) {
  const auto branches = replies::ReactionRewardBranches();
  for (int32_t n = 0; n < replies::kReactionRewardTypes; ++n) {
    const auto type = branches[static_cast<std::size_t>(n)];
    EXPECT_EQ(static_cast<int32_t>(type), n) << "entry " << n << " handles " << replies::NameOfReactionReward(type);
    EXPECT_FALSE(replies::NameOfReactionReward(static_cast<reactionrewardtype>(n)).empty()) << n;
  }
  EXPECT_EQ(replies::NameOfReactionReward(reactionrewardtype::dailymissionreward), "dailymissionreward");
  EXPECT_EQ(replies::NameOfReactionReward(reactionrewardtype::DailyMissionPackage), "DailyMissionPackage");
}

// Built values write no seam line (only the legend dungeon's 21 does, once its battle is
// open); each gives its own result: a closed screen ends the record early, bad Data fails it.
TEST_F(ReactionDispatch, LaterValuesWriteTheRecordSeam) {
  struct Row {
    const char* body;
    bool seam;
    R result;
  };
  // The battles are closed here: their reward popups end the record early.
  const Row rows[] = {
      {"119,1,1#2", false, R::failed},         {"119,4,1#2", false, R::endedEarly},
      {"119,41,", false, R::endedEarly},       {"119,25,anything", false, R::completed},
      {"119,15,0#3", false, R::completed},     {"119,43,0#3#1", false, R::completed},
      {"119,18,0#3#1", false, R::endedEarly},  {"119,21,7#3#1", false, R::endedEarly},
      {"119,21,x#3#1", false, R::failed},
  };
  for (const Row& row : rows) {
    const std::size_t from = m_seams.seams().size();
    EXPECT_EQ(Apply(row.body), row.result) << row.body;
    std::string described(row.body);
    for (char& c : described) c = c == ',' ? '|' : c;
    EXPECT_EQ(m_seams.Starting("GameManager::Record_reactionreward", from),
              row.seam ? Lines{"GameManager::Record_reactionreward(" + described + "|)"} : Lines{})
        << row.body;
  }
}

}  // namespace
