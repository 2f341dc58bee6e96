/*
 * Loads the server's page once over loopback and cuts the cookie out of the reply.
 */
#include "support/harness/view_client.h"

#include <httplib.h>

#include "app/view/view_server.h"

namespace test_support {

std::string ViewCookie(const view::ViewServer& server) {
  const std::string address = server.address();
  // Starting past the scheme's "//" makes the first slash found the start of the path.
  const size_t path = address.find('/', address.find("//") + 2);
  if (path == std::string::npos) return {};
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(5, 0);
  const auto page = client.Get(address.substr(path).c_str());
  if (!page || page->status != 200) return {};
  const std::string set = page->get_header_value("Set-Cookie");
  // "a=b; Path=/" gives "a=b"; without a ';' the whole value stays.
  return set.substr(0, set.find(';'));
}

}  // namespace test_support
