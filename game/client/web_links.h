#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::services {
class Device;
}

// Addresses that come from a table or a reply open in the device's browser only over
// https and only for a host the build allows: the build setting GC_WEB_LINK_HOSTS, a
// ','-separated list of host names, where "example.com" also allows its sub-domains
// ("www.example.com"). Anything else is logged and refused.
namespace weblinks {

// The hosts this build allows.
const std::vector<std::string>& AllowedHosts();
// Replaces the allowed hosts (tests, and a build that reads them from elsewhere).
void SetAllowedHosts(std::vector<std::string> hosts);
// Whether the address may open: "https://", a host of the list, nothing odd in the host
// (user info, a port is fine, no blanks or control characters anywhere).
bool IsAllowed(std::string_view url);
// Opens the address on the device when it is allowed; false (with a log line) otherwise,
// or when no device service is wired.
bool Open(eng::services::Device* device, std::string_view url);

// The product's social page that the options and the lobby menu open: the build setting
// GC_SOCIAL_PAGE_URL; empty when the build names none.
const std::string& SocialPage();
// Replaces it (tests, and a build that reads it from elsewhere).
void SetSocialPage(std::string url);

}  // namespace weblinks
