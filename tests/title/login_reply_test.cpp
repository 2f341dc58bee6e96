// Login-server replies the title cannot read say why and change nothing.
#include <gtest/gtest.h>

#include "game/data/game_data_manager.h"
#include "title/title_fixture.h"

namespace {

class LoginReply : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    StartTitle();
  }
};

TEST_F(LoginReply, UnreadableRepliesGiveTheReasonAndChangeNothing) {
  struct Case {
    std::string reply;
    const char* reason;  // null: read
  } cases[] = {
      {"", "the reply is empty"},
      {"<html><body>Service Unavailable</body></html>",
       "its header does not start with a reply kind: \"<html><body>Service Unavailable</body></\"..."},
      {std::string("\x8f\x01\xfe,True", 8), "its header does not start with a reply kind: \"\\x8f\\x01\\xfe,True\""},
      {"12,True", "its kind 12 is neither a server list nor a guest login"},
      {"47", "its success field \"\" is neither True nor False"},
      {"47,Tr", "its success field \"Tr\" is neither True nor False"},
      {"68,True,", "the guest login carries no guest id"},
      {"68,True", "the guest login carries no guest id"},
      {"47,False,1*|124,0,x#X", nullptr},
      {"68,False", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // The reply goes straight into the title without a network round trip, and the returned reason
    // is the same text a caller gets.
    const std::optional<std::string> why = title().ReceiveSereverData(c.reply);
    if (c.reason == nullptr) {
      // The streamed text is evaluated only when the expectation fails, which is when why holds a
      // value, so an empty optional is never dereferenced.
      EXPECT_FALSE(why) << *why;
    } else {
      ASSERT_TRUE(why);
      EXPECT_EQ(*why, c.reason);
      // The list is static, so a record added by one row would still be there for the rows after
      // it.
      EXPECT_TRUE(GameDataManager::serverlist.empty());
    }
    // Checked for the two readable replies as well: their success field is False, so the server
    // choice stays closed.
    EXPECT_FALSE(Active("base/SelectServer"));
  }
}

}  // namespace
