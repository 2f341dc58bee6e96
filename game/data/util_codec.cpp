/*
 * Builds separator-joined texts and takes them apart again, into single fields or into arrays the
 * caller owns. The public methods are thin wrappers: building goes through Join, JoinInts or
 * WriteList, reading one field through Field, and filling an array through ForEachField, with
 * numbers parsed by the net readers. No state is kept between calls, and results are owned
 * strings, so they may outlive the texts they came from.
 */
#include "game/data/util_codec.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "game/data/text_fields.h"

namespace codec {

namespace {

// The out-parameter form of the toolkit's wire-form readers: `out` is left alone on refusal.
template <typename T>
bool Store(std::optional<T> value, T& out) {
  // Returning before the assignment is what lets FillNumbers parse straight into array elements: a
  // refused field keeps the old value.
  if (!value) return false;
  out = *value;
  return true;
}

}  // namespace

// Reached after the inline short path has refused the text; ReadInt32 tries that path once more,
// then falls through to the wire reader for blanks, a '+' or longer numbers.
bool detail::ParseInt32Slow(std::string_view text, int32_t& out) { return Store(net::ReadInt32(text), out); }
bool ParseInt64(std::string_view text, int64_t& out) { return Store(net::ReadInt64(text), out); }
bool ParseFloat(std::string_view text, float& out) { return Store(net::ReadFloat(text), out); }

std::string FormatFloat(float value) {
  char buf[32];
  // Without a format argument to_chars picks the shortest text that reads back exactly, which fits
  // well within 32 bytes. It writes no terminating zero, so the string is built from the range up
  // to ptr.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc{} ? std::string(buf, ptr) : std::string("0");
}

}  // namespace codec

namespace {

std::string Join(std::initializer_list<std::string_view> values) {
  // Starting from the number of values leaves room for the separators, one byte more than needed:
  // "ab" and "c" reserve 5 for the 4 bytes of "ab,c".
  size_t size = values.size();
  for (auto v : values) size += v.size();
  std::string out;
  out.reserve(size);
  // A flag rather than a test for empty output, because the first value may itself be empty: ""
  // and "x" must give ",x" to keep x in field 1.
  bool first = true;
  for (auto v : values) {
    if (!first) out += ',';
    first = false;
    out += v;
  }
  return out;
}

std::string JoinInts(std::initializer_list<int32_t> values) {
  std::string out;
  for (int32_t v : values) {
    // Testing the output is enough here, since a printed number is never empty.
    if (!out.empty()) out += ',';
    out += std::to_string(v);
  }
  return out;
}

std::string_view Field(std::string_view data, int index, char sep) {
  if (index < 0) return {};
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    // memchr takes no null pointer, even for no bytes: an empty view may have none.
    if (start >= data.size()) return {};
    const void* hit = std::memchr(data.data() + start, sep, data.size() - start);
    if (hit == nullptr) return {};
    start = static_cast<const char*>(hit) - data.data() + 1;
  }
  // After a trailing separator start equals the size, which find and substr both accept: field 1
  // of "a," is the empty text.
  const size_t end = data.find(sep, start);
  return data.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Calls fn(i, field) for every non-empty field i inside an array of `size` elements.
template <typename Fn>
void ForEachField(std::string_view data, char sep, size_t size, Fn fn) {
  // The index counts empty fields although fn is not called for them, so later fields keep their
  // places: "5,,7" with size 3 calls fn for 0 and 2. With size 2 the loop ends before the 7, and
  // with size 0 nothing is called.
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    size_t end = data.find(sep, start);
    const bool last = end == std::string_view::npos;
    if (last) end = data.size();
    if (end > start) fn(i, data.substr(start, end - start));
    if (last) return;
    start = end + 1;
  }
}

template <typename T, typename Parse>
bool FillNumbers(std::span<T> out, std::string_view data, Parse parse) {
  bool all_parsed = true;
  ForEachField(data, ',', out.size(), [&](size_t i, std::string_view field) {
    // A failure is remembered but does not stop the pass: "1,x,3" writes elements 0 and 2, leaves
    // element 1 and returns false. A field of blanks alone is not empty, so it reaches the parser
    // and counts as a failure.
    if (!parse(field, out[i])) all_parsed = false;
  });
  return all_parsed;
}

void FillTexts(std::span<std::string> out, std::string_view data, char sep) {
  ForEachField(data, sep, out.size(), [&](size_t i, std::string_view field) { out[i] = field; });
}

template <typename T, typename Format>
std::string WriteList(std::span<const T> data, int count, Format format) {
  std::string out;
  // Negative counts become 0 before the cast, which would otherwise turn them into huge sizes and
  // write the whole array. For {1, 2, 3} a count of 2 gives "1,2,", and a count of 9 gives
  // "1,2,3,".
  const size_t n = count < 0 ? 0 : std::min(data.size(), static_cast<size_t>(count));
  for (size_t i = 0; i < n; ++i) {
    out += format(data[i]);
    out += ',';
  }
  return out;
}

template <typename T, typename V>
void SetAt(std::span<T> out, int index, V&& value) {
  // The sign is tested first because -1 cast to size_t is a huge value; after both tests the index
  // is in range.
  if (index >= 0 && static_cast<size_t>(index) < out.size()) out[index] = std::forward<V>(value);
}

}  // namespace

std::string UtilCodec::MakeParam(std::string_view value1, std::string_view value2) {
  return Join({value1, value2});
}
std::string UtilCodec::MakeParam(std::string_view value1, std::string_view value2,
                                 std::string_view value3) {
  return Join({value1, value2, value3});
}
std::string UtilCodec::MakeParam(std::string_view value1, std::string_view value2,
                                 std::string_view value3, std::string_view value4) {
  return Join({value1, value2, value3, value4});
}
std::string UtilCodec::MakeParam(std::string_view value1, std::string_view value2,
                                 std::string_view value3, std::string_view value4,
                                 std::string_view value5) {
  return Join({value1, value2, value3, value4, value5});
}
std::string UtilCodec::MakeParam(std::string_view value1, std::string_view value2,
                                 std::string_view value3, std::string_view value4,
                                 std::string_view value5, std::string_view value6) {
  return Join({value1, value2, value3, value4, value5, value6});
}
std::string UtilCodec::MakeParam(int32_t value1, int32_t value2) {
  return JoinInts({value1, value2});
}
std::string UtilCodec::MakeParam(int32_t value1, int32_t value2, int32_t value3) {
  return JoinInts({value1, value2, value3});
}
std::string UtilCodec::MakePacket(int32_t value1, int32_t value2) {
  return JoinInts({value1, value2});
}
std::string UtilCodec::MakePacket(int32_t value1, int32_t value2, int32_t value3) {
  return JoinInts({value1, value2, value3});
}
std::string UtilCodec::MakePacket(std::string_view value1, std::string_view value2,
                                  std::string_view value3) {
  return Join({value1, value2, value3});
}
std::string UtilCodec::MakePacket(std::string_view value1, std::string_view value2) {
  return Join({value1, value2});
}

std::string UtilCodec::AddParam(std::string_view orgdata, std::string_view addvalue) {
  // The separator is added even when orgdata is empty, so "" and "7" give ",7", whose field 0 is
  // empty.
  return Join({orgdata, addvalue});
}

std::string UtilCodec::MakeParamcomma(std::string_view org, std::string_view value, char comma) {
  std::string out;
  out.reserve(org.size() + value.size() + 1);
  // append returns the string itself, so the separator lands in out. Nothing goes between org and
  // value; org is expected to end with its own separator: "1," and "2" give "1,2,".
  out.append(org).append(value) += comma;
  return out;
}

std::string UtilCodec::GetDataExist(std::string_view Data, int index) {
  // An empty result may mean an empty field, a missing one or a negative index; the caller cannot
  // tell which.
  return std::string(Field(Data, index, ','));
}

std::string UtilCodec::GetStringData(int index, std::string_view InData) {
  return std::string(Field(InData, index, ','));
}

std::string UtilCodec::getdataparse(std::string_view Data, int index, char comma) {
  return std::string(Field(Data, index, comma));
}

bool UtilCodec::SetDataInt(std::span<int64_t> OutData, std::string_view InData) {
  return FillNumbers(OutData, InData, codec::ParseInt64);
}

bool UtilCodec::SetDataFloat(std::span<float> OutData, std::string_view InData) {
  return FillNumbers(OutData, InData, codec::ParseFloat);
}

void UtilCodec::SetDataString(std::span<std::string> OutData, std::string_view InData) {
  FillTexts(OutData, InData, ',');
}

void UtilCodec::SetGuildData(std::span<std::string> OutData, std::string_view InData) {
  // With '#' as the separator a ',' is ordinary text: "a,b##c" sets element 0 to "a,b" and element
  // 2 to "c", leaving element 1 as it was.
  FillTexts(OutData, InData, '#');
}

void UtilCodec::SetDataInt(std::span<int64_t> OutData, int index, int64_t value) {
  SetAt(OutData, index, value);
}

void UtilCodec::SetDataFloat(std::span<float> OutData, int index, float value) {
  SetAt(OutData, index, value);
}

void UtilCodec::SetDataString(std::span<std::string> OutData, int index, std::string_view value) {
  SetAt(OutData, index, std::string(value));
}

std::string UtilCodec::GetDataInt(std::span<const int32_t> InData, int count) {
  return WriteList(InData, count, [](int32_t v) { return std::to_string(v); });
}

std::string UtilCodec::GetDataFloat(std::span<const float> InData, int count) {
  return WriteList(InData, count, codec::FormatFloat);
}

std::string UtilCodec::GetDataString(std::span<const std::string> InData, int count) {
  // The explicit reference return type spares a copy of each string; a plain lambda would return
  // by value. Texts are written as they are, so a ',' inside one reads back as a field boundary.
  return WriteList(InData, count, [](const std::string& v) -> const std::string& { return v; });
}
