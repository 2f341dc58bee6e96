#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/color.h"
#include "game/battle/boss/boss_hit.h"

namespace eng {
class Object;
}

// What the boss battle screens share: the widget writes, the HP bars and state markers,
// and the numbers and effects of a hit. `root` is the battle screen; a null root or a
// missing part does nothing (the look-ups log it).
namespace bossbattle::screen {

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
// What a hit shows before its wait.
void PrepareHit(eng::Object* root);
// The hit's numbers and effects; the delayed second number and effect run on `owner`.
void ShowHit(eng::Component& owner, eng::Object* root, const BossHit& hit, int32_t cricount, const Monster& boss);

eng::Routine DelayedActive(float time, eng::Handle<eng::Object> obj, bool active);
eng::Routine DelayedNumber(float time, eng::Handle<eng::Object> obj, int64_t damage);

}  // namespace bossbattle::screen
