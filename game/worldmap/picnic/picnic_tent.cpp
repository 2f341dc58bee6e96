// The reading of a tent's records and the numbers its screen shows.
#include "game/worldmap/picnic/picnic_tent.h"

#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/ui/time_text.h"

namespace picnic {

// The views in the result point into `data`, so its text must outlive them. "7.a*b*" splits into
// "a", "b" and an empty tail; dropping the tail leaves the two records.
TentData SplitTentData(std::string_view data) {
  TentData out;
  const size_t dot = data.find('.');
  // Without a dot the whole text becomes the tent, since npos as a length takes everything.
  out.tent = data.substr(0, dot);
  if (dot == std::string_view::npos) return out;
  out.hasDot = true;
  out.records = net::SplitView(data.substr(dot + 1), '*');
  if (!out.records.empty()) out.records.pop_back();
  return out;
}

bool SeatTaken(const std::vector<std::string_view>& fields) { return fields.size() >= 2 && !fields[0].empty(); }

int32_t ExpRate(int32_t base, std::string_view emblem, int32_t tentType) {
  using GDM = GameDataManager;
  int32_t rate = base;
  if (!emblem.empty() && emblem != "0") {
    if (const std::optional<int32_t> row = net::ReadInt32(emblem)) {
      // The emblem is used as a row number; a missing bonus adds 0.
      rate += net::Int32Or(GDM::emblemexpire(*row, GDM::ExpireEmblem_::picnicEffect), 0);
    }
  }
  if (tentType >= 1) {
    rate += net::Int32Or(GDM::systemdataTemplate(GDM::systemdataid::powerTentExperience, GDM::systemdataTemplate_::value1), 0);
  }
  return rate;
}

// Whole division drops the rest: 25,999 gives 2, while 9,999, zero and negative values give 1.
int64_t PowerUnits(int64_t power) { return power < 10000 ? 1 : power / 10000; }

std::string ShortTimeLeft(int64_t endTime, int64_t now) {
  const int64_t left = endTime - now;
  return timetext::Format(left, left >= 3600 ? timetext::Form::longHours : timetext::Form::shortForm);
}

}  // namespace picnic
