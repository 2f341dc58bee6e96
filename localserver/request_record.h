#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// Which of the three servers on the loopback port answered a request.
enum class ServerRole { login, game, content, unknown };

std::string_view RoleName(ServerRole role);

// One form field as it came on the wire, in the order the client sent it.
struct FormField {
  std::string name;
  std::string value;
  bool operator==(const FormField&) const = default;
};

using FormFields = std::vector<FormField>;

// What the server saw of one request and what it answered; kept for tests.
struct RecordedRequest {
  ServerRole server = ServerRole::unknown;
  std::string server_id;  // game server: the id from the address
  std::string method;     // "POST" or "GET"
  std::string path;       // the path as requested
  int kind = -1;          // form field "type" when it is a request kind
  int sub_kind = -1;      // PT_Totalpacket: the first data value
  FormFields fields;      // form posts: every field in the order sent
  int status = 0;         // HTTP status of the answer
  std::string reply;      // the reply text (content GETs: empty)

  // The value of the first field of that name; empty when there is none.
  std::string field(std::string_view name) const;
  std::vector<std::string> field_names() const;
};

}  // namespace localserver
