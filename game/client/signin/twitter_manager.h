#pragma once

#include <functional>
#include <optional>

#include "game/client/signin/signin_providers.h"
#include "game/client/singleton.h"

// Start-up and login of the Twitter kit, reduced to one result callback. The kit knows no
// cancellation: an abandoned login is a failure.
class TwitterManager : public Singleton<TwitterManager> {
 public:
  using TwitterLoginResultDelegate =
      std::function<void(const std::optional<signin::TwitterSession>& session, bool isSuccess)>;

  TwitterLoginResultDelegate currentCallback;

  // Keeps the callback and initialises the kit; an active session answers at once.
  void Login(TwitterLoginResultDelegate callback);
  void Logout();

 protected:
  // The kit is initialised when the manager is created.
  void on_create() override { InitKit(); }

 private:
  void InitKit();
};
