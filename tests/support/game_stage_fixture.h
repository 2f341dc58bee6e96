#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/scripted_http.h"
#include "engine/services/services.h"
#include "support/clean_statics_fixture.h"
#include "support/harness/local_peer.h"
#include "support/harness/observers.h"
#include "support/harness/services_fixtures.h"
#include "support/harness/stage.h"

class GameManager;
class ProcessButton;

// The game stage as the harness builds it (test_support::GameStage), on a manual clock.
// SetUp plays the stage's start-up chain (game data, user data) to the start of the game,
// so a test begins where the player would see the lobby. The screen switches are observed
// from the start.
class GameStageFixture : public CleanStaticsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  ProcessButton& ui();
  GameManager& game();
  test_support::LocalPeer& peer() { return m_stage->peer(); }
  eng::services::Services& services() { return m_stage->services(); }
  eng::services::Device& device() { return *m_stage->services().device; }
  // The stage's transport: a reply queued for a URL answers the next post to it first.
  eng::services::ScriptedHttpClient& http() { return m_stage->http(); }

  // Builds the stage and runs frames until the start of the game. Called by SetUp unless
  // m_startStage is false (then a test may change the fixtures first and call it itself).
  void StartStage();
  // Runs frames until every request sent so far has its reply handled (the lobby's entry
  // requests after start-up, say), so that a test's own record starts clean.
  void SettleRequests();
  // The data texts of the `PT_Totalpacket` requests the client sent (sub-kind and three
  // values, "241,,,"), from the `from`-th request on (see RequestCount).
  std::vector<std::string> SentTotalpackets(size_t from = 0) const;
  // The data texts of the requests of packet kind `kind` the client sent, from the `from`-th
  // request on, as they were posted (no frame needs to run).
  std::vector<std::string> SentData(int32_t kind, size_t from = 0) const;
  size_t RequestCount() const { return m_stage->http().requests().size(); }
  // The screen switches since the test began, each switch its log line ("ProcessButton::
  // ChangeUI(6, \"\") from 0"), so that a line count marks a point of the test.
  const test_support::ScreenSwitchObserver& screens() const { return *m_screens; }
  // The screen switches from the `from`-th log line on, as "screen 6" or "screen 6 \"value\"".
  std::vector<std::string> ScreenSwitches(size_t from) const;
  // The switch whose own log line is the `line`-th, as ScreenSwitches gives it; empty for
  // any other line.
  std::string ScreenSwitchAt(size_t line) const;
  // Records the sounds the stage's sound manager plays from now on, as `SoundType` numbers.
  void RecordSounds();
  const std::vector<int32_t>& Sounds() const;
  void ClearSounds();
  // Lets two frames pass, then forgets what the peer and the sound record hold, so that a
  // case's own requests and sounds start clean.
  void ClearRecords();
  // The object at a path from the world's roots, or null (silent).
  eng::Object* At(const std::string& path) const;
  // Registers a new button as the back key's target, enables the key in the game manager,
  // presses it once, and says whether the button was tapped.
  bool BackKeyReachesANewButton();

  bool m_startStage = true;

 private:
  size_t SwitchesBefore(size_t line) const;

  std::unique_ptr<test_support::GameStage> m_stage;
  std::unique_ptr<test_support::ScreenSwitchObserver> m_screens;
  std::unique_ptr<test_support::SoundObserver> m_sounds;
};
