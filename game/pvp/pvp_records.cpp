// The PvP refresh records: the rank rewards and PvP counts the PvP lobby reads, the
// dirty fight's playable flag with the world-map dot, and the hall-of-fame list.
#include <string>
#include <vector>

#include "game/net/game_manager.h"
#include "game/net/reply_text.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/pvp_links.h"
#include "game/pvp/pvp_state.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/world_map_red_point_queries.h"

// Data holds the reward, the total reward and, optionally, the reward day, split by '#'. For
// example, "5#12#3" stores "5", "12" and "3", while "5#12" stores "0" for the day.
RecordResult GameManagerPvpPart::Record_PvpRewardOn(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (record.Data.find('#') == std::string_view::npos) {
    // The chain assigns from right to left, so all three values return to "0", which is also their
    // default in PvpState.
    PvpStateOf(*ui).pvpReward = PvpStateOf(*ui).pvpTotalReward =
        PvpStateOf(*ui).pvpRewardDay = "0";
    return {};
  }
  // The pieces are only views, so the assignments below copy their text into strings that the
  // state owns.
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  PvpStateOf(*ui).pvpReward.assign(parts[0]);
  PvpStateOf(*ui).pvpTotalReward.assign(parts[1]);
  PvpStateOf(*ui).pvpRewardDay = parts.size() >= 3 ? std::string(parts[2]) : std::string("0");
  return {};
}

// Text without '#' is ignored quietly, but text with a '#' and fewer than three parts is reported.
// Data "12#3#4" sets both count slots and four tickets. Data "-1#-1#4" leaves both slots as they
// were, marks the total PvP as closed and still stores the four tickets.
RecordResult GameManagerPvpPart::Record_PvpRemainCount(const DataRecord& record) {
  if (record.Data.find('#') == std::string_view::npos) return {};
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (parts.size() < 3) return replies::TooFewParts("Data", parts.size(), 3);
  // Every number is read before anything changes, so a bad one changes nothing.
  const bool totalClosed = parts[0] == "-1" || parts[0] == "-2";
  std::optional<int64_t> total;
  // A closed total leaves the optional empty, so the write further down is skipped and the slot
  // keeps its old value.
  if (!totalClosed && !(total = net::ReadInt64(parts[0]))) {
    return replies::NotANumber("the total PvP count", parts[0]);
  }
  const bool countKept = parts[1] == "-1";
  std::optional<int64_t> count;
  if (!countKept && !(count = net::ReadInt64(parts[1]))) return replies::NotANumber("the PvP count", parts[1]);
  const std::optional<int32_t> tickets = net::ReadInt32(parts[2]);
  if (!tickets) return replies::NotANumber("the ticket count", parts[2]);

  ::playerinfo::DataIntSlots& slots = Player(ControllerOf(*this)).Data_int;
  if (total) slots[PlayerSlotKinds::ST_characterdata_int::pvpTotalCount] = *total;
  if (count) slots[PlayerSlotKinds::ST_characterdata_int::pvpcount] = *count;
  // The player's slots are already updated here, so the counts stay right even when there is no
  // screen controller to tell.
  if (ProcessButton* ui = replies::Controller(record)) {
    PvpStateOf(*ui).isOpenPvPTotal = !totalClosed;
    PvpStateOf(*ui).pvpserverTicketCount_temp = *tickets;
  }
  return {};
}

RecordResult GameManagerPvpPart::Record_UpdateDirtyFightRedPoint(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record)) {
    // The flag comes from ST, not Data, and is stored before the refresh so that the dots are
    // worked out from the new value.
    PvpStateOf(*ui).dirtyfightPlayable.assign(record.ST);
    updateWorldMapRedPointOf(*ui);
  }
  return {};
}

RecordResult GameManagerPvpPart::Record_UpdateHallofFameList(const DataRecord& record) {
  GameManager& game = ControllerOf(*this);
  // The list is replaced before the property dot is checked, so that the check runs against the
  // new list.
  UpdateHallOfFameList(record.Data);
  LinksAbovePvp().checkpropertydot(game);
  return {};
}
