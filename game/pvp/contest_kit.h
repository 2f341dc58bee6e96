#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/process_button_access.h"

namespace eng {
class Object;
}

// What the contest's records, popups and timers share.
namespace contest {

// The fields of the contest record (`GameManager::ContestMainData`, '#'-separated).
enum class ContestMainInfo_ : int32_t {
  index, start, end, uniqueindex, type, girl1, girl2, personalreward, teamreward, temp, max,
};

// A field of the current contest record; empty when it is missing.
std::string MainField(ContestMainInfo_ field);
// The end of the current contest as the device's local time; none for an empty or
// unreadable record, which the screens take for a contest that is over.
std::optional<int64_t> MainEnd();

// A number with grouped thousands and no decimals ("12,345", "-1,000").
std::string Grouped(int64_t value);
// A decimal text cut toward zero to a 64-bit integer; none when it is no number.
std::optional<int64_t> Truncated(std::string_view text);
// What the count-downs show of a span: whole hours (past 24 for a long span), minutes and
// seconds, each at least two digits ("26:03:04"); a negative span shows "00:00:00".
std::string Clock(int64_t seconds);

// The girl whose pictures `girlID` uses: the template's `sameTextureGirlID` when it is
// neither empty nor "0", else the girl herself.
int32_t PictureGirl(int32_t girlID);
// Puts the character picture "Girl_{girl}/{asset}" on the texture of `target`; an empty
// texture when the content lacks it or the name is not a content key.
void SetCharacterPicture(eng::Object* target, int32_t girl, std::string_view asset);
// A reward cell ("EventRewardsItem_Item") for goods kind `type` and amount `value`: goods
// with an icon, an item, a girl, an emblem or an accessory, each with its detail popup on
// the cell's button; any other kind leaves the cell empty.
void FillRewardCell(ProcessButton& ui, eng::Object* cell, int32_t type, std::string_view value);
// Plays the girl's voice when her picture template says she has one (ids 1 to 999).
void PlayGirlVoice(int32_t pictureGirl);

}  // namespace contest
