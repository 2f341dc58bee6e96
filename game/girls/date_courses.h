#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "game/data/player/player_slots.h"
#include "game/ui/process_button_access.h"

namespace eng {
class Object;
}

// The date courses as the date screen and the automatic dates read them.
namespace dates {

// The daily counter of a course; none for a course without a daily limit.
std::optional<PlayerSlotKinds::ST_characterdata_int> CourseCounter(int32_t course);
// The courses of tab `tab` (1 normal, 2 special) a girl of star grade `girlgrade` may take,
// by list position from 1, in table order; a course whose `active` is 0 is never listed.
std::map<int32_t, int32_t> CoursesOfTab(int32_t girlgrade, int32_t tab);
// A course's price as shown: 70 % while the date discount runs.
int64_t ShownPrice(int64_t price, bool discount);
// Switches the buttons of the date screen's course list on or off.
void EnableCourses(ProcessButton& ui, bool enabled);
// A girl's picture "Girl_{id}/{profile_src}" in the texture at `path`, in the silhouette tint.
void ShowGirlPicture(eng::Object* root, std::string_view path, int32_t girlId);

}  // namespace dates
