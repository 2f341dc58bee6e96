#pragma once

// Fills the hooks through which the features below this one reach it (game/README.md,
// "Feature layers"). Called when the game layers are wired.
void WireGuildLinks();
