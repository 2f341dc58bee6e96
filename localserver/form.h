#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/request_record.h"

namespace localserver {

// Decodes an application/x-www-form-urlencoded body, keeping the field order.
// Returns nullopt on a malformed percent escape.
std::optional<FormFields> ParseUrlEncodedForm(std::string_view body);

// The inverse, for test clients: "a=1&b=x%2Cy".
std::string EncodeUrlEncodedForm(const FormFields& fields);

// A decimal integer that fills the whole text (an optional leading '-').
std::optional<long long> ParseWholeNumber(std::string_view text);

// The parts of `text` between `separator`s, empty ones too: one part when it has none.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace localserver
