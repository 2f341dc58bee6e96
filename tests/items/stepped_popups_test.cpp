/*
 * Drives two counts that move in steps rather than one by one: the guild scout's, read from the
 * slider for a given minimum, and the power-up's, shown in materials but sent in uses. The scout
 * test opens one ordinary count popup and moves its slider between reads. The power-up test opens
 * a popup for each case, checks the label, presses its keys and compares the packet sent by Use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/process_button_goods_use_part.h"
#include "game/items/process_button_stepped_counts_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/worldmap/process_button_stored_choices_part.h"
#include "items/goods_use_fixture.h"

namespace {

using namespace goods_use_test;

class SteppedPopups : public GoodsUseStage {
 protected:
  eng::ui::ProgressBar* Slider() {
    return CountPopup() != nullptr ? CountPopup()->find<eng::ui::ProgressBar>("GageBorder/Gage") : nullptr;
  }
};

// The guild scout's counts at slider positions (of 500), for three minimums.
TEST_F(SteppedPopups, GuildScoutSteps) {
  // The counts fit minimum plus position, cut down to a multiple of 50 and held between the
  // minimum and 500: 51 + 56 = 107 gives 100, 100 + 56 = 156 gives 150, and 51 + 0 stays 51.
  struct Case {
    const char* min;
    int32_t position;
    std::string count;
  } cases[] = {
      {"1", 0, "1"},     {"1", 50, "50"},    {"1", 100, "100"}, {"1", 500, "500"},
      {"51", 0, "51"},   {"51", 56, "100"},  {"51", 500, "500"},
      {"100", 0, "100"}, {"100", 56, "150"}, {"100", 500, "500"},
  };
  EXPECT_EQ(PartOf<ProcessButtonSteppedCountsPart>(ui()).GetUseCountAllforGuildScout("51"), "51")
      << "no popup: the minimum";
  use().ClickCountAll("46", "500");
  ASSERT_NE(Slider(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.min) + " at " + std::to_string(c.position));
    // The slider takes a fraction, so the position is divided by the popup's maximum of 500.
    Slider()->set_value(static_cast<float>(c.position) / 500.f);
    EXPECT_EQ(PartOf<ProcessButtonSteppedCountsPart>(ui()).GetUseCountAllforGuildScout(c.min), c.count);
  }
}

// 57 materials counted in tens, 10 a use: "10 / 50"; Use sends 1, one Up then Use sends 2.
TEST_F(SteppedPopups, PowerUpCounts) {
  // From 57 owned at 10 a use, 50 are usable, so BtnMax sends 50 / 10 = 5. Nine owned make no full
  // use, and 0 a use gives no count, so neither opens a popup. With onePunch the packet starts
  // with 248 in place of 192.
  struct Case {
    const char* name;
    const char* owned;
    const char* perUse;
    const char* type;
    bool onePunch;
    std::vector<std::string> presses;
    std::string label;  // at opening; empty: no popup
    std::string sent;
  } cases[] = {
      {"tens at the start", "57", "10", "1", false, {}, "10 / 50", "192,7,1,0#1"},
      {"tens after one Up", "57", "10", "1", true, {"BtnUP"}, "10 / 50", "248,7,1,0#2"},
      {"tens at the end", "57", "10", "1", false, {"BtnMax"}, "10 / 50", "192,7,1,0#5"},
      {"fewer than ten", "9", "10", "1", false, {}, "", ""},
      {"units, one a use", "5", "1", "0", false, {"BtnMax"}, "1 / 5", "192,7,0,0#5"},
      {"units, down at the start", "5", "1", "0", false, {"BtnDown"}, "1 / 5", "192,7,0,0#1"},
      {"no material count", "5", "0", "0", false, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettleRequests();
    const size_t from = RequestCount();
    PartOf<ProcessButtonSteppedCountsPart>(ui()).ClickCountDimentionCrackPowerUp("200", c.owned, "7", "0", c.perUse,
                                                                                 c.type, c.onePunch);
    step(1);
    EXPECT_EQ(CountPopup() != nullptr, !c.label.empty());
    if (c.label.empty()) continue;
    EXPECT_EQ(LabelText(CountPopup(), "GoodsNumber"), c.label);
    for (const std::string& press : c.presses) Tap(CountPopup(), press);
    Tap(CountPopup(), "BtnUse");
    EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{c.sent});
    // No step runs after the tap, so the popup must already be gone from CountPopup() when Use
    // returns.
    EXPECT_EQ(CountPopup(), nullptr);
  }
  EXPECT_EQ(PartOf<ProcessButtonStoredChoicesPart>(ui()).useDimentionCrackCount, "1");
}

}  // namespace
