#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/replies/data_record.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/observers.h"

// The game stage with a few goods kinds of known icons (1 "icon_gold", 3 "icon_ticket",
// 5 "icon_dia"), screens built from bare paths, and the fly-ins read back as text.
class RewardsFixture : public GameStageFixture {
 protected:
  void SetUp() override;

  ReplyBodyResult Apply(std::string_view body);
  // A root object with the children on `paths` (a '/' path makes its parents).
  eng::Object& Screen(const std::string& name, const std::vector<std::string>& paths);
  // The object at `path` below `root`; fails the test when it is missing.
  eng::Object& At(eng::Object& root, std::string_view path);
  // The fly-ins on `target`, each as "icon label" with " big" when its glow shows; a text
  // fly-in shows as its label alone.
  static std::vector<std::string> FlyIns(const eng::Object& target);
  // A text of the current language for a key.
  static void Text(const std::string& key, const std::string& text);

  test_support::GridRows m_rows;
  test_support::SeamObserver m_seams;
};
