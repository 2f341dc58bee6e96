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
std::set<std::string> KeysNamedIn(const fs::path& folder, const std::set<std::string>& extensions,
                                  const std::regex& pattern) {
  std::set<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) continue;
    const std::string text = ReadAll(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) keys.insert((*it)[1]);
  }
  return keys;
}

// The cells of every string-table row by key, the first row of a key winning as in the
// client (dev, UI, system in that order).
std::map<std::string, std::vector<std::string>> StringRows() {
  std::map<std::string, std::vector<std::string>> rows;
  std::istringstream tables(ReadAll(kRoot / "content/fixtures/gamedata/tables.txt"));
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

// The text keys the code and the templates name.
std::set<std::string> NamedKeys() {
  const std::regex inCode(
      R"re("((?:PB|GM|SVR_TEXT|BF_TEXT|BTF_TEXT|TITLE|UI|NM_TEXT|UTIL_TEXT|GDM)_[A-Za-z0-9_]*[A-Za-z0-9])")re");
  const std::regex inTemplates(R"re("key": *"([^"]+)")re");
  std::set<std::string> named = KeysNamedIn(kRoot / "game", {".cpp", ".h"}, inCode);
  named.merge(KeysNamedIn(kRoot / "content/bundles", {".json"}, inTemplates));
  return named;
}

TEST(FixtureTexts, EveryKeyTheCodeAndTheTemplatesNameHasARow) {
  const std::set<std::string> named = NamedKeys();
  ASSERT_GT(named.size(), 500u);  // the scan reached the code
  const std::set<std::string> have = KeysWithText();
  std::string missing;
  for (const std::string& key : named) {
    if (!have.contains(key)) missing += " " + key;
  }
  EXPECT_TRUE(missing.empty()) << "keys without a text row in content/fixtures/gamedata/tables.txt:" << missing;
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
  for (const std::string& key : NamedKeys()) {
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
