#pragma once

#include "game/net/util_codec.h"

// Static helpers used everywhere, read as `Util::Name`. The class is assembled from
// parts, each declared in the file of its concern; a new group of helpers is one more
// base class in this list.
class Util final : public UtilCodec {
 public:
  Util() = delete;
};
