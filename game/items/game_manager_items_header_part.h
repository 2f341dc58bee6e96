#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerItemsHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerItemsHeaderPart> = true;

// The reply header cases of inventory, items and accessories, routed here by
// `GameManager::ReceiveDataHeader`.
class GameManagerItemsHeaderPart {
 public:
  // `PACKETTYPE::PT_registgirlslot` 33: a refusal enables the slot button the request disabled.
  void Header_PT_registgirlslot(const ReplyHeader& header);
  void Header_usegoods(const ReplyHeader& header);  // `Totalpacket_type::usegoods` 25
  void Header_getSelectSomeGirlBoxData(const ReplyHeader& header);  // `Totalpacket_type::getSelectSomeGirlBoxData` 119
  void Header_GetRateBoxList(const ReplyHeader& header);  // `Totalpacket_type::GetRateBoxList` 157
  void Header_itemDisassembleAll(const ReplyHeader& header);  // `Totalpacket_type::itemDisassembleAll` 187
  void Header_EquipGirlPrivateItem(const ReplyHeader& header);  // `Totalpacket_type::EquipGirlPrivateItem` 229
  void Header_ItemTranscendence(const ReplyHeader& header);  // `Totalpacket_type::ItemTranscendence` 281
  void Header_AccessoryEquip(const ReplyHeader& header);  // `Totalpacket_type::AccessoryEquip` 283
  void Header_AccessoryEnchant(const ReplyHeader& header);  // `Totalpacket_type::AccessoryEnchant` 284
  void Header_AccessoryDecomposition(const ReplyHeader& header);  // `Totalpacket_type::AccessoryDecomposition` 285
  void Header_AccessoryEvolution(const ReplyHeader& header);  // `Totalpacket_type::AccessoryEvolution` 286
  void Header_AccessoryElementEvolution(const ReplyHeader& header);  // `Totalpacket_type::AccessoryElementEvolution` 287
  void Header_AccessoryCompose(const ReplyHeader& header);  // `Totalpacket_type::AccessoryCompose` 288
  void Header_AccessorySlotOpen(const ReplyHeader& header);  // `Totalpacket_type::AccessorySlotOpen` 292
  void Header_AccessoryUnEquip(const ReplyHeader& header);  // `Totalpacket_type::AccessoryUnEquip` 294
};
