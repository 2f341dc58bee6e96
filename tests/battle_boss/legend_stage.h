/*
 * Gives the legend dungeon tests a fixture that brings up the real screen from scripted server
 * replies. A case first calls Own to replace the player's girls, with Skill supplying any skill
 * entries, and then Enter, which feeds in the user and dungeon data followed by the start reply.
 * After that it acts on the returned dungeon and reads back labels, buttons, sounds and sent
 * requests through the helpers. Tables, skill catalogue and random source belong to the fixture,
 * while the girl template, text table and dungeon instance they feed are global.
 */
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/object.h"
#include "engine/services/scripted_http.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/client/sound/sound_type.h"
#include "game/client/text_manager.h"
#include "game/data/combat/skill_catalog.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"
#include "tests/battle_boss/boss_stage.h"
#include "tests/combat/table_writer.h"

namespace legend_test {

using Legend = BattleFieldLegendDungeon;
using Kind = BattleColumns::LegendlDungeonType;
using Mem = playerinfo::ST_Inventory_memory;
using Col = GameDataManager::somegirlTemplate_;
using S = SoundType;

// The fields are text because they go unchanged into table cells and inventory records. The id is
// the row in the girl template and index is the key in the inventory, so two girls may share an id
// but not an index. For example, {40, 40, "7", "2"} is a grade 7 girl of group 2 with the defaults
// for the rest.
struct Girl {
  int32_t id;
  int32_t index;
  const char* grade;
  const char* group;
  const char* girlClass = "0";
  const char* legendary = "0";
  const char* stat = "100";
  const char* level = "1";
  std::string skills = "";
};

// User data with the attack list `attend`, chain count `cri`, use counts `used` and buy
// counts `bought`.
inline std::string UserData(const std::string& attend, int32_t cri = 0, const std::string& used = "0*0*0*0",
                            const std::string& bought = "0") {
  // The buy counts come before the use counts in the text, the reverse of the parameter order. An
  // empty attack list leaves a leading '#': buy counts "2*0*1*0" with the other defaults give
  // "#0#0#0#2*0*1*0#0*0*0*0#1#0#0".
  return attend + "#" + std::to_string(cri) + "#0#0#" + bought + "#" + used + "#1#0#0";
}

// A legend dungeon against the fixture's dungeon rows, the player's girls replaced by the
// case's own.
class LegendDungeonTest : public boss_test::BossStageTest {
 protected:
  void SetUp() override {
    BossStageTest::SetUp();
    // The override points at a member of this fixture, so TearDown has to clear it before the
    // fixture is destroyed.
    combat::SkillCatalog::Override(&catalog_);
    RecordSounds();
    for (auto [key, text] : {std::pair{"BTF_TEXT_0002", "auto on"}, std::pair{"BTF_TEXT_0003", "auto off"},
                             std::pair{"BTF_TEXT_0028", "ends in {0}"}, std::pair{"BTF_TEXT_0029", "opens in {0}"},
                             std::pair{"BTF_TEXT_0020", "{0}/{1}"}}) {
      // All four slots get the same text, so a label does not depend on which one the language
      // index picks.
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
    TextManager::Instance().mLanguageIndex = 0;
  }

  void TearDown() override {
    combat::SkillCatalog::Override(nullptr);
    BossStageTest::TearDown();
  }

  // A skill list entry "id_0" of a new row of `kind` worth `value`.
  std::string Skill(PlayerContentKinds::skillconditiontype kind, int32_t value) {
    combat::SkillRow row;
    row.usable = true;
    row.conditiontype = Idx(kind);
    row.upgradevalue = value;
    // Numbers start at 100 and rise by one per call, so the rows of one case never overwrite each
    // other. The first call returns "100_0", ready for Girl::skills.
    const int32_t id = nextSkill_++;
    catalog_.SetSkill(id, row);
    return std::to_string(id) + "_0";
  }

  // Null both before a dungeon instance exists and when the instance has no live screen object.
  eng::Object* Screen() override {
    Legend* b = Legend::Instance.get();
    return b != nullptr ? b->DungeonObj.get() : nullptr;
  }

  void Own(const std::vector<Girl>& girls) {
    combat_test::TableWriter& tables = tables_;
    auto& t = GameDataManager::somegirlTemplate;
    playerinfo& p = Player(game());
    // The former girls go first, so a case sees just the ones it lists.
    p.inventory_memory.clear();
    for (const Girl& g : girls) {
      tables.Cell(t, g.id, Col::ID, std::to_string(g.id));
      tables.Cell(t, g.id, Col::type, "1");
      tables.Cell(t, g.id, Col::grade, g.grade);
      tables.Cell(t, g.id, Col::group, g.group);
      tables.Cell(t, g.id, Col::girlClass, g.girlClass);
      tables.Cell(t, g.id, Col::legendary, g.legendary);
      // One stat value fills all three attribute columns, so a girl has no strongest attribute.
      for (Col c : {Col::rich, Col::manner, Col::sexy}) tables.Cell(t, g.id, c, g.stat);
      playerinfo::MemoryRecord r{};
      r.set(Mem::id, std::to_string(g.id));
      r.set(Mem::index, std::to_string(g.index));
      r.set(Mem::level, g.level);
      r.set(Mem::skilldatas, g.skills);
      p.inventory_memory[g.index] = r;
    }
    // Applied once, after the cells of all girls are written.
    tables.Apply();
  }

  // The start reply of `kind` with its user and dungeon data.
  Legend& Enter(int32_t kind, const std::string& user = UserData(""), const std::string& dungeon = "0#1000#1000") {
    // Kind 4 gets its data in records 252 and 253, the other kinds in 54 and 55.
    const bool total = kind == 4;
    EXPECT_EQ(test_support::ReceiveDataST(game(), std::string(total ? "252" : "54") + ",," + user + "$" +
                                                      (total ? "253" : "55") + ",," + dungeon),
              ReplyBodyResult::completed);
    // Taken after the data records but before the start reply, so Sent also sees requests which
    // the start itself triggers.
    from_ = RequestCount();
    test_support::ReceiveDataHeader(game(), "51,True," + std::to_string(kind));
    Legend* b = Legend::Instance.get();
    EXPECT_NE(b, nullptr);
    // Set before the first frames run, so that they already draw from the fixture's random source.
    b->SetRandom(&random_);
    step(2);
    return *b;
  }

  // Applies a user-data and a dungeon-data record as a reply would.
  void Records(bool total, const std::string& user, const std::string& dungeon) {
    // Takes the total switch directly instead of a kind, and leaves from_ alone, so earlier
    // requests stay visible to Sent.
    EXPECT_EQ(test_support::ReceiveDataST(game(), std::string(total ? "252" : "54") + ",," + user + "$" +
                                                      (total ? "253" : "55") + ",," + dungeon),
              ReplyBodyResult::completed);
  }

  std::vector<std::string> Sent(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& d : SentTotalpackets(from_)) {
      // Matches at the start of the packet. Callers include the comma, as in "64,", so that a
      // longer packet number beginning with 64 does not match.
      if (d.rfind(prefix, 0) == 0) out.push_back(d);
    }
    return out;
  }

  int Count(S sound) {
    int n = 0;
    for (int32_t s : Sounds()) n += s == static_cast<int32_t>(sound) ? 1 : 0;
    return n;
  }

  // The number a damage label shows, without its minus and group separators.
  std::string Number(const std::string& path) {
    // Keeps digits alone: "-1,234" becomes "1234".
    std::string digits;
    for (char ch : LabelAt(path)) {
      if (ch >= '0' && ch <= '9') digits += ch;
    }
    return digits;
  }

  bool Enabled(const std::string& path) {
    eng::Object* o = Field(path);
    auto* b = o != nullptr ? o->get<eng::ui::Button>() : nullptr;
    // False covers three cases: nothing at the path, an object without a Button, and a disabled
    // button.
    return b != nullptr && b->enabled();
  }

  // Position in the request log from which Sent reads. Enter sets it, and a case may move it
  // forward to look at later requests alone.
  size_t from_ = 0;
  // The grids read their cells from its texts: it lives as long as the case.
  combat_test::TableWriter tables_;
  combat::SkillCatalog catalog_;
  int32_t nextSkill_ = 100;
};

}  // namespace legend_test
