/*
 * Feeds guild and chat reply records through the replies fixture and checks what they leave in the
 * guild manager, the screen states, the labels and the saved settings. A body may hold several
 * records, applied in order, and its result is completed or failed as a whole. State carries over
 * from one body to the next within a test, so later expectations build on earlier ones. Many
 * records also refresh screens, and tests run them with the screen closed to show that the data is
 * kept without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/guild/guild_manager.h"
#include "game/guild/guild_screen_states.h"
#include "game/guild/guild_social_states.h"
#include "game/net/file_manager.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "replies/replies_fixture.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;

class GuildSocialRecords : public RepliesFixture {
 protected:
  void SetUp() override {
    RepliesFixture::SetUp();
    // Created after the base set-up, which has to provide the world first. The pointer only
    // borrows the component; the object in the world holds it.
    m_guild = &world().create("GuildManager").add<GuildManager>();
  }
  GuildManager& guild() { return *m_guild; }
  // Lists the keys in the map's sorted order, so expectations are written alphabetically whatever
  // order the records came in.
  std::vector<std::string> MemberIds(const std::map<std::string, std::vector<std::string>>& members) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : members) ids.push_back(id);
    return ids;
  }

  GuildManager* m_guild = nullptr;
};

TEST_F(GuildSocialRecords, MemberRecordsClearAddAndReplace) {
  EXPECT_EQ(Apply("115,1,$115,2,u1#7#x$115,2,u2#7#y"), R::completed);
  EXPECT_EQ(MemberIds(guild().guildmembers), (Lines{"u1", "u2"}));
  // An add under a present user id replaces the record instead of failing the reply.
  EXPECT_EQ(Apply("115,2,u1#7#z#extra$0,4,1"), R::completed);
  EXPECT_EQ(guild().guildmembers.at("u1"), (Lines{"u1", "7", "z", "extra"}));
  // The slot record stands behind the repeated member in the same body, so its value proves that
  // the repeat did not stop the records after it.
  EXPECT_EQ(Slot(4), 1);
  EXPECT_TRUE(logged(eng::LogLevel::info, "member \"u1\" is present already"));

  EXPECT_EQ(Apply("115,12,w1#a$115,12,w1#b"), R::completed);
  // The waiting list treats a repeated id the same way: the later record wins.
  EXPECT_EQ(guild().guildmembers_wait.at("w1"), (Lines{"w1", "b"}));
  // The panel and the donation badge they refresh need the guild screen and a guild.
  EXPECT_EQ(Apply("115,3,u3#1$115,4,u4#1$115,9,u5#1"), R::completed);
  // STs 3 and 4 put their users among the members; ST 9 completes as well but adds nobody, so u5
  // is missing.
  EXPECT_EQ(MemberIds(guild().guildmembers), (Lines{"u1", "u2", "u3", "u4"}));
  EXPECT_EQ(Apply("115,11,"), R::completed);
  EXPECT_TRUE(guild().guildmembers_wait.empty());
  EXPECT_EQ(Apply("115,21,"), R::completed);
  EXPECT_TRUE(guild().guildmembers.empty());
}

// The data is an index and a new value. The index counts the record's own values from 0, with the
// user id at 0: in "u1#a#b", index 2 is "b" and 3 is past the end. Once there are members, an
// unknown user, an index that is unreadable or out of range, and a missing value each fail the
// reply.
TEST_F(GuildSocialRecords, MemberFieldUpdates) {
  EXPECT_EQ(Apply("29,u1,1#v"), R::completed);  // no members yet: nothing
  EXPECT_EQ(Apply("115,2,u1#a#b"), R::completed);
  EXPECT_EQ(Apply("29,u1,2#new"), R::completed);
  EXPECT_EQ(guild().guildmembers.at("u1")[2], "new");
  EXPECT_EQ(Apply("29,u1,3#v"), R::failed);
  EXPECT_EQ(Apply("29,nobody,1#v"), R::failed);
  EXPECT_EQ(Apply("29,u1,x#v"), R::failed);
  EXPECT_EQ(Apply("29,u1,1"), R::failed);
}

// Ten is a minimum, not an exact count: the passive list of eleven is accepted, while a short list
// on either side fails the reply.
TEST_F(GuildSocialRecords, GuildSkillsNeedTenLevelsEach) {
  const std::string ten = "1#2#3#4#5#6#7#8#9#10";
  EXPECT_EQ(Apply("118," + ten + "," + ten + "#11"), R::completed);
  EXPECT_EQ(guild().guildskillactive[9], "10");
  EXPECT_EQ(guild().guildskillpassive[9], "10");
  EXPECT_EQ(Apply("118,1#2#3,"+ ten), R::failed);
  EXPECT_EQ(Apply("118," + ten + ",1#2"), R::failed);
}

// With the guild screen closed the list and menu records redraw nothing; the ones that ask
// for fresh lists still send.
TEST_F(GuildSocialRecords, MemberListModesAndMenus) {
  EXPECT_EQ(Apply("52,1,$52,-2,$52,0,$52,3,$52,4,$52,2,$52,-1,$52,7,"), R::completed);
  // Recording starts after the list modes have been applied, so only requests caused by the next
  // body are compared.
  RecordRequests();
  EXPECT_EQ(Apply("30,4,$126,,$31,2,$51,a,b$50,c,"), R::completed);
  // The second member request follows the first within the link's tenth of a second and is
  // dropped as a repeat.
  EXPECT_EQ(Totalpackets(), (Lines{"11,0,0,", "10,c,,"}));
  EXPECT_EQ(Apply("30,x,"), R::failed);
}

TEST_F(GuildSocialRecords, ChatLines) {
  // The ST serves as the key of the line, and kinds 113, 114 and 154 each fill a dictionary of
  // their own.
  EXPECT_EQ(Apply("113,3,first$113,3,second$114,1,g$154,8,s1$154,9,s2$154,10,s3"), R::completed);
  EXPECT_EQ(GuildChatStateOf(ui()).dicChatting.at(3), "first");
  EXPECT_EQ(GuildChatStateOf(ui()).dicguildChatting.at(1), "g");
  // The data lists the keys to keep: 9 and 10 stay and 8 goes, while 77 matches no line and adds
  // none, which leaves two. An empty list therefore clears everything.
  EXPECT_EQ(Apply("155,9#10#77,"), R::completed);
  EXPECT_EQ(GuildChatStateOf(ui()).dicservertotalChatting.size(), 2u);
  EXPECT_EQ(GuildChatStateOf(ui()).dicservertotalChatting.count(8), 0u);
  EXPECT_EQ(Apply("155,,"), R::completed);
  EXPECT_TRUE(GuildChatStateOf(ui()).dicservertotalChatting.empty());
  EXPECT_EQ(Apply("154,-1,a#b#c$113,x,line"), R::failed);
  EXPECT_EQ(Apply("268,,"), R::completed);
  EXPECT_TRUE(GuildChatStateOf(ui()).dicguildChatting.empty());
}

TEST_F(GuildSocialRecords, ChatPreviewsEscapeWhatPlayersWrote) {
  eng::Object& lobby = Screen("Lobby", {"Chat/Input/Label"});
  auto& preview = lobby.find("Chat/Input/Label")->add<eng::ui::Label>();
  PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0] = &lobby;
  // ST -1 marks a preview, shown in the lobby and not stored as a line. The colour tags around the
  // name come from the game and keep their brackets; those typed by players are escaped.
  EXPECT_EQ(Apply("113,-1,0#[ff0000]Boss#hi [b]all"), R::completed);
  EXPECT_EQ(preview.text(), "[FABF51][[]ff0000]Boss[-]  hi [[]b]all");
  // A preview needs three parts. With two, the record is passed over without failing and the
  // former text stays.
  EXPECT_EQ(Apply("113,-1,0#only two"), R::completed);
  EXPECT_EQ(preview.text(), "[FABF51][[]ff0000]Boss[-]  hi [[]b]all");
  EXPECT_TRUE(GuildChatStateOf(ui()).dicChatting.empty());

  eng::Object& window = Screen("Guild", {"GuildLobby/MainInfo/OutputChat/value", "GuildLobby/MainInfo/OutputChat/Id",
                                         "GuildLobby/MainInfo/HeadHunting/OnEffect"});
  auto& value = window.find("GuildLobby/MainInfo/OutputChat/value")->add<eng::ui::Label>();
  auto& id = window.find("GuildLobby/MainInfo/OutputChat/Id")->add<eng::ui::Label>();
  EXPECT_EQ(Apply("114,-1,0#me#msg"), R::completed);  // guild window closed: skipped
  EXPECT_EQ(value.text(), "");
  PartOf<ProcessButtonScreensPart>(ui()).guildobj = &window;
  // The second record empties the lobby preview but leaves the guild window's labels alone, so
  // both outcomes can be read after one body.
  EXPECT_EQ(Apply("114,-1,0#me#msg$268,,"), R::completed);
  EXPECT_EQ(value.text(), "msg");
  EXPECT_EQ(id.text(), "me");
  EXPECT_EQ(preview.text(), "");
}

TEST_F(GuildSocialRecords, ScoutHistoryAndRedDots) {
  eng::Object& window = Screen("Guild", {"GuildLobby/MainInfo/HeadHunting/OnEffect"});
  eng::Object* effect = window.find("GuildLobby/MainInfo/HeadHunting/OnEffect");
  PartOf<ProcessButtonScreensPart>(ui()).guildobj = &window;
  // The parts are the cost, the days and the scouts, parted by '&'. Each scout ends in '*' and
  // only the text before its '#' is kept, so "u1#x*u2#y*" gives u1 and u2.
  EXPECT_EQ(Apply("221,300&5&u1#x*u2#y*,"), R::completed);
  EXPECT_EQ(ScoutStateOf(ui()).MytransperCost, 300);
  EXPECT_EQ(ScoutStateOf(ui()).GuildExpireDay, 5);
  EXPECT_EQ(ScoutStateOf(ui()).scoutedInfo, (Lines{"u1", "u2"}));
  EXPECT_TRUE(effect->active_self());
  EXPECT_EQ(Apply("221,0&0&,"), R::completed);
  EXPECT_TRUE(ScoutStateOf(ui()).scoutedInfo.empty());
  EXPECT_FALSE(effect->active_self());
  // The third part may be empty but must be there: "0&0&" has it, "0&0" does not and fails.
  EXPECT_EQ(Apply("221,0&0,"), R::failed);
  EXPECT_EQ(Apply("221,x&0&,"), R::failed);

  // The red dot data is optional and has to exist before the records can switch a dot in it.
  PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
  EXPECT_EQ(Apply("183,False,$183,,"), R::completed);
  EXPECT_FALSE(GuildChargeStateOf(ui()).guildChargeReddot);
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::guild));
  // Space before the word and its case do not matter, and an empty value counts as false, but "1"
  // is not taken as a truth value.
  EXPECT_EQ(Apply("183, TRUE,"), R::completed);
  EXPECT_TRUE(GuildChargeStateOf(ui()).guildChargeReddot);
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::guild));
  EXPECT_EQ(Apply("183,1,"), R::failed);
}

TEST_F(GuildSocialRecords, StoreChecksAreClearedForThisServerAndUserOnly) {
  // Server and user id form the front of the settings key, here "local1_user-1", so they must be
  // set before the record looks for the entry to remove.
  FileManager::ServerID = "local1";
  FileManager::id = "user-1";
  ASSERT_TRUE(m_settings.set_text("local1_user-1choiceGuildStoreBuyAllCheck", "3,True&").ok());
  ASSERT_TRUE(m_settings.set_text("local2_user-1choiceGuildStoreBuyAllCheck", "4,True&").ok());
  GuildStoreStateOf(ui()).guildStoreCheck["3"] = true;
  GuildStoreStateOf(ui()).choiceGuildStoreBuyAllindex["3"] = 2;
  GuildStoreStateOf(ui()).choiceGuildStoreBuyAllCheck = "3,True&";
  EXPECT_EQ(Apply("216,,"), R::completed);
  EXPECT_FALSE(m_settings.has("local1_user-1choiceGuildStoreBuyAllCheck"));
  // The same user's entry on another server has a different key and must survive; the choices held
  // in memory are cleared without regard to the key.
  EXPECT_TRUE(m_settings.has("local2_user-1choiceGuildStoreBuyAllCheck"));
  EXPECT_TRUE(GuildStoreStateOf(ui()).guildStoreCheck.empty());
  EXPECT_TRUE(GuildStoreStateOf(ui()).choiceGuildStoreBuyAllindex.empty());
  EXPECT_EQ(GuildStoreStateOf(ui()).choiceGuildStoreBuyAllCheck, "");
}

TEST_F(GuildSocialRecords, NotesAndScoutingHandTheirTextOn) {
  // The scout letter opens its popup as it comes, which needs the game stage's UI root.
  expect_error_log("UI template \"Guild/GuildScoutMessagePopUp\": no UI root");
  EXPECT_EQ(SeamsOf("184,a*x,$185,b,$186,c*d*,$187,d,$217,e,$218,f,$219,g,$220,h,"), Lines{});
  // The note lists are kept by row even with the mailbox closed (guilds from 184, players
  // from the last of 185 and 186); the scout lists need their popup.
  const auto& guild = NoteStateOf(ui());
  EXPECT_EQ(guild.NoteGuildListDict, (std::map<int32_t, std::string>{{0, "a"}, {1, "x"}}));
  // Kind 186 replaces what 185 stored, so "b" is gone. The '*' at the end of "c*d*" closes the
  // last row and does not open an empty third one.
  EXPECT_EQ(guild.NoteGuildMemberDict, (std::map<int32_t, std::string>{{0, "c"}, {1, "d"}}));
  EXPECT_TRUE(guild.isGuildMemberOnclick);
}

}  // namespace
