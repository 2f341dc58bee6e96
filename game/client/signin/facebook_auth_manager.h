#pragma once

#include <functional>

#include "game/client/signin/firebase_auth_manager.h"
#include "game/client/singleton.h"

// Start-up and login of the Facebook kit, reduced to one result callback.
class FacebookAuthManager : public Singleton<FacebookAuthManager> {
 public:
  using FacebookLoginResultDelegate = std::function<void(FirebaseAuthManager::ZorlLoginResult)>;

  FacebookLoginResultDelegate loginCallback;

  // Initialises the kit (or, when it is already, reports the app activation). While the
  // kit's screens cover the game, game time stands still.
  void InitFacebookApp();
  // Success at once when the kit has a logged-in user; otherwise the kit's login with the
  // read permission "public_profile".
  void LoginFacebook(FacebookLoginResultDelegate callback);
  void Logout();
};
