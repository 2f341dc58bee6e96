// The package store board: one tab per package-store offer on sale now on this server,
// ordered by the table's sort key; the pages themselves are the page builder's.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/shop/limited_goods.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/package_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Board = GameDataManager::PackageStoreTemplate_;
using Str = playerinfo::ST_characterdata_string;

// Handed to BoardTabs as a callback, so the tab rules can look up a purchase count by billing row.
// Without a player the count is 0, the same as never having bought.
int64_t BoughtOf(int32_t billingRow) {
  const playerinfo* player = Player();
  if (player == nullptr) return 0;
  return net::Int64Or(shop::BillingBought(player->Data_string[Str::binary_billing], billingRow));
}

// Copies the table into plain offers for BoardTabs. Row 0 is skipped and the first row with an
// empty Index ends the read, so an offer placed below a blank row never gets a tab. Each offer
// carries its own table row, because BoardTabs answers with rows and the rest of the board works
// by them.
std::vector<packages::BoardOffer> Offers() {
  std::vector<packages::BoardOffer> offers;
  const auto& table = GDM::packageStoreTemplate;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, Board::Index).empty()) break;
    offers.push_back({row, net::Int32Or(table(row, Board::Type)), net::Int32Or(table(row, Board::ConditionType)),
                      net::Int64Or(table(row, Board::ConditionType2)), std::string(table(row, Board::StartDate)),
                      std::string(table(row, Board::EndDate)), std::string(table(row, Board::Server)),
                      net::Int64Or(table(row, Board::Sort))});
  }
  return offers;
}

}  // namespace

// Builds the board anew on each call: the old one is destroyed first and the first tab's page is
// drawn last. PackageStoreObj has to be set before that last step, because UpdatePackageStore
// finds the board through it.
void ProcessButtonPackageStorePart::OpenPackageStore(std::string actionValue) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.PackageStoreObj.get()) old->destroy();
  screens.PackageStoreObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("EventBoard/EventBoard");
  eng::Object* board = screens.PackageStoreObj.get();
  if (board == nullptr) return;
  packages::BindPageClose(self, board->try_find("Close"), actionValue);
  packages::EmptyList(board, "TapMenuScrollView/Grid");
  eng::Object* list = board->try_find("TapMenuScrollView/Grid");

  const std::vector<int32_t> rows =
      packages::BoardTabs(Offers(), packages::ServerNow(self), ProcessButtonContentPart::ServerNumber().value_or(0),
                          LobbyMenuStateOf(self).myMaxpoint, &BoughtOf);
  // A tab's place and its table row are separate numbers. If BoardTabs returns rows 4 and 2, the
  // tabs are bound to (0, 4) and (1, 2).
  int32_t position = 0;
  for (const int32_t row : rows) {
    eng::Object* tab = list != nullptr ? PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("EventBoard/EventBoardTab", list, false)
                                       : nullptr;
    if (tab == nullptr) break;
    const std::string title = ui::Text(GDM::packageStoreTemplate(row, Board::Title_key));
    ui::TrySetLabelAt(tab, "Label", title);
    ui::TrySetLabelAt(tab, "Cover/Label", title);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(tab, "UpdatePackageStore", position, row);
    ui::TryShowAt(tab, "EventText", net::Int64Or(GDM::packageStoreTemplate(row, Board::Event)) >= 1);
    ++position;
  }
  packages::Relayout(list);
  // With no offers the index is 0, and UpdatePackageStore then returns before it draws or plays a
  // sound. Otherwise the click sound is played on opening too.
  PartOf<ProcessButtonPackageOffersPart>(self).UpdatePackageStore(0, rows.empty() ? 0 : rows.front(), true);
}
