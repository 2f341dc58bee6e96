/*
 * Looks up the screens that reply records work on and words their log lines. Controller and
 * OpenScreen pass their lookup through Require, so a null result has already been logged at info
 * level and the caller need only check the pointer. UnknownCase, ShortEntry and UnclosedEntry
 * describe a fault in a record's text and hand it to Damaged, which alone writes the warning.
 */
#include "game/replies/record_screens.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/net/network_manager.h"
#include "game/replies/record_cases.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

namespace replies {

bool Require(const DataRecord& record, bool open, std::string_view what) {
  // The kind's name is looked up only for a line that is written: a body's records mostly
  // find their screens closed.
  if (!open && eng::log_level() <= eng::LogLevel::info) {
    eng::log_info("reply record {} ({}): {} is missing; its screen work is skipped", record.index,
                  NameOfKind(record.kind), what);
  }
  return open;
}

ProcessButton* Controller(const DataRecord& record) {
  ProcessButton* ui = LiveProcessButton();
  return Require(record, ui != nullptr, "the UI controller") ? ui : nullptr;
}

eng::Object* OpenScreen(const DataRecord& record, const eng::Handle<eng::Object>& screen, std::string_view what) {
  eng::Object* open = screen.get();
  return Require(record, open != nullptr, what) ? open : nullptr;
}

RecordResult UnknownCase(const DataRecord& record, std::string_view outcome) {
  Damaged(record, fmt::format("the ST is none of its cases; {}", outcome));
  return {};
}

void Damaged(const DataRecord& record, std::string_view what) {
  // The ST is cut to 40 bytes; substr takes a shorter or empty one whole.
  eng::log_warning("reply record {} ({}, ST \"{}\") of the reply to {}: {}", record.index, NameOfKind(record.kind),
                   record.ST.substr(0, 40), NetworkManager::ApplyingRequestName(), what);
}

void ShortEntry(const DataRecord& record, std::string_view list, std::string_view entry, std::size_t have,
                std::size_t need, std::string_view outcome) {
  Damaged(record, fmt::format("{} \"{}\" has {} parts of {}; {}", list, entry.substr(0, 60), have, need, outcome));
}

void UnclosedEntry(const DataRecord& record, std::string_view list, char close, std::string_view entry) {
  // The empty test must come first, since back() on an empty view is undefined.
  if (list.empty() || list.back() == close) return;
  const std::size_t last = list.rfind(close);
  // With ')' as `close`, "(1)(2" reports "(2"; a list without any `close` is reported from its
  // start.
  const std::string_view unclosed = list.substr(last == std::string_view::npos ? 0 : last + 1);
  Damaged(record, fmt::format("{} \"{}\" has no closing '{}'; dropped", entry, unclosed.substr(0, 60), close));
}

}  // namespace replies
