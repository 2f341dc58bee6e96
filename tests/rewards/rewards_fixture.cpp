/*
 * Builds the stage, goods rows and screens that the reward tests run replies against, and turns
 * the resulting fly-ins into strings they can compare. A test usually creates a screen, hands its
 * handle to the UI, applies a reply body, then looks up a target and reads its fly-ins.
 */
#include "rewards/rewards_fixture.h"

#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/text_fields.h"
#include "support/harness/reply_entry.h"

using GDM = GameDataManager;

void RewardsFixture::SetUp() {
  GameStageFixture::SetUp();
  using G = GDM::goodstype_;
  using test_support::GridRows;
  m_rows.Fill(GDM::goodstype, {GridRows::Row("1", G::max, {{G::goodsid, "1"}, {G::icon, "icon_gold"}}),
                               GridRows::Row("2", G::max, {{G::goodsid, "2"}}),
                               GridRows::Row("3", G::max, {{G::goodsid, "3"}, {G::icon, "icon_ticket"}}),
                               GridRows::Row("4", G::max, {{G::goodsid, "4"}}),
                               GridRows::Row("5", G::max, {{G::goodsid, "5"}, {G::icon, "icon_dia"}})});
}

ReplyBodyResult RewardsFixture::Apply(std::string_view body) { return test_support::ReceiveDataST(game(), body); }

eng::Object& RewardsFixture::Screen(const std::string& name, const std::vector<std::string>& paths) {
  eng::Object& root = world().create(name);
  for (const std::string& path : paths) {
    eng::Object* at = &root;
    for (std::string_view part : net::SplitView(path, '/')) {
      // Reusing a child that is already there lets paths share parents: "Grid/a" and "Grid/b" give
      // one Grid with two children.
      eng::Object* next = at->try_find(part);
      at = next != nullptr ? next : &at->create_child(std::string(part));
    }
  }
  return root;
}

eng::Object& RewardsFixture::At(eng::Object& root, std::string_view path) {
  eng::Object* found = root.try_find(path);
  EXPECT_NE(found, nullptr) << path;
  // The failed expectation doesn't stop the test, so root stands in to keep the reference valid.
  return found != nullptr ? *found : root;
}

std::vector<std::string> RewardsFixture::FlyIns(const eng::Object& target) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < target.child_count(); ++i) {
    const eng::Object* tag = target.child(i);
    // Targets may hold other children, so only fly-in tags count, in child order.
    if (tag == nullptr || tag->name() != "reaction_reward") continue;
    const auto* label = tag->find<eng::ui::Label>("Label");
    const auto* sprite = tag->find<eng::ui::Sprite>("Sprite");
    const eng::Object* glow = tag->try_find("Energyflow/Reward");
    // Sprite "icon_gold" with label "+ 20" gives "icon_gold + 20".
    std::string line = sprite != nullptr && !sprite->sprite_name().empty() ? sprite->sprite_name() + " " : "";
    line += label != nullptr ? label->text() : "";
    if (glow != nullptr && glow->active_self()) line += " big";
    out.push_back(line);
  }
  return out;
}

void RewardsFixture::Text(const std::string& key, const std::string& text) {
  // All four entries get the same text, so the language index in use doesn't matter.
  TextManager::Instance().stringTable[key] = {text, text, text, text};
}
