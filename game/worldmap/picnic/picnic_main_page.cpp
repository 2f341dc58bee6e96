// The picnic's main page: ten tent cards a page, its paging and 5 s refresh, the opening of
// a free tent with the choice of trapped seats, and the rule panel.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/arg.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/combat/stat_formula.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/girls/girl_screen_kit.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/reply_text.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/picnic_page.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"
#include "game/worldmap/picnic/process_button_picnic_rule_part.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/picnic/process_button_picnic_tent_part.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;
using T = Totalpacket_type;

// Builds the picnic page from a run of server records: PicnicPageStart empties the grid,
// PicnicPageTent adds a card for a tent, and PicnicPageEnd starts the card clock and a delayed
// request for the same page. The reply to that request ends in PicnicPageEnd again, which keeps
// the refresh going. TentRoutine holds the pending refresh and is stopped before another one
// starts. The steps for opening a tent hand on one string, "tent,kind", such as "7,0", while the
// seats chosen for traps are kept in the tent part's TentTrapInfo.
constexpr std::array<const char*, 3> kSeats{"FirstTent", "SecondTent", "ThirdTent"};

template <class Part>
ProcessButtonScreensPart& Screens(Part& part) {
  return PartOf<ProcessButtonScreensPart>(ControllerOf(part));
}

// Reads 0 when there is no player, which the callers then treat as no tent joined or no items
// owned.
int64_t PlayerSlot(Int slot) {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_int[slot] : 0;
}

template <class Part>
void ShowMessage(Part& part, const char* title, const char* body) {
  PartOf<ProcessButtonMessagePart>(ControllerOf(part)).MessageBox_TextKey(false, "", title, body, "main");
}

// Rewinds before playing, so a tween that already ran shows again from its start. A null object or
// one without this tween is skipped.
template <class Tw>
void RestartTween(eng::Object* obj) {
  if (auto* tween = obj != nullptr ? obj->get<Tw>() : nullptr) {
    tween->reset_to_beginning();
    tween->play_forward();
  }
}

}  // namespace

namespace picnic {

// Keyed by server and user, so each account on a device keeps its own page. The text is the key of
// values already saved: with another spelling, StoredPage would no longer find them and would fall
// back to 1.
std::string PageKey() { return FileManager::ServerID + "_" + FileManager::id + "_LastPincicPage"; }

int32_t StoredPage() {
  return GamePlatform::settings != nullptr ? GamePlatform::settings->get_int(PageKey(), 1) : 1;
}

int32_t PageCount() {
  using System = GameDataManager::systemdataTemplate_;
  const std::string_view tents =
      GameDataManager::systemdataTemplate(GameDataManager::systemdataid::maxPicnicTentCount, System::value1);
  // The division drops a remainder: 100 tents make 10 pages, and 95 make 9.
  return net::Int32Or(tents, 0) / 10;
}

int32_t CardSlot(int32_t tentIndex) {
  // Tent numbers start at 1, so the last tent of a page has remainder 0: tent 20 goes to slot 9,
  // while tent 25 has remainder 5 and goes to slot 4.
  const int32_t rest = tentIndex % 10;
  return rest == 0 ? 9 : rest - 1;
}

std::string TimeLeft(int64_t endTime, int64_t now) {
  return timetext::Format(endTime - now, timetext::Form::clock);
}

}  // namespace picnic

void ProcessButtonPicnicPagePart::OpenPicnicUI() {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = Screens(*this);
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(self);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  // The old page and rule panel go before their references are overwritten; afterwards nothing
  // here could reach them to destroy them.
  if (eng::Object* old = screens.HanRiverPicnicMainObj.get()) old->destroy();
  if (eng::Object* old = PartOf<ProcessButtonPicnicRulePart>(*this).HanRiverPicnicRuleObj.get()) old->destroy();
  screens.HanRiverPicnicMainObj = core.GetPrefabs("PicnicEvent/SocialEvent");
  PartOf<ProcessButtonPicnicRulePart>(*this).HanRiverPicnicRuleObj = core.GetPrefabs("PicnicEvent/PicnicRule");
  // The rule panel is built together with the page but stays hidden until OnClickPicnicRule shows
  // it.
  if (eng::Object* rule = PartOf<ProcessButtonPicnicRulePart>(*this).HanRiverPicnicRuleObj.get()) rule->set_active(false);
  eng::Object* page = screens.HanRiverPicnicMainObj.get();
  if (page == nullptr) return;
  eng::Object* close = ui::FindAt(page, "Close");
  // Existing clicks are cleared before the new one is added, here and on the other buttons, so
  // that one press runs one handler.
  girl_screens::ClearClicks(close);
  click.AddOnClickEvent(close, "OnClickCloseToWorldMap");
  BackKeyManager::SetBackKeyAction(close);
  SoundManager::Instance().PlayBGM(SoundType::BGM_StudyRoom);

  eng::Object* grid = ui::FindAt(page, "Panel/Grid");
  girl_screens::ClearGrid(grid);
  // Only a first text: PicnicPageEnd writes the real page number once the server has answered.
  ui::SetLabelAt(page, "Page", "1/" + std::to_string(picnic::PageCount()));
  // Ten placeholder cards fill the grid until the records arrive. Both of their faces, Ready and
  // Start, are hidden, and PicnicPageStart clears them away before the real cards come in.
  for (int32_t i = 0; i < 10; ++i) {
    eng::Object* card = core.GetPrefabsBase("PicnicEvent/Tent_item", grid, false);
    if (card == nullptr) continue;
    card->set_name("Tent_item" + std::to_string(i));
    ui::ShowAt(card, "Ready", false);
    ui::ShowAt(card, "Start", false);
    click.AddOnClickEvent(ui::FindAt(card, "Ready"), "OnClickTentReady", std::to_string(i + 1));
  }
  // The number is the direction OnClickPicnicPageButton receives: 0 goes back a page, 1 goes
  // forward.
  for (auto [path, dir] : {std::pair{"ArrowL", 0}, std::pair{"ArrowR", 1}}) {
    eng::Object* arrow = ui::FindAt(page, path);
    girl_screens::ClearClicks(arrow);
    click.AddOnClickEvent(arrow, "OnClickPicnicPageButton", dir);
  }
  eng::Object* skill = ui::FindAt(page, "SpecialSkill");
  girl_screens::ClearClicks(skill);
  click.AddOnClickEvent(skill, "OnClickSpecialSkill");
  girl_screens::Reposition(grid);

  // A player who sits in no tent gets the stored page. One with a current tent, index 1 or more,
  // is taken straight to that tent and no page is requested here.
  if (PlayerSlot(Int::currentTentIndex) < 1) {
    AsBehaviour(self).stop_routine(TentRoutine);
    TentRoutine = {};
    SendStoredPicnicPage(false);
  } else {
    PartOf<ProcessButtonPicnicTentPart>(*this).OnClickTent(std::to_string(PlayerSlot(Int::currentTentIndex)));
  }
  PartOf<ProcessButtonPicnicSkillPart>(*this).UpdatePicnicSkillRedPoint();
}

void ProcessButtonPicnicPagePart::SendStoredPicnicPage(bool sound) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(T::PicnicGetTentPageInfo, std::to_string(picnic::StoredPage()), "", sound);
}

// The first step of a page reply. The card clock is stopped and its end times emptied before the
// grid is cleared, so that no tick pairs old times with new cards.
void ProcessButtonPicnicPagePart::PicnicPageStart() {
  ProcessButton& self = ControllerOf(*this);
  if (GameManager* game = LiveGameManager()) {
    AsBehaviour(*game).cancel_invoke("UpdateTentMainPageTimer");
    PartOf<GameManagerWorldmapPart>(*game).initMainPageTentTime();
  }
  eng::Object* page = Screens(*this).HanRiverPicnicMainObj.get();
  girl_screens::ClearGrid(ui::FindAt(page, "Panel/Grid"));
  eng::Object* rule = ui::FindAt(page, "Rule");
  girl_screens::ClearClicks(rule);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(rule, "OnClickPicnicRule");
}

// Adds the card for one tent record. Parts are split by '*': the tent number, the master, then the
// seats; the master's own fields are split by '#'. False tells the caller that the record could
// not be used, while true also covers a wrong call that has already been answered with a message.
bool ProcessButtonPicnicPagePart::PicnicPageTent(std::string_view data) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* grid = ui::FindAt(Screens(*this).HanRiverPicnicMainObj.get(), "Panel/Grid");
  const std::vector<std::string_view> parts = net::SplitView(data, '*');
  const std::optional<int32_t> index = net::ReadInt32(parts.empty() ? std::string_view() : parts[0]);
  // The tent number names the card and its path, so only a number is taken.
  const std::string tent = index ? std::to_string(*index) : std::string();
  // A card shows exactly one of its two faces: Ready for a free tent, Start for an occupied one.
  // Its name carries the tent number, which the seat count below uses to find it again.
  auto makeCard = [&](bool free) -> eng::Object* {
    eng::Object* card = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PicnicEvent/Tent_item", grid, false);
    if (card == nullptr) return nullptr;
    card->set_name("Tent_item" + tent);
    ui::ShowAt(card, "Ready", free);
    ui::ShowAt(card, "Start", !free);
    // A free tent, with or without a record for its master, asks which kind to open.
    if (free) click.AddOnClickEvent(ui::FindAt(card, "Ready"), "OnClickTentReady", tent);
    return card;
  };
  // A record of just a number, such as "12", is a free tent and becomes the card "Tent_item12". No
  // number, or one below 1, brings up the failure message instead.
  if (parts.size() <= 1) {
    if (!index || *index < 1) {
      ShowMessage(*this, "GM_FAIL", "GM_WRONGCALL");
      return true;
    }
    makeCard(true);
    return true;
  }
  if (!index || parts.size() == 2) {
    eng::log_warning("ProcessButton: picnic tent record \"{}\" has no tent to show", ui::EscapeMarkup(data));
    return false;
  }
  const std::vector<std::string_view> master = net::SplitView(parts[1], '#');
  // Fewer than two master fields mean that nobody holds the tent, so it is shown as free even
  // though the record has more parts.
  if (master.size() < 2) {
    makeCard(true);
  } else {
    // Field 7 is the tent's kind and field 2 its end time. Both are read before the card is made,
    // so an unreadable record leaves no half-filled card in the grid.
    const std::optional<int32_t> kind = master.size() > 7 ? net::ReadInt32(master[7]) : std::nullopt;
    const std::optional<int64_t> end = master.size() > 2 ? devicetime::Parse(master[2]) : std::nullopt;
    if (!kind || !end) {
      eng::log_warning("ProcessButton: picnic tent {} has an unreadable kind or end time", *index);
      return false;
    }
    eng::Object* card = makeCard(false);
    if (card == nullptr) return true;
    // Kind 0 keeps the texture that the prefab came with.
    if (*kind >= 1) {
      if (auto* texture = card->find<eng::ui::Texture>("Start")) texture->set_texture_name("PicnicTexture/EnhanceTentIcon");
    }
    // The name was typed by a player, so its markup is escaped before it reaches the label.
    ui::SetLabelAt(card, "Start/Info/MasterName", ui::EscapeMarkup(master[0]));
    if (GameManager* game = LiveGameManager()) {
      // The end time is kept as text in the slot that matches the card's place on the page;
      // UpdateTentMainPageTimer reads it from there each second.
      PartOf<GameManagerWorldmapPart>(*game).tentTimeArr[static_cast<size_t>(picnic::CardSlot(*index))] =
          std::string(master[2]);
    }
    ui::SetLabelAt(card, "Start/Timer", picnic::TimeLeft(*end, devicetime::Now()));
    click.AddOnClickEvent(ui::FindAt(card, "Start"), "OnClickTent", tent);
  }
  int32_t seated = 0;
  // Seats begin at part 2, and the last part is never counted. A seat is taken when it has at
  // least two '#' fields: with six parts, 2 to 4 are checked, and two taken ones give "2/3".
  for (size_t i = 2; i + 1 < parts.size(); ++i) {
    if (net::SplitView(parts[i], '#').size() >= 2) ++seated;
  }
  ui::TrySetLabelAt(grid, "Tent_item" + tent + "/Start/Info", std::to_string(seated) + "/3");
  return true;
}

// The last step of a page reply: it lays out the cards, remembers the page for the card clock and
// starts both timers.
void ProcessButtonPicnicPagePart::PicnicPageEnd(std::string page) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* main = Screens(*this).HanRiverPicnicMainObj.get();
  girl_screens::Reposition(ui::FindAt(main, "Panel/Grid"));
  if (GameManager* game = LiveGameManager()) {
    GameManagerWorldmapPart& clocks = PartOf<GameManagerWorldmapPart>(*game);
    clocks.tentPageIndex = net::Int32Or(page, 0);
    // Cancelled first, so a repeated page reply doesn't leave two clocks ticking side by side.
    AsBehaviour(*game).cancel_invoke("UpdateTentMainPageTimer");
    AsBehaviour(*game).invoke_repeating("UpdateTentMainPageTimer", 1, 1, [&clocks] { clocks.UpdateTentMainPageTimer(); });
  }
  ui::SetLabelAt(main, "Page", ui::EscapeMarkup(page) + "/" + std::to_string(picnic::PageCount()));
  // Stopping the pending refresh before starting the next keeps a single chain of requests.
  // Without it, every extra page reply would add another.
  AsBehaviour(self).stop_routine(TentRoutine);
  TentRoutine = AsBehaviour(self).start_routine(UpdateTentMainPage(5));
}

// Asks once and ends; it doesn't loop. The next round is started by PicnicPageEnd when the reply
// arrives, so the wait runs from the last finished page.
eng::Routine ProcessButtonPicnicPagePart::UpdateTentMainPage(float waitTime) {
  co_await eng::seconds(waitTime);
  eng::Object* page = Screens(*this).HanRiverPicnicMainObj.get();
  if (page == nullptr) co_return;
  // A page hidden behind another screen is not refreshed, and the chain stops here until a new
  // page reply starts it again.
  if (!page->active_in_hierarchy()) {
    TentRoutine = {};
    co_return;
  }
  const eng::ui::Label* label = page->find<eng::ui::Label>("Page");
  const std::string text = label != nullptr ? label->text() : std::string();
  // The page is taken from the label, so "3/10" asks for page 3. The click sound is off because no
  // one pressed anything.
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(T::PicnicGetTentPageInfo, text.substr(0, text.find('/')), "", false);
}

void ProcessButtonPicnicPagePart::OnClickPicnicPageButton(int32_t dir) {
  SoundManager::Instance().Play(SoundType::paper01);
  eng::Object* main = Screens(*this).HanRiverPicnicMainObj.get();
  const eng::ui::Label* label = main != nullptr ? main->find<eng::ui::Label>("Page") : nullptr;
  if (label == nullptr) return;
  const std::string text = label->text();
  const size_t cut = text.find('/');
  int32_t page = net::Int32Or(text.substr(0, cut), 1);
  // Without a '/' the count equals the page, so the forward arrow can't move past it.
  const int32_t count = cut == std::string::npos ? page : net::Int32Or(text.substr(cut + 1), page);
  // The page stays within 1 and the count: from "3/10" forward gives 4, and from "10/10" it stays
  // 10. The page is requested again even when it didn't change.
  if (dir == 1 && page < count) ++page;
  if (dir == 0 && page > 1) --page;
  // The waiting refresh would ask for the page still on the label, so it is dropped before the new
  // page is requested.
  AsBehaviour(ControllerOf(*this)).stop_routine(TentRoutine);
  TentRoutine = {};
  // Stored at once, so SendStoredPicnicPage returns to this page later, for example when the
  // picnic is opened again.
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_int(picnic::PageKey(), page);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(T::PicnicGetTentPageInfo, std::to_string(page), "", false);
}

void ProcessButtonPicnicPagePart::OnClickTentReady(std::string tentIndex) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonScreensPart& screens = Screens(*this);
  if (eng::Object* old = screens.TentSelectPopupObj.get()) old->destroy();
  screens.TentSelectPopupObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PicnicEvent/TentSelectPopup");
  eng::Object* popup = screens.TentSelectPopupObj.get();
  if (popup == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  // The kind is appended to the tent number: tent 7 becomes "7,0" for the normal tent and "7,1"
  // for the special one.
  for (auto [path, kind] : {std::pair{"NormalTent/BtnNormalTent", ",0"}, std::pair{"SpecialTent/BtnSpecialTent", ",1"}}) {
    eng::Object* button = ui::FindAt(popup, path);
    girl_screens::ClearClicks(button);
    click.AddOnClickEvent(button, "askpopup", eng::ui::Arg{}, Ask::TentOpenItem, tentIndex + kind, true, 0.0f);
  }
  eng::Object* back = ui::FindAt(popup, "Button");
  girl_screens::ClearClicks(back);
  click.AddOnClickEvent(back, "OnClickCloseTentSelectPopup");
  BackKeyManager::SetBackKeyAction(back);
}

// Decides whether traps are offered. Only a player with both an opening item of the chosen kind
// and at least one trap is asked; otherwise the request goes out straight away without traps.
void ProcessButtonPicnicPagePart::OnClickReady(std::string tentData) {
  const std::vector<std::string_view> fields = net::SplitView(tentData, ',');
  const std::string tent(fields.empty() ? std::string_view() : fields[0]);
  const std::string kind(fields.size() > 1 ? fields[1] : std::string_view());
  // Any kind but "0", even a missing one, is checked against the power item.
  const int64_t openItems = PlayerSlot(kind == "0" ? Int::tentOpenItem : Int::powerTentOpenItem);
  if (openItems <= 0 || PlayerSlot(Int::trap) <= 0) {
    PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(T::PicnicOpenTent, tent, kind, false);
    return;
  }
  PartOf<ProcessButtonConfirmPart>(ControllerOf(*this)).askpopup({}, Ask::TentTrap, tentData, true, 0.2f);
}

void ProcessButtonPicnicPagePart::SetTentTrap(std::string tentData) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = Screens(*this);
  if (eng::Object* old = TentTrapPopupObj.get()) old->destroy();
  if (eng::Object* old = screens.TentSelectPopupObj.get()) old->destroy();
  TentTrapPopupObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PicnicEvent/TentTrapPopup");
  // The choice outlives the popup in the tent part, so it is emptied here; otherwise marks from an
  // earlier tent would be sent with this one.
  PartOf<ProcessButtonPicnicTentPart>(*this).TentTrapInfo = {};
  PartOf<ProcessButtonPicnicTentPart>(*this).TentinUser = {};
  eng::Object* popup = TentTrapPopupObj.get();
  if (popup == nullptr) return;
  const std::vector<std::string_view> fields = net::SplitView(tentData, ',');
  const bool normal = fields.size() > 1 && fields[1] == "0";
  ui::SetLabelAt(popup, "Message", ui::Text("PB_TEXT_SELECTTRAPSIT"));
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  for (int32_t i = 0; i < 3; ++i) {
    const std::string seat = std::string(kSeats[static_cast<size_t>(i)]) + "/BtnTent";
    if (auto* inside = popup->find<eng::ui::Texture>(seat + "/TentInside")) {
      inside->set_texture_name(normal ? "PicnicTexture/TentIn" : "PicnicTexture/EnhanceTentIn");
    }
    ui::ShowAt(popup, seat + "/IconNormal", false);
    eng::Object* button = ui::FindAt(popup, seat);
    girl_screens::ClearClicks(button);
    // Each seat hands over its own button and index, so one handler serves all three.
    click.AddOnClickEvent(button, "OnClickTentTrapSit", eng::ui::ObjectRef(button), i);
  }
  ui::SetLabelAt(popup, "Price/ItemNumbBefore", UtilStatFormula::FormatN0(static_cast<double>(PlayerSlot(Int::trap))));
  eng::Object* cancel = ui::FindAt(popup, "ButtonCancel");
  girl_screens::ClearClicks(cancel);
  click.AddOnClickEvent(cancel, "OnClickTentTrapCancel");
  BackKeyManager::SetBackKeyAction(cancel);
  eng::Object* ok = ui::FindAt(popup, "ButtoSetup");
  girl_screens::ClearClicks(ok);
  // The untouched "tent,kind" string travels on with the button, so OnClickTentTrapOK needs no
  // other record of which tent is being opened.
  click.AddOnClickEvent(ok, "OnClickTentTrapOK", tentData);
}

// Toggles the trap of one seat. At most two of the three seats can hold one, and no more than the
// player owns.
void ProcessButtonPicnicPagePart::OnClickTentTrapSit(eng::ui::ObjectRef obj, int32_t index) {
  eng::Object* popup = TentTrapPopupObj.get();
  eng::Object* seat = obj.get();
  if (popup == nullptr || seat == nullptr || index < 0 || index > 2) return;
  // A reference into the shared array, so the change made below is seen by the second count.
  int32_t& chosen = PartOf<ProcessButtonPicnicTentPart>(*this).TentTrapInfo[static_cast<size_t>(index)];
  const int64_t traps = PlayerSlot(Int::trap);
  int32_t count = 0;
  for (int32_t c : PartOf<ProcessButtonPicnicTentPart>(*this).TentTrapInfo) count += c == 1 ? 1 : 0;
  // Unmarking is tested before the limits, so a marked seat can be cleared even when the limit is
  // reached.
  if (chosen == 1) {
    chosen = 0;
    ui::ShowAt(seat, "IconNormal", false);
    ui::TryShowAt(seat, "Select", false);
  } else if (count >= 2) {
    ShowMessage(*this, "PB_TEXT_TRAPALERTTITLE1", "PB_TEXT_TRAPALERT1");
  } else if (traps < count + 1) {
    ShowMessage(*this, "PB_TEXT_TRAPALERTTITLE1", "PB_TEXT_TRAPSETCANTBYNOITEM2");
  } else {
    chosen = 1;
    eng::Object* mark = ui::FindAt(seat, "IconNormal");
    ui::SetActive(mark, true);
    ui::TryShowAt(seat, "Select", true);
    RestartTween<eng::ui::TweenScale>(mark);
    RestartTween<eng::ui::TweenColor>(mark);
  }
  count = 0;
  for (int32_t c : PartOf<ProcessButtonPicnicTentPart>(*this).TentTrapInfo) count += c == 1 ? 1 : 0;
  // Shows what would remain after placing: five owned and two marked give 3. Nothing is spent
  // until the request is sent.
  ui::SetLabelAt(popup, "Price/ItemNumbBefore", UtilStatFormula::FormatN0(static_cast<double>(traps - count)));
}

void ProcessButtonPicnicPagePart::OnClickTentTrapOK(std::string tentData) {
  std::string traps;
  int32_t count = 0;
  for (int32_t c : PartOf<ProcessButtonPicnicTentPart>(*this).TentTrapInfo) {
    // One flag per seat in seat order, each followed by '#': traps on the first and third seats
    // give "1#0#1#".
    traps += c == 1 ? "1#" : "0#";
    count += c == 1 ? 1 : 0;
  }
  // The stock is read again, since it may have changed after the seats were marked. Both refusals
  // leave the popup open, so the player can change the choice.
  if (count > PlayerSlot(Int::trap)) {
    ShowMessage(*this, "PB_TEXT_TRAPALERTTITLE1", "PB_TEXT_TRAPSETCANTBYNOITEM");
    return;
  }
  if (count == 0) {
    ShowMessage(*this, "PB_TEXT_TRAPALERTTITLE1", "PB_TEXT_NOSELECTTRAP");
    return;
  }
  const std::vector<std::string_view> fields = net::SplitView(tentData, ',');
  const std::string tent(fields.empty() ? std::string_view() : fields[0]);
  const std::string kind(fields.size() > 1 ? fields[1] : std::string_view());
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket3(T::PicnicOpenTent, tent, kind, traps, false);
  if (eng::Object* popup = TentTrapPopupObj.get()) popup->destroy();
  TentTrapPopupObj = {};
}

void ProcessButtonPicnicPagePart::OnClickTentTrapCancel() {
  if (eng::Object* popup = TentTrapPopupObj.get()) popup->destroy();
  TentTrapPopupObj = {};
  // SetTentTrap pointed the back key at this popup's cancel button, which is now gone, so the key
  // returns to the page's Close.
  BackKeyManager::SetBackKeyAction(ui::FindAt(Screens(*this).HanRiverPicnicMainObj.get(), "Close"));
}

void ProcessButtonPicnicPagePart::OnClickCloseTentSelectPopup() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  ProcessButtonScreensPart& screens = Screens(*this);
  if (eng::Object* popup = screens.TentSelectPopupObj.get()) popup->destroy();
  screens.TentSelectPopupObj = {};
  if (eng::Object* main = screens.HanRiverPicnicMainObj.get()) BackKeyManager::SetBackKeyAction(ui::FindAt(main, "Close"));
}

// Shows the panel made by OpenPicnicUI, then has OnClickPicnicTentRule wire its Back button.
void ProcessButtonPicnicRulePart::OnClickPicnicRule() {
  eng::Object* rule = HanRiverPicnicRuleObj.get();
  if (rule == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  rule->set_active(true);
  RestartTween<eng::ui::TweenScale>(rule);
  OnClickPicnicTentRule();
}

void ProcessButtonPicnicRulePart::OnClickPicnicTentRule() {
  eng::Object* rule = HanRiverPicnicRuleObj.get();
  if (rule == nullptr) return;
  rule->set_active(true);
  eng::Object* back = ui::FindAt(rule, "Back");
  girl_screens::ClearClicks(back);
  PartOf<ProcessButtonClickPart>(ControllerOf(*this))
      .AddOnClickEvent(back, "OnClickPicnicCloseObj", eng::ui::ObjectRef(rule), eng::ui::ObjectRef{});
}

// Hides instead of destroying, so the rule panel can be shown again without being rebuilt.
void ProcessButtonPicnicRulePart::OnClickPicnicCloseObj(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2) {
  SoundManager::Instance().Play(SoundType::Button12);
  if (eng::Object* o = obj.get()) o->set_active(false);
  if (eng::Object* o = obj2.get()) o->set_active(false);
}

void ProcessButtonPicnicRulePart::OnClickPicnicRuleClose() {
  if (eng::Object* rule = HanRiverPicnicRuleObj.get()) rule->set_active(false);
}

// Works on the tent screen's "OnOff" object, not on the main page's rule panel.
void ProcessButtonPicnicRulePart::OnClickPicnicTentRuleClose() {
  ui::TryShowAt(Screens(*this).HanRiverPicnicTentObj.get(), "OnOff", false);
}

void ProcessButtonPicnicPagePart::ClosePicnic() {
  PartOf<ProcessButtonNavigationPart>(ControllerOf(*this)).ChangeUIClick(ProcessButtonCorePart::UI_STATE::HanRiverPicnicMain);
}
