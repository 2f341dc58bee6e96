/*
 * Opens message boxes on a running game stage and checks what they show, when they open and who
 * holds the back key. A request goes in through the message part, and the result is read from the
 * shared messageBoxpopup slot. That slot holds one popup at a time, so a further request waits in
 * a queue until the slot is free and a frame has run. The back key is off while a box is open and
 * comes back when the last holder is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/modal_hold.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using test_support::GridRows;

// The read helpers answer false or "(none)" for a missing box or child instead of crashing. A
// check that something is not active therefore also passes when the path does not exist, so pair
// it with a positive check where that matters.
class MessageBoxes : public GameStageFixture {
 protected:
  // Read the slot afresh after each close, because a queued box may have taken the place of the
  // one seen before.
  eng::Object* Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  bool Active(const char* path) {
    eng::Object* o = Box() != nullptr ? Box()->try_find(path) : nullptr;
    return o != nullptr && o->active_self();
  }
  std::string Text(const char* path) {
    auto* label = Box() != nullptr ? Box()->try_find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  std::string SpriteName(const char* path) {
    auto* sprite = Box() != nullptr ? Box()->try_find<eng::ui::Sprite>(path) : nullptr;
    return sprite != nullptr ? sprite->sprite_name() : "(none)";
  }
  // Needs an open box with a "Back (1)" button; the layouts that use "Back" are clicked directly
  // in their test. The ASSERT leaves only this helper, not the calling test. The step lets the
  // stage run a frame after the click.
  void Close() {
    auto* back = Box()->try_find<eng::ui::Button>("Back (1)");
    ASSERT_NE(back, nullptr);
    back->click();
    step();
  }
  GridRows m_rows;
};

TEST_F(MessageBoxes, WithoutAnIconTheTextGoesToTheWideLabel) {
  // The kind "Girl" is passed although the icon flag is false, which shows that the flag decides
  // and the kind alone brings up no icon.
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "Failed", "Not enough gold", "Girl");
  ASSERT_NE(Box(), nullptr);
  EXPECT_FALSE(Active("single"));
  EXPECT_EQ(Text("Message2"), "Not enough gold");
  EXPECT_FALSE(Active("Message"));
  EXPECT_EQ(Text("ResultMessage"), "Failed");
  EXPECT_FALSE(Active("Reward_Fire"));
}

TEST_F(MessageBoxes, TheIconKindPicksOneIconChild) {
  using Item = GDM::itemTemplate_;
  // The bigtype values sit on the edges of the BreakStar range: 8 gives Star0 and 16 gives Star8,
  // so the star number is the bigtype minus 8, while 7 and 17 lie just outside and show no star.
  // Row 1 carries the grade used for the colour check at the end.
  m_rows.Fill(GDM::itemTemplate,
              {GridRows::Row("1", Item::max, {{Item::bigtype, "2"}, {Item::grade, "3"}, {Item::profile_src, "sword"}}),
               GridRows::Row("2", Item::max, {{Item::bigtype, "8"}, {Item::profile_src, "ring"}}),
               GridRows::Row("3", Item::max, {{Item::bigtype, "16"}, {Item::profile_src, "crown"}}),
               GridRows::Row("4", Item::max, {{Item::bigtype, "7"}, {Item::profile_src, "cap"}}),
               GridRows::Row("5", Item::max, {{Item::bigtype, "17"}, {Item::profile_src, "cape"}})});
  using Emblem = GDM::ExpireEmblem_;
  // Emblem and costume boxes are given a row id, not a sprite name: "1" must come out as
  // "emblem_star" here and as "dress_red" from the costume table.
  m_rows.Fill(GDM::emblemexpire, {GridRows::Row("1", Emblem::Max, {{Emblem::icon, "emblem_star"}})});
  using Costume = GDM::GirlCostume_;
  m_rows.Fill(GDM::GirlCostume, {GridRows::Row("1", Costume::Max, {{Costume::icon, "dress_red"}})});

  // For main, Girl and UIEventItem the iconname is the sprite name itself; for the other kinds it
  // is a row id in one of the tables filled above. An empty kind is treated as an item.
  struct Case {
    const char* icontype;
    const char* iconname;
    const char* shown;
    const char* sprite;
    const char* atlas;  // empty: as the template has it
    bool dark = false;
    const char* breakStar = nullptr;  // null: hidden
  } cases[] = {
      {"main", "icon_gold", "single/icon/main", "icon_gold", ""},
      {"Girl", "girl_12", "single/icon/Girl", "girl_12", ""},
      {"UIEventItem", "coin", "single/icon/main", "coin", "uieventitem"},
      {"EmblemGoods", "1", "single/icon/EmblemTitle", "emblem_star", ""},
      {"CostumeGoods", "1", "single/icon/EmblemTitle", "dress_red", "uicostume"},
      {"", "1", "single/icon/item", "sword", "", true},
      {"item", "2", "single/icon/item", "ring", "", false, "11star1_Star0"},
      {"item", "3", "single/icon/item", "crown", "", false, "11star1_Star8"},
      {"item", "4", "single/icon/item", "cap", ""},
      {"item", "5", "single/icon/item", "cape", ""},
  };
  const char* icons[] = {"single/icon/main", "single/icon/item", "single/icon/Girl", "single/icon/EmblemTitle"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.icontype) + " " + c.iconname);
    PartOf<ProcessButtonMessagePart>(ui()).MessageBox(true, c.iconname, "Reward", "You got it", c.icontype);
    ASSERT_NE(Box(), nullptr);
    // Checks all four children in each case, so an icon left on beside the right one fails too.
    for (const char* icon : icons) EXPECT_EQ(Active(icon), std::string(icon) == c.shown) << icon;
    EXPECT_EQ(SpriteName(c.shown), c.sprite);
    if (*c.atlas != 0) {
      EXPECT_EQ(Box()->try_find<eng::ui::Sprite>(c.shown)->atlas(), c.atlas);
    }
    EXPECT_EQ(Text("Message"), "You got it");
    EXPECT_FALSE(Active("Message2"));
    EXPECT_TRUE(Active("Reward_Fire"));
    if (std::string(c.shown) == "single/icon/item") {
      EXPECT_EQ(Active("single/icon/item/Dark"), c.dark);
      EXPECT_EQ(Active("single/icon/item/BreakStar"), c.breakStar != nullptr);
      if (c.breakStar != nullptr) {
        EXPECT_EQ(SpriteName("single/icon/item/BreakStar"), c.breakStar);
      }
    }
    // Frees the slot for the next case. Without it the next request would only be queued, and the
    // checks would read the previous box.
    Close();
  }
  // The grade colour lands on the border and on the frame.
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "1", "", "", "");
  // The icon flag is false in this call, yet the item is still looked up: name "1" is item row 1
  // with grade 3, so both sprites must carry the colour of grade 3.
  const eng::ui::Color grade3 = Util::Getitemcolorbygrade(3);
  EXPECT_EQ(Box()->try_find<eng::ui::Sprite>("single/icon/item/ClassBorder")->color(), grade3);
  EXPECT_EQ(Box()->try_find<eng::ui::Sprite>("single")->color(), grade3);
}

TEST_F(MessageBoxes, ASecondBoxWaitsForTheFirstAndTheBackKeyFollowsTheOpenBox) {
  // Taken as the starting point, so the later checks show the box itself turning the key off.
  ASSERT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "First", "one", "");
  eng::Object* first = Box();
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "Second", "two", "");
  // The second request must neither replace the open box nor get lost: the slot keeps the same
  // object and the queue holds one entry.
  EXPECT_EQ(Box(), first);
  EXPECT_EQ(PartOf<ProcessButtonMessagePart>(ui()).QueuedMessageBoxes(), 1u);
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());

  Close();  // the default close; the next box opens in the frame after
  step();
  ASSERT_NE(Box(), nullptr);
  EXPECT_NE(Box(), first);
  EXPECT_EQ(Text("ResultMessage"), "Second");
  // The key stays off across the handover, since the second box now holds it.
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  Close();
  step();
  EXPECT_FALSE(PartOf<ProcessButtonPopupPart>(ui()).IsShowPopup());
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  // Then a box opens at once again.
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "Third", "three", "");
  EXPECT_EQ(Text("ResultMessage"), "Third");
}

TEST_F(MessageBoxes, ABoxThatCannotOpenLeavesTheBackKeyAsItWas) {
  // A feature popup holds the shared slot (it takes no back key of its own).
  eng::Object& vipReward = world().create("VipReward");
  // Fills the slot directly, so the message part finds it taken without a message box ever having
  // opened.
  PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup = &vipReward;
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "Same", "text", "");
  // A waiting box holds nothing yet; it takes the back key only when it opens.
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "Same", "text", "");  // the same text twice waits once
  EXPECT_EQ(PartOf<ProcessButtonMessagePart>(ui()).QueuedMessageBoxes(), 1u);
  // The number in the text keeps the requests different, or the duplicate rule would merge them.
  // One box already waits, so of the kMaxQueuedBoxes + 2 offered here, kMaxQueuedBoxes - 1 fit and
  // three are dropped.
  for (size_t i = 0; i < ProcessButtonMessagePart::kMaxQueuedBoxes + 2; ++i) {
    PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "More", std::to_string(i), "");
  }
  EXPECT_EQ(PartOf<ProcessButtonMessagePart>(ui()).QueuedMessageBoxes(), ProcessButtonMessagePart::kMaxQueuedBoxes);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "dropped"));
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());

  // The slot is freed by destroying its holder, with no click on a close button, and one frame is
  // enough for the queue to move on. "Same" was queued first and opens first, so the overflow cost
  // the newest requests, not the oldest.
  vipReward.destroy();
  step();
  EXPECT_EQ(Text("ResultMessage"), "Same");
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
}

// Two holders overlap here, the dialog and the box. Closing one must not release the key for both.
TEST_F(MessageBoxes, OverlappingModalsGiveTheBackKeyBackWhenTheLastCloses) {
  eng::Object& dialog = world().create("Dialog");
  ModalHold::On(dialog);
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox(false, "", "Box", "text", "");
  Close();
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled()) << "the dialog is still open";
  dialog.destroy();
  // No step() comes between, so the hold has to end with the destruction itself and not in a later
  // frame.
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
}

TEST_F(MessageBoxes, TheTitleAndTextLayoutsAndTheCallersAction) {
  PartOf<ProcessButtonMessagePart>(ui()).MessageBoxNew(true, "ignored", "Upgrade", "It broke", "main");
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->name(), "SpecailItemMessagePopUp");
  EXPECT_EQ(Text("Name"), "Upgrade");
  EXPECT_EQ(Text("Warning2"), "It broke");
  Box()->try_find<eng::ui::Button>("Back")->click();
  // Read without a step(), so the popup must count as closed as soon as the click returns.
  EXPECT_FALSE(PartOf<ProcessButtonPopupPart>(ui()).IsShowPopup());

  // The object the caller's click entry destroys. Its end proves the entry ran with its argument,
  // while the box staying open proves the default close did not run as well.
  eng::Object& target = world().create("Target");
  PartOf<ProcessButtonMessagePart>(ui()).MessageBoxMysteryDungeon(false, "", "Dungeon", "Floor 3", "",
                                eng::ui::click_entry(AsBehaviour(ui()), ControllerHandlers(), "OnClickDestroyObj", {eng::ui::ObjectRef(&target)}));
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Text("Message"), "Floor 3");
  Box()->try_find<eng::ui::Button>("Back")->click();
  EXPECT_FALSE(target.alive());
  EXPECT_TRUE(PartOf<ProcessButtonPopupPart>(ui()).IsShowPopup()) << "the caller's action replaces the default close";
}

TEST_F(MessageBoxes, TheUpdateNoticeCannotBeDismissed) {
  PartOf<ProcessButtonMessagePart>(ui()).ShowPatchMessageBox();
  ASSERT_NE(Box(), nullptr);
  const auto& entries = Box()->try_find<eng::ui::Button>("Back (1)")->on_click().entries();
  // Exactly one entry means that SetupLogout stands in place of the default close and is not added
  // to it.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].method, "SetupLogout");
  Box()->try_find<eng::ui::Button>("Back (1)")->click();
  // Even after the click the notice stays up and keeps the back key off, so neither way gets the
  // player past it.
  EXPECT_TRUE(PartOf<ProcessButtonPopupPart>(ui()).IsShowPopup());
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
}

}  // namespace
