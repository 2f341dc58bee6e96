// The shipped fixtures give every text key the code and the templates name a text, so no
// dialog or message box on them is empty, and the texts the code formats hold the
// placeholders it fills.
// gcc 12 at -O2 reports std::regex's own matcher state as maybe uninitialized (a false
// report inside the standard library).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(GC_SOURCE_DIR);

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Quoted literals of the text key families; a literal ending in '_' is a prefix that the
// code completes, not a key.
// Each key with the file that names it first (in the order the folder is walked).
std::map<std::string, std::string> KeysNamedIn(const fs::path& folder, const std::set<std::string>& extensions,
                                               const std::regex& pattern) {
  std::map<std::string, std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) continue;
    const std::string text = ReadAll(entry.path());
    const std::string where = fs::relative(entry.path(), kRoot).generic_string();
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) keys.emplace((*it)[1], where);
  }
  return keys;
}

// The cells of every string-table row by key, the first row of a key winning as in the
// client (dev, UI, system in that order).
std::map<std::string, std::vector<std::string>> StringRows(const std::string& text) {
  std::map<std::string, std::vector<std::string>> rows;
  std::istringstream tables(text);
  bool inStrings = false;
  for (std::string line; std::getline(tables, line);) {
    if (line.starts_with("[")) inStrings = line.starts_with("[stringTable");
    const size_t colon = line.find(": ");
    if (!inStrings || line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    std::vector<std::string> cells;
    std::istringstream rest(line.substr(colon + 2));
    for (std::string cell; std::getline(rest, cell, ',');) cells.push_back(cell);
    if (!cells.empty()) rows.emplace(cells[0], std::move(cells));
  }
  return rows;
}

std::map<std::string, std::vector<std::string>> StringRows() {
  return StringRows(ReadAll(kRoot / "content/fixtures/gamedata/tables.txt"));
}

// The keys whose string-table row has a text, and the title table's keys.
std::set<std::string> KeysWithText() {
  std::set<std::string> keys;
  for (const auto& [key, cells] : StringRows()) {
    if (std::any_of(cells.begin() + 1, cells.end(), [](const std::string& cell) { return !cell.empty(); })) keys.insert(key);
  }
  std::istringstream title(ReadAll(kRoot / "content/builtin/Text/os_stringtable_title.csv"));
  for (std::string line; std::getline(title, line);) keys.insert(line.substr(0, line.find(',')));
  return keys;
}

// The text keys the code and the templates name, each with the file that names it.
std::map<std::string, std::string> NamedKeys() {
  const std::regex inCode(
      R"re("((?:PB|GM|SVR_TEXT|BF_TEXT|BTF_TEXT|TITLE|UI|NM_TEXT|UTIL_TEXT|GDM)_[A-Za-z0-9_]*[A-Za-z0-9])")re");
  const std::regex inTemplates(R"re("key": *"([^"]+)")re");
  std::map<std::string, std::string> named = KeysNamedIn(kRoot / "game", {".cpp", ".h"}, inCode);
  named.merge(KeysNamedIn(kRoot / "content/bundles", {".json"}, inTemplates));
  return named;
}

TEST(FixtureTexts, EveryKeyTheCodeAndTheTemplatesNameHasARow) {
  const std::map<std::string, std::string> named = NamedKeys();
  ASSERT_GT(named.size(), 500u);  // the scan reached the code
  const std::set<std::string> have = KeysWithText();
  std::string missing;
  for (const auto& [key, where] : named) {
    if (!have.contains(key)) missing += "\n  " + key + " (named in " + where + ")";
  }
  EXPECT_TRUE(missing.empty()) << "keys without a text row in content/fixtures/gamedata/tables.txt:" << missing;
}

// The columns whose cells the client looks up as text keys besides every "..._key" column:
// the text-key columns of the table look-ups, the tutorial's lines and the rows of
// systemdataTemplate whose values are keys.
struct KeyColumns {
  const char* table;
  std::vector<std::string> columns;
};
const KeyColumns kTextKeyColumns[] = {
    {"rankingevent", {"datedesc", "timedesc", "item1title", "item1desc", "item2title", "item2desc", "item3title",
                      "item3desc", "item4title", "item4desc"}},
    {"PeriodEventGroupTemplate", {"desc1", "desc2", "desc3", "desc4", "desc5", "desc6", "desc7", "desc8", "desc9", "desc10"}},
    {"missionTemplate", {"desc", "desc2"}},
    {"newMissionTemplate", {"desc", "desc2"}},
    {"MarketTemplate", {"ment1", "ment2"}},
    {"LegendGirlDungeon", {"Mon1Name", "Mon2Name", "Mon3Name", "ItemDesc", "SetDesc"}},
    {"itemTemplate", {"passiveName", "passiveName2", "passiveName3", "passiveName4", "passiveName5", "passiveName6",
                      "passiveName7", "passiveName8", "passiveName9", "passiveName10"}},
    {"illustrationTemplate", {"desc", "detaildesc"}},
    {"guildmission", {"rewarddesc1", "rewarddesc2", "rewarddesc3", "rewarddesc4"}},
    {"guilddungeon", {"rewarddesc"}},
    {"goodstype", {"desc", "getdesc"}},
    {"GirlMythGroupTemplate", {"title", "desc"}},
    {"emblemexpire", {"desc"}},
    {"Expirebackground", {"desc"}},
    {"dimentionCrackTemplate", {"HauntedArea", "SubArea", "WeekName", "MonsterName"}},
    {"dateTemplate", {"desc"}},
    {"darkgirltemplate", {"desc1", "desc2", "desc3", "desc4", "desc5", "desc6", "UIDesc1", "UIDesc2", "MenuIconDesc"}},
    {"dailymissionTemplate", {"desc"}},
    {"ChaosGroupTemplate", {"title", "desc"}},
    {"billingTemplate", {"desc", "postdesc", "rewarddesc1", "rewarddesc2", "rewarddesc3", "rewarddesc4", "rewarddesc5",
                         "rewarddesc6", "rewarddesc7", "rewarddesc8"}},
    {"adventure", {"spwandesc1", "spwandesc2", "spwandesc3", "spwandesc4", "spwandesc5"}},
    {"AchievemissionTemplate", {"desc"}},
    {"AccessoryTemplate", {"desc", "effectskillDesc1", "effectskillDesc2", "effectskillDesc3", "effectskillDesc4",
                           "effectskillDesc5"}},
    {"tutorialTemplate", {"desc", "name1", "name2"}},
};

// Every key-shaped cell of a text-key column, with where it stands ("table row N column C").
// A cell with blanks is a written text, not a key; the tutorial's speaker placeholders and
// the systemdataTemplate rows of the relation levels and the date button are keys too.
std::map<std::string, std::string> KeysTheTablesName(const std::string& text) {
  static const std::regex keyShape(R"re([A-Z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+)re");
  std::map<std::string, std::string> keys;
  std::istringstream tables(text);
  std::string table;
  std::vector<std::string> header;
  std::set<size_t> columns;
  for (std::string line; std::getline(tables, line);) {
    if (line.starts_with("[")) {
      table = line.substr(1, line.find(']') - 1);
      header.clear();
      columns.clear();
      continue;
    }
    if (table.starts_with("stringTable")) continue;
    if (line.starts_with("# ") && header.empty()) {
      std::istringstream names(line.substr(2));
      for (std::string name; std::getline(names, name, ',');) header.push_back(name);
      for (size_t i = 0; i < header.size(); ++i) {
        std::string lower = header[i];
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.ends_with("_key")) columns.insert(i);
        for (const KeyColumns& k : kTextKeyColumns) {
          if (table == k.table && std::find(k.columns.begin(), k.columns.end(), header[i]) != k.columns.end()) columns.insert(i);
        }
      }
      continue;
    }
    const size_t colon = line.find(": ");
    if (header.empty() || colon == std::string::npos || line[0] == '#') continue;
    const std::string row = line.substr(0, colon);
    std::vector<std::string> cells;
    std::istringstream rest(line.substr(colon + 2));
    for (std::string cell; std::getline(rest, cell, ',');) cells.push_back(cell);
    std::set<size_t> used = columns;
    if (table == "systemdataTemplate" && (row == "37" || row == "38")) used.insert({2, 3, 4, 5});
    for (size_t i : used) {
      if (i >= cells.size() || !std::regex_match(cells[i], keyShape)) continue;
      keys.emplace(cells[i], table + " row " + row + " column " + header[i]);
    }
  }
  return keys;
}

// A Korean, Japanese or Chinese cell that reads as English: no hangul, kana or hanzi, and a
// word of three or more letters with a lower-case one ("OK", "VIP{0}" and "pt" pass).
bool ReadsAsEnglish(const std::string& text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // UTF-8 leads of U+3000..U+DFFF (kana, CJK, hangul) and U+FF00..U+FFEF (full-width forms).
    if ((lead >= 0xE3 && lead <= 0xED) || lead == 0xEF) return false;
  }
  static const std::regex word(R"re([A-Za-z]*[a-z][A-Za-z]*)re");
  const std::string bare = std::regex_replace(text, std::regex(R"re(\{\d+(?::[^}]*)?\})re"), " ");
  for (std::sregex_iterator it(bare.begin(), bare.end(), word), end; it != end; ++it) {
    if (it->length(0) >= 3) return true;
  }
  return false;
}

// What is wrong with the texts of the named keys: a key without a row, a row without a cell
// in some language column or an empty Japanese one, a Japanese cell in English; each line
// names the key and where it is used.
std::string TextProblems(const std::map<std::string, std::string>& named,
                         const std::map<std::string, std::vector<std::string>>& rows) {
  std::string problems;
  for (const auto& [key, where] : named) {
    const auto row = rows.find(key);
    if (row == rows.end()) {
      problems += "\n  " + key + " has no text row (used in " + where + ")";
    } else if (row->second.size() != 5) {
      problems += "\n  " + key + " has " + std::to_string(row->second.size() - 1) + " of 4 language cells (used in " + where + ")";
    } else if (row->second[3].empty() || ReadsAsEnglish(row->second[3])) {
      problems += "\n  " + key + "'s Japanese text is \"" + row->second[3] + "\" (used in " + where + ")";
    } else {
      for (const auto& [column, language] : {std::pair{1, "Korean"}, std::pair{4, "Chinese"}}) {
        if (ReadsAsEnglish(row->second[static_cast<size_t>(column)])) {
          problems += "\n  " + key + "'s " + language + " text is \"" + row->second[static_cast<size_t>(column)] +
                      "\" (used in " + where + ")";
        }
      }
    }
  }
  return problems;
}

TEST(FixtureTexts, EveryKeyTheTablesAndTheCodeNameHasATextInEachLanguage) {
  const std::string text = ReadAll(kRoot / "content/fixtures/gamedata/tables.txt");
  std::map<std::string, std::string> named = KeysTheTablesName(text);
  ASSERT_TRUE(named.contains("GIRL_NAME_1"));  // the scan reached the girl table
  ASSERT_TRUE(named.contains("TUTORIAL_DESC_1"));
  std::map<std::string, std::string> inCode = NamedKeys();
  std::istringstream title(ReadAll(kRoot / "content/builtin/Text/os_stringtable_title.csv"));
  for (std::string line; std::getline(title, line);) inCode.erase(line.substr(0, line.find(',')));
  named.merge(inCode);
  EXPECT_EQ(TextProblems(named, StringRows(text)), "");
}

TEST(FixtureTexts, APlantedGapIsNamedWithWhereItIsUsed) {
  const std::string planted =
      "[somegirlTemplate]\n"
      "# ID,grade,name,name_key\n"
      "1: 1,6,Aya,GIRL_NAME_1\n"
      "2: 2,5,Mina,GIRL_NAME_2\n"
      "3: 3,4,Mina,GIRL_NAME_3\n"
      "[tutorialTemplate]\n"
      "# id,tutorialtype,name1,desc\n"
      "1: 1,1,girl1,TUTORIAL_DESC_1\n"
      "2: 2,1,TUTORIAL_NAME_2,Just a line\n"
      "[stringTableSystem]\n"
      "# key,korean,english,japanese,chinese\n"
      "1: GIRL_NAME_1,아야,Aya,アヤ,彩\n"
      "2: TUTORIAL_DESC_1,환영,Welcome,Welcome to town,欢迎\n"
      "3: TUTORIAL_NAME_2,안내,Guide,案内\n"
      "4: GIRL_NAME_3,Mina,Mina,ミナ,Mina\n";
  const std::map<std::string, std::string> named = KeysTheTablesName(planted);
  const std::map<std::string, std::string> expected = {
      {"GIRL_NAME_1", "somegirlTemplate row 1 column name_key"},
      {"GIRL_NAME_2", "somegirlTemplate row 2 column name_key"},
      {"GIRL_NAME_3", "somegirlTemplate row 3 column name_key"},
      {"TUTORIAL_DESC_1", "tutorialTemplate row 1 column desc"},
      {"TUTORIAL_NAME_2", "tutorialTemplate row 2 column name1"},
  };
  EXPECT_EQ(named, expected);  // "girl1" and a written line are no keys
  const std::string problems = TextProblems(named, StringRows(planted));
  EXPECT_NE(problems.find("GIRL_NAME_2 has no text row (used in somegirlTemplate row 2 column name_key)"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find("TUTORIAL_DESC_1's Japanese text is \"Welcome to town\""), std::string::npos) << problems;
  EXPECT_NE(problems.find("TUTORIAL_NAME_2 has 3 of 4 language cells"), std::string::npos) << problems;
  EXPECT_NE(problems.find("GIRL_NAME_3's Korean text is \"Mina\""), std::string::npos) << problems;
  EXPECT_NE(problems.find("GIRL_NAME_3's Chinese text is \"Mina\""), std::string::npos) << problems;
  EXPECT_EQ(problems.find("GIRL_NAME_1"), std::string::npos) << problems;

  const struct {
    const char* text;
    bool english;
  } cases[] = {{"OK", false}, {"VIP{0}", false}, {"pt", false}, {"オートON", false},
               {"Sale ended", true}, {"{0} left", true}, {"残り{0}", false}, {"Ｂ級", false},
               {"자동 ON", false}, {"自动 ON", false}};
  for (const auto& c : cases) EXPECT_EQ(ReadsAsEnglish(c.text), c.english) << c.text;
}

// A Japanese cell holds Japanese when it has a kana, kanji or full-width character, or else
// no Latin word of three letters or more: "OK", "pt", "0%" and "{0}/{1}" are written alike
// in every language, "VIP{0}" and "ja dev 1" are no Japanese.
bool HasJapanese(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead >= 0xE3 && lead <= 0xE9) || lead == 0xEF) return true;
  }
  static const std::regex word(R"re([A-Za-z]{3,})re");
  return !std::regex_search(text, word);
}

TEST(FixtureTexts, EveryTextRowHasAJapaneseText) {
  const std::map<std::string, std::vector<std::string>> rows = StringRows();
  ASSERT_TRUE(rows.contains("PB_TEXT_VIPBENEFIT1"));  // the scan reached the string tables
  std::string missing;
  for (const auto& [key, cells] : rows) {
    if (cells.size() < 4 || !HasJapanese(cells[3])) missing += "\n  " + key + ": \"" + (cells.size() < 4 ? "" : cells[3]) + "\"";
  }
  EXPECT_TRUE(missing.empty()) << "text rows without a Japanese text:" << missing;

  const struct {
    const char* text;
    bool japanese;
  } cases[] = {{"残り{0}", true}, {"VIP{0}専用", true}, {"Ｂ級", true}, {"OK", true}, {"pt", true}, {"0%", true},
               {"{0}/{1}", true}, {"", false}, {"VIP{0}", false}, {"ja dev 1", false}, {"Sale ended", false}};
  for (const auto& c : cases) EXPECT_EQ(HasJapanese(c.text), c.japanese) << c.text;
}

// The arguments of the list or call that starts at `open` ('{' or '('): its top-level
// commas, outside strings and nested brackets.
size_t ArgumentsAt(const std::string& text, size_t open) {
  int depth = 0;
  size_t commas = 0;
  bool any = false;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      any = true;
    } else if (c == '(' || c == '{' || c == '[') {
      if (depth++ > 0) any = true;
    } else if (c == ')' || c == '}' || c == ']') {
      if (--depth == 0) return any ? commas + 1 : 0;
    } else if (c == ',' && depth == 1) {
      ++commas;
    } else if (depth >= 1 && std::isspace(static_cast<unsigned char>(c)) == 0) {
      any = true;
    }
  }
  return 0;
}

// For every key the code formats in one expression, the most arguments it passes: the
// key with a list ("Format("KEY", {a, b})"), the key's text with a std::array or
// std::vector of the arguments, a runtime fmt pattern, or a one-value helper.
std::map<std::string, size_t> FormattedKeys() {
  static const std::regex withList(R"re((?:Format|Formatted|Body)\(\s*"([A-Z][A-Za-z0-9_]*)",\s*\{)re");
  static const std::regex withContainer(
      R"re(FormatText\([^;"]*?\(\s*"([A-Z][A-Za-z0-9_]*)"\s*\),\s*std::(?:array<std::string,\s*\d+>|vector<std::string>|vector)\s*\{)re");
  static const std::regex withFmt(R"re(fmt::format\(\s*fmt::runtime\([^;"]*?\(\s*"([A-Z][A-Za-z0-9_]*)"\s*\)\),)re");
  static const std::regex withOne(R"re((?:TextWith|FormatKey)\(\s*"([A-Z][A-Za-z0-9_]*)",)re");
  std::map<std::string, size_t> keys;
  const auto note = [&keys](const std::string& key, size_t count) {
    if (count > keys[key]) keys[key] = count;
  };
  // Each shape starts at a name the text is searched for first: the regex then only runs
  // on a short stretch from there.
  const auto scan = [](const std::string& text, std::string_view anchor, const std::regex& shape, const auto& found) {
    for (size_t at = text.find(anchor); at != std::string::npos; at = text.find(anchor, at + 1)) {
      std::smatch m;
      const auto from = text.begin() + static_cast<std::ptrdiff_t>(at);
      const auto to = text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), at + 400));
      if (std::regex_search(from, to, m, shape, std::regex_constants::match_continuous)) {
        found(m[1].str(), at, at + static_cast<size_t>(m.length(0)) - 1);
      }
    }
  };
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "game")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string text = ReadAll(entry.path());
    const auto listed = [&](const std::string& key, size_t, size_t open) { note(key, ArgumentsAt(text, open)); };
    for (std::string_view anchor : {"Format(", "Formatted(", "Body("}) scan(text, anchor, withList, listed);
    scan(text, "FormatText(", withContainer, listed);
    // The call's own arguments, less the pattern.
    scan(text, "fmt::format(", withFmt, [&](const std::string& key, size_t at, size_t) {
      note(key, ArgumentsAt(text, text.find('(', at)) - 1);
    });
    for (std::string_view anchor : {"TextWith(", "FormatKey("}) {
      scan(text, anchor, withOne, [&](const std::string& key, size_t, size_t) { note(key, 1); });
    }
  }
  return keys;
}

// The indices of the "{N}" and "{N:format}" placeholders of a text.
std::set<size_t> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"re(\{(\d+)(?::[^}]*)?\})re");
  std::set<size_t> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
    found.insert(std::stoul((*it)[1]));
  }
  return found;
}

// A text made from its key's own words ("PB_TEXT_NOTENOUGHDIA" -> "Notenoughdia", with or
// without a ": {0}" tail): the key's segments after its one- or two-part family prefix,
// lower case with the first letter raised, joined by blanks.
bool IsKeyWords(const std::string& key, const std::string& text) {
  std::string bare = std::regex_replace(text, std::regex(R"re(\{\d+\})re"), "");
  while (!bare.empty() && (bare.back() == ' ' || bare.back() == ':')) bare.pop_back();
  for (size_t skip = 1; skip <= 2; ++skip) {
    size_t at = 0;
    for (size_t n = 0; n < skip && at != std::string::npos; ++n) at = key.find('_', at == 0 ? 0 : at + 1);
    if (at == std::string::npos || at + 1 >= key.size()) continue;
    std::string words = key.substr(at + 1);
    for (char& c : words) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    if (bare == words) return true;
  }
  return false;
}

TEST(FixtureTexts, FormattedKeysHoldTheirPlaceholdersAndShownKeysReadAsCopy) {
  const std::map<std::string, std::vector<std::string>> rows = StringRows();
  const std::map<std::string, size_t> formatted = FormattedKeys();
  ASSERT_GT(formatted.size(), 40u);  // the shapes still match the code
  std::string wrong;
  for (const auto& [key, count] : formatted) {
    const auto row = rows.find(key);
    if (row == rows.end()) continue;  // a key without a row is the test above's
    for (size_t col = 1; col < row->second.size(); ++col) {
      const std::set<size_t> found = Placeholders(row->second[col]);
      std::set<size_t> wanted;
      for (size_t i = 0; i < count; ++i) wanted.insert(i);
      if (found != wanted) {
        wrong += "\n  " + key + " (" + std::to_string(count) + " arguments): \"" + row->second[col] + "\"";
        break;
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << "formatted texts whose placeholders differ from the arguments the code fills:" << wrong;

  // Every run starts in Japanese: the column the shipped fixtures show.
  const std::string languages = ReadAll(kRoot / "content/builtin/Text/language.csv");
  std::vector<std::string> order;
  std::istringstream first(languages.substr(0, languages.find('\n')));
  for (std::string name; std::getline(first, name, ',');) order.push_back(name);
  const auto shown = std::find(order.begin(), order.end(), "japanese");
  ASSERT_NE(shown, order.end());
  const size_t column = static_cast<size_t>(shown - order.begin()) + 1;

  std::string bare;
  for (const auto& [key, where] : NamedKeys()) {
    const auto row = rows.find(key);
    if (row != rows.end() && column < row->second.size() && IsKeyWords(key, row->second[column])) {
      bare += " " + key;
    }
  }
  EXPECT_TRUE(bare.empty()) << "shown keys whose text is still the key's own words:" << bare;
}

TEST(FixtureTexts, KeyWordsAreToldFromCopy) {
  struct Case {
    const char* key;
    const char* text;
    bool keyWords;
  };
  const Case cases[] = {
      {"PB_TEXT_PRICEWITHCOMMA", "Pricewithcomma", true},
      {"PB_TEXT_CONTENTWILLOPENAFTERDAY2", "Contentwillopenafterday2: {0}", true},
      {"GM_TEXT_NO_SELECTGIRL", "Text no selectgirl", true},
      {"PB_TEXT_SKILLLEVEL3", "Skilllevel3", true},
      {"BTF_TEXT_0002", "0002", true},
      {"UI_CallGirl_huntSuccess_1", "Callgirl huntsuccess 1", true},
      {"GM_OK", "OK", false},
      {"PB_TEXT_PRICEWITHCOMMA", "{0}円", false},
      {"PB_TEXT_NOTENOUGHDIA", "ジェムが足りません。", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsKeyWords(c.key, c.text), c.keyWords) << c.key << " / " << c.text;
}

}  // namespace
