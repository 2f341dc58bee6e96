#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/color.h"
#include "game/ui/reaction_reward_fields.h"

class ProcessButton;

// What the timed reward reactions of the features share (reaction_reward_timed.cpp).
namespace replies {

// The gap between the fly-ins of one box, package or guild mission.
inline constexpr float kRewardStep = 0.6f;
// The gap between the entries of a schedule reward list.
inline constexpr float kScheduleStep = 0.4f;
// The goods kind of a girlfriend, which shows no fly-in.
inline constexpr int32_t kGirlfriendGoods = 24;

// One fly-in of `amount` of `goods` onto `target` after `seconds`.
void DelayedFlyIn(ProcessButton& ui, float seconds, eng::Object* target, int32_t goods, int64_t amount);
void SetLabel(eng::Object& row, std::string_view path, std::string text);
void SetSpriteColor(eng::Object& obj, const eng::ui::Color& color);

// The goods kind and amount every fly-in value reads from parts [1] and [2].
struct Gain {
  int32_t goods = 0;
  int64_t amount = 0;
};
std::optional<Gain> ReadGain(RewardFields& fields);
void FlyIn(ProcessButton& ui, eng::Object* target, const Gain& gain, bool big);

}  // namespace replies
