// The player's information screen: portrait, profile, equipment slots, stat totals and the
// title emblems, all drawn from the player state when the screen opens.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/lobby/process_button_supply_part.h"
#include "game/net/game_manager_access.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/supply_stat_sums.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Item = GameDataManager::itemTemplate_;
using Emblem = GameDataManager::ExpireEmblem_;
using GDM = GameDataManager;

// A main girl index above this offset means a girl in costume, and the rest is her index among the
// costumed girls: 100000012 stands for number 12.
constexpr int64_t kCostumeOffset = 100'000'000;

// GetOverNumString takes a whole number and a fraction side by side, and each overload passes 0
// for the one it does not use. Callers need an int64_t or a double: an int32_t converts equally
// well to both and does not compile.
std::string Number(int64_t value) { return ProcessButtonHelpersPart::GetOverNumString(value, 0, "N0"); }
std::string Number(double value) { return ProcessButtonHelpersPart::GetOverNumString(0, value, "N0"); }

void ClearClicks(eng::Object* button) {
  if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
}

// Chooses among three pictures. Without a main girl (index 0 or less) it shows an NPC picture in
// the silhouette colour. Otherwise the index leads to either a plain or a costumed girl, whose
// template ID is read from the matching list.
void DrawPortrait(eng::Object& screen, const playerinfo& player) {
  eng::Object* picture = screen.find("Character/Girl");
  if (picture == nullptr) return;
  const int64_t index = player.Data_int[Int::maingirlindex];
  if (index <= 0) {
    const AssetRef npc = ResourceLoader::Load_NPC("FriendNPC_1");
    const auto image = npc != nullptr ? npc->texture() : nullptr;
    if (auto* texture = picture->get<eng::ui::Texture>()) {
      // When the NPC picture cannot be loaded, its name is still set, so the widget does not keep
      // the texture of its template.
      texture->set_texture_name(image != nullptr ? image->name : "FriendNPC_1");
      texture->set_color(Util::SetupSilhouette(player, false));
    }
    return;
  }
  const bool costumed = index > kCostumeOffset;
  const int32_t owned = menus::Int32Or(costumed ? index - kCostumeOffset : index, 0);
  const std::string id = costumed ? player.GetmemoryGirlinfo(owned, GDM::somegirlTemplate_::ID)
                                  : player.GetGirlinfo(owned, GDM::somegirlTemplate_::ID);
  // An ID that is empty, "0" or not a number falls back to girl 30, so the portrait always has a
  // girl to show.
  const int32_t girl = id.empty() || id == "0" ? 30 : net::Int32Or(id, 30);
  const int32_t costume = costumed ? player.GetEquipCostume(owned) : 0;
  if (auto* setter = picture->get<SetGirlTexture>()) {
    setter->SetTexture(girl, costume, true);
  } else {
    eng::log_error("ProcessButton: \"Character/Girl\" of the information screen has no SetGirlTexture");
  }
}

void DrawProfile(eng::Object& screen, const playerinfo& player) {
  const int64_t level = player.Data_int[Int::lv];
  ui::SetLabelAt(&screen, "Mystatus/Id", player.Data_string[Str::nickname]);
  ui::SetSpriteAt(&screen, "Mystatus/VipGradeSprite",
                  "LabelVip" + std::to_string(player.Data_int[Int::vipTotalcrystallastgrade]));
  std::string next = "-";
  // The need comes from the row of the next level, so level 41 reads row 42. Level 200 is the last
  // one and shows "-" instead.
  if (level != 200) {
    int64_t need = 0;
    codec::ParseInt64(GDM::leveltable(menus::Int32Or(level + 1, -1), GDM::leveltable_::needvalue), need);
    next = Number(need);
  }
  ui::SetLabelAt(&screen, "Mystatus/LEVELUP/LevelUpEXP", next);
  ui::SetLabelAt(&screen, "Mystatus/LEVELUP/AbilityText", TextManager::Instance().GetString("UI_MyInformation_Allability"));
  ui::SetLabelAt(&screen, "Mystatus/LEVELUP/LevelUp", TextManager::Instance().GetString("UI_MyInformation_NextLevel"));
  ui::SetLabelAt(&screen, "Mystatus/LV", TextManager::Instance().GetString("PB_TEXT_LEVEL") + " : ");
  ui::SetLabelAt(&screen, "Mystatus/LVText", std::to_string(level));
}

// Draws a slot without an item as either open or locked. The old click handlers go first, and just
// the locked slot gets a new one, so pressing an open empty slot does nothing.
void DrawEmptySlot(ProcessButton& ui, eng::Object& slot, int32_t i, const playerinfo& player) {
  ClearClicks(&slot);
  const std::string& open = player.Data_string[Str::binary_slotopen];
  const auto at = static_cast<std::size_t>(i - 1);
  // The text holds one character per slot: with "110000" the slots 1 and 2 are open. A slot beyond
  // the end of a shorter text counts as locked.
  if (at < open.size() && open[at] == '1') {
    ui::ShowAt(&slot, "needlevel", false);
    ui::ShowAt(&slot, "lock", false);
  } else {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(&slot, "askpopupcheck", eng::ui::Arg{}, ProcessButtonConfirmPart::eAskType::openslotindex, std::string());
    ui::ShowAt(&slot, "lock", true);
    ui::ShowAt(&slot, "needlevel", true);
    if (i >= 4) {
      // The needed levels of the slots 4, 5 and 6 lie in value1, value2 and value3, so slot 5
      // reads value2. This relies on those columns following one another in the enum.
      const auto column = static_cast<GDM::systemdataTemplate_>(static_cast<int32_t>(GDM::systemdataTemplate_::value1) + i - 4);
      ui::SetLabelAt(&slot, "needlevel",
                     "Lv " + std::string(GDM::systemdataTemplate(GDM::systemdataid::itemslotneedlevel, column)));
    }
  }
  ui::ShowAt(&slot, "level", false);
  ui::SetLabelAt(&slot, "name", "");
  if (auto* border = slot.find<eng::ui::Sprite>("Border")) border->set_color({0.255f, 0.255f, 0.255f, 1});
  ui::SetSpriteAt(&slot, "Icon", "Slot");
  ui::ShowAt(&slot, "BreakStar", false);
}

// Draws a slot from the item's inventory record and its template row. The level comes from the
// record because it belongs to the player's own piece; the icon, the grade and the big type come
// from the template.
void DrawFilledSlot(ProcessButton& ui, eng::Object& slot, const playerinfo::ItemRecord& item) {
  const int32_t id = item[playerinfo::ST_Inventory_items::id];
  const int32_t level = item[playerinfo::ST_Inventory_items::level];
  const std::string_view bigtypeText = GDM::itemTemplate(id, Item::bigtype);
  const int32_t bigtype = net::Int32Or(bigtypeText);
  // The icon names a sprite of the item atlas; loading it makes the atlas ready to draw.
  ResourceLoader::Load_Atlas("item");
  if (auto* icon = slot.find<eng::ui::Sprite>("Icon")) {
    icon->set_atlas("item");
    icon->set_sprite_name(std::string(GDM::itemTemplate(id, Item::profile_src)));
  }
  if (auto* label = slot.find<eng::ui::Label>("level")) {
    // The level shows from 2 upward as "+2"; at level 1 the label is hidden and its text is left
    // alone.
    label->object().set_active(level >= 2);
    if (level >= 2) {
      label->set_text("+" + std::to_string(level));
      label->set_color(Util::GetitemLevelcolorbyBigtype(bigtype));
    }
  }
  // The numbers of the borders do not follow the big types: 6 lights Tier5, 7 lights Tier4 and 17
  // lights Tier8. A type outside these three gets none of them.
  ui::ShowAt(&slot, "ItemBorder/Tier5", bigtypeText == "6");
  ui::ShowAt(&slot, "ItemBorder/Tier4", bigtypeText == "7");
  ui::ShowAt(&slot, "ItemBorder/Tier8", bigtypeText == "17");
  const bool broken = bigtype >= 8 && bigtype <= 16;
  ui::ShowAt(&slot, "BreakStar", broken);
  // The big types 8 to 16 map to the star sprites 0 to 8, so type 10 uses "11star1_Star2".
  if (broken) ui::SetSpriteAt(&slot, "BreakStar", "11star1_Star" + std::to_string(bigtype - 8));
  ui::ShowAt(&slot, "lock", false);
  ui::ShowAt(&slot, "needlevel", false);
  if (auto* border = slot.find<eng::ui::Sprite>("Border")) {
    border->set_color(Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(id, Item::grade))));
  }
  ClearClicks(&slot);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(&slot, "OpenItemDetailPopup", std::to_string(id));
}

// Fills the six equipment slots. What both kinds of slot share is set first: the tier borders are
// hidden here because DrawEmptySlot does not touch them.
void DrawSlots(ProcessButton& ui, eng::Object& screen, const playerinfo& player) {
  for (int32_t i = 1; i <= 6; ++i) {
    eng::Object* slot = screen.find(fmt::format("MyItem/Grid/itemslot_items_{}", i));
    if (slot == nullptr) continue;
    ui::ShowAt(slot, "name", false);
    ui::ShowAt(slot, "ItemBorder", true);
    for (const char* tier : {"ItemBorder/Tier4", "ItemBorder/Tier5", "ItemBorder/Tier8"}) ui::ShowAt(slot, tier, false);
    ui::ShowAt(slot, "Icon", true);
    // Relies on the six slot fields following itemslot_1 in the enum. The value is the key of an
    // inventory record, and 0 or less means the slot is empty.
    const int64_t key = player.Data_int[static_cast<Int>(static_cast<int32_t>(Int::itemslot_1) + i - 1)];
    if (key <= 0) {
      DrawEmptySlot(ui, *slot, i, player);
      continue;
    }
    // The key is stored in 64 bits and the inventory is searched by 32. The range is tested before
    // the cast, as a key that is too large would be cut down and could match a different item.
    const auto it = key <= INT32_MAX ? player.inventory_item.find(static_cast<int32_t>(key)) : player.inventory_item.end();
    if (it == player.inventory_item.end()) {
      eng::log_warning("ProcessButton: slot {} holds item {}, which the inventory lacks", i, key);
      continue;
    }
    DrawFilledSlot(ui, *slot, it->second);
  }
}

// Picks the title in a fixed order: the current emblem, then the expiring one, then the class of
// the player's level. With a current emblem 3 and an expiring emblem 7, it shows "Emblem3".
void DrawTitleEmblem(eng::Object& screen, const playerinfo& player) {
  const int64_t current = player.Data_int[Int::currentEmblem];
  const int64_t expiring = player.Data_int[Int::currentExpireEmblem];
  if (current >= 1 || expiring >= 1) {
    ui::SetSpriteAt(&screen, "Mystatus/TitleEmblem", "Emblem" + std::to_string(current >= 1 ? current : expiring));
    return;
  }
  const int64_t level = player.Data_int[Int::lv];
  for (int32_t row = 1; row <= 9; ++row) {
    int64_t low = 0, high = 0;
    // A row whose limits are not numbers is passed over, so one bad row does not keep the later
    // ones from being tried.
    if (!codec::ParseInt64(GDM::LVgradetable(row, GDM::LVgradetable_::minlevel), low) ||
        !codec::ParseInt64(GDM::LVgradetable(row, GDM::LVgradetable_::maxlevel), high)) {
      continue;
    }
    // The upper limit does not belong to the class: with a row from 10 to 20, level 20 goes on to
    // the next row. If no row fits, the sprite stays as the template has it.
    if (low <= level && level < high) {
      ui::SetSpriteAt(&screen, "Mystatus/TitleEmblem",
                      "Class" + std::string(GDM::LVgradetable(row, GDM::LVgradetable_::grade)));
      return;
    }
  }
}

void DrawStats(eng::Object& screen, playerinfo& player) {
  const SupplyStatSums sums = GatherSupplyStatSums(player);
  // Adds the gathered sum to the player's own stat and raises both by the rate in percent: (100 +
  // 50) * ((20 + 100) / 100) = 180. A rate of 0 leaves the sum as it is.
  const auto score = [](double sum, int64_t own, double rate) {
    return (sum + static_cast<double>(own)) * ((rate + 100) / 100);
  };
  const double wealth = score(sums.rich, player.Data_int[Int::stat_rich], sums.richRate);
  const double sense = score(sums.manner, player.Data_int[Int::stat_manner], sums.mannerRate);
  const double ganzi = score(sums.sexy, player.Data_int[Int::stat_sexy], sums.sexyRate);
  ui::SetLabelAt(&screen, "Mystatus/Ability/Wealth/WealthScore", Number(wealth));
  ui::SetLabelAt(&screen, "Mystatus/Ability/Sense/SenseScore", Number(sense));
  ui::SetLabelAt(&screen, "Mystatus/Ability/Ganzi/GanziScore", Number(ganzi));
  ui::SetLabelAt(&screen, "Mystatus/Ability/Wealth/WealthPlusScore", fmt::format("(+{}%)", sums.richRate));
  ui::SetLabelAt(&screen, "Mystatus/Ability/Sense/SemsePlusScore", fmt::format("(+{}%)", sums.mannerRate));
  ui::SetLabelAt(&screen, "Mystatus/Ability/Ganzi/GanziPlusScore", fmt::format("(+{}%)", sums.sexyRate));
  // The total is formed from the scores themselves and not from the texts shown above it.
  ui::SetLabelAt(&screen, "Mystatus/PowerScore", Number(wealth + sense + ganzi));
  ui::SetLabelAt(&screen, "Mystatus/LVText", std::to_string(player.Data_int[Int::lv]));
}

// One line of the emblem list, gathered before anything is drawn so that the list can be sorted
// first.
struct ListedEmblem {
  int32_t index;
  bool owned;
  int32_t sort;
  std::string icon;
};

// Rebuilds the emblem list in three steps: empty the grid, gather and sort the rows to show, then
// create one item for each of them.
void DrawEmblemList(ProcessButton& ui, eng::Object& screen, const playerinfo& player) {
  eng::Object* grid = screen.find("TItleEmblemScrollView/Grid");
  if (grid == nullptr) return;
  // The children are collected before the first one is destroyed, so that the loop does not depend
  // on how the grid's count and positions change along the way.
  std::vector<eng::Object*> old;
  for (std::size_t i = 0; i < grid->child_count(); ++i) old.push_back(grid->child(i));
  for (eng::Object* child : old) child->destroy();
  std::vector<ListedEmblem> listed;
  for (int32_t row = 1; row < GDM::emblemexpire.Rows(); ++row) {
    const std::string_view indexText = GDM::emblemexpire(row, Emblem::index);
    // A row without an index is passed over silently as blank, while one with unreadable text is
    // logged.
    if (indexText.empty()) continue;
    int32_t index = 0;
    if (!codec::ParseInt32(indexText, index)) {
      eng::log_warning("ProcessButton: emblem row {} has the index \"{}\", not a number; it is not listed", row, indexText);
      continue;
    }
    const bool owned = player.IsExistEmblem(index);
    // A row marked "0" in this column stays out of the list until the player owns the emblem.
    // Other emblems are listed either way, and those not owned get the cover.
    if (GDM::emblemexpire(row, Emblem::ininven) == "0" && !owned) continue;
    listed.push_back({index, owned, net::Int32Or(GDM::emblemexpire(row, Emblem::sort)),
                      std::string(GDM::emblemexpire(row, Emblem::icon))});
  }
  // Owned emblems come first, and within each group the lower sort value: an owned one with sort 9
  // stands before a missing one with sort 1. The stable sort keeps equal entries in table order.
  std::stable_sort(listed.begin(), listed.end(), [](const ListedEmblem& a, const ListedEmblem& b) {
    return a.owned != b.owned ? a.owned : a.sort < b.sort;
  });
  for (const ListedEmblem& emblem : listed) {
    eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("mainUI/TitleEmblem_Item", grid, false);
    // Every item uses the same template, so once it cannot be built there is no point in trying
    // the rest.
    if (item == nullptr) return;
    if (auto* sprite = item->get<eng::ui::Sprite>()) sprite->set_sprite_name(emblem.icon);
    ui::SetLabelAt(item, "name", GDM::GetExpireEmblemTextData(emblem.index, 1));
    ui::ShowAt(item, "needlevel", false);
    ui::ShowAt(item, "tutorialeffect", false);
    ui::ShowAt(item, "Cover", !emblem.owned);
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(item, "openemblemdetailpopup", std::to_string(emblem.index));
  }
  // The grid is laid out once, after the last item is in, since the items are created without a
  // place of their own.
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

}  // namespace

// Replaces an open information screen with a new one, so two never lie on top of each other, and
// keeps it in myinfoobj. The new screen is returned even when there is no player to draw from; it
// is null when the template could not be built. The draw steps after the checks can therefore rely
// on both.
eng::Object* ProcessButtonSupplyPart::Build_MyInfo(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).myinfoobj.get()) old->destroy();
  PartOf<ProcessButtonScreensPart>(self).myinfoobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("mainUI/MyInformation");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).myinfoobj.get();
  playerinfo* player = menus::Player("the information screen");
  if (screen == nullptr || player == nullptr) return screen;
  eng::Object* close = screen->find("Tab/Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseMyInfo");
  BackKeyManager::SetBackKeyAction(close);
  DrawPortrait(*screen, *player);
  DrawProfile(*screen, *player);
  DrawSlots(self, *screen, *player);
  DrawTitleEmblem(*screen, *player);
  DrawStats(*screen, *player);
  DrawEmblemList(self, *screen, *player);
  return screen;
}
