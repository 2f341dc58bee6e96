#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localserver/request_record.h"

namespace localserver {

// Decodes an application/x-www-form-urlencoded body, keeping the field order.
// Returns nullopt on a malformed percent escape.
std::optional<FormFields> ParseUrlEncodedForm(std::string_view body);

// The inverse, for test clients: "a=1&b=x%2Cy".
std::string EncodeUrlEncodedForm(const FormFields& fields);

// A decimal integer that fills the whole text (an optional leading '-').
std::optional<long long> ParseWholeNumber(std::string_view text);

}  // namespace localserver
