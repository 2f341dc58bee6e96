/*
 * Fills small girl, item, skill and VIP tables with text rows, gives a playerinfo a few cards, and
 * checks the counts, limits and upgrade hints it works out from the two together. Two kinds of
 * number must be kept apart: a girl id names a table row, while a card index is the key in
 * inventory_memory, and several cards can hold the same girl. Each test gets a new fixture object
 * and so a new playerinfo, but steps inside one test build on the values set before them.
 */
#include "game/data/playerinfo.h"
#include "game/ui/process_button_access.h"
#include "tests/lookups/tables_fixture.h"

using GDM = GameDataManager;
using P = playerinfo;
using Int = P::ST_characterdata_int;
using Str = P::ST_characterdata_string;
using Girl = GDM::somegirlTemplate_;

// Girls 7 and 9 of group 3, girl 11 of group 5, with their stats and grades.
class Girls : public TablesFixture {
 protected:
  P p;
  void SetUp() override {
    TablesFixture::SetUp();
    // A row's position is its id less one, so eleven rows put girl 11 at position 10. Ids that are
    // not given here stay as empty rows.
    std::vector<std::string> rows(11);
    auto girl = [&](int id, const char* group, const char* grade, const char* rich) {
      rows[static_cast<size_t>(id - 1)] =
          Row<Girl>(std::to_string(id), Girl::max,
                    {{Girl::group, group}, {Girl::grade, grade}, {Girl::rich, rich},
                     {Girl::manner, "20"}, {Girl::sexy, "-5"}, {Girl::name_key, "G" + std::to_string(id)}});
    };
    girl(7, "3", "5", "10");
    girl(9, "3", "4", "x");
    girl(11, "5", "4", "1");
    Fill(GDM::somegirlTemplate, rows);
    Texts({{"G7", "Seven"}});
    Memory(100, 7);
    Memory(101, 7);
    Memory(102, 9);
  }
  // Adds a card, or rewrites the one already at that index, because operator[] creates a missing
  // record. The index is stored both as the map key and as a cell, and this helper keeps the two
  // equal. The returned reference lets a test change more cells.
  P::MemoryRecord& Memory(int32_t index, int32_t id) {
    auto& r = p.inventory_memory[index];
    r.set(P::ST_Inventory_memory::id, std::to_string(id));
    r.set(P::ST_Inventory_memory::index, std::to_string(index));
    r.set(P::ST_Inventory_memory::level, "1");
    return r;
  }
};

TEST_F(Girls, IdsIndexesAndCells) {
  EXPECT_EQ(p.GetmemoryGirlID(101), 7);
  EXPECT_EQ(p.GetGirlID(102), 9);
  EXPECT_EQ(p.GetmemoryGirlID(5), 0);
  // Cards 100 and 101 both hold girl 7, and the lookup gives the first of them. A girl without a
  // card gives 0.
  EXPECT_EQ(p.GetmemoryGirlIndex(7), 100);
  EXPECT_EQ(p.GetmemoryGirlIndex(8), 0);
  EXPECT_EQ(p.GetGirlinfo(100, Girl::grade), "5");
  // GetGirlinfo returns the cell itself, and the fixture leaves name blank. GetmemoryGirlinfo
  // instead finds the display text through name_key, here G7, but returns other cells such as
  // group unchanged.
  EXPECT_EQ(p.GetGirlinfo(100, Girl::name), "");
  EXPECT_EQ(p.GetmemoryGirlinfo(100, Girl::name), "Seven");
  EXPECT_EQ(p.GetmemoryGirlinfo(100, Girl::group), "3");
  EXPECT_EQ(p.GetGirlinfo(5, Girl::grade), "");
  EXPECT_EQ(p.GetmemoryGirlinfo(5, Girl::name), "");
  EXPECT_EQ(p.GirlTotalPoint(100), 30);  // 10 + 20, the negative sexy left out
  EXPECT_EQ(p.GirlTotalPoint(102), 20);  // a rich cell that is no number counts 0
  EXPECT_EQ(p.GirlTotalPoint(5), 0);
}

TEST_F(Girls, CountsAndOwnership) {
  // getgirlcount counts cards, so girl 7 counts twice. The unique counts take each girl once:
  // cards of 7, 7 and 9 in group 3 give 2.
  EXPECT_EQ(p.getgirlcount(7), 2);
  EXPECT_EQ(p.getgirlcount(9), 1);
  EXPECT_EQ(p.getgirlcount_bygroup_unique("3"), 2);
  EXPECT_EQ(p.getgirlcount_bygroup_unique("5"), 0);
  Memory(103, 11);
  // The trailing comma leaves an empty piece that adds nothing: girls 7, 9 and 11 make 3.
  EXPECT_EQ(p.GetGirlCountByGroupsUniqueInMemory("3,5,"), 3);
  EXPECT_EQ(p.GetGirlCountByGroupsUniqueInMemory("5"), 1);
  EXPECT_EQ(p.GetGirlCountByGroupsUniqueInMemory(""), 0);
  p.inventory_girl[1].set(P::ST_Inventory_girl::id, "11");
  p.inventory_girl[2].set(P::ST_Inventory_girl::id, "9");
  p.inventory_girl[3].set(P::ST_Inventory_girl::id, "9");
  EXPECT_EQ(p.GetGirlCountByGroupsUniqueInInventory("3,5"), 2);

  struct Case {
    int32_t id;
    bool have;
    int32_t have2;
  };
  // Without card 103, girl 11 is left only in inventory_girl. That separates the results of
  // HaveGirl2: 1 for a girl with a card, 2 for one found only in inventory_girl, 0 for neither.
  // Girl 9 is in both and gives 1, so the card is what counts first.
  p.inventory_memory.erase(103);
  for (auto c : {Case{7, true, 1}, Case{9, true, 1}, Case{11, false, 2}, Case{12, false, 0},
                 Case{0, false, 0}}) {
    EXPECT_EQ(p.HaveGirl(c.id), c.have) << c.id;
    EXPECT_EQ(p.HaveGirl2(c.id), c.have2) << c.id;
  }
}

TEST_F(Girls, TeamSlots) {
  // The slots hold card indexes, not girl ids. Card 101 is therefore not equipped although card
  // 100 holds the same girl.
  p.Data_int[Int::girlslot1] = 100;
  p.Data_int[Int::girlslot2] = 102;
  EXPECT_TRUE(p.IsGirlEquip(100));
  EXPECT_TRUE(p.IsGirlEquip(102));
  EXPECT_FALSE(p.IsGirlEquip(101));
  EXPECT_TRUE(p.IsGirlEquip(0));  // the empty third slot
  p.Data_int[Int::girlslot3] = 101;
  EXPECT_FALSE(p.IsGirlEquip(0));
}

TEST_F(Girls, SlotLimitsWithVip) {
  using V = GDM::vipTemplate_;
  Fill(GDM::vipTemplate, {Row<V>("1", V::max, {{V::AddInvenSlot, "2"}, {V::AddMemorySlot, "3"},
                                               {V::AddGirlInvenSlot, "4"}})});
  std::vector<std::string> system(99, "");
  // Row 99 carries the base of 50 card slots. The bought 5 make it 55, and VIP grade 1 adds its
  // AddMemorySlot of 3 for 58; the 4 of AddGirlInvenSlot goes to the inventory_girl limit instead.
  system[98] = "99,memory slots,50";
  Fill(GDM::systemdataTemplate, system);
  p.Data_int[Int::memoryGirlSlotAdd] = 5;
  p.Data_int[Int::invenitemslot] = 1;
  p.Data_int[Int::invengirlslot] = 1;
  // Only the number of entries matters for the full checks, so empty records are enough. With no
  // VIP extra, 2 items against a limit of 1 and 1 girl against a limit of 1 both read as full.
  p.inventory_item[1] = {};
  p.inventory_item[2] = {};
  p.inventory_girl[1] = {};

  // VIP grade 0: no extra slots of any kind.
  EXPECT_EQ(p.GetUserVipAddSlot(P::vipAddSlotType::AddSlotInvenItem), 0);
  EXPECT_EQ(p.GetMaxGirlInvenSlot(), 55);
  EXPECT_TRUE(p.IsCurrentInventoryItemFull());
  EXPECT_TRUE(p.IsCurrentInventoryGirlFull());

  p.Data_int[Int::vipTotalcrystallastgrade] = 1;
  EXPECT_EQ(p.GetUserVipAddSlot(P::vipAddSlotType::AddSlotInvenItem), 2);
  EXPECT_EQ(p.GetUserVipAddSlot(P::vipAddSlotType::AddSlotMemoryGirl), 3);
  EXPECT_EQ(p.GetUserVipAddSlot(P::vipAddSlotType::AddSlotInvenGirl), 4);
  EXPECT_EQ(p.GetMaxGirlInvenSlot(), 58);
  EXPECT_FALSE(p.IsCurrentInventoryItemFull());  // 2 of 1 + 2
  p.inventory_item[3] = {};
  EXPECT_TRUE(p.IsCurrentInventoryItemFull());   // exactly the limit
  EXPECT_FALSE(p.IsCurrentInventoryGirlFull());
}

TEST_F(Girls, Costumes) {
  using C = GDM::GirlCostume_;
  Fill(GDM::GirlCostume, {Row<C>("1", C::Max, {{C::girlID, "7"}}), Row<C>("2", C::Max, {{C::girlID, "9"}}),
                          Row<C>("3", C::Max, {{C::girlID, "7"}}), ",",
                          Row<C>("5", C::Max, {{C::girlID, "7"}})});
  // Entries are split by # and start with the costume id before the star. Costumes 3 and 2 belong
  // to girls 7 and 9.
  p.Data_string[Str::CostumeData] = "3*100#5*0#2*102#";
  EXPECT_EQ(p.GetPossessCostumeList(7), (std::vector<std::string>{"3"}));  // row 5 is past the end
  // The argument is a card index, which leads to the girl and then to her costumes. Card 101
  // passes although the entry names 100, since both cards hold girl 7; 999 is no card.
  EXPECT_TRUE(p.IsPossessCostume(101));
  EXPECT_TRUE(p.IsPossessCostume(102));
  EXPECT_FALSE(p.IsPossessCostume(999));
  p.Data_string[Str::CostumeData] = "1*0#3*101#1*0";
  // The result follows the costume ids rather than the order of the entries, and a costume entered
  // twice is listed twice.
  EXPECT_EQ(p.GetPossessCostumeList(7), (std::vector<std::string>{"1", "1", "3"}));
}

TEST_F(Girls, AmericanoRewardRows) {
  using A = GDM::AmericanoPackageAddReward_;
  auto row = [](int id, const char* s) { return Row<A>(std::to_string(id), A::max, {{A::srewardType, s}}); };
  // Rows 2 and 4 carry an S reward; "0" and a blank cell both mean none.
  Fill(GDM::americanoPackageAddReward, {row(1, "0"), row(2, "3"), row(3, "0"), row(4, "1"), row(5, "")});
  struct Case {
    int64_t bought, gotS;
    int32_t next, before;
  };
  // The next row may equal the bought count while its reward is unclaimed: with 2 bought it is row
  // 2, and once gotS is 1 it is row 4. The row before must lie strictly below the count, so 2
  // bought gives 0 and 3 bought gives row 2. Past the last S row, next is 0.
  const Case cases[] = {{0, 0, 2, 0}, {2, 0, 2, 0}, {2, 1, 4, 0}, {3, 0, 4, 2}, {5, 0, 0, 4}, {7, 0, 0, 4}};
  for (const auto& c : cases) {
    p.Data_int[Int::americanoPkgBuyCount] = c.bought;
    p.Data_int[Int::americanoPkgGetSReward] = c.gotS;
    EXPECT_EQ(p.GetAmericanoPKGNextSRewardCount(), c.next) << c.bought << " " << c.gotS;
    EXPECT_EQ(p.GetAmericanoPKGBeforeSRewardCount(), c.before) << c.bought;
  }
}

// Tuning rows: item upgrade 41 and evolution 61 cost 100 and 300, girl evolution 60
// costs 1000 (grade 4) or 2000 (grade 5), skill books 76 and 85.
class RedDots : public Girls {
 protected:
  void SetUp() override {
    // The base step comes first because these tests also use its girl rows and its three cards.
    Girls::SetUp();
    std::vector<std::string> system(85, "");
    system[40] = "41,,100";
    system[59] = "60,,1000,2000";
    system[60] = "61,,300";
    system[75] = "76,,10,20,30,40";
    system[84] = "85,,5";
    Fill(GDM::systemdataTemplate, system);
    using I = GDM::itemTemplate_;
    Fill(GDM::itemTemplate, {Row<I>("1", I::max, {{I::grade, "4"}}), Row<I>("2", I::max, {{I::grade, "5"}})});
  }
  void Item(int32_t key, int32_t id, int32_t level) {
    auto& r = p.inventory_item[key];
    r[P::ST_Inventory_items::id] = id;
    r[P::ST_Inventory_items::level] = level;
  }
};

TEST_F(RedDots, ItemUpgradeAllNeedsTwoOfAGradeAndMoreCashThanTheCost) {
  Item(1, 2, 1);
  Item(2, 1, 1);
  // One item of grade 5 and one of grade 4 make no pair, whatever the cash.
  EXPECT_FALSE(p.IsPossibleItemUpgradeAll());
  Item(3, 2, 1);
  Item(4, 2, 1);
  p.Data_int[Int::cash] = 100;
  EXPECT_FALSE(p.IsPossibleItemUpgradeAll());  // cash must exceed the cost
  p.Data_int[Int::cash] = 101;
  EXPECT_TRUE(p.IsPossibleItemUpgradeAll());
  // A level-5 item before the pair makes it the evolution price.
  Item(0, 1, 5);
  // The 101 cash that covered the upgrade cost of 100 is now held against the evolution cost of
  // 300, which again must be exceeded, so 301 is the least that passes.
  EXPECT_FALSE(p.IsPossibleItemUpgradeAll());
  p.Data_int[Int::cash] = 301;
  EXPECT_TRUE(p.IsPossibleItemUpgradeAll());
}

TEST_F(RedDots, GirlAllRevolution) {
  // Girl 7 is grade 5, girl 9 grade 4; cards must be level 5 and not in a slot.
  for (auto& [index, girl] : p.inventory_memory) girl.set(P::ST_Inventory_memory::level, "5");
  // A slot of "1" rules card 100 out, while "0" on card 101 and the unset cell on card 102 both
  // count as free. That leaves one candidate of each grade.
  p.inventory_memory[100].set(P::ST_Inventory_memory::invenslot, "1");
  p.inventory_memory[101].set(P::ST_Inventory_memory::invenslot, "0");
  p.Data_int[Int::cash] = 1500;
  // Map order: 101 (grade 5) comes before 102 (grade 4): the grade-5 cost decides.
  EXPECT_FALSE(p.IsPossibleGirlAllRevolution());
  // As the main girl, or bound to a content, the grade-5 card is no candidate.
  p.Data_int[Int::maingirlindex] = 100'000'007;
  EXPECT_TRUE(p.IsPossibleGirlAllRevolution());
  p.Data_int[Int::maingirlindex] = 0;
  EXPECT_TRUE(p.IsPossibleGirlAllRevolution({"7"}));
  p.Data_int[Int::cash] = 999;
  EXPECT_FALSE(p.IsPossibleGirlAllRevolution({"7"}));
  // Cash equal to the cost is enough here, unlike the item check, which needs more than the cost.
  p.Data_int[Int::cash] = 2000;
  EXPECT_TRUE(p.IsPossibleGirlAllRevolution());
  p.inventory_memory.clear();
  EXPECT_FALSE(p.IsPossibleGirlAllRevolution());
}

TEST_F(RedDots, GirlSkillLevelUp) {
  using K = GDM::girlskilltemplate_;
  auto skill = [](int id, const char* upgradetype, const char* need, const char* friendship,
                  const char* kind, const char* passive) {
    return Row<K>(std::to_string(id), K::max,
                  {{K::skilltype, kind}, {K::upgradetype, upgradetype}, {K::conditionvalue, need},
                   {K::needfriendship, friendship}, {K::ispassive, passive}, {K::conditiontype, "1"},
                   {K::upgradeTicketBase, "100"}, {K::upgradeTicketMultiple, "2500.5"}});
  };
  // 1: skill points (slot 62), 2: a friendship-kind skill, 3: passive, 4: money (slot 0),
  // 5: an upgrade resource beyond the player slots.
  Fill(GDM::girlskilltemplate, {skill(1, "62", "10", "3", "1", "0"), skill(2, "487", "0", "0", "1", "0"),
                                skill(3, "0", "0", "0", "1", "1"), skill(4, "0", "50", "0", "2", "0"),
                                skill(5, "5000", "0", "0", "2", "0")});
  auto& girl = p.inventory_memory[100];
  girl.set(P::ST_Inventory_memory::skillfriendship, "3");
  p.Data_int[Int::skillexp] = 40;  // grade 5 book price 20 + level 4 x 5 = 40
  p.Data_int[Int::cash] = 200;     // trunc(100 + 100 x 4 x 2500.5 / 10000) = 200
  // Each entry is skill id, underscore, level, and a star closes it. The second argument of the
  // check picks the skill kind, with 0 taking either; skill 1 is of kind 1, so asking for kind 2
  // fails.
  girl.set(P::ST_Inventory_memory::skilldatas, "1_4*");
  EXPECT_TRUE(p.IsPossibleGirlSkillsLevelup(100, 0));
  EXPECT_TRUE(p.IsPossibleGirlSkillsLevelup(100, 1));
  EXPECT_FALSE(p.IsPossibleGirlSkillsLevelup(100, 2));
  p.Data_int[Int::cash] = 199;
  EXPECT_FALSE(p.IsPossibleGirlSkillsLevelup(100, 0));
  // Each shortage is tested alone: the earlier value is restored before the next one drops by one.
  p.Data_int[Int::cash] = 200;
  p.Data_int[Int::skillexp] = 39;
  EXPECT_FALSE(p.IsPossibleGirlSkillsLevelup(100, 0));
  p.Data_int[Int::skillexp] = 40;
  girl.set(P::ST_Inventory_memory::skillfriendship, "2");
  EXPECT_FALSE(p.IsPossibleGirlSkillsLevelup(100, 0));

  // An entry without a level is tested at level 0: book price 20, ticket price 100.
  girl.set(P::ST_Inventory_memory::skillfriendship, "3");
  p.Data_int[Int::skillexp] = 20;
  p.Data_int[Int::cash] = 100;
  for (const char* list : {"1*", "1_*"}) {
    girl.set(P::ST_Inventory_memory::skilldatas, list);
    EXPECT_TRUE(p.IsPossibleGirlSkillsLevelup(100, 0)) << list;
  }
  p.Data_int[Int::skillexp] = 40;
  p.Data_int[Int::cash] = 200;
  girl.set(P::ST_Inventory_memory::skilldatas, "1_4*");

  // Kinds that never show, a resource short of its need, and the last piece unread.
  girl.set(P::ST_Inventory_memory::skillfriendship, "3");
  // Skill 1 at level 0 would pass, as 40 points and 200 cash exceed its prices of 20 and 100. The
  // false result therefore shows that 1_0, which no star closes, is not read.
  girl.set(P::ST_Inventory_memory::skilldatas, "2_0*3_0*4_0*5_0*0_1*1_0");
  EXPECT_FALSE(p.IsPossibleGirlSkillsLevelup(100, 0));
  // Skill 4 needs 50 money, so exactly 50 is enough to make it show.
  p.Data_int[Int::money] = 50;
  EXPECT_TRUE(p.IsPossibleGirlSkillsLevelup(100, 2));
  EXPECT_FALSE(p.IsPossibleGirlSkillsLevelup(999, 0));
}

TEST_F(RedDots, SkillLevelCaps) {
  using K = GDM::girlskilltemplate_;
  Fill(GDM::girlskilltemplate,
       {Row<K>("1", K::max, {{K::conditiontype, "23"}, {K::upgradetype, "0"}, {K::conditiontype2, "0"}}),
        Row<K>("2", K::max, {{K::upgradetype, "83"}}), Row<K>("3", K::max, {{K::upgradetype, "62"}})});
  p.inventory_memory[100].set(P::ST_Inventory_memory::level, "37");
  // The cap depends on the skill row. Condition type 23 counts the girls of the group, 2 - 1 = 1;
  // upgrade type 83 takes the card's own level, 37; upgrade type 62 gives 120.
  EXPECT_EQ(p.GetSkillMaxCnt(100, 1), 1);  // two girls of group 3, less one
  EXPECT_EQ(p.GetSkillMaxCnt(100, 2), 37);
  EXPECT_EQ(p.GetSkillMaxCnt(100, 3), 120);
}
