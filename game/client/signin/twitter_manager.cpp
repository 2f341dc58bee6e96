#include "game/client/signin/twitter_manager.h"

void TwitterManager::InitKit() {
  signin::SignInServices& services = signin::Services();
  services.twitter->Init(services.config.twitterConsumerKey, services.config.twitterConsumerSecret);
}

void TwitterManager::Login(TwitterLoginResultDelegate callback) {
  currentCallback = std::move(callback);
  InitKit();
  signin::TwitterProvider& kit = *signin::Services().twitter;
  if (std::optional<signin::TwitterSession> session = kit.ActiveSession()) {
    if (currentCallback) currentCallback(session, true);
    return;
  }
  eng::Handle<eng::Component> self(this);
  kit.LogIn(
      [self](const signin::TwitterSession& session) {
        auto* manager = dynamic_cast<TwitterManager*>(self.get());
        if (manager != nullptr && manager->currentCallback) manager->currentCallback(session, true);
      },
      [self](const std::string& /*error*/) {
        auto* manager = dynamic_cast<TwitterManager*>(self.get());
        if (manager != nullptr && manager->currentCallback) manager->currentCallback(std::nullopt, false);
      });
}

void TwitterManager::Logout() { signin::Services().twitter->LogOut(); }
