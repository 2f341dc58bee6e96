// The mystery dungeon's screen around the round: the HP gauges, the talks, the kill panel,
// the portraits, leaving and the rank button; and the choice of the attacker with the
// auto toggle and the attack button.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/object_ref.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using mystery::FrameTime;
using mystery::GirlList;
using mystery::N0;
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;
using Col = GDM::somegirlTemplate_;
using Int = playerinfo::ST_characterdata_int;

// Does nothing when the root is null or has no progress bar at that path, so callers needn't check
// the gauge first.
void SetBar(eng::Object* root, std::string_view path, float value) {
  if (auto* bar = root != nullptr ? root->try_find<eng::ui::ProgressBar>(path) : nullptr) bar->set_value(value);
}

}  // namespace

// --- HP gauges -----------------------------------------------------------------------------

void battlefieldMysteryDungeon::UpdateHP() {
  if (!OnScreen()) return;
  const float fill = mystery::Fill(static_cast<double>(monster.CurHP), static_cast<double>(monster.MaxHP));
  // Both gauges get the same fill here, whereas AnimationMonsterHP redraws Gage2 and leaves Gage
  // alone.
  SetBar(DungeonObj.get(), "EventImage/HP/Gage", fill);
  SetBar(DungeonObj.get(), "EventImage/HP/Gage2", fill);
  SetLabel(Part("EventImage/HP/Label"), N0(monster.CurHP));
}

eng::Routine battlefieldMysteryDungeon::AnimationMonsterHP(double maxHP, double finalHP, double startHP, float /*waitTime*/) {
  // Gives a screen that isn't up yet one frame to appear before the routine gives up.
  if (!OnScreen()) co_await eng::next_frame();
  if (!OnScreen()) co_return;
  double current = startHP;
  co_await eng::seconds(0.03f);
  float elapsed = 0;
  while (OnScreen()) {
    SetBar(DungeonObj.get(), "EventImage/HP/Gage2", mystery::Fill(current, maxHP));
    SetLabel(Part("EventImage/HP/Label"), N0(combat::TruncLong(current)));
    // The weight on startHP falls from 1 to 0 in half a second. From 1000 down to 400 it is 0.5
    // after a quarter of a second, which gives 700.
    current = mystery::doubleLerp(finalHP, startHP, 1.0 - 2.0 * elapsed);
    elapsed += FrameTime();
    // The end value is drawn here because returning skips the draw at the top of the loop. When
    // startHP isn't above finalHP, this ends the routine on the first pass.
    if (current <= finalHP) {
      SetBar(DungeonObj.get(), "EventImage/HP/Gage2", mystery::Fill(current, maxHP));
      SetLabel(Part("EventImage/HP/Label"), N0(combat::TruncLong(current)));
      co_return;
    }
    co_await eng::next_frame();
  }
}

// --- Talks and the kill panel --------------------------------------------------------------

eng::Routine battlefieldMysteryDungeon::ShowappearTalk(std::string monsterTalk) {
  co_await eng::seconds(1.5f);
  // The screen may have been left during the wait, so it is checked again before its parts are
  // touched.
  if (!OnScreen()) co_return;
  SetLabel(Part("EventImage/Appear/TalkBox/TalkBoxText"), ui::Text(monsterTalk));
  ui::SetActive(Part("EventImage/Appear"), true);
}

// The mute flag is read after the wait, so clearing it in the meantime silences a sound already
// scheduled. It applies to BladeImpack01 alone, which also stays silent without a core part.
eng::Routine battlefieldMysteryDungeon::delayedPlaySound(SoundType soundType, float time) {
  co_await eng::seconds(time);
  const auto* core = LivePart<ProcessButtonCorePart>();
  if (soundType == SoundType::BladeImpack01 && (core == nullptr || !core->playEffectSound)) co_return;
  Play(soundType);
}

// Shows the death talk for durationTime, then swaps it for the kill panel with points, rewards and
// killer. The screen and the button object can go away during the wait, so both are looked up
// again after it.
eng::Routine battlefieldMysteryDungeon::AnimationKillMonster(float durationTime) {
  if (!OnScreen()) co_await eng::next_frame();
  ProcessButton* ui = LiveProcessButton();
  if (!OnScreen() || ui == nullptr) co_return;
  PartOf<ProcessButtonCorePart>(*ui).playEffectSound = true;
  // The monster's texts are read before the wait, so they describe the one that died even if
  // monster is given new data meanwhile.
  const int32_t r = monster.monsterID;
  const std::string name = GDM::GetMysteryDungeonMonsterTextData(r, Idx(MCol::MonsterName));
  const std::string point(GDM::MysteryDungeonMonsterTemplate(r, MCol::MonsterPoint));
  ui::SetActive(Part("EventImage/Die"), true);
  SetLabel(Part("EventImage/Die/TalkBox/TalkBoxText"), ui::Text(GDM::MysteryDungeonMonsterTemplate(r, MCol::MonsterDieTalk)));
  co_await eng::seconds(durationTime);
  ui = LiveProcessButton();
  if (!OnScreen() || ui == nullptr) co_return;
  const mystery::KillRecord kill = mystery::ReadKillRecord(monsterKillRewardData);
  SetLabel(Part("EnemyKill/GetPoint/GetPointText"), Formatted("PB_TEXT_MYSTERY_KILL_GET_MONSTERPOINT", {point}));
  if (const playerinfo* p = Player()) {
    SetLabel(Part("EnemyKill/GetPoint/NowPointScore"), std::to_string(p->Data_int[Int::mysteryDungeonPoint]));
  }
  if (eng::Object* grid = Part("EnemyKill/Get/RewardScrollView/Grid")) {
    // Slots from an earlier kill are removed first; the new rewards would otherwise be added
    // behind them.
    mystery::DestroyChildren(*grid);
    auto* rewards = LivePart<GameManagerRewardPart>();
    for (const auto& [type, amount] : kill.rewards) {
      eng::Object* slot = PartOf<ProcessButtonHelpersPart>(*ui).GetPrefabsBaseWithPath("MysteryDungeon/MysteryDungeonReward_Item", grid);
      // A slot that can't be made costs just its own reward; the rest are still listed.
      if (slot == nullptr) continue;
      ui::SetActive(slot->find("needlevel"), false);
      if (rewards != nullptr) rewards->GetTypeRewardOnlyGoodsName(type, amount, slot, slot->find("RewardName"), slot, slot->find("needlevel"));
    }
    if (auto* g = grid->get<eng::ui::Grid>()) g->reposition();
  }
  ui::SetActive(Part("EventImage/Die"), false);
  ui::SetActive(Part("EnemyKill"), true);
  // The killer's name is arbitrary text, so it is escaped to keep the label from reading parts of
  // it as formatting.
  SetLabel(Part("EnemyKill/Label"), ui::Text("BF_TEXT_KILLER") + ui::EscapeMarkup(kill.killer));
  SetLabel(Part("EnemyKill/KilledMonsterName"), name + ui::Text("BF_TEXT_KILL_COMPLETE"));
  ui::SetActive(Part("EnemyKill/KillEffect"), true);
  // Runs as a routine of its own, a second after the panel opens. It relies on playEffectSound,
  // set near the top of this routine and cleared by OnClickExit.
  start_routine(delayedPlaySound(SoundType::BladeImpack01, 1.0f));
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(Part("EnemyKill/ToLobby"), "OnClickCloseToMysteryMainPage",
                                                      eng::ui::ObjectRef(DungeonObj.get()));
}

// --- Portraits, leaving, rank --------------------------------------------------------------

void battlefieldMysteryDungeon::OnRefreshGirlPortrait(eng::Object& obj, int32_t Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= MyTeam.girlObjects.size()) return;
  const GirlObject& g = MyTeam.girlObjects[static_cast<size_t>(Index)];
  const std::string grade(GDM::somegirlTemplate(g.girlID, Col::grade));
  std::string picture(GDM::somegirlTemplate(g.girlID, Col::profile_src));
  // A worn costume replaces the template's profile picture. A full_src of "7" on girl 12 leads to
  // the texture name Girl_12/P7.
  if (const int32_t costume = bossbattle::pictures::WornCostume(g.girlUniqueID); costume > 0) {
    picture = "P" + std::string(GDM::GirlCostume(costume, GDM::GirlCostume_::full_src));
  }
  if (auto* texture = obj.try_find<eng::ui::Texture>("Girl")) {
    const std::string name = fmt::format("Girl_{}/{}", g.girlID, picture);
    // An empty picture, or a name that fails the key check, clears the texture name, so the object
    // doesn't keep showing an earlier girl.
    texture->set_texture_name(!picture.empty() && ui::IsContentKey(name, "the mystery portrait") ? name : std::string());
    if (const playerinfo* p = Player()) texture->set_color(UtilHelpers::SetupSilhouette(*p, false));
  }
  ui::SetSpriteAt(obj, "Girl/Star", "Star" + grade);
  if (auto* border = obj.try_find<eng::ui::Sprite>("ClassBorder")) border->set_color(UtilHelpers::Getitemcolorbygrade(net::Int32Or(grade)));
  ui::ShowAt(obj, "CheckMark", g.isAttackEnd);
  ui::ShowAt(obj, "Level", g.girlLevel > 1);
  if (g.girlLevel > 1) SetLabel(obj.find("Level"), "+" + std::to_string(g.girlLevel));
  ui::ShowAt(obj, "Select", Index == MyTeam.TurnIdex);
}

void battlefieldMysteryDungeon::OnClickExit() {
  // Cleared before the routines are stopped, so a blade sound still waiting in delayedPlaySound
  // stays silent; StopSE below deals with one already playing.
  if (auto* core = LivePart<ProcessButtonCorePart>()) core->playEffectSound = false;
  StopTurnVoice();
  SoundManager::Instance().StopSE(SoundType::BladeImpack01);
  Play(SoundType::SE_ButtonClick);
  // While this is set, changing the girl and toggling auto are refused. The routines stopped below
  // can no longer reset it, so it is done here.
  IsPlayAttack = false;
  // A round left halfway ends here: its routines, counters and report go with the screen.
  stop_all_routines();
  ++round_;
  Boss_attack_Count = 0;
  LinksAboveBattle().OnExitLiveMysteryDungeonBattleField(eng::ui::ObjectRef(DungeonObj.get()));
}

void battlefieldMysteryDungeon::OnClickRank(int32_t Type) {
  Play(SoundType::SE_ButtonClick);
  int32_t v = 0;
  if (GamePlatform::settings != nullptr) {
    // The setting is kept per server: with ServerID "3" the key is 3_MysteryDungeonRankOpen. An
    // unset or zero value is stored as 1, and a failed store is logged without stopping the click.
    const std::string key = FileManager::ServerID + "_MysteryDungeonRankOpen";
    v = GamePlatform::settings->get_int(key, 0);
    if (v == 0) {
      v = 1;
      if (!GamePlatform::settings->set_int(key, 1)) eng::log_warning("the mystery dungeon rank tab was not stored");
    }
  }
  // Covers the case without settings, so the request doesn't carry 0.
  if (v == 0) v = 1;
  if (eng::Object* effect = Part("RankButton/PressEffect")) UtilHelpers::PlayParticle(*effect);
  // Types 1 and 2 request the ranking; any other value just becomes the current tab.
  if (Type == 1 || Type == 2) {
    if (ProcessButton* ui = LiveProcessButton()) {
      PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::MysteryDungeonGetRank, std::to_string(v), "", false);
    }
  }
  CurrentRankTab = Type;
}

// --- The attacker choice -------------------------------------------------------------------

void battlefieldMysteryDungeon::OnClickGirlPortrait(eng::Object& /*obj*/, int32_t Index) {
  // Tested here as well as in OnClickChangeGirl, so that a click on a position outside the team
  // makes no sound.
  if (Index < 0 || static_cast<size_t>(Index) >= MyTeam.girlObjects.size()) return;
  Play(SoundType::SE_ButtonClick);
  OnClickChangeGirl(Index);
}

void battlefieldMysteryDungeon::OnClickChangeGirl(int32_t index) {
  // The voice stops even when the change is then refused.
  StopTurnVoice();
  if (IsPlayAttack) return;
  if (index < 0 || static_cast<size_t>(index) >= MyTeam.girlObjects.size()) return;
  const GirlObject& g = MyTeam.girlObjects[static_cast<size_t>(index)];
  ProcessButton* ui = LiveProcessButton();
  // A girl who can't attack brings up the reset question if the player holds at least one reset.
  // This comes before the same-girl test below, so the girl who attacked last can be reset too.
  if (!g.IsAttackAble() && ui != nullptr &&
      PartOf<ProcessButtonContentPart>(*ui).userintdata(Int::mysterydungeon_girlAttackReset) >= 1) {
    PartOf<ProcessButtonConfirmPart>(*ui).askpopup(eng::ui::ObjectRef(), ProcessButtonConfirmPart::eAskType::MysteryDungeonResetGirl,
                                                   std::to_string(g.girlUniqueID), true, 0.2f);
    return;
  }
  if (index == MyTeam.lastAttackIndex || !g.IsAttackAble()) return;
  // lastAttackIndex makes a second click on the same girl do nothing; TurnIdex is what the Select
  // mark on the portraits follows.
  MyTeam.lastAttackIndex = MyTeam.TurnIdex = index;
  bossbattle::pictures::PlayPosition(Part("EventImage/GirlState/GirlAttack/GirlDamage/GirlBack"), true);
  start_routine(pcHitReady(0.5f, true, true));
}

// Refreshes the attacker's side after the delay. With isReady the girl info gets a fixed true;
// without it the value comes from the auto setting as stored after the wait, and isClickGirl has
// no effect.
eng::Routine battlefieldMysteryDungeon::pcHitReady(float time, bool isReady, bool isClickGirl) {
  co_await eng::seconds(time);
  if (!OnScreen()) co_return;
  if (isReady) {
    SettingMyGirlInfo(true, isClickGirl, true);
  } else {
    SettingMyGirlInfo(AutoSetting() == "0", false, true);
  }
  // Never for a dead monster: a kill leaves no attack to offer.
  ui::SetActive(Part("EventImage/AttackButton"), !MyTeam.IsEndTurn(attackGirlData) && !IsMonsterAllDie() && !IsPlayAttack);
  if (ScrollWrapper* wrapper = GirlList(DungeonObj.get())) wrapper->RefreshAllItems();
}

void battlefieldMysteryDungeon::SetAttackCheck() {
  if (IsPlayAttack) return;
  Play(SoundType::Button12);
  // Any stored value other than "0" counts as on and turns to "0".
  const std::string next = AutoSetting() == "0" ? "1" : "0";
  ui::SetActive(Part("EventImage/BtnAutoSelect/Check"), next == "1");
  // Stored before pcHitReady starts, because that routine reads the setting back.
  StoreAutoSetting(next);
  if (monster.CurHP > 0 && next == "1") {
    StopTurnVoice();
    start_routine(pcHitReady(0, false, true));
  }
}

void battlefieldMysteryDungeon::UpdateAttackAble() {
  ProcessButton* ui = LiveProcessButton();
  if (!OnScreen() || ui == nullptr) return;
  eng::Object* button = Part("EventImage/AttackButton");
  if (monster.CurHP < 1 || MyTeam.IsEndTurn(attackGirlData)) {
    ui::SetActive(button, false);
    return;
  }
  ui::SetActive(button, true);
  // Old handlers go first: this method can run many times, and each run would otherwise add
  // another OnClickAttack, so that one tap fired several.
  if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, button, "OnClickAttack", int32_t{1});
}

// Needs no screen check after the wait, since UpdateAttackAble makes its own.
eng::Routine battlefieldMysteryDungeon::Routine_UpdateAttackAble() {
  co_await eng::seconds(0.3f);
  UpdateAttackAble();
}
