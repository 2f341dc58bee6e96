#include "game/net/seams/standalone_seams.h"

#include "game/seams.h"

void InAppManager::Init() { seams::Seam("InAppManager::Init"); }
