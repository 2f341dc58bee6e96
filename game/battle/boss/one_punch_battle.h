#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/handlers.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/boss_roster.h"

class RandomSource;
namespace eng {
class Object;
}

// The one punch: the chosen girl of the selection strikes a dummy boss once and the damage
// sent adds up on the score. One object of the game stage, made on the first selection or
// start reply; `rankPoint` runs for as long as it lives.
class BattleFieldOnePunch : public eng::Behaviour {
 public:
  using Team = bossbattle::Team;
  using Monster = bossbattle::Monster;

  static inline BattleFieldOnePunch* Instance = nullptr;
  static BattleFieldOnePunch* Ensure();

  eng::Handle<eng::Object> PVPFieldObj;
  eng::Handle<eng::Object> parentObj;
  Team MyTeam;
  Monster monster;
  bool isPlayAttack = false;
  bool isOnDamage = false;
  int32_t myattackcount = 0;
  int64_t rankPoint = 0;
  // The power-up popup while it exists; it goes when the battle is left.
  eng::Handle<eng::Object> powerUpPopUp;
  int32_t beforePowerUp = 0;
  std::vector<std::pair<int64_t, int32_t>> onePunchFightGirlList;
  int32_t addHPStat_skill = 0;

  void SetRandom(RandomSource* random) { random_ = random; }

  // The selection's roster: rebuilds `MyTeam` and returns the list, strongest first.
  const std::vector<std::pair<int64_t, int32_t>>& SetGirlList();
  std::string GetGirlPower(int32_t index) const;
  // The start reply: the girl at list position `girlCurrentIndex` against a boss of `maxHp`.
  void Init(eng::Object* obj, std::string girlCurrentIndex, std::string maxHp);
  void OnClickGirlAttack();
  void OnClickExit();
  // After record 213: the girls' power-ups, the popup and the panel.
  void UpdateGirlData();
  void UpdateIncreaseGirlDamage();
  void OpenPowerUpPopup(int32_t useGoodsID, std::string isUseAll);
  void UpdatePowerUpPopup();
  void UsePowerUp(int32_t girlIndex, int32_t goodsCount, int32_t materialCount, int32_t goodstype);
  void ClosePowerUpPopup();

  static void bind_handlers(eng::ui::Handlers<BattleFieldOnePunch>& t);

 protected:
  void on_create() override;
  void on_destroy() override;
  void on_update() override;

 private:
  // Each girl's skills prepared once for the battle, not on every roll and hit.
  bossbattle::LiveBossModel model_;
  eng::Routine pcHitReady(float time);
  eng::Routine pcHitStart(float time, int32_t cricount);
  void settingbase();
  void DrawPowerUpPopup();
  eng::Object* Part(std::string_view path);
  RandomSource& Random();

  RandomSource* random_ = nullptr;
};
