#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the title stage needs of the sign-in services (`FirebaseManager`,
// `FacebookAuthManager`, `TwitterManager`, `GPGSManager`, `FirebaseAuthManager`). Each hook
// defaults to a seam that only writes a debug line naming the service call; the platform
// layer replaces the hooks with the adapters once they are wired in.
struct TitleSignIn {
  enum class SignInMethod : int32_t { None = 0, Anonymous = 1, GooglePlayService = 2, Facebook = 3, Twitter = 4 };
  enum class ZorlLoginResult : int32_t { Success = 0, Canceled = 1, Failed = 2 };
  using LoginResult = std::function<void(ZorlLoginResult, std::string firebaseUserId)>;

  // Stage start: dependencies, the Facebook app, the Twitter kit, GPGS.
  std::function<void()> startServices;
  std::function<void(SignInMethod method, LoginResult done)> signIn;
  // `GPGSManager::GuestLogin`: takes the stored guest id as user id when none is set and
  // requests the server list with the data "1".
  std::function<void()> guestLogin;
  std::function<void()> signOut;
  // `FirebaseAuthManager::CurrentSignMethod` after a successful sign-in.
  std::function<SignInMethod()> currentSignMethod;

  static TitleSignIn& Get();
  // Back to the seams.
  static void Reset();

  static std::string_view ToString(SignInMethod method);
  static std::string_view ToString(ZorlLoginResult result);
};
