// The coffee house's weekly ranking page: the week from Monday to Sunday, the opening
// hours, the rows of the ranking and the player's own line.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/minigame_window.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_state.h"
#include "game/ui/ui_text.h"

namespace {

// The hours the ranking page names: 22:00 to 23:55 when the server sets nothing.
const minigame::WindowRule kRankingHours{22, 6900, "", false, lobby::WindowEnds::both, false};

// "M" and "D" of a moment, without leading zeros.
std::pair<std::string, std::string> MonthDay(int64_t seconds) {
  // DateText gives a fixed-width date, so the month sits at offset 5 and the day at offset 8.
  // Passing them through an integer drops the leading zero: "2024-03-07" gives "3" and "7".
  const std::string date = devicetime::DateText(seconds);  // yyyy-MM-dd
  return {std::to_string(net::Int32Or(date.substr(5, 2))), std::to_string(net::Int32Or(date.substr(8, 2)))};
}

}  // namespace

namespace minigame {

// The event period label: the Monday-to-Sunday week that holds `now`.
std::string WeekLabel(int64_t now) {
  constexpr int64_t kDay = 24 * 3600;
  const int64_t today = timetext::StartOfDay(now);
  // The remainder turns the weekday number into days since Monday: 1 gives (1 + 6) % 7 = 0 days
  // back, and 0, the Sunday, gives 6, so a Sunday still belongs to the week that began six days
  // earlier.
  const int64_t monday = today - int64_t{(timetext::Weekday(now) + 6) % 7} * kDay;
  const auto [m1, d1] = MonthDay(monday);
  // Both ends carry their own month, so a week that runs from the 29th of one month into the next
  // reads correctly.
  const auto [m2, d2] = MonthDay(monday + 6 * kDay);
  return ui::Text("PB_TEXT_EVENTPERIOD") + m1 + ui::Text("PB_TEXT_MONTH") + d1 + ui::Text("PB_TEXT_FROMDAY") + m2 +
         ui::Text("PB_TEXT_MONTH") + d2 + ui::Text("PB_TEXT_DAY");
}

}  // namespace minigame

void ProcessButtonCoffeeHouseRankingPart::OpenCoffeeHouseRankingPage() {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  // The main page goes away before the ranking page is built. CloseCoffeeHouseRankingPage looks at
  // this same handle to decide what to bring back.
  if (eng::Object* main = screens.MarketObj.get()) main->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  CoffeeHouseRanking = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Bakery/BakeryEvent");
  // Without a page nothing is bound and no ranking is requested, as there would be nowhere to put
  // the rows.
  eng::Object* page = CoffeeHouseRanking.get();
  if (page == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(ui::FindAt(page, "Close"), "CloseCoffeeHouseRankingPage");
  click.AddOnClickEvent(ui::FindAt(page, "RankReward"), "OpenCoffeeHouseRankingReward");
  const int64_t now = devicetime::Now();
  ui::SetLabelAt(page, "1", minigame::WeekLabel(now));
  // The server's setting for the coffee shop goes first; kRankingHours supplies the hours when it
  // names none. Start and end are taken from one window worked out for the same moment as the week
  // label.
  const std::string setting =
      PartOf<ProcessButtonContentPart>(*this).GetContentsOnOffData(playerinfo::ContentsOnOffCategories::CoffeeShop);
  const minigame::Window hours = minigame::WindowOn(setting, now, kRankingHours);
  const std::string args[] = {minigame::HourMinute(hours.start), minigame::HourMinute(hours.end)};
  ui::SetLabelAt(page, "2", Util::FormatText(ui::Text("PB_TEXT_COFFEEHOUSEEVENTTIME"), args));
  BackKeyManager::SetBackKeyAction(ui::FindAt(page, "Close"));
  // Sent last, when the page is built and its handle stored, because AddCoffeeHouseRankingRow
  // drops a row that finds no page. The reward page sends the same request with "2" in place of
  // "1".
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(Totalpacket_type::GetCoffeeHouseRanking, "1", "", "", false);
}

void ProcessButtonCoffeeHouseRankingPart::CloseCoffeeHouseRankingPage() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* page = CoffeeHouseRanking.get()) page->destroy();
  // A main page that is still alive is just shown again. Otherwise, as after
  // OpenCoffeeHouseRankingPage has destroyed it, the switch to the coffee house state takes over.
  if (eng::Object* main = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get()) {
    main->set_active(true);
    return;
  }
  PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI_STATE::coffeehouse, "");
}

// Fills one row from text split at '#': nickname, VIP level, score, zero-based rank and,
// optionally, the guild emblem. "Ann#3#1520#0" becomes rank 1, VIP 3, score 1520. With `own` set
// the text goes into the player's fixed line on the page; otherwise a new row is created under the
// grid.
void ProcessButtonCoffeeHouseRankingPart::AddCoffeeHouseRankingRow(bool own, std::string data) {
  eng::Object* page = CoffeeHouseRanking.get();
  if (page == nullptr) return;
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  // The size test guards each index, and a short row leaves both values empty. The return below
  // therefore also protects the later reads of f[0] and f[1], which have no test of their own.
  const std::optional<int32_t> rank = f.size() >= 4 ? net::ReadInt32(f[3]) : std::nullopt;
  const std::optional<double> score = f.size() >= 4 ? net::ReadDouble(f[2]) : std::nullopt;
  if (!rank || !score) {
    eng::log_error("a coffee-house ranking row without its rank or score: {}", data);
    return;
  }
  eng::Object* grid = ui::FindAt(page, "ItemScrollview/Grid");
  eng::Object* row = nullptr;
  if (own) {
    // The player's own line already exists in the page and is only filled and shown, so a repeated
    // call overwrites it rather than adding a second one. The tab backgrounds are set in the same
    // step, with PCRanking as the active one.
    row = ui::FindAt(page, "MyInfo");
    if (row != nullptr) row->set_active(true);
    ui::TryShowAt(page, "TotalMyInfo", false);
    ui::TryShowAt(page, "PCRanking/ActiveBack", true);
    ui::TryShowAt(page, "PCRanking/DeactiveBack", false);
    ui::TryShowAt(page, "ServerRanking/DeactiveBack", true);
    ui::TryShowAt(page, "ServerRanking/ActiveBack", false);
  } else {
    row = PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("Bakery/BakeryEvent_item", grid, false);
    ui::TryShowAt(row, "Server", false);
  }
  if (row == nullptr) return;
  // The rank arrives counted from 0 and is shown from 1. It is widened to 64 bits before the
  // addition so that the largest 32-bit rank cannot overflow.
  ui::SetLabelAt(row, "Number", std::to_string(int64_t{*rank} + 1) + ui::Text("GM_RANKING"));
  ui::SetLabelAt(row, "Number/VIP", "VIP " + std::string(f[1]));
  // The score is read as a double, so text with a fraction is accepted too; the cast then cuts the
  // fraction off, and 1520.7 shows as 1520.
  ui::SetLabelAt(row, "Score/Label", Util::ToPrice(static_cast<int64_t>(*score)));
  // The name is text from outside the page, so it is escaped to keep markup characters in it from
  // changing how the label is drawn.
  ui::SetLabelAt(row, "nickname", ui::EscapeMarkup(f[0]));
  // The emblem is the one optional field. A four-field row passes an empty string, so the emblem
  // is still set for it instead of keeping the prefab's look.
  GameManagerRewardPart::SetGuildEmlbem(f.size() >= 5 ? std::string(f[4]) : std::string(),
                                        ui::FindAt(row, "GuildEmblem"));
  // The grid does not place a new child here by itself, so the layout is redone after each added
  // row.
  if (grid != nullptr) {
    if (auto* g = grid->get<eng::ui::Grid>()) g->reposition();
  }
}
