/*
 * Puts pictures on the guide's objects by name, after checking that the resource loader can supply
 * them; a name it cannot supply clears the texture. Speaker pictures are tried in several bundles,
 * while NPC overlays and backgrounds each have a single source.
 */
#include "game/events/tutorial/tutorial_widgets.h"

#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/data/game_data_manager.h"

namespace tutorialwidgets {
namespace {

using Girl = GameDataManager::somegirlTemplate_;

void SetTexture(eng::Object& obj, const std::string& name) {
  if (auto* texture = obj.get<eng::ui::Texture>()) texture->set_texture_name(name);
}

// The girl whose `full_src` is that name, or 0.
int32_t GirlWithPicture(std::string_view name) {
  // Rows start at 1 and the scan stops at the first row without an ID, so rows after a gap are not
  // searched.
  for (int32_t id = 1; id < GameDataManager::somegirlTemplate.Rows(); ++id) {
    if (GameDataManager::somegirlTemplate(id, Girl::ID).empty()) break;
    if (GameDataManager::somegirlTemplate(id, Girl::full_src) == name) return id;
  }
  return 0;
}

}  // namespace

bool ShowPicture(eng::Object* obj, const std::string& name) {
  if (obj == nullptr) return false;
  obj->set_active(!name.empty());
  if (name.empty()) return false;
  bool found = ResourceLoader::Load_NPC(name) != nullptr || ResourceLoader::Load_Monster(name) != nullptr;
  if (!found) {
    const int32_t girl = GirlWithPicture(name);
    // Characters load by girl id and name together, hence the table search, made only after both
    // cheaper lookups fail.
    found = girl != 0 && ResourceLoader::Load_Character(girl, name) != nullptr;
  }
  SetTexture(*obj, found ? name : std::string());
  return true;
}

void ShowNpc(eng::Object& obj, const std::string& name) {
  SetTexture(obj, ResourceLoader::Load_NPC(name) != nullptr ? name : std::string());
}

void ShowBackground(eng::Object& obj, const std::string& path) {
  SetTexture(obj, ResourceLoader::Load_Texture(path) != nullptr ? path : std::string());
}

}  // namespace tutorialwidgets
