/*
 * Drives the reward widgets on a simulated game stage and checks what ends up on screen: atlas and
 * sprite names, label texts, active flags and click bindings. The fixture loads small rows into
 * the shared data tables and the text table, then each test calls a method on a game or UI part
 * and reads the result back from the object tree. Tests of things that live over time advance the
 * stage frame by frame and keep handles, because a raw pointer can't tell whether its object is
 * gone. The detail popups share one slot, dailypackageitempopupobj, so a test that opens several
 * must close or destroy one before asking for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using UI = ProcessButtonCorePart::UI_STATE;
using test_support::ClickBindings;
using test_support::GridRows;

// Gives every test the same texts and table rows, so expected strings such as "Money" or
// "guild_frame" can be traced to SetUp unless the test loads its own.
class RewardIcons : public GameStageFixture {
 protected:
  void SetUp() override {
    // The base stage has to exist first, since the next line already uses world().
    GameStageFixture::SetUp();
    // The clock is pinned to a fixed moment, so nothing that reads it depends on the day the tests
    // run. FromCivil counts in seconds here and the clock wants microseconds, hence the
    // multiplication.
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(
        devicetime::FromCivil(2026, 12, 16, 10, 0) * eng::k_micros_per_second, true));
    Texts({{"GOODS_NAME_1", "Money"}, {"GOODS_NAME_3", "Ticket"}, {"GM_VAL", "G"}, {"ITEM_NAME_3", "Sword"},
           {"GIRL_NAME_2", "Mina"}, {"EMBLEM_1", "Champion"}, {"BG_1", "Beach"}, {"COSTUME_1", "Maid"},
           {"ACC_1", "Ring"}, {"ILLUST_1", "Sunset"}});
    using E = GDM::ExpireEmblem_;
    // Columns are given by enum index and the enum's Max sets the row width, so a column that
    // isn't listed has no value of its own. The same pattern serves the tables below.
    m_rows.Fill(GDM::emblemexpire, {GridRows::Row("1", E::Max, {{E::icon, "emblem_1"}, {E::name_key, "EMBLEM_1"}})});
    using B = GDM::Expirebackground_;
    m_rows.Fill(GDM::Expirebackground, {GridRows::Row("1", B::Max, {{B::icon, "bg_1"}, {B::name_key, "BG_1"}})});
    using C = GDM::GirlCostume_;
    m_rows.Fill(GDM::GirlCostume, {GridRows::Row("1", C::Max, {{C::icon, "costume_1"}, {C::name_key, "COSTUME_1"}})});
    using A = GDM::AccessoryTemplate_;
    m_rows.Fill(GDM::AccessoryTemplate, {GridRows::Row("1", A::Max, {{A::icon, "acc_1"}, {A::name_key, "ACC_1"}})});
    using I = GDM::illustrationTemplate_;
    m_rows.Fill(GDM::illustrationTemplate,
                {GridRows::Row("1", I::Max, {{I::profile_src, "illust_1"}, {I::name_key, "ILLUST_1"}})});
    using G = GDM::GuildEmblem_;
    // Two rows with different images let a test tell which id was looked up: id 2 must give
    // "guild_frame", and the pair "1&2" must use both.
    m_rows.Fill(GDM::Guildemblem, {GridRows::Row("1", G::max, {{G::image, "guild_bg"}}),
                                   GridRows::Row("2", G::max, {{G::image, "guild_frame"}})});
  }
  // Adds or overwrites entries and leaves other keys alone, so a test can call it again on top of
  // SetUp's texts. All four entries of a key get the same text, so the result doesn't depend on
  // which one is read.
  void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& [key, text] : texts) {
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
  }
  // A reward slot: an icon with a button, a name, an amount label and a "Count" badge.
  struct Slot {
    eng::Object* icon;
    eng::Object* name;
    eng::Object* label;
    // The root that owns the other three, and also the "Count" badge, which has to be looked up by
    // name.
    eng::Object* slot;
  };
  // Fills the widgets with marker values, "old" for the atlas and "x" for the amount and badge
  // texts. If a marker is still there after a call, the code did not write to that widget. The
  // badge also starts inactive.
  Slot NewSlot() {
    eng::Object& root = world().create("Slot");
    eng::Object& icon = root.create_child("Icon");
    icon.add<eng::ui::Sprite>().set_atlas("old");
    icon.add<eng::ui::Button>();
    eng::Object& name = root.create_child("Name");
    name.add<eng::ui::Label>();
    eng::Object& label = root.create_child("Amount");
    label.add<eng::ui::Label>().set_text("x");
    eng::Object& count = root.create_child("Count");
    count.add<eng::ui::Label>().set_text("x");
    count.set_active(false);
    return {&icon, &name, &label, &root};
  }
  // Returns "(none)" for a null object or one without a Label, so a missing widget fails a
  // comparison with a readable text and isn't mistaken for an empty label.
  static std::string LabelOf(const eng::Object* obj) {
    const auto* label = obj != nullptr ? obj->get<eng::ui::Label>() : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  // Dereferences without a check: the object must exist and carry a Sprite, otherwise the test
  // crashes instead of failing.
  static const eng::ui::Sprite& SpriteOf(const eng::Object* obj) { return *obj->get<eng::ui::Sprite>(); }

  // A test may call Fill again on a table that SetUp has filled when it needs other columns or
  // more rows.
  GridRows m_rows;
};

// Goods kind and value -> atlas, sprite, name, amount texts and the detail click.
TEST_F(RewardIcons, EachKindDrawsItsIconNameAmountAndClick) {
  struct Case {
    const char* kind;
    const char* value;
    UI state;
    // nameAdd puts the amount after the name, as in "Money 5000G". labelAdd puts the unit from
    // GM_VAL after the amount label, which the cases expect for kind 3 ("5000G") but not for kind
    // 1 ("5000").
    bool nameAdd, labelAdd;
    const char* atlas;
    const char* sprite;
    const char* name;
    const char* label;  // the amount label as shown, "-" when hidden
    const char* count;  // the badge's text, "x" when left as it was
    const char* click;
  };
  // For kinds 1 and 3 the value is an amount and is shown as one. For the other kinds here it is
  // an id: it picks the sprite and the name, goes into the click, and the amount label is hidden.
  // Kind 21 with value 3 gives "item_3_s", "Sword" and OpenItemDetailPopup("3"). In the
  // AdminPackage case the girl click turns into ClickGirlDetail, which carries the state as its
  // number, 86, and the package text, so renumbering UI_STATE changes that expected string.
  const Case cases[] = {
      {"1", "5000", UI::none, true, false, "main", "goods_1", "Money 5000G", "5000", "5000",
       "opengoodsdetailpopup(text \"1\")"},
      {"1", "5000", UI::none, false, true, "main", "goods_1", "Money", "5000", "5000",
       "opengoodsdetailpopup(text \"1\")"},
      {"3", "5000", UI::none, false, true, "main", "goods_3", "Ticket", "5000G", "5000",
       "opengoodsdetailpopup(text \"3\")"},
      {"3", "1", UI::none, false, false, "main", "goods_3", "Ticket", "1", "x", "opengoodsdetailpopup(text \"3\")"},
      {"21", "3", UI::none, false, false, "item", "item_3_s", "Sword", "-", "x", "OpenItemDetailPopup(text \"3\")"},
      {"23", "2", UI::none, false, false, "girlatlas", "Girl2", "Mina", "-", "x", "openGirlDetailpopup(text \"2\")"},
      {"23", "2", UI::AdminPackage, false, false, "girlatlas", "Girl2", "Mina", "-", "x",
       "ClickGirlDetail(int32 2, int32 0, enum ProcessButton::UI_STATE 86, text \"\", text \"pkg\")"},
      {"213", "1", UI::none, false, false, "uiiconillust", "illust_1", "Sunset", "-", "x", ""},
      {"220", "2", UI::none, false, false, "uiguildemblem", "guild_frame", "", "-", "x",
       "OpenGuildEmblemDetailPopup(text \"2\")"},
      {"237", "1", UI::none, false, false, "uititleemblem", "emblem_1", "Champion", "-", "x",
       "openemblemdetailpopup(text \"1\")"},
      {"239", "1", UI::none, false, false, "uibackground", "bg_1", "Beach", "-", "x",
       "openBackGrounddetailpopup(text \"1\")"},
      {"243", "1", UI::none, false, false, "uicostume", "costume_1", "Maid", "-", "x",
       "openCostumedetailpopup(text \"1\")"},
      {"322", "1", UI::none, false, false, "uiaccessory", "acc_1", "Ring", "-", "x",
       "OpenAccessoryDetailPopup(text \"1\")"},
  };
  for (const Case& c : cases) {
    // A fresh slot for each case keeps the markers intact; a reused one would still show the
    // previous case's texts and click.
    const Slot s = NewSlot();
    // The icon is passed twice, first as the sprite to draw and then as the object that receives
    // the click. "pkg" goes in for every case but is expected only in the AdminPackage click.
    PartOf<GameManagerRewardPart>(game()).GetTypeReward(c.kind, c.value, s.icon, s.name, s.icon, s.label, c.state,
                                                        "pkg", s.slot, c.nameAdd, c.labelAdd);
    const std::string what = std::string(c.kind) + "_" + c.value;
    EXPECT_EQ(SpriteOf(s.icon).atlas(), c.atlas) << what;
    EXPECT_EQ(SpriteOf(s.icon).sprite_name(), c.sprite) << what;
    EXPECT_EQ(LabelOf(s.name), c.name) << what;
    // A hidden label is reported as "-" whatever text it holds, so the leftover text of a hidden
    // label is not checked.
    EXPECT_EQ(s.label->active_self() ? LabelOf(s.label) : "-", c.label) << what;
    // Only the badge's text is compared, not whether it is active.
    EXPECT_EQ(LabelOf(s.slot->find("Count")), c.count) << what;
    EXPECT_EQ(ClickBindings(s.icon), c.click) << what;
  }
}

// Covers callers that have a single label: the label is shown and takes the item's name, where the
// same reward with a separate name object hides it.
TEST_F(RewardIcons, WithoutANameObjectTheLabelCarriesTheName) {
  const Slot s = NewSlot();
  PartOf<GameManagerRewardPart>(game()).GetTypeReward("21", "3", s.icon, nullptr, nullptr, s.label, UI::none, "",
                                                      nullptr, false, false);
  EXPECT_TRUE(s.label->active_self());
  EXPECT_EQ(LabelOf(s.label), "Sword");
  // A kind that is not a number draws nothing.
  const Slot bad = NewSlot();
  // The marker atlas must survive, which shows that the call leaves the icon alone when the kind
  // can't be read as a number.
  PartOf<GameManagerRewardPart>(game()).GetTypeReward("x1", "3", bad.icon, bad.name, nullptr, nullptr, UI::none, "",
                                                      nullptr, false, false);
  EXPECT_EQ(SpriteOf(bad.icon).atlas(), "old");
}

// This variant writes the sprite name but not the atlas, so the icon's existing atlas has to
// contain the goods sprites already. For a girl it binds the detail click and leaves the amount
// label as it was.
TEST_F(RewardIcons, OnlyGoodsNameKeepsTheGoodsAtlas) {
  const Slot s = NewSlot();
  PartOf<GameManagerRewardPart>(game()).GetTypeRewardOnlyGoodsName("1", "700", s.icon, s.name, s.icon, s.label);
  EXPECT_EQ(SpriteOf(s.icon).atlas(), "old");
  EXPECT_EQ(SpriteOf(s.icon).sprite_name(), "goods_1");
  EXPECT_EQ(LabelOf(s.label), "700");
  const Slot girl = NewSlot();
  PartOf<GameManagerRewardPart>(game()).GetTypeRewardOnlyGoodsName("23", "2", girl.icon, girl.name, girl.icon,
                                                                   girl.label);
  EXPECT_EQ(ClickBindings(girl.icon), "openGirlDetailpopup(text \"2\")");
  EXPECT_EQ(LabelOf(girl.label), "x");
}

TEST_F(RewardIcons, ReactionRewardNamesGoodsByTheirAmount) {
  struct Case {
    const char* kind;
    const char* value;
    // Chooses what the name label shows for goods: false gives the amount with separators,
    // "1,200", and true gives the goods name, "Money".
    bool goodsName;
    UI state;
    const char* sprite;
    const char* name;
    const char* click;
  };
  // An empty kind draws the "CubeRandomItem" sprite with an empty name and still gets a goods
  // click with an empty id. Kinds 23 and 24 both lead to the girl with that id. The ChaosCube
  // click has four arguments, one fewer than the AdminPackage click, as no package text is passed
  // to this method.
  const Case cases[] = {
      {"1", "1200", false, UI::none, "goods_1", "1,200", "opengoodsdetailpopup(text \"1\")"},
      {"1", "1200", true, UI::none, "goods_1", "Money", "opengoodsdetailpopup(text \"1\")"},
      {"", "", false, UI::none, "CubeRandomItem", "", "opengoodsdetailpopup(text \"\")"},
      {"24", "2", false, UI::none, "Girl2", "Mina", "openGirlDetailpopup(text \"2\")"},
      {"23", "2", false, UI::ChaosCube, "Girl2", "Mina",
       "ClickGirlDetail(int32 2, int32 0, enum ProcessButton::UI_STATE 71, text \"\")"},
  };
  for (const Case& c : cases) {
    const Slot s = NewSlot();
    PartOf<GameManagerRewardPart>(game()).SetSpriteAndNameForReactionReward(c.kind, c.value, s.icon, s.name, s.icon,
                                                                            c.goodsName, c.state);
    EXPECT_EQ(SpriteOf(s.icon).sprite_name(), c.sprite) << c.kind;
    EXPECT_EQ(LabelOf(s.name), c.name) << c.kind;
    EXPECT_EQ(ClickBindings(s.icon), c.click) << c.kind;
  }
}

// In these results K counts ten thousands, not thousands. With option 1, 24000 is 2.4 and shows
// "2K", 25000 is 2.5 and goes up to "3K", and 12345678 is 1234.5678 and shows "1,235K". Option 0
// keeps a decimal, so 25000 gives "2.5K", and option 2 returns the number as it came. Exactly
// 10000 stays as it is with option 1, and so do text that isn't a number and values below ten
// thousand.
TEST_F(RewardIcons, ChangeNumUIViewRoundsTenThousands) {
  struct Case {
    const char* number;
    int32_t option;
    const char* shown;
  } cases[] = {{"10000", 1, "10000"}, {"24000", 1, "2K"},    {"25000", 1, "3K"}, {"12345678", 1, "1,235K"},
               {"25000", 0, "2.5K"},  {"25000", 2, "25000"}, {"abc", 1, "abc"},  {"9999.5", 0, "9999.5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameManagerRewardPart::ChangeNumUIVIew(c.number, c.option), c.shown) << c.number << " " << c.option;
  }
}

// The id string lists the layers in the order background, frame, symbol, joined by "&". A single
// id is not enough and switches the whole emblem off. With two ids the emblem comes back on and
// the symbol layer keeps the sprite it had.
TEST_F(RewardIcons, GuildEmblemLayers) {
  eng::Object& emblem = world().create("Emblem");
  for (const char* layer : {"EmblemBG", "EmblemFrame", "EmblemSymbol"}) {
    // The "none" marker shows later which layers were written.
    emblem.create_child(layer).add<eng::ui::Sprite>().set_sprite_name("none");
  }
  GameManagerRewardPart::SetGuildEmlbem("1", &emblem);
  EXPECT_FALSE(emblem.active_self());
  GameManagerRewardPart::SetGuildEmlbem("1&2", &emblem);
  EXPECT_TRUE(emblem.active_self());
  EXPECT_EQ(SpriteOf(emblem.find("EmblemBG")).sprite_name(), "guild_bg");
  EXPECT_EQ(SpriteOf(emblem.find("EmblemFrame")).sprite_name(), "guild_frame");
  EXPECT_EQ(SpriteOf(emblem.find("EmblemSymbol")).sprite_name(), "none");
}

// Fly-ins: the tag's form by goods kind, and the order in which they go.
TEST_F(RewardIcons, FlyInsShowTheirRewardAndGoOneAFrameInOrder) {
  using G = GDM::goodstype_;
  // Blank rows fill the gap so that goods 21 sits at index 20, one below its id, just as goods 1
  // sits at index 0.
  std::vector<std::string> goods(21, GridRows::Row("", G::max, {}));
  goods[0] = GridRows::Row("1", G::max, {{G::goodsid, "1"}, {G::icon, "goods_1"}});
  goods[20] = GridRows::Row("21", G::max, {{G::goodsid, "21"}, {G::icon, "item"}});
  m_rows.Fill(GDM::goodstype, goods);
  eng::Object& target = world().create("Target");
  struct Case {
    int32_t kind;
    int64_t value;
    // Only a positive value gets the "+ " prefix; zero and negative values are shown plainly.
    const char* label;
  } cases[] = {{1, 0, "0"}, {1, -5, "-5"}, {1, 3, "+ 3"}};
  for (const Case& c : cases) {
    PartOf<ProcessButtonDetailPart>(ui()).reactionreward(&target, c.kind, c.value, false);
    // Each call adds its tag as the last child of the target, so this picks the one just made.
    eng::Object* tag = target.child(target.child_count() - 1);
    EXPECT_EQ(LabelOf(tag->find("Label")), c.label) << c.value;
    EXPECT_EQ(SpriteOf(tag->find("Sprite")).sprite_name(), "goods_1");
  }
  // For an item the value is an id: the small label gives way to the item sprite, and the big
  // label names it. The three goods tags before it are children 0 to 2, so this one is child 3.
  PartOf<ProcessButtonDetailPart>(ui()).reactionreward(&target, 21, 3, false);
  eng::Object* item = target.child(3);
  EXPECT_FALSE(item->find("Label")->active_self());
  EXPECT_TRUE(item->find("item")->active_self());
  EXPECT_EQ(SpriteOf(item->find("item")).sprite_name(), "item_3_s");
  EXPECT_EQ(LabelOf(item->find("BigLabel")), "Sword");
  // A null target must not be queued: three goods and one item make the four entries expected
  // next.
  PartOf<ProcessButtonDetailPart>(ui()).reactionreward(nullptr, 1, 3, false);
  ASSERT_EQ(PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list.size(), 4u);

  // None goes before half a second; then one a frame.
  advance(0.4f);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list.size(), 4u);
  // This brings the total to 0.6 seconds, past the half-second wait.
  advance(0.2f);
  std::vector<size_t> left;
  // The size is noted before each step. The limit of four turns keeps the test from hanging if the
  // queue stops draining; the check after the loop then fails.
  for (int i = 0; i < 4 && !PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list.empty(); ++i) {
    left.push_back(PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list.size());
    step();
  }
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui()).reaction_reward_list.empty());
  // Some tags may have left during the advance above, so fewer than four sizes can be recorded.
  EXPECT_LE(left.size(), 4u);
  // Neighbouring sizes must differ by exactly one, which rules out two tags leaving in one frame
  // as well as a frame in which none leaves.
  for (size_t i = 1; i < left.size(); ++i) EXPECT_EQ(left[i], left[i - 1] - 1);
}

// The caller passes kind 1, but the row found for it has goodsid 51. The event atlas is expected,
// so the choice follows the goodsid stored in the row and not the kind passed in.
TEST_F(RewardIcons, RankingEventItemsFlyInWithTheEventsIcon) {
  m_rows.Fill(GDM::goodstype,
              {GridRows::Row("1", GDM::goodstype_::max, {{GDM::goodstype_::goodsid, "51"}, {GDM::goodstype_::icon, "x"}})});
  eng::Object& target = world().create("Target");
  PartOf<ProcessButtonDetailPart>(ui()).reactionreward(&target, 1, 1200, false);
  ASSERT_EQ(target.child_count(), 1u);
  EXPECT_EQ(SpriteOf(target.child(0)->find("Sprite")).atlas(), "uieventitem");
  EXPECT_EQ(LabelOf(target.child(0)->find("Label")), "+ 1,200");
}

TEST_F(RewardIcons, TheRewardListShowsEachRewardAndClosesWithItsButton) {
  // An empty reward string opens no window, even when a title is given.
  PartOf<ProcessButtonPopupPart>(ui()).OpenPopupRewardAll("", "T");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive());
  // Rewards are written as kind_value and joined by "&", so this is 5000 of goods 1 and item 3.
  // The empty title is replaced by "reward".
  PartOf<ProcessButtonPopupPart>(ui()).OpenPopupRewardAll("1_5000&21_3", "");
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LabelOf(window->find("Desc")), "reward");
  eng::Object* grid = window->find("RewardScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(SpriteOf(grid->child(0)->find("Sprite3")).sprite_name(), "goods_1");
  // The same label shows an amount for goods and the name for an item.
  EXPECT_EQ(LabelOf(grid->child(0)->find("needlevel")), "5,000");
  EXPECT_EQ(LabelOf(grid->child(1)->find("needlevel")), "Sword");

  // A second list replaces the first; a title from the reply keeps its brackets as text.
  const eng::Handle<eng::Object> first = window->handle();
  PartOf<ProcessButtonPopupPart>(ui()).OpenPopupRewardAll("1_5", "[ff0000]Bob");
  step();
  EXPECT_FALSE(first.alive());
  window = PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LabelOf(window->find("Desc")), ui::EscapeMarkup("[ff0000]Bob"));
  // Set to false by hand, so that finding it true at the end proves that closing the window
  // switched the back key on again.
  PartOf<GameManagerBackKeyPart>(game()).EnableBackKey = false;
  const eng::Handle<eng::Object> second = window->handle();
  window->find<eng::ui::Button>("Button")->click();
  step();
  EXPECT_FALSE(second.alive());
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
}

// Adds nothing to the base fixture; it inherits the same SetUp and groups the popup tests under
// their own name.
class DetailPopups : public RewardIcons {};

TEST_F(DetailPopups, OneAtATimeAndClosedByItsButton) {
  PartOf<ProcessButtonDetailPart>(ui()).opengoodsdetailpopup("1");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LabelOf(popup->find("Container/desc/Label")), "Money");
  EXPECT_EQ(SpriteOf(popup->find("Container/itemslot")).sprite_name(), "goods_1");
  EXPECT_FALSE(popup->find("Container/BtnGotoCube")->active_self());
  // A request made while a popup is open is ignored: the slot still holds the same object. After
  // the close button has been clicked and a frame has run, the same request opens the item.
  PartOf<ProcessButtonDetailPart>(ui()).OpenItemDetailPopup("3");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get(), popup);
  EXPECT_EQ(ClickBindings(popup->find("Container/BackClose")), "deletepopupobj(object)");
  const eng::Handle<eng::Object> shown = popup->handle();
  popup->find<eng::ui::Button>("Container/BackClose")->click();
  step();
  EXPECT_FALSE(shown.alive());
  PartOf<ProcessButtonDetailPart>(ui()).OpenItemDetailPopup("3");
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.alive());
  EXPECT_EQ(LabelOf(PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get()->find("Container/desc/Label")), "Sword");
}

// With an empty id the goods, emblem, background and costume popups must leave the shared slot
// empty.
TEST_F(DetailPopups, EmptyIdsOpenNothing) {
  PartOf<ProcessButtonDetailPart>(ui()).opengoodsdetailpopup("");
  PartOf<ProcessButtonDetailPart>(ui()).openemblemdetailpopup("");
  PartOf<ProcessButtonDetailPart>(ui()).openBackGrounddetailpopup("");
  PartOf<ProcessButtonDetailPart>(ui()).openCostumedetailpopup("");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.alive());
}

TEST_F(DetailPopups, ItemsShowStatsPassivesAndBreakStars) {
  using C = GDM::itemTemplate_;
  using S = GDM::girlskilltemplate_;
  Texts({{"PB_TEXT_RICH", "R"}, {"PB_TEXT_MANNER", "M"}, {"PB_TEXT_SEXY", "S"}, {"P1", "Swift"}, {"P2", "Tough"},
         {"UI_ItemInfo_Title", "Item"}, {"ITEM_X", "[ff0000]Evil"}});
  // The passive's number is upgradevalue plus upgradeaddvalue. For addtype 1 it is in hundredths
  // of a percent: 1000 + 200 = 1200 gives "+12%". For addtype 2 it is shown as it is: 300 + 0
  // gives "+300".
  m_rows.Fill(GDM::girlskilltemplate,
              {GridRows::Row("1", S::max, {{S::upgradevalue, "1000"}, {S::upgradeaddvalue, "200"}, {S::addtype, "1"}}),
               GridRows::Row("2", S::max, {{S::upgradevalue, "300"}, {S::upgradeaddvalue, "0"}, {S::addtype, "2"}})});
  // The items differ only in id and bigtype, so any difference in the star comes from bigtype. The
  // shared name contains colour markup, which must appear as plain text in the popup.
  auto item = [](const char* id, const char* bigtype) {
    return GridRows::Row(id, C::max,
                         {{C::bigtype, bigtype}, {C::name_key, "ITEM_X"}, {C::rich, "10"}, {C::richrate, "5"},
                          {C::manner, "20"}, {C::mannerrate, "6"}, {C::sexy, "30"}, {C::sexyrate, "7"},
                          {C::passiveName, "P1"}, {C::addSkillIndex, "1"}, {C::passiveName2, "P2"},
                          {C::addSkillIndex2, "2"}, {C::profile_src, "pic"}});
  };
  m_rows.Fill(GDM::itemTemplate, {item("1", "8"), item("2", "16"), item("3", "7"), item("4", "17")});
  using Chaos = GDM::ChaosGroup_;
  // Item 2 is the one test item named in a makelink, and the one that is expected to show the cube
  // button.
  m_rows.Fill(GDM::ChaosGroupTemplate, {GridRows::Row("1", Chaos::Max, {{Chaos::type, "3"}, {Chaos::makelink, "9"}}),
                                        GridRows::Row("2", Chaos::Max, {{Chaos::type, "1"}, {Chaos::makelink, "2"}})});
  struct Case {
    const char* id;
    const char* star;  // "-" hidden
    // The star number is bigtype minus 8: 8 gives Star0 and 16 gives Star8. Types 7 and 17 lie
    // just outside that range and hide the star.
    bool cube;
  } cases[] = {{"1", "11star1_Star0", false}, {"2", "11star1_Star8", true}, {"3", "-", false}, {"4", "-", false}};
  for (const Case& c : cases) {
    PartOf<ProcessButtonDetailPart>(ui()).OpenItemDetailPopup(c.id);
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
    ASSERT_NE(popup, nullptr);
    eng::Object* star = popup->find("Container/itemslot_item/BreakStar");
    EXPECT_EQ(star->active_self() ? SpriteOf(star).sprite_name() : "-", c.star) << c.id;
    EXPECT_EQ(popup->find("Container/BtnGotoCube")->active_self(), c.cube) << c.id;
    if (c.cube) {
      EXPECT_EQ(ClickBindings(popup->find("Container/BtnGotoCube")), "GoToChaosChaosCube(int32 2, int32 1)");
    }
    EXPECT_EQ(LabelOf(popup->find("Container/Label")), "Item");
    EXPECT_EQ(LabelOf(popup->find("Container/desc/Label")), ui::EscapeMarkup("[ff0000]Evil"));
    EXPECT_EQ(LabelOf(popup->find("Container/desc1")), "R10    ( 5% )\nM20    ( 6% )\nS30    ( 7% )");
    // Here the colour tags are the popup's own and stay unescaped, unlike the ones in the item's
    // name. Each passive ends with a line break, the last one too.
    EXPECT_EQ(LabelOf(popup->find("Container/Passive")), "[BDFF84]Swift   +12%[-]\n[BDFF84]Tough   +300[-]\n");
    // Without this the next turn's request would be ignored, because a popup would still be open,
    // and the checks would read the previous item.
    popup->destroy();
  }
}

// A stat above zero takes its caption from the COLOR text and a zero stat from the plain one, so
// manner 12 reads "M*12" and rich 0 reads "r0". With sameTextureGirlID at 0 the portrait uses the
// girl's own id, "Girl1". The name comes from the row's name_key, which is why girl 1 is called
// "Mina" here.
TEST_F(DetailPopups, GirlsShowColouredStatsAndTheirPortrait) {
  using G = GDM::somegirlTemplate_;
  Texts({{"PB_TEXT_RICH", "r"}, {"PB_TEXT_RICHCOLOR", "R*"}, {"PB_TEXT_MANNER", "m"}, {"PB_TEXT_MANNERCOLOR", "M*"},
         {"PB_TEXT_SEXY", "s"}, {"PB_TEXT_SEXYCOLOR", "S*"}, {"PB_TEXT_GIRLFRIENDINFO", "Girl"}});
  m_rows.Fill(GDM::somegirlTemplate,
              {GridRows::Row("1", G::max, {{G::name_key, "GIRL_NAME_2"}, {G::rich, "0"}, {G::manner, "12"},
                                           {G::sexy, "0"}, {G::sameTextureGirlID, "0"}})});
  PartOf<ProcessButtonDetailPart>(ui()).openGirlDetailpopup("1");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LabelOf(popup->find("Container/Label")), "Girl");
  EXPECT_EQ(LabelOf(popup->find("Container/desc1")), "r0\nM*12\ns0");
  EXPECT_EQ(LabelOf(popup->find("Container/desc/Label")), "Mina");
  EXPECT_TRUE(popup->find("Container/itemslotGirl")->active_self());
  EXPECT_EQ(SpriteOf(popup->find("Container/itemslotGirl")).sprite_name(), "Girl1");
}

TEST_F(DetailPopups, EmblemsBackgroundsAndCostumes) {
  Texts({{"PB_TEXT_DAY1", "d"}, {"BG_DESC", "sunny"}, {"SKILL_DESC", " power"}});
  using B = GDM::Expirebackground_;
  // The lifetime is shown in whole days of 24 with the remainder dropped: 47 gives "1d" and 48
  // gives "2d". Row 3 has no expireTime, so its BgBuffStat panel is hidden.
  m_rows.Fill(GDM::Expirebackground,
              {GridRows::Row("1", B::Max, {{B::name_key, "BG_1"}, {B::fullfile, "beach"}, {B::expireTime, "47"},
                                           {B::desc, "BG_DESC"}}),
               GridRows::Row("2", B::Max, {{B::name_key, "BG_1"}, {B::expireTime, "48"}}),
               GridRows::Row("3", B::Max, {{B::name_key, "BG_1"}})});
  struct Bg {
    const char* id;
    const char* date;  // "-" hidden
  } bgs[] = {{"1", "1d"}, {"2", "2d"}, {"3", "-"}};
  for (const Bg& b : bgs) {
    PartOf<ProcessButtonDetailPart>(ui()).openBackGrounddetailpopup(b.id);
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->find("BgBuffStat")->active_self() ? LabelOf(popup->find("BgBuffStat/Date")) : "-", b.date);
    EXPECT_EQ(LabelOf(popup->find("ObjBackgroundTitle/BackgroundName")), "Beach");
    popup->destroy();
  }
  // Opened once more because row 1 is the only one with a picture and a description. The texture
  // name is the fullfile value behind the "LobbyBackground/" prefix.
  PartOf<ProcessButtonDetailPart>(ui()).openBackGrounddetailpopup("1");
  eng::Object* bg = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
  EXPECT_EQ(bg->find<eng::ui::Texture>("ObjBackground/BackgroundTexture")->texture_name(), "LobbyBackground/beach");
  EXPECT_EQ(LabelOf(bg->find("Expain")), "sunny");
  bg->destroy();

  using C = GDM::GirlCostume_;
  using S = GDM::girlskilltemplate_;
  // Padding again, so that skill 35 sits at index 34, one below its id.
  std::vector<std::string> skills(35, GridRows::Row("", S::max, {}));
  skills[0] = GridRows::Row("1", S::max, {{S::upgradevalue, "1000"}, {S::upgradeaddvalue, "200"}, {S::addtype, "1"},
                                          {S::desc_key, "SKILL_DESC"}});
  skills[1] = GridRows::Row("2", S::max, {{S::upgradevalue, "300"}, {S::addtype, "2"}, {S::desc_key, "SKILL_DESC"}});
  // Holds the same values as skill 2, so the different text expected for costume 3 can only come
  // from the skill's id.
  skills[34] = GridRows::Row("35", S::max, {{S::upgradevalue, "300"}, {S::addtype, "2"}, {S::desc_key, "SKILL_DESC"}});
  m_rows.Fill(GDM::girlskilltemplate, skills);
  m_rows.Fill(GDM::GirlCostume,
              {GridRows::Row("1", C::Max, {{C::name_key, "COSTUME_1"}, {C::girlID, "2"}, {C::full_src, "maid"},
                                           {C::effectSkillID, "1"}}),
               GridRows::Row("2", C::Max, {{C::name_key, "COSTUME_1"}, {C::effectSkillID, "2"}}),
               GridRows::Row("3", C::Max, {{C::name_key, "COSTUME_1"}, {C::effectSkillID, "35"}}),
               GridRows::Row("4", C::Max, {{C::name_key, "COSTUME_1"}})});
  struct Costume {
    const char* id;
    const char* effect;  // "-" hidden
  } costumes[] = {{"1", "12.0 power"}, {"2", "300 power"}, {"3", " power"}, {"4", "-"}};
  // Skill 1 adds up to 1200 and shows as "12.0", with a decimal that the item popup leaves out.
  // Skill 2 has no added value and shows 300. Skill 35 shows the description without a number, and
  // its leading space remains. Costume 4 has no effect skill, so the panel is hidden.
  for (const Costume& c : costumes) {
    PartOf<ProcessButtonDetailPart>(ui()).openCostumedetailpopup(c.id);
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
    ASSERT_NE(popup, nullptr);
    eng::Object* stat = popup->find("ObjCostume/BgBuffStat");
    EXPECT_EQ(stat->active_self() ? LabelOf(stat->find("BuffEffectText")) : "-", c.effect) << c.id;
    EXPECT_EQ(LabelOf(popup->find("ObjCostumeTitle/CostumeName")), "Maid");
    EXPECT_EQ(ClickBindings(popup->find("close")), "deletepopupobj(object)");
    popup->destroy();
  }

  using E = GDM::ExpireEmblem_;
  Texts({{"EMBLEM_DESC", "first place"}});
  // Loads the emblem again because SetUp's row has no description.
  m_rows.Fill(GDM::emblemexpire,
              {GridRows::Row("1", E::Max, {{E::icon, "emblem_1"}, {E::name_key, "EMBLEM_1"}, {E::desc, "EMBLEM_DESC"}})});
  PartOf<ProcessButtonDetailPart>(ui()).openemblemdetailpopup("1");
  eng::Object* emblem = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
  ASSERT_NE(emblem, nullptr);
  EXPECT_TRUE(emblem->find("Container/EmblemTitle")->active_self());
  EXPECT_EQ(SpriteOf(emblem->find("Container/EmblemTitle")).sprite_name(), "emblem_1");
  EXPECT_EQ(LabelOf(emblem->find("Container/desc/Label")), "Champion");
  EXPECT_EQ(LabelOf(emblem->find("Container/desc1")), "first place");
  // The emblem is drawn on its own title sprite, so the ordinary item slot must be off.
  EXPECT_FALSE(emblem->find("Container/itemslot")->active_self());
}

}  // namespace

namespace {

// An unnamed namespace opened again in the same file is the same namespace, so the fixture and its
// helpers are still in reach.
TEST_F(RewardIcons, StudyRoomBonusMarksAndFullPictureLookUp) {
  // The {0} is replaced by the third argument of the call, so 30 gives "+30 friendship".
  Texts({{"PB_TEXT_FRIENDSHIPBONUS", "+{0} friendship"}});
  eng::Object& room = world().create("StudyRoom");
  eng::Object& grid = room.create_child("GirlList").create_child("Grid");
  for (const char* seat : {"1", "2"}) {
    // The names must match the path GirlList/Grid/Study_item<seat>/Texture/Bonus, through which
    // the mark is looked up by seat.
    eng::Object& mark = grid.create_child(std::string("Study_item") + seat).create_child("Texture").create_child("Bonus");
    // The mark and its Jackpot child start inactive, so finding them active later shows that the
    // call turned them on.
    mark.set_active(false);
    mark.create_child("Label").add<eng::ui::Label>();
    mark.create_child("Jackpot").set_active(false);
  }
  // The screen part must point at the room before the bonus call, which is given only a seat and
  // no room.
  PartOf<ProcessButtonScreensPart>(ui()).StudyRoomObj = &room;
  PartOf<ProcessButtonDetailPart>(ui()).reactionreward_StudyRoom("4", "1", "30");
  eng::Object* mark = room.find("GirlList/Grid/Study_item1/Texture/Bonus");
  EXPECT_TRUE(mark->active_self());
  EXPECT_EQ(LabelOf(mark->find("Label")), "+30 friendship");
  EXPECT_TRUE(mark->find("Jackpot")->active_self());
  PartOf<ProcessButtonDetailPart>(ui()).reactionreward_StudyRoom("1", "9", "30");  // no such seat
  // Seat 2 was never named, so its mark must still be off after both calls, including the one for
  // a seat that doesn't exist.
  EXPECT_FALSE(room.try_find("GirlList/Grid/Study_item2/Texture/Bonus")->active_self());

  EXPECT_EQ(ProcessButtonDetailPart::getIDbyFull_src("girl_2_f"), "2");
  // A name that matches no girl gives an empty string, so callers have to check for that before
  // using the id.
  EXPECT_EQ(ProcessButtonDetailPart::getIDbyFull_src("nobody"), "");
}

}  // namespace
