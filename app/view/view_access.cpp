/*
 * Decides whether an HTTP request to the view is accepted, and builds the address and the cookie
 * that carry the access token. MakeToken and SetPort have to run first, since the other methods
 * use the token and port they leave. Refusal checks port, Host, Origin, token and body type in
 * that order and returns the reason for the first failure; an empty text means accepted.
 */
#include "app/view/view_access.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/services/receipt.h"
#include "net_server/guarded_server.h"

namespace view {
namespace {

// 128 bits: beyond guessing through a loopback port at any rate.
constexpr int kTokenBytes = 16;

// Ignores case. The casts are needed because std::tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Equal tokens, in a time that does not tell how much of a guess was right.
bool SameToken(std::string_view given, std::string_view token) {
  // An empty token matches nothing, so no request passes before one is made. The sizes are
  // compared first because CRYPTO_memcmp reads the same number of bytes from both sides.
  return !token.empty() && given.size() == token.size() && CRYPTO_memcmp(given.data(), token.data(), token.size()) == 0;
}

// The result points into the caller's text, which has to outlive it.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Quoted(std::string_view s) { return "\"" + netserver::PrintableBytes(s, 100) + "\""; }

}  // namespace

bool ViewAccess::MakeToken() {
  m_token = eng::services::receipt::RandomHex(kTokenBytes);
  return !m_token.empty();
}

// Browsers keep cookies by host, not by port: each view names its own, so two clients'
// views open in one browser do not overwrite each other's.
std::string ViewAccess::CookieName() const { return fmt::format("gameclient-view-{}", m_port.load()); }

std::string ViewAccess::Address() const { return fmt::format("http://127.0.0.1:{}/?t={}", m_port.load(), m_token); }

std::string ViewAccess::SetCookie() const {
  return fmt::format("{}={}; Path=/; HttpOnly; SameSite=Strict", CookieName(), m_token);
}

bool ViewAccess::PresentsToken(const httplib::Request& req) const {
  // The page itself may come with the token in its address; everything else by the cookie.
  if (req.path == "/" && (req.method == "GET" || req.method == "HEAD") && req.get_param_value_count("t") == 1 &&
      SameToken(req.get_param_value("t"), m_token))
    return true;
  const std::string wanted = CookieName() + "=";
  // A request may carry more than one Cookie header. A pair with the right name but a wrong token
  // does not end the search.
  const size_t headers = req.get_header_value_count("Cookie");
  for (size_t i = 0; i < headers; ++i) {
    const std::string line = req.get_header_value("Cookie", i);
    // `rest` and `pair` are views into `line`, so it has to stay alive for the whole inner loop.
    std::string_view rest = line;
    while (!rest.empty()) {
      const size_t end = rest.find(';');
      const std::string_view pair = Trimmed(rest.substr(0, end));
      // "a=1; b=2" gives "a=1", then " b=2", which is trimmed. The npos case needs its own branch:
      // npos + 1 wraps to 0, and the loop would read the same text forever.
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
      if (pair.starts_with(wanted) && SameToken(pair.substr(wanted.size()), m_token)) return true;
    }
  }
  return false;
}

std::string ViewAccess::Refusal(const httplib::Request& req) const {
  if (m_port == 0) return "the view is not listening yet";
  const std::string port = std::to_string(m_port.load());
  if (req.get_header_value_count("Host") != 1) return "the request names no single Host";
  const std::string host = req.get_header_value("Host");
  if (!SameText(host, "127.0.0.1:" + port) && !SameText(host, "localhost:" + port))
    return "the Host " + Quoted(host) + " is not the view's";
  if (req.has_header("Origin")) {
    const std::string origin = req.get_header_value("Origin");
    if (req.get_header_value_count("Origin") != 1 ||
        (!SameText(origin, "http://127.0.0.1:" + port) && !SameText(origin, "http://localhost:" + port)))
      return "the Origin " + Quoted(origin) + " is not the view's";
  }
  if (!PresentsToken(req)) return "the request carries no valid token of this view (open the address the client printed)";
  if (req.method != "GET" && req.method != "HEAD") {
    const std::string type = req.get_header_value("Content-Type");
    // Parameters after ';' are cut off, so "application/json; charset=utf-8" passes. Without a ';'
    // the whole value is compared.
    if (!SameText(Trimmed(std::string_view(type).substr(0, type.find(';'))), "application/json"))
      return "the view takes only application/json bodies, not " + Quoted(type);
  }
  return {};
}

}  // namespace view
