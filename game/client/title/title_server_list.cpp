/*
 * Shows the server choice and leads from it to the patch check or back to the title's touch.
 * ShowServerList copies the reply's servers in order into serverList, fills the recycled rows and
 * settles FileManager::ServerID from the stored choice or the last server. That id decides which
 * panel shows: CurrentServer for a known server, AnotherServer for picking one. A click on a row
 * stores the new choice, and OnClickGameStart goes on to CheckPatch. The notices share PopupObj,
 * so a second one does not open until Clear has freed it.
 */
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/label_text.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/title/funnel_report.h"
#include "game/client/title/title_manager.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"

namespace {

void SetActive(eng::Object* object, bool active) {
  if (object != nullptr) object->set_active(active);
}

// The key carries the account id, so each account on the device keeps its own choice: id "42"
// gives "selectserver_42". FileManager::id must therefore be set before the choice is read or
// stored.
std::string SelectServerKey() { return "selectserver_" + FileManager::id; }

void StoreChoice() {
  if (GamePlatform::settings == nullptr) return;
  // A failed write is only logged; the choice still holds in FileManager::ServerID for this run.
  if (auto s = GamePlatform::settings->set_text(SelectServerKey(), FileManager::ServerID); !s.ok()) {
    eng::log_warning("{} not stored: {}", SelectServerKey(), s.error().message);
  }
}

// The name is the record's second field; a shorter record gives an empty name instead of reading
// past its end.
std::string ServerName(const std::vector<std::string>& record) { return record.size() > 1 ? record[1] : std::string(); }

}  // namespace

eng::Object* TitleManager::ServerPanelPart(std::string_view path) const {
  eng::Object* panel = ServerListObj.get();
  return panel != nullptr ? panel->find(path) : nullptr;
}

void TitleManager::ShowCurrentServerName(std::string_view name) {
  if (auto* label = ServerListObj ? ServerListObj.get()->find<eng::ui::Label>("CurrentServer/ServerName") : nullptr) {
    label->set_text(TextManager::Instance().GetString("TITLE_CUR_SERVERNAME") + " " + std::string(name));
  }
}

void TitleManager::ShowServerList() {
  SetIndicator(false);
  SetActive(ServerListObj.get(), true);
  SetActive(LoginButton.get(), false);

  serverList.clear();
  // Walks serverOrder because the map is sorted by id. An id without a map entry is skipped, so
  // row numbers index serverList and not serverOrder.
  for (const std::string& id : serverOrder) {
    auto it = GameDataManager::serverlist.find(id);
    if (it != GameDataManager::serverlist.end()) serverList.emplace_back(it->first, it->second);
  }
  BuildServerRows();

  if (eng::Object* panel = ServerListObj.get()) {
    BindReplacing("CurrentServer/ButtonChangeServer", *panel, "OnClickChangeServer", -1);
    BindReplacing("CurrentServer/ButtonEnterServer", *panel, "OnClickGameStart", -1);
    BindReplacing("CurrentServer/ButtonLogOut", *panel, "OnClickLogOut", -1);
  }
  SetActive(ServerPanelPart("CurrentServer/ButtonChangeLanguage"), false);

  // The stored choice replaces whatever id was held before; without settings the id counts as not
  // chosen yet.
  FileManager::ServerID = GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(SelectServerKey()) : "";
  if (FileManager::ServerID.empty()) {
    // The last server of the reply, the recommended one.
    if (!serverList.empty()) FileManager::ServerID = serverList.back().first;
    StoreChoice();
  }
  if (auto* enter = ServerListObj ? ServerListObj.get()->find<eng::ui::Button>("CurrentServer/ButtonEnterServer") : nullptr) {
    // OnClickGameStart switches this button off, so it has to be switched on again whenever the
    // panel returns.
    enter->set_enabled(true);
  }
  auto chosen = GameDataManager::serverlist.find(FileManager::ServerID);
  // The iterator may be read only when this is true; every later use of the chosen record is
  // guarded by it.
  const bool known = !FileManager::ServerID.empty() && chosen != GameDataManager::serverlist.end();
  if (!known && !FileManager::ServerID.empty()) {
    // The list the server sent no longer holds the remembered choice: the player picks anew.
    eng::log_warning("TitleManager: the remembered server '{}' is not in the server list; the list is shown to choose "
                     "another",
                     FileManager::ServerID.substr(0, 63));
    ShowServerGone(FileManager::ServerID.substr(0, 63));
  }
  // Exactly one of the two panels is active. With an unknown server the enter button stays hidden
  // with CurrentServer until a row is picked.
  SetActive(ServerPanelPart("AnotherServer"), !known);
  SetActive(ServerPanelPart("CurrentServer"), known);
  if (known) ShowCurrentServerName(ServerName(chosen->second));
  SetActive(Part("Title/Touch"), false);
  if (serverList.empty()) {
    eng::log_warning("TitleManager: the server list holds no server to choose; the server choice says so");
    ShowServerListEmpty();
  }
}

void TitleManager::BuildServerRows() {
  eng::Object* grid = ServerPanelPart("AnotherServer/ScrollView/Grid");
  if (grid == nullptr) return;
  auto* list = grid->get<ScrollWrapper>();
  if (list == nullptr) {
    eng::log_error("TitleManager: the server list has no recycling list");
    return;
  }
  if (auto* scroll = ServerListObj.get()->find<eng::ui::ScrollView>("AnotherServer/ScrollView")) list->ScrollView(scroll);
  const int32_t count = static_cast<int32_t>(serverList.size());
  // Callbacks and rows are set up while the list reports no items; later calls only resize and
  // refresh it. The callbacks read serverList at the time they run, so they need no renewal when
  // its content changes.
  if (list->ItemSize() == 0) {
    eng::Handle<TitleManager> self = this;
    list->SetClickCallback([self](eng::Object& item, int32_t index) {
      if (TitleManager* title = self.get()) title->OnClickServerListItem(&item, index);
    });
    list->SetRefreshCallback([self](eng::Object& item, int32_t index) {
      if (TitleManager* title = self.get()) title->OnRefreshServerList(&item, index);
    });
    list->SpawnNewList(LoadTemplate("Defalut/Prefabs/ServerListItem"), count, 1);
  } else {
    list->Resize(count);
    list->RefreshAllItems();
  }
  // The end of the list, where the recommended server is.
  list->SetProgress(1, false);
}

// Splits the '*'-separated string and tells whether the field at index is something other than
// "0". The last field never counts, as it is what follows the final star: "1*0*1*" splits into
// "1", "0", "1" and an empty part, so indexes 0 and 2 give true, 1 gives false and 3 is out of
// range. An empty string gives false for every index.
bool TitleManager::ExistServerUser(int32_t index) const {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t star = existServerUserList.find('*', start);
    parts.push_back(existServerUserList.substr(start, star == std::string::npos ? std::string::npos : star - start));
    if (star == std::string::npos) break;
    start = star + 1;
  }
  const int32_t n = static_cast<int32_t>(parts.size());
  return index >= 0 && index < n - 1 && parts[static_cast<size_t>(index)] != "0";
}

void TitleManager::OnRefreshServerList(eng::Object* go, int32_t Index) {
  if (go == nullptr || Index < 0 || Index >= static_cast<int32_t>(serverList.size())) return;
  const auto& [id, record] = serverList[static_cast<size_t>(Index)];
  if (auto* name = go->find<eng::ui::Label>("ServerName")) name->set_text(ServerName(record));
  // Rows are reused for other servers, so each mark is set on or off explicitly. With five servers
  // only index 4 gets the recommended mark, and it loses it again below if the player has a
  // character there.
  SetActive(go->find("Recommend"), Index == static_cast<int32_t>(serverList.size()) - 1);
  if (ExistServerUser(Index)) {
    SetActive(go->find("Mycharacterobj"), true);
    if (auto* label = go->find<eng::ui::Label>("Mycharacterobj/MycharacterText")) {
      label->set_key("TITLE_CHARACTER_POSSESSION");
    }
    SetActive(go->find("Recommend"), false);
  } else {
    SetActive(go->find("Mycharacterobj"), false);
  }
}

void TitleManager::OnClickServerListItem(eng::Object* /*go*/, int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(serverList.size())) return;
  const auto& [id, record] = serverList[static_cast<size_t>(Index)];
  // The id must be set before StoreChoice, which writes FileManager::ServerID and takes no
  // argument.
  FileManager::ServerID = id;
  ShowCurrentServerName(ServerName(record));
  SetActive(ServerPanelPart("AnotherServer"), false);
  SetActive(ServerPanelPart("CurrentServer"), true);
  if (auto* enter = ServerListObj ? ServerListObj.get()->find<eng::ui::Button>("CurrentServer/ButtonEnterServer") : nullptr) {
    enter->set_enabled(true);
  }
  StoreChoice();
  // Any server but the recommended last one brings up the warning: with five servers, indexes 0 to
  // 3.
  if (Index != static_cast<int32_t>(serverList.size()) - 1) ShowServerWarning();
}

eng::Object* TitleManager::NoticePopup(std::string_view closeHandler) {
  // Callers get null while a notice is up and must test for it before filling in their message.
  if (PopupObj) return nullptr;
  eng::Object* popup = OpenPopup("Defalut/Prefabs/MessagePopup");
  if (popup == nullptr) return nullptr;
  if (auto* label = popup->find<eng::ui::Label>("ResultMessage")) label->set_key("TITLE_NOTICE_TITLE");
  if (auto* button = popup->find<eng::ui::Button>("Back (1)")) {
    button->on_click().append(eng::ui::click_entry(*this, std::string(closeHandler)));
  }
  PopupObj = popup;
  return popup;
}

void TitleManager::ShowServerWarning() {
  eng::Object* popup = NoticePopup("Clear");
  if (auto* label = popup != nullptr ? popup->find<eng::ui::Label>("Message2") : nullptr) label->set_key("TITLE_NOTICE_DESC");
}

void TitleManager::ShowServerGone(std::string_view serverId) {
  eng::Object* popup = NoticePopup("Clear");
  if (auto* label = popup != nullptr ? popup->find<eng::ui::Label>("Message2") : nullptr) {
    std::string text = TextManager::Instance().GetString("TITLE_SERVER_GONE_DESC");
    // The id came from the settings file: shown as written, never as mark-up.
    const std::string shown = ui::EscapeMarkup(serverId);
    // Replaces the first "{0}", three characters long, with the escaped id; a text without the
    // placeholder is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, shown);
    label->set_text(text);
  }
}

void TitleManager::ShowServerListEmpty() {
  eng::Object* popup = NoticePopup("CloseServerListEmpty");
  if (auto* label = popup != nullptr ? popup->find<eng::ui::Label>("Message2") : nullptr) {
    label->set_key("TITLE_SERVER_LIST_EMPTY_DESC");
  }
}

void TitleManager::CloseServerListEmpty() {
  // The notice goes first, so that the title's touch comes back with nothing left in PopupObj.
  Clear();
  BackToTitleTouch();
}

void TitleManager::Clear() {
  if (eng::Object* popup = PopupObj.get()) eng::world().destroy(*popup);
  // The reset makes PopupObj read as empty at once, whatever the timing of the destruction, so
  // NoticePopup can open the next notice.
  PopupObj.reset();
}

void TitleManager::OnClickChangeServer() {
  SetActive(ServerPanelPart("AnotherServer"), true);
  SetActive(ServerPanelPart("CurrentServer"), false);
  eng::Object* grid = ServerPanelPart("AnotherServer/ScrollView/Grid");
  if (auto* list = grid != nullptr ? grid->get<ScrollWrapper>() : nullptr) list->SetProgress(1, false);
}

void TitleManager::OnClickGameStart() {
  if (FileManager::ServerID.empty()) return;
  if (auto* enter = ServerListObj ? ServerListObj.get()->find<eng::ui::Button>("CurrentServer/ButtonEnterServer") : nullptr) {
    // Keeps a second click from starting the patch check twice; ShowServerList or a click on a row
    // enables the button again.
    enter->set_enabled(false);
  }
  NetworkManager::instance().SendServerlog(
      "2", "UUID:" + funnel::DeviceId() + "  TitleManager OnClickGameStart UserID:" + FileManager::id);
  SoundManager::Instance().PlayResourcesLoad("Defalut/Sound/SE_ButtonClick", true, 1.0f);
  if (eng::Object* fx = ServerPanelPart("CurrentServer/ButtonEnterServer/Label/FX")) {
    UtilHelpers::PlayParticle(*fx);
  }
  CheckPatch();
}

void TitleManager::OnClickLogOut() {
  TitleSignIn::Get().signOut();
  if (GamePlatform::settings != nullptr) {
    if (auto s = GamePlatform::settings->set_int("LoginMethod", 0); !s.ok()) {
      eng::log_warning("LoginMethod not stored: {}", s.error().message);
    }
  }
  // The stored server choice stays under this account's key and is found again at its next
  // sign-in. Clearing the id comes after the sign-out and the reset of the login method.
  FileManager::id.clear();
  BackToTitleTouch();
}

// Common way back for log-out and for an empty server list; the login button is both shown and
// enabled, since either state alone would not let the player start again.
void TitleManager::BackToTitleTouch() {
  SetActive(ServerListObj.get(), false);
  SetActive(Part("Title/Touch"), true);
  SetActive(LoginButton.get(), true);
  SetLoginButtonEnabled(true);
}
