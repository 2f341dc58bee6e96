#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/color.h"

class ProcessButton;

// What the timed reward reactions of the features share (reaction_reward_timed.cpp).
namespace replies {

// The gap between the fly-ins of one box, package or guild mission.
inline constexpr float kRewardStep = 0.6f;
// The gap between the entries of a schedule reward list.
inline constexpr float kScheduleStep = 0.4f;

// One fly-in of `amount` of `goods` onto `target` after `seconds`.
void DelayedFlyIn(ProcessButton& ui, float seconds, eng::Object* target, int32_t goods, int64_t amount);
void SetLabel(eng::Object& row, std::string_view path, std::string text);
void SetSpriteColor(eng::Object& obj, const eng::ui::Color& color);

}  // namespace replies
