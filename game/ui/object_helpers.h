#pragma once

// The path helpers live with the client's widgets, which use them below the UI layer.
#include "game/client/object_helpers.h"
