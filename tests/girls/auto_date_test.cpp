#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girls_ticks_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"

namespace {

using Int = playerinfo::ST_characterdata_int;

constexpr int32_t kDateGetPoint = 10;

// The running automatic date's step, one manual tick at a time, on a stand-in date screen
// whose course rows follow `dateids`.
class AutoDate : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    eng::Object& date = world().create("DateStandIn");
    eng::Object& list = date.create_child("scrollview").create_child("Cources");
    for (int i = 0; i < 3; ++i) list.create_child("Course" + std::to_string(i)).create_child("PressEffect");
    m_date = &date;
    PartOf<ProcessButtonScreensPart>(ui()).date = &date;
    GirlsStateOf(ui()).autodate = true;
    GirlsStateOf(ui()).dategirldbindex = 5;
    GirlsStateOf(ui()).AutoDateSelectTab = 1;
    Player(game()).Data_int[Int::money] = 50'000;
    Player(game()).Data_int[Int::invenitemslot] = 10;
    ClearRecords();
  }
  std::vector<std::string> Tick() {
    const size_t from = RequestCount();
    PartOf<ProcessButtonCorePart>(ui()).dategogotime = 0;
    PartOf<ProcessButtonGirlsTicksPart>(ui()).TickAutoDate();
    return SentData(kDateGetPoint, from);
  }
  eng::Handle<eng::Object> m_date;
};

// The course's row comes from its id in the list shown, not from its number: a course the
// list lacks is reported and still asked for (the server decides).
TEST_F(AutoDate, FindsTheCourseRowThroughTheListShown) {
  struct Case {
    const char* name;
    std::map<int32_t, int32_t> dateids;
    bool rowFound;
  } cases[] = {
      {"course 3 at position 1", {{1, 3}, {2, 4}}, true},
      {"course 3 not listed", {{1, 1}, {2, 2}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GirlsStateOf(ui()).dateids = c.dateids;
    GirlsStateOf(ui()).AutoDateListNormal = {"3"};
    GirlsStateOf(ui()).autodateturn = 0;
    GirlsStateOf(ui()).AutoDateCounter = 0;
    GirlsStateOf(ui()).autodateServerReceiveFlag = true;
    const size_t lines = log_lines().size();
    EXPECT_EQ(Tick(), std::vector<std::string>{"5,3,True"});
    bool warned = false;
    for (size_t i = lines; i < log_lines().size(); ++i) {
      warned = warned || log_lines()[i].text.find("course 3 has no row") != std::string::npos;
    }
    EXPECT_EQ(warned, !c.rowFound);
  }
}

// Money and item room decide after a date while the date screen is open: 1,999 stops the
// automatic date, 2,000 lets it go on; items at the limit (slots plus the VIP bonus) stop it.
TEST_F(AutoDate, StopsAtLowMoneyOrAFullItemInventory) {
  struct Case {
    const char* name;
    int64_t money;
    size_t items;
    bool stays;
  } cases[] = {
      {"money 1,999", 1999, 0, false},
      {"money 2,000", 2000, 0, true},
      {"one item slot left", 50'000, 9, true},
      {"items at the limit", 50'000, 10, false},
  };
  eng::Object* relation = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)].get();
  ASSERT_NE(relation, nullptr);
  relation->set_active(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GirlsStateOf(ui()).autodate = true;
    GirlsStateOf(ui()).autodateServerReceiveFlag = false;
    Player(game()).Data_int[Int::money] = c.money;
    Player(game()).inventory_item.clear();
    for (size_t i = 0; i < c.items; ++i) Player(game()).inventory_item[static_cast<int32_t>(i + 1)] = {};
    Tick();
    EXPECT_EQ(GirlsStateOf(ui()).autodate, c.stays);
  }
}

}  // namespace
