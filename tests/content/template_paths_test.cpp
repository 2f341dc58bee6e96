// Every test holds the paths it and the code look up against the templates they look into
// (WorldFixture); these cases pin what counts as a gap and what does not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/ui_template.h"
#include "support/harness/template_lookups.h"
#include "support/world_fixture.h"

namespace {

std::shared_ptr<const eng::ui::UiTemplate> Parse(const char* file, const char* text) {
  auto parsed = eng::ui::UiTemplate::parse(file, text);
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const eng::ui::UiTemplate>>(parsed)) << file;
  return std::get<std::shared_ptr<const eng::ui::UiTemplate>>(parsed);
}

class TemplatePaths : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // Watching from before the instances are built; it stacks on the fixture's own.
    lookups = std::make_unique<test_support::TemplateLookups>();
    m_box = Parse("Box", R"({"name": "Box", "objects": {"Body": {}, "Body/Label": {"label": {"text": ""}},
                             "List": {"grid": {"cell": [10, 10]}}}})");
    m_row = Parse("Row", R"({"name": "Row", "objects": {"Name": {"label": {"text": ""}}}})");
    box = &m_box->instantiate(nullptr);
    row = &m_row->instantiate(box->find("Body"));
  }
  void TearDown() override {
    lookups.reset();  // before the fixture's, which it passes on to
    WorldFixture::TearDown();
  }
  const std::vector<std::string>& Gaps() const { return lookups->Gaps(); }

  std::unique_ptr<test_support::TemplateLookups> lookups;
  std::shared_ptr<const eng::ui::UiTemplate> m_box, m_row;
  eng::Object* box = nullptr;
  eng::Object* row = nullptr;
};

TEST_F(TemplatePaths, AMissUnderATemplateObjectIsAGapOfItsNearestTemplate) {
  struct Case {
    const char* name;
    const char* from;  // a path from the box; "" the box itself
    const char* path;
    const char* gap;  // "" none
  } const cases[] = {
      {"a path the template has", "", "Body/Label", ""},
      {"a planted missing path", "", "Body/Missing", "Box has no \"Body/Missing\""},
      {"a missing parent", "", "Missing/Deeper", "Box has no \"Missing/Deeper\""},
      {"looked up from a child, named from the root", "Body", "Label2", "Box has no \"Body/Label2\""},
      {"into a nested instance, named from its own root", "", "Body/Row/Title", "Row has no \"Title\""},
      {"a path of the nested template", "Body/Row", "Name", ""},
      {"a list's rows are the code's", "", "List/Row3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lookups->Clear();
    if (*c.gap != '\0') expect_template_gap(c.gap);
    box->find(c.from)->try_find(c.path);
    EXPECT_EQ(Gaps(), *c.gap == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.gap});
  }
}

TEST_F(TemplatePaths, WhatTheCodeMadeOrUndidAndProbesAreNoGaps) {
  // The code's own child and what it destroyed since the template built it.
  box->find("Body")->create_child("Made");
  box->try_find("Body/Made/Part");
  box->find("Body/Label")->destroy();
  box->try_find("Body/Label");
  // A part an object may lack by design, and a tree no template built.
  eng::probe(*box, "Body/Optional");
  world().create("Loose").try_find("Part");
  // A logging look-up says so in its error line, which fails a test on its own.
  expect_error_log("\"Body/Gone\" not found");
  box->find("Body/Gone");
  EXPECT_EQ(Gaps(), std::vector<std::string>{});
}

TEST_F(TemplatePaths, AGapIsNamedOnceHoweverOftenItIsLookedUp) {
  expect_template_gap("Box has no \"Body/Missing\"");
  for (int i = 0; i < 3; ++i) box->try_find("Body/Missing");
  m_box->instantiate(nullptr).try_find("Body/Missing");
  EXPECT_EQ(Gaps(), std::vector<std::string>{"Box has no \"Body/Missing\""});
  lookups->Clear();
  EXPECT_TRUE(Gaps().empty());
}

}  // namespace
