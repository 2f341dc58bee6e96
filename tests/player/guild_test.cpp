/*
 * Checks how GuildManager splits skill lists into slots, counts the members who checked in today,
 * and keeps a single shared instance. The device clock is fixed for the count so that "today" does
 * not depend on when the test runs.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

#include "game/data/guild/guild_manager.h"
#include "tests/player/clock_fixture.h"

using G = GuildManager;

TEST(GuildManager, SkillListsTakeTenParts) {
  eng::World world;
  auto& g = world.create("GuildManager").add<G>();
  // The passive text has eleven pieces for ten slots, and slot 9 must still hold the tenth, "0".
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
  eng::World world;
  auto& g = world.create("GuildManager").add<G>();
  EXPECT_EQ(g.getMissionCheckGuildmembercount(), 0);
  auto member = [](const char* checkIn) {
    // Cell 5 holds the check-in text, which must equal today's date exactly. Members a and f
    // count; c has a time after the date, and e's record is too short to have the cell.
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
  eng::World world;
  auto& first = world.create("GuildManager").add<G>();
  EXPECT_EQ(G::instance.get(), &first);
  first.guildData[1] = "Lions";
  auto& second = world.create("GuildManager2").add<G>();
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(G::instance.get(), &first);
  EXPECT_EQ(G::instance.get()->guildData[1], "Lions");
  // Destroying the first holder must also empty the shared pointer, or it would point at a dead
  // component.
  world.destroy(first.object());
  EXPECT_EQ(G::instance.get(), nullptr);
}
