// The found girls: their items, a try's call result, the take-all of the search and of the
// girl inventory, the girlfriend request, and the popup of a girl received.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/game_manager_start_choice_part.h"
#include "game/girls/found_girls.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_found_girls_part.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using GirlCol = GDM::somegirlTemplate_;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;
using UI = ProcessButtonCorePart::UI_STATE;

// Returns the cell as text so that it can be joined into sprite and texture names; callers that
// need a number convert it themselves.
std::string GirlCell(int32_t girlId, GirlCol column) { return std::string(GDM::somegirlTemplate(girlId, column)); }
using ui::Text;

// Shows a finished girl's mark on her item.
void MarkFinished(eng::Object& item, std::string_view key) {
  ui::SetLabelAt(item, "Result/failLabel", Text(key));
  ui::ShowAt(item, "Result/failLabel", true);
  ui::ShowAt(item, "Result/failback", true);
  if (auto* back = item.find<eng::ui::Sprite>("Result/failback")) back->set_alpha(0.1f);
}

// Does nothing when the path finds no object or the object has no SetGirlTexture, so a prefab
// without a picture is tolerated.
void ShowPicture(eng::Object& root, std::string_view path, int32_t girlId) {
  eng::Object* picture = root.find(path);
  auto* setter = picture != nullptr ? picture->get<SetGirlTexture>() : nullptr;
  if (setter != nullptr) setter->SetTexture(girlId, 0, true);
}

// The call popup's common look: the girl's picture, tint, name and stars.
void FillCallPopup(eng::Object& popup, int32_t girlId, const std::string& name) {
  ShowPicture(popup, "Girl", girlId);
  if (playerinfo* game = Player()) {
    if (auto* tint = popup.try_find<eng::ui::TweenColor>("Girl")) tint->set_to(Util::SetupSilhouette(*game, false));
  }
  ui::SetLabelAt(popup, "GirlName", name);
  // The grade is part of the sprite's name: grade 5 selects "Star5".
  ui::SetSpriteAt(popup, "GirlName/Star", "Star" + GirlCell(girlId, GirlCol::grade));
}

// A won girl's voice: sound 1000 + her id, for girls 1 to 999 that have one.
std::optional<SoundType> GirlVoiceOf(int32_t girlId) {
  // The range test keeps the cast between 1001 and 1999; girl 1000 gets no voice even when her
  // cell is "1".
  if (GirlCell(girlId, GirlCol::GirlVoice) != "1" || girlId < 1 || girlId > 999) return std::nullopt;
  return static_cast<SoundType>(1000 + girlId);
}

}  // namespace

// Builds one found girl's item in the choice grid. The index counts from 1, as it does in the
// button parameters and in the try's result, while the arrays count from 0; any index outside 1 to
// 4 is ignored.
void ProcessButtonFoundGirlsPart::LoadSearchChoice(int32_t index) {
  ProcessButton& self = ControllerOf(*this);
  if (index < 1 || index > 4) return;
  const auto slot = static_cast<size_t>(index - 1);
  GameManagerStartChoicePart* game = LivePart<GameManagerStartChoicePart>();
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).searchChoice.get();
  eng::Object* grid = screen != nullptr ? screen->find("scrollview/NumberOfCace") : nullptr;
  if (game == nullptr || grid == nullptr) return;
  const int32_t girl = game->choicegirlids[slot];
  eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Date/searchchoiceItem", grid, false);
  // Stored before the null check, so a failed load replaces the earlier reference with null and
  // showCallgirl finds no item to mark.
  GirlsStateOf(self).searchchoiceItem[slot] = item;
  if (item == nullptr) return;
  item->set_position({0, 0, 0});
  item->set_scale({1, 1, 1});
  // The finished mark starts hidden and comes back further down only if this slot's girl is
  // already won.
  ui::ShowAt(item, "Result/failLabel", false);
  ui::ShowAt(item, "Result/failback", false);
  ShowPicture(*item, "Result/Girl", girl);
  ui::SetLabelAt(item, "Result/Name", Util::GetGirlName(std::to_string(girl)));
  const std::string grade = GirlCell(girl, GirlCol::grade);
  ui::SetSpriteAt(item, "Result/Star", "Star" + grade);
  const eng::ui::Color colour = Util::Getitemcolorbygrade(net::Int32Or(grade));
  for (const char* path : {"Result/ClassBorder", "Result/ClassBorder/InLine"}) {
    if (auto* border = item->find<eng::ui::Sprite>(path)) border->set_color(colour);
  }
  if (auto* place = item->find<eng::ui::Texture>("Result/Place")) {
    place->set_texture_name("PlaceTexture/B_Place_0" + GirlCell(girl, GirlCol::spawnarea));
  }
  // Normal tries left for this slot. The same number feeds the "2/3" style label and the special
  // try's price, so the two agree on the item.
  const int64_t tries = Player(ControllerOf(*game)).Data_int[foundgirls::TriesSlot(slot)];
  auto& content = PartOf<ProcessButtonContentPart>(self);
  ui::SetLabelAt(item, "ButtonNor/normalcount", std::to_string(tries) + "/3");
  const std::string normalSprite = content.rewardtypename(GirlCell(girl, GirlCol::getnormalType));
  ui::SetSpriteAt(item, "ButtonNor/Icon", normalSprite);
  ui::SetSpriteAt(item, "ButtonNor/Icon/Shadow", normalSprite);
  ui::SetLabelAt(item, "ButtonNor/Icon/Amount",
                 Util::FormatN0(static_cast<double>(net::Int64Or(GirlCell(girl, GirlCol::getnormalValue)))));
  ui::SetSpriteAt(item, "ButtonSpe/Icon", content.rewardtypename(GirlCell(girl, GirlCol::getType)));
  // The flag is what showCallgirl recorded for this slot, so a won girl keeps her mark when the
  // items are built again.
  if (game->choicegirllistIDs[slot]) MarkFinished(*item, "PB_TEXT_FINISHED1");
  const int64_t price = foundgirls::SpecialTryPrice(girl, tries);
  // The field holds 32 bits, so a larger price is capped here, while the label below shows the
  // full 64-bit amount.
  GirlsStateOf(self).searchitempricevalue_from[slot] = static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX));
  // No target until the counters are read: a price may count down to 0, so 0 is a real one.
  GirlsStateOf(self).searchitempricevalue_to[slot] = -1;
  ui::SetLabelAt(item, "ButtonSpe/Icon/Amount", Util::FormatN0(static_cast<double>(price)));
  // The item leaves this method inactive, with its labels, sprites and buttons already set up.
  item->set_active(false);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const std::string id = std::to_string(girl);
  // Both buttons ask the same question and differ in the middle field: "1" is the normal try and
  // "2" the special one. For girl 57 in the second place, the normal button passes "2", "1" and
  // "57".
  click.AddOnClickEvent(item->find("ButtonNor"), "askpopupcheck", eng::ui::ObjectRef(item->find("ButtonNor")),
                        Ask::search_getgirl, Util::MakeParam(std::to_string(index), "1", id));
  click.AddOnClickEvent(item->find("ButtonSpe"), "askpopupcheck", eng::ui::ObjectRef(item->find("ButtonSpe")),
                        Ask::search_getgirl, Util::MakeParam(std::to_string(index), "2", id));
}

// Shows the outcome of a try on a found girl. Only success "1" counts as won; any other text shows
// the failure side. The popup replaces the choice screen until click_callgirl_tolobby brings that
// screen back.
void ProcessButtonGirlRoadPart::showCallgirl(std::string success, int32_t girlid, int32_t choiceindex,
                                             std::string ment) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  GameManager* game = LiveGameManager();
  if (game == nullptr) return;
  // The screens part keeps a single reference for this popup, shared with showcallgirl, so the old
  // one must go before the reference is overwritten or nothing here could reach it again.
  if (eng::Object* old = screens.SearchChoice_Girldetail.get()) old->destroy();
  screens.SearchChoice_Girldetail = core.GetPrefabs("GirlInfomation/CallGirl");
  eng::Object* popup = screens.SearchChoice_Girldetail.get();
  tutorialcalls::ProcessTutorial(self, 0, false);
  // Hidden rather than destroyed, so the screen keeps its items and can be shown again when the
  // popup closes.
  if (eng::Object* choice = screens.searchChoice.get()) choice->set_active(false);
  if (popup == nullptr) return;
  FillCallPopup(*popup, girlid, Util::GetGirlName(std::to_string(girlid)));
  // A bad index doesn't stop the popup. The slot then falls back to 0 just to stay in range, and
  // slotOk must be tested before each use so that the first girl isn't marked by mistake.
  const bool slotOk = choiceindex >= 1 && choiceindex <= 4;
  if (!slotOk) eng::log_warning("the try result names found girl {}; no item is marked", choiceindex);
  const auto slot = static_cast<size_t>(slotOk ? choiceindex - 1 : 0);
  const bool won = success == "1";
  // A loss writes false here as well, so the flag follows the latest result for the slot.
  if (slotOk) PartOf<GameManagerStartChoicePart>(*game).choicegirllistIDs[slot] = won;
  ui::ShowAt(popup, "Success", won);
  ui::ShowAt(popup, "Fail", !won);
  // The prefab carries a success and a failure side, each with its own button. The click and the
  // back key go to the side that is shown.
  const char* toLobby = won ? "Success/ToLobby" : "Fail/ToLobby";
  ui::SetLabelAt(popup, won ? "Success/TalkBalloon/GirlCommentYes" : "Fail/TalkBalloon/GirlCommentNo", ment);
  if (auto* button = popup->find<eng::ui::Button>(toLobby)) button->set_tween_target(nullptr);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find(toLobby), "click_callgirl_tolobby");
  BackKeyManager::SetBackKeyAction(popup->find(toLobby));
  if (won) {
    ui::SetLabelAt(popup, "Success/MainResult/Sprite/Result_Label", Text("UI_CallGirl_huntSuccess_1"));
    // The choice screen is only hidden, not rebuilt, so its existing item has to be marked here
    // for the win to be visible on return.
    if (eng::Object* item = slotOk ? GirlsStateOf(self).searchchoiceItem[slot].get() : nullptr) {
      MarkFinished(*item, "GM_COMPLETION");
    }
    SoundManager::Instance().Play(SoundType::SE_VictoryHunting);
    if (const std::optional<SoundType> voice = GirlVoiceOf(girlid)) {
      SoundManager::Instance().PlayGirlVoice(*voice);
      // Remembered so that click_callgirl_tolobby can stop this voice if the player leaves before
      // it ends.
      PartOf<GameManagerGirlsPart>(*game).showCallGirlVoice = *voice;
    }
  } else {
    SoundManager::Instance().Play(SoundType::SE_LoseHunting);
  }
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::none);
}

// Shows a girl received outside the try flow, using the same prefab and reference as showCallgirl
// but with the success side alone. It touches neither the choice screen nor the finished flags.
void GameManagerGirlsPart::showcallgirl(int32_t girlid, int32_t level, std::string title) {
  ProcessButton* ui = LiveProcessButton();
  // The popup needs the stage's UI.
  if (ui == nullptr || !UIManager::instance.alive()) return;
  auto& screens = PartOf<ProcessButtonScreensPart>(*ui);
  if (eng::Object* old = screens.SearchChoice_Girldetail.get()) old->destroy();
  screens.SearchChoice_Girldetail = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("GirlInfomation/CallGirl");
  eng::Object* popup = screens.SearchChoice_Girldetail.get();
  if (popup == nullptr) return;
  std::string name = Util::GetGirlName(std::to_string(girlid));
  // Level 3 turns the name "Ann" into "Ann+ 3"; level 1 and below leave the name plain.
  if (level > 1) name += "+ " + std::to_string(level);
  FillCallPopup(*popup, girlid, name);
  // The girl's getment cell holds a text key, not the sentence itself, so it goes through the text
  // lookup first.
  ui::SetLabelAt(popup, "Success/TalkBalloon/GirlCommentYes", Text(GirlCell(girlid, GirlCol::getment)));
  ui::SetLabelAt(popup, "Success/MainResult/Sprite/Result_Label", std::move(title));
  ui::ShowAt(popup, "Success", true);
  // Closing deletes the popup directly, since no choice screen was hidden for it and none has to
  // be restored.
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(popup->find("Success/ToLobby"), "deletepopupobj",
                                                      eng::ui::ObjectRef(popup));
  if (const std::optional<SoundType> voice = GirlVoiceOf(girlid)) {
    SoundManager::Instance().PlayGirlVoice(*voice);
    // Kept in the girls' UI state, apart from the showCallGirlVoice that a won try sets.
    GirlsStateOf(*ui).girlvoice = *voice;
  }
  SoundManager::Instance().Play(SoundType::SE_VictoryHunting);
}

// Leaves the try's result popup: the voice stops and the click sounds at once, while the change of
// screen waits 0.2 seconds.
void ProcessButtonGirlRoadPart::click_callgirl_tolobby() {
  ProcessButton& self = ControllerOf(*this);
  if (GameManagerGirlsPart* game = LivePart<GameManagerGirlsPart>())
    SoundManager::Instance().StopGirlVoice(game->showCallGirlVoice);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  After("click_callgirl_tolobby", 0.2f, [&self] {
    // The screens are looked up when the delay ends, not before it, so a popup replaced in the
    // meantime isn't reached through an old pointer.
    auto& screens = PartOf<ProcessButtonScreensPart>(self);
    if (eng::Object* choice = screens.searchChoice.get()) {
      choice->set_active(true);
      // showCallgirl pointed the back key at the popup's button. It has to move to the choice
      // screen's close button, because the popup is destroyed next.
      BackKeyManager::SetBackKeyAction(choice->find("Tab/Close"));
    }
    if (eng::Object* popup = screens.SearchChoice_Girldetail.get()) popup->destroy();
  });
}

// Sends no girl list, count or price: the three text fields stay empty, unlike in
// SendGetAllInventoryGirl.
void ProcessButtonFoundGirlsPart::OnClickGetAllHunting() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket3(Totalpacket_type::GetAllSearchChoiceGirl, "", "", "", true);
}

// Checks that the inventory take-all may start, then opens its confirmation. Nothing is sent from
// here, and each refusal shows one message and ends the click.
void ProcessButtonGirlRoadPart::OnClickGetAllInventoryGirl() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const playerinfo& player = *game;
  auto& box = PartOf<ProcessButtonMessagePart>(self);
  // A count equal to the limit is already full: with 50 slots, the 50th memory girl blocks the
  // take-all.
  if (static_cast<int64_t>(player.inventory_memory.size()) >= player.GetMaxGirlInvenSlot()) {
    return box.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHGIRLSLOT", "main");
  }
  // The take-all is refused while this counter is still 1 or more, so the free uses must be gone
  // before the question appears.
  if (player.Data_int[Int::dailyfreemakegirlcount] >= 1) {
    return box.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_FREEGFMAKECOUNTREMAIN", "main");
  }
  PartOf<ProcessButtonConfirmPart>(self).askpopupcheck(nullptr, Ask::tomemory, "0");
}

// Despite its name, the parameter is the take-all type that TakeAllType returns: "1" for grades 4
// to 6, "2" for grade 7.
void ProcessButtonFoundGirlsPart::SendGetAllInventoryGirl(std::string grade) {
  const GameManagerGirlFilterPart* game = LivePart<GameManagerGirlFilterPart>();
  if (game == nullptr) return;
  const Totalpacket_type kind =
      grade == "1" ? Totalpacket_type::getallinventorygirl456 : Totalpacket_type::getallinventorygirl7;
  // The choice above treats everything but "1" as the grade 7 request, so this test must come
  // before the send to keep other values from going out.
  if (grade != "1" && grade != "2") return;
  // The batch is computed from the inventory and filter as they are now, so the price, count and
  // list sent together describe the same girls.
  const foundgirls::TakeAll all = foundgirls::TakeAllGirls(Player(ControllerOf(*game)), grade, game->filterType);
  // The fields go as price, count, then list. Two girls with indexes 12 and 15 at 100 each give
  // "200", "2" and "12#15#".
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket3(kind, std::to_string(all.total), std::to_string(all.count), all.list, false);
}

// Handles the request for girls named in the parameter. Grade 7 goes through a confirmation first;
// other grades are sent at once.
void ProcessButtonGirlRoadPart::OnClickFireGirl(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype,
                                                std::string param) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const playerinfo& player = *game;
  // The same fullness rule as in OnClickGetAllInventoryGirl, tested before the grade so that a
  // full memory list never leads to a question.
  if (static_cast<int64_t>(player.inventory_memory.size()) >= player.GetMaxGirlInvenSlot()) {
    return PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED",
                                                                     "PB_TEXT_NOTENOUGHGIRLSLOT", "main");
  }
  // The found girl named first in the parameter: her grade decides whether to ask.
  const auto found = player.inventory_girl.find(net::Int32Or(net::FieldAt(param, 0, ',')));
  // The inventory is keyed by the girl's index, while the grade table needs her id, hence the
  // second lookup. An index that isn't in the inventory is treated as girl 0 instead of reading
  // past the end.
  const int32_t girl = found != player.inventory_girl.end() ? net::Int32Or(found->second[playerinfo::ST_Inventory_girl::id]) : 0;
  if (GirlCell(girl, GirlCol::grade) == "7") {
    // The parameter is handed on whole, so the confirmation covers everything it names and not
    // just the first girl.
    PartOf<ProcessButtonConfirmPart>(self).askpopup(obj, asktype, param, true, 0.2f);
    return;
  }
  // Reached without a question; the packet carries the parameter exactly as the button gave it.
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_fireGirl, param);
}
