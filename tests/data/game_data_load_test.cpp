/*
 * Feeds rendered replies to GameDataManager::LoadGameData and checks the grids, derived lists,
 * version and error text it leaves behind. A reply is split by '|' into an opening element, 114
 * tables and the version; within a table '&' separates rows and ',' separates cells. The manager's
 * state is static, so a load can see what an earlier one left, and several cases rely on that. The
 * closing tests fill a grid directly through SetData and compare the fixture builder's table
 * shapes with the manager's grids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/fixture_reply.h"
#include "game/data/game_data_manager.h"
#include "support/clean_statics_fixture.h"

namespace {

using G = GameDataManager;

// Cuts a reply after `elements` elements (or pads it with extra ones).
std::string WithElements(const std::string& reply, int elements) {
  std::string out;
  int have = 0;
  size_t start = 0;
  // The bound is <= so that an empty last element still counts: after "a|" start equals the size,
  // and one more round adds it. From "a|b|c", 2 elements give "a|b" and 4 give "a|b|c|extra".
  while (have < elements && start <= reply.size()) {
    size_t bar = reply.find('|', start);
    if (bar == std::string::npos) bar = reply.size();
    if (have > 0) out += '|';
    out += reply.substr(start, bar - start);
    ++have;
    start = bar + 1;
  }
  for (; have < elements; ++have) out += "|extra";
  return out;
}

// "n: cn,cn,..." with `cells` cells.
std::string Row(int n, int cells) {
  // Row(3, 2) gives "3: c3,c3", so a cell's text names the row it came from.
  std::string out;
  for (int i = 0; i < cells; ++i) out += (i ? ",c" : "c") + std::to_string(n);
  return std::to_string(n) + ": " + out + "\n";
}

// Numbers start at 0, so the last row is count - 1.
std::string Rows(int count, int cells) {
  std::string out;
  for (int i = 0; i < count; ++i) out += Row(i, cells);
  return out;
}

// Blank means present and empty. An absent cell, such as one of somegirlTemplate before its first
// load, makes this false.
bool GridBlank(const GameGridBase& grid) {
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c)
      if (grid.IsAbsent(r, c) || !grid.Cell(r, c).empty()) return false;
  return true;
}

class GameDataLoad : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    asset_reads = 0;
    forbidden = "badword\nworse\n";
    // The lambda reads forbidden when it is called, so a test can change the text between loads.
    G::SetTextAssetSource([this](std::string_view name) -> std::optional<std::string> {
      EXPECT_EQ(name, "ForbidenWord");
      ++asset_reads;
      return forbidden;
    });
  }
  void TearDown() override {
    // The installed lambda captures this, so it must be replaced before the fixture object goes
    // away.
    G::SetTextAssetSource({});
    CleanStaticsFixture::TearDown();
  }

  // No value stands for a missing asset, which is different from an empty one.
  std::optional<std::string> forbidden;
  int asset_reads = 0;
};

TEST_F(GameDataLoad, FixtureLoadsAndBuildsTheDerivedLists) {
  EXPECT_TRUE(G::somegirlTemplate.IsAbsent(1, G::somegirlTemplate_::name));
  G::LoadGameData(FixtureReply().Text());
  ASSERT_TRUE(G::IsLoadData()) << G::LoadError();
  EXPECT_EQ(G::dataversion, 1118);
  EXPECT_EQ(G::somegirlTemplate(1, G::somegirlTemplate_::name), "Aya");
  EXPECT_EQ(G::somegirlTemplate(6, G::somegirlTemplate_::sort), "6");
  EXPECT_EQ(G::systemdataTemplate(G::systemdataid::BattleSpeed, G::systemdataTemplate_::value2),
            "2");
  // Row 0 and rows past the last record are empty, not absent; past the grid is absent.
  EXPECT_FALSE(G::somegirlTemplate.IsAbsent(0, G::somegirlTemplate_::ID));
  EXPECT_EQ(G::somegirlTemplate(499, G::somegirlTemplate_::ID), "");
  EXPECT_TRUE(G::somegirlTemplate.IsAbsent(500, G::somegirlTemplate_::ID));
  EXPECT_TRUE(G::somegirlTemplate.IsAbsent(-1, G::somegirlTemplate_::ID));
  // Cut to 32 bits this row would become 1, which holds data, so the bound has to be checked at
  // full width.
  EXPECT_TRUE(G::somegirlTemplate.IsAbsent((uint64_t{1} << 32) + 1, G::somegirlTemplate_::ID));
  EXPECT_EQ(G::stringTableSystem(2, G::StringTable_::japanese), "サーバーテキスト2");

  EXPECT_EQ(G::tutorialsortdata,
            (std::map<int32_t, std::vector<int32_t>>{{1, {1, 2, 3}}, {2, {4, 5}}}));
  EXPECT_EQ(G::CostumeList, (std::map<int32_t, int32_t>{{1, 1}, {2, 3}}));  // girl 1: upper row
  // The size is asserted first because looking up a missing key with operator[] would add it.
  ASSERT_EQ(G::DungeonPowerUpMaterialData.size(), 2u);
  EXPECT_EQ(G::DungeonPowerUpMaterialData["102"], (std::array<std::string, 2>{"102", "202"}));
  ASSERT_EQ(G::DungeonPowerUpEffectData.size(), 3u);
  EXPECT_EQ(G::DungeonPowerUpEffectData[2], (std::array<std::string, 4>{"3", "4", "300", "3"}));
  EXPECT_EQ(G::ForbidenWordList, (std::vector<std::string>{"badword", "worse"}));
  // The schedule grids are not part of the reply.
  EXPECT_TRUE(G::rankingeventschedule.IsAbsent(1, G::rankingeventschdule_::index));
}

// The edge cases of a load. Each case may load a first reply, then loads its own and
// checks what the manager holds.
struct LoadCase {
  // Also becomes part of the test's name, so it must stay unique once other characters have turned
  // into underscores.
  const char* name;
  std::function<std::string()> first;  // empty: no earlier load
  std::function<std::string()> reply;
  // Expected from IsLoadData(); LoadError() must be empty exactly when this is true.
  bool loaded;
  std::function<void()> check;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Serves as an earlier load: key 7 in tutorialsortdata stays until a later load runs the builders.
std::string OtherTutorials() {
  return FixtureReply().Rows("tutorialTemplate", "1: 7,7").Text();  // id 7, type 7
}

// Replies are built inside functions, so the fixture file is read when a case runs and not during
// static initialisation.
const LoadCase kCases[] = {
    {"all tables empty",
     {},
     [] { return FixtureReply().Empty().Text(); },
     true,
     [] {
       for (const GameGridBase* g : G::GameTables()) EXPECT_TRUE(GridBlank(*g)) << g->Name();
       EXPECT_EQ(G::dataversion, 1118);
       // The group for type 1 exists even when no row fills it.
       EXPECT_EQ(G::tutorialsortdata, (std::map<int32_t, std::vector<int32_t>>{{1, {}}}));
       EXPECT_TRUE(G::CostumeList.empty());
       EXPECT_TRUE(G::DungeonPowerUpMaterialData.empty());
       EXPECT_TRUE(G::DungeonPowerUpEffectData.empty());
     }},
    {"empty reply text", OtherTutorials, [] { return std::string(); }, false,
     [] {
       // An empty text fails at the first table. The grids end up blank, but the version and the
       // derived lists stay as the first load left them.
       EXPECT_EQ(G::LoadError(), "the reply ends before table 1 (somegirlTemplate)");
       for (const GameGridBase* g : G::GameTables()) EXPECT_TRUE(GridBlank(*g)) << g->Name();
       EXPECT_EQ(G::dataversion, 1118);
       EXPECT_EQ(G::tutorialsortdata.at(7), std::vector<int32_t>{7});
       EXPECT_EQ(G::CostumeList.size(), 2u);
     }},
    {"version missing", OtherTutorials,
     [] {
       FixtureReply f;
       f.fixture.version = "2000";
       // 115 elements are the opening one and the 114 tables, so only the version is cut off. The
       // last table is still filled, and dataversion keeps the first load's 1118.
       return WithElements(f.Text(), 115);
     },
     false,
     [] {
       EXPECT_EQ(G::zeroPackageCashTemplate(1, G::zeroPackageCashTemplate_::index), "1");
       EXPECT_EQ(G::dataversion, 1118);
       EXPECT_TRUE(G::tutorialsortdata.contains(7));  // builders did not run
     }},
    {"extra elements ignored",
     {},
     [] { return WithElements(FixtureReply().Text(), 120); },
     true,
     [] { EXPECT_EQ(G::dataversion, 1118); }},
    {"version not a number",
     {},
     [] {
       FixtureReply f;
       // Leading digits are not enough: this must fail rather than load as version 12.
       f.fixture.version = "12a";
       return f.Text();
     },
     false,
     [] { EXPECT_EQ(G::dataversion, 0); }},
    {"table longer than its grid",
     {},
     [] { return FixtureReply().Rows("itemTemplate", Rows(501, 2)).Text(); },
     false,
     [] {
       // Rows(501, 2) numbers its rows 0 to 500, so row 500 is the first without a place. Row 499
       // and the tables before this one keep their data, and the later tables stay blank.
       EXPECT_EQ(G::LoadError(), "itemTemplate: text row 500 is beyond its 500 rows");
       EXPECT_EQ(G::somegirlTemplate(1, G::somegirlTemplate_::name), "Aya");
       EXPECT_EQ(G::itemTemplate(499, G::itemTemplate_::type), "c499");
       EXPECT_TRUE(GridBlank(G::upgradeTemplate));
       EXPECT_TRUE(GridBlank(G::zeroPackageCashTemplate));
     }},
    {"row wider than its grid",
     {},
     [] {
       return FixtureReply().Rows("upgradeTemplate", Row(1, 2) + Row(2, 11) + Row(3, 2)).Text();
     },
     false,
     [] {
       // Eleven cells are numbered 0 to 10, and 9 is the first that does not fit. The cells before
       // it stay in row 2, and row 3 is never reached.
       EXPECT_EQ(G::LoadError(), "upgradeTemplate: row 2 has a cell 9 beyond its 9 columns");
       EXPECT_EQ(G::upgradeTemplate(2, G::upgradeTemplate_::iconsrc), "c2");
       EXPECT_EQ(G::upgradeTemplate(3, G::upgradeTemplate_::id), "");
       EXPECT_TRUE(GridBlank(G::systemdataTemplate));
     }},
    {"rows of one cell and empty rows are skipped",
     {},
     [] {
       FixtureReply f;
       auto& rows = f.fixture.Table("leveltable");
       rows = {{1, "1,10"}, {2, "lonely"}, {3, "3,30"}, {5, "5,50"}};  // row 4 is empty
       return f.Text();
     },
     true,
     [] {
       // The lone cell is dropped rather than stored as the id, and the skipped rows still take up
       // their numbers, so row 5 stays row 5.
       EXPECT_EQ(G::leveltable(2, G::leveltable_::id), "");
       EXPECT_EQ(G::leveltable(3, G::leveltable_::needvalue), "30");
       EXPECT_EQ(G::leveltable(4, G::leveltable_::id), "");
       EXPECT_EQ(G::leveltable(5, G::leveltable_::needvalue), "50");
     }},
    {"table text ending in '&'",
     {},
     [] {
       FixtureReply f;
       // The empty row 2 leaves a separator after row 1 with nothing behind it.
       f.fixture.Table("leveltable") = {{1, "1,10"}, {2, ""}};
       return f.Text();
     },
     true,
     [] { EXPECT_EQ(G::leveltable(1, G::leveltable_::needvalue), "10"); }},
    {"full table with a trailing '&'",
     {},
     [] {
       FixtureReply f;
       // Rows 0 to 249 fill the grid, and the empty row 250 only adds a separator. An empty piece
       // past the last row must not count as an overflow.
       f.Rows("leveltable", Rows(250, 2)).fixture.Table("leveltable")[250] = "";
       return f.Text();
     },
     true,
     [] { EXPECT_EQ(G::leveltable(249, G::leveltable_::id), "c249"); }},
    {"shorter reload leaves no stale rows", [] { return FixtureReply().Text(); },
     [] { return FixtureReply().Rows("goodstype", Row(1, 3)).Text(); }, true,
     [] {
       // The new row 1 has three cells, so its later columns and the whole of row 2 must read
       // empty instead of showing the first reply's text.
       EXPECT_EQ(G::goodstype(1, G::goodstype_::icon), "c1");
       EXPECT_EQ(G::goodstype(1, G::goodstype_::texture), "");
       EXPECT_EQ(G::goodstype(2, G::goodstype_::index), "");
     }},
    {"tutorial runs of one type kept apart",
     {},
     [] {
       return FixtureReply().Rows("tutorialTemplate", "1: 1,1\n2: 2,1\n3: 3,2\n4: 4,1\n").Text();
     },
     true,
     [] {
       // Id 4 returns to type 1 after type 2 has begun. That second run does not extend or replace
       // the first, so type 1 keeps 1 and 2.
       EXPECT_EQ(G::tutorialsortdata,
                 (std::map<int32_t, std::vector<int32_t>>{{1, {1, 2}}, {2, {3}}}));
     }},
    {"first tutorial type other than 1",
     {},
     [] { return FixtureReply().Rows("tutorialTemplate", "1: 1,3\n2: 2,3\n").Text(); },
     true,
     [] {
       // The list begins with type 1 whatever the first row says, which leaves an empty group
       // before type 3.
       EXPECT_EQ(G::tutorialsortdata,
                 (std::map<int32_t, std::vector<int32_t>>{{1, {}}, {3, {1, 2}}}));
     }},
    {"tutorial type not a number",
     {},
     [] { return FixtureReply().Rows("tutorialTemplate", "1: 1,1\n2: 2,x\n").Text(); },
     false,
     [] { EXPECT_TRUE(G::tutorialsortdata.empty()); }},
    {"costume girl not a number",
     {},
     [] { return FixtureReply().Rows("GirlCostume", "1: 1,1,3\n2: 2,1,girl\n").Text(); },
     false,
     [] {
       // Row 1 has already added girl 3 when the text in row 2 stops the load, and that entry
       // remains.
       EXPECT_EQ(G::CostumeList, (std::map<int32_t, int32_t>{{3, 1}}));
     }},
    {"failed load then a good one", [] { return WithElements(FixtureReply().Text(), 40); },
     [] { return FixtureReply().Text(); }, true,
     [] { EXPECT_EQ(G::zeroPackageCashTemplate(2, G::zeroPackageCashTemplate_::index), "2"); }},
};

class GameDataLoadCases : public GameDataLoad, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(GameDataLoadCases, Applies) {
  const LoadCase& c = GetParam();
  // An empty std::function tests false. The outcome of the first load is not checked, since one
  // case makes it fail on purpose.
  if (c.first) G::LoadGameData(c.first());
  G::LoadGameData(c.reply());
  EXPECT_EQ(G::IsLoadData(), c.loaded) << G::LoadError();
  EXPECT_EQ(G::LoadError().empty(), c.loaded) << G::LoadError();
  c.check();
}

INSTANTIATE_TEST_SUITE_P(Edges, GameDataLoadCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "table text ending in '&'" becomes "table_text_ending_in____". The
                           // cast matters because isalnum is undefined for negative char values.
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST_F(GameDataLoad, ForbiddenWordsStopAtTheFirstEmptyLine) {
  struct Case {
    std::optional<std::string> text;
    bool loaded;
    std::vector<std::string> words;
  };
  // "\r\n" counts as one line break and a lone "\r" as another, so the second text gives three
  // words. An empty asset loads with no words, while a missing one fails the load.
  const Case cases[] = {
      {"one\ntwo\n\nthree", true, {"one", "two"}},
      {"one\r\ntwo\rthree", true, {"one", "two", "three"}},
      {"", true, {}},
      {"\nlater", true, {}},
      {std::nullopt, false, {}},
  };
  for (const auto& c : cases) {
    // Words are read only while the list is empty, so without this reset the first case's words
    // would carry over into the next.
    G::ResetForTesting();
    forbidden = c.text;
    G::LoadGameData(FixtureReply().Text());
    EXPECT_EQ(G::IsLoadData(), c.loaded) << c.text.value_or("(missing)");
    EXPECT_EQ(G::ForbidenWordList, c.words) << c.text.value_or("(missing)");
  }
}

TEST_F(GameDataLoad, ForbiddenWordsAreReadOnlyWhileTheListIsEmpty) {
  forbidden = "";
  G::LoadGameData(FixtureReply().Text());
  G::LoadGameData(FixtureReply().Text());
  // An empty text leaves the list empty, so both loads ask for the asset.
  EXPECT_EQ(asset_reads, 2);
  forbidden = "word";
  G::LoadGameData(FixtureReply().Text());
  G::LoadGameData(FixtureReply().Text());
  // The third load reads "word", and the fourth finds the list filled and does not ask again.
  EXPECT_EQ(asset_reads, 3);
}

TEST_F(GameDataLoad, KeyedSetDataKeepsTheFirstRowOfANumber) {
  std::map<int32_t, std::vector<std::string>> keyed;
  // The second row numbered 5 is ignored, and so are the row with an empty number and the row of
  // one cell. "7," counts as two cells, the second empty.
  EXPECT_TRUE(G::SetData("0,a&5,b,c&5,d&,e&single&7,", keyed));
  EXPECT_EQ(keyed, (std::map<int32_t, std::vector<std::string>>{
                       {0, {"0", "a"}}, {5, {"5", "b", "c"}}, {7, {"7", ""}}}));
  EXPECT_FALSE(G::SetData("x,1", keyed));
}

TEST_F(GameDataLoad, ScheduleGridsHoldOwnedCells) {
  auto& s = G::rankingeventschedule3;
  EXPECT_TRUE(s.IsAbsent(1, G::rankingeventschdule_::index));
  // Storing an empty text is enough to turn an absent cell into a present one.
  EXPECT_TRUE(s.Set(1, 0, ""));
  EXPECT_FALSE(s.IsAbsent(1, G::rankingeventschdule_::index));
  EXPECT_EQ(s(1, G::rankingeventschdule_::index), "");
  EXPECT_FALSE(s.Set(300, 0, "x"));
  G::LoadGameData(FixtureReply().Text());
  // Loading a reply leaves this grid alone, so the cell set above survives.
  EXPECT_FALSE(s.IsAbsent(1, G::rankingeventschdule_::index));
}

// Cells of every length from 0 to 70 put separators on every position of a 64-byte block,
// rows and cells straddle blocks, and the table starts inside a larger text.
TEST(GameGrid, FillAgreesWithASplitOfTheTextAcrossBlocks) {
  GameGridBase grid{"grid", 60, 6};
  std::vector<std::vector<std::string>> expected(60, std::vector<std::string>(6));
  std::string table;
  for (int r = 0; r < 60; ++r) {
    if (r > 0) table += '&';
    // Other rows get 2 to 6 cells, which never exceeds the grid's 6 columns. Row 4 is the first
    // with one cell, and row 9 has 6.
    const int cells = r % 9 == 4 ? 1 : 2 + r % 5;  // a row of one cell is skipped
    for (int c = 0; c < cells; ++c) {
      // The length runs from 0 to 70: row 1, column 1 gives 7 + 13 = 20 times 'b'.
      const std::string cell(static_cast<size_t>((r * 7 + c * 13) % 71), static_cast<char>('a' + c));
      if (c > 0) table += ',';
      table += cell;
      // Cells that are skipped or not written keep the empty string they were created with.
      if (cells > 1) expected[r][c] = cell;
    }
  }
  // "ignored|" is 8 characters long, which is the offset passed to substr below.
  const std::string text = "ignored|" + table + "|after";
  grid.Blank(text);
  ASSERT_TRUE(G::SetData(std::string_view(text).substr(8, table.size()), grid)) << G::LoadError();
  for (int r = 0; r < 60; ++r)
    for (int c = 0; c < 6; ++c) {
      EXPECT_FALSE(grid.IsAbsent(r, c));
      EXPECT_EQ(grid.Cell(r, c), expected[r][c]) << r << "," << c;
    }
}

TEST(GameDataTables, FixtureBuilderKeepsTheClientsTableOrder) {
  const auto shapes = localserver::GameDataTableShapes();
  const auto tables = G::GameTables();
  // Tables are matched by position, so the order matters as much as the names. The sizes are
  // asserted because the loop indexes both lists.
  ASSERT_EQ(shapes.size(), tables.size());
  for (size_t i = 0; i < shapes.size(); ++i) {
    EXPECT_EQ(shapes[i].name, tables[i]->Name()) << i;
    EXPECT_EQ(shapes[i].rows, tables[i]->Rows()) << shapes[i].name;
    EXPECT_EQ(shapes[i].cols, tables[i]->Cols()) << shapes[i].name;
  }
}

}  // namespace
