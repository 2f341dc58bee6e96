#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/ui/process_button_access.h"

namespace dirtyfight {
struct LeagueRecords;
}
namespace eng {
class Object;
}

// What the dirty-fight league's records and handlers share.
namespace dirtyfight_league {

// A league's duel records on the stage's duel battle; null while no game controller runs.
dirtyfight::LeagueRecords* RecordsOf(bool total);
// A tuning value of the system table parsed as an integer (0 for a cell that is no number).
int32_t SystemValue(GameDataManager::systemdataid row, GameDataManager::systemdataTemplate_ column);
// The penalty threshold (`dirtyfightattackpenalty`) of `value1` or (`second`) `value2`.
int32_t PenaltyThreshold(bool second);
// The per-account settings key "{server}_{user}_{name}" and its text and number.
std::string AccountKey(std::string_view name);
std::string AccountText(std::string_view name);
void SetAccountText(std::string_view name, std::string_view value);
int32_t AccountInt(std::string_view name);
void SetAccountInt(std::string_view name, int32_t value);
// The text of `key` with its {0}, {1}, ... filled by `args`.
std::string Format(std::string_view key, std::initializer_list<std::string> args);
// Fields joined by '#'.
std::string JoinFields(const std::vector<std::string_view>& fields);

// Puts the class icon "ClassIcon/{icon}" on the texture of `target`; no texture when the
// content lacks it or the name is no content key.
void SetClassIcon(eng::Object* target, std::string_view icon);

// Whether the double-score event is on (the flag neither empty nor "0").
bool DoubleEventOn();
// Shows the guild emblem of `emblem` ('&'-joined layers) on `mark`, or hides the mark for
// fewer than two layers.
void ShowEmblem(ProcessButton& ui, eng::Object* mark, std::string_view emblem);

}  // namespace dirtyfight_league
