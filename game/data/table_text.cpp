/*
 * Forwards key look-ups to one process-wide function pointer, null until SetSource installs it.
 */
#include "game/data/table_text.h"

namespace table_text {
namespace {
Source source = nullptr;
}  // namespace

void SetSource(Source s) { source = s; }

std::string Of(std::string_view key) { return source != nullptr ? source(key) : std::string(); }

}  // namespace table_text
