// The reply and request text codec: number parsers, field readers and array fillers.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/util_codec.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // Reaches below zero and beyond the 16 elements of the arrays below, so the calls that take an
  // index meet both out-of-range sides.
  const int index = in.ConsumeIntegralInRange<int>(-2, 40);
  const char sep = in.ConsumeIntegral<char>();
  const std::string owned = in.ConsumeRemainingBytesAsString();
  // An empty reply may arrive as a view without storage.
  const std::string_view text = owned.empty() ? std::string_view() : std::string_view(owned);

  // A marker other than zero, so that a failed parse which cleared the output would show.
  int32_t i32 = 7;
  if (codec::ParseInt32(text, i32)) {
    int32_t again = 0;
    check(codec::ParseInt32(std::to_string(i32), again) && again == i32);
  } else {
    check(i32 == 7);  // a failed parse leaves the output alone
  }
  int64_t i64 = 0;
  if (codec::ParseInt64(text, i64)) {
    int64_t again = 0;
    check(codec::ParseInt64(std::to_string(i64), again) && again == i64);
  }
  float f = 0;
  // NaN never equals itself and would fail the comparison below, so only finite values make the
  // round trip.
  if (codec::ParseFloat(text, f) && std::isfinite(f)) {
    float again = 0;
    check(codec::ParseFloat(codec::FormatFloat(f), again) && again == f);
  }

  const std::string a = UtilCodec::GetDataExist(text, index);
  const std::string b = UtilCodec::GetStringData(index, text);
  const std::string c = UtilCodec::getdataparse(text, index, sep);
  // The two readers take their arguments in opposite order but must return the same field, also
  // for a negative index or one past the last field.
  check(a == b);
  check(a.size() <= text.size() && c.size() <= text.size());

  // The text may hold more than 16 fields, so the fillers also meet input longer than their array.
  std::array<int64_t, 16> ints{};
  std::array<float, 16> floats{};
  std::array<std::string, 16> texts;
  std::array<std::string, 16> guild;
  UtilCodec::SetDataInt(ints, text);
  UtilCodec::SetDataFloat(floats, text);
  UtilCodec::SetDataString(texts, text);
  UtilCodec::SetGuildData(guild, text);
  UtilCodec::SetDataInt(ints, index, 1);
  UtilCodec::SetDataFloat(floats, index, 1.0f);
  UtilCodec::SetDataString(texts, index, text);
  // The fillers put field i in element i, as the readers see it.
  for (int i = 0; i < 16; ++i) {
    // The indexed call above was handed the whole text for this element. With index 3 and
    // "a,b,c,d", texts[3] is therefore not expected to equal field 3.
    if (i == index) continue;
    const std::string field = UtilCodec::GetDataExist(text, i);
    // An empty result says nothing about the element, so only fields with content are compared.
    if (!field.empty()) check(texts[static_cast<size_t>(i)] == field);
  }

  std::array<int32_t, 4> small{1, -2, 3, 4};
  (void)UtilCodec::GetDataInt(small, index);
  (void)UtilCodec::GetDataFloat(floats, index);
  (void)UtilCodec::GetDataString(texts, index);
  (void)UtilCodec::MakeParamcomma(text, a, sep);
  (void)UtilCodec::AddParam(text, c);
  return 0;
}
