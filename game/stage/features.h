/*
 * Declares one registration function per feature; each takes the registry by reference, so a
 * forward declaration suffices and includers need not see the full type.
 */
#pragma once

struct FeatureRegistry;

// Each feature's registration, defined in its folder's `<feature>_registration.cpp`.
void RegisterLobby(FeatureRegistry& registry);
void RegisterGirls(FeatureRegistry& registry);
void RegisterItems(FeatureRegistry& registry);
void RegisterShop(FeatureRegistry& registry);
void RegisterEvents(FeatureRegistry& registry);
void RegisterWorldmap(FeatureRegistry& registry);
void RegisterGuild(FeatureRegistry& registry);
void RegisterPvp(FeatureRegistry& registry);
void RegisterBattle(FeatureRegistry& registry);
