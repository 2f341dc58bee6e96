#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/data/text_fields.h"

// Number texts as they cross the wire: plain decimal, independent of any locale.
// Blanks around the number and a leading '+' are accepted; anything else that is not
// the number itself makes the parse fail, and the output is then left alone.
namespace codec {

namespace detail {
bool ParseInt32Slow(std::string_view text, int32_t& out);
}  // namespace detail

inline bool ParseInt32(std::string_view text, int32_t& out) {
  return net::detail::ReadShortDigits(text, out) || detail::ParseInt32Slow(text, out);
}
bool ParseInt64(std::string_view text, int64_t& out);
bool ParseFloat(std::string_view text, float& out);

// Shortest text that reads back to the same float ("0.5", "1e+20").
std::string FormatFloat(float value);

}  // namespace codec

// The request and reply text codec, one part of `Util` (game/client/util.h).
// Request data is values joined by ','; nothing is quoted or escaped, so callers strip
// separators from user-typed text first. Splitting keeps empty fields, and the empty
// text splits into one empty field.
class UtilCodec {
 public:
  // Request data builders.
  static std::string MakeParam(std::string_view value1, std::string_view value2);
  static std::string MakeParam(std::string_view value1, std::string_view value2,
                               std::string_view value3);
  static std::string MakeParam(std::string_view value1, std::string_view value2,
                               std::string_view value3, std::string_view value4);
  static std::string MakeParam(std::string_view value1, std::string_view value2,
                               std::string_view value3, std::string_view value4,
                               std::string_view value5);
  static std::string MakeParam(std::string_view value1, std::string_view value2,
                               std::string_view value3, std::string_view value4,
                               std::string_view value5, std::string_view value6);
  static std::string MakeParam(int32_t value1, int32_t value2);
  static std::string MakeParam(int32_t value1, int32_t value2, int32_t value3);
  static std::string MakePacket(int32_t value1, int32_t value2);
  static std::string MakePacket(int32_t value1, int32_t value2, int32_t value3);
  static std::string MakePacket(std::string_view value1, std::string_view value2,
                                std::string_view value3);
  static std::string MakePacket(std::string_view value1, std::string_view value2);
  // orgdata "," addvalue.
  static std::string AddParam(std::string_view orgdata, std::string_view addvalue);
  // org, value, then the separator: every entry of such a list ends with it.
  static std::string MakeParamcomma(std::string_view org, std::string_view value, char comma);

  // Field readers: field `index` of the text split at ',' (or `comma`); the empty text
  // when there is no such field. They never fail.
  static std::string GetDataExist(std::string_view Data, int index);
  static std::string GetStringData(int index, std::string_view InData);
  static std::string getdataparse(std::string_view Data, int index, char comma);

  // Array fillers: field i of `InData` goes to element i when the field is not empty and
  // i is inside the array; empty fields ("no change") and extra fields are skipped, and
  // the array is never cleared first. A numeric field that does not parse is skipped as
  // well, leaving its element alone, and the result is false: the reply was malformed.
  static bool SetDataInt(std::span<int64_t> OutData, std::string_view InData);
  static bool SetDataFloat(std::span<float> OutData, std::string_view InData);
  static void SetDataString(std::span<std::string> OutData, std::string_view InData);
  // As `SetDataString`, split at '#'.
  static void SetGuildData(std::span<std::string> OutData, std::string_view InData);

  // Single-element setters: nothing happens when `index` is outside the array.
  static void SetDataInt(std::span<int64_t> OutData, int index, int64_t value);
  static void SetDataFloat(std::span<float> OutData, int index, float value);
  static void SetDataString(std::span<std::string> OutData, int index, std::string_view value);

  // Array writers: the first `count` elements (at most the array's length), each
  // followed by ',' (the trailing ',' stays).
  static std::string GetDataInt(std::span<const int32_t> InData, int count);
  static std::string GetDataFloat(std::span<const float> InData, int count);
  static std::string GetDataString(std::span<const std::string> InData, int count);
};
