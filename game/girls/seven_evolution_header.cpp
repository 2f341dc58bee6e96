// The reply to evolving every grade-7 item at once: its rewards in one popup.
#include "game/girls/game_manager_girls_header_part.h"
#include "game/net/header/reply_header.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_text.h"

void GameManagerGirlsHeaderPart::Header_PT_SevenEvolution(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  PartOf<ProcessButtonPopupPart>(*ui).OpenPopupRewardAll(header.field(2), ui::Text("PB_TEXT_SEVEN_ITEMEVOLVEALL"));
}
