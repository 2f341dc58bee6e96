// The main page's search, the found monster's fight or chest, the support list and its tabs,
// and the event store.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_actions_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"

namespace {

using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;
using T = Totalpacket_type;

ProcessButtonRequestPart& Requests(ProcessButtonMysteryActionsPart& part) {
  return PartOf<ProcessButtonRequestPart>(ControllerOf(part));
}

// Clearing the flag matters as much as stopping the sound: a delayedPlaySound still waiting to
// start the drag tests it after its wait and then stays silent.
void StopStoneDrag(ProcessButtonMysteryActionsPart& part) {
  SoundManager::Instance().StopSE(SoundType::StoneDrag01);
  part.playEffectSoundStoneDrag01 = false;
}

// Gives an empty view when the id is no number, is negative or lies past the last row. Callers
// compare the cell with a literal such as "0" or "2", so an unreadable id matches neither and
// takes their other branch.
std::string_view MonsterCell(std::string_view id, MCol col) {
  const std::optional<int32_t> row = net::ReadInt32(id);
  if (!row || *row < 0 || *row >= GDM::MysteryDungeonMonsterTemplate.Rows()) return {};
  return GDM::MysteryDungeonMonsterTemplate(*row, col);
}

// Builds the list only when the handle is empty, so the support list and the singularity list
// share one object and switching between them does not stack a second window. Whoever destroys the
// list has to leave the handle empty for a new one to be made.
void OpenSupportList(ProcessButton& ui) {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (!screens.MysteryDungeonSingularityObj) {
    screens.MysteryDungeonSingularityObj =
        PartOf<ProcessButtonCorePart>(ui).GetPrefabs("MysteryDungeon/MysteryDungeonSingularity");
  }
}

}  // namespace

void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonSearch() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  const ProcessButtonMysteryDungeonPart& dungeon = PartOf<ProcessButtonMysteryDungeonPart>(*this);
  // One positive count is enough: a total of 0 with a floor count of 3 opens the waiting popup,
  // while 0 and 0 falls through to the message.
  if (dungeon.mysteryDungeonTotalSearchCount > 0 || dungeon.mysteryDungeonFloorSearchCount > 0) {
    PartOf<ProcessButtonWaitingPart>(self).waitingpopup(ProcessButtonWaitingPart::eWaitingType::mysteryDungeonSearch, "");
    return;
  }
  PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_MYSTERY_POPUP_TITLE", "SVR_TEXT_0241",
                                                            "main");
}

// Leaves the search result without fighting: the result's object goes, its handle is emptied, and
// the main page's data is requested again.
void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonWithDraw() {
  StopStoneDrag(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ControllerOf(*this));
  if (eng::Object* search = screens.MysteryDungeonSearchObj.get()) search->destroy();
  screens.MysteryDungeonSearchObj.reset();
  Requests(*this).sendtotalpacket(T::MysteryDungeonGetMainInfo, "", "", false);
}

// Starts the fight at once or asks first, depending on where the monster stands. monsterData is
// '#'-separated as index, table id and finder; fields that are absent read as empty. From
// "15#7#42" the index is 15, the id 7 and the finder 42, and only the index goes out with the
// fight request.
void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonStart(std::string monsterData, std::string monsterAct) {
  StopStoneDrag(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  const std::vector<std::string_view> f = net::SplitView(monsterData, '#');
  const std::string_view index = f.empty() ? std::string_view() : f[0];
  const std::string_view id = f.size() > 1 ? f[1] : std::string_view();
  const std::string_view finder = f.size() > 2 ? f[2] : std::string_view();
  // The record is held in a local because current is a view into its text and must not outlive it.
  const std::string act = mysterydungeon::StoredActInfo();
  const std::string_view current = net::FieldAt(act, 1, '#');
  // Three cases skip the question: the monster's act is the one in field 1 of the stored act
  // record, the player found the monster, or the monster's AttackOtherStageValue is "0". An id
  // with no table row gives an empty cell, which is not "0", so that monster is asked about unless
  // one of the first two cases holds.
  if (monsterAct == current || finder == FileManager::id || MonsterCell(id, MCol::AttackOtherStageValue) == "0") {
    Requests(*this).sendtotalpacket(T::MysteryDungeonStartFight, std::string(index), "", false);
    return;
  }
  // The popup carries both arguments joined by a comma, while '#' still separates the fields
  // inside the first: "15#7#42" and act 3 travel as "15#7#42,3".
  PartOf<ProcessButtonConfirmPart>(ControllerOf(*this))
      .askpopup({}, ProcessButtonConfirmPart::eAskType::mysteryDungeonAttackOtherStageCheck, monsterData + "," + monsterAct,
                true, 0.2f);
}

// Sends the same request as OnClickMysteryDungeonStart but with no act check and no question, so
// the argument must be the bare index and not the '#'-separated data.
void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonMonsterAttack(std::string monsterIndex) {
  Requests(*this).sendtotalpacket(T::MysteryDungeonStartFight, std::move(monsterIndex), "", false);
}

void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonRequestSupport(std::string monsterIndex) {
  Requests(*this).sendtotalpacket(T::MysteryDungeonRequestSupport, std::move(monsterIndex), "", false);
}

void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonTreasureOpen(std::string monsterIndex, std::string monsterID) {
  ProcessButton& self = ControllerOf(*this);
  StopStoneDrag(*this);
  // The type cell may hold more fields after a '#', and only the first counts: "2#1" and "2" both
  // read as a box. Without a '#' the whole cell is compared, and the empty cell of an unknown id
  // ends the method here, after the drag sound has already been stopped.
  const std::string_view type = MonsterCell(monsterID, MCol::MonsterType);
  // Only a box opens a chest popup; any other monster leaves the screen as it is.
  if (type.substr(0, type.find('#')) != "2") return;
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  // A popup left from an earlier press is destroyed first, since overwriting the handle alone
  // would leave the old object on screen with nothing pointing to it.
  if (eng::Object* old = screens.MysteryDungeonSelectTreasure.get()) old->destroy();
  screens.MysteryDungeonSelectTreasure =
      PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDUngeon/MysteryDungeonSelectTreasure");
  eng::Object* popup = screens.MysteryDungeonSelectTreasure.get();
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* button = ui::FindAt(popup, "Button");
  // Clicks already on the button are dropped before the question is attached, so that one press
  // asks once.
  girl_screens::ClearClicks(button);
  // The payload is the index and the table id joined by a comma, for instance "15,7". Nothing is
  // opened by this press; it only raises the question.
  click.AddOnClickEvent(button, "askpopupcheck", eng::ui::ObjectRef(button),
                        ProcessButtonConfirmPart::eAskType::MysteryDungeonOpenTreasure, monsterIndex + "," + monsterID);
  eng::Object* close = ui::FindAt(popup, "Close");
  click.AddOnClickEvent(close, "DestroyGameObject", eng::ui::ObjectRef(popup), true);
  // The back key is tied to the close button, so both ways out destroy the same popup.
  BackKeyManager::SetBackKeyAction(close);
}

void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonOpenSupportWindow() {
  SoundManager::Instance().Play(SoundType::Button12);
  OpenSupportList(ControllerOf(*this));
  Requests(*this).sendtotalpacket(T::MysteryDungeonRequestSupportInfo, "", "", false);
}

void ProcessButtonMysteryActionsPart::OnClickMonsterList() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::paper01);
  // The battle object exists only once something has made it, so the list can be opened with no
  // fight behind it. When there is a fight screen it is taken down before the list appears.
  if (battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance; battle != nullptr && battle->DungeonObj) {
    PartOf<ProcessButtonPopupPart>(self).DestroyGameObject(battle->DungeonObj, false);
  }
  OpenSupportList(self);
  Requests(*this).sendtotalpacket(T::MysteryDungeonRequestSupportInfo, "", "", false);
}

// Uses the same list object as the support list; only the request kind differs, and with it the
// record that answers.
void ProcessButtonMysteryActionsPart::OnClickMonsterSigularityList() {
  SoundManager::Instance().Play(SoundType::paper01);
  OpenSupportList(ControllerOf(*this));
  Requests(*this).sendtotalpacket(T::MysteryDungeonSigularityList, "", "", false);
}

void ProcessButtonMysteryActionsPart::OnClickMysteryDungeonEventStore(bool playsound, bool isWarpBuy) {
  if (playsound) SoundManager::Instance().Play(SoundType::Button12);
  OpenMysteryDungeonEventStore(isWarpBuy);
}

// Replaces any open store with a new one and asks for its data. isWarpBuy decides where closing
// leads: true goes back through the lobby, which tests the daily window again, and false builds a
// new main page without that test.
void ProcessButtonMysteryActionsPart::OpenMysteryDungeonEventStore(bool isWarpBuy) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.MysteryDungeonEventStore.get()) old->destroy();
  screens.MysteryDungeonEventStore = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDungeon/MysteryDungeonStore");
  eng::Object* store = screens.MysteryDungeonEventStore.get();
  if (store == nullptr) return;
  eng::Object* close = ui::FindAt(store, "Close");
  girl_screens::ClearClicks(close);
  // The handler is named by text, so renaming either close method means changing the text here as
  // well.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(
      close, isWarpBuy ? "DestroyMysteryDungeonObj_Lobby" : "DestroyMysteryDungeonObj", eng::ui::ObjectRef(store));
  BackKeyManager::SetBackKeyAction(close);
  Requests(*this).sendtotalpacket(T::MysteryDungeonGetEventStoreInfo, "", "", false);
}

// Plays a sound after a delay. The stone drag is the one sound that can be called off during the
// wait, by StopStoneDrag clearing the flag; other sounds play regardless. Playing uses the flag
// up, so it has to be set again before another drag can be heard.
eng::Routine ProcessButtonMysteryActionsPart::delayedPlaySound(SoundType soundType, float time) {
  co_await eng::seconds(time);
  if (soundType != SoundType::StoneDrag01 || playEffectSoundStoneDrag01) {
    SoundManager::Instance().Play(soundType);
    playEffectSoundStoneDrag01 = false;
  }
}
