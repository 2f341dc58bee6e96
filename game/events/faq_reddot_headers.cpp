/*
 * Stores the FAQ reply's result as a flag and, on success, lights the dot on the FAQ page if that
 * page exists.
 */
#include "engine/core/object.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"

void GameManagerEventsHeaderPart::Header_FAQ_Reddot(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  // "False" clears the flag but leaves a dot already shown as it is.
  PartOf<ProcessButtonRedPointPart>(*ui).FAQReddot = header.success;
  if (!header.success) return;
  // Without a page the flag alone keeps the news; a page lacking this dot is left unchanged.
  if (eng::Object* faq = PartOf<ProcessButtonScreensPart>(*ui).FAQMainObj.get()) {
    if (eng::Object* dot = faq->try_find("ButtonGrid/Response/Dot")) dot->set_active(true);
  }
}
