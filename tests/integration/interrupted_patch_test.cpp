// A first installation killed in the middle of the content download: the bundles it had
// fetched sit in the cache under their digests, and no local list was written. The next
// start downloads only the rest.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "integration/patch_fixture.h"

namespace {

class InterruptedPatch : public PatchLocal {
 protected:
  // Fetches every other bundle of the served list into the cache, as the killed run did;
  // returns the names of the others, sorted.
  std::vector<std::string> CacheEveryOtherBundle() {
    PatchList served(test_support::read_all(Content() / "Android/patchlist/patchlist.jqx"));
    EXPECT_TRUE(served.datas() && served.datas()->size() > 2);
    std::vector<std::string> missing;
    if (!served.datas()) return missing;
    size_t i = 0;
    for (const auto& entry : *served.datas()) {
      if (i++ % 2 == 1) {
        missing.push_back("resources/" + entry->name());
        continue;
      }
      bool done = false;
      const auto started =
          m_cache->fetch({m_server->content_base_url() + "resources/" + entry->name(), entry->name(), entry->hash(),
                          entry->size()},
                         [&](eng::services::Status s) {
                           EXPECT_TRUE(s.ok()) << entry->name();
                           done = true;
                         });
      EXPECT_TRUE(started.ok()) << entry->name();
      EXPECT_TRUE(WaitFor([&] { return done; })) << entry->name();
    }
    std::sort(missing.begin(), missing.end());
    m_server->clear_requests();
    return missing;
  }

  std::vector<std::string> BundleFetches() const {
    std::vector<std::string> out;
    for (const std::string& path : ContentFetches()) {
      if (path.starts_with("resources/")) out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(InterruptedPatch, TheRestartFetchesOnlyTheBundlesTheCacheLacks) {
  struct Case {
    const char* name;
    const char* local_list;  // null: none was written
  } cases[] = {
      {"no local list", nullptr},
      {"a corrupt local list", "{\"Datas\": [{\"Name\": \"tex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_cache->clear().ok());
    const std::vector<std::string> missing = CacheEveryOtherBundle();
    if (c.local_list != nullptr) {
      ASSERT_TRUE(WriteLocalPatchFile(kLocalPatchListFile, c.local_list));
      expect_error_log(std::string(kLocalPatchListFile) + " cannot be read");
    }
    m_gameStageLoads = 0;
    InstallAll();
    EXPECT_EQ(BundleFetches(), missing);
  }
}

}  // namespace
