// The chat window: three channels of lines kept for the whole run, the line rows with
// their emblems, title backgrounds and age, sending a cleaned line, and the option popup.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_chat_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

namespace {

using GDM = GameDataManager;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using ui::Text;

// In microseconds, to be added to the wall clock's time when the option popup is saved.
constexpr eng::Micros kChatPoll = 5 * eng::k_micros_per_second;
constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86'400;

// Built anew on each call, so the options follow the current `ServerID` and `id`: when either
// changes, another stored value is read and written.
std::string OptionKey() { return FileManager::ServerID + "_" + FileManager::id + "_ChatOption"; }

// Takes the rows from the last to the first, then lays out the empty grid. The loop ends only
// because destroy() lowers the child count at once; with a delayed removal it would never finish.
// A null grid is accepted.
void ClearRows(eng::Object* grid) {
  while (grid != nullptr && grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

int64_t GuildIndex(const ProcessButton& ui) { return PartOf<ProcessButtonContentPart>(ui).userintdata(Slot::guildindex); }

// The row backgrounds by a title's `chatbordercolor`.
constexpr const char* kTitleBackgrounds[] = {"NormalBg", "WinTitleBg", "ServerWinTitleBg", "LegendTitleBG"};

}  // namespace

// The chat part is itself the guild chat state, so other code can reach the shared fields without
// knowing the part's own methods.
GuildChatState& GuildChatStateOf(ProcessButton& ui) { return PartOf<ProcessButtonChatPart>(ui); }
const GuildChatState& GuildChatStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonChatPart>(ui); }

// Gives the age in its largest whole unit and drops the rest: 45 is seconds, 200 is 3 minutes,
// 7,300 is 2 hours and 100,000 is 1 day.
std::string ProcessButtonChatPart::ChatAge(int64_t seconds) {
  if (seconds / kDay >= 1) return std::to_string(seconds / kDay) + Text("PB_TEXT_DAYSAGO");
  if (seconds / kHour % 24 >= 1) return std::to_string(seconds / kHour % 24) + Text("PB_TEXT_HOURSAGO");
  // Days and hours are ruled out by now, so zero minutes means an age under one minute.
  if (seconds / kMinute % 60 == 0) return std::to_string(seconds % 60) + Text("PB_TEXT_SECONDSAGO");
  return std::to_string(seconds / kMinute % 60) + Text("PB_TEXT_MINUTESAGO");
}

// Asks for the current channel's lines again, sending the highest line index drawn there so far.
// Each channel has its own index, so a switch loses no place. In guild mode without a guild
// nothing is sent.
void ProcessButtonChatPart::RefreshChatChannel() {
  ProcessButton& self = ControllerOf(*this);
  auto& requests = PartOf<ProcessButtonRequestPart>(self);
  const int64_t guild = GuildIndex(self);
  if (chatmode == -1) {
    requests.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(lastchattingindexservertotal), "-1", false);
  } else if (chatmode > 0 && guild > 0) {
    requests.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(lastchattingindexguild),
                             std::to_string(guild), false);
  } else if (chatmode == 0) {
    requests.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(lastchattingindex), "0", false);
  }
}

// Builds the window anew, binds its buttons and leaves the choice of the channel, the first
// clearing and the first request to changechatmode.
void ProcessButtonChatPart::OpenChat(int32_t mode) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // An open window goes first, so there are never two and the handle below refers to the new one.
  if (eng::Object* open = screens.ChatObj.get()) open->destroy();
  eng::Object* chat = PartOf<ProcessButtonCorePart>(self).GetPopupPrefabs("Social/Chat");
  if (chat == nullptr) return;
  screens.ChatObj = chat->handle();
  ui::ShowAt(chat, "SearchBar", false);
  chatmode = mode;
  const int32_t guild = static_cast<int32_t>(GuildIndex(self));
  click.AddOnClickEvent(chat->find("Close"), "CloseChat");
  // Both send buttons lead to the same method, because changechatmode shows just one of them:
  // "BtnSend" in the total channel and "Input/Sprite" in the others.
  click.AddOnClickEvent(chat->find("Input/Sprite"), "sendchatting", std::string());
  click.AddOnClickEvent(chat->find("Input/BtnSend"), "sendchatting", std::string());
  click.AddOnClickEvent(chat->find("BtnOption"), "OpenChatOption");
  click.AddOnClickEvent(chat->find("severchat"), "changechatmode", int32_t{0});
  // The guild number is fixed into the button when the window opens; a later change of guild
  // reaches this tab only when the chat is opened again.
  click.AddOnClickEvent(chat->find("guildchat"), "changechatmode", guild);
  click.AddOnClickEvent(chat->find("TotalChat"), "changechatmode", int32_t{-1});
  BackKeyManager::SetBackKeyAction(chat->find("Close"));
  ReadChatOptions(true);
  // Last, since it needs the window's handle. A guild mode is turned into the guild's number: mode
  // 1 in guild 42 passes 42. Without a guild the number is 0, which selects the server channel.
  changechatmode(mode == 0 ? 0 : mode == -1 ? -1 : guild);
}

// Reads the flags stored as server, guild and total, so "1#0#1" turns the guild flag off and the
// other two on. With nothing stored, `defaults` decides between the starting values and leaving
// the flags as they are.
void ProcessButtonChatPart::ReadChatOptions(bool defaults) {
  const std::string stored =
      GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(OptionKey(), "") : std::string();
  if (stored.empty()) {
    // The commas keep all three assignments under the one condition.
    if (defaults) ServerChatFlag = "1", GuildChatFlag = "1", TotalChatFlag = "0";
    return;
  }
  // Only this window writes the value, always with three fields; a shorter one keeps the
  // flags it lacks.
  const std::vector<std::string> flags = net::SplitCopy(stored, '#');
  if (flags.size() < 3) eng::log_warning("chat options \"{}\" hold fewer than three flags", stored);
  if (flags.size() > 0) ServerChatFlag = flags[0];
  if (flags.size() > 1) GuildChatFlag = flags[1];
  if (flags.size() > 2) TotalChatFlag = flags[2];
}

// Takes a channel number, not a mode: -1 is the total channel, 0 the server, and a guild is given
// by its own number. The request goes out even when the window is closed; only the drawing needs
// it.
void ProcessButtonChatPart::changechatmode(int32_t guildindex) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::paper01);
  eng::Object* chat = PartOf<ProcessButtonScreensPart>(self).ChatObj.get();
  // The guild's number is reduced to 1 here, so 42 becomes mode 1, and code that needs the number
  // later reads it from the player again.
  chatmode = guildindex == -1 ? -1 : guildindex == 0 ? 0 : 1;
  if (chat != nullptr) {
    const char* tabs[] = {"severchat", "guildchat", "TotalChat"};
    // The position in `tabs`: mode 0 gives 0, mode 1 gives 1 and mode -1 gives 2.
    const int selected = chatmode == 0 ? 0 : chatmode == 1 ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
      ui::ShowAt(chat, std::string(tabs[i]) + "/ButtonBackOn", i == selected);
      ui::ShowAt(chat, std::string(tabs[i]) + "/ButtonBackOff", i != selected);
    }
    // No mode selects the whisper tab, so it is always drawn as off.
    ui::ShowAt(chat, "whisperChat/ButtonBackOn", false);
    ui::ShowAt(chat, "whisperChat/ButtonBackOff", true);
    for (const char* off : {"SearchBar", "TouchLWhisperChat", "TouchList"}) ui::ShowAt(chat, off, false);
    ui::ShowAt(chat, "Touch", true);
    ui::ShowAt(chat, "Scroll", true);
    const bool total = chatmode == -1;
    ui::ShowAt(chat, "Input/Sprite", !total);
    // A line in the total channel has a price, so its send button carries the goods sprite and the
    // amount set below.
    ui::ShowAt(chat, "Input/BtnSend", total);
    if (total) {
      using S = GDM::systemdataTemplate_;
      const auto row = GDM::systemdataid::totalChattingPrice;
      ui::SetSpriteAt(chat, "Input/BtnSend/Icon",
                      PartOf<ProcessButtonContentPart>(self).rewardtypename(GDM::systemdataTemplate(row, S::value1)));
      ui::SetLabelAt(chat, "Input/BtnSend/Icon/Label (1)", std::string(GDM::systemdataTemplate(row, S::value2)));
      ui::ShowAt(chat, "Input/BtnSend/Label", true);
    }
    // Without this the former channel's lines would stand under the new tab until updatechatting
    // draws again.
    ClearRows(chat->find("Scroll/Grid"));
  }
  auto& requests = PartOf<ProcessButtonRequestPart>(self);
  if (chatmode == -1) {
    // The request carries the last index of the chosen channel, so the index and the channel
    // number must be changed together.
    requests.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(lastchattingindexservertotal), "-1", false);
  } else if (guildindex >= 1) {
    requests.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(lastchattingindexguild),
                             std::to_string(guildindex), false);
  } else {
    requests.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(lastchattingindex),
                             std::to_string(guildindex), false);
  }
}

// Draws the current channel's kept lines from scratch, in rising index order as the map holds
// them. A line is split at "#" into date, name, text, title, emblem and a mark for shared dungeon
// lines; fields from the name on may be missing.
void ProcessButtonChatPart::updatechatting() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* chat = PartOf<ProcessButtonScreensPart>(self).ChatObj.get();
  if (chat == nullptr) return;
  eng::Object* grid = chat->find("Scroll/Grid");
  if (grid == nullptr) return;
  ClearRows(grid);
  const std::map<int32_t, std::string>& lines =
      chatmode == -1 ? dicservertotalChatting : chatmode <= 0 ? dicChatting : dicguildChatting;
  // A reference, so raising it below updates the channel's own field, which the next request
  // sends.
  int32_t& last = chatmode == -1 ? lastchattingindexservertotal : chatmode <= 0 ? lastchattingindex : lastchattingindexguild;
  const bool shareShown = PartOf<ProcessButtonContentPart>(self).userintdata(Slot::MysteryDungeonShareChatSetting) != 0;
  // Read once, so that the ages of all rows are measured from the same moment.
  const int64_t now = devicetime::Now();
  auto& core = PartOf<ProcessButtonCorePart>(self);
  for (const auto& [index, line] : lines) {
    // The views point into the map's own text, so the map must not change while this loop runs.
    const std::vector<std::string_view> f = net::SplitView(line, '#');
    // Skipped before a row is made, so a hidden shared line leaves no gap in the grid. A line
    // without the sixth field is always shown.
    if (f.size() > 5 && f[5] == "1" && !shareShown) continue;
    eng::Object* row = core.GetPrefabsBase("Social/Chat_item", grid, false);
    // If the row prefab can't be made, the rest is given up, but the rows already there are still
    // laid out below.
    if (row == nullptr) break;
    if (index > last) last = index;
    if (f.size() >= 5) GameManagerRewardPart::SetGuildEmlbem(std::string(f[4]), row->find("GuildEmblem"));
    if (const auto written = devicetime::Parse(f[0])) {
      ui::SetLabelAt(row, "Label/hour", ChatAge(now - *written));
    } else {
      // A line with a bad date is still shown, only without its age.
      eng::log_warning("chat line {}: \"{}\" is no date", index, f[0]);
      ui::SetLabelAt(row, "Label/hour", "");
    }
    const std::string_view name = f.size() > 1 ? f[1] : std::string_view();
    // What players wrote is shown as written: no colour, no fake system line, no link.
    ui::SetLabelAt(row, "Label/Id", ui::EscapeMarkup(name));
    ui::SetLabelAt(row, "Label/Label", ui::EscapeMarkup(f.size() > 2 ? f[2] : std::string_view()));
    const int32_t title = f.size() > 3 ? net::Int32Or(f[3]) : 0;
    if (!name.empty() && title > 0) {
      const std::string_view color = GDM::emblemexpire(title, GDM::ExpireEmblem_::chatbordercolor);
      const auto choice = net::ReadInt32(color);
      // Only 0 to 3 name a background: "2" shows "ServerWinTitleBg" and hides the other three. An
      // empty, unreadable or larger value leaves the row as the prefab has it.
      if (choice && *choice >= 0 && *choice <= 3) {
        for (int32_t i = 0; i < 4; ++i) ui::ShowAt(row, kTitleBackgrounds[i], i == *choice);
      }
    }
    // Hidden first, so a row without a title shows no emblem; title 7 shows the sprite "Emblem7".
    ui::ShowAt(row, "Emblem", false);
    if (title > 0) {
      ui::ShowAt(row, "Emblem", true);
      ui::SetSpriteAt(row, "Emblem", "Emblem" + std::to_string(title));
    }
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// The argument isn't used: the text comes from the input's label. The input is emptied before the
// checks, so a refused line has to be typed again.
void ProcessButtonChatPart::sendchatting(std::string /*text*/) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* chat = PartOf<ProcessButtonScreensPart>(self).ChatObj.get();
  if (chat == nullptr) return;
  auto* label = chat->find<eng::ui::Label>("Input/Input/Label");
  // Copied before the label is cleared, or there would be nothing left to send.
  std::string typed = label != nullptr ? label->text() : std::string();
  if (label != nullptr) label->set_text("");
  if (auto* input = chat->find<eng::ui::InputField>("Input/Input")) input->set_value("");
  SoundManager::Instance().Play(SoundType::Button12);
  // The label can hold the prompt instead of typed words, so a text equal to the prompt counts as
  // empty.
  if (typed.empty() || typed == Text("PB_TEXT_MSGPLZ")) return;
  std::string cleaned;
  // The cleaned text is what gets sent; a refused one ends in a message and no request.
  if (!ui::CleanAndCheckUserText(typed, ui::UserTextKind::base, cleaned)) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_CHATTING", "PB_TEXT_UNFITWORD", "main");
    return;
  }
  const int64_t guild = GuildIndex(self);
  // The index and the channel below must name the same channel, as in RefreshChatChannel. In guild
  // 42 the request carries the guild's last index and "42".
  const int32_t last = chatmode == -1 ? lastchattingindexservertotal : chatmode == 1 ? lastchattingindexguild : lastchattingindex;
  const std::string channel = chatmode == -1 ? "-1" : chatmode == 1 ? std::to_string(guild) : "0";
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::sendchatting, std::to_string(last), cleaned,
                                                          channel, false);
}

// Shows the four flags as check boxes. The first three are read from the device's settings and the
// fourth from the player's slots.
void ProcessButtonChatPart::OpenChatOption() {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  if (eng::Object* open = screens.ChatOptionObj.get()) open->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Social/ChatOption");
  SoundManager::Instance().Play(SoundType::Button12);
  if (popup == nullptr) return;
  screens.ChatOptionObj = popup->handle();
  // Drops changes that an earlier popup left unsaved, by taking the stored flags again. With
  // nothing stored, the flags in memory stay.
  ReadChatOptions(false);
  // The second copy keeps the value at opening, so that saving can tell whether the share setting
  // changed.
  MysteryShareChatFlag = MysteryShareChatFlagFirst =
      std::to_string(PartOf<ProcessButtonContentPart>(self).userintdata(Slot::MysteryDungeonShareChatSetting));
  // The order must match the flags in setChatOption, which gets the position plus one as its
  // option number.
  const struct {
    const char* box;
    const std::string& flag;
  } boxes[] = {{"ChatServer/CheckBox", ServerChatFlag},
               {"Chatguild/CheckBox", GuildChatFlag},
               {"ChatAll/CheckBox", TotalChatFlag},
               {"ChatShareMonster/CheckBox", MysteryShareChatFlag}};
  for (int32_t i = 0; i < 4; ++i) {
    eng::Object* box = popup->find(boxes[i].box);
    if (box == nullptr) continue;
    // Any value but "0" counts as on. "CheckOff" is the mark seen while an option is on, and
    // setChatOption shows and hides it the same way.
    const bool on = boxes[i].flag != "0";
    if (on) ui::ShowAt(box, "CheckOn", false);
    ui::ShowAt(box, "CheckOff", on);
    click.AddOnClickEvent(box, "setChatOption", eng::ui::ObjectRef(box->handle()), i + 1);
  }
  click.AddOnClickEvent(popup->find("BtnReturnStone"), "CloseChatOption");
  click.AddOnClickEvent(popup->find("BtnReturnPoint"), "SaveandCloseChatOption");
  // The back key acts like "BtnReturnStone", which closes the popup without saving.
  BackKeyManager::SetBackKeyAction(popup->find("BtnReturnStone"));
}

// Switches one flag in memory and redraws its box; nothing is stored or sent until
// SaveandCloseChatOption.
void ProcessButtonChatPart::setChatOption(eng::ui::ObjectRef checkbox, int32_t option) {
  SoundManager::Instance().Play(SoundType::Button12);
  std::string* flags[] = {&ServerChatFlag, &GuildChatFlag, &TotalChatFlag, &MysteryShareChatFlag};
  // Keeps the index below inside the four flags.
  if (option < 1 || option > 4) return;
  std::string& flag = *flags[option - 1];
  eng::Object* box = checkbox.get();
  if (flag == "0") {
    flag = "1";
    ui::TryShowAt(box, "CheckOff", true);
  } else if (flag == "1" || option == 1) {
    flag = "0";
    ui::TryShowAt(box, "CheckOff", false);
  }
  ui::TryShowAt(box, "CheckOn", false);
}

// The first three flags are stored on the device, while the share setting goes to the server. The
// popup is destroyed only after both.
void ProcessButtonChatPart::SaveandCloseChatOption() {
  ProcessButton& self = ControllerOf(*this);
  if (GamePlatform::settings != nullptr) {
    // Always writes three fields in the order that ReadChatOptions expects, such as "1#1#0".
    GamePlatform::settings->set_text(OptionKey(), ServerChatFlag + "#" + GuildChatFlag + "#" + TotalChatFlag);
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::SetMysteryDungenShareChat,
                                                         MysteryShareChatFlag, "", false);
  SoundManager::Instance().Play(SoundType::Button12);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).ChatOptionObj.get()) popup->destroy();
  // The share setting decides which lines updatechatting shows, so the channel is asked for again
  // only when it changed, and after the new setting was sent.
  if (MysteryShareChatFlag != MysteryShareChatFlagFirst) RefreshChatChannel();
  // Sets the chat's update time to five seconds from now.
  PartOf<ProcessButtonCorePart>(self).chattingupdatetime = AsBehaviour(self).world().wall_clock().now_unix() + kChatPoll;
  // The popup took over the back key when it opened, so the key is given back to the chat window
  // if that is still there.
  if (eng::Object* chat = PartOf<ProcessButtonScreensPart>(self).ChatObj.get()) {
    BackKeyManager::SetBackKeyAction(chat->find("Close"));
  }
}

// Closes without storing or sending. Flags switched in the popup stay in memory until
// ReadChatOptions next finds stored ones.
void ProcessButtonChatPart::CloseChatOption() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).ChatOptionObj.get()) popup->destroy();
  if (eng::Object* chat = PartOf<ProcessButtonScreensPart>(self).ChatObj.get()) {
    BackKeyManager::SetBackKeyAction(chat->find("Close"));
  }
}

// Only the window goes: the lines and the last indices belong to the part, so a chat opened later
// goes on from them.
void ProcessButtonChatPart::CloseChat() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* chat = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).ChatObj.get()) chat->destroy();
}
