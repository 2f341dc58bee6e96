/*
 * Runs a whole game stage on top of the clean world and gives tests access to what it did: data
 * posted, screens switched, sounds played. SetUp creates the screen observer before the stage, so
 * the observer's records and the switch lines in the log pair up by position. The log queries rely
 * on that pairing to turn a log index into a record.
 */
#include "support/game_stage_fixture.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_access.h"
#include "localserver/reply_script.h"
#include "support/harness/built_content.h"

void GameStageFixture::SetUp() {
  CleanStaticsFixture::SetUp();
  m_screens = std::make_unique<test_support::ScreenSwitchObserver>();
  m_stage = std::make_unique<test_support::GameStage>(world());
  if (m_startStage) StartStage();
}

void GameStageFixture::TearDown() {
  // The stage lets go while the world still exists, and the stage and observer objects themselves
  // are destroyed only after the base teardown.
  m_stage->Release();
  CleanStaticsFixture::TearDown();
  m_sounds.reset();
  m_screens.reset();
  m_stage.reset();
}

void GameStageFixture::StartStage() {
  m_stage->Build();
  ASSERT_TRUE(run_until(test_support::GameStage::Started)) << "the game stage did not reach the start of the game";
}

void GameStageFixture::SettleRequests() {
  const test_support::GameStage* stage = m_stage.get();
  // A failed wait returns from this function alone; the calling test goes on.
  ASSERT_TRUE(run_until([stage] { return stage->Settled(); })) << "the requests sent so far were not all answered";
}

// Call only while a ProcessButton is live; game() likewise needs a live GameManager.
ProcessButton& GameStageFixture::ui() {
  ProcessButton* ui = LiveProcessButton();
  EXPECT_NE(ui, nullptr);
  return *ui;
}

GameManager& GameStageFixture::game() {
  GameManager* game = LiveGameManager();
  EXPECT_NE(game, nullptr);
  return *game;
}

std::vector<std::string> GameStageFixture::SentTotalpackets(size_t from) const { return SentData(40, from); }

std::vector<std::string> GameStageFixture::SentData(int32_t kind, size_t from) const {
  return test_support::PostedData(m_stage->http().requests(), std::to_string(kind), from);
}

namespace {

// Each switch writes one line as it starts, before its observer hears of it.
bool IsScreenSwitchLine(const std::string& line) { return line.starts_with("ProcessButton::ChangeUI("); }

}  // namespace

// With switch lines at log indices 3, 8 and 12, a line of 8 gives 1, the position of the record
// for index 8. A line past the end of the log counts all of them.
size_t GameStageFixture::SwitchesBefore(size_t line) const {
  size_t count = 0;
  for (size_t i = 0; i < line && i < log_lines().size(); ++i) count += IsScreenSwitchLine(log_lines()[i].text);
  return count;
}

std::string GameStageFixture::ScreenSwitchAt(size_t line) const {
  if (line >= log_lines().size() || !IsScreenSwitchLine(log_lines()[line].text)) return {};
  // Empty when the line is already logged but the observer has not heard of the switch yet.
  const std::vector<std::string> from = m_screens->Lines(SwitchesBefore(line));
  return from.empty() ? std::string() : from.front();
}

std::vector<std::string> GameStageFixture::ScreenSwitches(size_t from) const {
  return m_screens->Lines(SwitchesBefore(from));
}

void GameStageFixture::RecordSounds() { m_sounds = std::make_unique<test_support::SoundObserver>(SoundManager::Instance()); }

const std::vector<int32_t>& GameStageFixture::Sounds() const {
  // Static, so that the reference returned stays valid when RecordSounds was not called.
  static const std::vector<int32_t> none;
  return m_sounds ? m_sounds->sounds() : none;
}

void GameStageFixture::ClearSounds() {
  if (m_sounds) m_sounds->clear();
}

void GameStageFixture::ClearRecords() {
  // Steps first, so that requests and sounds arising in these two steps are dropped too. The log
  // and the screen records are kept.
  step(2);
  peer().clear_requests();
  ClearSounds();
}

eng::Object* GameStageFixture::At(const std::string& path) const { return eng::world().try_find_path(path); }

bool GameStageFixture::BackKeyReachesANewButton() {
  bool tapped = false;
  eng::Object& target = world().create("BackKeyTarget");
  target.add<eng::ui::Button>().on_click().append(eng::ui::callback_entry(nullptr, [&tapped] { tapped = true; }));
  BackKeyManager::SetBackKeyAction(&target);
  // Stays true after the call.
  PartOf<GameManagerBackKeyPart>(game()).EnableBackKey = true;
  world().input().back_key();
  step(2);
  // The callback refers to the local tapped, so the target is destroyed and the world stepped
  // before returning.
  target.destroy();
  step();
  return tapped;
}
