// The notice board: the list window built from `admin_noticemessage`, one notice's detail in
// its six layouts, and the per-device seen marks that drive the row and lobby dots.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/web_links.h"
#include "game/data/text_fields.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/events/running_events.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Fields = std::vector<std::string>;

// Keeps the notices as one string, '&' between notices and '#' between fields, and draws the list
// and detail windows from it. Opening the board stores the string in the settings part, makes the
// list window and fills it; the fill parses the string again, so it can be repeated at will. A
// row's click carries its whole record to the detail, which needs no lookup. The detail writes the
// notice's version to the device as its seen mark, and the next fill compares that mark with the
// record to decide the row's dot.
constexpr int32_t kLayouts = 6;
// A notice's key, version and the field that makes the layout-5 picture ask for a review.
constexpr size_t kKey = 4, kVersion = 10;

// Records vary in length, so a field past the end reads as empty, the same as a field left blank.
std::string FieldOf(const Fields& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

Fields Split(std::string_view record) {
  Fields out;
  for (std::string_view part : net::SplitView(record, '#')) out.emplace_back(part);
  return out;
}

// Reading and writing the mark both go through this name; changing how it is built makes notices
// already seen on a device count as new.
std::string SeenKey(std::string_view key) { return "NoticeSee" + lobby::SafeKeyPart(key); }

// A notice never opened reads as "0", so one whose version is itself "0" shows no dot even before
// its first opening.
std::string SeenMark(std::string_view key) {
  if (GamePlatform::settings == nullptr) return "0";
  return GamePlatform::settings->get_text(SeenKey(key), "0");
}

// Returns a reference because OpenNoticeMessage also writes through it. Without a live settings
// part, reads and writes share the static string instead.
std::string& Notices() {
  static std::string none;
  auto* settings = LivePart<GameManagerSettingsPart>();
  return settings != nullptr ? settings->admin_noticemessage : none;
}

// Every occurrence of `word` in `text` replaced by `with`.
std::string ReplaceAll(std::string text, std::string_view word, std::string_view with) {
  // An empty word is found at every position, so the loop below would never end.
  if (word.empty()) return text;
  // The search resumes after the inserted text. The link replacement contains the very word it
  // replaces, and searching from the same place again would never finish.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size())) {
    text.replace(at, word.size(), with);
  }
  return text;
}

// The picture of a layout: the real-time content first, then its fallback. A name that is
// no content key loads nothing.
void SetPicture(eng::Object* target, const std::string& name, bool gachaBanner) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  // Cleared before any check, so a missing or refused picture leaves the layout blank instead of
  // showing what the widget held before.
  texture->set_texture_name({});
  if (name.empty() || !ui::IsContentKey(name, "notice picture")) return;
  AssetRef asset = ResourceLoader::Load_RealTime(name);
  if (asset == nullptr || asset->texture() == nullptr) {
    asset = gachaBanner ? ResourceLoader::Load_GachaBanner(name) : ResourceLoader::Load_Texture(name);
  }
  if (asset != nullptr && asset->texture() != nullptr) texture->set_texture_name(name);
}

}  // namespace

void ProcessButtonNoticesPart::OpenNoticeMessage(std::string notices, std::string seen) {
  ProcessButton& ui = ControllerOf(*this);
  PartOf<ProcessButtonNoticesPart>(ui).NoticeMessageSee = std::move(seen);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* open = screens.noticemessageListobj.get()) open->destroy();
  std::replace(notices.begin(), notices.end(), '$', ',');
  // Stored before the UI check and before the window is made, because the fill below reads the
  // notices from here and not from the argument.
  Notices() = std::move(notices);
  // A stage without its UI root (a controller that never started) keeps the notices only.
  if (UIManager::instance.get() == nullptr) return;
  eng::Object* list = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Notice/NoticeList");
  if (list == nullptr) return;
  // The handle must be set before the fill, which finds the list window through it and returns at
  // once when there is none.
  screens.noticemessageListobj = list->handle();
  PartOf<ProcessButtonNoticesPart>(ui).UpdateNoticeMessage();
}

void ProcessButtonNoticesPart::UpdateNoticeMessage() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // An open detail is closed on every refill, even when the list itself is gone.
  if (eng::Object* detail = screens.noticemessageobj.get()) detail->destroy();
  eng::Object* list = screens.noticemessageListobj.get();
  if (list == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = list->find("Close");
  click.AddOnClickEvent(close, "ChangeUIWithSound", ProcessButtonCorePart::UI_STATE::lobby, SoundType::SE_ButtonClick);
  BackKeyManager::SetBackKeyAction(close);
  // By key: a later notice of the same key replaces the earlier one.
  std::map<std::string, Fields> byKey;
  size_t place = 0;
  for (std::string_view entry : net::SplitView(Notices(), '&')) {
    // Counts from 1 and includes entries left out, so the number in the warning is the entry's
    // place in the stored string.
    ++place;
    Fields fields = Split(entry);
    // A record without a key has no place in the list; in a list that holds any, it is a
    // damaged one (a list cut short ends in one), and named.
    if (fields.size() <= kKey) {
      if (!Notices().empty()) {
        eng::log_warning("notice list: notice {} \"{}\" has {} fields, no key; left out", place, entry.substr(0, 60),
                         fields.size());
      }
      continue;
    }
    // The key is read before the move takes effect: std::move is only a cast here, and the fields
    // are emptied by the assignment, after the map slot has been found.
    byKey[fields[kKey]] = std::move(fields);
  }
  auto& pointList = PartOf<ProcessButtonNoticesPart>(ui).pointList;
  pointList.assign(byKey.begin(), byKey.end());
  // The map orders keys as text, so 9, 10 and 2 come out as 10, 2, 9; sorting by number, highest
  // first, gives 10, 9, 2. Keys that are no number count as 0 and keep their text order among
  // themselves.
  std::stable_sort(pointList.begin(), pointList.end(), [](const auto& a, const auto& b) {
    return net::Int64Or(a.first, 0) > net::Int64Or(b.first, 0);
  });
  eng::Object* grid = list->find("SelectScrollView/Grid");
  side_screens::ClearGrid(grid);
  if (grid == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  for (const auto& [key, fields] : pointList) {
    eng::Object* row = core.GetPrefabsBase("Notice/NoticeList_Item", grid, false);
    if (row == nullptr) break;
    ui::SetLabelAt(row, "NoticeTitle", ui::EscapeMarkup(FieldOf(fields, 6)));
    ui::SetLabelAt(row, "NoticeContents", ui::EscapeMarkup(FieldOf(fields, 1)));
    std::string record;
    // Joins the fields with '#' again, so that splitting the click's argument in the detail gives
    // the same field positions.
    for (size_t i = 0; i < fields.size(); ++i) record += (i == 0 ? "" : "#") + fields[i];
    // The last argument says the detail was not opened as the lobby popup, which lets it send the
    // check request.
    click.AddOnClickEvent(row->find("BtnSelect"), "OpenNoticeMessageDetatil", record, key, false);
    if (fields.size() >= kVersion) ui::ShowAt(row, "BtnSelect/Reddot", SeenMark(key) != FieldOf(fields, kVersion));
  }
  side_screens::Reposition(grid);
}

void ProcessButtonNoticesPart::OpenNoticeMessageDetatil(std::string notice, std::string /*number*/, bool lobby) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* open = screens.noticemessageobj.get()) open->destroy();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const Fields f = Split(notice);
  // A blank layout means layout 0, while text that is no number becomes -1 below and shows no
  // layout at all.
  const std::string layout = FieldOf(f, 7).empty() ? "0" : FieldOf(f, 7);
  const std::string key = FieldOf(f, kKey);
  const std::string version = FieldOf(f, kVersion);
  // Must run before the mark is written below; afterwards the two would be equal and the request
  // would never go out. Opening the same version again sends nothing.
  if (SeenMark(key) != version && !lobby) {
    PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::CheckNoticeMessage, FieldOf(f, 21),
                                                          FieldOf(f, 0), key, false);
  }
  // The lobby popup counts as seen too, without the check request.
  if (f.size() >= kVersion && GamePlatform::settings != nullptr) GamePlatform::settings->set_text(SeenKey(key), version);
  eng::Object* detail = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Notice/Notice");
  if (detail == nullptr) return;
  screens.noticemessageobj = detail->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = detail->find("BtnClose");
  // With the list open, closing goes through its own handler; a detail standing alone is simply
  // destroyed.
  if (screens.noticemessageListobj.alive()) {
    click.AddOnClickEvent(close, "CloseNoticeMessage");
  } else {
    click.AddOnClickEvent(close, "DestroyGameObject", eng::ui::ObjectRef(detail), true);
  }
  BackKeyManager::SetBackKeyAction(close);
  for (int32_t n = 0; n < kLayouts; ++n) ui::ShowAt(detail, "Type" + std::to_string(n), false);
  const int32_t type = net::Int32Or(layout, -1);
  // A layout outside 0 to 5 shows only the window and its close button.
  if (type < 0 || type >= kLayouts) return;
  const std::string base = "Type" + std::to_string(type);
  ui::ShowAt(detail, base, true);
  ui::SetLabelAt(detail, "NoticeTitle", ui::EscapeMarkup(FieldOf(f, 1)));
  // Escaped before the link is added, so brackets written in the notice stay text while the link's
  // own tags still work as markup.
  std::string body = ui::EscapeMarkup(FieldOf(f, 2));
  // FieldOf returns a temporary, and binding it to a const reference keeps it alive to the end of
  // the method.
  const std::string& picture = FieldOf(f, 8);
  if (type == 0) ui::SetLabelAt(detail, "Type0/scrollonlyText/Grid/NoticeContents1", body);
  if (type >= 1 && type <= 4) SetPicture(detail->find(base + "/Texture"), picture, type == 2);
  // Layout 4 gets a picture but no body text.
  if (type >= 1 && type <= 3) ui::SetLabelAt(detail, base + "/scrollwithpic/Grid/NoticeContents1", body);
  if (type != 5) return;
  const std::string focus = FieldOf(f, 14);
  const std::string url = FieldOf(f, 15);
  // Only an address the browser may open becomes a link; the text stays as the notice wrote it.
  const bool linkable = !focus.empty() && url.rfind("https://", 0) == 0 &&
                        url.find_first_of("[] \t\r\n") == std::string::npos;
  if (linkable) {
    // The body is already escaped, so the focus text has to be escaped the same way to be found in
    // it. Every occurrence becomes a link.
    const std::string shown = ui::EscapeMarkup(focus);
    body = ReplaceAll(std::move(body), shown, "[1166BB][url=" + url + "][u]" + shown + "[/u][/url][-]");
  }
  ui::SetLabelAt(detail, "Type5/scrollwithpic/Grid/NoticeContents1", body);
  eng::Object* texture = detail->find("Type5/Texture");
  SetPicture(texture, picture, false);
  auto* button = texture != nullptr ? texture->get<eng::ui::Button>() : nullptr;
  if (button == nullptr) return;
  button->on_click().clear();
  // A "1" in field 16 makes the picture open the review question instead of the web address.
  if (FieldOf(f, 16) == "1") {
    button->on_click().append(eng::ui::callback_entry(&AsBehaviour(ui), [&ui] {
      PartOf<ProcessButtonConfirmPart>(ui).askpopup(eng::ui::ObjectRef{}, ProcessButtonConfirmPart::eAskType::reviewEvent,
                                                    "1", true, 0.2f);
    }));
  } else {
    // The address is captured by value, because the local string is gone by the time of the click.
    button->on_click().append(eng::ui::callback_entry(
        &AsBehaviour(ui), [url] { weblinks::Open(GamePlatform::device, url); }));
  }
}

// Sets the notice dot and the menu dot from one answer, so the two agree; with no live game
// manager both are turned off.
void ProcessButtonNoticesPart::NoticeMessageRedDot() {
  ProcessButton& ui = ControllerOf(*this);
  const auto* game = LivePart<GameManagerCorePart>();
  const bool unread = game != nullptr && game->GetNoticeMessageRedDot();
  auto& dots = PartOf<ProcessButtonRedPointPart>(ui);
  dots.SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::noticemessage, unread);
  dots.SetMenuReddot(ProcessButtonRedPointPart::menulobbytype::noticemessage, unread);
}

// The index counts entries in the stored string, including those without a key, so it is not the
// row number of the sorted list.
std::string ProcessButtonNoticesPart::GetAdmin_NoticeMessage(int32_t index, int32_t position) const {
  // Notices split at '&' as the list and the dot read them: a '$' inside one is its text.
  const std::string& notices = Notices();
  // Negative numbers are refused here, before the casts to size_t would turn them into huge
  // positions.
  if (notices.empty() || index < 0 || position < 0) return {};
  const std::vector<std::string_view> entries = net::SplitView(notices, '&');
  if (static_cast<size_t>(index) >= entries.size()) return {};
  return std::string(net::FieldAt(entries[static_cast<size_t>(index)], static_cast<size_t>(position), '#'));
}

void runningevents::UpdateNoticeMessage(ProcessButton& ui) {
  PartOf<ProcessButtonNoticesPart>(ui).UpdateNoticeMessage();
}
