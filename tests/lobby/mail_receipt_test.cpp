/*
 * Feeds data headers to the running game as if a claim-all had been answered, then reads the popup
 * that results. The third field of the header picks the layout: -1 lists currency amounts, -2
 * lists items. The tests look at the popup through the back key part, which holds both the open
 * popup and the flag that blocks the back key while it is up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/ui_text.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

// The mail receipt header over the real stage.
class MailReceipt : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  // Null while no receipt is open. Entries and ExpectClaimAllTitle dereference it, so assert on it
  // before calling them.
  eng::Object* Popup() { return PartOf<GameManagerBackKeyPart>(game()).popup.get(); }
  // The receipt's entries: each item's label (currencies) or main label (items).
  std::vector<std::string> Entries(const std::string& grid, const std::string& label) {
    std::vector<std::string> out;
    // A grid that can't be found gives an empty list, the same as a grid without children.
    eng::Object* at = Popup()->find(grid);
    for (size_t i = 0; at != nullptr && i < at->child_count(); ++i) {
      out.push_back(at->child(i)->find<eng::ui::Label>(label)->text());
    }
    return out;
  }
  // Both receipts are a claim-all's: their title says so.
  void ExpectClaimAllTitle() {
    const std::string title = Popup()->find<eng::ui::Label>("ResultMessage")->text();
    // Checked before the comparison, since two empty texts would also be equal.
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(title, ui::Text("PB_TEXT_RECEIVEALL"));
  }
};

// The four amounts 1500, 0, 20 and 7 give three entries, because the zero is skipped. With four
// zeros no entry is left and Message2 shows instead.
TEST_F(MailReceipt, CurrenciesAboveZeroOrTheNothingMessage) {
  test_support::ReceiveDataHeader(game(), "14,True,-1,1500#0#20#7,1");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Entries("ResultMessage/double", "Label"), (std::vector<std::string>{"1,500", "20", "7"}));
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  EXPECT_FALSE(Popup()->find("single")->active_self());
  ExpectClaimAllTitle();
  Popup()->find<eng::ui::Button>("Back (1)")->click();
  // The popup's removal and the back key's return are checked one step after the click, not at
  // once.
  step(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);

  test_support::ReceiveDataHeader(game(), "14,True,-1,0#0#0#0,1");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->find("Message2")->active_self());
  EXPECT_TRUE(Entries("ResultMessage/double", "Label").empty());
  ExpectClaimAllTitle();
}

// The data is read in pairs: 1#2500 and 3#40 make two entries, each labelled with the second
// number of its pair.
TEST_F(MailReceipt, ItemsOneEntryAPair) {
  test_support::ReceiveDataHeader(game(), "14,True,-2,1#2500#3#40,2");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->find("ResultMessage/itembox")->active_self());
  EXPECT_EQ(Entries("ResultMessage/itembox/GetItem1", "icon/main/Label"), (std::vector<std::string>{"2,500", "40"}));
  ExpectClaimAllTitle();
}

// Each header in the loop breaks one condition: the flag is False, the third field is neither -1
// nor -2, or the last field is 0. Afterwards a valid second header must leave the first popup in
// place.
TEST_F(MailReceipt, NothingIsBuiltUnlessEveryConditionHolds) {
  for (const char* header : {"14,False,-1,1#0#0#0,1", "14,True,-3,1#0#0#0,1", "14,True,-1,1#0#0#0,0"}) {
    test_support::ReceiveDataHeader(game(), header);
    EXPECT_EQ(Popup(), nullptr) << header;
  }
  test_support::ReceiveDataHeader(game(), "14,True,-1,1#0#0#0,1");
  eng::Object* first = Popup();
  ASSERT_NE(first, nullptr);
  test_support::ReceiveDataHeader(game(), "14,True,-2,1#5,1");
  EXPECT_EQ(Popup(), first) << "one receipt at a time";
}

}  // namespace
