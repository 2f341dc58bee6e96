#pragma once

#include <cstdint>
#include <string>

#include "game/battle/boss/boss_roster.h"

namespace eng {
class Object;
}

// The pictures and the motion of the boss battle screens: which picture each part shows,
// and the screen tweens the attacks play (through the engine's tweens).
namespace bossbattle::pictures {

// The guild boss of dungeon row `row`: "mop_0" and its monster id.
std::string GuildBossPicture(int32_t row);
// The crack boss of crack row `row`: its `MonsterImage`.
std::string CrackBossPicture(int32_t row);

// The costume the girl of inventory index `uniqueID` wears (0: none).
int32_t WornCostume(int32_t uniqueID);

// The monster picture `name` on the texture at `obj`; a name that is no content key, or a
// picture the content lacks, leaves the texture empty.
void SetMonsterPicture(eng::Object* obj, const std::string& name);
// A content texture on `obj` (the battle backgrounds), the same way.
void SetBackground(eng::Object* obj, const std::string& name);
// The current girl's picture under `group` ("PC"): her full picture in her costume.
void SetGirlPicture(eng::Object* root, const std::string& group, const GirlObject& girl);
// The current girl's picture, her entrance (the girl tween backwards) and her skill grid,
// under "PC".
void ShowCurrentGirl(eng::Object* root, const GirlObject& girl);
// A list item: the portrait tinted for the silhouette setting, the grade colour on the
// border (the star and check mark are `DrawPortrait`'s).
void DrawPortraitPicture(eng::Object& item, const GirlObject& girl);

// The tween of `kind` on `obj` played forward, then reset to its beginning: it starts over.
enum class TweenKind { position, color, alpha, scale };
void Replay(eng::Object* obj, TweenKind kind);
// Every tween on `obj` from its beginning.
void RestartTweens(eng::Object* obj);
// The position tween of `obj` played forward or back (the current girl's entrance).
void PlayPosition(eng::Object* obj, bool forward);
// The attacker's picture: its scale tween after `scaleDelay` for 1.2 s, its position tween
// after `positionDelay`, both from their beginnings.
void PlayAttacker(eng::Object* picture, float scaleDelay, float positionDelay);
// The boss's reaction to a hit: its shake, and its colour from the plain to the battle
// silhouette tint.
void PlayBossHit(eng::Object* root);

}  // namespace bossbattle::pictures
