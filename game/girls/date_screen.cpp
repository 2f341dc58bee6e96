// The date screen: the found girl's panel with her stage gauge and pivot rewards, the two
// course tabs, and a course's click that sends the date.
#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/date_courses.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/net/game_manager_access.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Col = GDM::dateTemplate_;
using GirlCol = GDM::somegirlTemplate_;
using Rec = playerinfo::ST_Inventory_girl;
using Int = playerinfo::ST_characterdata_int;
using UI = ProcessButtonCorePart::UI_STATE;
using Ask = ProcessButtonConfirmPart::eAskType;

// The girl picture sits this far left of the gauge's end.
constexpr float kGirlOffset = 278;
// The guide mission during which the course list stays put.
constexpr int64_t kGuideMissionFirstDate = 8;

// The result points into the player's inventory and is null without a player or for an unknown
// index. Use it at once and do not keep it, because a girl can leave the inventory.
const playerinfo::GirlRecord* FoundGirl(int32_t index) {
  const playerinfo* game = Player();
  if (game == nullptr) return nullptr;
  const auto found = game->inventory_girl.find(index);
  return found != game->inventory_girl.end() ? &found->second : nullptr;
}

// A missing root or texture is passed over quietly. Without a player the picture is still set, but
// its tint stays as it was.
void GirlPicture(eng::Object* root, std::string_view path, int32_t girlId) {
  auto* texture = root != nullptr ? root->find<eng::ui::Texture>(path) : nullptr;
  if (texture == nullptr) return;
  texture->set_texture_name(
      fmt::format("Girl_{}/{}", girlId, GDM::somegirlTemplate(girlId, GirlCol::profile_src)));
  if (const playerinfo* game = Player()) {
    texture->set_color(Util::SetupSilhouette(*game, false));
  }
}

}  // namespace

namespace dates {

void ShowGirlPicture(eng::Object* root, std::string_view path, int32_t girlId) { GirlPicture(root, path, girlId); }

// Two runs of courses map onto the counters by offset: 1 to 3 start at DateCount1, and 5 to 10
// start at DateCount4, so course 7 gets the counter two after DateCount4. Course 4 and ids outside
// both runs have none. This holds only while the enum keeps these counters next to each other in
// order.
std::optional<Int> CourseCounter(int32_t course) {
  if (course >= 1 && course <= 3) return static_cast<Int>(static_cast<int32_t>(Int::DateCount1) + course - 1);
  if (course >= 5 && course <= 10) return static_cast<Int>(static_cast<int32_t>(Int::DateCount4) + course - 5);
  return std::nullopt;
}

std::map<int32_t, int32_t> CoursesOfTab(int32_t girlgrade, int32_t tab) {
  std::map<int32_t, int32_t> ids;
  // Row 0 is not read; courses are taken from row 1 on.
  for (int32_t row = 1; row < GDM::dateTemplate.Rows(); ++row) {
    const std::optional<int32_t> id = net::ReadInt32(GDM::dateTemplate(row, Col::id));
    if (!id) continue;
    const int32_t active = net::Int32Or(GDM::dateTemplate(row, Col::active));
    // The grade column holds the tab, while active is the lowest star grade that may take the
    // course: with active 3, a girl of grade 2 does not see it and a girl of grade 3 does.
    if (net::Int32Or(GDM::dateTemplate(row, Col::grade)) != tab || active < 1 || active > girlgrade) continue;
    // Positions are given out only to courses that pass, so they run 1, 2, 3 without gaps.
    // TickAutoDate depends on this when it takes position minus 1 as the row's child index.
    ids[static_cast<int32_t>(ids.size()) + 1] = *id;
  }
  return ids;
}

// Multiplying before dividing matters, because 70 / 100 alone is 0 in whole numbers. The fraction
// is cut off: 999 becomes 699.
int64_t ShownPrice(int64_t price, bool discount) { return discount ? price * 70 / 100 : price; }

// A click on a course switches the buttons off, and a failed reply or a dropped click switches
// them on again. Without a date screen or list nothing happens, and rows without a button are
// skipped.
void EnableCourses(ProcessButton& ui, bool enabled) {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).date.get();
  eng::Object* list = screen != nullptr ? screen->find("scrollview/Cources") : nullptr;
  if (list == nullptr) return;
  for (size_t i = 0; i < list->child_count(); ++i) {
    if (auto* button = list->child(i)->try_find<eng::ui::Button>("Button")) button->set_enabled(enabled);
  }
}

}  // namespace dates

// Opens the date screen for one found girl. Both a click and TickAutoDate come here, the latter
// with a null object.
void ProcessButtonDateCoursePart::click_relation_date(eng::ui::ObjectRef obj, int32_t index) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const playerinfo& player = *game;
  // A date can end with a new girlfriend, so a free slot is needed beforehand: 20 girls in 20
  // slots are refused, 19 are let through.
  if (static_cast<int64_t>(player.inventory_memory.size()) >= player.GetMaxGirlInvenSlot()) {
    return PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED",
                                                                     "PB_TEXT_NOTENOUGHGIRLSLOT", "main");
  }
  // This must be set before the screen changes, because InitDate reads it to know whose panel to
  // fill.
  GirlsStateOf(self).dategirldbindex = index;
  // The switch plays the click.
  PartOf<ProcessButtonSwitchPart>(self).delayChangeUI(obj, UI::date, "");
}

void ProcessButtonDateCoursePart::InitDate() {
  ProcessButton& self = ControllerOf(*this);
  auto& dates = PartOf<ProcessButtonGirlDatePart>(self);
  // The girl has to be loaded before the tab is built: loading sets dategirlgrade, which decides
  // the courses dategrade lists.
  dates.LoaddataGirlData(GirlsStateOf(self).dategirldbindex);
  // The last tab used is opened again. Although it equals the remembered tab, an empty list is
  // still filled, because dategrade returns early only when rows are present.
  dategrade(GirlsStateOf(self).loadLastdategrade, false, true);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).date.get();
  if (screen == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // The two flags after the tab number are serverupdate and firstEnter. With both false, a click
  // on the tab already shown leaves its rows alone.
  click.AddOnClickEvent(screen->find("TabList/Tab (1)"), "dategrade", int32_t{1}, false, false);
  click.AddOnClickEvent(screen->find("TabList/Tab (2)"), "dategrade", int32_t{2}, false, false);
  ui::ShowAt(screen, "TabList/Tab (2)/Cover", false);
  eng::ui::ObjectRef panel(screen->find("OnOff"));
  click.AddOnClickEvent(screen->find("TabList/Tab (3)/2/Label"), "SetActiveObject", panel, true);
  click.AddOnClickEvent(screen->find("OnOff/Close"), "SetActiveObject", panel, false);
  // The panel's switch starts the automatic date.
  click.AddOnClickEvent(screen->find("OnOff/Auto"), "onclickautodate");
  const playerinfo* game = Player();
  const bool guided =
      game != nullptr && game->Data_int[Int::guidemission_curid] == kGuideMissionFirstDate;
  // During the guide mission dragging no longer moves the list, so the courses keep their places.
  if (auto* scroll = screen->find<eng::ui::ScrollView>("scrollview")) scroll->set_drag_moves_content(!guided);
}

// Reloads the girl last loaded, whose index the other overload stores; the closing reactions use
// it to refresh the panel.
void ProcessButtonGirlDatePart::LoaddataGirlData() {
  LoaddataGirlData(GirlsStateOf(ControllerOf(*this)).dategirldbindex);
}

// Fills the panel from the girl's record and leaves behind two values for later calls: her star
// grade for the course list and her index for reloads.
void ProcessButtonGirlDatePart::LoaddataGirlData(int32_t index) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).date.get();
  if (screen == nullptr) return;
  const playerinfo::GirlRecord* girl = FoundGirl(index);
  // A girl who has left the found girls ends here with the panel, the star grade and the stored
  // index unchanged.
  if (girl == nullptr) {
    eng::log_warning("date screen: found girl {} is not in the inventory", index);
    return;
  }
  const auto field = [girl](Rec at) { return std::string((*girl)[at]); };
  const int32_t girlId = net::Int32Or(field(Rec::id));
  GirlPicture(screen, "Girl/Girl/Girl", girlId);
  const int64_t cur = net::Int64Or(field(Rec::somepointcur));
  const int64_t max = net::Int64Or(field(Rec::somepointmax));
  auto* back = screen->find<eng::ui::Sprite>("Tab/GageBack");
  const float width = back != nullptr ? back->width() : 0;
  // A stage without a maximum shows an empty gauge rather than dividing by it.
  const float filled = max > 0 ? width / static_cast<float>(max) * static_cast<float>(cur) : 0;
  ui::SetLabelAt(screen, "Tab/GageBack/Label", fmt::format("{} / {}", field(Rec::somepointcur), field(Rec::somepointmax)));
  for (const char* path : {"Tab/GageBack/CurrentGage", "Tab/GageBack/CurrentGage2"}) {
    if (auto* gauge = screen->find<eng::ui::Sprite>(path)) gauge->set_width(filled);
  }
  if (eng::Object* picture = screen->find("Girl")) {
    eng::Vec3 at = picture->position();
    // The picture follows the end of the gauge. With a width of 400 and 25 of 100 points the
    // filled part is 100, which puts the picture at -178.
    at.x = filled - kGirlOffset;
    picture->set_position(at);
  }
  const int32_t stage = net::Int32Or(field(Rec::somegrade));
  const std::string state = field(Rec::rewardcrystalstate);
  const bool pivots = stage >= 1 && stage <= 3;
  for (int32_t pivot = 1; pivot <= 2; ++pivot) {
    const std::string button = fmt::format("Tab/GageBack/Grid/pivot{}button", pivot);
    ui::ShowAt(screen, button, pivots);
    // Outside stages 1 to 3 the buttons stay hidden and the loop must not go on: for stage 0 the
    // index below would be negative before its cast to an unsigned type.
    if (!pivots) continue;
    // The state text holds two marks per stage, one per pivot: stage 1 uses places 0 and 1, stage
    // 3 places 4 and 5.
    const size_t at = static_cast<size_t>(2 * stage - 3 + pivot);
    // A text too short for this place counts as '0', which shows neither the effect nor the grey
    // tint.
    const char mark = at < state.size() ? state[at] : '0';
    ui::ShowAt(screen, button + "/Effect", mark == '1');
    if (auto* reward = screen->find<eng::ui::Sprite>(button + "/DiaReward/DiaReward")) {
      // Both branches set a colour, so the grey of one girl's reward does not stay on when another
      // girl is loaded.
      reward->set_color(mark == '2' ? eng::ui::Color{135 / 255.f, 135 / 255.f, 135 / 255.f, 1} : eng::ui::Color{});
    }
  }
  static constexpr std::pair<const char*, const char*> kStageTexts[] = {
      {"PB_TEXT_SOME", "PB_TEXT_SOME2COLOR"},
      {"PB_TEXT_SOME2", "PB_TEXT_GIRLFRIENDCOLOR"},
      {"PB_TEXT_SOME3", "PB_TEXT_GIRLFRIENDCOLOR"},
  };
  // The table is indexed only for stages 1 to 3; with other stages both ends of the gauge carry
  // the same text.
  const auto [start, end] = pivots ? kStageTexts[stage - 1] : std::pair{"PB_TEXT_SOME4", "PB_TEXT_SOME4"};
  ui::SetLabelAt(screen, "Tab/GageBack/start/Label", ui::Text(start));
  ui::SetLabelAt(screen, "Tab/GageBack/end/Label", ui::Text(end));
  dategirlgrade = net::Int32Or(GDM::somegirlTemplate(girlId, GirlCol::grade));
  // The record's own index is stored, or the requested one when that field is unreadable, so the
  // next reload finds the same girl.
  GirlsStateOf(self).dategirldbindex = net::Int32Or(field(Rec::index), index);
}

// Changes the course tab. Choosing the tab already shown does nothing while it has rows, unless
// serverupdate asks for a rebuild.
void ProcessButtonDateCoursePart::dategrade(int32_t grade, bool serverupdate, bool firstEnter) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).date.get();
  if (screen == nullptr) return;
  eng::Object* courses = screen->find("scrollview/Cources");
  if (grade == GirlsStateOf(self).loadLastdategrade && !serverupdate && courses != nullptr && courses->child_count() > 0) return;
  // Tab 3 only shows a message. It returns before the borders and the remembered tab change, so
  // the current tab stays selected.
  if (grade == 3) {
    return PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_INVEST", "PB_TEXT_NOTYET",
                                                                     "main");
  }
  // The comparison needs the previous tab, so it has to come before SetDateData overwrites
  // loadLastdategrade.
  if (!firstEnter && grade != GirlsStateOf(self).loadLastdategrade) SoundManager::Instance().Play(SoundType::paper01);
  ui::ShowAt(screen, "TabList/Tab (1)/Border", grade == 1);
  ui::ShowAt(screen, "TabList/Tab (2)/Border", grade == 2);
  auto& dates = PartOf<ProcessButtonGirlDatePart>(self);
  dates.SetDateData(nullptr, dates.dategirlgrade, grade);
}

void ProcessButtonGirlDatePart::SetDateData(eng::ui::ObjectRef /*tran*/, int32_t girlgrade, int32_t grade) {
  ProcessButton& self = ControllerOf(*this);
  GirlsState& girls = GirlsStateOf(self);
  // The tab and its course ids are stored even when no screen is up; only the rows need the list
  // object.
  girls.loadLastdategrade = grade;
  girls.dateids = dates::CoursesOfTab(girlgrade, grade);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).date.get();
  eng::Object* list = screen != nullptr ? screen->find("scrollview/Cources") : nullptr;
  if (list == nullptr) return;
  // Going from the last child to the first keeps the remaining indexes valid even if a destroyed
  // child leaves the list at once.
  for (size_t i = list->child_count(); i-- > 0;) list->child(i)->destroy();
  const bool discount = PartOf<ProcessButtonContentPart>(self).isAdminEventcontent(
      ProcessButtonContentPart::GachaEvent::date_discount);
  const playerinfo* game = Player();
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // The map is walked in position order, so rows are created in the order of dateids, which is how
  // TickAutoDate finds a course's row.
  for (const auto& [position, course] : girls.dateids) {
    eng::Object* item = core.GetPrefabsBase("Date/date_course_items", list, false);
    if (item == nullptr) return;
    // The table is read here with the course id as its row, whereas CoursesOfTab goes by row
    // number, so ids and row numbers have to agree.
    ui::SetSpriteAt(item, "Image", "DatePlace/" + std::string(GDM::dateTemplate(course, Col::profile_src)));
    ui::SetLabelAt(item, "CaseName", GDM::GetDateTemplateTextData(course, static_cast<int32_t>(Col::name)));
    // The discount changes only the label; the click's parameter below carries no price.
    const int64_t price = dates::ShownPrice(net::Int64Or(GDM::dateTemplate(course, Col::pricevalue)), discount);
    ui::ShowAt(item, "hottime", discount);
    ui::SetLabelAt(item, "CostAmount", Util::FormatN0(static_cast<double>(price)));
    ui::SetSpriteAt(item, "CostAmount/Icon",
                    PartOf<ProcessButtonContentPart>(self).rewardtypename(GDM::dateTemplate(course, Col::pricetype)));
    ui::SetLabelAt(item, "GetAmount", std::string(GDM::dateTemplate(course, Col::getpoint)));
    ui::ShowAt(item, "Rule", false);
    ui::ShowAt(item, "ratereward", false);
    const std::optional<Int> counter = dates::CourseCounter(course);
    ui::ShowAt(item, "LimitNumber", counter.has_value());
    // Without a player the limit field is still shown for a counted course, but keeps the prefab's
    // text.
    if (counter && game != nullptr) {
      ui::SetLabelAt(item, "LimitNumber",
                     ui::Text("PB_TEXT_REMAINCOUNT") + std::to_string(game->Data_int[*counter]));
    }
    // The parameter names the girl, the course and the course's title. It is fixed when the row is
    // built, so the rows belong to the girl loaded at that time.
    const std::string param =
        Util::MakeParam(std::to_string(girls.dategirldbindex), std::to_string(course),
                        GDM::GetDateTemplateTextData(course, static_cast<int32_t>(Col::name)));
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item->find("Button"), "onClickDateItem",
                                                         eng::ui::ObjectRef(item->find("PressEffect")), Ask::dategogo,
                                                         param);
  }
  if (auto* grid = list->get<eng::ui::Grid>()) grid->reposition();
}

void ProcessButtonGirlDatePart::onClickDateItem(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype,
                                                std::string param) {
  ProcessButton& self = ControllerOf(*this);
  // The sound plays for the first click and then stays silent until a date reply releases the
  // latch.
  if (!onClickDateItemSoundOnce) {
    SoundManager::Instance().Play(SoundType::SE_prarurung001);
    onClickDateItemSoundOnce = true;
  }
  if (eng::Object* shown = obj.get()) {
    shown->set_active(true);
    Util::PlayParticleOneShot(*shown);
  }
  // The request goes out 0.4 seconds later, leaving the press effect time to show. The type and
  // parameter are captured by value because this call has returned by then, and the buttons are
  // already off when the lambda runs.
  AsBehaviour(self).invoke("onClickDateItem", 0.4f, [&self, asktype, param] {
    // The time is noted before the request; if it is unchanged afterwards, the click was dropped.
    const eng::Micros guard = PartOf<ProcessButtonCorePart>(self).dategogotime;
    PartOf<ProcessButtonConfirmPart>(self).askpopupcheck(nullptr, asktype, param);
    // A click the half-second guard drops gets no reply to bring the buttons back.
    if (PartOf<ProcessButtonCorePart>(self).dategogotime == guard) dates::EnableCourses(self, true);
  });
  // The buttons come back when the reply rebuilds the list.
  dates::EnableCourses(self, false);
}
