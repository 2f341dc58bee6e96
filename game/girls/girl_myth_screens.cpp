// The myth girls' screens: the entry popup with its unlock terms, the summon screen with its
// group tabs and girl list, the summon panel and its skill and rule popups.
#include <array>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/girls/girl_screen_kit.h"
#include "game/girls/girls_links.h"
#include "game/girls/girls_state.h"
#include "game/girls/myth_rules.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/girls/process_button_girl_myth_part.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using girl_screens::ClearClicks;
using girl_screens::ClearGrid;
using girl_screens::Reposition;

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using M = GDM::GirlMythGroup_;
using Sub = GDM::GirlMythSubGroup_;
using K = GDM::girlskilltemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using combat_text::IntOr;
using owned_girls::Text;




// Looks up the text of `key` and puts `arg` into its one slot. The array owns the moved string, so
// it stays alive for the whole call.
std::string Formatted(std::string_view key, std::string arg) {
  const std::array<std::string, 1> args{std::move(arg)};
  return Util::FormatText(Text(key), args);
}

// Paints a requirement label green when it is met and red when it is not. A null root or a path
// without a label leaves everything as it is, so callers need not test first.
void Colour(eng::Object* root, std::string_view path, bool good) {
  if (auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr) {
    label->set_color(good ? eng::ui::Color{0, 1, 0, 1} : eng::ui::Color{1, 0, 0, 1});
  }
}

}  // namespace

// Builds the entry popup, whose two pictures are gated by separate tests: the first by the
// player's unlock count, the second by the opening terms of the summon content. A failed test
// still gets a click, one that explains the lock, so neither picture is dead to the touch.
void ProcessButtonMythSummonPart::ChoiceOpenGirlMyth() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // The old popup goes before its reference is overwritten below; afterwards nothing here could
  // reach it to destroy it.
  if (eng::Object* old = screens.MythGirlTileObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::BGM_MythGirlSummon);
  SoundManager::Instance().Play(SoundType::SE_MythGirOpen);
  SoundManager::Instance().Play(SoundType::Voice_MythGirlNPC, 1.5f);
  screens.MythGirlTileObj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("SummonMyth/SummonMythGirlTitle");
  eng::Object* popup = screens.MythGirlTileObj.get();
  const playerinfo* player = Player();
  // The sounds have already started by now, so a missing prefab or player leaves them playing with
  // nothing filled in.
  if (popup == nullptr || player == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* first = popup->find("Texture/Container/type1");
  if (myth::UnlockCount(*player) >= myth::kGroupOneUnlock) {
    click.AddOnClickEvent(first, "OpenGirlMyth", int32_t{1});
  } else {
    // The popup travels with the click so that the handler can rewrite the label inside it.
    click.AddOnClickEvent(first, "MythGroupOneLocked", eng::ui::ObjectRef(popup));
  }
  ui::SetLabelAt(popup, "Label", Text("SVR_TEXT_MYTH_ENTRANCE_INFO"));
  eng::Object* others = popup->find("Texture/Container/type2");
  // The returned text is not shown; it is read just as empty or not. Empty gives the locked
  // message, anything else opens group 2.
  const std::string term = LinksAboveGirls().GetContentsOpenTerms(
      ui, PlayerContentKinds::ContentsOpenTermCategories::MythGirlSummon);
  if (term.empty()) {
    click.AddOnClickEvent(others, "MythOthersLocked");
  } else {
    click.AddOnClickEvent(others, "OpenGirlMyth", int32_t{2});
  }
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  // The back key is tied to the same close button, so both ways out lead to the world map.
  BackKeyManager::SetBackKeyAction(close);
}

// Changes the entry popup's own label to the unlock hint first, then opens the message box. The
// label keeps the hint after the box is gone, until the popup is built again.
void ProcessButtonGirlMythPart::MythGroupOneLocked(eng::ui::ObjectRef popup) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  ui::TrySetLabelAt(popup.get(), "Label", Text("SVR_TEXT_MYTH_ENTRANCE_MYTH"));
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_SUMMONGIRL_TITLE",
                                                             "SVR_TEXT_MYTH_ENTRANCE_MYTH_2", "main");
}

// Needs no popup reference, unlike the lock of the first group, because it writes nothing into the
// entry popup.
void ProcessButtonGirlMythPart::MythOthersLocked() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "SVR_TEXT_0257", "PB_TEXT_MYTH_LIMITSTOP", "main");
}

// Rebuilds the whole summon screen for `group`. The entry popup and the tabs both land here, so a
// tap on a tab destroys the screen that holds it and makes a new one. Group 1 stands alone; any
// other number shows the tabs of all groups except 1.
void ProcessButtonGirlMythPart::OpenGirlMyth(int32_t group) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  if (eng::Object* entry = screens.MythGirlTileObj.get()) entry->destroy();
  if (eng::Object* old = screens.MythGirlObj.get()) old->destroy();
  screens.MythGirlObj = core.GetPrefabs("SummonMyth/SummonMythGirl");
  eng::Object* screen = screens.MythGirlObj.get();
  if (screen == nullptr) return;
  click.AddOnClickEvent(screen->find("Close"), "ChoiceOpenGirlMyth");
  // Stored before the list is filled, so the chosen group is already in the shared girls state
  // when the code below runs.
  GirlsStateOf(ui).iSelectMythGroup = group;
  eng::Object* tabs = screen->find("TabScroll/TabGrid");
  ClearGrid(tabs);
  std::vector<std::pair<int32_t, int32_t>> groups;  // group, its first row
  // Row 0 is passed over, and the first blank type ends the scan even if rows follow it.
  for (int32_t row = 1; row < GDM::GirlMythGroupTemplate.Rows(); ++row) {
    const std::string_view type = GDM::GirlMythGroupTemplate(row, M::type);
    if (type.empty()) break;
    const int32_t t = IntOr(type, 0);
    // Keeps a row when it and the wanted group are on the same side of the split "1 or not 1".
    // With group 2 and types 1, 1, 2, 3, 2 in rows 1 to 5, the tabs become group 2 from row 3 and
    // group 3 from row 4; row 5 repeats a known group and adds nothing.
    if ((group == 1) != (t == 1)) continue;
    bool known = false;
    for (const auto& [g, first] : groups) known = known || g == t;
    if (!known) groups.emplace_back(t, row);
  }
  // Tabs stand in the order their groups first appear in the table, and each takes its title from
  // that first row.
  for (const auto& [g, first] : groups) {
    eng::Object* tab = core.GetPrefabsBase("SummonMyth/SummonMythGirlTab_item", tabs, false);
    if (tab == nullptr) continue;
    ui::SetLabelAt(tab, "TabText", Text(GDM::GirlMythGroupTemplate(first, M::title)));
    click.AddOnClickEvent(tab, "OpenGirlMyth", g);
  }
  Reposition(tabs);
  // Fills the list for the group asked for, which in turn draws the panel of its first girl.
  UpdateSubTypeGirlMyth(group);
}

// Fills the girl list of one group and then selects its first row. It needs the screen made by
// OpenGirlMyth and does nothing without it.
void ProcessButtonGirlMythPart::UpdateSubTypeGirlMyth(int32_t iMainGroup) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).MythGirlObj.get();
  const playerinfo* player = Player();
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  if (screen == nullptr || player == nullptr || game == nullptr) return;
  const std::vector<int32_t> rows = myth::GroupRows(iMainGroup);
  SoundManager::Instance().Play(SoundType::SE_MythGirClick, 2.4f);
  eng::Object* list = screen->find("MakelListScrollView/Grid");
  ClearGrid(list);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (const int32_t row : rows) {
    eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("SummonMyth/SummonMythGirlMakeList_Item", list, false);
    if (item == nullptr) continue;
    const std::string girl(GDM::GirlMythGroupTemplate(row, M::makelink));
    // The cover marks a girl the player already has. Her tile stays clickable, and the panel's
    // summon button answers that case.
    ui::ShowAt(item, "Cover", player->HaveGirl(IntOr(girl, 0)));
    game->SetSpriteAndNameForReactionReward("23", girl, item, item->find("Name"), nullptr, false, UI::none);
    // The click carries the table row, not the girl id, because the panel reads its name, cost and
    // link from that row.
    click.AddOnClickEvent(item, "UpdateTypeGirlMyth", row);
  }
  Reposition(list);
  // A group without rows leaves for the world map. This must come before front(), which is
  // undefined on an empty vector.
  if (rows.empty()) return PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::WorldMap);
  UpdateTypeGirlMyth(rows.front());
}

// Redraws the panel of table row `r`: list marker, portrait, materials, required girls, terms,
// stats and buttons. CheckSummon runs once, and its result feeds the chosen copies, the terms text
// and the summon button, so what the player sees and what the button sends come from the same
// answer.
void ProcessButtonGirlMythPart::UpdateTypeGirlMyth(int32_t r) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).MythGirlObj.get();
  playerinfo* player = Player();
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (screen == nullptr || player == nullptr || game == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);

  // The list marker follows the row's place among the rows of its group.
  const std::string_view type = GDM::GirlMythGroupTemplate(r, M::type);
  // Counts from 1 within the rows of the same type and stops at the row whose index column equals
  // `r`. With types 1, 1, 2, 2 in rows 1 to 4 and each index equal to its row, r = 4 gives place
  // 2, which lights child 1. Without a matching index the count ends on the last row of the type.
  // An unreadable index becomes -1, which matches no table row.
  int32_t place = 0;
  for (int32_t row = 1; row < GDM::GirlMythGroupTemplate.Rows(); ++row) {
    const std::string_view t = GDM::GirlMythGroupTemplate(row, M::type);
    if (t.empty()) break;
    if (t != type) continue;
    ++place;
    if (IntOr(GDM::GirlMythGroupTemplate(row, M::index), -1) == r) break;
  }
  if (eng::Object* list = screen->find("MakelListScrollView/Grid")) {
    // Every tile is written, not just the new one, so the marker of the earlier choice goes out.
    for (size_t i = 0; i < list->child_count(); ++i) ui::TryShowAt(list->child(i), "On", static_cast<int32_t>(i) == place - 1);
  }

  const int32_t girl = IntOr(GDM::GirlMythGroupTemplate(r, M::makelink), 0);
  ui::SetLabelAt(screen, "CharacterName", Text(GDM::GirlMythGroupTemplate(r, M::name_key)));
  if (auto* picture = screen->find<SetGirlTexture>("CharacterBox/Character")) picture->SetTexture(girl, 0, true);

  // Handed to the check and used again for the material colours, so both count goods in the same
  // way.
  const auto held = [&](std::string_view goods) { return PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(goods); };
  const myth::SummonCheck check = myth::CheckSummon(*player, r, held);

  // The rows again, to draw them; the check above decided what they count.
  const std::string_view link = GDM::GirlMythGroupTemplate(r, M::link);
  // Item type "23" is a required girl, and every other type is a material. The two kinds go to
  // separate grids and are drawn by separate loops.
  std::vector<int32_t> girlRows, materialRows;
  // The rows of one link must stand together: the scan stops at the first other link after a
  // match. Blank links neither match nor stop it. Looking for B in A, B, B, blank, B, C takes rows
  // 1, 2 and 4 and ends at row 5; a later B would not be drawn. Unlike the group table's scans,
  // this one starts at row 0.
  for (int32_t row = 0; row < GDM::GirlMythSubGroupTemplate.Rows(); ++row) {
    const std::string_view group = GDM::GirlMythSubGroupTemplate(row, Sub::grouplink);
    if (group.empty()) continue;
    if (group == link) {
      (GDM::GirlMythSubGroupTemplate(row, Sub::ItemType) == "23" ? girlRows : materialRows).push_back(row);
    } else if (!girlRows.empty() || !materialRows.empty()) {
      break;
    }
  }
  eng::Object* materials = screen->find("ItemInventoryScrollView/Grid");
  eng::Object* girls = screen->find("LegendGirlListScrollView/Grid");
  ClearGrid(materials);
  ClearGrid(girls);
  for (const int32_t row : materialRows) {
    eng::Object* item = core.GetPrefabsBase("SummonMyth/SummonMaterial_Item", materials, false);
    if (item == nullptr) continue;
    const std::string goods(GDM::GirlMythSubGroupTemplate(row, Sub::ItemType));
    const std::string need(GDM::GirlMythSubGroupTemplate(row, Sub::ItemVal));
    game->SetSpriteAndNameForReactionReward(goods, need, item->find("IconSummonMaterial"), item->find("SummonMaterialCount"),
                                            nullptr, false, UI::none);
    click.AddOnClickEvent(item, "opengoodsdetailpopup", goods);
    // An amount that cannot be read counts as 0, so any count from 0 up is shown in green.
    Colour(item, "SummonMaterialCount", held(goods) >= combat_text::ParseLong(need).value_or(0));
  }
  // These outlive the loop below because the set effect box has room for one icon, skill and
  // friendship line. The last girl row that supplies a value wins, and without girl rows the box
  // gets empty texts.
  std::string lastIcon, lastSkill, lastFriendship;
  // Takes the copy indexes out of the summon parameter: the piece at 1 between '$' signs, split
  // again at '#'. They are returned as strings of their own, since the parsed text ends with the
  // lambda.
  const std::vector<std::string> chosen = [&] {
    std::vector<std::string> out;
    // Held here: the views of the split point into it.
    const std::string girls = Util::getdataparse(check.param, 1, '$');
    for (auto p : combat_text::Split(girls, '#')) out.emplace_back(p);
    return out;
  }();
  // Position in `chosen`, moved on just for girls the player has, because the list is matched to
  // those rows in order. If the first of three required girls is missing and `chosen` holds 7 and
  // 9, the second row takes copy 7 and the third copy 9.
  size_t owned = 0;
  for (const int32_t row : girlRows) {
    eng::Object* item = core.GetPrefabsBase("SummonMyth/SummonMythGirlList_Item", girls, false);
    if (item == nullptr) continue;
    const std::string required(GDM::GirlMythSubGroupTemplate(row, Sub::ItemVal));
    const int32_t id = IntOr(required, 0);
    // The upgrade type this row asks for, reached through the goods table. Skills of other types
    // are ignored for the row's icon and its level sum.
    const std::string_view kind = GDM::goodstype(IntOr(GDM::GirlMythSubGroupTemplate(row, Sub::SkillLeveUpUseType), 0),
                                                 GDM::goodstype_::linkintdata);
    game->SetSpriteAndNameForReactionReward("23", required, item->find("IconGirl"), nullptr, nullptr, false, UI::none);
    lastFriendship = Formatted("PB_TEXT_MYTH_FRIENDSHIP_INDIVIDUAL", std::string(GDM::GirlMythSubGroupTemplate(row, Sub::LimitFriendShip)));
    std::string icon;
    // Runs for each skill of the wanted type; when a girl has several, the last one gives the icon
    // and title.
    const auto countSkill = [&](int32_t skill) {
      icon = std::string(GDM::girlskilltemplate(skill, K::icon));
      lastIcon = icon;
      lastSkill = Formatted("PB_TEXT_MYTH_SKILL_INDIVIDUAL", Text(GDM::girlskilltemplate(skill, K::title_key)));
    };
    // Without the girl there is no copy to read, so her template supplies the skill icon while the
    // level shows 0 and the cover goes on. `continue` leaves `owned` untouched, which keeps the
    // later rows in step with their copies.
    if (!player->HaveGirl(id)) {
      for (int32_t n = 0; n < 30; ++n) {
        // Walks 30 columns by adding to the enum value, so the skill columns must stay consecutive
        // from skill1. An inserted or moved column would be read as a skill id.
        const std::string_view skill = GDM::somegirlTemplate(id, static_cast<G>(static_cast<int32_t>(G::skill1) + n));
        if (!skill.empty() && GDM::girlskilltemplate(IntOr(skill, 0), K::upgradetype) == kind) countSkill(IntOr(skill, 0));
      }
      if (!icon.empty()) ui::SetSpriteAt(item, "LegendStone", icon);
      ui::SetLabelAt(item, "SkillLevelText", "0");
      ui::SetLabelAt(item, "Enhance", "");
      ui::ShowAt(item, "Cover", true);
      ui::ShowAt(item, "Equip", false);
      continue;
    }
    // The copy the check chose: the one whose index stands in the summon parameter.
    const int32_t index = owned < chosen.size() ? IntOr(chosen[owned], 0) : 0;
    // Moved on before the null test below, so a copy that cannot be found does not shift the rows
    // after it.
    ++owned;
    const playerinfo::MemoryRecord* copy = owned_girls::Girl(index);
    if (copy == nullptr) continue;
    using F = playerinfo::ST_Inventory_memory;
    // Adds the levels of the copy's skills of the wanted type. The field holds id_level pieces
    // joined by '*': with "12_3*15_4*0_0" and both 12 and 15 of that type the sum is 7, and if 15
    // is of another type it is 3. Id 0 and pieces without a level are skipped.
    int64_t sum = 0;
    combat_text::ForEachPiece((*copy)[F::skilldatas], '*', [&](std::string_view piece, int) {
      const auto parts = combat_text::Split(piece, '_');
      if (parts.size() < 2 || parts[0] == "0" || GDM::girlskilltemplate(IntOr(parts[0], 0), K::upgradetype) != kind) return;
      sum += IntOr(parts[1], 0);
      countSkill(IntOr(parts[0], 0));
    });
    const int64_t friendship = IntOr((*copy)[F::skillfriendship], 0);
    const int64_t level = IntOr((*copy)[F::level], 0);
    const bool locked = IntOr((*copy)[F::Lock], 0) >= 1;
    ui::SetLabelAt(item, "FriendlyText", std::to_string(friendship));
    if (!icon.empty()) ui::SetSpriteAt(item, "LegendStone", icon);
    ui::SetLabelAt(item, "SkillLevelText", std::to_string(sum));
    // A girl whose legendary column is "1" shows no enhancement level; others show it with a plus
    // sign, such as "+5".
    ui::SetLabelAt(item, "Enhance", GDM::somegirlTemplate(id, G::legendary) == "1" ? "" : "+" + std::to_string(level));
    // For a girl the player has, the cover means that the chosen copy is locked, not that she is
    // missing; the text set further down says so.
    ui::ShowAt(item, "Cover", locked);
    // The three colours compare this copy with the limits of its own row, and a blank limit counts
    // as 0. They are display only: the summon button goes by the check's result.
    Colour(item, "SkillLevelText", sum >= IntOr(GDM::GirlMythSubGroupTemplate(row, Sub::LimitSkillPoint), 0));
    Colour(item, "FriendlyText", friendship >= IntOr(GDM::GirlMythSubGroupTemplate(row, Sub::LimitFriendShip), 0));
    Colour(item, "Enhance", level >= IntOr(GDM::GirlMythSubGroupTemplate(row, Sub::GirlEnchant), 0));
    if (locked) {
      // Plain text replaces the template's key.
      ui::SetLabelAt(item, "Cover/CoverText", Text("SVR_TEXT_LOCKGIRLENTER"));
    }
  }
  Reposition(materials);
  Reposition(girls);

  // One line for each shortfall, its text key ending in the kind's number. Kinds 1 and 3 with
  // counts 2 and 5 give PB_TEXT_MYTH_LIMIT_1 filled with 2, a line break, then
  // PB_TEXT_MYTH_LIMIT_3 filled with 5. A new kind therefore needs a text of its own number.
  std::string shortfall;
  for (const auto& [kind, count] : check.shortfalls) {
    shortfall += (shortfall.empty() ? "" : "\n") + Formatted("PB_TEXT_MYTH_LIMIT_" + std::to_string(kind), std::to_string(count));
  }
  const bool met = check.shortfalls.empty();
  ui::SetLabelAt(screen, "TermsText", met ? Text("PB_TEXT_MYTH_LIMIT_OK") : shortfall);
  Colour(screen, "TermsText", met);
  ui::SetSpriteAt(screen, "SetEffectBG/LegendStone", lastIcon);
  ui::SetLabelAt(screen, "SetEffectBG/Label", lastSkill);
  ui::SetLabelAt(screen, "SetEffectBG/Label (2)", lastFriendship);
  const std::pair<const char*, G> stats[] = {{"Ability/Before/BasicWealthText", G::rich}, {"Ability/After/HighWealthText", G::rich},
                                             {"Ability/Before/BasicSenseText", G::manner}, {"Ability/After/HighSenseText", G::manner},
                                             {"Ability/Before/BasicGanziText", G::sexy}, {"Ability/After/HighGanziText", G::sexy}};
  for (const auto& [path, column] : stats) ui::SetLabelAt(screen, path, std::string(GDM::somegirlTemplate(girl, column)));

  eng::Object* summon = screen->find("BtnSummon");
  // The button outlives the redraw, so the click of the row shown before must go first; otherwise
  // one press could still act for that row.
  ClearClicks(summon);
  // Ownership is tested first, so a player who has the girl gets that message whether or not the
  // terms are met.
  if (player->HaveGirl(girl)) {
    click.AddOnClickEvent(summon, "MythGirlOwned");
  } else if (!check.Met()) {
    click.AddOnClickEvent(summon, "MythGirlFailed");
  } else {
    // Passes on the check's own parameter, the same one that named the copies drawn above, so the
    // confirmation concerns exactly the girls on display.
    click.AddOnClickEvent(summon, "askpopupcheck", eng::ui::ObjectRef(summon), ProcessButtonConfirmPart::eAskType::SummonMythGirl,
                          check.param);
  }
  eng::Object* skills = screen->find("Ability/BtnShowSkill");
  ClearClicks(skills);
  // The id goes as text because OpenSkillDetail takes a string.
  click.AddOnClickEvent(skills, "OpenSkillDetail", std::to_string(girl));
  eng::Object* rules = screen->find("Question");
  ClearClicks(rules);
  click.AddOnClickEvent(rules, "OpenMythRull");
}

// Answers the summon button when the player already has the girl of the panel; no request is sent.
void ProcessButtonGirlMythPart::MythGirlOwned() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_SUMMONGIRL_TITLE", "SVR_TEXT_0044", "main");
}

// Answers the summon button when the check is not met. The message is general, as the panel's
// terms text already lists what is short.
void ProcessButtonGirlMythPart::MythGirlFailed() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_SUMMONGIRL_TITLE", "PB_TEXT_GIRLMYTH_FAILED",
                                                             "main");
}

// Lists the skills of a myth girl from her template, so it works for girls the player does not
// have. The popup shares its slot with the rule popup: opening one destroys the other, and both
// are closed by CloseMythPopup.
void ProcessButtonGirlMythPart::OpenSkillDetail(std::string girlID) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  if (eng::Object* old = screens.TempPopupObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  screens.TempPopupObj = core.GetPrefabs("SummonMyth/SummonMythGirlSkillPopUp");
  eng::Object* popup = screens.TempPopupObj.get();
  if (popup == nullptr) return;
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(popup->find("Close"), "CloseMythPopup");
  const int32_t id = IntOr(girlID, 0);
  ui::SetLabelAt(popup, "CharacterName", Util::GetGirlName(girlID));
  if (auto* picture = popup->find<SetGirlTexture>("Character")) picture->SetTexture(id, 0, true);
  eng::Object* grid = popup->find("SkillScrollView/Grid");
  ClearGrid(grid);
  for (int32_t n = 0; n < 30; ++n) {
    const std::string_view cell = GDM::somegirlTemplate(id, static_cast<G>(static_cast<int32_t>(G::skill1) + n));
    // A blank or "0" column is passed over and does not end the list, so gaps between skills are
    // allowed.
    if (cell.empty() || cell == "0") continue;
    const int32_t skill = IntOr(cell, 0);
    eng::Object* item = core.GetPrefabsBase("SummonMyth/SummonMythGirlSkill_Item", grid, false);
    if (item == nullptr) continue;
    ui::SetLabelAt(item, "SkillName", Text(GDM::girlskilltemplate(skill, K::title_key)) + " LV : ");
    // A passive skill is shown at level 0 and any other at level 1.
    ui::SetLabelAt(item, "SkillName/Label", GDM::girlskilltemplate(skill, K::ispassive) == "1" ? "0" : "1");
    const std::string value = ProcessButtonGirlDetailPart::GirlDetailSkillValue(skill);
    // Without a value the label keeps the text that the prefab came with.
    if (!value.empty()) ui::SetLabelAt(item, "Current/Value", value);
    ui::SetSpriteAt(item, "Icon1", std::string(GDM::girlskilltemplate(skill, K::icon)));
  }
  Reposition(grid);
}

// Opens the rules in the shared popup slot, after removing whatever popup stood there.
void ProcessButtonGirlMythPart::OpenMythRull() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* old = screens.TempPopupObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  screens.TempPopupObj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("SummonMyth/SummonMythRule");
  if (eng::Object* popup = screens.TempPopupObj.get()) {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(popup->find("Back"), "CloseMythPopup");
  }
}

// Type "1" picks the friendship text and any other type the skill text. The array order fixes
// which slot each number fills: base, rat, total. The second parameter is unused but keeps its
// place, so the arguments after it still line up.
void ProcessButtonGirlMythPart::OpenMythGirlInfoDesc(std::string stdType, std::string /*stdMainIndex*/, std::string strBase,
                                                     std::string strRat, std::string strTotal) {
  const std::array<std::string, 3> args{std::move(strBase), std::move(strRat), std::move(strTotal)};
  const std::string text =
      Util::FormatText(Text(stdType == "1" ? "PB_TEXT_GIRLMYTH_FRIEND_DESC" : "PB_TEXT_GIRLMYTH_SKILL_DESC"), args);
  PartOf<ProcessButtonMessagePart>(*this).MessageBox(false, "", Text("PB_TEXT_GIRLMYTH_FRIEND_TITLE"), text, "main");
}

// Closes whichever popup holds the shared slot, skills or rules. The summon screen beneath has its
// own reference and stays open.
void ProcessButtonGirlMythPart::CloseMythPopup() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).TempPopupObj.get()) popup->destroy();
}
