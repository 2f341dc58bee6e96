// One case per record family end to end: the client sends a request, the local server's
// game server answers from content/fixtures/game/replies.txt, and the reply body is applied
// on the game stage as the player would see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/events/running_events.h"
#include "game/guild/guild_social_states.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/network_manager.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"

namespace {

class RecordStage : public GameStageFixture {
 protected:
  // The lobby's entry replies land first, so each test's request is the one answered next.
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  // Sends one combined request and runs frames until its reply has been handled.
  void Send(const std::string& data) {
    NetworkManager& network = NetworkManager::instance();
    const std::size_t before = peer().requests().size();
    network.SendPacket(PACKETTYPE::PT_Totalpacket, data);
    ASSERT_TRUE(run_until([&] { return peer().requests().size() > before && !network.sendPacket; }))
        << "no reply to " << data;
  }
  bool Seam(const std::string& text) const { return logged(eng::LogLevel::debug, "seam " + text); }
  // Whether the header of a guild information reply ran (the records' replies carry it).
  bool GuildInfoHeaderRan() const {
    const std::vector<std::string> calls = m_cases.Calls();
    return std::find(calls.begin(), calls.end(), "Header_getguildinfo(True|10)") != calls.end();
  }
  test_support::HeaderCaseObserver m_cases;
  const localserver::RecordedRequest& LastRequest() {
    m_requests = peer().requests();
    return m_requests.back();
  }
  std::string LabelText(eng::Object& root, const std::string& path) {
    auto* label = root.find<eng::ui::Label>(path);
    return label != nullptr ? label->text() : "<no label>";
  }

  std::vector<localserver::RecordedRequest> m_requests;
};

TEST_F(RecordStage, SlotsTheTopBarAndANewAuthKey) {
  Send("10,records-slots");
  EXPECT_EQ(Player(game()).Data_int[PlayerSlotKinds::ST_characterdata_int::money], 99999);
  ASSERT_NE(PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(), nullptr);
  EXPECT_EQ(LabelText(*PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(), "Goods/Currency/CurrencyCount"), "99,999");
  EXPECT_EQ(PartOf<GameManagerCorePart>(game()).serverauthkey, "LOCALKEY-2b7e");
  EXPECT_TRUE(GuildInfoHeaderRan());
  // The server now expects the new key, and the next request carries it.
  Send("10,records-battle");
  EXPECT_EQ(LastRequest().field("authkey"), "LOCALKEY-2b7e");
  EXPECT_EQ(LastRequest().reply.rfind("40,True,10", 0), 0u) << LastRequest().reply;
  for (const eng::LogRecord& line : log_lines()) EXPECT_EQ(line.text.find("LOCALKEY-2b7e"), std::string::npos);
}

TEST_F(RecordStage, InventorySync) {
  ASSERT_EQ(Player(game()).inventory_item.count(5002), 1u);
  Send("10,records-inventory");
  EXPECT_EQ(Player(game()).inventory_girl.at(3002)[0], "2102");
  EXPECT_EQ(Player(game()).inventory_item.count(5002), 0u);
  EXPECT_EQ(Player(game()).inventory_item.count(5001), 1u);
}

TEST_F(RecordStage, MessageBoxAndDelayedScreenChange) {
  const size_t from = log_lines().size();
  Send("10,records-ui");
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(LabelText(*box, "ResultMessage"), "Notice");
  EXPECT_EQ(LabelText(*box, "Message2"), "The text as it is");
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  EXPECT_EQ(ScreenSwitches(from), std::vector<std::string>{}) << "the switch waits its two seconds";
  advance(2.1f);
  EXPECT_EQ(ScreenSwitches(from), std::vector<std::string>{"screen 60 \"stage#3\""});
  EXPECT_EQ(Idx(PartOf<ProcessButtonCorePart>(ui()).curUIState), 60);
}

// Keyed boxes look their texts up and fill the placeholders; a box asked for while one is
// open waits for it to close.
TEST_F(RecordStage, KeyedMessageBoxes) {
  TextManager& texts = TextManager::Instance();
  texts.stringTable["RECORD_TITLE"] = {"", "", "Reward", ""};
  texts.stringTable["RECORD_TEXT"] = {"", "", "{0} of {1} left", ""};
  EXPECT_EQ(test_support::ReceiveDataST(game(), "201,RECORD_TITLE, TRUE #main##RECORD_TEXT#3$105,Second,False#main##x"),
            ReplyBodyResult::completed);
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(LabelText(*box, "ResultMessage"), "Reward");
  EXPECT_EQ(LabelText(*box, "Message2"), "3 of {1} left");
  EXPECT_EQ(PartOf<ProcessButtonMessagePart>(ui()).QueuedMessageBoxes(), 1u);
  EXPECT_EQ(test_support::ReceiveDataST(game(), "201,RECORD_TITLE,yes#main##RECORD_TEXT#3"), ReplyBodyResult::failed);
  EXPECT_EQ(test_support::ReceiveDataST(game(), "201,RECORD_TITLE,True#main##RECORD_TEXT"), ReplyBodyResult::failed);
}

TEST_F(RecordStage, GuildJoinListAndChatPreview) {
  TextManager::Instance().stringTable["GM_GUILD_FREE"] = {"", "", "Free", ""};
  TextManager::Instance().stringTable["GM_JOIN"] = {"", "", "Join", ""};
  // The guild window's join page, as the guild screen builds it.
  eng::Object& window = world().create("Guild");
  eng::Object& grid = window.create_child("join").create_child("Scroll").create_child("Grid");
  grid.add<eng::ui::Grid>();
  grid.create_child("old row");
  PartOf<ProcessButtonScreensPart>(ui()).guildobj = &window;

  Send("10,records-guild");
  step();
  ASSERT_EQ(grid.child_count(), 1u);
  eng::Object& row = *grid.child(0);
  EXPECT_EQ(LabelText(row, "Name"), "Alpha [[]x]");
  EXPECT_EQ(LabelText(row, "level"), "3");
  EXPECT_EQ(LabelText(row, "membercount"), "12/30");
  EXPECT_EQ(LabelText(row, "jointype"), "Free");
  EXPECT_EQ(LabelText(row, "button"), "Join");
  const std::size_t from = RequestCount();
  click(row.find("button")->path());
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"12,55,,"});
  EXPECT_EQ(LabelText(*PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(), "Chat/Input/Label"), "[FABF51]Bob[-]  hello all");
}

TEST_F(RecordStage, LastEventRewardAndAMailboxRefreshLater) {
  const eng::Handle<eng::Object> builtBefore = DailyMissionIconsOf(ui()).Menu_DailyMission;
  Send("10,records-shop");
  EXPECT_EQ(RunningEventsOf(ui()).showrewardlastevent, "last-event");
  EXPECT_FALSE(builtBefore.alive()) << "the lobby menu is built again";
  EXPECT_TRUE(DailyMissionIconsOf(ui()).Menu_DailyMission.alive());
  EXPECT_EQ(MailboxStateOf(ui()).getpostFinishedCnt, 1);
  advance(0.6f);
  EXPECT_EQ(MailboxStateOf(ui()).getpostFinishedCnt, 0);
}

TEST_F(RecordStage, PvpRewardsAndCounts) {
  Send("10,records-battle");
  EXPECT_EQ(PvpStateOf(ui()).pvpReward, "1");
  EXPECT_EQ(PvpStateOf(ui()).pvpRewardDay, "2");
  EXPECT_TRUE(PvpStateOf(ui()).isOpenPvPTotal);
  EXPECT_EQ(Player(game()).Data_int[PlayerSlotKinds::ST_characterdata_int::pvpcount], 4);
  EXPECT_EQ(PvpStateOf(ui()).pvpserverTicketCount_temp, 5);
}

// A body that cannot be applied abandons its reply: the records before the failing one stay,
// the header and the hook do not run, and the hook does not wait for a later reply either.
TEST_F(RecordStage, AFailedBodyDropsItsHeaderAndDisarmsTheHook) {
  using Slot = PlayerSlotKinds::ST_characterdata_int;
  int hooks = 0;
  NetworkManager::instance().SetOnReceivePacket(PACKETTYPE::PT_Totalpacket, [&hooks] { ++hooks; });
  Send("10,records-broken");
  EXPECT_EQ(Player(game()).Data_int[Slot::money], 1);
  EXPECT_NE(Player(game()).Data_int[Slot::cash], 7);
  EXPECT_FALSE(GuildInfoHeaderRan());
  EXPECT_TRUE(logged(eng::LogLevel::warning,
                     "record 1 (characterdata_int, ST \"-1\") of the reply to PT_Totalpacket/getguildinfo cannot be "
                     "applied"));
  Send("10,records-battle");
  EXPECT_EQ(hooks, 0);
  EXPECT_TRUE(GuildInfoHeaderRan());
}

// Kind 125 reloads the user data; after that reply the after-reload step redraws and, in the
// lobby without its notice popup, asks for the lobby notice.
TEST_F(RecordStage, UserDataReloadRunsTheAfterReloadStep) {
  PartOf<ProcessButtonCorePart>(ui()).curUIState = ProcessButtonCorePart::UI_STATE::lobby;
  Player(game()).Data_int[PlayerSlotKinds::ST_characterdata_int::money] = 5;
  const std::size_t mark = RequestCount();
  Send("10,records-reload");
  // The reload went out; its reply and what the step after it sends are answered.
  ASSERT_TRUE(run_until([&] { return !SentData(Idx(PACKETTYPE::PT_GET_USERDATA), mark).empty(); }));
  SettleRequests();
  step(2);
  EXPECT_EQ(Player(game()).Data_int[PlayerSlotKinds::ST_characterdata_int::money], 125000);
  EXPECT_EQ(LabelText(*PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(), "Goods/Currency/CurrencyCount"), "125,000");
  const std::vector<std::string> sent = SentTotalpackets(mark);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "241,,,"), 1) << "the lobby notice, once";
}

}  // namespace
