#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/scripted_http.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "localserver/reply_script.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"
#include "tests/combat/combat_support.h"
#include "tests/combat/table_writer.h"

namespace boss_test {

// The game stage with three owned girls (ids 3, 2, 1 at inventory indexes 31, 32, 33), a
// scripted battle random source (no critical unless a case scripts one) and helpers that
// read the open battle screen, which `Screen()` names.
class BossStageTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    playerinfo& p = Player(game());
    p.inventory_memory.clear();
    for (int32_t i = 0; i < 3; ++i) {
      playerinfo::MemoryRecord r{};
      r.set(playerinfo::ST_Inventory_memory::id, std::to_string(3 - i));
      r.set(playerinfo::ST_Inventory_memory::index, std::to_string(31 + i));
      r.set(playerinfo::ST_Inventory_memory::level, std::string("1"));
      p.inventory_memory[31 + i] = r;
    }
    random_.fallback = 9999;
  }

  virtual eng::Object* Screen() = 0;

  eng::Object* Field(const std::string& path) {
    eng::Object* root = Screen();
    return root != nullptr ? root->try_find(path) : nullptr;
  }
  bool Shown(const std::string& path) {
    eng::Object* o = Field(path);
    return o != nullptr && o->active_self();
  }
  std::string LabelAt(const std::string& path) {
    eng::Object* o = Field(path);
    auto* l = o != nullptr ? o->get<eng::ui::Label>() : nullptr;
    return l != nullptr ? l->text() : std::string("<none>");
  }

  // The local server's next answers to the `PT_Totalpacket` requests of sub-kind `sub`.
  void Reply(int sub, std::string header, std::vector<std::string> body = {}) {
    localserver::ReplyScript script;
    script.kind = 40;
    script.sub = sub;
    script.header = std::move(header);
    script.body = std::move(body);
    peer().add_game_script(std::move(script));
  }

  // One-punch girl `id` (type 2, group 107, each stat `stat`) of `grade`, owned at index
  // 34 + id at `level`; the table cells go to `tables`, applied by the caller.
  void AddPunchGirl(combat_test::TableWriter& tables, int32_t id, const char* grade, const char* stat,
                    const char* level = "1") {
    using Col = GameDataManager::somegirlTemplate_;
    auto& t = GameDataManager::somegirlTemplate;
    tables.Cell(t, id, Col::ID, std::to_string(id));
    tables.Cell(t, id, Col::type, "2");
    tables.Cell(t, id, Col::grade, grade);
    tables.Cell(t, id, Col::group, "107");
    for (Col c : {Col::rich, Col::manner, Col::sexy}) tables.Cell(t, id, c, stat);
    playerinfo::MemoryRecord r{};
    r.set(playerinfo::ST_Inventory_memory::id, std::to_string(id));
    r.set(playerinfo::ST_Inventory_memory::index, std::to_string(34 + id));
    r.set(playerinfo::ST_Inventory_memory::level, level);
    Player(game()).inventory_memory[34 + id] = r;
  }

  // The next post to the game server is never answered.
  void NeverAnswer() {
    std::string url;
    for (const auto& r : http().requests()) {
      if (r.url.find("/game/") != std::string::npos) url = r.url;
    }
    ASSERT_FALSE(url.empty());
    eng::services::ScriptedReply never = eng::services::ScriptedReply::text("");
    never.delay_polls = 1'000'000;
    http().reply(url, never);
  }

  combat_test::ScriptedRandom random_;
};

// The dimension crack's battle screen, opened by a start reply for crack 1 (every type
// admitted) with the scripted random source.
class CrackStageTest : public BossStageTest {
 protected:
  void SetUp() override {
    BossStageTest::SetUp();
    Player(game()).Data_DimentionCrackUser = {"", "", "", "", ""};
    ClearRecords();
  }
  eng::Object* Screen() override {
    auto* c = BattleFieldDimentionCrack::Instance;
    return c != nullptr ? c->PVPFieldObj.get() : nullptr;
  }
  BattleFieldDimentionCrack& Start() {
    test_support::ReceiveDataHeader(game(), "50,True,1,5000,10000,1000000");
    BattleFieldDimentionCrack* c = BattleFieldDimentionCrack::Instance;
    EXPECT_NE(c, nullptr);
    c->SetRandom(&random_);
    step(2);
    return *c;
  }
};

}  // namespace boss_test
