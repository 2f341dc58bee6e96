#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/bundle_cache.h"
#include "engine/services/digest.h"
#include "engine/services/scripted_http.h"
#include "engine/services/services.h"
#include "game/client/patch_list.h"
#include "support/harness/services_fixtures.h"
#include "support/clean_statics_fixture.h"

// A world with the test services in a temporary folder (bundles filled through scripted
// downloads), installed as the patch environment of the test.
class ContentFixture : public CleanStaticsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts a zip of the entries into the cache under name; returns its digest.
  eng::services::Digest CacheBundle(const std::string& name,
                                       const std::vector<std::pair<std::string, std::string>>& entries);
  // Makes the resource loader a downloaded-content loader over m_list (reset at tear-down).
  void UseDownloadedLoader();
  // The list entry of a bundle cached by CacheBundle: its digest and its real size.
  std::shared_ptr<PatchData> Cached(const std::string& name, const eng::services::Digest& digest) const;
  // Caches the bundle and lists it (or gives a listed entry the new hash and size) in list,
  // by default m_list.
  eng::services::Digest Publish(const std::string& file,
                                   const std::vector<std::pair<std::string, std::string>>& entries,
                                   PatchList* list = nullptr);
  // The patch-list entry text of a bundle.
  static std::string Entry(const std::string& name, const eng::services::Digest& hash,
                           long long size = 1);
  static std::string ListText(const std::vector<std::string>& entries);

  test_support::TempDir m_dir;
  std::shared_ptr<eng::services::ScriptedHttpClient> m_httpOwner =
      std::make_shared<eng::services::ScriptedHttpClient>();
  eng::services::ScriptedHttpClient& m_http = *m_httpOwner;
  std::optional<eng::services::Services> m_services;
  PatchList m_list;
  std::map<std::string, std::int64_t> m_cachedSizes;  // by "<name> <digest>"
};

// A digest made of one repeated byte, for entries that need no bundle.
eng::services::Digest FakeDigest(unsigned char byte);
