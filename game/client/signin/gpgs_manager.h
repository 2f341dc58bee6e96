#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// Play Games configuration and activation, and the step of the guest login that follows
// the login server's guest reply.
class GPGSManager : public eng::Behaviour {
 public:
  enum class AuthCallbackState : int32_t { None = 0, Success = 1, Fail = 2 };

  // Checked by type on use, since a handle may outlive its world (tests make many).
  static inline eng::Handle<eng::Component> m_Instance;

  AuthCallbackState authCallbackDone = AuthCallbackState::None;
  std::string callbackMessage;

  // The adapter on the object "GPGSManager" under the managers' root, both created on
  // first use.
  static GPGSManager& Instance();

  // Configures Play Games with a server auth code request and makes it the device's
  // social platform.
  void Init();
  // Takes the stored guest id (`GuestCredential`) as the user id when none is set and asks
  // the login server for the server list as a guest.
  void GuestLogin();
  // Reads the stored guest id and answers false, always.
  bool CheckLogin(bool bGuest);
};
