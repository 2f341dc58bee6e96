/*
 * Runs a boss fight of the guild dungeon from its start to the return to the parent screen. Init
 * builds the team and the field; after that, attacks go round in routines. A tap or AutoPlay rolls
 * the critical step, pcHitStart and pcHitEnemy show and report the hit, and the result type leads
 * to pcHitReady for the next girl or to the kill panel. isPlayAttack keeps a second attack from
 * starting meanwhile. Spent girls and chain counts are read from the player's dungeon record, so
 * the screen is only as current as that record.
 */
#include "game/battle/boss/guild_dungeon_battle.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/boss_live_roster.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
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
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;

// Field `n` of the guild dungeon record ('#'-separated).
std::string DungeonField(size_t n) {
  // Without a player, or with fewer fields than asked for, the result is empty text, which callers
  // treat as nothing recorded. In this code field 1 is the list of girls who have attacked and
  // field 2 the chain counts.
  const playerinfo* p = Player();
  if (p == nullptr) return {};
  const std::vector<std::string_view> f = net::SplitView(p->Data_string[Str::GuildDungeonData], '#');
  return n < f.size() ? std::string(f[n]) : std::string();
}

// The chain count the server keeps for dungeon `index`: none for a missing or empty entry.
std::optional<int32_t> StoredCriCount(int32_t index) {
  // Held here: the views of the split point into it.
  const std::string counts = DungeonField(2);
  const std::vector<std::string_view> e = net::SplitView(counts, '*');
  // With "3**5", index 0 gives 3, index 1 is empty and gives none, and index 3 is past the end and
  // gives none. None differs from a stored 0: callers keep the count they have on none, but take
  // over a 0.
  if (index < 0 || static_cast<size_t>(index) >= e.size() || e[static_cast<size_t>(index)].empty()) return std::nullopt;
  return net::ReadInt32(e[static_cast<size_t>(index)]);
}

}  // namespace

battlefield* battlefield::Ensure() { return EnsureOnStage(instance, "battlefield"); }

void battlefield::on_create() { Claim(instance, *this); }

void battlefield::on_destroy() { Release(instance, *this); }

// A source set from outside wins over the game's own. The critical step and the hit both draw from
// here, so one set source drives the whole attack.
RandomSource& battlefield::Random() { return random_ != nullptr ? *random_ : GameRandom(); }

// Null when there is no live field, so check the result before calling a method on it directly.
eng::Object* battlefield::Part(std::string_view path) {
  eng::Object* field = PVPFieldObj.get();
  return field != nullptr ? field->find(path) : nullptr;
}

// SetBattleField and ShowRewardPopup attach buttons by these texts, so a renamed handler must
// change in both places.
void battlefield::bind_handlers(eng::ui::Handlers<battlefield>& t) {
  t.add<&battlefield::OnClickAuto>("OnClickAuto");
  t.add<&battlefield::OnClickExit>("OnClickExit");
  t.add<&battlefield::OnClickGirlAttack>("OnClickGirlAttack");
  t.add<&battlefield::OnClickChangeGirl>("OnClickChangeGirl");
  t.add<&battlefield::OnClickRewardBack>("OnClickRewardBack");
}

// Replaces the whole team, so anything kept in it, such as the chain count, has to be set again
// afterwards. Init asks for the on-screen form; IsEndTurn only needs to know who can still attack.
void battlefield::BuildTeam(bool onScreen) {
  playerinfo* p = Player();
  MyTeam = Team{};
  hasTeam = true;
  if (p == nullptr) return;
  bossbattle::RosterRequest req;
  // The red-dot roster leaves the private-item set effects out of the stat sums.
  if (onScreen) req.privateItemInfo = p->Data_string[Str::GirlPrivateItemInfo];
  // SetGirlData gets the team with the same item text the roster was collected with, so both steps
  // count the same effects. The player's own text goes in afterwards, for either form.
  MyTeam.girlPrivateItemInfo = req.privateItemInfo;
  const bossbattle::CollectedRoster roster = bossbattle::CollectRoster(*p, req);
  bossbattle::SetGirlData(*p, MyTeam, roster.roster, DungeonField(1));
  MyTeam.girlPrivateItemInfo = p->Data_string[Str::GirlPrivateItemInfo];
  // The best girl and the team HP matter only to a visible battle, so the off-screen roster stops
  // here.
  if (!onScreen) return;
  MyTeam.setbestturn();
  bossbattle::SetTeamHp(*p, MyTeam, roster.hpBonus);
}

void battlefield::Init(eng::Object* obj, std::string dungeonindex, std::string hp, std::string maxHP) {
  // A second start while a battle is open is ignored, otherwise it would reset the team and the
  // hit flags in the middle of an attack.
  if (PVPFieldObj.alive()) return;
  const std::optional<int32_t> index = net::ReadInt32(dungeonindex);
  const std::optional<int64_t> cur = net::ReadInt64(hp);
  const std::optional<int64_t> max = net::ReadInt64(maxHP);
  // Tests whether each text could be read, not its value: HP 0 passes and opens the battle with
  // the monster already dead. Checking before the field is made leaves the current screen
  // untouched on a refusal.
  if (!index || !cur || !max) {
    eng::log_warning("the guild dungeon start refused: dungeon '{}', HP '{}' of '{}'", dungeonindex, hp, maxHP);
    return;
  }
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PVPFieldObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("PvpContents/monsterPVP");
  if (!PVPFieldObj.alive()) return;
  // The main screen is hidden only once the field exists, so a failed load does not leave the
  // player with neither.
  PartOf<ProcessButtonCorePart>(*ui).OnMain(false);
  monster = Monster{};
  bAutoPlay = isAutoAttacking = false;
  isGetWindow = false;
  currentDungeonIndex = *index;
  BuildTeam(true);
  if (const playerinfo* p = Player()) SetLabel(Part("PC/Id"), p->Data_string[Str::nickname]);
  MyTeam.teamCriCount = 0;
  myattackcount = 0;
  // Must follow BuildTeam, which puts in a fresh Team. With no stored entry the count stays at the
  // 0 set above.
  if (const std::optional<int32_t> stored = StoredCriCount(currentDungeonIndex)) MyTeam.teamCriCount = *stored;
  isPlayAttack = isOnDamage = false;
  isMonsterDead = *cur < 1;
  monster.SetData(*cur, *max);

  SetUpGirlList(*this);
  // Kept so that OnClickExit can show the same screen again and look for its close button.
  parentObj = obj;
  ui::SetActive(obj, false);
  SetBattleField();
  ui::SetActive(Part("Enemy/Enemy/HP"), true);
  BackKeyManager::SetBackKeyAction(Part("PC/ButtonExit"));
}

void battlefield::SetBattleField() {
  ProcessButton* ui = LiveProcessButton();
  NextTurnWithVoice();
  // The first girl has just been chosen, so `true` tells SettingMyGirlInfo not to move on to
  // another one.
  start_routine(pcHitReady(0, true));
  AllowBackKey(true);
  bossbattle::pictures::SetMonsterPicture(Part("Enemy/Girl/GirlBack/PcGirl"),
                                          bossbattle::pictures::GuildBossPicture(currentDungeonIndex));
  ui::SetActive(Part("Enemy/Girl/GirlBack/PcGirl"), true);
  SetLabel(Part("Enemy/State/Name"), GDM::GetGuildDungeonTextData(currentDungeonIndex, Idx(GDM::guilddungeon_::monstername)));
  ui::SetActive(Part("Enemy/State/Counter"), false);
  for (const char* back : {"PcBack", "Enemy/EnemyBack"}) {
    bossbattle::pictures::SetBackground(Part(back), "Image/back");
    Tint(Part(back), Util::GetPVEBackColor());
  }
  if (eng::Object* back = Part("PcBack")) back->set_position(eng::Vec3{8, -350, 0});
  if (eng::Object* back = Part("Enemy/EnemyBack")) back->set_position(eng::Vec3{18, -105, 0});
  ui::SetActive(Part("Enemy/EnemyBack/PlaceName"), false);
  ShowAttackButton(!MyTeam.IsEndTurn(DungeonField(1)));
  if (ui != nullptr) {
    auto& click = PartOf<ProcessButtonClickPart>(*ui);
    click.AddOnClickEventMono(*this, Part("PC/ButtonAttack"), "OnClickGirlAttack");
    click.AddOnClickEventMono(*this, Part("PC/ButtonExit"), "OnClickExit");
    click.AddOnClickEventMono(*this, Part("PC/ButtonAuto"), "OnClickAuto");
  }
  ui::SetActive(Part("PC/ButtonExit"), true);
  ui::SetActive(Part("PC/ButtonAuto"), true);
  ui::SetActive(Part("PC/ButtonAuto/Cover"), false);
  // This battle binds no handler for the one-kill button of the shared field, so it stays hidden.
  ui::SetActive(Part("PC/ButtonOneKill"), false);
  SetAttackCount();
  Updatehp();
}

void battlefield::SetAttackCount() { DrawAttackCount(PVPFieldObj.get(), DungeonField(1)); }

void battlefield::ShowAttackButton(bool shown) { ui::SetActive(Part("PC/ButtonAttack"), shown); }

void battlefield::StopVoice() { StopTurnVoice(MyTeam); }

void battlefield::NextTurnWithVoice() {
  // The turn moves first, so the voice change is given the team with its new girl.
  MyTeam.SetNextTurn();
  ChangeTurnVoice(MyTeam, true);
}

void battlefield::SettingMyGirlInfo(bool bReady) {
  // `bReady` means the current girl is already the right one; otherwise the turn advances before
  // the panel is drawn.
  if (!bReady) NextTurnWithVoice();
  // Bounded: a roster without any girl of id 1 or more cannot spin here.
  for (size_t n = 0; n < MyTeam.girlObjects.size() && MyTeam.GetMyTurn().girlID < 1; ++n) NextTurnWithVoice();
  // After a full round without a girl of id 1 or more, the panel keeps what it showed before.
  if (MyTeam.GetMyTurn().girlID < 1) return;
  settingbase(MyTeam.GetMyTurn());
}

void battlefield::settingbase(const GirlObject& g) {
  bossbattle::pictures::ShowCurrentGirl(PVPFieldObj.get(), g);
  const std::array<std::pair<const char*, Col>, 3> stats{
      {{"PC/State/State1/BonusStat1", Col::rich}, {"PC/State/State2/BonusStat1", Col::manner}, {"PC/State/State3/BonusStat1", Col::sexy}}};
  for (const auto& [path, col] : stats) {
    // A stat that is not a number in the template counts as 0.
    SetLabel(Part(path), "+" + ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(GDM::somegirlTemplate(g.girlID, col)), 0, ""));
  }
  std::string name = Util::GetGirlName(std::to_string(g.girlID));
  // Level 1 shows the bare name; level 3 adds " +3".
  if (g.girlLevel > 1) name += " +" + std::to_string(g.girlLevel);
  SetLabel(Part("PC/State/Label"), name);
  ui::SetSpriteAt(PVPFieldObj.get(), "PC/State/Star", "Star" + std::string(GDM::somegirlTemplate(g.girlID, Col::grade)));
  SetLabel(Part("PC/State/Power/Value"), teambattle::PowerLabel(g.damage, MyTeam.addDamage));
}

void battlefield::OnRefreshGirlPortrait(eng::Object& obj, int32_t Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= MyTeam.girlObjects.size()) return;
  DrawPortrait(obj, MyTeam.girlObjects[static_cast<size_t>(Index)]);
}

void battlefield::OnClickGirlPortrait(eng::Object& /*obj*/, int32_t Index) {
  // While auto play runs, the portraits do not change the girl.
  if (Index < 0 || static_cast<size_t>(Index) >= MyTeam.girlObjects.size() || bAutoPlay) return;
  OnClickChangeGirl(Index);
}

void battlefield::OnClickChangeGirl(int32_t index) {
  // During an attack the current girl must stay the same, because pcHitEnemy reads her again after
  // its wait for both the damage and the packet.
  if (isPlayAttack || index == MyTeam.lastAttackIndex || isMonsterDead) return;
  Play(SoundType::Button12);
  if (!MyTeam.GetGirlObject(index).isAttackAble()) return;
  // Both indices are set before the routine starts, since pcHitReady with `false` calls
  // SetNextTurn, which then works from this choice.
  MyTeam.lastAttackIndex = MyTeam.TurnIdex = index;
  bossbattle::pictures::PlayPosition(Part("PC/Girl/GirlBack"), true);
  start_routine(pcHitReady(0.5f, false));
}

void battlefield::OnClickAuto() {
  if (MyTeam.IsEndTurn(DungeonField(1))) return;
  // Only the switch changes here. The next update starts an attack if none is running, and
  // switching off lets a running one finish.
  bAutoPlay = !bAutoPlay;
  SetLabel(Part("PC/ButtonAuto/Label"), ui::Text(bAutoPlay ? "BTF_TEXT_0002" : "BTF_TEXT_0003"));
}

void battlefield::OnClickExit() {
  StopVoice();
  isPlayAttack = isOnDamage = bAutoPlay = isAutoAttacking = false;
  // Waiting routines would otherwise wake after the field is destroyed, and delayEnableBackkey
  // would take the back key from the screen that gets it below. MyTeam is left as it is, so
  // IsEndTurn can still answer after exit.
  stop_all_routines();
  if (eng::Object* field = PVPFieldObj.get()) field->destroy();
  eng::Object* parent = parentObj.get();
  ui::SetActive(parent, true);
  // The guild's dungeon screen takes the key back when it is open.
  eng::Object* close = parent != nullptr ? parent->try_find("MainNameTab/Close") : nullptr;
  BackKeyManager::SetBackKeyAction(close);
}

void battlefield::OnClickGirlAttack() {
  if (isPlayAttack) return;
  // Set before any routine starts, so a second tap cannot send another attack. pcHitReady, a
  // refused or unreadable result and the exit clear it.
  isPlayAttack = true;
  ShowAttackButton(false);
  ExcuteAttack();
}

void battlefield::ExcuteAttack() {
  // Rolled once per attack: the same step goes to the start animation, the damage and the packet,
  // so all three agree.
  const int32_t cri = bossbattle::CriticalStep(model_, Random(), MyTeam);
  start_routine(pcHitStart(0, cri));
}

eng::Routine battlefield::pcHitReady(float time, bool isReady) {
  co_await eng::seconds(time);
  SettingMyGirlInfo(isReady);
  // Under auto play the button stays hidden, as AutoPlay starts the next attack itself once both
  // flags below are cleared.
  ShowAttackButton(!bAutoPlay && !MyTeam.IsEndTurn(DungeonField(1)));
  isPlayAttack = isAutoAttacking = false;
}

eng::Routine battlefield::pcHitStart(float time, int32_t cricount) {
  co_await eng::seconds(time);
  // The start animation decides how long the hit waits, and pcHitEnemy sleeps for that time before
  // it works out the damage.
  const float hitDelay = ShowAttackStart(PVPFieldObj.get(), MyTeam, cricount, true);
  Play(SoundType::Voice_GirlOnAttack);
  co_await pcHitEnemy(hitDelay, cricount);
}

eng::Routine battlefield::pcHitEnemy(float time, int32_t cricount) {
  PrepareHit(PVPFieldObj.get());
  co_await eng::seconds(time);
  // The back key is off from the moment of the hit until delayEnableBackkey returns it a second
  // later, which covers the sending of the attack.
  AllowBackKey(false);
  const GirlObject& girl = MyTeam.GetMyTurn();
  const bossbattle::BossHit hit =
      bossbattle::PcHitEnemy(model_, Random(), MyTeam, monster, myattackcount, cricount, girl.damage,
                             bossbattle::BattleType::Guild, bossbattle::Reporting::guild);
  // Starts the HP bar movement in on_update, which goes on until StepHpBars returns false.
  isOnDamage = true;
  ShowHit(*this, PVPFieldObj.get(), hit, cricount, monster);
  Play(SoundType::SE_PVEMonster);
  Play(SoundType::SE_HitSound);
  for (const char* back : {"PcBack", "Enemy/EnemyBack"}) Tint(Part(back), Util::GetPVEBackColor());
  if (ProcessButton* ui = LiveProcessButton()) {
    // The packet carries the hit's own `sent` amount with the dungeon, the girl's unique id and
    // the critical step. isPlayAttack stays set here, as the attack is finished only by its
    // result.
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(
        Totalpacket_type::GuildDungeonAttack,
        bossbattle::AttackValue(currentDungeonIndex, hit.sent, MyTeam.GetMyTurn().girlUniqueID, cricount), "", "", true);
  }
  start_routine(delayEnableBackkey(1));
}

eng::Routine battlefield::delayEnableBackkey(float time) {
  co_await eng::seconds(time);
  AllowBackKey(true);
  // Points the key at the exit button again as well as allowing it.
  BackKeyManager::SetBackKeyAction(Part("PC/ButtonExit"));
}

void battlefield::on_update() {
  if (!PVPFieldObj.alive()) return;
  if (isOnDamage) isOnDamage = StepHpBars(PVPFieldObj.get(), monster, MyTeam);
  AutoPlay();
}

void battlefield::Updatehp() { DrawHpBars(PVPFieldObj.get(), monster); }

void battlefield::updatestate() { DrawStates(PVPFieldObj.get(), MyTeam, monster); }

void battlefield::AutoPlay() {
  if (!bAutoPlay) return;
  // Checked before the attack too: with no attack left there is nothing to send.
  if (MyTeam.IsEndTurn(DungeonField(1))) {
    bAutoPlay = false;
    SetLabel(Part("PC/ButtonAuto/Label"), ui::Text("BTF_TEXT_0003"));
    return;
  }
  // OnClickGirlAttack sets isPlayAttack within this same call, so later updates start nothing
  // until pcHitReady has cleared both flags.
  if (!isPlayAttack && !isAutoAttacking) {
    isAutoAttacking = true;
    // Hiding the reward popup closes it for the kill's result panel too.
    ui::SetActive(Part("GetWindow"), false);
    isGetWindow = false;
    OnClickGirlAttack();
  }
}

void battlefield::OnSuccessAttack(std::string type) {
  if (!PVPFieldObj.alive()) return;
  if (type == "0") {
    bossbattle::pictures::PlayPosition(Part("PC/Girl/GirlBack"), true);
    // The half second leaves time for the position animation, and `false` moves the turn on to the
    // next girl.
    start_routine(pcHitReady(0.5f, false));
  } else if (type == "1") {
    isMonsterDead = true;
  } else if (type == "2") {
    Play(SoundType::SE_VictoryHunting);
    killMonster();
  } else {
    RefuseUnreadableResult(type);
  }
}

void battlefield::RefuseUnreadableResult(std::string_view type) {
  // Waiting for a result that never comes would leave the battle without its button.
  eng::log_warning("guild dungeon: attack result '{}' is none of 0, 1, 2; the attack is given back", type);
  // The button returns only if some girl can still attack. The flag has to be cleared with it,
  // since OnClickGirlAttack ignores taps while it is set.
  ShowAttackButton(!MyTeam.IsEndTurn(DungeonField(1)));
  isPlayAttack = false;
}

void battlefield::killMonster() {
  Play(SoundType::SE_VictoryHunting);
  isMonsterDead = true;
  // An open reward popup goes first. The monster is already marked dead, so closing the popup in
  // OnClickRewardBack calls this again, and then the result panel appears.
  if (isGetWindow) return;
  ShowResultPanel(*this, Idx(playerinfo::goodsType::guildmypoint), "50");
}

void battlefield::OnFailAttack(std::string type) {
  if (!PVPFieldObj.alive()) return;
  if (type != "0" && type != "1" && type != "2") return RefuseUnreadableResult(type);
  // Types 1 and 2 are known results, so they give no warning, but on a failed reply they change
  // nothing here.
  if (type != "0") return;
  ShowRefusedAttack();
  ShowAttackButton(!MyTeam.IsEndTurn(DungeonField(1)));
  isPlayAttack = false;
}

void battlefield::OnRefreshMonsterHP(std::string CurrentHP, std::string MaxHP) {
  if (!PVPFieldObj.alive()) return;
  // The bars are redrawn only when ReadBossHp accepts both texts.
  if (ReadBossHp(monster, CurrentHP, MaxHP, "guild dungeon")) Updatehp();
}

void battlefield::UpdateGirlData() {
  const std::string list = DungeonField(1);
  for (GirlObject& g : MyTeam.girlObjects) {
    // Girls without a unique id cannot be in the list. An empty list leaves the marks as they are
    // instead of clearing them.
    if (g.girlUniqueID < 1 || list.empty()) continue;
    g.isAttackEnd = bossbattle::Listed(list, g.girlUniqueID);
  }
  RefreshGirlList(PVPFieldObj.get());
  // The team's HP is put back to full after each record, or to 0 for a team without girls.
  MyTeam.CurHP = MyTeam.CurHP2 = MyTeam.girlObjects.empty() ? 0 : MyTeam.MaxHP;
  // The stored count replaces the local one; with no entry the local count stays.
  if (const std::optional<int32_t> stored = StoredCriCount(currentDungeonIndex)) MyTeam.teamCriCount = *stored;
  SetAttackCount();
}

void battlefield::ShowRewardPopup(int32_t rewardType, int32_t rewardValue) {
  ProcessButton* ui = LiveProcessButton();
  if (!PVPFieldObj.alive() || ui == nullptr) return;
  // Set before the half-second wait, so a kill reported in that gap already holds its panel back.
  isGetWindow = true;
  FillRewardWindow(PVPFieldObj.get(), rewardType, rewardValue, "BTF_TEXT_0006");
  if (eng::Object* back = Part("GetWindow/Back")) {
    // The same button serves every popup. Without the clearing, handlers would pile up and one tap
    // would run OnClickRewardBack several times.
    if (auto* button = back->get<eng::ui::Button>()) button->on_click().clear();
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, back, "OnClickRewardBack");
  }
  start_routine(RoutineShowRewardPopup());
}

eng::Routine battlefield::RoutineShowRewardPopup() {
  co_await eng::seconds(0.5f);
  Play(SoundType::SE_RewardPopup);
  ui::SetActive(Part("GetWindow"), true);
  // The tweens restart after the window is switched on, so its opening animation plays for each
  // reward.
  bossbattle::pictures::RestartTweens(Part("GetWindow"));
}

void battlefield::OnClickRewardBack() {
  // Cleared before killMonster, which would otherwise return early and never show the result
  // panel.
  isGetWindow = false;
  ui::SetActive(Part("GetWindow"), false);
  if (isMonsterDead) killMonster();
}

bool battlefield::IsEndTurn() {
  // The roster is built on the first question only and then reused, while the list of spent girls
  // is read from the record each time.
  if (!hasTeam) BuildTeam(false);
  return MyTeam.IsEndTurn(DungeonField(1));
}
