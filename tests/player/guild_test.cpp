#include <gtest/gtest.h>

#include <memory>

#include "game/data/guild/guild_manager.h"
#include "tests/player/clock_fixture.h"

using G = GuildManager;

TEST(GuildManager, SkillListsTakeTenParts) {
  G g;
  g.setguildskill("1#0#1#0#1#0#1#0#1#0#1", "a#b#c#d#e#f#g#h#i#j");
  EXPECT_EQ(g.guildskillpassive[0], "1");
  EXPECT_EQ(g.guildskillpassive[9], "0");
  EXPECT_EQ(g.guildskillactive[9], "j");
  // A shorter list leaves no skill of the earlier one behind.
  g.setguildskill("1#1", "");
  EXPECT_EQ(g.guildskillpassive[1], "1");
  EXPECT_EQ(g.guildskillpassive[2], "");
  EXPECT_EQ(g.guildskillactive[0], "");
}

TEST(GuildManager, CheckInCountIsTodaysDateOnly) {
  FixedDeviceTime clock{devicetime::FromCivil(2026, 5, 2, 23, 59, 59)};
  G g;
  EXPECT_EQ(g.getMissionCheckGuildmembercount(), 0);
  auto member = [](const char* checkIn) {
    std::vector<std::string> r(19);
    r[5] = checkIn;
    return r;
  };
  g.guildmembers["a"] = member("2026-05-02");
  g.guildmembers["b"] = member("2026-05-01");
  g.guildmembers["c"] = member("2026-05-02 10:00:00");
  g.guildmembers["d"] = member("");
  g.guildmembers["e"] = {"e", "1", "x"};
  g.guildmembers["f"] = member("2026-05-02");
  EXPECT_EQ(g.getMissionCheckGuildmembercount(), 2);
}

TEST(GuildManager, SecondCopyGivesWay) {
  auto first = std::make_unique<G>();
  ASSERT_TRUE(first->Register());
  first->guildData[1] = "Lions";
  G second;
  EXPECT_FALSE(second.Register());
  EXPECT_EQ(G::instance, first.get());
  EXPECT_EQ(G::instance->guildData[1], "Lions");
  first.reset();
  EXPECT_EQ(G::instance, nullptr);
}
