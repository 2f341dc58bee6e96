/*
 * Pins down a text format of fields joined by a separator, from building and reading single fields
 * to filling arrays and writing them back, and the numeric codes of two request enums. Readers
 * count fields from zero; fillers write into arrays whose size they leave alone, and the numeric
 * ones return false on a bad number. The last test joins both halves by putting a request code
 * into the first field.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/client/util.h"
#include "game/net/request_kinds.h"

namespace {

TEST(UtilCodec, BuildersJoinValuesWithOneComma) {
  EXPECT_EQ(Util::MakeParam("a", ""), "a,");
  EXPECT_EQ(Util::MakeParam(5, -1), "5,-1");
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
  // negated literal would have a wider type.
  EXPECT_EQ(Util::MakeParam(0, -2147483647 - 1, 2147483647), "0,-2147483648,2147483647");
  EXPECT_EQ(Util::MakeParam("1", "2", "3", "4", "5", "6"), "1,2,3,4,5,6");
  EXPECT_EQ(Util::MakePacket(40, 241, 0), Util::MakeParam(40, 241, 0));
  EXPECT_EQ(Util::MakePacket("x", "y"), Util::MakeParam("x", "y"));
  // An empty start still counts as a field, so the result opens with a comma.
  EXPECT_EQ(Util::AddParam("", "7"), ",7");
  EXPECT_EQ(Util::AddParam("1,2", "3"), "1,2,3");
  // Unlike MakeParam, this builder ends the last value with the separator too.
  EXPECT_EQ(Util::MakeParamcomma("1#", "2", '#'), "1#2#");
}

TEST(UtilCodec, ReadersReturnEmptyTextForMissingFields) {
  struct Case {
    std::string data;
    int index;
    char sep;
    std::string want;
  };
  // An empty field and a missing one read the same: ",a,,b," splits into "", "a", "", "b", "", so
  // index 3 gives "b" and index 4 an empty text, just as index 3 of a three-field text does. Text
  // without the separator is one field, at index 0.
  const Case cases[] = {
      {"40,True,241", 2, ',', "241"}, {"40,True,241", 3, ',', ""}, {"", 0, ',', ""},
      {",a,,b,", 4, ',', ""},         {",a,,b,", 3, ',', "b"},     {"a#b#c", 1, '#', "b"},
      {"a#b#c", -1, '#', ""},         {"a,b", 0, '#', "a,b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Util::getdataparse(c.data, c.index, c.sep), c.want) << c.data << " @" << c.index;
    // These two readers take no separator and split at commas, so the '#' cases do not apply to
    // them. Their arguments come in opposite orders.
    if (c.sep == ',') {
      EXPECT_EQ(Util::GetDataExist(c.data, c.index), c.want);
      EXPECT_EQ(Util::GetStringData(c.index, c.data), c.want);
    }
  }
}

TEST(UtilCodec, FillersSkipEmptyAndExtraFieldsAndNeverResize) {
  std::array<int64_t, 3> ints{9, 9, 9};
  EXPECT_TRUE(Util::SetDataInt(ints, "1,,3,4"));
  // The empty second field keeps the old 9, and the 4 has no slot and is dropped without making
  // the call fail.
  EXPECT_EQ(ints, (std::array<int64_t, 3>{1, 9, 3}));
  EXPECT_TRUE(Util::SetDataInt(ints, "-9223372036854775808,+5"));
  // Fewer fields than slots leave the rest alone, so the 3 is still that of the call before.
  EXPECT_EQ(ints, (std::array<int64_t, 3>{INT64_MIN, 5, 3}));

  std::vector<std::string> texts{"x", "y"};
  Util::SetDataString(texts, "");
  EXPECT_EQ(texts, (std::vector<std::string>{"x", "y"}));
  Util::SetDataString(texts, ",b,c");
  EXPECT_EQ(texts, (std::vector<std::string>{"x", "b"}));
  // This filler splits at '#', so the comma stays in the second text.
  Util::SetGuildData(texts, "g#,h");
  EXPECT_EQ(texts, (std::vector<std::string>{"g", ",h"}));

  std::array<float, 2> floats{1.0f, 1.0f};
  EXPECT_TRUE(Util::SetDataFloat(floats, "0.25,1e2"));
  EXPECT_EQ(floats, (std::array<float, 2>{0.25f, 100.0f}));
}

TEST(UtilCodec, MalformedNumbersAreReportedAndLeaveTheirSlot) {
  std::array<int64_t, 4> ints{7, 7, 7, 7};
  EXPECT_FALSE(Util::SetDataInt(ints, "1,x,3,99999999999999999999"));
  // A bad field does not stop the filling: "x" and the number too large for 64 bits keep their 7,
  // while the 3 between them is stored.
  EXPECT_EQ(ints, (std::array<int64_t, 4>{1, 7, 3, 7}));
  std::array<float, 2> floats{1.0f, 1.0f};
  // A decimal comma would be a field separator on the wire; "0,5" is two fields.
  EXPECT_FALSE(Util::SetDataFloat(floats, "1.5x,2"));
  // A number followed by other characters is refused whole; the 1.5 in "1.5x" is not stored.
  EXPECT_EQ(floats, (std::array<float, 2>{1.0f, 2.0f}));
}

TEST(UtilCodec, SingleSettersIgnoreIndexesOutsideTheArray) {
  std::array<int64_t, 2> ints{0, 0};
  Util::SetDataInt(ints, 1, 42);
  // Index 2 is the first one past the end of a two-element array.
  Util::SetDataInt(ints, 2, 43);
  Util::SetDataInt(ints, -1, 44);
  EXPECT_EQ(ints, (std::array<int64_t, 2>{0, 42}));
  std::array<std::string, 1> texts{"a"};
  Util::SetDataString(texts, 0, "b");
  Util::SetDataString(texts, 1, "c");
  EXPECT_EQ(texts[0], "b");
  std::array<float, 1> floats{0};
  Util::SetDataFloat(floats, 5, 1.0f);
  EXPECT_EQ(floats[0], 0.0f);
}

TEST(UtilCodec, WritersKeepTheTrailingComma) {
  const std::array<int32_t, 3> ints{4, 5, 6};
  EXPECT_EQ(Util::GetDataInt(ints, 2), "4,5,");
  // The count is capped at the array's size, so 9 writes three values.
  EXPECT_EQ(Util::GetDataInt(ints, 9), "4,5,6,");
  EXPECT_EQ(Util::GetDataInt(ints, 0), "");
  const std::array<float, 3> floats{0.5f, -2.0f, 0.1f};
  // 0.1f is written in short form, without the extra digits it would show as a double.
  EXPECT_EQ(Util::GetDataFloat(floats, 3), "0.5,-2,0.1,");
  const std::array<std::string, 2> texts{"a", ""};
  EXPECT_EQ(Util::GetDataString(texts, 2), "a,,");

  // What the writer gives, the filler reads back.
  std::array<float, 3> back{};
  // The trailing comma leaves an empty fourth field, which the filler does not count as an error.
  EXPECT_TRUE(Util::SetDataFloat(back, Util::GetDataFloat(floats, 3)));
  EXPECT_EQ(back, floats);
}

TEST(RequestKinds, ListsHaveTheirWireCodes) {
  EXPECT_EQ(kPacketTypeNames.size(), 72u);
  EXPECT_EQ(kTotalpacketTypeNames.size(), 325u);
  EXPECT_EQ(static_cast<int>(PACKETTYPE::PT_GET_USERDATA), 1);
  EXPECT_EQ(static_cast<int>(PACKETTYPE::PT_GET_GAMEDATA), 2);
  EXPECT_EQ(static_cast<int>(PACKETTYPE::PT_checktime), 34);
  EXPECT_EQ(static_cast<int>(PACKETTYPE::PT_ServerLog), 35);
  EXPECT_EQ(static_cast<int>(PACKETTYPE::PT_Totalpacket), 40);
  EXPECT_EQ(static_cast<int>(PACKETTYPE::PT_SpecialEvent), 71);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::updatechatting_lobby), 6);
  // Several codes here border on gaps in the numbering: 95 and 100 lie around 96 to 99, 103 and
  // 105 around 104, 157 and 168 around 158 to 167, 176 and 180 around 177 to 179. An entry added
  // or lost before them would shift them.
  EXPECT_EQ(static_cast<int>(Totalpacket_type::LegendDungeonBuyEquipItemByExternalShop), 95);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::returnGirlSkillMaterial), 100);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::UpdatePeriodEventReward), 103);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::startdirtypvp), 105);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::GetRateBoxList), 157);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::ChangeGuildName), 168);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::GetPurePackage), 176);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::startMarketGame), 180);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::ShowLobbyNotice), 241);
  EXPECT_EQ(static_cast<int>(Totalpacket_type::BuyZeroPackageDia), 342);
}

TEST(RequestKinds, ValuesAndNamesAreOneToOne) {
  // Together with the list sizes this accounts for the whole range: 0 to 342 is 343 values, less
  // the 18 unused ones gives 325 names, and 0 to 71 gives 72 with no gaps.
  auto check = [](const auto& names, int first, int last, std::vector<int> unused) {
    std::vector<bool> seen(last + 1, false);
    std::set<std::string_view> seen_names;
    for (const auto& e : names) {
      // The range checks must come before the value is used as an index into seen. A failure
      // leaves only this lambda, so the other list is still checked.
      ASSERT_GE(e.value, first);
      ASSERT_LE(e.value, last);
      EXPECT_FALSE(seen[e.value]) << e.value;
      seen[e.value] = true;
      EXPECT_TRUE(seen_names.insert(e.name).second) << e.name;
    }
    for (int v : unused) EXPECT_FALSE(seen[v]) << v;
  };
  check(kPacketTypeNames, 0, 71, {});
  check(kTotalpacketTypeNames, 0, 342,
        {96, 97, 98, 99, 104, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 177, 178, 179});
  EXPECT_EQ(PacketTypeName(PACKETTYPE::PT_GET_GAMEDATA), "PT_GET_GAMEDATA");
  EXPECT_EQ(TotalpacketTypeName(Totalpacket_type::ShowLobbyNotice), "ShowLobbyNotice");
  // 96 lies in a gap, and a value without a name gives empty text.
  EXPECT_EQ(TotalpacketTypeName(static_cast<Totalpacket_type>(96)), "");
}

TEST(RequestKinds, TotalpacketRequestStartsWithItsSubKind) {
  // The code is turned into text first, so the request carries the number 241 and not the enum's
  // name.
  const auto data = Util::MakeParam(
      std::to_string(static_cast<int>(Totalpacket_type::ShowLobbyNotice)), "0", "0", "0");
  EXPECT_EQ(data, "241,0,0,0");
  EXPECT_EQ(Util::GetDataExist(data, 0), "241");
}

}  // namespace
