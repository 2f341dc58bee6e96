// The reply headers of dates, the batch date and a found girl made a girlfriend.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/date_courses.h"
#include "game/girls/game_manager_girls_header_part.h"
#include "game/girls/girls_links.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"

// The handlers turn date replies into shared screen state: a single date's points go into
// GirlsState for the gauge to run, a batch date's outcome goes to the girl date part, and the
// relation dot is set again from the inventory. UI work is skipped when no ProcessButton is live.
// In the single date's reply the click sound latch is released before success is looked at, so a
// failed date also lets the next click sound.
void GameManagerGirlsHeaderPart::Header_PT_dategetpoint(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PartOf<ProcessButtonGirlDatePart>(*ui).onClickDateItemSoundOnce = false;
  if (!header.success) {
    // No list comes to rebuild the courses: they come back here.
    dates::EnableCourses(*ui, true);
    return;
  }
  const std::optional<int32_t> girl = net::ReadInt32(header.field(2));
  const std::optional<int32_t> from = net::ReadInt32(header.field(3));
  std::optional<int32_t> to = net::ReadInt32(header.field(4));
  if (!girl || !from || !to) {
    eng::log_warning("date reply: girl \"{}\", points \"{}\" to \"{}\" are not numbers; the gauge stays",
                     header.field(2), header.field(3), header.field(4));
    return;
  }
  if (header.field(5) == "1") return;
  const playerinfo* game = Player();
  const playerinfo::GirlRecord* record = nullptr;
  if (game != nullptr) {
    const auto found = game->inventory_girl.find(*girl);
    if (found != game->inventory_girl.end()) record = &found->second;
  }
  int32_t max = 0;
  if (record != nullptr) {
    max = net::Int32Or((*record)[playerinfo::ST_Inventory_girl::somepointmax]);
    // Points that end below their start are drawn as a gauge running full: from 80 to 10 with a
    // maximum of 100 becomes 80 to 100.
    if (*to < *from) to = max;
  } else {
    // She has just become a girlfriend and left the found girls: the gauge fills.
    to = std::max(*from, *to);
    max = *to;
  }
  GirlsState& girls = GirlsStateOf(*ui);
  // deleteuichangeui reads this flag to finish a gauge that is still running, and sets the time to
  // 1 to do so; a new gain therefore has to start again from 0.
  girls.isdategage = true;
  girls.dategagepointtime = 0;
  girls.dategagegirlindex = *girl;
  girls.dategagepointfrom = *from;
  girls.dategagepointTo = *to;
  girls.datepointMax = max;
}

void GameManagerGirlsHeaderPart::Header_PT_dategetpointOnce(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  // This runs before the success check, so a failed batch reaches the date part too; only the
  // inventory refresh below needs success.
  if (ui != nullptr) PartOf<ProcessButtonGirlDatePart>(*ui).autodateOnceResult();
  if (!header.success) return;
  LinksAboveGirls().UpdateLiveInvenGirl(1);
}

void GameManagerGirlsHeaderPart::Header_PT_fireGirl(const ReplyHeader& /*header*/) {
  ProcessButton* ui = LiveProcessButton();
  const playerinfo* game = Player();
  if (ui == nullptr || game == nullptr) return;
  auto& dots = PartOf<ProcessButtonRedPointPart>(*ui);
  using Dot = ProcessButtonRedPointPart::redpointtype_;
  // The dot is cleared first, so an empty inventory leaves it off.
  dots.SetRedPointInfo(Dot::relation, false);
  if (!game->inventory_girl.empty()) dots.SetRedPointInfo(Dot::relation, true);
  dots.OnOffRedPoint();
}
