#include "game/net/header/header_cases.h"

#include "engine/core/log.h"
#include "game/ui/process_button.h"

namespace net::header {

// Every case is a feature's: each registers its rows (`FeatureRegistry::headerCases`) and
// the two tables gather them; a test pins their sizes.

HeaderCaseTable GatherCases(std::span<const HeaderCaseRow> rows, HeaderRoad road) {
  HeaderCaseTable table;
  for (const HeaderCaseRow& row : rows) {
    if (row.road != road) continue;
    const auto [kept, added] = table.emplace(row.kind, row.entry);
    if (!added) {
      eng::log_error("header case of {} {} has two rows ({} and {}); the first is kept",
                     road == HeaderRoad::requestKind ? "request kind" : "sub-kind", row.kind, kept->second.name,
                     row.entry.name);
    }
  }
  return table;
}

const HeaderCaseTable& RequestKindCases() {
  static const HeaderCaseTable table = GatherCases(Features().headerCases, HeaderRoad::requestKind);
  return table;
}

const HeaderCaseTable& TotalpacketCases() {
  static const HeaderCaseTable table = GatherCases(Features().headerCases, HeaderRoad::totalpacket);
  return table;
}

}  // namespace net::header
