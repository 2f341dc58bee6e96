// The chaos cube's recipe view: the material slots with the copies a make consumes and their
// fix offers, the result preview, price, rate and discount, the make chain, and the craft's
// result window.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/girls/process_button_girls_part.h"
#include "game/items/chaos_cube_rules.h"
#include "game/items/chaos_cube_view.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/item_choices.h"
#include "game/items/item_screen_kit.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_chaos_cube_results_part.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"

namespace {

using GDM = GameDataManager;
using Group = GDM::ChaosGroup_;
using Offer = chaos_cube::Slot::Offer;
using Ask = ProcessButtonConfirmPart::eAskType;

// The container whose children are the material slots. Its child count also caps how many slots a
// recipe can fill.
constexpr const char* kSlots =
    "CubeFrame/CubeItemMaterialListFrame/CubeItemListBG/CubeItemMaterialScroll/CubeItemMaterialList";

// Copies the table text into a string, so callers can keep it, compare it and pass it on as a
// click argument.
std::string Cell(int32_t row, Group c) { return std::string(GDM::ChaosGroupTemplate(row, c)); }

using item_screens::ClearClicks;
using item_screens::Reposition;

// Accepts null and objects without a widget, so callers can pass the result of a find straight in.
void Tint(eng::Object* obj, eng::ui::Color color) {
  if (obj == nullptr) return;
  if (auto* w = obj->get<eng::ui::Widget>()) w->set_color(color);
}
void Fade(eng::Object* obj, float alpha) {
  if (obj == nullptr) return;
  if (auto* w = obj->get<eng::ui::Widget>()) w->set_alpha(alpha);
}

// Collects the girls a make must not consume, for ResolveSlots to filter on.
chaos_cube::GirlGuards Guards(const GameManager& game) {
  chaos_cube::GirlGuards g;
  // The stored value carries an offset that is removed here: 100000057 gives index 57. An unset 0
  // turns negative and is mapped to 0 below.
  const int64_t main = Player(game).Data_int[playerinfo::ST_characterdata_int::maingirlindex] - 100000000;
  g.mainGirlIndex = main > 0 ? static_cast<int32_t>(main) : 0;
  g.contentJoinIds = PartOf<GameManagerWorldmapPart>(game).ContentJoinGirlList;
  return g;
}

// One slot object drawn from its resolved material; returns whether it is satisfied.
bool DrawSlot(ProcessButton& ui, eng::Object& obj, const chaos_cube::Slot& s, const std::string& particleIndex) {
  // UpdateSubChaosCube hides these children on each slot object before drawing; only objects that
  // receive a slot get them back.
  for (const char* path : {"MaterialCount", "reinforceCount", "IconGirl"}) ui::ShowAt(obj, path, true);
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  if (game != nullptr) {
    game->SetSpriteAndNameForReactionReward(s.goodsKind, s.id, obj.find("IconGirl"), nullptr, &obj, false,
                                            UI_STATE::ChaosCube);
  }
  eng::Object* level = obj.find("reinforceCount");
  // The level is compared as text. Level "1" shows no badge, while "3" shows "+3".
  ui::SetActive(level, s.level != "1");
  ui::SetLabelAt(obj, "reinforceCount", "+" + s.level);
  // Goods 1, 2 and 3 show only the amount needed, such as "500". Everything else shows owned
  // against needed, such as "0 / 1".
  const bool plainGoods = s.goodsKind == "1" || s.goodsKind == "2" || s.goodsKind == "3";
  ui::SetLabelAt(obj, "MaterialCount",
                 plainGoods ? std::to_string(s.need) : std::to_string(s.have) + " / " + std::to_string(s.need));
  eng::Object* count = obj.find("MaterialCount");
  // A short slot is greyed out and, where the rules found a copy that could be made to fit,
  // covered with a button that leads to the fix.
  if (s.have < s.need) {
    Tint(count, Util::GetPriceRed());
    Tint(obj.find("IconGirl"), eng::ui::Color{0.2f, 0.2f, 0.2f, 1.f});
    Fade(level, 0.3f);
    auto& click = PartOf<ProcessButtonClickPart>(ui);
    eng::Object* reinforce = obj.find("Cover/Reinforce/BtnReinforce");
    eng::Object* clear = obj.find("Cover/Equip/BtnClear");
    // Slot objects are reused when the view is redrawn without a rebuild, so both buttons may
    // still carry the click of an earlier offer.
    ClearClicks(reinforce);
    ClearClicks(clear);
    // No copy can be fixed, so the slot stays dark without a cover; the caller has already hidden
    // it.
    if (s.offer == Offer::none) return false;
    const bool equip = s.offer == Offer::unregister;
    ui::ShowAt(obj, "Cover", true);
    ui::ShowAt(obj, "Cover/Reinforce", !equip);
    ui::ShowAt(obj, "Cover/Equip", equip);
    // These names must match the strings in BindHandlers. Unregister uses the Equip cover and its
    // clear button; both upgrade offers share the Reinforce cover.
    const char* opener = s.offer == Offer::upgrade      ? "OpenChaosCubeItemUpgradePopup"
                         : s.offer == Offer::unregister ? "OpenChaosCubeItemUnregisterPopup"
                                                        : "OpenChaosCubeAccessoryUpgradePopup";
    // offerIndex identifies the exact copy the rules picked, so the popup acts on that one and not
    // on another copy with the same id.
    click.AddOnClickEvent(equip ? clear : reinforce, opener, s.offerIndex);
    return false;
  }
  // Undoes the darkening and fading a reused slot object may keep from when its material was still
  // short.
  Tint(count, Util::GetPricewhite());
  Tint(obj.find("IconGirl"), eng::ui::Color{});
  Fade(level, 1.f);
  // Only the slot that took the freshly fixed copy gets the effect and the sound. An empty
  // particleIndex, as in an ordinary draw, highlights nothing.
  if (!particleIndex.empty() && s.chosen == particleIndex) {
    if (eng::Object* effect = obj.find("OnEffect")) {
      effect->set_active(true);
      Util::PlayParticle(*effect);
    }
    SoundManager::Instance().Play(SoundType::SE_RewardPopup);
  }
  return true;
}

// The result preview of the recipe row.
void DrawPreview(ProcessButton& ui, eng::Object& cube, int32_t row) {
  // The recipe's type and makelink together name the result. They choose the icon, the name and
  // the arguments for the detail popup.
  const std::string type = Cell(row, Group::type), m = Cell(row, Group::makelink);
  const int32_t id = net::Int32Or(m, 0);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* button = cube.find("MakeItem/BGMadeItem/BtnMadeItem");
  eng::Object* list = cube.find("MakeItem/MakeItemlLIst");
  // The recipe shown before may have used either of these clicks, so both are dropped before one
  // is attached again.
  ClearClicks(button);
  ClearClicks(list);
  ui::SetActive(list, false);
  ui::ShowAt(cube, "MakeItem/BGMadeItem/IconItem", false);
  ui::ShowAt(cube, "MakeItem/BGMadeItem/IconETC", true);
  ui::ShowAt(cube, "MakeItem/BGMadeItem/IconGirl", false);
  std::string kind, name, icon = "IconETC", iconName;
  // A rate box takes precedence over the type, because the result is random. kind stays empty, so
  // the main button gets no detail click and the list button asks for the possible results
  // instead.
  if (net::Int32Or(Cell(row, Group::rateBox), 0) > 0) {
    name = GDM::GetChaosGroupTemplateTextData(row, 3);
    iconName = "CubeRandomItem";
    ui::SetActive(list, true);
    ui::ShowAt(cube, "MakeItem/MakeItemlLIst/Info", false);
    click.AddOnClickEvent(list, "SendChaosCubeRateList", Cell(row, Group::rateBox));
  } else if (type == "1") {
    kind = "21";
    name = GDM::GetItemTemplateTextData(id, 4);
    icon = "IconItem";
  } else if (type == "3") {
    // For goods the link is itself the goods kind, so no fixed kind code is used as in the other
    // branches.
    kind = m;
    name = GDM::GetGoodsTypeTextData(id, 6);
    iconName = std::string(GDM::goodstype(id, GDM::goodstype_::icon));
  } else if (type == "4") {
    kind = "237";
    name = GDM::GetExpireEmblemTextData(id, 1);
    iconName = std::string(GDM::emblemexpire(id, GDM::ExpireEmblem_::icon));
  } else if (type == "5") {
    kind = "322";
    name = GDM::GetAccessoryTemplateTextData(id, 5);
    icon = "Accessory";
  } else {
    kind = "23";
    name = Util::GetGirlName(m);
    icon = "IconGirl";
  }
  // The click carries the recipe type, not the kind code, since OnClickChaosCubePreview branches
  // on the type.
  if (!kind.empty()) click.AddOnClickEvent(button, "OnClickChaosCubePreview", type, m);
  eng::Object* iconObj = cube.find("MakeItem/BGMadeItem/" + icon);
  ui::SetActive(iconObj, true);
  if (icon == "IconETC" && iconObj != nullptr) {
    if (auto* sprite = iconObj->get<eng::ui::Sprite>()) {
      // The atlas is set before the sprite name. Icon names containing "EmblemGoods" come from the
      // title emblem atlas, all others from the main one.
      sprite->set_atlas(iconName.find("EmblemGoods") != std::string::npos ? "uititleemblem" : "main");
      if (!iconName.empty()) sprite->set_sprite_name(iconName);
    }
  }
  if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
    game->SetSpriteAndNameForReactionReward(kind, m, iconObj, nullptr, nullptr, false, UI_STATE::none);
  }
  ui::SetLabelAt(cube, "MakeItem/MakeItemTitleBG/MakeItemName", name);
  ui::SetLabelAt(cube, "MakeItem/BGMadeItemExplain/MadeItemExplainText", GDM::GetChaosGroupTemplateTextData(row, 13));
  ui::SetLabelAt(cube, "MakeItem/ItemGradeGroup/ItemGradeName", GDM::GetChaosGroupTemplateTextData(row, 12));
}

}  // namespace

// Redraws the whole recipe view in order: the list highlight, the material slots, the preview, the
// price and rate, and last the run button, whose click depends on everything resolved before it.
// strIndex is the link that groups the material rows, mainDate the recipe's table row and
// selectIndex its position in the visible list.
void ProcessButtonChaosCubePart::UpdateSubChaosCube(std::string strIndex, std::string mainDate, std::string selectIndex,
                                                    std::string stdUpdate, std::string particleIndex,
                                                    bool onButtonClick) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* cube = PartOf<ProcessButtonScreensPart>(ui).ChaosCube.get();
  const GameManager* game = LiveGameManager();
  if (onButtonClick) SoundManager::Instance().Play(SoundType::paper01);
  if (cube == nullptr || game == nullptr) return;
  eng::Object* grid = ui::FindAt(cube, "CubeItemList/Scroll View/Grid");
  const size_t rows = grid != nullptr ? grid->child_count() : 0;
  // All highlights are switched off before the index is checked, so an invalid selection leaves
  // none lit.
  for (size_t i = 0; i < rows; ++i) ui::ShowAt(grid->child(i), "CubeMakeOff", false);
  const std::optional<int32_t> selected = net::ReadInt32(selectIndex);
  // Unreadable, negative or too large indexes end the draw here. That includes "-1", the fallback
  // used when no recipe has been remembered.
  if (!selected || *selected < 0 || static_cast<size_t>(*selected) >= rows) return;
  ui::ShowAt(grid->child(static_cast<size_t>(*selected)), "CubeMakeOff", true);
  Reposition(grid);
  const int32_t recipe = net::Int32Or(mainDate, 0);
  // Recipe rows start at 1, so the 0 that unreadable text falls back to is rejected together with
  // rows that have no index.
  if (recipe < 1 || Cell(recipe, Group::index).empty()) {
    return eng::log_warning("chaos cube: no recipe \"{}\" to draw", mainDate);
  }

  eng::Object* parent = ui::FindAt(cube, kSlots);
  if (parent == nullptr) return;
  // The count is taken before the grid is cleared, because it decides how many slot prefabs are
  // created again.
  const size_t n = parent->child_count();
  // "0" asks for fresh slot objects. With any other value the existing ones are reused, which is
  // why the drawing below resets colours, covers and clicks.
  if (stdUpdate == "0") {
    item_screens::ClearGrid(parent);
    for (size_t k = 0; k < n; ++k)
      PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("Cube/CubeMaterial_Item", parent, false);
  }
  // Resolves all slots in one call so that two slots cannot claim the same copy. Units beyond the
  // n slot objects are cut off.
  const std::vector<chaos_cube::Slot> slots =
      chaos_cube::ResolveSlots(Player(*game), strIndex, n, Guards(*game), devicetime::Now(), &chaos_cube::Owned);
  bool canMake = true;
  for (size_t k = 0; k < parent->child_count(); ++k) {
    eng::Object* obj = parent->child(k);
    for (const char* path : {"MaterialCount", "reinforceCount", "IconMaterial", "IconGoods", "IconGirl", "Cover"}) {
      ui::ShowAt(obj, path, false);
    }
    ClearClicks(obj);
    // DrawSlot stands on the left of && on purpose: with the operands swapped, the first short
    // slot would stop the later ones from being drawn.
    if (k < slots.size()) canMake = DrawSlot(ui, *obj, slots[k], particleIndex) && canMake;
  }
  Reposition(parent);
  DrawPreview(ui, *cube, recipe);

  // Price and rate, with the discount entry in force.
  const std::string usetype = Cell(recipe, Group::usetype);
  ui::SetSpriteAt(cube, "BgCubeRun/BtnRunCube/iconBraveryMark",
                  PartOf<ProcessButtonContentPart>(ui).rewardtypename(usetype));
  ui::ShowAt(cube, "BgCubeRun", true);
  const int64_t owned = chaos_cube::Owned(usetype);
  const std::optional<chaos_cube::Discount> discount =
      chaos_cube::DiscountFor(Cell(recipe, Group::type), Cell(recipe, Group::makelink));
  // Keeps the raw entry of the discount in force, and is emptied when there is none so that an
  // earlier recipe's discount does not linger.
  adminCubeDiscountData = discount ? discount->entry : "";
  int64_t price = net::Int64Or(Cell(recipe, Group::useval), 0);
  // The table stores hundredths of a percent: 4550 gives 45, as the integer division drops the
  // rest. A discount's rate is already in whole percent and replaces this value undivided.
  int64_t rate = net::Int64Or(Cell(recipe, Group::rat), 0) / 100;
  ui::ShowAt(cube, "BgCubeRun/CubeEvent", discount.has_value());
  ui::ShowAt(cube, "probabilityText/PercentUp", discount.has_value());
  if (discount) {
    // percent is the share still to be paid, so the label shows its complement: with percent 70
    // the label reads 30 and a price of 1000 becomes 700.
    ui::SetLabelAt(cube, "BgCubeRun/CubeEvent/EventPercent",
                   std::to_string(100 - discount->percent) + TextManager::Instance().GetString("PB_TEXT_CUBEDISCOUNT"));
    price = chaos_cube::DiscountedPrice(price, discount->percent);
    rate = discount->rate;
  }
  Tint(ui::FindAt(cube, "BgCubeRun/BtnRunCube/BraveryMarkCount"),
       price > owned ? Util::GetPriceRed() : Util::GetPricewhite());
  // Payment kinds above 3 show the amount owned beside the price, such as "12 / 20"; kinds 1 to 3
  // show the price alone.
  ui::SetLabelAt(
      cube, "BgCubeRun/BtnRunCube/BraveryMarkCount",
      net::Int32Or(usetype, 0) > 3 ? std::to_string(owned) + " / " + std::to_string(price) : std::to_string(price));
  ui::SetLabelAt(cube, "probabilityText",
                 TextManager::Instance().GetString("PB_CUBE_SUCCESS_RATE") + std::to_string(rate) + " %");
  // Remembers the recipe so that Record_UpdateSubChaosCube can bring the same view back after a
  // material has been fixed.
  chaos_cube::StoreSetting("strindex", strIndex);
  chaos_cube::StoreSetting("mainDate", mainDate);
  chaos_cube::StoreSetting("selectIndex", selectIndex);

  eng::Object* run = ui::FindAt(cube, "BgCubeRun/BtnRunCube");
  ClearClicks(run);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // Both conditions are needed before the material list is attached: every slot filled and the
  // discounted price covered. Otherwise the click goes to askpopupcheck with an empty parameter.
  if (canMake && price <= owned) {
    click.AddOnClickEvent(run, "OnClickSelectChaosCube", mainDate, chaos_cube::MaterialList(slots), selectIndex,
                          std::to_string(price), usetype);
  } else {
    click.AddOnClickEvent(run, "askpopupcheck", eng::ui::ObjectRef(run), Ask::chaosCheck, std::string());
  }
}

void ProcessButtonChaosCubePart::OnClickSelectChaosCube(std::string mainDate, std::string stdSendPacket,
                                                        std::string selectIndex, std::string stdNumber,
                                                        std::string stdItemName) {
  // Joins five fields with commas in a fixed order: recipe row, materials, list position, price,
  // payment kind. An example is "12,4*31&7*2,0,700,2". MaterialList separates its parts with '&'
  // and '*', so its own separators do not disturb the commas.
  const std::string param = mainDate + "," + stdSendPacket + "," + selectIndex + "," + stdNumber + "," + stdItemName;
  PartOf<ProcessButtonConfirmPart>(ControllerOf(*this)).askpopup({}, Ask::chaosCheck, param, true, 0.2f);
}

// Serves both the recipe preview and the rows of the rate list, so the type codes here must agree
// with those that both places attach.
void ProcessButtonChaosCubePart::OnClickChaosCubePreview(std::string type, std::string makelink) {
  ProcessButton& ui = ControllerOf(*this);
  auto& detail = PartOf<ProcessButtonDetailPart>(ui);
  const int32_t id = net::Int32Or(makelink, 0);
  if (type == "1") return detail.OpenItemDetailPopup(makelink);
  if (type == "3") return detail.opengoodsdetailpopup(makelink);
  if (type == "4") return detail.openemblemdetailpopup(makelink);
  if (type == "5") return item_choices::OpenAccessoryDetailPopup(ui, makelink, 0);
  // Any type not handled above is treated as a girl. The id comes from her table row, or is the
  // link itself when the row gives no readable id.
  PartOf<ProcessButtonGirlsPart>(ui).ClickGirlDetail(
      net::Int32Or(GDM::somegirlTemplate(id, GDM::somegirlTemplate_::ID), id), 0, UI_STATE::ChaosCube, "", "");
}

void ProcessButtonChaosCubeResultsPart::SendChaosCubeRateList(std::string rateBox) {
  // Only sends the request. The list opens later, when Header_GetRateBoxList receives a successful
  // answer.
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket3(Totalpacket_type::GetRateBoxList, rateBox, "", "", true);
}

// Shows the result window for a crafted item. itemindex is the key in the inventory, not the
// item's table id, so the item must have been added to the inventory before this is called.
void ProcessButtonChaosCubeResultsPart::ChaosCubeMake(int32_t itemindex) {
  ProcessButton& ui = ControllerOf(*this);
  auto& growth = PartOf<ProcessButtonItemGrowthPart>(ui);
  if (eng::Object* open = PartOf<ProcessButtonScreensPart>(ui).itemupgradeobj.get()) open->destroy();
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(UI_STATE::none);
  const playerinfo* game = Player();
  // Without a player there is no map to search, so a default iterator fills the place. The test
  // below checks game first and therefore never compares that iterator.
  const auto found = game != nullptr ? game->inventory_item.find(itemindex)
                                     : decltype(game->inventory_item)::const_iterator{};
  if (game == nullptr || found == game->inventory_item.end()) {
    return eng::log_warning("chaos cube: the made item {} is not in the inventory", itemindex);
  }
  using Item = GDM::itemTemplate_;
  const int32_t id = found->second[playerinfo::ST_Inventory_items::id];
  const int32_t level = found->second[playerinfo::ST_Inventory_items::level];
  const std::string grade(GDM::itemTemplate(id, Item::grade));
  if (GDM::itemTemplate(id, Item::ID).empty())
    return eng::log_warning("chaos cube: no item row {} for the made item", id);
  // Grade 5 results get no window, although the upgrade screen has already been closed and the
  // tutorial effect updated by then.
  if (grade == "5") return;
  // A new result ends the window still open from the last one.
  if (growth.routineItemUpgrade.running()) AsBehaviour(ui).stop_routine(growth.routineItemUpgrade);
  growth.routineItemUpgrade = {};
  if (eng::Object* old = growth.evolutionafterobj.get()) old->destroy();
  // Grade 7 has its own window prefab. Both prefabs are filled through the same child paths, so a
  // renamed child has to change in both.
  eng::Object* window =
      PartOf<ProcessButtonCorePart>(ui).GetPrefabs(grade == "7" ? "mainUI/SpecialItemUpWindow" : "mainUI/ItemUpWindow");
  if (window == nullptr) return;
  // The handle is stored so that the next result can find this window and destroy it.
  growth.evolutionafterobj = window->handle();
  const auto cell = [id](Item c) { return std::string(GDM::itemTemplate(id, c)); };
  const std::pair<Item, Item> stats[] = {
      {Item::rich, Item::richrate}, {Item::manner, Item::mannerrate}, {Item::sexy, Item::sexyrate}};
  // Table entry i fills the object numbered i + 1, so State1 to State3 show rich, manner and sexy,
  // each as a flat bonus and a percentage.
  for (int i = 0; i < 3; ++i) {
    const std::string state = "Container/State" + std::to_string(i + 1) + "/";
    ui::SetLabelAt(window, state + "BonusStat1", "+" + cell(stats[i].first));
    ui::SetLabelAt(window, state + "BonusStat2", "+" + cell(stats[i].second) + "%");
  }
  ui::SetSpriteAt(window, "ItemUpgrade/Item/Item", cell(Item::profile_src));
  ui::SetLabelAt(window, "ItemUpgrade/Item/name", GDM::GetItemTemplateTextData(id, 4));
  ui::ShowAt(window, "ItemUpgrade/Item/level", level > 1);
  ui::SetLabelAt(window, "ItemUpgrade/Item/level", "+" + std::to_string(level));
  Tint(ui::FindAt(window, "ItemUpgrade/Item/Border"), Util::Getitemcolorbygrade(net::Int32Or(grade, 0)));
  // The close button sits inside Container, so while that is hidden the skip button shown below is
  // the way on.
  ui::ShowAt(window, "Container", false);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(ui::FindAt(window, "Container/Close/base"), "closeitemupgradewindow",
                        eng::ui::ObjectRef(window));
  ui::ShowAt(window, "P_Evolve_01/SkipButton", true);
  click.AddOnClickEvent(ui::FindAt(window, "P_Evolve_01/SkipButton"), "SkipItemUpgrade", grade == "7");
  // Started after the window is filled and its handle stored. The returned routine is kept because
  // the next result must be able to stop it.
  growth.routineItemUpgrade = AsBehaviour(ui).start_routine(growth.RoutineUpgradeItem());
  SoundManager::Instance().Play(SoundType::SE_ItemEvolution);
}

// Kind 260: the remembered recipe redrawn with the fixed material (the record's Data)
// highlighted.
RecordResult GameManagerItemsPart::Record_UpdateSubChaosCube(const DataRecord& record) {
  using chaos_cube::Setting;
  // The settings are the ones UpdateSubChaosCube stored on its last complete draw, with "-1"
  // standing in for a value never stored. The record's data goes last, as the index of the copy to
  // highlight.
  return replies::Call(record, &ProcessButtonChaosCubePart::UpdateMainChaosCube, "", "", "", false,
                       Setting("strindex", "-1"), Setting("mainDate", "-1"), Setting("selectIndex", "-1"),
                       std::string(record.Data));
}
