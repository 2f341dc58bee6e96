#include <gtest/gtest.h>

#include "localserver/player_state.h"

using localserver::PlayerState;

namespace {

// Two currency mails, an item mail and a note.
const std::string kList =
    "13,True|101#a#3#100#t#x##,102#a#1*3#50*20#t#x##,103#b#21#5#t#x##,104#c#-1#-1#n#x##|100";

TEST(PlayerStateMail, AClaimedMailLeavesTheListAndCannotBeClaimedAgain) {
  PlayerState state;
  EXPECT_EQ(state.Claim("u", "103,-900", kList, std::nullopt), "14,True,103|7,3,103$21,,");
  EXPECT_EQ(state.MailList("u", kList), "13,True|101#a#3#100#t#x##,102#a#1*3#50*20#t#x##,104#c#-1#-1#n#x##|100");
  EXPECT_EQ(state.Claim("u", "103,-900", kList, std::nullopt), "14,False,103");
  // Another user still has it; a note is never claimed.
  EXPECT_EQ(state.MailList("v", kList), kList);
  EXPECT_EQ(state.Claim("u", "104,0", kList, std::nullopt), "14,False,104");
  // A reply made for the mail keeps its header and its own records.
  EXPECT_EQ(state.Claim("v", "101,0", kList, std::string("14,True,101|0,2,500$7,3,101$21,,")),
            "14,True,101|0,2,500$7,3,101$21,,");
}

TEST(PlayerStateMail, ClaimingEveryMailOfAKindSumsThemAndEmptiesTheList) {
  PlayerState state;
  EXPECT_EQ(state.Claim("u", "-1,", kList, std::nullopt), "14,True,-1,50#0#120#0,2|7,3,101$7,3,102$21,,");
  EXPECT_EQ(state.Claim("u", "-1,", kList, std::nullopt), "14,True,-1,0#0#0#0,0");
  EXPECT_EQ(state.Claim("u", "-2,", kList, std::nullopt), "14,True,-2,21#5,1|7,3,103$21,,");
  EXPECT_EQ(state.MailList("u", kList), "13,True|104#c#-1#-1#n#x##|100");
}

TEST(PlayerStateChat, ASentLineComesBackOnItsChannelOnly) {
  PlayerState state;
  const std::string poll = "40,True,4|154,1,t#Carol#hi";
  EXPECT_EQ(state.SendChat("5,1,Hello, world,-1", "now"), "40,True,5|154,2,now#Me#Hello, world#0");
  EXPECT_EQ(state.PollChat("4,1,-1", poll), poll + "$154,2,now#Me#Hello, world#0");
  EXPECT_EQ(state.PollChat("4,2,-1", poll), poll);
  EXPECT_EQ(state.PollChat("4,0,0", poll), poll);
  // The reply's separators cannot come from a player's text; an empty line is refused.
  EXPECT_EQ(state.SendChat("5,0,a|b$c#d,0", "now"), "40,True,5|113,3,now#Me#a b c d#0");
  EXPECT_EQ(state.SendChat("5,0,,0", "now"), "40,False,5");
}

TEST(PlayerStateBoxes, EachBoxOpensOnce) {
  PlayerState state;
  EXPECT_EQ(state.OpenBox("u", "21,2,,", "40,True,21"), "40,True,21|1,27,010000");
  EXPECT_EQ(state.OpenBox("u", "21,6,,", "40,True,21|26,,"), "40,True,21|1,27,010001$26,,");
  for (const char* refused : {"21,2,,", "21,0,,", "21,7,,", "21,x,,"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(state.OpenBox("u", refused, "40,True,21"), "40,False,21");
  }
  EXPECT_EQ(state.OpenBox("v", "21,2,,", "40,True,21"), "40,True,21|1,27,010000");
}

}  // namespace
