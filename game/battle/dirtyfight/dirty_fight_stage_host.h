#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/dirtyfight/dirty_fight_league.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

// A league's way out to the running game: its message boxes, its duel screen and result
// popup, the tables, the player and the result requests.
namespace dirtyfight {

// The league's duel screen, or null while it is closed (or no controller runs).
eng::Object* DuelScreen(League league);
// The three tile buttons "Tab/{n}/Touch" of the league's duel screen take taps or not.
void SetTilesEnabled(League league, bool enabled);

class StageLeagueHost final : public LeagueHost {
 public:
  explicit StageLeagueHost(League league) : league_(league) {}

  // The league's records, for the fighters' item and set info; set by the owner.
  const LeagueRecords* records = nullptr;
  // The duel battle's behaviour, which owns the result routines; set by the owner.
  eng::Component* owner = nullptr;

  void ShowFailure(std::string_view textKey) override;
  void LogWarning(std::string_view what) override;
  std::string GirlName(int32_t girlId) override;
  bool ServerDoublePeriod() override;
  int32_t HyperValue1() override;
  int32_t HyperValue2() override;
  bool OwnsGirl(int64_t girlIndex) override;
  std::optional<Team> MyFighter(const MyGirlInfo& girl, std::string& error) override;
  std::optional<Team> EnemyFighter(const EnemyGirlEntry& entry, std::string& error) override;
  int64_t EnemyPower(const EnemyGirlEntry& entry) override;
  void After(float seconds, std::function<void()> run) override;

  void ShowLossMessage(std::string_view nickname, std::string_view girlName, std::string_view count) override;
  void OpenWinPopup(std::string_view textKey, std::string_view v0, std::string_view v1, std::string_view v2) override;
  void CloseWinPopup() override;
  void SendResult(std::string_view subKind, std::string value) override;
  void EnableTiles() override { SetTilesEnabled(league_, true); }

 private:
  League league_;
};

}  // namespace dirtyfight
