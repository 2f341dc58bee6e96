/*
 * Builds game-data replies from a fixture text that is read at construction. Rows and Empty change
 * the parsed tables and return the object so that calls chain, and Text renders whatever the
 * tables hold by then.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "localserver/gamedata/gamedata_fixture.h"

// Game-data replies for tests: the readable fixture tables, changed per test.
class FixtureReply {
 public:
  FixtureReply() {
    std::ifstream file(std::string(GC_SOURCE_DIR) + "/content/fixtures/gamedata/tables.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!localserver::ParseGameDataFixture(text.str(), fixture, error))
      ADD_FAILURE() << "game-data fixture: " << error;
  }

  // Replaces a table's rows with "N: cells" lines.
  FixtureReply& Rows(std::string_view table, std::string_view lines) {
    auto& rows = fixture.Table(table);
    rows.clear();
    std::istringstream in{std::string(lines)};
    for (std::string line; std::getline(in, line);) {
      const size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      // The comparison adds one to skip a single space after the colon: "3: a,b" stores "a,b"
      // under 3. A repeated number keeps its last line.
      rows[std::stoi(line.substr(0, colon))] = line.substr(colon + 1 + (line[colon + 1] == ' '));
    }
    return *this;
  }

  // Empties every table.
  FixtureReply& Empty() {
    for (auto& rows : fixture.tables) rows.clear();
    return *this;
  }

  std::string Text() const { return localserver::RenderGameDataReply(fixture); }

  localserver::GameDataFixture fixture;
};
