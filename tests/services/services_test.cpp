/*
 * Opens the whole set of device services on a temporary root and checks that it keeps its state,
 * recovers from unusable store files and fetches a bundle over real HTTP. A restart is played by
 * letting one set of services go out of scope and opening a second on the same root. The bundle
 * test runs a loopback server on its own thread and pumps the client until the fetch reports its
 * status.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

#include "engine/services/services.h"
#include "loopback_server.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;

namespace {

TEST(DeviceServices, StateSurvivesARestartUnderOneRoot) {
  test_support::TempDir root;
  std::string id;
  {
    auto s = es::open_device_services(root.path());
    ASSERT_TRUE(s) << s.error().message;
    // Copied out of the scope, because the services that gave it are gone by the time it is
    // compared.
    id = s.value().device->device_id();
    ASSERT_TRUE(s.value().settings->set_text("Language", "japanese"));
    ASSERT_TRUE(s.value().secrets->set("guest_id", "g"));
  }
  auto s = es::open_device_services(root.path());
  ASSERT_TRUE(s) << s.error().message;
  EXPECT_EQ(s.value().device->device_id(), id);
  EXPECT_EQ(s.value().settings->get_text("Language"), "japanese");
  EXPECT_EQ(s.value().secrets->get("guest_id"), "g");
  // The secret never reaches the settings store.
  EXPECT_FALSE(s.value().settings->has("guest_id"));
}

// A settings or secrets file that cannot be opened is moved aside, and the start goes on
// with defaults: a damaged file, a file that is not a database, a link in place of the
// secrets, a secrets file of wrong content.
TEST(DeviceServices, UnusableStoreFilesAreMovedAsideAndTheStartGoesOn) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    const char* file;
    // Puts the unusable content at the given path, which the loop has cleared just before.
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"settings not a database", "settings.db",
       [](const fs::path& f) { test_support::write_all(f, std::string(4096, 'x')); }},
      {"secrets damaged", "secrets", [](const fs::path& f) { test_support::write_all(f, "{not json"); }},
      {"secrets a link", "secrets", [](const fs::path& f) { fs::create_symlink("/etc/hostname", f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::TempDir root;
    {
      // A first start lays out the data directory; the scope then ends it, so the files are
      // swapped while no services are open.
      auto s = es::open_device_services(root.path());
      ASSERT_TRUE(s) << s.error().message;
    }
    const fs::path data = root.path() / "data";
    // create_symlink throws if the path is taken, so the old file has to go first; remove accepts
    // a missing one.
    fs::remove(data / c.file);
    c.spoil(data / c.file);
    std::vector<std::string> logged;
    // Installed after the first start, so the count below covers the second start alone. It is
    // declared after `logged` and thus destroyed before the vector it writes to.
    eng::ScopedLogSink sink([&](const eng::LogRecord& r) { logged.push_back(r.text); });
    auto s = es::open_device_services(root.path());
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_TRUE(s.value().settings->set_text("Language", "english"));
    EXPECT_TRUE(s.value().secrets->set("guest_id", "g"));
    // symlink_status looks at the link itself. Following it would make the result depend on
    // whether the link's target exists.
    EXPECT_NE(fs::symlink_status(data / (std::string(c.file) + ".unusable")).type(), fs::file_type::not_found);
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("moved aside") != std::string::npos; }),
              1);
  }
}

TEST(DeviceServices, BundleFetchedOverLoopbackOpens) {
  const std::string zip = test_support::make_zip({{"ui/Indicator.json", "{}"}});
  // Declared after `zip`, which the handler reads by reference: the server's destructor joins its
  // thread before the bytes are freed.
  LoopbackServer loopback;
  loopback.server.Get("/Android/resources/prefabs/globalitem.assetbundle",
                      [&](const httplib::Request&, httplib::Response& res) {
                        res.set_content(zip, "application/octet-stream");
                      });
  loopback.start();
  test_support::TempDir root;
  auto s = es::open_device_services(root.path());
  ASSERT_TRUE(s) << s.error().message;
  // pump() needs the concrete client. The cast is unchecked and relies on open_device_services()
  // having made a CurlHttpClient.
  auto& curl = static_cast<es::CurlHttpClient&>(*s.value().http);
  const std::string name = "prefabs/globalitem.assetbundle";
  const es::Digest digest = es::digest_of(zip);

  // Empty means still running, which keeps "not finished" apart from "finished with an error".
  std::optional<es::Status> done;
  std::int64_t last_progress = 0;
  // A good status here tells that the fetch was accepted; the outcome arrives in `done` while
  // pump() drives the client.
  ASSERT_TRUE(s.value().bundles->fetch(
      {loopback.url("/Android/resources/" + name), name, digest, static_cast<std::int64_t>(zip.size())},
      [&](es::Status st) { done = st; },
      [&](const es::DownloadProgress& p) { last_progress = p.received; }));
  ASSERT_TRUE(pump(curl, [&] { return done.has_value(); }));
  ASSERT_TRUE(*done) << done->error().message;
  EXPECT_EQ(last_progress, static_cast<std::int64_t>(zip.size()));
  auto bundle = s.value().bundles->open(name, digest, static_cast<std::int64_t>(zip.size()));
  ASSERT_TRUE(bundle) << bundle.error().message;
  // The template is asked for by bare name, though its entry in the archive is ui/Indicator.json.
  EXPECT_EQ(bundle.value()->ui_template("Indicator").value().json, "{}");
}

}  // namespace
