#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/secure_store.h"
#include "engine/services/settings_store.h"
#include "game/client/signin/facebook_auth_manager.h"
#include "game/client/signin/firebase_auth_manager.h"
#include "game/client/signin/firebase_manager.h"
#include "game/client/signin/gpgs_manager.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/signin/local_signin_providers.h"
#include "game/client/signin/twitter_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "support/clean_statics_fixture.h"

namespace {

using Method = FirebaseAuthManager::SignInMethod;
using Result = FirebaseAuthManager::ZorlLoginResult;
using Kind = signin::LocalOutcome::Kind;

// Holds what a sign-in callback delivered. The call count tells a missing callback from a repeated
// one, and the thread id shows where it ran.
struct Answer {
  int calls = 0;
  Result result = Result::Failed;
  std::optional<std::string> userId;
  std::thread::id thread;
};

// The fixture shares ownership of the providers with the installed services, so a test can script
// a provider before a call and inspect it afterwards.
class SignInTest : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    auth = std::make_shared<signin::LocalAuthProvider>();
    games = std::make_shared<signin::LocalPlayGamesProvider>();
    facebook = std::make_shared<signin::LocalFacebookProvider>();
    twitter = std::make_shared<signin::LocalTwitterProvider>();
    analytics = std::make_shared<signin::RecordingAnalytics>();
    signin::SignInServices s;
    s.auth = auth;
    s.playGames = games;
    s.facebook = facebook;
    s.twitter = twitter;
    s.analytics = analytics;
    // The four values are the Facebook app id, the Twitter consumer key and secret, and the web
    // client id. The start-up test looks for them in the kits, and the log test makes sure the
    // Twitter secret stays out of the logs.
    s.config = {"fb-app", "tw-key", "tw-secret", "web-client"};
    // This is the "dev1" in the "UUID:dev1" prefix of the expected server log lines.
    s.deviceId = [] { return std::string("dev1"); };
    s.sendServerLog = [this](std::string_view text) { serverLogs.emplace_back(text); };
    // Flattens a request to "number:payload" so that lists of them compare as text: type 47 with
    // the data "1" becomes "47:1".
    s.sendLoginServer = [this](PACKETTYPE type, std::string_view data) {
      loginRequests.push_back(std::to_string(static_cast<int>(type)) + ":" + std::string(data));
    };
    // The callbacks in these services capture the fixture, so they must not be called after the
    // test object is gone.
    signin::SetServices(std::move(s));
    // The statics now refer to members of this fixture, which gives each test empty stores of its
    // own.
    GamePlatform::settings = &settings;
    GuestCredential::SetStore(&secrets);
    // GuestLogin keeps an id that is already set, so a leftover one would hide the stored id.
    FileManager::id.clear();
  }

  void TearDown() override {
    // Waits for worker deliveries to finish before the base class cleans up. A worker still
    // running then could reach managers or providers that are being torn down.
    EXPECT_TRUE(auth->WaitDelivered(std::chrono::seconds(5)));
    CleanStaticsFixture::TearDown();
  }

  FirebaseAuthManager& Auth() { return FirebaseManager::Instance().FirebaseAuth(); }

  // The returned callback writes into the shared member answer and adds to its count. A test that
  // checks the count after more than one sign-in has to reset answer in between.
  FirebaseAuthManager::FirebaseAuthLoginResultDelegate Record() {
    return [this](Result r, std::optional<std::string> id) {
      ++answer.calls;
      answer.result = r;
      answer.userId = std::move(id);
      answer.thread = std::this_thread::get_id();
    };
  }

  std::shared_ptr<signin::LocalAuthProvider> auth;
  std::shared_ptr<signin::LocalPlayGamesProvider> games;
  std::shared_ptr<signin::LocalFacebookProvider> facebook;
  std::shared_ptr<signin::LocalTwitterProvider> twitter;
  std::shared_ptr<signin::RecordingAnalytics> analytics;
  std::vector<std::string> serverLogs{};
  std::vector<std::string> loginRequests;
  eng::services::MemorySettingsStore settings;
  eng::services::MemorySecureStore secrets;
  Answer answer;
};

// ---- sign-in flows, synchronous providers ----

struct FlowCase {
  // The defaults describe a run in which both kit and service succeed, so a case sets just what
  // departs from that, plus the logs, events and calls it expects.
  const char* name;
  Method method;
  Kind auth = Kind::Succeed;
  bool gamesAuthOk = true;
  bool facebookLoggedIn = false;
  // The fields are, in order: a result exists, error text, cancelled, raw result. The failure
  // cases below change them one way at a time.
  signin::FacebookLoginResult facebookResult{true, "", false, "raw"};
  bool twitterOk = true;
  Result expected = Result::Success;
  std::vector<std::string> serverLogs{};
  std::vector<std::string> analytics{};
  // Left empty, this demands that the auth service was not called at all.
  std::vector<std::string> authCalls{};
};

// The expected lists are compared whole, so order, wording and even the double space after the
// device id matter. In these cases a success leaves no LoginResult line on the server, while a
// failure or a cancel does; analytics gets the result either way.
std::vector<FlowCase> FlowCases() {
  const std::string sGoogle = "UUID:dev1  FirebaseAuthManager SignInWithGoogle";
  const std::string sFacebook = "UUID:dev1  FirebaseAuthManager SignInWithFacebook";
  const std::string sTwitter = "UUID:dev1  FirebaseAuthManager SignInWithTwitter";
  std::vector<FlowCase> cases;
  {
    FlowCase c{"google ok", Method::GooglePlayService};
    c.serverLogs = {sGoogle};
    c.analytics = {"login", "Login googleplay_login_success_message=ok",
                   "Login LoginResult_GooglePlayService=Success", "Login LoginType=GooglePlayService"};
    c.authCalls = {"SignInWithCredential PlayGames"};
    cases.push_back(c);
  }
  {
    // The Play Games failure message goes to the login server before the result.
    FlowCase c{"google auth fails", Method::GooglePlayService};
    // No credential is passed on when Play Games refuses, which is why authCalls stays empty. The
    // message still reads "ok" because this test never changes the provider's message.
    c.gamesAuthOk = false;
    c.expected = Result::Failed;
    c.serverLogs = {"UUID:dev1  FirebaseAuthManager GoogleLoginFail Message:ok", sGoogle,
                    "UUID:dev1  FirebaseAuthManager LoginResult GooglePlayService Failed"};
    c.analytics = {"login", "Login googleplay_login_fail_message=ok",
                   "Login LoginResult_GooglePlayService=Failed", "Login LoginType=GooglePlayService"};
    cases.push_back(c);
  }
  {
    FlowCase c{"google service cancels", Method::GooglePlayService};
    // Play Games itself succeeded here, so its success event appears next to a LoginResult of
    // Canceled from the service.
    c.auth = Kind::Cancel;
    c.expected = Result::Canceled;
    c.serverLogs = {sGoogle, "UUID:dev1  FirebaseAuthManager LoginResult GooglePlayService Canceled"};
    c.analytics = {"login", "Login googleplay_login_success_message=ok",
                   "Login LoginResult_GooglePlayService=Canceled", "Login LoginType=GooglePlayService"};
    c.authCalls = {"SignInWithCredential PlayGames"};
    cases.push_back(c);
  }
  // A kit success leads to the service's sign-in with that kit's credential.
  auto kitOk = [](const char* name, Method m, const std::string& log, const std::string& kind) {
    // Fits Facebook and Twitter, where one word names both the login type and the credential.
    // Google differs: it sends an extra message event, and its credential is called PlayGames.
    FlowCase c{name, m};
    c.serverLogs = {log};
    c.analytics = {"login", "Login LoginResult_" + kind + "=Success", "Login LoginType=" + kind};
    c.authCalls = {"SignInWithCredential " + kind};
    return c;
  };
  cases.push_back(kitOk("facebook ok", Method::Facebook, sFacebook, "Facebook"));
  cases.push_back(kitOk("facebook already logged in", Method::Facebook, sFacebook, "Facebook"));
  // Changes the case pushed just before, so nothing may be pushed in between. An existing Facebook
  // login must give the same logs, events and service call as a fresh one.
  cases.back().facebookLoggedIn = true;
  struct FbFail {
    const char* name;
    signin::FacebookLoginResult r;
    Result expected;
  };
  // Just the cancel flag leads to Canceled. Error text, a missing result and an empty raw result
  // all count as Failed, and none of the four reaches the auth service.
  for (const FbFail& f : {FbFail{"facebook cancelled", {true, "", true, "raw"}, Result::Canceled},
                          FbFail{"facebook error text", {true, "denied", false, "raw"}, Result::Failed},
                          FbFail{"facebook no result", {false, "", false, ""}, Result::Failed},
                          FbFail{"facebook empty raw result", {true, "", false, ""}, Result::Failed}}) {
    FlowCase c{f.name, Method::Facebook};
    c.facebookResult = f.r;
    c.expected = f.expected;
    const std::string name(FirebaseAuthManager::ToString(f.expected));
    c.serverLogs = {sFacebook, "UUID:dev1  FirebaseAuthManager LoginResult Facebook " + name};
    c.analytics = {"login", "Login LoginResult_Facebook=" + name, "Login LoginType=Facebook"};
    cases.push_back(c);
  }
  cases.push_back(kitOk("twitter ok", Method::Twitter, sTwitter, "Twitter"));
  {
    FlowCase c{"twitter fails", Method::Twitter};
    c.twitterOk = false;
    c.expected = Result::Failed;
    c.serverLogs = {sTwitter, "UUID:dev1  FirebaseAuthManager LoginResult Twitter Failed"};
    c.analytics = {"login", "Login LoginResult_Twitter=Failed", "Login LoginType=Twitter"};
    cases.push_back(c);
  }
  {
    FlowCase c{"twitter, task cancelled and faulted", Method::Twitter};
    // When a task reports both states, the cancel wins over the fault.
    c.auth = Kind::CancelAndFault;
    c.expected = Result::Canceled;
    c.serverLogs = {sTwitter, "UUID:dev1  FirebaseAuthManager LoginResult Twitter Canceled"};
    c.analytics = {"login", "Login LoginResult_Twitter=Canceled", "Login LoginType=Twitter"};
    c.authCalls = {"SignInWithCredential Twitter"};
    cases.push_back(c);
  }
  {
    FlowCase c{"anonymous faulted", Method::Anonymous};
    // Anonymous sign-in has no kit in front of it, so the service is called directly. It also has
    // no opening server log line, unlike the other three methods.
    c.auth = Kind::Fail;
    c.expected = Result::Failed;
    c.serverLogs = {"UUID:dev1  FirebaseAuthManager LoginResult Anonymous Failed"};
    c.analytics = {"login", "Login LoginResult_Anonymous=Failed", "Login LoginType=Anonymous"};
    c.authCalls = {"SignInAnonymously"};
    cases.push_back(c);
  }
  return cases;
}

void Start(FirebaseAuthManager& a, Method m, FirebaseAuthManager::FirebaseAuthLoginResultDelegate cb) {
  switch (m) {
    case Method::GooglePlayService: a.SignInWithGoogle(std::move(cb)); break;
    case Method::Facebook: a.SignInWithFacebook(std::move(cb)); break;
    case Method::Twitter: a.SignInWithTwitter(std::move(cb)); break;
    case Method::Anonymous: a.SignInAnonymously(std::move(cb)); break;
    // Starts nothing and drops the callback. The sign-out test relies on this for its row with the
    // stored value 0.
    case Method::None: break;
  }
}

TEST_F(SignInTest, FlowsEndInOneCallbackWithTheirLogsAndEvents) {
  for (const FlowCase& c : FlowCases()) {
    SCOPED_TRACE(c.name);
    auth->outcome = {c.auth, "uid-7"};
    // Providers and managers live on through the whole loop, so whatever the last case recorded
    // has to be cleared first.
    auth->calls.clear();
    games->authSucceeds = c.gamesAuthOk;
    facebook->loggedIn = c.facebookLoggedIn;
    facebook->loginResult = c.facebookResult;
    // Removes a session left by an earlier Twitter case, so that loginSucceeds decides this one.
    twitter->session.reset();
    twitter->loginSucceeds = c.twitterOk;
    serverLogs.clear();
    analytics->events.clear();
    answer = {};

    Start(Auth(), c.method, Record());
    EXPECT_EQ(answer.calls, 0) << "the callback waits for the frame loop";
    // The spare frames give a wrongly repeated callback time to show up in the count.
    step(3);

    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.result, c.expected);
    if (c.expected == Result::Success) {
      EXPECT_EQ(answer.userId, std::optional<std::string>("uid-7"));
    } else {
      // The provider's outcome carries "uid-7" in failing cases too, but the callback must not
      // pass it on.
      EXPECT_EQ(answer.userId, std::nullopt);
    }
    // The method is remembered even when the sign-in failed or was cancelled.
    EXPECT_EQ(Auth().CurrentSignMethod(), c.method);
    EXPECT_EQ(serverLogs, c.serverLogs);
    EXPECT_EQ(analytics->events, c.analytics);
    EXPECT_EQ(auth->calls, c.authCalls);
  }
}

TEST_F(SignInTest, ProviderCredentialsReachTheServiceButNoLog) {
  Auth().SignInWithGoogle(Record());
  // Each sign-in is given frames to finish before the next begins, since a later operation
  // replaces one that is still running.
  step(2);
  Auth().SignInWithFacebook(Record());
  step(2);
  Auth().SignInWithTwitter(Record());
  step(2);
  ASSERT_EQ(auth->credentials.size(), 3u);
  EXPECT_EQ(auth->credentials[0].token, "local-auth-code");
  EXPECT_EQ(auth->credentials[1].token, "local-facebook-token");
  EXPECT_EQ(auth->credentials[2].token, "local-twitter-token");
  EXPECT_EQ(auth->credentials[2].secret, "local-twitter-secret");
  EXPECT_EQ(facebook->permissions, std::vector<std::string>{"public_profile"});
  // Covers the tokens handed to the service as well as the configured Twitter secret, in both the
  // engine log and the lines meant for the server.
  for (std::string_view secret : {"local-auth-code", "local-facebook-token", "local-twitter-token",
                                    "local-twitter-secret", "tw-secret"}) {
    for (const eng::LogRecord& line : log_lines()) EXPECT_EQ(line.text.find(secret), std::string::npos);
    for (const std::string& line : serverLogs) EXPECT_EQ(line.find(secret), std::string::npos);
  }
}

// ---- the result slot across threads ----

TEST_F(SignInTest, WorkerThreadResultIsHandedOverOnTheMainThreadInTheNextFrame) {
  auth->delivery = signin::LocalAuthProvider::Delivery::Worker;
  auth->outcome = {Kind::Succeed, "uid-worker"};
  // Keeps the worker's completion back until Release, so the five frames below run with the
  // sign-in surely unfinished.
  auth->Hold();
  Auth().SignInWithFacebook(Record());
  step(5);
  EXPECT_EQ(answer.calls, 0);
  EXPECT_FALSE(Auth().isFirebaseAuthComing());

  auth->Release();
  // Once this returns, the worker has filled the slot but no frame has run since. The flag must
  // therefore be set while the callback is still waiting.
  ASSERT_TRUE(auth->WaitDelivered(std::chrono::seconds(5)));
  EXPECT_TRUE(Auth().isFirebaseAuthComing());
  EXPECT_EQ(answer.calls, 0) << "a worker only writes the slot";
  step();
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.result, Result::Success);
  EXPECT_EQ(answer.userId, std::optional<std::string>("uid-worker"));
  // The frame ran on the test's own thread, so the callback must have run there and not on the
  // worker.
  EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

TEST_F(SignInTest, ManySignInsOnWorkersEachReportOnce) {
  auth->delivery = signin::LocalAuthProvider::Delivery::Worker;
  for (int i = 0; i < 20; ++i) {
    // A different id per round would expose a result left over from the round before.
    auth->outcome = {Kind::Succeed, "uid-" + std::to_string(i)};
    answer = {};
    Auth().SignInWithTwitter(Record());
    // With the result already in the slot, a single frame is enough to report it. Waiting here
    // also keeps the next round from replacing this sign-in.
    ASSERT_TRUE(auth->WaitDelivered(std::chrono::seconds(5)));
    step();
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.userId, std::optional<std::string>("uid-" + std::to_string(i)));
  }
}

TEST_F(SignInTest, ALaterOperationReplacesOneStillRunning) {
  auth->delivery = signin::LocalAuthProvider::Delivery::Worker;
  auth->outcome = {Kind::Succeed, "first"};
  auth->Hold();
  // Kept apart from the member answer, which the second sign-in uses, so the two callbacks can be
  // told apart.
  Answer first;
  Auth().SignInWithFacebook([&](Result r, std::optional<std::string> id) {
    ++first.calls;
    first.result = r;
    first.userId = std::move(id);
  });
  step();

  // The second sign-in completes at once while the first is still held on its worker, which fixes
  // the order in which they finish.
  auth->delivery = signin::LocalAuthProvider::Delivery::Sync;
  auth->outcome = {Kind::Succeed, "second"};
  Auth().SignInWithTwitter(Record());
  step();
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.userId, std::optional<std::string>("second"));

  // The first operation's late completion finds its ticket replaced.
  auth->Release();
  ASSERT_TRUE(auth->WaitDelivered(std::chrono::seconds(5)));
  // These frames would deliver the stale result if it had been accepted. Neither callback may run
  // again, and the stored user id must stay "second".
  step(3);
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(Auth().firebaseUserId(), "second");
}

TEST_F(SignInTest, DestroyedManagersIgnoreALateCompletion) {
  auth->delivery = signin::LocalAuthProvider::Delivery::Worker;
  auth->Hold();
  Auth().SignInAnonymously(Record());
  // The auth manager sits on the same object as FirebaseManager, so this destroys both while the
  // sign-in is pending. Releasing the worker afterwards makes its completion arrive with no
  // manager to receive it.
  FirebaseManager::Instance().object().destroy();
  auth->Release();
  ASSERT_TRUE(auth->WaitDelivered(std::chrono::seconds(5)));
  step(2);
  EXPECT_EQ(answer.calls, 0);
}

// ---- "LoginMethod" values and the adapters ----

TEST_F(SignInTest, LoginMethodValuesNameTheMethodAndChooseTheSignOut) {
  struct Row {
    // These numbers are the stored form of the method. Reordering the enum would give values saved
    // earlier another meaning, for example 3 would no longer lead to a Facebook log-out.
    int stored;
    const char* name;
    std::vector<std::string> games, facebook, twitter;
  };
  const Row rows[] = {
      {0, "None", {}, {}, {}},
      {1, "Anonymous", {}, {}, {}},
      {2, "GooglePlayService", {"SignOut"}, {}, {}},
      {3, "Facebook", {}, {"LogOut"}, {}},
      {4, "Twitter", {}, {}, {"LogOut"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto method = static_cast<Method>(row.stored);
    EXPECT_EQ(FirebaseAuthManager::ToString(method), row.name);
    // For the first row this does nothing, and None is still current because no sign-in has run
    // yet. That row has to stay first.
    Start(Auth(), method, Record());
    step(2);
    // What the title stores under "LoginMethod" after a success.
    EXPECT_EQ(static_cast<int>(Auth().CurrentSignMethod()), row.stored);

    // Drops the calls made by the sign-in, so that what follows belongs to SignOut.
    auth->calls.clear();
    games->calls.clear();
    facebook->calls.clear();
    twitter->calls.clear();
    Auth().SignOut();
    // The auth service is signed out in every row, even for None. A kit is signed out just when it
    // was the one used.
    EXPECT_EQ(auth->calls, std::vector<std::string>{"SignOut"});
    EXPECT_EQ(games->calls, row.games);
    EXPECT_EQ(facebook->calls, row.facebook);
    // The Twitter login initialises the kit; only log-outs count here.
    std::erase(twitter->calls, "Init");
    EXPECT_EQ(twitter->calls, row.twitter);
  }
  EXPECT_EQ(FirebaseAuthManager::ToString(Result::Success), "Success");
  EXPECT_EQ(FirebaseAuthManager::ToString(Result::Canceled), "Canceled");
  EXPECT_EQ(FirebaseAuthManager::ToString(Result::Failed), "Failed");
}

// ---- linking ----

TEST_F(SignInTest, LinksReportWithoutServerLogsOrLoginEvents) {
  facebook->loggedIn = true;  // answers at once, before any frame
  Auth().LinkWithFacebook(Record());
  step();
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.result, Result::Success);
  // Linking must attach the credential to the account with LinkWithCredential and not sign in with
  // it.
  EXPECT_EQ(auth->calls, std::vector<std::string>{"LinkWithCredential Facebook"});

  answer = {};
  Auth().LinkWithTwitter(Record());
  step();
  EXPECT_EQ(answer.result, Result::Success);
  // A link changes the current method too, so a later sign-out would go to the Twitter kit.
  EXPECT_EQ(Auth().CurrentSignMethod(), Method::Twitter);

  answer = {};
  games->authSucceeds = false;
  games->message = "no account";
  Auth().LinkWithGoogle(Record());
  step(2);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.result, Result::Failed);
  // The events were not cleared between the links, so this single entry also shows that the two
  // successful ones recorded nothing. The event name differs from the
  // googleplay_login_fail_message of a sign-in.
  EXPECT_EQ(analytics->events, std::vector<std::string>{"Login google_login_fail_message=no account"});
  EXPECT_TRUE(serverLogs.empty());
}

// ---- start-up ----

TEST_F(SignInTest, StartUpChecksConfiguresAndInitialisesTheKits) {
  auth->delivery = signin::LocalAuthProvider::Delivery::Worker;
  FirebaseManager::Instance().CheckFirebaseDependencies();
  // The dependency check is delivered by the worker as well. Its state can be read straight after
  // the wait, without a frame in between.
  ASSERT_TRUE(auth->WaitDelivered(std::chrono::seconds(5)));
  EXPECT_EQ(FirebaseManager::Instance().FirebaseReady(), FirebaseManager::FirebaseState::Ready);
  EXPECT_EQ(FirebaseManager::Instance().FirebaseAppInstance(), "[DEFAULT]");
  // A second check overrides the first, so an earlier Ready does not survive when the dependencies
  // are missing.
  auth->dependenciesAvailable = false;
  FirebaseManager::Instance().CheckFirebaseDependencies();
  ASSERT_TRUE(auth->WaitDelivered(std::chrono::seconds(5)));
  EXPECT_EQ(FirebaseManager::Instance().FirebaseReady(), FirebaseManager::FirebaseState::UnSafe);

  FacebookAuthManager::Instance().InitFacebookApp();
  EXPECT_EQ(facebook->calls, (std::vector<std::string>{"Init", "ActivateApp"}));
  // The argument tells whether the game is shown: false stops the clock with a scale of 0, true
  // sets it back to 1.
  facebook->onHideUnity(false);
  EXPECT_EQ(world().clock().time_scale(), 0.0);
  facebook->onHideUnity(true);
  EXPECT_EQ(world().clock().time_scale(), 1.0);
  // A later title start finds the kit initialised.
  FacebookAuthManager::Instance().InitFacebookApp();
  EXPECT_EQ(facebook->calls, (std::vector<std::string>{"Init", "ActivateApp", "ActivateApp"}));

  EXPECT_EQ(facebook->appId, "fb-app");

  // Fetching the instance is enough to initialise the kit with its key and secret.
  TwitterManager::Instance();
  EXPECT_EQ(twitter->calls, std::vector<std::string>{"Init"});
  EXPECT_EQ(twitter->consumerKey, "tw-key");
  EXPECT_TRUE(twitter->hasConsumerSecret);

  GPGSManager::Instance().Init();
  EXPECT_TRUE(games->config.requestServerAuthCode);
  EXPECT_FALSE(games->config.forceRefresh);
  EXPECT_EQ(games->config.webClientId, "web-client");
  // The configuration has to be in place before the platform is activated, so the order of the two
  // calls is checked.
  EXPECT_EQ(games->calls, (std::vector<std::string>{"Configure", "Activate"}));
  eng::Object* managers = world().find_global(kManagersRootName);
  ASSERT_NE(managers, nullptr);
  EXPECT_EQ(GPGSManager::Instance().object().parent(), managers);
  EXPECT_EQ(GPGSManager::Instance().object().name(), "GPGSManager");
  // Both managers are parts of one object, so destroying it ends them together.
  EXPECT_EQ(&FirebaseManager::Instance().FirebaseAuth().object(), &FirebaseManager::Instance().object());
}

TEST_F(SignInTest, GuestLoginTakesTheStoredIdOnlyWhenNoneIsSet) {
  ASSERT_TRUE(GuestCredential::Set("guest-9"));
  GPGSManager::Instance().GuestLogin();
  EXPECT_EQ(FileManager::id, "guest-9");

  FileManager::id = "already";
  GPGSManager::Instance().GuestLogin();
  EXPECT_EQ(FileManager::id, "already");
  // Both logins send the same request, whether the id came from the store or was already set.
  EXPECT_EQ(loginRequests, (std::vector<std::string>{"47:1", "47:1"}));

  // Checked with an id in the store and again after its removal; the answer is false both times.
  EXPECT_FALSE(GPGSManager::Instance().CheckLogin(true));
  ASSERT_TRUE(secrets.remove("guest_id"));
  EXPECT_FALSE(GPGSManager::Instance().CheckLogin(false));
}

// The guest id is a secret: the settings store never keeps it, and a plain copy an older
// client left there moves into the secure store.
TEST_F(SignInTest, GuestIdLivesInTheSecureStoreOnly) {
  ASSERT_TRUE(GuestCredential::Set("guest-1"));
  EXPECT_EQ(secrets.get("guest_id"), "guest-1");
  EXPECT_FALSE(settings.has("guest_id"));

  ASSERT_TRUE(secrets.remove("guest_id"));
  // Plants a plain copy while the secure store is empty. One Get must return it, write it to the
  // secure store and delete it from the settings.
  ASSERT_TRUE(settings.set_text("guest_id", "guest-old"));
  EXPECT_EQ(GuestCredential::Get(), "guest-old");
  EXPECT_EQ(secrets.get("guest_id"), "guest-old");
  EXPECT_FALSE(settings.has("guest_id"));

  // Without a secure store, Set reports failure and Get returns an empty string. The id must not
  // fall back to the plain settings.
  GuestCredential::SetStore(nullptr);
  EXPECT_FALSE(GuestCredential::Set("guest-2"));
  EXPECT_EQ(GuestCredential::Get(), "");
  EXPECT_FALSE(settings.has("guest_id"));
}

}  // namespace
