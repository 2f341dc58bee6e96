// The growth-power package's step claims and the redraw of its step buttons after a claim or
// a purchase.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/shop/packages/package_offer_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Growth = GameDataManager::GrowthPowerPackage_;
using Str = playerinfo::ST_characterdata_string;
using packageoffers::GrowthStep;

// The rows of tab `tab`, in table order: its one block of consecutive rows.
std::vector<int32_t> TabRows(int32_t tab) {
  std::vector<int32_t> rows;
  const auto& table = GameDataManager::GrowthPowerPackage;
  const std::string name = std::to_string(tab);
  for (int32_t r = 1; r < table.Rows() && !table(r, Growth::type).empty(); ++r) {
    if (table(r, Growth::type) == name) {
      rows.push_back(r);
    } else if (!rows.empty()) {
      break;
    }
  }
  return rows;
}

}  // namespace

void ProcessButtonPackageOffersPart::SendGrowthPowerReward(int32_t iType, int32_t index) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket,
                                        std::to_string(Idx(Totalpacket_type::GrowthPowerReward)),
                                        std::to_string(iType), std::to_string(index));
}

void ProcessButtonShopPart::UpdateGrowthPowerPackage() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).GrowthPowerPackageObj.get();
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  const int32_t tab = PartOf<ProcessButtonPackageOffersPart>(ui).iGrowthTabType;
  // The redraw reads the current rank point, the popup's first build the best one.
  const int64_t power = net::Int64Or(player->userRankPoint);
  const std::vector<int32_t> rows = TabRows(tab);
  const std::vector<std::string_view> states = packageoffers::GrowthTabStates(player->Data_string[Str::GrowthPowerPackage], tab);
  const bool bought = states.size() > 1;
  if (bought) ui::ShowAt(popup, "BtnBuy", false);
  if (rows.empty()) return;
  eng::Object* grid = ui::FindAt(popup, "GrownPackageScrollView/Grid");
  if (grid == nullptr) return;
  static constexpr const char* kButtons[] = {"BtnPurchase/Off", "BtnPurchase/On", "BtnPurchase/Finish", "BtnPurchase/Ready"};
  for (size_t n = 0; n < rows.size() && n < grid->child_count(); ++n) {
    eng::Object* item = grid->child(n);
    for (const char* button : kButtons) ui::ShowAt(item, button, false);
    const int64_t need = net::Int64Or(GameDataManager::GrowthPowerPackage(rows[n], Growth::power));
    const std::string_view state = n < states.size() ? states[n] : std::string_view();
    ui::ShowAt(item, kButtons[static_cast<size_t>(packageoffers::GrowthStepState(bought, power, need, state))], true);
  }
}
