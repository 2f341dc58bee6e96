/*
 * Exercises the yes/no confirmation dialogs from request to answer: the table of ask kinds, the
 * content and layout of a dialog, and what an answer sends to the server. Most tests ask for a
 * kind, let the short opening delay pass, inspect the dialog that appears, then answer and check
 * the recorded messages. ConfirmBuilder can replace the lookup of content rules, so a test
 * supplies the content itself and the layout step is checked apart from the real rules. The back
 * key runs through nearly all of it: an open dialog holds the key, and an answer or a cancelled
 * build must give it back. Content has to be set before asking, because the rule runs while the
 * dialog is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/util.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/record_layouts.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/items/process_button_goods_choice_part.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"
#include "ui/confirm_fixture.h"

namespace confirm_test {
namespace {

// Pins the numeric value of each kind to its place in the list. With 155 names the valid values
// run from 0 to 154, so 155 is the first value past the end and must give an empty name. A kind
// inserted in the middle would shift all later values and fail the spot checks on 56, 68 and 119.
TEST(AskTypes, TheListIsCompleteAndInOrder) {
  const auto& names = ProcessButtonConfirmPart::kAskTypeNames;
  ASSERT_EQ(names.size(), 155u);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i].value, static_cast<int32_t>(i)) << names[i].name;
  EXPECT_EQ(names.back().value, ProcessButtonConfirmPart::kLastAskType);
  EXPECT_EQ(ProcessButtonConfirmPart::AskTypeNameOf(Kind::guildout), "guildout");
  EXPECT_EQ(static_cast<int>(Kind::ItemDissolveOnemore), 68);
  EXPECT_EQ(static_cast<int>(Kind::Callofbeast), 119);
  EXPECT_EQ(ProcessButtonConfirmPart::AskTypeNameOf(static_cast<Kind>(155)), "");
  EXPECT_EQ(eng::ui::Arg(Kind::gogopvp5).describe(), "enum ProcessButton::eAskType 56");
}

// The result is cut down to a whole number, not rounded: 15 gives 10.5 and becomes 10, and 1 gives
// 0.7 and becomes 0. Exact products must survive the cut, so 10 has to give 7. A single-precision
// 0.7 is slightly too small and would turn that into 6.
TEST(AskTypes, SeventyPercentIsExact) {
  struct Case {
    double amount;
    int64_t expected;
  } cases[] = {{10, 7}, {15, 10}, {3, 2}, {20, 14}, {100, 70}, {0, 0}, {1, 0}, {1000000, 700000}};
  for (const Case& c : cases) EXPECT_EQ(SeventyPercentOf(c.amount), c.expected) << c.amount;
}

// Feeds chosen content to the layout step. The replacement rule is a static function with no
// object to reach, so its inputs live in static members that outlast a single test.
class ConfirmBuilder : public ConfirmRoad {
 protected:
  // Content that a test rule hands the layout step.
  static inline AskContent given;
  // Runs after the content is filled in and decides the rule's result, so it can cancel the build
  // or act on the dialog. When it is empty the rule answers show.
  static inline std::function<AskRuleResult(AskRuleContext&)> effect;
  // Replaces the whole content except the title: if the test gave none, the title that was already
  // in the content is kept.
  static AskRuleResult GivenRule(AskRuleContext& context, AskContent& content) {
    const std::string title = content.title;
    content = given;
    if (content.title.empty()) content.title = title;
    return effect ? effect(context) : AskRuleResult::show;
  }
  // Ignores the kind, so every kind asked for gets the same given content.
  static ProcessButtonConfirmPart::AskContentRule GivenOf(Kind /*kind*/) { return &GivenRule; }
  // Clears any earlier effect, so a test that wants one must set it after this call. The replaced
  // lookup stays in place for later requests, and calling again only swaps the content.
  void UseGiven(AskContent content) {
    given = std::move(content);
    effect = nullptr;
    PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = &GivenOf;
  }
  void TearDown() override {
    // The effect is static, so without this it would carry over into the next test.
    effect = nullptr;
    ConfirmRoad::TearDown();
  }
  eng::Object* UpgradeAllButton() {
    return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[2].get()->try_find("ItemList/ItemWindow/Select/UpgradeAll");
  }
};

// Runs the plainest kind through both answers. The body is empty, yet its label must still be
// shown, and neither answer may send anything.
TEST_F(ConfirmBuilder, KindZeroAsksPlainlyAndHoldsTheBackKeyUntilAnswered) {
  for (const char* answer : {"Yes", "No"}) {
    SCOPED_TRACE(answer);
    Mark();
    Ask(Kind::none, "");
    eng::Object* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), "SearchWindow");
    EXPECT_TRUE(dialog->active_self());
    EXPECT_EQ(Text(dialog, "Name"), "PB_TEXT_QUESTION");
    EXPECT_TRUE(Active(dialog, "Type1"));
    EXPECT_TRUE(Active(dialog, "JustLabel"));
    EXPECT_EQ(Text(dialog, "JustLabel"), "");
    EXPECT_FALSE(Active(dialog, "Type1/Slot"));
    for (const char* hidden : {"Check", "Type2", "Type3", "Type4", "Warnning"}) EXPECT_FALSE(Active(dialog, hidden)) << hidden;
    // The field and the method are checked separately because they can differ: with a message box
    // open, the field may be true while the method still reports the key as held.
    EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
    EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());

    // Silenced first, so that a playing sound afterwards can only come from the answer.
    SoundManager::Instance().ClickSound.stop();
    // Presses the button directly, because the next checks look at the moment when the dialog is
    // gone but the pause after the answer has not yet run out.
    dialog->find<eng::ui::Button>(answer)->click();
    EXPECT_TRUE(SoundManager::Instance().ClickSound.is_playing()) << "a player's answer clicks";
    EXPECT_EQ(Dialog(), nullptr) << "closed at once";
    EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey) << "until the pause is over";
    advance(0.25f);
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Packets().empty());
    // Only a No refreshes the tutorial pointer.
    EXPECT_EQ(Calls("UpdateTutorialEffect_new").size(), std::string(answer) == "No" ? 1u : 0u);
  }
}

TEST_F(ConfirmBuilder, TwoRequestsInOneFrameOpenOneDialogAndTheDroppedOneLetsGo) {
  // Logs each request that gets as far as its content rule, which shows how many dialogs were
  // really built.
  PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = &AskedRule::Of;
  AskedRule::asked.clear();
  battlefieldPVP pvp;
  pvp.readyPVPContinuity = true;
  battlefieldPVP::instance = &pvp;
  auto* upgradeAll = UpgradeAllButton()->get<eng::ui::Button>();
  // The button and the PvP flag both start in the opposite state to the one expected at the end,
  // so the final checks prove that something released them.
  upgradeAll->set_enabled(false);

  // All three requests are made before any time passes, with the same delay. The first one wins,
  // and the single log entry carries its argument, 3.
  PartOf<ProcessButtonConfirmPart>(ui()).askpopup({}, Kind::firegirl, "3", false, 0.2f);
  PartOf<ProcessButtonConfirmPart>(ui()).askpopup({}, Kind::gogopvp5, "", false, 0.2f);
  PartOf<ProcessButtonConfirmPart>(ui()).askpopup({}, Kind::ItemUpgradeAll, "", false, 0.2f);
  advance(0.3f);
  EXPECT_EQ(AskedRule::asked, (std::vector<std::string>{"6 3"}));
  ASSERT_NE(Dialog(), nullptr);
  // Each dropped request must undo what its caller had set while waiting: the PvP request clears
  // this flag, and the upgrade request enables its button again. Otherwise both would stay locked,
  // with no dialog left to answer.
  EXPECT_FALSE(pvp.readyPVPContinuity);
  EXPECT_TRUE(upgradeAll->enabled());
  // The open dialog still holds the back key; answering gives it back once.
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  Click("No");
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
}

// With the option already set, the dialog still goes through its full build, then closes itself
// with a Yes. The player pressed nothing, so there is no click sound.
TEST_F(ConfirmBuilder, AnAnsweredOptionSaysYesAtOnceWithoutTheClickSound) {
  SetNoAsk(17);
  SoundManager::Instance().ClickSound.stop();
  // Handles rather than pointers, because the dialog is already destroyed when the test looks at
  // it and a handle can still be asked whether its object is alive.
  std::vector<eng::Handle<eng::Object>> built;
  static std::vector<eng::Handle<eng::Object>>* record;
  // The rule below captures nothing, so it reaches this local list through a static pointer, which
  // is set again on every run.
  record = &built;
  PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = [](Kind kind) -> ProcessButtonConfirmPart::AskContentRule {
    (void)kind;
    // Notes the dialog and then hands over to the kind's real rule, so the content and the
    // automatic answer are the real ones.
    return [](AskRuleContext& context, AskContent& content) {
      record->push_back(context.dialog.handle());
      return AskContentRuleOf(context.asktype)(context, content);
    };
  };
  Ask(Kind::firegirl, "77");
  ASSERT_EQ(built.size(), 1u);
  EXPECT_FALSE(built[0].alive()) << "built, shown and closed at once";
  EXPECT_FALSE(SoundManager::Instance().ClickSound.is_playing());
  EXPECT_TRUE(Packets().empty()) << "the answer waits its pause";
  advance(0.25f);
  step();
  EXPECT_EQ(Packets(), (std::vector<std::string>{"18 77"}));
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  // A Yes must not schedule the tutorial update, even when it was given automatically.
  EXPECT_TRUE(Seams("delayupdatetoturlaieffect").empty());
}

// Follows the option box through a full round: drawn from the stored flags, clicked, and redrawn
// when the server's answer arrives.
TEST_F(ConfirmBuilder, TheOptionToggleShowsItsStateAndAsksTheServerToFlipIt) {
  SetupFlags() = "000";  // shorter than the option: it reads '0'
  Ask(Kind::firegirl, "77");
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Active(Dialog(), "Check"));
  EXPECT_FALSE(Active(Dialog(), "Check/CheckOn"));
  Dialog()->find<eng::ui::Button>("Check")->click();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1,18,1,"})) << "option 18 turns on";
  // The answer redraws the box from the stored flags: option 18 is character 17.
  SetupFlags() = std::string(17, '0') + "1";
  // The stored flags were changed just before this, so the reply only has to trigger the redraw.
  test_support::ReceiveDataHeader(game(), "40,True,1,18");
  EXPECT_TRUE(Active(Dialog(), "Check/CheckOn"));
  Click("No");
  // With no dialog open the answer changes nothing.
  step();
  test_support::ReceiveDataHeader(game(), "40,True,1,18");
  EXPECT_EQ(Dialog(), nullptr);

  // The PvP entry keeps its toggle hidden.
  Ask(Kind::gogopvp, "");
  EXPECT_FALSE(Active(Dialog(), "Check"));
  Click("No");
}

// Each case pairs one content with the checks for the dialog it should produce. All of them go
// through the same kind, because the given rule ignores it.
TEST_F(ConfirmBuilder, TheFourLayouts) {
  using L = AskContent::Layout;
  using S = AskContent::IconStyle;
  // The bigtype decides the decoration of an item slot. 8 and 16 are the two ends of the range
  // that shows a star, numbered bigtype minus 8: 8 gives Star0 and 16 gives Star8. 7 and 17 lie
  // just outside and show none, while 2 shows the dark overlay instead.
  m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", GDM::itemTemplate_::max, {{GDM::itemTemplate_::bigtype, "2"},
                                                                             {GDM::itemTemplate_::grade, "5"}}),
                                  GridRows::Row("2", GDM::itemTemplate_::max, {{GDM::itemTemplate_::bigtype, "8"}}),
                                  GridRows::Row("3", GDM::itemTemplate_::max, {{GDM::itemTemplate_::bigtype, "16"}}),
                                  GridRows::Row("4", GDM::itemTemplate_::max, {{GDM::itemTemplate_::bigtype, "17"}}),
                                  GridRows::Row("5", GDM::itemTemplate_::max, {{GDM::itemTemplate_::bigtype, "7"}})});
  // A goods kind the player holds none of.
  constexpr int32_t kNoGoods = 9999;
  struct Case {
    const char* name;
    AskContent content;
    std::function<void(eng::Object&)> check;
  } cases[] = {
      {"text", {.body = "Sure?"},
       [&](eng::Object& d) {
         EXPECT_TRUE(Active(&d, "JustLabel"));
         EXPECT_EQ(Text(&d, "JustLabel"), "Sure?");
         // Without an icon the body goes into JustLabel, so the description beside the slot stays
         // hidden.
         EXPECT_FALSE(Active(&d, "Type1/desc"));
         EXPECT_FALSE(Active(&d, "Type1/Slot"));
       }},
      {"plain icon", {.body = "Expand?", .icon = "Dia"},
       [&](eng::Object& d) {
         // With an icon the same body moves to the description next to the slot.
         EXPECT_EQ(Text(&d, "Type1/desc"), "Expand?");
         EXPECT_TRUE(Active(&d, "Type1/Slot/Icon"));
         EXPECT_FALSE(Active(&d, "Type1/Slot/Icon2"));
         EXPECT_EQ(d.find<eng::ui::Sprite>("Type1/Slot/Icon")->sprite_name(), "Dia");
       }},
      {"item slot, bigtype 2", {.body = "Sell?", .icon = "sword", .iconStyle = S::itemSlot, .itemId = 1},
       [&](eng::Object& d) {
         EXPECT_FALSE(Active(&d, "Type1/Slot/Icon"));
         EXPECT_TRUE(Active(&d, "Type1/Slot/Icon2"));
         EXPECT_EQ(d.find<eng::ui::Sprite>("Type1/Slot/Icon2")->sprite_name(), "sword");
         auto* back = d.find<eng::ui::Sprite>("Type1/Slot/Back");
         // The background colour comes from the item's grade, which is 5 in row 1.
         EXPECT_EQ(back->color(), Util::Getitemcolorbygrade(5));
         EXPECT_FALSE(back->gradient());
         EXPECT_TRUE(Active(&d, "Type1/Slot/Dark"));
         EXPECT_FALSE(Active(&d, "Type1/Slot/BreakStar"));
       }},
      {"item slot, bigtype 8", {.icon = "ring", .iconStyle = S::itemSlot, .itemId = 2},
       [&](eng::Object& d) {
         EXPECT_FALSE(Active(&d, "Type1/Slot/Dark"));
         EXPECT_TRUE(Active(&d, "Type1/Slot/BreakStar"));
         EXPECT_EQ(d.find<eng::ui::Sprite>("Type1/Slot/BreakStar")->sprite_name(), "11star1_Star0");
       }},
      {"item slot, bigtype 16", {.icon = "crown", .iconStyle = S::itemSlot, .itemId = 3},
       [&](eng::Object& d) {
         EXPECT_EQ(d.find<eng::ui::Sprite>("Type1/Slot/BreakStar")->sprite_name(), "11star1_Star8");
       }},
      {"item slot, bigtype 17", {.icon = "cape", .iconStyle = S::itemSlot, .itemId = 4},
       [&](eng::Object& d) { EXPECT_FALSE(Active(&d, "Type1/Slot/BreakStar")); }},
      {"item slot, bigtype 7", {.icon = "cap", .iconStyle = S::itemSlot, .itemId = 5},
       [&](eng::Object& d) { EXPECT_FALSE(Active(&d, "Type1/Slot/BreakStar")); }},
      {"price above what is owned", {.layout = L::Type2, .costGoods = kNoGoods, .cost = 1234567},
       [&](eng::Object& d) {
         EXPECT_TRUE(Active(&d, "Type2"));
         EXPECT_FALSE(Active(&d, "Type2/icon"));
         EXPECT_TRUE(Active(&d, "Type2/noneicon"));
         // Amounts are shown with a comma between thousands.
         EXPECT_EQ(Text(&d, "Type2/noneicon/need/value"), "1,234,567");
         EXPECT_EQ(Text(&d, "Type2/noneicon/current/value"), "0");
         EXPECT_EQ(d.find<eng::ui::Label>("Type2/noneicon/current/value")->color(), Util::GetPriceRed());
       }},
      {"price equal to what is owned", {.layout = L::Type2, .costGoods = kNoGoods, .cost = 0},
       [&](eng::Object& d) {
         // Needing 0 while owning 0 is enough. Red is for a price strictly above what is owned, so
         // equality must not be marked.
         EXPECT_NE(d.find<eng::ui::Label>("Type2/noneicon/current/value")->color(), Util::GetPriceRed());
       }},
      {"price with an item", {.icon = "gem", .iconStyle = S::itemSlot, .itemId = 2, .layout = L::Type2,
                              .costGoods = kNoGoods, .cost = 5},
       [&](eng::Object& d) {
         // An icon switches the price layout to the branch that has its own slot, and the branch
         // without one is hidden.
         EXPECT_TRUE(Active(&d, "Type2/icon"));
         EXPECT_FALSE(Active(&d, "Type2/noneicon"));
         EXPECT_TRUE(Active(&d, "Type2/icon/Slot2/Icon2"));
         EXPECT_EQ(Text(&d, "Type2/icon/need/value"), "5");
         // Item 2 has bigtype 8, so the star rule of the Type1 slot applies in this slot too.
         EXPECT_TRUE(Active(&d, "Type2/icon/Slot2/BreakStar"));
         EXPECT_FALSE(Active(&d, "Type1"));
       }},
      {"text only", {.body = "Type three", .layout = L::Type3},
       [&](eng::Object& d) {
         EXPECT_TRUE(Active(&d, "Type3"));
         EXPECT_EQ(Text(&d, "Type3/JustLabel"), "Type three");
         EXPECT_FALSE(Active(&d, "JustLabel"));
       }},
      {"text and price", {.body = "Pay?", .layout = L::Type4, .costGoods = kNoGoods, .cost = 1000},
       [&](eng::Object& d) {
         EXPECT_TRUE(Active(&d, "Type4/icon"));
         EXPECT_EQ(Text(&d, "Type4/JustLabel"), "Pay?");
         EXPECT_EQ(Text(&d, "Type4/icon/need/value"), "1,000");
         EXPECT_EQ(d.find<eng::ui::Label>("Type4/icon/current/value")->color(), Util::GetPriceRed());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before Ask, since the content is read while the dialog is built.
    UseGiven(c.content);
    Ask(Kind::torelation, "");
    ASSERT_NE(Dialog(), nullptr);
    c.check(*Dialog());
    Click("No");
  }
}

TEST_F(ConfirmBuilder, OnlyTheMysteryDungeonKindsUseTheirWindowAndKeepItsWarning) {
  // The content is empty for every case, so the choice of window and its warning can only come
  // from the kind.
  UseGiven({});
  struct Case {
    Kind kind;
    const char* window;
    bool warning;
  } cases[] = {{Kind::mysteryDungeonOpenStage, "MysteryYesNoPopup", true},
               {Kind::GoToMysteryDungeonShop, "MysteryYesNoPopup", true},
               {Kind::mysteryDungeonAttackOtherStage, "MysteryYesNoPopup", true},
               {Kind::dirtyFightEnter, "SearchWindow", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Ask(c.kind, "");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->name(), c.window);
    EXPECT_EQ(Active(Dialog(), "Warnning"), c.warning);
    Click("No");
  }
}

// A rule that cancels leaves no dialog behind, and the back key must be free again without any
// answer having been given.
TEST_F(ConfirmBuilder, ARuleThatCancelsGivesTheBackKeyBackAndEndsTheBuild) {
  const Kind kinds[] = {Kind::search_getgirl, Kind::sellitem, Kind::unregistitem, Kind::unregistgirlslot,
                        Kind::picnicSkillUp, Kind::sweepAdventureAll, Kind::GetPieceAllSelectAdventure};
  for (Kind kind : kinds) {
    SCOPED_TRACE(ProcessButtonConfirmPart::AskTypeNameOf(kind));
    Mark();
    // Even content asking for an answer at once is never answered.
    UseGiven({.answerAtOnce = true});
    if (kind == Kind::picnicSkillUp) {
      // This rule opens a message box and destroys the dialog itself, so the builder must cope
      // with a dialog that is already gone when the cancel comes back.
      effect = [](AskRuleContext& context) {
        PartOf<ProcessButtonMessagePart>(context.ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_SELECTMATERIALITEM", "main");
        context.dialog.destroy();
        return AskRuleResult::cancel;
      };
    } else {
      effect = [](AskRuleContext&) { return AskRuleResult::cancel; };
    }
    Ask(kind, "1,2,3");
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
    // Waits longer than the pause after an answer, so that an answer wrongly given would have been
    // sent by now.
    advance(0.3f);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Packets().empty());
    EXPECT_TRUE(Seams("delayupdatetoturlaieffect").empty());
    if (kind == Kind::picnicSkillUp) {
      EXPECT_EQ(BoxText(), "PB_TEXT_FAILED / PB_TEXT_SELECTMATERIALITEM");
      EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled()) << "the message box holds it";
      CloseBox();
    }
    // Holds for every kind, but the one with a message box gets here only after that box has been
    // closed.
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  }
}

// The goods and count given back depend on the item's kind, level and price. The popup shows the
// count as text, while the goods type is visible only in the click binding of its icon.
TEST_F(ConfirmBuilder, TheDisassemblyQuestionShowsWhatComesBack) {
  using Item = GDM::itemTemplate_;
  std::vector<std::string> rows;
  // A row with id n sits at position n minus 1, so the list has to run to 161 for the special row
  // to land at position 160.
  for (int i = 1; i <= 161; ++i) rows.push_back(GridRows::Row(std::to_string(i), Item::max, {}));
  rows[0] = GridRows::Row("1", Item::max, {{Item::bigtype, "3"}, {Item::profile_src, "ring_s"}});
  rows[1] = GridRows::Row("2", Item::max, {{Item::bigtype, "4"}, {Item::pricetype, "2"}, {Item::pricevalue, "15"}});
  rows[2] = GridRows::Row("3", Item::max, {{Item::bigtype, "6"}});
  rows[3] = GridRows::Row("4", Item::max, {{Item::bigtype, "17"}});
  rows[4] = GridRows::Row("5", Item::max, {{Item::bigtype, "4"}, {Item::pricetype, "1"}, {Item::pricevalue, "10"}});
  // Rows 160 to 162 always give two pieces back, whatever their kind.
  rows[160] = GridRows::Row("161", Item::max, {{Item::bigtype, "2"}});
  m_rows.Fill(GDM::itemTemplate, rows);
  auto& items = Player().inventory_item;
  // The inventory is keyed by the unique number, not the item id, so item 1 can be held twice at
  // different levels.
  auto add = [&](int32_t unique, int32_t id, int32_t level) {
    playerinfo::ItemRecord record{};
    record[playerinfo::ST_Inventory_items::id] = id;
    record[playerinfo::ST_Inventory_items::UniqueIndex] = unique;
    record[playerinfo::ST_Inventory_items::level] = level;
    items[unique] = record;
  };
  add(501, 1, 1);
  add(502, 1, 2);
  add(503, 2, 1);
  add(504, 3, 1);
  add(505, 4, 1);
  add(506, 5, 1);
  add(507, 161, 1);
  // Items 501 and 502 are the same item, but level 2 gives goods 36 instead of 197. Bigtype 4
  // returns seventy percent of the price in its own goods: 503 costs 15 of goods 2, and 10.5 is
  // cut to 10, while 506 costs 10 of goods 1 and gives 7. Item 507 gives two pieces because its id
  // is 161.
  struct Case {
    const char* item;
    const char* goods;
    const char* count;
  } cases[] = {{"501", "197", "1"}, {"502", "36", "1"}, {"503", "2", "10"}, {"504", "197", "1"},
               {"505", "274", "1"}, {"506", "1", "7"}, {"507", "197", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Mark();
    Ask(Kind::ItemDissolveOnemore, c.item);
    EXPECT_EQ(Dialog(), nullptr) << "the question lives in its own slot";
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).askitemdisassemblepopupobj.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->active_self());
    EXPECT_EQ(Text(popup, "ItemAfter/ItemCount"), c.count);
    EXPECT_EQ(Text(popup, "BgTopTitle/ResultMessage"), "PB_TEXT_ITEMDISASSEMBLE");
    EXPECT_EQ(Text(popup, "BtnReturnYES/ReturnPoint"), "PB_TEXT_YES");
    EXPECT_EQ(Text(popup, "WarningText2"), "PB_TEXT_DISASSEMBLEDITEMNEVERRESTORE");
    EXPECT_EQ(test_support::ClickBindings(popup->find("ItemAfter")),
              std::string("opengoodsdetailpopup(text \"") + c.goods + "\")");
    EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
    // Answering No empties the popup's own slot and frees the back key, so the next case starts
    // without a popup.
    Click("BtnReturnNo", popup);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askitemdisassemblepopupobj.get(), nullptr);
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  }
}

// The first Yes sets the sending flag, and no reply arrives in this test to clear it. The item is
// therefore still in the inventory and can be asked about again, but the second Yes sends nothing.
TEST_F(ConfirmBuilder, TheDisassemblyAnswerSendsOnceWhileTheGuardHolds) {
  using Item = GDM::itemTemplate_;
  m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", Item::max, {{Item::bigtype, "3"}})});
  playerinfo::ItemRecord record{};
  record[playerinfo::ST_Inventory_items::id] = 1;
  Player().inventory_item[700] = record;
  SoundManager::Instance().ClickSound.stop();
  for (int i = 0; i < 2; ++i) {
    Ask(Kind::ItemDissolveOnemore, "700");
    Click("BtnReturnYES", PartOf<ProcessButtonScreensPart>(ui()).askitemdisassemblepopupobj.get());
    EXPECT_FALSE(SoundManager::Instance().ClickSound.is_playing()) << "its answers carry no click";
  }
  EXPECT_EQ(Sent(), (std::vector<std::string>{"58,700,,"}));
  EXPECT_TRUE(PartOf<ProcessButtonItemDissolvePart>(ui()).sendingItemDissolve);
}

TEST_F(ConfirmBuilder, TheBeastWarningIsPlainAndAnswersWithoutAClick) {
  // This kind is opened through a separate entry point and has its own window and button names.
  // The advance that follows is slightly longer than the 0.2 second delay.
  PartOf<ProcessButtonConfirmPart>(ui()).askpopupnew({}, Kind::Callofbeast, "", 0.2f);
  advance(0.25f);
  eng::Object* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->name(), "SpecailItemwarningPopUp");
  EXPECT_EQ(Text(dialog, "Name"), "SVR_TEXT_TITLE_CALLOFBEAST");
  EXPECT_TRUE(Active(dialog, "JustLabel"));
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  // Set only after the dialog is open, so the 316 in the sent message shows that the goods type is
  // read when the player answers, not when the question is built.
  PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype = 316;
  SoundManager::Instance().ClickSound.stop();
  Click("BtnYes");
  EXPECT_FALSE(SoundManager::Instance().ClickSound.is_playing());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"25,316,2,"}));
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
}

}  // namespace
}  // namespace confirm_test
