/*
 * Decides whether a web address may open and hands it to the device if so. Open asks IsAllowed,
 * which takes the address apart from the left (scheme, host, port) and compares the host with the
 * list behind Hosts(). That list and the social page are function-local statics, filled from the
 * build settings on first use and replaced whole by their setters.
 */
#include "game/client/web_links.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/services/device.h"

#ifndef GC_WEB_LINK_HOSTS
#define GC_WEB_LINK_HOSTS ""
#endif
#ifndef GC_SOCIAL_PAGE_URL
#define GC_SOCIAL_PAGE_URL ""
#endif

namespace weblinks {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: tolower is undefined for negative char values, which
  // bytes above 127 may have.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::vector<std::string> ParseHosts(std::string_view list) {
  std::vector<std::string> hosts;
  size_t start = 0;
  // With "A, b,,c" the result is "a", "b", "c". The last entry ends at list.size(), which puts
  // `start` one past it and stops the loop.
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    std::string host = Lower(list.substr(start, comma - start));
    host.erase(std::remove_if(host.begin(), host.end(), [](unsigned char c) { return std::isspace(c); }),
               host.end());
    if (!host.empty()) hosts.push_back(std::move(host));
    start = comma + 1;
  }
  return hosts;
}

std::vector<std::string>& Hosts() {
  static std::vector<std::string> hosts = ParseHosts(GC_WEB_LINK_HOSTS);
  return hosts;
}

std::string& Social() {
  static std::string page = GC_SOCIAL_PAGE_URL;
  return page;
}

bool HostCharsOk(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.back() == '.') return false;
  return std::all_of(host.begin(), host.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
}

}  // namespace

const std::vector<std::string>& AllowedHosts() { return Hosts(); }

void SetAllowedHosts(std::vector<std::string> hosts) {
  // IsAllowed lower-cases only the host of the address, so entries must be stored in lower case to
  // match.
  for (std::string& h : hosts) h = Lower(h);
  Hosts() = std::move(hosts);
}

bool IsAllowed(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  // The length test also refuses the bare scheme with nothing after it.
  if (url.size() <= kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) return false;
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  std::string_view rest = url.substr(kScheme.size());
  // Without any of these characters find_first_of gives npos, and the whole rest is the authority.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // What stands before an '@' is user info and not the host, so such addresses are refused
  // outright.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
      return false;
    host = authority.substr(0, colon);
  }
  if (!HostCharsOk(host)) return false;
  const std::string lowered = Lower(host);
  for (const std::string& allowed : Hosts()) {
    if (lowered == allowed) return true;
    // The character before the suffix must be a dot: with "a.b" listed, "x.a.b" passes and "xa.b"
    // does not.
    if (lowered.size() > allowed.size() && lowered.ends_with(allowed) &&
        lowered[lowered.size() - allowed.size() - 1] == '.')
      return true;
  }
  return false;
}

bool Open(eng::services::Device* device, std::string_view url) {
  if (!IsAllowed(url)) {
    eng::log_warning("web link refused (not https or not an allowed host): \"{}\"", url);
    return false;
  }
  if (device == nullptr) {
    eng::log_warning("web link \"{}\": no device service to open it", url);
    return false;
  }
  device->open_url(std::string(url));
  return true;
}

const std::string& SocialPage() { return Social(); }

void SetSocialPage(std::string url) { Social() = std::move(url); }

}  // namespace weblinks
