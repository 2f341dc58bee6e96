// The legend dungeon's entry, its pane, the reply redraws and the per-frame auto play.
#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/legend_rules.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;
using Dungeon = GDM::LegendGirlDungeon_;
using User = playerinfo::LegendDungeonUserData;
using Row = GDM::systemdataid;
using SCol = GDM::systemdataTemplate_;

// Entering a dungeon runs through `SetUp`, which builds the team, fills the girl list and binds
// the buttons; if the dungeon is open, it then draws the player's part and the monster's part from
// texts in `playerinfo`. The public Update methods run the same two draws again later. Normal and
// Total battles share one body per step, told apart by a `total` flag. `CurSettingMonster` links
// the monster draws: comparing it with the index in the new data decides between a first draw, a
// change of monster and a plain refresh. Between these draws, `on_update` keeps auto play
// attacking until the turns are over.
constexpr std::string_view kList = "PvpMain/ScrollView/WrapperGrid";

// The raw table cell, used here for picture names; `DungeonText` gives the text shown to the
// player, such as the title and the monster names.
std::string DungeonCell(int32_t type, Dungeon column) { return std::string(GDM::LegendGirlDungeon(type, column)); }
std::string DungeonText(int32_t type, Dungeon column) {
  return GDM::GetLegendGirlDungeonTextData(type, Idx(column));
}

// The picture and name columns of monster `index`; none outside 0 to 2.
struct MonsterColumns {
  std::optional<Dungeon> picture, name;
};
// For an index outside 0 to 2 both columns stay empty, so `UpdateDungeonDataFor` passes an empty
// picture name and an empty label text instead of reading some other column.
MonsterColumns ColumnsOf(int32_t index) {
  switch (index) {
    case 0: return {Dungeon::Mon1IMG, Dungeon::Mon1Name};
    case 1: return {Dungeon::Mon2IMG, Dungeon::Mon2Name};
    case 2: return {Dungeon::Mon3IMG, Dungeon::Mon3Name};
    default: return {};
  }
}

// The redraws get the player record read-only, and it can be null: `UpdateUserDataFor` then works
// on an empty text, while `UpdateDungeonDataFor` leaves the screen as it is.
const playerinfo* PlayerState() { return Player(); }

}  // namespace

// The result is read back from `Instance`, which `on_create` fills, not taken from `add`. Without
// a stage world nothing is created and the result is null, so a caller has to check it.
BattleFieldLegendDungeon* BattleFieldLegendDungeon::Ensure() {
  if (BattleFieldLegendDungeon* self = Instance.get()) return self;
  if (eng::World* world = StageWorld()) world->create("BattleFieldLegendDungeon").add<BattleFieldLegendDungeon>();
  return Instance.get();
}

// The first live component keeps the slot; a second one created beside it does not replace it.
void BattleFieldLegendDungeon::on_create() {
  if (!Instance.alive()) Instance = this;
}

// The slot is emptied only by its own holder, so destroying a second component leaves the first
// one reachable through `Instance`.
void BattleFieldLegendDungeon::on_destroy() {
  if (Instance.get() == this) Instance = eng::Handle<BattleFieldLegendDungeon>();
}

// Both modes are polled each frame; the one whose flag is off returns at once.
void BattleFieldLegendDungeon::on_update() {
  AutoPlay();
  AutoPlayTotal();
}

// A source set in `random_` takes precedence over the game's shared one, which makes the rolls
// drawn through here repeatable.
RandomSource& BattleFieldLegendDungeon::Rand() { return random_ != nullptr ? *random_ : GameRandom(); }

// Gives null once the dungeon window is gone, so code that uses the result directly checks it
// first.
eng::Object* BattleFieldLegendDungeon::Part(std::string_view path) const {
  eng::Object* root = DungeonObj.get();
  return root != nullptr ? root->find(path) : nullptr;
}

// The texts are the names that `AddOnClickEventMono` is given when a button is bound. Renaming a
// handler means changing the text here and at each binding, because the compiler does not compare
// the two.
void BattleFieldLegendDungeon::bind_handlers(eng::ui::Handlers<BattleFieldLegendDungeon>& t) {
  t.add<&BattleFieldLegendDungeon::OnClickAttack>("OnClickAttack");
  t.add<&BattleFieldLegendDungeon::OnClickAttackitemAll>("OnClickAttackitemAll");
  t.add<&BattleFieldLegendDungeon::OnClickAOnKill>("OnClickAOnKill");
  t.add<&BattleFieldLegendDungeon::OnClickAOnKillTotal>("OnClickAOnKillTotal");
  t.add<&BattleFieldLegendDungeon::OnClickExit>("OnClickExit");
  t.add<&BattleFieldLegendDungeon::OnClickRank>("OnClickRank");
  t.add<&BattleFieldLegendDungeon::OpenRankRewardWindow>("OpenRankRewardWindow");
  t.add<&BattleFieldLegendDungeon::OpenRankRewardWindowTotal>("OpenRankRewardWindowTotal");
  t.add<&BattleFieldLegendDungeon::OnClickOpenShop>("OnClickOpenShop");
  t.add<&BattleFieldLegendDungeon::OnClickCloseShop>("OnClickCloseShop");
  t.add<&BattleFieldLegendDungeon::OnClickExplain>("OnClickExplain");
  t.add<&BattleFieldLegendDungeon::OnClickAuto>("OnClickAuto");
  t.add<&BattleFieldLegendDungeon::OnClickChangeGirl>("OnClickChangeGirl");
  t.add<&BattleFieldLegendDungeon::OnClickBuyAllitemOK>("OnClickBuyAllitemOK");
  t.add<&BattleFieldLegendDungeon::OnClickCheckItem>("OnClickCheckItem");
  t.add<&BattleFieldLegendDungeon::OnClickBuyItem>("OnClickBuyItem");
  t.add<&BattleFieldLegendDungeon::OnClickBuyAllitem>("OnClickBuyAllitem");
  t.add<&BattleFieldLegendDungeon::OnClickBuyExternalShopItem>("OnClickBuyExternalShopItem");
  t.add<&BattleFieldLegendDungeon::OnClickCloseExternalShop>("OnClickCloseExternalShop");
  t.add<&BattleFieldLegendDungeon::OnClickRankReward>("OnClickRankReward");
  t.add<&BattleFieldLegendDungeon::CloseRankRewardWindow>("CloseRankRewardWindow");
  t.add<&BattleFieldLegendDungeon::CloseRankRewardWindowOutside>("CloseRankRewardWindowOutside");
}

// --- Entry ---------------------------------------------------------------------------------

void BattleFieldLegendDungeon::Init(eng::Object* obj, Type type, bool IsEnterTime) { SetUp(obj, type, IsEnterTime, false); }

void BattleFieldLegendDungeon::InitTotal(eng::Object* obj, Type type, bool IsEnterTime) {
  SetUp(obj, type, IsEnterTime, true);
}

// `obj` and `type` go into `BuildTeam` alone, and the steps after it read `MyTeam`, `DungeonType`
// and the window through `Part`, so it has to run first. The list needs the team's size, and the
// entry music comes last.
void BattleFieldLegendDungeon::SetUp(eng::Object* obj, Type type, bool IsEnterTime, bool total) {
  BuildTeam(obj, type, total);
  const int32_t kind = Idx(type);
  bossbattle::pictures::SetBackground(Part("PvpMain/Texture"), "LegendDungeonTexture/NewMonsterBack" + std::to_string(kind));
  if (MyTeam.girlObjects.empty()) ui::SetActive(Part("PvpMain/Arrows"), false);
  // The list keeps these callbacks and may call them after the battle component is destroyed. They
  // hold a handle and look it up at each call, where a captured `this` would dangle.
  eng::Handle<BattleFieldLegendDungeon> self = this;
  SetUpGirlList(
      DungeonObj.get(), static_cast<int32_t>(MyTeam.girlObjects.size()),
      [self](eng::Object& item, int32_t at) {
        if (BattleFieldLegendDungeon* b = self.get()) b->OnClickGirlPortrait(item, at);
      },
      [self](eng::Object& item, int32_t at) {
        if (BattleFieldLegendDungeon* b = self.get()) b->OnRefreshGirlPortrait(item, at);
      },
      kList, "gridItems/LegendDungeonGirl_Item");
  if (total) {
    SetBattleFieldTotal(IsEnterTime);
  } else {
    SetBattleField(IsEnterTime);
  }
  if (GamePlatform::settings != nullptr) {
    // The key holds the server but neither the dungeon type nor the mode, so the explanation panel
    // opens by itself at the first entry into any of them on that server. If storing the 1 fails,
    // the panel still opens now and will open again at the next entry.
    const std::string key = FileManager::ServerID + "_LegendDungeonOpen";
    if (GamePlatform::settings->get_int(key, 0) == 0) {
      if (!GamePlatform::settings->set_int(key, 1)) eng::log_warning("the legend dungeon's first visit was not stored");
      ui::SetActive(Part(!total && legend::IsTraining(kind) ? "OnOff3" : "OnOff2"), true);
    }
  }
  Play(legend::RowOf(kind).music);
}

void BattleFieldLegendDungeon::SetBattleField(bool IsEnterTime) { SetBattleFieldFor(IsEnterTime, false); }

void BattleFieldLegendDungeon::SetBattleFieldTotal(bool IsEnterTime) { SetBattleFieldFor(IsEnterTime, true); }

// Fills the fixed texts, binds the buttons and then draws either the open or the closed state.
// `IsEnterTime` is false outside the opening hours; the player and dungeon data are then not drawn
// at all.
void BattleFieldLegendDungeon::SetBattleFieldFor(bool IsEnterTime, bool total) {
  const int32_t kind = Idx(DungeonType);
  SetLabel(Part("TabName"), DungeonText(kind, Dungeon::Title));
  const std::string m1 = DungeonText(kind, Dungeon::Mon1Name), m2 = DungeonText(kind, Dungeon::Mon2Name),
                    m3 = DungeonText(kind, Dungeon::Mon3Name);
  // Only the normal types show the third name alone when the first two are empty.
  SetLabel(Part("desc/1"), !total && m1.empty() && m2.empty() ? m3 : Formatted("BTF_TEXT_0018", {m1, m2, m3}));
  if (ProcessButton* ui = LiveProcessButton()) {
    auto& click = PartOf<ProcessButtonClickPart>(*ui);
    // The bound number tells a shared handler which button was pressed: for `OnClickAttack` 1 is
    // the attack button and 2 the item button, for the shop handlers 1 is the event store and 2
    // the item store. `total` is fixed at binding time, so the handlers need not work out the
    // mode.
    click.AddOnClickEventMono(*this, Part("PvpMain/AttackButton"), "OnClickAttack", 1, total);
    click.AddOnClickEventMono(*this, Part("Button"), "OnClickAttack", 2, total);
    click.AddOnClickEventMono(*this, Part("BtnAll"), "OnClickAttackitemAll", total);
    click.AddOnClickEventMono(*this, Part("PvpMain/ButtonOneKill"), total ? "OnClickAOnKillTotal" : "OnClickAOnKill");
    click.AddOnClickEventMono(*this, Part("Close"), "OnClickExit");
    click.AddOnClickEventMono(*this, Part("Button_MyRank"), "OnClickRank", 1, total);
    click.AddOnClickEventMono(*this, Part("Button_GuildRank"), "OnClickRank", 2, total);
    click.AddOnClickEventMono(*this, Part("Button_RankReward"), total ? "OpenRankRewardWindowTotal" : "OpenRankRewardWindow");
    click.AddOnClickEventMono(*this, Part("StoreButton"), "OnClickOpenShop", 1);
    click.AddOnClickEventMono(*this, Part("LegendItem"), "OnClickOpenShop", 2);
    click.AddOnClickEventMono(*this, Part("EventStore/Close"), "OnClickCloseShop", 1);
    click.AddOnClickEventMono(*this, Part("ItemStore/Close"), "OnClickCloseShop", 2);
    if (total) {
      // The type is not bound here and arrives as `None`; "OnOff3" is not bound at all.
      click.AddOnClickEventMono(*this, Part("QnA"), "OnClickExplain", true);
      click.AddOnClickEventMono(*this, Part("OnOff2/Close"), "OnClickExplain", false);
    } else {
      click.AddOnClickEventMono(*this, Part("QnA"), "OnClickExplain", true, DungeonType);
      click.AddOnClickEventMono(*this, Part("OnOff2/Close"), "OnClickExplain", false, DungeonType);
      click.AddOnClickEventMono(*this, Part("OnOff3/Close"), "OnClickExplain", false, DungeonType);
    }
    click.AddOnClickEventMono(*this, Part("PvpMain/ButtonAuto"), "OnClickAuto", total);
  }
  HideCloseWindowLook();
  // The back key acts as the window's close button; opening a shop points it at the shop's own
  // close button, and closing the shop points it back here.
  BackKeyManager::SetBackKeyAction(Part("Close"));
  // Must come before the closed look: this call shows the girl's picture for a team that is not
  // empty, and `ShowClosedWindowLook` hides it again. True keeps the current turn instead of
  // passing it on.
  SettingMyGirlInfo(true);
  if (IsEnterTime) {
    UpdateUserDataFor(total);
    UpdateDungeonDataFor(total);
  } else {
    ShowClosedWindowLook();
  }
  // Runs at once and then every second, in the closed state too.
  invoke_repeating("UpdateDungeonTimer", 0, 1, [this] { UpdateDungeonTimer(); });
}

void BattleFieldLegendDungeon::HideCloseWindowLook() {
  ui::SetActive(Part("PvpMain/ButtonOneKill/Cover"), false);
  ui::SetActive(Part("PvpMain/ButtonAuto/Cover"), false);
}

// Hides what belongs to a running fight: the monster, the girls, the attack and auto buttons and
// the buff. The HP bars stay visible but are set to zero with a dash as label, since no dungeon
// data has been read for them.
void BattleFieldLegendDungeon::ShowClosedWindowLook() {
  ui::SetActive(Part("Button/Sprite"), false);
  SetLabel(Part("CurrentItem"), "");
  ui::SetActive(Part("PvpMain/target/Cat2"), false);
  ui::SetActive(Part("PvpMain/AttackButton"), false);
  // The item button stays on screen; its Button component is disabled instead of the whole object
  // being hidden.
  if (eng::Object* item = Part("Button")) {
    if (auto* button = item->get<eng::ui::Button>()) button->set_enabled(false);
  }
  for (const char* path : {"PvpMain/Girl", "PvpMain/Arrows", "PvpMain/ScrollView", "PvpMain/MonsterName"}) {
    ui::SetActive(Part(path), false);
  }
  for (const char* path : {"PvpMain/HP/Gage", "PvpMain/HP/Gage2"}) {
    if (eng::Object* o = Part(path)) {
      if (auto* bar = o->get<eng::ui::ProgressBar>()) bar->set_value(0);
    }
  }
  SetLabel(Part("PvpMain/HP/Label"), "-");
  ui::SetActive(Part("PvpMain/Buff"), false);
  ui::SetActive(Part("PvpMain/ButtonAuto"), false);
}

// --- Auto play -----------------------------------------------------------------------------

void BattleFieldLegendDungeon::AutoPlay() { AutoPlayFor(false); }
void BattleFieldLegendDungeon::AutoPlayTotal() { AutoPlayFor(true); }

// Called every frame, so it must not start a second attack while one is running: an attack, an
// automatic attack or a one-kill in progress blocks the next. `isAutoAttacking` is set before the
// click because the click itself may take several frames to play out.
void BattleFieldLegendDungeon::AutoPlayFor(bool total) {
  // A reference, not a copy: `OnClickAttack` can switch the auto play off, and the check after it
  // has to see that change.
  bool& flag = total ? bAutoPlayTotal : bAutoPlay;
  if (!flag) return;
  if (!IsPlayAttack && !isAutoAttacking && !isOneKilling) {
    isAutoAttacking = true;
    OnClickAttack(1, total);
    if (!flag) return;
  }
  // Checked also in frames that start no attack, so the auto play ends and its button text is
  // reset as soon as the turns are used up.
  if (EndOfTurn(total)) {
    flag = false;
    SetLabel(Part("PvpMain/ButtonAuto/AutoText"), ui::Text("BTF_TEXT_0003"));
  }
}

// --- Reply updates -------------------------------------------------------------------------

void BattleFieldLegendDungeon::UpdateUserData() { UpdateUserDataFor(false); }
void BattleFieldLegendDungeon::UpdateUserDataTotal() { UpdateUserDataFor(true); }
void BattleFieldLegendDungeon::UpdateDungeonData() { UpdateDungeonDataFor(false); }
void BattleFieldLegendDungeon::UpdateDungeonDataTotal() { UpdateDungeonDataFor(true); }

// Redraws what depends on the player's own record: the marks on the girls, the buff, the attack
// count and the item button. The record is one text with '#' between its fields, and the `User`
// columns give the positions.
void BattleFieldLegendDungeon::UpdateUserDataFor(bool total) {
  RefreshGirlMarks(total);
  RefreshGirlList(DungeonObj.get(), kList);
  const playerinfo* p = PlayerState();
  const std::string userData = p != nullptr ? p->LegendDungeonUserDatas : std::string();
  const std::array<int32_t, 4> used =
      legend::UseCounts(net::FieldAt(userData, Idx(User::AttackItemUseCount), '#'));
  // The critical count is taken from the record, so whatever the team counted locally is replaced
  // by the stored value.
  MyTeam.teamCriCount = net::Int32Or(net::FieldAt(userData, Idx(User::CriticalCount), '#'));
  const int32_t buffRate = legend::BuffRate(used);
  MyTeam.SetItemBuffRate(buffRate);
  // Empty pieces count here, so a list such as "12_1*15_2*" shows as 3 although it names two
  // girls.
  const int32_t listed = legend::ListedPieces(net::FieldAt(userData, Idx(User::AttendGirl), '#'));
  const int32_t kind = Idx(DungeonType);
  // The training types have their own cap in `value2`, but only in the normal battle; a Total
  // battle uses `value1` whatever the type is.
  const SCol capColumn = !total && legend::IsTraining(kind) ? SCol::value2 : SCol::value1;
  const int32_t cap = net::Int32Or(GDM::systemdataTemplate(Row::LegendGirlDungeonAttackCount, capColumn));
  SetLabel(Part("Buff"), Formatted("BTF_TEXT_0019", {std::to_string(buffRate)}));
  SetLabel(Part("PvpMain/AttackCount"), Formatted("BTF_TEXT_0020", {std::to_string(listed), std::to_string(cap)}));

  const int32_t base = legend::RowOf(kind).firstItem;
  const SCol limits[] = {SCol::value1, SCol::value2, SCol::value3, SCol::value4};
  std::array<int64_t, 4> held{};
  std::array<int32_t, 4> max{};
  for (size_t k = 0; k < 4; ++k) {
    // The four items have consecutive goods types starting at `base`. A base of 0 means the type
    // has no items: all four then count as not held, and the search below finds none.
    held[k] = base == 0 ? 0 : OwnedGoods(base + static_cast<int32_t>(k));
    max[k] = net::Int32Or(GDM::systemdataTemplate(Row::LegendGirlItemUseMax, limits[k]));
  }
  // Cleared before the search. When no item is usable, `CurrentAttackItem` keeps its old value, so
  // it has a meaning only while this flag is true.
  IsChoiceAttackItem = false;
  const std::optional<int32_t> chosen = legend::FirstUsableItem(held, used, max);
  if (!chosen) {
    ui::SetActive(Part("Button/Sprite"), false);
    SetLabel(Part("CurrentItem"), "");
    return;
  }
  const size_t k = static_cast<size_t>(*chosen);
  CurrentAttackItem = static_cast<PlayerGoodsKinds::goodsType>(base + *chosen);
  IsChoiceAttackItem = true;
  ui::SetActive(Part("Button/Sprite"), true);
  ui::SetSpriteAt(DungeonObj.get(), "Button/Sprite/Sprite",
                  UtilHelpers::GetGoodsData(Idx(CurrentAttackItem), Idx(GDM::goodstype_::icon)));
  // The uses left: with a limit of 5 and 2 used the label gets 3. It is at least 1 here, because
  // an item at its limit is not chosen.
  SetLabel(Part("CurrentItem"), Formatted("BTF_TEXT_0021", {std::to_string(max[k] - used[k])}));
}

// The first '#'-field is the index of the monster now being fought. A text with fewer than three
// fields changes nothing on the screen.
void BattleFieldLegendDungeon::UpdateDungeonDataFor(bool total) {
  const playerinfo* p = PlayerState();
  if (p == nullptr) return;
  const std::vector<std::string_view> f = net::SplitView(p->LegendDungeonData, '#');
  if (f.size() < 3) return;
  const int32_t idx = net::Int32Or(f[0]);
  OnKillCheckMonsterIndex = idx;
  const int32_t kind = Idx(DungeonType);
  // -1 means that no monster has been drawn yet, so this one appears directly, with its comment
  // voice and without a change animation. If all monsters are dead already, the picture is hidden
  // and no comment is scheduled.
  if (CurSettingMonster == -1) {
    CurSettingMonster = idx;
    playSoundComment(DungeonType, idx);
    const MonsterColumns c = ColumnsOf(idx);
    bossbattle::pictures::SetMonsterPicture(Part("PvpMain/target/Cat2"), c.picture ? DungeonCell(kind, *c.picture) : "");
    SetLabel(Part("PvpMain/MonsterName"), c.name ? DungeonText(kind, *c.name) : "");
    UpdateAttackAble(total);
    UpdateHP();
    if (IsMonsterAllDie()) {
      ui::SetActive(Part("PvpMain/target/Cat2"), false);
    } else {
      ScheduleBossComment();
    }
  } else if (CurSettingMonster < idx) {
    // The voice belongs to the monster that just died, so it is played before the index moves on:
    // going from 0 to 1 plays the death voice of monster 0.
    playSoundDeath(DungeonType, CurSettingMonster);
    CurSettingMonster = idx;
    bossbattle::pictures::PlayPosition(Part("PvpMain/target/Cat2"), true);
    // A comment still waiting was scheduled for the dead monster and must not appear during the
    // change.
    cancel_invoke("UpdateBossComment");
    start_routine(Routine_MonsterChange(total));
  } else {
    // The same monster is still standing, or the last one has just fallen without the index
    // rising; attack state and HP are refreshed and the picture is kept.
    start_routine(Routine_UpdateAttackAble(total));
    UpdateHP();
    if (IsMonsterAllDie()) {
      eng::Object* monster = Part("PvpMain/target/Cat2");
      if (auto* alpha = monster != nullptr ? eng::ui::find_tween<eng::ui::TweenAlpha>(*monster) : nullptr) {
        // Rewound first, so that the fade runs from its start even if the tween has already
        // played.
        alpha->reset_to_beginning();
        alpha->play_forward();
      }
    }
  }
}

void BattleFieldLegendDungeon::ScheduleBossComment() {
  // A look, not a roll: drawn from the game's source, never from the battle's critical one.
  const int32_t delay = GameRandom().Range(15, 21);
  invoke("UpdateBossComment", static_cast<float>(delay), [this] { UpdateBossComment(); });
}

// Shows the picture of the girl whose turn it is; with `bReady` false the turn is passed on first.
// The empty team leaves early because `GetMyTurn` needs a girl to return.
void BattleFieldLegendDungeon::SettingMyGirlInfo(bool bReady) {
  if (MyTeam.girlObjects.empty()) {
    ui::SetActive(Part("PvpMain/Girl"), false);
    return;
  }
  if (!bReady) MyTeam.SetNextTurn(true);
  // Bounded: a team without any girl of id 1 or more cannot spin here.
  for (size_t n = 0; n < MyTeam.girlObjects.size() && MyTeam.GetMyTurn().girlID < 1; ++n) MyTeam.SetNextTurn(true);
  const GirlObject& girl = MyTeam.GetMyTurn();
  ui::SetActive(Part("PvpMain/Girl"), true);
  if (eng::Object* picture = Part("PvpMain/Girl")) {
    if (auto* setter = picture->get<SetGirlTexture>()) {
      // The costume is looked up by the girl's unique index, since it belongs to the owned girl
      // and not to her template id.
      setter->SetTexture(girl.girlID, bossbattle::pictures::WornCostume(girl.girlUniqueID), true);
    }
  }
}
