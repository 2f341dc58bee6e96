#pragma once

#include <string_view>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/replies/data_record.h"
#include "game/ui/process_button_access.h"

namespace eng {
class Object;
}

// The one rule of the records that act on a screen: when the UI controller, or the screen
// (or battle controller) a record works on, is not open, that record's screen work is
// skipped with a log line and the body goes on. Only malformed data stops a body.
namespace replies {

// The live UI controller; null, after a log line naming the record, when there is none.
ProcessButton* Controller(const DataRecord& record);
// The open screen; null, after a log line naming the record and `what`, when it is closed.
eng::Object* OpenScreen(const DataRecord& record, const eng::Handle<eng::Object>& screen, std::string_view what);
// `open` itself; false after the same log line. For screens and controllers that are not
// held in a screen reference (a battle controller, an owned girl).
bool Require(const DataRecord& record, bool open, std::string_view what);

// Logs a record whose ST text is none of the cases its kind acts on, naming the reply's request
// and the record (its index, kind and ST) and `outcome`, what becomes of the record; by default
// it is ignored. The body goes on.
RecordResult UnknownCase(const DataRecord& record, std::string_view outcome = "ignored");

// Logs a damaged part of a record (an entry with fewer parts than its layout, a list cut
// before its end mark), naming the reply's request, the record (its index, kind and ST) and
// `what`, which says what becomes of it; the record goes on.
void Damaged(const DataRecord& record, std::string_view what);
// The same for an entry of a list with `have` of the `need` parts its layout reads: `list`
// names the list, `outcome` what becomes of the entry.
void ShortEntry(const DataRecord& record, std::string_view list, std::string_view entry, std::size_t have,
                std::size_t need, std::string_view outcome = "dropped");
// The same for a list whose entries each end in `close`, when the list does not (one cut
// short): its last, unclosed entry, which `entry` names ("the tent's last seat"), is dropped.
void UnclosedEntry(const DataRecord& record, std::string_view list, char close, std::string_view entry);

// Runs a controller operation with `args` when the controller is there (else the log line
// of `Controller`). For the records that only hand their fields on.
template <class Part, class... Params, class... Args>
RecordResult Call(const DataRecord& record, void (Part::*operation)(Params...), Args&&... args) {
  if (ProcessButton* ui = Controller(record)) (PartOf<Part>(*ui).*operation)(std::forward<Args>(args)...);
  return {};
}

}  // namespace replies
