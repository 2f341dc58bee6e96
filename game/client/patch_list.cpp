/*
 * Works out which bundles must be downloaded and keeps a local record of those already held. A
 * server list is parsed and checked as a whole, its entries get their addresses, and each is
 * looked up in the bundle cache by name and digest: hits become the list's own map, misses go back
 * to the caller. UpdateData then records entries in that map, which is written as JSON to the
 * cache folder. Cache and folder come from the static PatchEnvironment, so it has to be set first;
 * until then nothing counts as cached and no local file is read or written.
 */
#include "game/client/patch_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/bundle_cache.h"
#include "engine/services/files.h"
#include "engine/services/services.h"
#include "game/data/text_fields.h"

using eng::services::BundleCache;
using eng::services::Digest;
using eng::services::JsonWriter;

namespace {

// Absent text and text that is not a 64-bit integer both give 0, so callers cannot tell them from
// a real size of 0.
int64_t ReadSize(const std::optional<std::string>& text) {
  return text ? net::ReadBareInt64(*text).value_or(0) : 0;
}

// Why an entry of a downloaded list cannot be used, or none.
std::optional<std::string> EntryFault(const std::shared_ptr<JSonJorvuObject>& obj) {
  // The null test comes first because the later checks read through the pointer. GetPatchDatas
  // runs all of them before it builds a PatchData, whose constructor would quietly replace bad
  // fields with defaults.
  if (obj == nullptr) return "an element of \"Datas\" is not an object";
  const std::optional<std::string> name = obj->GetValueWithKey("Name");
  if (!name || name->empty()) return "an entry has no \"Name\"";
  if (auto checked = BundleCache::check_name(*name); !checked.ok()) return checked.error().message;
  const std::optional<std::string> hash = obj->GetValueWithKey("Hash");
  if (!hash || !Digest::parse(*hash)) return "the \"Hash\" of \"" + *name + "\" is not 32 hex digits";
  // Only a negative size is a fault. A missing or unreadable "Size" has become 0 by now and
  // passes.
  if (ReadSize(obj->GetValueWithKey("Size")) < 0) return "the \"Size\" of \"" + *name + "\" is negative";
  return std::nullopt;
}

// Without the empty-folder test, "PatchList.jqx" would resolve against the working directory;
// without the empty-name test, the result would name the folder itself.
std::optional<std::filesystem::path> LocalPath(std::string_view fileName) {
  if (PatchEnvironment::temporaryCachePath.empty() || fileName.empty()) return std::nullopt;
  return PatchEnvironment::temporaryCachePath / std::string(fileName);
}

}  // namespace

// Keeps a plain pointer to the cache and takes no ownership, so the services must outlive its use
// here, or Reset must run before they go.
void PatchEnvironment::Use(eng::services::Services& services) {
  bundleCache = services.bundles.get();
  temporaryCachePath = services.cache_dir;
}

bool PatchEnvironment::IsCached(std::string_view name, const Digest& hash) {
  return bundleCache != nullptr && bundleCache->is_cached(name, hash);
}

PatchData::PatchData(std::string assetBundleName, Digest hash, int64_t fileSize)
    : m_Name(std::move(assetBundleName)), m_FileSize(fileSize), m_Hash(hash) {}

PatchData::PatchData(const JSonJorvuObject* obj) {
  if (obj == nullptr) {
    eng::log_error("PatchData: no patch-list object to read");
    return;
  }
  m_Name = obj->GetValueWithKey("Name").value_or("");
  m_Hash = Digest::parse(obj->GetValueWithKey("Hash").value_or("")).value_or(Digest{});
  m_FileSize = ReadSize(obj->GetValueWithKey("Size"));
}

void PatchData::WriteData(JsonWriter* writer) const {
  if (writer == nullptr) {
    eng::log_error("JsonWriter is invalid");
    return;
  }
  writer->begin_object();
  writer->property("Name");
  writer->value_text(m_Name);
  writer->property("Hash");
  writer->value_text(m_Hash.hex());
  writer->property("Size");
  writer->value_int(m_FileSize);
  writer->end_object();
}

// The index stores each entry's position in the vector. Its line must run before the push: with
// two entries present, the size 2 is the slot the new one gets. The push also moves the entry
// away, so its name has to be read earlier.
bool PatchDataMap::Add(Entry entry) {
  if (entry == nullptr || m_index.contains(entry->name())) return false;
  m_index.emplace(entry->name(), m_order.size());
  m_order.push_back(std::move(entry));
  return true;
}

PatchDataMap::Entry PatchDataMap::Find(std::string_view name) const {
  auto it = m_index.find(std::string(name));
  return it == m_index.end() ? nullptr : m_order[it->second];
}

PatchList::PatchList(std::string_view jsonData) {
  if (jsonData.empty()) return;
  JSonJorvu json{std::string(jsonData)};
  if (json.GetError()) {
    eng::log_error("{}", *json.GetError());
    return;
  }
  // Valid JSON without a "Datas" array gives an empty map here, whereas GetPatchDatas returns none
  // for it. A list built from such text is therefore usable, but a server text like it is refused
  // by UpdateListFrom.
  if (json.GetArrayWithKey("Datas") == nullptr) {
    m_Datas = PatchDataMap();
    return;
  }
  m_Datas = GetPatchDatas(json);
}

std::optional<PatchDataMap> PatchList::GetPatchDatas(const JSonJorvu& json) {
  const std::shared_ptr<JSonJorvuArray> array = json.GetArrayWithKey("Datas");
  if (array == nullptr) return std::nullopt;
  PatchDataMap out;
  for (int32_t i = 0; i < array->Count(); ++i) {
    const std::shared_ptr<JSonJorvuObject> obj = array->GetObjectWithIndex(i);
    if (auto fault = EntryFault(obj)) {
      eng::log_error("patch list rejected: {}", *fault);
      return std::nullopt;
    }
    auto entry = std::make_shared<PatchData>(obj.get());
    // Add refuses a name it already holds, which is how a repeated name is found. One bad entry
    // drops the entries collected so far as well.
    if (!out.Add(entry)) {
      eng::log_error("patch list rejected: \"{}\" is listed twice", entry->name());
      return std::nullopt;
    }
  }
  return out;
}

std::optional<PatchDataMap> PatchList::GetUpdateList(std::string_view patchUrl,
                                                     std::string_view jsonData) {
  return UpdateListFrom(patchUrl, jsonData, kLocalPatchListFile);
}

std::optional<PatchDataMap> PatchList::GetUpdateRealTimeList(std::string_view patchRealTimeUrl,
                                                             std::string_view jsonData) {
  return UpdateListFrom(patchRealTimeUrl, jsonData, kLocalPatchRealTimeFile);
}

std::optional<PatchDataMap> PatchList::UpdateListFrom(std::string_view baseUrl,
                                                      std::string_view jsonData,
                                                      std::string_view localFile) {
  // Each early return below leaves before m_Datas is touched, so a failed check keeps the map the
  // list had.
  if (jsonData.empty()) return std::nullopt;
  JSonJorvu json{std::string(jsonData)};
  if (json.GetError()) {
    eng::log_error("{}", *json.GetError());
    return std::nullopt;
  }
  std::optional<PatchDataMap> newData = GetPatchDatas(json);
  if (!newData) {
    eng::log_error("Failed to get PatchList");
    return std::nullopt;
  }
  // The map holds shared pointers, so setting the address here changes the entries themselves, and
  // both halves of the later split carry it. Base "root" and name "texture/a.assetbundle" give
  // "root/texture/a.assetbundle".
  for (const auto& entry : *newData) {
    entry->set_url(std::string(baseUrl) + "/" + entry->name());
  }
  const std::optional<std::string> local = ReadLocalPatchFile(localFile);
  // Cleared here because the path without a local text skips GetCompareDatas, and a result from an
  // earlier comparison would otherwise remain.
  m_localUnreadable = false;
  if (local && !local->empty()) return GetCompareDatas(std::move(*newData), *local, localFile);
  // No local list: a first installation, or one stopped before its list was written. What
  // the cache already holds under its digest is not fetched again.
  return SplitByCache(std::move(*newData));
}

PatchDataMap PatchList::GetCompareDatas(PatchDataMap newDatas, std::string_view text, std::string_view fileName) {
  JSonJorvu local{std::string(text)};
  m_localUnreadable = local.GetError().has_value();
  if (local.GetError()) {
    // The path is looked up only for the log message; a caller that passes no file name gets the
    // word "text" in its place.
    const std::optional<std::filesystem::path> path = fileName.empty() ? std::nullopt : LocalPath(fileName);
    eng::log_error("the local patch list {} cannot be read: {}; the bundle cache decides what is current",
                   path ? path->string() : std::string("text"), *local.GetError());
  }
  return SplitByCache(std::move(newDatas));
}

// Rebuilds the map from nothing, so entries that the fresh list no longer names disappear from it.
// With A, B and C listed and only B cached, the map holds B, and A and C are returned in their
// listed order.
PatchDataMap PatchList::SplitByCache(PatchDataMap newDatas) {
  // The cache, not the local text, decides what is current.
  m_Datas = PatchDataMap();
  PatchDataMap data;
  for (const auto& entry : newDatas) {
    if (PatchEnvironment::IsCached(entry->name(), entry->hash())) {
      m_Datas->Add(entry);
    } else {
      data.Add(entry);
    }
  }
  return data;
}

// Does nothing while the list has no map, unlike AddData, which creates one. A known entry is
// changed in place, so it keeps its position and other holders of the pointer see the new values.
void PatchList::UpdateData(const std::shared_ptr<PatchData>& data) {
  if (!m_Datas || data == nullptr) return;
  if (const auto existing = m_Datas->Find(data->name())) {
    existing->set_hash(data->hash());
    existing->set_size(data->size());
    return;
  }
  m_Datas->Add(data);
}

bool PatchList::WriteLocalPatchList() const { return WriteLocal(kLocalPatchListFile); }

bool PatchList::WriteLocalPatchRealTimeList() const { return WriteLocal(kLocalPatchRealTimeFile); }

bool PatchList::WriteLocal(std::string_view fileName) const {
  // Tested before the JSON text is built, so an unset cache folder ends the write early.
  if (!LocalPath(fileName)) {
    eng::log_error("Path is invalid.");
    return false;
  }
  return WriteLocalPatchFile(fileName, GetJsonString());
}

std::shared_ptr<PatchData> PatchList::FindDataWithAssetFileName(std::string_view sAssetFileName) const {
  return m_Datas ? m_Datas->Find(sAssetFileName) : nullptr;
}

void PatchList::AddData(const std::shared_ptr<PatchData>& data) {
  if (data == nullptr) return;
  if (!m_Datas) m_Datas = PatchDataMap();
  if (!m_Datas->Add(data)) eng::log_error("patch list already holds \"{}\"", data->name());
}

// The map is rebuilt rather than sorted in place because its index stores positions, which a
// reorder would make wrong. Sizes 30, 10, 30 become 10, 30, 30, with the two equal entries in
// their former order.
void PatchList::SortByFileSize() {
  if (!m_Datas) return;
  std::vector<PatchDataMap::Entry> entries(m_Datas->begin(), m_Datas->end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a->size() < b->size(); });
  PatchDataMap sorted;
  for (auto& entry : entries) sorted.Add(std::move(entry));
  m_Datas = std::move(sorted);
}

std::string PatchList::GetJsonString() const {
  JsonWriter writer(true, 2);
  WriteJsonData(&writer);
  auto text = writer.finish();
  if (!text.ok()) {
    eng::log_error("{}", text.error().message);
    return {};
  }
  return std::move(text).value();
}

void PatchList::WriteJsonData(JsonWriter* writer) const {
  if (writer == nullptr) return;
  writer->begin_object();
  writer->property("Datas");
  writer->begin_array();
  // A list without a map still writes an empty "Datas" array, the same text as an empty list.
  if (m_Datas) {
    for (const auto& entry : *m_Datas) entry->WriteData(writer);
  }
  writer->end_array();
  writer->end_object();
}

BundleInfo::BundleInfo(std::string path, std::string crc) {
  if (path.empty()) {
    eng::log_error("Path is invalid.");
    return;
  }
  m_Path = std::move(path);
  m_CRC = std::move(crc);
}

// A missing "Path" or "CRC" becomes empty text without a log entry; only a null object is logged.
BundleInfo::BundleInfo(const JSonJorvuObject* obj) {
  if (obj == nullptr) {
    eng::log_error("obj is invalid.");
    return;
  }
  m_Path = obj->GetValueWithKey("Path").value_or("");
  m_CRC = obj->GetValueWithKey("CRC").value_or("");
}

void BundleInfo::WriteData(JsonWriter* writer) const {
  if (writer == nullptr) {
    eng::log_error("JsonWriter is invalid.");
    return;
  }
  writer->begin_object();
  writer->property("Path");
  writer->value_text(m_Path);
  writer->property("CRC");
  writer->value_text(m_CRC);
  writer->end_object();
}

PatchVersion PatchVersion::Parse(std::string_view text) {
  PatchVersion out;
  const std::size_t comma = text.find(',');
  // Without a comma, find gives npos and substr takes the whole text as the version, with the flag
  // left false.
  out.version = std::string(text.substr(0, comma));
  if (comma != std::string_view::npos) {
    std::string_view flag = text.substr(comma + 1);
    // Further fields are cut off: "1.2,1,x" gives version "1.2" and flag "1". The match is exact,
    // so "1 " or "true" does not count as set.
    flag = flag.substr(0, flag.find(','));
    out.compulsion = flag == "1";
  }
  return out;
}

std::vector<std::string> ParseDeleteList(std::string_view text) {
  std::vector<std::string> names;
  if (text.empty()) return names;
  std::size_t start = 0;
  // The bound includes text.size() so that a trailing comma ends in one last empty name, which is
  // skipped. For "a,,b" the names found are "a", an empty one and "b"; start then becomes 5, past
  // the size of 4, and the loop ends.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view name = text.substr(start, end - start);
    if (name.empty()) {
      // A stray separator names nothing.
    } else if (auto checked = BundleCache::check_name(name); checked.ok()) {
      names.emplace_back(name);
    } else {
      eng::log_error("delete list: {}", checked.error().message);
    }
    start = end + 1;
  }
  return names;
}

std::optional<std::string> ReadLocalPatchFile(std::string_view fileName) {
  const auto path = LocalPath(fileName);
  if (!path) return std::nullopt;
  auto text = eng::services::read_file(*path);
  if (!text.ok()) {
    // A missing file is normal before the first write, so it is not logged. Callers get none for
    // other read errors too, and the log is the only place that tells them apart.
    if (text.error().kind != eng::services::ErrorKind::NotFound) {
      eng::log_error("{}: {}", path->string(), text.error().message);
    }
    return std::nullopt;
  }
  return std::move(text).value();
}

bool WriteLocalPatchFile(std::string_view fileName, std::string_view text) {
  const auto path = LocalPath(fileName);
  if (!path) {
    eng::log_error("Path is invalid.");
    return false;
  }
  // The folder has to exist before the file can be written into it.
  if (auto dir = eng::services::ensure_dir(path->parent_path()); !dir.ok()) {
    eng::log_error("{}", dir.error().message);
    return false;
  }
  // The patch files are a record of the bundle cache, not data of their own: one that a
  // power cut leaves empty or unreadable is read as absent and the cache decides by digest,
  // and an old one only fetches again. So they are not flushed to the disk one by one.
  if (auto written = eng::services::write_file_atomic(*path, text, 0644, eng::services::FileSync::none);
      !written.ok()) {
    eng::log_error("{}", written.error().message);
    return false;
  }
  return true;
}
