#pragma once

#include <cstddef>
#include <span>
#include <string_view>

class GameManager;

// User-data sections that a feature above net/ reads. The reader of the user data calls
// each row with its section's text once the player state and the settings are applied; a
// feature adds its row, one line, to the table in game/stage/user_data_section_table.cpp.
struct UserDataSectionReader {
  size_t section;  // counted after the ignored head element
  const char* name;
  void (*read)(GameManager& game, std::string_view text);
};

// The rows, defined with the complete controller (game/stage/).
std::span<const UserDataSectionReader> UserDataSectionReaders();
