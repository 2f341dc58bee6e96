/*
 * Checks CommonFunction's message and yes-or-no popups and its girl id lookups. The Popups fixture
 * supplies small JSON templates through SetBuiltInTemplateSource and a "base" object for the
 * popups to appear under; the tests then read the labels and click the buttons directly, without
 * running frames. GirlIds asks for ids first with no game data and then with two rows in the girl
 * table.
 */
#include "game/client/common_function.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/ui/button.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "tests/lookups/tables_fixture.h"

namespace {

// Both labels start with text, so a test that expects an empty Message2 shows that the popup wrote
// the empty string over it.
constexpr std::string_view kMessage = R"json({
  "name": "MessagePopup",
  "objects": {
    "ResultMessage": {"label": {"text": "title"}},
    "Message2": {"label": {"text": "text"}},
    "Back (1)": {"button": {}}
  }
})json";

// JustLabel starts inactive so that the YesOrNo test can see the popup switch it on.
constexpr std::string_view kYesNo = R"json({
  "name": "YesOrNoPopup",
  "objects": {
    "Name": {"label": {}},
    "JustLabel": {"active": false, "label": {}},
    "Yes": {"button": {}},
    "No": {"button": {}}
  }
})json";

class Popups : public TablesFixture {
 protected:
  eng::Object* base = nullptr;

  void SetUp() override {
    TablesFixture::SetUp();
    auto& root = world().create("UI Root");
    base = &world().create("base", &root);
    // Paths are matched exactly, and an unknown one gives an empty view and so a null template.
    // std::get throws when parse returned its other alternative, so a mistake in the JSON above
    // ends the test with an exception.
    CommonFunction::SetBuiltInTemplateSource(
        [](std::string_view path) -> std::shared_ptr<const eng::ui::UiTemplate> {
          std::string_view text = path == "Defalut/Prefabs/MessagePopup"   ? kMessage
                                  : path == "Defalut/Prefabs/YesOrNoPopup" ? kYesNo
                                                                           : std::string_view();
          if (text.empty()) return nullptr;
          auto parsed = eng::ui::UiTemplate::parse(path, text);
          return std::get<std::shared_ptr<const eng::ui::UiTemplate>>(parsed);
        });
  }
  void TearDown() override {
    // The source is set through a static call and would otherwise outlast this fixture.
    CommonFunction::SetBuiltInTemplateSource(nullptr);
    TablesFixture::TearDown();
  }
  // The path must lead to an object with a label, as the result of find is dereferenced directly.
  static std::string LabelText(eng::Object& popup, std::string_view path) {
    return popup.find<eng::ui::Label>(path)->text();
  }
};

}  // namespace

TEST_F(Popups, MessagePopupRunsItsActionAndStacks) {
  int clicks = 0;
  eng::Object* first = CommonFunction::ShowMessagePopup("Notice", "Body", [&] { ++clicks; });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), base);
  EXPECT_EQ(LabelText(*first, "ResultMessage"), "Notice");
  EXPECT_EQ(LabelText(*first, "Message2"), "Body");
  first->find<eng::ui::Button>("Back (1)")->click();
  EXPECT_EQ(clicks, 1);
  // The first popup is still under base after its click, so this one makes two children. Its own
  // action, which would add 10, is not clicked.
  eng::Object* second = CommonFunction::ShowMessagePopup("Again", "", [&] { clicks += 10; });
  EXPECT_NE(second, first);
  EXPECT_EQ(base->child_count(), 2u);
}

TEST_F(Popups, TextKeysThatDoNotResolveLeaveEmptyLabels) {
  // Only TITLE_OK is given a text. The key without one must neither keep the popup from opening
  // nor stop its button from working.
  Texts({{"TITLE_OK", "ok title"}});
  bool ran = false;
  eng::Object* popup =
      CommonFunction::ShowMessagePopup_TextKey("TITLE_OK", "GM_MISSING", [&] { ran = true; });
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LabelText(*popup, "ResultMessage"), "ok title");
  EXPECT_EQ(LabelText(*popup, "Message2"), "");
  popup->find<eng::ui::Button>("Back (1)")->click();
  EXPECT_TRUE(ran);
}

TEST_F(Popups, YesOrNo) {
  std::string answer;
  eng::Object* popup = CommonFunction::ShowYesOrNoPopup(
      "Download?", "12 MB", [&] { answer += "y"; }, [&] { answer += "n"; });
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->find("JustLabel")->active_self());
  EXPECT_EQ(LabelText(*popup, "Name"), "Download?");
  EXPECT_EQ(LabelText(*popup, "JustLabel"), "12 MB");
  // Both buttons of the same popup are clicked, No first, so "ny" shows that each runs its own
  // action and that neither click disables the other.
  popup->find<eng::ui::Button>("No")->click();
  popup->find<eng::ui::Button>("Yes")->click();
  EXPECT_EQ(answer, "ny");
}

TEST_F(Popups, WithoutTheTemplateNothingIsShown) {
  CommonFunction::SetBuiltInTemplateSource(nullptr);
  // The missing template is logged as an error, which would fail the test at teardown if it were
  // not announced.
  expect_error_log("built-in template Defalut/Prefabs/MessagePopup is missing");
  EXPECT_EQ(CommonFunction::ShowMessagePopup("a", "b", nullptr), nullptr);
}

class GirlIds : public TablesFixture {};

TEST_F(GirlIds, RemapsThroughTheGirlTable) {
  // Before any game data: the own-id answers need no table.
  EXPECT_EQ(CommonFunction::GetSameTextureGirlID(0), "0");
  EXPECT_EQ(CommonFunction::GetSameTextureGirlID(""), "0");
  EXPECT_EQ(CommonFunction::GetSameTextureGirlID("0"), "0");
  EXPECT_EQ(CommonFunction::GetMainGirlID(0), "0");
  EXPECT_EQ(CommonFunction::GetMainGirlID("0"), "0");

  using S = GameDataManager::somegirlTemplate_;
  // Each row remaps one of the two ids and holds "0" for the other, so an answer taken from the
  // wrong column would show up as "0".
  Fill(GameDataManager::somegirlTemplate,
       {Row<S>("1", S::max, {{S::sameTextureGirlID, "12"}, {S::mainGirlID, "0"}}),
        Row<S>("2", S::max, {{S::sameTextureGirlID, "0"}, {S::mainGirlID, "1"}})});
  EXPECT_EQ(CommonFunction::GetSameTextureGirlID(1), "12");
  EXPECT_EQ(CommonFunction::GetSameTextureGirlID("1"), "12");
  EXPECT_EQ(CommonFunction::GetMainGirlID(2), "1");
  EXPECT_EQ(CommonFunction::GetMainGirlID("2"), "1");
  EXPECT_EQ(CommonFunction::GetSameTextureGirlID(3), "");  // an empty cell comes back empty
}
