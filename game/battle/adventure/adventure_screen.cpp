// The adventure battle on the controller: its start and result panel, the fight's buttons
// and the tutorial gate of a won stage.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/adventure_panel.h"
#include "game/battle/adventure/live_adventure.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/tutorial_calls.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Tutorial = GDM::TutorialType_;

// The stages whose first win runs a tutorial before the report, with that tutorial.
constexpr std::array<std::pair<int32_t, int32_t>, 7> kStageTutorials{
    {{6, 39}, {11, 40}, {23, 42}, {26, 44}, {30, 46}, {36, 48}, {39, 50}}};

// Does not guard against a second report for the same battle, so each path of
// ProcessAdventureFinishTutorial calls it at most once.
void SendFinish(std::string_view result, int32_t stage) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_finishadventure, std::string(result), std::to_string(stage));
}

}  // namespace

// The holder lives as long as this part, so live_ is used without a null check. What may be
// missing is the battle or the screen inside it.
ProcessButtonAdventurePart::ProcessButtonAdventurePart() : live_(std::make_unique<adventure::LiveAdventure>()) {}

// Destroying the unique_ptr needs the complete LiveAdventure type, which is included here.
ProcessButtonAdventurePart::~ProcessButtonAdventurePart() = default;

void ProcessButtonAdventurePart::StartAdventureBattle(eng::Handle<eng::Object> obj, int32_t dungeonId) {
  live_->Init(obj, dungeonId);
}

// A result other than "1" is reported at once, and so is a win on a stage that has no tutorial
// due. Otherwise the report is held back, and stage and result are stored for the tutorial's end.
// A win on stage 11, for example, asks CheckTutorial about tutorial 40.
void ProcessButtonAdventurePart::ProcessAdventureFinishTutorial(int32_t dungeonId, std::string param) {
  if (param != "1") {
    SendFinish(param, dungeonId);
    return;
  }
  isTutorial_adventure = true;
  const auto row = std::find_if(kStageTutorials.begin(), kStageTutorials.end(),
                                [&](const auto& r) { return r.first == dungeonId; });
  const playerinfo* player = menus::Player("the adventure's tutorial gate");
  // The order of the tests matters: row->second may be read only once the row is known to exist,
  // and CheckTutorial needs a player.
  if (row == kStageTutorials.end() || player == nullptr || !player->CheckTutorial(row->second)) {
    isTutorial_adventure = false;
    SendFinish(param, dungeonId);
    return;
  }
  // Stored first: a tutorial without steps ends inside the start and sends the report then.
  adventureIndex = dungeonId;
  // Both stored values must be in place before StartTutorial runs, because the report may be sent
  // from inside that call.
  adventureResult = param;
  tutorialcalls::StartTutorial(ControllerOf(*this), static_cast<Tutorial>(row->second), false);
}

// Fills the result panel and wires its buttons. Only a Result of 1 counts as a win; any other
// value shows the losing side and leaves the reward numbers unused.
void ProcessButtonAdventurePart::finishbattlefield(int32_t Result, int64_t addpiece, int64_t addstone,
                                                   int32_t adventureid, int32_t firstrewardtype,
                                                   int64_t firstrewardvalue, int32_t addrewardtype,
                                                   int64_t addrewardvalue) {
  eng::Object* screen = live_->PVPFieldObj.get();
  battlefieldadventure* battle = live_->Battle();
  // Both are needed: the panel is drawn on the screen, and the stage number and final state belong
  // to the battle.
  if (screen == nullptr || battle == nullptr) {
    eng::log_warning("adventure result without a battle screen");
    return;
  }
  ProcessButton& self = ControllerOf(*this);
  ui::ShowAt(screen, "Result2", true);
  const int32_t stage = battle->dungeonid;
  if (Result == 1) {
    ui::ShowAt(screen, "Result2/Win", true);
    ui::ShowAt(screen, "Result2/Lose", false);
    ui::ShowAt(screen, "Result2/NextStage", true);
    eng::Object* grid = screen->find("Result2/Get/Grid");
    const ProcessButtonContentPart& content = PartOf<ProcessButtonContentPart>(self);
    const adventure::Rewards rewards{addpiece, addstone, adventureid, firstrewardtype, firstrewardvalue,
                                     addrewardtype, addrewardvalue};
    for (const adventure::RewardRow& r : adventure::RewardRowsOf(rewards)) {
      eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Adventure/adventurerewarditem", grid, false);
      // A row whose prefab cannot be made is left out, and the other rewards still appear.
      if (item == nullptr) continue;
      const char* icon = r.secondIcon ? "Icon2" : "Icon";
      ui::ShowAt(item, icon, true);
      const std::string amount = std::to_string(r.amount) + ui::Text("BTF_TEXT_0008");
      std::string text;
      switch (r.kind) {
        case adventure::RewardRowKind::piece: {
          ui::SetSpriteAt(item, icon, "girlpiece");
          // The call carries no type for the piece row, so it is read from the stage's table row.
          // For types "23" and "24" the rewardvalue cell is used as a girl's ID and her name is
          // shown; other types use the goods name.
          const std::string type(GDM::adventure(adventureid, GDM::adventure_::rewardtype));
          const std::string name = type == "23" || type == "24"
                                       ? Util::GetGirlName(GDM::adventure(adventureid, GDM::adventure_::rewardvalue))
                                       : content.rewardtypegoods(type);
          text = name + ui::Text("BTF_TEXT_0007") + amount;
          break;
        }
        case adventure::RewardRowKind::firstClear:
          ui::SetSpriteAt(item, icon, content.rewardtypename(std::to_string(r.goodsType)));
          text = ui::Text("BTF_TEXT_0009") + amount;
          break;
        case adventure::RewardRowKind::extra:
          ui::SetSpriteAt(item, icon, content.rewardtypename(std::to_string(r.goodsType)));
          text = content.rewardtypegoods(std::to_string(r.goodsType)) + "\n" + amount;
          break;
        case adventure::RewardRowKind::stone:
          ui::SetSpriteAt(item, icon, "crystal");
          text = ui::Text("UI_adventure_Ice_1") + "\n" + amount;
          break;
      }
      ui::SetLabelAt(item, "Label", text);
    }
    if (grid != nullptr) {
      // One layout pass after the last row places all the items together.
      if (auto* g = grid->get<eng::ui::Grid>()) g->reposition();
    }
  } else {
    ui::ShowAt(screen, "Result2/Win", false);
    ui::ShowAt(screen, "Result2/Lose", true);
    ui::ShowAt(screen, "Result2/rewarditem", false);
    ui::ShowAt(screen, "Result2/NextStage", false);
  }
  // The back key stays off while the panel waits for a choice; endadventure turns it on again.
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = false;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  // After stage 12 this button carries "13". It is wired after a loss too, but is hidden then.
  click.AddOnClickEvent(screen->find("Result2/NextStage"), "OnClickNextStageAdventure", std::to_string(stage + 1));
  click.AddOnClickEvent(screen->find("Result2/ReTry"), "OnClickRetryAdventure", std::to_string(stage));
  // The argument's type follows the handler: endadventure takes an int32_t, the two stage handlers
  // take a string.
  click.AddOnClickEvent(screen->find("Result2/ToLobby"), "endadventure", Result);
  click.AddOnClickEvent(screen->find("Result2/Exit"), "endadventure", Result);
  click.AddOnClickEvent(screen->find("Result2/Lose/Getstrong"), "pvpTostrong", std::string("adventure"));
  // Set directly and not through changestate, so no entry work runs and the host is not notified.
  // With state none, Init accepts a new battle even while the screen is alive.
  battle->battlestate = adventure::battlefieldstate::none;
  battle->stateentertime = battle->time;
}

// The click is heard even when there is nothing to speed up. A battle object alone does not prove
// that its screen is still there, so both are tested.
void ProcessButtonAdventurePart::OnClickAdventureFightSpeedUp() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  battlefieldadventure* battle = live_->Battle();
  if (battle != nullptr && live_->ScreenAlive()) battle->SetFightSpeed();
}

// Needs the same two checks as the speed button. SetFightSkip ignores a second press itself, so
// repeated clicks do no more than play the sound.
void ProcessButtonAdventurePart::OnClickAdventureFightSkip() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  battlefieldadventure* battle = live_->Battle();
  if (battle != nullptr && live_->ScreenAlive()) battle->SetFightSkip();
}

// The result is not used: a win and a loss are left in the same way.
void ProcessButtonAdventurePart::endadventure(int32_t) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  live_->Close();
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
}

// The old battle is closed before the new stage is requested, because Init refuses to start over
// one still running on a live screen. The string is taken by value and so does not depend on
// anything Close tears down.
void ProcessButtonAdventurePart::OnClickNextStageAdventure(std::string stage) {
  live_->Close();
  OnClickEnterAdventure(std::move(stage));
}

// Takes the same path as the next-stage button; only the number differs, being the stage just
// fought.
void ProcessButtonAdventurePart::OnClickRetryAdventure(std::string stage) {
  live_->Close();
  OnClickEnterAdventure(std::move(stage));
}

// Only asks the server for the stage; no battle is set up here. Text that is not a number, zero
// and negative values are logged and dropped.
void ProcessButtonAdventurePart::OnClickEnterAdventure(std::string stage) {
  const std::optional<int32_t> id = net::ReadInt32(stage);
  if (!id || *id < 1) {
    eng::log_error("adventure stage to enter is not a stage id: '{}'", stage);
    return;
  }
  // Keys are the server's to check; only the stage order is refused here.
  const playerinfo* player = menus::Player("the adventure stage to enter");
  if (player == nullptr) return;
  // The limit itself may be entered: with 12 stored, stage 12 is requested and 13 brings up the
  // message.
  if (*id > player->Data_int[playerinfo::ST_characterdata_int::adventurelimitstage]) {
    PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
        .MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_PREVIOUSSTAGEFIRST", "main");
    return;
  }
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_startadventure, *id);
}

