/*
 * Feeds refused replies straight to the client and checks which window opens, if one does. The
 * cases share one stage, so each clears its windows before the next begins.
 */
#include <gtest/gtest.h>

#include "accessory_growth_fixture.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace accessory_test {
namespace {

using AccessoryRefusals = AccessoryGrowthStage;

// Each refused evolution (286), exchange (287) and composition (288) answers by its code in
// field 4 with a dialog (the summon store or the charge), a message, or nothing.
TEST_F(AccessoryRefusals, EachCodeGivesItsAnswer) {
  // Both flags are checked, so two false values mean that nothing may open.
  // "40,False,287,SVR_TEXT_FAIL,2" carries code 2 and raises a message; the same code without the
  // text key stays silent.
  struct Case {
    const char* header;
    bool dialog, box;
  } cases[] = {
      {"40,False,286,SVR_TEXT_FAIL,1", false, true}, {"40,False,286,SVR_TEXT_FAIL,3", false, true},
      {"40,False,286,SVR_TEXT_FAIL,4", false, true}, {"40,False,286,SVR_TEXT_FAIL,2", true, false},
      {"40,False,286,SVR_TEXT_FAIL,5", true, false}, {"40,False,286,SVR_TEXT_FAIL,6", false, false},
      {"40,False,286,,1", false, false},             {"40,False,286,SVR_TEXT_FAIL,", false, false},
      {"40,False,287,SVR_TEXT_FAIL,", true, false},  {"40,False,287,SVR_TEXT_FAIL,1", true, false},
      {"40,False,287,SVR_TEXT_FAIL,2", false, true}, {"40,False,287,SVR_TEXT_FAIL,3", false, false},
      {"40,False,287,,2", false, false},             {"40,False,288,SVR_TEXT_FAIL,1", true, false},
      {"40,False,288,SVR_TEXT_FAIL,2", true, false}, {"40,False,288,SVR_TEXT_FAIL,3", false, true},
      {"40,False,288,SVR_TEXT_FAIL,4", false, false}, {"40,False,288,,3", false, false},
      {"40,False,288,SVR_TEXT_FAIL,", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    test_support::ReceiveDataHeader(game(), c.header);
    // Wait before looking: a window that opens late would otherwise be missed here and be counted
    // against the following case.
    Settle();
    EXPECT_EQ(Dialog() != nullptr, c.dialog);
    EXPECT_EQ(Box() != nullptr, c.box);
    if (c.box) {
      EXPECT_TRUE(AnyLabelHas(Box(), "SVR_TEXT_FAIL"));
    }
    CloseMessages();
  }
}

}  // namespace
}  // namespace accessory_test
