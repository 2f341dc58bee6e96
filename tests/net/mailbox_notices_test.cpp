/*
 * Checks how the game manager's core part handles mailbox replies, event content, notices, local
 * notifications and the change of day. Most tests pass a reply text straight to one method and
 * read the result from the player data, the other parts or the settings store. Notices are tied
 * together by the "NoticeSee" settings, which hold the last seen count for each id and decide the
 * red dot. The day-change tests go through a scripted HTTP client instead and need frames to pass
 * before they can look at the requests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/services/scripted_http.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/guild/guild_social_states.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "net/net_fixture.h"

namespace {

// `fields` includes the id, and the field at index i reads "f" plus i: `Mail("7", 3)` is
// "7#f1#f2".
std::string Mail(const std::string& id, int fields) {
  std::string entry = id;
  for (int i = 1; i < fields; ++i) entry += "#f" + std::to_string(i);
  return entry;
}

// A notice record of 14 '#'-fields: id at 4, count at 10, reset flag at 13.
std::string Notice(const std::string& id, const std::string& count, const std::string& reset = "0") {
  std::vector<std::string> f(14, "x");
  f[4] = id;
  f[10] = count;
  f[13] = reset;
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) out += (i ? "#" : "") + f[i];
  return out;
}

class Mailbox : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    game = &CreateGameManager();
  }
  GameManager* game = nullptr;
};

// An entry needs an id and at least ten fields, so the nine-field mail 8, the empty entries and
// "#x" are left out. A price that is missing, empty or 0 becomes "100".
TEST_F(Mailbox, ListAndNotePrice) {
  struct Case {
    std::string reply;
    std::vector<int32_t> ids;
    std::string price;
  } cases[] = {
      {"13,True||0", {}, "100"},
      {"13,True||250", {}, "250"},
      {"13,True|" + Mail("7", 10), {7}, "100"},  // no price part
      {"13,True|" + Mail("7", 12) + "," + Mail("8", 9) + ",,#x|", {7}, "100"},
      {"13,True|" + Mail("7", 10) + "," + Mail("9", 10) + "|300", {7, 9}, "300"},
  };
  for (const Case& c : cases) {
    // A planted entry that no reply contains: if the new list were merged into the old one, 99
    // would turn up among the ids.
    Player(*game).postbox[99] = {};
    PartOf<GameManagerCorePart>(*game).getpostboxlist(c.reply);
    std::vector<int32_t> ids;
    for (const auto& [id, record] : Player(*game).postbox) ids.push_back(id);
    EXPECT_EQ(ids, c.ids) << c.reply;
    EXPECT_EQ(NoteStateOf(*m_ui).NotePrice, c.price) << c.reply;
  }
  // The last row's list is still stored; index 9 is the last of mail 9's ten fields.
  EXPECT_EQ(Player(*game).postbox.at(9)[9], "f9");
  EXPECT_TRUE(MailboxStateOf(*m_ui).FedexData.empty()) << "a controller that never started lists nothing";
}

TEST_F(Mailbox, RedDotOnlyForANonEmptyEntry) {
  struct Case {
    std::string reply;
    bool on;
  } cases[] = {{"", false}, {"|1#a", false}, {"52,True|", false}, {"52,True|,#x,", false}, {"52,True|,5#a", true}};
  for (const Case& c : cases) {
    // Starts each row with fresh red point data, so a dot lit by one row cannot count for the
    // next.
    PartOf<ProcessButtonRedPointPart>(*m_ui).redpointinfo.emplace();
    PartOf<GameManagerCorePart>(*game).UpdatePostboxRedPoint(c.reply);
    EXPECT_EQ(PartOf<ProcessButtonRedPointPart>(*m_ui).GetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::postbox), c.on) << c.reply;
  }
}

TEST_F(Mailbox, EventContentStoresItsParts) {
  // A reply without a third part must leave this value as it is, which an empty starting value
  // would not show clearly.
  PartOf<GameManagerContentSettingsPart>(*game).admin_AccessoryGacha = "old";
  PartOf<GameManagerCorePart>(*game).SetEventContent("55,True|content");
  EXPECT_EQ(PartOf<GameManagerContentSettingsPart>(*game).admin_eventcontent, "content");
  EXPECT_EQ(PartOf<GameManagerContentSettingsPart>(*game).admin_AccessoryGacha, "old");
  PartOf<GameManagerCorePart>(*game).SetEventContent("55,True|c2|gacha");
  EXPECT_EQ(PartOf<GameManagerContentSettingsPart>(*game).admin_AccessoryGacha, "gacha");
  // An empty reply, an empty first part and an empty content are all skipped, so "c2" from the
  // last good reply stays.
  for (const char* ignored : {"", "|x", "55,True|"}) {
    PartOf<GameManagerCorePart>(*game).SetEventContent(ignored);
    EXPECT_EQ(PartOf<GameManagerContentSettingsPart>(*game).admin_eventcontent, "c2") << ignored;
  }
}

// The dot lights when a notice's count differs from the seen count stored for its id. In the last
// row a comparison with the earlier record, 3 against 4, would light it, so only the later one may
// count.
TEST_F(Mailbox, NoticeRedDotComparesSeenCounters) {
  struct Case {
    std::string notices;
    std::vector<std::pair<std::string, std::string>> seen;
    bool dot;
  } cases[] = {
      {"", {}, false},
      {Notice("1", "3"), {{"1", "3"}}, false},
      {Notice("1", "3"), {}, true},  // a missing counter reads "0"
      {Notice("1", "0"), {}, false},
      {"a#b#c", {}, false},          // too few fields to count
      // A later record of the same id replaces the earlier one.
      {Notice("1", "3") + "&" + Notice("1", "4"), {{"1", "4"}}, false},
  };
  for (const Case& c : cases) {
    // The rows share one settings store, so a count seen in one row would otherwise hide a missing
    // one in the next.
    ASSERT_TRUE(m_settings.remove_all().ok());
    for (const auto& [id, count] : c.seen) ASSERT_TRUE(m_settings.set_text("NoticeSee" + id, count).ok());
    PartOf<GameManagerSettingsPart>(*game).admin_noticemessage = c.notices;
    EXPECT_EQ(PartOf<GameManagerCorePart>(*game).GetNoticeMessageRedDot(), c.dot) << c.notices;
  }
}

TEST_F(Mailbox, ResetMarksOnlyTheFirstFlaggedNoticeUnseen) {
  PartOf<GameManagerSettingsPart>(*game).admin_noticemessage =
      Notice("1", "3") + "&" + Notice("2", "5", "1") + "&" + Notice("3", "8", "1");
  // All three notices are stored as seen with their own counts, so the dot is off before the
  // reset.
  ASSERT_TRUE(m_settings.set_text("NoticeSee2", "5").ok());
  ASSERT_TRUE(m_settings.set_text("NoticeSee3", "8").ok());
  ASSERT_TRUE(m_settings.set_text("NoticeSee1", "3").ok());
  EXPECT_FALSE(PartOf<GameManagerCorePart>(*game).GetNoticeMessageRedDot());
  PartOf<GameManagerCorePart>(*game).ResetNoticeMessagePlayerPrefabs();
  // The reset stores the notice's count plus one: 5 becomes 6, which differs from 5 and so lights
  // the dot. Notice 3 is flagged too, but it comes after the first flagged one and keeps its 8.
  EXPECT_EQ(m_settings.get_text("NoticeSee2"), "6");
  EXPECT_EQ(m_settings.get_text("NoticeSee3"), "8");
  EXPECT_TRUE(PartOf<GameManagerCorePart>(*game).GetNoticeMessageRedDot());
}

TEST_F(Mailbox, NotificationsFollowTheSwitch) {
  PartOf<GameManagerCorePart>(*game).SendLocalNotifications(90.5, "Title", "Text", 4, 6);
  ASSERT_EQ(m_notifications.scheduled().size(), 1u);
  const auto n = m_notifications.scheduled()[0];
  EXPECT_EQ(n.id, 4);
  EXPECT_EQ(n.title, "Title");
  EXPECT_EQ(n.text, "Text");
  // The delay is given in seconds and the fire time in microseconds: 90.5 s is 90,500,000.
  EXPECT_EQ(n.fire_unix_us, world().wall_clock().now_unix() + 90'500'000);
  EXPECT_TRUE(n.sound && n.vibrate && n.lights);
  EXPECT_EQ(n.ticker, "Text");
  EXPECT_EQ(n.small_icon, 6);
  EXPECT_EQ(n.small_icon_color, (std::array<float, 3>{1.0f, 0.3f, 0.15f}));
  EXPECT_EQ(n.large_icon, "app_icon");
  PartOf<GameManagerCorePart>(*game).SendLocalNotifications(10, "T2", "D2", 5, 6);
  // With false only the given id is cancelled, so notification 5 stays; with true, below, all of
  // them go.
  PartOf<GameManagerCorePart>(*game).CancelLocalNotifications(4, false);
  ASSERT_EQ(m_notifications.scheduled().size(), 1u);
  EXPECT_EQ(m_notifications.scheduled()[0].id, 5);
  PartOf<GameManagerCorePart>(*game).CancelLocalNotifications(0, true);
  EXPECT_TRUE(m_notifications.scheduled().empty());

  ASSERT_TRUE(m_settings.set_text("LocalAndroidPush", "0").ok());
  PartOf<GameManagerCorePart>(*game).SendLocalNotifications(10, "T", "D", 1, 6);
  EXPECT_TRUE(m_notifications.scheduled().empty());

  // Without a settings store the switch keeps its default, on.
  GamePlatform::settings = nullptr;
  PartOf<GameManagerCorePart>(*game).SendLocalNotifications(10, "T", "D", 1, 6);
  EXPECT_EQ(m_notifications.scheduled().size(), 1u);
}

TEST_F(Mailbox, DayChangeRereadsTheUserDataAndAsksForTheLobbyNotice) {
  auto http = std::make_shared<eng::services::ScriptedHttpClient>();
  UseHttp(http);
  // A second field of "1" marks the request for the user data, which is answered with a flagged
  // notice in part 20; other requests get a bare success.
  http->set_fallback([](const auto& r) {
    const bool userData = r.fields.size() > 1 && r.fields[1].value == "1";
    return eng::services::ScriptedReply::text(userData ? UserDataReply({{20, Notice("2", "5", "1")}}) : "0,True");
  });
  PartOf<ProcessButtonCorePart>(*m_ui).curUIState = ProcessButtonCorePart::UI_STATE::lobby;
  // Raised beforehand, so that the check after `OnPassDay` sees it being taken down.
  PartOf<ProcessButtonCorePart>(*m_ui).bRankingeventLobbyReddotCheck = true;
  step(3);              // the start-up chain's own requests are answered first
  PartOf<GameManagerCorePart>(*game).isInit = true;  // as if it had run
  PartOf<GameManagerCorePart>(*game).OnPassDay();
  EXPECT_FALSE(PartOf<ProcessButtonCorePart>(*m_ui).bRankingeventLobbyReddotCheck);
  ASSERT_TRUE(run_until([&] { return PartOf<GameManagerCorePart>(*game).isPassDay; }, 10));
  // Nothing was stored for notice 2 here, so the 6 comes from the count 5 in the user data just
  // read, plus one. It also shows that the reset ran after the new notices had arrived.
  EXPECT_EQ(m_settings.get_text("NoticeSee2"), "6");
  // The next day's call must already be scheduled, or the change of day would work only once.
  EXPECT_TRUE(AsBehaviour(*game).is_invoking("OnPassDay"));
  ASSERT_TRUE(run_until([&] {
    // Searches all requests, since the lobby notice may go out between others; the size test comes
    // before the second field is read.
    for (const auto& r : http->requests()) {
      if (r.fields.size() > 1 && r.fields[0].value == "241,,," && r.fields[1].value == "40") return true;
    }
    return false;
  }, 10));
}

TEST_F(Mailbox, DayChangeIsScheduledFiveSecondsAfterMidnight) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  auto http = std::make_shared<eng::services::ScriptedHttpClient>();
  UseHttp(http);
  step();  // the start-up chain's requests go out first
  // 86,340 s is one minute short of a day's 86,400 s. The clock has to be in place before
  // `CheckPassDay`, which works out its delay from it.
  auto clock = std::make_unique<eng::ManualWallClock>(eng::k_default_wall_start + eng::seconds_to_micros(86'340));
  world().set_wall_clock(std::move(clock));  // 23:59:00
  // Drops the start-up requests, so that the counts below start from zero.
  http->clear_requests();
  PartOf<GameManagerCorePart>(*game).CheckPassDay();
  // 60 s to midnight plus 5 s makes 65 s: nothing has been sent at 64.9 s, and one request has
  // gone out at 65.1 s.
  advance(64.9f);
  EXPECT_TRUE(http->requests().empty());
  advance(0.2f);
  ASSERT_EQ(http->requests().size(), 1u);
  EXPECT_EQ(http->requests()[0].fields[1].value, "1");  // the user data is read again
}

}  // namespace
