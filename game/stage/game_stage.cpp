#include "game/stage/game_stage.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/providers_setup.h"
#include "game/client/singleton.h"
#include "game/data/guild/guild_manager.h"
#include "game/client/ui_manager.h"
#include "game/layer_wiring.h"
#include "game/shop/in_app_manager.h"
#include "game/stage/feature_links.h"
#include "game/stage/game_manager_class.h"
#include "game/stage/process_button_class.h"
#include "game/ui/ui_state_cases.h"

void BuildGameStage(eng::World& world) {
  WireGameLayers();
  InstallGameProviders();
  eng::Object& root = world.create("UI Root");
  root.add<UIManager>();
  root.create_child("base");
  root.create_child("Title");
  root.create_child("Main");
  root.create_child("Background").add<eng::ui::Texture>();
  root.create_child("WorldMap").set_active(false);
  // The panels that the introduction and the album's girl lists show, hidden until then.
  for (const char* panel : ui::kStagePanels) {
    root.create_child(panel).set_active(false);
  }
  // The guild state lives with the managers: it outlives the stage's screens.
  eng::Object& guild = ManagerObject("GuildManager");
  if (guild.get<GuildManager>() == nullptr) guild.add<GuildManager>();
  world.create("ProcessButton").add<ProcessButton>();
  eng::Object& game = world.create("GameManager");
  // The purchase adapter starts with the stage, before the game start asks it to set up.
  game.add<InAppManager>();
  AddGameManager(game);
  // The mystery dungeon's data outlives its fights: the reply records fill it off screen.
  world.create("battlefieldMysteryDungeon").add<battlefieldMysteryDungeon>();
  // So does the legend dungeon's: the world map asks it off screen whether attacks are left.
  world.create("BattleFieldLegendDungeon").add<BattleFieldLegendDungeon>();
}

GameManager& AddGameManager(eng::Object& holder) {
  WireFeatureLinks();
  return holder.add<GameManager>();
}
ProcessButton& AddProcessButton(eng::Object& holder) { return holder.add<ProcessButton>(); }
void ForgetProcessButton() { ProcessButton::instance.reset(); }
void ForgetGameManager() { GameManager::instance.reset(); }
