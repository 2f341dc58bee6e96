/*
 * Starts the shared UI helper routines on the fixture's UI object, moves time forward by hand and
 * checks what they sent, showed or called. `Mark()` sets the point from which `GameRequests()` and
 * `Calls()` report, so it precedes the action under test. The sign-in kit lives in the global
 * `signin::Services()`, so the fixture saves it before the first swap and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui_template.h"
#include "game/client/signin/local_signin_providers.h"
#include "game/client/signin/signin_providers.h"
#include "game/client/text_manager.h"
#include "game/net/file_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "loops_fixture.h"

namespace {

// A game-service kit that never answers its sign-in.
class SilentPlayGames : public signin::LocalPlayGamesProvider {
 public:
  void Authenticate(std::function<void(bool, std::string)> /*done*/) override { calls.push_back("Authenticate"); }
};

class SharedHelpers : public LoopsFixture {
 protected:
  void TearDown() override {
    if (m_savedPlayGames) signin::Services().playGames = m_savedPlayGames;
    LoopsFixture::TearDown();
  }
  // Replaces the game-service kit for this test.
  template <class P>
  std::shared_ptr<P> UsePlayGames() {
    // Saved on the first swap alone: the link test swaps three times, and saving again would make
    // TearDown() put back one of the test's own kits.
    if (!m_savedPlayGames) m_savedPlayGames = signin::Services().playGames;
    auto kit = std::make_shared<P>();
    signin::Services().playGames = kit;
    return kit;
  }

 private:
  std::shared_ptr<signin::PlayGamesProvider> m_savedPlayGames;
};

TEST_F(SharedHelpers, TheGameServiceLinkSendsOnceSignedInAndEndsOnFailure) {
  services().settings->set_text("guest_id", "guest-7");
  FileManager::id = "user-1";
  UsePlayGames<signin::LocalPlayGamesProvider>();
  Mark();
  AsBehaviour(ui()).start_routine(PartOf<ProcessButtonHelpersPart>(ui()).WhileGameCenterLink());
  step(2);
  // The data pairs the current account id with the stored guest id, in that order.
  EXPECT_EQ(GameRequests(), std::vector<std::string>{"69:user-1,guest-7"});

  FileManager::id = "guest-7";
  Mark();
  AsBehaviour(ui()).start_routine(PartOf<ProcessButtonHelpersPart>(ui()).WhileGameCenterLink());
  step(2);
  EXPECT_EQ(GameRequests(), std::vector<std::string>{}) << "the same account: nothing to link";

  // No new Mark() from here on, so the last check of GameRequests() covers both the failed and the
  // silent sign-in.
  UsePlayGames<signin::LocalPlayGamesProvider>()->authSucceeds = false;
  const eng::RoutineRef failed = AsBehaviour(ui()).start_routine(PartOf<ProcessButtonHelpersPart>(ui()).WhileGameCenterLink());
  step(2);
  EXPECT_TRUE(failed.done());
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive()) << "the failure is shown";
  // Removed so that the box found after the timeout can't be this one.
  PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()->destroy();

  UsePlayGames<SilentPlayGames>();
  const eng::RoutineRef silent = AsBehaviour(ui()).start_routine(PartOf<ProcessButtonHelpersPart>(ui()).WhileGameCenterLink());
  // One second short of the limit the routine still waits; the next 1.1 s carry it 0.1 s past.
  advance(ProcessButtonHelpersPart::kGameCenterLinkTimeout - 1);
  EXPECT_TRUE(silent.running());
  advance(1.1f);
  EXPECT_TRUE(silent.done()) << "the routine ends";
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  EXPECT_EQ(GameRequests(), std::vector<std::string>{});
}

TEST_F(SharedHelpers, TemplatesByTheirFullPath) {
  const auto stored = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefab("PopUP/WaitingWindow");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(PartOf<ProcessButtonHelpersPart>(ui()).GetPrefab("PopUP/WaitingWindow"), stored) << "the stored one, not a copy";
  EXPECT_EQ(PartOf<ProcessButtonHelpersPart>(ui()).GetPrefab("PopUP/NoSuchWindow"), nullptr);

  eng::Object& parent = world().create("Parent");
  // Unlike GetPrefab(), this call builds an object under the given parent, at position zero.
  eng::Object* built = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath("PopUP/WaitingWindow", &parent);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->parent(), &parent);
  EXPECT_EQ(built->position(), (eng::Vec3{0, 0, 0}));
  // The error text is announced before the call expected to log it; the call itself returns null.
  expect_error_log("\"PopUP/NoSuchWindow\" is missing");
  EXPECT_EQ(PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath("PopUP/NoSuchWindow", &parent), nullptr);
}

TEST_F(SharedHelpers, DelayedActionsAndPlainRequests) {
  int calls = 0;
  AsBehaviour(ui()).start_routine(PartOf<ProcessButtonHelpersPart>(ui()).WaitForSecond([&calls] { ++calls; }, 0.5f));
  // 0.4 s is short of the 0.5 s delay; 0.2 s more makes 0.6 s, and the action has run once.
  advance(0.4f);
  EXPECT_EQ(calls, 0);
  advance(0.2f);
  EXPECT_EQ(calls, 1);

  Mark();
  AsBehaviour(ui()).start_routine(PartOf<ProcessButtonHelpersPart>(ui()).delayupdatetoturlaieffect());
  // Starting the routine does not make the call yet; it comes with the following step.
  EXPECT_EQ(Calls("UpdateTutorialEffect_new"), std::vector<std::string>{});
  step();
  EXPECT_EQ(Calls("UpdateTutorialEffect_new"), std::vector<std::string>{"UpdateTutorialEffect_new(0)"});

  Mark();
  PartOf<ProcessButtonHelpersPart>(ui()).sendpacket(PACKETTYPE::PT_getpostboxlist);
  step(2);
  PartOf<ProcessButtonHelpersPart>(ui()).sendpacketvalue(PACKETTYPE::PT_searchreward, 3);
  step(2);
  // The plain request has no data after its colon; the other carries its value, 3.
  EXPECT_EQ(GameRequests(), (std::vector<std::string>{"13:", "31:3"}));
  EXPECT_NE(ControllerHandlers().find("sendpacketvalue"), nullptr) << "templates may bind it";
}

}  // namespace
