#include <gtest/gtest.h>

#include <optional>

#include "engine/services/services.h"
#include "loopback_server.h"
#include "support/services_fixtures.h"

namespace es = eng::services;

namespace {

TEST(DeviceServices, StateSurvivesARestartUnderOneRoot) {
  test_support::TempDir root;
  std::string id;
  {
    auto s = es::open_device_services(root.path());
    ASSERT_TRUE(s) << s.error().message;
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

TEST(DeviceServices, BundleFetchedOverLoopbackOpens) {
  const std::string zip = test_support::make_zip({{"ui/Indicator.json", "{}"}});
  LoopbackServer loopback;
  loopback.server.Get("/Android/resources/prefabs/globalitem.assetbundle",
                      [&](const httplib::Request&, httplib::Response& res) {
                        res.set_content(zip, "application/octet-stream");
                      });
  loopback.start();
  test_support::TempDir root;
  auto s = es::open_device_services(root.path());
  ASSERT_TRUE(s) << s.error().message;
  auto& curl = static_cast<es::CurlHttpClient&>(*s.value().http);
  const std::string name = "prefabs/globalitem.assetbundle";
  const es::Digest digest = es::digest_of(zip);

  std::optional<es::Status> done;
  std::int64_t last_progress = 0;
  ASSERT_TRUE(s.value().bundles->fetch(
      {loopback.url("/Android/resources/" + name), name, digest, static_cast<std::int64_t>(zip.size())},
      [&](es::Status st) { done = st; },
      [&](const es::DownloadProgress& p) { last_progress = p.received; }));
  ASSERT_TRUE(pump(curl, [&] { return done.has_value(); }));
  ASSERT_TRUE(*done) << done->error().message;
  EXPECT_EQ(last_progress, static_cast<std::int64_t>(zip.size()));
  auto bundle = s.value().bundles->open(name, digest);
  ASSERT_TRUE(bundle) << bundle.error().message;
  EXPECT_EQ(bundle.value()->ui_template("Indicator").value().json, "{}");
}

}  // namespace
