// The automatic dates' popup on the relation screen: the checked courses of each tab (kept in
// the device's settings per account), their prices with the event cut, the chance-reward list,
// the batch date, and the switch of the running automatic date.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/date_courses.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_auto_date_switch_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Col = GDM::dateTemplate_;
using Sys = GDM::systemdataid;
using SysCol = GDM::systemdataTemplate_;
using Ask = ProcessButtonConfirmPart::eAskType;
using UI = ProcessButtonCorePart::UI_STATE;

// The courses of each tab of the popup.
constexpr int32_t kFirstNormal = 1, kLastNormal = 4, kFirstSpecial = 5, kLastSpecial = 11;

// The stored list itself, so changes through the reference last. Any tab other than 1 gives the
// special courses' list; a caller that must tell an unset tab apart has to check the number first,
// as onclickautodate does.
std::vector<std::string>& TabList(GirlsState& girls, int32_t tab) {
  return tab == 1 ? girls.AutoDateListNormal : girls.AutoDateList;
}

// Puts a # after each id, the last one included: 5 and 7 give "5#7#". An empty list gives an empty
// text, which onclickautodateOnce takes as "nothing checked". The same form is saved in the
// settings and sent to the server.
std::string ListText(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& id : list) text += id + "#";
  return text;
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Empties the handle as well, so that no later check finds the popup just destroyed. A handle
// whose popup is already gone is simply cleared.
void DestroyOpen(eng::Handle<eng::Object>& popup) {
  if (eng::Object* open = popup.get()) open->destroy();
  popup = {};
}

// Answers and also tells the player: when the slots are full the message box is already open on
// return, so callers just stop. With 50 slots, 49 girls leave room and 50 do not. Having no player
// counts as full, but without a message.
bool GirlSlotsFull(ProcessButton& ui) {
  const playerinfo* game = Player();
  if (game == nullptr) return true;
  if (static_cast<int64_t>(game->inventory_memory.size()) < game->GetMaxGirlInvenSlot()) {
    return false;
  }
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHGIRLSLOT",
                                                          "main");
  return true;
}

}  // namespace

// Reading and saving both take the key from here, so they agree. Server "3", account "77" and tab
// 1 give "3_77_AutoDateListNormal". A change to the format would leave the lists saved so far
// unread.
std::string ProcessButtonGirlDatePart::AutoDateKey(int32_t tab) {
  return fmt::format("{}_{}_{}", FileManager::ServerID, FileManager::id, tab == 1 ? "AutoDateListNormal" : "AutoDateList");
}

// The cut in percent, rounded down to a multiple of ten and never below 10. 65 units against a
// usual 100 are a cut of 35 and give 30; 97 against 100 are a cut of 3 and give 10. Usual units of
// 0 cannot be divided by and give 0.
int32_t ProcessButtonGirlDatePart::AutoSalePercent(int64_t autoUnits, int64_t defaultAuto) {
  if (defaultAuto == 0) {
    eng::log_warning("automatic dates: a course's usual price units are 0; no percent is shown");
    return 0;
  }
  const double percent = 100.0 - 100.0 * static_cast<double>(autoUnits) / static_cast<double>(defaultAuto);
  if (percent < 10) return 10;
  return static_cast<int32_t>(percent / 10) * 10;
}

// Builds the popup anew on each click, after destroying one that is still open. It binds the
// buttons, sets the tab covers for the tab chosen last and leaves the course rows to
// UpdateDateAutoPopup.
void ProcessButtonGirlDatePart::onclickautodatePopUp() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  DestroyOpen(PartOf<ProcessButtonScreensPart>(self).AutoDatePopup);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/AutoDatePopup");
  if (popup == nullptr) return;
  // Must be stored before the rows are filled, because UpdateDateAutoPopup finds the popup through
  // this handle.
  PartOf<ProcessButtonScreensPart>(self).AutoDatePopup = popup->handle();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(popup->find("BtnList"), "OpenDateRewardList");
  // Apply does not start the dates itself; it opens the question for AutoDateAll first.
  click.AddOnClickEvent(popup->find("BtnApply"), "askpopup", eng::ui::ObjectRef(), Ask::AutoDateAll, std::string());
  click.AddOnClickEvent(popup->find("BtnCancel"), "deletepopupobj", eng::ui::ObjectRef(popup));
  // The tab and its Off picture are both bound, so a click on either one switches.
  for (const char* path : {"BtnTabNormalDate", "BtnTabNormalDate/BtnTabNormalDateOff"}) {
    click.AddOnClickEvent(popup->find(path), "onclickDatePopUpTab", int32_t{1});
  }
  for (const char* path : {"BtnTabSpecialDate", "BtnTabSpecialDate/BtnTabSpecialDateOff"}) {
    click.AddOnClickEvent(popup->find(path), "onclickDatePopUpTab", int32_t{2});
  }
  // The Off picture lies on the tab that is not chosen.
  const bool special = GirlsStateOf(self).AutoDateSelectTab == 2;
  ui::ShowAt(popup, "BtnTabNormalDate/BtnTabNormalDateOff", special);
  ui::ShowAt(popup, "BtnTabSpecialDate/BtnTabSpecialDateOff", !special);
  ui::ShowAt(popup, "BtnTabSpecialDate/Cover", false);
  ui::ShowAt(popup, "BtnList", false);
  UpdateDateAutoPopup();
  BackKeyManager::SetBackKeyAction(popup->find("BtnCancel"));
}

void ProcessButtonGirlDatePart::onclickDatePopUpTab(int32_t tab) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::paper01);
  if (tab != 1 && tab != 2) return;
  // Kept outside the popup, so the next opening starts on the same tab. It must be set before the
  // rows are filled again, since the fill reads it.
  GirlsStateOf(self).AutoDateSelectTab = tab;
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).AutoDatePopup.get();
  if (popup != nullptr) {
    // The reward list covers only the special courses, so its button shows on their tab alone.
    ui::ShowAt(popup, "BtnList", tab == 2);
    ui::ShowAt(popup, "BtnTabNormalDate/BtnTabNormalDateOff", tab == 2);
    ui::ShowAt(popup, "BtnTabSpecialDate/BtnTabSpecialDateOff", tab == 1);
  }
  UpdateDateAutoPopup();
}

// Rebuilds the rows of the chosen tab. It first joins the saved checks with those in memory, then
// makes a row for each course with its points, counter, price and check mark. It is called when
// the popup opens and at each change of tab, and does nothing while no popup is open.
void ProcessButtonGirlDatePart::UpdateDateAutoPopup() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).AutoDatePopup.get();
  if (popup == nullptr) return;
  GirlsState& girls = GirlsStateOf(self);
  const int32_t tab = girls.AutoDateSelectTab;
  // Starts at 0 for each fill. The first course may set it, and that row and the ones after it use
  // it for their prices.
  salePercent = 0;
  girls.loadLastdategrade = tab;
  eng::Object* grid = popup->find("AutoDatePopupScrollView/Grid");
  if (grid == nullptr) return;
  // Goes from the last child to the first, so that the indexes still to come stay valid if a
  // destroyed child leaves the grid.
  for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
  // The saved checks join those in memory, which keep their order.
  std::vector<std::string>& list = TabList(girls, tab);
  if (const eng::services::SettingsStore* settings = GamePlatform::settings) {
    // Held here: the views of the split point into it.
    const std::string saved = settings->get_text(AutoDateKey(tab));
    // With "5#7#" saved and 7 and 9 in memory the list becomes 7, 9, 5. The split also gives an
    // empty piece after the last #, which is skipped.
    for (std::string_view id : net::SplitView(saved, '#')) {
      if (!id.empty() && !Holds(list, std::string(id))) list.emplace_back(id);
    }
  }
  const int32_t first = tab == 1 ? kFirstNormal : kFirstSpecial;
  const int32_t last = tab == 1 ? kLastNormal : kLastSpecial;
  const playerinfo* game = Player();
  for (int32_t course = first; course <= last; ++course) {
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Date/AutoDate_Item", grid, false);
    if (item == nullptr) return;
    ui::SetLabelAt(item, "DateNameText", GDM::GetDateTemplateTextData(course, static_cast<int32_t>(Col::name)));
    ui::SetLabelAt(item, "GetPointText", std::string(GDM::dateTemplate(course, Col::getpoint)));
    // A course without a counter shows the no-limit text, and so does each row while there is no
    // player.
    const auto counter = dates::CourseCounter(course);
    ui::SetLabelAt(item, "CountText",
                   counter && game != nullptr ? std::to_string(game->Data_int[*counter])
                                              : ui::Text("PB_TEXT_NOLIMIT"));
    const int64_t units = net::Int64Or(GDM::dateTemplate(course, Col::auto_));
    // The first course speaks for the whole tab. If its units differ from the usual ones, the cut
    // is already in the units that make up the price, so the percent is only shown and salePercent
    // stays 0. If they are equal and a sale value is given, that percent is taken off the prices
    // below. Otherwise no event text is shown.
    if (course == first) {
      const int64_t usual = net::Int64Or(GDM::dateTemplate(course, Col::defaultauto));
      std::string start = ui::Text(GDM::systemdataTemplate(Sys::dataDiscountText, SysCol::value1));
      // Makes sure that a space stands between the opening words and the number.
      if (start.empty() || start.back() != ' ') start += ' ';
      const std::string sale(GDM::systemdataTemplate(Sys::dataDiscountText, SysCol::value2));
      const std::string end = ui::Text(GDM::systemdataTemplate(Sys::dataDiscountText, SysCol::value3));
      const bool onSale = !sale.empty() && sale != "0";
      if (units != usual) {
        const int32_t percent = onSale ? AutoSalePercent(units, usual) : 0;
        ui::SetLabelAt(item, "EventText", start + (onSale ? std::to_string(percent) : std::string()) + end);
        ui::ShowAt(item, "EventText", true);
      } else if (onSale) {
        ui::SetLabelAt(item, "EventText", start + sale + end);
        ui::ShowAt(item, "EventText", true);
        // Set before this row's own price is worked out below, so the cut holds for the first
        // course too.
        salePercent = net::Int32Or(sale);
      } else {
        ui::ShowAt(item, "EventText", false);
      }
    } else {
      ui::ShowAt(item, "EventText", false);
    }
    // A price of 30 for 10 units is 300; with a salePercent of 20 it becomes 240. The division
    // drops fractions of the cut: 10 percent of 99 takes off 9 and leaves 90.
    int64_t cost = net::Int64Or(GDM::dateTemplate(course, Col::pricevalue)) * units;
    if (salePercent != 0) cost -= cost * salePercent / 100;
    ui::SetLabelAt(item, "UseCashText", "[EE1600]" + Util::FormatN0(static_cast<double>(cost)) + "[-]");
    ui::ShowAt(item, "CheckBG/CheckOn", Holds(list, std::to_string(course)));
    // Each tab has its own handler, because each one changes its own list.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item->find("CheckBG"),
                                                         tab == 1 ? "OnClickCheckItemNormal" : "OnClickCheckItem",
                                                         eng::ui::ObjectRef(item), course);
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// The list and the tab number must belong together: the number picks the settings key under which
// the list is saved.
void ProcessButtonGirlDatePart::OnClickCheckItem(eng::ui::ObjectRef obj, int32_t Item) {
  CheckCourse(obj, Item, GirlsStateOf(ControllerOf(*this)).AutoDateList, 2);
}

void ProcessButtonGirlDatePart::OnClickCheckItemNormal(eng::ui::ObjectRef obj, int32_t Item) {
  SoundManager::Instance().Play(SoundType::Button12);
  CheckCourse(obj, Item, GirlsStateOf(ControllerOf(*this)).AutoDateListNormal, 1);
}

// Switches one course on or off. The visible mark decides the direction, and the list is brought
// in line with it. A row that is gone, or that has no mark, changes nothing.
void ProcessButtonGirlDatePart::CheckCourse(eng::ui::ObjectRef obj, int32_t item, std::vector<std::string>& list,
                                            int32_t tab) {
  eng::Object* row = obj.get();
  eng::Object* mark = row != nullptr ? row->find("CheckBG/CheckOn") : nullptr;
  if (mark == nullptr) return;
  const std::string id = std::to_string(item);
  if (mark->active_self()) {
    mark->set_active(false);
    // Removes each copy of the id, so that one click is enough to uncheck the course.
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
  } else {
    mark->set_active(true);
    if (!Holds(list, id)) list.push_back(id);
  }
  // The whole list is saved after each click. Unchecking needs this as much as checking, since the
  // next fill joins the saved ids to the list and would bring the course back. If saving fails,
  // the choice still holds in memory.
  if (eng::services::SettingsStore* settings = GamePlatform::settings) {
    if (!settings->set_text(AutoDateKey(tab), ListText(list)).ok()) {
      eng::log_warning("automatic dates: the checked courses of tab {} were not saved", tab);
    }
  }
}

// Lists the special courses, 5 to 11, each with its place, its possible reward and the chance of
// it. A list still open is destroyed first, so there is one at a time.
void ProcessButtonGirlDatePart::OpenDateRewardList() {
  ProcessButton& self = ControllerOf(*this);
  DestroyOpen(PartOf<ProcessButtonScreensPart>(self).DateListPopUp);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/DateListPopUp");
  if (popup == nullptr) return;
  PartOf<ProcessButtonScreensPart>(self).DateListPopUp = popup->handle();
  eng::Object* back = popup->find("Back");
  if (auto* button = back != nullptr ? back->get<eng::ui::Button>() : nullptr) {
    eng::ui::ButtonColors colors = button->colors();
    // Only the hover and pressed colours change; the button's other colours stay as they are.
    colors.hover = colors.pressed = eng::ui::Color{0, 0, 0, 1};
    button->set_colors(colors);
  }
  eng::Object* grid = popup->find("DateListScrollView/Grid");
  for (int32_t course = kFirstSpecial; grid != nullptr && course <= kLastSpecial; ++course) {
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Date/DateList_Item", grid, false);
    // Leaves the loop but not the method, so that the rows made so far are laid out and the back
    // button still gets its click.
    if (item == nullptr) break;
    const int32_t goods = net::Int32Or(GDM::dateTemplate(course, Col::raterewardtype));
    ui::SetSpriteAt(item, "Texture", "DatePlace/" + std::string(GDM::dateTemplate(course, Col::profile_src)));
    ui::SetSpriteAt(item, "Item", std::string(GDM::goodstype(goods, GDM::goodstype_::icon)));
    ui::SetLabelAt(item, "Name", GDM::GetDateTemplateTextData(course, static_cast<int32_t>(Col::name)));
    const std::array<std::string, 1> name{GDM::GetGoodsTypeTextData(goods, 6)};
    ui::SetLabelAt(item, "Get", Util::FormatText(ui::Text("PB_TEXT_GETITEM"), name));
    // The table's rate is divided by 100 and written without trailing zeros: 1250 gives "12.5" and
    // 500 gives "5".
    const std::array<std::string, 1> rate{
        fmt::format("{:g}", static_cast<double>(net::Int64Or(GDM::dateTemplate(course, Col::rate))) / 100.0)};
    ui::SetLabelAt(item, "Rate", Util::FormatText(ui::Text("PB_TEXT_GETRATE"), rate));
  }
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "deletepopupobj", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(back);
}

// Sends the checked courses of the chosen tab as one batch, for example "5#7#". It works only
// while the popup is open, so a second click after the popup has closed sends nothing.
void ProcessButtonAutoDateSwitchPart::onclickautodateOnce() {
  ProcessButton& self = ControllerOf(*this);
  if (!PartOf<ProcessButtonScreensPart>(self).AutoDatePopup.alive()) return;
  const std::string courses = ListText(TabList(GirlsStateOf(self), GirlsStateOf(self).AutoDateSelectTab));
  // The empty list is tested first, so a player who has checked nothing does not get the message
  // about full slots.
  if (courses.empty() || GirlSlotsFull(self)) return;
  DestroyOpen(PartOf<ProcessButtonScreensPart>(self).AutoDatePopup);
  DestroyOpen(PartOf<ProcessButtonScreensPart>(self).DateListPopUp);
  const GameManagerGirlFilterPart* game = LivePart<GameManagerGirlFilterPart>();
  if (game == nullptr || Player(ControllerOf(*game)).inventory_girl.empty()) return;
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_dategetpointOnce, "3", courses,
                                        std::to_string(game->filterType));
  // Stays up until autodateOnceResult takes it down.
  PartOf<ProcessButtonWaitingPart>(self).waitingpopup(ProcessButtonWaitingPart::eWaitingType::dateOnce, "");
}

void ProcessButtonGirlDatePart::autodateOnceResult() {
  auto& waiting = PartOf<ProcessButtonWaitingPart>(ControllerOf(*this));
  waiting.DestroyWaitingPopupObj();
}

// One handler for both directions: it starts the running automatic date when it is off and ends it
// when it is on. Starting needs a checked course on tab 1 or 2 and a free girl slot; ending has no
// conditions.
void ProcessButtonAutoDateSwitchPart::onclickautodate() {
  ProcessButton& self = ControllerOf(*this);
  auto& dates = PartOf<ProcessButtonGirlDatePart>(self);
  if (!GirlsStateOf(self).autodate) {
    // The tab is compared with 1 and 2 first, because TabList would answer any other number with
    // the special list.
    if ((GirlsStateOf(self).AutoDateSelectTab == 1 || GirlsStateOf(self).AutoDateSelectTab == 2) && TabList(GirlsStateOf(self), GirlsStateOf(self).AutoDateSelectTab).empty()) return;
    if (GirlSlotsFull(self)) return;
    GirlsStateOf(self).autodate = true;
    GirlsStateOf(self).autodateServerReceiveFlag = true;
    // An overlay left from before goes first, since the handle can hold only one.
    DestroyOpen(dates.offautodate);
    if (eng::Object* overlay = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/EndAuto")) {
      dates.offautodate = overlay->handle();
      // The overlay's button leads back to this same method, which then finds autodate set and
      // takes the other branch.
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(overlay->find("OnOff"), "onclickautodate");
    }
  } else {
    GirlsStateOf(self).autodate = false;
    DestroyOpen(dates.offautodate);
  }
  // Both branches end here, after the flag has its new value, because the relation screen's mark
  // is drawn from that flag.
  dates.updateautodate();
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::none);
}

// Copies the flag to the mark on the relation screen. The mark does not follow the flag by itself,
// so code that changes autodate has to call this afterwards.
void ProcessButtonGirlDatePart::updateautodate() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* relation =
      PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)].get();
  ui::TryShowAt(relation, "Auto/On", GirlsStateOf(self).autodate);
}

void ProcessButtonGirlDatePart::offauto() {
  GirlsState& girls = GirlsStateOf(ControllerOf(*this));
  // onclickautodate is a switch, so without this test a call made while no automatic date runs
  // would start one.
  if (girls.autodate) PartOf<ProcessButtonAutoDateSwitchPart>(ControllerOf(*this)).onclickautodate();
}
