// The shipped fixtures give every text key the code and the templates name a text, so no
// dialog or message box on them is empty.
// gcc 12 at -O2 reports std::regex's own matcher state as maybe uninitialized (a false
// report inside the standard library).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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

// The first cell of every row of the three string tables that has a text, and the title
// table's keys.
std::set<std::string> KeysWithText() {
  std::set<std::string> keys;
  std::istringstream tables(ReadAll(kRoot / "content/fixtures/gamedata/tables.txt"));
  bool inStrings = false;
  for (std::string line; std::getline(tables, line);) {
    if (line.starts_with("[")) inStrings = line.starts_with("[stringTable");
    const size_t colon = line.find(": ");
    if (!inStrings || line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    const size_t comma = line.find(',', colon);
    if (comma == std::string::npos || line.find_first_not_of(',', comma) == std::string::npos) continue;
    keys.insert(line.substr(colon + 2, comma - colon - 2));
  }
  std::istringstream title(ReadAll(kRoot / "content/builtin/Text/os_stringtable_title.csv"));
  for (std::string line; std::getline(title, line);) keys.insert(line.substr(0, line.find(',')));
  return keys;
}

TEST(FixtureTexts, EveryKeyTheCodeAndTheTemplatesNameHasARow) {
  const std::regex inCode(
      R"re("((?:PB|GM|SVR_TEXT|BF_TEXT|BTF_TEXT|TITLE|UI|NM_TEXT|UTIL_TEXT|GDM)_[A-Za-z0-9_]*[A-Za-z0-9])")re");
  const std::regex inTemplates(R"re("key": *"([^"]+)")re");
  std::set<std::string> named = KeysNamedIn(kRoot / "game", {".cpp", ".h"}, inCode);
  ASSERT_GT(named.size(), 500u);  // the scan reached the code
  named.merge(KeysNamedIn(kRoot / "content/bundles", {".json"}, inTemplates));
  const std::set<std::string> have = KeysWithText();
  std::string missing;
  for (const std::string& key : named) {
    if (!have.contains(key)) missing += " " + key;
  }
  EXPECT_TRUE(missing.empty()) << "keys without a text row in content/fixtures/gamedata/tables.txt:" << missing;
}

}  // namespace
