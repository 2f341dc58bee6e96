// The girl search screen: the three area items, area 1's hunt counter and clock, the
// search gauge and the search request.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_start_choice_part.h"
#include "game/girls/found_girls.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/process_button_girl_search_part.h"
#include "game/girls/process_button_search_count_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Sys = GameDataManager::systemdataid;
using Col = GameDataManager::systemdataTemplate_;
using Ask = ProcessButtonConfirmPart::eAskType;

// The owned copy lets callers join the cell to other text, as the picture path in LoadSearch does.
std::string SystemCell(Sys row, Col column) { return std::string(GameDataManager::systemdataTemplate(row, column)); }
int64_t SystemInt(Sys row, Col column) { return net::Int64Or(GameDataManager::systemdataTemplate(row, column)); }

using ui::Text;

// Turns the numbers into text for the numbered placeholders: "\n{0} / {1}" with 3 and 10 gives a
// new line and then "3 / 10".
std::string Format(std::string_view format, std::initializer_list<int64_t> values) {
  std::vector<std::string> args;
  for (const int64_t v : values) args.push_back(std::to_string(v));
  return Util::FormatText(format, args);
}

// Without a player the slot reads as 0, so callers need no null test of their own.
int64_t Slot(Int index) {
  const playerinfo* game = Player();
  return game != nullptr ? game->Data_int[index] : 0;
}

// The look of areas 2 and 3: title text, description, colours, price row and free hunts.
struct PaidArea {
  const char* titleKey;
  const char* descKey;
  eng::ui::Color top, back;
  // The system table row of the price: value1 is the goods kind, which rewardtypename turns into a
  // sprite name, and value2 is the amount.
  Sys price;
  // The player slot that counts the free hunts left; the title and the "On" mark show it from 1
  // up.
  Int freeHunts;
};
constexpr PaidArea kArea2{"UI_Search_Choice_Title_1", "PB_TEXT_CHEONGDAM_DESC", utilcolor::Rgb(90, 185, 188),
                          utilcolor::Rgb(73, 207, 212), Sys::getgirlprice2, Int::dailyhuntingcount2};
constexpr PaidArea kArea3{"PB_TEXT_DOHUNTINGDEFAULT", "PB_TEXT_GAROSOOGIL_DESC", utilcolor::Rgb(139, 104, 174),
                          utilcolor::Rgb(180, 120, 241), Sys::getgirlprice3, Int::dailyhuntingcount3};

// A path without a sprite is passed over, so a prefab that lacks the part keeps its own look.
void Colour(eng::Object& item, std::string_view path, eng::ui::Color colour) {
  if (auto* sprite = item.find<eng::ui::Sprite>(path)) sprite->set_color(colour);
}

}  // namespace

// Both numbers are read afresh on each call, so a change of the hunts or of the VIP grade shows at
// the next refresh. A base of 10 with a VIP cell of 5 gives a maximum of 15.
ProcessButtonGirlRoadPart::HuntCount ProcessButtonGirlRoadPart::GangnamHunts() const {
  HuntCount count;
  count.cur = Slot(Int::dailyhuntingcount);
  const int32_t grade = static_cast<int32_t>(Slot(Int::vipTotalcrystallastgrade));
  // An empty cell of the VIP row adds nothing.
  count.max = SystemInt(Sys::dailyhuntingmax, Col::value1) +
              net::Int64Or(GameDataManager::vipTemplate(grade, GameDataManager::vipTemplate_::AddMaxGangNamHuntingCount));
  return count;
}

// Shared by the row's build and its later refresh, so both show the same state. At 0 of 10 only
// the time shows; at 3 of 10 the time, the "On" mark and the finish button show; at 10 of 10 the
// time is hidden and no clock is started.
void ProcessButtonGirlRoadPart::ShowGangnamCount(eng::Object& item) {
  const HuntCount count = GangnamHunts();
  ui::SetLabelAt(item, "Search", Text("PB_TEXT_DOHUNTINGDEFAULT") + Format("\n{0} / {1}", {count.cur, count.max}));
  ui::ShowAt(item, "Time", count.cur < count.max);
  ui::ShowAt(item, "Search/On", count.cur > 0);
  ui::ShowAt(item, "BtnFinish", count.cur > 0);
  // One clock however often the count is refreshed.
  if (count.cur < count.max) StartRegenClock();
}

// Adds one area's row to the search grid and binds its buttons. Area 1 has the hunt counter, and
// areas 2 and 3 take their look from PaidArea. Any other index gets an empty price and no main
// search button. The search screen must already be open, or nothing is built.
void ProcessButtonGirlSearchPart::LoadSearch(int32_t index, bool block, int32_t needlevel) {
  ProcessButton& self = ControllerOf(*this);
  auto& road = PartOf<ProcessButtonGirlRoadPart>(self);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).searchobj.get();
  eng::Object* grid = screen != nullptr ? screen->find("scrollview/NumberOfCace") : nullptr;
  if (grid == nullptr) return;
  eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Date/SearchItem", grid, false);
  road.Searchitem = item;
  if (item == nullptr) return;
  item->set_position({0, 0, 0});
  item->set_scale({1, 1, 1});
  // Keep this name pattern: the regeneration clock finds area 1's labels through the path
  // "SearchItem_1".
  item->set_name("SearchItem_" + std::to_string(index));

  // The areas' rows follow each other in the system table, so area 1 reads row 10, area 2 row 11
  // and area 3 row 12. The value is used only inside the range test below.
  const auto info = static_cast<Sys>(index + 9);
  if (index >= 1 && index <= 3) {
    if (auto* picture = item->find<eng::ui::Texture>("Texture")) {
      picture->set_texture_name("PlaceTexture/" + SystemCell(info, Col::value1));
    }
    ui::SetLabelAt(item, "PlaceName", Text(SystemCell(info, Col::value2)));
    ui::SetLabelAt(item, "desc", Text(SystemCell(info, Col::value4)));
  }
  // The level text is filled in either way; `block` alone decides whether it and its background
  // are seen.
  ui::SetLabelAt(item, "failLabel", Text("PB_TEXT_LEVEL") + std::to_string(needlevel));
  ui::ShowAt(item, "failLabel", block);
  ui::ShowAt(item, "failBack", block);

  // Stays empty for an index outside 1 to 3, which blanks the price label and its sprite further
  // down.
  std::optional<Sys> price;
  const char* button = nullptr;
  if (index == 1) {
    // Kept so that updateHuntingGangnam can refresh this row after later count changes without
    // building it again.
    road.SearchItemGangnam = item;
    price = Sys::getgirlprice1;
    button = "Search";
    ui::ShowAt(item, "BtnFinish/Cover", false);
    road.ShowGangnamCount(*item);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item->find("BtnFinish"), "OnClickHuntingCompleteAtOnce");
  } else if (index == 2 || index == 3) {
    const PaidArea& area = index == 2 ? kArea2 : kArea3;
    price = area.price;
    button = "Search3";
    // These areas use "Search3" as their button, in place of area 1's "Search".
    ui::ShowAt(item, "Search", false);
    ui::ShowAt(item, "Search3", true);
    // Replaces the description set from the system table above, so this must come after it.
    ui::SetLabelAt(item, "desc", Text(area.descKey));
    Colour(*item, "PlaceName/Top", area.top);
    Colour(*item, "BG", area.back);
    ui::SetSpriteAt(item, "Search3/IconTicket",
                    PartOf<ProcessButtonContentPart>(self).rewardtypename(SystemCell(area.price, Col::value1)));
    const int64_t free = Slot(area.freeHunts);
    std::string title = Text(area.titleKey);
    // The free count is added to the title only from 1 up; at 0 the title stands alone and the
    // "On" mark is hidden.
    if (free >= 1) title += Format(Text("PB_TEXT_FREECOUNT2"), {free});
    ui::SetLabelAt(item, "Search3", title);
    ui::ShowAt(item, "Search3/On", free >= 1);
    if (index == 3) ui::SetLabelAt(item, "Search2/Label", SystemCell(Sys::luxuryhuntingprice, Col::value2));
  }
  auto& click = PartOf<ProcessButtonClickPart>(self);
  if (button != nullptr) {
    // The area travels as text because sendsearchgirl compares it and sends it on as text.
    click.AddOnClickEvent(item->find(button), "sendsearchgirl", eng::ui::ObjectRef(item->find("Search/PressEffect")),
                          std::to_string(index));
  }
  ui::SetLabelAt(item, "price/Sprite/Label", price ? SystemCell(*price, Col::value2) : "");
  ui::SetSpriteAt(item, "price/Sprite/Label/Sprite",
                  price ? PartOf<ProcessButtonContentPart>(self).rewardtypename(SystemCell(*price, Col::value1)) : "");
  ui::ShowAt(item, "Search2", false);
  // The area "10" makes sendsearchgirl open a confirmation instead of sending the request.
  click.AddOnClickEvent(item->find("Search2"), "sendsearchgirl", eng::ui::ObjectRef(item->find("Search2/PressEffect")),
                        std::string("10"));
}

// Does nothing when area 1's row no longer exists.
void ProcessButtonGirlRoadPart::updateHuntingGangnam() {
  if (eng::Object* item = SearchItemGangnam.get()) ShowGangnamCount(*item);
}

// One tick of the regeneration clock. It rewrites area 1's count and remaining time, and it ends
// the clock itself once the search screen is gone.
void ProcessButtonGirlRoadPart::UpdateHuntingPointRegenTime() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).searchobj.get();
  if (screen == nullptr) {
    StopRegenClock();
    return;
  }
  const playerinfo* game = Player();
  // A missing player skips this tick only; the clock keeps running.
  if (game == nullptr) return;
  const HuntCount count = GangnamHunts();
  const std::optional<int64_t> from = devicetime::Parse(game->Data_string[Str::HuntingPointRegenTime]);
  // The wait in the table is in hours, the times are in seconds. A start at 1,000 with a wait of 2
  // hours leaves 3,600 seconds when the time is 4,600. A start that can't be read as a date counts
  // as no time left.
  const int64_t left = from ? *from + SystemInt(Sys::HuntingPointRegenTime, Col::value1) * 3600 - devicetime::Now() : 0;
  ui::SetLabelAt(screen, "scrollview/NumberOfCace/SearchItem_1/Search",
                 Format(Text("PB_TEXT_DOHUNTING"), {count.cur, count.max}));
  // Total hours: a wait of a day or more must not read as a few hours.
  ui::SetLabelAt(screen, "scrollview/NumberOfCace/SearchItem_1/Time", timetext::Format(left, timetext::Form::longHours));
}

void ProcessButtonGirlRoadPart::OnClickHuntingCompleteAtOnce() {
  // The count at the click, not at the build: the records may have used the hunts since.
  if (GangnamHunts().cur > 0) NetworkManager::instance().SendPacket(PACKETTYPE::PT_HuntingCompleteAtOnce, "1");
}

// Plays the press feedback, notes the area, then takes one of three ways: a confirmation for "10",
// a message for area 1 without hunts, or the search request.
void ProcessButtonGirlSearchPart::sendsearchgirl(eng::ui::ObjectRef obj, std::string area, bool research) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* effect = obj.get()) Util::PlayParticle(*effect);
  // Set before the checks, so the confirmation for area 10 already finds its area here.
  GirlsStateOf(self).searchgirlAreaIndex = net::Int32Or(area);
  SoundManager::Instance().Play(SoundType::Button12);
  if (area == "10") {
    PartOf<ProcessButtonConfirmPart>(self).askpopup(nullptr, Ask::GarosugilRoadHunting, "10", true, 0.2f);
    return;
  }
  // Only area 1 is limited by its counter here; areas 2 and 3 send their request whether or not
  // free hunts are left.
  if (area == "1" && Slot(Int::dailyhuntingcount) == 0) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED",
                                                              "PB_TEXT_USEDALLHUNTINGCOUNTS", "main");
    return;
  }
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_choicegirl_fromArea, area, research ? "True" : "False");
}

// Refreshes two screens, each only if it is open: the tries and prices on the choice screen, then
// the ticket, gauge and finish marks on the search screen.
void ProcessButtonSearchCountPart::UpdateSearchCount(int32_t fromserver) {
  ProcessButton& self = ControllerOf(*this);
  const auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (screens.searchChoice.alive()) {
    const GameManagerStartChoicePart* game = LivePart<GameManagerStartChoicePart>();
    for (size_t i = 0; i < GirlsStateOf(self).searchchoiceItem.size(); ++i) {
      const int32_t girl = game != nullptr ? game->choicegirlids[i] : 0;
      // The price depends on the girl and on the tries already made for her place, so it is worked
      // out again at every refresh.
      const int64_t price = foundgirls::SpecialTryPrice(girl, Slot(foundgirls::TriesSlot(i)));
      eng::Object* item = GirlsStateOf(self).searchchoiceItem[i].get();
      if (item != nullptr) {
        ui::SetLabelAt(item, "ButtonNor/normalcount", std::to_string(Slot(foundgirls::TriesSlot(i))) + "/3");
        if (fromserver == 0) ui::SetLabelAt(item, "ButtonSpe/Icon/Amount", std::to_string(price));
      }
      // With `fromserver` at 1 the price is stored even if the item is not on screen, provided a
      // girl is set. Otherwise a missing item keeps its former price.
      if (item != nullptr || (fromserver == 1 && girl != 0)) {
        // The price is 64 bits wide and its store 32, so 3,000,000,000 is kept as 2,147,483,647
        // and a negative price as 0.
        GirlsStateOf(self).searchitempricevalue_to[i] = static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
      }
    }
  }
  eng::Object* screen = screens.searchobj.get();
  if (screen == nullptr) return;
  const int64_t points = Slot(Int::searchcount);
  const int64_t max = SystemInt(Sys::searchrewardmax, Col::value1);
  ui::SetLabelAt(screen, "HuntingTicket/TicketScore", std::to_string(Slot(Int::HuntingTicket)));
  if (auto* gauge = screen->find<eng::ui::ProgressBar>("SearchGageBar (1)/Gage")) {
    // The order of the tests matters: the division is reached only with points above 0 and below
    // the maximum, so it can't divide by zero. 30 of 120 points fill 0.25 of the gauge.
    gauge->set_value(points <= 0 ? 0.0f
                     : points >= max ? 1.0f
                                     : static_cast<float>(points) / static_cast<float>(max));
  }
  ui::SetLabelAt(screen, "SearchGageBar (1)/Label (1)", std::to_string(points) + "/" + std::to_string(max));
  ui::ShowAt(screen, "SearchGageBar (1)/RewardButton/OnEffect", points == max);
  // The slot value -1 stands for a finished run: it hides the running marks and shows the finish
  // border.
  const bool finished = Slot(Int::killing_search) == -1;
  ui::ShowAt(screen, "RightMenu/On", !finished);
  ui::ShowAt(screen, "RightMenu/Run/FXOnOff", !finished);
  ui::ShowAt(screen, "RightMenu/Run/Border/Finish", finished);
}

// Only sends the request; the count and the gauge are left as they are here.
void ProcessButtonSearchCountPart::OnClickSearchCountReward() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_searchreward, "");
}
