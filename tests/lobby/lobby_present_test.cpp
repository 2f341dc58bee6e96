/*
 * Checks how UpdateLobbyGirlTime turns the player's LobbyGirlData text into what the lobby shows
 * under Girl/FriendShip, and whether the repeating timer of that name keeps running. SetUp picks
 * an owned card as the main girl. Tests then write LobbyGirlData, through Started or as raw text,
 * or switch the screen state, call the update directly and read back stages, labels and timer. The
 * update is called by hand, so no test has to wait for a tick.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "held_clock_stage.h"
#include "support/game_stage_fixture.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Girl = GameDataManager::somegirlTemplate_;
using Col = GameDataManager::systemdataTemplate_;

// The main girl's present timer in the lobby, the device clock held still.
class LobbyPresent : public HeldClockStage {
 protected:
  void SetUp() override {
    HeldClockStage::SetUp();
    // An empty inventory must end the set-up here, since the next line dereferences begin().
    ASSERT_FALSE(Player(game()).inventory_memory.empty());
    m_card = Player(game()).inventory_memory.begin()->first;
    // The card is stored with an offset of 100,000,000, so card 5 becomes 100000005.
    Player(game()).Data_int[Int::maingirlindex] = 100'000'000 + m_card;
  }
  // The ripening hours of the fixture's main girl, from her grade's column of row 34.
  int64_t Hours() const {
    const std::string grade = Player(game_const()).GetmemoryGirlinfo(m_card, Girl::grade);
    const Col col = grade == "5" ? Col::value2 : grade == "6" ? Col::value3 : grade == "7" ? Col::value4 : Col::value1;
    // Any other grade ripens in 3 hours without a table read, so the value1 picked above for it
    // goes unused.
    if (grade != "4" && grade != "5" && grade != "6" && grade != "7") return 3;
    return std::stoll(std::string(
        GameDataManager::systemdataTemplate(GameDataManager::systemdataid::LobbyGirlFriendShipTime, col)));
  }
  const GameManager& game_const() const { return *LiveGameManager(); }
  // Works back from the wanted remainder: with 3 hours of ripening and 59 seconds left, the start
  // is kNow - 10741. Zero or a negative value gives a present that is already ripe.
  void Started(int64_t secondsLeft) {
    const int64_t start = kNow + secondsLeft - Hours() * 3600;
    Player(game()).Data_string[Str::LobbyGirlData] = "2#" + devicetime::DateText(start) + " " + Clock(start);
  }
  static std::string Clock(int64_t t) {
    // The remainder of a negative time is negative in C++, so a day is added and the remainder
    // taken again: -1 becomes 86399, or 23:59:59.
    const int64_t s = ((t % 86400) + 86400) % 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return buf;
  }
  eng::Object& Lobby() { return *PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(); }
  bool Shown(const std::string& stage) { return Lobby().find("Girl/FriendShip/" + stage)->active_self(); }
  std::string Label(const std::string& path) { return Lobby().find<eng::ui::Label>(path)->text(); }
  int32_t m_card = 0;
};

TEST_F(LobbyPresent, RipeningShowsTotalHoursThenTheGift) {
  // Expected times are literals because Clock wraps at a day: 93907 seconds would give 02:05:07,
  // not 26:05:07.
  struct Case {
    const char* name;
    int64_t left;
    bool ripe;
    const char* time;
  } const cases[] = {
      {"more than a day keeps its whole days", 26 * 3600 + 5 * 60 + 7, false, "26:05:07"},
      {"under an hour", 59, false, "00:00:59"},
      {"ripe at the very second", 0, true, ""},
      {"long ripe", -5000, true, ""},
  };
  // The cases share one stage, so the first ripe case also checks that 4Get replaces the 3Ing left
  // by the case before.
  for (const Case& c : cases) {
    Started(c.left);
    PartOf<ProcessButtonMainGirlPart>(ui()).UpdateLobbyGirlTime();
    EXPECT_EQ(Shown("3Ing"), !c.ripe) << c.name;
    EXPECT_EQ(Shown("4Get"), c.ripe) << c.name;
    EXPECT_FALSE(Shown("1GirlFriend")) << c.name;
    if (!c.ripe) {
      EXPECT_EQ(Label("Girl/FriendShip/3Ing/Time"), c.time) << c.name;
    } else {
      EXPECT_EQ(Label("Girl/FriendShip/4Get/Name"), Player(game()).GetmemoryGirlinfo(m_card, Girl::name)) << c.name;
    }
  }
}

TEST_F(LobbyPresent, NoPresentHidesTheStagesAndKeepsTheTimer) {
  // A ripening present is drawn first, so that the second update has a stage to hide.
  Started(100);
  PartOf<ProcessButtonMainGirlPart>(ui()).UpdateLobbyGirlTime();
  Player(game()).Data_string[Str::LobbyGirlData] = "1#";
  PartOf<ProcessButtonMainGirlPart>(ui()).UpdateLobbyGirlTime();
  for (const char* stage : {"1GirlFriend", "2SomeGirl", "3Ing", "4Get"}) EXPECT_FALSE(Shown(stage)) << stage;
  EXPECT_TRUE(AsBehaviour(ui()).is_invoking("UpdateLobbyGirlTime"));
}

TEST_F(LobbyPresent, AMissingOrBadStartStopsTheTimer) {
  for (const char* data : {"2#", "2#not a date"}) {
    // Armed anew on each pass, because the update in the previous pass should have stopped it.
    AsBehaviour(ui()).invoke_repeating("UpdateLobbyGirlTime", 1, 1, [this] { PartOf<ProcessButtonMainGirlPart>(ui()).UpdateLobbyGirlTime(); });
    Player(game()).Data_string[Str::LobbyGirlData] = data;
    PartOf<ProcessButtonMainGirlPart>(ui()).UpdateLobbyGirlTime();
    EXPECT_FALSE(Shown("3Ing")) << data;
    EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateLobbyGirlTime")) << data;
  }
  EXPECT_TRUE(logged(eng::LogLevel::warning, "start is not a date: not a date"));
}

TEST_F(LobbyPresent, AwayFromTheLobbyTheTimerStops) {
  // The state is set directly, without a screen change, so the update itself has to notice that
  // the lobby is gone.
  PartOf<ProcessButtonCorePart>(ui()).curUIState = ProcessButtonCorePart::UI_STATE::Supply;
  PartOf<ProcessButtonMainGirlPart>(ui()).UpdateLobbyGirlTime();
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateLobbyGirlTime"));
}

}  // namespace
