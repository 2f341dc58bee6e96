/*
 * Works out how full the three idle stocks are and redraws the supply screen and the lobby's talk
 * box from the result. UpdateTime reads the stamps and the level from the player state, takes the
 * unit time and maximum from the level's table row and has CountStock do the arithmetic. It then
 * passes the outcome to the helpers above it, which only draw. The stocks are computed anew on
 * each call, so no count is kept here between calls.
 */
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/ui_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/supply_stock.h"
#include "game/net/game_manager_access.h"
#include "game/ui/loop_support.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/number_text.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Col = GameDataManager::mainPointTable_;

// One block of the supply screen: its stock's stamp slot, the type its button collects and
// where its labels sit.
struct Block {
  Int stamp;
  int32_t type;
  const char* time;
  const char* count;
  const char* amount;
  const char* button;
  Col worth;
};

// The order is shared: UpdateTime stores the stock of entry i in stocks[i] and draws it with the
// labels of entry i. The type travels with the click, so one event name serves all three buttons.
constexpr std::array<Block, 3> kBlocks{{
    {Int::moneytime, 1, "Money/Time", "Money/AbilityMoney", "Money/MoneyAmount", "Money/BtnMoney", Col::money},
    {Int::cashtime, 2, "Ticket/Time", "Ticket/TicketCount", "Ticket/TicketAmount", "Ticket/BtnTicket", Col::ticket},
    {Int::stattime, 3, "Ability/Time", "Ability/AbilityCount", "Ability/AbilityAmount", "Ability/BtnAbility",
     Col::stat},
}};

// "+ " and a worth cell with thousands separators and no decimals.
std::string WorthText(std::string_view cell) {
  // A cell that does not parse as a number shows as "+ 0".
  return "+ " + topbar::FormatNumber(net::ReadDouble(cell).value_or(0.0), "N0");
}

// The box belongs to the lobby's main screen, not to the supply screen, so either may be absent.
// With nothing ready the click handlers are cleared as well as the box hidden.
void ShowTalkBox(ProcessButton& ui, bool anyReady) {
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui).MainUIObj[0].get();
  if (lobby == nullptr) return;
  eng::Object* box = lobby->find("TalkBox");
  if (box == nullptr) return;
  if (anyReady) {
    ui::SetLabelAt(lobby, "TalkBox/TalkBG/TalkText", loops::Text("GM_TALKBOX_SUPPLY"));
    if (auto* bg = lobby->find<eng::ui::Widget>("TalkBox/TalkBG")) bg->set_alpha(1.0f);
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(box, "GoToSupply");
    box->set_active(true);
    ui::ShowAt(lobby, "TalkBox/Dot", true);
  } else {
    ui::ShowAt(lobby, "TalkBox/Dot", false);
    box->set_active(false);
    if (auto* button = box->get<eng::ui::Button>()) button->on_click().clear();
  }
}

// While the collecting guide mission runs, the stocks are taken in order (money, tickets, the
// stat), each highlighted in turn and the blocks after it hidden, with the close locked until
// the last one. The close shows exactly while it can act: its own guard (a condition-3 guide
// mission short of its count) keeps it hidden too. Once the order is over, however the stocks
// were taken (all at once too), every block is shown again.
void GuideHighlights(ProcessButton& ui, eng::Object* screen, const playerinfo& player) {
  const bool collecting = player.Data_int[Int::guidemission_curid] == 4;
  // Each flag requires the earlier ones to be false, so at most one is true. With achieve36count
  // at 1 and achieve37count at 0, only ticket is true: Money and Ticket show, Ability stays hidden
  // and the close is locked.
  const bool money = collecting && player.Data_int[Int::achieve36count] < 1;
  const bool ticket = collecting && !money && player.Data_int[Int::achieve37count] < 1;
  const bool stat = collecting && !money && !ticket && player.Data_int[Int::achieve38count] <= 0;
  ui::ShowAt(screen, "Money/TutorialEffect", money);
  ui::ShowAt(screen, "Ticket/TutorialEffect", ticket);
  ui::ShowAt(screen, "Ability/TutorialEffect", stat);
  ui::ShowAt(screen, "Ticket", !money);
  ui::ShowAt(screen, "Ability", !money && !ticket);
  const bool locked = money || ticket || stat || PartOf<ProcessButtonNavigationPart>(ui).SupplyHeldByGuideMission();
  if (eng::Object* close = screen->find("Tab/Close")) {
    close->set_active(!locked);
    if (auto* button = close->get<eng::ui::Button>()) button->set_enabled(!locked);
  }
}

}  // namespace

// Needs a non-negative level and three non-negative stamps; otherwise it returns before drawing
// and the labels keep their last texts.
void GameManagerLobbyPart::UpdateTime() {
  ::playerinfo& playerinfo = Player(ControllerOf(*this));
  const ::playerinfo& player = playerinfo;
  const int64_t level = player.Data_int[Int::lv];
  for (const Block& block : kBlocks) {
    if (player.Data_int[block.stamp] < 0) return;
  }
  if (level < 0) return;
  // The stamps count seconds from year 1, so the device's time is moved to the same origin before
  // the subtraction. Without the shift every elapsed time would be about 62 billion seconds too
  // small and no stock would fill.
  const int64_t now = devicetime::Now() + supply::kYear1ToUnix;
  const int32_t row = supply::RowForLevel(level);
  const auto& table = GameDataManager::mainPointTable;
  const int64_t perUnit = net::Int64Or(table(row, Col::conditionTime));
  const int64_t maxCount = net::Int64Or(table(row, Col::maxCount));
  std::array<supply::Stock, 3> stocks;
  bool anyReady = false;
  for (size_t i = 0; i < kBlocks.size(); ++i) {
    // All stocks share the row's unit time and maximum and differ only by stamp. With 600 seconds
    // a unit, a maximum of 12 and 1500 seconds elapsed, the count is 2 and the remaining time 600
    // * 2 + 600 - 1500 = 300, shown as "2/12" and "5:0".
    stocks[i] = supply::CountStock(now - player.Data_int[kBlocks[i].stamp], perUnit, maxCount);
    anyReady = anyReady || stocks[i].count > 0;
  }

  ProcessButton* ui = LiveProcessButton();
  if (!UIManager::instance.alive() || ui == nullptr) return;
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*ui).supplyobj.get();
  // Without a supply screen object the talk box is not refreshed either, as this return comes
  // before it.
  if (screen == nullptr) return;
  ShowTalkBox(*ui, anyReady);
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  for (size_t i = 0; i < kBlocks.size(); ++i) {
    const Block& block = kBlocks[i];
    ui::SetLabelAt(screen, block.time, supply::StockTimeText(stocks[i].remaining));
    // CountPart reads the ready units back from this text, so the count must stay before the '/'.
    ui::SetLabelAt(screen, block.count, std::to_string(stocks[i].count) + "/" + std::to_string(maxCount));
    ui::SetLabelAt(screen, block.amount, WorthText(table(row, block.worth)));
    click.AddOnClickEvent(screen->find(block.button), "getstatfortime", block.type);
  }
  ui::SetLabelAt(screen, "Goods/Money/CurrencyCount",
                 ProcessButtonHelpersPart::GetOverNumString(player.Data_int[Int::money], 0, "N0"));
  ui::SetLabelAt(screen, "Goods/Ticket/IconPaperCount",
                 ProcessButtonHelpersPart::GetOverNumString(player.Data_int[Int::cash], 0, "N0"));
  ui::SetLabelAt(screen, "Goods/Dia/DiaCount",
                 topbar::FormatNumber(PartOf<ProcessButtonContentPart>(*ui).userintdata(Int::crystal), "N0"));
  // Runs after the blocks are filled, so a block that the guide hides already has current labels
  // when it is shown again.
  GuideHighlights(*ui, screen, player);
  ui::ShowAt(screen, "BtnGetAll/Cover", false);
  click.AddOnClickEvent(screen->find("BtnGetAll"), "btnGetAllClick");
}
