#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/clock.h"

class ProcessButton;

// The controller's frame and its once-a-second pass walk these tables in order. Each
// feature owns its sections (in its own folder, declared in its part) and registers them
// with their rank (`FeatureRegistry`); the ranks fix the order in which they run, which is
// the order the frame's work has always had.

// What one frame hands its sections: the scaled frame time and the wall clock.
struct FrameStep {
  float dt = 0;
  eng::Micros now = 0;
};

// What the once-a-second pass hands its sections: the device clock and the server clock,
// in seconds.
struct SecondStep {
  int64_t now = 0;
  int64_t serverNow = 0;
};

template <class Step>
struct LoopSection {
  std::string_view name;
  void (*run)(ProcessButton&, const Step&);
};
using FrameSection = LoopSection<FrameStep>;
using SecondSection = LoopSection<SecondStep>;

// A section as a feature registers it: the lower rank runs first (the shipped sections are
// ranked 10, 20, ... in their order; a new one takes a free rank between).
template <class Step>
struct RankedSection {
  int rank = 0;
  LoopSection<Step> section;
};

// The frame's sections, in the order a frame runs them: the controller's own and every
// feature's, by rank.
std::span<const FrameSection> FrameSections();
// The once-a-second sections, in the order the pass runs them.
std::span<const SecondSection> SecondSections();
