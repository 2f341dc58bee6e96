// The girl state screen's exclusive-item button: when it shows, and that it opens the popup
// for the picture girl.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/items/game_manager_owned_girls_part.h"
#include "game/items/process_button_private_item_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "tests/girls/girl_state_support.h"

namespace {

using GDM = GameDataManager;
using F = playerinfo::ST_Inventory_memory;
using G = GDM::somegirlTemplate_;
using D = GDM::darkgirltemplate_;
using PI = GDM::GirlPrivateItem_;
using test_support::GridRows;
using girl_state_test::Press;
using girl_state_test::Shown;

// Checks when the exclusive-item button shows on the girl state screen and which card its popup
// selects. The fixture fills the girl, item and event-line tables, gives the player card 11 and
// starts from a state where no opening rule holds. The tests then change the server settings, the
// tables or the owned cards, and ButtonShown reopens the screen so that the button is decided from
// the current state. Settings live in the game's parts and in a static server id, so a value set
// for one case is still there for the next unless that case sets it again.
constexpr const char* kButton = "GirlProfile/ButtonGrid/BtnSpecialItem";
constexpr const char* kLongAgo = "2000-01-01 00:00:00";
constexpr const char* kFarAhead = "2999-01-01 00:00:00";

// Girl 1 is the shown card (memory 11). Group "1" has exclusive items and is the special-girl
// line of event group 3, whose slots hold girls 1, 2 and 3; group "9" has no items. Girl 4
// draws with girl 1's picture.
class GirlStatePrivateItem : public GameStageFixture {
 protected:
  // The baseline fails each opening rule: the start date is far ahead, s90 is a late server, and
  // girls 2 and 3 are not owned. A case that expects the button therefore shows that what it
  // changed is what opened it.
  void SetUp() override {
    GameStageFixture::SetUp();
    m_rows.Fill(GDM::systemdataTemplate,
                girl_state_test::SystemRows({{GDM::systemdataid::skillfriendshipmax, "1000", "2000"}}));
    Girls("1", "1", "5", "0");
    m_rows.Fill(GDM::GirlPrivateItem, {GridRows::Row("1", PI::Max, {{PI::group, "1"}, {PI::grade, "1"},
                                                                    {PI::girlid, "1"}, {PI::linkitemid, "0"}})});
    // Rows 1 and 2 are blank, so the line of girls 1 to 3 is found through the reward cells of row
    // 3.
    m_rows.Fill(GDM::darkgirltemplate,
                {GridRows::Row("1", D::max, {}), GridRows::Row("2", D::max, {}),
                 GridRows::Row("3", D::max, {{D::rewardgirlid, "1"}, {D::rewardgirlid2, "2"}, {D::rewardgirlid3, "3"}})});
    Own(11, 1);
    PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData = {{"11", ""}};
    // The server id is static and outlives the fixture, so it is saved before being overwritten.
    // Without the restore in TearDown, later tests in the same run would see s90 or the id of the
    // last case.
    m_serverId = FileManager::ServerID;
    FileManager::ServerID = "s90";
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = kFarAhead;
    // With the terms at 0, whether the content has opened turns on the start date, which the cases
    // vary.
    PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = "0#0#0#0#0#0#0#0#0";
    PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu = "";
  }
  void TearDown() override {
    FileManager::ServerID = m_serverId;
    GameStageFixture::TearDown();
  }
  // Girls 1 to 3 of the given legendary flag, group and grade; girl 4 mapped to girl 1.
  void Girls(const char* legendary, const char* group, const char* grade, const char* sameTexture) {
    std::vector<std::string> rows;
    for (int id = 1; id <= 4; ++id) {
      // The sameTexture argument reaches girls 1 to 3; girl 4 points to picture girl 1 whatever is
      // passed.
      rows.push_back(GridRows::Row(std::to_string(id), G::max,
                                   {{G::legendary, legendary}, {G::group, group}, {G::grade, grade},
                                    {G::sameTextureGirlID, id == 4 ? "1" : sameTexture}}));
    }
    m_rows.Fill(GDM::somegirlTemplate, rows);
  }
  // The record is stored under its card index and repeats that index in a field, while id names
  // the girl. A second call with the same index replaces the record.
  void Own(int32_t index, int32_t id) {
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(index));
    r.set(F::level, "1");
    r.set(F::skillfriendship, "1");
    Player(game()).inventory_memory[index] = r;
  }
  // False stands for a hidden button and also for a screen that did not open. The call opens the
  // screen itself, so tables, settings and cards must be changed before it.
  bool ButtonShown(int32_t card) {
    PartOf<ProcessButtonGirlStatePart>(ui()).opengirlstate(card, false);
    eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.get();
    return screen != nullptr && Shown(screen, kButton);
  }

  GridRows m_rows;
  std::string m_serverId;
};

TEST_F(GirlStatePrivateItem, TheButtonShowsForALegendaryGirlOnceAnyOpeningHolds) {
  struct Case {
    const char* name;
    const char* legendary;
    const char* group;
    const char* grade;
    const char* start;
    const char* server;
    const char* reveal;  // the admin lobby menu: field 2 is the line's reveal count
    int32_t owned;       // girls 1 to this of the line owned
    bool shown;
  } cases[] = {
      {"the content's term has passed", "1", "1", "5", kLongAgo, "s90", "", 1, true},
      {"an early server", "1", "1", "5", kFarAhead, "s83", "", 1, true},
      {"server 84 is a late one", "1", "1", "5", kFarAhead, "s84", "", 1, false},
      {"a server id without digits", "1", "1", "5", kFarAhead, "main", "", 1, false},
      {"the whole line owned", "1", "1", "5", kFarAhead, "s90", "", 3, true},
      {"a revealed girl missing", "1", "1", "5", kFarAhead, "s90", "", 2, false},
      {"a hidden slot's girl is not needed", "1", "1", "5", kFarAhead, "s90", "0#0#2", 2, true},
      {"a reveal of 1 shows all six", "1", "1", "5", kFarAhead, "s90", "0#0#1", 2, false},
      {"a start that is no date falls to the other rules", "1", "1", "5", "soon", "s12", "", 1, true},
      {"not legendary", "0", "1", "5", kLongAgo, "s1", "", 3, false},
      {"a group without items", "1", "9", "5", kLongAgo, "s1", "", 3, false},
      {"grade 7 still shows", "1", "1", "7", kLongAgo, "s1", "", 3, true},
      {"grade 8 does not", "1", "1", "8", kLongAgo, "s1", "", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Girls(c.legendary, c.group, c.grade, "0");
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = c.start;
    FileManager::ServerID = c.server;
    PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu = c.reveal;
    // Cards from the previous case stay in the inventory, so each pass both adds and removes: with
    // owned at 2, card 12 is written and card 13 erased. Card 11 is the shown one and is left
    // alone.
    for (int32_t id = 2; id <= 3; ++id) {
      if (id <= c.owned) {
        Own(10 + id, id);
      } else {
        Player(game()).inventory_memory.erase(10 + id);
      }
    }
    EXPECT_EQ(ButtonShown(11), c.shown);
  }
}

// Girl 4's own row has group 9 and no legendary flag, so a button decided from that row would stay
// hidden. Showing it for card 14 means the look-up went through sameTextureGirlID to girl 1.
TEST_F(GirlStatePrivateItem, TheButtonOpensThePopupOfThePictureGirl) {
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = kLongAgo;
  // Girl 4 has no exclusive items of her own: her picture girl 1 decides. The table's first
  // row is another group's, where a popup for a group without rows would fall back to.
  m_rows.Fill(GDM::GirlPrivateItem,
              {GridRows::Row("1", PI::Max, {{PI::group, "2"}, {PI::grade, "1"}, {PI::girlid, "2"}}),
               GridRows::Row("2", PI::Max, {{PI::group, "1"}, {PI::grade, "1"}, {PI::girlid, "1"}})});
  m_rows.Fill(GDM::somegirlTemplate,
              {GridRows::Row("1", G::max, {{G::legendary, "1"}, {G::group, "1"}, {G::grade, "5"}, {G::sameTextureGirlID, "0"}}),
               GridRows::Row("2", G::max, {}), GridRows::Row("3", G::max, {}),
               GridRows::Row("4", G::max, {{G::group, "9"}, {G::grade, "5"}, {G::sameTextureGirlID, "1"}})});
  Own(14, 4);
  PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData = {{"11", ""}, {"14", ""}};
  // This also opens the screen that the press below works on, and the ASSERT ends the test before
  // a missing screen could be pressed.
  ASSERT_TRUE(ButtonShown(14));
  Press(PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.get(), kButton);
  eng::Object* popup = PartOf<ProcessButtonPrivateItemPart>(ui()).girlPrivateItemInven.get();
  ASSERT_NE(popup, nullptr);
  // Girl 1's group lists her; card 11 is hers.
  EXPECT_EQ(PartOf<ProcessButtonPrivateItemPart>(ui()).selectGirlPrivateItemInvenGirlIndex, 11);
}

}  // namespace
