#pragma once

#include <cstdint>
#include <string>

// A row of the guide-mission table as the mission line, popup and pointers read it.
namespace missions {

struct MissionRow {
  int32_t need = 0;
  // The need as written, for the "(count/need)" labels.
  std::string needText;
  // Empty: no second goal.
  std::string need2;
  int32_t conditiontype = 0, conditionvalue = 0;
  std::string title, title2, desc, desc2;
  int32_t linkui = 0, linkui2 = 0;
  std::string rewardtype, rewardvalue;
};

MissionRow ReadRow(int64_t id);

// Condition types whose shown count is always the server's count.
bool ServerCounted(int32_t conditiontype);

}  // namespace missions
