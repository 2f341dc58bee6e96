/*
 * Builds the stage the cube tests run on: game tables filled with small grid rows, a player with
 * an emptied inventory, and lookups into the cube screen by object path. A derived fixture or a
 * test calls Recipes first, adds what the player owns, then opens the screen and reads it through
 * Slot, Row, Rows and Setting. Recipes and materials are joined by their link text. The server id
 * set here ends the setting keys that Setting reads, so changing it in a test switches to another
 * set of remembered values.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "items/item_records.h"
#include "items/screen_probes.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"

// A declaration is enough here, because the default argument of cube() names the type without
// needing its definition.
class ProcessButtonChaosCubePart;

namespace chaos_cube_test {

using GDM = GameDataManager;
using G = GDM::ChaosGroup_;
using Sub = GDM::ChaosSubGroup_;
using Goods = GDM::goodstype_;
using Item = GDM::itemTemplate_;
using Mem = playerinfo::ST_Inventory_memory;
using Acc = playerinfo::ST_Inventory_Accessory;
using Int = playerinfo::ST_characterdata_int;
using test_support::GridRows;

// One row of the recipe table, with the cells as text. The defaults describe a recipe that costs
// 100 of goods 1 and shows 50 %, so a test spells out only the leading fields it cares about.
struct Recipe {
  int32_t row;
  std::string type, page, link, makelink;
  std::string useval = "100", canMakeDot = "1", nextcount = "", usetype = "1", rat = "5000", rateBox = "";
};
// One material line. Lines whose link equals a recipe's link belong to that recipe, and several
// recipes may share one link.
struct Material {
  int32_t row;
  std::string link, type, itemlink, count, enchant;
};

using goods_use_test::LabelText;
using goods_use_test::Shown;
using goods_use_test::Tap;

// The stage on no screen, with money (goods 1, slot money), cash and crystal as price
// goods, the stones of goods 4 in slot 20, items 1 to 9 and the recipes a test fills.
class ChaosCubeStage : public NoScreenStage {
 protected:
  // The base stage must be up first, since player() and game() are used below. The "s15" also
  // places the player at server 15 for discount ranges such as 12:20.
  void SetUp() override {
    NoScreenStage::SetUp();
    FileManager::ServerID = "s15";
    std::vector<std::string> goods;
    // Goods k points at slot k - 1 of Data_int, so goods 1 reads slot 0 and goods 3 slot 2.
    // Requests carry that slot number for a goods material.
    for (int32_t k = 1; k <= 3; ++k) {
      goods.push_back(GridRows::Row(std::to_string(k), Goods::max,
                                    {{Goods::goodsid, std::to_string(k)}, {Goods::linkintdata, std::to_string(k - 1)},
                                     {Goods::icon, "goods" + std::to_string(k)}}));
    }
    goods.push_back(GridRows::Row("4", Goods::max, {{Goods::goodsid, "4"}, {Goods::linkintdata, "20"}, {Goods::icon, "stone"}}));
    m_rows.Fill(GDM::goodstype, goods);
    std::vector<std::string> items;
    // Item 7 gets grade 7 and item 8 grade 5, the others grade 4; the result window tests depend
    // on these grades.
    for (int32_t i = 1; i <= 9; ++i) {
      items.push_back(GridRows::Row(std::to_string(i), Item::max,
                                    {{Item::grade, i == 7 ? "7" : i == 8 ? "5" : "4"}, {Item::bigtype, "1"},
                                     {Item::profile_src, "item" + std::to_string(i)}, {Item::rich, "10"}, {Item::richrate, "5"}}));
    }
    m_rows.Fill(GDM::itemTemplate, items);
    player().inventory_item.clear();
    player().inventory_memory.clear();
    player().inventory_Accessory.clear();
    player().Data_int[Int::money] = 1000;
    PartOf<GameManagerStoreSettingsPart>(game()).admin_cubeDicount.clear();
  }
  // ServerID is static and outlives the fixture, so it is emptied here, also when a test has
  // switched it to another server.
  void TearDown() override {
    FileManager::ServerID.clear();
    NoScreenStage::TearDown();
  }
  playerinfo& player() { return Player(game()); }
  // A template, so that only the tests that reach the part include its header.
  template <class Part = ProcessButtonChaosCubePart>
  Part& cube() {
    return PartOf<Part>(ui());
  }
  // Null while the cube screen is closed, so tests assert on it before looking anything up.
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).ChaosCube.get(); }

  // Fills both tables by row number. Row numbers start at 1, since row r lands at index r - 1, and
  // a 0 would index out of range. The vectors only grow, so rows may come in any order: a single
  // material with row 7 gives seven entries, of which the first six are empty strings. A repeated
  // row number overwrites the earlier one.
  void Recipes(const std::vector<Recipe>& recipes, const std::vector<Material>& materials) {
    std::vector<std::string> rows;
    for (const Recipe& r : recipes) {
      rows.resize(std::max(rows.size(), static_cast<size_t>(r.row)));
      rows[static_cast<size_t>(r.row - 1)] = GridRows::Row(
          std::to_string(r.row), G::Max,
          {{G::type, r.type}, {G::bigtype, r.page}, {G::name_key, "Recipe " + std::to_string(r.row)}, {G::link, r.link},
           {G::makelink, r.makelink}, {G::usetype, r.usetype}, {G::useval, r.useval}, {G::rat, r.rat},
           {G::nextcount, r.nextcount}, {G::canMakeDot, r.canMakeDot}, {G::rateBox, r.rateBox}});
    }
    m_rows.Fill(GDM::ChaosGroupTemplate, rows);
    std::vector<std::string> subs;
    for (const Material& m : materials) {
      subs.resize(std::max(subs.size(), static_cast<size_t>(m.row)));
      subs[static_cast<size_t>(m.row - 1)] = GridRows::Row(std::to_string(m.row), Sub::Max,
                                                           {{Sub::grouplink, m.link}, {Sub::type, m.type}, {Sub::itemlink, m.itemlink},
                                                            {Sub::count, m.count}, {Sub::enchant, m.enchant}});
    }
    m_rows.Fill(GDM::ChaosSubGroupTemplate, subs);
  }
  void AddItem(int32_t unique, int32_t id, int32_t level, int32_t slot = 0, int32_t lock = 0) {
    items_test::AddItem(player(), unique, id, level, slot, lock);
  }
  // The index is both the map key and a field of the record, so the two stay equal; adding the
  // same index again replaces the card.
  void AddGirl(int32_t index, const std::string& id, const std::string& level, const std::string& friendship,
               const std::string& accessories = "0") {
    playerinfo::MemoryRecord girl{};
    girl.set(Mem::id, id);
    girl.set(Mem::index, std::to_string(index));
    girl.set(Mem::level, level);
    girl.set(Mem::invenslot, "0");
    girl.set(Mem::Lock, "0");
    girl.set(Mem::skillfriendship, friendship);
    girl.set(Mem::Accessory, accessories);
    player().inventory_memory[index] = girl;
  }
  void AddAccessory(int32_t index, const std::string& id, const std::string& enchant, bool locked = false) {
    playerinfo::AccessoryRecord a{};
    a.set(Acc::index, std::to_string(index));
    a.set(Acc::id, id);
    a.set(Acc::enchant, enchant);
    a.set(Acc::girlindex, "0");
    a.set(Acc::Lock, locked ? "1" : "0");
    player().inventory_Accessory[index] = a;
  }
  // The slot objects of the recipe view.
  eng::Object* Slot(size_t k) {
    // Needs an open screen, as Screen() is used without a check; only a missing list gives null.
    eng::Object* list =
        Screen()->find("CubeFrame/CubeItemMaterialListFrame/CubeItemListBG/CubeItemMaterialScroll/CubeItemMaterialList");
    return list != nullptr ? list->child(k) : nullptr;
  }
  eng::Object* Row(size_t i) {
    eng::Object* grid = Screen()->find("CubeItemList/Scroll View/Grid");
    return grid != nullptr ? grid->child(i) : nullptr;
  }
  // Gives 0 both for an empty page and for a missing grid.
  size_t Rows() {
    eng::Object* grid = Screen()->find("CubeItemList/Scroll View/Grid");
    return grid != nullptr ? grid->child_count() : 0;
  }
  std::string Setting(const std::string& name) {
    // The key is the prefix, the name and the server id, as in "chaoscube_strindexs15". The
    // fallback "(none)" keeps a value never written apart from one written empty.
    return services().settings->get_text("chaoscube_" + name + FileManager::ServerID, "(none)");
  }

  // Also used by derived fixtures to replace a table, which they do after this SetUp has filled
  // it.
  GridRows m_rows;
};

}  // namespace chaos_cube_test
