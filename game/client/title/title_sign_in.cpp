/*
 * Binds the title's sign-in hooks to the real adapters. Get builds the one shared set on first
 * use, and callers go through its function members, so replacing a member redirects all later
 * calls made through it.
 */
#include "game/client/title/title_sign_in.h"

#include "engine/core/log.h"
#include "game/client/signin/facebook_auth_manager.h"
#include "game/client/signin/firebase_manager.h"
#include "game/client/signin/gpgs_manager.h"
#include "game/client/signin/twitter_manager.h"

namespace {

FirebaseAuthManager& Auth() { return FirebaseManager::Instance().FirebaseAuth(); }

TitleSignIn Adapters() {
  TitleSignIn s;
  s.startServices = [] {
    FirebaseManager::Instance().CheckFirebaseDependencies();
    FacebookAuthManager::Instance().InitFacebookApp();
    TwitterManager::Instance();  // created on first access, which starts its kit
    GPGSManager::Instance().Init();
  };
  s.signIn = [](TitleSignIn::SignInMethod method, TitleSignIn::LoginResult done) {
    // A missing user id reaches the caller as an empty string, and an empty done is skipped.
    auto callback = [done = std::move(done)](TitleSignIn::ZorlLoginResult result, std::optional<std::string> id) {
      if (done) done(result, id.value_or(std::string()));
    };
    switch (method) {
      case TitleSignIn::SignInMethod::GooglePlayService: Auth().SignInWithGoogle(std::move(callback)); break;
      case TitleSignIn::SignInMethod::Facebook: Auth().SignInWithFacebook(std::move(callback)); break;
      case TitleSignIn::SignInMethod::Twitter: Auth().SignInWithTwitter(std::move(callback)); break;
      // Other methods are only logged: done is not called, so no result arrives.
      default: eng::log_warning("title: no sign-in for method {}", TitleSignIn::ToString(method)); break;
    }
  };
  s.guestLogin = [] { GPGSManager::Instance().GuestLogin(); };
  s.signOut = [] { Auth().SignOut(); };
  s.currentSignMethod = [] { return Auth().CurrentSignMethod(); };
  return s;
}

}  // namespace

TitleSignIn& TitleSignIn::Get() {
  static TitleSignIn hooks = Adapters();
  return hooks;
}

// Assigns into the same object, so references obtained earlier from Get stay valid and see the
// restored hooks.
void TitleSignIn::Reset() { Get() = Adapters(); }
