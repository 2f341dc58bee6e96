// The contest's team choice with the card the best-power rule picks, the join, the entry
// popup on the server's confirmation, and the jump to the entered card's power-up.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/object_ref.h"
#include "engine/ui/tween.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/pvp/contest_kit.h"
#include "game/pvp/process_button_contest_part.h"
#include "game/pvp/process_button_contest_power_part.h"
#include "game/pvp/tween_replay.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using F = contest::ContestMainInfo_;
using G = GameDataManager::somegirlTemplate_;
using M = playerinfo::ST_Inventory_memory;

// The power the join popup shows for the contest's type.
struct PowerShown {
  // Both strings stay empty when the contest's type is none of the five that PowerOf knows, and
  // the join popup then shows two blank labels.
  std::string label, value;
};

// The type is compared as text, so an empty or unlisted type falls through to the empty pair.
// Types 1 to 4 format a number with contest::Grouped; type 5 passes the card's friendship text on
// as stored.
PowerShown PowerOf(std::string_view type, int64_t total, int64_t rich, int64_t manner, int64_t sexy,
                   std::string_view friendship) {
  if (type == "1") return {ui::Text("GM_TEMP1"), contest::Grouped(total)};
  if (type == "2") return {ui::Text("GM_STATE_ABILITY") + " : ", contest::Grouped(rich)};
  if (type == "3") return {ui::Text("GM_STATE_SENSE") + " : ", contest::Grouped(manner)};
  if (type == "4") return {ui::Text("GM_STATE_SWAG") + " : ", contest::Grouped(sexy)};
  if (type == "5") return {ui::Text("GM_INTIMACY") + " : ", std::string(friendship)};
  return {};
}

}  // namespace

// Shows the existing main screen again instead of building one. False means there is no such
// object, and the callers that close the entry or reward popup then fall back to ChangeUI.
bool ProcessButtonContestPart::ShowContestMain() {
  eng::Object* main = PartOf<ProcessButtonScreensPart>(*this).ContestMainObj.get();
  if (main == nullptr) return false;
  main->set_active(true);
  BackKeyManager::SetBackKeyAction(main->find("Close"));
  return true;
}

// OwnStanding binds the values of TeamIndex to the two girls: 1 for blue, 2 for red, and 0 on both
// once the player has joined. changeUI is true just for the player's own side.
void ProcessButtonContestPart::SelectContestTeamPoPup(int32_t TeamIndex, bool changeUI) {
  SoundManager::Instance().Play(SoundType::Button10);
  const auto say = [this](const char* key) {
    PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_CONTEST", key, "main");
  };
  if (TeamIndex == 0) {
    // The question about moving to the power-up needs both a click on the own side and a stored
    // card index, because MoveContestSelectGirlPowerUp reads that index later. Without either one
    // the player is told that the contest is already joined.
    if (!ContestSelectedGirlIndex.empty() && changeUI) {
      PartOf<ProcessButtonConfirmPart>(*this).askpopup(eng::ui::ObjectRef(),
                                                      ProcessButtonConfirmPart::eAskType::MoveContestSelectGirlPowerUp,
                                                      "", true, 0.2f);
      return;
    }
    return say("PB_TEXT_CONTESTALREADYJOIN");
  }
  // A contest record that is missing or cannot be read is a contest that is over, and no
  // join popup follows the message.
  const std::optional<int64_t> end = contest::MainEnd();
  // The end second itself still counts as open: with an end of 1000, a click at 1000 goes on and a
  // click at 1001 gets the message. SetContestEventTime draws the line at the same second.
  if (!end || *end < devicetime::Now()) return say("SVR_TEXT_0069");
  const std::string girl = contest::MainField(TeamIndex == 2 ? F::girl2 : F::girl1);
  int32_t index = 0;
  int64_t rich = 0, manner = 0, sexy = 0;
  // index starts at 0, and a 0 after the call means that no card was found for the team's girl.
  // The three part powers come back beside the total, so that PowerOf can show the one the
  // contest's type asks for.
  const int64_t total = PartOf<ProcessButtonContestPowerPart>(*this).GetGirlBestPower(net::Int32Or(girl), index, rich, manner, sexy);
  const playerinfo* player = Player();
  if (index == 0 || player == nullptr) return say("PB_TEXT_CONTESTCANTJOIN");
  // index is the card's key in the inventory, not a girl id. The girl id, level and friendship are
  // read from the card found here, so a key without a card ends with the same message as no card.
  const auto card = player->inventory_memory.find(index);
  if (card == player->inventory_memory.end()) return say("PB_TEXT_CONTESTCANTJOIN");

  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  // The old popup is destroyed before its handle is overwritten. In the other order the object
  // would stay on screen with nothing left to close it by.
  if (eng::Object* old = screens.ContestJoinPopUp.get()) old->destroy();
  screens.ContestJoinPopUp = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Contest/ContestJoinPopUp");
  eng::Object* popup = screens.ContestJoinPopUp.get();
  if (popup == nullptr) return;
  const std::string id(card->second[M::id]);
  const std::string name = Util::GetGirlName(id);
  // The name is looked up by the card's own id, while voice and picture use the id that
  // PictureGirl returns for it. Keep the two apart, as they may differ.
  const int32_t picture = contest::PictureGirl(net::Int32Or(id));
  contest::PlayGirlVoice(picture);
  contest::SetCharacterPicture(ui::FindAt(popup, "CharacterSelect/Girl"), picture,
                               GameDataManager::somegirlTemplate(picture, G::full_src));
  ui::SetLabelAt(popup, "CharacterSelect/GirlName/GirlNameText", name);
  // The contest record's type decides which power is shown: for type 3 the label is the sense text
  // and the value is manner, whatever the total is.
  const PowerShown power =
      PowerOf(contest::MainField(F::type), total, rich, manner, sexy, card->second[M::skillfriendship]);
  ui::SetLabelAt(popup, "CharacterSelect/GirlName/PowerText", power.label);
  ui::SetLabelAt(popup, "CharacterSelect/GirlName/PowerScore", power.value);
  const std::string args[] = {name, std::string(card->second[M::level])};
  ui::SetLabelAt(popup, "SelectWarningText", Util::FormatText(ui::Text("PB_TEXT_CONTESTJOIN"), args));
  ui::SetLabelAt(popup, "CharacterSelect/TalkBox/TalkBoxText", ui::Text("PB_TEXT_CONTEST_SELECT_GIRL"));
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  eng::Object* choice = popup->find("BtnChoice");
  // Team and card key are fixed in the click at this moment, so JoinContest sends the card shown
  // here and does not pick again.
  click.AddOnClickEvent(choice, "JoinContest", TeamIndex, index);
  click.AddOnClickEvent(popup->find("BtnCancel"), "CloseContestPopUp");
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "CloseContestPopUp");
  // find_tween takes a reference, so the button is tested for null before it is dereferenced.
  if (auto* alpha = choice != nullptr ? eng::ui::find_tween<eng::ui::TweenAlpha>(*choice) : nullptr) alpha->set_enabled(false);
  pvplists::ReplayTween<eng::ui::TweenScale>(popup, "BtnChoice");
  pvplists::ReplayTween<eng::ui::TweenScale>(popup, "BtnCancel");
  BackKeyManager::SetBackKeyAction(close);
}

// Only sends the request and clears the popups. The entry popup opens later, when
// Record_JoinContestSuccess calls InitContestEnterPopUp.
void ProcessButtonContestPart::JoinContest(int32_t TeamIndex, int32_t girlIndex) {
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  for (eng::Handle<eng::Object>* slot : {&screens.ContestJoinPopUp, &screens.ContestRewardObj}) {
    if (eng::Object* open = slot->get()) open->destroy();
  }
  // The back key last pointed at the Close button of the popup destroyed above, so it is handed
  // back to the main screen's button.
  if (eng::Object* main = screens.ContestMainObj.get()) BackKeyManager::SetBackKeyAction(main->find("Close"));
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::JoinContest, std::to_string(TeamIndex),
                                                          std::to_string(girlIndex), true);
}

// Serves both Cancel and Close of the join popup. The main screen was never hidden for that popup,
// so it needs no showing, just its back key action.
void ProcessButtonContestPart::CloseContestPopUp() {
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* popup = screens.ContestJoinPopUp.get()) popup->destroy();
  if (eng::Object* main = screens.ContestMainObj.get()) BackKeyManager::SetBackKeyAction(main->find("Close"));
}

// Record_JoinContestSuccess passes the record's ST as girlID and its Data as costumeID, both as
// unparsed text.
void ProcessButtonContestPart::InitContestEnterPopUp(std::string girlID, std::string costumeID) {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  // The popup's own slot is in the list too, so a second confirmation replaces the first popup
  // instead of stacking on it.
  for (eng::Handle<eng::Object>* slot : {&screens.ContestJoinPopUp, &screens.ContestEnterPopUpObj}) {
    if (eng::Object* open = slot->get()) open->destroy();
  }
  screens.ContestEnterPopUpObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Contest/ContestEnterPopUp");
  eng::Object* popup = screens.ContestEnterPopUpObj.get();
  if (popup == nullptr) return;
  const std::string name = Util::GetGirlName(girlID);
  const int32_t picture = contest::PictureGirl(net::Int32Or(girlID));
  contest::PlayGirlVoice(picture);
  const int32_t costume = net::Int32Or(costumeID);
  // A costume id above 0 takes the costume's picture, anything else the girl's own. With costumeID
  // "12" the asset is that of costume 12, with "0" that of the girl.
  const std::string asset(costume > 0 ? GameDataManager::GirlCostume(costume, GameDataManager::GirlCostume_::full_src)
                                      : GameDataManager::somegirlTemplate(picture, G::full_src));
  contest::SetCharacterPicture(ui::FindAt(popup, "Girl"), picture, asset);
  ui::SetLabelAt(popup, "Talkbox/ID", name);
  pvplists::ReplayTween<eng::ui::TweenPosition>(popup, "Girl");
  pvplists::ReplayTween<eng::ui::TweenAlpha>(popup, "Talkbox");
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  // The name travels with the click, so the close handler can still put it into the success
  // message after this popup is gone.
  click.AddOnClickEvent(popup->find("Back"), "CloseContestEnterPopUp", name);
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "CloseContestEnterPopUp", name);
  BackKeyManager::SetBackKeyAction(close);
}

// The popup goes first, then the contest screen is brought back or switched to, and the success
// message is raised last, once the screen beneath it is settled.
void ProcessButtonContestPart::CloseContestEnterPopUp(std::string name) {
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).ContestEnterPopUpObj.get()) popup->destroy();
  if (!ShowContestMain()) PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI::Contest, "");
  SoundManager::Instance().Play(SoundType::SE_GachaGirl);
  const std::string args[] = {name};
  PartOf<ProcessButtonMessagePart>(*this).MessageBox(true, "", ui::Text("PB_TEXT_CONTEST"),
                                                     Util::FormatText(ui::Text("PB_TEXT_CONTESTJOINSUCCESS"), args),
                                                     "main");
}

void ProcessButtonContestPowerPart::MoveContestSelectGirlPowerUp() {
  PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI::memorypieces, "");
  // OwnStanding fills this text from the sixth part of the player's standing. It is the card's
  // inventory key, which opengirlstate receives as a number.
  const std::string& entered = PartOf<ProcessButtonContestPart>(*this).ContestSelectedGirlIndex;
  const std::optional<int32_t> index = net::ReadInt32(entered);
  if (!index) {
    eng::log_warning("ProcessButton::MoveContestSelectGirlPowerUp: the entered card \"{}\" is not a number", entered);
    return;
  }
  PartOf<ProcessButtonGirlStatePart>(*this).opengirlstate(*index, true);
}
