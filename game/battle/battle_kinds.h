#pragma once

#include <span>

// The rows the battles writes in the shared kind tables (confirmation kinds and waiting popups); its
// registration hands them to the machinery, which gathers every feature's in kind order.
namespace askcontent {
struct KindRule;
std::span<const KindRule> BattleConfirmKinds();
}  // namespace askcontent

namespace waitkinds {
struct WaitRule;
std::span<const WaitRule> BattleWaitKinds();
}  // namespace waitkinds
