// The driver's touch on the game stage meets the popups the controller opens as a finger
// would: what lies under a shown popup's blocking background takes no touch, and the touch
// says which popup covers it; a popup that leaves the screen under it usable covers nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/driver/driver_stage_fixture.h"

namespace {

class DriverPopupTouch : public DriverStageFixture {
 protected:
  DriverPopupTouch() : DriverStageFixture(5.0) {}
};

TEST_F(DriverPopupTouch, ALobbyButtonUnderAShownPopupRefusesTheTouchNamingThePopup) {
  struct Case {
    const char* name;
    const char* opener;  // the lobby button that opens the popup
    const char* popup;
    const char* under;   // a lobby button touched while the popup shows
    bool covered;
    const char* close;   // what closes the popup afterwards; empty when the touch under it did
  } cases[] = {
      {"the quit prompt", "UI Root/base/Lobby/ExitButton", "UI Root/base/SearchWindow",
       "UI Root/base/Lobby/LobbyBottom/BtnBattle", true, "UI Root/base/SearchWindow/No"},
      {"the guide mission", "UI Root/base/Lobby/Mission", "UI Root/base/MainMission",
       "UI Root/base/Lobby/ExitButton", true, "UI Root/base/MainMission/Back"},
      {"the chat", "UI Root/base/Lobby/Chat/button", "UI Root/base/Chat", "UI Root/base/Lobby/ExitButton", true,
       "UI Root/base/Chat/Close"},
      {"a message box", "UI Root/base/Lobby/DailyScheduleTab/BtnDailyScheduleTab", "UI Root/base/IntroMessage",
       "UI Root/base/Lobby/ExitButton", true, "UI Root/base/IntroMessage#active/Back (1)"},
      // The found girls show over the lobby's bottom bar, which stays usable under them.
      {"the found girls", "UI Root/base/Lobby/LobbyBottom/BtnDate", "UI Root/base/Relation",
       "UI Root/base/Lobby/LobbyBottom/BtnLobby", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Line(std::string("touch ") + c.opener), Step::ok) << err.str();
    ASSERT_EQ(Line(std::string("expect ") + c.popup), Step::ok) << err.str();
    err.str("");
    const size_t switches = ScreenSwitches(0).size();
    if (c.covered) {
      EXPECT_EQ(Line(std::string("touch ") + c.under), Step::failed);
      EXPECT_NE(err.str().find(std::string("touch: \"") + c.under + "\" is covered by \"" + c.popup +
                               "\", a shown popup's blocking background"),
                std::string::npos)
          << err.str();
      EXPECT_EQ(ScreenSwitches(0).size(), switches) << "the covered button switched nothing";
      EXPECT_EQ(Line(std::string("expect ") + c.popup), Step::ok) << "the popup stays";
      ASSERT_EQ(Line(std::string("touch ") + c.close), Step::ok) << err.str();
    } else {
      EXPECT_EQ(Line(std::string("touch ") + c.under), Step::ok) << err.str();
    }
    EXPECT_EQ(Line(std::string("expect-gone ") + c.popup), Step::ok) << err.str();
    ASSERT_EQ(Line("expect UI Root/base/Lobby/ExitButton"), Step::ok) << err.str();
  }
}

}  // namespace
