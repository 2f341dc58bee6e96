/*
 * Draws a boss battle from the Team, Monster and BossHit values it is given: widgets are looked up
 * by path under the screen's root, and their text, fill, tint and visibility are written. An
 * attack runs through ShowAttackStart, which returns the wait before the hit, then PrepareHit,
 * which clears the boss's hit markers, and ShowHit, which turns on those that apply. StepHpBars
 * does the per-frame work on the bars. Battle state stays with the caller; only the trailing bar,
 * the voice id and the boss HP read from a reply are written back.
 */
#include "game/battle/boss/boss_screen_kit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/power_ups.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/ui_text.h"

namespace bossbattle::screen {

void Play(SoundType sound) { SoundManager::Instance().Play(sound); }

void AllowBackKey(bool allowed) {
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = allowed;
}

eng::World* StageWorld() {
  ProcessButton* ui = LiveProcessButton();
  return ui != nullptr ? &AsBehaviour(*ui).world() : nullptr;
}

// The old voice is stopped first, while `girlVoiceplaying` still names it. A girl with id 25 then
// gets voice 25 + 1000 = 1025. On an early return the field keeps its last value.
void ChangeTurnVoice(Team& team, bool play) {
  StopTurnVoice(team);
  // Checked before GetMyTurn, which would answer an outside index with the empty girl; her id 0
  // would give 1000, the same value as kNoVoice.
  if (!play || team.TurnIdex < 0 || static_cast<size_t>(team.TurnIdex) >= team.girlObjects.size()) return;
  // An id from the server past the voice range has no voice (and must not overflow).
  const int32_t id = team.GetMyTurn().girlID;
  // Subtracting on the constant side keeps the test itself from overflowing: the highest id let
  // through is 2147482647, whose sum is exactly INT32_MAX.
  if (id > INT32_MAX - kNoVoice) return;
  team.girlVoiceplaying = id + kNoVoice;
  SoundManager::Instance().PlayGirlVoice(static_cast<SoundType>(team.girlVoiceplaying));
}

void StopTurnVoice(const Team& team) {
  if (team.girlVoiceplaying != kNoVoice) SoundManager::Instance().StopGirlVoice(static_cast<SoundType>(team.girlVoiceplaying));
}

// Null passes straight through, so look-ups can be nested and handed to the setters below without
// a check at each call.
eng::Object* At(eng::Object* root, std::string_view path) { return root != nullptr ? root->find(path) : nullptr; }

void SetLabel(eng::Object* obj, std::string text) {
  if (obj == nullptr) return;
  if (auto* label = obj->get<eng::ui::Label>()) label->set_text(std::move(text));
}

void SetFill(eng::Object* obj, float fill) {
  if (obj == nullptr) return;
  if (auto* sprite = obj->get<eng::ui::Sprite>()) sprite->set_fill_amount(fill);
}

void Tint(eng::Object* obj, eng::ui::Color c) {
  if (obj == nullptr) return;
  if (auto* w = obj->get<eng::ui::Widget>()) w->set_color(c);
}

void Restart(eng::Object* obj) {
  if (obj == nullptr) return;
  obj->set_active(false);
  obj->set_active(true);
}

// The sign is put in front of the formatted text, so `n` is the amount lost, given as a positive
// number.
std::string Minus(int64_t n) { return "-" + ProcessButtonHelpersPart::GetOverNumString(n, 0, "N0"); }

std::string Formatted(std::string_view key, const std::vector<std::string>& args) {
  return Util::FormatText(ui::Text(key), args);
}

void DrawAttackCount(eng::Object* root, std::string_view attackList) {
  SetLabel(At(root, "PC/AttackCount"),
           Formatted("BTF_TEXT_0001", {std::to_string(AttackCount(attackList)), std::to_string(kAttackLimit)}));
}

// Both bars are measured against MaxHP, so the strip between them is the damage still draining.
// With CurHP 600, CurHP2 800 and MaxHP 1000 the fills are 0.6 and 0.8, and the label follows CurHP
// at 60 %.
void DrawHpBars(eng::Object* root, const Monster& boss) {
  SetFill(At(root, "Enemy/Enemy/HP/Gage"), BarFill(boss.CurHP, boss.MaxHP));
  SetFill(At(root, "Enemy/Enemy/HP/Gage2"), BarFill(boss.CurHP2, boss.MaxHP));
  SetLabel(At(root, "Enemy/Enemy/HP/Label"), HpPercentLabel(boss.CurHP, boss.MaxHP));
}

// The icons "Skill/1" and "Skill/2" are only switched off here; for the boss, ShowHit switches
// them on. The deadly poison marker is the reverse: this function shows it and never hides it.
// Only the poison number gets its text here, while the bomb's label is merely shown.
void DrawStates(eng::Object* root, const Team& team, const Monster& boss) {
  const std::array<std::pair<const char*, const PlayerinfoCombat::Cteambuff*>, 2> sides{
      {{"PC", &team.teambuff}, {"Enemy", &boss.teambuff}}};
  for (const auto& [prefix, buff] : sides) {
    const std::string p(prefix);
    if (buff->poisondamage < 1) {
      ui::SetActive(At(root, p + "/Skill/2"), false);
      ui::SetActive(At(root, p + "/Skill/DamageGreen2"), false);
    } else {
      ui::SetActive(At(root, p + "/Skill/DamageGreen2"), true);
      SetLabel(At(root, p + "/Skill/DamageGreen2"), ProcessButtonHelpersPart::GetOverNumString(buff->poisondamage, 0, "N0"));
    }
    if (buff->bombdamage < 1) {
      ui::SetActive(At(root, p + "/Skill/1"), false);
      ui::SetActive(At(root, p + "/Skill/DamageRed2"), false);
    } else {
      ui::SetActive(At(root, p + "/Skill/DamageRed2"), true);
    }
  }
  if (team.teambuff.deadlypoisondamage > 0) ui::SetActive(At(root, "PC/DeadlyPoison"), true);
  if (boss.teambuff.deadlypoisondamage > 0) ui::SetActive(At(root, "Enemy/DeadlyPoison"), true);
}

bool StepHpBars(eng::Object* root, Monster& boss, const Team& team) {
  // The step comes before the drawing so that this frame's CurHP2 is what appears. The bars are
  // drawn on a false result too, otherwise the final caught-up position would not reach the
  // screen.
  const bool moving = StepShadowBar(boss);
  DrawHpBars(root, boss);
  DrawStates(root, team, boss);
  return moving;
}

void ShowDoubleHit(eng::Object* root, const Team& team, bool onceChainCounts) {
  const GirlObject& girl = team.GetMyTurn();
  int32_t chain = 0;
  std::vector<combat::SkillKind> kinds{combat::SkillKind::chainattack_2};
  if (onceChainCounts) kinds.push_back(combat::SkillKind::chainattack_2_once);
  // For each kind, the girl's own skills and the team's item passive are both read into the same
  // `chain`, which is tested once after the loop.
  for (combat::SkillKind kind : kinds) {
    PlayerinfoCombat::GetTotalUseSkilldatasValue_ChainAttack(girl.skilldatas, chain, kind);
    PlayerinfoCombat::GetTotalUseSkilldatasValue_ChainAttack(team.itemPassive, chain, kind);
  }
  // The guild needs a double hit left on the girl; the crack counts the chain alone.
  const bool doubleHit =
      onceChainCounts ? girl.girlBuff.chainAttack_2_count == -1 || girl.girlBuff.chainAttack_2_count > 0 : true;
  // With `onceChainCounts`, a remaining count of -1 passes like any positive one, and 0 hides the
  // double hit even when a chain was found.
  if (chain > 0 && doubleHit) {
    Restart(At(root, "PC/DoubleHit"));
    pictures::RestartTweens(At(root, "PC/DoubleHit"));
  }
}

// `cricount` below 1 is a plain attack and keeps the 1.3 s wait. From 1 up the attack is critical
// and waits one second longer, with the banner restarted.
float ShowAttackStart(eng::Object* root, const Team& team, int32_t cricount, bool onceChainCounts) {
  float hitDelay = 1.3f;
  if (cricount >= 1) {
    for (const char* back : {"PcBack", "Enemy/EnemyBack"}) Tint(At(root, back), Util::GetPVPCriticalBackColor(true));
    ui::SetActive(At(root, "PC/Girl/AttackEffect"), true);
    eng::Object* banner = At(root, "PC/critical");
    Restart(banner);
    pictures::RestartTweens(banner);
    // 1000 is a value with a text of its own, so it is tested before the general case: 1000 gives
    // "BTF_TEXT_0035", 1 gives "BTF_TEXT_0005", and 2 or 3 give "BTF_TEXT_0004".
    const char* key = cricount == 1000 ? "BTF_TEXT_0035" : cricount == 1 ? "BTF_TEXT_0005" : "BTF_TEXT_0004";
    SetLabel(At(banner, "Label"), ui::Text(key));
    hitDelay = 2.3f;
  }
  const bool critical = cricount >= 1;
  pictures::PlayAttacker(At(root, "PC/Girl/GirlBack/PcGirl"), critical ? 1.5f : 0.5f, critical ? 2.0f : 1.0f);
  ShowDoubleHit(root, team, onceChainCounts);
  return hitDelay;
}

// Shows the parent, then hides the markers a previous hit may have left. The poison icon
// "Enemy/Skill/2" and its number are not in the list, so they stay until DrawStates finds no
// poison.
void PrepareHit(eng::Object* root) {
  ui::SetActive(At(root, "Enemy/Skill"), true);
  for (const char* p : {"Enemy/Skill/DamageRed", "Enemy/Skill/DamageRed2", "Enemy/Skill/Damage", "Enemy/Skill/Hemorrhage",
                        "Enemy/Skill/1"}) {
    ui::SetActive(At(root, p), false);
  }
}

// `numbers` redirects only the three damage labels; poison, bomb and attack effects stay under
// `root`. Call it after PrepareHit, which would hide the bomb markers set here.
void ShowHit(eng::Component& owner, eng::Object* root, const BossHit& hit, int32_t cricount, const Monster& boss,
             eng::Object* numbers) {
  if (numbers == nullptr) numbers = At(root, "Enemy/Girl");
  eng::Object* number = At(numbers, cricount < 1 ? "Damage" : "Damage2");
  Restart(number);
  SetLabel(number, Minus(hit.shown));
  pictures::RestartTweens(number);
  // From `cricount` 2 up the same amount appears again on "Damage3" half a second later; it is not
  // split between the two labels.
  if (cricount > 1) owner.start_routine(DelayedNumber(0.5f, At(numbers, "Damage3"), hit.shown));
  if (hit.poisonOut > 0) {
    Restart(At(root, "Enemy/Skill/DamageGreen"));
    SetLabel(At(root, "Enemy/Skill/DamageGreen"), Minus(hit.poisonOut));
    pictures::RestartTweens(At(root, "Enemy/Skill/DamageGreen"));
  }
  if (hit.bombOut > 0) {
    Restart(At(root, "Enemy/Skill/DamageRed"));
    SetLabel(At(root, "Enemy/Skill/DamageRed"), Minus(hit.bombOut));
  }
  if (hit.deadlyPoison) {
    ui::SetActive(At(root, "Enemy/DeadlyPoison"), true);
    pictures::RestartTweens(At(root, "Enemy/DeadlyPoison"));
  }
  pictures::PlayBossHit(root);
  // "DamageGreen" above shows `poisonOut` with a minus sign, while "DamageGreen2" shows the poison
  // held in the boss's team buff, without one.
  if (hit.poisonShown) {
    ui::SetActive(At(root, "Enemy/Skill/2"), true);
    SetLabel(At(root, "Enemy/Skill/DamageGreen2"), ProcessButtonHelpersPart::GetOverNumString(boss.teambuff.poisondamage, 0, "N0"));
    ui::SetActive(At(root, "Enemy/Skill/DamageGreen2"), true);
  }
  if (hit.bombShown) {
    ui::SetActive(At(root, "Enemy/Skill/1"), true);
    ui::SetActive(At(root, "Enemy/Skill/DamageRed2"), true);
  }
  if (cricount < 1) {
    Restart(At(root, "Enemy/Girl/P_Attack01"));
  } else {
    Restart(At(root, "Enemy/Girl/P_Attack01_S_Cri1"));
    if (cricount != 1) {
      // After 0.5 s, in step with the second number, this pair does what Restart does at once. The
      // hide is started before the show; swapping them could leave the effect hidden.
      owner.start_routine(DelayedActive(0.5f, At(root, "Enemy/Girl/P_Attack01_S_Cri2"), false));
      owner.start_routine(DelayedActive(0.5f, At(root, "Enemy/Girl/P_Attack01_S_Cri2"), true));
    }
  }
  ui::SetActive(At(root, "PC/Girl/AttackEffect"), false);
}

namespace {

ScrollWrapper* GirlList(eng::Object* root, std::string_view listPath) {
  eng::Object* list = At(root, listPath);
  return list != nullptr ? list->get<ScrollWrapper>() : nullptr;
}

}  // namespace

// The callbacks are registered only while the wrapper reports an item size of 0, and before
// spawning, so the first items can use them. On later calls the passed callbacks are dropped and
// the first ones stay in force.
void SetUpGirlList(eng::Object* root, int32_t size, ItemCall onClick, ItemCall onRefresh, std::string_view listPath,
                   std::string_view itemTemplate) {
  ScrollWrapper* wrapper = GirlList(root, listPath);
  ProcessButtonHelpersPart* helpers = LivePart<ProcessButtonHelpersPart>();
  if (wrapper == nullptr || helpers == nullptr) return;
  if (wrapper->ItemSize() == 0) {
    wrapper->SetClickCallback(std::move(onClick));
    wrapper->SetRefreshCallback(std::move(onRefresh));
    wrapper->SpawnNewList(helpers->GetPrefab(itemTemplate), size, 0);
  } else {
    wrapper->Resize(size);
    wrapper->RefreshAllItems();
  }
  wrapper->SetProgress(0, false);
}

// Redraws the items without resizing or scrolling, so it suits a change in a girl's state; a
// roster of another length needs SetUpGirlList.
void RefreshGirlList(eng::Object* root, std::string_view listPath) {
  if (ScrollWrapper* wrapper = GirlList(root, listPath)) wrapper->RefreshAllItems();
}

void DrawPortrait(eng::Object& item, const GirlObject& girl) {
  using GDM = GameDataManager;
  // The grade is appended as text, so grade "5" picks the sprite "Star5".
  ui::SetSpriteAt(item, "Girl/Star", "Star" + std::string(GDM::somegirlTemplate(girl.girlID, GDM::somegirlTemplate_::grade)));
  ui::ShowAt(item, "CheckMark", girl.isAttackEnd);
  pictures::DrawPortraitPicture(item, girl);
}

int32_t PowerUpStoneOf(const GirlObject& g) {
  using GDM = GameDataManager;
  using Col = GDM::somegirlTemplate_;
  const auto it = GDM::DungeonPowerUpMaterialData.find(std::string(GDM::somegirlTemplate(g.girlID, Col::group)));
  // Ends the empty girl and groups without an entry before `it` is dereferenced.
  // HasPowerUpMaterial relies on this 0 meaning "no material".
  if (g.girlID < 1 || it == GDM::DungeonPowerUpMaterialData.end()) return 0;
  return GetPowerUpStoneType(net::Int32Or(it->second[1]), GDM::somegirlTemplate(g.girlID, Col::type));
}

bool HasPowerUpMaterial(const GirlObject& g) { return PowerUpStoneOf(g) != 0; }

int32_t OwnedGoods(int32_t goods) {
  const auto* content = LivePart<ProcessButtonContentPart>();
  const int64_t n = content != nullptr ? content->getintdatacountbygoodstype(std::to_string(goods)) : 0;
  // The count is 64-bit, so it is clamped before narrowing: 5,000,000,000 becomes 2147483647
  // instead of wrapping, and a negative count becomes 0.
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX));
}

// Both texts are read before anything is written, so a failure leaves the boss as it was.
bool ReadBossHp(Monster& boss, std::string_view current, std::string_view max, std::string_view what) {
  const std::optional<int64_t> cur = net::ReadInt64(current);
  const std::optional<int64_t> m = net::ReadInt64(max);
  if (!cur || !m) {
    eng::log_warning("the {} boss HP '{}' of '{}' does not read", what, current, max);
    return false;
  }
  // Setting both values together closes the gap of the trailing bar; a later drop in CurHP alone
  // opens it again.
  boss.CurHP = boss.CurHP2 = *cur;
  boss.MaxHP = boss.BaseHP = *m;
  return true;
}

void ShowRefusedAttack() {
  if (auto* box = LivePart<ProcessButtonMessagePart>()) {
    box->MessageBox(false, "", ui::Text("GM_FAIL"), ui::Text("SVR_TEXT_0177"), "main");
  }
}

// Only the icon needs the live content part; the amount and text are written without it.
void FillRewardWindow(eng::Object* root, int32_t rewardType, int32_t rewardValue, std::string_view textKey) {
  if (auto* content = LivePart<ProcessButtonContentPart>()) {
    ui::SetSpriteAt(root, "GetWindow/itemslot_items2", content->rewardtypename(std::to_string(rewardType)));
  }
  SetLabel(At(root, "GetWindow/itemslot_items2/desc"), std::to_string(rewardValue));
  SetLabel(At(root, "GetWindow/addpoint"), Formatted(textKey, {std::to_string(rewardValue)}));
}

void ShowResultPanel(eng::Object* root, int32_t goodsType, std::string amount) {
  ui::SetActive(At(root, "Result2/rewarditem/Item1"), true);
  ui::SetSpriteAt(root, "Result2/rewarditem/Item1/Sprite", Util::GetGoodsIcon(goodsType));
  SetLabel(At(root, "Result2/rewarditem/Item1/Sprite/Label"), std::move(amount));
  // Shown last, so the panel appears with its icon and amount already filled in.
  ui::SetActive(At(root, "Result2"), true);
}

// The button is bound by handler name, so the battle's table must hold an entry called
// "OnClickExit".
void BindToLobby(eng::Component& battle, const eng::ui::HandlerTable& table, eng::Object* root) {
  ProcessButtonClickPart::Bind(battle, table, At(root, "Result2/ToLobby"), "OnClickExit", {});
}

// The object is held by handle because it may be destroyed during the wait; it is resolved only
// afterwards.
eng::Routine DelayedActive(float time, eng::Handle<eng::Object> obj, bool active) {
  co_await eng::seconds(time);
  ui::SetActive(obj.get(), active);
}

eng::Routine DelayedNumber(float time, eng::Handle<eng::Object> obj, int64_t damage) {
  co_await eng::seconds(time);
  Restart(obj.get());
  SetLabel(obj.get(), Minus(damage));
  pictures::RestartTweens(obj.get());
}

}  // namespace bossbattle::screen
