#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/client/signin/firebase_auth_manager.h"

// The title stage's calls into the sign-in adapters (`FirebaseManager`,
// `FacebookAuthManager`, `TwitterManager`, `GPGSManager`, `FirebaseAuthManager`), as hooks
// that default to the adapters so that a test can stand in for them.
struct TitleSignIn {
  using SignInMethod = FirebaseAuthManager::SignInMethod;
  using ZorlLoginResult = FirebaseAuthManager::ZorlLoginResult;
  using LoginResult = std::function<void(ZorlLoginResult, std::string firebaseUserId)>;

  // Stage start: the dependency check, the Facebook app, the Twitter kit, Play Games.
  std::function<void()> startServices;
  // Google Play Games, Facebook or Twitter through the auth service; the result arrives on
  // the main thread.
  std::function<void(SignInMethod method, LoginResult done)> signIn;
  // `GPGSManager::GuestLogin`.
  std::function<void()> guestLogin;
  std::function<void()> signOut;
  std::function<SignInMethod()> currentSignMethod;

  static TitleSignIn& Get();
  // Back to the adapters.
  static void Reset();

  static std::string_view ToString(SignInMethod method) { return FirebaseAuthManager::ToString(method); }
  static std::string_view ToString(ZorlLoginResult result) { return FirebaseAuthManager::ToString(result); }
};
