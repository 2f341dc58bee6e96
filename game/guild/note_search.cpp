// Notes: the recipient search inside the mailbox (by name, by guild, on another server),
// the chosen partner, and sending a cleaned note for its price.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_notes_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

namespace {

using GDM = GameDataManager;
using Tab = ProcessButtonCorePart::eMenuTap;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using ui::Text;

// Gives the object in the Fedex slot of the menu tabs, or null when that slot holds nothing.
// Callers test the result before they use it, so a click or a server reply that finds no mailbox
// ends quietly.
eng::Object* Mailbox(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::Fedex)].get();
}

// Null when the mailbox, its list node or the ScrollWrapper on that node is missing, so one test
// by the caller covers all three. The wrapper is handed its scroll view again on each call, which
// means a caller can use the list without a separate set-up step.
ScrollWrapper* UserList(eng::Object* box) {
  eng::Object* list = box != nullptr ? box->find("UserListScrollview/MissionList") : nullptr;
  auto* wrapper = list != nullptr ? list->get<ScrollWrapper>() : nullptr;
  if (wrapper != nullptr) wrapper->ScrollView(box->find<eng::ui::ScrollView>("UserListScrollview"));
  return wrapper;
}

// A missing player counts as an empty postbox. The two objects get opposite values, so the notice
// and the product list are not both switched on here.
void ShowListOrEmpty(eng::Object& box) {
  const playerinfo* player = Player();
  const bool empty = player == nullptr || player->postbox.empty();
  ui::ShowAt(box, "NoItemMessage", empty);
  ui::ShowAt(box, "ProductScrollview", !empty);
}

// The non-empty '*' entries, rows 0, 1, 2 ...
void FillRows(std::map<int32_t, std::string>& rows, std::string_view text) {
  // Empty entries take no row number: "a**b*" gives row 0 "a" and row 1 "b". The keys therefore
  // run from 0 without gaps, and rows.size() can serve as the row count while the list's index
  // serves as the key.
  rows.clear();
  int32_t next = 0;
  for (std::string_view entry : net::SplitView(text, '*')) {
    if (!entry.empty()) rows[next++] = std::string(entry);
  }
}

// Reads a field that a short entry may lack: past the end it gives an empty string instead of
// reading out of range. The result is a copy, so it outlives the split text.
std::string Field(const std::vector<std::string_view>& f, size_t i) {
  return i < f.size() ? std::string(f[i]) : std::string();
}

}  // namespace

NoteState& NoteStateOf(ProcessButton& ui) { return PartOf<ProcessButtonNotesPart>(ui); }
const NoteState& NoteStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonNotesPart>(ui); }

// Works as a toggle: one call opens the search, the next closes it and brings the postbox back.
// NoteFlag flips before the mailbox is looked up, so it changes even when there is nothing to
// show.
void ProcessButtonNotesPart::FindUserForNote() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  NoteFlag = !NoteFlag;
  eng::Object* box = Mailbox(self);
  if (box == nullptr) return;
  // Emptied on opening and on closing alike, so rows of an earlier search don't show up again.
  if (ScrollWrapper* list = UserList(box)) list->Clear();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  if (NoteFlag) {
    ui::ShowAt(box, "ProductScrollview", false);
    ui::ShowAt(box, "NoItemMessage", false);
    ui::ShowAt(box, "SearchBar", true);
    ui::ShowAt(box, "UserListScrollview", true);
    click.AddOnClickEvent(box->find("SearchBar/btnSearch"), "OnClickLoadSearchUser_Chat");
    click.AddOnClickEvent(box->find("SearchBar/btnGuild"), "OnClickLoadGuildList_Chat");
    click.AddOnClickEvent(box->find("SearchBar/btnServer"), "OnClickLoadServerList_Chat");
    // While the search is open this button reads as "close" and the back key is pointed at it; the
    // closing branch below restores both the label and the back key target.
    ui::SetLabelAt(box, "GetAll2 (1)/Label", Text("PB_TEXT_CLOSE"));
    BackKeyManager::SetBackKeyAction(box->find("GetAll2 (1)"));
    return;
  }
  ShowListOrEmpty(*box);
  // Closing drops a server picked during the search, so the next search is aimed at the number
  // LoadServerList stored as the player's own.
  NoteServerNum = userServerNum;
  for (const char* part : {"Input", "SearchBar", "UserListScrollview", "ServerListScrollview"}) {
    ui::ShowAt(box, part, false);
  }
  // A server chosen while the search was open gave the guild list up; the own server has it.
  if (auto* guild = box->find<eng::ui::Button>("SearchBar/btnGuild")) guild->set_enabled(true);
  ui::SetLabelAt(box, "GetAll2 (1)/Label", Text("PB_TEXT_MSGBOX"));
  BackKeyManager::SetBackKeyAction(box->find("Tab/Close"));
}

void ProcessButtonNotesPart::OnClickLoadSearchUser_Chat() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* box = Mailbox(self);
  auto* input = box != nullptr ? box->find<eng::ui::InputField>("SearchBar/searchbarBg") : nullptr;
  const std::string typed = input != nullptr ? input->value() : std::string();
  // The test is on the raw text, before cleaning: an empty box brings up a message and no request
  // goes out.
  if (typed.empty()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_NOTICE", "PB_TEXT_CONTENTPLZ1", "main");
    return;
  }
  // A name goes out through the whole cleaning, not the separators alone.
  const std::string name = ui::CleanUserText(typed, ui::UserTextKind::base);
  // The server travels as text, and 0 stands for no choice: NoteServerNum 0 sends an empty
  // argument, 3 sends "3".
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::whisperSearch, name,
                                                         NoteServerNum == 0 ? "" : std::to_string(NoteServerNum), false);
}

void ProcessButtonNotesPart::OnClickLoadGuildList_Chat() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::whisperGuildList, "", "", false);
}

void ProcessButtonNotesPart::OnClickLoadServerList_Chat() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::whisperServerList, "", "", false);
}

void ProcessButtonNotesPart::OnClickNoteGuildList(eng::ui::ObjectRef /*obj*/, int32_t index) {
  // Set while the shared list holds players and reset when it holds guilds. A guild click that
  // arrives in the meantime is dropped, as its index would refer to rows no longer on show.
  if (isGuildMemberOnclick) return;
  SoundManager::Instance().Play(SoundType::Button12);
  const auto row = NoteGuildListDict.find(index);
  if (row == NoteGuildListDict.end()) return;
  // The first '#' field is the guild's id: a row "12#Foxes#5" asks for the members of "12".
  OnClickwhisperGuildSelect(std::string(net::FieldAt(row->second, 0, '#')));
}

void ProcessButtonNotesPart::OnClickwhisperGuildSelect(std::string guildId) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::whisperGuildMemberList, std::move(guildId), "", false);
}

namespace {

// Guilds and players share the one list widget of the search.
void ShowNoteList(ProcessButton& ui, bool players, const std::map<int32_t, std::string>& rows) {
  // The map must be filled before this call, but only its size is used here. The text of each row
  // is looked up by index later, in the refresh handlers, so the map has to stay in step with the
  // list on screen.
  eng::Object* box = Mailbox(ui);
  if (box == nullptr) return;
  ui::ShowAt(box, "ServerListScrollview", false);
  ui::ShowAt(box, "UserListScrollview", true);
  ScrollWrapper* list = UserList(box);
  if (list == nullptr) return;
  list->Clear();
  // The callbacks outlive this call, so they copy the flag and look the part up afresh each time
  // instead of keeping a reference to it. When no live part is found they do nothing.
  list->SetRefreshCallback([players](eng::Object& row, int32_t at) {
    auto* live = LivePart<ProcessButtonNotesPart>();
    if (live == nullptr) return;
    if (players) {
      live->OnRefreshNoteGuildMember(row.handle(), at);
    } else {
      live->OnRefreshNoteGuildList(row.handle(), at);
    }
  });
  list->SetClickCallback([players](eng::Object& row, int32_t at) {
    auto* live = LivePart<ProcessButtonNotesPart>();
    if (live == nullptr) return;
    if (players) {
      live->OnClickNoteGuildMember(row.handle(), at);
    } else {
      live->OnClickNoteGuildList(row.handle(), at);
    }
  });
  list->SpawnNewList(PartOf<ProcessButtonHelpersPart>(ui).GetPrefab(players ? "Fedex/FedexIDList_item"
                                                                            : "Fedex/FedexGuildList_item"),
                     static_cast<int32_t>(rows.size()), 0);
}

}  // namespace

void ProcessButtonNotesPart::noteGuildMemberList(std::string ST) {
  // Reset first, so that clicks on the guild rows about to appear are accepted by
  // OnClickNoteGuildList.
  isGuildMemberOnclick = false;
  FillRows(NoteGuildListDict, ST);
  ShowNoteList(ControllerOf(*this), false, NoteGuildListDict);
}

void ProcessButtonNotesPart::noteGuildMemberInfo(std::string ST) {
  // From here on the list holds players, and guild clicks are ignored until noteGuildMemberList
  // runs again.
  isGuildMemberOnclick = true;
  FillRows(NoteGuildMemberDict, ST);
  ShowNoteList(ControllerOf(*this), true, NoteGuildMemberDict);
}

void ProcessButtonNotesPart::OnRefreshNoteGuildList(eng::ui::ObjectRef obj, int32_t index) {
  eng::Object* row = obj.get();
  const auto entry = NoteGuildListDict.find(index);
  // An index without an entry leaves the row untouched; find is used rather than operator[], which
  // would add an empty entry to the map.
  if (row == nullptr || entry == NoteGuildListDict.end()) return;
  const std::vector<std::string_view> f = net::SplitView(entry->second, '#');
  // The emblem is set only if the sixth field exists and has at least two '&' parts; a shorter
  // value is not passed on.
  if (f.size() > 5 && net::SplitView(f[5], '&').size() > 1) {
    GameManagerRewardPart::SetGuildEmlbem(std::string(f[5]), row->find("GuildEmblem"));
  }
  row->set_name("FedexGuildList_item" + std::to_string(index));
  // Name and level come from the reply, so both are escaped and any markup in them shows as plain
  // text. An entry "12#Foxes#5" reads "Foxes(LV : 5)".
  ui::SetLabelAt(row, "Label/GuildName",
                 fmt::format("{}(LV : {})", ui::EscapeMarkup(Field(f, 1)), ui::EscapeMarkup(Field(f, 2))));
  ui::ShowAt(row, "Emblem", false);
}

void ProcessButtonNotesPart::OnRefreshNoteGuildMember(eng::ui::ObjectRef obj, int32_t index) {
  eng::Object* row = obj.get();
  const auto entry = NoteGuildMemberDict.find(index);
  if (row == nullptr || entry == NoteGuildMemberDict.end()) return;
  const std::vector<std::string_view> f = net::SplitView(entry->second, '#');
  row->set_name("FedexIDList_item" + std::to_string(index));
  ui::SetLabelAt(row, "Label/Id", ui::EscapeMarkup(Field(f, 1)));
  ui::SetLabelAt(row, "Label/GuildName", ui::EscapeMarkup(Field(f, 3)));
  // The fifth field wins, and the sixth is used only when the fifth is empty. The emblem shows for
  // a number of 1 or more: "7" picks the sprite "Emblem7", while "0" or no value hides it.
  const std::string title = Field(f, 4).empty() ? Field(f, 5) : Field(f, 4);
  const int32_t titleId = net::Int32Or(title);
  ui::ShowAt(row, "Emblem", !title.empty() && titleId >= 1);
  if (!title.empty() && titleId >= 1) ui::SetSpriteAt(row, "Emblem", "Emblem" + title);
  ui::ShowAt(row, "On", false);
  const std::string girl = Field(f, 2);
  const std::string same = CommonFunction::GetSameTextureGirlID(girl);
  // An empty or "0" answer means there is no shared texture, and the girl's own id is used. For
  // girl "12", an answer of "0" gives "Girl12" and an answer of "3" gives "Girl3".
  ui::SetSpriteAt(row, "GirlImg", "Girl" + (same != "0" && !same.empty() ? same : girl));
  // A positive costume number in the seventh field replaces the sprite set just above, so this
  // step has to come second. Entries with fewer fields keep the plain picture.
  if (f.size() >= 7 && net::Int32Or(f[6]) > 0) {
    ui::SetSpriteAt(row, "GirlImg", std::string(GDM::GirlCostume(net::Int32Or(f[6]), GDM::GirlCostume_::icon)));
  }
}

void ProcessButtonNotesPart::OnClickNoteGuildMember(eng::ui::ObjectRef /*obj*/, int32_t index) {
  SoundManager::Instance().Play(SoundType::Button12);
  const auto entry = NoteGuildMemberDict.find(index);
  if (entry == NoteGuildMemberDict.end()) return;
  EnterWhisperUI(entry->second);
}

void ProcessButtonNotesPart::LoadServerList(std::string count, std::string own) {
  ProcessButton& self = ControllerOf(*this);
  // Both numbers are stored before the mailbox is looked up, because FindUserForNote,
  // SelectNoteServer and sendNote compare against or copy userServerNum even if no list could be
  // built.
  serverCount = net::Int32Or(count);
  userServerNum = net::Int32Or(own);
  eng::Object* box = Mailbox(self);
  if (box == nullptr) return;
  ui::ShowAt(box, "ServerListScrollview", true);
  ui::ShowAt(box, "UserListScrollview", false);
  eng::Object* grid = box->find("ServerListScrollview/Grid");
  // Rows that are already there are kept, so a repeated reply doesn't double them.
  // SelectNoteServer removes them after a choice, which lets the next reply build the list anew.
  if (grid == nullptr || grid->child_count() > 0) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // Servers count from 1, and each row carries its own number to SelectNoteServer: a count of 3
  // makes rows 1, 2 and 3, a count of 0 makes none.
  for (int32_t s = 1; s <= serverCount; ++s) {
    eng::Object* row = core.GetPrefabsBase("Fedex/FedexServerList_item", grid, false);
    if (row == nullptr) break;
    ui::SetLabelAt(row, "Server", Text("SVR_TEXT_CITY") + std::to_string(s));
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(row, "SelectNoteServer", s);
  }
  // Runs after the loop, once all rows are in the grid, so that a single pass lays them out.
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// Makes the chosen server the target of later searches and notes. The own server starts from an
// empty list with the guild button on; another server turns that button off and at once requests a
// search there with an empty name.
void ProcessButtonNotesPart::SelectNoteServer(int32_t server) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  NoteServerNum = server;
  eng::Object* box = Mailbox(self);
  if (box == nullptr) return;
  ui::ShowAt(box, "ServerListScrollview", false);
  ui::ShowAt(box, "UserListScrollview", true);
  auto* guild = box->find<eng::ui::Button>("SearchBar/btnGuild");
  if (server == userServerNum) {
    if (ScrollWrapper* list = UserList(box)) list->Clear();
    NoteGuildMemberDict.clear();
    if (guild != nullptr) guild->set_enabled(true);
  } else {
    if (guild != nullptr) guild->set_enabled(false);
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::whisperSearch, "", std::to_string(server),
                                                           false);
  }
  // Removes the server rows from the last one backwards, which LoadServerList relies on to build
  // them again. The loop ends only when the count reaches zero, so destroy() has to take the child
  // out of the grid immediately.
  eng::Object* grid = box->find("ServerListScrollview/Grid");
  while (grid != nullptr && grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
}

// Takes the entry by value on purpose: OnClickNoteGuildMember passes a string that lives in
// NoteGuildMemberDict, and that map is cleared below. The split views point into this copy, so
// they stay valid.
void ProcessButtonNotesPart::EnterWhisperUI(std::string entry) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* box = Mailbox(self);
  if (box == nullptr) return;
  if (ScrollWrapper* list = UserList(box)) list->Clear();
  NoteGuildMemberDict.clear();
  const std::vector<std::string_view> f = net::SplitView(entry, '#');
  // An entry "881#Fox#4" gives the id "881" and the nickname "Fox". sendNote reads both later, so
  // this must run before a note can go out.
  PartnerID = Field(f, 0);
  PartnerNickname = Field(f, 1);
  ui::ShowAt(box, "SearchBar", false);
  ui::ShowAt(box, "UserListScrollview", false);
  ui::ShowAt(box, "Input", true);
  // Only the label gets the escaped nickname; PartnerNickname keeps the raw one, which sendNote
  // puts in its request for another server.
  ui::SetLabelAt(box, "Input/ToID", ui::EscapeMarkup(PartnerNickname));
  ui::ShowAt(box, "Input/BtnSend", true);
  ui::ShowAt(box, "Input/BtnClose", false);
  ui::SetLabelAt(box, "Input/InPutText", Text("PB_TEXT_CONTENTPLZ"));
  // The same string is shown here and parsed by sendNote for the balance check, so the price on
  // the button is the price that is compared.
  ui::SetLabelAt(box, "Input/BtnSend/DiaNumb", NotePrice);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(box->find("Input/BtnSend"), "sendNote");
  click.AddOnClickEvent(box->find("Input/Back"), "hideNoteInput");
  BackKeyManager::SetBackKeyAction(box->find("Input/Back"));
}

void ProcessButtonNotesPart::sendNote() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* box = Mailbox(self);
  if (box == nullptr) return;
  auto* input = box->find<eng::ui::InputField>("Input/InPutText");
  // The text is copied before the field is emptied below. The field is cleared whatever happens
  // next, so a refused note has to be typed again.
  const std::string typed = input != nullptr ? input->value() : std::string();
  ui::SetLabelAt(box, "Input/InPutText", "");
  if (input != nullptr) input->set_value("");
  if (typed.empty() || typed == Text("PB_TEXT_MSGPLZ")) return;
  std::string cleaned;
  // The request carries the cleaned text, not the typed one. A false result stops the note with a
  // message before partner and price are looked at.
  const bool fit = ui::CleanAndCheckUserText(typed, ui::UserTextKind::extended, cleaned);
  SoundManager::Instance().Play(SoundType::Button12);
  auto& message = PartOf<ProcessButtonMessagePart>(self);
  if (!fit) return message.MessageBox_TextKey(false, "", "PB_TEXT_CHATTING", "PB_TEXT_UNFITWORD", "main");
  if (PartnerID.empty()) return message.MessageBox_TextKey(false, "", "PB_TEXT_CHATTING", "PB_TEXT_SELECTPARTNER", "main");
  // An empty price counts as 0, which any balance of 0 or more meets. A balance equal to the price
  // is enough: 10 crystals pay for a price of 10, 9 do not. Nothing is deducted here.
  const int64_t price = NotePrice.empty() ? 0 : net::Int64Or(NotePrice, 0);
  if (PartOf<ProcessButtonContentPart>(self).userintdata(Slot::crystal) < price) {
    return message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHDIA", "main");
  }
  // True only for a chosen server other than the player's own. With own server 2 and chosen server
  // 5, a note to "Fox" carries "5#Fox"; with 0 or 2 chosen it carries "0".
  const bool elsewhere = NoteServerNum != 0 && NoteServerNum != userServerNum;
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(
      Totalpacket_type::whisperSetChatting, PartnerID, cleaned,
      elsewhere ? std::to_string(NoteServerNum) + "#" + PartnerNickname : std::string("0"), false);
}

void ProcessButtonNotesPart::hideNoteInput() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* box = Mailbox(self);
  // Leaving the input also ends the search, so the next FindUserForNote call opens it instead of
  // closing it. This is done before the mailbox test, so the flag is reset even without a mailbox.
  NoteFlag = false;
  if (box == nullptr) return;
  ShowListOrEmpty(*box);
  ui::ShowAt(box, "Input", false);
  ui::SetLabelAt(box, "Input/InPutText", Text("PB_TEXT_CONTENTPLZ"));
  if (auto* input = box->find<eng::ui::InputField>("Input/InPutText")) input->set_enabled(true);
  if (auto* collider = box->find<eng::ui::BoxCollider>("Input/InPutText")) collider->set_enabled(true);
  ui::SetLabelAt(box, "Input/InPutTitle/Label", Text("PB_TEXT_MSGWRITE"));
  ui::SetLabelAt(box, "GetAll2 (1)/Label", Text("PB_TEXT_MSGBOX"));
  // EnterWhisperUI had pointed the back key at the input's own back button, which is hidden by
  // now; this hands it back to the tab's close button.
  BackKeyManager::SetBackKeyAction(box->find("Tab/Close"));
}
