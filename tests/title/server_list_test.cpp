/*
 * Feeds server-list replies straight into the title and checks what it keeps and shows. A reply
 * fills serverList, in the reply's order, and GameDataManager::serverlist, and draws one row for
 * each server. The title then opens either the current server's panel or the full list, depending
 * on the choice stored under selectserver_ plus the user id. Picking a row, entering and logging
 * out act on the same statics and settings, which carry over from one reply to the next within a
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/net/file_manager.h"
#include "title/title_fixture.h"

namespace {

// The header is kind 47, the success field and the character flags; after the bar come records
// split by $, each 124,0,id#name. The ids are not in sorted order, so a list that sorted them
// would fail the order check.
constexpr const char* kThreeServers =
    "47,True,1*0*|124,0,srv03#Server 3$124,0,srv01#Server 1$124,0,srv02#Server 2";

class ServerList : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    StartTitle();
    TextManager::Instance().stringTable["TITLE_CUR_SERVERNAME"] = {"", "", "Now:", ""};
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, record] : TitleManager::Instance()->serverList) ids.push_back(id);
    return ids;
  }
  ScrollWrapper& List() { return *Part("base/SelectServer/AnotherServer/ScrollView/Grid").get<ScrollWrapper>(); }
  eng::Object& Row(int i) {
    eng::Object* row = List().GetItem(i);
    EXPECT_NE(row, nullptr) << i;
    return *row;
  }
  std::string CurrentName() { return Part("base/SelectServer/CurrentServer/ServerName").get<eng::ui::Label>()->text(); }
  // Counts the direct children of base, since a lookup by path could not tell one message from
  // two.
  size_t Popups() {
    size_t n = 0;
    eng::Object& base = Part("base");
    for (size_t i = 0; i < base.child_count(); ++i) n += base.child(i)->name() == "MessagePopup" ? 1 : 0;
    return n;
  }
};

TEST_F(ServerList, ReplyKeepsItsOrderSkipsForeignRecordsAndDrawsTheFlags) {
  // Two records are added that must be dropped: 124,0 has no server field, and 125 is another
  // record code.
  title().ReceiveSereverData(std::string(kThreeServers) + "$124,0$125,0,srv09#Other");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"srv03", "srv01", "srv02"}));
  EXPECT_EQ(GameDataManager::serverlist.size(), 3u);
  EXPECT_EQ(title().existServerUserList, "1*0*");
  EXPECT_TRUE(Active("base/SelectServer"));
  EXPECT_FALSE(Active("Title/Sprite"));

  struct Want {
    const char* name;
    // Row 0 is mine because its flag is 1; the second flag is 0 and the third row has none.
    bool mine, recommend;
  } rows[] = {{"Server 3", true, false}, {"Server 1", false, false}, {"Server 2", false, true}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Row(i).find<eng::ui::Label>("ServerName")->text(), rows[i].name);
    EXPECT_EQ(Row(i).find("Mycharacterobj")->active_self(), rows[i].mine);
    EXPECT_EQ(Row(i).find("Recommend")->active_self(), rows[i].recommend);
  }
  EXPECT_EQ(Row(0).find<eng::ui::Label>("Mycharacterobj/MycharacterText")->key(), "TITLE_CHARACTER_POSSESSION");
}

TEST_F(ServerList, CharacterFlagsCountOnlyTheStarredParts) {
  struct Row {
    // Each part closed by a star is the flag of the row at its position, and anything but 0
    // counts, so 2 and x do. The last 1 of 1*1 has no star and is dropped. Rows without a part,
    // and index -1, are false.
    const char* flags;
    std::vector<bool> rows;
  } table[] = {{"1*0*", {true, false, false}}, {"", {false, false, false}}, {"0*1*1*", {false, true, true}},
               {"1*1", {true, false, false}}, {"2*x*0*", {true, true, false}}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.flags);
    title().existServerUserList = row.flags;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(title().ExistServerUser(i), row.rows[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(title().ExistServerUser(-1));
  }
}

TEST_F(ServerList, FirstSignInTakesTheRecommendedServerAndEachUserKeepsTheirChoice) {
  FileManager::id = "alice";
  title().ReceiveSereverData(kThreeServers);
  // With nothing stored, the recommended server is taken and written to the settings at once,
  // before the player touches anything.
  EXPECT_EQ(FileManager::ServerID, "srv02");
  EXPECT_EQ(m_settings.get_text("selectserver_alice"), "srv02");
  EXPECT_TRUE(Active("base/SelectServer/CurrentServer"));
  EXPECT_FALSE(Active("base/SelectServer/AnotherServer"));
  EXPECT_EQ(CurrentName(), "Now: Server 2");

  // Picking a server that is not the recommended one warns once.
  Tap("base/SelectServer/CurrentServer/ButtonChangeServer");
  EXPECT_TRUE(Active("base/SelectServer/AnotherServer"));
  Row(0).get<eng::ui::Button>()->click();
  EXPECT_EQ(m_settings.get_text("selectserver_alice"), "srv03");
  EXPECT_EQ(CurrentName(), "Now: Server 3");
  EXPECT_EQ(Popups(), 1u);
  Tap("base/SelectServer/CurrentServer/ButtonChangeServer");
  Row(0).get<eng::ui::Button>()->click();
  // The row is again one that is not recommended, but no second message joins the first.
  EXPECT_EQ(Popups(), 1u);
  title().Clear();
  step();
  Tap("base/SelectServer/CurrentServer/ButtonChangeServer");
  Row(2).get<eng::ui::Button>()->click();
  step();
  EXPECT_EQ(Popups(), 0u);
  EXPECT_EQ(m_settings.get_text("selectserver_alice"), "srv02");
  Tap("base/SelectServer/CurrentServer/ButtonChangeServer");
  // Puts srv03 back as alice's choice, which her sign-in at the end has to find.
  Row(0).get<eng::ui::Button>()->click();
  title().Clear();

  // Another user on the same device starts from the recommendation; alice keeps hers.
  FileManager::id = "bob";
  // Nothing is stored for bob, so alice's srv03 must not reach him.
  title().ReceiveSereverData(kThreeServers);
  EXPECT_EQ(FileManager::ServerID, "srv02");
  FileManager::id = "alice";
  title().ReceiveSereverData(kThreeServers);
  EXPECT_EQ(FileManager::ServerID, "srv03");
  EXPECT_EQ(CurrentName(), "Now: Server 3");
}

TEST_F(ServerList, StoredChoiceMissingFromTheListOpensTheListAndIsKept) {
  FileManager::id = "alice";
  ASSERT_TRUE(m_settings.set_text("selectserver_alice", "gone").ok());
  title().ReceiveSereverData(kThreeServers);
  EXPECT_TRUE(Active("base/SelectServer/AnotherServer"));
  EXPECT_FALSE(Active("base/SelectServer/CurrentServer"));
  // The stored id is not replaced by the recommendation, so a later list that has the server again
  // can still find it.
  EXPECT_EQ(m_settings.get_text("selectserver_alice"), "gone");
  EXPECT_TRUE(logged(eng::LogLevel::warning, "the remembered server 'gone' is not in the server list"));
}

TEST_F(ServerList, AMissingRememberedServerIsNamedInAMessage) {
  // The same text in all four columns, so the check does not depend on which one is read.
  TextManager::Instance().stringTable["TITLE_SERVER_GONE_DESC"] = {"{0} left", "{0} left", "{0} left", "{0} left"};
  struct Case {
    const char* name;
    const char* stored;
    size_t popups;
    // The label's raw text: an opening bracket in the stored id is replaced by [[], so [ff0000]x
    // becomes [[]ff0000]x and is not taken for a mark-up tag.
    const char* text;
  } cases[] = {
      {"a server the list lacks", "gone", 1, "gone left"},
      {"mark-up in the stored id is shown as written", "[ff0000]x", 1, "[[]ff0000]x left"},
      {"a listed server", "srv01", 0, ""},
  };
  FileManager::id = "alice";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    title().Clear();
    ASSERT_TRUE(m_settings.set_text("selectserver_alice", c.stored).ok());
    title().ReceiveSereverData(kThreeServers);
    step();
    EXPECT_EQ(Popups(), c.popups);
    if (c.popups == 0) continue;
    EXPECT_EQ(Part("base/MessagePopup/Message2").get<eng::ui::Label>()->text(), c.text);
    // Its button closes it; the list stays to choose from.
    Part("base/MessagePopup/Back (1)").get<eng::ui::Button>()->click();
    step();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_TRUE(Active("base/SelectServer/AnotherServer"));
  }
}

TEST_F(ServerList, OpeningThePanelTwiceBindsEachButtonOnce) {
  title().ReceiveSereverData(kThreeServers);
  title().ReceiveSereverData(kThreeServers);
  for (const char* button : {"ButtonChangeServer", "ButtonEnterServer", "ButtonLogOut"}) {
    auto* b = Part(std::string("base/SelectServer/CurrentServer/") + button).get<eng::ui::Button>();
    // Binding again on the second reply would leave two entries, and one tap would act twice.
    EXPECT_EQ(b->on_click().entries().size(), 1u) << button;
  }
  EXPECT_FALSE(Active("base/SelectServer/CurrentServer/ButtonChangeLanguage"));
  EXPECT_EQ(List().DataSize(), 3);
}

TEST_F(ServerList, EnterReportsOnEveryEntryAndStartsThePatchCheckOnce) {
  FileManager::id = "alice";
  title().ReceiveSereverData(kThreeServers);
  m_http->clear_requests();
  Tap("base/SelectServer/CurrentServer/ButtonEnterServer");
  EXPECT_FALSE(Part("base/SelectServer/CurrentServer/ButtonEnterServer").get<eng::ui::Button>()->enabled());
  const auto posts = LoginPosts();
  ASSERT_FALSE(posts.empty());
  EXPECT_EQ(posts[0], "35:2*UUID:device-title  TitleManager OnClickGameStart UserID:alice");
  size_t versionFetches = 0;
  for (const auto& r : m_http->requests()) versionFetches += r.url.ends_with("patchlist/resourceversion.jqx");
  EXPECT_EQ(versionFetches, 1u);
}

TEST_F(ServerList, EnterWithoutAServerDoesNothingAndLogOutReturnsToTheTouch) {
  m_http->clear_requests();
  // No list has arrived, so there is no server to enter and not even a report is sent.
  title().OnClickGameStart();
  EXPECT_TRUE(m_http->requests().empty());

  FileManager::id = "alice";
  ASSERT_TRUE(m_settings.set_int("LoginMethod", 2).ok());
  ASSERT_TRUE(GuestCredential::Set("guest-1"));
  title().ReceiveSereverData(kThreeServers);
  Tap("base/SelectServer/CurrentServer/ButtonLogOut");
  EXPECT_EQ(m_signOuts, 1);
  // Logging out clears the sign-in method and the user id. The guest credential and the stored
  // server choice stay, so the same player can get both back at the next sign-in.
  EXPECT_EQ(m_settings.get_int("LoginMethod"), 0);
  EXPECT_TRUE(FileManager::id.empty());
  EXPECT_FALSE(Active("base/SelectServer"));
  EXPECT_TRUE(Active("Title/Touch"));
  EXPECT_TRUE(Active("Title/Sprite"));
  EXPECT_EQ(GuestCredential::Get(), "guest-1");
  EXPECT_EQ(m_settings.get_text("selectserver_alice"), "srv02");
}

TEST_F(ServerList, RepliesThatAreNotTrueChangeNothingOnScreen) {
  for (const char* reply : {"", "47,False,1*|124,0,x#X", "47,nope", "12,True"}) {
    SCOPED_TRACE(reply);
    title().ReceiveSereverData(reply);
    EXPECT_FALSE(Active("base/SelectServer"));
  }
  // Case does not matter in the success field, and a list without records still opens the panel.
  title().ReceiveSereverData("47,TRUE,");
  EXPECT_TRUE(Active("base/SelectServer"));
}

// The local server's list cut at every length that leaves its header readable: the server
// choice either has its current server, or says that the list holds none, with a warning;
// a server record cut before its name is named and no server. The message's close goes back
// to the title's touch, which asks for the list again.
TEST_F(ServerList, AListCutShortHasItsCurrentServerOrSaysItHasNone) {
  TextManager::Instance().stringTable["TITLE_SERVER_LIST_EMPTY_DESC"] = {"none", "none", "none", "none"};
  const std::string whole = "47,True,0*0*1*1*1*|124,0,local0#Local Server 0$124,0,local1#Local Server 1";
  FileManager::id = "alice";
  // Starts at 47,True, seven characters, since a shorter cut fails on its header, as 47,Tr does.
  // The last round is the whole reply.
  for (size_t length = std::string_view("47,True").size(); length <= whole.size(); ++length) {
    const std::string cut = whole.substr(0, length);
    SCOPED_TRACE(cut);
    // Each cut is a first run's only list.
    ASSERT_TRUE(m_settings.set_text("selectserver_alice", "").ok());
    // Both are static, so servers read from one cut would still be there for the next.
    GameDataManager::serverlist.clear();
    TitleManager::serverOrder.clear();
    // Remembers where the log stands, so that a warning from an earlier cut does not count for
    // this one.
    const size_t from = log_lines().size();
    title().ReceiveSereverData(cut);
    step();
    const bool current = Active("base/SelectServer/CurrentServer");
    const bool told = Popups() == 1 && Part("base/MessagePopup/Message2").get<eng::ui::Label>()->key() ==
                                           "TITLE_SERVER_LIST_EMPTY_DESC";
    // Exactly one of the two must hold: with neither the player would have nothing to go on, and
    // with both the screen would contradict itself.
    EXPECT_NE(current, told);
    bool warned = false;
    for (size_t i = from; i < log_lines().size(); ++i) {
      warned |= log_lines()[i].level == eng::LogLevel::warning &&
                log_lines()[i].text.find("the server list holds no server to choose") != std::string::npos;
    }
    EXPECT_EQ(warned, told);
    // A record cut inside its id, or before the name, offers no server named by half an id.
    for (const auto& [id, record] : title().serverList) EXPECT_TRUE(id == "local0" || id == "local1") << id;
    if (!told) continue;
    Tap("base/MessagePopup/Back (1)");
    step();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_FALSE(Active("base/SelectServer"));
    EXPECT_TRUE(Active("Title/Touch"));
  }
  EXPECT_TRUE(logged(eng::LogLevel::warning, "the server list's record 0 \"124,0,loc\" is no server record (id#name)"));
}

}  // namespace
