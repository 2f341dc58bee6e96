#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/handlers.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/boss_roster.h"
#include "game/battle/boss/one_kill.h"

class RandomSource;
namespace eng {
class Object;
}
namespace bossbattle {
struct BossHit;
}

// The dimension crack: the guild dungeon's tap-to-attack against the day's crack boss with
// the girls of the crack's type; each hit also counts as rank points, and the one-kill sends
// the rest of the roster in one go. One object of the game stage, made on the first start
// reply; `MyTeam` stays after exit for the lobby's dot.
class BattleFieldDimentionCrack : public eng::Behaviour {
 public:
  using Team = bossbattle::Team;
  using GirlObject = bossbattle::GirlObject;
  using Monster = bossbattle::Monster;

  // How long a one-kill waits for its reply before it gives the screen back.
  static constexpr float kOneKillReplyWait = 30.0f;

  static inline BattleFieldDimentionCrack* Instance = nullptr;
  static BattleFieldDimentionCrack* Ensure();

  int32_t CurrentEventIndex = 0;
  eng::Handle<eng::Object> PVPFieldObj;
  eng::Handle<eng::Object> parentObj;
  Team MyTeam;
  bool hasTeam = false;
  Monster monster;
  bool isPlayAttack = false;
  bool isOnDamage = false;
  bool isMonsterDead = false;
  bool IsDragonMonster = false;
  int32_t myattackcount = 0;
  int64_t rankPoint = 0;
  bool bAutoPlay = false;
  bool isAutoAttacking = false;
  bossbattle::OneKill oneKill;
  bool isOneKilling = false;
  int32_t OnKillCount = 0;
  Team MyTempTeam;
  int32_t beforePowerUp = 0;
  std::string isPowerUpMaterialUseAll = "0";
  int32_t PowerUpMaterialType = 0;

  void SetRandom(RandomSource* random) { random_ = random; }

  void Init(eng::Object* obj, std::string eventIndex, std::string hp, std::string maxHp, std::string rankPointText);
  void SetBattleField();
  void SettingMyGirlInfo(bool bReady, bool playVoice);

  void OnClickGirlAttack();
  void OnClickExit();
  void OnClickAuto();
  void OnClickAOnKill();
  void OnClickChangeGirl(int32_t index);
  // Only hides the reward window; nothing follows it here.
  void OnClickRewardBack();
  void OnClickGirlPortrait(eng::Object& obj, int32_t index);
  void OnRefreshGirlPortrait(eng::Object& obj, int32_t index);

  void OnSuccessAttack(std::string type);
  void OnFailAttack(std::string type);
  // A result type outside 0 to 2: a warning, and the attack button back.
  void RefuseUnreadableResult(std::string_view type);
  void OnRefreshMonsterHP(std::string current, std::string max);
  void OnekillResult();
  // After record 45: marks, list, HP, chain count, counter, the next girl without voice.
  void UpdateGirlData();
  // After record 208: every girl's power-up of all, and the panel of the current girl.
  void UpdateGirlData_PowerUpAll();
  void ShowRewardPopup(int32_t rewardType, int32_t rewardValue);
  void UpdateRankPoint();
  bool IsEndTurn();
  bool IsEndTurnReddot();

  // The current girl's power-up button and its popup.
  void UpdateIncreaseGirlDamage();
  void OpenPowerUpPopup(int32_t useGoodsID, std::string isUseAll);
  void UpdatePowerUpPopup();
  void UsePowerUp(int32_t girlIndex, int32_t goodsCount, int32_t materialCount, int32_t goodstype);
  void ClosePowerUpPopup();
  // The power-up-of-all button (with its dot) and popup.
  void setBtnPowerAll();
  void OpenPowerUpAllPopup(std::string isUseAll);
  void UpdatePowerUpAllPopup();
  void SelectPowerUpitemType(int32_t girlUniqueID, int32_t goodsCount, int32_t needCount, int32_t useGoodsID,
                             int32_t goodstype);

  static void bind_handlers(eng::ui::Handlers<BattleFieldDimentionCrack>& t);

 protected:
  void on_create() override;
  void on_destroy() override;
  void on_update() override;

 private:
  // Each girl's skills prepared once for the battle, not on every roll and hit.
  bossbattle::LiveBossModel model_;
  eng::Routine pcHitReady(float time, bool isReady);
  eng::Routine pcHitStart(float time, int32_t cricount);
  eng::Routine pcHitEnemy(float time, int32_t cricount);
  eng::Routine pcHitEnemyOneKill(float time, bool firstStep);
  eng::Routine delayEnableBackkey(float time);
  eng::Routine OneKillReplyWatch(uint64_t send);
  eng::Routine RoutineShowRewardPopup();
  // `numbers`: where the hit's numbers show (a one-kill step's own copy), else the screen's.
  bossbattle::BossHit Hit(int32_t cricount, eng::Object* numbers = nullptr);
  void HitLook();
  void EnableBack();
  // The roster of crack row `row`; off screen (the dots) without the team-buff limit, HP
  // or best girl.
  void BuildTeam(Team& team, int32_t row, bool onScreen, bool applyLimit);
  // The running crack's row for the off-screen rosters; none when no crack runs.
  static std::optional<int32_t> RunningCrackRow();
  void NextTurn(bool playVoice);
  void settingbase(const GirlObject& girl);
  void ShowAttackButton(bool shown);
  void AutoPlay();
  eng::Object* Part(std::string_view path);
  // Draws the popup's stone, counts and percents for the current girl; `stone` 0: none.
  void DrawPowerUpPopup(int32_t stone);
  void DrawPowerUpAllPopup();
  RandomSource& Random();

  RandomSource* random_ = nullptr;
  uint64_t oneKillSends_ = 0;
};
