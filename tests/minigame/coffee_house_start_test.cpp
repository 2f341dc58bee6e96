/*
 * Puts the coffee house's start button and its world map marker through tables of contents
 * settings, clock times and ticket counts. Each row writes those three inputs into the running
 * game, triggers one action (a click, or a 235 record) and reads the result from the screen
 * objects. The rows of a test share one game stage, so each row sets its own starting state or
 * clears away what it opened. The device clock is replaced by a fixed moment, which has to be put
 * back when a test ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state.h"
#include "support/harness/reply_entry.h"
#include "tests/minigame/minigame_stage.h"

namespace {

using devicetime::FromCivil;
using RP = ProcessButtonRedPointPart::redpointtype_;

// The contents setting with the coffee shop's entry (the fourth) as given and
// the others empty.
std::string CoffeeSetting(const char *entry) { return std::string("#########") + entry; }

class CoffeeHouseStart : public MiniGameStage {
 protected:
  void SetUp() override {
    MiniGameStage::SetUp();
    // Each key becomes its own text in all four slots, so an expected message names the key and
    // not some wording.
    for (const char *key :
         {"SVR_TEXT_0446", "PB_TEXT_COFFEEHOUSENOOPEN", "SVR_TEXT_COFFEEHOUSE", "SVR_TEXT_COFFEEHOUSETICKETNO"}) {
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
    // This text needs both placeholders, because the rows check the hours filled in: "20#3600"
    // must give "open 20:00 to 21:00".
    const char *waiting = "open {0} to {1}";
    TextManager::Instance().stringTable["SVR_TEXT_COFFEEHOUSEWAITINGALERT"] = {waiting, waiting, waiting, waiting};
  }
  void TearDown() override {
    // The source is not part of the fixture, so the fixed moment would outlast this test if the
    // empty source were not put back.
    devicetime::SetSource({});
    MiniGameStage::TearDown();
  }
  void At(int64_t moment) {
    // The moment is captured by value and returned on each read, so `advance` does not move this
    // clock.
    devicetime::SetSource([moment] { return moment; });
  }
  void Tickets(int32_t n) { Player(game()).Data_int[playerinfo::ST_characterdata_int::CoffeeHouseTicket] = n; }
  eng::Object *Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  // "title | text" of the open message box, or empty.
  std::string BoxText() {
    eng::Object *box = Box();
    if (box == nullptr) return {};
    eng::Object *wide = box->find("Message2");
    // The text is read from "Message2" when that object exists and is active, otherwise from
    // "Message".
    const char *body = wide != nullptr && wide->active_self() ? "Message2" : "Message";
    return box->find<eng::ui::Label>("ResultMessage")->text() + " | " + box->find<eng::ui::Label>(body)->text();
  }
  void CloseBox() {
    if (eng::Object *box = Box()) box->destroy();
    step();
  }
};

// Each refusing row has just one reason to refuse, so the message tells which check stopped the
// start. The end second itself still counts as open: at 21:00:00 the row without a ticket gets the
// ticket message, and at 21:00:01 the hours message appears.
TEST_F(CoffeeHouseStart, TheStartButtonChecksTheSettingTheHoursAndTheTicket) {
  struct Case {
    const char *name;
    const char *setting;  // null: the server sends no setting
    int64_t at;
    int32_t tickets;
    const char *message;  // empty: the start dialog opens instead
  } const cases[] = {
      {"closed by the setting, even inside its hours", "20#3600#0", FromCivil(2026, 3, 2, 20, 30), 1,
       "SVR_TEXT_0446 | PB_TEXT_COFFEEHOUSENOOPEN"},
      {"a second after its end", "20#3600#1", FromCivil(2026, 3, 2, 21, 0, 1), 1,
       "SVR_TEXT_0446 | open 20:00 to 21:00"},
      {"a second before its start", "20#3600#1", FromCivil(2026, 3, 2, 19, 59, 59), 1,
       "SVR_TEXT_0446 | open 20:00 to 21:00"},
      {"at its end without a ticket", "20#3600#1", FromCivil(2026, 3, 2, 21, 0, 0), 0,
       "SVR_TEXT_COFFEEHOUSE | SVR_TEXT_COFFEEHOUSETICKETNO"},
      {"at its start with a ticket", "20#3600#1", FromCivil(2026, 3, 2, 20, 0, 0), 1, ""},
      {"no setting: 22:00 for two hours", nullptr, FromCivil(2026, 3, 2, 23, 59), 1, ""},
      {"no setting, before 22:00", nullptr, FromCivil(2026, 3, 2, 21, 59), 1, "SVR_TEXT_0446 | open 22:00 to 00:00"},
      {"after midnight inside yesterday's window", "23#7200#1", FromCivil(2026, 3, 3, 0, 30), 1, ""},
      {"after yesterday's window", "23#7200#1", FromCivil(2026, 3, 3, 1, 0, 1), 1,
       "SVR_TEXT_0446 | open 23:00 to 01:00"},
  };
  test_support::ReceiveDataST(game(), "230,,0#0#0#0#0#0#0#0#");
  step();
  ASSERT_NE(page(), nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // An entry is start hour, length in seconds and an on/off field; "20#3600#1" is open from
    // 20:00 to 21:00. A null setting clears the whole string, which brings in the default hours.
    PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = c.setting != nullptr ? CoffeeSetting(c.setting) : "";
    At(c.at);
    Tickets(c.tickets);
    // Taken before the click, so that only requests caused by this row are counted.
    const size_t from = RequestCount();
    part().OnClickCoffeeHouseGameStart();
    advance(0.3f);
    EXPECT_EQ(BoxText(), c.message);
    auto &dialog = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj;
    // An empty message demands no box and a living dialog; any other message demands the box and
    // no dialog.
    EXPECT_EQ(dialog.alive(), *c.message == 0);
    EXPECT_EQ(SentTotalpackets(from).size(), 0u) << "neither a refusal nor the dialog sends anything";
    CloseBox();
    // A dialog left over from this row would make `alive()` true in a later row that expects a
    // refusal.
    if (eng::Object *d = dialog.get()) d->destroy();
    step();
  }
}

// Kind 235 on the open world map: the coffee-house marker and the map's badge
// follow the reward flag, or else the marker's own window (end excluded) and a
// ticket.
TEST_F(CoffeeHouseStart, TheRewardFlagOrTheOpenWindowWithATicketLightTheWorldMapMarker) {
  struct Case {
    const char *name;
    const char *flag;
    const char *setting;  // null: the server sends no setting
    int64_t at;
    int32_t tickets;
    bool shown;
  } const cases[] = {
      {"the flag outside the hours", "True", "20#3600#1", FromCivil(2026, 3, 2, 12, 0), 0, true},
      {"inside the hours with a ticket", "False", "20#3600#1", FromCivil(2026, 3, 2, 20, 30), 1, true},
      {"inside the hours without a ticket", "False", "20#3600#1", FromCivil(2026, 3, 2, 20, 30), 0, false},
      {"at its end, which is excluded", "False", "20#3600#1", FromCivil(2026, 3, 2, 21, 0), 1, false},
      {"no setting: 22:00 to 23:55", "False", nullptr, FromCivil(2026, 3, 2, 23, 54, 59), 1, true},
      {"no setting, at 23:55", "False", nullptr, FromCivil(2026, 3, 2, 23, 55), 1, false},
      {"after midnight inside yesterday's window", "False", "23#7200#1", FromCivil(2026, 3, 3, 0, 30), 1, true},
  };
  // The marker is a child of the world map object, so the map has to be open before the lookup and
  // stay open for all rows.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::WorldMap, "");
  step();
  eng::Object *map = PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj.get();
  ASSERT_NE(map, nullptr);
  eng::Object *marker = map->find("Scroll/Texture/Bakery/Sprite");
  ASSERT_NE(marker, nullptr);
  auto &dots = PartOf<ProcessButtonRedPointPart>(ui());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = c.setting != nullptr ? CoffeeSetting(c.setting) : "";
    At(c.at);
    Tickets(c.tickets);
    // The badge starts unlit and the marker starts opposite to the expected state, so the marker
    // check passes only if the record really sets it.
    dots.SetRedPointInfo(RP::worldMap, false);
    marker->set_active(!c.shown);
    test_support::ReceiveDataST(game(), std::string("235,") + c.flag + ",0");
    EXPECT_EQ(marker->active_self(), c.shown);
    EXPECT_EQ(dots.GetRedPointInfo(RP::worldMap), c.shown);
  }
}

}  // namespace
