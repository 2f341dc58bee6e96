// The legend dungeon's attack round: the critical roll at the click, the wind-up and the
// hit 0.7 s later with its report, the reply, the buttons, the monster change, the auto
// switch and the choice of the attacking girl.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/legend_rules.h"
#include "game/battle/team/pvp_roster.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;
using Dungeon = GDM::LegendGirlDungeon_;
using User = playerinfo::LegendDungeonUserData;
using teambattle::SatAdd;
using teambattle::SatMul;
using teambattle::SatSub;

// Changes only the button's enabled state and leaves the object visible, unlike SetActive on the
// attack button. A missing object or Button component is ignored.
void EnableButton(eng::Object* obj, bool enabled) {
  if (obj == nullptr) return;
  if (auto* button = obj->get<eng::ui::Button>()) button->set_enabled(enabled);
}

// The '#'-separated user data holds the attack list in this field. Without a player the result is
// empty, which the list rules read as nobody having attacked yet.
std::string AttendGirl() {
  const playerinfo* p = Player();
  return p != nullptr ? std::string(net::FieldAt(p->LegendDungeonUserDatas, Idx(User::AttendGirl), '#')) : std::string();
}

// A cell of the dungeon data read as a decimal, truncated toward zero to 64 bits.
int64_t HpField(std::string_view data, size_t n) {
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  if (n >= f.size()) return 0;
  const double v = net::ReadDouble(f[n]).value_or(0);
  // The test is written so that NaN fails it too and gives 0. The bounds lie just inside the
  // 64-bit range, because casting a double beyond that range is undefined.
  if (!(v < 9.2e18 && v > -9.2e18)) return 0;
  return static_cast<int64_t>(v);
}

}  // namespace

// --- The roll ------------------------------------------------------------------------------

int32_t BattleFieldLegendDungeon::GetCritical(bool isMe) {
  // The opposing side gets a plain chance, one draw against 2500, and can only return 0 or 1. The
  // player's roll uses the girl's and team's rates and may return higher grades.
  if (!isMe) return Rand().Draw10000() < 2500 ? 1 : 0;
  const GirlObject& girl = MyTeam.GetMyTurn();
  const int32_t c = model_.SideTotal(MyTeam, girl, bossbattle::SkillKind::critical_rate);
  const int32_t f = model_.SideTotal(MyTeam, girl, bossbattle::SkillKind::finishattackspawnrate);
  return static_cast<int32_t>(bossbattle::RollCritical(Rand(), c, MyTeam.teambuff.crirate, f));
}

// --- The click -----------------------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickAttack(int32_t Index, bool isTotal) {
  // IsPlayAttack is the lock for a whole round. It is set below and cleared by the reply, a
  // failure, the reply watch or leaving, so a second click in between does nothing.
  if (IsPlayAttack) return;
  // This check runs before anything is locked, so a refusal needs no clean-up. The temporary
  // string from AttendGirl lives until the whole condition has been evaluated, which is long
  // enough for the call.
  if (!legend::MayAttackUnderListLimit(AttendGirl(), MyTeam.GetMyTurn().girlUniqueID)) {
    if (auto* messages = LivePart<ProcessButtonMessagePart>()) {
      messages->MessageBox_TextKey(false, "", "PB_TEXT_SELECTATTACKOVERUSERTITLE", "SVR_TEXT_0199", "main");
    }
    return;
  }
  Play(SoundType::SE_ButtonClick);
  // Both buttons go off before the round starts; OnAfterAttack or UpdateAttackAble decides when
  // they come back.
  ui::SetActive(Part("PvpMain/AttackButton"), false);
  EnableButton(Part("Button"), false);
  IsPlayAttack = true;
  // The round ends with its reply; one that never comes gives the buttons back.
  start_routine(ReplyWatch(++round_, isTotal));
  // Index 2 attacks through the item routine, and index 1 is the plain attack.
  if (Index == 2) {
    if (eng::Object* fx = Part("Button/PressFX")) UtilHelpers::PlayParticle(*fx);
    start_routine(pcHitStartItem(isTotal));
  } else if (Index == 1) {
    ExcuteAttack(isTotal);
  }
}

void BattleFieldLegendDungeon::ExcuteAttack(bool isTotal) {
  const int32_t c = GetCritical(true);
  // The roll is made at the click, and the team's counter is updated from it before the wind-up
  // begins. That count, not the raw roll, is what the hit and the report use.
  MyTeam.teamCriCount = bossbattle::NextCriCount(MyTeam.teamCriCount, static_cast<bossbattle::CriticalRoll>(c));
  start_routine(pcHitStart(0, MyTeam.teamCriCount, isTotal));
}

// Awaiting pcHitEnemy keeps the wind-up and the hit in one chain. With the time of 0 passed by
// ExcuteAttack, the hit lands 0.7 s after the click.
eng::Routine BattleFieldLegendDungeon::pcHitStart(float time, int32_t cricount, bool isTotal) {
  co_await eng::seconds(time);
  Play(SoundType::Voice_GirlOnAttack);
  PlayGirlLunge();
  co_await pcHitEnemy(0.7f, cricount, isTotal);
}

void BattleFieldLegendDungeon::PlayGirlLunge() {
  if (eng::Object* girl = Part("PvpMain/Girl")) {
    if (auto* move = eng::ui::find_tween<eng::ui::TweenPosition>(*girl)) {
      // The move starts 0.3 s into the wind-up, which leaves 0.4 s before the hit lands.
      move->set_delay(0.3f);
      move->play_forward();
      move->reset_to_beginning();
    }
  }
}

eng::Routine BattleFieldLegendDungeon::pcHitEnemy(float time, int32_t cricount, bool isTotal) {
  co_await eng::seconds(time);
  int32_t chain = 0, broken = 0;
  int64_t reflect = 0, poison = 0, bomb = 0;
  // Damage is worked out only now, after the wait, from the girl whose turn it is.
  // OnClickChangeGirl refuses while IsPlayAttack is set, so a portrait click cannot swap her
  // between the roll and the report.
  const int64_t damage = pchitenemy(cricount, chain, broken, reflect, poison, bomb);
  Restart(Part("PvpMain/punch_fx"));
  bossbattle::pictures::Replay(Part("PvpMain/target"), bossbattle::pictures::TweenKind::position);
  bossbattle::pictures::Replay(Part("PvpMain/target/Cat2"), bossbattle::pictures::TweenKind::color);
  // A count below 1 is a normal hit and uses the plain label; 1 and above use the critical one.
  if (cricount < 1) {
    ShowDamage(Part("PvpMain/Damage"), damage);
  } else {
    ShowDamage(Part("PvpMain/Damage2"), damage);
    // Above 1 the damage has already been halved by ReportedDamage, so the same number is shown
    // again on a second label half a second later. A hit of 1000 appears as 500 and then 500.
    if (cricount > 1) start_routine(delaycriticaldamage(0.5f, Part("PvpMain/Damage3"), damage));
  }
  playSoundDamge(DungeonType, CurSettingMonster);
  Play(SoundType::SE_HitSound);
  if (ProcessButton* ui = LiveProcessButton()) {
    // The report carries the halved number together with cricount, so whoever reads it needs both.
    // Without a live ProcessButton nothing is sent, and the round is then ended by ReplyWatch.
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(
        isTotal ? Totalpacket_type::LegendDungeonAttackTotal : Totalpacket_type::LegendDungeonAttack,
        std::to_string(Idx(DungeonType)), "1", legend::HitReport(MyTeam.GetMyTurn().girlUniqueID, damage, cricount),
        false);
  }
}

int64_t BattleFieldLegendDungeon::pchitenemy(int32_t cricount, int32_t& chainAttack, int32_t& brokenShield,
                                             int64_t& reflectdamage, int64_t& poisondamage, int64_t& bombdamage) {
  GirlObject& girl = MyTeam.GetMyTurn();
  const playerinfo* p = Player();
  const std::string data = p != nullptr ? p->LegendDungeonData : std::string();
  // The monster is rebuilt for each hit from fields 1 and 2 of the player's dungeon data, and
  // nothing is written back to that data here.
  Monster monster;
  monster.SetData(HpField(data, 1), HpField(data, 2));
  bossbattle::BossHitCall call;
  call.attackValue = girl.GetDamage();
  call.cricount = cricount;
  call.quorupcount = bossbattle::QuorumCount(MyTeam, girl.girlID);
  call.hitcount = 0;
  call.battleType = bossbattle::BattleType::Legend;
  const bossbattle::DamageOut out = model_.GetDamage(call, MyTeam, girl, monster);
  chainAttack = out.chainAttack;
  brokenShield = out.brokenShield;
  reflectdamage = out.reflectdamage;
  poisondamage = out.poisondamage;
  bombdamage = out.bombdamage;
  // Reflected damage comes off the team but cannot push it below zero: 50 HP with 80 reflected
  // gives 0. The inner max keeps the upper bound from falling under the lower one, which
  // std::clamp does not allow.
  MyTeam.CurHP = std::clamp<int64_t>(SatSub(MyTeam.CurHP, out.reflectdamage), 0, std::max<int64_t>(MyTeam.MaxHP, 0));
  // Any positive drain refills the team to its maximum, as recorded.
  const int32_t drain = model_.SideTotal(MyTeam, girl, bossbattle::SkillKind::bloodsucking_rate);
  // The drain multiplies the missing HP, so even 1 restores all of it. At 40 of 100 HP a drain of
  // 3 gives 40 + 3 * 60 = 220, which is cut to 100. The saturating helpers keep large values from
  // wrapping.
  if (drain > 0) {
    MyTeam.CurHP = std::min(SatAdd(MyTeam.CurHP, SatMul(drain, SatSub(MyTeam.MaxHP, MyTeam.CurHP))), MyTeam.MaxHP);
  }
  return legend::ReportedDamage(out.damage, cricount);
}

// --- The reply -----------------------------------------------------------------------------

void BattleFieldLegendDungeon::OnAfterAttack(std::string type, bool isTotal) {
  // The lock is released first, whatever the reply type, so an unknown type also ends the round.
  IsPlayAttack = false;
  if (type == "1" || type == "2") {
    SettingMyGirlInfo(false);
    if (ProcessButton* ui = LiveProcessButton()) {
      // After a counted hit the ranking is asked for again: the Total variant has its own,
      // otherwise the tab last chosen decides.
      const Totalpacket_type rank = isTotal                ? Totalpacket_type::LegendDungeonUserRankTotal
                                    : CurrentRankTab == 1 ? Totalpacket_type::LegendDungeonUserRank
                                                          : Totalpacket_type::LegendDungeonGuildRank;
      PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(rank, std::to_string(Idx(DungeonType)), "1", false);
    }
  } else if (type == "3") {
    // Type "3" leaves both attack buttons off, while "4" turns both on again.
    ui::SetActive(Part("PvpMain/AttackButton"), false);
    EnableButton(Part("Button"), false);
  } else if (type == "4") {
    ui::SetActive(Part("PvpMain/AttackButton"), true);
    EnableButton(Part("Button"), true);
  }
}

void BattleFieldLegendDungeon::OnAttackFailed(bool isTotal) {
  // A refused or lost report would leave the round open for good: end it and ask again.
  IsPlayAttack = false;
  // Works the buttons out afresh from the present state instead of just switching them on, since
  // the turn may be over or auto may be running.
  UpdateAttackAble(isTotal);
}

// Each attack starts one watch with its own round number. If attack 5 is answered and attack 6
// begins, the watch for 5 wakes up, sees round_ at 6 and leaves the newer round alone.
eng::Routine BattleFieldLegendDungeon::ReplyWatch(uint64_t round, bool isTotal) {
  co_await eng::seconds(kReplyWait);
  // Both tests are needed: the number rules out a later round, and the flag rules out this round
  // when it has already been answered.
  if (round != round_ || !IsPlayAttack) co_return;
  eng::log_warning("the legend dungeon attack had no reply in {} s; the attack buttons are set again", kReplyWait);
  OnAttackFailed(isTotal);
}

// The normal variant judges the end of turn for the present dungeon type, while the Total one
// needs no type.
bool BattleFieldLegendDungeon::EndOfTurn(bool isTotal) const {
  return isTotal ? MyTeam.IsEndTurnTotal() : MyTeam.IsEndTurn(Idx(DungeonType));
}

void BattleFieldLegendDungeon::UpdateAttackAble(bool isTotal) {
  // The normal auto flag hides the buttons in both variants; the Total one reads its own.
  const bool autoPlaying = isTotal ? bAutoPlayTotal : bAutoPlay;
  // With every monster dead or auto running, both buttons go off. Otherwise they are judged apart:
  // the attack button by the girls' remaining turns, the item button by whether an item can be
  // used.
  if (IsMonsterAllDie() || autoPlaying) {
    ui::SetActive(Part("PvpMain/AttackButton"), false);
    EnableButton(Part("Button"), false);
  } else {
    ui::SetActive(Part("PvpMain/AttackButton"), !EndOfTurn(isTotal));
    EnableButton(Part("Button"), IsUseableItem());
  }
  // Runs on both paths, so every call of this method also ends the current round.
  IsPlayAttack = isAutoAttacking = false;
}

eng::Routine BattleFieldLegendDungeon::Routine_UpdateAttackAble(bool isTotal) {
  co_await eng::seconds(0.3f);
  UpdateAttackAble(isTotal);
}

// Waits 0.5 s, swaps the picture and name, and then starts the button update as a routine of its
// own. The buttons are therefore set about 0.8 s after the start and the monster's voice follows
// at about 1 s.
eng::Routine BattleFieldLegendDungeon::Routine_MonsterChange(bool isTotal) {
  co_await eng::seconds(0.5f);
  OnKillCheckMonsterIndex = CurSettingMonster;
  const int32_t kind = Idx(DungeonType);
  std::string picture, name;
  // Indexes 0 to 2 each have their own picture and name columns. Any other index leaves both texts
  // empty, and they are still passed on below.
  switch (CurSettingMonster) {
    case 0: picture = GDM::LegendGirlDungeon(kind, Dungeon::Mon1IMG), name = GDM::GetLegendGirlDungeonTextData(kind, Idx(Dungeon::Mon1Name)); break;
    case 1: picture = GDM::LegendGirlDungeon(kind, Dungeon::Mon2IMG), name = GDM::GetLegendGirlDungeonTextData(kind, Idx(Dungeon::Mon2Name)); break;
    case 2: picture = GDM::LegendGirlDungeon(kind, Dungeon::Mon3IMG), name = GDM::GetLegendGirlDungeonTextData(kind, Idx(Dungeon::Mon3Name)); break;
    default: break;
  }
  bossbattle::pictures::SetMonsterPicture(Part("PvpMain/target/Cat2"), picture);
  SetLabel(Part("PvpMain/MonsterName"), name);
  bossbattle::pictures::PlayPosition(Part("PvpMain/target/Cat2"), false);
  start_routine(Routine_UpdateAttackAble(isTotal));
  UpdateHP();
  co_await eng::seconds(0.5f);
  playSoundComment(DungeonType, CurSettingMonster);
  ScheduleBossComment();
}

// --- Auto and the girl choice --------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickAuto(bool isTotal) {
  // Once the turn is over the click is ignored in both directions, so auto can be neither started
  // nor stopped from here.
  if (EndOfTurn(isTotal)) return;
  bool& flag = isTotal ? bAutoPlayTotal : bAutoPlay;
  // The flag is flipped before the label is set, so the text shows the new state.
  flag = !flag;
  SetLabel(Part("PvpMain/ButtonAuto/AutoText"), ui::Text(flag ? "BTF_TEXT_0002" : "BTF_TEXT_0003"));
}

void BattleFieldLegendDungeon::OnClickGirlPortrait(eng::Object& /*obj*/, int32_t Index) {
  // The portrait reads the auto flag of the variant on screen.
  const bool autoPlaying = DungeonType == Type::GirlClassEX ? bAutoPlayTotal : bAutoPlay;
  // The range check has to stay here, because OnClickChangeGirl passes the index on without
  // testing it.
  if (Index < 0 || static_cast<size_t>(Index) >= MyTeam.girlObjects.size() || autoPlaying) return;
  Play(SoundType::SE_ButtonClick);
  OnClickChangeGirl(Index);
}

void BattleFieldLegendDungeon::OnClickChangeGirl(int32_t index) {
  // Refuses a change during a round, to the girl already chosen, or to one who cannot attack.
  if (IsPlayAttack || index == MyTeam.lastAttackIndex || !MyTeam.GetGirlObject(index).IsAttackAble()) return;
  // Both indexes move together; the next click compares against lastAttackIndex to spot a repeated
  // choice.
  MyTeam.lastAttackIndex = MyTeam.TurnIdex = index;
  SettingMyGirlInfo(false);
}

void BattleFieldLegendDungeon::OnClickExit() {
  bossbattle::screen::StopTurnVoice(MyTeam);
  CurrentAttackItem = PlayerGoodsKinds::goodsType::none;
  IsPlayAttack = bAutoPlay = bAutoPlayTotal = isAutoAttacking = false;
  // Leaving stops the one-kill's reply watch below; a one-kill left unanswered must not
  // block the next visit.
  isOneKilling = false;
  OnKillCount = 0;
  CurrentRankTab = 1;
  // No monster is set any more: -1 matches no case in Routine_MonsterChange, and the voice lookup
  // in the legend rules gives no sound for it.
  CurSettingMonster = -1;
  cancel_invoke("UpdateBossComment");
  // Leaving mid-round: the wind-up, the hit and its report must not run on a closed pane.
  stop_all_routines();
  // Closing comes last, once the flags are reset and the routines have stopped.
  if (ProcessButton* ui = LiveProcessButton()) LinksAboveBattle().CloseLegendGirlDungeon(*ui);
}
