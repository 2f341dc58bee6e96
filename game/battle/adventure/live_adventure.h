#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/handle.h"
#include "game/battle/adventure/adventure_model.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/data/random_source.h"

// The adventure battle on the game stage: its screen "PvpContents/adventurePVP", the
// stage screen it hides, and the battle with my live team.
namespace adventure {

class LiveAdventure final : public AdventureHost {
 public:
  LiveAdventure();
  ~LiveAdventure() override;

  eng::Handle<eng::Object> PVPFieldObj;
  eng::Handle<eng::Object> parentObj;
  battlefieldadventure* Battle() { return battle_.get(); }

  // Builds the screen and starts the battle; false (and a message) without slot girls,
  // false silently while a battle screen exists.
  bool Init(eng::Handle<eng::Object> obj, int32_t dungeonId);
  // Closes the battle screen and shows the stage screen again.
  void Close();

  bool ScreenAlive() override { return PVPFieldObj.alive(); }
  bool GuideOpen() override;
  bool TutorialCriticals() override;
  std::string BattleSpeedCell() override;
  std::optional<float> StoredSpeed() override;
  void StoreSpeed(float speed) override;
  void ReportOutcome(std::string_view result, int32_t stageId) override;

  void ShowEnemyCount(int32_t k, int32_t n) override;
  void ShowGirlPanel(bool mine, const GirlObject& girl, const Team& team) override;
  void ShowGauges(const Team& mine, const Team& enemy) override;
  void ShowStatus(const Team& mine, const Team& enemy) override;
  void RestartFightBanner() override;
  void ShowIntro(bool shown) override;
  void ShowSkipButton(bool shown) override;
  void ShowSpeedButton(float speed) override;
  void OpenGuide(int32_t girlId, const std::string& text, bool slideIn) override;
  void CloseGuide() override;
  void ShowClothes(bool mine, const GirlObject& girl, bool sameStep) override;
  void PlayFightSound() override;
  void ShowPenetration(int32_t slot) override;
  void ShowBreakerIcon(std::string_view name, std::string_view sprite, std::optional<int32_t> seconds) override;

 private:
  // My portraits (grade, friendship border), the enemies' present, the shield counts.
  void DrawPortraits(eng::Object& screen);
  SeededRandomSource random_;
  std::unique_ptr<LiveMyTeamSource> source_;
  std::unique_ptr<battlefieldadventure> battle_;
};

}  // namespace adventure
