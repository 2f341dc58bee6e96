/*
 * Finds a part of a screen by its path and changes it in one call. The public setters pair one of
 * two look-ups, Logged or Silent, with SetActive, SetText or SetName. Those do nothing on null, so
 * a missing root, part or widget needs no check by the caller.
 */
#include "game/client/object_helpers.h"

#include <type_traits>
#include <utility>

#include "engine/ui/widgets.h"

namespace ui {

namespace {

// The logging look-up also reports a part that lacks the widget.
template <class T = eng::Object>
T* Logged(eng::Object* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  // A plain object is looked up by path alone; another T asks the part for that widget as well.
  if constexpr (std::is_same_v<T, eng::Object>) {
    return root->find(path);
  } else {
    return root->find<T>(path);
  }
}

// Tests alive() too, so a root that is already destroyed counts as missing; Logged tests only for
// null.
template <class T = eng::Object>
T* Silent(eng::Object* root, std::string_view path) {
  if (root == nullptr || !root->alive()) return nullptr;
  if constexpr (std::is_same_v<T, eng::Object>) {
    return root->try_find(path);
  } else {
    return root->try_find<T>(path);
  }
}

void SetText(eng::ui::Label* label, std::string text) {
  if (label != nullptr) label->set_text(std::move(text));
}

void SetName(eng::ui::Sprite* sprite, std::string name) {
  if (sprite != nullptr) sprite->set_sprite_name(std::move(name));
}

}  // namespace

eng::Object* FindAt(eng::Object* root, std::string_view path) { return Logged(root, path); }
void ShowAt(eng::Object* root, std::string_view path, bool active) { SetActive(Logged(root, path), active); }
void SetLabelAt(eng::Object* root, std::string_view path, std::string text) {
  SetText(Logged<eng::ui::Label>(root, path), std::move(text));
}
void SetSpriteAt(eng::Object* root, std::string_view path, std::string name) {
  SetName(Logged<eng::ui::Sprite>(root, path), std::move(name));
}

void TryShowAt(eng::Object* root, std::string_view path, bool active) { SetActive(Silent(root, path), active); }
void TrySetLabelAt(eng::Object* root, std::string_view path, std::string text) {
  SetText(Silent<eng::ui::Label>(root, path), std::move(text));
}
void TrySetSpriteAt(eng::Object* root, std::string_view path, std::string name) {
  SetName(Silent<eng::ui::Sprite>(root, path), std::move(name));
}

}  // namespace ui
