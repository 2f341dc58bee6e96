#include <string>

#include "game/net/game_manager.h"
#include "game/ui/process_button.h"
#include "game/worldmap/worldmap_header_seams.h"

void GameManagerWorldmapHeaderPart::Header_GetAllWorldMapForRedPoint(const ReplyHeader& header) {
  if (!header.success) return;
  auto& events = static_cast<GameManager&>(*this).playerinfo.LegendEventData;
  events.clear();
  const std::string& data = header.field(3);
  size_t start = 0;
  while (true) {
    const size_t at = data.find('$', start);
    events.push_back(data.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (ProcessButton* ui = ProcessButton::instance.get()) ui->updateWorldMapRedPoint();
}
