/*
 * Builds form post bodies. form_body passes names and values through form_encode, so an '&' or '='
 * inside them cannot be taken for a separator.
 */
#include "engine/services/http.h"

namespace eng::services {

std::string form_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Where char is signed, a byte above 0x7F would be negative and c >> 4 would index outside
    // kHex. The byte 0xE9 becomes "%E9", and a space "%20", not '+'.
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (keep) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string form_body(const std::vector<FormField>& fields) {
  std::string body;
  for (const FormField& f : fields) {
    if (!body.empty()) body.push_back('&');
    body += form_encode(f.name);
    body.push_back('=');
    body += form_encode(f.value);
  }
  return body;
}

}  // namespace eng::services
