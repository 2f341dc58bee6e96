#pragma once

#include "game/client/util_helpers.h"
#include "game/data/combat/stat_formula.h"
#include "game/data/util_codec.h"

// Static helpers used everywhere, read as `Util::Name`. The class is assembled from
// parts, each declared in the file of its concern; a new group of helpers is one more
// base class in this list.
class Util final : public UtilCodec, public UtilHelpers, public UtilStatFormula {
 public:
  Util() = delete;
};
