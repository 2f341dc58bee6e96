/*
 * Feeds server replies and settings into the lobby and checks what they leave behind. The header
 * tests pass raw comma-separated replies through the receive path, then read the stored texts,
 * flags and open popups. The bonus-time tests write the setting directly, open the popup and read
 * its labels, using short message templates that the fixture puts into the shared text table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_lobby_menu_offers_part.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

class LobbyMenuHeaders : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
};

// In reply 128 the commas part the fields, so a comma inside the notices travels as '$': "n1#n2$x"
// is stored as "n1#n2,x", and the next field, "1#0", goes to NoticeMessageSee.
TEST_F(LobbyMenuHeaders, NoticesRunWhateverTheFlagSays) {
  auto& list = PartOf<ProcessButtonScreensPart>(ui()).noticemessageListobj;
  for (const char* flag : {"True", "False"}) {
    // Without this the list opened for "True" would still be alive and the "False" round would
    // prove nothing.
    if (eng::Object* open = list.get()) open->destroy();
    test_support::ReceiveDataHeader(game(), std::string("40,") + flag + ",128,n1#n2$x,1#0");
    EXPECT_TRUE(list.alive()) << flag;
    EXPECT_EQ(PartOf<GameManagerSettingsPart>(game()).admin_noticemessage, "n1#n2,x") << flag;
    EXPECT_EQ(PartOf<ProcessButtonNoticesPart>(ui()).NoticeMessageSee, "1#0") << flag;
  }
  test_support::ReceiveDataHeader(game(), "40,False,129,a$b$c");
  EXPECT_EQ(PartOf<GameManagerSettingsPart>(game()).admin_noticemessage, "a,b,c")
      << "'$' stands for the ',' the header cannot hold";
}

TEST_F(LobbyMenuHeaders, TheAttendanceReplyNeedsSuccess) {
  auto& menu = LobbyMenuStateOf(ui());
  // The refused reply comes first: once the successful one has set the flag, a wrongly accepted
  // refusal could not be told apart.
  test_support::ReceiveDataHeader(game(), "40,False,317,1");
  EXPECT_FALSE(menu.NoChnageDayIndex);
  test_support::ReceiveDataHeader(game(), "40,True,317,1");
  EXPECT_TRUE(menu.NoChnageDayIndex) << "the board re-opens on the day just claimed";
}

// The bonus-time explanation fills its lines from the server's bonus setting.
class HotTimePopup : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    Text("PB_TEXT_EVENTINBONUSTIME_POPUPMSG1", "from {0} to {1}");
    Text("PB_TEXT_EVENTINBONUSTIME_POPUPMSG3", "x{0}");
    Text("PB_TEXT_EVENTINBONUSTIME_POPUPMSG8", "eight");
  }
  // The text table is a singleton that outlives the fixture, so the added keys are taken out
  // again.
  void TearDown() override {
    for (const char* key : {"PB_TEXT_EVENTINBONUSTIME_POPUPMSG1", "PB_TEXT_EVENTINBONUSTIME_POPUPMSG3",
                            "PB_TEXT_EVENTINBONUSTIME_POPUPMSG8"}) {
      TextManager::Instance().stringTable.erase(key);
    }
    GameStageFixture::TearDown();
  }
  static void Text(const std::string& key, const std::string& text) {
    TextManager::Instance().stringTable[key] = {text, text, text, text};
  }
  eng::Object* Open(const std::string& buff) {
    // The setting has to be in place before the popup opens, as the lines are read right after
    // opening.
    PartOf<GameManagerBonusSettingsPart>(game()).admin_RankingeventBuff = buff;
    PartOf<ProcessButtonLobbyMenuOffersPart>(ui()).OpenEventHotTimePopUp();
    return At("EventHotTimePopUp");
  }
  static std::string Line(eng::Object& popup, const std::string& path) { return popup.find<eng::ui::Label>(path)->text(); }
};

// Fields parted by '#': 0 is the switch, 1 and 2 the start and end, 3 the value. "2026-12-27
// 20:00:00" is cut down to "20:00", and 50 fills "x{0}". With switch 0 the same times and value
// are ignored and the placeholders become empty, which leaves two spaces in "from  to ".
TEST_F(HotTimePopup, ShowsTheWindowAndTheValueOnlyWhenConfigured) {
  eng::Object* popup = Open("1#2026-12-27 20:00:00#2026-12-27 22:30:00#50#1,10");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Line(*popup, "Message1"), "from 20:00 to 22:30");
  EXPECT_EQ(Line(*popup, "Message3"), "x50");
  EXPECT_EQ(Line(*popup, "Message8"), "eight");
  EXPECT_NE(test_support::ClickBindings(popup->find("Back (1)")).find("OnClickDestroyObj"), std::string::npos);
  // The first popup is removed so that the next lookup by name can't return it.
  popup->destroy();

  popup = Open("0#2026-12-27 20:00:00#2026-12-27 22:30:00#50#1,10");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Line(*popup, "Message1"), "from  to ") << "not configured: empty times";
  EXPECT_EQ(Line(*popup, "Message3"), "x");
}

}  // namespace
