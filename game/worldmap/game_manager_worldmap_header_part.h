#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerWorldmapHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerWorldmapHeaderPart> = true;

// The reply header cases of world map contents, routed here by
// `GameManager::ReceiveDataHeader`.
// All but the world-map red dots and the tent expulsion (picnic/picnic_headers.cpp) are seams (worldmap_header_seams.cpp): each body only
// writes a debug line naming itself until this feature is built.
class GameManagerWorldmapHeaderPart {
 public:
  void Header_PT_StartLegendGirlDungeon(const ReplyHeader& header);  // `PACKETTYPE::PT_StartLegendGirlDungeon` 51
  void Header_GetAllLegendDungeonUserData(const ReplyHeader& header);  // `Totalpacket_type::GetAllLegendDungeonUserData` 84
  void Header_GetAllWorldMapForRedPoint(const ReplyHeader& header);  // `Totalpacket_type::GetAllWorldMapForRedPoint` 101
  void Header_UpdateLegendDungeonInfoRedPoint(const ReplyHeader& header);  // `Totalpacket_type::UpdateLegendDungeonInfoRedPoint` 269
  void Header_TentExpulsion(const ReplyHeader& header);  // `Totalpacket_type::TentExpulsion` 293
  void Header_VIPDailyScheduleInfo(const ReplyHeader& header);  // `Totalpacket_type::VIPDailyScheduleInfo` 253
};
