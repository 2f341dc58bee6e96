/*
 * Drives the guild mailbox through its fixture: each test feeds in rows of mail or reply records,
 * then reads back the list order, widgets, click bindings, requests sent and log lines. Mails are
 * listed from the top down, so Row(0) is the first id in Order(), and among mails of one sort the
 * highest id. Requests and log lines pile up within a test, so a test notes their count before
 * acting and looks only at what came after. Replies are played in as raw record text, with "$"
 * between records, and take effect on the list filled just before.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/data/player/device_time.h"
#include "game/guild/process_button_letters_part.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/guild/process_button_notes_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/time_text.h"
#include "guild/guild_fixture.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace guild_test {
namespace {

class Mailbox : public GuildStage {
 protected:
  // Iterating FedexData yields the ids in display order, so this checks the sorting without
  // touching the widgets.
  std::vector<int32_t> Order() {
    std::vector<int32_t> ids;
    for (const auto& [id, mail] : mailbox().FedexData) ids.push_back(id);
    return ids;
  }
  // Payloads of the claim requests sent since index `from`, which comes from RequestCount() taken
  // before the action under test.
  std::vector<std::string> Claims(size_t from) { return SentData(static_cast<int32_t>(PACKETTYPE::PT_getpostbox), from); }
  // Counts list rebuilds by the log line each one leaves. The comparison adds 1 for every line
  // holding the text, starting at index `from`.
  size_t Listed(size_t from) {
    size_t n = 0;
    for (size_t i = from; i < log_lines().size(); ++i) n += log_lines()[i].text.find("mails listed") != std::string::npos;
    return n;
  }
};

TEST_F(Mailbox, ScoutLettersComeFirstThenTheNewestEvenAtTheTopOfTheIdRange) {
  // Mails 3, 8 and 2147480000 are the letters, with kind -1 and value -2. Mail 8 is a bundle,
  // "-1*3" with "-2*5", and still ranks as a letter by its first pair. Mail 9 has value -1, a
  // note, so it sorts among the ordinary mails. Each group runs from high id to low: 2147480000,
  // 8, 3, then 20000000, 12, 9, 5.
  ListMails({Mail("5", "master", "3", "10"), Mail("12", "master", "3", "10"), Mail("3", "x", "-1", "-2"),
             Mail("9", "x", "-1", "-1"), Mail("8", "x", "-1*3", "-2*5"), Mail("2147480000", "x", "-1", "-2"),
             Mail("20000000", "master", "3", "10")});
  // A letter near the top of the 32-bit ids stays first, and a mail with a large id stays
  // below every letter.
  EXPECT_EQ(Order(), (std::vector<int32_t>{2147480000, 8, 3, 20000000, 12, 9, 5}));
  EXPECT_TRUE(ShownAt(MailScreen(), "ProductScrollview"));
  EXPECT_FALSE(ShownAt(MailScreen(), "NoItemMessage"));

  // An empty list must drop the earlier mails and swap the scroll view for the notice, not leave
  // the old rows standing.
  ListMails({});
  EXPECT_TRUE(Order().empty());
  EXPECT_TRUE(ShownAt(MailScreen(), "NoItemMessage"));
  EXPECT_FALSE(ShownAt(MailScreen(), "ProductScrollview"));
}

// Each kind shows one icon group with its sprite and amount, and its button claims, opens
// a popup or a view.
TEST_F(Mailbox, RowsAreDrawnByTheirKind) {
  // The "%" in `click` stands for the row's y position, known only once the row is drawn. An empty
  // `sprite` means the sprite is not checked, while an empty `amount` is checked: the label must
  // be blank, as for goods of 1.
  struct Case {
    const char* name;
    std::string kinds, values;
    const char* group;
    std::string sprite, amount, click;
  } cases[] = {
      {"a random girl box", "20", "27", "GoodsIcon", "GiftGirlBox3", "", "SendGetPostbox(object, text \"1\", text \"%\")"},
      {"a girl", "23", "1001", "GirlIcon", "Girl1001", "", "SendGetPostbox(object, text \"1\", text \"%\")"},
      {"event goods", "50", "7", "EventIcon", "", "7", "SendGetPostbox(object, text \"1\", text \"%\")"},
      {"an illustration", "213", "5", "EmblemTitle", "", "", "SendGetPostbox(object, text \"1\", text \"%\")"},
      {"a package box", "398", "3000123", "GoodsIcon", "", "",
       "OpenPackageBoxReward(object, text \"1\", text \"%\", int32 3000123)"},
      {"a bundle", "21*3", "5*50", "GoodsIcon", "IconFedexPack", "",
       "OpenPostBoxPopUp_Multi(text \"21*3\", text \"5*50\", text \"1\", text \"t\")"},
      {"a note", "-1", "-1", "GoodsIcon", "letter", "", "ShowNote(text \"1\")"},
      {"a scout letter", "-1", "-2", "GoodsIcon", "letter", "", "ShowScout(text \"1\")"},
      {"another kind with 1", "-1", "1", "GoodsIcon", "", "", "SendGetPostbox(object, text \"1\", text \"%\")"},
      {"goods of 1", "3", "1", "GoodsIcon", "", "", "SendGetPostbox(object, text \"1\", text \"%\")"},
      {"goods of 1000", "3", "1000", "GoodsIcon", "", "1000", "SendGetPostbox(object, text \"1\", text \"%\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListMails({Mail("1", "master", c.kinds, c.values)});
    eng::Object* row = Row(0);
    ASSERT_NE(row, nullptr);
    for (const char* group : {"GoodsIcon", "ItemIcon", "GirlIcon", "EventIcon", "EmblemIcon", "EmblemTitle"}) {
      // Compares both ways, so the expected group must be shown and the other five hidden.
      EXPECT_EQ(ShownAt(row, group), std::string(group) == c.group) << group;
    }
    if (!c.sprite.empty()) {
      EXPECT_EQ(SpriteAt(row, c.group), c.sprite);
    }
    EXPECT_EQ(LabelAt(row, std::string(c.group) + "/EA"), c.amount);
    std::string click = c.click;
    if (const size_t at = click.find('%'); at != std::string::npos) {
      // The position is formatted with "{}" from the row itself, because the binding carries it as
      // text and must match to the last digit.
      click.replace(at, 1, fmt::format("{}", row->position().y));
    }
    EXPECT_EQ(test_support::ClickBindings(row->find("GetButton")), click);
  }
  // The table holds no atlas column, so the illustration's atlas is checked here, followed by the
  // labels of a note.
  ListMails({Mail("1", "master", "213", "5")});
  EXPECT_EQ(Row(0)->find<eng::ui::Sprite>("EmblemTitle")->atlas(), "uiiconillust");
  ListMails({Mail("1", "master", "-1", "-1")});
  EXPECT_EQ(LabelAt(Row(0), "GetButton/GetLabel"), "PB_TEXT_LOOK");
  EXPECT_EQ(LabelAt(Row(0), "GoodsIcon/Name"), "PB_TEXT_MSG");
}

// Plain texts are shown with mark-up off; keyed texts are formatted, an argument that is
// missing leaving its placeholder and a player's argument losing its mark-up.
TEST_F(Mailbox, TitlesAndTextsAsPlainTextOrFormattedKeys) {
  // Both rows have ten "#" fields. The ninth is "1" only in the second row, which makes its texts
  // keys, and the tenth holds the arguments split by "*": "7" and "[00ff00]x" fill the first two
  // places, and {2} stays as it is. Mark-up is turned off by writing "[" as "[[]".
  ListMails({"1#[ff0000]Rival#3#5#[ff0000]Hi#[-]there##" "#" "#" "",
             "2#master#3#5#PB_TEXT_NOTICE#MAIL_TITLE_KEY###1#7*[00ff00]x"});
  EXPECT_EQ(LabelAt(Row(1), "title"), "[[]ff0000]Hi");
  EXPECT_EQ(LabelAt(Row(1), "desc"), "[[]-]there");
  EXPECT_EQ(LabelAt(Row(0), "title"), "PB_TEXT_NOTICE");
  EXPECT_EQ(LabelAt(Row(0), "desc"), "Gift 7 of [[]00ff00]x {2}");
}

// 30 hours are 108000 seconds, one day and 6 hours. Exactly 24 hours already count as a full day,
// and from 0 downwards the day part disappears along with the count.
TEST_F(Mailbox, ExpiryShowsDaysAndAClockAndZeroOncePast) {
  struct Case {
    int64_t left;
    const char* text;
  } cases[] = {{30 * 3600, "1 d 06:00:00"}, {2 * 3600, "0 d 02:00:00"}, {-3 * 3600, "00:00:00"}, {59, "0 d 00:00:59"},
                 {0, "00:00:00"}, {24 * 3600, "1 d 00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ProcessButtonMailboxPart::MailTimeLeft(c.left), c.text) << c.left;

  const int64_t now = devicetime::Now();
  const int64_t end = now + 30 * 3600;
  // Seconds since the day's start, split into a clock below: 45296 would give 12:34:56.
  const int64_t inDay = end - timetext::StartOfDay(end);
  const std::string endText = fmt::format("{} {:02}:{:02}:{:02}", devicetime::DateText(end), inDay / 3600,
                                          inDay / 60 % 60, inDay % 60);
  // The higher id is on top, so mail 1 with the real date is Row(2) and mail 2 without one is
  // Row(1). Mail 3 carries a text that can't be parsed, which must end in a warning.
  ListMails({Mail("1", "master", "3", "5", "t", endText), Mail("2", "master", "3", "5"),
             Mail("3", "master", "3", "5", "t", "soon")});
  EXPECT_TRUE(ShownAt(Row(2), "residual"));
  EXPECT_EQ(LabelAt(Row(2), "residual/residual"), endText) << "read back by the once-a-second refresh";
  // The label has to parse back to the same second, or the countdown would drift from the mail's
  // real end.
  EXPECT_EQ(devicetime::Parse(LabelAt(Row(2), "residual/residual")), end);
  EXPECT_EQ(LabelAt(Row(2), "residual/Time"), "1 d 06:00:00");
  EXPECT_FALSE(ShownAt(Row(1), "residual"));
  EXPECT_TRUE(logged(eng::LogLevel::warning, "which is no date"));
}

// With no mail, both claim-all ids show a box and send nothing.
TEST_F(Mailbox, ClaimAllAsksForMailAndTheItemCheckForAFreeSlot) {
  ListMails({});
  size_t from = RequestCount();
  for (const char* all : {"-1", "-2"}) {
    mailbox().SendGetPostbox({}, all, "");
    EXPECT_EQ(TakeBox(), "PB_TEXT_RECEIVEALL / PB_TEXT_NOPOST") << all;
  }
  EXPECT_TRUE(Claims(from).empty());

  ListMails({Mail("4", "master", "21", "5")});
  // Capacity is the player's own slots plus the VIP extra. Leaving out either part would not fill
  // the bag exactly.
  const int64_t slots = player().Data_int[Slot::invenitemslot] +
                        player().GetUserVipAddSlot(playerinfo::vipAddSlotType::AddSlotInvenItem);
  player().inventory_item.clear();
  // Keys run from 1 to `slots`, so erasing key 1 later frees exactly one slot.
  for (int64_t i = 0; i < slots; ++i) player().inventory_item[static_cast<int32_t>(i + 1)] = {};
  from = RequestCount();
  mailbox().SendGetPostbox({}, "-2", "");
  EXPECT_EQ(TakeBox(), "PB_TEXT_RECEIVEALL / PB_TEXT_NOTENOUGHITEMSLOT");
  // "-1" goes out even with a full bag; only "-2" is held back by the slot check.
  mailbox().SendGetPostbox({}, "-1", "");
  player().inventory_item.erase(1);
  mailbox().SendGetPostbox({}, "-2", "");
  mailbox().SendGetPostbox({}, "4", "-180");
  // The refused "-2" left no request, so three remain, each as the id, a comma and the row
  // position, which is empty for claim-all.
  EXPECT_EQ(Claims(from), (std::vector<std::string>{"-1,", "-2,", "4,-180"}));
}

// A claim-all's reply takes its mails away and redraws the list at once: only the rest stays.
TEST_F(Mailbox, AClaimAllsRecordsRedrawTheListWithoutItsMails) {
  ListMails({Mail("4", "master", "3", "5"), Mail("5", "master", "1", "100"), Mail("6", "master", "21", "5")});
  test_support::ReceiveDataHeader(game(), "14,True,-1,100#0#5#0,2");
  // The two records starting with 7 name mails 4 and 5 as their last field. The closing 21 has an
  // empty delay, so the redraw happens without advancing time.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "7,3,4$7,3,5$21,,"), ReplyBodyResult::completed);
  EXPECT_EQ(Order(), (std::vector<int32_t>{6}));
  eng::Object* list = MailScreen()->find("ProductScrollview/MissionList");
  ASSERT_NE(list, nullptr);
  size_t shown = 0;
  // Only active children count, so a row that is kept but hidden does not fail the test.
  for (size_t i = 0; i < list->child_count(); ++i) shown += list->child(i)->active_self();
  EXPECT_EQ(shown, 1u);
}

// Three rebuilds asked for 0.5, 1 and 2 seconds ahead end in one, at 2 seconds; with the
// mailbox left meanwhile there is none.
TEST_F(Mailbox, DelayedRebuildsEndInOneWhileTheMailboxIsOpen) {
  ListMails({Mail("4", "master", "3", "5")});
  size_t from = log_lines().size();
  EXPECT_EQ(test_support::ReceiveDataST(game(), "21,0.5,$21,1,$21,2,"), ReplyBodyResult::completed);
  // 1.9 seconds is past the first two delays but short of the third, so a rebuild per record would
  // show up here. The next 0.2 passes the 2-second mark.
  advance(1.9f);
  EXPECT_EQ(Listed(from), 0u);
  advance(0.2f);
  EXPECT_EQ(Listed(from), 1u);

  from = log_lines().size();
  EXPECT_EQ(test_support::ReceiveDataST(game(), "21,0.5,$21,1,$21,2,"), ReplyBodyResult::completed);
  // The screen goes while all three delays are still pending, so they run out with nothing to
  // redraw.
  MailScreen()->destroy();
  advance(2.5f);
  EXPECT_EQ(Listed(from), 0u);
  // The count must return to 0 even though no rebuild took place.
  EXPECT_EQ(mailbox().getpostFinishedCnt, 0);
}

// The single-receive fly-in starts from the claimed mail's row, found by its id, not by a
// row that happens to stand at the echoed position.
TEST_F(Mailbox, TheFlyInStartsFromTheClaimedMailsRow) {
  // Mail 7 is Row(0) and mail 6 is Row(1), so the claimed mail is not the top row.
  ListMails({Mail("7", "master", "3", "5"), Mail("6", "master", "3", "5")});
  eng::Object* claimed = Row(1);
  const std::string position = fmt::format("{}", claimed->position().y);
  // Counts the fly-in objects attached to a row's goods icon, which tells which row the animation
  // started from.
  auto flyIns = [](eng::Object* row) {
    size_t n = 0;
    eng::Object* icon = row->find("GoodsIcon");
    for (size_t i = 0; i < icon->child_count(); ++i) n += icon->child(i)->name() == "reaction_reward";
    return n;
  };
  // The claim has to come before the reply, since the record echoes only the position and not the
  // mail's id.
  mailbox().SendGetPostbox({}, "6", position);
  EXPECT_EQ(test_support::ReceiveDataST(game(), "119,46,0#3#5#" + position), ReplyBodyResult::completed);
  EXPECT_EQ(flyIns(Row(1)), 1u);
  EXPECT_EQ(flyIns(Row(0)), 0u);
  // Used up: the same position again flies nothing.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "119,46,0#3#5#" + position), ReplyBodyResult::completed);
  // Still 1 and not 2: the first reply consumed the remembered claim.
  EXPECT_EQ(flyIns(Row(1)), 1u);
}

// The note's record names its sender by name, which need not be the mail's `fromid`: the
// reply for the open mail shows its view as sent.
TEST_F(Mailbox, ANoteReplyOpensItsViewWhateverNameItCarries) {
  struct Case {
    const char* record;
    const char* from;
    const char* text;
  } cases[] = {
      {"187,Rival#[ff0000]hello,", "Rival", "[[]ff0000]hello"},  // the mail's `fromid` is "u77"
      {"187,Rival Nick#hello,", "Rival Nick", "hello"},
      {"187,Rival#hi#S3#x,", "S3_Rival", "hi"},  // four fields: the prefix, "_" and the name
  };
  ListMails({Mail("9", "u77", "-1", "-1")});
  // The view must start hidden, otherwise the first case could pass without the reply opening
  // anything.
  ASSERT_FALSE(ShownAt(MailScreen(), "Input"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // The note is opened first, because the reply is matched to the open mail and not to the name
    // in the record.
    letters().ShowNote("9");
    SettleRequests();
    EXPECT_EQ(test_support::ReceiveDataST(game(), c.record), ReplyBodyResult::completed);
    EXPECT_TRUE(ShownAt(MailScreen(), "Input"));
    EXPECT_EQ(LabelAt(MailScreen(), "Input/ToID"), c.from);
    EXPECT_EQ(LabelAt(MailScreen(), "Input/InPutText"), c.text);
    // The view is shared with an input field, which stays disabled so that a received note can be
    // read but not edited.
    EXPECT_FALSE(MailScreen()->find<eng::ui::InputField>("Input/InPutText")->enabled());
    EXPECT_EQ(test_support::ClickBindings(MailScreen()->find("Input/BtnClose")), "hideNoteInput()");
    // Closes the view and lets one step pass before the next case, so that each case proves its
    // own reply opened it.
    notes().hideNoteInput();
    step(1);
    EXPECT_FALSE(ShownAt(MailScreen(), "Input"));
  }
}

}  // namespace
}  // namespace guild_test
