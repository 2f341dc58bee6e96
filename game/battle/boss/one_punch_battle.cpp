/*
 * Runs the one punch from the choice of a girl to the way back to the selection screen.
 * SetGirlList must come first: it builds both the list and MyTeam, and Init accepts just a
 * position within that team. A tap then starts pcHitStart, which computes the hit, sends it and,
 * after the swing, raises isOnDamage for on_update to redraw the total. isPlayAttack bars a second
 * tap and leaving while the strike runs. UpdateGirlData applies power-ups to the same team at any
 * point and redraws what is open.
 */
#include "game/battle/boss/one_punch_battle.h"

#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/boss_live_roster.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/one_punch.h"
#include "game/battle/boss/power_ups.h"
#include "game/battle/team/pvp_roster.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/net/request_kinds.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using namespace bossbattle::screen;
using Str = playerinfo::ST_characterdata_string;
using Mem = playerinfo::ST_Inventory_memory;
using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;

// A stat base as a whole number: a fraction is cut off ("10.9" reads 10); whole numbers are
// read exactly, past a double's precision too.
int64_t WholeStat(std::string_view cell) {
  if (const std::optional<int64_t> whole = net::ReadInt64(cell)) return *whole;
  // A cell that can't be read as a number counts as 0.
  return combat::TruncLong(net::ReadDouble(cell).value_or(0));
}

int32_t Effect(int32_t n) { return GDM::GetDungeonPowerUpGirlEffectData(n); }

// Without a player the girl keeps the power-up values she has.
void ApplyPowerUps(bossbattle::GirlObject& g) {
  if (const playerinfo* p = Player()) bossbattle::ApplyGirlPowerUp(g, p->Data_OnePunchTotalPowerUp, '#', Effect);
}

}  // namespace

BattleFieldOnePunch* BattleFieldOnePunch::Ensure() { return EnsureOnStage(Instance, "BattleFieldOnePunch"); }

void BattleFieldOnePunch::on_create() { Claim(Instance, *this); }

void BattleFieldOnePunch::on_destroy() { Release(Instance, *this); }

// A source set in random_ takes precedence over the game's shared one, which makes the rolls of a
// battle controllable.
RandomSource& BattleFieldOnePunch::Random() { return random_ != nullptr ? *random_ : GameRandom(); }

eng::Object* BattleFieldOnePunch::Part(std::string_view path) { return At(PVPFieldObj.get(), path); }

// The click events in Init find their methods by these names, so a name changed here must change
// there too.
void BattleFieldOnePunch::bind_handlers(eng::ui::Handlers<BattleFieldOnePunch>& t) {
  t.add<&BattleFieldOnePunch::OnClickGirlAttack>("OnClickGirlAttack");
  t.add<&BattleFieldOnePunch::OnClickExit>("OnClickExit");
  t.add<&BattleFieldOnePunch::OpenPowerUpPopup>("OpenPowerUpPopup");
  t.add<&BattleFieldOnePunch::UsePowerUp>("UsePowerUp");
  t.add<&BattleFieldOnePunch::ClosePowerUpPopup>("ClosePowerUpPopup");
}

// Rebuilds the list and the team together, so position n in one is meant to be position n in the
// other. The returned reference is to the member, and the next call overwrites what it shows.
const std::vector<std::pair<int64_t, int32_t>>& BattleFieldOnePunch::SetGirlList() {
  onePunchFightGirlList.clear();
  MyTeam = Team{};
  addHPStat_skill = 0;
  playerinfo* p = Player();
  if (p == nullptr) return onePunchFightGirlList;
  // Has to follow the reset of MyTeam above, which would wipe it.
  MyTeam.girlPrivateItemInfo = p->Data_string[Str::GirlPrivateItemInfo];
  std::vector<bossbattle::OnePunchCandidate> girls;
  for (const auto& [key, rec] : p->inventory_memory) {
    bossbattle::OnePunchCandidate c;
    c.girlId = net::Int32Or(rec[Mem::id]);
    if (c.girlId < 1) continue;
    c.index = net::Int32Or(rec[Mem::index]);
    c.grade = net::Int32Or(GDM::somegirlTemplate(c.girlId, Col::grade));
    if (c.grade < bossbattle::kOnePunchMinGrade) continue;
    // Added up as unsigned so that an overflow wraps instead of being undefined. The sum covers
    // every owned girl who passes the grade test, including those who later miss the list.
    addHPStat_skill = static_cast<int32_t>(static_cast<uint32_t>(addHPStat_skill) +
                                           static_cast<uint32_t>(PlayerinfoCombat::GetTotalUseSkilldatasValue(
                                               rec[Mem::skilldatas], combat::SkillKind::maxHP_add, 0)));
    c.type = net::Int32Or(GDM::somegirlTemplate(c.girlId, Col::type));
    c.stats = {WholeStat(GDM::somegirlTemplate(c.girlId, Col::rich)), WholeStat(GDM::somegirlTemplate(c.girlId, Col::manner)),
               WholeStat(GDM::somegirlTemplate(c.girlId, Col::sexy))};
    c.myth = net::Int64Or(rec[Mem::mythStatup]);
    c.teamBuffKinds = bossbattle::TeamBuffKinds(rec[Mem::skilldatas]);
    girls.push_back(c);
  }
  const int32_t limit =
      net::Int32Or(GDM::systemdataTemplate(GDM::systemdataid::girlSkillLimitCount, GDM::systemdataTemplate_::value1));
  onePunchFightGirlList = bossbattle::OnePunchList(girls, limit);
  // With nobody eligible the team stays empty, and Init then refuses every position.
  if (onePunchFightGirlList.empty()) return onePunchFightGirlList;
  std::vector<bossbattle::Candidate> roster;
  // The girl id and buff count stay 0 because the team buff limit was already applied in
  // OnePunchList; the roster just carries power and index onwards.
  for (const auto& [power, index] : onePunchFightGirlList) roster.push_back({power, index, 0, 0});
  bossbattle::SetGirlData(*p, MyTeam, roster, "", bossbattle::ScorePrecision::singlePrecision);
  for (bossbattle::GirlObject& g : MyTeam.girlObjects) {
    g.isAttackEnd = false;
    // Power-ups go on after SetGirlData, which creates the girls they are written to.
    ApplyPowerUps(g);
  }
  bossbattle::SetTeamHp(*p, MyTeam, addHPStat_skill);
  MyTeam.bestgirldamageturn = 0;
  return onePunchFightGirlList;
}

std::string BattleFieldOnePunch::GetGirlPower(int32_t index) const {
  // The range is tested before the team is indexed. A position outside it counts as having no
  // material, and the function called below then answers "0".
  const bool material = index >= 0 && static_cast<size_t>(index) < MyTeam.girlObjects.size() &&
                        HasPowerUpMaterial(MyTeam.girlObjects[static_cast<size_t>(index)]);
  return bossbattle::GetGirlPower(MyTeam, index, material);
}

void BattleFieldOnePunch::Init(eng::Object* obj, std::string girlCurrentIndex, std::string maxHp) {
  // A battle already on stage is left alone, so a repeated start doesn't build a second field.
  if (PVPFieldObj.alive()) return;
  const std::optional<int32_t> turn = net::ReadInt32(girlCurrentIndex);
  const std::optional<int64_t> hp = net::ReadInt64(maxHp);
  // Both texts are checked before anything is created or changed, so a refused start leaves the
  // state as it was. In a team of 30, "29" is the last position accepted.
  if (!turn || !hp || *turn < 0 || static_cast<size_t>(*turn) >= MyTeam.girlObjects.size()) {
    eng::log_warning("the one punch start refused: girl '{}' of {}, HP '{}'", girlCurrentIndex, MyTeam.girlObjects.size(),
                     maxHp);
    return;
  }
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PVPFieldObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("OnePunch/OnePunchPvp");
  if (!PVPFieldObj.alive()) return;
  monster = Monster{};
  monster.SetData(0, *hp);
  // Set before the voice and the first drawing, which both work from the girl whose turn it is.
  MyTeam.TurnIdex = *turn;
  ChangeTurnVoice(MyTeam, true);
  if (const playerinfo* p = Player()) SetLabel(Part("PC/Id"), p->Data_string[Str::nickname]);
  for (const char* hidden : {"PC/AttackCount", "PC/ButtonAuto", "PC/ButtonOneKill", "Enemy/State", "Enemy/EnemyBack/PlaceName"}) {
    ui::SetActive(Part(hidden), false);
  }
  MyTeam.teamCriCount = 0;
  myattackcount = 0;
  isPlayAttack = isOnDamage = false;
  // Shows the total as it stands; rankPoint isn't reset by a start.
  SetLabel(Part("Enemy/Enemy/TotalPoint/Label"), ProcessButtonHelpersPart::GetOverNumString(rankPoint, 0, "N0"));
  // Kept so that OnClickExit can show the hidden screen again.
  parentObj = obj;
  ui::SetActive(obj, false);
  start_routine(pcHitReady(0));
  ui::SetActive(Part("PC/ButtonAttack"), true);
  ui::SetActive(Part("PC/ButtonExit"), true);
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  click.AddOnClickEventMono(*this, Part("PC/ButtonAttack"), "OnClickGirlAttack");
  click.AddOnClickEventMono(*this, Part("PC/ButtonExit"), "OnClickExit");
  ui::SetActive(Part("Enemy/Enemy/TotalPoint"), true);
}

// Draws the current girl after the delay and then opens the battle for a tap by clearing
// isPlayAttack.
eng::Routine BattleFieldOnePunch::pcHitReady(float time) {
  co_await eng::seconds(time);
  settingbase();
  isPlayAttack = false;
}

void BattleFieldOnePunch::settingbase() {
  const bossbattle::GirlObject& g = MyTeam.GetMyTurn();
  // An empty team slot has nothing to draw, so the labels keep their content.
  if (g.girlID < 1) return;
  bossbattle::pictures::ShowCurrentGirl(PVPFieldObj.get(), g);
  std::string name = Util::GetGirlName(std::to_string(g.girlID));
  if (g.girlLevel > 1) name += " +" + std::to_string(g.girlLevel);
  SetLabel(Part("PC/State/Label"), name);
  ui::SetSpriteAt(PVPFieldObj.get(), "PC/State/Star", "Star" + std::string(GDM::somegirlTemplate(g.girlID, Col::grade)));
  SetLabel(Part("PC/State/Power/Value"),
           bossbattle::CrackPowerLabel(g.damage, MyTeam.addDamage, g.girlPowerUpPer, 0, HasPowerUpMaterial(g)));
  UpdateIncreaseGirlDamage();
}

void BattleFieldOnePunch::OnClickGirlAttack() {
  if (isPlayAttack || !PVPFieldObj.alive()) return;
  // Set before the routine starts, so a second tap in the same moment is turned away. The critical
  // step is rolled right here, as an argument, and not after the routine's wait.
  isPlayAttack = true;
  ui::SetActive(Part("PC/ButtonAttack"), false);
  start_routine(pcHitStart(0, bossbattle::CriticalStep(model_, Random(), MyTeam)));
}

// Plays one strike in two halves around hitDelay: the hit is computed and sent before it, then
// shown and added to the total after it.
eng::Routine BattleFieldOnePunch::pcHitStart(float time, int32_t cricount) {
  co_await eng::seconds(time);
  const float hitDelay = ShowAttackStart(PVPFieldObj.get(), MyTeam, cricount, true);
  Play(SoundType::Voice_GirlOnAttack);
  // The damage goes out as the hit starts; the dummy boss has no HP to lose.
  const bossbattle::GirlObject& g = MyTeam.GetMyTurn();
  // PcHitEnemy gets the monster itself and may lower its HP, so the value is saved here and put
  // back after the call.
  const int64_t keepHp = monster.CurHP;
  const bossbattle::BossHit hit = bossbattle::PcHitEnemy(
      model_, Random(), MyTeam, monster, myattackcount, cricount,
      bossbattle::PoweredAttack(g.damage, g.girlPowerUpPer, g.TotalgirlPowerUpPer), bossbattle::BattleType::OnePunch,
      bossbattle::Reporting::doubledHalf);
  monster.CurHP = keepHp;
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(Totalpacket_type::OnePunchAttack, std::to_string(g.girlUniqueID),
                                                           std::to_string(hit.sent), "", true);
  }
  // The girl reference g isn't used past this wait, during which SetGirlList could replace the
  // team; the second half works from the copied hit.
  co_await eng::seconds(hitDelay);
  // No wait follows in this routine, so by the time on_update sees the flag, rankPoint already
  // includes this hit.
  isOnDamage = true;
  ShowHit(*this, PVPFieldObj.get(), hit, cricount, monster);
  Play(SoundType::SE_HitSound);
  for (const char* back : {"PcBack", "Enemy/EnemyBack"}) Tint(Part(back), Util::GetPVPCriticalBackColor(false));
  // From here on OnClickExit works again.
  isPlayAttack = false;
  rankPoint = teambattle::SatAdd(rankPoint, hit.sent);
}

void BattleFieldOnePunch::on_update() {
  // The flag makes this a single redraw per hit instead of one every frame.
  if (!PVPFieldObj.alive() || !isOnDamage) return;
  monster.hpTickcount = 0;
  isOnDamage = false;
  SetLabel(Part("Enemy/Enemy/TotalPoint/Label"), ProcessButtonHelpersPart::GetOverNumString(rankPoint, 0, "N0"));
  DrawStates(PVPFieldObj.get(), MyTeam, monster);
}

void BattleFieldOnePunch::OnClickExit() {
  // Leaving is refused during a strike, because pcHitStart still draws on the field after its
  // wait.
  if (isPlayAttack) return;
  isOnDamage = false;
  // The popup sits beside the battle screen; it goes with the battle.
  if (eng::Object* popup = powerUpPopUp.get()) popup->destroy();
  if (eng::Object* field = PVPFieldObj.get()) field->destroy();
  // Undoes the hiding done in Init.
  ui::SetActive(parentObj.get(), true);
  SoundManager::Instance().PlayBGM(SoundType::BGM_EventLobby);
  if (auto* sw = LivePart<ProcessButtonSwitchPart>()) sw->ChangeUI(ProcessButtonCorePart::UI_STATE::OnePunchSelectGirl, "");
}

void BattleFieldOnePunch::UpdateGirlData() {
  // The girls are updated before the redraws below, which would otherwise show the old power. The
  // popup and the battle screen are redrawn independently, so this also works with just one of
  // them open, or neither.
  for (bossbattle::GirlObject& g : MyTeam.girlObjects) ApplyPowerUps(g);
  if (powerUpPopUp.alive()) UpdatePowerUpPopup();
  if (PVPFieldObj.alive()) settingbase();
}
