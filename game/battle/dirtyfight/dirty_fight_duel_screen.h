#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "game/battle/dirtyfight/dirty_fight_duel.h"
#include "game/battle/dirtyfight/dirty_fight_records.h"

namespace eng {
class Object;
}

// The duel screen of a league, as the duel entry records build it: the screen itself, the
// opposing user, my girl's panel and the enemy tiles.
namespace dirtyfight {

// ST "1": the old duel and main screens go, the template is built and its buttons bound.
// Null (with an error line) when the template is missing or no controller runs.
eng::Object* OpenDuelScreen(League league);
// ST "2": the opposing user's name, points, emblem and remaining girls.
void ShowEnemyUser(League league, const LeagueRecords& records);
// ST "4": the buff labels, my girl's HP, power, picture and defence; then the tiles are
// shown after a wait. A girl the inventory lacks, or a bad record, leaves the panel and
// logs a warning.
void ShowMyGirlPanel(League league, LeagueRecords& records);

// The tiles' fireworks, then (after `waitTime`) their girls, colours and buttons.
eng::Routine DisplayEnemyLater(League league, float waitTime);
void DisplayEnemyGirlsParticle(League league, const LeagueRecords& records);
// The label at `path` counts up from `before` to `after` percent, one step each `waitTime`.
eng::Routine CountUpLater(League league, std::string path, float waitTime, int32_t before, int32_t after);
// The HP recovery effect "PC/Girl/RecoveryHP" plays, then `waitTime` passes.
eng::Routine RecoveryHpLater(League league, float waitTime);
void DisplayEnemyGirls(League league, const LeagueRecords& records);

// My girl's HP gauge from my girl info fields 4, 6 and 9 with the `maxHP_add` totals of
// her skills (`skills`) and of my item passive (`items`), in 1/10,000: the server league
// truncates their sum once, the cross-server league each by itself.
struct PanelHp {
  int64_t current = 0, maximum = 0;
};
PanelHp PanelHpOf(League league, int64_t currentHp, int64_t baseHp, int32_t bonusPercent, int32_t skills,
                  int32_t items);

}  // namespace dirtyfight
