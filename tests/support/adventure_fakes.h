/*
 * Implements the two interfaces, AdventureHost and MyTeamSource, with public fields that a test
 * sets beforehand and reads back afterwards. Overrides that answer a question return a field;
 * those that notify append text, which keeps the order of calls within a list. Reports and talks
 * have lists of their own, so their order relative to the entries in log is not recorded.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/adventure/battlefield_adventure.h"

// An adventure battle's outside world for tests: the screen and guide as flags, the
// speed in memory, and a log of what the battle showed and reported.
namespace adventure_test {

class FakeHost final : public adventure::AdventureHost {
 public:
  bool screen = true;
  bool guide = false;
  // Evaluated on each query, so the answer can change during a battle. While it is set, OpenGuide
  // and CloseGuide still update guide, but GuideOpen ignores it.
  std::function<bool()> guideOpen;  // when set, overrides `guide`
  bool tutorial = false;
  std::string speedCell = "2";
  std::optional<float> stored;
  std::vector<std::string> log;
  std::vector<std::string> reports;
  std::vector<std::string> talks;

  bool ScreenAlive() override { return screen; }
  bool GuideOpen() override { return guideOpen ? guideOpen() : guide; }
  bool TutorialCriticals() override { return tutorial; }
  std::string BattleSpeedCell() override { return speedCell; }
  std::optional<float> StoredSpeed() override { return stored; }
  void StoreSpeed(float speed) override { stored = speed; }
  void ReportOutcome(std::string_view result, int32_t stageId) override {
    // Result "win" at stage 12 is recorded as "win,12".
    reports.push_back(std::string(result) + "," + std::to_string(stageId));
  }
  void ShowEnemyCount(int32_t k, int32_t n) override {
    log.push_back("count " + std::to_string(k) + " / " + std::to_string(n));
  }
  void OpenGuide(int32_t girlId, const std::string& text, bool slideIn) override {
    guide = true;
    log.push_back("guide " + std::to_string(girlId) + " " + text + (slideIn ? " slide" : ""));
  }
  void CloseGuide() override {
    guide = false;
    log.push_back("guide closed");
  }
  void ShowGirlPanel(bool mine, const adventure::GirlObject& girl, const adventure::Team&) override {
    log.push_back(std::string(mine ? "panel PC " : "panel Enemy ") + std::to_string(girl.girlID));
  }
  void Talk(bool mine, std::string_view key, float, int32_t) override {
    talks.push_back(std::string(mine ? "PC " : "Enemy ") + std::string(key));
  }
  void ShowBreakerIcon(std::string_view name, std::string_view, std::optional<int32_t> seconds) override {
    // Only an absent value reads as gone: "Fire" with 0 seconds logs "Fire 0", with nullopt "Fire
    // gone".
    log.push_back(std::string(name) + (seconds ? " " + std::to_string(*seconds) : " gone"));
  }
};

// My side as a fixed roster; a rebuild hands back `rebuilt` (or the roster) and counts.
class FakeSource final : public adventure::MyTeamSource {
 public:
  adventure::Team team;
  std::optional<adventure::Team> rebuilt;
  int rebuilds = 0;
  // One (itemBroken, accBroken) pair for each rebuild, in call order.
  std::vector<std::pair<bool, bool>> brokenFlags;
  std::function<void()> onRebuild;

  adventure::Team Build() override { return team; }
  adventure::Team Rebuild(const adventure::Team&, bool itemBroken, bool accBroken) override {
    ++rebuilds;
    brokenFlags.emplace_back(itemBroken, accBroken);
    // Runs after the call is recorded and before the result is chosen, so the hook can set rebuilt
    // for this same call.
    if (onRebuild) onRebuild();
    return rebuilt.value_or(team);
  }
};

}  // namespace adventure_test
