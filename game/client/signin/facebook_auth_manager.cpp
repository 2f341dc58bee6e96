/*
 * Starts the Facebook kit and turns its login answer into one ZorlLoginResult for the caller.
 * LoginFacebook keeps the callback in loginCallback, then answers at once from an existing kit
 * session or later from the kit's login handler. FirebaseAuthManager passes its FacebookStep as
 * that callback and goes on from Success to the auth service.
 */
#include "game/client/signin/facebook_auth_manager.h"

#include "engine/core/world.h"

using ZorlLoginResult = FirebaseAuthManager::ZorlLoginResult;

void FacebookAuthManager::InitFacebookApp() {
  signin::FacebookProvider& kit = *signin::Services().facebook;
  if (kit.IsInitialized()) {
    kit.ActivateApp();
    return;
  }
  // The handlers look the kit up again, so they never outlive what they touch.
  kit.Init(
      signin::Services().config.facebookAppId,
      [] {
        signin::FacebookProvider& k = *signin::Services().facebook;
        if (k.IsInitialized()) k.ActivateApp();
      },
      [](bool isGameShown) {
        if (eng::World* w = eng::World::current()) w->clock().set_time_scale(isGameShown ? 1.0 : 0.0);
      });
}

void FacebookAuthManager::LoginFacebook(FacebookLoginResultDelegate callback) {
  loginCallback = std::move(callback);
  signin::FacebookProvider& kit = *signin::Services().facebook;
  if (kit.IsLoggedIn()) {
    if (loginCallback) loginCallback(ZorlLoginResult::Success);
    return;
  }
  eng::Handle<eng::Component> self(this);
  kit.LogInWithReadPermissions({"public_profile"}, [self](const signin::FacebookLoginResult& r) {
    // The manager may be gone by the time the login answers, so it is looked up through the handle
    // instead of a captured this.
    auto* manager = dynamic_cast<FacebookAuthManager*>(self.get());
    if (manager == nullptr || !manager->loginCallback) return;
    ZorlLoginResult result = ZorlLoginResult::Success;
    // An error outranks a cancel: a result with cancelled set and an error text gives Failed, not
    // Canceled.
    if (!r.hasResult || !r.error.empty()) {
      result = ZorlLoginResult::Failed;
    } else if (r.cancelled) {
      result = ZorlLoginResult::Canceled;
    } else if (r.rawResult.empty()) {
      result = ZorlLoginResult::Failed;
    }
    manager->loginCallback(result);
  });
}

void FacebookAuthManager::Logout() { signin::Services().facebook->LogOut(); }
