// The main girl's lines about open red dots: they read the controller's red points and
// contents settings; the table look-up `getSystemStringforReddot` reaches them through the
// hook the controller installs.
#include <string>

#include "engine/core/handle.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"

using GDM = GameDataManager;
using Kind = ProcessButtonRedPointPart::redpointtype_;

namespace {

// The coffee house opens daily at a start hour for a number of seconds, by the
// server's contents setting; 22:00 for 6900 s when the setting gives none.
bool InCoffeeHouseWindow(ProcessButton& ui) {
  int64_t startHour = 22;
  int64_t length = 6900;
  auto parts = combat_text::Split(
      PartOf<ProcessButtonContentPart>(ui).GetContentsOnOffData(playerinfo::ContentsOnOffCategories::CoffeeShop), '#');
  if (parts.size() >= 2 && !parts[0].empty()) {
    auto hour = combat_text::ParseLong(parts[0]);
    auto seconds = combat_text::ParseLong(parts[1]);
    // A setting that is not numbers keeps the usual window.
    if (hour && seconds) {
      startHour = *hour;
      length = *seconds;
    }
  }
  const int64_t now = devicetime::Now();
  const int64_t dayStart = now - ((now % 86400) + 86400) % 86400;
  const int64_t open = dayStart + startHour * 3600;
  return now >= open && now < open + length;
}

}  // namespace

std::string ProcessButtonMainGirlPart::RedDotTalkLine(int32_t kind) {
  ProcessButton& ui = ControllerOf(*this);
  if (LinksAboveLobby().curtutorialtype(ui) != GDM::TutorialType_::none) return {};
  if (!PartOf<ProcessButtonRedPointPart>(ui).GetRedPointInfo(static_cast<Kind>(kind))) return {};
  switch (static_cast<Kind>(kind)) {
    case Kind::LegendlDungeon:
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_LEGENDDUNGEON");
    case Kind::picnic:
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_PICNIC");
    case Kind::dimentionCrack:
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_DIMENTIONCRACK");
    case Kind::studyRoom:
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_STUDYROOM");
    case Kind::pvpTotalRemain:
      if (PartOf<ProcessButtonContentPart>(ui).userintdata(playerinfo::ST_characterdata_int::pvpTotalCount) == 0)
        return {};
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_PVPTOTAL");
    case Kind::dirtyfightTotal:
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_DIRTYFIGHTTOTAL");
    case Kind::onePunchTotal:
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_ONEPUCHTOTAL");
    case Kind::Coffee:
      return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_COFFEE");
    default:
      if (InCoffeeHouseWindow(ui) &&
          PartOf<ProcessButtonContentPart>(ui).userintdata(playerinfo::ST_characterdata_int::CoffeeHouseTicket) >= 1) {
        return GDM::getMaingirlment_sys("GDM_MAINGIRL_TALK_COFFEE");
      }
      return {};
  }
}
