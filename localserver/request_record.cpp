/*
 * Turns a server role into its name and looks up recorded form fields by linear scan in wire
 * order.
 */
#include "localserver/request_record.h"

namespace localserver {

std::string_view RoleName(ServerRole role) {
  switch (role) {
    case ServerRole::login: return "login";
    case ServerRole::game: return "game";
    case ServerRole::content: return "content";
    case ServerRole::unknown: break;
  }
  return "unknown";
}

std::string RecordedRequest::field(std::string_view name) const {
  for (const auto& f : fields)
    if (f.name == name) return f.value;
  // A field sent with an empty value gives this same result; field_names() tells the two apart.
  return {};
}

std::vector<std::string> RecordedRequest::field_names() const {
  std::vector<std::string> names;
  for (const auto& f : fields) names.push_back(f.name);
  return names;
}

}  // namespace localserver
