/*
 * Checks the packed content in the build's output directory against the sources it came from, then
 * runs the packer itself on good and bad source trees. Files are read whole as bytes and held in
 * maps keyed by relative path or bundle name, so a check can compare names and contents together.
 * Fresh packer runs write into temporary directories that vanish with their scope, which leaves
 * the build output untouched. The last test needs no packer: it parses the built-in CSV tables
 * straight from the source folder.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(GC_SOURCE_DIR) / "content";
const fs::path kOut = CONTENT_OUT_DIR;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Md5Hex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_md5(), nullptr);
  char hex[3];
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    // The zero padding keeps two digits per byte: 0x0a becomes "0a", not "a". The buffer holds
    // those two digits and the terminator.
    std::snprintf(hex, sizeof hex, "%02x", md[i]);
    out += hex;
  }
  return out;
}

// Every regular file below `dir`, by path relative to it, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& dir) {
  // Keys use '/' on every platform, and the map compares by path and bytes, so == on two results
  // compares whole trees.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).generic_string()] = Read(e.path());
  return files;
}

// Entries come back in archive order, which a map would lose and the name-order test needs. An
// archive that can't be opened gives an empty list.
std::vector<std::pair<std::string, std::string>> ZipEntries(const fs::path& file) {
  std::vector<std::pair<std::string, std::string>> entries;
  int error = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!za) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(za, i, 0, &st);
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(za, i, 0);
    zip_fread(f, bytes.data(), st.size);
    zip_fclose(f);
    entries.emplace_back(st.name, bytes);
  }
  zip_close(za);
  return entries;
}

struct ListedBundle {
  std::string hash;
  long long size;
};

// at() throws on a missing field, so a malformed list fails the test that reads it.
std::map<std::string, ListedBundle> ReadPatchList(const fs::path& file) {
  std::map<std::string, ListedBundle> out;
  const auto json = nlohmann::json::parse(Read(file));
  for (const auto& e : json.at("Datas")) out[e.at("Name")] = {e.at("Hash"), e.at("Size").get<long long>()};
  return out;
}

class TempDir {
 public:
  // The process id keeps parallel test processes apart and the counter separates directories
  // within one process, as in content_test_4242_0 and content_test_4242_1. Leftovers under the
  // same name are cleared first.
  TempDir() : m_path(fs::temp_directory_path() / ("content_test_" + std::to_string(::getpid()) + "_" + std::to_string(s_n++))) {
    fs::remove_all(m_path);
    fs::create_directories(m_path);
  }
  ~TempDir() {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the test process.
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  const fs::path& path() const { return m_path; }

 private:
  static inline int s_n = 0;
  fs::path m_path;
};

// `env` is a shell assignment put before the command, such as TZ=UTC. The result is the raw status
// of std::system, so callers compare it only with 0.
int Pack(const fs::path& src, const fs::path& out, const std::string& env = "") {
  const std::string cmd = env + " \"" CONTENT_PACK_EXE "\" --src \"" + src.string() + "\" --out \"" + out.string() + "\" 2>/dev/null";
  return std::system(cmd.c_str());
}

TEST(ContentBuild, PatchListsNameEveryBundleWithItsTrueDigestAndSize) {
  struct List {
    fs::path list, folder;
  } lists[] = {{kOut / "Android/patchlist/patchlist.jqx", kOut / "Android/resources"},
               {kOut / "Android/realtime/patchlist.jqx", kOut / "Android/realtime"}};
  for (const auto& l : lists) {
    const auto listed = ReadPatchList(l.list);
    auto files = FilesBelow(l.folder);
    // The realtime list lies among the bundles it names and doesn't list itself. For the other
    // folder the erase changes nothing if no such file is there.
    files.erase("patchlist.jqx");
    EXPECT_FALSE(files.empty()) << l.folder;
    // Equal counts, with every file found below, also rule out a listed name that has no file.
    ASSERT_EQ(listed.size(), files.size()) << l.list;
    for (const auto& [name, bytes] : files) {
      const auto it = listed.find(name);
      ASSERT_NE(it, listed.end()) << name << " is not in " << l.list;
      EXPECT_EQ(it->second.hash, Md5Hex(bytes)) << name;
      EXPECT_EQ(it->second.size, static_cast<long long>(bytes.size())) << name;
    }
  }
  EXPECT_EQ(Read(kOut / "Android/patchlist/resourceversion.jqx").find('\n'), std::string::npos);
}

TEST(ContentBuild, EachBundleHoldsItsSourceFolderInNameOrder) {
  const fs::path bundles = kSource / "bundles";
  std::map<std::string, std::map<std::string, std::string>> expected;  // bundle -> entries
  for (const auto& [rel, bytes] : FilesBelow(bundles)) {
    const fs::path p(rel);
    // "text/ForbidenWord.txt" is expected in "text.assetbundle" as the entry "ForbidenWord.txt".
    expected[p.parent_path().generic_string() + ".assetbundle"][p.filename().string()] = bytes;
  }
  ASSERT_FALSE(expected.empty());
  for (const auto& [bundle, sources] : expected) {
    const auto entries = ZipEntries(kOut / "Android/resources" / bundle);
    ASSERT_EQ(entries.size(), sources.size()) << bundle;
    // The map iterates in name order, so walking both in step checks the order too. The size
    // assertion above keeps `it` from passing the end.
    auto it = sources.begin();
    for (const auto& [name, bytes] : entries) {
      EXPECT_EQ(name, it->first) << bundle;
      EXPECT_EQ(bytes, it->second) << bundle << "/" << name;
      ++it;
    }
  }
}

TEST(ContentBuild, PackingIsDeterministicWhateverTheTimeZone) {
  TempDir a, b;
  ASSERT_EQ(Pack(kSource, a.path(), "TZ=UTC"), 0);
  ASSERT_EQ(Pack(kSource, b.path(), "TZ=Asia/Tokyo"), 0);
  // Zip timestamps are local time without a zone, so a time taken from the clock or file dates
  // could differ between these runs.
  EXPECT_EQ(FilesBelow(a.path()), FilesBelow(b.path()));
  EXPECT_EQ(FilesBelow(a.path() / "Android"), FilesBelow(kOut / "Android"));
}

TEST(ContentBuild, PackerRefusesSourcesTheLoaderCouldNotUse) {
  struct Case {
    std::string what, file, text;
  } cases[] = {
      {"upper-case prefab folder", "bundles/prefabs/PopUP/a.json", "{}"},
      {"file outside any bundle folder", "bundles/loose.txt", "x"},
      {"delete-list name with a path", "dellist.txt", "a.assetbundle,../b.assetbundle"},
      {"version without a flag", "resourceversion.txt", "1"},
  };
  for (const auto& c : cases) {
    TempDir src, out;
    fs::create_directories(src.path() / "bundles/text");
    std::ofstream(src.path() / "bundles/text/ForbidenWord.txt") << "w\n";
    std::ofstream(src.path() / "resourceversion.txt") << "1,0\n";
    std::ofstream(src.path() / "dellist.txt") << "";
    fs::create_directories((src.path() / c.file).parent_path());
    // Opening truncates, so a case naming dellist.txt or resourceversion.txt replaces the file
    // written above, while the others add one. Each temporary stream closes at its semicolon,
    // before the packer starts.
    std::ofstream(src.path() / c.file) << c.text;
    EXPECT_NE(Pack(src.path(), out.path()), 0) << c.what;
  }
}

// CSV as the title table is read: ',' separates, a quoted field may hold commas.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  // A row always has at least one cell, because row.back() is used before any comma is seen.
  std::vector<std::string> row(1);
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote inside a quoted field is one literal quote: "a""b" reads as a"b. The extra
      // ++i skips the second one.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') row.back() += '"', ++i;
      else if (c == '"') quoted = false;
      else row.back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.emplace_back();
    } else if (c == '\n') {
      rows.push_back(row);
      row.assign(1, "");
    } else if (c != '\r') {
      row.back() += c;
    }
  }
  // Keeps a last line that has no newline. After "a,b\n" the row is a single empty cell, so no
  // extra row is added.
  if (row.size() > 1 || !row[0].empty()) rows.push_back(row);
  return rows;
}

TEST(BuiltinResources, TitleTableHasFourTextsPerKeyInLanguageOrder) {
  const auto languages = ReadCsv(Read(kSource / "builtin/Text/language.csv"));
  ASSERT_FALSE(languages.empty());
  EXPECT_EQ(languages[0], (std::vector<std::string>{"korean", "english", "japanese", "chinese"}));

  std::set<std::string> keys;
  for (const auto& row : ReadCsv(Read(kSource / "builtin/Text/os_stringtable_title.csv"))) {
    // The key and four texts. Stopping here on a short row also protects the column loop's
    // meaning: column i holds the text of language i - 1, so column 1 is korean.
    ASSERT_EQ(row.size(), 5u) << row[0];
    EXPECT_TRUE(keys.insert(row[0]).second) << "repeated key " << row[0];
    for (size_t i = 1; i < row.size(); ++i) {
      EXPECT_FALSE(row[i].empty()) << row[0] << " language " << i - 1;
      EXPECT_EQ(row[i].find('*'), std::string::npos) << row[0];  // '*' joins the four texts
    }
  }
  for (const char* key : {"TITLE_CUR_SERVERNAME", "TITLE_CHARACTER_POSSESSION", "TITLE_NOTICE_TITLE",
                          "TITLE_NOTICE_DESC", "TITLE_PATCH_DOWNLOAD", "TITLE_PATCH_PROGRESS_DESC",
                          "TITLE_VERSION_ERROR_TITLE", "TITLE_VERSION_ERROR_DESC", "TITLE_SERVER_ERROR_DESC",
                          "TITLE_SERVER_ERROR_DESC2"})
    EXPECT_TRUE(keys.count(key)) << key;
}

}  // namespace
