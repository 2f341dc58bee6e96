// The period event's mission board: one item per mission of the event with its progress, its
// rewards and a claim button; a claim's reply redraws the items in place.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/shop/package_cells.h"
#include "game/shop/packages/package_offer_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Quest = GDM::PeriodEventTemplate_;
using Str = playerinfo::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;

// Used by DrawClaim for a mission still in progress. In 8-bit terms the channels are 255, 235 and
// 4.
constexpr eng::ui::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
// Prefix of the item names, followed by the mission's position within its event: the first item is
// PeriodEventReward_Item0. A redraw finds the items again by these names.
constexpr const char* kItem = "PeriodEventReward_Item";
// Serves both as the prefab's path and as the prefix of the slot names, so changing it affects
// loading and lookup together.
constexpr const char* kSlot = "itemslot_items_dailypackage";

// Table cells mark "nothing here" by an empty string or "0". Both the scan over the event rows and
// the scan over a mission's rewards end at such a cell.
bool Unset(std::string_view v) { return v.empty() || v == "0"; }

// Does nothing for a null button or for one without a sprite, so DrawClaim can call it unchecked.
void SpriteColor(eng::Object* button, const eng::ui::Color& color) {
  if (auto* sprite = button != nullptr ? button->get<eng::ui::Sprite>() : nullptr) sprite->set_color(color);
}

// The claim button by the mission's state: in progress, claimed or claimable.
void DrawClaim(eng::Object* button, std::string_view state) {
  // The widget may be null; the colour set is then left alone while the sprite, cover and label
  // are still handled.
  auto* widget = button != nullptr ? button->get<eng::ui::Button>() : nullptr;
  if (state == "0") {
    ui::ShowAt(button, "cover", false);
    SpriteColor(button, kYellow);
    ui::SetLabelAt(button, "Label", ui::Text("PB_TEXT_INPROGRESS"));
  } else if (state == "-1") {
    // The widget's colours are read, changed in one field and written back whole, which keeps its
    // other colours.
    if (widget != nullptr) {
      eng::ui::ButtonColors colors = widget->colors();
      colors.normal = shopcells::kGreen;
      widget->set_colors(colors);
    }
    SpriteColor(button, shopcells::kGreen);
    ui::ShowAt(button, "cover", true);
    ui::SetLabelAt(button, "Label", ui::Text("PB_TEXT_FINISHED1"));
  } else {
    // Any state other than "0" and "-1" ends here, for example "1". UpdatePeriodEventDetail works
    // out its claimable flag by the same test, so the two must change together or the button and
    // its dot would disagree.
    if (widget != nullptr) {
      eng::ui::ButtonColors colors = widget->colors();
      colors.hover = colors.pressed = shopcells::kRed;
      widget->set_colors(colors);
    }
    SpriteColor(button, shopcells::kRed);
    ui::ShowAt(button, "cover", false);
    ui::SetLabelAt(button, "Label", ui::Text("PB_TEXT_GETREWARD"));
  }
}

}  // namespace

// Swaps the event list for a newly built board of one event. The drawing itself is left to
// UpdatePeriodEventDetail, called with "1" to build the items from nothing.
void ProcessButtonPackageStorePart::OpenPeriodEventDetail(std::string type) {
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* old = screens.PeriodEventDetailObj.get()) old->destroy();
  ui::SetActive(screens.PeriodEventObj.get(), false);
  eng::Object* board = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Reward/PeriodEventReward");
  if (board == nullptr) return;
  // The handle must be stored before the update call, because UpdatePeriodEventDetail takes its
  // board from this field and returns at once when it is empty.
  screens.PeriodEventDetailObj = board->handle();
  PartOf<ProcessButtonPackageOffersPart>(ui).UpdatePeriodEventDetail(std::move(type), "1");
}

// Draws the board in two modes. A strUpdate that parses to non-zero clears the grid and creates
// items and slots; "0" looks up the existing ones by name and rewrites their contents, so nothing
// is created twice.
void ProcessButtonPackageOffersPart::UpdatePeriodEventDetail(std::string SelectEvent, std::string strUpdate) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* board = PartOf<ProcessButtonScreensPart>(ui).PeriodEventDetailObj.get();
  const playerinfo* player = Player();
  if (board == nullptr || player == nullptr) return;
  const bool fresh = net::Int64Or(strUpdate) != 0;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(board, "Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UI::PeriodEventDetail);
  BackKeyManager::SetBackKeyAction(close);
  // The player's string supplies progress and claim states, while the template table supplies
  // texts, goals and rewards. The two are joined by the event's type and the mission's position.
  const std::optional<packageoffers::PeriodEventEntry> entry =
      packageoffers::FindPeriodEvent(player->Data_string[Str::PeriodEventReward], SelectEvent);
  if (!entry) {
    // The event asked for (a reply's header, a board row) is none the player's events hold:
    // a damaged reply, whose board is left as it was.
    eng::log_warning("period event board ({}): the player's period events hold no event \"{}\" in \"{}\"; the board "
                     "is not redrawn",
                     NetworkManager::ApplyingRequestName(), SelectEvent.substr(0, 40),
                     std::string_view(player->Data_string[Str::PeriodEventReward]).substr(0, 80));
    return;
  }
  eng::Object* grid = ui::FindAt(board, "Contents/Scroll View/Grid");
  if (grid == nullptr) return;
  // Clearing on a redraw would remove the very items that the name lookup below depends on.
  if (fresh) side_screens::ClearGrid(grid);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  int32_t missions = 0;
  // Position of the first mission not yet claimed, which the list scrolls to at the end.
  std::optional<int32_t> target;
  // Rows are read from 1 up to the first one without a type, so a blank row ends the table even if
  // filled rows follow it. Rows of other events are skipped without being counted.
  for (int32_t j = 1; j < GDM::PeriodEventTemplate.Rows() && !Unset(GDM::PeriodEventTemplate(j, Quest::type)); ++j) {
    if (GDM::PeriodEventTemplate(j, Quest::type) != SelectEvent) continue;
    // The position counts this event's rows, whereas j is the row in the whole table: an event on
    // rows 4 to 6 has positions 0 to 2. It advances before the item is looked up, so a failed item
    // does not shift the states of the later ones.
    const int32_t n = missions++;
    const std::string name = kItem + std::to_string(n);
    eng::Object* item = nullptr;
    if (fresh) {
      item = core.GetPrefabsBase("Reward/PeriodEventReward_Item", grid, false);
      if (item != nullptr) item->set_name(name);
    } else {
      item = grid->try_find(name);
    }
    if (item == nullptr) continue;
    ui::SetLabelAt(item, "EventTermsContents", GDM::GetPeriodEventTemplateTextData(j, static_cast<int32_t>(Quest::questdesc)));
    // Progress is capped at the goal for display: 130 of 100 is shown as 100 / 100.
    const int64_t goal = net::Int64Or(GDM::PeriodEventTemplate(j, Quest::useval));
    ui::SetLabelAt(item, "resourcesusedContents",
                   Util::GetGoodsName(GDM::PeriodEventTemplate(j, Quest::usetype)) + " ( " +
                       Util::ToPrice(std::min(entry->progress, goal)) + " / " + Util::ToPrice(goal) + " )");
    eng::Object* claim = ui::FindAt(item, "BtnOpen");
    // The click carries both numbers, the position within the event and then the table row, in the
    // parameter order of SendPeriodEventReward.
    click.AddOnClickEvent(claim, "SendPeriodEventReward", SelectEvent, std::to_string(n), std::to_string(j));
    // The effect is switched off first and back on below for a claimable mission, so a redraw
    // after a claim clears it.
    ui::ShowAt(item, "OnEffect", false);
    // A state list shorter than the missions reads the missing states as in progress.
    const std::string_view state = static_cast<size_t>(n) < entry->states.size() ? entry->states[n] : "0";
    const bool claimable = state != "0" && state != "-1";
    DrawClaim(claim, state);
    if (claimable) ui::ShowAt(item, "OnEffect", true);
    // With states "-1", "-1", "1", "0" the target is 2. If every mission is claimed it stays empty
    // and the scroll falls back to position 0.
    if (!target && state != "-1") target = n;
    ui::ShowAt(claim, "Dot", claimable);
    ui::SetLabelAt(item, "ListTop/Label", std::to_string(n + 1) + ui::Text("PB_TEXT_THREWARD"));
    eng::Object* rewards = ui::FindAt(item, "GridItem");
    // Up to ten rewards lie in pairs of columns, the type and right after it the value. For k = 2
    // the type is at rewardtype1 + 4 and the value at rewardtype1 + 5.
    for (int32_t k = 0; k < 10 && rewards != nullptr; ++k) {
      const int32_t column = static_cast<int32_t>(Quest::rewardtype1) + 2 * k;
      const std::string type(GDM::PeriodEventTemplate.Cell(j, column));
      // The first unset type ends the rewards, so they must be filled from the left without gaps.
      if (Unset(type)) break;
      // The column number makes the name unique within the item and gives the same name on a
      // redraw.
      const std::string slotName = kSlot + std::to_string(column);
      eng::Object* slot = nullptr;
      if (fresh) {
        slot = core.GetPrefabsBase(kSlot, rewards, true);
        if (slot != nullptr) slot->set_name(slotName);
      } else {
        slot = rewards->try_find(slotName);
      }
      if (slot == nullptr) continue;
      UpdateItemSlot(eng::ui::ObjectRef(slot), type, std::string(GDM::PeriodEventTemplate.Cell(j, column + 1)));
    }
    side_screens::Reposition(rewards);
  }
  eng::Object* scroll = ui::FindAt(board, "Contents/Scroll View");
  auto* view = scroll != nullptr ? scroll->get<eng::ui::ScrollView>() : nullptr;
  // Spring motion is stopped for a rebuilt list before MoveScroll places it.
  if (fresh && view != nullptr) view->stop_spring();
  side_screens::Reposition(grid);
  auto* layout = grid->get<eng::ui::Grid>();
  PartOf<ProcessButtonHelpersPart>(ui).MoveScroll(eng::ui::ObjectRef(scroll), true, missions, target.value_or(0), 10,
                                                  fresh, layout != nullptr ? layout->cell_height() : 0,
                                                  fresh ? 0.2f : 1.0f);
}

// Passes on the strings bound to the claim button unchanged: the event's type, the mission's
// position and its table row. Nothing on the board changes here.
void ProcessButtonPackageOffersPart::SendPeriodEventReward(std::string selectEvent, std::string selctEventDetail,
                                                           std::string index) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket3(Totalpacket_type::PeriodEventReward, std::move(selectEvent), std::move(selctEventDetail),
                        std::move(index), false);
}

// Fills one reward slot by the first rule that fits: an icon from the goods table, then kind 23,
// then kind 21, then the event icon. The first and last go on to the shared amount label and goods
// popup; the middle two return early with a name in place of the amount.
void ProcessButtonPackageOffersPart::UpdateItemSlot(eng::ui::ObjectRef item_item, std::string rewardtype,
                                                    std::string rewardvalue) {
  eng::Object* item = item_item.get();
  if (item == nullptr) return;
  ProcessButton& ui = ControllerOf(*this);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // Both special icons are hidden up front because the same slot can be drawn again.
  ui::ShowAt(item, "GirlIcon", false);
  ui::ShowAt(item, "ItemIcon", false);
  // Only a row above 0 counts as found; otherwise the icon stays empty and the kind decides.
  const int32_t row = GDM::getgoodstypeindex(rewardtype);
  const std::string icon = row > 0 ? std::string(GDM::goodstype(row, GDM::goodstype_::icon)) : std::string();
  // A type that is not a number becomes -1 and so matches neither 23 nor 21.
  const int32_t kind = net::Int32Or(rewardtype, -1);
  const auto nameOnly = [item](std::string name) {
    ui::SetLabelAt(item, "needlevel", std::move(name));
    ui::ShowAt(item, "needlevel", true);
    ui::ShowAt(item, "desc", false);
  };
  if (!icon.empty()) {
    ui::ShowAt(item, "Sprite2", false);
    ui::ShowAt(item, "Sprite3", true);
    ui::SetSpriteAt(item, "Sprite3", icon);
    ui::ShowAt(item, "Texture", false);
  } else if (kind == 23) {
    ui::ShowAt(item, "GirlIcon", true);
    ui::SetSpriteAt(item, "GirlIcon", "Girl" + rewardvalue);
    // Leaves before the shared lines at the end, which would replace the name with the raw value
    // and bind the goods popup.
    return nameOnly(GDM::GetSomeGirlName(rewardvalue));
  } else if (kind == 21) {
    const int32_t id = net::Int32Or(rewardvalue);
    ui::ShowAt(item, "ItemIcon", true);
    ui::SetSpriteAt(item, "ItemIcon", std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)));
    // For this kind the value is an item id, not an amount, so the popup gets the value rather
    // than the type.
    click.AddOnClickEvent(item, "OpenItemDetailPopup", rewardvalue);
    return nameOnly(GDM::GetItemTemplateTextData(id, static_cast<int32_t>(GDM::itemTemplate_::name)));
  } else {
    ui::ShowAt(item, "Texture", false);
    ui::ShowAt(item, "Sprite2", false);
    ui::ShowAt(item, "Sprite3", false);
    ui::ShowAt(item, "EventIcon", true);
    ui::SetSpriteAt(item, "EventIcon", PartOf<ProcessButtonContentPart>(ui).rewardtypenametexture(rewardtype));
  }
  // Amounts below 2 leave the label empty: "1" shows nothing, "2" shows 2.
  nameOnly(net::Int64Or(rewardvalue) < 2 ? std::string() : rewardvalue);
  click.AddOnClickEvent(item, "opengoodsdetailpopup", rewardtype);
}
