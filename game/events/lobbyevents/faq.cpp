// The FAQ menu, the inquiry form with its kinds, and the inquiry boards: the list, one
// inquiry's chat with its follow-ups and finish, and the 10-second poll while it is open.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/lobbyevents/process_button_faq_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;

// Name under which the poll is started on the game controller and cancelled there; both must
// match.
constexpr const char* kPoll = "UpdateFAQTime";
constexpr float kPollSeconds = 10;

// The kinds' buttons and the labels whose keys name them, kind 1 first.
constexpr std::array<std::pair<const char*, const char*>, 6> kKinds{{
    {"ButtonGrid/PaymentQnA/BtnPaymentQnA", "ButtonGrid/PaymentQnA/PaymentQnAText"},
    {"ButtonGrid/GameQnA/BtnGameQnA", "ButtonGrid/GameQnA/GameQnAText"},
    {"ButtonGrid/AccountQnA/BtnAccountQnA", "ButtonGrid/AccountQnA/AccountQnAText"},
    {"ButtonGrid/ETCQnA/BtnETCQnA", "ButtonGrid/ETCQnA/ETCQnAText"},
    {"ButtonGrid/BugReport/BugReportQnA", "ButtonGrid/BugReport/BugReportText"},
    {"ButtonGrid/Suggestions/SuggestionsQnA", "ButtonGrid/Suggestions/SuggestionsText"},
}};

void Play(SoundType sound) { SoundManager::Instance().Play(sound); }

void FaqMessage(ProcessButton& ui, std::string text) {
  PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", ui::Text("PB_TEXT_FAQ"), std::move(text), "main");
}

// Does nothing for a handle whose object is gone, so callers can clear a screen without knowing
// whether it is open. The handle itself is not reset.
void Destroy(eng::Handle<eng::Object>& ref) {
  if (eng::Object* obj = ref.get()) obj->destroy();
}

// A missing window or field reads as empty text, which Checked then refuses like an input left
// blank.
std::string InputOf(eng::Object* window, std::string_view path) {
  auto* input = window != nullptr ? window->find<eng::ui::InputField>(path) : nullptr;
  return input != nullptr ? input->value() : std::string();
}

// The cleaned text, or the message that refuses it (empty when it passes). `placeholder`
// and `emptyKey`: the input's own hint and the message for an empty text.
std::string Checked(const std::string& typed, std::string_view placeholder, std::string_view emptyKey,
                    std::string& cleaned) {
  // The cleaned text is written out even when it is refused, so callers must look at the returned
  // message first.
  cleaned = ui::CleanUserText(typed, ui::UserTextKind::extended);
  // An untouched input can hand back its own hint as its value, so a text equal to the hint counts
  // as empty.
  if (cleaned.empty() || cleaned == ui::Text(placeholder)) return ui::Text(emptyKey);
  return {};
}

// The forbidden-word message for the first text that holds one, else empty.
std::string ForbiddenIn(std::initializer_list<const std::string*> texts) {
  // Stops at the first hit, so the order of the list decides which text is reported when several
  // hold a forbidden word.
  for (const std::string* text : texts) {
    std::string word;
    if (Util::CheckForbidenWordWithString(*text, word)) {
      // The word comes from what the player typed, so its markup is escaped before it goes into
      // the message.
      return ui::Text("PB_TEXT_UNFITWORD") + "\n- " + ui::EscapeMarkup(word);
    }
  }
  return {};
}

int64_t DailyLimit() {
  return net::Int64Or(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::dailyFAQCount,
                                                          GameDataManager::systemdataTemplate_::value1));
}

// Returns true after it has already told the player, so callers just return. With a limit of 3,
// counts 0 to 2 pass and 3 is refused.
bool OverLimit(ProcessButton& ui) {
  const int64_t limit = DailyLimit();
  if (PartOf<ProcessButtonContentPart>(ui).userintdata(Int::SendFAQCount) < limit) return false;
  const std::array<std::string, 1> args{std::to_string(limit)};
  FaqMessage(ui, Util::FormatText(ui::Text("SVR_TEXT_FAQLIMIT"), args));
  return true;
}

eng::Routine ScrollToEnd(ProcessButton* ui) {
  // One frame is left for the new bubbles to be laid out, since the bar's end depends on them. The
  // chat is looked up after the wait because it may have been closed in the meantime.
  co_await eng::next_frame();
  if (eng::Object* chat = PartOf<ProcessButtonScreensPart>(*ui).FAQChatObj.get()) {
    if (auto* bar = chat->find<eng::ui::ScrollBar>("ChatBoardScrollView/ScrollBar")) bar->set_value(1);
  }
}

}  // namespace

// Opens the menu afresh, replacing one that is still there. Closing the inquiry form or the
// inquiry list also leads back here, so the red dot is asked for again each time.
void ProcessButtonFaqPart::OpenFAQmain() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQMainObj);
  eng::Object* menu = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("FAQ/FAQMainList");
  if (menu == nullptr) return;
  // The handle is kept so that the screens opened from the menu can remove it.
  screens.FAQMainObj = menu->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(menu->find("ButtonGrid/Btn1On1QnA/Btn1On1QnA"), "OpenFAQQuestion");
  click.AddOnClickEvent(menu->find("ButtonGrid/Response/BtnResponse"), "OpenFAQResponse");
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::FAQ_Reddot, "", "", false);
  eng::Object* close = menu->find("Close");
  click.AddOnClickEvent(close, "OnClickCloseToWorldMap");
  BackKeyManager::SetBackKeyAction(close);
}

void ProcessButtonFaqPart::OpenFAQQuestion() {
  ProcessButton& ui = ControllerOf(*this);
  Play(SoundType::Button12);
  // Tested before the menu is destroyed, so a player over the limit gets the message and stays on
  // the menu.
  if (OverLimit(ui)) return;
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQMainObj);
  Destroy(screens.FAQQuestionObj);
  eng::Object* form = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("FAQ/FAQOneToOneQuetion");
  if (form == nullptr) return;
  screens.FAQQuestionObj = form->handle();
  // A new form starts without a kind, so an inquiry never goes out as the last one's kind.
  FAQQuesetionType = 0;
  const auto& content = PartOf<ProcessButtonContentPart>(ui);
  // A nickname is free text; without escaping, markup in it would be read as formatting by the
  // label.
  ui::SetLabelAt(form, "AccountInFormation/ID", ui::EscapeMarkup(content.userintdata(Str::nickname)));
  const auto server = ProcessButtonContentPart::ServerNumber();
  // Shows the server's number when there is one, otherwise the server id as it stands, escaped.
  ui::SetLabelAt(form, "AccountInFormation/ServerName",
                 ui::Text("BTF_TEXT_CITYNUMBER") + (server ? std::to_string(*server) : ui::EscapeMarkup(FileManager::ServerID)));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(form->find("BtnQnaCategory"), "OpenFAQQuestionTypePoPUp");
  click.AddOnClickEvent(form->find("BtnOkay"), "SendFAQ");
  eng::Object* close = form->find("Close");
  click.AddOnClickEvent(close, "CloseFAQPopUp");
  BackKeyManager::SetBackKeyAction(close);
}

void ProcessButtonFaqPart::OpenFAQQuestionTypePoPUp() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // The kind popup belongs to the form: without a live form there would be nothing to write the
  // choice into.
  if (!screens.FAQQuestionObj.alive()) return;
  Play(SoundType::Button12);
  Destroy(screens.FAQQnaCategoryObj);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("FAQ/FAQQnaCategoryPopUp");
  if (popup == nullptr) return;
  screens.FAQQnaCategoryObj = popup->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // Kinds are sent as k + 1, because 0 stands for no choice in FAQQuesetionType. The first button
  // therefore gives 1 and the sixth 6.
  for (size_t k = 0; k < kKinds.size(); ++k) {
    const auto* label = popup->find<eng::ui::Label>(kKinds[k].second);
    // The label's text key is passed on instead of its shown text; SelectFAQQuestionType looks the
    // text up itself. A missing label gives an empty key but keeps the button working.
    click.AddOnClickEvent(popup->find(kKinds[k].first), "SelectFAQQuestionType",
                          label != nullptr ? label->key() : std::string(), static_cast<int32_t>(k + 1));
  }
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "CloseFAQQuestonPopUp");
  // While the popup is open the back key closes it alone. Both ways out of the popup hand the key
  // back to the form.
  BackKeyManager::SetBackKeyAction(close);
}

// Takes the chosen kind, closes the popup and writes the kind's name on the form's button. The
// kind is stored for SendFAQ, which refuses to send while it is 0.
void ProcessButtonFaqPart::SelectFAQQuestionType(std::string textkey, int32_t type) {
  ProcessButton& ui = ControllerOf(*this);
  Play(SoundType::Button12);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQQnaCategoryObj);
  FAQQuesetionType = type;
  if (eng::Object* form = screens.FAQQuestionObj.get()) {
    ui::SetLabelAt(form, "BtnQnaCategory/Label", ui::Text(textkey));
    BackKeyManager::SetBackKeyAction(form->find("Close"));
  }
}

// Leaves the popup without a choice; a kind picked earlier on this form stays in force.
void ProcessButtonFaqPart::CloseFAQQuestonPopUp() {
  ProcessButton& ui = ControllerOf(*this);
  Play(SoundType::SE_ButtonClick);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQQnaCategoryObj);
  if (eng::Object* form = screens.FAQQuestionObj.get()) BackKeyManager::SetBackKeyAction(form->find("Close"));
}

// Checks the form and sends it as a new inquiry. The checks run in the order title, contents,
// forbidden words, kind, and the first one that fails gives the message while the form stays open
// with what was typed.
void ProcessButtonFaqPart::SendFAQ() {
  ProcessButton& ui = ControllerOf(*this);
  Play(SoundType::Button12);
  // The limit is tested again because the count may have changed since the form was opened.
  if (OverLimit(ui)) return;
  eng::Object* form = PartOf<ProcessButtonScreensPart>(ui).FAQQuestionObj.get();
  if (form == nullptr) return;
  std::string title, text;
  std::string refusal = Checked(InputOf(form, "QnaTitle/QnaTitleContents"), "PB_TEXT_INPUTTITLEPLZ",
                                "PB_TEXT_INPUTTITLEPLZ", title);
  // Each later check runs only while refusal is empty, so an earlier message is never overwritten.
  if (refusal.empty()) {
    refusal = Checked(InputOf(form, "QnaContents/QnaDescContents"), "PB_TEXT_MSGPLZ", "PB_TEXT_CONTENTPLZ", text);
  }
  // The contents come first in the list, so their forbidden word is the one named when the title
  // holds one as well.
  if (refusal.empty()) refusal = ForbiddenIn({&text, &title});
  if (refusal.empty() && FAQQuesetionType == 0) refusal = ui::Text("PB_TEXT_SELECTEFAQTYPE");
  if (!refusal.empty()) return FaqMessage(ui, std::move(refusal));
  const int32_t kind = FAQQuesetionType;
  // Closing destroys the form and brings the menu back. Kind, title and text are local copies by
  // now, so the request below doesn't depend on the form.
  CloseFAQPopUp();
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::SendFAQ, std::to_string(kind), title, text,
                                                        false);
}

// Shared by the close buttons of the inquiry form and the inquiry list, hence both are removed;
// the one that isn't open is simply skipped.
void ProcessButtonFaqPart::CloseFAQPopUp() {
  ProcessButton& ui = ControllerOf(*this);
  Play(SoundType::SE_ButtonClick);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQQuestionObj);
  Destroy(screens.FAQResponseObj);
  OpenFAQmain();
}

// Shows the list board first and asks for the inquiries last, so the board's handle is in place
// when the reply arrives.
void ProcessButtonFaqPart::OpenFAQResponse() {
  ProcessButton& ui = ControllerOf(*this);
  Play(SoundType::Button12);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQMainObj);
  Destroy(screens.FAQResponseObj);
  eng::Object* list = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("FAQ/FAQResponseBoard");
  if (list == nullptr) return;
  screens.FAQResponseObj = list->handle();
  eng::Object* close = list->find("Close");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "CloseFAQPopUp");
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::GetFAQ, "", "", false);
}

// Opens the chat of one inquiry in place of the list. The index is remembered, since the follow-up
// window and the poll both use it to name the inquiry.
void ProcessButtonFaqPart::OpenFAQChat(std::string index) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQResponseObj);
  Destroy(screens.FAQChatObj);
  auto& data = PartOf<ProcessButtonFaqPart>(ui);
  // Emptied for each chat opened; AddFAQChat and FinishFAQ look in this list to refuse an inquiry
  // that is already finished.
  data.FAQFinishList.clear();
  eng::Object* chat = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("FAQ/FAQChatBoard");
  if (chat == nullptr) return;
  screens.FAQChatObj = chat->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = chat->find("Close");
  click.AddOnClickEvent(close, "CloseFAQChat");
  BackKeyManager::SetBackKeyAction(close);
  LastFAQIndex = index;
  data.FAQUpdate = true;
  // Asks for the messages right away, with the same request that the poll repeats.
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::GetFAQChat, index, "", false);
  // The finish button carries the index itself, while the follow-up button takes it from
  // LastFAQIndex.
  click.AddOnClickEvent(chat->find("BtnQnaFinish"), "FinishFAQ", index);
  click.AddOnClickEvent(chat->find("BtnQnaAdd"), "AddFAQChat");
}

// Opens the follow-up window over the chat. It needs a live chat and a remembered index, and a
// finished inquiry gets a message instead of the window.
void ProcessButtonFaqPart::AddFAQChat() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (!screens.FAQChatObj.alive() || LastFAQIndex.empty()) return;
  Destroy(screens.FAQAddChatObj);
  const auto& finished = PartOf<ProcessButtonFaqPart>(ui).FAQFinishList;
  if (std::find(finished.begin(), finished.end(), LastFAQIndex) != finished.end()) {
    return FaqMessage(ui, ui::Text("PB_TEXT_ALREADYFINISHFAQ"));
  }
  eng::Object* window = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("FAQ/FAQAnyQuetionPopUp");
  if (window == nullptr) return;
  screens.FAQAddChatObj = window->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(window->find("BtnOkay"), "AddFAQChatting");
  eng::Object* close = window->find("Close");
  click.AddOnClickEvent(close, "CloseFAQAddChat");
  BackKeyManager::SetBackKeyAction(close);
}

// Sends the follow-up under LastFAQIndex. A refused text leaves the window open so that the player
// can correct it.
void ProcessButtonFaqPart::AddFAQChatting() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).FAQAddChatObj.get();
  if (window == nullptr) return;
  std::string text;
  std::string refusal = Checked(InputOf(window, "QnaContents/QnaDescContents"), "PB_TEXT_MSGPLZ",
                                "PB_TEXT_CONTENTPLZ", text);
  // A follow-up is the player's text as much as the first one: the same word check.
  if (refusal.empty()) refusal = ForbiddenIn({&text});
  if (!refusal.empty()) return FaqMessage(ui, std::move(refusal));
  // The window is destroyed before the request is made, which is fine because the cleaned text is
  // a local copy.
  CloseFAQAddChat();
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::SendFAQChat, LastFAQIndex, text, false);
}

void ProcessButtonFaqPart::CloseFAQAddChat() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  Destroy(screens.FAQAddChatObj);
  // The chat is the top screen again, so the back key returns to its close button.
  if (eng::Object* chat = screens.FAQChatObj.get()) BackKeyManager::SetBackKeyAction(chat->find("Close"));
}

// Only asks for confirmation: the index goes to the popup, and nothing is sent or marked as
// finished here.
void ProcessButtonFaqPart::FinishFAQ(std::string index) {
  ProcessButton& ui = ControllerOf(*this);
  const auto& finished = PartOf<ProcessButtonFaqPart>(ui).FAQFinishList;
  if (std::find(finished.begin(), finished.end(), index) != finished.end()) {
    return FaqMessage(ui, ui::Text("PB_TEXT_ALREADYFINISHFAQ"));
  }
  PartOf<ProcessButtonConfirmPart>(ui).askpopup(eng::ui::ObjectRef{}, ProcessButtonConfirmPart::eAskType::FAQFinish,
                                                index, true, 0.2f);
}

void ProcessButtonFaqPart::CloseFAQChat() {
  ProcessButton& ui = ControllerOf(*this);
  Destroy(PartOf<ProcessButtonScreensPart>(ui).FAQChatObj);
  // Set back to 0 so that the next chat's first messages count as new, even when there are as many
  // as in the chat just closed.
  LastCount = 0;
  // The poll is not cancelled here. If no chat is open at its next tick, UpdateFAQTime stops it.
  OpenFAQResponse();
}

// Scrolls to the end when the message count has changed and the area is lower than the gap. The
// gap is expected to be negative: at -600, a height of 450 scrolls and a height of 600 does not.
void ProcessButtonFaqPart::FAQScrollUpdate(float gap) {
  ProcessButton& ui = ControllerOf(*this);
  const auto* game = LivePart<GameManagerEventsPart>();
  if (game == nullptr || game->FAQChatDescCount == LastCount) return;
  // Remembered before the height is tested, so one count is handled once whether or not it
  // scrolls.
  LastCount = game->FAQChatDescCount;
  eng::Object* chat = PartOf<ProcessButtonScreensPart>(ui).FAQChatObj.get();
  const auto* area = chat != nullptr ? chat->find<eng::ui::Widget>("Sprite (1)") : nullptr;
  if (area != nullptr && area->height() < -gap) AsBehaviour(ui).start_routine(ScrollToEnd(&ui));
}

// The poll runs on the game controller rather than on the screen's controller, so UpdateFAQTime
// must cancel it on that same object.
void ProcessButtonFaqPart::StartFAQPoll() {
  GameManager* game = LiveGameManager();
  if (game == nullptr) return;
  // One poll: a board opened again within the interval restarts it instead of adding one.
  AsBehaviour(*game).cancel_invoke(kPoll);
  // The delay of 0 makes the first request without waiting for the ten seconds.
  AsBehaviour(*game).invoke_repeating(kPoll, 0, kPollSeconds,
                                      [game] { PartOf<GameManagerEventsPart>(*game).UpdateFAQTime(); });
}

// One tick of the poll. Without a screen controller, a live chat or a remembered index there is
// nothing to ask for, so the poll cancels itself; closing the chat is enough to end it.
void GameManagerEventsPart::UpdateFAQTime() {
  ProcessButton* ui = LiveProcessButton();
  const auto* part = ui != nullptr ? &PartOf<ProcessButtonFaqPart>(*ui) : nullptr;
  if (part == nullptr || !PartOf<ProcessButtonScreensPart>(*ui).FAQChatObj.alive() || part->LastFAQIndex.empty()) {
    AsBehaviour(ControllerOf(*this)).cancel_invoke(kPoll);
    return;
  }
  // The index is read on each tick, so the poll follows the chat when another inquiry is opened
  // between two ticks.
  PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::GetFAQChat, part->LastFAQIndex, "", false);
}
