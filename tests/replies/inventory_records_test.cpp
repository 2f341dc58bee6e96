#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "game/data/player/slot_array.h"
#include "game/data/util_codec.h"
#include "game/data/playerinfo.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "replies/replies_fixture.h"

namespace {

using R = ReplyBodyResult;

class InventoryRecords : public RepliesFixture {
 protected:
  // What a test needs to know of one inventory: its kind, width, key field, whether its
  // fields are numbers, and its map read back as key -> field texts.
  struct Inventory {
    const char* name;
    int kind;
    std::size_t width;
    std::size_t keyField;
    bool integers;
    std::function<std::map<int32_t, std::vector<std::string>>(const ::playerinfo&)> read;
  };

  template <class Record>
  static std::map<int32_t, std::vector<std::string>> Texts(const std::map<int32_t, Record>& map) {
    std::map<int32_t, std::vector<std::string>> out;
    for (const auto& [key, record] : map) {
      std::vector<std::string>& fields = out[key];
      for (std::size_t i = 0; i < record.size(); ++i) {
        const auto& field = record[i];
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int32_t>) {
          fields.push_back(std::to_string(field));
        } else {
          fields.emplace_back(field);
        }
      }
    }
    return out;
  }

  static std::vector<Inventory> Inventories() {
    return {
        {"found girls", 2, 7, 1, false, [](const ::playerinfo& p) { return Texts(p.inventory_girl); }},
        {"items", 3, 6, 1, true, [](const ::playerinfo& p) { return Texts(p.inventory_item); }},
        {"items2", 4, 6, 1, true, [](const ::playerinfo& p) { return Texts(p.inventory_item2); }},
        {"owned girls", 5, 19, 1, false, [](const ::playerinfo& p) { return Texts(p.inventory_memory); }},
        {"illustrations", 152, 7, 1, false, [](const ::playerinfo& p) { return Texts(p.inventory_illustration); }},
        {"exclusive items", 204, 6, 1, true, [](const ::playerinfo& p) { return Texts(p.inventory_girlPrivateItem); }},
        {"accessories", 238, 7, 0, false, [](const ::playerinfo& p) { return Texts(p.inventory_Accessory); }},
    };
  }

  // A record of `parts` fields: field i is 100 + i + salt, the key field `key`.
  static std::string Data(const Inventory& inv, std::size_t parts, int key, int salt = 0) {
    std::string out;
    for (std::size_t i = 0; i < parts; ++i) {
      if (i > 0) out += '#';
      out += i == inv.keyField ? std::to_string(key) : std::to_string(100 + static_cast<int>(i) + salt);
    }
    return out;
  }
  // The '#'-record with field `index` replaced by `text`.
  static std::string WithField(const std::string& data, std::size_t index, const std::string& text) {
    std::string out;
    std::size_t field = 0;
    for (std::size_t start = 0;; ++field) {
      const std::size_t end = data.find('#', start);
      if (field > 0) out += '#';
      out += field == index ? text : data.substr(start, end - start);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }
  std::string Record(const Inventory& inv, int action, const std::string& data) {
    return std::to_string(inv.kind) + "," + std::to_string(action) + "," + data;
  }
};

TEST_F(InventoryRecords, AddUpdateAndDeleteOverEveryInventory) {
  for (const Inventory& inv : Inventories()) {
    SCOPED_TRACE(inv.name);
    // Add: exactly the width, keyed by the key field; parts beyond the width are ignored.
    EXPECT_EQ(Apply(Record(inv, 1, Data(inv, inv.width, 12))), R::completed);
    EXPECT_EQ(Apply(Record(inv, 1, Data(inv, inv.width + 1, 13))), R::completed);
    auto map = inv.read(player());
    ASSERT_EQ(map.size(), 2u);
    ASSERT_EQ(map[12].size(), inv.width);
    EXPECT_EQ(map[12][inv.keyField], "12");
    EXPECT_EQ(map[13].size(), inv.width);

    // Too short fails, with or without a present key, and changes nothing.
    EXPECT_EQ(Apply(Record(inv, 1, Data(inv, inv.width - 1, 14))), R::failed);
    EXPECT_EQ(Apply(Record(inv, 2, Data(inv, inv.width - 1, 12))), R::failed);
    EXPECT_EQ(inv.read(player()), map);

    // A second add under a present key replaces it; an update replaces; an update of an
    // absent key adds nothing.
    EXPECT_EQ(Apply(Record(inv, 1, Data(inv, inv.width, 12, 1))), R::completed);
    const std::size_t other = inv.keyField == 0 ? 1 : 0;
    EXPECT_EQ(inv.read(player())[12][other], std::to_string(101 + other));
    EXPECT_EQ(Apply(Record(inv, 2, Data(inv, inv.width, 12, 2))), R::completed);
    EXPECT_EQ(inv.read(player())[12][other], std::to_string(102 + other));
    EXPECT_EQ(Apply(Record(inv, 2, Data(inv, inv.width, 99)) + "$0,4,1"), R::completed);
    EXPECT_EQ(inv.read(player()).count(99), 0u);
    EXPECT_EQ(Slot(4), 1);

    // A key that is not a number, an action that is not one, and other actions.
    EXPECT_EQ(Apply(Record(inv, 1, WithField(Data(inv, inv.width, 15), inv.keyField, "k"))), R::failed);
    EXPECT_EQ(Apply(std::to_string(inv.kind) + ",add," + Data(inv, inv.width, 15)), R::failed);
    EXPECT_EQ(Apply(Record(inv, 4, Data(inv, inv.width, 15))), R::completed);
    EXPECT_EQ(inv.read(player()).count(15), 0u);

    // An empty field: an empty text in a text record, a failure in an integer record.
    const std::string gap = WithField(Data(inv, inv.width, 16), inv.width - 1, "");
    EXPECT_EQ(Apply(Record(inv, 1, gap)), inv.integers ? R::failed : R::completed);
    if (!inv.integers) {
      EXPECT_EQ(inv.read(player())[16].back(), "");
    }

    // Delete: an absent key changes nothing and the body goes on.
    EXPECT_EQ(Apply(Record(inv, 3, "12") + "$" + Record(inv, 3, "777")), R::completed);
    EXPECT_EQ(inv.read(player()).count(12), 0u);
    EXPECT_EQ(Apply(Record(inv, 3, "x")), R::failed);
  }
  EXPECT_TRUE(logged(eng::LogLevel::info, "key 12 is present already; the new record replaces it"));
  EXPECT_TRUE(logged(eng::LogLevel::warning, "update of key 99, which the player does not hold; ignored"));
  EXPECT_TRUE(logged(eng::LogLevel::warning, "delete of key 777, which the player does not hold; ignored"));
}

// The action and a delete's key in every form of a number: each record does what the general
// number reader makes of them (an add for 1, nothing for another action, the key's delete),
// and a text it refuses fails the body.
TEST_F(InventoryRecords, ActionsAndDeleteKeysReadAsTheNumberReaderReadsThem) {
  const char* const texts[] = {"1", "+1", " 1", "01", "001", "0001", "1x", "", "-1", "3", "12", "+12", " 12",
                               "012", "12 ", "1x2", "-", "2147483648", "12345678", "123456789", "-12", "0"};
  for (const Inventory& inv : Inventories()) {
    if (inv.kind != 2 && inv.kind != 3 && inv.kind != 5) continue;
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(inv.name) + ": \"" + text + '"');
      int32_t value = 0;
      const bool number = codec::ParseInt32(text, value);

      player().ClearForUserData();
      const R added = Apply(std::to_string(inv.kind) + "," + text + "," + Data(inv, inv.width, 12));
      // A delete (3) reads the whole record as its key, which this one is not.
      EXPECT_EQ(added, number && value != 3 ? R::completed : R::failed);
      EXPECT_EQ(inv.read(player()).count(12), number && value == 1 ? 1u : 0u);

      player().ClearForUserData();
      ASSERT_EQ(Apply(Record(inv, 1, Data(inv, inv.width, 12))), R::completed);
      const R deleted = Apply(Record(inv, 3, text));
      EXPECT_EQ(deleted, number ? R::completed : R::failed);
      EXPECT_EQ(inv.read(player()).count(12), number && value == 12 ? 0u : 1u);
    }
  }
}

// One body of many records must leave each inventory as the same records applied one body
// each would: whatever the keys' order, with gaps, keys between held ones, deletes and
// re-adds, and runs of one kind broken by another kind of the same record shape.
TEST_F(InventoryRecords, ARunOfRecordsInOneBodyEndsAsTheRecordsOneByOne) {
  struct Op {
    int kind;
    int action;
    int key;
  };
  const std::vector<Inventory> inventories = Inventories();
  const auto of = [&](int kind) -> const Inventory& {
    for (const Inventory& inv : inventories) {
      if (inv.kind == kind) return inv;
    }
    throw std::logic_error("no inventory of kind " + std::to_string(kind));
  };
  const std::vector<std::pair<const char*, std::vector<Op>>> cases = {
      {"ascending adds, updates, deletes",
       {{2, 1, 1}, {2, 1, 2}, {2, 1, 3}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {2, 3, 1}, {2, 3, 2}, {2, 3, 3}}},
      {"descending",
       {{5, 1, 9}, {5, 1, 7}, {5, 1, 5}, {5, 2, 9}, {5, 2, 7}, {5, 2, 5}, {5, 3, 9}, {5, 3, 5}}},
      {"keys between held ones",
       {{238, 1, 10}, {238, 1, 30}, {238, 1, 20}, {238, 1, 25}, {238, 1, 15}, {238, 2, 20}, {238, 2, 30}}},
      {"gaps and missing keys",
       {{2, 1, 10}, {2, 1, 20}, {2, 2, 15}, {2, 2, 20}, {2, 2, 5}, {2, 3, 12}, {2, 3, 10}, {2, 2, 10}, {2, 3, 99}}},
      {"delete then add the same key",
       {{2, 1, 4}, {2, 1, 6}, {2, 3, 4}, {2, 1, 4}, {2, 3, 6}, {2, 1, 5}, {2, 1, 6}, {2, 2, 4}}},
      {"two item inventories interleaved",
       {{3, 1, 1}, {4, 1, 2}, {3, 1, 3}, {4, 1, 1}, {3, 2, 1}, {4, 2, 2}, {3, 3, 1}, {4, 3, 1}, {3, 2, 3}}},
      {"a run broken by another inventory",
       {{2, 1, 1}, {2, 1, 3}, {5, 1, 2}, {2, 1, 2}, {2, 2, 3}, {5, 3, 2}, {2, 3, 2}, {2, 2, 2}}},
  };
  for (const auto& [name, ops] : cases) {
    SCOPED_TRACE(name);
    // What the records must leave, applied by hand one at a time.
    std::map<int, std::map<int32_t, std::vector<std::string>>> expected;
    std::string body;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      const Inventory& inv = of(ops[i].kind);
      // A delete names only its key.
      const std::string data = ops[i].action == 3 ? std::to_string(ops[i].key)
                                                  : Data(inv, inv.width, ops[i].key, static_cast<int>(i));
      const std::string record = Record(inv, ops[i].action, data);
      body += (i > 0 ? "$" : "") + record;
      auto& map = expected[inv.kind];
      std::vector<std::string> fields;
      for (std::size_t f = 0; f < inv.width; ++f) {
        fields.push_back(std::to_string(f == inv.keyField ? ops[i].key : 100 + static_cast<int>(f + i)));
      }
      if (ops[i].action == 1) map[ops[i].key] = fields;
      if (ops[i].action == 2 && map.count(ops[i].key) != 0) map[ops[i].key] = fields;
      if (ops[i].action == 3) map.erase(ops[i].key);
    }
    for (const auto& [kind, map] : expected) EXPECT_TRUE(of(kind).read(player()).empty()) << kind;
    ASSERT_EQ(Apply(body), R::completed);
    for (const auto& [kind, map] : expected) EXPECT_EQ(of(kind).read(player()), map) << kind;
    // Emptied again for the next case, each delete its own body.
    for (const auto& [kind, map] : expected) {
      for (const auto& entry : of(kind).read(player())) {
        ASSERT_EQ(Apply(Record(of(kind), 3, std::to_string(entry.first))), R::completed);
      }
    }
  }
}

// Item adds take places in the order they arrive; a replaced item keeps its place, a deleted
// one gives it up and a later add puts it last.
TEST_F(InventoryRecords, ItemAddsKeepTheirArrivalOrder) {
  const Inventory items = Inventories()[1];
  const auto places = [&] {
    std::vector<std::pair<uint64_t, int32_t>> byPlace;
    for (const auto& [key, place] : player().inventory_item_arrival) byPlace.emplace_back(place, key);
    std::sort(byPlace.begin(), byPlace.end());
    std::vector<int32_t> out;
    for (const auto& [place, key] : byPlace) out.push_back(key);
    return out;
  };
  EXPECT_EQ(Apply(Record(items, 1, Data(items, 6, 903)) + "$" + Record(items, 1, Data(items, 6, 901)) + "$" +
                  Record(items, 1, Data(items, 6, 902))),
            R::completed);
  EXPECT_EQ(places(), (std::vector<int32_t>{903, 901, 902}));
  EXPECT_EQ(Apply(Record(items, 1, Data(items, 6, 903, 5)) + "$" + Record(items, 2, Data(items, 6, 901, 5))),
            R::completed);
  EXPECT_EQ(places(), (std::vector<int32_t>{903, 901, 902}));
  EXPECT_EQ(Apply(Record(items, 3, "903") + "$" + Record(items, 1, Data(items, 6, 903))), R::completed);
  EXPECT_EQ(places(), (std::vector<int32_t>{901, 902, 903}));
  // A refused add takes no place.
  EXPECT_EQ(Apply(Record(items, 1, WithField(Data(items, 6, 904), 3, "x"))), R::failed);
  EXPECT_EQ(places(), (std::vector<int32_t>{901, 902, 903}));
  // A run of deletes in one body, the last of a key not held, gives each place up.
  EXPECT_EQ(Apply(Record(items, 1, Data(items, 6, 904)) + "$" + Record(items, 1, Data(items, 6, 905))), R::completed);
  EXPECT_EQ(Apply(Record(items, 3, "903") + "$" + Record(items, 3, "904") + "$" + Record(items, 3, "905") + "$" +
                  Record(items, 3, "906") + "$" + Record(items, 1, Data(items, 6, 903))),
            R::completed);
  EXPECT_EQ(places(), (std::vector<int32_t>{901, 902, 903}));
}

TEST_F(InventoryRecords, ItemKindsKeepToTheirOwnMapAndAccessoriesToTheirFirstField) {
  EXPECT_EQ(Apply("4,1,7#31#0#1#0#0"), R::completed);
  EXPECT_EQ(player().inventory_item2.count(31), 1u);
  EXPECT_TRUE(player().inventory_item.empty());
  EXPECT_EQ(Apply("3,1,7#3x#0#1#0#0"), R::failed);
  // The same seven fields are keyed by the first as an accessory and by the second as a girl.
  EXPECT_EQ(Apply("238,1,5#6#0#0#0#0#0$2,1,5#6#0#0#0#0#0"), R::completed);
  EXPECT_EQ(player().inventory_Accessory.count(5), 1u);
  EXPECT_EQ(player().inventory_girl.count(6), 1u);
  // Inner separators of an owned girl's list fields stay as they are.
  EXPECT_EQ(Apply("5,1,1#40#3#0#2000#0#11_1*12_0*#f*#0#0#0#0#0#0#0#0#0#0#0"), R::completed);
  EXPECT_EQ(player().inventory_memory.at(40)[6], "11_1*12_0*");
}

// An owned girl whose girl id is no number has no template row to show her by: her record is
// named and dropped, the girl held under its key keeps hers, and the body goes on.
TEST_F(InventoryRecords, AnOwnedGirlOfNoGirlIdIsDroppedAndTheHeldOneKept) {
  const auto girl = [](const std::string& id, const char* key, const char* level) {
    return id + '#' + key + '#' + level + "#0#0#0##0*0*0#0#0#0#0#0#0#0*0*0#0#0#0#0";
  };
  ASSERT_EQ(Apply("5,1," + girl("8", "40", "3")), R::completed);
  for (const std::string id : {"99999999999", "x", ""}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Apply("5,2," + girl(id, "40", "9") + "$5,1," + girl(id, "41", "1") + "$0,5,7"), R::completed);
    EXPECT_EQ(player().inventory_memory.at(40)[0], "8");
    EXPECT_EQ(player().inventory_memory.at(40)[2], "3");
    EXPECT_EQ(player().inventory_memory.count(41), 0u);
    EXPECT_EQ(player().Data_int[5], 7);
    EXPECT_TRUE(logged(eng::LogLevel::warning, "reply record 1 (characterdata_inventory_memory, ST \"1\") of the "
                                               "reply to a reply: the girl id \"" + id + "\" is not a number"));
    player().Data_int[5] = 0;
  }
}

TEST_F(InventoryRecords, MailRemovalSwitchesTheMailboxDotOffWithTheLastMail) {
  PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
  PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::postbox, true);
  player().postbox[1] = {};
  player().postbox[2] = {};
  EXPECT_EQ(Apply("7,3,1"), R::completed);
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::postbox));
  EXPECT_EQ(Apply("7,1,2#a$7,2,2#b"), R::completed);
  EXPECT_EQ(player().postbox.size(), 1u);
  EXPECT_EQ(Apply("7,3,2"), R::completed);
  EXPECT_TRUE(player().postbox.empty());
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::postbox));
}

}  // namespace
