/*
 * Rebuilds a UI grid so that it shows the skills of a list that the given friendship value
 * reaches. The old children are destroyed first, then each accepted entry gets an item built from
 * a downloaded template, with its icon and a level text, and the grid is laid out at the end. If
 * the template is missing or does not parse, the grid stays empty.
 */
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/grid.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/playerinfo.h"

namespace {

// A grid-item template from the downloaded content, built under `parent`; null (with a
// log line) when the content lacks it or it does not parse.
eng::Object* GridItem(std::string_view name, eng::Object& parent) {
  const std::string path = "gridItems/" + std::string(name);
  const AssetRef asset = ResourceLoader::Load_Prefabs(path, -1);
  const auto source = asset != nullptr ? asset->uiTemplate() : nullptr;
  if (source == nullptr) {
    eng::log_debug("skillgrid: no template {}", path);
    return nullptr;
  }
  auto parsed = eng::ui::UiTemplate::parse(path, source->json);
  if (const auto* error = std::get_if<eng::ui::TemplateError>(&parsed)) {
    eng::log_warning("skillgrid: template {} does not parse: {}", path, error->str());
    return nullptr;
  }
  return &std::get<std::shared_ptr<const eng::ui::UiTemplate>>(parsed)->instantiate(&parent);
}

// A skill that cannot rise any further shows "MAX" in place of its level.
bool ShowsMax(const combat::SkillRow& row, int32_t level) {
  // The "0" tests compare the cell text, so an empty cell does not count as "0" although its
  // number is 0. For upgrade type 83, level 1 shows "1" and level 2 shows "MAX"; for other types
  // 120 is the first level that shows it by level alone.
  return level > 119 || (row.upgradetypeText == "0" && row.upgradeaddvalueText == "0") ||
         (row.upgradetype == 83 && level > 1);
}

}  // namespace

void PlayerinfoCombat::skillgrid(eng::ui::Grid* grid, int32_t girlfriendship, std::string_view skilldatas) {
  if (grid == nullptr) return;
  eng::Object& owner = grid->object();
  // The children are gathered before any is destroyed, so that a change of the child list cannot
  // upset the walk by index.
  std::vector<eng::Object*> old;
  for (std::size_t i = 0; i < owner.child_count(); ++i) old.push_back(owner.child(i));
  for (eng::Object* child : old) child->destroy();

  // The limit of 30 counts pieces of the list, so entries skipped as malformed or locked still use
  // up places.
  combat::ForEachSkillEntry(skilldatas, combat::SkillCatalog::Current(), 30, [&](const combat::SkillEntry& e) {
    if (e.row->needfriendship > girlfriendship) return;
    eng::Object* item = GridItem("SkillBuff_item", owner);
    if (item == nullptr) return;
    if (auto* sprite = item->get<eng::ui::Sprite>()) sprite->set_sprite_name(e.row->icon);
    if (auto* label = item->try_find<eng::ui::Label>("Label")) {
      label->set_text(ShowsMax(*e.row, e.level) ? std::string("MAX") : std::to_string(e.level));
    }
  });
  grid->reposition();
}
