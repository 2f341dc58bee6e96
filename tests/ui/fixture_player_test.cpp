#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/events/running_events.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

// The local server's fixture player, as the driver meets it in the lobby.
class FixturePlayer : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    step(2);
  }
  // The warnings about the world map logged from line `from` on (this harness has no
  // content server, so the in-game patch check warns besides).
  std::string MapWarningsSince(size_t from) const {
    std::string out;
    for (size_t i = from; i < log_lines().size(); ++i) {
      const eng::LogRecord& line = log_lines()[i];
      if (line.level >= eng::LogLevel::warning && line.text.find("world map") != std::string::npos) {
        out += line.text + "\n";
      }
    }
    return out;
  }
};

// The fixtures carry the opening terms the world map reads: it opens without a warning
// and its timed spots are open.
TEST_F(FixturePlayer, TheWorldMapOpensWithItsTimedSpotsOpen) {
  // A day after the fixture server's start.
  world().set_wall_clock(
      std::make_unique<eng::ManualWallClock>(devicetime::FromCivil(2026, 12, 2, 10, 0) * eng::k_micros_per_second));
  const size_t from = log_lines().size();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::WorldMap, "");
  step(3);
  eng::Object* map = PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj.get();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(MapWarningsSince(from), "");
  EXPECT_FALSE(map->find("Scroll/Texture/Legend/Cover")->active_self());
  EXPECT_TRUE(map->find("TopIconPanel/OnePunch")->active_self());
}

// The fixture player has a running main event and is past its guide mission, so the
// lobby's banner leads into the event's lobby and on to its play screen.
TEST_F(FixturePlayer, TheLobbysEventBannerReachesTheEventScreens) {
  eng::Object* banner = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get()->find("EventBanner/Hunting");
  ASSERT_NE(banner, nullptr);
  banner->get<eng::ui::Button>()->click();
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get() != nullptr; }));
  EXPECT_EQ(RunningEventsOf(ui()).rankingeventindex, "1");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventplay, "");
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get() != nullptr; }));
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingeventplay);
}

// Every icon of the lobby's menu grids has its caption, the fixed daily-mission and search
// icons too.
TEST_F(FixturePlayer, EveryLobbyMenuIconHasACaption) {
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get();
  ASSERT_NE(lobby, nullptr);
  size_t captions = 0;
  for (const char* grid : {"LobbyNormalItemGrid", "LobbySpecialItemGrid", "LobbyPackageItemGrid"}) {
    const eng::Object* at = lobby->find(grid);
    ASSERT_NE(at, nullptr) << grid;
    for (size_t i = 0; i < at->child_count(); ++i) {
      const eng::Object* item = at->child(i);
      const auto* caption = item->find<eng::ui::Label>("IconText");
      ASSERT_NE(caption, nullptr) << grid << "/" << item->name();
      EXPECT_NE(caption->text(), "") << grid << "/" << item->name();
      EXPECT_EQ(caption->text().find("PB_TEXT"), std::string::npos) << grid << "/" << item->name();
      ++captions;
    }
  }
  EXPECT_NE(lobby->find("LobbySpecialItemGrid/LobbyHuntingBanner"), nullptr);
  EXPECT_GT(captions, 2u);
}

// Every girl the player owns has a name in the girl lists.
TEST_F(FixturePlayer, EveryOwnedGirlHasAName) {
  const playerinfo& player = Player(game());
  ASSERT_FALSE(player.inventory_memory.empty());
  for (const auto& [index, record] : player.inventory_memory) {
    EXPECT_NE(player.GetmemoryGirlinfo(index, GirlItemColumns::somegirlTemplate_::name), "") << "girl " << index;
  }
}

// The guild of level 2 reads its experience against the need of the level after it.
TEST_F(FixturePlayer, TheGuildsExperienceReadsAgainstTheNextLevel) {
  PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get()->find<eng::ui::Button>("BtnGuild")->click();
  const auto label = [this]() -> const eng::ui::Label* {
    eng::Object* guild = PartOf<ProcessButtonScreensPart>(ui()).guildobj.get();
    return guild != nullptr ? guild->find<eng::ui::Label>("GuildLobby/MainInfo/EXP/Label") : nullptr;
  };
  ASSERT_TRUE(run_until([&] { return label() != nullptr && !label()->text().empty(); }));
  EXPECT_EQ(label()->text(), "150/300");
}

// Each currency's goods row names the player's slot of that currency, so a price shows what
// the player has of the goods it is paid in (crystals are paid and free together).
TEST_F(FixturePlayer, EachCurrencyReadsItsOwnSlot) {
  using Slot = PlayerSlotKinds::ST_characterdata_int;
  const struct {
    const char* goods;
    Slot slot;
  } cases[] = {{"1", Slot::money}, {"2", Slot::cash}, {"3", Slot::crystal}};
  const auto& content = PartOf<ProcessButtonContentPart>(ui());
  EXPECT_NE(content.userintdata(Slot::money), content.userintdata(Slot::crystal));
  for (const auto& c : cases) {
    EXPECT_EQ(content.getintdatacountbygoodstype(c.goods), content.userintdata(c.slot)) << "goods " << c.goods;
  }
}

}  // namespace
