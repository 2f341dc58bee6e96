/*
 * Checks which stage list goes out when the player says Yes to a question about many stages at
 * once, and that nothing is sent if one listed stage is not cleared. Each case sets the ticks in
 * memory and in the settings store, answers the dialog, then compares the requests and the message
 * box that follow. The list in memory is used first; the stored one stands in when memory is
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"
#include "worldmap/message_box_text.h"

namespace {

using Ask = ProcessButtonConfirmPart::eAskType;
using Int = playerinfo::ST_characterdata_int;
using V = std::vector<std::string>;

// The sweep-all and collect-all questions of the stage book, answered Yes on their dialog.
class AdventureSelection : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    // The same word fills each column, so the expected box reads the same whichever column the
    // text manager picks.
    m_rows.Fill(GameDataManager::stringTableSystem, {"PB_TEXT_FAILED,Failed,Failed,Failed,Failed",
                                                     "PB_TEXT_CLEAREDSTAGEONLY,Cleared,Cleared,Cleared,Cleared"});
    TextManager::Instance().SetStringTable(GameDataManager::stringTableDev, GameDataManager::stringTableUI,
                                           GameDataManager::stringTableSystem);
    // Both questions ask from VIP grade 5 on.
    Player(game()).Data_int[Int::vipTotalcrystallastgrade] = 5;
    // Stages below 6 count as cleared and 6 itself does not: 3#5# passes, 3#6# is refused.
    Player(game()).Data_int[Int::adventurelimitstage] = 6;
  }
  // Opens the kind's dialog, says Yes and lets the answer's pause pass; the requests it sent.
  V AnswerYes(Ask kind) {
    // Counted before the dialog opens, so the result holds only what this question and its answer
    // sent.
    const size_t from = RequestCount();
    PartOf<ProcessButtonConfirmPart>(ui()).askpopup({}, kind, "", false, 0.0f);
    step(2);
    eng::Object* dialog = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get();
    auto* yes = dialog != nullptr ? dialog->try_find<eng::ui::Button>("Yes") : nullptr;
    if (yes == nullptr) {
      // The empty list returned here would satisfy the cases that expect no request, so a missing
      // dialog is recorded as a failure of its own.
      ADD_FAILURE() << "no dialog to answer";
      return {};
    }
    yes->click();
    advance(0.5f);
    return SentTotalpackets(from);
  }
  std::string TakeBox() {
    const std::string text = worldmap_test::TakeMessageBox(ui());
    step();
    return text;
  }
  void Store(const std::string& selection) {
    // The key must be the one the game reads, server and id included; under another key the stored
    // ticks would look empty.
    GamePlatform::settings->set_text(FileManager::ServerID + "_" + FileManager::id + "_AllClearAdventure", selection);
  }

  test_support::GridRows m_rows;
};

TEST_F(AdventureSelection, TheTickedStagesGoInOneRequestOnlyWhenAllAreCleared) {
  // A selection is a row of stage numbers, each followed by #. A request is its number and three
  // fields, so a sweep of 3#5# reads 173,3#5#,, and an empty `sent` means no request at all. The
  // box " / " has an empty title and an empty text.
  struct Case {
    const char* name;
    Ask kind;
    std::string inMemory;
    std::string stored;
    V sent;
    std::string box = "";
  } cases[] = {
      {"sweep the ticked stages", Ask::sweepAdventureAll, "3#5#", "", {"173,3#5#,,"}},
      // The collection's answer (the local server's) takes the message slot with its result.
      {"collect their pieces", Ask::GetPieceAllSelectAdventure, "3#5#", "", {"175,3#5#,,"}, " / "},
      {"nothing ticked since the start: the stored ticks", Ask::sweepAdventureAll, "", "2#4#", {"173,2#4#,,"}},
      {"the ticks in memory win over the stored ones", Ask::GetPieceAllSelectAdventure, "1#", "2#4#", {"175,1#,,"}, " / "},
      {"nothing ticked anywhere: sent empty", Ask::GetPieceAllSelectAdventure, "", "", {"175,,,"}, " / "},
      {"the stage in progress is not cleared", Ask::sweepAdventureAll, "3#6#", "", {}, "Failed / Cleared"},
      {"nor one beyond it", Ask::GetPieceAllSelectAdventure, "9#2#", "", {}, "Failed / Cleared"},
      {"a damaged stored tick sends nothing", Ask::sweepAdventureAll, "", "3#x#", {}, "Failed / Cleared"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sources are set in each case, empty ones too, since the cases share one fixture and
    // ticks left by the last case would be picked up.
    PartOf<ProcessButtonAdventureSweepPart>(ui()).AllClearAdventure = c.inMemory;
    Store(c.stored);
    EXPECT_EQ(AnswerYes(c.kind), c.sent);
    EXPECT_EQ(TakeBox(), c.box);
    // Stored ticks that were sent are also copied to memory, as with 2#4#. The damaged 3#x# is
    // left out of this check because its `sent` is empty.
    if (c.inMemory.empty() && !c.stored.empty() && !c.sent.empty()) {
      EXPECT_EQ(PartOf<ProcessButtonAdventureSweepPart>(ui()).AllClearAdventure, c.stored) << "kept for the next question";
    }
  }
}

}  // namespace
