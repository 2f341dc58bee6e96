// The legend dungeon's three shops: the event store of attack items with its remembered
// check boxes, the item store of the dungeon's equipment, and the external equipment shop
// that the world map's menu opens without a battle.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/legend_rules.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/combat/playerinfo_combat.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;
using Dungeon = GDM::LegendGirlDungeon_;
using Item = GDM::itemTemplate_;
using Goods = GDM::goodstype_;
using User = playerinfo::LegendDungeonUserData;
using Row = GDM::systemdataid;
using SCol = GDM::systemdataTemplate_;
using Ask = ProcessButtonConfirmPart::eAskType;

// Draws the shops and turns their buttons into purchase requests or confirmation questions. The
// two battle shops work on `DungeonObj` and `DungeonType`; the external one has its own window and
// type, because no battle need exist. Each drawing pass also binds the product buttons, with a
// shop number and a product index from 0. The check marks live in `BuyItemCheckIndex`, which is
// filled from the settings when the event store is drawn and written back at each tick. Both
// equipment shops share `StoreHeader` and `DrawEquipment`.
constexpr std::array<SCol, 4> kValues{SCol::value1, SCol::value2, SCol::value3, SCol::value4};

// The key contains the server and `FileManager::id`, so marks stored under one id do not show up
// under another.
std::string Key() { return fmt::format("{}_{}_LegendDungeonBuyItem", FileManager::ServerID, FileManager::id); }

// The goods the item store's prices are paid in; the training types pay in their base
// type's stones.
int32_t PriceGoods(int32_t type) {
  // A training type 8 is looked up as 2 and pays in goods 91. The goods numbers do not follow the
  // order of the types (4 gives 95, 5 gives 93), so they are listed one by one. 0 means no goods,
  // and `StoreHeader` then shows a balance of 0.
  switch (legend::IsTraining(type) ? type - 6 : type) {
    case 1: return 90;
    case 2: return 91;
    case 3: return 92;
    case 4: return 95;
    case 5: return 93;
    case 6: return 94;
    default: return 0;
  }
}

std::string Price(std::string_view cell) { return UtilHelpers::ToPrice(cell); }

std::string GoodsCell(int32_t goods, Goods column) { return UtilHelpers::GetGoodsData(goods, Idx(column)); }

// A product number of the event store as a request and the settings key carry it: one of
// "0" to "3", nothing else.
std::optional<std::string> ProductNumber(std::string_view piece) {
  // The number is printed anew instead of handing back the piece, so each product has one spelling
  // and the text comparisons in the mark list work. "2" gives "2"; "7" or a word gives nothing.
  const std::optional<int32_t> n = net::ReadInt32(piece);
  if (!n || *n < 0 || *n > 3) return std::nullopt;
  return std::to_string(*n);
}

// The stores bind their buttons again each time they are drawn. Emptying the list first means that
// one press runs one purchase, whatever was bound before.
void ClearClicks(eng::Object* obj) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}

// Null when the part is not alive; the product cards are then still drawn, but their buttons stay
// without a handler.
ProcessButtonClickPart* Click() { return LivePart<ProcessButtonClickPart>(); }

// Uses `try_find`, because the effect is decoration: without a window or an effect object the
// purchase simply goes on.
void PressEffect(eng::Object* root, const std::string& path) {
  if (eng::Object* fx = root != nullptr ? root->try_find(path) : nullptr) UtilHelpers::PlayParticle(*fx);
}

// `kind` tells the popup which purchase is being confirmed, and `param` carries its numbers as one
// comma-separated text. Nothing is bought here; without a live confirm part nothing happens at
// all.
void AskBuy(Ask kind, std::string param, float time) {
  if (auto* confirm = LivePart<ProcessButtonConfirmPart>()) confirm->askpopup({}, kind, std::move(param), true, time);
}

// The stat, its flat and rate columns by the equipment's type.
struct StatColumns {
  const char* key;
  Item flat, rate;
};
// Any type other than "1" and "2", an empty cell included, gets the third stat.
StatColumns StatOf(std::string_view type) {
  if (type == "1") return {"GM_STATE_SWAG", Item::sexy, Item::sexyrate};
  if (type == "2") return {"GM_STATE_ABILITY", Item::rich, Item::richrate};
  return {"GM_STATE_SENSE", Item::manner, Item::mannerrate};
}

// Groups without a text of their own give an empty name, so the lines built from it show just the
// percentage part.
std::string GroupPointText(std::string_view group) {
  if (group == "1") return ui::Text("BF_TEXT_CELESTIALGIRL_POINT");
  if (group == "2") return ui::Text("BF_TEXT_DIMENSIONGIRL_POINT");
  if (group == "3") return ui::Text("BF_TEXT_DARKGIRL_POINT");
  if (group == "6") return ui::Text("BF_TEXT_BLOODGIRL_POINT");
  return {};
}

}  // namespace

// --- The battle-screen panels --------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickOpenShop(int32_t Type) {
  Play(SoundType::SE_ButtonClick);
  UpdateItemStore(Type);
  // Set after the panel has been drawn, so that the back key closes the shop first and not the
  // whole dungeon window.
  BackKeyManager::SetBackKeyAction(Part(Type == 1 ? "EventStore/Close" : "ItemStore/Close"));
}

// The back key returns to the dungeon window's close button even when `Type` names neither shop.
void BattleFieldLegendDungeon::OnClickCloseShop(int32_t Type) {
  Play(SoundType::SE_ButtonClick);
  if (Type == 1 || Type == 2) ui::SetActive(Part(Type == 1 ? "EventStore" : "ItemStore"), false);
  BackKeyManager::SetBackKeyAction(Part("Close"));
}

// Marks "0" and "2" give "0#2#", in the order they were ticked. The same text is stored in the
// settings and sent with the purchase of all marked items; the empty piece after the last '#' is
// skipped when it is read back.
std::string BattleFieldLegendDungeon::CheckedItemsText() const {
  std::string out;
  for (const std::string& n : BuyItemCheckIndex) out += n + "#";
  return out;
}

// Type 1 fills the event store and returns, type 2 fills the item store, and any other number does
// nothing. It can be called again on an open store, since all labels, marks and buttons are set
// anew.
void BattleFieldLegendDungeon::UpdateItemStore(int32_t type) {
  const int32_t kind = Idx(DungeonType);
  const std::string title = GDM::GetLegendGirlDungeonTextData(kind, Idx(Dungeon::Title));
  const playerinfo* p = Player();
  if (type == 1) {
    ui::SetActive(Part("EventStore"), true);
    SetLabel(Part("EventStore/TabName"), Formatted("BTF_TEXT_0022", {title}));
    const int64_t stones = p != nullptr ? p->Data_int[playerinfo::ST_characterdata_int::AwakenStone] : 0;
    SetLabel(Part("EventStore/CurrentDia"), UtilHelpers::ToPrice(stones));
    const std::string userData = p != nullptr ? p->LegendDungeonUserDatas : std::string();
    // These are the counts of items bought, a different field from the counts of items used that
    // drive the buff. Without a player record they all read 0.
    const std::array<int32_t, 4> bought = legend::UseCounts(net::FieldAt(userData, Idx(User::AttackItemBuyCount), '#'));
    if (GamePlatform::settings != nullptr) {
      // The stored marks go into purchase requests: only the product numbers 0 to 3 are taken.
      const std::string stored = GamePlatform::settings->get_text(Key());
      for (std::string_view piece : net::SplitView(stored, '#')) {
        if (piece.empty()) continue;
        const std::optional<std::string> n = ProductNumber(piece);
        if (!n) {
          eng::log_warning("the legend dungeon's stored store mark '{}' is not a product; it is left out", piece);
          continue;
        }
        // Stored marks are merged into those already in memory, so drawing the store a second time
        // must not add the same product twice.
        if (std::find(BuyItemCheckIndex.begin(), BuyItemCheckIndex.end(), *n) == BuyItemCheckIndex.end()) {
          BuyItemCheckIndex.push_back(*n);
        }
      }
    }
    const eng::ui::Color color = UtilHelpers::GetLegendDungeonEventStoreCheckBoxColor(DungeonType);
    // A card holds one button frame per look, and the number picks the frame that is switched on
    // for this dungeon type.
    const std::string frame = "Button/LegendDungeon" + std::to_string(legend::EffectRootNumber(kind));
    const int32_t base = legend::RowOf(kind).firstItem;
    for (int32_t n = 1; n <= 4; ++n) {
      eng::Object* product = Part("EventStore/Grid/Product" + std::to_string(n));
      if (product == nullptr) continue;
      const size_t i = static_cast<size_t>(n - 1);
      const std::string index = std::to_string(i);
      // The four products are consecutive goods types: with a first item of 40, product 3 is goods
      // 42. Types without items use 0.
      const int32_t goods = base == 0 ? 0 : base + n - 1;
      ui::ShowAt(product, frame, true);
      for (const char* box : {"Button/CheckBG", "Button/CheckBG/CheckOn"}) {
        if (eng::Object* o = product->try_find(box)) Tint(o, color);
      }
      ui::ShowAt(product, "Button/CheckBG/CheckOn",
                 std::find(BuyItemCheckIndex.begin(), BuyItemCheckIndex.end(), index) != BuyItemCheckIndex.end());
      ui::SetLabelAt(product, "desc", GoodsCell(goods, Goods::desc));
      ui::SetSpriteAt(product, "Icon", GoodsCell(goods, Goods::icon));
      ui::SetLabelAt(product, "title", GoodsCell(goods, Goods::name));
      ui::SetLabelAt(product, "Button/price", Price(GDM::systemdataTemplate(Row::LegendGirlDungeonItemPrice, kValues[i])));
      const int64_t limit = net::Int32Or(GDM::systemdataTemplate(Row::LegendGirlItemUseMax, kValues[i]));
      // As recorded: the first product shows one less than the others.
      const int64_t left = limit - bought[i] - (n == 1 ? 1 : 0);
      // With a limit of 5 and 2 bought, product 1 shows 2 and the other products show 3.
      ui::SetLabelAt(product, "limit", Formatted("BTF_TEXT_0023", {std::to_string(left)}));
      eng::Object* button = product->try_find("Button");
      ClearClicks(button);
      if (ProcessButtonClickPart* click = Click()) {
        // The card itself is passed along, so `OnClickCheckItem` can find the check mark to switch
        // without searching the window again.
        click->AddOnClickEventMono(*this, product->try_find("Button/CheckBG"), "OnClickCheckItem",
                                   eng::ui::ObjectRef(product), static_cast<int32_t>(i));
        click->AddOnClickEventMono(*this, button, "OnClickBuyItem", 1, static_cast<int32_t>(i));
      }
    }
    if (ProcessButtonClickPart* click = Click()) click->AddOnClickEventMono(*this, Part("EventStore/ButtonBuyAll"), "OnClickBuyAllitem");
    // No `total` flag reaches the store, so the mode is derived from the dungeon type:
    // `GirlClassEX` counts as Total, the others as normal.
    UpdateAttackAble(DungeonType == Type::GirlClassEX);
    return;
  }
  if (type != 2) return;
  ui::SetActive(Part("ItemStore"), true);
  SetLabel(Part("ItemStore/TabName"), Formatted("BTF_TEXT_0022", {title}));
  StoreHeader(Part("ItemStore"), kind);
  for (int32_t n = 1; n <= 3; ++n) {
    eng::Object* product = Part("ItemStore/Grid/Product" + std::to_string(n));
    if (product == nullptr) continue;
    DrawEquipment(product, kind, n, false);
    eng::Object* button = product->try_find("Button");
    ClearClicks(button);
    // Cards are numbered from 1 in the window, but the handlers take the product index from 0;
    // `OnClickBuyItem` adds the 1 again to find the card.
    if (ProcessButtonClickPart* click = Click()) click->AddOnClickEventMono(*this, button, "OnClickBuyItem", 2, n - 1);
  }
}

// Shows the balance of the goods this shop is paid in. Both the battle's item store and the
// external shop use it, so `panel` must offer the same child names in both windows.
void BattleFieldLegendDungeon::StoreHeader(eng::Object* panel, int32_t type) {
  const int32_t goods = PriceGoods(type);
  const auto* content = LivePart<ProcessButtonContentPart>();
  const int64_t held = content != nullptr && goods != 0 ? content->getintdatacountbygoodstype(std::to_string(goods)) : 0;
  ui::SetLabelAt(panel, "CurrentDia", UtilHelpers::ToPrice(held));
  ui::SetLabelAt(panel, "Label", Formatted("BTF_TEXT_0024", {GoodsCell(goods, Goods::name)}));
  ui::SetSpriteAt(panel, "CurrentDia/Goods", GoodsCell(goods, Goods::icon));
}

// Fills one equipment card. `n` must be 1 to 3, because it indexes the three sell columns without
// a check; both callers loop over exactly that range. The cards differ between the shops from
// `State3` on, which is why `external` splits the end.
void BattleFieldLegendDungeon::DrawEquipment(eng::Object* product, int32_t type, int32_t n, bool external) {
  static constexpr std::array<Dungeon, 3> kSell{Dungeon::SellItem1, Dungeon::SellItem2, Dungeon::SellItem3};
  const int32_t item = net::Int32Or(GDM::LegendGirlDungeon(type, kSell[static_cast<size_t>(n - 1)]));
  const auto cell = [item](Item c) { return std::string(GDM::itemTemplate(item, c)); };
  ui::SetLabelAt(product, "name", GDM::GetItemTemplateTextData(item, Idx(Item::name)));
  ui::SetLabelAt(product, "desc", GDM::GetLegendGirlDungeonTextData(type, Idx(Dungeon::ItemDesc)));
  const StatColumns stat = StatOf(cell(Item::type));
  const std::string statText = ui::Text(stat.key);
  const std::string group = GroupPointText(cell(Item::SOptionGirlGroup));
  ui::SetLabelAt(product, "State1", fmt::format("{} + {}", statText, cell(stat.flat)));
  ui::SetLabelAt(product, "State2", fmt::format("{} + {}%", statText, cell(stat.rate)));
  const std::string goods = cell(Item::pricetype);
  ui::SetSpriteAt(product, "price/Icon", UtilHelpers::GetGoodsIcon(goods));
  ui::SetLabelAt(product, "price/Label", UtilHelpers::GetGoodsName(goods));
  // The bonus grows with the number of pieces worn: a rate of 5 gives 5%, 10% and 15% on the three
  // set lines. The 64-bit type keeps the multiplication from overflowing for large cells.
  const int64_t rate = net::Int32Or(cell(Item::SOptionAddStatRate));
  for (int32_t s = 1; s <= 3; ++s) {
    ui::SetLabelAt(product, "Set" + std::to_string(s), fmt::format("{} + {}%", group, rate * s));
  }
  // The card in the battle shows the group bonus of a single piece and the price with a Korean
  // counting word, then stops; the passive skills are shown by the external shop alone.
  if (!external) {
    ui::SetLabelAt(product, "State3", fmt::format("{} + {}%", group, cell(Item::SOptionAddStatRate)));
    ui::SetLabelAt(product, "price", Price(cell(Item::pricevalue)) + "개");
    return;
  }
  const auto passive = [&](Item name, Item skill) {
    // Skill values are kept in hundredths of a percent, so 250 is shown as 2.5%.
    const double value = PlayerinfoCombat::GetSkillValue(net::Int32Or(cell(skill)), 1) * 0.01;
    return fmt::format("{} + {}%", ui::Text(cell(name)), value);
  };
  ui::SetLabelAt(product, "State3", passive(Item::passiveName, Item::addSkillIndex));
  ui::SetLabelAt(product, "State4", passive(Item::passiveName2, Item::addSkillIndex2));
  ui::SetLabelAt(product, "price", Formatted("BTF_TEXT_0025", {Price(cell(Item::pricevalue))}));
}

// --- The external shop ---------------------------------------------------------------------

void BattleFieldLegendDungeon::OpenItemStore(int32_t dungeonIndex) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  // The number ends up in the name of the window's prefab and in the table lookups, so it is
  // checked before either is used.
  if (dungeonIndex < 1 || dungeonIndex > 9) {
    // The number names a template: nothing outside the dungeon kinds is opened.
    eng::log_warning("the legend dungeon store of kind {} does not exist", dungeonIndex);
    return;
  }
  // A window that is still alive is filled again instead of being loaded a second time.
  if (!DungeonStoreObj.alive()) {
    // The training kinds sell their base kind's equipment, in its window (as in the battle).
    const int32_t window = legend::EffectRootNumber(dungeonIndex);
    DungeonStoreObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("LegendGirlDungeon/ItemStore" + std::to_string(window));
  }
  eng::Object* window = DungeonStoreObj.get();
  if (window == nullptr) return;
  // Remembered for `OnClickBuyExternalShopItem`, which is not given the dungeon when its button is
  // pressed. The requested kind is kept here, even for a training kind that uses its base kind's
  // window.
  ExternalShopDungeonType = static_cast<Type>(dungeonIndex);
  ui::SetLabelAt(window, "TabName",
                 Formatted("BTF_TEXT_0022", {GDM::GetLegendGirlDungeonTextData(dungeonIndex, Idx(Dungeon::Title))}));
  StoreHeader(window, dungeonIndex);
  eng::Object* close = window->try_find("Close");
  ClearClicks(close);
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  click.AddOnClickEventMono(*this, close, "OnClickCloseExternalShop");
  BackKeyManager::SetBackKeyAction(close);
  for (int32_t n = 1; n <= 3; ++n) {
    eng::Object* product = window->try_find("Grid/Product" + std::to_string(n));
    if (product == nullptr) continue;
    DrawEquipment(product, dungeonIndex, n, true);
    eng::Object* button = product->try_find("Button");
    ClearClicks(button);
    // The 2 is the item store's number, the same one the battle's equipment buttons pass on.
    click.AddOnClickEventMono(*this, button, "OnClickBuyExternalShopItem", 2, n - 1);
  }
}

void BattleFieldLegendDungeon::OnClickCloseExternalShop() {
  Play(SoundType::SE_ButtonClick);
  // The window belongs to the world map's side, so closing it is handed to the link above the
  // battle.
  if (ProcessButton* ui = LiveProcessButton()) LinksAboveBattle().OnClickCloseExternalShop(*ui);
}

// --- Buying --------------------------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickBuyItem(int32_t Type, int32_t Item) {
  Play(SoundType::SE_ButtonClick);
  const std::string index = std::to_string(Item);
  // The index starts at 0 and the cards at 1, so item 0 plays the effect of Product1.
  PressEffect(DungeonObj.get(),
              fmt::format("{}/Grid/Product{}/Button/PressFX", Type == 1 ? "EventStore" : "ItemStore", Item + 1));
  const std::string dungeon = std::to_string(Idx(DungeonType));
  if (Type == 1) {
    if (ProcessButton* ui = LiveProcessButton()) {
      // A ticked product goes out as the request for marked items and an unticked one as the
      // single-item request. Both carry just the index of the pressed product, so the other marks
      // are not bought along with it.
      const bool marked = std::find(BuyItemCheckIndex.begin(), BuyItemCheckIndex.end(), index) != BuyItemCheckIndex.end();
      PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(
          marked ? Totalpacket_type::LegendDungeonBuyAllitem : Totalpacket_type::LegendDungeonBuyAttackItem, dungeon, "1",
          index, false);
    }
  } else if (Type == 2) {
    // Equipment is not bought at once like the attack items: the popup asks first. For dungeon 3
    // and the first product the text is "3,2,0".
    AskBuy(Ask::LegendDungeonBuyItem, dungeon + ",2," + index, 0);
  }
}

void BattleFieldLegendDungeon::OnClickBuyExternalShopItem(int32_t Type, int32_t Item) {
  Play(SoundType::SE_ButtonClick);
  PressEffect(DungeonStoreObj.get(), fmt::format("Grid/Product{}/Button/PressFX", Item + 1));
  // Same layout as in the battle, dungeon, shop and product, but with the type remembered by
  // `OpenItemStore`: dungeon 5 and the second product give "5,2,1".
  AskBuy(Ask::LegendDungeonBuyItemExternalShop,
         fmt::format("{},{},{}", Idx(ExternalShopDungeonType), Type, Item), 0);
}

void BattleFieldLegendDungeon::OnClickCheckItem(eng::ui::ObjectRef obj, int32_t Item) {
  // Put through the same filter as the stored marks, so an index outside 0 to 3 reaches neither
  // the settings nor a request.
  const std::optional<std::string> index = ProductNumber(std::to_string(Item));
  eng::Object* product = obj.get();
  if (!index || product == nullptr) return;
  eng::Object* mark = product->try_find("Button/CheckBG/CheckOn");
  // What the player sees decides the direction of the switch: a visible mark is taken off, a
  // hidden one is set.
  const bool on = mark != nullptr && mark->active_self();
  ui::SetActive(mark, !on);
  // Removing before adding keeps each product in the list at most once; a product ticked again
  // moves to the end.
  BuyItemCheckIndex.remove(*index);
  if (!on) BuyItemCheckIndex.push_back(*index);
  // Written at every tick, not when the shop closes. If the write fails, the mark still holds for
  // this session and only a warning is logged.
  if (GamePlatform::settings != nullptr && !GamePlatform::settings->set_text(Key(), CheckedItemsText())) {
    eng::log_warning("the legend dungeon's store marks were not stored");
  }
}

// The popup gets no product list; `OnClickBuyAllitemOK` builds it from the marks when it runs.
void BattleFieldLegendDungeon::OnClickBuyAllitem() { AskBuy(Ask::LegendDungeonBuyAllitem, "", 0.2f); }

void BattleFieldLegendDungeon::OnClickBuyAllitemOK() {
  // The press effect plays on all four cards, whichever are marked, and also when the purchase is
  // then turned down.
  for (int32_t n = 1; n <= 4; ++n) PressEffect(DungeonObj.get(), fmt::format("EventStore/Grid/Product{}/Button/PressFX", n));
  // Without a mark the list would be empty, so the player is told to tick a box and nothing is
  // sent.
  if (BuyItemCheckIndex.empty()) {
    if (auto* messages = LivePart<ProcessButtonMessagePart>()) {
      messages->MessageBox_TextKey(false, "", "GM_FAIL", "PB_TEXT_SELECTCHECKBOX", "main");
    }
    return;
  }
  if (ProcessButton* ui = LiveProcessButton()) {
    // One request covers all marks: with products 0 and 2 ticked it carries "0#2#".
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(Totalpacket_type::LegendDungeonBuyAllitem,
                                                           std::to_string(Idx(DungeonType)), "1", CheckedItemsText(), false);
  }
}
