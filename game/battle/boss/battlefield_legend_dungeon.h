#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/handlers.h"
#include "engine/ui/object_ref.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/boss_roster.h"
#include "game/data/columns/battle_columns.h"
#include "game/data/player/goods_kinds.h"

class RandomSource;
namespace eng {
class Object;
}

// The legend girl dungeon: the girls a dungeon type admits tap-attack a row of three
// monsters whose HP the server keeps; each hit is reported with one request and the reply's
// records move the dungeon on. One long-lived object of the game stage: the world map asks
// it off-screen whether attacks are left, and a fight screen exists while `DungeonObj` is
// set. The normal types (`Init`) and GirlClassEX (`InitTotal`) share every operation; the
// Total twins differ where their names say.
class BattleFieldLegendDungeon : public eng::Behaviour {
 public:
  using Type = BattleColumns::LegendlDungeonType;
  using GirlObject = bossbattle::GirlObject;
  using Monster = bossbattle::Monster;

  // The boss battles' team with the legend dungeon's turn and availability rules.
  struct Team : bossbattle::Team {
    // The girls of (sorting power, unique index) pairs, their team buff, damage and the
    // illustration of the last girl computed. Total: one attack each, bonus by class.
    void SetGirlData(const std::vector<std::pair<int64_t, int32_t>>& girlList, int32_t compareGroup,
                     int32_t DungeonType);
    void SetGirlDataTotal(const std::vector<std::pair<int64_t, int32_t>>& girlList, std::string_view compareClassIndex);
    void SetBaseTurn() { setbestturn(); }
    // The next girl who may attack (a girl with attacks left keeps the turn); the playing
    // voice stops and, with `PlayVoice`, hers starts.
    void SetNextTurn(bool PlayVoice);
    void SetItemBuffRate(int32_t BuffRate);
    // No attack left in the open battle, from `playerinfo::LegendDungeonUserDatas`.
    bool IsEndTurn(int32_t dungeonType) const;
    bool IsEndTurnTotal() const;
    // No attack left off-screen, from the world map's stored user data of `Type`.
    bool IsEndTurnForRedPoint(int32_t Type, bool total) const;
    bool IsAttackAbleRedPoint(int32_t girlID, std::string_view attackGirls, int32_t DungeonType, bool total) const;
  };

  static inline eng::Handle<BattleFieldLegendDungeon> Instance;
  // The stage's one object, made on first use; null without a stage.
  static BattleFieldLegendDungeon* Ensure();

  eng::Handle<eng::Object> DungeonObj;
  eng::Handle<eng::Object> DungeonStoreObj;
  eng::Handle<eng::Object> RankRewardObj;
  Type DungeonType = Type::None;
  Type ExternalShopDungeonType = Type::None;
  PlayerGoodsKinds::goodsType CurrentAttackItem = PlayerGoodsKinds::goodsType::none;
  Team MyTeam;
  std::map<Type, Team> MyTeamForReddot;
  bool IsPlayAttack = false;
  int32_t CurrentRankTab = 1;
  int32_t CurSettingMonster = -1;
  bool bAutoPlay = false, bAutoPlayTotal = false;
  bool isAutoAttacking = false;
  std::map<int32_t, std::string> attackDict;
  std::list<std::string> attackList;
  int32_t isEndActionFlag = 0, totalAttackPre = 0;
  bool isOneKilling = false;
  int32_t OnKillCount = 0;
  float nexttime = 0.7f;
  bool sendOneKillPacket = false;
  std::list<std::string> BuyItemCheckIndex;
  bool IsChoiceAttackItem = false;
  int32_t OnKillCheckMonsterIndex = 0;

  // How long a hit waits for the reply to its report before the round ends without it.
  static constexpr float kReplyWait = 30.0f;

  // The critical draws; the game's source unless a test gives one.
  void SetRandom(RandomSource* random) { random_ = random; }

  // --- Set-up ---
  void Init(eng::Object* obj, Type type, bool IsEnterTime);
  void InitTotal(eng::Object* obj, Type type, bool IsEnterTime);
  Type getDungeonType() const { return DungeonType; }
  static int32_t GetAddStatUp(int32_t girlID, int32_t girlIndex);
  static bool IsMonsterAllDie();
  void SetBattleField(bool IsEnterTime);
  void SetBattleFieldTotal(bool IsEnterTime);
  void AutoPlay();
  void AutoPlayTotal();

  // --- Reply updates ---
  void UpdateUserData();
  void UpdateUserDataTotal();
  void UpdateDungeonData();
  void UpdateDungeonDataTotal();
  void SettingMyGirlInfo(bool bReady);

  // --- The round ---
  int32_t GetCritical(bool isMe);
  void OnClickAttack(int32_t Index, bool isTotal);
  void ExcuteAttack(bool isTotal);
  // The damage of one hit of the turn girl; the out values are the formula's.
  int64_t pchitenemy(int32_t cricount, int32_t& chainAttack, int32_t& brokenShield, int64_t& reflectdamage,
                     int64_t& poisondamage, int64_t& bombdamage);
  void OnAfterAttack(std::string type, bool isTotal);
  // A refused or lost report: the round ends and the buttons are set again.
  void OnAttackFailed(bool isTotal);
  void UpdateAttackAble(bool isTotal);
  void OnClickAuto(bool isTotal);
  void OnClickGirlPortrait(eng::Object& obj, int32_t Index);
  void OnClickChangeGirl(int32_t index);
  void OnClickExit();

  // --- Presentation ---
  void UpdateHP();
  void playSoundComment(Type dungeonType, int32_t soundType);
  void playSoundDamge(Type dungeonType, int32_t soundType);
  void playSoundDeath(Type dungeonType, int32_t soundType);
  void UpdateBossComment();
  void UpdateDungeonTimer();
  void OnRefreshGirlPortrait(eng::Object& obj, int32_t Index);
  void ShowRewardPopup(int32_t rewardType, int32_t rewardValue);

  // --- Availability ---
  // Rebuilds the team of `Type` off-screen into `MyTeamForReddot` and answers for it.
  bool IsEndTurn(int32_t Type, bool total);
  bool IsUseableItem() const;
  bool IsUseableItemForRedPoint(int32_t Type) const;

  // --- Attack items and the one-kill ---
  // "BtnAll": every usable attack item in one request; nothing while an attack or a
  // one-kill runs or before the user data chose an item.
  void OnClickAttackitemAll(bool isTotal);
  // Start the item attack or the use-all without any check or button change.
  void ExcuteAttackItem(bool isTotal);
  void ExcuteAttackItemAll(bool isTotal);
  // Enables or disables every button of the pane; the shown state stays.
  void ButtonAction(bool flag);
  // The one-kill on the last monster: every attack left is computed at the click, shown as
  // a fast run of hits and reported once.
  void OnClickAOnKill();
  void OnClickAOnKillTotal();
  // The one-kill's reply; `type` is not read.
  void OnAfterAllAttack(std::string type, bool isTotal);
  // How long a one-kill report waits for its reply before the one-kill is given up.
  static constexpr float kOneKillReplyWait = 30.0f;

  // --- Stores ---
  void UpdateItemStore(int32_t type);
  void OpenItemStore(int32_t dungeonIndex);
  void OnClickOpenShop(int32_t Type);
  void OnClickCloseShop(int32_t Type);
  void OnClickCheckItem(eng::ui::ObjectRef obj, int32_t Item);
  void OnClickBuyItem(int32_t Type, int32_t Item);
  void OnClickBuyAllitem();
  void OnClickBuyAllitemOK();
  void OnClickBuyExternalShopItem(int32_t Type, int32_t Item);
  void OnClickCloseExternalShop();

  // --- Ranks, rank rewards and the screen's controls ---
  void OnClickRank(int32_t Type, bool isTotal);
  void OpenRankRewardWindow();
  void OpenRankRewardWindowTotal();
  void OpenRankRewardWindowOutside(int32_t type);
  void OnClickRankReward(int32_t tab, bool rewardOnly, Type dungeonIndex);
  // `tab` 1 solo, 2 guild; `None` stands for the open battle's type.
  void UpdateRankReward(int32_t tab, Type dungeonIndex);
  void CloseRankRewardWindow();
  void CloseRankRewardWindowOutside();
  void OnClickExplain(bool Active, Type type);

  static void bind_handlers(eng::ui::Handlers<BattleFieldLegendDungeon>& t);

 protected:
  void on_create() override;
  void on_destroy() override;
  void on_update() override;

 private:
  // Each girl's skills prepared once for the battle, not on every roll and hit.
  bossbattle::LiveBossModel model_;
  eng::Routine pcHitStart(float time, int32_t cricount, bool isTotal);
  eng::Routine pcHitEnemy(float time, int32_t cricount, bool isTotal);
  eng::Routine pcHitStartItem(bool isTotal);
  eng::Routine pcHitStartItemAll(bool isTotal);
  void PlayItemSound(int32_t item);
  void PlayItemEffect(int32_t item);
  void OneKill(bool isTotal);
  eng::Routine pcHitEnemyOneKillFixed(float time, bool isTotal, int64_t damagetext, int32_t cricount);
  eng::Routine sendOnekillPacket(float time);
  eng::Routine sendOnekillPacketTotal(float time);
  eng::Routine SendOneKill(float time, bool isTotal);
  eng::Routine OneKillWatch(uint64_t sequence, bool isTotal);
  // The event store's marks as the settings key holds them.
  std::string CheckedItemsText() const;
  void StoreHeader(eng::Object* panel, int32_t type);
  void DrawEquipment(eng::Object* product, int32_t type, int32_t item, bool external);
  // A fresh rank-reward window from `templateName` in place of an open one; null without it.
  eng::Object* NewRankRewardWindow(std::string_view templateName);
  // The in-battle window: click sound, press effect, its close bound and on the back key.
  eng::Object* OpenInBattleRankRewardWindow();
  // The attacking girl's lunge: her position tween replayed after 0.3 s.
  void PlayGirlLunge();
  eng::Routine Routine_UpdateAttackAble(bool isTotal);
  eng::Routine Routine_MonsterChange(bool isTotal);
  eng::Routine delaycriticaldamage(float time, eng::Handle<eng::Object> obj, int64_t damage);
  eng::Routine delaycriticaleffect(float time, eng::Handle<eng::Object> obj, bool flag);
  eng::Routine RoutineShowRewardPopup();
  eng::Routine ReplyWatch(uint64_t round, bool isTotal);

  // Steps 1 to 6 of the entry: the pane, the type and the girl team with its HP and turn.
  void BuildTeam(eng::Object* obj, Type type, bool total);
  void SetUp(eng::Object* obj, Type type, bool IsEnterTime, bool total);
  // Every team girl's marks again from the attack list (`UpdateData` / `UpdateDataTotal`).
  void RefreshGirlMarks(bool total);
  void SetBattleFieldFor(bool IsEnterTime, bool total);
  void AutoPlayFor(bool total);
  void UpdateUserDataFor(bool total);
  void UpdateDungeonDataFor(bool total);
  bool EndOfTurn(bool isTotal) const;
  void ShowAttackButtons(bool attack, bool item);
  void ScheduleBossComment();
  void ShowDamage(eng::Object* label, int64_t damage);
  void HideCloseWindowLook();
  // The pane while the entry window is closed.
  void ShowClosedWindowLook();
  eng::Object* Part(std::string_view path) const;
  RandomSource& Rand();

  RandomSource* random_ = nullptr;
  // Counts hits; a reply watch of an earlier hit does nothing.
  uint64_t round_ = 0;
  // Counts one-kills; a reply watch of an earlier one does nothing.
  uint64_t oneKillSequence_ = 0;
};
