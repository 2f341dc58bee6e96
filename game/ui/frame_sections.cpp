/*
 * Merges the controller's own sections with the registered ones into one table per loop, lowest
 * rank first. Each table is built on the first call of its accessor and kept from then on, so the
 * returned spans stay valid, but a section registered after that call is not picked up.
 */
#include "game/ui/frame_sections.h"

#include <algorithm>
#include <vector>

#include "game/ui/process_button.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_frame_part.h"

namespace {

using P = ProcessButton;
using F = FrameStep;

// The controller's own sections, ranked among the features'.
const RankedSection<FrameStep> kOwnFrameSections[] = {
    {130, FrameSection{"UpdateRewardFlyIns",
                       [](P& p, const F& s) { PartOf<ProcessButtonFramePart>(p).UpdateRewardFlyIns(s.now); }}},
};

template <class Step>
std::vector<LoopSection<Step>> Ranked(std::span<const RankedSection<Step>> own,
                                      const std::vector<RankedSection<Step>>& registered) {
  std::vector<RankedSection<Step>> all(own.begin(), own.end());
  all.insert(all.end(), registered.begin(), registered.end());
  // Stable, so sections of equal rank keep the order of insertion: the controller's own, then the
  // others as registered.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
  std::vector<LoopSection<Step>> sections;
  sections.reserve(all.size());
  for (const RankedSection<Step>& entry : all) sections.push_back(entry.section);
  return sections;
}

}  // namespace

std::span<const FrameSection> FrameSections() {
  static const std::vector<FrameSection> sections = Ranked<FrameStep>(kOwnFrameSections, Features().frameSections);
  return sections;
}
std::span<const SecondSection> SecondSections() {
  // The empty span is the controller's share: it has no once-a-second section here.
  static const std::vector<SecondSection> sections = Ranked<SecondStep>({}, Features().secondSections);
  return sections;
}
