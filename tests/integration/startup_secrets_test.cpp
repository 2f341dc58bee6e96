// A guest id that an older client left in the settings store in the clear is moved to the
// secure store as the client starts, whichever sign-in path the title takes after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "engine/services/secure_store.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"

namespace {

namespace fs = std::filesystem;
namespace svc = eng::services;

TEST(StartUpSecrets, APlainGuestIdMovesToTheSecureStoreOnAnySignIn) {
  const fs::path home = fs::temp_directory_path() / ("gc-secrets-" + std::to_string(::getpid()));
  fs::remove_all(home);
  {
    auto services = svc::open_device_services(home);
    ASSERT_TRUE(services) << services.error().message;
    ASSERT_TRUE(services.value().settings->set_text("guest_id", "guest-old-7").ok());
  }
  // The road signs in with a provider, not as a guest, and never asks for the guest id.
  driver::Options options;
  options.data_dir = home.string();
  options.fast = true;
  options.tree = false;
  std::stringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(driver::Run(options, out, err, in), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("touch: sign in"), std::string::npos) << out.str();

  auto services = svc::open_device_services(home);
  ASSERT_TRUE(services) << services.error().message;
  EXPECT_FALSE(services.value().settings->has("guest_id"));
  EXPECT_EQ(services.value().secrets->get("guest_id"), "guest-old-7");
  fs::remove_all(home);
}

}  // namespace
