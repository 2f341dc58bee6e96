// Guild scouting: the scout popup's lists (past offers, guilds, members, players found by
// name), the transfer-cost slider, the offer through its waiting popup, and the scout letter
// read from the mailbox and answered through its confirmation.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_links.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_guild_scout_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

namespace {

using GDM = GameDataManager;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using ui::Text;

// Cost step behind the up and down buttons. UpdateInitforGuildScout divides by it in whole numbers
// to get the slider fractions, so it must not be zero.
constexpr int64_t kScoutStep = 50;

// Looks the key up first and then fills in the arguments. It does no markup escaping, so player
// and guild names have to go through EscapeMarkup before they are passed in.
std::string Format(std::string_view key, std::vector<std::string> args) { return Util::FormatText(Text(key), args); }

// Gives an owned copy of field i, or an empty string when the entry has fewer fields, so a short
// entry shows blanks instead of reading past the end.
std::string Field(const std::vector<std::string_view>& f, size_t i) {
  return i < f.size() ? std::string(f[i]) : std::string();
}

// Removes children from the last one down; a null grid is left alone. The loop ends because
// destroy lowers child_count at once; with a delayed destroy it would never finish.
void ClearRows(eng::Object* grid) {
  while (grid != nullptr && grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
}

// Runs after the rows are added, so the layout counts them. A null grid, or one without a Grid
// component, is skipped.
void Reposition(eng::Object* grid) {
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

// The portrait of a row: the costume's icon, else the girl sharing the portrait's texture.
std::string Portrait(std::string_view girl, std::string_view costume) {
  // A costume counts only when it parses to a number above zero; then its icon wins and the girl
  // is not looked at.
  if (net::Int32Or(costume) > 0) return std::string(GDM::GirlCostume(net::Int32Or(costume), GDM::GirlCostume_::icon));
  const std::string same = CommonFunction::GetSameTextureGirlID(girl);
  // A shared id that is empty or "0" means there is none: girl 7 then gives Girl7, while a shared
  // id of 3 gives Girl3.
  return "Girl" + (same != "0" && !same.empty() ? same : std::string(girl));
}

// The open scout popup's list, emptied for a new one; null while the popup is closed.
eng::Object* FreshList(ProcessButton& ui, bool withMessage) {
  // A reply can arrive after the player has closed the popup, so the handle is resolved here for
  // each list; callers drop the reply on null.
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).GuildScoutPopUp.get();
  if (popup == nullptr) return nullptr;
  eng::Object* grid = popup->find("GuildScrollView/Grid");
  ClearRows(grid);
  // The history list passes false, as OpenGuildScoutPopUp has already set this same line.
  if (withMessage) ui::SetLabelAt(popup, "Message", Text("PB_TEXT_PLZSELECTESCOUTMEMBER"));
  return grid;
}

// Half the cost, as the offer shows it to its sender and keeps the rest for the receiver.
int64_t HalfCost(int64_t cost) { return static_cast<int64_t>(std::trunc(static_cast<double>(cost) * 0.5)); }

}  // namespace

// Hands out a reference into the live part, not a copy, so writes through it change what the
// popups below use.
ScoutState& ScoutStateOf(ProcessButton& ui) { return PartOf<ProcessButtonGuildScoutPart>(ui); }
const ScoutState& ScoutStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonGuildScoutPart>(ui); }

// Gate for opening the popup, loading guilds, picking a guild and searching. The grade is compared
// as text and only "1" and "2" pass; a missing guild manager leaves it empty, which is refused. It
// is read afresh on each call, so a change of grade takes effect at the next click. The refusal
// message is already shown when this returns false, so callers just return.
bool ProcessButtonGuildScoutPart::CanScout() {
  const GuildManager* guild = GuildManager::instance.get();
  const std::string grade =
      guild != nullptr ? guild->guildsubData[Idx(GuildManager::guildsubdata::mygrade)] : std::string();
  if (grade == "1" || grade == "2") return true;
  PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
      .MessageBox_TextKey(false, "", "PB_TEXT_SCOUT", "SVR_TEXT_0142", "main");
  return false;
}

// Opens the scout popup in place of one already open and asks for the scout list right away. The
// popup appears before the reply, and its rows are added later by the list methods.
void ProcessButtonGuildScoutPart::OpenGuildScoutPopUp() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  if (!CanScout()) return;
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  if (eng::Object* open = screens.GuildScoutPopUp.get()) open->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Guild/GuildSelectPopup");
  if (popup == nullptr) return;
  // The list methods and both offer popups find this popup through the stored handle, to fill it,
  // hide it or bring it back.
  screens.GuildScoutPopUp = popup->handle();
  ui::SetLabelAt(popup, "Message", Text("PB_TEXT_PLZSELECTESCOUTMEMBER"));
  click.AddOnClickEvent(popup->find("Button"), "DestroyGameObject", eng::ui::ObjectRef(popup->handle()), false);
  BackKeyManager::SetBackKeyAction(popup->find("Button"));
  click.AddOnClickEvent(popup->find("SearchBar/btnGuild"), "OnClickLoadGuildList_Scout");
  click.AddOnClickEvent(popup->find("SearchBar/btnSearch"), "OnClickLoadSearchUser_Scout");
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::ScoutList, "", "", false);
}

// Draws the past offers. Entries are split by '*' and their fields by '#': 0 is the name, 1 and 2
// fill the cost and day lines, 4 and 5 are the girl and costume for the portrait. The rows get no
// click handler, so they can only be read.
void ProcessButtonGuildScoutPart::ScoutHistory(std::string list) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* grid = FreshList(self, false);
  if (grid == nullptr) return;
  // None of these rows can be picked, so the members kept from an earlier list are dropped.
  ScoutMemberDict.clear();
  const std::vector<std::string_view> entries = net::SplitView(list, '*');
  for (size_t i = 0; i < entries.size() && grid != nullptr; ++i) {
    // An empty entry, such as a trailing separator may leave, gets no row. The row name uses i, so
    // the numbers can then have gaps.
    if (entries[i].empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(entries[i], '#');
    eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildUserSelect_item", grid, false);
    // Stops adding rows but does not return, so the ones already made are still laid out by
    // Reposition.
    if (row == nullptr) break;
    row->set_name("GuildUserSelect_item" + std::to_string(i));
    ui::SetLabelAt(row, "LabelID", ui::EscapeMarkup(Field(f, 0)));
    ui::SetLabelAt(row, "Power", Format("PB_TEXT_TRANSPERCOSTHISTORY", {Field(f, 1)}));
    if (auto* power = row->find<eng::ui::Label>("Power")) {
      // Set on this row only; ScoutGuildMemberList builds from the same prefab and leaves the
      // label's size as it comes.
      power->set_font_size(17);
      power->set_height(38);
    }
    ui::SetLabelAt(row, "LabelBattle", Format("PB_TEXT_TRANSPERCOSTDAY", {Field(f, 2)}));
    ui::SetSpriteAt(row, "Icon", Portrait(Field(f, 4), Field(f, 5)));
  }
  Reposition(grid);
}

// Only sends the request. The rows on screen stay until a reply is drawn through FreshList, which
// empties the grid.
void ProcessButtonGuildScoutPart::OnClickLoadGuildList_Scout() {
  if (!CanScout()) return;
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::ScoutGuildList, "", "", false);
}

// Draws the guilds to choose from. Field 0 is the id handed to OnClickScoutGuildSelect, 1 the
// guild name, 2 its level, 3 the master's name and 4 the power, which shows as a grouped number.
void ProcessButtonGuildScoutPart::ScoutGuildList(std::string ST) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* grid = FreshList(self, true);
  if (grid == nullptr) return;
  for (std::string_view entry : net::SplitView(ST, '*')) {
    if (entry.empty() || grid == nullptr) continue;
    const std::vector<std::string_view> f = net::SplitView(entry, '#');
    eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildSelect_item", grid, false);
    if (row == nullptr) break;
    ui::SetLabelAt(row, "LabelBattle", ui::EscapeMarkup(Field(f, 1)) + "( LV : " + Field(f, 2) + " )");
    ui::SetLabelAt(row, "MasterName", Format("GM_GUILD_TEMP1", {ui::EscapeMarkup(Field(f, 3))}));
    ui::SetLabelAt(row, "LabelID",
                   Format("GM_FIGHT_POWER", {ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(Field(f, 4)), 0, "N0")}));
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(row, "OnClickScoutGuildSelect", Field(f, 0));
  }
  Reposition(grid);
}

// The middle step between the guild list and the member list: the id bound to the row goes out as
// the request's first argument, after the grade is checked once more.
void ProcessButtonGuildScoutPart::OnClickScoutGuildSelect(std::string guildId) {
  if (!CanScout()) return;
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::ScoutGuildMemberList, std::move(guildId), "", false);
}

// The popup is tested before the grade, so with no popup open nothing happens and no refusal is
// shown. A missing input field is treated like an empty one and asks for text.
void ProcessButtonGuildScoutPart::OnClickLoadSearchUser_Scout() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).GuildScoutPopUp.get();
  if (popup == nullptr || !CanScout()) return;
  auto* input = popup->find<eng::ui::InputField>("SearchBar/searchbarBg");
  const std::string typed = input != nullptr ? input->value() : std::string();
  if (typed.empty()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_NOTICE", "PB_TEXT_CONTENTPLZ1", "main");
    return;
  }
  // A name goes out through the whole cleaning, not the separators alone.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(
      Totalpacket_type::ScoutSearch, ui::CleanUserText(typed, ui::UserTextKind::base), "", false);
}

// Draws the members who can be given an offer and remembers them for the popups that follow. Field
// 0 is the member's id, 1 the name, 2 the girl, 3 the power, 6 the costume and 7 whether the
// member was scouted before. An entry with six fields or fewer has no costume.
void ProcessButtonGuildScoutPart::ScoutGuildMemberList(std::string ST) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* grid = FreshList(self, true);
  if (grid == nullptr) return;
  ScoutMemberDict.clear();
  const std::vector<std::string_view> entries = net::SplitView(ST, '*');
  for (size_t i = 0; i < entries.size() && grid != nullptr; ++i) {
    if (entries[i].empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(entries[i], '#');
    // The whole entry is copied because the views point into ST, which is gone after this call. If
    // an id comes twice, try_emplace keeps the first entry, though both rows are drawn.
    ScoutMemberDict.try_emplace(Field(f, 0), std::string(entries[i]));
    eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildUserSelect_item", grid, false);
    if (row == nullptr) break;
    row->set_name("GuildUserSelect_item" + std::to_string(i));
    ui::SetLabelAt(row, "Power", Text("UI_adventure_WarLV_1"));
    ui::SetLabelAt(row, "LabelID", ui::EscapeMarkup(Field(f, 1)));
    ui::SetLabelAt(row, "LabelBattle", ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(Field(f, 3)), 0, "N0"));
    ui::SetSpriteAt(row, "Icon", Portrait(Field(f, 2), f.size() > 6 ? f[6] : std::string_view()));
    // The click carries the id and the scouted-before flag. An entry without field 7 passes "0",
    // which OpenSetTransperCostPopUp reads as not scouted before.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(row, "OpenSetTransperCostPopUp", Field(f, 0),
                                                         f.size() >= 8 ? Field(f, 7) : std::string("0"));
  }
  Reposition(grid);
}

// Reads field 1 of the entry kept by ScoutGuildMemberList. An id that is not in the dictionary
// gives an empty name, not an error. The name comes back unescaped, so callers escape it before
// showing it.
std::string ProcessButtonGuildScoutPart::ScoutMemberName(const std::string& member) const {
  const auto entry = ScoutMemberDict.find(member);
  return entry == ScoutMemberDict.end() ? std::string() : std::string(net::FieldAt(entry->second, 1, '#'));
}

// First offer popup, where the cost is chosen. It refuses a member already in scoutedInfo, hides
// the list popup, works out the lowest and highest cost and leaves the slider to
// UpdateInitforGuildScout. The member's id travels on in the click of BtnUse.
void ProcessButtonGuildScoutPart::OpenSetTransperCostPopUp(std::string member, std::string scoutedBefore) {
  ProcessButton& self = ControllerOf(*this);
  auto& message = PartOf<ProcessButtonMessagePart>(self);
  if (std::find(scoutedInfo.begin(), scoutedInfo.end(), member) != scoutedInfo.end()) {
    message.MessageBox(false, "", Text("PB_TEXT_SCOUT"),
                       Format("SVR_TEXT_ALREADYSENDSCOUT", {ui::EscapeMarkup(ScoutMemberName(member))}), "main");
    return;
  }
  auto& slot = LinksAboveGuild().UseCountCheck(self);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The slot holds one popup, so the one in it is destroyed before its handle is overwritten
  // below.
  if (eng::Object* open = slot.get()) open->destroy();
  // Hidden, not destroyed, so the list and its rows are still there when the player goes back.
  ui::SetActive(screens.GuildScoutPopUp.get(), false);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Guild/GuildScoutOfferPopUp");
  if (popup == nullptr) return;
  slot = popup->handle();
  ui::SetLabelAt(popup, "TitleText", Text("PB_TEXT_SETTRANSPERCOST"));
  if (auto* back = popup->find<eng::ui::Button>("Back")) {
    // This is a copy, so the changed hover and pressed colours reach the button only through
    // set_colors.
    eng::ui::ButtonColors colors = back->colors();
    colors.hover = colors.pressed = eng::ui::Color{0, 0, 0, 0.9411765f};
    back->set_colors(colors);
  }
  using S = GDM::systemdataTemplate_;
  const auto row = GDM::systemdataid::ScoutCost;
  // A flag other than empty or "0" takes the lowest cost from value3 instead of value1; the
  // highest comes from value2 in both cases.
  const bool before = !scoutedBefore.empty() && scoutedBefore != "0";
  const int64_t lo = net::Int64Or(GDM::systemdataTemplate(row, before ? S::value3 : S::value1));
  int64_t hi = net::Int64Or(GDM::systemdataTemplate(row, S::value2));
  const int64_t crystal = PartOf<ProcessButtonContentPart>(self).userintdata(Slot::crystal);
  // Owning less than the lowest cost leaves no offer to make, so the list popup is shown again
  // before the new popup is destroyed. Owning exactly the lowest is enough.
  if (crystal < lo) {
    ui::SetActive(screens.GuildScoutPopUp.get(), true);
    popup->destroy();
    message.MessageBox_TextKey(false, "", "PB_TEXT_SCOUT", "SVR_TEXT_0011", "main");
    return;
  }
  // The top is limited to what the player owns and then lowered to an even number, so that
  // HalfCost splits it without a remainder. A limit of 5000 with 1235 crystals gives 1235, then
  // 1234, and halves of 617.
  hi = std::min(hi, crystal);
  if (hi % 2 != 0) --hi;
  ui::SetLabelAt(popup, "Limit", Format("PB_TEXT_SCOUTMIN", {std::to_string(lo)}));
  // Kept for OpenGuildScoutMessagePopUp, which needs the lowest cost again to turn the slider's
  // position into a cost.
  scoutLowest = lo;
  UpdateInitforGuildScout("3", std::to_string(hi), std::to_string(lo));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("BtnUse"), "OpenGuildScoutMessagePopUp", member);
}

// Fills the cost popup found in the shared slot and prepares its slider, whose value runs from 0
// to 1. The limits come as text because they go unchanged into the label and the callback; they
// are parsed only for the step sizes. Without an open popup nothing is done.
void ProcessButtonGuildScoutPart::UpdateInitforGuildScout(std::string goodsKind, std::string highest, std::string lowest) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = LinksAboveGuild().UseCountCheck(self).get();
  if (popup == nullptr) return;
  const int32_t goods = GDM::getgoodstypeindex(goodsKind);
  ui::SetSpriteAt(popup, "treasureslot_items", std::string(GDM::goodstype(goods, GDM::goodstype_::icon)));
  ui::SetLabelAt(popup, "treasureslot_items/name", GDM::GetGoodsTypeTextData(goods, Idx(GDM::goodstype_::name)));
  ui::ShowAt(popup, "treasureslot_items/needlevel", false);
  ui::ShowAt(popup, "treasureslot_items/tutorialeffect", false);
  ui::SetLabelAt(popup, "GoodsNumber", lowest + " / " + highest);
  const int64_t hi = net::Int64Or(highest), lo = net::Int64Or(lowest);
  auto* bar = popup->find<eng::ui::ProgressBar>("GageBorder/Gage");
  if (bar == nullptr) return;
  // A step over nothing (a range under one step) moves the slider all the way.
  const int64_t upSteps = hi / kScoutStep, downSteps = (hi - lo) / kScoutStep;
  // The step up is a share of the highest cost, the step down a share of the range. For 200 to
  // 1000, upSteps is 1000 / 50 = 20 and scoutUp 0.05, while downSteps is 800 / 50 = 16 and
  // scoutDown 0.0625.
  scoutUp = upSteps > 0 ? 1.0 / static_cast<double>(upSteps) : 1.0;
  scoutDown = downSteps > 0 ? 1.0 / static_cast<double>(downSteps) : 1.0;
  // Cleared before the steps and the value are set, so that no earlier listener runs while the
  // slider is half prepared.
  bar->on_change().clear();
  // One stop for each cost from 0 to the highest, so 1000 gives 1001. The clamp keeps at least two
  // stops and keeps the cast to int from overflowing.
  bar->set_steps(static_cast<int>(std::clamp<int64_t>(hi + 1, 2, INT32_MAX)));
  bar->set_value(static_cast<float>(upSteps > 0 ? scoutUp : 1.0));
  // Bound after the start value, so the popup opens on "lowest / highest" as set above.
  bar->on_change().replace(eng::ui::callback_entry(bar, [lowest] {
    // The text is captured by copy, as the parameter is gone by the time the slider moves.
    LinksAboveGuild().UpdateLiveUseCountAllforGuildScout(lowest);
  }));
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // Earlier clicks are removed first, so preparing the same popup again does not leave a button
  // with two handlers.
  for (const char* button : {"BtnUP", "BtnDown", "BtnMax", "Back"}) {
    if (auto* b = popup->find<eng::ui::Button>(button)) b->on_click().clear();
  }
  click.AddOnClickEvent(popup->find("BtnUP"), "StepGuildScoutCost", int32_t{1});
  click.AddOnClickEvent(popup->find("BtnDown"), "StepGuildScoutCost", int32_t{-1});
  click.AddOnClickEvent(popup->find("BtnMax"), "StepGuildScoutCost", int32_t{2});
  click.AddOnClickEvent(popup->find("Back"), "StepGuildScoutCost", int32_t{0});
  BackKeyManager::SetBackKeyAction(popup->find("Back"));
}

// One handler for four buttons: 1 steps up, -1 steps down, 2 jumps to the highest cost and 0
// closes the popup and shows the list again. It only moves the slider; the shown cost follows
// through the change callback bound in UpdateInitforGuildScout.
void ProcessButtonGuildScoutPart::StepGuildScoutCost(int32_t direction) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  auto& slot = LinksAboveGuild().UseCountCheck(self);
  eng::Object* popup = slot.get();
  if (popup == nullptr) return;
  if (direction == 0) {
    popup->destroy();
    ui::SetActive(PartOf<ProcessButtonScreensPart>(self).GuildScoutPopUp.get(), true);
    return;
  }
  auto* bar = popup->find<eng::ui::ProgressBar>("GageBorder/Gage");
  if (bar == nullptr) return;
  const double value = direction == 2 ? 1.0 : static_cast<double>(bar->value()) + (direction > 0 ? scoutUp : -scoutDown);
  // Keeps a step near an end on the slider: 0.97 plus a step of 0.05 would be 1.02 and becomes 1.
  bar->set_value(static_cast<float>(std::clamp(value, 0.0, 1.0)));
}

// Second offer popup, where the message is written. The list and cost popups are hidden beneath it
// and stay alive, so Back returns to the slider as it was left.
void ProcessButtonGuildScoutPart::OpenGuildScoutMessagePopUp(std::string member) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& offer = LinksAboveGuild().UseCountCheck(self);
  // The cost is read from the slider, so this needs the cost popup alive; without it transperCost
  // keeps its previous value.
  if (offer.alive()) {
    transperCost = net::Int32Or(
        LinksAboveGuild().GetUseCountAllforGuildScout(self, std::to_string(scoutLowest)));
  }
  if (eng::Object* open = screens.GuildScoutMessagePopUp.get()) open->destroy();
  ui::SetActive(screens.GuildScoutPopUp.get(), false);
  ui::SetActive(offer.get(), false);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Guild/GuildScoutMessagePopUp");
  if (popup == nullptr) return;
  screens.GuildScoutMessagePopUp = popup->handle();
  // ShowScoutInfo builds from the same prefab, so each use has to switch on its own buttons and
  // hide the others.
  ui::ShowAt(popup, "BtnYes", false);
  ui::ShowAt(popup, "BtnNo", false);
  ui::ShowAt(popup, "BtnSend", true);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(popup->find("BtnSend"), "SendGuildScoutMessage", member);
  ui::SetLabelAt(popup, "InPutTitle/Label", Text("PB_TEXT_INPUTSCOUTMESSAGE"));
  ui::SetLabelAt(popup, "InPutText", Text("PB_TEXT_INPUTTEXTTOUCH"));
  if (auto* input = popup->find<eng::ui::InputField>("InPutText")) input->set_character_limit(80);
  const std::string name = ui::EscapeMarkup(ScoutMemberName(member));
  ui::SetLabelAt(popup, "ToID", "To. " + name);
  ui::SetLabelAt(popup, "DiaNumb", "x" + std::to_string(transperCost));
  // The sender sees the full cost above and the receiver's half here: a cost of 300 shows x300 and
  // names 150.
  ui::SetLabelAt(popup, "Label (1)", Format("PB_TEXT_SCOUTRECIVERCOST", {name, std::to_string(HalfCost(transperCost))}));
  // The way back has no handler of its own: one step back along the chain.
  if (auto* back = popup->find<eng::ui::Button>("Back")) {
    // The captured references lead to the stored handles, not to the popups, so the click acts on
    // whatever is open by then; the handles must outlive this button. Only the cost popup is shown
    // again, and the list waits for that popup's own Back.
    back->on_click().replace(eng::ui::callback_entry(&AsBehaviour(self), [&screens, &offer] {
      if (eng::Object* open = screens.GuildScoutMessagePopUp.get()) open->destroy();
      ui::SetActive(offer.get(), true);
    }));
  }
  BackKeyManager::SetBackKeyAction(popup->find("Back"));
}

// Sends the offer after a row of checks. Each refusal shows its message and returns with the
// popups still open; they are closed only once the waiting popup has been given the request.
void ProcessButtonGuildScoutPart::SendGuildScoutMessage(std::string member) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  eng::Object* popup = screens.GuildScoutMessagePopUp.get();
  if (popup == nullptr) return;
  auto* input = popup->find<eng::ui::InputField>("InPutText");
  const std::string typed = input != nullptr ? input->value() : std::string();
  auto& message = PartOf<ProcessButtonMessagePart>(self);
  // The prompt was written to the same object the input field sits on, so finding it as the value
  // means that nothing was typed.
  if (typed.empty() || typed == Text("PB_TEXT_INPUTTEXTTOUCH")) {
    return message.MessageBox_TextKey(false, "", "PB_TEXT_NOTICE", "PB_TEXT_CONTENTPLZ1", "main");
  }
  // The field is emptied before the word check, so a refused message has to be typed again. From
  // here on only the copy in typed is used.
  ui::SetLabelAt(popup, "InPutText", "");
  if (input != nullptr) input->set_value("");
  std::string cleaned;
  if (!ui::CleanAndCheckUserText(typed, ui::UserTextKind::base, cleaned)) {
    return message.MessageBox_TextKey(false, "", "PB_TEXT_CHATTING", "PB_TEXT_UNFITWORD", "main");
  }
  if (member.empty()) return message.MessageBox_TextKey(false, "", "PB_TEXT_SCOUT", "GM_WRONGCALL", "main");
  // The balance is compared again, since crystals may have been spent after the cost was chosen.
  // Owning exactly the cost passes.
  if (PartOf<ProcessButtonContentPart>(self).userintdata(Slot::crystal) < transperCost) {
    return message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHDIA", "main");
  }
  // The request is one text in the order member, message, cost, such as 7,hello,300. The message
  // goes out in its cleaned form, not as typed.
  PartOf<ProcessButtonWaitingPart>(self).waitingpopup(ProcessButtonWaitingPart::eWaitingType::Scout,
                                                      member + "," + cleaned + "," + std::to_string(transperCost));
  popup->destroy();
  if (eng::Object* offer = LinksAboveGuild().UseCountCheck(self).get()) offer->destroy();
  if (eng::Object* scout = screens.GuildScoutPopUp.get()) scout->destroy();
}

// Shows a received scout letter in the same popup and handle slot as the offer, so an open message
// popup is destroyed first. In ST, field 1 is the message, 2 the cost and 3 the sender; fields 0
// and 4 are not shown and only go back with the answer. Missing fields show as blank, or as no
// cost.
void ProcessButtonGuildScoutPart::ShowScoutInfo(std::string ST) {
  ProcessButton& self = ControllerOf(*this);
  const std::vector<std::string> f = net::SplitCopy(ST, '#');
  const std::string sender = f.size() > 3 ? f[3] : std::string();
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* open = screens.GuildScoutMessagePopUp.get()) open->destroy();
  ui::SetActive(screens.GuildScoutPopUp.get(), false);
  ui::SetActive(LinksAboveGuild().UseCountCheck(self).get(), false);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Guild/GuildScoutMessagePopUp");
  if (popup == nullptr) return;
  screens.GuildScoutMessagePopUp = popup->handle();
  ui::SetLabelAt(popup, "ToID", "From. " + ui::EscapeMarkup(sender));
  ui::SetLabelAt(popup, "InPutTitle/Label", Text("PB_TEXT_SCOUTMESSAGE"));
  ui::ShowAt(popup, "Label (1)", true);
  ui::SetLabelAt(popup, "Label (1)", Text("PB_TEXT_ALERTSCOUTYES"));
  ui::ShowAt(popup, "BtnYes", true);
  ui::ShowAt(popup, "BtnNo", true);
  ui::ShowAt(popup, "BtnSend", false);
  const int64_t cost = net::Int64Or(f.size() > 2 ? f[2] : std::string());
  // The receiver's part is what remains after HalfCost: 300 gives 150, and an odd 101 gives 101 -
  // 50 = 51.
  ui::SetLabelAt(popup, "DiaNumb", std::to_string(cost - HalfCost(cost)));
  ui::SetLabelAt(popup, "InPutText", ui::EscapeMarkup(f.size() > 1 ? f[1] : std::string()));
  // The letter can only be read: the input is switched off, and so is the collider that would take
  // the touch.
  if (auto* input = popup->find<eng::ui::InputField>("InPutText")) input->set_enabled(false);
  if (auto* collider = popup->find<eng::ui::BoxCollider>("InPutText")) collider->set_enabled(false);
  // Both answers share one handler name with the offer's send, so they are bound as calls.
  for (const auto& choice : {std::pair{"BtnYes", "1"}, std::pair{"BtnNo", "2"}}) {
    // The answer is copied out of the loop's pair, which is gone when the button is pressed, while
    // the literal it points to remains. ST is captured by copy for the same reason.
    const char* answer = choice.second;
    if (auto* b = popup->find<eng::ui::Button>(choice.first)) {
      b->on_click().replace(eng::ui::callback_entry(&AsBehaviour(self), [&self, answer, ST] {
        PartOf<ProcessButtonGuildScoutPart>(self).SendGuildScoutMessage(answer, ST);
      }));
    }
  }
  // Closing the letter this way sends no answer.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("Back"), "DestroyGameObject",
                                                       eng::ui::ObjectRef(popup->handle()), false);
  BackKeyManager::SetBackKeyAction(popup->find("Back"));
}

// Answers a letter, unlike the one-argument overload, which sends an offer. Nothing is sent
// directly: the answer, "1" for yes or "2" for no, goes to the confirmation popup between fields 0
// and 4 of the letter. The letter 12#hi#300#name#5 answered with yes gives 12,1,5. A missing field
// becomes empty but keeps its comma, so the order holds.
void ProcessButtonGuildScoutPart::SendGuildScoutMessage(std::string answer, std::string letter) {
  const std::vector<std::string_view> f = net::SplitView(letter, '#');
  PartOf<ProcessButtonConfirmPart>(ControllerOf(*this))
      .askpopup(eng::ui::ObjectRef{}, ProcessButtonConfirmPart::eAskType::moveGuildbyScout,
                Field(f, 0) + "," + answer + "," + Field(f, 4), true, 0.2f);
}
