#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/handlers.h"
#include "game/battle/boss/mystery_kernel.h"

class RandomSource;
enum class SoundType : int32_t;
class ScrollWrapper;

// The mystery dungeon: every owned girl may hit the server's shared monster once, and the
// monster hits back after each hit it survives; each round is reported with one request and
// the reply's records end it. One long-lived object of the game stage: the reply records
// write its data while no fight screen is open, and a fight screen exists while `DungeonObj`
// is set.
class battlefieldMysteryDungeon : public eng::Behaviour {
 public:
  using Monster = mystery::Monster;
  using mysteryDungeonUser = mystery::mysteryDungeonUser;
  using Team = mystery::Team;
  using GirlObject = mystery::GirlObject;

  // How long a round waits for the reply to its report before it gives the screen back.
  static constexpr float kReplyWait = 30.0f;

  static inline battlefieldMysteryDungeon* Instance = nullptr;
  // The stage's one object, made on first use; null without a stage.
  static battlefieldMysteryDungeon* Ensure();

  eng::Handle<eng::Object> DungeonObj;
  eng::Handle<eng::Object> DungeonStoreObj;
  eng::Handle<eng::Object> RankRewardObj;
  // Raid shields the current round broke; the damage formula raises it, the report sends
  // it and sets it back to 0.
  int32_t Boss_attack_Count = 0;
  Team MyTeam;
  bool IsPlayAttack = false;
  int32_t CurrentRankTab = 1;
  Monster monster;
  mysteryDungeonUser mysteryDungeonUserData;
  std::vector<std::string> monsterBossList;
  bool bUserInBossStage = false, bUserInActBossStage = false, bUserInCheifBossStage = false;
  bool bBossAppear = false, bActBossAppear = false, bCheifBossAppear = false;
  std::string ActBossData, CheifBossData;
  std::string monsterAttackHistory;
  std::string attackGirlData;
  std::string monsterKillRewardData;
  std::string mysteryDungeonActInfo;
  bool monsterappearTalk = false;

  // The critical draws; the game's source unless a test gives one.
  void SetRandom(RandomSource* random) { random_ = random; }

  // --- Set-up ---
  void Init();
  bool IsMonsterAllDie() const { return monster.CurHP < 1; }
  void SetBattleField(bool IsEnterTime);
  void SettingMyGirlInfo(bool bClicked, bool isClickGirl, bool playVoice);
  void SetAttackGirlData(std::string attackData) { attackGirlData = std::move(attackData); }
  const std::string& GetAttackGirlData() const { return attackGirlData; }
  void SetMysteryDungeonActInfo(std::string actInfo) { mysteryDungeonActInfo = std::move(actInfo); }
  const std::string& GetMysteryDungeonActInfo() const { return mysteryDungeonActInfo; }
  void SetHistoryData(std::string historyData) { monsterAttackHistory = std::move(historyData); }
  void SetMonsterKillRewardData(std::string killRewardData) { monsterKillRewardData = std::move(killRewardData); }
  const mysteryDungeonUser& getMysteryDungeonUserData() const { return mysteryDungeonUserData; }
  // The team HP before its bonus.
  static int64_t CalcMyHP();
  // `playerinfo::GetAddStatUp` of a girl with her template's group and grade.
  static int32_t GetAddStatUp(int32_t girlID, int32_t girlIndex);

  // --- Reply updates ---
  // False (with a warning) when the record does not read; nothing is changed then.
  bool InitMonsterData(std::string_view monsterData);
  bool UpdateMonsterData(std::string_view monsterData);
  void InitUserData(std::string userSearchData);
  void UpdateUserData();
  void UpdateDungeonData();
  void UpdateHistoryData();
  void UpdateBattleField();
  void CheckAttackReward(std::string rewardData);
  void CloseAttackRewardPopUp();
  // A refused or lost report: the round ends without a refresh of the monster.
  void OnAttackFailed();

  // --- The round ---
  void OnClickAttack(int32_t Index);
  void ExcuteAttack();

  // --- Presentation and the attacker choice ---
  void UpdateHP();
  void OnRefreshGirlPortrait(eng::Object& obj, int32_t Index);
  void OnClickGirlPortrait(eng::Object& obj, int32_t Index);
  void OnClickChangeGirl(int32_t index);
  void OnClickExit();
  void OnClickRank(int32_t Type);
  void SetAttackCheck();
  void UpdateAttackAble();

  static void bind_handlers(eng::ui::Handlers<battlefieldMysteryDungeon>& t);

 protected:
  void on_create() override;
  void on_destroy() override;

 private:
  eng::Routine pcHitStart(float time, int32_t cricount);
  eng::Routine pcHitEnemy(float time, int32_t cricount);
  eng::Routine AnimationGirlAttackPoint(float time, int64_t damageText);
  eng::Routine enemyHitStart(float time, std::string pcHitData);
  eng::Routine EnemyHitPC(float time, std::string pcHitData, int32_t criCount);
  eng::Routine AnimationMonsterAttackPoint(float time, int64_t damageText, std::string pcHitData, std::string sendData);
  eng::Routine RoutineAfterAttack(float time, std::string sendData);
  eng::Routine ReplyWatch(uint64_t round);
  eng::Routine AnimationMonsterHP(double maxHP, double finalHP, double startHP, float waitTime);
  eng::Routine AnimationKillMonster(float durationTime);
  eng::Routine delayedPlaySound(SoundType soundType, float time);
  eng::Routine ShowappearTalk(std::string monsterTalk);
  eng::Routine pcHitReady(float time, bool isReady, bool isClickGirl);
  eng::Routine Routine_UpdateAttackAble();

  bool GetMonsterCritical();
  // Sends the round's report once; later calls of the same round send nothing.
  void SendReport(std::string value1, std::string value2);
  // Whether the fight screen still stands; a routine of a left fight stops at its next step.
  bool OnScreen() const;
  // The turn choice of the setting with its voice and scroll position.
  void SetNextTurn(bool isClick, bool playVoice);
  void SetBestTurn(bool playVoice);
  void PlayTurnVoice();
  void StopTurnVoice();
  void ShowShieldBadge();
  eng::Object* Part(std::string_view path) const;
  RandomSource& Rand();
  // "{0}_{1}_MysteryDungeonSetNormal", "1" when missing or empty.
  static std::string AutoSetting();
  static void StoreAutoSetting(std::string_view value);

  RandomSource* random_ = nullptr;
  // Counts rounds; a report, a time-out or a counter from an earlier round does nothing.
  uint64_t round_ = 0;
  uint64_t reportedRound_ = 0;
};

namespace mystery {
// Destroys every child of `parent` (the history and reward rows).
void DestroyChildren(eng::Object& parent);
// "N0" with the large-number units.
std::string N0(int64_t n);
// The player's mystery-dungeon points.
int64_t PlayerPoints();
// The frame's scaled time in seconds.
float FrameTime();
// The attacker list "EventImage/ScrollView/WrapperGrid" of the fight screen `root`.
ScrollWrapper* GirlList(eng::Object* root);
// The widget of kind T at `path` under `root`; null (the look-up logs it) when missing.
template <class T>
T* WidgetAt(eng::Object* root, std::string_view path) {
  eng::Object* o = root != nullptr ? root->find(path) : nullptr;
  return o != nullptr ? o->get<T>() : nullptr;
}
}  // namespace mystery
