#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/data/guild/guild_manager.h"
#include "game/guild/process_button_guild_scout_part.h"
#include "game/guild/process_button_letters_part.h"
#include "game/items/process_button_stepped_counts_part.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_confirm_part.h"
#include "guild/guild_fixture.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace guild_test {
namespace {

// The fixture's transfer costs: 100 to 1,000, 50 for a member scouted before.
class Scouting : public GuildStage {
 protected:
  void SetUp() override {
    GuildStage::SetUp();
    GDM::ForbidenWordList = {"bad"};
    // The stage has no guild state until the guild screens are built.
    if (!GuildManager::instance.alive()) world().create("GuildManager").add<GuildManager>();
    step(1);
    SetGrade("1");
  }
  void SetGrade(const std::string& grade) {
    GuildManager::instance.get()->guildsubData[static_cast<size_t>(GuildManager::guildsubdata::mygrade)] = grade;
  }
  void SetCrystal(int64_t n) {
    player().Data_int[Slot::crystal] = n;
    player().Data_int[Slot::freeCrystal] = 0;
  }
  eng::Object* ScoutPopup() { return PartOf<ProcessButtonScreensPart>(ui()).GuildScoutPopUp.get(); }
  eng::Object* Offer() { return PvpStateOf(ui()).UseCountCheck.get(); }
  eng::Object* Letter() { return PartOf<ProcessButtonScreensPart>(ui()).GuildScoutMessagePopUp.get(); }
  void Press(eng::Object* popup, const char* button) {
    popup->find<eng::ui::Button>(button)->click();
    step(1);
  }
  // The scout popup listing one member (m1, "Ann").
  void ListAnn() {
    scout().OpenGuildScoutPopUp();
    // The past offers' reply comes first and empties the member map.
    SettleRequests();
    scout().ScoutGuildMemberList("m1#Ann#1001#5000#x#x#0#0*");
  }
  std::string Chosen() {
    return PartOf<ProcessButtonSteppedCountsPart>(ui()).GetUseCountAllforGuildScout(
        std::to_string(scout().scoutLowest));
  }
};

TEST_F(Scouting, OnlyTheMasterAndSubMasterMayScout) {
  SetGrade("3");
  const size_t from = RequestCount();
  scout().OpenGuildScoutPopUp();
  EXPECT_EQ(TakeBox(), "PB_TEXT_SCOUT / SVR_TEXT_0142");
  EXPECT_EQ(ScoutPopup(), nullptr);
  EXPECT_TRUE(SentTotalpackets(from).empty());
  SetGrade("2");
  scout().OpenGuildScoutPopUp();
  ASSERT_NE(ScoutPopup(), nullptr);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"267,,,"}));
}

// A member listed twice keeps the first entry while both rows show; an open offer refuses.
TEST_F(Scouting, MembersKeepTheirFirstEntryAndAnOpenOfferRefuses) {
  scout().OpenGuildScoutPopUp();
  scout().ScoutGuildMemberList("m1#Ann#1001#5000*m1#Other#1002#10*m2#[ff0000]Bo#1003#20#x#x#7#1");
  eng::Object* grid = ScoutPopup()->find("GuildScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(scout().ScoutMemberName("m1"), "Ann");
  EXPECT_EQ(LabelAt(grid->child(2), "LabelID"), "[[]ff0000]Bo");
  EXPECT_EQ(test_support::ClickBindings(grid->child(2)), "OpenSetTransperCostPopUp(text \"m2\", text \"1\")");
  EXPECT_EQ(test_support::ClickBindings(grid->child(0)), "OpenSetTransperCostPopUp(text \"m1\", text \"0\")");
  scout().scoutedInfo = {"m1"};
  scout().OpenSetTransperCostPopUp("m1", "0");
  EXPECT_EQ(TakeBox(), "PB_TEXT_SCOUT / Ann has an offer");
  EXPECT_EQ(Offer(), nullptr);
}

// The slider offers the lowest cost, then steps of 50, up to the crystal held, trimmed to
// an even number; too little crystal closes the popup at once.
TEST_F(Scouting, TheTransferCostSliderStaysWithinTheTableAndTheCrystal) {
  struct Case {
    int64_t crystal;
    const char* number;  // "GoodsNumber" as the popup opens
    std::string start, most;
  } cases[] = {{2000, "100 / 1000", "100", "1000"}, {751, "100 / 750", "100", "750"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crystal);
    SetCrystal(c.crystal);
    ListAnn();
    scout().OpenSetTransperCostPopUp("m1", "0");
    ASSERT_NE(Offer(), nullptr);
    EXPECT_FALSE(ScoutPopup()->active_self());
    EXPECT_EQ(LabelAt(Offer(), "GoodsNumber"), c.number);
    EXPECT_EQ(Chosen(), c.start);
    Press(Offer(), "BtnUP");
    EXPECT_EQ(Chosen(), "150");
    Press(Offer(), "BtnMax");
    EXPECT_EQ(Chosen(), c.most);
    Press(Offer(), "Back");
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(ScoutPopup()->active_self());
  }
  SetCrystal(99);
  scout().OpenSetTransperCostPopUp("m1", "0");
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(TakeBox(), "PB_TEXT_SCOUT / SVR_TEXT_0011");
  EXPECT_TRUE(ScoutPopup()->active_self());
}

// The popup opens on its lowest count over the most, the slider at one step of 50, and
// only a move of the slider redraws the count as the chosen cost.
TEST_F(Scouting, TheCostPopupOpensOnItsLowestCountWithoutRunningTheSlider) {
  SetCrystal(2000);
  ListAnn();
  scout().OpenSetTransperCostPopUp("m1", "0");
  ASSERT_NE(Offer(), nullptr);
  struct Case {
    const char* highest;
    const char* lowest;
    const char* number;
    float slider;
  } cases[] = {
      {"500", "1", "1 / 500", 0.1f},  // off the grid of 50: the chosen cost would be 50
      {"1000", "100", "100 / 1000", 0.05f},
      {"30", "10", "10 / 30", 1.0f},  // under one step: the end of the slider
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    scout().UpdateInitforGuildScout("3", c.highest, c.lowest);
    auto* bar = Offer()->find<eng::ui::ProgressBar>("GageBorder/Gage");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(LabelAt(Offer(), "GoodsNumber"), c.number);
    EXPECT_FLOAT_EQ(bar->value(), c.slider);
  }
  scout().UpdateInitforGuildScout("3", "500", "1");
  Offer()->find<eng::ui::ProgressBar>("GageBorder/Gage")->set_value(0.2f);
  EXPECT_EQ(LabelAt(Offer(), "GoodsNumber"), "100 / 500") << "a move redraws the chosen cost";
}

// The offer at the most: the receiver is told half of it, the text is cleaned and waits the
// scout wait before it goes out.
TEST_F(Scouting, TheOfferIsCleanedAndSentAfterItsWait) {
  SetCrystal(2000);
  ListAnn();
  scout().OpenSetTransperCostPopUp("m1", "0");
  Press(Offer(), "BtnMax");
  Press(Offer(), "BtnUse");
  ASSERT_NE(Letter(), nullptr);
  EXPECT_EQ(scout().transperCost, 1000);
  EXPECT_EQ(LabelAt(Letter(), "Label (1)"), "Ann gets 500");
  EXPECT_EQ(LabelAt(Letter(), "DiaNumb"), "x1000");
  auto* input = Letter()->find<eng::ui::InputField>("InPutText");
  input->set_value("so b#ad");
  scout().SendGuildScoutMessage(std::string("m1"));
  EXPECT_EQ(TakeBox(), "PB_TEXT_CHATTING / PB_TEXT_UNFITWORD");
  ASSERT_NE(Letter(), nullptr) << "the popup stays";
  input->set_value("Join us, please");
  const size_t from = RequestCount();
  scout().SendGuildScoutMessage(std::string("m1"));
  EXPECT_EQ(Letter(), nullptr);
  EXPECT_EQ(ScoutPopup(), nullptr);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(SentTotalpackets(from).empty());
  advance(1.2f);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"265,m1,Join us please,1000"}));
}

// A letter of 301 shows 151 to its receiver (its sender saw 150); declining still asks.
TEST_F(Scouting, ALetterShowsTheReceiversShareAndAsksBeforeAnswering) {
  ListMails({Mail("5", "Guild One", "-1", "-2")});
  letters().ShowScout("5");
  EXPECT_EQ(test_support::ReceiveDataST(game(), "220,a1#[ff0000]Join#301#Guild One#b4,"), ReplyBodyResult::completed);
  ASSERT_NE(Letter(), nullptr);
  EXPECT_EQ(LabelAt(Letter(), "DiaNumb"), "151");
  EXPECT_EQ(LabelAt(Letter(), "ToID"), "From. Guild One");
  EXPECT_EQ(LabelAt(Letter(), "InPutText"), "[[]ff0000]Join");
  EXPECT_FALSE(ShownAt(Letter(), "BtnSend"));
  const size_t from = RequestCount();
  Press(Letter(), "BtnNo");
  advance(0.3f);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive());
  EXPECT_TRUE(SentTotalpackets(from).empty()) << "nothing before the confirmation";
  eng::Object* dialog = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get();
  EXPECT_NE(test_support::ClickBindings(dialog->find("Yes")).find("text \"a1,2,b4\""), std::string::npos);
  Press(dialog, "Yes");
  advance(0.3f);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"266,a1,2,b4"}));
  EXPECT_EQ(Letter(), nullptr);

  // The letter names its guild, which need not be its mail's `fromid`: it is shown as sent.
  letters().ShowScout("5");
  EXPECT_EQ(test_support::ReceiveDataST(game(), "220,a1#Join#301#Someone#b4,"), ReplyBodyResult::completed);
  ASSERT_NE(Letter(), nullptr);
  EXPECT_EQ(LabelAt(Letter(), "ToID"), "From. Someone");
}

}  // namespace
}  // namespace guild_test
