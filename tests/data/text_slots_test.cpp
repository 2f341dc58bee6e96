#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player/text_slots.h"

namespace {

enum class F { a, b, c, d, max };
using Slots = TextSlots<4, F>;
using Model = std::array<std::string, 4>;

void ExpectHolds(const Slots& slots, const Model& model) {
  for (std::size_t i = 0; i < model.size(); ++i) EXPECT_EQ(slots[i], model[i]) << "field " << i;
}

// Every field written in turn with texts that grow, shrink, empty and hold the separator, each
// write checked against plain texts; writes from views into the record itself too.
TEST(TextSlots, FieldsReadAsLastWritten) {
  Slots slots;
  Model model;
  ExpectHolds(slots, model);
  const std::vector<std::pair<std::size_t, std::string>> writes = {
      {0, "1"}, {3, "four"}, {1, "a text longer than sixteen bytes"}, {2, "#"}, {1, ""}, {0, ""},
      {3, ""}, {2, "x#y#z"}, {0, std::string(300, 'q')}, {1, "b"}, {0, "a"}, {3, "d"},
  };
  for (const auto& [field, text] : writes) {
    SCOPED_TRACE(testing::Message() << "field " << field << " = \"" << text << '"');
    slots.set(field, text);
    model[field] = text;
    ExpectHolds(slots, model);
  }
  slots.set(F::c, slots[F::a]);
  model[2] = model[0];
  slots.set(F::b, slots[F::b].substr(0, 0));
  model[1].clear();
  slots.set(F::d, std::string_view(slots[F::c]).substr(0, 1));
  model[3] = model[2].substr(0, 1);
  ExpectHolds(slots, model);
}

// Parts cut from one '#'-text (held in a buffer of its exact length, so a read past it shows
// under the sanitizers), parts from separate texts and parts that are views into the record
// itself give the same fields; records compare by their fields, not by how they hold them.
TEST(TextSlots, AssignTakesPartsWhereverTheyLie) {
  struct Case {
    const char* text;
    Model fields;
  };
  const Case cases[] = {
      {"1#22#333#4444", {"1", "22", "333", "4444"}},
      {"###", {"", "", "", ""}},
      {"#mid##", {"", "mid", "", ""}},
      {"a much longer first field#b#c#the last one", {"a much longer first field", "b", "c", "the last one"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string source = c.text;
    auto held = std::make_unique<char[]>(source.size());
    source.copy(held.get(), source.size());
    std::array<std::string_view, 4> cut;
    std::size_t from = 0;
    for (std::size_t i = 0, at = 0; i < 4; ++i) {
      at = i == 3 ? source.size() : source.find('#', from);
      cut[i] = std::string_view(held.get() + from, at - from);
      from = at + 1;
    }
    Slots joined;
    joined.set(F::b, "an old value longer than the new ones");
    joined.assign(cut);
    ExpectHolds(joined, c.fields);

    Slots apart;
    apart.assign(c.fields);
    ExpectHolds(apart, c.fields);
    EXPECT_TRUE(joined == apart);

    Slots self = joined;
    self.assign(std::array<std::string_view, 4>{self[3], self[2], self[1], self[0]});
    ExpectHolds(self, Model{c.fields[3], c.fields[2], c.fields[1], c.fields[0]});

    Slots other = apart;
    other.set(F::d, "changed");
    EXPECT_FALSE(other == apart);
  }
}

}  // namespace
