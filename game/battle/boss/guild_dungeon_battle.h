#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The guild dungeon battle: the player's girls tap-attack a boss whose HP the server holds
// for the whole guild. One object of the game stage, made on the first start reply; it
// holds at most one open battle (while `PVPFieldObj` lives) and keeps `MyTeam` after exit
// for the guild's red dot.
class battlefield : public eng::Behaviour {
 public:
  using Team = bossbattle::Team;
  using GirlObject = bossbattle::GirlObject;
  using Monster = bossbattle::Monster;

  static inline battlefield* instance = nullptr;
  // The battle object, made under the game stage's controller when there is none yet;
  // null without a live controller.
  static battlefield* Ensure();

  eng::Handle<eng::Object> PVPFieldObj;
  eng::Handle<eng::Object> parentObj;
  eng::Handle<eng::Object> popup;
  Team MyTeam;
  bool hasTeam = false;  // `MyTeam` was built (a battle or the red-dot check)
  Monster monster;
  bool isPlayAttack = false;
  bool isOnDamage = false;
  bool isMonsterDead = false;
  int32_t myattackcount = 0;
  int32_t currentDungeonIndex = 0;
  bool bAutoPlay = false;
  bool isAutoAttacking = false;
  bool isGetWindow = false;

  // Tests replay a battle under a seed; null draws from the game's source.
  void SetRandom(RandomSource* random) { random_ = random; }

  // The start reply: opens the battle over `obj` (the guild lobby, hidden meanwhile).
  // Ignored while a battle is open.
  void Init(eng::Object* obj, std::string dungeonindex, std::string hp, std::string maxHP);
  void SetBattleField();
  void SettingMyGirlInfo(bool bReady);

  // Handlers.
  void OnClickAuto();
  void OnClickExit();
  void OnClickChangeGirl(int32_t index);
  void OnClickGirlAttack();
  void OnClickRewardBack();
  void OnRefreshGirlPortrait(eng::Object& obj, int32_t Index);
  void OnClickGirlPortrait(eng::Object& obj, int32_t Index);

  // The attack reply (`GuildDungeonAttack`), by success flag, then the boss's HP.
  void OnSuccessAttack(std::string type);
  void OnFailAttack(std::string type);
  // A result type outside 0 to 2: a warning, and the attack button back.
  void RefuseUnreadableResult(std::string_view type);
  void OnRefreshMonsterHP(std::string CurrentHP, std::string MaxHP);
  void killMonster();
  // After the server's attack record changed: marks, list, HP, chain count, counter.
  void UpdateGirlData();
  void ShowRewardPopup(int32_t rewardType, int32_t rewardValue);
  // No guild dungeon attack left; builds `MyTeam` off-screen when none exists yet.
  bool IsEndTurn();

  void Updatehp();
  void updatestate();
  void AutoPlay();

  static void bind_handlers(eng::ui::Handlers<battlefield>& t);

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
  eng::Routine delayEnableBackkey(float time);
  eng::Routine RoutineShowRewardPopup();
  void ExcuteAttack();
  void BuildTeam(bool onScreen);
  void settingbase(const GirlObject& girl);
  void ShowAttackButton(bool shown);
  void SetAttackCount();
  void StopVoice();
  void NextTurnWithVoice();
  eng::Object* Part(std::string_view path);
  RandomSource& Random();

  RandomSource* random_ = nullptr;
};
