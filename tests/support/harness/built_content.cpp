/*
 * Installs the content build's bundles into a cache in a temporary folder, fetching them through a
 * scripted HTTP client, and points the resource loader at the result. The install runs on first
 * use and is kept for the rest of the program, so only the loader's statics are set and reset
 * between tests. UI templates take a separate path, parsed straight from the JSON sources.
 */
#include "support/harness/built_content.h"

#include <filesystem>
#include <memory>

#include "engine/services/bundle_cache.h"
#include "engine/services/scripted_http.h"
#include "game/client/patch_list.h"
#include "game/client/resources/resource_loader.h"
#include "support/harness/failure.h"
#include "support/harness/services_fixtures.h"

namespace test_support {
namespace fs = std::filesystem;

namespace {

const fs::path kOut = fs::path(GC_BINARY_DIR) / "content" / "out" / "Android";

// The cache is built on dir and http, so it is declared after them and destroyed before them.
struct Installed {
  TempDir dir;
  eng::services::ScriptedHttpClient http;
  std::unique_ptr<eng::services::BundleCache> cache;
  PatchList list;
};

void Install(Installed& in) {
  in.cache = std::make_unique<eng::services::BundleCache>(in.dir.path() / "bundles", in.http);
  in.list = PatchList(read_all(kOut / "patchlist" / "patchlist.jqx"));
  // A missing list ends the install with the cache empty, and Content does not try again in this
  // program.
  if (!Check(in.list.datas().has_value(), "the content build's patch list is missing or unreadable")) return;
  for (const auto& data : *in.list.datas()) {
      const std::string name = data->name();
      const std::string url = "http://content.test/" + name;
      in.http.reply(url, eng::services::ScriptedReply::text(read_all(kOut / "resources" / name)));
      bool done = false;
      auto started = in.cache->fetch({url, name, data->hash(), std::nullopt}, [&done, name](eng::services::Status st) {
        Check(st.ok(), name + ": " + (st.ok() ? "" : st.error().message));
        done = true;
      });
      Check(started.ok(), name + ": the download did not start");
      // Polling delivers the scripted reply; the loop stops as soon as the callback has set done.
      for (int i = 0; i < 10 && !done; ++i) in.http.poll();
  }
}

Installed& Content() {
  static Installed installed;
  // The comma expression runs Install during the initialisation of a static, hence once, after
  // installed exists.
  static const bool once = (Install(installed), true);
  (void)once;
  return installed;
}

}  // namespace

void UseBuiltContent() {
  Installed& in = Content();
  ResourceLoader::ResetForTesting();
  PatchEnvironment::bundleCache = in.cache.get();
  ResourceLoader::Content().patchList = [&in] { return &in.list; };
  ResourceLoader::loadType = ResourceLoader::LoadType::DownloadedResource;
  ResourceLoader::Create();
}

void ReleaseBuiltContent() {
  ResourceLoader::ResetForTesting();
  PatchEnvironment::Reset();
}

const eng::ui::TemplateLibrary& ContentTemplates() {
  static const eng::ui::TemplateLibrary library = [] {
    eng::ui::TemplateLibrary lib;
    const fs::path source = fs::path(GC_SOURCE_DIR) / "content";
    for (const char* folder : {"bundles/prefabs", "builtin"}) {
      for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Names are relative to content with forward slashes on each platform, as in
        // "builtin/a.json".
        const std::string name = fs::relative(entry.path(), source).generic_string();
        Check(lib.load(name, read_all(entry.path())), name + ": the template does not parse");
      }
    }
    return lib;
  }();
  return library;
}

}  // namespace test_support
