/*
 * Turns the server's adventure replies into calls on the live UI parts. A start reply opens the
 * battle and stores the page of its stage, a finish reply closes the battle with its rewards, and
 * the sweep and piece-selection replies go to the result part. Each handler looks its part up when
 * the reply arrives and drops the reply if there is none.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"
#include "game/battle/adventure/adventure_panel.h"
#include "game/battle/adventure/game_manager_adventure_headers_part.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/battle/adventure/process_button_adventure_sweep_result_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

void GameManagerAdventureHeadersPart::Header_PT_startadventure(const ReplyHeader& header) {
  if (!header.success) return;
  const std::optional<int32_t> stage = net::ReadInt32(header.field(2));
  // Stage ids start at 1, so "0", a negative number or unreadable text ends here with a warning,
  // before any battle starts.
  if (!stage || *stage < 1) {
    eng::log_warning("adventure start reply without a stage id: '{}'", header.field(2));
    return;
  }
  ProcessButtonAdventurePart* part = LivePart<ProcessButtonAdventurePart>();
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  // Both parts are needed, one to run the battle and one for its stage object; without either, no
  // page is stored.
  if (part == nullptr || screens == nullptr) return;
  part->StartAdventureBattle(screens->adventureStageobj, *stage);
  // The battle has already started by now, so a missing settings store only costs the remembered
  // page.
  if (GamePlatform::settings != nullptr) {
    const int32_t page = net::Int32Or(GameDataManager::adventure(*stage, GameDataManager::adventure_::page));
    // The key joins ServerID and id, so each pair keeps its own page: "2" and "77" give
    // "2_77_LastEnterAdventurePage".
    GamePlatform::settings->set_int(FileManager::ServerID + "_" + FileManager::id + "_LastEnterAdventurePage", page);
  }
}

void GameManagerAdventureHeadersPart::Header_PT_finishadventure(const ReplyHeader& header) {
  ProcessButtonAdventurePart* part = LivePart<ProcessButtonAdventurePart>();
  if (part == nullptr) return;
  // The success flag is not read: the outcome is the battle's.
  const int32_t result = net::Int32Or(header.field(2));
  const adventure::Rewards r = adventure::ReadRewards(header.field(3));
  // Rewards are passed on whatever the result, so a lost battle also takes this path.
  part->finishbattlefield(result, r.addpiece, r.addstone, r.adventureid, r.firstrewardtype, r.firstrewardvalue,
                          r.addrewardtype, r.addrewardvalue);
  // Only 1 counts as a victory; every other value plays the losing sound.
  SoundManager::Instance().Play(result == 1 ? SoundType::SE_Victory : SoundType::SE_Lose);
}

// The stage book's sweep results are the book's to show; field 3 is their record. A refused
// sweep shows nothing.
void GameManagerAdventureHeadersPart::Header_SweepAdventure(const ReplyHeader& header) {
  if (!header.success) return;
  if (auto* part = LivePart<ProcessButtonAdventureSweepResultPart>()) part->ShowAdventureSweepResult(header.field(3));
}

void GameManagerAdventureHeadersPart::Header_AllSweepAdventure(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButtonAdventureSweepResultPart* part = LivePart<ProcessButtonAdventureSweepResultPart>()) {
    part->ShowAdventureAllSweepResult(header.field(3));
  }
}

void GameManagerAdventureHeadersPart::Header_GetPieceSelectAdventure(const ReplyHeader& header) {
  if (!header.success) return;
  if (auto* part = LivePart<ProcessButtonAdventureSweepResultPart>()) part->ShowAdventureAllGetResult(header.field(3));
}
