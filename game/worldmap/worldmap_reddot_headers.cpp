#include <string>

#include "game/net/game_manager.h"
#include "game/net/text_fields.h"
#include "game/ui/process_button_fwd.h"
#include "game/worldmap/process_button_worldmap_part.h"
#include "game/worldmap/worldmap_header_seams.h"

void GameManagerWorldmapHeaderPart::Header_GetAllWorldMapForRedPoint(const ReplyHeader& header) {
  if (!header.success) return;
  auto& events = static_cast<GameManager&>(*this).playerinfo.LegendEventData;
  events.clear();
  for (std::string& entry : net::SplitCopy(header.field(3), '$')) events.push_back(std::move(entry));
  if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonWorldmapPart>(*ui).updateWorldMapRedPoint();
}
