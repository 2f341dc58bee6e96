#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "support/clean_statics_fixture.h"

namespace {

// Counts taps as a button's click list would run them.
class TapCounter : public eng::Behaviour {
 public:
  int taps = 0;

 protected:
  void on_tap() override { ++taps; }
};

class BackKeyTest : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    BackKeyManager::GameStage& stage = BackKeyManager::Stage();
    stage.offauto = [this] { ++offautoCalls; };
    stage.enableBackKey = [this] { return enable; };
    stage.battleFieldOpen = [this] { return fieldOpen; };
  }

  TapCounter& MakeButton(const std::string& name) {
    return world().create(name).add<TapCounter>();
  }
  void Press(int times = 1) {
    for (int i = 0; i < times; ++i) {
      world().input().back_key();
      step();
    }
  }

  std::optional<bool> enable = true;
  bool fieldOpen = false;
  int offautoCalls = 0;
};

TEST_F(BackKeyTest, InitCreatesOneHandlerUnderTheManagerRoot) {
  BackKeyManager::Init();
  BackKeyManager::Init();
  eng::Object* root = world().find_global("[DontDestroy]Managers");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->survives_loads());
  ASSERT_EQ(root->child_count(), 1u);
  EXPECT_EQ(root->child(0)->name(), "BackKeyManager");
  EXPECT_NE(root->child(0)->get<BackKeyManager>(), nullptr);
}

TEST_F(BackKeyTest, InitAdoptsAnExistingHandlerObject) {
  eng::Object& existing = world().create("BackKeyManager");
  BackKeyManager::Init();
  ASSERT_NE(existing.parent(), nullptr);
  EXPECT_EQ(existing.parent()->name(), "[DontDestroy]Managers");
  EXPECT_NE(existing.get<BackKeyManager>(), nullptr);
}

struct PressCase {
  const char* name;
  bool button;
  bool callback;
  std::optional<bool> enable;
  bool fieldOpen;
  int presses;
  int wantTaps;
  int wantCallbacks;
  bool wantButtonStillRegistered;
  int wantOffauto;
};

TEST_F(BackKeyTest, PressCases) {
  const std::vector<PressCase> cases = {
      {"nothing registered", false, false, true, false, 1, 0, 0, false, 1},
      {"two presses click once", true, false, true, false, 2, 1, 0, false, 2},
      {"button wins over callback", true, true, true, false, 1, 1, 0, false, 1},
      {"back key off runs the callback", true, true, false, false, 1, 0, 1, true, 1},
      {"battle field open: no click", true, false, true, true, 1, 0, 0, true, 1},
      {"battle field open: callback", true, true, true, true, 1, 0, 1, true, 1},
      {"callback runs once", false, true, true, false, 2, 0, 1, false, 2},
      {"no game stage: nothing", true, true, std::nullopt, false, 1, 0, 0, true, 0},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    BackKeyManager::SetBackKeyAction(nullptr);
    BackKeyManager::SetBackKeyCBAction(nullptr);
    enable = c.enable;
    fieldOpen = c.fieldOpen;
    offautoCalls = 0;
    TapCounter& button = MakeButton(std::string("Close ") + c.name);
    int callbacks = 0;
    if (c.button) BackKeyManager::SetBackKeyAction(&button.object());
    if (c.callback) BackKeyManager::SetBackKeyCBAction([&callbacks] { ++callbacks; });
    Press(c.presses);
    EXPECT_EQ(button.taps, c.wantTaps);
    EXPECT_EQ(callbacks, c.wantCallbacks);
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction() == &button.object(), c.wantButtonStillRegistered);
    EXPECT_EQ(offautoCalls, c.wantOffauto);
    button.object().destroy();
  }
}

TEST_F(BackKeyTest, NoPressNoAction) {
  TapCounter& button = MakeButton("Close");
  BackKeyManager::SetBackKeyAction(&button.object());
  step(3);
  EXPECT_EQ(button.taps, 0);
  EXPECT_EQ(offautoCalls, 0);
}

TEST_F(BackKeyTest, DestroyedButtonCountsAsNoneAndFallsToTheCallback) {
  TapCounter& button = MakeButton("Close");
  BackKeyManager::SetBackKeyAction(&button.object());
  int callbacks = 0;
  BackKeyManager::SetBackKeyCBAction([&callbacks] { ++callbacks; });
  button.object().destroy();
  Press();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(BackKeyTest, ANewRegistrationReplacesTheOldAndAClosingPopupCanChainTheNext) {
  TapCounter& below = MakeButton("Chat/Close");
  TapCounter& popup = MakeButton("Option/Close");
  BackKeyManager::SetBackKeyAction(&below.object());
  BackKeyManager::SetBackKeyAction(&popup.object());
  Press();
  EXPECT_EQ(popup.taps, 1);
  EXPECT_EQ(below.taps, 0);
  // The popup's close handler registers the screen below it again.
  BackKeyManager::SetBackKeyAction(&below.object());
  Press();
  EXPECT_EQ(below.taps, 1);
}

TEST_F(BackKeyTest, CallbackMayRegisterTheNextCallback) {
  int second = 0;
  BackKeyManager::SetBackKeyCBAction([&second] {
    BackKeyManager::SetBackKeyCBAction([&second] { ++second; });
  });
  Press(2);
  EXPECT_EQ(second, 1);
}

// Before the game stage's controllers exist (the title stage) the key does nothing, and
// nothing of it is a seam: the controllers install their calls when they are created.
TEST_F(BackKeyTest, WithoutGameStageControllersTheKeyDoesNothing) {
  BackKeyManager::ResetStage();
  TapCounter& button = MakeButton("Close");
  BackKeyManager::SetBackKeyAction(&button.object());
  Press();
  EXPECT_EQ(button.taps, 0);
  EXPECT_FALSE(logged(eng::LogLevel::debug, "seam "));
}

}  // namespace

namespace {

TEST_F(BackKeyTest, ClosingAPopupGivesTheKeyBackToTheRegistrationBeforeIt) {
  TapCounter& screen = MakeButton("Screen/Close");
  TapCounter& popup = MakeButton("Popup/Close");
  TapCounter& second = MakeButton("Second/Close");
  BackKeyManager::SetBackKeyAction(&screen.object());
  BackKeyManager::SetBackKeyAction(&popup.object());
  BackKeyManager::SetBackKeyAction(&second.object());
  // The newest popup closes by its own button: the key goes to the one below it.
  second.object().destroy();
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), &popup.object());
  Press();
  EXPECT_EQ(popup.taps, 1);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), &screen.object());
  // Registering one again moves it to the top instead of stacking it twice.
  BackKeyManager::SetBackKeyAction(&popup.object());
  BackKeyManager::SetBackKeyAction(&screen.object());
  popup.object().destroy();
  Press();
  EXPECT_EQ(screen.taps, 1);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), nullptr);
  // None clears every registration.
  BackKeyManager::SetBackKeyAction(&screen.object());
  BackKeyManager::SetBackKeyAction(nullptr);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), nullptr);
}

}  // namespace

namespace {

// Screens under the UI base, as the UI controller lays them out, each close counting its taps.
class BackKeyScreens : public BackKeyTest {
 protected:
  eng::Object& Screen(const std::string& name) {
    if (base_ == nullptr) base_ = &world().create("UI Root").create_child("base");
    if (eng::Object* screen = base_->try_find(name)) return *screen;
    return base_->create_child(name);
  }
  // A close at `path` under the screen; `onTap` runs after the count.
  eng::ui::Button& Close(const std::string& screen, const std::string& path, std::function<void()> onTap = {}) {
    eng::Object* at = &Screen(screen);
    for (size_t from = 0, to = 0; from <= path.size(); from = to + 1) {
      to = std::min(path.find('/', from), path.size());
      at = &at->create_child(path.substr(from, to - from));
    }
    const std::string key = screen + "/" + path;
    auto& button = at->add<eng::ui::Button>();
    button.on_click().append(eng::ui::callback_entry(nullptr, [this, key, onTap] {
      ++taps[key];
      if (onTap) onTap();
    }));
    return button;
  }
  std::map<std::string, int> taps;
  eng::Object* base_ = nullptr;
};

// The supply held by its guide mission over the hidden lobby: the lobby's exit button was
// registered before the supply opened, the supply's bound close is hidden and disabled, and a
// second close of its template has nothing bound. No number of presses closes the supply, by
// either of its closes or by the lobby's button; once the close is let go the key reaches it,
// and from the lobby shown again the lobby's button.
TEST_F(BackKeyScreens, AHeldCloseKeepsItsScreenAndTheKeyReachesItOnceLetGo) {
  eng::ui::Button& exit = Close("Lobby", "ExitButton");
  BackKeyManager::SetBackKeyAction(&exit.object());
  eng::Object& lobby = Screen("Lobby");
  eng::Object& supply = Screen("Supply");
  eng::ui::Button& close = Close("Supply", "Tab/Close", [&] {
    supply.set_active(false);
    lobby.set_active(true);
  });
  supply.create_child("Close").add<eng::ui::Button>();
  BackKeyManager::SetBackKeyAction(&close.object());
  lobby.set_active(false);
  close.object().set_active(false);
  close.set_enabled(false);

  Press(10);
  EXPECT_TRUE(supply.alive());
  EXPECT_TRUE(supply.active_self());
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), &close.object());

  close.object().set_active(true);
  close.set_enabled(true);
  Press();
  EXPECT_EQ(taps["Supply/Tab/Close"], 1);
  EXPECT_TRUE(lobby.active_self());
  Press();
  EXPECT_EQ(taps["Lobby/ExitButton"], 1);
}

// A button whose screen is hidden under another is passed over, not used up: the key goes to
// the shown screen's button below it, and the hidden one answers again once its screen shows.
TEST_F(BackKeyScreens, AButtonOfAHiddenScreenWaitsForItsScreen) {
  eng::ui::Button& first = Close("First", "Close");
  BackKeyManager::SetBackKeyAction(&first.object());
  eng::ui::Button& second = Close("Second", "Close");
  BackKeyManager::SetBackKeyAction(&second.object());
  Screen("Second").set_active(false);
  Press();
  EXPECT_EQ(taps["First/Close"], 1);
  EXPECT_EQ(taps["Second/Close"], 0);
  Screen("Second").set_active(true);
  Press(2);
  EXPECT_EQ(taps["Second/Close"], 1);
  EXPECT_EQ(taps["First/Close"], 1) << "used once";
}

// A panel of a shown screen closed by a touch leaves its button registered but hidden: the
// key passes it and reaches the screen's own close, and the panel's again once it is open.
TEST_F(BackKeyScreens, AClosedPanelOfAShownScreenIsPassedOver) {
  eng::ui::Button& exit = Close("Lobby", "ExitButton");
  BackKeyManager::SetBackKeyAction(&exit.object());
  eng::ui::Button& panel = Close("Lobby", "Power/OnOff/Sprite");
  BackKeyManager::SetBackKeyAction(&panel.object());
  eng::Object& details = *Screen("Lobby").find("Power/OnOff");
  details.set_active(false);
  Press();
  EXPECT_EQ(taps["Lobby/ExitButton"], 1);
  EXPECT_EQ(taps["Lobby/Power/OnOff/Sprite"], 0);
  details.set_active(true);
  Press();
  EXPECT_EQ(taps["Lobby/Power/OnOff/Sprite"], 1);
}

}  // namespace
