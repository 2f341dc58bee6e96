// The monster-reward popup and its stepping, a store entry's buy, the count reset, the rank
// window and the two rule popups.
#include <string>

#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/mystery/mystery_stage_info.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_popups_part.h"
#include "game/worldmap/mystery/process_button_mystery_rules_part.h"

namespace {

using namespace mysterydungeon;
using T = Totalpacket_type;

// Click handlers for the mystery dungeon's secondary windows. The reward, rank and rule windows
// live in handles on the screens part, and a prefab is loaded only when the handle is empty, so a
// repeated click reuses the open window. The reward popup also records the stage it shows; its
// arrows step from that number and refill the same window. Buying, the count reset and the rank
// window only send a request and leave the answer to the reply handlers. Both rule popups go
// through the one opener below, and closing either gives the back key to the main page again.
void OpenRule(ProcessButton& ui, eng::Handle<eng::Object>& field, const char* path) {
  SoundManager::Instance().Play(SoundType::Button12);
  // The field is a reference to the caller's handle, so storing the popup here is what lets the
  // next click find it.
  if (!field) field = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  eng::Object* popup = field.get();
  if (popup == nullptr) return;
  eng::Object* back = ui::FindAt(popup, "Back");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(back, "DestroyMysteryDungeonRule", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(back);
}

}  // namespace

// Shows the monsters and rewards of one stage row. With refresh true an open popup is destroyed
// and built anew; with false, as the arrows call it, the open one is refilled in place.
void ProcessButtonMysteryPopupsPart::OnClickMysteryDungeonMonsterReward(int32_t stage, bool refresh) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (screens.MysteryDungeonRewardObj && refresh) {
    screens.MysteryDungeonRewardObj.get()->destroy();
    // Emptying the handle makes the test below load a new prefab instead of going on with the
    // destroyed object.
    screens.MysteryDungeonRewardObj.reset();
  }
  if (!screens.MysteryDungeonRewardObj) {
    screens.MysteryDungeonRewardObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDungeon/MysteryMonsterRewardPopUp");
  }
  eng::Object* popup = screens.MysteryDungeonRewardObj.get();
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const std::string act(Cell(stage, StageCol::Act)), number(Cell(stage, StageCol::Stage));
  // The arrows count from this number. It is stored after the null check, so a popup that could
  // not be created leaves the previous stage in place.
  MonsterRewardInfoStage = stage;
  eng::Object* left = ui::FindAt(popup, "BtnLeft");
  // The arrows are bound on a refresh only, because a step reuses a window whose arrows already
  // carry these handlers.
  if (refresh) click.AddOnClickEvent(left, "moveMysteryDungeonMonsterReward", -1);
  // Act 1 stage 1 has nothing before it, and a NextStage of "0" marks a row with nothing after it.
  // Hiding the arrow there keeps stepping inside the table, and both are set on each call so an
  // arrow comes back once the player leaves the end.
  ui::SetActive(left, !(act == "1" && number == "1"));
  eng::Object* right = ui::FindAt(popup, "BtnRight");
  if (refresh) click.AddOnClickEvent(right, "moveMysteryDungeonMonsterReward", 1);
  ui::SetActive(right, Cell(stage, StageCol::NextStage) != "0");
  eng::Object* back = ui::FindAt(popup, "BtnBack");
  click.AddOnClickEvent(back, "DestroyMysteryDungeonObj", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(back);
  // The monster list has to be filled first: the groups it returns select the reward rows used
  // further down.
  const std::vector<std::string> groups = FillStageMonsters(self, stage, ui::FindAt(popup, "monsterListScrollView/Grid"));
  ui::SetLabelAt(popup, "NameTitle/FloorNumb", "Act " + act + "-" + number);
  FillStageRewards(self, groups, ui::FindAt(popup, "RewardListScrollView/Grid"));
}

// Moves the popup by one stage, with -1 or 1 from the arrows. A row whose stage number is "0" is
// jumped by one more step: if row 6 is such a row, going right from 5 lands on 7 and going left
// from 7 lands on 5. The jump happens once, so it relies on two such rows never being neighbours.
void ProcessButtonMysteryPopupsPart::moveMysteryDungeonMonsterReward(int32_t move) {
  int32_t stage = MonsterRewardInfoStage + move;
  if (Cell(stage, StageCol::Stage) == "0") stage += move;
  MonsterRewardInfoStage = stage;
  OnClickMysteryDungeonMonsterReward(stage, false);
}

// The particle is optional: without one the effect is skipped and the purchase request still goes
// out.
void ProcessButtonMysteryPopupsPart::OnClickMysteryDungeonStoreItem(int32_t storeIndex, eng::ui::ObjectRef particle) {
  if (eng::Object* effect = particle.get()) {
    effect->set_active(true);
    Util::PlayParticle(*effect);
  }
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(T::MysteryDungeonBuyItem, std::to_string(storeIndex),
                                                                        "", false);
}

void ProcessButtonMysteryPopupsPart::OnClickInitMystery() {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(T::MysteryDungeonInitCount, "", "", false);
}

// Opens the rank window and asks for the tab that was last stored. The tab is kept per server,
// because the server id is part of the settings key.
void ProcessButtonMysteryPopupsPart::OnClickMysteryRank() {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (!screens.MysteryDungeonRankingObj) {
    screens.MysteryDungeonRankingObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDungeon/MysteryDungeonRanking");
  }
  const std::string key = FileManager::ServerID + "_MysteryDungeonRankOpen";
  int32_t tab = GamePlatform::settings != nullptr ? GamePlatform::settings->get_int(key, 0) : 0;
  // 0 means that nothing is stored yet, so tab 1 is chosen and written back. Without a settings
  // store the request still works and asks for tab 1 each time.
  if (tab == 0) {
    tab = 1;
    if (GamePlatform::settings != nullptr) GamePlatform::settings->set_int(key, tab);
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::MysteryDungeonGetRank, std::to_string(tab), "", false);
}

void ProcessButtonMysteryRulesPart::OnClickMysteryRule() {
  ProcessButton& self = ControllerOf(*this);
  OpenRule(self, PartOf<ProcessButtonScreensPart>(self).MysteryDungeonRuleObj, "MysteryDungeon/MysteryDungeonRule");
}

void ProcessButtonMysteryRulesPart::OnClickMysteryRuleSearch() {
  ProcessButton& self = ControllerOf(*this);
  OpenRule(self, PartOf<ProcessButtonScreensPart>(self).MysteryDungeonRuleSearchObj, "MysteryDungeon/MysteryDungeonRule1");
}

// Takes the popup as its argument, so it serves both rule popups. If the object is already gone
// only the destroy is skipped.
void ProcessButtonMysteryRulesPart::DestroyMysteryDungeonRule(eng::ui::ObjectRef obj) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = obj.get()) popup->destroy();
  // Opening the rule pointed the back key at a button inside the popup that has just been
  // destroyed, so the key must be moved to a button that still exists.
  if (eng::Object* main = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).MysteryDungeonMainObj.get()) {
    BackKeyManager::SetBackKeyAction(main->find("BtnBack"));
  }
}
