#pragma once

// Fills the hooks through which each feature reaches the features above it (game/README.md,
// "Feature layers"), the higher features in layer order. The game layers' wiring and every
// new game controller call it, so a controller never meets an empty hook.
void WireFeatureLinks();
