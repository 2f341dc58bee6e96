#pragma once

#include <string>

#include "engine/core/world.h"
#include "engine/services/services.h"

namespace driver {

// Where the three servers are, in the local server's layout.
struct Addresses {
  std::string login;         // the login server's "Server.aspx"
  std::string gamePattern;   // the game server's "Server.aspx", "{0}" for the server id
  std::string contentMirror; // the content base without the build target
};

Addresses AddressesFor(std::string base);

// Hands the device's services and the server addresses to the game code, and registers
// the stages "Title" and "SampleScene". Undone by the destructor, so a second run in
// one process (the tests) starts clean.
class PlatformSetup {
 public:
  PlatformSetup(eng::World& world, eng::services::Services& services, const Addresses& at);
  ~PlatformSetup();
  PlatformSetup(const PlatformSetup&) = delete;
  PlatformSetup& operator=(const PlatformSetup&) = delete;
};

}  // namespace driver
