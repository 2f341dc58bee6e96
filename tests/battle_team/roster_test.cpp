/*
 * Pins down how team lists are parsed and how roster numbers are worked out, mostly with tables of
 * inputs and expected results. List builds a readable list in which most fields hold their own
 * index, so a value taken from the wrong field shows up as the wrong number. The list tests then
 * shorten that text or spoil one field before handing it to ReadTeamList. The others pass plain
 * values to the HP, attack, label and turn code, and no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/battle/team/pvp_roster.h"

namespace {

using namespace teambattle;

// A list of `fields` fields: girls 11, 12, 13, HP 5000, user "u-9"; the rest numbered.
std::string List(size_t fields) {
  std::vector<std::string> f(fields);
  for (size_t i = 0; i < fields; ++i) f[i] = std::to_string(i);
  const char* fixed[][2] = {{"0", "11"}, {"1", "12"}, {"2", "13"}, {"15", "5000"}, {"16", "Nick"}, {"17", "u-9"}};
  for (auto& kv : fixed) {
    const size_t i = std::stoul(kv[0]);
    // Keeps a list of fewer than 18 fields from being written past its end.
    if (i < fields) f[i] = kv[1];
  }
  std::string text;
  for (size_t i = 0; i < fields; ++i) text += (i ? "#" : "") + f[i];
  return text;
}

TEST(TeamListTest, OptionalFieldsTakeTheirDefaults) {
  struct Case {
    size_t fields, minFields;
    bool read;
    std::string privateInfo, myth1, myth3;
    int32_t costume1;
  };
  // Since fields hold their index, the expected texts name their source: costumes start at 34,
  // private info is 37, myth stat-ups are 38 to 40. With 37 fields the last index is 36, so
  // private info falls back to empty; with 34 the first costume falls back to 0.
  const Case cases[] = {
      {41, kListFields, true, "37", "38", "40", 34},
      // Below 41 fields every myth stat-up reads "0", the ones present too.
      {40, kListFields, true, "37", "0", "0", 34},
      {39, kListFields, true, "37", "0", "0", 34},
      {38, kListFields, true, "37", "0", "0", 34},
      {37, kListFields, true, "", "0", "0", 34},
      {36, kListFields, false, "", "", "", 0},
      {34, kCrossServerOpponentFields, true, "", "0", "0", 0},
      {33, kCrossServerOpponentFields, false, "", "", "", 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<TeamList> l = ReadTeamList(List(c.fields), c.minFields, error);
    ASSERT_EQ(l.has_value(), c.read) << c.fields << " " << error;
    // A refused list has no value to look into, so the field checks below must be skipped.
    if (!l) continue;
    EXPECT_EQ(l->girlIds[2], 13);
    EXPECT_EQ(l->hp, 5000);
    EXPECT_EQ(l->privateItemInfo, c.privateInfo) << c.fields;
    EXPECT_EQ(l->mythStatUp[0], c.myth1) << c.fields;
    EXPECT_EQ(l->mythStatUp[1], c.fields >= 41 ? "39" : "0") << c.fields;
    EXPECT_EQ(l->mythStatUp[2], c.myth3) << c.fields;
    EXPECT_EQ(l->costumeIds[0], c.costume1) << c.fields;
  }
}

TEST(TeamListTest, EmptyNumbersReadZeroAndBadOnesAreRefused) {
  std::string text = List(41);
  std::string error;
  // Returns a copy of the list with one field replaced; text itself stays intact, so every call
  // starts from the good list. The index must be below 41.
  auto with = [&](size_t index, const std::string& value) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      // The end of the text counts as a separator too, otherwise the last field would be lost.
      if (i == text.size() || text[i] == '#') {
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    }
    parts[index] = value;
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "#" : "") + parts[i];
    return out;
  };
  const std::optional<TeamList> emptyHp = ReadTeamList(with(15, ""), kListFields, error);
  ASSERT_TRUE(emptyHp);
  EXPECT_EQ(emptyHp->hp, 0);
  EXPECT_FALSE(ReadTeamList(with(3, "ten"), kListFields, error));
  EXPECT_NE(error.find("field 3"), std::string::npos);
  // Twenty digits do not fit in 64 bits, so the number is refused rather than wrapped or cut.
  EXPECT_FALSE(ReadTeamList(with(15, "99999999999999999999"), kListFields, error));
}

TEST(TeamListTest, UserIdsMustBePlainTokens) {
  for (const char* bad : {"a,b", "a#b", "a*b", "a/b", "a|b", "a$b", "a&b"}) {
    EXPECT_FALSE(IsPlainToken(bad)) << bad;
  }
  for (const char* good : {"", "user-1", "u_9.x", "123"}) EXPECT_TRUE(IsPlainToken(good)) << good;
  std::string error;
  std::string text = List(41);
  // Spoils the user id in field 17: one bad character in it refuses the whole list.
  text.replace(text.find("u-9"), 3, "u,9");
  EXPECT_FALSE(ReadTeamList(text, kListFields, error));
}

TEST(FriendshipBorderTest, Bands) {
  // 1500 already has a border, 3000 has none, and 4000 still belongs to the band that starts at
  // 3001.
  const std::pair<int32_t, const char*> cases[] = {{0, nullptr},      {1499, nullptr}, {1500, "1800"},
                                                   {2999, "1800"},    {3000, nullptr}, {3001, "3000"},
                                                   {4000, "3000"},    {4001, "4000"}};
  for (const auto& [friendship, border] : cases) {
    const std::optional<std::string_view> b = FriendshipBorder(friendship);
    if (border == nullptr) {
      EXPECT_FALSE(b) << friendship;
    } else {
      // The fallback text turns a missing border into a failed comparison instead of an exception.
      EXPECT_EQ(b.value_or("none"), border) << friendship;
    }
  }
}

TEST(RosterHpTest, BonusInSinglePrecisionThenSlotThirds) {
  // The bonus is in ten-thousandths: 1500 adds 15%, here 150,000.
  EXPECT_EQ(HpWithBonus(1'000'000, 1500), 1'150'000);
  EXPECT_EQ(HpWithBonus(1'000'000, 0), 1'000'000);
  EXPECT_EQ(HpWithBonus(16'777'217, 10000), 16'777'217 + 16'777'216);  // the float drops the odd one
  // A sum past the 64-bit range stops at the maximum instead of wrapping.
  EXPECT_EQ(HpWithBonus(INT64_MAX, 10000), INT64_MAX);
  // The third is taken first and cut to 333,333, so two slots give 666,666, yet three slots give
  // the full HP and not 999,999.
  const std::pair<int32_t, int64_t> slots[] = {{1, 333'333}, {2, 666'666}, {3, 1'000'000}};
  for (const auto& [filled, hp] : slots) EXPECT_EQ(SlotScaledHp(1'000'000, filled), hp) << filled;
  // Doubling before dividing would overflow here.
  EXPECT_EQ(SlotScaledHp(INT64_MAX, 2), INT64_MAX / 3 * 2);
}

TEST(RosterHpTest, BonusDamageCap) {
  EXPECT_EQ(AddDamageCap(1, 10, 1'150'000), 115'000);
  EXPECT_EQ(AddDamageCap(1, 0, 1'150'000), 0);
}

TEST(AttackPowerTest, MythGoesByTypeAndSideRatesScaleEachStat) {
  struct Case {
    int32_t type;
    int64_t myth;
    SideRates rates;
    float rosterRich;
    Stats expected;  // parts of rich, manner, sexy
  };
  const Stats base{1000, 2000, 3000};
  // Type 0 adds myth to all three stats, 1 to the third, 2 to the first, 3 to the second. Side
  // rates are percentages: 1000 at 10 gives 1100, 3000 at -50 gives 1500. RosterRate takes
  // ten-thousandths, so 150 lifts 1000 to 1015.
  const Case cases[] = {
      {0, 0, {}, 0, {1000, 2000, 3000}},
      {0, 100, {}, 0, {1100, 2100, 3100}},
      {1, 100, {}, 0, {1000, 2000, 3100}},
      {2, 100, {}, 0, {1100, 2000, 3000}},
      {3, 100, {}, 0, {1000, 2100, 3000}},
      {3, 100, {10, 0, -50}, 0, {1100, 2100, 1500}},
      {2, 0, {0, 5, 0}, RosterRate(150), {1015, 2100, 3000}},
  };
  for (const Case& c : cases) {
    // Myth goes in before the rates, so the rates scale it as well.
    const Stats s = AddMythStatUp(base, c.type, c.myth);
    const Stats parts{StatPart(c.rosterRich, c.rates.rich, s[0]), StatPart(0, c.rates.manner, s[1]),
                      StatPart(0, c.rates.sexy, s[2])};
    EXPECT_EQ(parts, c.expected) << "type " << c.type << " myth " << c.myth;
  }
}

TEST(AttackPowerTest, StatPartIsSinglePrecision) {
  // 16,777,217 is not a float: the part rounds to the float below.
  EXPECT_EQ(StatPart(0, 0, 16'777'217), 16'777'216);
}

TEST(RosterLabelsTest, HpBarsSurviveAZeroMaxHp) {
  struct Case {
    int64_t cur, max;
    float fill;
    int64_t height;  // of a 200 wide gauge
  };
  // A max of zero gives an empty bar rather than a division by zero. The fill is held between 0
  // and 1, but the height is not: 1500 of 1000 gives 300 on a 200 gauge, and -5 gives -1.
  const Case cases[] = {{500, 1000, 0.5f, 100}, {0, 0, 0.0f, 0}, {5, 0, 0.0f, 0}, {1500, 1000, 1.0f, 300},
                        {-5, 1000, 0.0f, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(HpFill(c.cur, c.max), c.fill) << c.cur << "/" << c.max;
    EXPECT_EQ(HpFillHeight(200, c.cur, c.max), c.height) << c.cur << "/" << c.max;
  }
}

TEST(RosterLabelsTest, DefenceRoundsTheSkillShareToWholePercent) {
  // The share is in ten-thousandths and its fraction of a percent is dropped: 150 is 1.5%, counted
  // as 1%, so 1000 shows as 1010.
  const std::pair<int32_t, int64_t> cases[] = {{0, 1000}, {150, 1010}, {250, 1020}, {10000, 2000}};
  for (const auto& [share, shown] : cases) EXPECT_EQ(DefenceShown(1000, share), shown) << share;
}

TEST(RosterLabelsTest, PowerLabelShowsTheCappedBonus) {
  EXPECT_EQ(PowerLabel(5000, 3000), "5,000(+3,000)");
  // A bonus above the power is shown as the power itself.
  EXPECT_EQ(PowerLabel(2000, 3000), "2,000(+2,000)");
}

TEST(RosterTurnsTest, TurnsSkipEmptySlotsAndBestGirlTakesTheLowerIndex) {
  Team t;
  t.girls[2].girlID = 5;
  t.SkipEmptySlots();
  EXPECT_EQ(t.TurnIdex, 2);
  // With one filled slot the search comes back round to the same one.
  t.SetNextFilledTurn();
  EXPECT_EQ(t.TurnIdex, 2);
  Team empty;
  empty.SkipEmptySlots();  // an empty roster does not spin
  for (GirlObject& g : t.girls) g.damage = 7;
  t.setbestturn();
  EXPECT_EQ(t.bestgirldamageturn, 0);
  // Only strictly higher damage beats an earlier girl; the tie at 7 stayed with index 0.
  t.girls[1].damage = 8;
  t.setbestturn();
  EXPECT_EQ(t.bestgirldamageturn, 1);
}

}  // namespace
