// The 30-day reward board: one claimable day a calendar day, stamps on the claimed ones, and
// the mileage classes of 10, 20 and 30 claimed days.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/process_button_daily_reward_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Day = GameDataManager::dailyRewardThirtyTemplate_;
using UIState = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;

// Path of the detail popup below the board. BindBoard uses it for the close button and
// ShowDetailLater for showing and hiding, so both follow if the prefab changes.
constexpr const char* kDetail = "Mileage/Back/MileageRewardList/PopUpDetail/PopUpDetail";

// Replaces the day items, choosing each one's state by comparing its row number with the claimed
// days. With 4 points and no claim today, days 1 to 4 are stamped, day 5 sends the claim and is
// marked as today's, and day 6 onward opens the goods detail. After today's claim no day can be
// claimed, so the next unclaimed one opens its detail too.
void PlaceDays(ProcessButton& ui, eng::Object& board, int64_t points, bool claimedToday, int32_t reactionFlag) {
  eng::Object* grid = board.find("SelectScrollView/Grid");
  if (grid == nullptr) return;
  // The old items are held by handle and destroyed in a second pass, so the child list is not
  // walked by index while it is being emptied.
  std::vector<eng::Handle<eng::Object>> old;
  for (size_t i = 0; i < grid->child_count(); ++i) old.push_back(grid->child(i)->handle());
  for (const auto& item : old) {
    if (eng::Object* o = item.get()) o->destroy();
  }
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const auto& table = GameDataManager::DailyRewardThirtyTemplate;
  // Row 0 is left out. The row number, not the index column, is what is compared with the points,
  // so the table rows must stay in day order; a row skipped for an empty cell still takes up its
  // number.
  for (int32_t i = 1; i < table.Rows(); ++i) {
    const std::string_view index = table(i, Day::index);
    const std::string type(table(i, Day::rewardType1));
    const std::string_view value = table(i, Day::rewardValue1);
    if (index.empty() || type.empty() || value.empty()) continue;
    eng::Object* item = core.GetPrefabsBase("MenuTap/DailyReward_Item", grid, false);
    if (item == nullptr) return;
    ui::SetLabelAt(item, "count", std::string(index) + ui::Text("GM_TEXT_DAILYREWARDDAY"));
    ui::SetSpriteAt(item, "ItemGoods", Util::GetGoodsIcon(type));
    ui::SetLabelAt(item, "GoodsNumb", std::string(value));
    if (i > points) {
      ui::ShowAt(item, "Stamp", false);
    } else {
      // The reward reaction plays on the newest stamped day alone, and only when the caller asks
      // with 1. A rebuild after a mileage reply passes 0 and so does not replay it.
      if (i == points && reactionFlag == 1) {
        PartOf<ProcessButtonDetailPart>(ui).reactionreward(item, net::Int32Or(type), net::Int64Or(value), false);
      }
      ui::ShowAt(item, "Stamp", true);
      if (eng::Object* effect = item->find("Stamp/UseEffect")) Util::PlayParticle(*effect);
    }
    // The claim is bound to a single item, the one right after the last claimed day. Its handler
    // receives points + 1, which equals i here.
    if (claimedToday || i != points + 1) {
      click.AddOnClickEvent(item->find("ItemGoods"), "opengoodsdetailpopup", type);
    } else {
      click.AddOnClickEvent(item->find("ItemGoods"), "senddailyreward", static_cast<int32_t>(points + 1));
      ui::ShowAt(item, "Today", true);
    }
    if (table(i, Day::effectOnOff) == "1") ui::ShowAt(item, "SpecialDay", true);
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// Classes 1 to 3: the claimed ones covered, the rest lit once the points reach them. Only
// as many classes as the claim flags and the three cycles both cover are drawn.
void PlaceMileage(eng::Object& board, const std::string& claimed, const std::vector<std::string_view>& cycles,
                  int64_t points) {
  eng::Object* list = board.find("Mileage/Back/MileageRewardList");
  if (list == nullptr) return;
  // The smallest of the three sizes bounds both claimed[k0] and cycles[k0]. Claim flags of "10"
  // therefore draw classes 1 and 2 and leave class 3 as it was.
  const size_t classes = std::min({claimed.size(), cycles.size(), size_t{3}});
  for (size_t k0 = 0; k0 < classes; ++k0) {
    const int64_t k = static_cast<int64_t>(k0) + 1;
    // The object names count in sevens (7, 14, 21) while the label shows tens (10, 20, 30). The
    // names, including the spelling "Firtst", are lookup paths into the prefab and must match it
    // exactly.
    const std::string n = std::to_string(7 * k);
    const std::string reward = "Firtst" + n + "DaysReward/";
    const int64_t r = net::Int64Or(cycles[k0]);
    ui::SetLabelAt(list, reward + n + "Days", lobby::TextWith("GM_TEXT_DAILYREWARDACCUMULATEDAY", std::to_string(10 * k)));
    const bool taken = claimed[k0] == '1';
    if (taken) ui::ShowAt(list, reward + n + "Days/Cover", true);
    // The cycle number picks one of five pictures, and an unclaimed class looks one step ahead of
    // a claimed one. With r = 3 unclaimed, picture is 4 and label 3; with r = 4 claimed, they are
    // again 4 and 3. So the reward shown stays the same if a claim raises the cycle by one.
    const int64_t picture = taken ? r % 5 : (r + 1) % 5;
    const int64_t label = taken ? (r - 1) % 5 : r % 5;
    // The dot marks a class that is reached but not yet taken. With 20 points and flags "100",
    // class 1 has no dot, class 2 has one and class 3 has none.
    ui::ShowAt(board, "Mileage/Class_" + std::to_string(k) + "/Dot", !taken && points >= 10 * k);
    ui::SetSpriteAt(list, reward + "FirstRewardIcon",
                    "IconAttendanceReward" + std::to_string(picture) + "Week" + std::to_string(k));
    // Label pictures are numbered from 1 in groups of three, one group per label step and one
    // place per class: class 2 (k0 = 1) with label 3 gives 1 + 9 + 1 = 11.
    ui::SetSpriteAt(list, reward + "ImgLabel",
                    "ImgTextAttendanceReward" + std::to_string(static_cast<int64_t>(k0) + 3 * label + 1));
  }
}

// Binds the parts of the board that are not day items. The mileage list passes its own handle, so
// opening the detail plays the list's tween first; the close button passes an empty reference, so
// the handler skips the tween and the wait.
void BindBoard(ProcessButton& ui, eng::Object& board) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* list = board.find("Mileage/Back/MileageRewardList");
  if (list != nullptr) click.AddOnClickEvent(list, "dailyrewardrewardlistonoff", list->handle(), true);
  click.AddOnClickEvent(board.find(std::string(kDetail) + "/Close"), "dailyrewardrewardlistonoff", eng::ui::ObjectRef{},
                        false);
  for (int32_t k = 1; k <= 3; ++k) {
    click.AddOnClickEvent(board.find("Mileage/Class_" + std::to_string(k)), "sendpacketvalue",
                          PACKETTYPE::PT_dailyreward_reward, k);
  }
  eng::Object* close = board.find("Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UIState::WorldMap);
  BackKeyManager::SetBackKeyAction(close);
}

}  // namespace

// Brings the board up to date from the player's slots: check the cycles, find or create the board,
// place days and mileage, size the gauge, then bind the clicks. `type` reaches PlaceDays as the
// reaction flag, and `data` equal to "1" asks for the review popup at the end.
void GameManagerLobbyPart::UpdateDailyReward(int32_t type, std::string_view data) {
  ::playerinfo& playerinfo = Player(ControllerOf(*this));
  ProcessButton* ui = LiveProcessButton();
  // A controller that never started has no screens to build into.
  if (ui == nullptr || !PartOf<ProcessButtonCorePart>(*ui).MainUIObj[0].alive()) return;
  const std::string& special = playerinfo.Data_string[Str::dailyRewardSpecial];
  const std::vector<std::string_view> cycles = net::SplitView(special, '#');
  if (cycles.size() != 3) {
    // The mileage pictures need all three cycles: the board is not built from a partial text.
    eng::log_warning("GameManager::UpdateDailyReward: reward cycles \"{}\" are not three numbers", special);
    PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(ProcessButtonCorePart::UI_STATE::WorldMap, "");
    return;
  }
  auto& core = PartOf<ProcessButtonCorePart>(*ui);
  // The board is kept in this menu slot and reused while alive, so a second call updates the
  // existing objects in place. ShowDetailLater finds the board through the same slot.
  auto& slot = core.menuTapObj[static_cast<size_t>(Tab::dailyReward)];
  if (!slot.alive()) slot = core.GetPrefabs("MenuTap/DailyReward");
  eng::Object* board = slot.get();
  if (board == nullptr) return;
  const int64_t points = playerinfo.Data_int[Int::dailyrewardpoint];
  // Today's claim is recognised by comparing texts, so the stored value must have exactly the form
  // DateText produces.
  const bool claimedToday = playerinfo.Data_string[Str::lastdailyrewardtime] == devicetime::DateText(devicetime::Now());
  ui::ShowAt(board, "SelectScrollView", true);
  ui::ShowAt(board, "Days", false);
  PlaceDays(*ui, *board, points, claimedToday, type);
  const std::string& claimed = playerinfo.Data_string[Str::binary_dailyreward];
  // With no claim flags the mileage pictures and dots are left untouched, while the three class
  // labels below are still written.
  if (!claimed.empty()) PlaceMileage(*board, claimed, cycles, points);
  for (int32_t k = 1; k <= 3; ++k) {
    ui::SetLabelAt(board, "Mileage/Class_" + std::to_string(k) + "/Label", std::to_string(10 * k) + ui::Text("PB_TEXT_DAY"));
  }
  const auto* bar = board->find<eng::ui::Widget>("Mileage/RewardGageBar");
  auto* gage = board->find<eng::ui::Widget>("Mileage/RewardGageBar/Gage");
  if (bar != nullptr && gage != nullptr) {
    const int64_t days = net::Int64Or(
        GameDataManager::systemdataTemplate(GameDataManager::systemdataid::dailyrewardpointmax, GameDataManager::systemdataTemplate_::value2));
    // The width per day is a whole number, cut down by the integer division: a bar of 600 over 30
    // days gives 20 per day, so 12 points make the gauge 240 wide. A day count of zero or less
    // gives step 0 and an empty gauge instead of a division by zero.
    const int64_t step = days > 0 ? static_cast<int64_t>(bar->width()) / days : 0;
    gage->set_width(static_cast<float>(step * points));
  }
  BindBoard(*ui, *board);
  if (data == "1") {
    PartOf<ProcessButtonConfirmPart>(*ui).askpopup(eng::ui::ObjectRef{}, ProcessButtonConfirmPart::eAskType::reviewEvent, "",
                                                  true, 0.2f);
  }
}

// A mileage claim redraws the whole board, so the taken class gets its cover and loses its dot.
// Field 3 of the reply travels on as `data` and decides about the review popup.
void GameManagerLobbyHeaderPart::Header_PT_dailyreward_reward(const ReplyHeader& header) {
  PartOf<GameManagerLobbyPart>(*this).UpdateDailyReward(0, header.field(3));
}

// The day is taken by value, so it lives in the coroutine and is still valid after the wait.
eng::Routine ProcessButtonDailyRewardPart::SendDayLater(int32_t day) {
  co_await eng::seconds(0.2f);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_dailyreward, day);
}

// Plays the click at once and leaves the packet to a routine on the controller, so the handler
// returns without waiting the 0.2 seconds.
void ProcessButtonDailyRewardPart::senddailyreward(int32_t day) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(ControllerOf(*this)).start_routine(SendDayLater(day));
}

// The board is looked up after the wait, not before it, because it may have been destroyed or
// rebuilt in between.
eng::Routine ProcessButtonDailyRewardPart::ShowDetailLater(float wait, bool flag) {
  co_await eng::seconds(wait);
  eng::Object* board =
      PartOf<ProcessButtonCorePart>(ControllerOf(*this)).menuTapObj[static_cast<size_t>(Tab::dailyReward)].get();
  // Only shown or hidden: a screen switch here would take the board, and the detail with it.
  ui::ShowAt(board, kDetail, flag);
}

void ProcessButtonDailyRewardPart::dailyrewardrewardlistonoff(eng::ui::ObjectRef obj, bool flag) {
  float wait = 0;
  if (eng::Object* list = obj.get()) {
    if (auto* tween = list->get<eng::ui::TweenScale>()) {
      // Rewinding first makes a repeated press play the tween from its start and not from wherever
      // the last run left it.
      tween->reset_to_beginning();
      tween->play_forward();
    }
    wait = 0.2f;
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(ControllerOf(*this)).start_routine(ShowDetailLater(wait, flag));
}

// Registers the handlers under the names that PlaceDays and BindBoard pass to AddOnClickEvent. A
// name changed here must be changed there as well, as the compiler does not compare the strings.
void ProcessButtonDailyRewardPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonDailyRewardPart::senddailyreward>("senddailyreward");
  t.add<&ProcessButtonDailyRewardPart::dailyrewardrewardlistonoff>("dailyrewardrewardlistonoff");
}
