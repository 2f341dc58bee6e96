/*
 * Plays the title stage like a user: taps go in, the login server answers from a script, and the
 * test itself finishes each sign-in. A usual run is StartTitle, then PastTheFade, because the
 * touch button is off until the fade ends, then a tap on "Title/Sprite". That tap opens the terms,
 * or goes on to the sign-in when "Agree" is stored as 1, or to the server list when
 * FileManager::id is also set. A sign-in stays pending until m_pendingSignIn is called. Settings,
 * FileManager::id and the TextManager instance outlive a StartTitle call, so tests that start the
 * stage again set or clear them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/cover.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/common_function.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "support/harness/services_fixtures.h"
#include "title/title_fixture.h"

namespace {

using Method = TitleSignIn::SignInMethod;
using Result = TitleSignIn::ZorlLoginResult;

// The object must carry a Button: the component is used without a null check.
bool Enabled(eng::Object& o) { return o.get<eng::ui::Button>()->enabled(); }

// Adds the agreement step that several tests share. It needs the popup to be open already, so a
// tap on the touch button comes first.
class TitleStage : public TitleFixture {
 protected:
  // Ticks both boxes of the agreement popup and presses OK.
  void Agree() {
    // A failed ASSERT here leaves Agree only, not the test that called it, so the later checks of
    // that test still run and may fail as well.
    eng::Object* popup = title().AgreePopup.get();
    ASSERT_NE(popup, nullptr);
    popup->find<eng::ui::Button>("Agree/Check")->click();
    popup->find<eng::ui::Button>("Agree1/Check")->click();
    popup->find<eng::ui::Button>("AgreeOK")->click();
    // One frame runs after the OK click, before the caller looks at its results.
    step();
  }
};

// A scene that lacks parts the title needs is reported part by part, so a template that
// drifts from the screen code fails the tests that load it.
TEST_F(TitleStage, SceneWithoutARequiredPartIsReported) {
  // The template is the real one from the source tree, so the test works on the shipped scene with
  // a few parts taken out, not on a copy that could age.
  auto scene = nlohmann::json::parse(
      test_support::read_all(std::string(GC_SOURCE_DIR) + "/content/builtin/Defalut/Prefabs/Title.json"));
  // Objects are keyed by their full path in one flat map. Erasing "base/PatchWindow1" does not
  // erase the entries of its children, so those are listed too.
  for (const char* gone : {"Title/Touch", "base/PatchWindow1", "base/PatchWindow1/ProgressLabel",
                           "base/PatchWindow1/Progress"}) {
    // erase returns the number of entries removed. Demanding 1 makes a renamed part fail here,
    // where otherwise the scene would lose nothing and the test would prove nothing.
    ASSERT_EQ(scene["objects"].erase(gone), 1u) << gone;
  }
  auto parsed = eng::ui::UiTemplate::parse("Defalut/Prefabs/Title", scene.dump());
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const eng::ui::UiTemplate>>(parsed));
  const auto drifted = std::get<std::shared_ptr<const eng::ui::UiTemplate>>(parsed);
  // Must be installed before StartTitle, which loads the stage. The lambda keeps its own reference
  // to the changed template; every other path goes to the built-in resources, and a path without
  // an asset gives null.
  TitleManager::SetTemplateSource([drifted](std::string_view path) -> std::shared_ptr<const eng::ui::UiTemplate> {
    if (path == "Defalut/Prefabs/Title") return drifted;
    const AssetRef asset = BuiltinResources::Load(path);
    return asset != nullptr ? asset->parsedTemplate() : nullptr;
  });
  // Both messages are announced before the stage starts.
  expect_error_log("\"base/PatchWindow1\" not found");
  expect_error_log("\"Title/Touch\" not found");
  StartTitle();
  PastTheFade();
  // The run continues past loading: the tap, the terms and a server list with one entry all pass
  // through the screen code while the parts are absent.
  m_http->reply(kLoginUrl, eng::services::ScriptedReply::text("47,True,|124,0,srv01#One"));
  FileManager::id = "alice";
  Tap("Title/Sprite");
  Agree();
  step(2);
}

// Two runs share one settings store. The first must send the whole funnel, the second none of it.
TEST_F(TitleStage, FirstRunReportsEveryStepOnceAndTheSecondRunNone) {
  StartTitle();
  EXPECT_FALSE(Enabled(Part("Title/Sprite")));
  PastTheFade();
  EXPECT_TRUE(Enabled(Part("Title/Sprite")));
  Tap("Title/Sprite");
  Agree();
  EXPECT_EQ(m_settings.get_int("Agree"), 1);
  EXPECT_TRUE(Active("base/LoginPopup"));
  Tap("base/LoginPopup/BtnGoogle");
  // The tap on the login page only records the method. Nothing is signed in until the held
  // callback is called on the next line.
  ASSERT_EQ(m_signIns, std::vector<Method>{Method::GooglePlayService});
  m_pendingSignIn(Result::Success, "user-7");
  step(2);
  EXPECT_EQ(FileManager::id, "user-7");
  // 2 is the stored form of GooglePlayService, the same number the table in
  // StoredLoginMethodChoosesTheSignIn uses.
  EXPECT_EQ(m_settings.get_int("LoginMethod"), 2);

  // Compared as a whole vector, so the order of the steps and the absence of repeats count as much
  // as the texts.
  const std::vector<std::string> firstRun = {
      "TitleManagerStart",          "TitleManager LoginInitAndStandby", "PatchManager Init",
      "TitleManager ShowLogo",      "TitleManager ShowAgree",           "TitleManagerAgree",
      "TitleManagerLogin None",     "TitleManagerLoginResult Success"};
  EXPECT_EQ(Funnel(), firstRun);
  const auto posts = LoginPosts();
  EXPECT_EQ(posts.front(), "70:device-title");
  // Only the presence of the server-list request is checked, as the funnel reports are posted to
  // the login server too and would make an exact list long.
  EXPECT_NE(std::find(posts.begin(), posts.end(), "47:"), posts.end());

  // The next run of the same installation: the device report only.
  m_http->clear_requests();
  // The id is static and would survive into the second run. The settings stay on purpose: "Agree"
  // is 1 and "LoginMethod" is 2, so the tap leads straight to the sign-in with no popup between.
  FileManager::id.clear();
  StartTitle();
  PastTheFade();
  Tap("Title/Sprite");
  // m_signIns was not cleared, so 2 means one sign-in from each run.
  ASSERT_EQ(m_signIns.size(), 2u);
  m_pendingSignIn(Result::Success, "user-7");
  step(2);
  EXPECT_TRUE(Funnel().empty());
  // With the requests cleared after the first run, this exact list shows that the second run posts
  // the device report and the server-list request and nothing else.
  EXPECT_EQ(LoginPosts(), (std::vector<std::string>{"70:device-title", "47:"}));
}

TEST_F(TitleStage, StoredLoginMethodChoosesTheSignIn) {
  // One stored "LoginMethod" and what the tap must do with it. 0 and 1 open the login page without
  // starting a sign-in; 2, 3 and 4 start the matching service at once.
  struct Row {
    int32_t stored;
    std::vector<Method> signIns;
    bool loginPage;
    const char* report;
  } rows[] = {
      {0, {}, true, "TitleManagerLogin None"},
      {1, {}, true, "TitleManagerLogin Anonymous"},
      {2, {Method::GooglePlayService}, false, "TitleManagerLogin GooglePlayService"},
      {3, {Method::Facebook}, false, "TitleManagerLogin Facebook"},
      {4, {Method::Twitter}, false, "TitleManagerLogin Twitter"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    ASSERT_TRUE(m_settings.remove_all().ok());
    // Has to follow remove_all, which wipes it. Without it the tap would open the terms instead of
    // reaching the stored method.
    ASSERT_TRUE(m_settings.set_int("Agree", 1).ok());
    ASSERT_TRUE(m_settings.set_int("LoginMethod", row.stored).ok());
    m_signIns.clear();
    m_http->clear_requests();
    StartTitle();
    PastTheFade();
    Tap("Title/Sprite");
    EXPECT_EQ(title().AgreePopup.get(), nullptr);
    EXPECT_EQ(m_signIns, row.signIns);
    EXPECT_EQ(Active("base/LoginPopup"), row.loginPage);
    // A stored method leaves the touch button usable; the login page keeps it off.
    EXPECT_EQ(Enabled(Part("Title/Sprite")), !row.loginPage);
    // The callback is not called in this test, so for the stored services the sign-in is still
    // pending and the indicator keeps showing.
    EXPECT_EQ(Active("Indicator"), !row.loginPage);
    const auto funnel = Funnel();
    EXPECT_NE(std::find(funnel.begin(), funnel.end(), row.report), funnel.end());
  }
}

TEST_F(TitleStage, AgreementOkNeedsBothTicksAndTheTicksStayWithTheController) {
  StartTitle();
  PastTheFade();
  Tap("Title/Sprite");
  eng::Object* popup = title().AgreePopup.get();
  ASSERT_NE(popup, nullptr);
  // Captures popup by reference, so after the variable is pointed at the second popup below, the
  // same lambda clicks in the new one.
  auto tick = [&](const char* path) { popup->find<eng::ui::Button>(path)->click(); };
  EXPECT_FALSE(popup->find("AgreeOK")->active_self());
  tick("Agree/Check");
  EXPECT_TRUE(popup->find("Agree/On")->active_self());
  EXPECT_FALSE(popup->find("AgreeOK")->active_self());
  tick("Agree1/Check");
  EXPECT_TRUE(popup->find("AgreeOK")->active_self());
  // Ticking is a toggle: a second click on the first box takes its tick away and hides OK again.
  tick("Agree/Check");
  EXPECT_FALSE(popup->find("AgreeOK")->active_self());
  // Calls the handler directly, since the button is hidden at this point; the argument 2 stands
  // for OK.
  title().OnClickAgree(2);  // OK while hidden does nothing
  EXPECT_EQ(m_settings.get_int("Agree"), 0);

  // A new popup in the same stage: the first tick is still off, the second still on.
  Tap("Title/Sprite");
  popup = title().AgreePopup.get();
  ASSERT_NE(popup, nullptr);
  // The ticks live in the controller, not in the popup. The first box was clicked twice and the
  // second once, which leaves false and true for the new popup.
  EXPECT_FALSE(title().bAgree1);
  EXPECT_TRUE(title().bAgree2);
  // One tick is enough here, because the second box still counts from the earlier popup.
  tick("Agree/Check");
  tick("AgreeOK");
  step();
  EXPECT_EQ(m_settings.get_int("Agree"), 1);
}

TEST_F(TitleStage, SignInFailureLetsThePlayerTouchAgain) {
  ASSERT_TRUE(m_settings.set_int("Agree", 1).ok());
  // 3 selects Facebook, so the tap starts a sign-in without the login page.
  ASSERT_TRUE(m_settings.set_int("LoginMethod", 3).ok());
  StartTitle();
  PastTheFade();
  Tap("Title/Sprite");
  // Both results go to the callback of the one tap; no new sign-in is started between them.
  for (Result failure : {Result::Canceled, Result::Failed}) {
    m_pendingSignIn(failure, "");
    step();
    EXPECT_FALSE(Active("Indicator"));
    EXPECT_TRUE(Enabled(Part("Title/Sprite")));
    EXPECT_TRUE(FileManager::id.empty());
  }
  // A failed sign-in does not forget the stored method, so the next touch goes to the same
  // service.
  EXPECT_EQ(m_settings.get_int("LoginMethod"), 3);
}

TEST_F(TitleStage, GuestReplyStoresTheGuestIdAndSignsInAsGuest) {
  StartTitle();
  // The reply is handed over directly, without a request. Its cells are the message type 68, the
  // success flag and the guest id.
  title().ReceiveSereverData("68,True,guest-9");
  EXPECT_EQ(m_secrets.get("guest_id"), "guest-9");
  EXPECT_FALSE(m_settings.has("guest_id")) << "a secret never goes to the settings store";
  EXPECT_FALSE(Active("Title/ios_interface"));
  EXPECT_EQ(m_guestLogins, 1);
  // With the flag False the id in the reply is ignored: the stored guest-9 stays and no second
  // guest login starts.
  title().ReceiveSereverData("68,False,guest-10");
  EXPECT_EQ(m_secrets.get("guest_id"), "guest-9");
  EXPECT_EQ(m_guestLogins, 1);

  Part("base/YesOrNoPopup").set_active(true);
  // Clears the posts made at the start, so that the list below can be compared exactly.
  m_http->clear_requests();
  Tap("base/YesOrNoPopup/Yes");
  EXPECT_FALSE(Active("base/YesOrNoPopup"));
  // Yes on the guest question posts type 68 with no data; the reply to that type is what the first
  // half of the test feeds in.
  EXPECT_EQ(LoginPosts(), std::vector<std::string>{"68:"});
}

TEST_F(TitleStage, PatchWindowFollowsDownloadFirstAndShowsWholePercent) {
  StartTitle();
  // "0" in "download_first" picks PatchWindow1 and "1" picks PatchWindow. The two are never both
  // up, so each row also checks the other window.
  struct Row {
    const char* downloadFirst;
    const char* shown;
    const char* hidden;
  } rows[] = {{"0", "base/PatchWindow1", "base/PatchWindow"}, {"1", "base/PatchWindow", "base/PatchWindow1"}};
  // Only the cell at index 2 is filled, and it is the one that shows up in front of the
  // percentage.
  TextManager::Instance().stringTable["TITLE_PATCH_DOWNLOAD"] = {"", "", "DL ", ""};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.downloadFirst);
    ASSERT_TRUE(m_settings.set_text("download_first", row.downloadFirst).ok());
    title().ShowPatchWindow(true);
    EXPECT_TRUE(Active(row.shown));
    EXPECT_FALSE(Active(row.hidden));
    // The percent is cut, not rounded: 0.456 gives 45.6 and shows "45%". The bar keeps the exact
    // fraction. Going from 1 back to 0 checks that progress may also fall.
    for (auto [value, text] : {std::pair{0.456f, "DL 45%"}, {1.0f, "DL 100%"}, {0.0f, "DL 0%"}}) {
      title().SetPatchProgress(value);
      EXPECT_EQ(Part(std::string(row.shown) + "/ProgressLabel").get<eng::ui::Label>()->text(), text);
      EXPECT_FLOAT_EQ(Part(std::string(row.shown) + "/Progress").get<eng::ui::ProgressBar>()->value(), value);
    }
    title().ShowPatchWindow(false);
    EXPECT_FALSE(Active(row.shown));
  }
}

TEST_F(TitleStage, GameStageActivatesAfterTheWaitAndOnlyFromNinetyPercent) {
  StartTitle();
  title().LoadLevel();
  // Shorter than the wait that LoadLevel begins with, so no stage load may have started yet.
  advance(0.15f);
  EXPECT_FALSE(world().stages().loading());
  // The limit of 60 makes the test fail instead of hanging if the game stage does not load.
  ASSERT_TRUE(run_until([&] { return m_gameStageLoads == 1; }, 60));
  EXPECT_EQ(world().stages().current(), "SampleScene");
  // The title manager is gone with its stage. title() dereferences this pointer, so it must not be
  // called from here on.
  EXPECT_EQ(TitleManager::Instance(), nullptr);
}

TEST_F(TitleStage, ProloguePagesWrapAroundAndHideThePanel) {
  StartTitle();
  // Page 13 is the last one: right from it shows the text of page 1, and left from page 1 comes
  // back to 13.
  title().StartMiniGame(13, true);
  eng::Object* prolog = title().MiniGame.get();
  ASSERT_NE(prolog, nullptr);
  EXPECT_EQ(prolog->find<eng::ui::Texture>("Girl")->texture_name(), "Defalut/Texture/PrologGirl13");
  EXPECT_FALSE(Active("Title/Sprite"));
  prolog->find<eng::ui::Button>("BtnRight")->click();
  step();
  // The panel is read from MiniGame again after each click and not kept, so the checks do not
  // depend on a page turn reusing the same object.
  prolog = title().MiniGame.get();
  ASSERT_NE(prolog, nullptr);
  EXPECT_EQ(prolog->find<eng::ui::Texture>("PrologImgText")->texture_name(), "Defalut/Texture/PrologText1");
  prolog->find<eng::ui::Button>("BtnLeft")->click();
  step();
  EXPECT_EQ(title().MiniGame.get()->find<eng::ui::Texture>("Girl")->texture_name(), "Defalut/Texture/PrologGirl13");
  EXPECT_EQ(world().find_global("GameProlog"), title().MiniGame.get()) << "one prologue at a time";
}

// Each popup the title shows lies over its touch with a blocking background: the touch
// under it takes no tap while the popup shows, and takes it again once the popup is gone.
TEST_F(TitleStage, EveryPopupOfTheTitleCoversTheTouchUnderIt) {
  // One stage serves all cases, so each case has to leave the touch uncovered for the next.
  StartTitle();
  PastTheFade();
  struct Case {
    const char* name;
    // Brings the popup up and returns it. Popups that are part of the scene are only made active;
    // the others are opened through the call that shows them in the game.
    std::function<eng::Object*(TitleManager&)> open;
  } cases[] = {
      {"the terms",
       [](TitleManager& t) {
         t.OnClickLogin();
         return t.AgreePopup.get();
       }},
      {"the sign-in choice",
       [](TitleManager& t) {
         t.LoginPopup.get()->set_active(true);
         return t.LoginPopup.get();
       }},
      {"the guest question",
       [](TitleManager& t) {
         t.GuestObj.get()->set_active(true);
         return t.GuestObj.get();
       }},
      {"the language option",
       [](TitleManager& t) {
         t.OnClickChangeLanguage();
         return eng::world().find_global("LanguageOption");
       }},
      {"a stand-alone message", [](TitleManager&) { return CommonFunction::ShowMessagePopup("t", "d", nullptr); }},
      {"a stand-alone question",
       [](TitleManager&) { return CommonFunction::ShowYesOrNoPopup("t", "d", nullptr, nullptr); }},
  };
  eng::Object& touch = Part("Title/Sprite");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Object* popup = c.open(title());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->get<eng::PopupMark>(), nullptr);
    // It is not enough that something covers the touch: the cover found must be this very popup.
    EXPECT_EQ(eng::cover_of(world(), touch), popup);
    // Hiding is enough to give the touch back; the popup need not be destroyed.
    popup->set_active(false);
    EXPECT_EQ(eng::cover_of(world(), touch), nullptr);
  }
}

// The prologue plays while the content downloads: the download window lies over it (later in
// draw order, page after page), and leaves its page buttons usable.
TEST_F(TitleStage, TheDownloadWindowLiesOverThePrologueAndLeavesItsPagesUsable) {
  StartTitle();
  for (const char* downloadFirst : {"0", "1"}) {
    SCOPED_TRACE(downloadFirst);
    ASSERT_TRUE(m_settings.set_text("download_first", downloadFirst).ok());
    title().ShowPatchWindow(true);
    // The comparison goes through std::string because two const char pointers would compare
    // addresses, not text.
    eng::Object& window = Part(downloadFirst == std::string("0") ? "base/PatchWindow1" : "base/PatchWindow");
    EXPECT_NE(window.get<eng::PopupMark>(), nullptr);
    title().StartMiniGame(1, true);
    // Covers the first page and the one after a turn, since the order has to hold for the panel
    // shown after the click as well.
    for (int page = 0; page < 2; ++page) {
      eng::Object* prolog = title().MiniGame.get();
      ASSERT_NE(prolog, nullptr);
      // A lower sibling index is drawn earlier, so the prologue lies beneath the window.
      EXPECT_LT(prolog->sibling_index(), window.sibling_index()) << "page " << page;
      eng::Object* right = prolog->find("BtnRight");
      // The window carries a PopupMark and is drawn later, yet must not count as a cover of the
      // page button.
      EXPECT_EQ(eng::cover_of(world(), *right), nullptr);
      right->get<eng::ui::Button>()->click();
      step();
    }
    title().ShowPatchWindow(false);
  }
}

TEST_F(TitleStage, LanguageOptionMarksTheCurrentLanguageAndOkayRelabels) {
  StartTitle();
  TextManager& texts = TextManager::Instance();
  texts.mLanguageIndex = 1;  // english has no mark: the option starts over in Japanese
  title().OnClickChangeLanguage();
  eng::Object* option = world().find_global("LanguageOption");
  ASSERT_NE(option, nullptr);
  // Index 1 has turned into 2 just by opening the option, and the mark on Japanese agrees with it.
  EXPECT_EQ(texts.LanguageIndex(), 2);
  EXPECT_TRUE(option->find("Language/Japanese/OnOff")->active_self());
  EXPECT_FALSE(option->find("Language/Korean/OnOff")->active_self());

  auto* touch = Part("Title/Touch").get<eng::ui::Label>();
  touch->set_key("TITLE_NOTICE_TITLE");
  option->find<eng::ui::Button>("Language/Chinese/Box")->click();
  EXPECT_TRUE(option->find("Language/Chinese/OnOff")->active_self());
  EXPECT_FALSE(option->find("Language/Japanese/OnOff")->active_self());
  // The click on a box moves the mark and keeps the choice in selectLanguageIndex; the language
  // index is read as 3 after BtnOkay below.
  EXPECT_EQ(title().selectLanguageIndex, 3);
  option->find<eng::ui::Button>("BtnOkay")->click();
  step();
  EXPECT_EQ(world().find_global("LanguageOption"), nullptr);
  EXPECT_EQ(texts.LanguageIndex(), 3);
  EXPECT_EQ(texts.GetString("TITLE_NOTICE_TITLE"), "通知");
}

}  // namespace

namespace {

TEST_F(TitleStage, LoginServerFailureShowsTheBuiltInPopupWithTitleTexts) {
  ASSERT_TRUE(m_settings.set_int("Agree", 1).ok());
  // With an id present and the terms accepted, the tap asks for the server list and needs no
  // sign-in.
  FileManager::id = "user-1";
  StartTitle();
  PastTheFade();
  m_http->reply(kLoginUrl, eng::services::ScriptedReply::failure(eng::services::ErrorKind::Io, "down"));
  Tap("Title/Sprite");  // the server-list request, which fails
  step(2);
  eng::Object* popup = nullptr;
  eng::Object& base = Part("base");
  // Looks through the direct children of base only. The loop does not stop at a match, so the last
  // MessagePopup wins if there are several.
  for (size_t i = 0; i < base.child_count(); ++i) {
    if (base.child(i)->name() == "MessagePopup") popup = base.child(i);
  }
  ASSERT_NE(popup, nullptr);
  const TextManager& texts = TextManager::Instance();
  EXPECT_EQ(popup->find<eng::ui::Label>("ResultMessage")->text(), texts.GetString("TITLE_VERSION_ERROR_TITLE"));
  EXPECT_EQ(popup->find<eng::ui::Label>("Message2")->text(), texts.GetString("TITLE_SERVER_ERROR_DESC"));
  EXPECT_FALSE(texts.GetString("TITLE_SERVER_ERROR_DESC").empty());
  // The click closes the popup, after which the raw pointer must not be used. The handle can still
  // be tested and turns false once the object is gone.
  eng::Handle<eng::Object> open = popup;
  popup->find<eng::ui::Button>("Back (1)")->click();
  step();
  EXPECT_FALSE(open);
  // Closing the message leaves the player able to tap and try again.
  EXPECT_TRUE(Enabled(Part("Title/Sprite")));
}

}  // namespace

namespace {

TEST_F(TitleStage, SetLanguageRelabelsKeyedLabelsAndTheShownServerName) {
  StartTitle();
  FileManager::id = "user-1";
  // Delivers a server list directly. The text after '#', here "Server 1", is the name the label
  // shows.
  title().ReceiveSereverData("47,True,|124,0,srv01#Server 1");
  auto* name = Part("base/SelectServer/CurrentServer/ServerName").get<eng::ui::Label>();
  auto* keyed = Part("Title/Touch").get<eng::ui::Label>();
  keyed->set_key("TITLE_NOTICE_TITLE");
  TextManager& texts = TextManager::Instance();
  struct Row {
    const char* language;
    const char* notice;
  } rows[] = {{"chinese", "通知"}, {"english", "Notice"}, {"korean", "알림"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    title().SetLanguage(row.language);
    EXPECT_EQ(texts.mLanguage, row.language);
    EXPECT_EQ(keyed->text(), row.notice);
    // The prefix follows the language while the server name itself stays. The expected text is
    // built after SetLanguage, so GetString already answers in the new language.
    EXPECT_EQ(name->text(), texts.GetString("TITLE_CUR_SERVERNAME") + " Server 1");
  }
  // Hidden by its own flag, the server name keeps its text.
  const std::string before = name->text();
  // The text saved just above is the Korean one from the last row, and a switch to Japanese must
  // leave it alone while the label's object is inactive.
  name->object().set_active(false);
  title().SetLanguage("japanese");
  EXPECT_EQ(name->text(), before);
}

}  // namespace
