#include "game/pvp/pvp_header_seams.h"
#include "game/ui/process_button.h"

void GameManagerPvpHeaderPart::Header_GetAllPvPForRedPoint(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* ui = ProcessButton::instance.get()) ui->updatePvpRedPoint();
}
