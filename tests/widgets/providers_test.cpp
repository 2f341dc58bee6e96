// The providers the widgets and the resource loader read of the girl table and the
// player, as the running client wires them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/platform_setup.h"
#include "engine/services/scripted_http.h"
#include "game/client/providers_setup.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/widgets/widget_sources.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/stage/game_stage.h"
#include "support/clean_statics_fixture.h"
#include "support/harness/services_fixtures.h"

namespace {

using Slot = playerinfo::ST_characterdata_string;

class GameProviders : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    m_services = eng::services::open_test_services(m_dir.path(), std::make_shared<eng::services::ScriptedHttpClient>());
    m_platform =
        std::make_unique<driver::PlatformSetup>(world(), m_services, driver::AddressesFor("http://127.0.0.1:1"));
  }
  void TearDown() override {
    // The platform was built on the fixture's world, so it is released before the base class tears
    // down; left to the member's destructor, it would go only afterwards.
    m_platform.reset();
    CleanStaticsFixture::TearDown();
  }

  // Declared before the services that are opened on its path, so it is destroyed after them.
  test_support::TempDir m_dir;
  eng::services::Services m_services;
  std::unique_ptr<driver::PlatformSetup> m_platform;
};

TEST_F(GameProviders, TheGameStageWiresTheGirlTableAndTheLivePlayer) {
  BuildGameStage(world());
  // Girl 30 uses girl 12's pictures; girl 31 her own.
  std::string row(static_cast<size_t>(GameDataManager::somegirlTemplate_::sameTextureGirlID), ',');
  // '&' separates rows and ',' cells, so 30 leading '&' skip rows 0 to 29 and a girl's id is also
  // her row number. The commas in `row` put the value in the sameTextureGirlID column: "12" for
  // girl 30, "0" for girl 31, who borrows from nobody.
  const std::string table = std::string(30, '&') + "30" + row + "12&31" + row + "0";
  GameDataManager::somegirlTemplate.Blank(table);
  ASSERT_TRUE(GameDataManager::SetData(table, GameDataManager::somegirlTemplate));
  EXPECT_EQ(widgets::Content().getSameTextureGirlID(30), "12");
  EXPECT_EQ(widgets::Content().getSameTextureGirlID(31), "0");
  // The loader asks with the id as text and the widgets with a number; both must give the same
  // answer.
  EXPECT_EQ(ResourceLoader::Content().getSameTextureGirlID("30"), "12");

  playerinfo& game = Player(*LiveGameManager());
  game.Data_string[Slot::binary_setup] = "001";
  game.Data_string[Slot::contentTutorial] = "0110";
  EXPECT_EQ(widgets::Content().setupSilhouette(), (eng::ui::Color{16 / 255.0f, 16 / 255.0f, 16 / 255.0f, 1}));
  EXPECT_EQ(widgets::Content().contentTutorialFlags(), "0110");
}

TEST_F(GameProviders, WithoutALivePlayerTheyAnswerAsForAFreshOne) {
  // The providers are installed without building the stage, so no live player exists to read from,
  // and the default colour and an empty flag string come back.
  InstallGameProviders();
  EXPECT_EQ(widgets::Content().setupSilhouette(), eng::ui::Color{});
  EXPECT_EQ(widgets::Content().contentTutorialFlags(), "");
}

}  // namespace
