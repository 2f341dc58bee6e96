// The combat choice's red dots: the PvP rewards and tries, the server PvP's tickets and the
// adventure's keys and boxes, then every badge redrawn.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_combat_red_point_part.h"
#include "game/worldmap/worldmap_links.h"

namespace {

using RP = ProcessButtonRedPointPart::redpointtype_;
using Combat = ProcessButtonRedPointPart::CombatSelectType;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;

// The adventure's stage count: the first row from 1 without an `index`; 0 when all have one.
int64_t AdventureStageCount() {
  using Col = GameDataManager::adventure_;
  // Row 0 is skipped. With an `index` in rows 1 to 40 and none in row 41, the result is 41, one
  // above the last filled row.
  const auto& table = GameDataManager::adventure;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, Col::index).empty()) return row;
  }
  return 0;
}

}  // namespace

// Clears its flags, sets them again from the PvP links and the player data, and redraws at the
// end. Without a player, just the two reward values from the links can light a dot.
void ProcessButtonCombatRedPointPart::updatePvpRedPoint() {
  ProcessButton& ui = ControllerOf(*this);
  auto& dots = PartOf<ProcessButtonRedPointPart>(ui);
  // Created only when absent, so flags already held for other badges are kept.
  if (!dots.redpointinfo) dots.redpointinfo.emplace();
  const auto set = [&dots](std::initializer_list<RP> kinds) {
    for (RP kind : kinds) dots.SetRedPointInfo(kind, true);
  };
  // The rules below mostly just switch flags on, so a dot whose reason has gone would stay lit
  // without this reset.
  for (RP kind : {RP::CombatSelect_Adventure, RP::pvpRemain, RP::pvpTotalRemain, RP::adventure, RP::pvpRemain_new,
                  RP::pvpTotalRemainCount}) {
    dots.SetRedPointInfo(kind, false);
  }
  const WorldmapLinks::PvpRewards pvp = LinksAboveWorldmap().pvpRewards(ui);
  if (pvp.pvpReward == "1") set({RP::pvpRemain, RP::adventure});
  if (pvp.pvpTotalReward == "1") set({RP::pvpTotalRemain, RP::adventure});
  if (const playerinfo* player = Player()) {
    if (pvp.isOpenPvPTotal) {
      // Tries outrank tickets. With 0 tries and 2 tickets, pvpTotalRemain and adventure light
      // while pvpTotalRemainCount stays off.
      if (player->Data_int[Int::pvpTotalCount] >= 1) {
        set({RP::pvpTotalRemain, RP::pvpTotalRemainCount, RP::adventure});
      } else if (pvp.pvpserverTicketCount_temp > 0) {
        set({RP::pvpTotalRemain, RP::adventure});
      }
    }
    if (player->Data_int[Int::pvpcount] > 0) set({RP::pvpRemain, RP::adventure});
    if (player->Data_int[Int::adventurelimitstage] < AdventureStageCount() && player->Data_int[Int::adventurekey] > 0) {
      set({RP::adventure, RP::CombatSelect_Adventure});
    }
    // Needs at least 25 stones and a '0' somewhere in the box flags: 25 with "110111" lights the
    // dots, while 24 stones or "111111" does not.
    if (player->Data_int[Int::adventurestone] > 24 &&
        player->Data_string[Str::binary_adventurebox].find('0') != std::string::npos) {
      set({RP::adventure, RP::CombatSelect_Adventure});
    }
  }
  // The new-season badge stands in for the plain one while the server PvP panel is hidden.
  if (eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).combatSelectObj.get()) {
    const eng::Object* server = screen->try_find("Pvp/Panel/SeverPVP");
    // Must follow every rule that can set pvpRemain; run earlier, a later rule would light the
    // plain badge beside the new one. If the panel is not found, the plain badge stays.
    if (dots.GetRedPointInfo(RP::pvpRemain) && server != nullptr && !server->active_self()) {
      dots.SetRedPointInfo(RP::pvpRemain_new, true);
      dots.SetRedPointInfo(RP::pvpRemain, false);
    }
  }
  dots.OnOffRedPoint();
}

// Switches one dot object directly and leaves the stored flags alone. While the total PvP is
// closed, both PvP dots keep their present state, even when the flag asks to hide them.
void ProcessButtonCombatRedPointPart::SetpvpReddot(ProcessButtonRedPointPart::CombatSelectType type, bool flag) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).combatSelectObj.get();
  if (screen == nullptr) return;
  switch (type) {
    case Combat::adventure: ui::TryShowAt(screen, "Adventure/Dot", flag); break;
    case Combat::pvpTotalRemain:
      if (LinksAboveWorldmap().IsPvPTotalOpen(ui)) ui::TryShowAt(screen, "Pvp/Panel/Dot2", flag);
      break;
    case Combat::pvpRemain:
      if (LinksAboveWorldmap().IsPvPTotalOpen(ui)) ui::TryShowAt(screen, "Pvp/Panel/Dot", flag);
      break;
  }
}

// Sends the request and touches no flag or dot itself.
void ProcessButtonCombatRedPointPart::CheckCombatSelectRedPoint() {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::GetAllPvPForRedPoint, "", "", false);
}
