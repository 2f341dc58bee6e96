/*
 * Does the benches' game reset by handing straight over to ResetGameStatics.
 */
#include "bench/support/game_wiring.h"

#include "game/game_statics.h"

namespace bench {

void ResetAndWireGame() { ResetGameStatics(); }

}  // namespace bench
