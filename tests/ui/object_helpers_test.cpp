/*
 * Checks the helpers that change a part of a screen found by its path. One small object tree
 * serves the tests: the first shows that a call reaches its part, the second what is logged when
 * it cannot, and the third that the silent forms leave a destroyed root alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/ui/object_helpers.h"
#include "support/world_fixture.h"

namespace {

// Builds Popup/Panel with three children: Title has only a label, Icon only a sprite, and Badge
// neither. The error rows rely on that split.
class PathHelpers : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    root = &world().create("Popup");
    eng::Object& panel = world().create("Panel", root);
    title = &world().create("Title", &panel).add<eng::ui::Label>();
    icon = &world().create("Icon", &panel).add<eng::ui::Sprite>();
    badge = &world().create("Badge", &panel);
  }

  // Plain pointers into the world, null until SetUp has run.
  eng::Object* root = nullptr;
  eng::ui::Label* title = nullptr;
  eng::ui::Sprite* icon = nullptr;
  eng::Object* badge = nullptr;
};

// The logging and the silent form of a helper get different values, so the second call cannot pass
// on the effect of the first.
TEST_F(PathHelpers, ActOnThePartAtThePath) {
  ui::ShowAt(root, "Panel/Badge", false);
  EXPECT_FALSE(badge->active_self());
  ui::TryShowAt(root, "Panel/Badge", true);
  EXPECT_TRUE(badge->active_self());

  ui::SetLabelAt(*root, "Panel/Title", "a");
  EXPECT_EQ(title->text(), "a");
  ui::TrySetLabelAt(root, "Panel/Title", "b");
  EXPECT_EQ(title->text(), "b");

  ui::SetSpriteAt(*root, "Panel/Icon", "star");
  EXPECT_EQ(icon->sprite_name(), "star");
  ui::TrySetSpriteAt(root, "Panel/Icon", "moon");
  EXPECT_EQ(icon->sprite_name(), "moon");

  EXPECT_EQ(ui::FindAt(root, "Panel/Badge"), badge);
}

// A missing part is logged by the logging forms only; nothing changes and nothing throws.
TEST_F(PathHelpers, MissingPartsAreLoggedOnlyByTheLoggingForms) {
  // A null error means that the call must log nothing at error level or above. \"has no\" marks a
  // path that exists but whose part lacks the label or sprite.
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* error;  // the expected error line, or null for none
  } cases[] = {
      {"show, no such path", [&] { ui::ShowAt(root, "Panel/Nope", false); }, "\"Panel/Nope\" not found"},
      {"label, no such path", [&] { ui::SetLabelAt(root, "Panel/Gone", "x"); }, "\"Panel/Gone\" not found"},
      {"label on a part without one", [&] { ui::SetLabelAt(root, "Panel/Icon", "x"); }, "has no"},
      {"sprite on a part without one", [&] { ui::SetSpriteAt(root, "Panel/Title", "x"); }, "has no"},
      {"silent show", [&] { ui::TryShowAt(root, "Panel/Nope", false); }, nullptr},
      {"silent label", [&] { ui::TrySetLabelAt(root, "Panel/Icon", "x"); }, nullptr},
      {"silent sprite", [&] { ui::TrySetSpriteAt(root, "Nope/Icon", "x"); }, nullptr},
      {"null root", [&] { ui::SetLabelAt(nullptr, "Panel/Title", "x"); }, nullptr},
      {"null root, find", [&] { EXPECT_EQ(ui::FindAt(nullptr, "Panel"), nullptr); }, nullptr},
  };
  for (const Case& c : cases) {
    // Only lines added by this row's call are looked at.
    const size_t before = log_lines().size();
    c.call();
    bool errorSeen = false;
    for (size_t i = before; i < log_lines().size(); ++i) {
      errorSeen = errorSeen || log_lines()[i].level >= eng::LogLevel::error;
    }
    if (c.error != nullptr) expect_error_log(c.error);
    EXPECT_EQ(errorSeen, c.error != nullptr) << c.name;
  }
  // Checked once after the loop: the rows only try to hide parts or write \"x\", so a single stray
  // write would still show here.
  EXPECT_TRUE(badge->active_self());
  EXPECT_EQ(title->text(), "");
  EXPECT_EQ(icon->sprite_name(), "");
}

// The pointer to the root outlives the destroy call. The silent forms must notice this and leave
// the parts below unchanged; they are read before any step.
TEST_F(PathHelpers, SilentFormsSkipADestroyedRoot) {
  root->destroy();
  ui::TryShowAt(root, "Panel/Badge", false);
  ui::TrySetLabelAt(root, "Panel/Title", "x");
  EXPECT_TRUE(badge->active_self());
  EXPECT_EQ(title->text(), "");
}

}  // namespace
