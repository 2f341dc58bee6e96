// The girl state screen: one owned girl at full size with her stats, and its two tabs.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/girls/game_manager_owned_girls_part.h"
#include "game/girls/girl_growth_rules.h"
#include "game/girls/girls_links.h"
#include "game/girls/girls_state.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_panel_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using UI = ProcessButtonCorePart::UI_STATE;
using combat_text::IntOr;
using owned_girls::Girl;


// Classes count from 1 and the array from 0, so class "4" reads kSprites[3], "GradeS". Text that
// is no number becomes 0 and, like anything outside 1 to 6, gets no sprite name.
std::string ClassSprite(std::string_view girlClass) {
  static constexpr const char* kSprites[] = {"GradeC", "GradeB", "GradeA", "GradeS", "GradeSS", "GradeT2"};
  const int32_t c = IntOr(girlClass, 0);
  return c >= 1 && c <= 6 ? kSprites[c - 1] : "";
}

// The memory indexes in the inventory's memory-tab order.
std::vector<int32_t> BrowseOrder() {
  // The order decides which girl the arrows reach and which arrow is hidden, so both arrow
  // handlers and the screen build it the same way. Keys that are not integers are left out, and
  // without a live game part the list is empty.
  std::vector<int32_t> order;
  const GameManagerOwnedGirlsPart* game = LivePart<GameManagerOwnedGirlsPart>();
  if (game == nullptr) return order;
  for (const auto& [key, value] : game->MemoryData) {
    if (const auto index = combat_text::ParseInt(key)) order.push_back(*index);
  }
  return order;
}

}  // namespace

// Builds the screen anew on each call, also when an arrow moves to a neighbour. `girlindex` is the
// key of the owned-girl record, not the girl's template id, which is read from that record further
// down. `isMoveContest` only selects the close handler.
void ProcessButtonGirlStatePart::opengirlstate(int32_t girlindex, bool isMoveContest) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  if (eng::Object* old = screens.girlstateobj.get()) old->destroy();
  screens.girlstateobj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("GirlInfomation/GirlStateUp");
  eng::Object* screen = screens.girlstateobj.get();
  if (screen == nullptr) return;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // Fills the new screen by reading girlstateobj, so it has to come after the handle is stored.
  PartOf<ProcessButtonGirlPanelPart>(ui).updategirlstate(girlindex);
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(UI::none);
  eng::Object* close = screen->find("Close");
  // The screen itself travels with the click, and CloseGirlSkillWindow destroys the object it is
  // given. The contest variant ignores it and changes the whole UI instead.
  click.AddOnClickEvent(close, isMoveContest ? "CloseGirlSkillWindow_Contest" : "CloseGirlSkillWindow",
                        eng::ui::ObjectRef(screen));
  click.AddOnClickEvent(screen->find("SkillTap/GetSkillbook"), "girlstateskillbook", int32_t{1});
  const playerinfo::MemoryRecord* girl = Girl(girlindex);
  // updategirlstate returns early for an index without a record, but this method goes on, so a
  // missing girl must fall back to id 0 here.
  const int32_t id = girl != nullptr ? IntOr((*girl)[F::id], 0) : 0;
  const std::string same = CommonFunction::GetSameTextureGirlID(id);
  // "0" means that no other girl shares the texture. With id 50 and a shared id 20, the costume
  // and special item checks use 20; with "0" they stay on 50.
  const int32_t pictureId = same != "0" ? IntOr(same, id) : id;
  eng::Object* dress = screen->find("GirlProfile/ButtonGrid/BtnDressRoom");
  const bool hasCostume = GDM::CostumeList.contains(pictureId);
  ui::SetActive(dress, hasCostume);
  if (hasCostume) click.AddOnClickEvent(dress, "OpenDressRoomPopup", girlindex);
  eng::Object* special = screen->find("GirlProfile/ButtonGrid/BtnSpecialItem");
  const bool hasSpecial = LinksAboveGirls().ShowsGirlStateButton(ui, pictureId);
  ui::SetActive(special, hasSpecial);
  if (hasSpecial) click.AddOnClickEvent(special, "ShowGirlPrivateItemInven", pictureId);
  if (eng::Object* accessory = screen->try_find("GirlProfile/ButtonGrid/BtnAccessory")) {
    click.AddOnClickEvent(accessory, "OpenGirlAccessoryInven", girlindex);
  }
  // The arrows take their starting point from this shared index, so it must name the girl now on
  // screen.
  GirlsState::girlstateIndex = girlindex;
  const std::vector<int32_t> order = BrowseOrder();
  eng::Object* left = screen->find("GirlProfile/BtnLeft");
  eng::Object* right = screen->find("GirlProfile/BtnRight");
  // An arrow is hidden at its end of the list: with the order 3, 7, 9, girl 3 has no left arrow
  // and girl 9 no right one. Both stay visible when the list is empty or the girl is not in it;
  // testing empty() first keeps front() and back() off an empty vector.
  ui::SetActive(left, order.empty() || order.front() != girlindex);
  ui::SetActive(right, order.empty() || order.back() != girlindex);
  click.AddOnClickEvent(left, "girlProfileLeft");
  click.AddOnClickEvent(right, "girlProfileRight");
  click.AddOnClickEvent(screen->find("BtnTab/BtnFriendly"), "ChangeGirlFriendshipSkillTab", std::string("1"), girlindex);
  click.AddOnClickEvent(screen->find("BtnTab/BtnSkill"), "ChangeGirlFriendshipSkillTab", std::string("2"), girlindex);
  // Each opening starts on the friendship tab, even if the previous screen was left on the skill
  // tab.
  ChangeGirlFriendshipSkillTab("1", girlindex);
  BackKeyManager::SetBackKeyAction(close);
}

// Refreshes the open screen from the player's data without rebuilding it. It needs a positive
// index, an open screen, a player and an owned record; if one is missing, nothing on the screen is
// changed.
void ProcessButtonGirlPanelPart::updategirlstate(int32_t girlindex) {
  GirlsState& state = GirlsStateOf(ControllerOf(*this));
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).girlstateobj.get();
  playerinfo* player = Player();
  if (girlindex < 1 || screen == nullptr || player == nullptr) return;
  const playerinfo::MemoryRecord* girl = Girl(girlindex);
  if (girl == nullptr) {
    eng::log_warning("girl state: no owned girl {}", girlindex);
    return;
  }
  auto& part = PartOf<ProcessButtonGirlStatePart>(ui);
  const PlayerinfoCombat::OwnedGirlStats stats = player->GetOwnedGirlStats(girlindex, true);
  const int32_t id = IntOr((*girl)[F::id], 0);
  const std::string_view grade = GDM::somegirlTemplate(id, G::grade);
  if (auto* picture = screen->find<SetGirlTexture>("GirlProfile/girl")) {
    picture->SetTexture(id, player->GetEquipCostume(girlindex), false);
  }
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/Label", UtilHelpers::GetGirlName(std::to_string(id)));
  std::string friendship((*girl)[F::skillfriendship]);
  const int64_t transcendence = combat_text::ParseLong((*girl)[F::transcendence]).value_or(0);
  // With a transcendence of 200 and a grade maximum of 1000, the label gets " /  1200" after the
  // current friendship. At 0 the friendship stands alone, and no limit is shown.
  if (transcendence > 0) {
    const int64_t cap = transcendence + combat_text::ParseLong(girl_growth::SystemValueByGrade(
                                            GDM::systemdataid::skillfriendshipmax, grade)).value_or(0);
    friendship += " /  " + std::to_string(cap);
  }
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/LV/value", friendship);
  // The limit is already part of the label above, so the separate maximum label is blanked.
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/LV/valuemax", "");
  ui::SetSpriteAt(screen, "GirlProfile/girlinfo/Star", "Star" + std::string(grade));
  const std::string_view girlClass = GDM::somegirlTemplate(id, G::girlClass);
  eng::Object* badge = screen->find("GirlProfile/Grade");
  // Class "0" stands for a girl without a badge: the object is hidden and its sprite left alone.
  ui::SetActive(badge, girlClass != "0");
  if (girlClass != "0") ui::SetSpriteAt(screen, "GirlProfile/Grade", ClassSprite(girlClass));
  // The type marker: markers and stat rows are separate objects, so the rich row stays shown.
  const int32_t type = IntOr(GDM::somegirlTemplate(id, G::type), 0);
  ui::ShowAt(screen, "GirlProfile/girlinfo/Ganzi", type == 1);
  ui::ShowAt(screen, "GirlProfile/girlinfo/WealthMark", type == 2);
  ui::ShowAt(screen, "GirlProfile/girlinfo/Sense", type == 3);
  // Also catches a type cell that does not parse, since it was read as 0. Exactly one of the four
  // markers is therefore shown.
  ui::ShowAt(screen, "GirlProfile/girlinfo/All", type < 1 || type > 3);
  // The cast cuts the fraction off instead of rounding, so 99.9 is shown as 99.
  const auto whole = [](double v) { return std::to_string(static_cast<int64_t>(v)); };
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/Wealth/WealthScore", whole(stats.rich));
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/sense/senseScore", whole(stats.manner));
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/ganji/ganjiScore", whole(stats.sexy));
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/Defense/DefenseScore", std::to_string(stats.defence));
  ui::SetLabelAt(screen, "GirlProfile/girlinfo/Attack/AttackScore", std::to_string(stats.attack));
  const auto& slots = player->Data_int;
  ui::SetLabelAt(screen, "SkillTap/skillexp/Label/point",
                 ProcessButtonHelpersPart::GetOverNumString(slots[Int::skillexp], 0, "N0"));
  ui::SetLabelAt(screen, "SkillTap/MyTicket/Price", ProcessButtonHelpersPart::GetOverNumString(slots[Int::cash], 0, "N0"));
  part.updategirlstateskilltabonoff(girlindex);
  part.lastselectTab = 0;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // Clicks pass true as the last argument, while the calls made from code in this document pass
  // false.
  for (int32_t tab = 1; tab <= 3; ++tab) {
    click.AddOnClickEvent(screen->find("SkillTap/SkillTab" + std::to_string(tab)), "changegirlstatetabindex", tab,
                          girlindex, true);
  }
  part.opengirllevelup(girlindex);
  const bool books = slots[Int::skillbook1] > 0 || slots[Int::skillbook2] > 0 || slots[Int::skillbook3] > 0 ||
                     slots[Int::skillbook4] > 0;
  ui::ShowAt(screen, "SkillTap/GetSkillbook/Dot", books);
  // Refreshing the same girl keeps the skill tab she was on, and another girl starts at tab 1. If
  // girl 7 was shown last on tab 3, a refresh of 7 stays on 3, while girl 8 gets 1. The comparison
  // needs the previous index, so lastgirlstateindex may only be overwritten afterwards.
  part.changegirlstatetabindex(girlindex == state.lastgirlstateindex ? state.girlstatetabindex : 1, girlindex, false);
  state.lastgirlstateindex = girlindex;
}

// Shows a skill tab only if the girl has a skill of that type, and sets the tab's dot if one of
// them can be levelled up.
void ProcessButtonGirlStatePart::updategirlstateskilltabonoff(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).girlstateobj.get();
  const playerinfo::MemoryRecord* girl = Girl(girlindex);
  if (screen == nullptr || girl == nullptr) return;
  // Sized 4 so that tab numbers 1 to 3 index it directly; element 0 is not used.
  std::array<bool, 4> marked{};
  // Skills are separated by '*' and their fields by '_'. In "12_3*0_0" the first piece looks up
  // row 12 and marks the tab of its skilltype, while the second has row "0" and is skipped as an
  // empty place. At most 30 pieces are read.
  const auto pieces = combat_text::Split((*girl)[F::skilldatas], '*');
  for (size_t i = 0; i < pieces.size() && i < 30; ++i) {
    const auto fields = combat_text::Split(pieces[i], '_');
    if (fields.size() < 2 || fields[0] == "0") continue;
    const int32_t tab = IntOr(GDM::girlskilltemplate(IntOr(fields[0], 0), GDM::girlskilltemplate_::skilltype), 0);
    if (tab >= 1 && tab <= 3) marked[static_cast<size_t>(tab)] = true;
  }
  const playerinfo* player = Player();
  for (int32_t tab = 1; tab <= 3; ++tab) {
    const std::string path = "SkillTap/SkillTab" + std::to_string(tab);
    ui::ShowAt(screen, path, marked[static_cast<size_t>(tab)]);
    // The dot is left untouched on a hidden tab, as its parent is not shown anyway.
    if (marked[static_cast<size_t>(tab)] && player != nullptr) {
      ui::ShowAt(screen, path + "/Dot", player->IsPossibleGirlSkillsLevelup(girlindex, tab));
    }
  }
}

// `tab` comes as text: "1" is friendship, "2" is skills, and other values change nothing. Each Off
// object is shown on the tab that is not selected.
void ProcessButtonGirlStatePart::ChangeGirlFriendshipSkillTab(std::string tab, int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).girlstateobj.get();
  if (screen == nullptr || (tab != "1" && tab != "2")) return;
  const bool friendly = tab == "1";
  ui::ShowAt(screen, "BtnTab/BtnFriendly/BtnFriendlyOff", !friendly);
  ui::ShowAt(screen, "BtnTab/BtnSkill/BtnSkillOff", friendly);
  ui::ShowAt(screen, "FriendlyTap", friendly);
  ui::ShowAt(screen, "SkillTap", !friendly);
  // Skill contents are refreshed when their tab comes up, on the sub-tab remembered in the shared
  // state, so moving between the two tabs does not lose it.
  if (!friendly) changegirlstatetabindex(GirlsStateOf(ui).girlstatetabindex, girlindex, false);
}

void ProcessButtonGirlStatePart::CloseGirlSkillWindow(eng::ui::ObjectRef obj) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* target = obj.get();
  // The skill book and food windows belong to the current state screen and close with it. The
  // comparison has to come before the target is destroyed, and a reference to some other object
  // closes that object alone.
  if (target != nullptr && target == screens.girlstateobj.get()) {
    if (eng::Object* books = screens.girlstateskillbookobj.get()) books->destroy();
    if (eng::Object* food = screens.girlstatelevelupobj.get()) food->destroy();
  }
  if (target != nullptr) target->destroy();
  // Hands the back key to the Close button of the property screen, if that screen exists;
  // otherwise the key keeps its action.
  eng::Object* inventory = PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  if (inventory != nullptr) {
    if (eng::Object* close = inventory->try_find("Close")) BackKeyManager::SetBackKeyAction(close);
  }
}

// The reference is ignored because the whole UI changes to the contest, so neither a window nor
// the back key is handled here.
void ProcessButtonGirlStatePart::CloseGirlSkillWindow_Contest(eng::ui::ObjectRef /*obj*/) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonSwitchPart>(ControllerOf(*this)).ChangeUI(UI::Contest, "");
}

void ProcessButtonGirlStatePart::girlProfileLeft() {
  const std::vector<int32_t> order = BrowseOrder();
  // A reference to the shared index, so the assignment before opening changes the state itself.
  int32_t& current = GirlsState::girlstateIndex;
  const auto it = std::find(order.begin(), order.end(), current);
  int32_t target = current;
  // With the order 3, 7, 9, girl 7 leads to 3, and girl 3 stays and is opened again. A girl no
  // longer in the list leads to the last one, 9; an empty list keeps the current index.
  if (it == order.end()) {
    if (!order.empty()) target = order.back();
  } else if (it != order.begin()) {
    target = *std::prev(it);
  }
  current = target;
  opengirlstate(target, false);
}

// Moves one girl on in the browse order. Unlike the left arrow it has no fallback: the last girl,
// or one missing from the list, is simply opened again.
void ProcessButtonGirlStatePart::girlProfileRight() {
  const std::vector<int32_t> order = BrowseOrder();
  int32_t& current = GirlsState::girlstateIndex;
  const auto it = std::find(order.begin(), order.end(), current);
  // Set before opening, as the left arrow does.
  if (it != order.end() && std::next(it) != order.end()) current = *std::next(it);
  opengirlstate(current, false);
}
