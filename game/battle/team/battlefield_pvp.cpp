#include "game/battle/team/battlefield_pvp.h"

battlefieldPVP* battlefieldPVP::instance = nullptr;
