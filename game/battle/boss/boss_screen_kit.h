#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/handlers.h"
#include "engine/ui/color.h"
#include "game/battle/boss/boss_hit.h"



// What the boss battle screens share: the widget writes, the HP bars and state markers,
// and the numbers and effects of a hit. `root` is the battle screen; a null root or a
// missing part does nothing (the look-ups log it).
class playerinfo;
enum class SoundType : int32_t;

namespace bossbattle::screen {

void Play(SoundType sound);
// `GameManager::EnableBackKey`.
void AllowBackKey(bool allowed);

// The world of the live controller's stage, or null.
eng::World* StageWorld();
// A battle's one object: made on the stage under `name` while `instance` is none (its
// `on_create` claims it); null without a stage.
template <class T>
T* EnsureOnStage(T*& instance, const char* name) {
  if (instance != nullptr) return instance;
  if (eng::World* world = StageWorld()) world->create(name).template add<T>();
  return instance;
}
// `on_create`: the first battle object takes `instance`; a second destroys itself.
template <class T>
void Claim(T*& instance, T& self) {
  if (instance != nullptr && instance != &self) {
    self.destroy();
    return;
  }
  instance = &self;
}
template <class T>
void Release(T*& instance, T& self) {
  if (instance == &self) instance = nullptr;
}

// The current girl's voice: the one playing stops; with `play`, hers starts.
void ChangeTurnVoice(Team& team, bool play);
void StopTurnVoice(const Team& team);

eng::Object* At(eng::Object* root, std::string_view path);
void SetLabel(eng::Object* obj, std::string text);
void SetFill(eng::Object* obj, float fill);
void Tint(eng::Object* obj, eng::ui::Color color);
// Hide, then show: the object's effects start over.
void Restart(eng::Object* obj);
// "-" and the number in "N0" form.
std::string Minus(int64_t n);
std::string Formatted(std::string_view key, const std::vector<std::string>& args);
// "PC/AttackCount": "BTF_TEXT_0001" with the listed attacks and the limit.
void DrawAttackCount(eng::Object* root, std::string_view attackList);

void DrawHpBars(eng::Object* root, const Monster& boss);
void DrawStates(eng::Object* root, const Team& team, const Monster& boss);
// The frame's HP work while `isOnDamage`: the trailing bar, then the bars and markers.
// Returns whether the trailing bar still moves.
bool StepHpBars(eng::Object* root, Monster& boss, const Team& team);

// The attack's opening look: the banner text key by chain count, the black backgrounds
// on a critical, the double hit. Returns the wait before the hit (1.3 s, 2.3 s).
float ShowAttackStart(eng::Object* root, const Team& team, int32_t cricount, bool onceChainCounts);
// "PC/DoubleHit" when the current girl's chain attack counts (`onceChainCounts`: the
// once-only kind too, and only while she has a double hit left).
void ShowDoubleHit(eng::Object* root, const Team& team, bool onceChainCounts);
// What a hit shows before its wait.
void PrepareHit(eng::Object* root);
// The hit's numbers and effects; the delayed second number and effect run on `owner`. The
// numbers go to the labels under `numbers` ("Damage", "Damage2", "Damage3"), by default
// the screen's own under "Enemy/Girl".
void ShowHit(eng::Component& owner, eng::Object* root, const BossHit& hit, int32_t cricount, const Monster& boss,
             eng::Object* numbers = nullptr);

// The girl list under "PC/ScrollView/WrapperGrid": spawned from its item template the first
// time, resized and redrawn after that, scrolled to the start.
// Another battle's list and item template may be named.
using ItemCall = std::function<void(eng::Object& item, int32_t index)>;
inline constexpr std::string_view kGirlListPath = "PC/ScrollView/WrapperGrid";
void SetUpGirlList(eng::Object* root, int32_t size, ItemCall onClick, ItemCall onRefresh,
                   std::string_view listPath = kGirlListPath, std::string_view itemTemplate = "gridItems/MonsterPvP_Item");
// The same for a battle with `OnClickGirlPortrait` and `OnRefreshGirlPortrait`, reached
// through a handle so that a list outliving its battle calls nothing.
template <class Battle>
void SetUpGirlList(Battle& battle) {
  eng::Handle<Battle> self = &battle;
  SetUpGirlList(battle.PVPFieldObj.get(), static_cast<int32_t>(battle.MyTeam.girlObjects.size()),
                [self](eng::Object& item, int32_t at) {
                  if (Battle* b = self.get()) b->OnClickGirlPortrait(item, at);
                },
                [self](eng::Object& item, int32_t at) {
                  if (Battle* b = self.get()) b->OnRefreshGirlPortrait(item, at);
                });
}
void RefreshGirlList(eng::Object* root, std::string_view listPath = kGirlListPath);
// A portrait item: the check mark of a girl who has attacked, her grade star.
void DrawPortrait(eng::Object& item, const GirlObject& girl);

// The power-up stone of the girl's group (0 when her group has no material), and the
// number of a goods the player owns.
int32_t PowerUpStoneOf(const GirlObject& girl);
bool HasPowerUpMaterial(const GirlObject& girl);
int32_t OwnedGoods(int32_t goods);

// The boss HP of an attack reply; false (with a warning naming `what`) when it does not read.
bool ReadBossHp(Monster& boss, std::string_view current, std::string_view max, std::string_view what);
// A refused attack's message box.
void ShowRefusedAttack();
// The reward window's icon, amount and text (key with {0} = the amount).
void FillRewardWindow(eng::Object* root, int32_t rewardType, int32_t rewardValue, std::string_view textKey);
// The result panel's goods icon and amount, shown.
void ShowResultPanel(eng::Object* root, int32_t goodsType, std::string amount);
// The same with "Result2/ToLobby" leaving the battle (`OnClickExit`).
void BindToLobby(eng::Component& battle, const eng::ui::HandlerTable& table, eng::Object* root);
template <class Battle>
void ShowResultPanel(Battle& battle, int32_t goodsType, std::string amount) {
  ShowResultPanel(battle.PVPFieldObj.get(), goodsType, std::move(amount));
  BindToLobby(battle, eng::ui::handlers<Battle>(), battle.PVPFieldObj.get());
}

eng::Routine DelayedActive(float time, eng::Handle<eng::Object> obj, bool active);
eng::Routine DelayedNumber(float time, eng::Handle<eng::Object> obj, int64_t damage);

}  // namespace bossbattle::screen
