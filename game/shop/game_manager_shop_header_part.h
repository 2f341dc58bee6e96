#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerShopHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerShopHeaderPart> = true;

// The reply header cases of shops, packages and gacha, routed here by
// `GameManager::ReceiveDataHeader`.
// The summon windows' cases are in summon/summon_headers.cpp.
class GameManagerShopHeaderPart {
 public:
  void Header_PT_buyitem(const ReplyHeader& header);  // `PACKETTYPE::PT_buyitem` 5
  void Header_PT_billing_checkinit(const ReplyHeader& header);  // `PACKETTYPE::PT_billing_checkinit` 41
  void Header_PT_billing_checkbill(const ReplyHeader& header);  // `PACKETTYPE::PT_billing_checkbill` 42
  void Header_CheckGachaMileageAvailable(const ReplyHeader& header);  // `Totalpacket_type::CheckGachaMileageAvailable` 59
  void Header_GetGachGirlLIst(const ReplyHeader& header);  // `Totalpacket_type::GetGachGirlLIst` 136
  void Header_pointStoreList(const ReplyHeader& header);  // `Totalpacket_type::pointStoreList` 201
  void Header_buyPointStore(const ReplyHeader& header);  // `Totalpacket_type::buyPointStore` 203
  void Header_VipStoreItemList(const ReplyHeader& header);  // `Totalpacket_type::VipStoreItemList` 316
};
