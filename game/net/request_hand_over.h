#pragma once

#include <functional>
#include <string_view>

#include "game/net/request_kinds.h"

namespace net {

enum class RequestServer { game, login };

// A request as the transport receives it, before the guard against an accidental second
// send may drop it; `data` lives for the call only.
struct RequestHandOver {
  RequestServer server = RequestServer::game;
  PACKETTYPE type = PACKETTYPE::PT_none;
  std::string_view data;
};

// Called with every request handed to the transport; empty unless an observer (a test, a
// tool) sets it. ResetGameStatics empties it.
inline std::function<void(const RequestHandOver&)> onRequestHandOver;

}  // namespace net
