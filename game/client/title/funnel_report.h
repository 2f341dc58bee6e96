#pragma once

#include <string>
#include <string_view>

// Funnel reports of the title and the patcher: each step goes to the login server as a
// `PT_ServerLog` of kind "2", at most once per installation, guarded by a global
// settings counter named after the step (sent while it is at most 3, then set to 4).
namespace funnel {

// The device's unique identifier, or the empty text when the transport has no device.
std::string DeviceId();
// "UUID:{device}  {step}"; sends nothing without a settings store.
void Report(std::string_view counterKey, std::string_view step);

}  // namespace funnel
