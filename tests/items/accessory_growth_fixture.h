/*
 * Sets up what the accessory growth popups need on top of the base stage, and gives tests short
 * ways to fill in, find and dismiss things. SetUp runs the base set-up first and then adds tuning,
 * goods and texts; it adds no accessory kinds, so a test calls Kinds and Own itself before it
 * opens a popup. The popup getters read the current screen state at the moment of the call, so
 * call them again after a redraw. Around a dialog the order is press, Settle, Answer, and
 * CloseMessages before the next case.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "accessory_fixture.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/player_slots.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace accessory_test {

// The accessory stage with the growth tuning: level 5 at most, two accessories an evolution,
// 100 material an exchange, 10 material an evolution; kinds with successors, materials,
// stone and price values; the three evolution materials and the stone counted in slots.
class AccessoryGrowthStage : public AccessoryStage {
 protected:
  // Id and grade have no defaults and must be given. {5, 4} becomes row 5 with grade 4, subgrade
  // 1, 5 stones and a price of 100. The text members go into the row as written.
  struct Kind {
    int32_t id, grade;
    const char* next = "";
    const char* goods = "";
    const char* notAction = "0";
    int32_t subgrade = 1, stones = 5, price = 100;
  };
  void SetUp() override {
    AccessoryStage::SetUp();
    Fill(GDM::systemdataTemplate, {{static_cast<int32_t>(Sys::EquipAccessoryCount), "143,EquipAccessoryCount,6,5,2,100,0"},
                                   {static_cast<int32_t>(Sys::AccessoryEvolution), "147,AccessoryEvolution,10,0,0,0,0"}});
    using Gd = GDM::goodstype_;
    std::vector<std::string> goods;
    // Goods kind first, then the slot that counts it: {323, 501} makes row 323 with goodsid 323
    // and linkintdata 501.
    for (const auto& [kind, slot] : std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {323, 501}, {324, 502}, {325, 503}, {326, 504}}) {
      goods.push_back(test_support::GridRows::Row(std::to_string(kind), Gd::max,
                                                  {{Gd::goodsid, std::to_string(kind)}, {Gd::linkintdata, std::to_string(slot)},
                                                   {Gd::value, "30"}}));
    }
    m_goods.Fill(GDM::goodstype, goods);
    for (const char* key : {"PB_TEXT_ACCESSORY_EVOLUTION_TITLE", "PB_TEXT_ACCESSORY_EVOLUTION_NOT_EXIST",
                            "SVR_TEXT_ACCESSORY_EVOLUTION_NOT", "SVR_TEXT_ACCESSORY_EVOLUTION_NOT_ELEMENT",
                            "PB_TEXT_ACCESSORY_EQUIP_EVOLUTION", "PB_TEXT_ACCESSORY_ELEMENT_TITLE",
                            "PB_TEXT_ACCESSORY_COMPOSE_TITLE", "PB_TEXT_ACCESSORY_COMPOSE_NOT_MATERIAL",
                            "PB_TEXT_ACCESSORY_COMPOSE_NOITEM|none of grade {0}", "PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE",
                            "PB_TEXT_ACCESSORY_DISASSEMBLE_NOSELETE", "PB_TEXT_SELECTALL", "PB_TEXT_UNSELECT",
                            "PB_TEXT_NOACCESSORYDISASSEMBLE|nothing {0}to take apart", "SVR_TEXT_FAIL"}) {
      SetText(key);
    }
  }
  // Kinds by id; the template row is the id.
  void Kinds(const std::vector<Kind>& kinds) {
    // Keyed by id, so of two kinds with the same id the later one wins.
    std::map<int32_t, std::string> rows;
    for (const Kind& k : kinds) {
      rows[k.id] = test_support::GridRows::Row<Tmpl>(
          std::to_string(k.id), Tmpl::Max,
          {{Tmpl::grade, std::to_string(k.grade)}, {Tmpl::subgrade, std::to_string(k.subgrade)}, {Tmpl::icon, "ac"},
           {Tmpl::nextaccessoryid, k.next}, {Tmpl::evolutiongoodsid, k.goods}, {Tmpl::isnotaction, k.notAction},
           {Tmpl::decompositionval, std::to_string(k.stones)}, {Tmpl::decompositionprice, std::to_string(k.price)}});
    }
    Fill(GDM::AccessoryTemplate, rows);
  }
  // Sets the amount outright rather than adding to it, and redraws nothing.
  void Own(playerinfo::ST_characterdata_int slot, int64_t amount) { Player(game()).Data_int[slot] = amount; }
  // Enhancement, evolution and composition share this one popup slot, so a non-null result does
  // not tell which of them is open.
  eng::Object* Enchant() { return PartOf<ProcessButtonScreensPart>(ui()).AccessoryEnchantObj.get(); }
  eng::Object* Element() { return PartOf<ProcessButtonScreensPart>(ui()).AccessoryElementObj.get(); }
  eng::Object* Disassemble() { return PartOf<ProcessButtonScreensPart>(ui()).AccessoryDisassembleObj.get(); }
  eng::Object* Dialog() { return PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(); }
  eng::Object* Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  // Lets a dialog's delay pass.
  void Settle() { advance(0.5f); }
  // The dialog must already be up, so call Settle first when it opens after a delay.
  void Answer(const char* button) {
    Tap(Dialog(), button);
    advance(0.25f);
  }
  // Destroys the windows without pressing a button, so no answer is given; the steps let the
  // removal finish before the next look.
  void CloseMessages() {
    for (auto* slot : {&PartOf<ProcessButtonScreensPart>(ui()).askpopupobj, &PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup}) {
      if (eng::Object* o = slot->get()) o->destroy();
    }
    step(2);
  }
  // One text per child in grid order. A null grid gives an empty list, so a comparison fails
  // instead of crashing.
  std::vector<std::string> Labels(eng::Object* grid, const std::string& child) {
    std::vector<std::string> out;
    for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) out.push_back(LabelText(grid->child(i), child));
    return out;
  }

 private:
  test_support::GridRows m_goods;
};

}  // namespace accessory_test
