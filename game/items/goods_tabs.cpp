// The treasure, illustration and title tabs of the inventory window and their slots: the
// lists, the selection panels and the use buttons.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/goods_lists.h"
#include "game/items/item_choices.h"
#include "game/items/memory_kit.h"
#include "game/items/process_button_inventory_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using Str = playerinfo::ST_characterdata_string;
using memory_kit::Cleared;
using memory_kit::ClearPressTint;
using memory_kit::Num;
using ui::FindAt;
using ui::SetActive;
using ui::ShowAt;
using Callback = void (GameManagerInventoryPart::*)(eng::Object&, int32_t);

// Window paths under the property root; the list, the panel and the buttons are looked up by
// appending to them.
constexpr const char* kTreasure = "treasure/treasureWindow";
constexpr const char* kIllustration = "illustration/illustrationWindow";
constexpr const char* kTitle = "Title/TitleWindow";
// The piece row and the loose-piece id must equal the constants of the same names in
// goods_lists.cpp, which builds the lists these slots draw.
constexpr int32_t kEmblemPieceRow = 69;
constexpr int32_t kEmblemGoods = 237;
constexpr int32_t kLoosePieces = 190;

// Null while the property window does not exist; the tab builds then stop after rebuilding their
// lists.
eng::Object* PropertyRoot(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui)
      .MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)]
      .get();
}

// Finds the wrapper on the `ProductList` child of the scroll view and hands it that scroll view on
// each call, before the caller spawns or scrolls. Null when the list or its wrapper is missing,
// and the builds then skip the slots.
ScrollWrapper* ListOf(eng::Object* root, const std::string& window, const char* view) {
  eng::Object* scroll = FindAt(root, window + "/" + view);
  eng::Object* list = FindAt(scroll, "ProductList");
  auto* wrapper = list != nullptr ? list->get<ScrollWrapper>() : nullptr;
  if (wrapper != nullptr && scroll != nullptr) wrapper->ScrollView(scroll->get<eng::ui::ScrollView>());
  return wrapper;
}

// A drag on a slot stops moving its list while the slot redraws and moves it again after,
// whatever it did before; the slot's press tint goes.
class SlotRedraw {
 public:
  explicit SlotRedraw(eng::Object& slot) {
    if (auto* drag = slot.get<eng::ui::DragScrollView>()) {
      // The handle, not the raw pointer, is kept for the destructor, so a drag component destroyed
      // during the redraw is not touched afterwards.
      m_drag = drag;
      drag->set_enabled(false);
    }
    ClearPressTint(&slot);
  }
  ~SlotRedraw() {
    if (eng::ui::DragScrollView* drag = m_drag.get()) drag->set_enabled(true);
  }
  // A copy would enable the drag when it is destroyed, while the first guard's redraw is still
  // running.
  SlotRedraw(const SlotRedraw&) = delete;
  SlotRedraw& operator=(const SlotRedraw&) = delete;

 private:
  eng::Handle<eng::ui::DragScrollView> m_drag;
};

// Spawns the slots on the first build, redraws them after; the callbacks reach the game
// manager through a handle, so a slot outliving it draws nothing.
void ShowList(ProcessButton& ui, GameManager& game, ScrollWrapper& wrapper, const char* prefab, size_t size,
              Callback refresh, Callback click) {
  const auto count = static_cast<int32_t>(size);
  // No slots yet means the first build. The callbacks are bound only here, so a list keeps the
  // refresh and click methods of that build, and later calls only change its size and redraw it.
  if (wrapper.ItemSize() == 0) {
    const eng::Handle<GameManager> owner = HandleOf(game);
    // The handle and the method pointer are captured by value because the callback runs long after
    // this call returns; the part is looked up anew each time.
    wrapper.SetRefreshCallback([owner, refresh](eng::Object& row, int32_t at) {
      if (auto* inventory = PartOf<GameManagerInventoryPart>(owner)) (inventory->*refresh)(row, at);
    });
    wrapper.SetClickCallback([owner, click](eng::Object& row, int32_t at) {
      if (auto* inventory = PartOf<GameManagerInventoryPart>(owner)) (inventory->*click)(row, at);
    });
    wrapper.SpawnNewList(PartOf<ProcessButtonHelpersPart>(ui).GetPrefab(prefab), count, 0);
  } else {
    wrapper.Resize(count);
    wrapper.RefreshAllItems();
  }
}

void Play(eng::Object* obj, bool on) {
  auto* particle = obj != nullptr ? obj->get<eng::ui::ParticlePlayer>() : nullptr;
  if (particle == nullptr) return;
  if (on) {
    particle->play();
  } else {
    particle->stop();
  }
}

// Hides one child of every slot of a list.
void HideInSlots(eng::Object* root, const std::string& list, const char* child) {
  // The slots are the direct children of the list object. A missing list ends the loop at once.
  eng::Object* slots = FindAt(root, list);
  for (size_t i = 0; slots != nullptr && i < slots->child_count(); ++i) ui::TryShowAt(slots->child(i), child, false);
}

void SetButtonCaptionKey(eng::Object* root, const std::string& path, std::string key) {
  if (auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr) label->set_key(std::move(key));
}

int64_t Held(ProcessButton& ui, int32_t goodsRow) {
  // Reads the current amount through the content part, where the list's text is the amount at its
  // last build. A slot outside the player's integers gives 0, so callers need no separate check
  // for goods without a count.
  const int32_t slot = Num(GDM::goodstype(goodsRow, Goods::linkintdata));
  if (slot < 0 || slot >= static_cast<int32_t>(playerinfo::ST_characterdata_int::max)) return 0;
  return PartOf<ProcessButtonContentPart>(ui).userintdata(static_cast<playerinfo::ST_characterdata_int>(slot));
}

// The date of the last entry of `EmblemInventory_StartDate` for `title`, or empty.
std::string TitleDate(const playerinfo& player, int32_t title) {
  std::string date;
  // Entries are separated by '#' and split at their first '*' into title and date. With
  // "12*A#15*B#12*C", title 12 gives "C", as a later match overwrites an earlier one. An entry
  // with nothing before the star is ignored, so it cannot pass for title 0.
  net::ForEachField(player.Data_string[Str::EmblemInventory_StartDate], '#', [&](std::string_view entry) {
    const size_t star = entry.find('*');
    if (star != std::string_view::npos && Num(entry.substr(0, star)) == title && !entry.substr(0, star).empty()) {
      date = std::string(entry.substr(star + 1));
    }
  });
  return date;
}

std::string WithEndDate(std::string desc, std::string date) {
  // The order matters to the `GM_ENDTIMEDAY` text: the description is its first argument, the date
  // its second.
  const std::vector<std::string> args = {std::move(desc), std::move(date)};
  return Util::FormatText(ui::Text("GM_ENDTIMEDAY"), args);
}

// The title an expiring-title goods row stands for, or 0.
int32_t ExpiringTitle(int32_t goodsRow) {
  // Two separate row ranges map onto one unbroken run of titles: rows 80 to 89 give 11 to 20, and
  // rows 155 to 174 give 21 to 40. Because 0 is outside that run, the caller can test the result
  // directly.
  if (goodsRow >= 80 && goodsRow <= 89) return goodsRow - 69;
  if (goodsRow >= 155 && goodsRow <= 174) return goodsRow - 134;
  return 0;
}

std::string NowText() {
  const int64_t now = devicetime::Now();
  // The second remainder keeps the time of day between 0 and 86399 for a negative clock too: -1
  // becomes 86399, shown as 23:59:59, and 3661 is shown as 01:01:01.
  const int64_t day = ((now % 86400) + 86400) % 86400;
  return fmt::format("{} {:02}:{:02}:{:02}", devicetime::DateText(now), day / 3600, day / 60 % 60, day % 60);
}

}  // namespace

// Works in a fixed order: the list, then the selection, then the slots, then the panel. The slots
// read the selection while they redraw, and the panel is filled from what is left of it. The same
// panel rules are applied again by `OnClickTreasureItem`, so a change to one belongs in both.
void GameManagerInventoryPart::BuildTreasureTab() {
  GameManager& self = ControllerOf(*this);
  GameManagerGoodsTabsPart& lists = PartOf<GameManagerGoodsTabsPart>(self);
  // `IncludeGoodsId` is passed in to be extended, which is how goods used up between two builds
  // stay listed at 0. The list is stored before the window is looked up, so it is current without
  // one.
  lists.TreasureData =
      inventory::BuildTreasureList(Player(self), lists.IncludeGoodsId);
  ProcessButton* ui = LiveProcessButton();
  eng::Object* root = ui != nullptr ? PropertyRoot(*ui) : nullptr;
  if (root == nullptr) return;
  auto& items = PartOf<ProcessButtonItemFiltersPart>(*ui);
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  const std::string window = kTreasure;
  // A reference into state shared by the three tabs, so assigning to it changes the choice itself.
  // Here and in the title tab it holds a goods kind, in the illustration tab a list position.
  int32_t& selected = item_choices::invengoodsclickgoodtype(*ui);
  // A choice that is no longer listed, such as a value another tab left behind, is dropped before
  // the slots redraw and compare themselves with it.
  if (selected != 0 && std::none_of(lists.TreasureData.begin(),
                                    lists.TreasureData.end(),
                                    [&](const auto& p) { return Num(p.first) == selected; })) {
    selected = 0;
  }
  items.invenItemFilterType = 0;
  items.invenMemoryFilterType = 0;
  ShowAt(*root, window + "/NoItemMessage", lists.TreasureData.empty());
  if (ScrollWrapper* wrapper = ListOf(root, window, "treasureScrollview")) {
    ShowList(*ui, self, *wrapper, "gridItems/treasureslot_items",
             lists.TreasureData.size(), &GameManagerInventoryPart::OnRefreshTreasure,
             &GameManagerInventoryPart::OnClickTreasureItem);
    if (!lists.TreasureData.empty()) {
      // `resetScroll` set to false holds the scroll position for one build, which then sets it to
      // true again. An empty list leaves the flag alone, so the held position waits for the next
      // build that has slots.
      if (lists.resetScroll) {
        wrapper->SetProgress(0, false);
      } else {
        lists.resetScroll = true;
      }
    }
  }
  if (lists.TreasureData.empty()) selected = 0;
  // Both buttons go through `Cleared` before a handler is added, because each build binds them
  // again and the handler of the first depends on the goods selected.
  eng::Object* use = Cleared(FindAt(root, window + "/Select/button"));
  eng::Object* useTen = Cleared(FindAt(root, window + "/Select/button2"));
  eng::ui::Arg useEffect(FindAt(use, "PressEffect"));
  click.AddOnClickEvent(useTen, "ClickUseTenInvenItem", eng::ui::Arg(FindAt(useTen, "PressEffect")));
  ShowAt(*root, window + "/Select/button/tutorialeffect", false);
  // With nothing selected the panel is blank and has no buttons; the lookups below need a real
  // goods kind.
  if (selected == 0) {
    ui::SetLabelAt(root, window + "/Select/Label", "");
    SetActive(use, false);
    SetActive(useTen, false);
    return;
  }
  // The selection is a goods kind, while the table is read by row, hence the conversion.
  const int32_t row = GDM::getgoodstypeindex(std::to_string(selected));
  const int64_t held = Held(*ui, row);
  ui::SetLabelAt(root, window + "/Select/Label", GDM::GetGoodsTypeTextData(row, static_cast<int32_t>(Goods::desc)));
  SetActive(useTen, held >= 1 && GDM::goodstype(row, Goods::isalluse) == "1");
  const std::string_view isuse = GDM::goodstype(row, Goods::isuse);
  // Only these three `isuse` values show the button; any other value, or an amount below 1, hides
  // it and leaves it without a handler.
  const bool usable = held >= 1 && (isuse == "1" || isuse == "2" || isuse == "3");
  SetActive(use, usable);
  if (usable) {
    // Using several at once needs `isuse` 2 and at least two held: with one held the button runs
    // `ClickUseInvenItem`, with two `ClickUseGoodsCountAll`.
    click.AddOnClickEvent(use, isuse == "2" && held >= 2 ? "ClickUseGoodsCountAll" : "ClickUseInvenItem", useEffect);
  }
  const std::string_view type = GDM::goodstype(row, Goods::type);
  // The amount that lights the dot depends on the type: 10 for type 8, 5 for type 7, otherwise 1.
  // Holding 6 therefore lights it for type 7 but not for type 8. The dot is a child of the use
  // button and is hidden along with it.
  ShowAt(*root, window + "/Select/button/Dot", held >= (type == "8" ? 10 : type == "7" ? 5 : 1));
}

void GameManagerInventoryPart::OnRefreshTreasure(eng::Object& row, int32_t index) {
  GameManagerGoodsTabsPart& self = PartOf<GameManagerGoodsTabsPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  // The index comes from a slot and the list may have been rebuilt shorter since, so it is checked
  // before the list is read.
  if (ui == nullptr || index < 0 || static_cast<size_t>(index) >= self.TreasureData.size()) return;
  // Must stay a named local: it lives to the end of the method, and only then is dragging enabled
  // again.
  const SlotRedraw redraw(row);
  const auto& [kind, count] = self.TreasureData[static_cast<size_t>(index)];
  const int32_t goodsRow = GDM::getgoodstypeindex(kind);
  const int32_t selected = item_choices::invengoodsclickgoodtype(*ui);
  // Plays the effect on the chosen slot and stops it on the others, since a slot may be redrawn
  // with different goods. With nothing selected the effect is left as it is.
  if (selected != 0) Play(FindAt(&row, "UseEffect"), Num(kind) == selected);
  ShowAt(row, "tutorialeffect", false);
  if (auto* sprite = row.get<eng::ui::Sprite>()) {
    // The range is of table rows, not goods kinds, and both ends belong to it; the icons of these
    // rows are in an atlas of their own.
    if (goodsRow >= 96 && goodsRow <= 119) {
      sprite->set_atlas("uieventitem");
    } else if (sprite->atlas() != "Main") {
      sprite->set_atlas("main");
    }
    sprite->set_sprite_name(std::string(GDM::goodstype(goodsRow, Goods::icon)));
  }
  ui::SetLabelAt(&row, "name", GDM::GetGoodsTypeTextData(goodsRow, static_cast<int32_t>(Goods::name)));
  const int64_t amount = net::Int64Or(count, 0);
  // Row 60 shows its amount against 10, so 3 reads "3/10" and 12 reads "12/10". Elsewhere an
  // amount that is below 1 or unreadable reads "0".
  ui::SetLabelAt(&row, "needlevel", goodsRow == 60 ? count + "/10" : amount < 1 ? "0" : count);
}

void GameManagerInventoryPart::OnClickTreasureItem(eng::Object& row, int32_t index) {
  GameManagerGoodsTabsPart& self = PartOf<GameManagerGoodsTabsPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || index < 0 || static_cast<size_t>(index) >= self.TreasureData.size()) return;
  SoundManager::Instance().Play(SoundType::Button12);
  const auto& [kind, count] = self.TreasureData[static_cast<size_t>(index)];
  const int32_t goodsRow = GDM::getgoodstypeindex(kind);
  eng::Object* root = PropertyRoot(*ui);
  const std::string window = kTreasure;
  // Two amounts are in play from here on: `held` is the current one, `count` the one the list was
  // built with. Whether the goods can be used follows `held`.
  const int64_t held = Held(*ui, goodsRow);
  std::string desc = GDM::GetGoodsTypeTextData(goodsRow, static_cast<int32_t>(Goods::desc));
  // Goods that stand for an expiring title get an end date added to their description. When the
  // player's data has no date for that title, the current device time is shown in its place.
  if (const int32_t title = ExpiringTitle(goodsRow)) {
    std::string date = TitleDate(Player(ControllerOf(*this)), title);
    desc = WithEndDate(std::move(desc), date.empty() ? NowText() : std::move(date));
  }
  ui::SetLabelAt(root, window + "/Select/Label", desc);
  // The old highlight is cleared from every slot first, since the slot chosen before is not
  // remembered as an object; the clicked one is lit after it.
  HideInSlots(root, window + "/treasureScrollview/ProductList", "UseEffect");
  ShowAt(row, "UseEffect", true);
  // The kind is stored rather than the position, so the choice survives a rebuild that moves the
  // slot.
  item_choices::invengoodsclickgoodtype(*ui) = Num(kind);
  Play(FindAt(&row, "UseEffect/UseEffect"), true);
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  // The handler left by the previous selection has to go before the one for these goods is added.
  eng::Object* use = Cleared(FindAt(root, window + "/Select/button"));
  const std::string_view isuse = GDM::goodstype(goodsRow, Goods::isuse);
  const int64_t amount = net::Int64Or(count, 0);
  const bool usable = held >= 1 && (isuse == "1" || isuse == "2" || isuse == "3");
  SetActive(use, usable);
  if (usable) {
    click.AddOnClickEvent(use, isuse == "2" && amount >= 2 ? "ClickUseGoodsCountAll" : "ClickUseInvenItem",
                          eng::ui::Arg(FindAt(use, "PressEffect")));
  }
  // Only the visibility changes here; the handler of the second button was bound by
  // `BuildTreasureTab` and does not depend on the goods.
  ShowAt(*root, window + "/Select/button2", GDM::goodstype(goodsRow, Goods::isalluse) == "1" && held >= 1);
  const std::string_view type = GDM::goodstype(goodsRow, Goods::type);
  // Same thresholds as in the build, except that types other than 7 and 8 go by the list's amount
  // instead of the current one.
  ShowAt(*root, window + "/Select/button/Dot", type == "8" ? held >= 10 : type == "7" ? held >= 5 : amount >= 1);
}

void GameManagerInventoryPart::BuildIllustrationTab() {
  GameManager& self = ControllerOf(*this);
  GameManagerGoodsTabsPart& lists = PartOf<GameManagerGoodsTabsPart>(self);
  lists.illustrationData = inventory::BuildIllustrationList(Player(self));
  ProcessButton* ui = LiveProcessButton();
  eng::Object* root = ui != nullptr ? PropertyRoot(*ui) : nullptr;
  if (root == nullptr) return;
  const std::string window = kIllustration;
  // In this tab the shared selection is a position in `illustrationData`, with 0 the first entry,
  // not a goods kind or an illustration id.
  int32_t& selected = item_choices::invengoodsclickgoodtype(*ui);
  ShowAt(*root, window + "/NoItemMessage", lists.illustrationData.empty());
  ScrollWrapper* wrapper = ListOf(root, window, "illustrationScrollview");
  if (wrapper != nullptr) {
    // Has to come before `ShowList`, which spawns the slots: afterwards a first build could no
    // longer be told from a later one. The first build starts on the first entry.
    if (wrapper->ItemSize() == 0) selected = 0;
    ShowList(*ui, self, *wrapper, "Illust/Illustration_Item",
             lists.illustrationData.size(),
             &GameManagerInventoryPart::OnRefreshillustration, &GameManagerInventoryPart::OnClickillustration);
    if (!lists.illustrationData.empty()) {
      // Redrawing hides the `Select` mark of each slot, so the selected entry is clicked again
      // after it to bring back the mark and the panel.
      wrapper->ClickSpecifiedItem(selected);
      wrapper->SetProgress(0, false);
    }
  }
  if (lists.illustrationData.empty()) selected = 0;
  // Position 0 can mean the first entry or an empty list, so the slot count decides whether the
  // use button goes.
  if (selected == 0) {
    ShowAt(*root, window + "/Select/button2", false);
    if (wrapper == nullptr || wrapper->ItemSize() == 0) ShowAt(*root, window + "/Select/button", false);
  }
  // One handler serves all illustrations, so it is bound a single time and a click changes only
  // the caption and the dot. The treasure tab binds again because its handler varies with the
  // goods.
  if (!illustrationUseBound) {
    illustrationUseBound = true;
    eng::Object* use = FindAt(root, window + "/Select/button");
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(use, "ClickUseInvenIlustration",
                                                        eng::ui::Arg(FindAt(use, "PressEffect")));
  }
}

void GameManagerInventoryPart::OnRefreshillustration(eng::Object& row, int32_t index) {
  GameManagerGoodsTabsPart& self = PartOf<GameManagerGoodsTabsPart>(*this);
  // No UI controller is needed, unlike in the other two refreshes, because the selection is not
  // read here.
  if (index < 0 || static_cast<size_t>(index) >= self.illustrationData.size()) return;
  using I = GDM::illustrationTemplate_;
  const auto& [idText, count] = self.illustrationData[static_cast<size_t>(index)];
  const int32_t id = Num(idText);
  ShowAt(row, "Select", false);
  // Loose pieces show their count whatever it is; a card shows one only from 2 up, so a single
  // card has an empty label.
  ui::SetLabelAt(&row, "PieceCount", id == kLoosePieces || net::Int64Or(count, 0) >= 2 ? count : "");
  ui::SetSpriteAt(&row, "IconIllustration", std::string(GDM::illustrationTemplate(id, I::profile_src)));
  ui::SetLabelAt(&row, "BgNameBack/IllustName",
                 GDM::GetIllustrationTemplateTextData(id, static_cast<int32_t>(I::name)));
}

void GameManagerInventoryPart::OnClickillustration(eng::Object& row, int32_t index) {
  GameManagerGoodsTabsPart& self = PartOf<GameManagerGoodsTabsPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || index < 0 || static_cast<size_t>(index) >= self.illustrationData.size()) return;
  using I = GDM::illustrationTemplate_;
  eng::Object* root = PropertyRoot(*ui);
  const std::string window = kIllustration;
  HideInSlots(root, window + "/illustrationScrollview/ProductList", "Select");
  ShowAt(row, "Select", true);
  // `BuildIllustrationTab` passes this position back to the list on the next build.
  item_choices::invengoodsclickgoodtype(*ui) = index;
  const int32_t id = Num(self.illustrationData[static_cast<size_t>(index)].first);
  ui::SetLabelAt(root, window + "/Select/Label",
                 GDM::GetIllustrationTemplateTextData(id, static_cast<int32_t>(I::desc)));
  ShowAt(*root, window + "/Select/button", true);
  ShowAt(*root, window + "/Select/button2", false);
  SetButtonCaptionKey(root, window + "/Select/button/Label (1)", id == kLoosePieces ? "GM_USE" : "GM_READING");
  // Only the loose pieces can light the dot, at 10 or more, counted from the player's current data
  // rather than the list's text.
  ShowAt(*root, window + "/Select/button/Dot",
         id == kLoosePieces &&
             Player(ControllerOf(*this)).Data_int[playerinfo::ST_characterdata_int::illustrationpices] >= 10);
}

void GameManagerInventoryPart::BuildTitleTab() {
  GameManager& self = ControllerOf(*this);
  // As in the other tabs, the list is stored before the window is looked up, so it is rebuilt
  // without a UI too.
  PartOf<GameManagerGoodsTabsPart>(self).EmblemData = inventory::BuildTitleList(Player(self));
  ProcessButton* ui = LiveProcessButton();
  eng::Object* root = ui != nullptr ? PropertyRoot(*ui) : nullptr;
  if (root == nullptr) return;
  auto& items = PartOf<ProcessButtonItemFiltersPart>(*ui);
  const std::string window = kTitle;
  ShowAt(*root, window + "/TitleScrollview", true);
  items.invenItemFilterType = 0;
  items.invenMemoryFilterType = 0;
  ScrollWrapper* wrapper = ListOf(root, window, "TitleScrollview");
  if (wrapper != nullptr) {
    // Read before `ShowList` spawns the slots. Later builds are redrawn inside `ShowList`, so only
    // the first one asks for a redraw here.
    const bool fresh = wrapper->ItemSize() == 0;
    ShowList(*ui, self, *wrapper, "PicnicEvent/TitleEmblemslot_items",
             PartOf<GameManagerGoodsTabsPart>(self).EmblemData.size(), &GameManagerInventoryPart::OnRefreshEmblem,
             &GameManagerInventoryPart::OnClickEmblemItem);
    if (fresh) wrapper->RefreshAllItems();
  }
  // Every build leaves the panel blank with both buttons hidden until a title is clicked. The
  // stored choice is not reset, so the slots can still mark it.
  ui::SetLabelAt(root, window + "/Select/Label", "");
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  eng::Object* use = Cleared(FindAt(root, window + "/Select/button"));
  eng::Object* useTen = Cleared(FindAt(root, window + "/Select/button2"));
  SetActive(use, false);
  SetActive(useTen, false);
  if (wrapper != nullptr) wrapper->SetProgress(0, false);
  // Both handlers are the same for all entries, so they are bound here and `OnClickEmblemItem`
  // only shows or hides the buttons.
  click.AddOnClickEvent(use, "ClickUseInvenItem", eng::ui::Arg(FindAt(use, "PressEffect")));
  click.AddOnClickEvent(useTen, "ClickUseTenInvenItem", eng::ui::Arg(FindAt(useTen, "PressEffect")));
}

namespace {

// The icon and name of a title entry: the piece row's at position 0.
std::pair<std::string, std::string> TitleLook(int32_t position, int32_t title) {
  using E = GDM::ExpireEmblem_;
  // Position 0 is the piece row because `BuildTitleList` puts it first; its look comes from the
  // goods table, the others' from the title table.
  if (position == 0) {
    return {std::string(GDM::goodstype(kEmblemPieceRow, Goods::icon)),
            GDM::GetGoodsTypeTextData(kEmblemPieceRow, static_cast<int32_t>(Goods::name))};
  }
  return {std::string(GDM::emblemexpire(title, E::icon)),
          GDM::GetExpireEmblemTextData(title, static_cast<int32_t>(E::name))};
}

}  // namespace

void GameManagerInventoryPart::OnRefreshEmblem(eng::Object& row, int32_t index) {
  GameManagerGoodsTabsPart& self = PartOf<GameManagerGoodsTabsPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || index < 0 || static_cast<size_t>(index) >= self.EmblemData.size()) return;
  // Dragging is off from here until the method returns.
  const SlotRedraw redraw(row);
  const auto& [titleText, count] = self.EmblemData[static_cast<size_t>(index)];
  const int32_t title = Num(titleText);
  const auto [icon, name] = TitleLook(index, title);
  if (item_choices::invengoodsclickgoodtype(*ui) != 0) {
    // Compares title indexes, because the shared goods choice has the same value for all titles
    // and could not tell two slots apart.
    Play(FindAt(&row, "UseEffect"), title == PartOf<ProcessButtonInventoryPart>(*ui).invengoodsclickemblemindex);
  }
  const bool have = net::Int64Or(count, 0) != 0;
  ShowAt(row, "Cover", !have);
  const auto& dots = PartOf<GameManagerInventoryDotsPart>(*this).redDotEmblem;
  // The dots are stored as text, so the entry's own text is searched for, not the parsed number.
  // An entry with amount 0 gets no mark even if it is in the list.
  ShowAt(row, "On", have && std::find(dots.begin(), dots.end(), titleText) != dots.end());
  ShowAt(row, "tutorialeffect", false);
  if (auto* sprite = row.get<eng::ui::Sprite>()) sprite->set_sprite_name(icon);
  ui::SetLabelAt(&row, "name", name);
  // The worn title is recognised by its icon name. The piece row at position 0 cannot be worn and
  // is left out.
  ShowAt(row, "Equip", index > 0 && Player(ControllerOf(*this)).CurrentEquipEmblemStringCompare(icon));
  ShowAt(row, "needlevel", title == 0);
  // Pieces are shown against 5, so 3 reads "3/5". For titles the label is hidden by the line above
  // and holds only their 1 or 0.
  ui::SetLabelAt(&row, "needlevel", title == 0 ? count + "/5" : net::Int64Or(count, 0) < 1 ? "0" : count);
}

void GameManagerInventoryPart::OnClickEmblemItem(eng::Object& row, int32_t index) {
  GameManagerGoodsTabsPart& self = PartOf<GameManagerGoodsTabsPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || index < 0 || static_cast<size_t>(index) >= self.EmblemData.size()) return;
  using E = GDM::ExpireEmblem_;
  const auto& [titleText, count] = self.EmblemData[static_cast<size_t>(index)];
  const int32_t title = Num(titleText);
  // All titles share one goods kind and the pieces have their own; which title was clicked is kept
  // separately below.
  const int32_t kind = title == 0 ? kEmblemPieceRow : kEmblemGoods;
  std::string desc = title == 0 ? GDM::GetGoodsTypeTextData(kEmblemPieceRow, static_cast<int32_t>(Goods::desc))
                                : GDM::GetExpireEmblemTextData(title, static_cast<int32_t>(E::desc));
  std::string date = TitleDate(Player(ControllerOf(*this)), title);
  // A title without a stored date keeps its plain description; the current time is not put in its
  // place as it is for treasure goods.
  if (!date.empty()) desc = WithEndDate(std::move(desc), std::move(date));
  eng::Object* root = PropertyRoot(*ui);
  const std::string window = kTitle;
  ui::SetLabelAt(root, window + "/Select/Label", desc);
  HideInSlots(root, window + "/TitleScrollview/ProductList", "UseEffect");
  // The two values belong together: the first tells pieces from titles, the second names the
  // title, and the slots read both when they redraw.
  item_choices::invengoodsclickgoodtype(*ui) = kind;
  PartOf<ProcessButtonInventoryPart>(*ui).invengoodsclickemblemindex = title;
  ShowAt(row, "UseEffect", true);
  // Only `isuse` 1 shows the button here; the values 2 and 3 that the treasure tab accepts do not.
  ShowAt(*root, window + "/Select/button",
         GDM::goodstype(GDM::getgoodstypeindex(std::to_string(kind)), Goods::isuse) == "1");
  ShowAt(*root, window + "/Select/button2", false);
  ShowAt(*root, window + "/Select/button/Dot", net::Int64Or(count, 0) >= 1);
  const auto [icon, name] = TitleLook(index, title);
  // The caption follows the worn title at the time of the click, using the same icon comparison as
  // the slot's `Equip` mark.
  SetButtonCaptionKey(root, window + "/Select/button/Label (1)",
                      Player(ControllerOf(*this)).CurrentEquipEmblemStringCompare(icon) ? "GM_UNEQUIP" : "GM_USE");
}
