/*
 * Checks how manager singletons are created, adopted, replaced and kept across stage loads, and
 * how a static slot holds one UI root at a time. Managers hang under a shared root object that
 * survives loads, and take the name of their type. The static id and sleep hook outlive a test's
 * world, so the tests that set them reset them at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/client/singleton.h"
#include "game/client/ui_manager.h"
#include "game/net/file_manager.h"
#include "support/world_fixture.h"

namespace {

class TextManager : public Singleton<TextManager> {
 public:
  int created = 0;

 protected:
  void on_create() override { ++created; }
};

class SoundManager : public Singleton<SoundManager> {};

using Managers = WorldFixture;

TEST_F(Managers, CreatedOnFirstAccessUnderOneRoot) {
  TextManager& text = TextManager::Instance();
  SoundManager& sound = SoundManager::Instance();
  eng::Object* root = world().find_global("[DontDestroy]Managers");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->survives_loads());
  // Stops the test on a wrong count, since child(0) and child(1) below need both. Their order is
  // that of first access.
  ASSERT_EQ(root->child_count(), 2u);
  EXPECT_EQ(root->child(0)->name(), "TextManager");
  EXPECT_EQ(root->child(1)->name(), "SoundManager");
  EXPECT_EQ(&text.object(), root->child(0));
  EXPECT_EQ(&sound.object(), root->child(1));
  EXPECT_EQ(text.created, 1);

  // A second access does not look again: a renamed object keeps its manager.
  text.object().set_name("Renamed");
  EXPECT_EQ(&TextManager::Instance(), &text);
  EXPECT_EQ(root->child_count(), 2u);
}

TEST_F(Managers, AnExistingObjectIsAdopted) {
  // The object starts under "Scene"; the manager takes it over and moves it beneath the managers'
  // root instead of making a second one.
  eng::Object& stray = world().create("SoundManager", &world().create("Scene"));
  SoundManager& sound = SoundManager::Instance();
  EXPECT_EQ(&sound.object(), &stray);
  EXPECT_EQ(stray.parent()->name(), "[DontDestroy]Managers");
}

TEST_F(Managers, DestroyedManagerComesBack) {
  TextManager::Instance().object().destroy();
  step();
  TextManager& again = TextManager::Instance();
  EXPECT_TRUE(again.alive());
  EXPECT_EQ(again.object().parent()->name(), "[DontDestroy]Managers");
  // A count of one shows that the new manager does not stand beside a leftover of the destroyed
  // one.
  EXPECT_EQ(world().find_global("[DontDestroy]Managers")->child_count(), 1u);
}

TEST_F(Managers, ManagersSurviveStageLoads) {
  world().stages().add("SampleScene", [](eng::World& w) { w.create("UI Root"); });
  FileManager::id = "user";
  FileManager& files = FileManager::Instance();
  EXPECT_EQ(files.object().name(), "FileManager");
  world().stages().load("SampleScene");
  step(2);
  EXPECT_EQ(&FileManager::Instance(), &files);
  EXPECT_EQ(FileManager::id, "user");
  FileManager::id.clear();
}

TEST_F(Managers, OneUiRootIsRegisteredAtATime) {
  bool sleep_allowed = true;
  UIManager::setScreenSleep = [&](bool allowed) { sleep_allowed = allowed; };
  eng::Object& first = world().create("UI Root");
  UIManager& ui = first.add<UIManager>();
  eng::Object& second = world().create("UI Root 2");
  second.add<UIManager>();
  EXPECT_EQ(UIManager::instance.get(), &ui);
  // The newcomer gives way at once, before any step has run, and the first stays registered.
  EXPECT_FALSE(second.alive());
  step();
  EXPECT_FALSE(sleep_allowed);

  first.destroy();
  EXPECT_EQ(UIManager::instance.get(), nullptr);
  EXPECT_TRUE(UIManager::instance.empty());
  // The hook holds a reference to the local sleep_allowed, so it must not outlive this test.
  UIManager::setScreenSleep = {};
}

}  // namespace
