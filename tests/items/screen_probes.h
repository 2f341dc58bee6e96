/*
 * Lets the goods-use tests read and press popup objects by path, where a missing object gives a
 * plain result from the reading helpers and a recorded test failure from the pressing one.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"

namespace goods_use_test {

inline bool Shown(eng::Object* root, const std::string& path) {
  eng::Object* o = root != nullptr ? root->try_find(path) : nullptr;
  return o != nullptr && o->active_self();
}
inline std::string LabelText(eng::Object* root, const std::string& path) {
  auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
  if (label == nullptr) return "(none)";
  // A label that has a key reports the key, so its text is compared only when the key is empty.
  return label->key().empty() ? label->text() : label->key();
}
inline void Tap(eng::Object* root, const std::string& path) {
  eng::Object* o = root != nullptr ? (path.empty() ? root : root->try_find(path)) : nullptr;
  // A failed ASSERT returns from Tap alone; the calling test carries on with its next line.
  ASSERT_NE(o, nullptr) << path;
  auto* button = o->get<eng::ui::Button>();
  ASSERT_NE(button, nullptr) << path;
  button->click();
}
// Whether any label under root shows or names `needle`.
inline bool AnyLabelHas(eng::Object* root, const std::string& needle) {
  if (root == nullptr) return false;
  std::vector<eng::ui::Label*> labels;
  root->get_all_in_children(labels);
  for (auto* l : labels) {
    if (l->text().find(needle) != std::string::npos || l->key() == needle) return true;
  }
  return false;
}

}  // namespace goods_use_test
