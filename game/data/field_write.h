#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace net {

// Writes `text` (never a view into `field`) into a record's field. Fields are a few bytes
// long: a text of the field's length is written over it in place and another is appended to
// the emptied field, which spares the general replace its overlap checks on every field.
inline void WriteField(std::string& field, std::string_view text) {
  if (field.size() == text.size()) {
    char* const into = field.data();
    for (std::size_t i = 0; i < text.size(); ++i) into[i] = text[i];
    return;
  }
  field.clear();
  field.append(text.data(), text.size());
}

}  // namespace net
