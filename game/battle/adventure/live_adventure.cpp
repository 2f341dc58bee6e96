/*
 * Shows one adventure battle on its screen prefab and passes the battle's questions and results to
 * the rest of the client. `Init` checks the player, creates the screen, then builds the roster
 * source and the battle, which gets this object as its host. From then on the battle drives the
 * display through the `Show...` calls, and each of them looks the screen up again through
 * `PVPFieldObj` and does nothing once it is gone. Speed settings, guide state and the outcome are
 * handed on to other parts, while `Close` removes the screen, brings the parent object back and
 * drops the battle.
 */
#include "game/battle/adventure/live_adventure.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/adventure_panel.h"
#include "game/battle/adventure/adventure_queries.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/battle/battle_links.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/battle/team/pvp_stage_host.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/tutorial/process_button_tutorial_sound_part.h"
#include "game/events/tutorial/process_button_guide_speech_part.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"

namespace adventure {

namespace {

using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Girl = GDM::somegirlTemplate_;

// The guide mission's position of the adventure tutorial.
constexpr int64_t kAdventureTutorialMission = 7;

std::string Num(int64_t n) { return ProcessButtonHelpersPart::GetOverNumString(n, 0, "N0"); }

// A bar missing from the prefab is skipped without a message, so a renamed path shows up only as a
// gauge that stops moving.
void SetBar(eng::Object& screen, std::string_view path, int64_t cur, int64_t max) {
  if (auto* bar = screen.find<eng::ui::ProgressBar>(path)) bar->set_value(teambattle::HpFill(cur, max));
}

// Both numbers come from the same `statAddDamage` row. A cell that does not parse as a number
// counts as 0.0, so a broken table does not stop the battle from starting.
std::pair<double, double> AddDamageRow() {
  const auto cell = [](GDM::systemdataTemplate_ col) {
    return net::ReadDouble(GDM::systemdataTemplate(GDM::systemdataid::statAddDamage, col)).value_or(0.0);
  };
  return {cell(GDM::systemdataTemplate_::value1), cell(GDM::systemdataTemplate_::value2)};
}

}  // namespace

// The seed is a single draw from the game-wide generator. `random_` belongs to this object and not
// to a battle, so a second battle started through `Init` carries on the same sequence instead of
// starting it again.
LiveAdventure::LiveAdventure() : random_(static_cast<uint64_t>(GameRandom().Range(0, 1 << 30))) {}

LiveAdventure::~LiveAdventure() = default;

// Needs a battle whose `Init` has already run, because it reads the rosters straight from
// `battle_`. Portraits count from 1 and the arrays from 0, so `PC/Portrait1` shows `girls[0]`. A
// `girlID` below 1 means an empty slot and hides its portrait.
void LiveAdventure::DrawPortraits(eng::Object& screen) {
  const GameManagerBattlePart* game = LivePart<GameManagerBattlePart>();
  const auto& e = battle_->Enemies();
  for (int32_t k = 1; k <= 3; ++k) {
    const GirlObject& mine = battle_->MyTeam().girls[static_cast<size_t>(k - 1)];
    const std::string pc = fmt::format("PC/Portrait{}", k);
    ui::ShowAt(screen, pc + "/FriendlyBorder/Friendly3000", false);
    ui::ShowAt(screen, pc + "/FriendlyBorder/Friendly4000", false);
    ui::ShowAt(screen, pc, mine.girlID >= 1);
    if (mine.girlID >= 1) {
      ui::SetSpriteAt(screen, pc + "/Girl/Star", "Star" + std::string(GDM::somegirlTemplate(mine.girlID, Girl::grade)));
      const auto* borders = game != nullptr ? &game->MySlotGirlBorderInfo : nullptr;
      // With no battle part the iterator is only value-initialised and must not be compared. The
      // next line tests `borders` first, so the comparison is never reached in that case.
      const auto border = borders != nullptr ? borders->find(k) : std::map<int32_t, std::string>::const_iterator{};
      const std::string look = borders != nullptr && border != borders->end() ? border->second : std::string();
      // Both 3000 looks light the same border. A slot without an entry, or with any other text,
      // keeps the two borders hidden as set above.
      if (look == "3000&Skillmax" || look == "3000") ui::ShowAt(screen, pc + "/FriendlyBorder/Friendly3000", true);
      if (look == "4000") ui::ShowAt(screen, pc + "/FriendlyBorder/Friendly4000", true);
    }
    // Only the first three of the stage's enemies are handled in this loop, although `Enemies()`
    // can hold more.
    ui::ShowAt(screen, fmt::format("Enemy/Portrait{}", k), e[static_cast<size_t>(k - 1)].girlID >= 1);
  }
  for (const auto& [side, team] : {std::pair<const char*, const Team*>{"PC", &battle_->MyTeam()},
                                   std::pair<const char*, const Team*>{"Enemy", &battle_->EnemyTeam()}}) {
    const int32_t count = team->teambuff.damagePassCount;
    // A count of 0 leaves the effect as the prefab has it; nothing here hides it.
    if (count > 0) {
      ui::ShowAt(screen, fmt::format("{}/SkillEffect", side), true);
      ui::SetLabelAt(screen, fmt::format("{}/SkillEffect/SkillCount", side), std::to_string(count));
    }
  }
}

// Returns true only when the battle has been set up. The early exits come before anything is
// created, so a refusal leaves the parent object visible and any open battle untouched.
bool LiveAdventure::Init(eng::Handle<eng::Object> obj, int32_t dungeonId) {
  if (PVPFieldObj.alive()) return false;
  playerinfo* player = menus::Player("the adventure battle");
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  if (player == nullptr || core == nullptr) return false;
  const bool anyGirl = player->Data_int[Int::girlslot1] != 0 || player->Data_int[Int::girlslot2] != 0 ||
                       player->Data_int[Int::girlslot3] != 0;
  // One filled slot out of three is enough to fight. With none, the player gets a message box and
  // no screen is made.
  if (!anyGirl) {
    if (ProcessButtonMessagePart* box = LivePart<ProcessButtonMessagePart>()) {
      box->MessageBox_TextKey(false, "", "GM_FAIL", "SVR_TEXT_0255", "main");
    }
    return false;
  }
  // The screen has to exist before the battle is initialised: the display calls find it through
  // `PVPFieldObj`, so any made earlier would be lost.
  PVPFieldObj = core->GetPrefabs("PvpContents/adventurePVP");
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return false;
  parentObj = obj;
  ui::ShowAt(screen, "Fight", false);
  ui::SetActive(parentObj.get(), false);

  const int64_t mytotalpoint = LinksAboveBattle().liveMytotalpoint();
  // The battle keeps a reference to `*source_`, so the old battle must go before the source it
  // points to is replaced on the next line.
  battle_.reset();
  source_ = std::make_unique<LiveMyTeamSource>(*player, mytotalpoint);
  battle_ = std::make_unique<battlefieldadventure>(*this, *source_, random_);
  const auto [v1, v2] = AddDamageRow();
  const StageRow row = ReadStage(dungeonId);
  ui::SetLabelAt(screen, "PC/Id", player->Data_string[playerinfo::ST_characterdata_string::nickname]);
  ui::SetLabelAt(screen, "Enemy/Id", row.name);
  // This fills the teams and enemies, which is why the portraits are drawn after it and not with
  // the labels above.
  battle_->Init(row, v1, v2);
  DrawPortraits(*screen);

  if (ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>()) {
    click->AddOnClickEvent(screen->find("Buttons/Skip"), "OnClickAdventureFightSkip");
    click->AddOnClickEvent(screen->find("Buttons/SpeedUp"), "OnClickAdventureFightSpeedUp");
  }
  // The skip button starts hidden and without its cover; `ShowSkipButton` brings it up when the
  // battle asks for it.
  ui::ShowAt(screen, "Buttons/Skip/Cover", false);
  ui::ShowAt(screen, "Buttons/Skip", false);
  SoundManager::Instance().Play(SoundType::BGM_Adventure);
  return true;
}

// Works even if the screen has already been destroyed: the parent is still shown again and the
// battle still dropped. References taken from `battle_` are dead afterwards. `source_` is kept
// until the next `Init` replaces it.
void LiveAdventure::Close() {
  if (eng::Object* screen = PVPFieldObj.get()) screen->destroy();
  ui::SetActive(parentObj.get(), true);
  battle_.reset();
}

// While this is true the battle's state machine stands still. A missing screens part counts as no
// guide, so the fight goes on.
bool LiveAdventure::GuideOpen() {
  const ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  return screens != nullptr && screens->Tutorialobj.alive();
}

// The mission is read on each call, so a change of mission takes effect at the next roll. Without
// a player the rolls stay normal.
bool LiveAdventure::TutorialCriticals() {
  const playerinfo* player = menus::Player("the adventure critical roll");
  return player != nullptr && player->Data_int[Int::guidemission_curid] == kAdventureTutorialMission;
}

// These three calls go to a temporary `PvpStageHost`, so the adventure shares its speed setting
// with that host and keeps no copy here.
std::string LiveAdventure::BattleSpeedCell() { return teambattle::PvpStageHost().BattleSpeedCell(); }
std::optional<float> LiveAdventure::StoredSpeed() { return teambattle::PvpStageHost().StoredSpeed(); }
void LiveAdventure::StoreSpeed(float speed) { teambattle::PvpStageHost().StoreSpeed(speed); }

// A win and a loss take different routes. "1" goes to the tutorial gate and returns, so no packet
// is sent from here; any other result is sent at once, with the result first and the stage id
// second.
void LiveAdventure::ReportOutcome(std::string_view result, int32_t stageId) {
  if (result == "1") {
    if (ProcessButtonAdventurePart* part = LivePart<ProcessButtonAdventurePart>()) {
      part->ProcessAdventureFinishTutorial(stageId, "1");
    }
    return;
  }
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_finishadventure, std::string(result), std::to_string(stageId));
}

void LiveAdventure::ShowEnemyCount(int32_t k, int32_t n) {
  if (eng::Object* screen = PVPFieldObj.get()) ui::SetLabelAt(screen, "Enemy/EnemmyCount", fmt::format("{} / {}", k, n));
}

void LiveAdventure::ShowGirlPanel(bool mine, const GirlObject& g, const Team& team) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const std::string side = mine ? "PC" : "Enemy";
  const PanelFacts f = PanelOf(g);
  const std::string state = side + "/State";
  for (size_t i = 0; i < 3; ++i) {
    const int64_t stat = net::Int64Or(f.stats[i]);
    ui::SetLabelAt(screen, fmt::format("{}/State{}/BonusStat1", state, i + 1),
                   "+" + ProcessButtonHelpersPart::GetOverNumString(stat, 0, ""));
  }
  ui::SetLabelAt(screen, state + "/Label", f.name);
  ui::SetSpriteAt(screen, state + "/Star", "Star" + f.grade);
  // The bonus in brackets is capped at the girl's own damage: with damage 200 and `addDamage` 300
  // it reads 200, and with damage 1000 it reads 300.
  ui::SetLabelAt(screen, state + "/Power/Value",
                 Num(g.damage) + "(+" + Num(std::min(g.damage, team.addDamage)) + ")");
  if (mine) {
    // The defence share adds up three sources: the girl's own skills, the team's item passives and
    // its illustrations. It is worked out for my side only.
    const int32_t share = PlayerinfoCombat::GetTotalUseSkilldatasValue(g.skilldatas, combat::SkillKind::girloriginDefence, 0) +
                          PlayerinfoCombat::GetItemPassive(team.itemPassive, combat::SkillKind::girloriginDefence) +
                          PlayerinfoCombat::getillustrationvalue(team.illustration, combat::SkillKind::girloriginDefence);
    ui::SetLabelAt(screen, "PC/State/Defense/Value", Num(teambattle::DefenceShown(g.girlDefense, share)));
  }
  ShowClothes(mine, g, true);
}

// The last argument, whether the clothes step stayed the same, is ignored, so the layers are set
// again on every call.
void LiveAdventure::ShowClothes(bool mine, const GirlObject& g, bool) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const PanelFacts f = PanelOf(g);
  const std::optional<Overlays> o = ClothesOverlays(mine, f.monster, f.grade, g.NudeStep);
  if (!o) return;
  const std::string base = std::string(mine ? "PC" : "Enemy") + "/Girl/GirlBack/PcGirl/0";
  for (size_t i = 0; i < 3; ++i) {
    // An overlay without a value means that layer stays as it is, which differs from false, which
    // hides it. Index 0 maps to the child named `01`, index 2 to `03`.
    if ((*o)[i]) ui::ShowAt(screen, base + std::to_string(i + 1), *(*o)[i]);
  }
}

// Each side has two bars over the same `MaxHP`: `Gage` follows `CurHP`, and `Gage2` follows
// `CurHP2`, the trailing value. The labels print `CurHP`, so they can be ahead of the second bar.
void LiveAdventure::ShowGauges(const Team& mine, const Team& enemy) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  SetBar(*screen, "PC/HP/Gage", mine.CurHP, mine.MaxHP);
  SetBar(*screen, "PC/HP/Gage2", mine.CurHP2, mine.MaxHP);
  SetBar(*screen, "Enemy/Enemy/HP/Gage", enemy.CurHP, enemy.MaxHP);
  SetBar(*screen, "Enemy/Enemy/HP/Gage2", enemy.CurHP2, enemy.MaxHP);
  auto* metal = screen->find<eng::ui::Sprite>("PC/HP/Metal");
  // The fill height is scaled from the width of `Metal`, so both sprites must be present or the
  // step is skipped. Only my side has this fill, and it follows the trailing HP.
  if (auto* gra = screen->find<eng::ui::Sprite>("PC/HP/Gra"); gra != nullptr && metal != nullptr) {
    gra->set_height(static_cast<float>(
        teambattle::HpFillHeight(static_cast<int64_t>(metal->width()), mine.CurHP2, mine.MaxHP)));
  }
  ui::SetLabelAt(screen, "PC/HP/Label", Num(mine.CurHP) + "/" + Num(mine.MaxHP));
  ui::SetLabelAt(screen, "Enemy/Enemy/HP/Label", Num(enemy.CurHP) + "/" + Num(enemy.MaxHP));
}

// Called each frame, so it sets the marks from the current values and remembers nothing between
// calls.
void LiveAdventure::ShowStatus(const Team& mine, const Team& enemy) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  for (const bool isMine : {true, false}) {
    const Team& t = isMine ? mine : enemy;
    const std::string side = isMine ? "PC" : "Enemy";
    const PlayerinfoCombat::Cteambuff& b = t.teambuff;
    if (b.poisondamage >= 1) {
      ui::ShowAt(screen, side + "/Skill/DamageGreen2", true);
      // My poison reads as plain digits, the enemy's with separators.
      ui::SetLabelAt(screen, side + "/Skill/DamageGreen2", isMine ? std::to_string(b.poisondamage) : Num(b.poisondamage));
    } else {
      ui::ShowAt(screen, side + "/Skill/2", false);
      ui::ShowAt(screen, side + "/Skill/DamageGreen2", false);
    }
    if (b.bombdamage >= 1) {
      ui::ShowAt(screen, side + "/Skill/DamageRed2", true);
    } else {
      ui::ShowAt(screen, side + "/Skill/1", false);
      ui::ShowAt(screen, side + "/Skill/DamageRed2", false);
    }
    // My girls rotate, so the bleeding count comes from the one whose turn it is. The current
    // enemy always sits at index 0 of its team.
    const int32_t bleeding = (isMine ? t.GetMyTurn() : t.girls[0]).girlBuff.bleeding_count;
    ui::ShowAt(screen, side + "/Skill/Hemorrhage", bleeding >= 1);
    ui::ShowAt(screen, side + "/HemorrhageSkill", bleeding >= 1);
    if (bleeding >= 1) ui::SetLabelAt(screen, side + "/HemorrhageSkill/SkillCount", std::to_string(bleeding));
    if (b.deadlypoisondamage > 0) ui::ShowAt(screen, side + "/DeadlyPoison", true);
  }
}

void LiveAdventure::RestartFightBanner() {
  if (eng::Object* screen = PVPFieldObj.get()) {
    // Hiding it first makes the next line a real change even when the banner is still up from an
    // earlier call.
    ui::ShowAt(screen, "Fight", false);
    ui::ShowAt(screen, "Fight", true);
  }
}

void LiveAdventure::ShowIntro(bool shown) {
  if (eng::Object* screen = PVPFieldObj.get()) ui::ShowAt(screen, "start", shown);
}

void LiveAdventure::ShowSkipButton(bool shown) {
  if (eng::Object* screen = PVPFieldObj.get()) ui::ShowAt(screen, "Buttons/Skip", shown);
}

void LiveAdventure::ShowSpeedButton(float speed) {
  if (eng::Object* screen = PVPFieldObj.get()) {
    ui::ShowAt(screen, "Buttons/SpeedUp", true);
    ui::SetLabelAt(screen, "Buttons/SpeedUp/Label", fmt::format("X {}", speed));
  }
}

void LiveAdventure::OpenGuide(int32_t girlId, const std::string& text, bool slideIn) {
  if (ProcessButtonGuideSpeechPart* part = LivePart<ProcessButtonGuideSpeechPart>()) part->guidesetting(girlId, text, slideIn);
}

// Does what the guide's own button does, for a guide closed by the battle. Without the screens
// part it returns before any sound is played.
void LiveAdventure::CloseGuide() {
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  if (screens == nullptr) return;
  SoundManager& sound = SoundManager::Instance();
  sound.Play(SoundType::SE_ButtonClick);
  // As its own button does: the guide's voice stops and the next guide may speak again.
  if (auto* data = LivePart<ProcessButtonTutorialSoundPart>()) data->soundOverCount = 0;
  if (auto* tutorial = LivePart<ProcessButtonTutorialSoundPart>()) sound.StopSE(tutorial->playingSESound_tutorial);
  // Destroying the popup is what turns `GuideOpen` false and lets the battle's state machine run
  // again.
  if (eng::Object* guide = screens->Tutorialobj.get()) guide->destroy();
}

void LiveAdventure::ShowPenetration(int32_t slot) {
  if (eng::Object* screen = PVPFieldObj.get()) ui::ShowAt(screen, fmt::format("PC/Portrait{}/HitFx", slot), true);
}

void LiveAdventure::PlayFightSound() { SoundManager::Instance().Play(SoundType::SE_AdventureFight); }

// `name` is the key of an icon inside the grid. A first call with 10 creates the icon, a later one
// with 9 finds it again and only changes its label, and null seconds removes it. Removing an icon
// that is not there does nothing.
void LiveAdventure::ShowBreakerIcon(std::string_view name, std::string_view sprite, std::optional<int32_t> seconds) {
  eng::Object* screen = PVPFieldObj.get();
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  eng::Object* grid = screen != nullptr ? screen->find("PC/AdventureBuff/Grid") : nullptr;
  if (grid == nullptr || core == nullptr) return;
  eng::Object* icon = grid->try_find(name);
  if (!seconds) {
    if (icon != nullptr) icon->destroy();
    return;
  }
  if (icon == nullptr) {
    icon = core->GetPrefabsBase("PvpContents/AdventureBuff_item", grid, false);
    if (icon == nullptr) return;
    // The icon must carry this name, or the next call would not find it and would add another. The
    // sprite is also set only here, so a different `sprite` for an existing icon has no effect.
    icon->set_name(std::string(name));
    if (auto* picture = icon->get<eng::ui::Sprite>()) picture->set_sprite_name(std::string(sprite));
  }
  ui::ShowAt(icon, "Label", true);
  ui::SetLabelAt(icon, "Label", std::to_string(*seconds));
}

}  // namespace adventure

adventure::LiveAdventure* LiveAdventureOf(ProcessButton& ui) { return PartOf<ProcessButtonAdventurePart>(ui).Live(); }
