#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// With the box prices set, a box takes its level's price from the pieces the user data gave
// the user; a box the pieces left do not pay is refused with the message that says so.
TEST(PlayerStateBoxes, ABoxTakesItsPriceInIcePieces) {
  const std::string refusal = "40,False,21|201,PB_TEXT_FAILED,False#main##SVR_TEXT_NOTENOUGHICEPIECE#";
  // User data: the head, then the numeric slots with the pieces at 101 and the box level at 660.
  const auto userdata = [](const char* pieces, const char* level) {
    std::vector<std::string> slots(661);
    slots[101] = pieces;
    slots[660] = level;
    std::string joined;
    for (size_t i = 0; i < slots.size(); ++i) joined += (i > 0 ? "," : "") + slots[i];
    return "head|" + joined + "|strings";
  };
  PlayerState state;
  state.SetBoxPrices({50, 100, 150, 200});
  state.StartFrom("u", userdata("120", ""));
  state.StartFrom("rich", userdata("1000", "7"));
  EXPECT_EQ(state.OpenBox("u", "21,1,,", "40,True,21|26,,"), "40,True,21|0,101,70$1,27,100000$26,,");
  // The pieces are the server's from then on: user data sent again does not refill them.
  state.StartFrom("u", userdata("120", ""));
  EXPECT_EQ(state.OpenBox("u", "21,2,,", "40,True,21"), "40,True,21|0,101,20$1,27,110000");
  EXPECT_EQ(state.OpenBox("u", "21,3,,", "40,True,21"), refusal);
  EXPECT_EQ(state.OpenBox("u", "21,3,,", "40,True,21"), refusal) << "a refused box stays shut";
  // A level past the last price pays the last one; a user the server sent no data has none.
  EXPECT_EQ(state.OpenBox("rich", "21,6,,", "40,True,21"), "40,True,21|0,101,800$1,27,000001");
  EXPECT_EQ(state.OpenBox("stranger", "21,1,,", "40,True,21"), refusal);
}

}  // namespace
