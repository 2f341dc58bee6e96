/*
 * Feeds raw reply texts to the reply reader and checks what each leaves behind: its result, the
 * player's slots, the log, and the effects outside the player such as requests, notifications and
 * stored secrets. A body is cut into records at '$' and each record into fields at ',', the first
 * three being the kind, ST and Data; a '|' sets a header apart from the body after it. Most tests
 * hand a body straight to Apply, while those about headers or log wording go through the
 * ReceiveData entries. State and log lines pile up within one test, so checks that depend on a
 * fresh start reset the state or note where they began.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/client/patch/patch_manager.h"
#include "game/client/signin/guest_credential.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_settings_part.h"
#include "game/ui/process_button_access.h"
#include "replies/replies_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"

namespace {

using R = ReplyBodyResult;

class RecordBody : public RepliesFixture {};

// Raw body -> how the body went and what player slots 3 and 4 hold afterwards (both start
// at 0). Slot 4 is written last in most bodies, so it shows whether the records after an
// odd one still applied.
TEST_F(RecordBody, RawBodiesAndTheSlotsTheyLeave) {
  // The slots are 64 bits wide because one row stores -9000000000, which no 32-bit integer holds.
  struct Row {
    const char* name;
    const char* body;
    R result;
    int64_t slot3;
    int64_t slot4;
  };
  // The three results differ in what follows the odd record. In "0,3,9$x,1,2$0,4,2" slot 3 gets 9,
  // the kind x fails, and slot 4 stays 0 because the last record is never reached. After
  // endedEarly, as after completed, the later records still apply, so slot 4 reads 2.
  const Row rows[] = {
      {"empty body", "", R::completed, 0, 0},
      {"only separators", "$$$", R::completed, 0, 0},
      {"a trailing '$'", "0,3,1500$", R::completed, 1500, 0},
      {"two fields are skipped", "0,3$0,4,2", R::completed, 0, 2},
      // Dispatched, not skipped: kind 1 reads its empty ST as a slot index and fails.
      {"three fields, ST and Data empty, are dispatched", "1,,$0,4,2", R::failed, 0, 0},
      {"kind 999 is skipped", "999,3,77$0,4,2", R::completed, 0, 2},
      {"kind -5 is skipped", "-5,3,77$0,4,2", R::completed, 0, 2},
      {"a kind that is a letter stops the body", "0,3,9$x,1,2$0,4,2", R::failed, 9, 0},
      {"an empty kind stops the body", ",1,2$0,4,2", R::failed, 0, 0},
      {"a kind with blanks or a '+' is read as a number", " 0,3,7$+0,4,2", R::completed, 7, 2},
      {"a kind of leading zeros", "0000,3,7$00,4,2", R::completed, 7, 2},
      {"a kind with a letter inside stops the body", "0,3,9$0a0,1,2$0,4,2", R::failed, 9, 0},
      {"a kind with a letter after a digit stops the body", "0,3,9$1a,1,2$0,4,2", R::failed, 9, 0},
      {"slot 3 = 1500", "0,3,1500$0,4,2", R::completed, 1500, 2},
      {"slot 1000 is past the slots: ignored", "0,1000,5$0,4,2", R::completed, 0, 2},
      {"slot -1 stops the body", "0,-1,5$0,4,2", R::failed, 0, 0},
      {"a value that is not a number stops the body", "0,3,12a$0,4,2", R::failed, 0, 0},
      {"a 64-bit value", "0,3,-9000000000$0,4,2", R::completed, -9000000000, 2},
      {"a failing record keeps what came before", "0,3,8$0,x,1$0,4,2", R::failed, 8, 0},
      {"fields after the fourth are ignored", "0,3,6,a,b,c$0,4,2", R::completed, 6, 2},
      {"a closed screen skips its work only", "14,,$0,4,2", R::completed, 0, 2},
      {"221 without a scout list ends its own work", "221,,x$0,4,2", R::endedEarly, 0, 2},
      {"221 with an empty ST, then a slot", "0,3,1$221,,$0,4,2", R::endedEarly, 1, 2},
      {"a 175 record of three fields stops the body", "175,3600#2,Title$0,4,2", R::failed, 0, 0},
      {"a 175 record with one ST part does nothing", "175,3600,Title,Text$0,4,2", R::completed, 0, 2},
  };
  for (const Row& row : rows) {
    // All rows share one player; without this reset a 2 left in slot 4 by an earlier row would
    // hide a body that stopped too soon.
    player().Data_int.fill(0);
    EXPECT_EQ(Apply(row.body), row.result) << row.name;
    EXPECT_EQ(Slot(3), row.slot3) << row.name;
    EXPECT_EQ(Slot(4), row.slot4) << row.name;
  }
  // Checked once for all rows: neither of the 175 records above may have scheduled anything.
  EXPECT_TRUE(m_notifications.scheduled().empty());
  EXPECT_TRUE(logged(eng::LogLevel::info, "the item-upgrade screen is missing"));
}

// A record the loop or the header dispatch passes over says so, naming the record.
TEST_F(RecordBody, SkippedRecordsAndHeadersAreLogged) {
  // Records are numbered from 0, so the odd one after "0,4,1$" is named record 1.
  struct Case {
    const char* body;
    const char* warning;
  } const cases[] = {
      {"211,0", "record 0 of the reply to a reply has fewer than three fields: \"211,0\"; skipped"},
      {"0,4,1$9999,1,2", "record 1 of the reply to a reply has the unknown kind 9999; skipped"},
      {"0,4,1$-3,1,2", "record 1 of the reply to a reply has the unknown kind -3; skipped"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(test_support::ReceiveDataST(game(), c.body), R::failed) << c.body;
    EXPECT_TRUE(logged(eng::LogLevel::warning, c.warning)) << c.body;
  }
  // The cases above have already logged warnings, so the closing '$' is judged by the count before
  // and after it, not by an empty log.
  const auto warnings = [&] {
    return std::count_if(log_lines().begin(), log_lines().end(),
                         [](const eng::LogRecord& r) { return r.level >= eng::LogLevel::warning; });
  };
  const auto before = warnings();
  EXPECT_EQ(test_support::ReceiveDataST(game(), "0,4,1$"), R::completed);
  EXPECT_EQ(warnings(), before) << "the empty text after a closing '$' is no record";
  test_support::ReceiveDataHeader(game(), "40,True,9999,0");
  EXPECT_TRUE(logged(eng::LogLevel::warning, "unknown sub-kind 9999: 40,True,9999,0"));
}

// Only ',' and '$' cut the text: '#' and '*' reach the slot unchanged. Index 149 is written, 150
// lets the body complete, and -2 fails it. "1,5," still has three fields, the last one empty, so
// it is dispatched and clears the slot.
TEST_F(RecordBody, TextSlotsTakeTheDataAsItIsEvenEmpty) {
  player().Data_string[5] = "old";
  EXPECT_EQ(Apply("1,5,a#b*c$1,149,last$1,150,past"), R::completed);
  EXPECT_EQ(player().Data_string[5], "a#b*c");
  EXPECT_EQ(player().Data_string[149], "last");
  EXPECT_EQ(Apply("1,5,"), R::completed);
  EXPECT_EQ(player().Data_string[5], "");
  EXPECT_EQ(Apply("1,-2,x"), R::failed);
}

// Requests on the server's behalf and the real-time content version.
TEST_F(RecordBody, RequestsAndTheRealTimeVersion) {
  RecordRequests();
  EXPECT_EQ(Apply("44,5,7"), R::completed);
  // ST and Data go out as the first two fields of the request, followed by two empty ones.
  EXPECT_EQ(Totalpackets(), std::vector<std::string>{"5,7,,"});
  EXPECT_EQ(Apply("44,x,7"), R::failed);
  PatchManager& patcher = PatchManager::instance();
  // The patch manager is one instance for the whole process, so its generation is compared with
  // the value found here, not with a fixed number.
  const auto before = patcher.RealTime.generation;
  PartOf<GameManagerSettingsPart>(game()).admin_realTimeCDNVersion = "v1";
  // Only a change of version raises the generation. Starting from v1, the first v2 adds one, the
  // repeated v2 adds nothing, and the return to v1 adds one, which makes two.
  EXPECT_EQ(Apply("210,v2,$210,v2,$210,v1,"), R::completed);
  EXPECT_EQ(patcher.RealTime.generation, before + 2);
  EXPECT_EQ(PartOf<GameManagerSettingsPart>(game()).admin_realTimeCDNVersion, "v1");
}

TEST_F(RecordBody, LocalPushSchedulesItsNotificationAheadByTheDelay) {
  EXPECT_EQ(Apply("175,3600#2,Come back,Your girls miss you"), R::completed);
  // Must stop the test on a mismatch, since front() of an empty list is undefined.
  ASSERT_EQ(m_notifications.scheduled().size(), 1u);
  const eng::services::LocalNotification n = m_notifications.scheduled().front();
  EXPECT_EQ(n.id, 2);
  EXPECT_EQ(n.title, "Come back");
  EXPECT_EQ(n.text, "Your girls miss you");
  // ST "3600#2" holds the delay in seconds and the id, while the fire time is in microseconds. The
  // exact match relies on the world's clock not advancing between Apply and this line.
  EXPECT_EQ(n.fire_unix_us - world().wall_clock().now_unix(), 3600 * eng::k_micros_per_second);
  // Both parts of ST must be numbers: here the delay is not one, and in the next body the id is
  // not.
  EXPECT_EQ(Apply("175,x#2,T,M"), R::failed);
  EXPECT_EQ(Apply("175,10#y,T,M"), R::failed);
}

// The body goes before the header; a failed body keeps the header from being applied.
TEST_F(RecordBody, TheHeaderFollowsABodyThatDidNotFail) {
  struct Row {
    const char* reply;
    R result;
    bool header;
  };
  // The last row has no '|', so its body is empty; that counts as completed and the header is
  // still applied.
  const Row rows[] = {
      {"40,True,311|0,4,2", R::completed, true},
      {"40,True,311|221,,$0,4,2", R::endedEarly, true},
      {"40,True,311|0,4,2$q,1,1", R::failed, false},
      {"40,True,311", R::completed, true},
  };
  test_support::HeaderCaseObserver cases;
  for (const Row& row : rows) {
    // One observer serves all rows; a call kept from an earlier row would make the failed body
    // look as if its header had been applied.
    cases.clear();
    EXPECT_EQ(test_support::ReceiveSereverData(game(), row.reply), row.result) << row.reply;
    const std::vector<std::string> entered = cases.Calls();
    const bool header = std::find(entered.begin(), entered.end(), "Header_ContestRewardReddot(True|311)") != entered.end();
    EXPECT_EQ(header, row.header) << row.reply;
  }
}

TEST_F(RecordBody, SecretsStayOutOfTheLogAndTheSettings) {
  // Taken before the first secret is sent, so the scan at the end covers the lines of both bodies.
  const std::size_t from = log_lines().size();
  EXPECT_EQ(Apply("215,,AUTH-KEY-1,x,y$255,,GUEST-ID-7"), R::completed);
  EXPECT_EQ(PartOf<GameManagerCorePart>(game()).serverauthkey, "AUTH-KEY-1");
  EXPECT_EQ(m_secrets.get("guest_id"), "GUEST-ID-7");
  EXPECT_FALSE(m_settings.has("guest_id"));
  // A failing body with a secret in it names no field of it either.
  EXPECT_EQ(Apply("255,,GUEST-ID-8$215,,AUTH-KEY-2$0,-1,1"), R::failed);
  // The shared prefixes are searched for, so one pass catches the secrets of the completed body
  // and of the failed one.
  for (std::size_t i = from; i < log_lines().size(); ++i) {
    EXPECT_EQ(log_lines()[i].text.find("AUTH-KEY"), std::string::npos) << log_lines()[i].text;
    EXPECT_EQ(log_lines()[i].text.find("GUEST-ID"), std::string::npos) << log_lines()[i].text;
  }
}

TEST_F(RecordBody, GuestIdWithoutASecureStoreIsDroppedWithAWarning) {
  // Has to come before Apply, which looks for the store when the 255 record is read. The missing
  // store does not fail the body, and the id must not land in the plain settings instead.
  GuestCredential::SetStore(nullptr);
  EXPECT_EQ(Apply("255,,GUEST-ID-9"), R::completed);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "no secure store"));
  EXPECT_FALSE(m_settings.has("guest_id"));
}

}  // namespace
