#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/singleton.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/item_choices.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/screen_probes.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"
#include "support/ui_recorder.h"

class ProcessButtonGoodsUsePart;
class ProcessButtonPvpPart;

namespace goods_use_test {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using Int = playerinfo::ST_characterdata_int;

// The goods table cells a case changes; every other kind is usable, one at a time and all.
struct GoodsCells {
  std::string isuse = "1", isalluse = "1", type, value;
};

inline GoodsCells With(std::string isuse, std::string isalluse = "1", std::string type = "", std::string value = "") {
  GoodsCells c;
  c.isuse = std::move(isuse);
  c.isalluse = std::move(isalluse);
  c.type = std::move(type);
  c.value = std::move(value);
  return c;
}

// The player slot that holds how many of goods kind k are owned.
inline Int CountSlot(int32_t kind) { return static_cast<Int>(500 + kind); }

// The stage on no screen with a goods table of 400 kinds: kind k is row k, counted in
// player slot 500 + k.
class GoodsUseStage : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    FillGoods({});
  }
  void FillGoods(const std::map<int32_t, GoodsCells>& cells) {
    std::vector<std::string> rows;
    for (int32_t k = 1; k <= 400; ++k) {
      const auto found = cells.find(k);
      const GoodsCells c = found != cells.end() ? found->second : GoodsCells{};
      rows.push_back(test_support::GridRows::Row(
          std::to_string(k), Goods::max,
          {{Goods::goodsid, std::to_string(k)}, {Goods::icon, "goods" + std::to_string(k)},
           {Goods::linkintdata, std::to_string(static_cast<int32_t>(CountSlot(k)))}, {Goods::isuse, c.isuse},
           {Goods::isalluse, c.isalluse}, {Goods::type, c.type}, {Goods::value, c.value}}));
    }
    m_rows.Fill(GDM::goodstype, rows);
  }
  playerinfo& player() { return Player(game()); }
  // Templates, so that only the tests that reach a part include its header.
  template <class Part = ProcessButtonGoodsUsePart>
  Part& use() {
    return PartOf<Part>(ui());
  }
  // Selects goods kind k, owned `owned` times.
  void Select(int32_t kind, int64_t owned) {
    item_choices::invengoodsclickgoodtype(ui()) = kind;
    player().Data_int[CountSlot(kind)] = owned;
  }
  eng::Object* Box() { return item_choices::select_item_dark(ui()).get(); }
  eng::Object* CountPopup() { return PvpStateOf(ui()).UseCountCheck.get(); }
  // The click bindings of the box's entries, in order.
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    eng::Object* grid = Box() != nullptr ? Box()->try_find("Message/Scroll/grid") : nullptr;
    for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
      out.push_back(test_support::ClickBindings(grid->child(i)));
    }
    return out;
  }
  // The numbers of the entries whose marker shows.
  std::vector<int32_t> Marked() {
    std::vector<int32_t> out;
    eng::Object* grid = Box() != nullptr ? Box()->try_find("Message/Scroll/grid") : nullptr;
    for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
      if (Shown(grid->child(i), "Select")) out.push_back(std::stoi(grid->child(i)->name()));
    }
    return out;
  }
  void Answer(const char* button) {
    step(2);
    advance(0.3f);
    Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), button);
    advance(0.3f);
  }
  // The keys shown as their own texts, so a box's text names its key.
  static void KeysAsTexts(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) TextManager::Instance().stringTable[key] = {key, key, key, key};
  }

  test_support::GridRows m_rows;
};

}  // namespace goods_use_test
