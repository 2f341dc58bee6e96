#pragma once

#include <span>

// The rows the lobby writes in the shared kind tables (confirmation kinds); its
// registration hands them to the machinery, which gathers every feature's in kind order.
namespace askcontent {
struct KindRule;
std::span<const KindRule> LobbyConfirmKinds();
}  // namespace askcontent
