/*
 * Drives the reward windows through reply bodies and compares what they show as plain text. An
 * opening record makes the window, and later records in the same body add slots to it, so the
 * order of records within a body matters. Each finished slot is flattened into one string of
 * visible pictures, amount and click binding, which lets a table row state the whole expected
 * slot. The table rows filled in during set-up supply the names and pictures the slots look up.
 * The mail popup test builds its own tree and steps time to see it close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "rewards/rewards_fixture.h"
#include "support/ui_recorder.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;
using GDM = GameDataManager;
using test_support::GridRows;

class RewardWindows : public RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    Text("ITEM_X", "Sword");
    Text("ACC_1", "Ring");
    using I = GDM::itemTemplate_;
    // Item row 1 is left blank and the tests ask for item 2, so a lookup that took the wrong row
    // would lose the name and the picture.
    m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", I::max, {}),
                                    GridRows::Row("2", I::max, {{I::name_key, "ITEM_X"}, {I::profile_src, "sword_pic"},
                                                                {I::grade, "3"}})});
    using E = GDM::ExpireEmblem_;
    m_rows.Fill(GDM::emblemexpire, {GridRows::Row("1", E::Max, {{E::icon, "emblem_1"}})});
    using B = GDM::Expirebackground_;
    m_rows.Fill(GDM::Expirebackground, {GridRows::Row("1", B::Max, {{B::icon, "bg_1"}})});
    using C = GDM::GirlCostume_;
    m_rows.Fill(GDM::GirlCostume, {GridRows::Row("1", C::Max, {{C::icon, "costume_1"}})});
    using A = GDM::AccessoryTemplate_;
    m_rows.Fill(GDM::AccessoryTemplate, {GridRows::Row("1", A::Max, {{A::icon, "acc_1"}, {A::name_key, "ACC_1"}})});
    using G = GDM::GuildEmblem_;
    m_rows.Fill(GDM::Guildemblem, {GridRows::Row("1", G::max, {{G::image, "guild_bg"}})});
  }
  // Gives null while no window is open. Fetch it again after each opening record, since a new
  // window replaces the old object.
  eng::Object* Window() { return PartOf<ProcessButtonScreensPart>(ui()).totalrewardobj.get(); }
  // A slot as "picture:sprite ... | amount | click", pictures in the order of the template.
  static std::string Describe(const eng::Object& slot) {
    // Parts that are absent or inactive are skipped, so the text also proves that no other picture
    // in the list is showing. A part with neither sprite nor label, such as Texture, adds just its
    // name.
    std::string out;
    for (const char* part : {"Texture", "Sprite2", "Sprite3", "GirlIcon", "ItemIcon", "EmblemIcon", "EmblemTitle",
                             "EventIcon", "ItemGrade"}) {
      const eng::Object* obj = slot.try_find(part);
      if (obj == nullptr || !obj->active_self()) continue;
      out += part;
      if (const auto* sprite = obj->get<eng::ui::Sprite>()) out += ":" + sprite->atlas() + "/" + sprite->sprite_name();
      if (const auto* label = obj->get<eng::ui::Label>()) out += ":" + label->text();
      out += " ";
    }
    const auto* amount = slot.find<eng::ui::Label>("needlevel");
    // "?" means the slot has no amount label at all; an empty text between the bars means the
    // label is there but blank.
    return out + "| " + (amount != nullptr ? amount->text() : "?") + " | " + test_support::ClickBindings(&slot);
  }
  Lines Slots(const char* grid) {
    Lines out;
    eng::Object* window = Window();
    eng::Object* at = window != nullptr ? window->try_find(grid) : nullptr;
    // The marker keeps a missing window or grid apart from a grid without slots, which gives an
    // empty list.
    if (at == nullptr) return {"(no grid)"};
    for (std::size_t i = 0; i < at->child_count(); ++i) out.push_back(Describe(*at->child(i)));
    return out;
  }
};

// A second opening record replaces the window; the text keeps an unmatched placeholder.
TEST_F(RewardWindows, OpeningReplacesTheOpenWindow) {
  Text("KEY_A", "first {0}");
  Text("KEY_B", "got {0} of {1}");
  RecordSounds();
  // One body carries four records split by '$': open A, add 10 of goods 1, open B, add 2 of goods
  // 3. Only the last slot may remain, because the first one went with window A.
  ASSERT_EQ(Apply("119,16,KEY_A#5$119,17,0#1#10$119,16,KEY_B#7$119,17,0#3#2"), R::completed);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->find<eng::ui::Label>("Desc")->text(), "got 7 of {1}");
  EXPECT_EQ(Slots("RewardScrollView/Grid"),
            Lines{"Sprite3:main/icon_ticket | 2 | opengoodsdetailpopup(text \"3\")"});
  const int32_t popup = static_cast<int32_t>(SoundType::SE_RewardPopup);
  // Two sounds for four records: each opening plays one and adding slots plays none.
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{popup, popup}));
  eng::Object* window = Window();
  EXPECT_EQ(test_support::ClickBindings(window->find("Button")), "deletepopupobj(object)");
}

TEST_F(RewardWindows, TitledWindowsAndTheItemGetPopup) {
  Text("KEY", "{0} items");
  Text("GM_EVOLUTION", "Evolution");
  Text("GM_ENCHANT", "Enchant");
  Text("GM_COMPLETION", "done");
  Text("GM_OK", "OK");
  struct Row {
    const char* body;
    const char* title;
    const char* desc;
  };
  // "KEY" passes no argument, so {0} stays in the text. "KEY#" passes one empty argument, so {0}
  // becomes nothing and " items" is left. Value 22 opens with an empty title, while 29 and 30 join
  // their own word with the completion text.
  const Row rows[] = {{"119,29,KEY", "Evolution done", "{0} items"}, {"119,30,KEY#4", "Enchant done", "4 items"},
                      {"119,22,KEY#", "", " items"}};
  for (const Row& row : rows) {
    ASSERT_EQ(Apply(row.body), R::completed) << row.body;
    EXPECT_EQ(Window()->find<eng::ui::Label>("Back/Label")->text(), row.title) << row.body;
    EXPECT_EQ(Window()->find<eng::ui::Label>("Desc")->text(), row.desc) << row.body;
  }
  // Value 32 opens a different layout and 33 fills it: the slots sit under ItemScrollView, and the
  // icon sprite is on the slot object itself rather than on a child.
  ASSERT_EQ(Apply("119,32,$119,33,0#3#6"), R::completed);
  ASSERT_NE(Window()->try_find("BtnUse"), nullptr);
  eng::Object& slot = *Window()->find("ItemScrollView/Grid")->child(0);
  EXPECT_EQ(slot.get<eng::ui::Sprite>()->sprite_name(), "icon_ticket");
  EXPECT_EQ(slot.find<eng::ui::Label>("needlevel")->text(), "6");
  EXPECT_EQ(test_support::ClickBindings(&slot), "opengoodsdetailpopup(text \"3\")");
}

// Value 17 over the slot kinds: girl stats, goods with and without an icon, the key goods
// and every kind that names a row of its own table.
TEST_F(RewardWindows, ScrollingGridSlotKinds) {
  Text("GIRL_NAME", "Mina");
  using S = GDM::somegirlTemplate_;
  m_rows.Fill(GDM::somegirlTemplate, {GridRows::Row("1", S::max, {}), GridRows::Row("2", S::max, {{S::name_key, "GIRL_NAME"}})});
  using G = GDM::goodstype_;
  // The three goods cover three ways to a picture. Goods 1 has an icon, goods 7 has only a texture
  // and goes to EventIcon, and goods 12 is drawn as "adventurekey" on Sprite2 in spite of its
  // icon_key cell.
  m_rows.Fill(GDM::goodstype, {GridRows::Row("1", G::max, {{G::goodsid, "1"}, {G::icon, "icon_gold"}}),
                               GridRows::Row("7", G::max, {{G::goodsid, "7"}, {G::texture, "tex_7"}}),
                               GridRows::Row("12", G::max, {{G::goodsid, "12"}, {G::icon, "icon_key"}})});
  // The second number of the data picks the kind. For stats and goods the third is the amount, and
  // for the kinds with their own table it is the row id. So "0#21#2" reads item row 2, giving
  // sword_pic and, through ITEM_X, the name "Sword" where an amount would stand.
  struct Row {
    const char* data;
    const char* slot;
  };
  const Row rows[] = {
      {"0#-3#15", "Sprite3:main/LabelGanzi | 15 | "},
      {"0#-2#15", "Sprite3:main/LabelSense | 15 | "},
      {"0#-1#0", "Sprite3:main/LabelWealthy | 0 | "},
      {"0#1#40", "Sprite3:main/icon_gold | 40 | opengoodsdetailpopup(text \"1\")"},
      {"0#12#1", "Sprite2:main/adventurekey | 1 | opengoodsdetailpopup(text \"12\")"},
      {"0#21#2", "Texture ItemIcon:item/sword_pic | Sword | OpenItemDetailPopup(text \"2\")"},
      {"0#23#2", "Texture GirlIcon:girlatlas/Girl2 | Mina | "},
      {"0#220#1", "Texture EmblemIcon:uiguildemblem/guild_bg |  | OpenGuildEmblemDetailPopup(text \"1\")"},
      {"0#237#1", "Texture EmblemTitle:uititleemblem/emblem_1 |  | openemblemdetailpopup(text \"1\")"},
      {"0#239#1", "Texture EmblemTitle:uibackground/bg_1 |  | openBackGrounddetailpopup(text \"1\")"},
      {"0#243#1", "Texture EmblemTitle:uicostume/costume_1 |  | openCostumedetailpopup(text \"1\")"},
      {"0#322#1", "Texture EmblemTitle:uiaccessory/acc_1 | Ring | OpenAccessoryDetailPopup(text \"1\")"},
      {"0#7#3", "EventIcon:uieventitem/tex_7 | 3 | opengoodsdetailpopup(text \"7\")"},
  };
  for (const Row& row : rows) {
    // Opening a fresh window for each row keeps its slot alone in the grid. "K" has no text, which
    // does not matter as only the slots are compared.
    ASSERT_EQ(Apply(std::string("119,16,K$119,17,") + row.data), R::completed) << row.data;
    EXPECT_EQ(Slots("RewardScrollView/Grid"), Lines{row.slot}) << row.data;
  }
}

// Value 23 on the plain grid shows an amount of 2 or more only; value 31 the item's
// enhancement unless it is "1".
TEST_F(RewardWindows, PlainGridAmountsAndItemLevels) {
  // The grid is part of each row because value 23 fills the window's plain "Grid" while 31 fills
  // the scrolling one.
  struct Row {
    const char* body;
    const char* grid;
    const char* slot;
  };
  // In "0#21#2#3" the last field is the enhancement, shown as "+3". Item row 2 also has 3 in its
  // grade cell, yet "0#21#2#1" shows no ItemGrade, so the mark follows the record and not the
  // table. For goods, as in "0#5#9#1", the third number is still the amount.
  const Row rows[] = {
      {"119,23,0#3#1", "Grid", "Sprite3:main/icon_ticket |  | opengoodsdetailpopup(text \"3\")"},
      {"119,23,0#3#2", "Grid", "Sprite3:main/icon_ticket | 2 | opengoodsdetailpopup(text \"3\")"},
      {"119,23,0#21#2", "Grid", "Texture ItemIcon:item/sword_pic | Sword | OpenItemDetailPopup(text \"2\")"},
      {"119,31,0#21#2#1", "RewardScrollView/Grid", "Texture ItemIcon:item/sword_pic | Sword | OpenItemDetailPopup(text \"2\")"},
      {"119,31,0#21#2#3", "RewardScrollView/Grid",
       "Texture ItemIcon:item/sword_pic ItemGrade:+3 | Sword | OpenItemDetailPopup(text \"2\")"},
      {"119,31,0#5#9#1", "RewardScrollView/Grid", "Sprite3:main/icon_dia | 9 | opengoodsdetailpopup(text \"5\")"},
  };
  for (const Row& row : rows) {
    ASSERT_EQ(Apply(std::string("119,16,K$") + row.body), R::completed) << row.body;
    EXPECT_EQ(Slots(row.grid), Lines{row.slot}) << row.body;
  }
}

// Without a window the slot records do nothing; bad numbers fail the body.
TEST_F(RewardWindows, SlotsWithoutAWindow) {
  struct Row {
    const char* body;
    R result;
  };
  // A bad number fails even with no window open, so the fields are read before the window is
  // looked for. Value 31 with three fields fails too, because it needs the fourth; with all four
  // it merely ends early.
  const Row rows[] = {{"119,17,0#3#2", R::endedEarly}, {"119,23,0#3#2", R::endedEarly},
                      {"119,31,0#3#2#1", R::endedEarly}, {"119,33,0#3#2", R::endedEarly},
                      {"119,17,0#x#2", R::failed},      {"119,31,0#3#2", R::failed}};
  for (const Row& row : rows) EXPECT_EQ(Apply(row.body), row.result) << row.body;
  // Slot records never open a window on their own.
  EXPECT_EQ(Window(), nullptr);
}

}  // namespace

namespace {

// The multi-receive mail popup: its rows turn into fly-ins of their icon and amount (the
// name when there is no amount), the close buttons hide and the popup goes a second later.
TEST_F(RewardWindows, MultiReceiveMailPopupPlaysItsRowsOut) {
  // The parts of one mail row. Those under reaction_reward form the fly-in that takes over from
  // the icon and the amount.
  const std::vector<std::string> row = {"Icon", "Border", "name", "needlevel", "reaction_reward/Sprite",
                                        "reaction_reward/Label"};
  std::vector<std::string> paths = {"close", "Button"};
  for (const char* r : {"a", "b"}) {
    for (const std::string& part : row) paths.push_back(std::string("RewardScrollView/Grid/") + r + "/" + part);
  }
  eng::Object& popup = Screen("PostBoxMulti", paths);
  for (const char* r : {"a", "b"}) {
    const std::string at = std::string("RewardScrollView/Grid/") + r + "/";
    auto& icon = At(popup, at + "Icon").add<eng::ui::Sprite>();
    icon.set_atlas(std::string("atlas_") + r);
    icon.set_sprite_name(std::string("icon_") + r);
    At(popup, at + "reaction_reward/Sprite").add<eng::ui::Sprite>();
    At(popup, at + "reaction_reward/Label").add<eng::ui::Label>();
    // Hidden at the start, so that seeing it active later shows the reply began the fly-in.
    At(popup, at + "reaction_reward").set_active(false);
    At(popup, at + "name").add<eng::ui::Label>().set_text(std::string("Name ") + r);
    // Row a has an amount and row b a blank one, which covers both fly-in texts: "+ 5" from the
    // amount and "+ Name b" from the name.
    At(popup, at + "needlevel").add<eng::ui::Label>().set_text(*r == 'a' ? "5" : "");
  }
  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  // The popup object already exists here, but without its handle registered the record finds
  // nothing open.
  EXPECT_EQ(Apply("119,41,"), R::endedEarly) << "no popup open";
  screens.PostBoxMultiPopup = popup.handle();
  RecordSounds();
  ASSERT_EQ(Apply("119,41,"), R::completed);
  EXPECT_FALSE(At(popup, "close").active_self());
  EXPECT_FALSE(At(popup, "Button").active_self());
  for (const char* r : {"a", "b"}) {
    const std::string at = std::string("RewardScrollView/Grid/") + r + "/";
    EXPECT_FALSE(At(popup, at + "Icon").active_self()) << r;
    EXPECT_FALSE(At(popup, at + "needlevel").active_self()) << r;
    EXPECT_TRUE(At(popup, at + "reaction_reward").active_self()) << r;
    const auto* sprite = popup.find<eng::ui::Sprite>(at + "reaction_reward/Sprite");
    // Atlas and sprite name are both checked, since a sprite name alone does not say which atlas
    // the picture comes from.
    EXPECT_EQ(sprite->atlas() + " " + sprite->sprite_name(), std::string("atlas_") + r + " icon_" + r);
  }
  EXPECT_EQ(popup.find<eng::ui::Label>("RewardScrollView/Grid/a/reaction_reward/Label")->text(), "+ 5");
  EXPECT_EQ(popup.find<eng::ui::Label>("RewardScrollView/Grid/b/reaction_reward/Label")->text(), "+ Name b");
  // One sound for the whole popup, although two rows play.
  EXPECT_EQ(Sounds(), std::vector<int32_t>{static_cast<int32_t>(SoundType::SE_RewardPopup)});
  // The popup is destroyed while time advances, after which the reference must not be used; the
  // handle can still be asked whether the object is alive.
  const eng::Handle<eng::Object> open = popup.handle();
  advance(0.9f);
  EXPECT_TRUE(open.alive());
  // 0.9 and 0.2 seconds make 1.1, so the two checks stand on either side of the one-second close.
  advance(0.2f);
  EXPECT_FALSE(open.alive());

  // An empty list plays nothing and leaves the popup open.
  eng::Object& empty = Screen("PostBoxMultiEmpty", {"RewardScrollView/Grid", "close"});
  screens.PostBoxMultiPopup = empty.handle();
  EXPECT_EQ(Apply("119,41,"), R::completed);
  // Longer than the close delay, so a popup that is still alive shows that no closing was
  // scheduled for the empty list.
  advance(1.5f);
  EXPECT_TRUE(empty.handle().alive());
  EXPECT_TRUE(At(empty, "close").active_self());
}

}  // namespace
