#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/worldmap/process_button_killing_time_part.h"
#include "combat/table_writer.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/no_screen_fixture.h"
#include "worldmap/message_box_text.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using K = GDM::Killingtimetemplate_;
using Wait = ProcessButtonWaitingPart::eWaitingType;
using V = std::vector<std::string>;

class KillingTime : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    m_rows.Fill(GDM::stringTableSystem, {"SVR_TEXT_0446,Search,Search,Search,Search",
                                         "SVR_TEXT_0369,Done today,Done today,Done today,Done today",
                                         "PB_TEXT_FINISHED1,Finished,Finished,Finished,Finished"});
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
    Maximums("");
  }
  // The search's maximum 10, the upload's 6, the punish game's as given (empty: none).
  void Maximums(const std::string& punish) {
    for (int32_t kind = 1; kind <= 3; ++kind) m_tables.Cell(GDM::Killingtimetemplate, kind, K::id, std::to_string(kind));
    m_tables.Cell(GDM::Killingtimetemplate, 1, K::maxcount, "10");
    m_tables.Cell(GDM::Killingtimetemplate, 2, K::maxcount, "6");
    m_tables.Cell(GDM::Killingtimetemplate, 3, K::maxcount, punish);
    m_tables.Apply();
  }
  ProcessButtonKillingTimePart& wm() { return PartOf<ProcessButtonKillingTimePart>(ui()); }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).KillingTimeContentObj.get(); }
  bool Shown(const char* path) { return Screen()->find(path)->active_self(); }
  // Opens (or refreshes) the content as its record does, and lets the 0.2 s pass.
  void Open(int32_t kind) {
    wm().updatekillingtimecontent({}, kind);
    advance(0.25f);
  }
  V Counts(size_t from) { return SentData(static_cast<int32_t>(PACKETTYPE::PT_killingcontentcount), from); }

  test_support::GridRows m_rows;
  combat_test::TableWriter m_tables;
};

TEST_F(KillingTime, TheSearchScreenShowsItsCounterAgainstTheMaximum) {
  struct Case {
    int64_t counter;
    std::string label;
    float gauge;
    bool cover, rewardDot, imageDot;
  } cases[] = {
      {3, "3   /   10", 0.3f, true, false, true},
      {10, "10   /   10", 1.0f, false, true, false},
      {12, "12   /   10", 1.0f, true, false, false},
      {-1, "Finished", 1.0f, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    Player(game()).Data_int[Int::killing_search] = c.counter;
    Open(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->find<eng::ui::Label>("Gage/LabelCount")->text(), c.label);
    EXPECT_FLOAT_EQ(Screen()->find<eng::ui::ProgressBar>("Gage/Gage")->value(), c.gauge);
    EXPECT_EQ(Shown("Reward/CoverOnOff"), c.cover);
    EXPECT_EQ(Shown("Reward/Dot"), c.rewardDot);
    EXPECT_EQ(Shown("Image/Dot"), c.imageDot);
  }
  // One screen, refreshed in place.
  eng::Object* first = Screen();
  Open(1);
  EXPECT_EQ(Screen(), first);
}

TEST_F(KillingTime, ASearchAtTheMaximumRefusesWithoutAWait) {
  Player(game()).Data_int[Int::killing_search] = 10;
  Open(1);
  wm().KillingLegWork(Wait::eWaitingtype_killing_search, "1");
  EXPECT_EQ(worldmap_test::TakeMessageBox(ui()), "Search / Done today");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.get(), nullptr);

  Player(game()).Data_int[Int::killing_search] = 4;
  const size_t from = RequestCount();
  Screen()->find<eng::ui::Button>("Image")->click();
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.get(), nullptr);
  advance(0.6f);
  EXPECT_EQ(Counts(from), V{"1"});
}

TEST_F(KillingTime, AnUploadedPhotoSendsNothingAndTheOthersTheirIndex) {
  // Without the photo feed open the content is not built.
  Open(2);
  EXPECT_EQ(Screen(), nullptr);
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::facegram, "");
  step(2);
  Player(game()).Data_int[Int::killing_facegram] = 1;
  Player(game()).Data_string[Str::killing_facegrambinary] = "010000";
  Open(2);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Shown("ImageGrid/Image (2)/Finish"));
  EXPECT_FALSE(Shown("ImageGrid/Image (2)/Dot"));
  EXPECT_TRUE(Shown("ImageGrid/Image (3)/Dot"));
  const size_t from = RequestCount();
  Screen()->find<eng::ui::Button>("ImageGrid/Image (2)/Image")->click();
  EXPECT_EQ(Counts(from), V{});
  Screen()->find<eng::ui::Button>("ImageGrid/Image (3)/Image")->click();
  EXPECT_EQ(Counts(from), V{"2,2"});
}

TEST_F(KillingTime, ThePunishGameCountsToTheTablesMaximumAndIgnoresTapsWhileItPlays) {
  struct Case {
    const char* maxcount;
    int64_t counter;
    bool sends;
  } cases[] = {
      {"", 2, true}, {"", 3, false}, {"5", 3, true}, {"5", 5, false}, {"5", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maxcount) + " at " + std::to_string(c.counter));
    Maximums(c.maxcount);
    Player(game()).Data_int[Int::killing_property] = c.counter;
    Open(3);
    const size_t from = RequestCount();
    Screen()->find<eng::ui::Button>("ImageGrid/Image2")->click();
    // A second tap while the first plays is ignored.
    Screen()->find<eng::ui::Button>("ImageGrid/Image1")->click();
    advance(0.6f);
    EXPECT_EQ(Counts(from), c.sends ? V{"3"} : V{});
  }
}

TEST_F(KillingTime, ClosingGivesTheSearchScreenBackItsRunButtonState) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::searching, "");
  step(2);
  eng::Object* search = PartOf<ProcessButtonScreensPart>(ui()).searchobj.get();
  ASSERT_NE(search, nullptr);
  Player(game()).Data_int[Int::killing_search] = -1;
  Open(1);
  Screen()->find<eng::ui::Button>("ToLobby")->click();
  step();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(search->find("RightMenu/On")->active_self());
  EXPECT_TRUE(search->find("RightMenu/Run/Border/Finish")->active_self());
}

}  // namespace
