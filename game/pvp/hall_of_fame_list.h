#pragma once

#include <map>
#include <string>
#include <string_view>

// The hall of fame's king and legend records, as the user data and record 214 hand them on.
namespace halloffame {

// Applies a list text ('@' between entries, '#' between fields, field 0 the category):
// category 18 fills the legend keys "1", "2", ... in order, any other category its own key.
// Entries are replaced, never cleared; an entry of the category alone (no '#'), or of an
// empty category, changes nothing.
void UpdateList(std::map<std::string, std::string>& kings, std::map<std::string, std::string>& legends,
                std::string_view list);

}  // namespace halloffame
