#include "game/layer_wiring.h"

#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/text_manager.h"
#include "game/data/combat/battle_hooks.h"
#include "game/data/table_text.h"
#include "game/replies/record_cases.h"
#include "game/stage/feature_links.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_record_kinds.h"
#include "game/ui/client_wiring.h"

void WireGameLayers() {
  table_text::SetSource([](std::string_view key) { return TextManager::Instance().GetString(key); });
  CombatBattleHooks& battles = BattleHooks();
  battles.adventureTeamBroken = [] {
    // The adventure stage screen is the UI controller's; none exists yet.
    if (battlefieldadventure* battle = battlefieldadventure::instance) battle->resetMyGirlData({});
  };
  battles.raidShieldHits = [](int32_t hits) {
    if (battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance) battle->Boss_attack_Count += hits;
  };
  // The client's services reach the UI controller through hooks it fills.
  WireClientLinks();
  // The features reach the ones above them through hooks those fill (game/README.md).
  WireFeatureLinks();
  // The record table's rows of the controller and of each feature.
  replies::SetRecordKindsAbove([] {
    std::vector<std::span<const RecordCaseEntry>> groups{replies::UiRecordKinds()};
    const std::vector<std::span<const RecordCaseEntry>>& features = Features().recordKinds;
    groups.insert(groups.end(), features.begin(), features.end());
    return groups;
  });
}
