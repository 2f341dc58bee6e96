#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// One table of the game-data reply as the client expects it: name, rows, columns.
struct GameDataTableShape {
  std::string_view name;
  int32_t rows;
  int32_t cols;
};

// The 114 tables in their order in the reply.
std::span<const GameDataTableShape> GameDataTableShapes();

// The readable form of the game tables (content/fixtures/gamedata/tables.txt):
//
//   # a comment line
//   [somegirlTemplate]          a section per table, every table, in reply order
//   1: 1,1,3,1,Aya,...          text row 1 (record id 1) and its cells
//   [version]
//   1118                        the data version
//
// Rows not listed are sent empty, so a record with id N sits on text row N.
struct GameDataFixture {
  // One entry per table, in reply order: text row -> its cells joined by ','.
  std::vector<std::map<int32_t, std::string>> tables;
  std::string version;

  // The rows of a table by name; throws std::out_of_range for an unknown name.
  std::map<int32_t, std::string>& Table(std::string_view name);
};

// Parses the readable form; false with `error` naming the line when it is malformed.
bool ParseGameDataFixture(std::string_view text, GameDataFixture& out, std::string& error);

// The reply text: element 0, the 114 tables, then the version, joined by '|'.
std::string RenderGameDataReply(const GameDataFixture& fixture);

// Reads and parses the readable fixture tables under `fixtures_dir` ("gamedata/tables.txt");
// false with `error` naming the file (and the line) when they are missing or malformed.
bool ReadGameDataFixture(const std::filesystem::path& fixtures_dir, GameDataFixture& out, std::string& error);

// The reply text to a game-data request, built from the readable fixture tables
// under `fixtures_dir` ("gamedata/tables.txt"); the empty text when they are missing
// or malformed, with the reason in `error` when it is given.
std::string BuildGameDataReply(const std::filesystem::path& fixtures_dir,
                               std::string* error = nullptr);

// A large reply of realistic size and shape: every table filled to about
// 60% x `scale` of its rows (at least one row), every column set, numbers and text
// keys in the data tables and sentences in the text tables. Same seed, same text.
std::string GenerateSyntheticGameData(uint32_t seed, double scale = 1.0);

}  // namespace localserver
