/*
 * Runs the dimension crack's boss battle on one prefab screen, where girls strike by hand,
 * automatically or all in one go. Init reads the start values, builds the team and opens the
 * screen. A click then passes through pcHitStart and pcHitEnemy to a request, and OnSuccessAttack
 * or OnFailAttack handles its result. The flags isPlayAttack, isAutoAttacking and isOneKilling
 * keep these ways of attacking from overlapping. Spent girls, the critical count and power-ups are
 * read from the player's crack record, and waiting steps are routines that OnClickExit stops.
 */
#include "game/battle/boss/dimension_crack_battle.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/boss_live_roster.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/power_ups.h"
#include "game/battle/team/pvp_roster.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using Crack = GDM::DimentionCrackTemplate_;

// Field `n` of the player's crack record.
std::string CrackField(size_t n) {
  // A missing player or a short record reads as empty text. This battle reads field 2 as the list
  // of girls who have attacked and field 3 as the critical count.
  const playerinfo* p = Player();
  return p != nullptr && n < p->Data_DimentionCrackUser.size() ? p->Data_DimentionCrackUser[n] : std::string();
}

std::string_view CrackCell(int32_t row, Crack col) { return GDM::dimentionCrackTemplate(row, col); }

int32_t Effect(int32_t n) { return GDM::GetDungeonPowerUpGirlEffectData(n); }

// The power-up state of a girl from the crack record's field 4 and the power-up of all.
void ApplyPowerUps(bossbattle::GirlObject& g) {
  const playerinfo* p = Player();
  if (p == nullptr) return;
  bossbattle::ApplyGirlPowerUp(g, p->Data_DimentionCrackUser[4], '*', Effect);
  bossbattle::ApplyTotalPowerUp(g, p->Data_DimentionCrackUserTotalPowerUp, bossbattle::CrackTotalPowerUpPercents());
}

}  // namespace

BattleFieldDimentionCrack* BattleFieldDimentionCrack::Ensure() {
  return EnsureOnStage(Instance, "BattleFieldDimentionCrack");
}

void BattleFieldDimentionCrack::on_create() { Claim(Instance, *this); }

void BattleFieldDimentionCrack::on_destroy() { Release(Instance, *this); }

// A source set on the battle wins over the game's own. The critical steps and the hits both draw
// from here, so one source steers them all.
RandomSource& BattleFieldDimentionCrack::Random() { return random_ != nullptr ? *random_ : GameRandom(); }

// Paths start below the root of the battle screen, so they leave out the name of the prefab.
eng::Object* BattleFieldDimentionCrack::Part(std::string_view path) { return At(PVPFieldObj.get(), path); }

// Clicks are bound by these names elsewhere, in SetBattleField and the power-up popups for
// example, so a renamed entry needs its binding changed too.
void BattleFieldDimentionCrack::bind_handlers(eng::ui::Handlers<BattleFieldDimentionCrack>& t) {
  t.add<&BattleFieldDimentionCrack::OnClickGirlAttack>("OnClickGirlAttack");
  t.add<&BattleFieldDimentionCrack::OnClickExit>("OnClickExit");
  t.add<&BattleFieldDimentionCrack::OnClickAuto>("OnClickAuto");
  t.add<&BattleFieldDimentionCrack::OnClickAOnKill>("OnClickAOnKill");
  t.add<&BattleFieldDimentionCrack::OnClickChangeGirl>("OnClickChangeGirl");
  t.add<&BattleFieldDimentionCrack::OnClickRewardBack>("OnClickRewardBack");
  t.add<&BattleFieldDimentionCrack::OpenPowerUpPopup>("OpenPowerUpPopup");
  t.add<&BattleFieldDimentionCrack::UsePowerUp>("UsePowerUp");
  t.add<&BattleFieldDimentionCrack::ClosePowerUpPopup>("ClosePowerUpPopup");
  t.add<&BattleFieldDimentionCrack::OpenPowerUpAllPopup>("OpenPowerUpAllPopup");
  t.add<&BattleFieldDimentionCrack::SelectPowerUpitemType>("SelectPowerUpitemType");
}

// Builds a team for the battle screen, or off screen just to tell whether turns are left. The
// second use skips the best turn and the team's HP.
void BattleFieldDimentionCrack::BuildTeam(Team& team, int32_t row, bool onScreen, bool applyLimit) {
  playerinfo* p = Player();
  // Cleared before the player is checked, so without a player the result is an empty team and not
  // the previous one.
  team = Team{};
  if (p == nullptr) return;
  bossbattle::RosterRequest req;
  req.privateItemInfo = p->Data_string[Str::GirlPrivateItemInfo];
  req.walkThrough = net::Int32Or(CrackCell(row, Crack::WalkThroutgh));
  req.applyTeamBuffLimit = applyLimit;
  // Inventory order is used for an off-screen team of a crack whose WalkThroutgh is 0; on the
  // battle screen it is off whatever the crack.
  req.keyByInventoryOrder = !onScreen && req.walkThrough == 0;
  team.girlPrivateItemInfo = req.privateItemInfo;
  const bossbattle::CollectedRoster roster = bossbattle::CollectRoster(*p, req);
  bossbattle::SetGirlData(*p, team, roster.roster, CrackField(2), bossbattle::ScorePrecision::singlePrecision);
  // The power-ups go onto the finished girls, before the best turn is chosen.
  for (GirlObject& g : team.girlObjects) ApplyPowerUps(g);
  if (!onScreen) return;
  team.setbestturn();
  bossbattle::SetTeamHp(*p, team, roster.hpBonus);
}

void BattleFieldDimentionCrack::Init(eng::Object* obj, std::string eventIndex, std::string hp, std::string maxHp,
                                     std::string rankPointText) {
  // A living screen means a battle is running, and a second start must not replace its team and
  // monster.
  if (PVPFieldObj.alive()) return;
  const std::optional<int32_t> index = net::ReadInt32(eventIndex);
  const std::optional<int64_t> cur = net::ReadInt64(hp);
  const std::optional<int64_t> max = net::ReadInt64(maxHp);
  // Empty points count as 0, but text that is not a number refuses the start like the other three
  // values.
  const std::optional<int64_t> points = net::ReadInt64(rankPointText.empty() ? "0" : rankPointText);
  // All four values are checked before a field changes, so a refused start leaves the state as it
  // was.
  if (!index || !cur || !max || !points) {
    eng::log_warning("the dimension crack start refused: crack '{}', HP '{}' of '{}', points '{}'", eventIndex, hp,
                     maxHp, rankPointText);
    return;
  }
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PVPFieldObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("PvpContents/monsterPVP");
  if (!PVPFieldObj.alive()) return;
  // The screen is destroyed on exit while this object's fields remain, so whatever the last battle
  // left has to be reset here.
  monster = Monster{};
  bAutoPlay = isAutoAttacking = false;
  isOneKilling = false;
  OnKillCount = 0;
  AllowBackKey(true);
  BackKeyManager::SetBackKeyAction(Part("PC/ButtonExit"));
  CurrentEventIndex = *index;
  // WalkThroutgh 0, or no readable value that yields 0, marks the dragon, which decides the voice
  // played when the monster is hit.
  IsDragonMonster = net::Int32Or(CrackCell(CurrentEventIndex, Crack::WalkThroutgh)) == 0;
  BuildTeam(MyTeam, CurrentEventIndex, true, true);
  // From now on IsEndTurn answers from this team and does not build its own.
  hasTeam = true;
  if (const playerinfo* p = Player()) SetLabel(Part("PC/Id"), p->Data_string[Str::nickname]);
  MyTeam.teamCriCount = 0;
  myattackcount = 0;
  // The stored critical count carries on a chain from earlier attacks; when it cannot be read, the
  // 0 set above stays.
  if (const std::optional<int32_t> stored = net::ReadInt32(CrackField(3))) MyTeam.teamCriCount = *stored;
  isPlayAttack = isOnDamage = false;
  // A monster that arrives with 0 HP counts as dead from the start, and OnClickChangeGirl then
  // refuses to switch girls.
  isMonsterDead = *cur < 1;
  monster.SetData(*cur, *max);
  rankPoint = *points;
  UpdateRankPoint();
  SetUpGirlList(*this);
  // The screen beneath is remembered and hidden; OnClickExit shows it again.
  parentObj = obj;
  ui::SetActive(obj, false);
  SetBattleField();
  ui::SetActive(Part("Enemy/Enemy/TotalPoint"), true);
  SoundManager::Instance().PlayBGM(SoundType::BGM_Dimention);
}

// Fills the new screen for the first turn and binds its buttons.
void BattleFieldDimentionCrack::SetBattleField() {
  NextTurn(true);
  // The turn was taken on the line above, so the routine is told that the girl is ready; with
  // false it would move on and skip her.
  start_routine(pcHitReady(0, true));
  bossbattle::pictures::SetMonsterPicture(Part("Enemy/Girl/GirlBack/PcGirl"),
                                          bossbattle::pictures::CrackBossPicture(CurrentEventIndex));
  ui::SetActive(Part("Enemy/Girl/GirlBack/PcGirl"), true);
  SetLabel(Part("Enemy/State/Name"), GDM::GetDimentionCrackTemplateTextData(CurrentEventIndex, Idx(Crack::MonsterName)));
  const std::string_view walk = CrackCell(CurrentEventIndex, Crack::WalkThroutgh);
  // "1", "2" and "3" have their own type names and other values share the last one: "2" gives
  // BTF_TEXT_0013, "0" gives BTF_TEXT_0015.
  const char* typeKey = walk == "1" ? "BTF_TEXT_0012" : walk == "2" ? "BTF_TEXT_0013" : walk == "3" ? "BTF_TEXT_0014" : "BTF_TEXT_0015";
  SetLabel(Part("Enemy/State/Counter"), Formatted("BTF_TEXT_0016", {ui::Text(typeKey)}));
  // A crack without a background keeps the prefab's pictures.
  if (const std::string_view background = CrackCell(CurrentEventIndex, Crack::BackGround); !background.empty()) {
    for (const char* back : {"Enemy/EnemyBack", "PcBack"}) {
      bossbattle::pictures::SetBackground(Part(back), "PvpResource/" + std::string(background));
    }
  }
  ui::SetActive(Part("Enemy/Enemy/TotalPoint"), true);
  // A player who comes back with all turns spent sees the battle without its attack button.
  ShowAttackButton(!MyTeam.IsEndTurn(CrackField(2)));
  if (ProcessButton* ui = LiveProcessButton()) {
    auto& click = PartOf<ProcessButtonClickPart>(*ui);
    click.AddOnClickEventMono(*this, Part("PC/ButtonAttack"), "OnClickGirlAttack");
    click.AddOnClickEventMono(*this, Part("PC/ButtonExit"), "OnClickExit");
    click.AddOnClickEventMono(*this, Part("PC/ButtonAuto"), "OnClickAuto");
    click.AddOnClickEventMono(*this, Part("PC/ButtonOneKill"), "OnClickAOnKill");
  }
  for (const char* shown : {"PC/ButtonExit", "PC/ButtonAuto", "PC/ButtonOneKill"}) ui::SetActive(Part(shown), true);
  for (const char* hidden : {"PC/ButtonOneKill/Cover", "PC/ButtonAuto/Cover"}) ui::SetActive(Part(hidden), false);
  ui::SetActive(Part("Enemy/EnemyBack/PlaceName"), true);
  SetLabel(Part("Enemy/EnemyBack/PlaceName"),
           GDM::GetDimentionCrackTemplateTextData(CurrentEventIndex, Idx(Crack::HauntedArea)) + " : " +
               GDM::GetDimentionCrackTemplateTextData(CurrentEventIndex, Idx(Crack::SubArea)));
  DrawAttackCount(PVPFieldObj.get(), CrackField(2));
  DrawHpBars(PVPFieldObj.get(), monster);
}

void BattleFieldDimentionCrack::NextTurn(bool playVoice) {
  // The turn moves first, so the voice belongs to the new girl.
  MyTeam.SetNextTurn();
  ChangeTurnVoice(MyTeam, playVoice);
}

// Puts the girl of the turn on screen. bReady says that the turn has been chosen already;
// otherwise it moves on first.
void BattleFieldDimentionCrack::SettingMyGirlInfo(bool bReady, bool playVoice) {
  if (!bReady) NextTurn(playVoice);
  // Skips entries without a girl. The bound of one step per team member ends the search when no
  // entry has one.
  for (size_t n = 0; n < MyTeam.girlObjects.size() && MyTeam.GetMyTurn().girlID < 1; ++n) NextTurn(true);
  if (MyTeam.GetMyTurn().girlID < 1) return;
  settingbase(MyTeam.GetMyTurn());
  // This order is needed: the first call hides both power-up buttons, and the second brings back
  // the one for all.
  UpdateIncreaseGirlDamage();
  setBtnPowerAll();
}

void BattleFieldDimentionCrack::settingbase(const GirlObject& g) {
  bossbattle::pictures::ShowCurrentGirl(PVPFieldObj.get(), g);
  ui::SetSpriteAt(PVPFieldObj.get(), "PC/State/Star",
                  "Star" + std::string(GDM::somegirlTemplate(g.girlID, GDM::somegirlTemplate_::grade)));
  std::string name = Util::GetGirlName(std::to_string(g.girlID));
  // Level 1 shows the bare name, level 3 adds " +3".
  if (g.girlLevel > 1) name += " +" + std::to_string(g.girlLevel);
  SetLabel(Part("PC/State/Label"), name);
  SetLabel(Part("PC/State/Power/Value"),
           bossbattle::CrackPowerLabel(g.damage, MyTeam.addDamage, g.girlPowerUpPer, g.TotalgirlPowerUpPer, HasPowerUpMaterial(g)));
}

void BattleFieldDimentionCrack::OnRefreshGirlPortrait(eng::Object& obj, int32_t index) {
  // An index outside the team leaves the list entry undrawn.
  if (index < 0 || static_cast<size_t>(index) >= MyTeam.girlObjects.size()) return;
  DrawPortrait(obj, MyTeam.girlObjects[static_cast<size_t>(index)]);
}

void BattleFieldDimentionCrack::OnClickGirlPortrait(eng::Object& /*obj*/, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= MyTeam.girlObjects.size() || bAutoPlay || isOneKilling) return;
  // Hidden until the choice is settled. OnClickChangeGirl shows it at once for the same girl, or
  // through pcHitReady for a new one; for a girl who has attacked it stays hidden.
  ShowAttackButton(false);
  OnClickChangeGirl(index);
}

void BattleFieldDimentionCrack::OnClickChangeGirl(int32_t index) {
  if (isPlayAttack) return;
  // Picking the current girl again gives the button back without a new entrance or a turn change.
  if (index == MyTeam.lastAttackIndex && MyTeam.GetGirlObject(index).isAttackAble()) {
    ShowAttackButton(true);
    return;
  }
  if (isMonsterDead) return;
  Play(SoundType::Button12);
  if (!MyTeam.GetGirlObject(index).isAttackAble()) return;
  // Both indices are set before the routine starts, because pcHitReady with false calls
  // SetNextTurn on this team half a second later.
  MyTeam.lastAttackIndex = MyTeam.TurnIdex = index;
  bossbattle::pictures::PlayPosition(Part("PC/Girl/GirlBack"), true);
  start_routine(pcHitReady(0.5f, false));
}

void BattleFieldDimentionCrack::ShowAttackButton(bool shown) { ui::SetActive(Part("PC/ButtonAttack"), shown); }

// Switches the mode and its label. The strikes themselves are started by AutoPlay on the following
// updates.
void BattleFieldDimentionCrack::OnClickAuto() {
  Play(SoundType::Button12);
  if (MyTeam.IsEndTurn(CrackField(2)) || isOneKilling) return;
  bAutoPlay = !bAutoPlay;
  SetLabel(Part("PC/ButtonAuto/Label"), ui::Text(bAutoPlay ? "BTF_TEXT_0002" : "BTF_TEXT_0003"));
}

void BattleFieldDimentionCrack::OnClickExit() {
  StopTurnVoice(MyTeam);
  isPlayAttack = isOnDamage = bAutoPlay = isAutoAttacking = false;
  // A running one-kill keeps the screen, as its steps and its reply still need it. The flags above
  // are cleared all the same, so auto play ends.
  if (isOneKilling) return;
  // Waiting hits and turn changes have to stop before the screen is destroyed, or they would wake
  // up without it.
  stop_all_routines();
  // The power-up popup lives on the battle screen and goes with it.
  if (eng::Object* field = PVPFieldObj.get()) field->destroy();
  ui::SetActive(parentObj.get(), true);
  Play(SoundType::SE_ButtonClick);
  SoundManager::Instance().PlayBGM(SoundType::BGM_EventLobby);
  LinksAboveBattle().OpenLiveDimentionCrack();
}

void BattleFieldDimentionCrack::OnClickGirlAttack() {
  // Blocks a second click until the result of the first attack has come back.
  if (isPlayAttack) return;
  isPlayAttack = true;
  ShowAttackButton(false);
  // The critical step is rolled once and handed through pcHitStart to pcHitEnemy, so the opening
  // show, the damage and the request agree on it.
  start_routine(pcHitStart(0, bossbattle::CriticalStep(model_, Random(), MyTeam)));
}

// Ends a turn change: after the wait it shows the girl and opens the battle for the next attack.
eng::Routine BattleFieldDimentionCrack::pcHitReady(float time, bool isReady) {
  co_await eng::seconds(time);
  SettingMyGirlInfo(isReady, true);
  // In auto play the button stays hidden, since AutoPlay strikes without it.
  ShowAttackButton(!bAutoPlay && !MyTeam.IsEndTurn(CrackField(2)));
  // Cleared after the girl is in place. AutoPlay waits for both flags, so an earlier reset would
  // let it strike during the change.
  isPlayAttack = isAutoAttacking = false;
  ui::SetActive(Part("PC/ButtonOneKill"), true);
}

eng::Routine BattleFieldDimentionCrack::pcHitStart(float time, int32_t cricount) {
  co_await eng::seconds(time);
  // The opening show tells how long the hit must wait, so the damage lands together with the
  // attacker's motion.
  const float hitDelay = ShowAttackStart(PVPFieldObj.get(), MyTeam, cricount, false);
  Play(SoundType::Voice_GirlOnAttack);
  co_await pcHitEnemy(hitDelay, cricount);
}

// The common core of a normal hit and a one-kill step: it works out the damage, adds the points
// and shows the numbers.
bossbattle::BossHit BattleFieldDimentionCrack::Hit(int32_t cricount, eng::Object* numbers) {
  const GirlObject& g = MyTeam.GetMyTurn();
  const bossbattle::BossHit hit = bossbattle::PcHitEnemy(
      model_, Random(), MyTeam, monster, myattackcount, cricount,
      bossbattle::PoweredAttack(g.damage, g.girlPowerUpPer, g.TotalgirlPowerUpPer), bossbattle::BattleType::DimentionCrack,
      bossbattle::Reporting::doubledHalf);
  // Tells on_update to start moving the HP bars towards the new values.
  isOnDamage = true;
  // The points grow by the same amount that goes into the request, and the sum stops at the limit
  // instead of overflowing.
  rankPoint = teambattle::SatAdd(rankPoint, hit.sent);
  ShowHit(*this, PVPFieldObj.get(), hit, cricount, monster, numbers);
  return hit;
}

void BattleFieldDimentionCrack::HitLook() {
  Play(IsDragonMonster ? SoundType::Voice_DragonOnDamage : SoundType::Voice_MonsterOnDamage);
  Play(SoundType::SE_HitSound);
  for (const char* back : {"PcBack", "Enemy/EnemyBack"}) Tint(Part(back), Util::GetPVPCriticalBackColor(false));
}

eng::Routine BattleFieldDimentionCrack::pcHitEnemy(float time, int32_t cricount) {
  PrepareHit(PVPFieldObj.get());
  co_await eng::seconds(time);
  // From the hit until one second later the back key is off, so the player cannot leave with it
  // while the request is going out.
  AllowBackKey(false);
  // The hit comes before the request, which carries its damage. isPlayAttack stays set here and is
  // cleared when the result arrives.
  const bossbattle::BossHit hit = Hit(cricount);
  HitLook();
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(
        Totalpacket_type::DimentionCrackAttack,
        bossbattle::AttackValue(CurrentEventIndex, hit.sent, MyTeam.GetMyTurn().girlUniqueID, cricount), "", "", true);
  }
  start_routine(delayEnableBackkey(1));
}

void BattleFieldDimentionCrack::EnableBack() {
  AllowBackKey(true);
  // The screen may be gone by the time this runs, and then there is no exit button to point the
  // back key at.
  if (PVPFieldObj.alive()) BackKeyManager::SetBackKeyAction(Part("PC/ButtonExit"));
}

eng::Routine BattleFieldDimentionCrack::delayEnableBackkey(float time) {
  co_await eng::seconds(time);
  EnableBack();
}

// Lets the remaining girls strike one after another: one routine per step, and a single result at
// the end.
void BattleFieldDimentionCrack::OnClickAOnKill() {
  if (isOneKilling || bAutoPlay || isPlayAttack) return;
  Play(SoundType::Button12);
  // The counter stops further clicks while a start is under way. The early exits below and
  // OnekillResult set it back to 0.
  if (++OnKillCount > 1) return;
  ShowAttackButton(false);
  if (!oneKill.Begin(CrackField(2), MyTeam)) {
    OnKillCount = 0;
    return;
  }
  // The collected request continues from the points reached so far.
  oneKill.rankPoint = rankPoint;
  AllowBackKey(false);
  const int32_t start = MyTeam.TurnIdex;
  const int32_t size = static_cast<int32_t>(MyTeam.girlObjects.size());
  if (start >= size) {
    // No girl is left to strike: give the screen back instead of keeping the back key off.
    // The attack button stays hidden: only a one-kill's result shows it again.
    AllowBackKey(true);
    OnKillCount = 0;
    return;
  }
  // The opening roll is the first step's own: one roll per hit.
  const int32_t c = bossbattle::CriticalStep(model_, Random(), MyTeam);
  // Set once nothing can refuse the start any more. Until OnekillResult clears it, exit, auto play
  // and portrait clicks are refused.
  isOneKilling = true;
  if (c >= 1) {
    for (const char* back : {"PcBack", "Enemy/EnemyBack"}) Tint(Part(back), Util::GetPVPCriticalBackColor(true));
    ui::SetActive(Part("PC/Girl/AttackEffect"), true);
  }
  Restart(Part("PC/critical"));
  SetLabel(Part("PC/critical/Label"), ui::Text("BTF_TEXT_ALLATTACKDIMENTIONCRACK"));
  bossbattle::pictures::RestartTweens(Part("PC/critical"));
  // The one-kill's opening counts the once-only chain too, as the guild's attack does.
  ShowDoubleHit(PVPFieldObj.get(), MyTeam, true);
  Play(SoundType::Voice_GirlOnAttack);
  // Without a critical the steps start later (2.3 s), and the attacker's motion with them.
  bossbattle::pictures::PlayAttacker(Part("PC/Girl/GirlBack/PcGirl"), c >= 1 ? 0.5f : 1.5f, c >= 1 ? 1.0f : 2.0f);
  // One start time per step, counted from now; the first step is marked because its critical roll
  // has been made above.
  const std::vector<float> schedule = bossbattle::OneKillSchedule(start, size, c >= 1);
  for (size_t k = 0; k < schedule.size(); ++k) start_routine(pcHitEnemyOneKill(schedule[k], k == 0));
}

eng::Routine BattleFieldDimentionCrack::pcHitEnemyOneKill(float time, bool firstStep) {
  PrepareHit(PVPFieldObj.get());
  co_await eng::seconds(time);
  if (!firstStep) {
    bossbattle::CriticalStep(model_, Random(), MyTeam);
  }
  // Read from the team and not from the roll's return value, so it also holds for the first step,
  // whose roll was made in OnClickAOnKill.
  const int32_t c = MyTeam.teamCriCount;
  const std::optional<std::string> request = oneKill.Step(MyTeam, CurrentEventIndex, [&](GirlObject&) {
    // Each step's numbers get their own copy, so steps close together never share a label;
    // the copies go with the screen.
    eng::Object* numbers = nullptr;
    if (ProcessButton* ui = LiveProcessButton()) {
      numbers =
          PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("PvpContents/GirlDamageAll", Part("Enemy/Girl"), false);
    }
    ui::SetActive(numbers, true);
    const bossbattle::BossHit hit = Hit(c, numbers);
    HitLook();
    return bossbattle::OneKill::Hit{hit.sent, c};
  });
  // Steps that yield no request skip this part; the one that does sends the collected hits.
  if (request) {
    if (ProcessButton* ui = LiveProcessButton()) {
      PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(Totalpacket_type::DimentionCrackAttackOneKill, *request, "",
                                                             "", true);
    }
    // The watch gets the number of this send, so it can tell later whether it is still the current
    // one.
    start_routine(OneKillReplyWatch(++oneKillSends_));
  }
  EnableBack();
}

// Gives the screen back when no reply arrives in time. A result raises oneKillSends_, so a watch
// started with 4 finds 5 and ends without acting.
eng::Routine BattleFieldDimentionCrack::OneKillReplyWatch(uint64_t send) {
  co_await eng::seconds(kOneKillReplyWait);
  // No reply came (a failed link or a lost answer): give the screen back, as a reply would.
  if (send != oneKillSends_ || !isOneKilling) co_return;
  eng::log_warning("the dimension crack one-kill had no reply in {} s; the screen is given back", kOneKillReplyWait);
  ui::SetActive(Part("PC/ButtonExit"), true);
  OnekillResult();
}

// Ends a one-kill, called with the reply or by the watch when none came.
void BattleFieldDimentionCrack::OnekillResult() {
  isOneKilling = false;
  OnKillCount = 0;
  // Makes a watch that is still waiting out of date, so it cannot end a later one-kill.
  ++oneKillSends_;
  const int32_t count = bossbattle::AttackCount(CrackField(2));
  const int32_t size = static_cast<int32_t>(MyTeam.girlObjects.size());
  // The button returns while fewer than 30 attacks are counted and a girl is left: with 10 girls a
  // count of 9 shows it and 10 does not.
  if (count <= 29 && size - 1 >= count) ShowAttackButton(true);
}

void BattleFieldDimentionCrack::on_update() {
  if (!PVPFieldObj.alive()) return;
  if (isOnDamage) {
    // StepHpBars reports whether the bars still have to move; the last step turns this branch off.
    isOnDamage = StepHpBars(PVPFieldObj.get(), monster, MyTeam);
    UpdateRankPoint();
  }
  AutoPlay();
}

void BattleFieldDimentionCrack::AutoPlay() {
  if (!bAutoPlay) return;
  // Auto play switches itself off when the turns are spent, and sets the button's label back.
  if (MyTeam.IsEndTurn(CrackField(2))) {
    bAutoPlay = false;
    SetLabel(Part("PC/ButtonAuto/Label"), ui::Text("BTF_TEXT_0003"));
    return;
  }
  // Runs on each update while the mode is on, so these flags hold the next strike back until
  // pcHitReady has cleared the first two.
  if (!isPlayAttack && !isAutoAttacking && !isOneKilling) {
    isAutoAttacking = true;
    OnClickGirlAttack();
  }
}

void BattleFieldDimentionCrack::UpdateRankPoint() {
  SetLabel(Part("Enemy/Enemy/TotalPoint/Label"), ProcessButtonHelpersPart::GetOverNumString(rankPoint, 0, "N0"));
}

// Takes the result of an attack: "0" goes on with the next girl, "1" ends the battle, "2" ends it
// with the victory panel.
void BattleFieldDimentionCrack::OnSuccessAttack(std::string type) {
  if (!PVPFieldObj.alive()) return;
  if (type == "0") {
    bossbattle::pictures::PlayPosition(Part("PC/Girl/GirlBack"), true);
    start_routine(pcHitReady(0.5f, false));
  } else if (type == "1") {
    // isPlayAttack is left set here and for "2", so neither a click nor AutoPlay starts another
    // attack on the dead monster.
    isMonsterDead = true;
  } else if (type == "2") {
    Play(SoundType::SE_VictoryHunting);
    isMonsterDead = true;
    ShowResultPanel(*this, Idx(playerinfo::goodsType::DimentionCoin), "200");
  } else {
    RefuseUnreadableResult(type);
  }
}

void BattleFieldDimentionCrack::RefuseUnreadableResult(std::string_view type) {
  // Waiting for a result that never comes would leave the battle without its button.
  eng::log_warning("dimension crack: attack result '{}' is none of 0, 1, 2; the attack is given back", type);
  // The turn does not move, so the same girl can attack again.
  ShowAttackButton(!MyTeam.IsEndTurn(CrackField(2)));
  isPlayAttack = isAutoAttacking = false;
}

void BattleFieldDimentionCrack::OnFailAttack(std::string type) {
  if (!PVPFieldObj.alive()) return;
  if (type != "0" && type != "1" && type != "2") return RefuseUnreadableResult(type);
  // "1" and "2" are known results that need no action here; for "0" the refusal is shown and the
  // attack given back without a turn change.
  if (type != "0") return;
  ShowRefusedAttack();
  ShowAttackButton(!MyTeam.IsEndTurn(CrackField(2)));
  isPlayAttack = isAutoAttacking = false;
}

void BattleFieldDimentionCrack::OnRefreshMonsterHP(std::string current, std::string max) {
  if (!PVPFieldObj.alive()) return;
  // The bars are redrawn when both texts could be read.
  if (ReadBossHp(monster, current, max, "dimension crack")) DrawHpBars(PVPFieldObj.get(), monster);
}

// Brings the team in line with a changed crack record, then moves on to the next turn.
void BattleFieldDimentionCrack::UpdateGirlData() {
  const std::string list = CrackField(2);
  for (GirlObject& g : MyTeam.girlObjects) {
    // An empty list leaves the marks as they are, so a girl who has attacked is not freed by a
    // missing record.
    if (g.girlUniqueID >= 1 && !list.empty()) g.isAttackEnd = bossbattle::Listed(list, g.girlUniqueID);
    ApplyPowerUps(g);
  }
  RefreshGirlList(PVPFieldObj.get());
  // The team's HP is filled up again, or set to 0 when there are no girls.
  MyTeam.CurHP = MyTeam.CurHP2 = MyTeam.girlObjects.empty() ? 0 : MyTeam.MaxHP;
  // Unlike in Init, an unreadable count keeps the present one.
  if (const std::optional<int32_t> stored = net::ReadInt32(CrackField(3))) MyTeam.teamCriCount = *stored;
  DrawAttackCount(PVPFieldObj.get(), list);
  eng::Object* popup = Part("PC/PowerUP/PowerUpPopUP");
  // The popup comes before the turn change below, because it compares the count of the current
  // girl with the one remembered for her.
  if (popup != nullptr && popup->active_self()) UpdatePowerUpPopup();
  SettingMyGirlInfo(false, false);
}

void BattleFieldDimentionCrack::ShowRewardPopup(int32_t rewardType, int32_t rewardValue) {
  ProcessButton* ui = LiveProcessButton();
  if (!PVPFieldObj.alive() || ui == nullptr) return;
  FillRewardWindow(PVPFieldObj.get(), rewardType, rewardValue, "BTF_TEXT_0017");
  if (eng::Object* back = Part("GetWindow/Back")) {
    // The window is used again for later rewards, and its earlier click would otherwise stay bound
    // beside the new one.
    if (auto* button = back->get<eng::ui::Button>()) button->on_click().clear();
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, back, "OnClickRewardBack");
  }
  // The window is filled now and opens half a second later, together with its sound.
  start_routine(RoutineShowRewardPopup());
}

void BattleFieldDimentionCrack::OnClickRewardBack() { ui::SetActive(Part("GetWindow"), false); }

eng::Routine BattleFieldDimentionCrack::RoutineShowRewardPopup() {
  co_await eng::seconds(0.5f);
  Play(SoundType::SE_RewardPopup);
  ui::SetActive(Part("GetWindow"), true);
  bossbattle::pictures::RestartTweens(Part("GetWindow"));
}

// Refreshes the power-ups without a turn change, so the girl on screen stays and just her numbers
// are redrawn.
void BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll() {
  // Done even without a battle screen, so a team kept for IsEndTurn has the new percents too.
  for (GirlObject& g : MyTeam.girlObjects) ApplyPowerUps(g);
  if (PVPFieldObj.alive() && MyTeam.GetMyTurn().girlID >= 1) settingbase(MyTeam.GetMyTurn());
  eng::Object* popup = Part("PC/PowerUP/PowerUpAllPopUP");
  if (popup != nullptr && popup->active_self()) UpdatePowerUpAllPopup();
}

// Empty when the content part is not live or the current crack's id is not a number, which callers
// take as no crack running.
std::optional<int32_t> BattleFieldDimentionCrack::RunningCrackRow() {
  const auto* content = LivePart<ProcessButtonContentPart>();
  return content != nullptr ? net::ReadInt32(content->GetCurrentDimentionCrack()) : std::nullopt;
}

bool BattleFieldDimentionCrack::IsEndTurn() {
  // The team is built once and kept, either here or by Init; later calls read just the list of
  // spent girls anew.
  if (!hasTeam) {
    // With no crack running there is nothing to attack.
    const std::optional<int32_t> row = RunningCrackRow();
    if (!row) return true;
    BuildTeam(MyTeam, *row, false, false);
    hasTeam = true;
  }
  return MyTeam.IsEndTurn(CrackField(2));
}

bool BattleFieldDimentionCrack::IsEndTurnReddot() {
  const std::optional<int32_t> row = RunningCrackRow();
  if (!row) return true;
  // A separate team, so that asking for the red dot does not disturb the turn and HP of a running
  // battle. It is rebuilt on every call and follows changes in the player's girls.
  BuildTeam(MyTempTeam, *row, false, false);
  const std::string list = CrackField(2);
  for (GirlObject& g : MyTempTeam.girlObjects) {
    // The girls in the list are marked by hand before the question below, so that it sees who has
    // already struck.
    if (bossbattle::Listed(list, g.girlUniqueID)) g.isAttackEnd = true;
  }
  return MyTempTeam.IsEndTurn(list);
}
