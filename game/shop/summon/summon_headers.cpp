// The reply headers of the summon windows: the mileage claim's check, the girl list and rate
// table, and the summon store's stored product list.
#include <string>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager_access.h"
#include "game/shop/game_manager_shop_header_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"

void GameManagerShopHeaderPart::Header_CheckGachaMileageAvailable(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  const std::string value(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::mileageBoxUpgradeCrystal,
                                                              GameDataManager::systemdataTemplate_::value2));
  PartOf<ProcessButtonConfirmPart>(*ui).askpopup({}, ProcessButtonConfirmPart::eAskType::mileageBoxUpgradeCrystal,
                                                 "0," + value, true, 0.2f);
}

void GameManagerShopHeaderPart::Header_GetGachGirlLIst(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  ProcessButtonSummonPart& shop = PartOf<ProcessButtonSummonPart>(*ui);
  using Asked = ProcessButtonSummonPart::GachaListRequest;
  const Asked asked = shop.GachaListAsked;
  shop.GachaListAsked = Asked::none;
  // One sub-kind answers both requests; the flag alone cannot tell a refusal from a rate
  // table, so the reply is read as the request that was sent.
  if (asked == Asked::list && header.success) return shop.OpenGachGirlLIst(std::string(header.field(3)));
  if (asked == Asked::rate && !header.field(3).empty()) {
    return shop.OpenGachaGirlRate(std::string(header.field(3)), std::string(header.field(4)));
  }
  eng::log_warning("summon list: refused or unasked reply '{}'", header.Describe());
}

void GameManagerShopHeaderPart::Header_VipStoreItemList(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonVipStorePart>(*ui).VipStoreSalingList = std::string(header.field(3));
  }
}
