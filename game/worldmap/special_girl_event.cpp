// The special girl event: its group tabs, the girls a group reveals and their slots, and
// the exclusive items a complete group sells.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/process_button_event_dots_part.h"
#include "game/girls/girl_screen_kit.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/server_start_date.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"
#include "game/worldmap/process_button_special_girl_event_part.h"
#include "game/worldmap/special_girl_slots.h"

namespace {

using GDM = GameDataManager;
using D = GDM::darkgirltemplate_;
using G = GDM::somegirlTemplate_;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;
using Ask = ProcessButtonConfirmPart::eAskType;

// Builds the event screen for one selected group, whose number lives in the girls state as
// `CurrentEventGirlIndex`. `OpenEventGirl` stores that number, has the tabs rebuilt and then calls
// `updatedarkgirl`, which reads the group's slots from the dark girl table and passes them one by
// one to `updatedarkgirlitem`. Both of these read the stored number again, so it must be set
// before they run. The dot map is shared too: tabs and slots take their dots from it while being
// built. Whether the player has all the group's girls decides if a slot offers its girl or her
// exclusive item.
constexpr int32_t kGroups = 5;
constexpr int32_t kSlots = 6;

// The row is the group number. This form takes a named column, the one below a column number
// worked out from a slot.
std::string Cell(int32_t row, D column) { return GDM::GetDarkGirlTemplateTextData(row, static_cast<int32_t>(column)); }
std::string Cell(int32_t row, int32_t column) { return GDM::GetDarkGirlTemplateTextData(row, column); }

// One slot's table texts, unparsed; an empty `girl` marks a slot that is not to be built, except
// for slot 1.
struct Slot {
  std::string girl, priceKind, price, text;
};

// Slot k (1 to 6) of group g; a slot the group does not reveal reads empty.
Slot SlotOf(const ProcessButton& ui, int32_t g, int32_t k) {
  // Slots 1 and 2 are read without asking how many are revealed. With three revealed, slot 3 is
  // read and slot 4 comes back empty.
  if (k > 2 && k > specialgirl::RevealedSlots(PartOf<ProcessButtonContentPart>(ui), g)) return {};
  // Each slot takes three neighbouring columns: girl, price kind, price. Slot 3 starts six columns
  // after `rewardgirlid`, while its text lies two after `desc1`, so the order of the enum's
  // columns matters here.
  const int32_t girl = static_cast<int32_t>(D::rewardgirlid) + (k - 1) * 3;
  return {Cell(g, girl), Cell(g, girl + 1), Cell(g, girl + 2), Cell(g, static_cast<int32_t>(D::desc1) + k - 1)};
}

// The exclusive items' opening day has passed (unreadable counts as not yet).
bool PrivateItemsOpen(const ProcessButton& ui) {
  const std::string* serverStart = LiveServerStartDate();
  if (serverStart == nullptr) return false;
  const std::optional<int64_t> start = devicetime::Parse(*serverStart);
  const std::optional<int64_t> days = net::ReadInt64(
      PartOf<ProcessButtonContentsOpenTermsPart>(ui).GetContentsOpenTerms(PlayerContentKinds::ContentsOpenTermCategories::PrivateItem));
  // Both values must be present before they are dereferenced. The days are turned into seconds, so
  // 7 days add 604,800, and the opening second itself already counts as open.
  return start && days && *start + *days * 86'400 <= devicetime::Now();
}

// Which slots of a complete group sell their item uncovered: the entries of the group in
// `GirlPrivateItemInfo`, in order, up to one whose count reaches every item (36); none at
// all uncovers slot 1 only.
bool Covered(const playerinfo& p, const std::string& group, int32_t slot, int32_t allGirlCount) {
  // Tells a group without entries, where slot 1 is uncovered, from one whose entries leave this
  // slot covered.
  bool seen = false;
  // Entries are separated by `*`, and group and count by `_`: in `3_7*4_0`, group 3 has count 7
  // and group 4 has count 0.
  for (std::string_view entry : net::SplitView(p.Data_string[Str::GirlPrivateItemInfo], '*')) {
    const std::vector<std::string_view> parts = net::SplitView(entry, '_');
    if (parts.size() < 2 || parts[0] != group) continue;
    seen = true;
    const int64_t value = net::Int64Or(parts[1]);
    // With six slots the limit is 36. This test must come before the remainder below, since 36 % 6
    // + 1 gives 1 and would uncover slot 1 again.
    if (value >= allGirlCount * 6) return true;
    // The remainder picks the slot: count 0 uncovers slot 1, 7 uncovers slot 2 and 35 uncovers
    // slot 6. An entry for another slot lets the search go on.
    if (value % 6 + 1 == slot) return false;
  }
  return seen || slot != 1;
}

}  // namespace

void ProcessButtonSpecialGirlEventPart::OpenEventGirl(int32_t eventGirlIndex) {
  // An index below 1 leaves the stored group and the screen untouched.
  if (eventGirlIndex < 1) return;
  ProcessButton& self = ControllerOf(*this);
  GirlsStateOf(self).CurrentEventGirlIndex = eventGirlIndex;
  // The tabs must exist before the loop below, which finds their effects through the names given
  // in this rebuild.
  UpdateLastSpecialGirlGroupBtnReposition(kGroups);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).SpecialGirlEventObj.get();
  if (screen != nullptr) {
    ui::SetLabelAt(screen, "Label_Upper", Cell(eventGirlIndex, D::UIDesc1));
    ui::SetLabelAt(screen, "Label_Bottom", Cell(eventGirlIndex, D::UIDesc2));
    eng::Object* grid = ui::FindAt(screen, "Grid");
    for (int32_t n = 1; n <= kGroups; ++n) {
      // The path starts with the tab's name, such as `3/Fx`; a missing tab or effect is skipped.
      eng::Object* fx = grid != nullptr ? grid->try_find(std::to_string(n) + "/Fx") : nullptr;
      if (fx == nullptr) continue;
      fx->set_active(n == eventGirlIndex);
      if (auto* particle = fx->find<eng::ui::ParticlePlayer>("Particle System")) {
        if (n == eventGirlIndex) {
          particle->play();
        } else {
          particle->stop();
        }
      }
    }
    girl_screens::Reposition(grid);
  }
  updatedarkgirl();
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::none);
}

void ProcessButtonSpecialGirlEventPart::UpdateDarkGirl() {
  ProcessButton& self = ControllerOf(*this);
  // The dots must be refreshed first, because reopening the group copies them into the new tabs
  // and slots.
  PartOf<ProcessButtonRedPointPart>(self).specialGirlSummonDotCheck();
  OpenEventGirl(GirlsStateOf(self).CurrentEventGirlIndex);
}

void ProcessButtonSpecialGirlEventPart::UpdateLastSpecialGirlGroupBtnReposition(int32_t lastSpecialGirlGroup) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).SpecialGirlEventObj.get();
  if (screen == nullptr) return;
  eng::Object* grid = ui::FindAt(screen, "Grid");
  // The old tabs go first, so that repeated calls do not pile up duplicates.
  girl_screens::ClearGrid(grid);
  const auto& dots = PartOf<ProcessButtonEventDotsPart>(self).specialGirlSummonDotDict;
  for (int32_t n = 1; n <= lastSpecialGirlGroup; ++n) {
    eng::Object* tab = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("SpecialGirlItem/SpecialGirlEventTab_Item", grid, false);
    if (tab == nullptr) continue;
    // This name is the key by which `OpenEventGirl` finds the tab's effect.
    tab->set_name(std::to_string(n));
    ui::SetLabelAt(tab, "IconName", Cell(n, D::MenuIconDesc));
    ui::SetSpriteAt(tab, "Icon", Cell(n, D::IconImage));
    // A group's dots may stand under its number or a hundred times it: group 3 is looked up as 3
    // and as 300.
    ui::ShowAt(tab, "Dot", dots.contains(n) || dots.contains(n * 100));
    girl_screens::ClearClicks(tab);
    // The tab's number comes back as the argument of `OpenEventGirl`, which is bound by its name
    // as text.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(tab, "OpenEventGirl", n);
  }
  girl_screens::Reposition(grid);
}

void ProcessButtonSpecialGirlEventPart::updatedarkgirl() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).SpecialGirlEventObj.get();
  const playerinfo* game = Player();
  if (screen == nullptr || game == nullptr) return;
  // Played on every rebuild that gets past the checks above, so a refresh sounds as well as a tap
  // on a tab.
  SoundManager::Instance().Play(SoundType::paper01);
  const int32_t g = GirlsStateOf(self).CurrentEventGirlIndex;
  std::vector<Slot> slots;
  for (int32_t k = 1; k <= kSlots; ++k) slots.push_back(SlotOf(self, g, k));
  eng::Object* list = ui::FindAt(screen, "Scroll/Grid");
  girl_screens::ClearGrid(list);
  // Stays true until a slot with a girl id above 0 names a girl the player lacks; unrevealed slots
  // do not count against the group.
  bool all = true;
  for (const Slot& slot : slots) {
    const int64_t girl = net::Int64Or(slot.girl);
    if (girl > 0 && !game->HaveGirl(static_cast<int32_t>(girl))) all = false;
  }
  eng::Object* item = ui::FindAt(screen, "SpecialGirl/SpecialGirlItem");
  // Groups 1 to 3 show the item button once the opening day has passed or the group is complete,
  // whichever comes first; later groups do not show it.
  const bool itemButton = g <= 3 && (PrivateItemsOpen(self) || all);
  ui::SetActive(item, itemButton);
  if (itemButton) {
    ui::SetLabelAt(item, "IconName", ui::Text("PB_TEXT_SPECIALGIRLEVENT_GIRLPRIVATEITEM"));
    if (auto* sprite = item->get<eng::ui::Sprite>()) sprite->set_sprite_name("IconLegendGirlItem");
    girl_screens::ClearClicks(item);
    // The item inventory is opened with the girl of the group's first slot.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item, "ShowGirlPrivateItemInven",
                                                        net::Int32Or(slots[0].girl));
  }
  const std::string back = Cell(g, D::BackImage);
  const std::string prefab = Cell(g, D::prefabs);
  for (int32_t k = 1; k <= kSlots; ++k) {
    const Slot& slot = slots[static_cast<size_t>(k - 1)];
    // Slot 1 is passed on even when its girl is empty; the other slots are left out then.
    if (k > 1 && slot.girl.empty()) continue;
    // `all` switches the slot from girl to item, and `kSlots` becomes the factor in the limit that
    // `Covered` checks.
    updatedarkgirlitem(slot.girl, list->handle(), slot.priceKind, slot.price, slot.text, k, back, prefab, all, kSlots);
  }
  girl_screens::Reposition(list);
}

// Fills one slot from the template: picture, stats, price and dot first, then the `Get` button,
// which asks for either the girl or her exclusive item. Without a player or a living list nothing
// is built.
void ProcessButtonSpecialGirlEventPart::updatedarkgirlitem(std::string girlid, eng::Handle<eng::Object> list, std::string pricetype,
                                                   std::string pricevalue, std::string desc, int32_t index,
                                                   std::string backImage, std::string prefab, bool bGetAllGirl,
                                                   int32_t allGirlCount) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* game = Player();
  if (game == nullptr || !list.alive()) return;
  // The template name comes from the table: it must stay a plain name inside the folder.
  if (prefab.empty() || prefab.find_first_of("/\\.") != std::string::npos) {
    eng::log_warning("special girl event: slot template \"{}\" is no plain name; slot {} not built", prefab, index);
    return;
  }
  eng::Object* slot = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("SpecialGirlItem/" + prefab, list.get(), false);
  if (slot == nullptr) return;
  const int32_t g = GirlsStateOf(self).CurrentEventGirlIndex;
  const auto& dots = PartOf<ProcessButtonEventDotsPart>(self).specialGirlSummonDotDict;
  std::vector<std::string> dotList;
  if (auto it = dots.find(g); it != dots.end()) dotList = it->second;
  // When both keys exist, the list under the hundredfold key replaces the other; the two are not
  // merged. For group 2, key 200 wins over key 2.
  if (auto it = dots.find(g * 100); it != dots.end()) dotList = it->second;
  const int32_t girl = net::Int32Or(girlid);
  const std::string group(GDM::somegirlTemplate(girl, G::group));
  const int64_t rich = net::Int64Or(GDM::somegirlTemplate(girl, G::rich));
  const int64_t manner = net::Int64Or(GDM::somegirlTemplate(girl, G::manner));
  const int64_t sexy = net::Int64Or(GDM::somegirlTemplate(girl, G::sexy));
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const auto& content = PartOf<ProcessButtonContentPart>(self);
  eng::Object* picture = ui::FindAt(slot, "girl");
  ui::SetSpriteAt(slot, "girl", "Girl" + girlid);
  click.AddOnClickEvent(picture, "LoaddataGirlDetail", girl, 0, UI::SpecialGirlEvent, std::string());
  ui::SetLabelAt(slot, "GirlName", Util::GetGirlName(girlid));
  ui::SetSpriteAt(slot, "GirlName/Star", "Star" + std::string(GDM::somegirlTemplate(girl, G::grade)));
  ui::SetLabelAt(slot, "desc", desc);
  if (auto* texture = slot->find<eng::ui::Texture>("Texture_Back")) texture->set_texture_name("Image/" + backImage);
  ui::SetSpriteAt(slot, "Get/Icon", content.rewardtypename(pricetype));
  ui::SetLabelAt(slot, "Get/title", content.rewardtypegoods(pricetype));
  // Shows what the player holds of the price's goods against the price, such as `12/30`.
  ui::SetLabelAt(slot, "Get/Label", std::to_string(content.getintdatacountbygoodstype(pricetype)) + "/" + pricevalue);
  ui::SetLabelAt(slot, "State/State1/BonusStat1", "+" + std::to_string(rich));
  ui::SetLabelAt(slot, "State/State2/BonusStat1", "+" + std::to_string(manner));
  ui::SetLabelAt(slot, "State/State3/BonusStat1", "+" + std::to_string(sexy));
  ui::SetLabelAt(slot, "State/Total/TotalValue", std::to_string(rich + manner + sexy));
  if (prefab == "SpecialGirlEvent_item2") {
    click.AddOnClickEvent(ui::FindAt(slot, "Gacha"), "ChangeUIClick", UI::vipstore);
  }
  // The glow needs slot 1, current guide mission 12 and a mission count still at 0.
  ui::ShowAt(slot, "Get/tutorialeffect",
             index == 1 && game->Data_int[Int::guidemission_curid] == 12 && game->Data_int[Int::guidemission_curcount] == 0);
  // Both icons are hidden here, so that the branch below shows exactly one: `Icon` for the girl,
  // `Icon2` for the item.
  ui::ShowAt(slot, "Get/Icon", false);
  ui::ShowAt(slot, "Get/Icon2", false);
  eng::Object* get = ui::FindAt(slot, "Get");
  girl_screens::ClearClicks(get);
  const int32_t privateRow = GameDataLookups::GetGirlPrivateItemIndex_GirlID(girl);
  // The item is offered when the girl has an item row and the whole group is owned; otherwise the
  // button still asks for the girl.
  if (privateRow >= 1 && bGetAllGirl) {
    const std::string link(GDM::GirlPrivateItem(privateRow, GDM::GirlPrivateItem_::linkitemid));
    // The entries are matched by the girl's own `group` text from her template, not by the event
    // group number `g`.
    ui::ShowAt(slot, "Cover", Covered(*game, group, index, allGirlCount));
    ui::ShowAt(slot, "Get/Icon2", true);
    ui::SetSpriteAt(slot, "Get/Icon2", std::string(GDM::itemTemplate(net::Int32Or(link), GDM::itemTemplate_::profile_src)));
    // The dialog's value is one comma-separated text in fixed order: price kind, price, linked
    // item, item row, event group, slot.
    click.AddOnClickEvent(get, "askpopupcheck", eng::ui::ObjectRef(get), Ask::buyGirlPrivateItem,
                          pricetype + "," + pricevalue + "," + link + "," + std::to_string(privateRow) + "," +
                              std::to_string(g) + "," + std::to_string(index));
    eng::Object* cover = ui::FindAt(slot, "Cover");
    girl_screens::ClearClicks(cover);
    // While the cover is shown, its own click leads to the item info for the girl's group.
    click.AddOnClickEvent(cover, "OnClickGirlPrivateItemInfo", group);
  } else {
    ui::ShowAt(slot, "Get/Icon", true);
    // Here the slot comes before the event group, the reverse of the item's text: slot 2 of group
    // 3 gives `2,3`, while the item's text ends in `3,2`.
    click.AddOnClickEvent(get, "askpopupcheck", eng::ui::ObjectRef(get), Ask::SpecialGirl,
                          std::to_string(index) + "," + std::to_string(g));
  }
  // The dot list holds slot numbers as text, so the index is compared in that form.
  ui::ShowAt(slot, "Get/Dot", std::find(dotList.begin(), dotList.end(), std::to_string(index)) != dotList.end());
}
