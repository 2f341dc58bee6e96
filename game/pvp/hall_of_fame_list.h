#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The hall of fame's king and legend records, as the user data and record 214 hand them on.
namespace halloffame {

// The group of a category number: it decides the record's layout, the respect slot and the
// reward's text.
enum class Group { none, crossServer, server, legend };
Group GroupOf(int32_t category);
// The part of the player's "hallofFame" slot that says whether he may still pay respect in
// the category's group: 1 cross-server, 2 server, 0 none.
int32_t RespectSlot(int32_t category);

// A cross-server king's field 0: a non-empty first word is his server's label; every other
// word, and an empty first one, goes into the name followed by one blank.
struct CrossServerName {
  std::string server;
  std::string name;
};
CrossServerName SplitCrossServerName(std::string_view field);

// Applies a list text ('@' between entries, '#' between fields, field 0 the category):
// category 18 fills the legend keys "1", "2", ... in order, any other category its own key.
// Entries are replaced, never cleared; an entry of the category alone (no '#'), or of an
// empty category, changes nothing.
void UpdateList(std::map<std::string, std::string>& kings, std::map<std::string, std::string>& legends,
                std::string_view list);

}  // namespace halloffame
