#pragma once
// Who may use the view: only its own page, in a browser of the person who started the
// client. A request is taken when
// - its Host is "127.0.0.1:PORT" or "localhost:PORT" (a name that resolves to loopback by
//   a rebinding DNS reply carries another Host),
// - it has no Origin, or the view's own ("http://127.0.0.1:PORT", "http://localhost:PORT"),
// - it presents this run's token: in the cookie the page's first load sets, or, for the
//   page itself, in the printed address ("/?t=TOKEN"),
// - a body it carries is application/json (a cross-origin form or a no-cors fetch cannot
//   send that type without asking first).
// The token never reaches a log line; the printed address is the one place it is shown.

#include <httplib.h>

#include <atomic>
#include <string>

namespace view {

class ViewAccess {
 public:
  // A fresh token from the system's random source; false when it has none to give.
  bool MakeToken();
  // The port the view listens on; until it is set every request is refused.
  void SetPort(int port) { m_port = port; }

  // "http://127.0.0.1:PORT/?t=TOKEN"
  std::string Address() const;
  // Why `req` is refused, or empty when the view takes it. The text names what was wrong,
  // never the token.
  std::string Refusal(const httplib::Request& req) const;
  // The header that makes the browser present the token from then on: SameSite=Strict, so
  // no request that another site starts carries it, and HttpOnly, so no script reads it.
  std::string SetCookie() const;

 private:
  bool PresentsToken(const httplib::Request& req) const;
  std::string CookieName() const;

  std::atomic<int> m_port{0};
  std::string m_token;
};

}  // namespace view
