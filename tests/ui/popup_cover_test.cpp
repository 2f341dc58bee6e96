// The popups the controller opens over a screen lie over it with a blocking background, so
// the screen's buttons take no touch while one shows; the relation and property roots are
// popups that leave the lobby's bottom bar usable.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/cover.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "support/game_stage_fixture.h"

namespace {

// The helpers are public because the table's lambdas reach them through a PopupCover reference,
// which protected access from the derived test class would not allow.
class PopupCover : public GameStageFixture {
 public:
  eng::Object& LobbyButton() { return *At("UI Root/base/Lobby/ExitButton"); }
  void Frames(int n) { step(n); }
  // The last object under the UI base: the popup opened last.
  eng::Object* Newest() {
    // Children are kept in order of creation, so the last index is the newest. The base must have
    // at least one child.
    eng::Object* base = At("UI Root/base");
    return base->child(base->child_count() - 1);
  }
};

TEST_F(PopupCover, EveryKindOfPopupTheControllerOpensBlocksTheLobbyUnderIt) {
  using Kind = ProcessButtonConfirmPart::eAskType;
  using Wait = ProcessButtonWaitingPart::eWaitingType;
  // The loop needs a lobby with nothing lying over it, so open requests are settled first.
  SettleRequests();
  // The open function returns the popup it opened, so the loop can compare it with what covers the
  // button.
  struct Case {
    const char* name;
    std::function<eng::Object*(PopupCover&, ProcessButton&)> open;
  } cases[] = {
      {"a message box",
       [](PopupCover&, ProcessButton& ui) {
         PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", "title", "text", "main");
         return PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.get();
       }},
      {"a confirmation",
       [](PopupCover& t, ProcessButton& ui) {
         PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, Kind::exitgame, "", false, 0);
         // The confirmation is read only after two steps, unlike the popups whose handle is read
         // straight after the call.
         t.Frames(2);
         return PartOf<ProcessButtonScreensPart>(ui).askpopupobj.get();
       }},
      {"a waiting popup",
       [](PopupCover&, ProcessButton& ui) {
         PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::eWaitingtype_girldate, "");
         return PartOf<ProcessButtonScreensPart>(ui).waitingpopupobj.get();
       }},
      {"the loading popup",
       [](PopupCover&, ProcessButton& ui) {
         PartOf<ProcessButtonWaitingPart>(ui).Loading();
         return PartOf<ProcessButtonScreensPart>(ui).Loadingobj.get();
       }},
      {"a rule popup",
       [](PopupCover& t, ProcessButton& ui) {
         PartOf<ProcessButtonPopupPart>(ui).OpenRule("Rule/GrownPackageRule");
         // The rule popup is picked up as the newest object under the base, not through a
         // controller field.
         return t.Newest();
       }},
      {"an item's detail",
       [](PopupCover&, ProcessButton& ui) {
         PartOf<ProcessButtonDetailPart>(ui).OpenItemDetailPopup("1");
         return PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.get();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a popup left over from an earlier row could be what blocks the button.
    ASSERT_EQ(eng::cover_of(world(), LobbyButton()), nullptr);
    eng::Object* popup = c.open(*this, ui());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->active_in_hierarchy());
    EXPECT_NE(popup->get<eng::PopupMark>(), nullptr);
    // Compares with the popup itself: some other object over the button would not do.
    EXPECT_EQ(eng::cover_of(world(), LobbyButton()), popup);
    popup->destroy();
    // The step after the destroy clears the way for the next row's first check.
    step();
  }
}

// Both roots carry the popup mark, yet the bottom bar's button must stay uncovered while they
// show.
TEST_F(PopupCover, TheFoundGirlsAndTheItemsLeaveTheLobbysBottomBarUsable) {
  using Root = ProcessButtonCorePart::eMainUI;
  for (Root root : {Root::relation, Root::property}) {
    SCOPED_TRACE(static_cast<int>(root));
    eng::Object* screen = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(root)].get();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->get<eng::PopupMark>(), nullptr);
    screen->set_active(true);
    EXPECT_EQ(eng::cover_of(world(), *At("UI Root/base/Lobby/LobbyBottom/BtnLobby")), nullptr);
    // Hidden again so that the second root is tested alone.
    screen->set_active(false);
  }
}

}  // namespace
