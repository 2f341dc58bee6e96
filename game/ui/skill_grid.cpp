/*
 * Rebuilds a grid of skill items from a skill text: the old children go, then each entry whose
 * needed friendship is reached gets an item with its icon and its level or "MAX".
 */
#include <string>
#include <vector>

#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/playerinfo.h"

namespace {

// A skill that cannot rise any further shows "MAX" in place of its level.
bool ShowsMax(const combat::SkillRow& row, int32_t level) {
  // Level 119 still shows its number and 120 shows "MAX". Both upgrade texts must be "0" to count;
  // type 83 is at its end from level 2.
  return level > 119 || (row.upgradetypeText == "0" && row.upgradeaddvalueText == "0") ||
         (row.upgradetype == 83 && level > 1);
}

}  // namespace

void PlayerinfoCombat::skillgrid(eng::ui::Grid* grid, int32_t girlfriendship, std::string_view skilldatas) {
  if (grid == nullptr) return;
  eng::Object& owner = grid->object();
  // Collected first, so that destroying children cannot disturb the walk by index.
  std::vector<eng::Object*> old;
  for (std::size_t i = 0; i < owner.child_count(); ++i) old.push_back(owner.child(i));
  for (eng::Object* child : old) child->destroy();

  combat::ForEachSkillEntry(skilldatas, combat::SkillCatalog::Current(), 30, [&](const combat::SkillEntry& e) {
    if (e.row->needfriendship > girlfriendship) return;
    eng::Object* item = ResourceLoader::InstantiatePrefab("gridItems/SkillBuff_item", owner);
    // Skips this entry only; the walk goes on.
    if (item == nullptr) return;
    if (auto* sprite = item->get<eng::ui::Sprite>()) sprite->set_sprite_name(e.row->icon);
    if (auto* label = item->find<eng::ui::Label>("Label")) {
      label->set_text(ShowsMax(*e.row, e.level) ? std::string("MAX") : std::to_string(e.level));
    }
  });
  // Runs last, so the layout includes the new items.
  grid->reposition();
}
