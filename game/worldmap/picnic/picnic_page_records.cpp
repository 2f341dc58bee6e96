// The picnic page's records: the page built card by card, the stored page asked for again,
// and the cards' one-second clocks.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/picnic_page.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"

// Feeds page records to the picnic page and runs the clocks on its cards. The record's ST picks
// the step: "1" starts the page, "2" adds a tent, "3" ends it, and they have to come in that
// order. The steps fill tentTimeArr and tentPageIndex, which the one-second timer then reads to
// count down and to ask for the page again.
RecordResult GameManagerWorldmapPart::Record_getPicnicTentPageInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*ui);
  // The page takes the tent screen's place, so that screen is closed on every page record,
  // whatever its ST.
  if (eng::Object* tent = screens.HanRiverPicnicTentObj.get()) tent->destroy();
  screens.HanRiverPicnicTentObj = {};
  eng::Object* page = replies::OpenScreen(record, screens.HanRiverPicnicMainObj, "the picnic page");
  if (page == nullptr) return RecordResult::EndedEarly();
  page->set_active(true);
  ProcessButtonPicnicPagePart& picnicPage = PartOf<ProcessButtonPicnicPagePart>(*ui);
  if (record.ST == "1") {
    picnicPage.PicnicPageStart();
  } else if (record.ST == "2") {
    if (!picnicPage.PicnicPageTent(record.Data)) return RecordResult::Fail("the tent entry");
  } else if (record.ST == "3") {
    picnicPage.PicnicPageEnd(std::string(record.Data));
  }
  return {};
}

RecordResult GameManagerWorldmapPart::Record_gotoPicnicTentPage(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonPicnicPagePart::SendStoredPicnicPage, true);
}

void GameManagerWorldmapPart::initMainPageTentTime() { tentTimeArr = {}; }

// Counts down the occupied cards. Slot i of tentTimeArr is matched with child i of the grid, so
// the cards have to stand in tent order.
void GameManagerWorldmapPart::UpdateTentMainPageTimer() {
  GameManager& self = ControllerOf(*this);
  ProcessButton* ui = LiveProcessButton();
  ProcessButtonScreensPart* screens = ui != nullptr ? &PartOf<ProcessButtonScreensPart>(*ui) : nullptr;
  eng::Object* page = screens != nullptr ? screens->HanRiverPicnicMainObj.get() : nullptr;
  eng::Object* grid = ui::FindAt(page, "Panel/Grid");
  // With the page gone there is nothing to update, so the clock stops itself.
  if (grid == nullptr) {
    AsBehaviour(self).cancel_invoke("UpdateTentMainPageTimer");
    return;
  }
  const int64_t now = devicetime::Now();
  const size_t cards = std::min(grid->child_count(), tentTimeArr.size());
  for (size_t i = 0; i < cards; ++i) {
    eng::Object* card = grid->child(i);
    eng::Object* start = card->find("Start");
    // Free cards have their Start face hidden, and an empty time has either run out or was never
    // set; both are passed over.
    if (start == nullptr || !start->active_self() || tentTimeArr[i].empty()) continue;
    const std::optional<int64_t> end = devicetime::Parse(tentTimeArr[i]);
    // An end equal to now still counts as running and shows zero. A time that can't be read is
    // treated like one that has passed.
    if (end && now <= *end) {
      ui::SetLabelAt(card, "Start/Timer", picnic::TimeLeft(*end, now));
      continue;
    }
    // Emptying the slot keeps this tent from triggering again. The whole clock then stops and the
    // loop is left at the first ended tent; PicnicPageEnd restarts it when the fresh page arrives.
    tentTimeArr[i].clear();
    ui::SetLabelAt(card, "Start/Timer", "00:00:00");
    AsBehaviour(self).cancel_invoke("UpdateTentMainPageTimer");
    // The page last shown is asked for again, and only while no tent screen covers it: the
    // tent screen's own clocks keep it current, and leaving it rebuilds the page.
    const int32_t shown = tentPageIndex >= 1 ? tentPageIndex : 1;
    // Back to 0 until PicnicPageEnd sets it again; the line above reads anything below 1 as page
    // 1.
    tentPageIndex = 0;
    if (!screens->HanRiverPicnicTentObj) {
      NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket,
                                            std::to_string(Idx(Totalpacket_type::PicnicGetTentPageInfo)),
                                            std::to_string(shown));
    }
    return;
  }
}
