#include "game/net/seams/standalone_seams.h"

#include "engine/core/log.h"

void InAppManager::Init() { eng::log_debug("seam InAppManager::Init()"); }
