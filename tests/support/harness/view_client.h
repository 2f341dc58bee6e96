#pragma once
// The view as a browser meets it: the printed address loaded once, and the cookie it sets
// carried by every request after, for tests and benchmarks that talk to the view's server.

#include <string>

namespace view {
class ViewServer;
}

namespace test_support {

// Loads the view's printed address and returns the cookie it sets ("name=value", ready for
// a Cookie header); empty when the load failed or set none.
std::string ViewCookie(const view::ViewServer& server);

}  // namespace test_support
