// One round of the mystery dungeon: the turn girl's lunge and hit, the points it earns, the
// monster's hit back and the points it costs, then the one report of the round.
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/mystery_power.h"
#include "game/battle/team/pvp_roster.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using mystery::FrameTime;
using mystery::N0;
using mystery::PlayerPoints;
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;
using Int = playerinfo::ST_characterdata_int;

// A tween of `obj` from its beginning after `delay` (the dungeon's replays hold back 0.3 s).
template <class T>
void Replay(eng::Object* obj, std::optional<float> delay = std::nullopt) {
  auto* t = obj != nullptr ? eng::ui::find_tween<T>(*obj) : nullptr;
  if (t == nullptr) return;
  // Without a delay argument the tween keeps the delay it already has.
  if (delay) t->set_delay(*delay);
  t->play_forward();
  t->reset_to_beginning();
}

void PlayCell(int32_t monsterID, MCol col) {
  // A sound number read from the table is played as it stands; an empty cell plays nothing.
  if (const std::optional<int32_t> n = net::ReadInt32(GDM::MysteryDungeonMonsterTemplate(monsterID, col))) {
    Play(static_cast<SoundType>(*n));
  }
}

}  // namespace

void battlefieldMysteryDungeon::OnClickAttack(int32_t /*Index*/) {
  // IsPlayAttack bars a second click while a round is under way.
  if (IsPlayAttack) return;
  Play(SoundType::SE_ButtonClick);
  ui::SetActive(Part("EventImage/AttackButton"), false);
  IsPlayAttack = true;
  // The new number lets SendReport send once more and makes a ReplyWatch left from an earlier
  // round end without effect.
  ++round_;
  start_routine(pcHitStart(0, 0));
}

// Starts a round without testing or setting IsPlayAttack and without touching the button, so the
// caller must see to it that no other round is running.
void battlefieldMysteryDungeon::ExcuteAttack() {
  ++round_;
  start_routine(pcHitStart(0, 0));
}

eng::Routine battlefieldMysteryDungeon::pcHitStart(float time, int32_t /*cricount*/) {
  co_await eng::seconds(time);
  // The fight may be left during a wait, so the routines test the screen again after resuming,
  // before they touch its objects or change the battle.
  if (!OnScreen()) co_return;
  // A girl's hit is never critical, whatever the round was started with.
  const int32_t cricount = 0;
  Play(SoundType::Voice_GirlOnAttack);
  Replay<eng::ui::TweenPosition>(Part("EventImage/GirlState/GirlAttack/GirlDamage/GirlBack/Girl"), 0.3f);
  // Both counts are read before pcHitEnemy runs GirlHit, which changes the buffs. The notice shows
  // the smaller one: a chain of 3 against 2 shields reads 2.
  const int32_t chain = MyTeam.GetMyTurn().girlBuff.MysteryDungeonRaidChainAttack;
  const int32_t shields = monster.teambuff.raidShieldCount;
  if (chain > 0 && shields > 0) {
    eng::Object* notice = Part("EventImage/AttactEffectText");
    SetLabel(notice, std::to_string(std::min(chain, shields)) + ui::Text("BF_MYSTERYDUNGEON_BROKENRAIDSHIELD"));
    Replay<eng::ui::TweenScale>(notice, 0.3f);
    Replay<eng::ui::TweenAlpha>(notice, 0.3f);
  }
  co_await pcHitEnemy(0.7f, cricount);
}

eng::Routine battlefieldMysteryDungeon::pcHitEnemy(float time, int32_t /*cricount*/) {
  co_await eng::seconds(time);
  playerinfo* p = Player();
  if (!OnScreen() || p == nullptr) co_return;
  // Called once a round, as it changes buffs and the team's HP. The monster's HP is still the
  // value from before the hit.
  int64_t damage = mystery::GirlHit(*p, MyTeam, monster).damage;
  Play(SoundType::SE_HitSound);
  PlayCell(monster.monsterID, MCol::monsterDefendSound);
  // Overkill does not count: 900 damage on 600 HP becomes 600, and the bar, the points and the
  // report all use that.
  damage = std::min(damage, monster.CurHP);
  const int64_t left = monster.CurHP - damage;
  if (auto* bar = mystery::WidgetAt<eng::ui::ProgressBar>(DungeonObj.get(), "EventImage/HP/Gage")) {
    bar->set_value(mystery::Fill(static_cast<double>(left), static_cast<double>(monster.MaxHP)));
  }
  start_routine(AnimationMonsterHP(static_cast<double>(monster.MaxHP), static_cast<double>(left),
                                   static_cast<double>(monster.CurHP), 0));
  Restart(Part("EventImage/punch_fx"));
  Replay<eng::ui::TweenPosition>(Part("EventImage/target/Cat2"));
  Replay<eng::ui::TweenColor>(Part("EventImage/target/Cat2"));
  eng::Object* number = Part("EventImage/Damage");
  SetLabel(number, "-" + N0(damage));
  Replay<eng::ui::TweenPosition>(number);
  Replay<eng::ui::TweenAlpha>(number);
  const std::string hitRecord = mystery::HitRecord(MyTeam.GetMyTurn().girlUniqueID, damage);
  // The count takes about 0.3 s and runs beside the rest of the round. The monster's count starts
  // some 1.6 s later and reads the currentPoint this one writes.
  start_routine(AnimationGirlAttackPoint(0, damage));
  // After the clamp, damage equal to CurHP means the monster is finished, so it does not hit back.
  // The test relies on CurHP from before the hit: if 600 of 1000 had already been taken off, 600 <
  // 400 would fail and a living monster would pass for beaten.
  if (damage < monster.CurHP) {
    start_routine(enemyHitStart(0.7f, hitRecord));
  } else {
    start_routine(RoutineAfterAttack(1.0f, hitRecord));
  }
}

eng::Routine battlefieldMysteryDungeon::AnimationGirlAttackPoint(float time, int64_t damageText) {
  // A screen that is not up yet gets one frame of grace before the count is given up.
  if (!OnScreen()) co_await eng::next_frame();
  if (!OnScreen()) co_return;
  eng::Object* label = Part("MysteryDungeonPoint/MysteryDungeonPointScore");
  SetLabel(label, N0(PlayerPoints()));
  const int64_t start = PlayerPoints();
  const int64_t hitPoint = net::Int64Or(GDM::MysteryDungeonMonsterTemplate(monster.monsterID, MCol::MonsterHitPoint));
  // With 2000 maximum HP and a hit value of 100, 500 damage earns 500 / 2000 x 100 = 25 points.
  const int64_t end = teambattle::SatAdd(start, mystery::EarnedPoints(damageText, monster.MaxHP, hitPoint));
  co_await eng::seconds(time);
  float elapsed = 0;
  while (OnScreen()) {
    // doubleLerp clamps t to 1, so the value settles on the end and the loop stops even when a
    // long frame overshoots 0.3 s. A hit that earns nothing ends on the first pass.
    const double value = mystery::doubleLerp(static_cast<double>(start), static_cast<double>(end), elapsed / 0.3);
    SetLabel(Part("MysteryDungeonPoint/MysteryDungeonPointScore"), N0(combat::TruncLong(value)));
    elapsed += FrameTime();
    if (value >= static_cast<double>(end)) {
      // The total is stored only when the count finishes; leaving the screen midway keeps the old
      // points.
      mysteryDungeonUserData.currentPoint = combat::TruncLong(value);
      co_return;
    }
    co_await eng::next_frame();
  }
}

// The record is taken by value because the routine outlives the one that started it.
eng::Routine battlefieldMysteryDungeon::enemyHitStart(float time, std::string pcHitData) {
  co_await eng::seconds(time);
  if (!OnScreen()) co_return;
  // The critical is drawn once here and handed on, so the whole hit rests on a single draw.
  const int32_t criCount = GetMonsterCritical() ? 1 : 0;
  PlayCell(monster.monsterID, MCol::monsterAttackSound);
  Replay<eng::ui::TweenPosition>(Part("EventImage/target"), 0.3f);
  co_await EnemyHitPC(0.7f, std::move(pcHitData), criCount);
}

bool battlefieldMysteryDungeon::GetMonsterCritical() {
  const int32_t skillRate = PlayerinfoCombat::getskilldatasvalue(monster.monsterSkill, combat::SkillKind::critical_rate, 0);
  // A skill rate of 500 and a team rate of 300 make 2800 of 10000, a chance of 28 percent. Each
  // call uses up a draw, so asking again may answer differently.
  return mystery::MonsterCritical(Rand(), skillRate, monster.teambuff.crirate);
}

eng::Routine battlefieldMysteryDungeon::EnemyHitPC(float time, std::string pcHitData, int32_t criCount) {
  co_await eng::seconds(time);
  if (!OnScreen()) co_return;
  // The hit is settled before the short pause below; the damage number only appears after it.
  const int64_t damage = mystery::MonsterHit(MyTeam, monster, criCount).damage;
  Restart(Part("EventImage/punch_fx_girl"));
  Play(SoundType::SE_HitSound);
  Play(SoundType::Voice_GirlOnDamage);
  co_await eng::seconds(0.2f);
  if (!OnScreen()) co_return;
  Replay<eng::ui::TweenColor>(Part("EventImage/target/Cat2"));
  eng::Object* number = Part("EventImage/GirlState/Damage");
  ui::SetActive(number, true);
  SetLabel(number, "-" + N0(damage));
  Replay<eng::ui::TweenPosition>(number);
  Replay<eng::ui::TweenAlpha>(number);
  start_routine(AnimationMonsterAttackPoint(0, damage, std::move(pcHitData), mystery::MonsterHitRecord(monster, damage)));
}

eng::Routine battlefieldMysteryDungeon::AnimationMonsterAttackPoint(float time, int64_t damageText, std::string pcHitData,
                                                                    std::string sendData) {
  if (!OnScreen()) co_await eng::next_frame();
  if (!OnScreen()) co_return;
  SetLabel(Part("MysteryDungeonPoint/MysteryDungeonPointScore"), N0(PlayerPoints()));
  const int64_t start = mysteryDungeonUserData.currentPoint;
  // The monster's damage is taken from the points one for one, without the share of maximum HP
  // that the girl's hit goes through.
  const int64_t end = teambattle::SatSub(start, damageText);
  co_await eng::seconds(time);
  float elapsed = 0;
  while (OnScreen()) {
    // The ends are swapped and t runs from 1 down to 0. From 1000 points with 400 damage the label
    // starts at 1000, shows 800 after 0.15 s and lands exactly on 600, which the test below needs
    // to stop.
    const double value = mystery::doubleLerp(static_cast<double>(end), static_cast<double>(start), 1.0 - elapsed / 0.3);
    SetLabel(Part("MysteryDungeonPoint/MysteryDungeonPointScore"), N0(combat::TruncLong(value)));
    elapsed += FrameTime();
    if (value <= static_cast<double>(end)) {
      // The report goes out only once the count has ended, so a fight left midway sends none. The
      // attack count becomes the fourth field after monster id, index and damage.
      SendReport(std::move(pcHitData), sendData + "#" + std::to_string(Boss_attack_Count));
      co_return;
    }
    co_await eng::next_frame();
  }
}

eng::Routine battlefieldMysteryDungeon::RoutineAfterAttack(float time, std::string sendData) {
  co_await eng::seconds(time);
  if (!OnScreen()) co_return;
  // The same four fields as after a monster's hit, with damage 0 since it did not strike: id 12,
  // index 3 and one attack give 12#3#0#1.
  SendReport(std::move(sendData),
             std::to_string(monster.monsterID) + "#" + monster.monsterIndex + "#0#" + std::to_string(Boss_attack_Count));
}

void battlefieldMysteryDungeon::SendReport(std::string value1, std::string value2) {
  ProcessButton* ui = LiveProcessButton();
  // One report a round; a left fight's routines stop before they get here.
  if (ui == nullptr || !OnScreen() || reportedRound_ == round_) return;
  // Marked before sending, so a second call in the same round returns at the test above.
  reportedRound_ = round_;
  PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::MysteryDungeonAttackMonster, std::move(value1),
                                                       std::move(value2), false);
  // Both callers have already written the count into value2, so clearing it here does not alter
  // this report.
  Boss_attack_Count = 0;
  start_routine(ReplyWatch(round_));
}

eng::Routine battlefieldMysteryDungeon::ReplyWatch(uint64_t round) {
  co_await eng::seconds(kReplyWait);
  // A watch for round 4 does nothing once round 5 has begun or IsPlayAttack has been cleared.
  // Without the round test it could break into a later attack.
  if (round != round_ || !IsPlayAttack) co_return;
  eng::log_warning("the mystery dungeon attack had no reply in {} s; the attack button is given back", kReplyWait);
  OnAttackFailed();
}
