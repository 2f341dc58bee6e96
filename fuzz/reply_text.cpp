// The reply text readers of the transport and the reply header fields.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/header/reply_header.h"
#include "game/net/reply_text.h"
#include "game/data/text_fields.h"

namespace {

// Aborting ends the run at the input that broke a rule, and unlike assert it also works in builds
// that define NDEBUG.
void check(bool ok) {
  if (!ok) std::abort();
}

// A view into `text`, or the empty text.
bool inside(std::string_view part, std::string_view text) {
  // An empty part passes whatever its pointer, because a default string_view points at no storage.
  return part.empty() || (part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // The provider takes numbers from the end of the input, so the text is what remains at the
  // front.
  const char sep = in.ConsumeBool() ? ',' : in.ConsumeIntegral<char>();
  const size_t index = in.ConsumeIntegralInRange<size_t>(0, 40);
  const std::string owned = in.ConsumeRemainingBytesAsString();
  const std::string_view text = owned;

  const auto fields = net::SplitView(text, sep);
  check(!fields.empty());
  for (std::string_view f : fields) check(inside(f, text));
  // Both ways of reading must agree: for "a,b" split at ',', index 1 gives "b" and index 2 the
  // empty view.
  check(net::FieldAt(text, index, sep) == (index < fields.size() ? fields[index] : std::string_view()));

  const std::string_view cut = net::CutAtCarriageReturn(text);
  check(inside(cut, text) && cut.find('\r') == std::string_view::npos);
  const net::ReplyParts parts = net::SplitReply(cut);
  check(inside(parts.header, cut) && inside(parts.body, cut));
  (void)net::ReplyKind(cut);
  if (auto ban = net::ReadBanRecord(cut)) (void)ban->message.size();

  std::vector<std::string> args(fields.begin(), fields.end());
  (void)net::FormatTolerant(text, args);
  (void)net::FormatTolerant(text, {});
  (void)net::IsDnsLabel(text);

  if (auto n = net::ReadBareInt32(text)) {
    // Values are compared, not spellings, so the input need not be the number's shortest form.
    check(net::ReadBareInt32(std::to_string(*n)) == n);
  }
  (void)net::header::ParseTruth(text);
  // The comma is fixed here, whatever sep was drawn above.
  check(net::SplitCopy(text, ',').size() == net::SplitView(text, ',').size());
  return 0;
}
