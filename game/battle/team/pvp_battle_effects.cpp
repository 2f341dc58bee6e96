// What a hit shows on the PvP battle screen beyond its HP: the attacker's look and line,
// the damage numbers, the marks and shields, the torn costume and the defender's line.
#include <fmt/format.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/pvp_battle_parts.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/random_source.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/ui_text.h"

namespace teambattle {

// Shared with the named effect operations below, in this file only.
namespace {

// The damage amounts drawn here go through this one formatter, except the enemy's normal hit in
// OnHitShown. The pass and bleed counts are plain numbers.
std::string Num(int64_t n) { return ProcessButtonHelpersPart::GetOverNumString(n, 0, "N0"); }

// Play forward, then back to the start: the tween runs again from its beginning.
void RestartTweens(eng::Object* obj) {
  // Callers hand in the result of find() directly, so a node the screen lacks must end here
  // quietly.
  if (obj == nullptr) return;
  for (size_t i = 0; i < obj->component_count(); ++i) {
    // The cast picks out the tweens of every kind among the object's own components. Children are
    // not visited, so an animated child needs a call of its own.
    if (auto* t = dynamic_cast<eng::ui::Tween*>(obj->component(i)); t != nullptr && t->alive()) {
      t->play_forward();
      t->reset_to_beginning();
    }
  }
}

// Off and on again, so its effect starts over.
void Replay(eng::Object* obj) {
  ui::SetActive(obj, false);
  ui::SetActive(obj, true);
}

std::string Line(std::string_view prefix, int32_t first, int32_t count) {
  // Two-digit padding is part of the text key: first 1 with a draw of 0 gives BF_ATTACK_TALK_01.
  // With draws below count the later spans of the callers meet without overlapping: 20 + 9 = 29
  // and 29 + 9 = 38.
  return ui::Text(fmt::format("{}{:02}", prefix, first + GameRandom().Range(0, count)));
}

// The result is the first part of node paths under the battle screen, so these spellings must
// match the node names there.
std::string Side(bool mine) { return mine ? "PC" : "Enemy"; }

}  // namespace

std::string hitmentrandom() { return Line("BF_ATTACK_TALK_", 1, 10); }
std::string CriticalHitmentrandom() { return Line("BF_ATTACK_TALK_", 20, 9); }
std::string behitCriticalmentrandom() { return Line("BF_ATTACK_TALK_", 29, 9); }
std::string behitmentrandom() { return Line("BF_ATTACK_TALK_", 38, 5); }

// `mine` tells whether my team is the attacker, so the defender is the other side. A `cricount`
// below 1 is a normal hit, 1 a critical, and more than 1 a stronger critical with a second number
// and effect in OnHitShown.
void PvpScreenHost::OnHitStart(bool mine, int32_t cricount) {
  eng::Object* screen = owner_.PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = Side(mine);
  if (cricount < 1) {
    Say(mine, hitmentrandom(), 0.5f, 0);
  } else {
    // The two attack effects sit at different depths, under "PC/Girl" for me but directly under
    // "Enemy" for the opponent, so Side() cannot build this path.
    ui::ShowAt(screen, mine ? "PC/Girl/AttackEffect" : "Enemy/AttackEffect", true);
    eng::Object* critical = screen->find(side + "/critical");
    Replay(critical);
    // The text depends on the exact count: 1000 gives BTF_TEXT_0035, 1 gives BTF_TEXT_0005, and
    // other criticals, such as 2, give BTF_TEXT_0004.
    ui::SetLabelAt(critical, "",
                   ui::Text(cricount == 1000 ? "BTF_TEXT_0035" : cricount == 1 ? "BTF_TEXT_0005" : "BTF_TEXT_0004"));
    RestartTweens(critical);
    Say(mine, CriticalHitmentrandom(), 0.5f, cricount);
  }
  SoundManager::Instance().Play(SoundType::Voice_GirlOnAttack);
  const std::string defender = Side(!mine);
  // The poison and bomb numbers of OnHitShown are children of the defender's Skill node, so it is
  // opened first. The red and plain numbers under it are closed so that none from an earlier hit
  // stays up.
  ui::ShowAt(screen, defender + "/Skill", true);
  ui::ShowAt(screen, defender + "/Skill/DamageRed", false);
  ui::ShowAt(screen, defender + "/Skill/DamageRed2", false);
  ui::ShowAt(screen, defender + "/Skill/Damage", false);
}

// Draws a hit whose amounts are already worked out: `shown` is the main number and `out` carries
// the reflect, poison and bomb amounts. No HP changes here, but a critical does advance the
// NudeStep of the girl who was hit, so calling this twice for one hit would tear the costume
// twice.
void PvpScreenHost::OnHitShown(bool mine, int32_t cricount, int64_t shown, const DamageOut& out) {
  eng::Object* screen = owner_.PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string attacker = Side(mine);
  const std::string defender = Side(!mine);
  // The girl pictures sit under "Enemy/Girl" for the opponent and "PC/Girl" for me; the
  // enemy's normal number is plain digits.
  const std::string girl = defender + "/Girl";
  // An enemy's normal hit of 12345 reads "-12345", while my hits and the enemy's criticals take
  // the format of Num.
  const std::string text = "-" + (cricount < 1 && !mine ? std::to_string(shown) : Num(shown));
  eng::Object* number = screen->find(girl + (cricount < 1 ? "/Damage" : "/Damage2"));
  ui::SetLabelAt(number, "", text);
  RestartTweens(number);
  // The second number appears half a second after the first. It travels as a handle because the
  // screen can be destroyed during that wait.
  if (cricount > 1) owner_.delaycriticaldamage(0.5f, eng::Handle<eng::Object>(screen->find(girl + "/Damage3")), shown);
  eng::Object* reflect = screen->find(attacker + "/Girl/Damage");
  // The sign picks the text and zero shows nothing. The number goes on the attacker's own picture,
  // not the defender's.
  if (out.reflectdamage >= 1) {
    ui::SetLabelAt(reflect, "", ui::Text("BTF_TEXT_0010") + Num(out.reflectdamage));
    RestartTweens(reflect);
  } else if (out.reflectdamage < 0) {
    // An amount of -300 is drawn as 300, since the text already tells the direction. A plain unary
    // minus would overflow on the lowest value of a signed type.
    ui::SetLabelAt(reflect, "", ui::Text("BTF_TEXT_0011") + Num(SatSub(0, out.reflectdamage)));
    RestartTweens(reflect);
  }
  if (out.poisondamage > 0) {
    eng::Object* green = screen->find(defender + "/Skill/DamageGreen");
    Replay(green);
    ui::SetLabelAt(green, "", "-" + Num(out.poisondamage));
    RestartTweens(green);
  }
  if (out.bombdamage > 0) {
    eng::Object* red = screen->find(defender + "/Skill/DamageRed");
    Replay(red);
    ui::SetLabelAt(red, "", "-" + Num(out.bombdamage));
  }
  // Held by reference because NudeStep is written through it below. The team hit is the one that
  // is not attacking.
  Team& hit = mine ? owner_.kernel().EnemyTeam : owner_.kernel().MyTeam;
  if (cricount < 1) {
    Replay(screen->find(mine ? "Enemy/Girl/P_Attack01" : "PC/P_Attack01"));
  } else {
    GirlObject& g = hit.GetMyTurn();
    const int32_t before = g.NudeStep;
    // A critical moves the step by 1, a stronger one by 2, and 3 is the end. From 2, a stronger
    // critical gives min(3, 4) = 3, which counts as a change; from 3 it stays 3, so `before` is
    // equal and the cloth effect is told that nothing moved.
    g.NudeStep = std::min(3, g.NudeStep + (cricount > 1 ? 2 : 1));
    if (mine) {
      owner_.ClothEffect_enemy(g.NudeStep == before);
    } else {
      owner_.ClothEffect_pc(g.NudeStep == before);
    }
    Replay(screen->find(mine ? "Enemy/Girl/P_Attack01_S_Cri" : "PC/P_Attack01_S_Cri"));
    if (cricount > 1) {
      eng::Handle<eng::Object> second(screen->find(mine ? "Enemy/Girl/P_Attack01_S_Cri2" : "PC/P_Attack01_S_Cri2"));
      // Off and then on is a delayed Replay of the second effect. Both calls have the same delay,
      // so they must run in the order they are queued; the other way round would leave the effect
      // hidden.
      owner_.delaycriticaleffect(0.5f, second, false);
      owner_.delaycriticaleffect(0.5f, second, true);
    }
  }
  // The defender answers with an ordinary line even on a critical. If the costume step moved,
  // ClothEffect replaces it after 0.7 seconds with a critical line.
  Say(!mine, behitmentrandom(), 0.5f, cricount);
  SoundManager::Instance().Play(SoundType::Voice_GirlOnDamage);
  SoundManager::Instance().Play(SoundType::SE_HitSound);
  // Both sides are closed without asking who attacked, which undoes whichever one OnHitStart
  // opened.
  ui::ShowAt(screen, "PC/Girl/AttackEffect", false);
  ui::ShowAt(screen, "Enemy/AttackEffect", false);
}

void PvpScreenHost::Say(bool isMyTeam, const std::string& desc, float time, int32_t cricount) {
  if (isMyTeam) {
    owner_.MyTalk(desc, time, cricount);
  } else {
    owner_.EnemyTalk(desc, time, cricount);
  }
}

// The show call updates the count and restarts the tweens. With `closeAfter` the mark is hidden
// one second later, which leaves the new count up for that long.
void PvpScreenHost::ShowDamagePassCountMinus(bool isMyTeam, bool closeAfter) {
  owner_.ShowDamagePassCountMinusEffect(isMyTeam);
  if (closeAfter) owner_.DelayCloseDamagePassCountMinusEffect(1.0f, isMyTeam);
}

void PvpScreenHost::ShowDamagePassCountPrivateMinus(bool isMyTeam, bool closeAfter) {
  owner_.ShowDamagePassCountPrivateMinusEffect(isMyTeam);
  if (closeAfter) owner_.DelayCloseDamagePassCountPrivateMinusEffect(1.0f, isMyTeam);
}

void PvpScreenHost::ShowDeadlyPoison(bool isMyTeam) { owner_.ShowDeadlyPoisonEffect(isMyTeam); }
void PvpScreenHost::ShowPoison(bool isMyTeam) { owner_.ShowPoisonEffect(isMyTeam); }
void PvpScreenHost::ShowBomb(bool isMyTeam) { owner_.ShowBombEffect(isMyTeam); }
void PvpScreenHost::ShowBleed(bool isMyTeam) { owner_.ShowBleedEffect(isMyTeam); }
// Opening waits the same second as the close in ShowDamagePassCountMinus. If both are queued
// together, the open has to run last or the new shield would be hidden again.
void PvpScreenHost::OpenEmergencyShield(bool isMyTeam) { owner_.DelayOpenDamagePassCountMinusEffect(1.0f, isMyTeam); }

}  // namespace teambattle

using teambattle::GirlObject;
using teambattle::Team;

namespace {

// Const, so the effects below can read the fight's counts but not change them. Called from a
// delayed effect, it gives the values of that later moment.
const Team& SideTeam(battlefieldPVP& b, bool isMyTeam) {
  return isMyTeam ? b.kernel().MyTeam : b.kernel().EnemyTeam;
}

}  // namespace

void battlefieldPVP::MyTalk(std::string desc, float time, int32_t cricount) { Talk(true, desc, time, cricount); }
void battlefieldPVP::EnemyTalk(std::string desc, float time, int32_t cricount) { Talk(false, desc, time, cricount); }

// Both sides' balloons share this code and differ in their root and in the name of the normal
// picture. `time` is the delay before the fade, not its length.
void battlefieldPVP::Talk(bool isMyTeam, const std::string& desc, float time, int32_t cricount) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string root = isMyTeam ? "PCtalk" : "Enemy/Enemytalk";
  eng::Object* balloon = screen->find(root);
  if (balloon == nullptr) return;
  balloon->set_active(true);
  // The delay and duration are set before RestartTweens so that the restarted fade runs with them.
  // A normal line fades over 1 second and a critical one over 2.5.
  if (auto* alpha = balloon->get<eng::ui::TweenAlpha>()) {
    alpha->set_delay(time);
    alpha->set_duration(cricount < 1 ? 1.0f : 2.5f);
  }
  teambattle::RestartTweens(balloon);
  // The two tests are opposites for a whole number, so exactly one of the two balloon pictures is
  // on.
  ui::ShowAt(balloon, isMyTeam ? "Normal" : "TalkEnemmy", cricount < 1);
  ui::ShowAt(balloon, "Cri", cricount > 0);
  if (auto* label = balloon->get<eng::ui::Label>()) label->set_text(desc);
}

void battlefieldPVP::delaycriticaleffect(float time, eng::Handle<eng::Object> obj, bool flag) {
  // The handle is resolved when the timer fires, not when it is queued, so no raw pointer is kept
  // across the wait.
  clock().Later(time, [obj, flag] { ui::SetActive(obj.get(), flag); });
}

void battlefieldPVP::delaycriticaldamage(float time, eng::Handle<eng::Object> obj, int64_t damage) {
  clock().Later(time, [obj, damage] {
    ui::SetLabelAt(obj.get(), "", "-" + teambattle::Num(damage));
    teambattle::RestartTweens(obj.get());
  });
}

void battlefieldPVP::delayedPlaySound(int32_t soundType, float time) {
  // The cast checks nothing, so `soundType` must already be the number of a SoundType value.
  clock().Later(time, [soundType] { SoundManager::Instance().Play(static_cast<SoundType>(soundType)); });
}

void battlefieldPVP::ClothEffect_pc(bool samenudestep) { ClothEffect(true, samenudestep); }
void battlefieldPVP::ClothEffect_enemy(bool samenudestep) { ClothEffect(false, samenudestep); }

void battlefieldPVP::ClothEffect(bool isMyTeam, bool samenudestep) {
  // The lambda holds `this`, so the queued call must not outlive the battle. It reads the step
  // from the girl whose turn it is when it fires, whereas `samenudestep` was settled at the moment
  // of the hit.
  clock().Later(0.7f, [this, isMyTeam, samenudestep] {
    eng::Object* screen = PVPFieldObj.get();
    if (screen == nullptr) return;
    const std::string side = teambattle::Side(isMyTeam);
    const int32_t step = SideTeam(*this, isMyTeam).GetMyTurn().NudeStep;
    eng::Object* tear = screen->find(side + "/P_Cloth_Exp");
    // Step 2 shows picture 01 alone and step 3 shows both. Step 1 changes no picture, but its line
    // below is still spoken because the step moved.
    if (step == 2) {
      ui::ShowAt(screen, side + "/Girl/GirlBack/PcGirl/01", true);
      ui::ShowAt(screen, side + "/Girl/GirlBack/PcGirl/02", false);
      teambattle::Replay(tear);
    } else if (step == 3) {
      ui::ShowAt(screen, side + "/Girl/GirlBack/PcGirl/01", true);
      ui::ShowAt(screen, side + "/Girl/GirlBack/PcGirl/02", true);
      // A girl already at step 3 can be hit by more criticals. Her pictures stay right, and
      // neither the tear effect nor the line is repeated.
      if (!samenudestep) teambattle::Replay(tear);
    }
    if (!samenudestep) Talk(isMyTeam, teambattle::behitCriticalmentrandom(), 0.5f, 1);
  });
}

// This does not switch the node on; OpenDamagePassCountMinusEffect does that. The count is read as
// it stands, so the fight must have lowered it before this call.
void battlefieldPVP::ShowDamagePassCountMinusEffect(bool isMyTeam) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = teambattle::Side(isMyTeam);
  ui::SetLabelAt(screen, side + "/SkillEffect/SkillCount", std::to_string(SideTeam(*this, isMyTeam).teambuff.damagePassCount));
  teambattle::RestartTweens(screen->find(side + "/SkillEffect"));
}

void battlefieldPVP::DelayCloseDamagePassCountMinusEffect(float time, bool isMyTeam) {
  clock().Later(time, [this, isMyTeam] { CloseDamagePassCountMinusEffect(isMyTeam); });
}

void battlefieldPVP::CloseDamagePassCountMinusEffect(bool isMyTeam) {
  ui::ShowAt(PVPFieldObj.get(), teambattle::Side(isMyTeam) + "/SkillEffect", false);
}

void battlefieldPVP::ShowDamagePassCountPrivateMinusEffect(bool isMyTeam) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = teambattle::Side(isMyTeam);
  // This count belongs to the girl whose turn it is, not to the team, so it has its own node apart
  // from the team's SkillEffect.
  ui::SetLabelAt(screen, side + "/State/Invalidation/SkillCount",
                 std::to_string(SideTeam(*this, isMyTeam).GetMyTurn().girlBuff.damage_pass_count_private));
  teambattle::RestartTweens(screen->find(side + "/State/Invalidation"));
}

void battlefieldPVP::DelayCloseDamagePassCountPrivateMinusEffect(float time, bool isMyTeam) {
  clock().Later(time, [this, isMyTeam] { CloseDamagePassCountPrivateMinusEffect(isMyTeam); });
}

void battlefieldPVP::CloseDamagePassCountPrivateMinusEffect(bool isMyTeam) {
  ui::ShowAt(PVPFieldObj.get(), teambattle::Side(isMyTeam) + "/State/Invalidation", false);
}

void battlefieldPVP::DelayOpenDamagePassCountMinusEffect(float time, bool isMyTeam) {
  clock().Later(time, [this, isMyTeam] { OpenDamagePassCountMinusEffect(isMyTeam); });
}

void battlefieldPVP::OpenDamagePassCountMinusEffect(bool isMyTeam) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = teambattle::Side(isMyTeam);
  ui::ShowAt(screen, side + "/SkillEffect", true);
  ui::SetSpriteAt(screen, side + "/SkillEffect/Icon", "Icondispel1");
  ui::SetLabelAt(screen, side + "/SkillEffect/SkillCount", std::to_string(SideTeam(*this, isMyTeam).teambuff.damagePassCount));
  // The shield text borrows the label that OnHitStart uses for the critical text, so whichever is
  // written later is the one seen.
  eng::Object* critical = screen->find(side + "/critical");
  teambattle::Replay(critical);
  ui::SetLabelAt(critical, "", ui::Text("PB_TEXT_ADDSHIELDON"));
  teambattle::RestartTweens(critical);
}

void battlefieldPVP::ShowDeadlyPoisonEffect(bool isMyTeam) {
  // find() is reached only while the screen is alive; otherwise the mark is null.
  eng::Object* mark = PVPFieldObj.alive() ? PVPFieldObj.get()->find(teambattle::Side(isMyTeam) + "/DeadlyPoison") : nullptr;
  ui::SetActive(mark, true);
  teambattle::RestartTweens(mark);
}

void battlefieldPVP::ShowPoisonEffect(bool isMyTeam) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = teambattle::Side(isMyTeam);
  ui::ShowAt(screen, side + "/Skill/2", true);
  if (eng::Object* fx = screen->find(side + "/Skill/2/FX")) UtilHelpers::PlayParticle(*fx);
  ui::ShowAt(screen, side + "/Skill/DamageGreen2", true);
  // The amount is the one stored in the buff of the team that suffers the poison, not an amount
  // taken from a hit.
  ui::SetLabelAt(screen, side + "/Skill/DamageGreen2", teambattle::Num(SideTeam(*this, isMyTeam).teambuff.poisondamage));
}

void battlefieldPVP::ShowBombEffect(bool isMyTeam) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = teambattle::Side(isMyTeam);
  ui::ShowAt(screen, side + "/Skill/1", true);
  if (eng::Object* fx = screen->find(side + "/Skill/1/FX")) UtilHelpers::PlayParticle(*fx);
  ui::ShowAt(screen, side + "/Skill/DamageRed2", true);
}

void battlefieldPVP::ShowBleedEffect(bool isMyTeam) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = teambattle::Side(isMyTeam);
  const GirlObject& g = SideTeam(*this, isMyTeam).GetMyTurn();
  // One call serves both ways: a count of 2 shows the marks and the number 2, and a count of 0
  // hides them again. Only in that second case is the immunity mark considered, and it needs
  // `bleedproof_getAttack` above 0.
  const bool bleeding = g.girlBuff.bleeding_count >= 1;
  ui::ShowAt(screen, side + "/Skill/Hemorrhage", bleeding);
  ui::ShowAt(screen, side + "/HemorrhageSkill", bleeding);
  if (bleeding) {
    ui::SetLabelAt(screen, side + "/HemorrhageSkill/SkillCount", std::to_string(g.girlBuff.bleeding_count));
  } else if (g.girlBuff.bleedproof_getAttack > 0) {
    eng::Object* immune = screen->find(side + "/BloodImmunity");
    ui::SetActive(immune, true);
    teambattle::RestartTweens(immune);
  }
}
