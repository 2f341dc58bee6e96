#pragma once

// Hands the lower layers what they need of the layers above them: the table look-ups
// (game/data/) read the text manager's texts (game/client/), and the damage formula
// reports to the open battles (game/battle/). The platform set-up, the game stage and the
// statics' reset each call it, so that every run and every test has it.
void WireGameLayers();
