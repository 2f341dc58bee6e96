#pragma once

// Small steps the mystery dungeon's pages share.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/color.h"
#include "engine/ui/tween.h"
#include "game/data/game_data_manager.h"

class ProcessButton;
class ProcessButtonClickPart;

namespace mysterydungeon {

// The widget of kind T at `path` (the logging look-up); null when missing.
template <class T>
T* At(eng::Object* root, std::string_view path) {
  eng::Object* o = root != nullptr ? root->find(path) : nullptr;
  return o != nullptr ? o->get<T>() : nullptr;
}
// The tweens on the object and under it, in tree order (none for a null object).
std::vector<eng::ui::Tween*> Tweens(eng::Object* obj);
void TintObject(eng::Object* obj, eng::ui::Color color);
void Tint(eng::Object* root, std::string_view path, eng::ui::Color color);
// Empties the object's click list and binds the controller's handler.
void Rebind(ProcessButtonClickPart& click, eng::Object* btn, std::string method);
int64_t Slot(int32_t slot);
// A column of the boss-summon condition row; empty when not set.
std::string SummonCondition(GameDataManager::systemdataTemplate_ col);
// "PB_..." text of the key.
std::string T(std::string_view key);
// The event store row's price after `bought` purchases, as a single-precision number shows;
// none when a cell is no number.
std::optional<std::string> StorePrice(int32_t row, std::string_view bought);
// The history list of a page: '&'-entries of "{0}#{1}#kind#monster".
bool FillHistory(ProcessButton& ui, eng::Object* grid, std::string_view data);
// Places the boss icon of `monster` on the act row of `stage` in the lobby's act list.
void PlaceLobbyBossIcon(eng::Object* lobby, int32_t stage, std::string_view monster);

}  // namespace mysterydungeon
