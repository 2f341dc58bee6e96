#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"

class ProcessButtonAccessoryPart;

namespace accessory_test {

using GDM = GameDataManager;
using Tmpl = GameDataManager::AccessoryTemplate_;
using Sys = GameDataManager::systemdataid;
using Mem = playerinfo::ST_Inventory_memory;
using Acc = playerinfo::ST_Inventory_Accessory;

// The girl whose slots the tests open, and a second one of the owned-girl list.
constexpr int32_t kGirl = 7;
constexpr int32_t kOtherGirl = 8;

inline bool Shown(eng::Object* root, const std::string& path) {
  eng::Object* o = root != nullptr ? root->try_find(path) : nullptr;
  return o != nullptr && o->active_self();
}
inline std::string LabelText(eng::Object* root, const std::string& path) {
  auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
  return label != nullptr ? label->text() : "(none)";
}
// Whether any label under root shows text holding `needle`.
inline bool AnyLabelHas(eng::Object* root, const std::string& needle) {
  if (root == nullptr) return false;
  std::vector<eng::ui::Label*> labels;
  root->get_all_in_children(labels);
  for (auto* l : labels) {
    if (l->text().find(needle) != std::string::npos) return true;
  }
  return false;
}
inline void Tap(eng::Object* root, const std::string& path) {
  eng::Object* o = root != nullptr ? root->try_find(path) : nullptr;
  ASSERT_NE(o, nullptr) << path;
  auto* button = o->get<eng::ui::Button>();
  ASSERT_NE(button, nullptr) << path;
  button->click();
}

// The stage on no screen with six accessory slots, their prices and a few accessory kinds:
// row r of the template table is kind r, of grade g and subgrade s as the rows below say.
class AccessoryStage : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    Fill(GDM::systemdataTemplate, {{static_cast<int32_t>(Sys::EquipAccessoryCount), "143,EquipAccessoryCount,6,0,0,0,0"},
                                   {static_cast<int32_t>(Sys::AccessorySlotOpen), "144,AccessorySlotOpen,700,900,0,0,0"},
                                   {static_cast<int32_t>(Sys::AccessorySlotMax), "146,AccessorySlotMax,200,0,0,0,0"}});
    Templates({{5, "5", 4, 1}, {11, "11", 3, 2}, {12, "12", 5, 1}, {13, "13", 5, 3}, {201, "501", 5, 2}});
    for (const char* key : {"PB_TEXT_ACCESSORY_SLOT_OPEN_DESC|slot {0} for {1}"}) SetText(key);
    Player(game()).inventory_memory.clear();
    Player(game()).inventory_Accessory.clear();
    Girl(kGirl, "0");
    Girl(kOtherGirl, "0");
    ListTheGirls();
    ChooseNoGirl();
  }

  // The inventory's girl list holds the two girls, `kGirl` first.
  void ListTheGirls();
  // No girl's accessories are chosen yet.
  void ChooseNoGirl();

  // Rows by row number; rows not given stay empty.
  void Fill(GameGridBase& grid, const std::map<int32_t, std::string>& rows) {
    std::vector<std::string> all(static_cast<size_t>(rows.rbegin()->first));
    for (const auto& [row, text] : rows) all[static_cast<size_t>(row - 1)] = text;
    m_rows.Fill(grid, all);
  }
  struct Kind {
    int32_t row;
    const char* id;
    int32_t grade, subgrade;
  };
  void Templates(const std::vector<Kind>& kinds) {
    std::map<int32_t, std::string> rows;
    for (const Kind& k : kinds) {
      rows[k.row] = test_support::GridRows::Row<Tmpl>(
          k.id, Tmpl::Max,
          {{Tmpl::grade, std::to_string(k.grade)}, {Tmpl::subgrade, std::to_string(k.subgrade)}, {Tmpl::icon, "ac"}});
    }
    Fill(GDM::AccessoryTemplate, rows);
  }
  // "KEY|text" gives the key that text in every language; "KEY" alone its own name.
  static void SetText(const std::string& entry) {
    const size_t bar = entry.find('|');
    const std::string key = entry.substr(0, bar);
    const std::string text = bar == std::string::npos ? key : entry.substr(bar + 1);
    TextManager::Instance().stringTable[key] = {text, text, text, text};
  }
  void Girl(int32_t index, const std::string& accessories, const std::string& friendship = "0") {
    playerinfo::MemoryRecord girl{};
    girl.set(Mem::id, "1");
    girl.set(Mem::index, std::to_string(index));
    girl.set(Mem::skillfriendship, friendship);
    girl.set(Mem::Accessory, accessories);
    Player(game()).inventory_memory[index] = girl;
  }
  void Accessory(int32_t index, int32_t kind, int32_t enchant, int32_t wearer = 0, bool locked = false) {
    playerinfo::AccessoryRecord a{};
    a.set(Acc::index, std::to_string(index));
    a.set(Acc::id, std::to_string(kind));
    a.set(Acc::enchant, std::to_string(enchant));
    a.set(Acc::girlindex, std::to_string(wearer));
    a.set(Acc::Lock, locked ? "1" : "0");
    Player(game()).inventory_Accessory[index] = a;
  }

  // A template, so that only the tests that reach the part include its header.
  template <class Part = ProcessButtonAccessoryPart>
  Part& part() {
    return PartOf<Part>(ui());
  }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).girlAccessoryMainObj.get(); }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get(); }
  eng::Object* Slot(int32_t k) { return Screen()->try_find("ItemSlot/Item" + std::to_string(k)); }
  // The accessory rows of the lower list.
  eng::Object* Rows() { return Screen()->try_find("InventoryScrollView/Grid"); }

 private:
  test_support::GridRows m_rows;
};

}  // namespace accessory_test
