// The skill pane of the girl state screen: one row per skill of the chosen tab, the level-ups
// through the confirmation dialogs, the material return popup and the skill-book window.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/util_helpers.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/girls/girl_growth_rules.h"
#include "game/girls/girl_skill_effect_text.h"
#include "game/girls/girls_state.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_panel_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Skill = GDM::girlskilltemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;
using combat_text::IntOr;
using owned_girls::SetOwnSprite;
using owned_girls::Text;



// The list text of a material upgrade type.
std::string_view MaterialListKey(int32_t type) {
  // A type outside this list gives an empty key, and the skill row then leaves its `price/value`
  // label as the prefab has it.
  switch (type) {
    case 62: return "PB_TEXT_SKILLEXP";
    case 89: return "PB_TEXT_DARKSTONE1";
    case 154: return "PB_TEXT_DIMENSIONSTONE1";
    case 155: return "PB_TEXT_CELESTIALSTONE1";
    case 165: return "PB_TEXT_DEVILHEAD1";
    case 166: return "PB_TEXT_RANDOMLEGENDSTONE1";
    case 170: return "PB_TEXT_BLOODSTONE1";
    case 205: return "PB_TEXT_RAMEN1";
    case 281: return "PB_TEXT_UDON1";
    case 413: return "PB_TEXT_REMEMBERSTONE";
    case 479: return "PB_TEXT_ANCIENT1";
    default: return {};
  }
}

// Does nothing for a null object or one without a sprite, so callers can pass the result of a
// lookup straight in.
void Tint(eng::Object* obj, eng::ui::Color color) {
  if (auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr) sprite->set_color(color);
}

// Counts different girl ids rather than inventory entries: entries with ids 5, 5 and 7 in the same
// group give 2. The search through `ids` is linear for each girl of the group.
int32_t DistinctGroupGirls(const playerinfo& p, std::string_view group) {
  std::vector<std::string_view> ids;
  for (const auto& [index, girl] : p.inventory_memory) {
    const std::string_view id = girl[F::id];
    if (GDM::somegirlTemplate(IntOr(id, 0), GDM::somegirlTemplate_::group) != group) continue;
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return static_cast<int32_t>(ids.size());
}

}  // namespace

// Rebuilds the skill rows for one tab of one girl. A call with the tab already in `lastselectTab`
// returns at once, even for another girl, so code that wants a redraw of the same tab has to
// change `lastselectTab` first.
void ProcessButtonGirlStatePart::changegirlstatetabindex(int32_t tab, int32_t girlindex, bool clicked) {
  if (tab == lastselectTab) return;
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  eng::Object* screen = screens.girlstateobj.get();
  playerinfo* game = Player();
  if (screen == nullptr || game == nullptr) return;
  // Only a call with `clicked` set closes the skill-book window; other calls leave it open over
  // the rebuilt rows.
  if (clicked) {
    if (eng::Object* books = screens.girlstateskillbookobj.get()) books->destroy();
  }
  for (int32_t t = 1; t <= 3; ++t) ui::ShowAt(screen, "SkillTap/SkillTab" + std::to_string(t) + "/SkillTab1off", t != tab);
  // Both records of the tab are written before the girl is looked up, so they name the new tab
  // even when `girlindex` is not in the inventory.
  GirlsStateOf(ui).girlstatetabindex = tab;
  lastselectTab = tab;
  const playerinfo& p = *game;
  const auto it = p.inventory_memory.find(girlindex);
  if (it == p.inventory_memory.end()) return;
  const playerinfo::MemoryRecord& girl = it->second;
  const int32_t id = IntOr(girl[F::id], 0);
  const std::string_view grade = GDM::somegirlTemplate(id, GDM::somegirlTemplate_::grade);
  const std::string_view group = GDM::somegirlTemplate(id, GDM::somegirlTemplate_::group);
  // The skillexp cost of a level-up is a base chosen by the girl's grade plus a fixed step per
  // skill level. Both are read once here and combined for each row below; a value that does not
  // parse counts as 0.
  const int64_t expBase =
      combat_text::ParseLong(girl_growth::SystemValueByGrade(GDM::systemdataid::skillbookprice, grade)).value_or(0);
  const int64_t expStep = combat_text::ParseLong(
      GDM::systemdataTemplate(GDM::systemdataid::accskillbookprice, GDM::systemdataTemplate_::value1)).value_or(0);
  eng::Object* gridObj = ui::FindAt(screen, "SkillTap/Scroll/Grid");
  if (gridObj == nullptr) return;
  while (gridObj->child_count() > 0) gridObj->child(0)->destroy();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  // The inventory is scanned only for a group number above 0, and once for the whole tab rather
  // than per row.
  const int32_t groupGirls = IntOr(group, 0) > 0 ? DistinctGroupGirls(p, group) : 0;
  // Pieces are separated by '*' and their fields by '_': "12_3*15_0" is skill 12 at level 3 and
  // skill 15 at level 0.
  const auto pieces = combat_text::Split(girl[F::skilldatas], '*');
  int32_t rowNumber = 0;
  // The limit of 30 counts stored pieces, including those skipped below, not the rows shown.
  for (size_t i = 0; i < pieces.size() && i < 30; ++i) {
    const auto fields = combat_text::Split(pieces[i], '_');
    // A piece without a level field, or with skill id 0, is treated as an empty slot.
    if (fields.size() < 2 || fields[0] == "0") continue;
    const int32_t skill = IntOr(fields[0], 0);
    if (IntOr(GDM::girlskilltemplate(skill, Skill::skilltype), 0) != tab) continue;
    eng::Object* row = core.GetPrefabsBase("GirlInfomation/GirlSkill_item", gridObj, false);
    if (row == nullptr) continue;
    const int32_t level = IntOr(fields[1], 0);
    const int32_t type = IntOr(GDM::girlskilltemplate(skill, Skill::upgradetype), 0);
    girl_growth::SkillRowInput in;
    in.skillLevel = level;
    in.girlLevel = IntOr(girl[F::level], 0);
    in.friendship = IntOr(girl[F::skillfriendship], 0);
    in.cash = p.Data_int[Int::cash];
    in.skillexp = p.Data_int[Int::skillexp];
    // The upgrade type doubles as the index of the player's counter for that material, so it is
    // range-checked before use. Type 0 or a type past the end counts as holding none.
    in.materialHeld = type > 0 && type < Idx(Int::max) ? p.Data_int[static_cast<Int>(type)] : 0;
    in.groupGirls = groupGirls;
    // With a base of 100 and a step of 20, a skill at level 3 needs 100 + 3 x 20 = 160.
    in.skillexpNeed = expBase + static_cast<int64_t>(level) * expStep;
    // LookOfSkillRow decides what is shown, at which price and with which dots and cover. The
    // lines below mostly copy its answer onto the row, so a change of the rules belongs there.
    const girl_growth::SkillRowLook look = girl_growth::LookOfSkillRow(skill, in);
    ui::SetLabelAt(row, "SkillName", Text(GDM::girlskilltemplate(skill, Skill::title_key)));
    ui::SetLabelAt(row, "SkillName/Label", look.levelMax ? "LV : MAX" : "LV : " + std::to_string(level));
    ui::SetSpriteAt(row, "Icon1", std::string(GDM::girlskilltemplate(skill, Skill::icon)));
    ui::SetLabelAt(row, "price/Price", std::to_string(look.price));
    if (const auto effect = girl_growth::SkillEffectTextsAt(skill, level)) {
      ui::SetLabelAt(row, "Current/Value", effect->current);
      ui::SetLabelAt(row, "Next/Value", effect->next);
    }
    const bool maxLook = look.maxButtons;
    // `maxButtons` marks both buttons as MAX, while `maxOneButton` marks only the single level-up
    // and leaves the other one usable in look.
    ui::SetLabelAt(row, "button/Label (1)", maxLook || look.maxOneButton ? "MAX" : Text("PB_TEXT_PROMOTE"));
    ui::SetLabelAt(row, "buttonAll/Label (1)", maxLook ? "MAX" : Text("PB_TEXT_PROMOTEALL"));
    if (maxLook || look.maxOneButton) Tint(row->find("button"), utilcolor::Rgb(70, 63, 58));
    if (maxLook) Tint(row->find("buttonAll"), utilcolor::Rgb(70, 63, 58));
    // The requirement text depends on the upgrade type: 0 asks for girls of the group, 62 for the
    // skillexp worked out above, and a listed material for the skill's condition value. When none
    // applies it stays empty and the label is not written.
    std::string need;
    if (type == 0) {
      if (!girl_growth::GroupLabelKey(group).empty()) {
        // The number shown is the skill level plus 2, so a skill at level 0 asks for 2 girls and
        // one at level 3 asks for 5.
        need = Text(girl_growth::GroupLabelKey(group)) + std::to_string(level + 2) + Text("PB_TEXT_HAVENGIRL");
      }
    } else if (type == 62) {
      need = std::to_string(in.skillexpNeed) + Text("PB_TEXT_SKILLEXP");
    } else if (!MaterialListKey(type).empty()) {
      need = std::string(GDM::girlskilltemplate(skill, Skill::conditionvalue)) + Text(MaterialListKey(type));
    }
    if (!need.empty()) ui::SetLabelAt(row, "price/value", need);
    ui::ShowAt(row, "Next", look.nextShown);
    if (!look.nextKey.empty()) {
      const std::array<std::string, 1> args{look.nextValue};
      ui::SetLabelAt(row, "Next", Util::FormatText(Text(look.nextKey), args));
    }
    ui::ShowAt(row, "price", look.priceShown);
    ui::ShowAt(row, "button", look.buttonsShown);
    ui::ShowAt(row, "buttonAll", look.buttonsShown);
    ui::ShowAt(row, "button/Dot", look.dot);
    ui::ShowAt(row, "buttonAll/Dot", look.dot);
    // Rows of other upgrade types leave `skillreddot` as it is.
    if (type == 0) skillreddot = look.dot;
    ui::ShowAt(row, "cover", look.coverShown);
    if (look.coverShown) {
      std::string cover = Text(look.coverKey);
      // This key's text is a pattern that takes the value inside it; the other keys are followed
      // by the value and the "above" text.
      if (look.coverKey == "PB_TEXT_ANCIENTHAVECOUNT") {
        const std::array<std::string, 1> args{look.coverValue};
        cover = Util::FormatText(cover, args);
      } else {
        cover += look.coverValue + Text("PB_TEXT_ABOVE");
      }
      ui::SetLabelAt(row, "cover/Label", cover);
    }
    // The dialogs get skill, girl index and row number joined by commas, such as "12,4,0". The
    // return button adds the level as a fourth field, "12,4,0,3", which is the form
    // ReturnGirlSkill splits.
    const std::string text = std::to_string(skill) + "," + std::to_string(girlindex) + "," + std::to_string(rowNumber);
    click.AddOnClickEvent(row->find("button"), "askpopupcheck", eng::ui::Arg{}, Ask::girlStateLevelUp, text);
    click.AddOnClickEvent(row->find("buttonAll"), "askpopupcheck", eng::ui::Arg{}, Ask::girlStateLevelUpAll, text);
    eng::Object* ret = row->find("ReturnButton");
    ui::SetActive(ret, look.returnShown);
    click.AddOnClickEvent(ret, "ReturnGirlSkill", text + "," + std::to_string(level));
    // Counted only for rows really created, so the number is the row's place among those built and
    // not the index of its piece in the girl's data.
    ++rowNumber;
  }
  for (int32_t t = 1; t <= 3; ++t) {
    Tint(screen->find("SkillTap/SkillTab" + std::to_string(t)),
         t == tab ? utilcolor::Rgb(255, 255, 0) : utilcolor::Rgb(144, 32, 32));
  }
  // Runs after the loop so that the layout takes in the full set of new rows.
  if (auto* grid = gridObj->get<eng::ui::Grid>()) grid->reposition();
}

// Opens the popup that asks how many levels to return. It stores the row text, the level and the
// amount per level in the part, where OnReturnCountChanged finds them on each later edit.
void ProcessButtonGirlStatePart::ReturnGirlSkill(std::string text) {
  ProcessButton& ui = ControllerOf(*this);
  const auto fields = combat_text::Split(text, ',');
  // The level is read from the fourth field, so a shorter text is logged and dropped before any
  // popup is touched.
  if (fields.size() < 4) {
    eng::log_warning("skill return: a malformed row text {}", text);
    return;
  }
  const int32_t skill = IntOr(fields[0], 0);
  const int32_t level = IntOr(fields[3], 0);
  auto& confirm = PartOf<ProcessButtonConfirmPart>(ui);
  // Below level 1 there is no count to choose, so the popup is skipped and the confirmation opens
  // directly with a count of 1, for example "12,4,0,0#1".
  if (level < 1) {
    confirm.askpopupcheck(eng::ui::ObjectRef{}, Ask::returnGirlSkillMaterial, text + "#1");
    return;
  }
  // An older popup is destroyed before its handle is replaced, so a second click does not leave
  // two on screen.
  if (eng::Object* old = returnPopup.get()) old->destroy();
  returnPopup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Popup/ItemUsePopUp2");
  eng::Object* popup = returnPopup.get();
  if (popup == nullptr) return;
  // These three must be set before BindReturnCountInput at the end hooks up the input, because the
  // change handler works from them.
  returnText = text;
  returnLevel = level;
  returnUnit = IntOr(GDM::girlskilltemplate(skill, Skill::conditionvalue), 0);
  const int32_t goods = girl_growth::SkillMaterialGoods(IntOr(GDM::girlskilltemplate(skill, Skill::upgradetype), 0));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  ui::ShowAt(popup, "ReturnGoodsText", true);
  eng::Object* back = popup->find("Back");
  click.AddOnClickEvent(back, "CloseReturnGirlSkill");
  BackKeyManager::SetBackKeyAction(back);
  // Use starts with a count of 1, in step with the "1" the input label is given below. Later edits
  // replace this action.
  click.AddOnClickEvent(popup->find("BtnUse"), "askpopupcheck", eng::ui::Arg{}, Ask::returnGirlSkillMaterial,
                        text + "#1");
  ui::SetLabelAt(popup, "TitleText", Text("PB_TEXT_SKILLRETURN"));
  ui::SetLabelAt(popup, "Input/Label", Text("PB_TEXT_SKILLRETURNCOUNT"));
  ui::SetLabelAt(popup, "GoodsNumber (1)",
                 Text(GDM::girlskilltemplate(skill, Skill::title_key)) + "  " + Text("PB_TEXT_LEVEL"));
  ui::SetLabelAt(popup, "GoodsNumber", std::to_string(level));
  ui::SetSpriteAt(popup, "treasureslot_items", std::string(GDM::goodstype(goods, GDM::goodstype_::icon)));
  ui::SetLabelAt(popup, "treasureslot_items/name", Text(GDM::goodstype(goods, GDM::goodstype_::name_key)));
  ui::SetLabelAt(popup, "treasureslot_items/needlevel", std::to_string(returnUnit));
  ui::SetLabelAt(popup, "Input/Input/Label", "1");
  // The arguments are fixed while the popup is built. For level 5 and 20 pieces per level they are
  // "5", the row text with "#5" and "20".
  click.AddOnClickEvent(popup->find("BtnMax"), "SetReturnSkillMax", eng::ui::ObjectRef(popup), std::to_string(level),
                        text + "#" + std::to_string(level), std::to_string(returnUnit));
  BindReturnCountInput();
}

// Takes the typed text from the label, lets ReturnCountFromInput turn it into a count with
// `returnLevel` as its limit argument, then writes the count back, updates the amount of material
// and binds Use to the new count.
void ProcessButtonGirlStatePart::OnReturnCountChanged() {
  eng::Object* popup = returnPopup.get();
  if (popup == nullptr) return;
  eng::Object* labelObj = ui::FindAt(popup, "Input/Input/Label");
  auto* label = labelObj != nullptr ? labelObj->get<eng::ui::Label>() : nullptr;
  if (label == nullptr) return;
  const std::optional<int32_t> count = girl_growth::ReturnCountFromInput(label->text(), returnLevel);
  // With no usable count the label is emptied, and OnReturnInputChanged then copies that empty
  // text into the input field.
  if (!count) {
    label->set_text("");
    return;
  }
  label->set_text(std::to_string(*count));
  // The count is widened to 64 bits before the multiplication, so a large product does not
  // overflow. A count of 3 at 20 per level shows 60.
  ui::SetLabelAt(popup, "treasureslot_items/needlevel", std::to_string(static_cast<int64_t>(*count) * returnUnit));
  eng::Object* use = popup->find("BtnUse");
  auto* button = use != nullptr ? use->get<eng::ui::Button>() : nullptr;
  if (*count < 1) {
    // A count of nothing leaves the button without action.
    if (button != nullptr) button->on_click().clear();
    return;
  }
  // The action of the former count has to go first, or Use would still carry it beside the new
  // one.
  if (button != nullptr) button->on_click().clear();
  PartOf<ProcessButtonClickPart>(ControllerOf(*this))
      .AddOnClickEvent(use, "askpopupcheck", eng::ui::Arg{}, Ask::returnGirlSkillMaterial,
                       returnText + "#" + std::to_string(*count));
}

// Fills in the highest count in one step, using the strings bound when the popup was built instead
// of the stored return values.
void ProcessButtonGirlStatePart::SetReturnSkillMax(eng::ui::ObjectRef popupRef, std::string count,
                                                   std::string dialogValue, std::string unit) {
  eng::Object* popup = popupRef.get();
  if (popup == nullptr) return;
  ui::SetLabelAt(popup, "Input/Input/Label", count);
  // A count of "5" and a unit of "20" show 100; text that does not parse makes the total 0.
  const int64_t total = combat_text::ParseLong(count).value_or(0) * combat_text::ParseLong(unit).value_or(0);
  ui::SetLabelAt(popup, "treasureslot_items/needlevel", std::to_string(total));
  // Setting the field can run OnReturnInputChanged, which binds Use by itself. The click list is
  // therefore cleared after this line and bound once more, which leaves a single action.
  if (auto* input = popup->try_find<eng::ui::InputField>("Input/Input")) input->set_value(count);
  eng::Object* use = popup->find("BtnUse");
  if (auto* button = use != nullptr ? use->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  PartOf<ProcessButtonClickPart>(ControllerOf(*this))
      .AddOnClickEvent(use, "askpopupcheck", eng::ui::Arg{}, Ask::returnGirlSkillMaterial, dialogValue);
}

// Lives on the panel part but closes the popup held by the girl state part. The stored return
// values stay and are overwritten when the popup is next opened.
void ProcessButtonGirlPanelPart::CloseReturnGirlSkill() {
  auto& part = PartOf<ProcessButtonGirlStatePart>(ControllerOf(*this));
  if (eng::Object* popup = part.returnPopup.get()) popup->destroy();
}

// Works as a toggle on the stored window handle: an open window is closed and the girl's state
// refreshed, otherwise the window is created and filled. The button's label changes along with it.
void ProcessButtonGirlStatePart::girlstateskillbook(int32_t /*unused*/) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  eng::Object* screen = screens.girlstateobj.get();
  if (eng::Object* books = screens.girlstateskillbookobj.get()) {
    ui::TrySetLabelAt(screen, "Container/GetSkillbook", Text("PB_TEXT_GET"));
    books->destroy();
    PartOf<ProcessButtonGirlPanelPart>(ui).updategirlstate(GirlsStateOf(ui).lastgirlstateindex);
    return;
  }
  ui::TrySetLabelAt(screen, "Container/GetSkillbook", Text("PB_TEXT_BACK"));
  // The handle must be stored before updateskillbook runs, since that method finds the window
  // through it.
  screens.girlstateskillbookobj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("mainUI/SkillBookGet");
  PartOf<ProcessButtonGirlPanelPart>(ui).updateskillbook();
}

// Serves both the first fill and later refreshes of the open window. It returns without changes
// when the window, the player or the grid is missing.
void ProcessButtonGirlPanelPart::updateskillbook() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).girlstateskillbookobj.get();
  playerinfo* game = Player();
  if (window == nullptr || game == nullptr) return;
  eng::Object* gridObj = ui::FindAt(window, "Scroll/Grid");
  if (gridObj == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  // Slots are created only while the grid is empty, so a refresh reuses the four that exist
  // instead of adding more.
  if (gridObj->child_count() == 0) {
    for (int i = 0; i < 4; ++i) {
      if (eng::Object* slot = core.GetPrefabsBase("itemslot_items2", gridObj, true)) {
        slot->set_name("itemslot_items2_" + std::to_string(i));
      }
    }
  }
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  static constexpr Int kBooks[] = {Int::skillbook1, Int::skillbook2, Int::skillbook3, Int::skillbook4};
  // Also bounded by the child count, because a slot whose prefab could not be created is missing
  // from the grid.
  for (int i = 0; i < 4 && static_cast<size_t>(i) < gridObj->child_count(); ++i) {
    eng::Object* slot = gridObj->child(static_cast<size_t>(i));
    // Goods 8 to 11 stand beside skillbook1 to skillbook4: i = 2 gives goods 10 and the count of
    // skillbook3.
    const int32_t goods = 8 + i;
    const int64_t count = game->Data_int[kBooks[i]];
    SetOwnSprite(slot, std::string(GDM::goodstype(goods, GDM::goodstype_::icon)));
    ui::SetLabelAt(slot, "count", std::to_string(count));
    ui::SetLabelAt(slot, "desc", Text(GDM::goodstype(goods, GDM::goodstype_::name_key)));
    auto* button = slot->get<eng::ui::Button>();
    // Cleared on each refresh, before the count is checked, so a book that has run out loses its
    // action and one still held does not gain a second.
    if (button != nullptr) button->on_click().clear();
    // White is set explicitly so that a slot greyed by an earlier refresh gets its normal colour
    // back once books are held again.
    Tint(slot, count < 1 ? utilcolor::Rgb(128, 128, 128) : utilcolor::Rgb(255, 255, 255));
    if (count >= 1) {
      click.AddOnClickEvent(slot, "ClickSkillBook", eng::ui::ObjectRef(slot->find("UseEffectSmall")),
                            std::to_string(goods));
    }
  }
  ui::ShowAt(window, "NoSkillBook", false);
  if (auto* grid = gridObj->get<eng::ui::Grid>()) grid->reposition();
}

// The effect is optional: the request is sent even when the referenced object is gone or has no
// particle player. `goodsKind` is the goods number bound by updateskillbook, "8" to "11", and the
// slot counts are not redrawn here.
void ProcessButtonGirlStatePart::ClickSkillBook(eng::ui::ObjectRef effect, std::string goodsKind) {
  if (eng::Object* e = effect.get()) {
    if (auto* particles = e->get<eng::ui::ParticlePlayer>()) particles->play();
  }
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::usegoods, goodsKind, "1", false);
}
