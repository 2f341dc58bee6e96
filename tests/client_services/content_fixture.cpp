/*
 * Feeds zipped test bundles through the services' bundle cache over scripted HTTP. CacheBundle
 * stores a bundle and records its size, Cached turns that record into a patch-list entry, and
 * Publish puts the entry into the list that a loader made by UseDownloadedLoader reads. SetUp has
 * to run first, since CacheBundle fetches through m_services.
 */
#include "content_fixture.h"

#include <gtest/gtest.h>

#include "game/client/patch_list.h"
#include "game/client/resources/resource_loader.h"

using eng::services::Digest;

void ContentFixture::SetUp() {
  CleanStaticsFixture::SetUp();
  m_services.emplace(eng::services::open_test_services(m_dir.path(), m_httpOwner));
  PatchEnvironment::Use(*m_services);
}

void ContentFixture::TearDown() {
  // The statics go before the services they point into.
  CleanStaticsFixture::TearDown();
  m_services.reset();
}

void ContentFixture::UseDownloadedLoader() {
  ResourceLoader::ResetForTesting();
  ResourceLoader::Content().patchList = [this] { return &m_list; };
  // Set before Create(), because a loader that already exists is not replaced by a later Create().
  ResourceLoader::loadType = ResourceLoader::LoadType::DownloadedResource;
  ResourceLoader::Create();
}

Digest ContentFixture::CacheBundle(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& entries) {
  const std::string bytes = test_support::make_zip(entries);
  const Digest digest = eng::services::digest_of(bytes);
  m_cachedSizes[name + " " + digest.hex()] = static_cast<std::int64_t>(bytes.size());
  const std::string url = "http://content.test/" + name;
  m_http.reply(url, eng::services::ScriptedReply::text(bytes));
  bool done = false;
  auto started = m_services->bundles->fetch({url, name, digest, std::nullopt}, [&done](eng::services::Status st) {
    EXPECT_TRUE(st.ok()) << (st.ok() ? "" : st.error().message);
    done = true;
  });
  EXPECT_TRUE(started.ok());
  // Polling drives the scripted download; the limit of ten rounds makes a fetch that never ends
  // fail below instead of hanging.
  for (int i = 0; i < 10 && !done; ++i) m_http.poll();
  EXPECT_TRUE(done);
  return digest;
}

Digest ContentFixture::Publish(const std::string& file,
                               const std::vector<std::pair<std::string, std::string>>& entries,
                               PatchList* list) {
  const Digest d = CacheBundle(file, entries);
  PatchList& target = list != nullptr ? *list : m_list;
  if (auto existing = target.FindDataWithAssetFileName(file)) {
    // A listed entry is changed in place, so it keeps its position and holders of its pointer see
    // the new hash.
    existing->set_hash(d);
    existing->set_size(Cached(file, d)->size());
  } else {
    target.AddData(Cached(file, d));
  }
  return d;
}

std::shared_ptr<PatchData> ContentFixture::Cached(const std::string& name, const Digest& digest) const {
  const auto it = m_cachedSizes.find(name + " " + digest.hex());
  EXPECT_NE(it, m_cachedSizes.end()) << name << " was not cached";
  // An unknown bundle fails the check above but still yields an entry, of size 0, so end() is not
  // dereferenced.
  return std::make_shared<PatchData>(name, digest, it != m_cachedSizes.end() ? it->second : 0);
}

std::string ContentFixture::Entry(const std::string& name, const Digest& hash, long long size) {
  // The name goes in unescaped, so it must not hold quotes or backslashes.
  return R"({"Name":")" + name + R"(","Hash":")" + hash.hex() + R"(","Size":)" + std::to_string(size) + "}";
}

std::string ContentFixture::ListText(const std::vector<std::string>& entries) {
  std::string text = R"({"Datas":[)";
  for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
  return text + "]}";
}

Digest FakeDigest(unsigned char byte) {
  Digest d;
  d.bytes.fill(byte);
  return d;
}
