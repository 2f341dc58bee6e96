#include "game/client/title/title_sign_in.h"

#include "engine/core/log.h"
#include "game/client/title/title_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"

namespace {

TitleSignIn Seams() {
  TitleSignIn s;
  s.startServices = [] {
    eng::log_debug("seam FirebaseManager::CheckFirebaseDependencies()");
    eng::log_debug("seam FacebookAuthManager::InitFacebookApp()");
    eng::log_debug("seam TwitterManager::Init()");
    eng::log_debug("seam GPGSManager::Init()");
  };
  s.signIn = [](TitleSignIn::SignInMethod method, const TitleSignIn::LoginResult&) {
    eng::log_debug("seam FirebaseAuthManager::SignInWith({})", TitleSignIn::ToString(method));
  };
  s.guestLogin = [] {
    eng::log_debug("seam GPGSManager::GuestLogin()");
  };
  s.signOut = [] { eng::log_debug("seam FirebaseAuthManager::SignOut()"); };
  s.currentSignMethod = [] {
    eng::log_debug("seam FirebaseAuthManager::CurrentSignMethod()");
    return TitleSignIn::SignInMethod::None;
  };
  return s;
}

}  // namespace

TitleSignIn& TitleSignIn::Get() {
  static TitleSignIn hooks = Seams();
  return hooks;
}

void TitleSignIn::Reset() { Get() = Seams(); }

std::string_view TitleSignIn::ToString(SignInMethod method) {
  switch (method) {
    case SignInMethod::None: return "None";
    case SignInMethod::Anonymous: return "Anonymous";
    case SignInMethod::GooglePlayService: return "GooglePlayService";
    case SignInMethod::Facebook: return "Facebook";
    case SignInMethod::Twitter: return "Twitter";
  }
  return "None";
}

std::string_view TitleSignIn::ToString(ZorlLoginResult result) {
  switch (result) {
    case ZorlLoginResult::Success: return "Success";
    case ZorlLoginResult::Canceled: return "Canceled";
    case ZorlLoginResult::Failed: return "Failed";
  }
  return "Failed";
}
