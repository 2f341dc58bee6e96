// The hall of fame's reply headers: a respect rebuilds the king page (with its reward when
// it succeeded), and the respect list opens.
#include "game/net/header/reply_header.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/pvp/process_button_hall_of_fame_part.h"
#include "game/ui/process_button_access.h"

void GameManagerPvpHeaderPart::Header_RespectHallofFame(const ReplyHeader& header) {
  ProcessButtonHallOfFamePart* fame = LivePart<ProcessButtonHallOfFamePart>();
  if (fame == nullptr) return;
  // A refused respect still shows the page again, without the reward.
  fame->EnterHallofFame(header.field(3));
  if (header.success) {
    fame->HallofFameReward(header.field(3), header.field(4), header.field(5), header.field(6), header.field(7));
  }
}

void GameManagerPvpHeaderPart::Header_RespectHallofFameList(const ReplyHeader& header) {
  if (ProcessButtonHallOfFamePart* fame = LivePart<ProcessButtonHallOfFamePart>()) {
    fame->EnterHallofFameList(header.field(3), header.field(4));
  }
}
