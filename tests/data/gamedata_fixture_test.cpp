/*
 * Checks the game data fixture from its text to its use: the parser's refusals with the line they
 * name, the reply built from a folder, and generated data loaded through the manager. The last
 * test works on the static GameDataManager, so it resets that shared state before and after.
 */
#include "localserver/gamedata/gamedata_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "data/fixture_reply.h"
#include "game/data/game_data_manager.h"

namespace {

using G = GameDataManager;

TEST(GameDataFixture, MalformedTextNamesTheLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"[itemTemplate]\n", "line 1: table [itemTemplate] where [somegirlTemplate] belongs"},
      {"1: a,b\n", "line 1: a row before the first section"},
      {"[somegirlTemplate]\nx: a,b\n", "line 2: a row must start with its row number and ':'"},
      {"[somegirlTemplate]\n1: a\n1: b\n", "line 3: row 1 is given twice"},
      {"[somegirlTemplate]\n1: a&b\n", "line 2: a cell cannot hold '|' or '&'"},
      {"[somegirlTemplate]\n", "line 1: table [itemTemplate] and those after it are missing"},
      {"[version]\n", "line 1: [version] before table somegirlTemplate"},
  };
  for (const auto& c : cases) {
    localserver::GameDataFixture f;
    std::string error;
    EXPECT_FALSE(localserver::ParseGameDataFixture(c.text, f, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(GameDataFixture, ServerBuildsTheReplyFromTheFixtureFolder) {
  std::string error;
  // The same error string serves both calls: it must still be empty after this one, so the text
  // searched for at the end can only come from the refused folder.
  const std::string reply =
      localserver::BuildGameDataReply(std::string(GC_SOURCE_DIR) + "/content/fixtures", &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(reply, FixtureReply().Text());
  EXPECT_EQ(localserver::BuildGameDataReply("/nonexistent", &error), "");
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST(GameDataFixture, SyntheticDataFillsEveryTableAndLoads) {
  const std::string a = localserver::GenerateSyntheticGameData(7, 1.0);
  EXPECT_EQ(a, localserver::GenerateSyntheticGameData(7, 1.0));
  EXPECT_NE(a, localserver::GenerateSyntheticGameData(8, 1.0));
  EXPECT_GT(a.size(), 2'000'000u);

  G::ResetForTesting();
  // Answers any text asset the load asks for with one word, so the load needs no asset files.
  G::SetTextAssetSource([](std::string_view) { return std::optional<std::string>("word"); });
  G::LoadGameData(a);
  EXPECT_TRUE(G::IsLoadData()) << G::LoadError();
  for (const GameGridBase* grid : G::GameTables()) {
    // Row 1 is read at its last column, so a generated table that is too narrow shows up by name.
    EXPECT_FALSE(grid->Cell(1, grid->Cols() - 1).empty()) << grid->Name();
  }
  EXPECT_EQ(G::somegirlTemplate(299, G::somegirlTemplate_::ID), "299");
  G::SetTextAssetSource({});
  G::ResetForTesting();
}

}  // namespace
