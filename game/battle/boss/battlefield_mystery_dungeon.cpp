/*
 * Runs the mystery dungeon's fight screen against one monster. `InitMonsterData` reads the
 * server's record into `monster`, and `Init` then builds the screen and the girl team; the record
 * must come first because `Init` picks the attacker and draws the shields from it. After a hit,
 * `CheckAttackReward` either opens a reward window or goes straight to `UpdateBattleField`, which
 * redraws from the members. `IsPlayAttack` marks a hit in progress, and `round_` moves on at each
 * new screen, hit reply and failed hit.
 */
#include "game/battle/boss/battlefield_mystery_dungeon.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/boss_live_roster.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/mystery_power.h"
#include "game/client/back_key_manager.h"
#include "game/net/file_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;
using Str = playerinfo::ST_characterdata_string;
using Int = playerinfo::ST_characterdata_int;

std::string Cell(int32_t monsterID, MCol col) { return std::string(GDM::MysteryDungeonMonsterTemplate(monsterID, col)); }

}  // namespace

namespace mystery {

std::string N0(int64_t n) { return ProcessButtonHelpersPart::GetOverNumString(n, 0, "N0"); }

int64_t PlayerPoints() {
  const playerinfo* p = Player();
  return p != nullptr ? p->Data_int[Int::mysteryDungeonPoint] : 0;
}

// Without a world the step is 0, so anything timed with it stands still.
float FrameTime() {
  eng::World* w = eng::World::current();
  return w != nullptr ? w->clock().delta_seconds() : 0.0f;
}

ScrollWrapper* GirlList(eng::Object* root) {
  eng::Object* list = At(root, "EventImage/ScrollView/WrapperGrid");
  return list != nullptr ? list->get<ScrollWrapper>() : nullptr;
}

// Collects the children first and destroys them in a second loop, so the index walk does not
// depend on whether `destroy` changes the child list at once.
void DestroyChildren(eng::Object& parent) {
  std::vector<eng::Object*> rows;
  for (size_t i = 0; i < parent.child_count(); ++i) {
    if (eng::Object* c = parent.child(i)) rows.push_back(c);
  }
  for (eng::Object* row : rows) row->destroy();
}

}  // namespace mystery

using mystery::DestroyChildren;
using mystery::GirlList;
using mystery::N0;
using mystery::PlayerPoints;

battlefieldMysteryDungeon* battlefieldMysteryDungeon::Ensure() {
  return EnsureOnStage(Instance, "battlefieldMysteryDungeon");
}

void battlefieldMysteryDungeon::on_create() { Claim(Instance, *this); }

void battlefieldMysteryDungeon::on_destroy() { Release(Instance, *this); }

// A source given in `random_` wins over the game's own, which lets the caller decide the draws.
RandomSource& battlefieldMysteryDungeon::Rand() { return random_ != nullptr ? *random_ : GameRandom(); }

// Paths start at the fight screen's root. The result can be null, so code that dereferences it has
// to test it first.
eng::Object* battlefieldMysteryDungeon::Part(std::string_view path) const { return At(DungeonObj.get(), path); }

// The battle object can exist without a screen, so the reply updates ask this before they draw.
bool battlefieldMysteryDungeon::OnScreen() const { return DungeonObj.alive(); }

// These names have to match the ones given to `AddOnClickEventMono` in `SetBattleField` and
// `CheckAttackReward`; renaming one side alone would leave a button without its handler.
void battlefieldMysteryDungeon::bind_handlers(eng::ui::Handlers<battlefieldMysteryDungeon>& t) {
  t.add<&battlefieldMysteryDungeon::OnClickAttack>("OnClickAttack");
  t.add<&battlefieldMysteryDungeon::OnClickExit>("OnClickExit");
  t.add<&battlefieldMysteryDungeon::OnClickRank>("OnClickRank");
  t.add<&battlefieldMysteryDungeon::SetAttackCheck>("SetAttackCheck");
  t.add<&battlefieldMysteryDungeon::CloseAttackRewardPopUp>("CloseAttackRewardPopUp");
  t.add<&battlefieldMysteryDungeon::OnClickChangeGirl>("OnClickChangeGirl");
}

// The key joins the server and player ids, so each player keeps a separate choice on each server.
// No settings store, no entry and an empty entry all read as "1", the automatic choice; "0" is
// what turns it off.
std::string battlefieldMysteryDungeon::AutoSetting() {
  const std::string key = FileManager::ServerID + "_" + FileManager::id + "_MysteryDungeonSetNormal";
  const std::string v = GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(key) : std::string();
  return v.empty() ? "1" : v;
}

void battlefieldMysteryDungeon::StoreAutoSetting(std::string_view value) {
  if (GamePlatform::settings == nullptr) return;
  // Must stay the same key as in `AutoSetting`, or the stored choice would not be read back.
  const std::string key = FileManager::ServerID + "_" + FileManager::id + "_MysteryDungeonSetNormal";
  if (!GamePlatform::settings->set_text(key, value)) eng::log_warning("the mystery dungeon's auto choice was not stored");
}

int64_t battlefieldMysteryDungeon::CalcMyHP() {
  const playerinfo* p = Player();
  return p != nullptr ? p->CalcMyHP() : 0;
}

int32_t battlefieldMysteryDungeon::GetAddStatUp(int32_t girlID, int32_t girlIndex) {
  playerinfo* p = Player();
  if (p == nullptr) return 0;
  using Col = GDM::somegirlTemplate_;
  return p->GetAddStatUp(GDM::somegirlTemplate(girlID, Col::group), GDM::somegirlTemplate(girlID, Col::grade), girlID,
                         girlIndex, false);
}

// Builds a new screen and team from the player's data and the current `monster`. The controller
// and the player are tested before anything is touched, so when either is missing an open fight
// stays as it was.
void battlefieldMysteryDungeon::Init() {
  ProcessButton* ui = LiveProcessButton();
  playerinfo* p = Player();
  if (ui == nullptr || p == nullptr) return;
  // A second start reply builds a new screen; the old one (and its routines) goes first.
  stop_all_routines();
  if (eng::Object* old = DungeonObj.get()) old->destroy();
  DungeonObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("MysteryDungeon/PVPMysteryDungeon");
  // By now the old screen is gone and its routines are stopped, so a prefab that fails to load
  // leaves no screen; `OnScreen` then keeps the reply updates from drawing.
  if (!DungeonObj.alive()) return;
  monsterappearTalk = false;
  // A new number lets work that remembers an earlier round tell that it is out of date.
  ++round_;
  MyTeam = Team{};
  MyTeam.girlPrivateItemInfo = p->Data_string[Str::GirlPrivateItemInfo];
  // One pass gives both the order of the girls and the HP bonuses; the two are used at different
  // steps below.
  const mystery::PowerPass pass = mystery::RunPowerPass(*p, MyTeam.girlPrivateItemInfo);
  IsPlayAttack = false;
  MyTeam.MaxHP = MyTeam.BaseHP = CalcMyHP();
  MyTeam.SetGirlData(pass.order);
  MyTeam.SetBaseTurn();
  // The bonus sum reads the team, so it can only follow `SetGirlData`. Current HP is copied after
  // the bonus is in, so the team starts at its full HP.
  MyTeam.MaxHP = teambattle::HpWithBonus(MyTeam.MaxHP, mystery::HpBonusSum(MyTeam, pass.hpBonus));
  MyTeam.CurHP = MyTeam.CurHP2 = MyTeam.MaxHP;
  MyTeam.addDamage = 0;
  // With "0" the list goes back to its start and the next girl takes the turn silently. Otherwise
  // the best girl against the monster's HP is chosen and her voice plays.
  if (AutoSetting() == "0") {
    if (auto* bar = mystery::WidgetAt<eng::ui::ScrollBar>(DungeonObj.get(), "EventImage/ScrollView/ScrollBar")) bar->set_value(0);
    SetNextTurn(false, false);
  } else {
    SetBestTurn(true);
  }
  const int32_t size = static_cast<int32_t>(MyTeam.girlObjects.size());
  if (size == 0) ui::SetActive(Part("EventImage/Arrows"), false);
  if (ScrollWrapper* wrapper = GirlList(DungeonObj.get())) {
    // The callbacks hold a handle and not `this`, so a list that outlives the battle object gets
    // null from `self.get()` and does nothing.
    eng::Handle<battlefieldMysteryDungeon> self = this;
    // A size of 0 means the list has no items yet: callbacks are set and items spawned just this
    // once. A list that is already filled is resized and redrawn.
    if (wrapper->ItemSize() == 0) {
      wrapper->SetClickCallback([self](eng::Object& item, int32_t at) {
        if (auto* b = self.get()) b->OnClickGirlPortrait(item, at);
      });
      wrapper->SetRefreshCallback([self](eng::Object& item, int32_t at) {
        if (auto* b = self.get()) b->OnRefreshGirlPortrait(item, at);
      });
      wrapper->SpawnNewList(PartOf<ProcessButtonHelpersPart>(*ui).GetPrefab("MysteryDungeon/MysteryGirl_Item"), size, 0);
    } else {
      wrapper->Resize(size);
      wrapper->RefreshAllItems();
    }
    wrapper->SetProgress(0, false);
  }
  // Needs the finished team and the new screen, so it follows both. True also fills the user,
  // monster and history panes.
  SetBattleField(true);
  ShowShieldBadge();
}

void battlefieldMysteryDungeon::ShowShieldBadge() {
  const int32_t shields = monster.teambuff.raidShieldCount;
  // At 0 shields the whole badge is hidden, so its count label need not be updated.
  ui::SetActive(Part("EventImage/MonsterDispel"), shields >= 1);
  if (shields >= 1) SetLabel(Part("EventImage/MonsterDispel/SkillCount"), std::to_string(shields));
}

void battlefieldMysteryDungeon::SetBattleField(bool IsEnterTime) {
  ProcessButton* ui = LiveProcessButton();
  if (!OnScreen() || ui == nullptr) return;
  using SCol = GDM::MysteryDungeonStageTemplate_;
  // The stage comes from the monster's record as text; the table turns it into the act and stage
  // numbers of the title.
  const int32_t stage = net::Int32Or(monster.monsterStage);
  SetLabel(Part("TabName"), Formatted("BTF_MYSTERY_CUR_STAGE", {std::string(GDM::MysteryDungeonStageTemplate(stage, SCol::Act)),
                                                                std::string(GDM::MysteryDungeonStageTemplate(stage, SCol::Stage))}));
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  click.AddOnClickEventMono(*this, Part("EventImage/AttackButton"), "OnClickAttack", int32_t{1});
  click.AddOnClickEventMono(*this, Part("Close"), "OnClickExit");
  click.AddOnClickEventMono(*this, Part("RankButton"), "OnClickRank", int32_t{1});
  click.AddOnClickEventMono(*this, Part("EventImage/BtnAutoSelect"), "SetAttackCheck");
  const std::string setting = AutoSetting();
  ui::SetActive(Part("EventImage/BtnAutoSelect/Check"), setting != "0");
  BackKeyManager::SetBackKeyAction(Part("Close"));
  for (GirlObject& g : MyTeam.girlObjects) g.UpdateData();
  // The two choices exclude each other: "0" asks for the next girl without a voice, anything else
  // for the best girl with hers. A dead monster needs no attacker, so the step is skipped.
  if (monster.CurHP > 0) SettingMyGirlInfo(setting == "0", false, setting != "0");
  if (IsEnterTime) {
    // `UpdateUserData` prepares the next attack, so it is left out once the monster is dead. The
    // monster and history panes are still drawn, and `UpdateDungeonData` starts the kill
    // animation.
    if (!IsMonsterAllDie()) UpdateUserData();
    UpdateDungeonData();
    UpdateHistoryData();
  }
}

// An empty team has no turn to pass on. The playing voice stops here even when `playVoice` is
// false, whereas `SetBestTurn` leaves it running in that case.
void battlefieldMysteryDungeon::SetNextTurn(bool isClick, bool playVoice) {
  if (MyTeam.girlObjects.empty()) return;
  MyTeam.SetNextTurn(isClick);
  StopTurnVoice();
  if (playVoice) PlayTurnVoice();
}

void battlefieldMysteryDungeon::SetBestTurn(bool playVoice) {
  MyTeam.SetBestTurn(monster.CurHP);
  const int32_t n = static_cast<int32_t>(MyTeam.girlObjects.size());
  if (DungeonObj.alive()) {
    if (auto* bar = mystery::WidgetAt<eng::ui::ScrollBar>(DungeonObj.get(), "EventImage/ScrollView/ScrollBar")) {
      // Scrolls to the chosen girl by her share of the list: index 2 of 5 girls gives 2 / 4 = 0.5.
      // A single girl would divide by zero, so she gets 0.
      bar->set_value(n > 1 ? static_cast<float>(MyTeam.TurnIdex) / static_cast<float>(n - 1) : 0.0f);
    }
  }
  // The voice playing stops first, so two never overlap.
  if (playVoice && n > 0) {
    StopTurnVoice();
    PlayTurnVoice();
  }
}

// `GetMyTurn` needs a girl in the team; `SetNextTurn` and `SetBestTurn` both make sure of one
// before they call this.
void battlefieldMysteryDungeon::PlayTurnVoice() {
  const int32_t id = MyTeam.GetMyTurn().girlID;
  // An id from the server past the voice range has no voice (and must not overflow).
  if (id < 1 || id > INT32_MAX - mystery::kNoVoice) return;
  // A voice is kept as `kNoVoice` plus the girl's id. Ids start at 1, so the bare `kNoVoice` can
  // stand for silence in `StopTurnVoice`.
  MyTeam.girlVoiceplaying = mystery::kNoVoice + id;
  SoundManager::Instance().Play(static_cast<SoundType>(MyTeam.girlVoiceplaying));
}

void battlefieldMysteryDungeon::StopTurnVoice() {
  if (MyTeam.girlVoiceplaying != mystery::kNoVoice) {
    SoundManager::Instance().StopGirlVoice(static_cast<SoundType>(MyTeam.girlVoiceplaying));
  }
}

// Chooses the attacker first, then draws her picture and the two score previews for her.
// `bClicked` takes the next girl in turn and false takes the best one; `isClickGirl` matters only
// in the first case.
void battlefieldMysteryDungeon::SettingMyGirlInfo(bool bClicked, bool isClickGirl, bool playVoice) {
  eng::Object* girlPicture = Part("EventImage/GirlState/GirlAttack/GirlDamage/GirlBack/Girl");
  if (MyTeam.girlObjects.empty()) {
    ui::SetActive(girlPicture, false);
    return;
  }
  if (bClicked) {
    SetNextTurn(isClickGirl, playVoice);
  } else {
    SetBestTurn(playVoice);
  }
  GirlObject& g = MyTeam.GetMyTurn();
  // The team holds only girls with an id (the set-up leaves the others out), so the
  // choice never lands on one without; nothing more is scheduled if it did.
  if (g.girlID < 1) return;
  ui::SetActive(girlPicture, true);
  if (auto* setter = girlPicture != nullptr ? girlPicture->get<SetGirlTexture>() : nullptr) {
    setter->SetTexture(g.girlID, bossbattle::pictures::WornCostume(g.girlUniqueID), true);
  }
  bossbattle::pictures::PlayPosition(Part("EventImage/GirlState/GirlAttack/GirlDamage/GirlBack"), false);
  playerinfo* p = Player();
  // Without a player the picture has already changed, but the scores keep their last text.
  if (p == nullptr) return;
  // Computed from the girl whose turn it now is and the monster's present state, so it must follow
  // the choice above.
  SetLabel(Part("EventImage/AttackPreView/AttackScore"), N0(mystery::EstimatedHit(*p, MyTeam, g, monster, true)));
  SetLabel(Part("EventImage/AttackPreView/DefenseScore"),
           N0(p->getDefence(g.girlDefense, g.skilldatas, MyTeam.itemPassive, MyTeam.illustration, false)));
}

// --- Reply updates -----------------------------------------------------------------------

namespace {

// What every monster record sets: HP, hit, keys, finder, killer and stage.
void SetMonsterFields(mystery::Monster& m, const mystery::MonsterFields& f) {
  m.MaxHP = f.maxHP;
  m.CurHP = m.CurHP2 = f.curHP;
  // The hit is looked up in the monster table by id; the server's record does not carry it.
  m.AttackDamage = net::Int64Or(Cell(f.monsterID, MCol::MonsterDamage));
  m.monsterIndex = f.monsterIndex;
  m.monsterID = f.monsterID;
  m.monsterFinder = f.finder;
  m.monsterExecutor = f.executor;
  m.monsterStage = f.stage;
}

}  // namespace

// Starts a new monster from the server's record. The record is parsed before `monster` is reset,
// so a refused one returns false and leaves the previous monster whole.
bool battlefieldMysteryDungeon::InitMonsterData(std::string_view monsterData) {
  std::string why;
  const std::optional<mystery::MonsterFields> f = mystery::ReadMonsterRecord(monsterData, &why);
  if (!f) {
    eng::log_warning("the mystery dungeon monster record was refused: {}", why);
    return false;
  }
  monster = Monster{};
  SetMonsterFields(monster, *f);
  std::vector<std::string_view> skills;
  for (MCol c : {MCol::MonsterSkill1, MCol::MonsterSkill2, MCol::MonsterSkill3, MCol::MonsterSkill4, MCol::MonsterSkill5}) {
    skills.push_back(GDM::MysteryDungeonMonsterTemplate(f->monsterID, c));
  }
  monster.monsterSkill = mystery::MonsterSkillList(skills);
  monster.monsterBuff.SetBuff(monster.monsterSkill, "", "");
  monster.teambuff = PlayerinfoCombat::setteambuff(std::vector<std::string>{monster.monsterSkill}, "");
  // `setteambuff` replaces the whole buff value, so the server's shield count has to be written
  // after it or it would be lost.
  monster.teambuff.raidShieldCount = f->raidShields;
  return true;
}

// Applies a later record to the running fight. A refused record changes nothing; an accepted one
// redraws the shield badge at once, while the HP display waits for `UpdateDungeonData`.
bool battlefieldMysteryDungeon::UpdateMonsterData(std::string_view monsterData) {
  std::string why;
  const std::optional<mystery::MonsterFields> f = mystery::ReadMonsterRecord(monsterData, &why);
  if (!f) {
    eng::log_warning("the mystery dungeon monster update was refused: {}", why);
    return false;
  }
  // The skills and buffs keep the start's; a changed id changes the hit and the table row.
  SetMonsterFields(monster, *f);
  monster.teambuff.raidShieldCount = f->raidShields;
  ShowShieldBadge();
  return true;
}

void battlefieldMysteryDungeon::InitUserData(std::string userSearchData) {
  // Starting from a blank value keeps fields of an earlier search from showing through.
  mysteryDungeonUserData = mysteryDungeonUser{};
  mysteryDungeonUserData.SetData(PlayerPoints(), std::move(userSearchData));
}

void battlefieldMysteryDungeon::UpdateUserData() {
  if (!OnScreen()) return;
  // The girls take in their new state before the list is refreshed, so the rows are not drawn from
  // the state before the hit.
  for (GirlObject& g : MyTeam.girlObjects) g.UpdateData();
  if (ScrollWrapper* wrapper = GirlList(DungeonObj.get())) wrapper->RefreshAllItems();
  ui::SetActive(Part("EventImage/GirlState/HP"), false);
  start_routine(pcHitReady(0.5f, false, false));
  // Shows the girls who have attacked beside the team size, for example 2 and 5.
  SetLabel(Part("EventImage/AttackCount"),
           Formatted("BTF_TEXT_0001", {std::to_string(mystery::AttackedCount(attackGirlData, MyTeam.girlObjects)),
                                       std::to_string(MyTeam.girlObjects.size())}));
  SetLabel(Part("MysteryDungeonPoint/MysteryDungeonPointScore"), N0(PlayerPoints()));
}

void battlefieldMysteryDungeon::UpdateDungeonData() {
  if (!OnScreen()) return;
  const int32_t r = monster.monsterID;
  // The appearance line is spoken once per screen: `Init` clears the flag and later updates find
  // it set.
  if (!monsterappearTalk) {
    monsterappearTalk = true;
    start_routine(ShowappearTalk(Cell(r, MCol::MonsterAppearTalk)));
  }
  if (auto* texture = mystery::WidgetAt<eng::ui::Texture>(DungeonObj.get(), "EventImage/target/Cat2")) {
    const std::string name = Cell(r, MCol::MonsterImg);
    // Stays empty when the name is refused or the picture does not load, so the texture loses its
    // old name and does not go on showing another monster.
    std::string shown;
    if (!name.empty() && ui::IsContentKey(name, "the mystery monster picture")) {
      const AssetRef asset = ResourceLoader::Load_MysteryMonster(name);
      if (const auto picture = asset != nullptr ? asset->texture() : nullptr) shown = picture->name;
    }
    texture->set_texture_name(std::move(shown));
  }
  SetLabel(Part("EventImage/MonsterName"), GDM::GetMysteryDungeonMonsterTextData(r, Idx(MCol::MonsterName)));
  SetLabel(Part("EventImage/DungeonPoint/DungeonPointScore"), Cell(r, MCol::MonsterPoint));
  SetLabel(Part("EventImage/DungeonPoint/DungeonPointText"), ui::Text("PB_TEXT_MYSTERY_MONSTERKILL_POINT"));
  start_routine(Routine_UpdateAttackAble());
  UpdateHP();
  if (monster.CurHP <= 0) {
    ui::SetActive(Part("EventImage/target/Cat2"), false);
    eng::Object* kill = Part("EnemyKill");
    // An active `EnemyKill` means the animation is already under way, so a second update does not
    // start it again. If the node is missing, the routine is still started.
    if (kill == nullptr || !kill->active_self()) start_routine(AnimationKillMonster(2.0f));
  }
}

// Rebuilds the list from `monsterAttackHistory`, where `*` parts the entries and `#` the fields of
// one entry. The old rows go first, so an empty history leaves an empty list.
void battlefieldMysteryDungeon::UpdateHistoryData() {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* grid = Part("HistoryScrollView/Grid");
  if (!OnScreen() || ui == nullptr || grid == nullptr) return;
  DestroyChildren(*grid);
  if (monsterAttackHistory.empty()) return;
  size_t start = 0;
  // For "a*b" the first entry ends at 1 and the next starts at 2; no further `*` is found there,
  // so that entry runs to the end and the loop stops.
  while (start <= monsterAttackHistory.size()) {
    const size_t end = monsterAttackHistory.find('*', start);
    const std::string_view entry =
        std::string_view(monsterAttackHistory).substr(start, end == std::string::npos ? std::string::npos : end - start);
    eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("MysteryDungeon/PVPMysteryDungeon_Item", grid, false);
    if (row != nullptr) {
      // Missing fields read empty: the server's short entries show blanks, never a crash.
      const auto field = [&](size_t n) { return std::string(net::FieldAt(entry, n, '#')); };
      SetLabel(row->find("ServerName"), ui::Text("BTF_TEXT_CITYNUMBER") + field(0));
      // This field is shown as it was received, so its markup is escaped to appear as plain
      // characters.
      SetLabel(row->find("ID"), ui::EscapeMarkup(field(1)));
      SetLabel(row->find("Damage"), N0(net::Int64Or(field(2))));
      GameManagerRewardPart::SetGuildEmlbem(field(3), row->find("GuildEmblem"));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // One call after the loop places all the rows together.
  if (auto* g = grid->get<eng::ui::Grid>()) g->reposition();
}

void battlefieldMysteryDungeon::UpdateBattleField() {
  if (!OnScreen()) return;
  // A dead monster skips the girl's position tween and the next choice; `UpdateDungeonData` then
  // shows the kill.
  if (monster.CurHP > 0) {
    bossbattle::pictures::PlayPosition(Part("EventImage/GirlState/GirlAttack/GirlDamage/GirlBack"), true);
    // `UpdateUserData` starts the one choice of the next attacker.
    UpdateUserData();
  }
  UpdateDungeonData();
  UpdateHistoryData();
}

// Handles the reply to a hit. With a reward to show it opens the window and returns while
// `IsPlayAttack` is still true, so the round stays open until `CloseAttackRewardPopUp`. With no
// reward, or no screen to show it on, the round ends here at once.
void battlefieldMysteryDungeon::CheckAttackReward(std::string rewardData) {
  ++round_;
  ProcessButton* ui = LiveProcessButton();
  const auto reward = mystery::AttackReward(rewardData);
  if (reward && OnScreen() && ui != nullptr) {
    ui::SetActive(Part("GetWindow"), true);
    ui::SetSpriteAt(DungeonObj.get(), "GetWindow/itemslot_items2", Util::GetGoodsIcon(std::string_view(reward->first)));
    SetLabel(Part("GetWindow/itemslot_items2/desc"),
             Util::GetGoodsName(std::string_view(reward->first)) + "\n" + reward->second + ui::Text("GM_VAL"));
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, Part("GetWindow/Back"), "CloseAttackRewardPopUp");
    return;
  }
  UpdateBattleField();
  IsPlayAttack = false;
}

// Does the redraw and the end of the round that `CheckAttackReward` put off while the reward was
// shown.
void battlefieldMysteryDungeon::CloseAttackRewardPopUp() {
  ui::SetActive(Part("GetWindow"), false);
  UpdateBattleField();
  IsPlayAttack = false;
}

void battlefieldMysteryDungeon::OnAttackFailed() {
  // A failure that arrives with no hit in progress has no round to end and is ignored.
  if (!IsPlayAttack) return;
  ++round_;
  // Cleared before the update below, so the attack controls are worked out with no hit in
  // progress.
  IsPlayAttack = false;
  UpdateAttackAble();
}
