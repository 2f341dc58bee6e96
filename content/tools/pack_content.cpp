// Packs the content sources into the bundles, patch lists, version file and delete
// list that the content server serves:  pack_content --src DIR --out DIR
//
// Bundles are zip archives with sorted entries, fixed times and fixed attributes, so
// the same sources always give the same bytes and the same digests.
#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 2020-01-01 00:00 as a DOS date and time; set directly so the time zone plays no part.
constexpr zip_uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
// Both halves of the stamp are constants, so neither file times nor the hour of the run reaches an
// archive. The date packs years since 1980, month and day as 40 << 9 | 1 << 5 | 1 = 20513.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint32_t kFileMode = 0100644;

// One file held whole in memory. WriteZip gives the archive pointers into these bytes, so an entry
// has to stay alive and unchanged until the archive is closed.
struct Entry {
  std::string name;
  std::string bytes;
};

// Every refusal ends up here; the exception passes through Pack to main, which prints it and exits
// with 1.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("cannot read " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) Fail("cannot write " + file.string());
}

// The digest as lower-case hex, high half of each byte first: the byte 0x3a becomes "3a", and
// MD5's 16 bytes become 32 characters.
std::string Md5Hex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_md5(), nullptr)) Fail("MD5 failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < len; ++i) {
    hex += kHex[md[i] >> 4];
    hex += kHex[md[i] & 15];
  }
  return hex;
}

// Text files drop a final line break so that "1,0\n" serves as "1,0".
std::string ReadTextField(const fs::path& file) {
  std::string text = ReadFile(file);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

bool IsHidden(const fs::path& p) { return p.filename().string().starts_with("."); }

// Takes only the files directly in the folder; a subfolder is left for PackBundles to turn into a
// bundle of its own.
std::vector<Entry> DirectFiles(const fs::path& dir) {
  std::vector<Entry> entries;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && !IsHidden(e.path()))
      entries.push_back({e.path().filename().string(), ReadFile(e.path())});
  // Directory iteration has no promised order, and entry order changes the archive's bytes and so
  // its digest. Names are unique within a folder, which leaves exactly one sorted order.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

// Callers skip empty entry lists, because libzip writes no file for an archive without entries and
// the read-back that follows would fail.
void WriteZip(const fs::path& file, const std::vector<Entry>& entries) {
  fs::create_directories(file.parent_path());
  int error = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!za) Fail("cannot create " + file.string());
  for (const auto& e : entries) {
    // The final 0 keeps ownership of the buffer with the entry: libzip neither copies nor frees
    // it, and reads it only in zip_close.
    zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
    const zip_int64_t idx = src ? zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      // A successful add hands the source over to the archive; after a failed one it still belongs
      // to this function and must be freed here.
      if (src) zip_source_free(src);
      zip_discard(za);
      Fail("cannot add " + e.name + " to " + file.string());
    }
    const auto i = static_cast<zip_uint64_t>(idx);
    // Compression method, level, time and mode are all set explicitly so that library defaults
    // cannot alter the output. Unix mode bits sit in the upper 16 bits of the external attributes,
    // hence the shift.
    if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 9) < 0 || zip_file_set_dostime(za, i, kDosTime, kDosDate, 0) < 0 ||
        zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, kFileMode << 16) < 0) {
      zip_discard(za);
      Fail("cannot set the attributes of " + e.name);
    }
  }
  if (zip_close(za) < 0) {
    // The message belongs to the archive, so it is copied before zip_discard frees it. A failed
    // close leaves the archive open, which is why the discard is needed.
    const std::string why = zip_strerror(za);
    zip_discard(za);
    Fail("cannot write " + file.string() + ": " + why);
  }
}

// The loader lower-cases the folder piece of these path-form bundles, so their folder
// names must already be lower case to be found.
void CheckBundlePath(const std::string& path) {
  static const std::vector<std::string> kLowerCased = {"prefabs", "texture", "sound", "character"};
  // For a path without a slash, find gives npos and the whole path is the top folder.
  const std::string top = path.substr(0, path.find('/'));
  for (const char c : path) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '/';
    if (!ok) Fail("bundle folder '" + path + "' may hold only letters, digits, '_' and '-'");
  }
  // The top folder decides whether the rule applies, but the whole path is then tested:
  // "texture/Hero" is refused while "ui/Hero" passes.
  if (std::find(kLowerCased.begin(), kLowerCased.end(), top) != kLowerCased.end() &&
      std::any_of(path.begin(), path.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    Fail("bundle folder '" + path + "' must be lower case");
}

using PatchList = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// The ordered JSON type keeps keys as inserted, Name, Hash, Size, so the text is stable too. An
// empty list still gives an object with an empty "Datas" array.
nlohmann::ordered_json PatchListJson(const PatchList& bundles) {
  nlohmann::ordered_json datas = nlohmann::ordered_json::array();
  for (const auto& [name, bytes] : bundles)
    datas.push_back({{"Name", name}, {"Hash", Md5Hex(bytes)}, {"Size", static_cast<long long>(bytes.size())}});
  return {{"Datas", datas}};
}

// Every folder under bundles/ that holds files is one bundle named by its path.
PatchList PackBundles(const fs::path& src, const fs::path& resources) {
  PatchList out;
  // A source tree without bundles is allowed and yields an empty patch list.
  if (!fs::is_directory(src)) return out;
  // A file directly under the root has no folder to name its bundle, so it stops the run instead
  // of being left out silently.
  for (const auto& e : fs::directory_iterator(src))
    if (e.is_regular_file() && !IsHidden(e.path()))
      Fail("file " + e.path().string() + " lies in no bundle folder");
  std::vector<fs::path> dirs;
  for (const auto& e : fs::recursive_directory_iterator(src))
    if (e.is_directory() && !IsHidden(e.path())) dirs.push_back(e.path());
  std::sort(dirs.begin(), dirs.end());
  for (const auto& dir : dirs) {
    auto entries = DirectFiles(dir);
    // A folder holding only subfolders is just a step in the path: with files in character/hero
    // alone, the sole result is "character/hero.assetbundle".
    if (entries.empty()) continue;
    const std::string path = fs::relative(dir, src).generic_string();
    CheckBundlePath(path);
    const std::string name = path + ".assetbundle";
    WriteZip(resources / name, entries);
    // Reads the archive back from disk, so the listed hash and size describe the very bytes that
    // will be served.
    out.emplace_back(name, ReadFile(resources / name));
  }
  // Sorting again matters because the suffix changes the order: folder "a" comes before "a-b", yet
  // "a-b.assetbundle" comes before "a.assetbundle", as '-' sorts below '.'.
  std::sort(out.begin(), out.end());
  return out;
}

// An empty list is valid and means nothing to delete. Names are separated by commas only, so a
// list written one name per line is refused for its line breaks, and "a,,b" for its empty name.
void CheckDeleteList(const std::string& text) {
  if (text.empty()) return;
  std::stringstream ss(text);
  std::string name;
  while (std::getline(ss, name, ',')) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\r\n") != std::string::npos)
      Fail("delete-list name '" + name + "' is not a plain bundle file name");
  }
}

void Pack(const fs::path& src, const fs::path& out) {
  const fs::path android = out / "Android";
  // Clears earlier output first, so a bundle whose source folder is gone does not linger. The
  // builtin copy at the end also relies on this, since fs::copy without an overwrite option fails
  // on a file that already exists.
  fs::remove_all(android);
  fs::remove_all(out / "builtin");

  const PatchList bundles = PackBundles(src / "bundles", android / "resources");
  WriteFile(android / "patchlist/patchlist.jqx", PatchListJson(bundles).dump(2) + "\n");

  const std::string version = ReadTextField(src / "resourceversion.txt");
  // Exactly one comma is required: "1,0" passes, "1" and "1,0,2" do not.
  if (std::count(version.begin(), version.end(), ',') != 1) Fail("resourceversion.txt must be 'version,flag'");
  WriteFile(android / "patchlist/resourceversion.jqx", version);

  const std::string dellist = ReadTextField(src / "dellist.txt");
  CheckDeleteList(dellist);
  WriteFile(android / "patchlist/dellist.jqx", dellist);

  PatchList realtime;
  if (fs::is_directory(src / "realtime")) {
    const auto entries = DirectFiles(src / "realtime");
    if (!entries.empty()) {
      WriteZip(android / "realtime/realtime.assetbundle", entries);
      realtime.emplace_back("realtime.assetbundle", ReadFile(android / "realtime/realtime.assetbundle"));
    }
  }
  // Written even when there is no realtime content, so the list exists with an empty array.
  WriteFile(android / "realtime/patchlist.jqx", PatchListJson(realtime).dump(2) + "\n");

  // The application package's own resources are plain files beside the content.
  if (fs::is_directory(src / "builtin")) fs::copy(src / "builtin", out / "builtin", fs::copy_options::recursive);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path src, out;
  // Arguments are read in pairs of flag and value; a last flag without a value is never looked at,
  // and its path stays empty and leads to the usage message with exit code 2.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--src") src = argv[i + 1];
    else if (arg == "--out") out = argv[i + 1];
  }
  if (src.empty() || out.empty()) {
    std::fprintf(stderr, "usage: pack_content --src DIR --out DIR\n");
    return 2;
  }
  try {
    Pack(src, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pack_content: %s\n", e.what());
    return 1;
  }
  return 0;
}
