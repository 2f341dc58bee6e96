/*
 * Reads the game tables from a sectioned text fixture and renders them as one reply string, with
 * '|' between tables and '&' between rows. kShapes fixes the table order throughout: the parser
 * demands its sections in that order, GameDataFixture::Table finds a table by its position there,
 * and the generator walks the same list. BuildGameDataReply chains reading, parsing and rendering,
 * while GenerateSyntheticGameData makes a reply of the same form from a seed, without a file.
 */
#include "localserver/gamedata/gamedata_fixture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "fmt/format.h"

namespace localserver {

namespace {

// The client's table order; the local server keeps its own copy so that it does not
// depend on the game library (tests check the two agree).
constexpr GameDataTableShape kShapes[] = {
    {"somegirlTemplate", 500, 66},
    {"itemTemplate", 500, 45},
    {"upgradeTemplate", 100, 9},
    {"systemdataTemplate", 200, 7},
    {"dateTemplate", 100, 19},
    {"shoplistTemplate", 100, 9},
    {"tutorialTemplate", 500, 35},
    {"leveltable", 250, 2},
    {"missionTemplate", 10, 21},
    {"Killingtimetemplate", 100, 4},
    {"LVgradetable", 100, 5},
    {"dailymissionTemplate", 200, 15},
    {"AchievemissionTemplate", 3000, 13},
    {"vipTemplate", 100, 68},
    {"monstertemplate", 100, 6},
    {"imagetutorialtemplate", 100, 2},
    {"pvpranktemplate", 100, 13},
    {"dailyrewardtemplate", 100, 11},
    {"soundtemplate", 1000, 5},
    {"billingTemplate", 500, 46},
    {"guildmission", 100, 17},
    {"guildstore", 100, 8},
    {"guilddungeon", 100, 17},
    {"dailymissionreward", 100, 22},
    {"adventure", 300, 42},
    {"lobbymenu", 100, 9},
    {"dailypackage", 2000, 27},
    {"goodstype", 500, 15},
    {"guildlevel", 100, 2},
    {"guildskilltemplate", 100, 12},
    {"rankingevent", 100, 47},
    {"rankingeventreward", 2000, 24},
    {"rankingeventrewardguild", 300, 44},
    {"dailystore", 1000, 29},
    {"dailycharge", 100, 25},
    {"darkgirltemplate", 100, 33},
    {"girlskilltemplate", 2000, 27},
    {"dimentionCrackTemplate", 100, 14},
    {"dimentionCrackReward", 100, 13},
    {"LegendGirlDungeon", 100, 23},
    {"LegendGirlDungeonRankReward", 100, 44},
    {"emblemexpire", 200, 17},
    {"picnicEmblemEffect", 100, 6},
    {"picnicSkillTemplate", 100, 8},
    {"guildChargeReward", 100, 4},
    {"ItemSetTemplate", 100, 7},
    {"RealPantiBonusReward", 100, 10},
    {"PeriodEventTemplate", 1000, 26},
    {"PeriodEventGroupTemplate", 100, 26},
    {"DirtyPvPRank", 100, 13},
    {"illustrationTemplate", 300, 10},
    {"mainPointTable", 300, 9},
    {"ChaosGroupTemplate", 300, 16},
    {"ChaosSubGroupTemplate", 2000, 8},
    {"strudyRoomData", 100, 5},
    {"americanoPackageAddReward", 100, 14},
    {"rankingeventrewardSub", 2000, 24},
    {"Guildemblem", 300, 7},
    {"MysteryDungeonBaseTemplate", 200, 10},
    {"MysteryDungeonMonsterTemplate", 400, 39},
    {"MysteryDungeonEventStoreTemplate", 20, 13},
    {"MysteryDungeonKillRewardTemplate", 500, 15},
    {"PurePantiBonusReward", 100, 10},
    {"MarketTemplate", 10, 8},
    {"DungeonPowerUpMaterialTemplate", 10, 2},
    {"DungeonPowerUpEffectTemplate", 50, 4},
    {"Expirebackground", 100, 11},
    {"CoinStore", 100, 10},
    {"GirlCostume", 200, 14},
    {"pvpTotalRankTemplate", 100, 19},
    {"TPantiBonusReward", 100, 10},
    {"DirtyPvPTotalRank", 50, 24},
    {"SelectItem", 300, 5},
    {"GirlPrivateItem", 50, 5},
    {"GirlPrivateItemSetInfo", 50, 5},
    {"ReturnFriendShip", 100, 5},
    {"mainRankingEventRewardServer", 100, 24},
    {"TitleDefenseReward", 10, 14},
    {"OnePunchReward", 50, 24},
    {"GirlMythGroupTemplate", 300, 10},
    {"GirlMythSubGroupTemplate", 1000, 8},
    {"MysteryDungeonStageTemplate", 100, 12},
    {"stringTableDev", 2500, 5},
    {"stringTableUI", 2500, 5},
    {"stringTableSystem", 8000, 5},
    {"SilverPantiBonusReward", 100, 10},
    {"MiniPantiBonusReward", 100, 10},
    {"LimitItem", 300, 6},
    {"ItemTranscendence", 300, 9},
    {"AccessoryTemplate", 300, 30},
    {"DailyRewardThirtyTemplate", 50, 15},
    {"GirlFriendshipTemplate", 100, 13},
    {"contestRewardTemplate", 50, 23},
    {"contestRewardTeamTemplate", 50, 23},
    {"DailyRewardThirtyNewTemplate", 50, 15},
    {"rankingEventAllList", 100, 5},
    {"attendanceReward", 50, 23},
    {"CopperPantiBonusReward", 100, 10},
    {"newMissionTemplate", 300, 21},
    {"specialPriceHPPackage", 100, 5},
    {"rotationPackage", 100, 21},
    {"dailyStoreNormal", 100, 11},
    {"dailyStoreEvent", 200, 29},
    {"scenarioTemplate", 50, 6},
    {"subEventRotationPackage", 50, 3},
    {"packageStoreTemplate", 50, 12},
    {"bundlePackageTemplate", 50, 4},
    {"periodRewardPackageTemplate", 50, 17},
    {"GrowthPowerPackage", 200, 13},
    {"DailyMissionPackage", 200, 13},
    {"serverOpenEventListTemplate", 20, 12},
    {"serverOpenEventRewardTemplate", 200, 44},
    {"zeroPackageDiaTemplate", 200, 12},
    {"zeroPackageCashTemplate", 200, 8},
};
// This guards the count, not the order. An entry's position is its table's index in the fixture
// and in the reply, so swapping two entries still compiles but changes which table each block of
// rows belongs to.
static_assert(std::size(kShapes) == 114);

// What the client's request kind for game data is; the client ignores element 0.
constexpr std::string_view kElementZero = "2";

// The match is exact, case included, and the names mix styles ("itemTemplate", "monstertemplate").
// The result doubles as the index into GameDataFixture::tables; -1 means no such table.
int TableIndex(std::string_view name) {
  for (size_t i = 0; i < std::size(kShapes); ++i)
    if (kShapes[i].name == name) return static_cast<int>(i);
  return -1;
}

// Drops a trailing '\r', so files with Windows line ends read the same. The result points into the
// caller's buffer.
std::string_view TrimLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

}  // namespace

std::span<const GameDataTableShape> GameDataTableShapes() { return kShapes; }

// Hands out the fixture's own map, so a change made through the reference shows in a later render.
// Throws std::out_of_range for a name not in kShapes, and for a known one when the fixture holds
// too few tables to reach it.
std::map<int32_t, std::string>& GameDataFixture::Table(std::string_view name) {
  const int i = TableIndex(name);
  if (i < 0 || static_cast<size_t>(i) >= tables.size())
    throw std::out_of_range(fmt::format("no game table '{}'", name));
  return tables[i];
}

// On failure `out` keeps whatever was read before the bad line, so it is usable only after true.
// Line numbers in errors start at 1 and count blank and comment lines too.
bool ParseGameDataFixture(std::string_view text, GameDataFixture& out, std::string& error) {
  out = {};
  int line_no = 0;
  int section = -1;  // index of the table being read; 114 is [version]
  bool version_seen = false;
  auto fail = [&](std::string why) {
    error = fmt::format("line {}: {}", line_no, why);
    return false;
  };
  std::istringstream in{std::string(text)};
  for (std::string raw; std::getline(in, raw);) {
    ++line_no;
    const std::string_view line = TrimLine(raw);
    // '#' starts a comment only at the head of a line; later in a row it is part of a cell.
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') return fail("a section name must end with ']'");
      const std::string_view name = line.substr(1, line.size() - 2);
      // Only the next table in order is accepted, so a skipped or misplaced one is refused at its
      // header: after [somegirlTemplate] comes [itemTemplate] and no other table.
      const int expected = section + 1;
      if (name == "version") {
        if (expected != static_cast<int>(std::size(kShapes)))
          return fail(fmt::format("[version] before table {}", kShapes[expected].name));
      } else if (expected >= static_cast<int>(std::size(kShapes)) ||
                 kShapes[expected].name != name) {
        return fail(fmt::format("table [{}] where [{}] belongs", name,
                                expected < static_cast<int>(std::size(kShapes))
                                    ? kShapes[expected].name
                                    : std::string_view("version")));
      }
      section = expected;
      // The map is added at the header, not at the first row, so a table without rows still takes
      // its place and those after it keep their index.
      if (section < static_cast<int>(std::size(kShapes))) out.tables.emplace_back();
      continue;
    }
    if (section < 0) return fail("a row before the first section");
    // Both characters are separators in the reply; one inside a cell would shift the rows or
    // tables after it. The version line is held to the same rule.
    if (line.find_first_of("|&") != std::string_view::npos)
      return fail("a cell cannot hold '|' or '&'");
    if (section == static_cast<int>(std::size(kShapes))) {
      if (version_seen) return fail("more than one version line");
      out.version = line;
      version_seen = true;
      continue;
    }
    const size_t colon = line.find(':');
    // The -1 catches two cases the pointer test lets through, as from_chars leaves `row` alone in
    // both: a line starting with ':' and a number too large for int32_t. "12 :a" fails the pointer
    // test, since parsing stops at the space.
    int32_t row = -1;
    if (colon == std::string_view::npos ||
        std::from_chars(line.data(), line.data() + colon, row).ptr != line.data() + colon ||
        row < 0)
      return fail("a row must start with its row number and ':'");
    // Rows may be listed in any order, because the map sorts them. Only the first ':' splits the
    // line, so cells may contain more.
    if (!out.tables.back().emplace(row, std::string(TrimLine(line.substr(colon + 1)))).second)
      return fail(fmt::format("row {} is given twice", row));
  }
  // The version line is accepted only after all the tables, so this one flag shows that the file
  // is complete.
  if (!version_seen) {
    const int missing = section + 1;
    return fail(
        missing < static_cast<int>(std::size(kShapes))
            ? fmt::format("table [{}] and those after it are missing", kShapes[missing].name)
            : std::string("the [version] section is missing"));
  }
  return true;
}

// Rows 1 "1,a" and 3 "3,b" come out as "&1,a&&3,b": row 0 is the empty text before the first '&',
// row 2 the gap between two. Nothing is added after a table's last listed row, even when its shape
// allows more.
std::string RenderGameDataReply(const GameDataFixture& fixture) {
  std::string out(kElementZero);
  for (const auto& rows : fixture.tables) {
    out += '|';
    // Stays at the row last written, so the next one adds one '&' for each step up to it. This
    // needs ascending rows, which the map gives.
    int32_t next = 0;
    for (const auto& [row, cells] : rows) {
      // Rows not listed are empty rows between '&'.
      for (; next < row; ++next) out += '&';
      out += cells;
    }
  }
  out += '|';
  out += fixture.version;
  return out;
}

bool ReadGameDataFixture(const std::filesystem::path& fixtures_dir, GameDataFixture& out, std::string& error) {
  const auto path = fixtures_dir / "gamedata" / "tables.txt";
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = fmt::format("{}: cannot be read", path.string());
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string why;
  if (ParseGameDataFixture(text.str(), out, why)) return true;
  error = fmt::format("{}: {}", path.string(), why);
  return false;
}

// The file is read again on each call, so an edit to it shows in the next reply. An empty string
// means failure and nothing else, as a rendered reply begins with element 0.
std::string BuildGameDataReply(const std::filesystem::path& fixtures_dir, std::string* error) {
  GameDataFixture fixture;
  std::string why;
  if (ReadGameDataFixture(fixtures_dir, fixture, why)) return RenderGameDataReply(fixture);
  if (error != nullptr) *error = std::move(why);
  return {};
}

namespace {

constexpr std::array<std::string_view, 24> kWords = {
    "the",   "girl",   "reward", "event",   "store",   "power", "skill",  "dungeon",
    "guild", "battle", "daily",  "mission", "crystal", "gold",  "ticket", "summon",
    "rank",  "season", "bonus",  "costume", "friend",  "stage", "legend", "mystery"};

bool IsTextTable(std::string_view name) { return name.starts_with("stringTable"); }

}  // namespace

// One seed and scale give one text: each choice is drawn from the same generator in a fixed order,
// so an added or removed draw changes what follows it.
std::string GenerateSyntheticGameData(uint32_t seed, double scale) {
  std::mt19937 rng(seed);
  // std::mt19937 yields the same numbers with every standard library, which the standard
  // distributions do not promise; the plain remainder keeps that. `n` must not be 0.
  auto pick = [&](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
  std::string out(kElementZero);
  out.reserve(static_cast<size_t>(4'000'000 * std::max(scale, 0.1)));
  for (const auto& shape : kShapes) {
    out += '|';
    // At scale 1 a table of 500 rows fills rows 1 to 300; at scale 2 the 600 is cut to 499, the
    // last number that fits when row 0 counts as one of the 500. The clamp needs shapes of at
    // least two rows.
    const int32_t filled =
        std::clamp(static_cast<int32_t>(shape.rows * 0.6 * scale), 1, shape.rows - 1);
    const bool text_table = IsTextTable(shape.name);
    for (int32_t row = 0; row <= filled; ++row) {
      if (row > 0) out += '&';
      if (row == 0) continue;  // readers start at row 1
      // A text table's first cell is its text key, every other table's the record id.
      if (text_table) out += "TEXT_KEY_";
      fmt::format_to(std::back_inserter(out), "{}", row);
      // Starts at 1 because the first cell is already written, so a row ends up with shape.cols
      // cells.
      for (int32_t col = 1; col < shape.cols; ++col) {
        out += ',';
        if (text_table) {
          // Two to ten words. They hold no comma, '&' or '|', so the text cannot break the row
          // apart.
          const uint32_t words = 2 + pick(9);
          for (uint32_t w = 0; w < words; ++w) {
            if (w > 0) out += ' ';
            out += kWords[pick(kWords.size())];
          }
        } else if (col <= 3) {
          // Kinds and links that the load itself parses (tutorial type, costume girl).
          fmt::format_to(std::back_inserter(out), "{}", 1 + pick(9));
        } else if (pick(10) < 3) {
          fmt::format_to(std::back_inserter(out), "KEY_{}_{}", col, pick(100000));
        } else {
          // The inner pick chooses 4, 8, 12, 16 or 20 bits and the outer one a number below that
          // power of two, from 16 up to 1048576. Short and long numbers both turn up often this
          // way; a single wide range would give mostly long ones.
          fmt::format_to(std::back_inserter(out), "{}", pick(1u << (4 * (1 + pick(5)))));
        }
      }
    }
  }
  // The closing version element lies between 1000 and 1999: seed 4321 gives 1321.
  fmt::format_to(std::back_inserter(out), "|{}", 1000 + seed % 1000);
  return out;
}

}  // namespace localserver
