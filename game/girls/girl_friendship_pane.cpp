// The friendship tab of the girl state screen: enchantment with the four friendship items,
// the stat food window, and transcendence with friendly stones.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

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
#include "game/client/util_helpers.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/girls/girl_growth_rules.h"
#include "game/girls/girls_links.h"
#include "game/girls/girls_state.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_level_up_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/seams.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using UI = ProcessButtonCorePart::UI_STATE;
using combat_text::IntOr;
using owned_girls::Girl;
using owned_girls::SetOwnSprite;
using owned_girls::Text;



// A rate with at most one decimal, without a trailing ".0" ("{0:0.#}").
std::string RateText(double rate) {
  // Rounding comes before formatting so that halves go away from zero: 0.25 becomes 0.3, where the
  // format alone would give 0.2.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", std::round(rate * 10) / 10);
  std::string text(buffer);
  // Drops an empty decimal, so 5.0 prints as "5" while 12.3 stays as it is.
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  // A tiny negative rate such as -0.04 rounds to "-0.0" and is cut to "-0". The sign is removed
  // here.
  return text == "-0" ? "0" : text;
}


// The goods rows whose goods id lies in [from, to], in table order.
std::vector<int32_t> GoodsRows(int32_t from, int32_t to) {
  // Returns table row numbers, not goods ids. Row 0 is never included, which is what lets 0 stand
  // for "nothing chosen" in girllevelupchoiceid and foodChoiceId. An unreadable id becomes -1 and
  // falls outside the ranges used here.
  std::vector<int32_t> rows;
  for (int32_t row = 1; row < GDM::goodstype.Rows(); ++row) {
    const int32_t id = IntOr(GDM::goodstype(row, Goods::goodsid), -1);
    if (id >= from && id <= to) rows.push_back(row);
  }
  return rows;
}

// The amount is not stored with the goods. The row's linkintdata names the slot in the player's
// integer data where it is counted.
int64_t Held(int32_t goodsRow) {
  const playerinfo* p = Player();
  const int32_t slot = IntOr(GDM::goodstype(goodsRow, Goods::linkintdata), -1);
  // The slot comes from table text, so it is checked before it indexes Data_int. Goods without a
  // valid slot count as none held.
  if (p == nullptr || slot < 0 || slot >= Idx(Int::max)) return 0;
  return p->Data_int[static_cast<Int>(slot)];
}

std::string TypeOf(const playerinfo::MemoryRecord& girl) {
  return std::string(GDM::somegirlTemplate(IntOr(girl[F::id], 0), GDM::somegirlTemplate_::type));
}

// Rows of a goods list under `gridObj`, spawned once and refilled; clicks go to `clickName`.
void FillGoodsList(ProcessButton& ui, eng::Object* gridObj, const std::vector<int32_t>& rows, int32_t chosen,
                   const char* clickName) {
  if (gridObj == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  while (gridObj->child_count() > rows.size()) gridObj->child(gridObj->child_count() - 1)->destroy();
  // Creates rows until there is one for each entry. A prefab that fails to load ends the whole
  // fill, since the child count would never grow and the loop would not finish.
  while (gridObj->child_count() < rows.size()) {
    if (core.GetPrefabsBase("treasureslot2_items", gridObj, true) == nullptr) return;
  }
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (size_t i = 0; i < rows.size(); ++i) {
    eng::Object* row = gridObj->child(i);
    SetOwnSprite(row, std::string(GDM::goodstype(rows[i], Goods::icon)));
    ui::SetLabelAt(row, "needlevel", std::to_string(Held(rows[i])));
    ui::SetLabelAt(row, "name", Text(GDM::goodstype(rows[i], Goods::name_key)));
    // The choice is compared by list position, so passing -1 marks no row.
    ui::ShowAt(row, "UseEffect", static_cast<int32_t>(i) == chosen);
    ui::ShowAt(row, "tutorialeffect", false);
    // The click carries the position in the list, not the goods row. The handler must translate it
    // through the same vector that was passed in here, so that vector has to be kept in the part.
    click.AddOnClickEvent(row, clickName, eng::ui::ObjectRef(row), static_cast<int32_t>(i));
  }
  if (auto* grid = gridObj->get<eng::ui::Grid>()) grid->reposition();
}

// A missing root, path or particle component is ignored, so an effect absent from a prefab never
// blocks the action behind the button.
void PlayParticles(eng::Object* root, std::string_view path) {
  eng::Object* obj = root != nullptr ? root->try_find(path) : nullptr;
  if (auto* particles = obj != nullptr ? obj->get<eng::ui::ParticlePlayer>() : nullptr) particles->play();
}

// The enchant popup and the transcendence popup both keep their slider at this path, which lets
// them share the step buttons and the count code.
eng::ui::ProgressBar* Slider(eng::Object* popup) {
  eng::Object* obj = popup != nullptr ? popup->find("GageBorder/Gage") : nullptr;
  return obj != nullptr ? obj->get<eng::ui::ProgressBar>() : nullptr;
}

// The slider's position as a whole step, 0 .. steps - 1.
int64_t SliderStep(const eng::ui::ProgressBar& bar) {
  // A bar with n steps has n - 1 intervals: 11 steps at value 0.5 give step 5. The lower bound of
  // 1 keeps the factor positive for a bar with fewer than two steps.
  const int last = std::max(bar.steps() - 1, 1);
  return std::lround(bar.value() * static_cast<float>(last));
}

}  // namespace

// Prepares the friendship tab for one girl. Every button is bound with her index, so the method
// must run again when another girl is shown. Updategirllevelup then fills in the content.
void ProcessButtonGirlStatePart::opengirllevelup(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).girlstateobj.get();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  girlFriendShipChoiceIndex = 0;
  // Clearing the flag makes the first refresh leave the stored choice alone. It is meant to be set
  // only for a refresh that follows an enchantment.
  GirlsStateOf(ui).ChangeGirlFriendShip = false;
  if (screen == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // Most of these handlers take the girl index as text and pass it on in their requests unchanged.
  // "OpenGirlStatFood" is bound with the number instead.
  const std::string index = std::to_string(girlindex);
  click.AddOnClickEvent(screen->find("FriendlyTap/Button"), "ClickGirlStateItemFriendship", index);
  click.AddOnClickEvent(screen->find("FriendlyTap/Inchant5"), "ClickGirlStateItemFriendship5", index);
  click.AddOnClickEvent(screen->find("FriendlyTap/InchantAll"), "ClickGirlStateItemFriendshipAll", index);
  click.AddOnClickEvent(screen->find("FriendlyTap/InchantInfo/Sprite"), "OpenInchantInfo", true);
  click.AddOnClickEvent(screen->find("FriendlyTap/InchantInfo/OnOff/Sprite"), "OpenInchantInfo", false);
  click.AddOnClickEvent(screen->find("FriendlyTap/ButtonBreak"), "ClickTranscendenceAll", index);
  click.AddOnClickEvent(screen->find("FriendlyTap/BtnEatFood"), "OpenGirlStatFood", girlindex);
  PartOf<ProcessButtonGirlLevelUpPart>(ui).Updategirllevelup(girlindex);
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(UI::none);
}

// Refreshes the whole tab: the item list, the rates, the price and the money, and then the
// player's derived stats. It runs both after an enchantment and after a mere tap on an item, so it
// must not assume that anything in the record has changed.
void ProcessButtonGirlLevelUpPart::Updategirllevelup(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).girlstateobj.get();
  const playerinfo::MemoryRecord* girl = Girl(girlindex);
  playerinfo* player = Player();
  if (screen == nullptr || girl == nullptr || player == nullptr) return;
  auto& part = PartOf<ProcessButtonGirlStatePart>(ui);
  // Remembered so that ClickGirlFriendShipItem, which only receives a list position, can refresh
  // the tab for the same girl.
  part.girlFriendShipChoiceIndex = girlindex;
  // The four friendship items have goods ids 29 to 32. Their table rows are kept so that a tapped
  // position can be turned back into a row.
  part.girlFriendShipItem = GoodsRows(29, 32);
  const auto count = static_cast<int32_t>(part.girlFriendShipItem.size());
  if (GirlsStateOf(ControllerOf(*this)).ChangeGirlFriendShip) {
    // After an enchantment the same list position stays chosen.
    GirlsStateOf(ControllerOf(*this)).ChangeGirlFriendShip = false;
    // Reset first, so that an empty list ends with nothing chosen instead of keeping an old row.
    part.girllevelupchoiceid = 0;
    // The inner max keeps the upper bound from dropping below 0 when the list is empty. With two
    // rows, a remembered position of 3 becomes 1.
    part.lastChoiceIndex = std::clamp(part.lastChoiceIndex, 0, std::max(count - 1, 0));
    if (count > 0) part.girllevelupchoiceid = part.girlFriendShipItem[static_cast<size_t>(part.lastChoiceIndex)];
  }
  FillGoodsList(ui, ui::FindAt(screen, "FriendlyTap/Scroll/Grid"), part.girlFriendShipItem,
                part.girllevelupchoiceid != 0 ? part.lastChoiceIndex : -1, "ClickGirlFriendShipItem");
  const int32_t id = IntOr((*girl)[F::id], 0);
  const std::string_view grade = GDM::somegirlTemplate(id, GDM::somegirlTemplate_::grade);
  const int32_t friendship = IntOr((*girl)[F::skillfriendship], 0);
  const int64_t money = player->Data_int[Int::money];
  girl_growth::EnchantRate rate;
  const bool chosen = part.girllevelupchoiceid != 0;
  // Without a chosen item the rate keeps its default values, and those are what the percent and
  // price labels show.
  if (chosen) {
    rate = girl_growth::EnchantRateFor(grade, friendship,
                                       IntOr(GDM::goodstype(part.girllevelupchoiceid, Goods::goodsid), 0));
  }
  if (auto* sprite = screen->find<eng::ui::Sprite>("FriendlyTap/Button/BackSprite")) {
    sprite->set_color(chosen ? utilcolor::Rgb(255, 0, 0) : utilcolor::Rgb(101, 101, 101));
  }
  ui::SetLabelAt(screen, "FriendlyTap/InchantPercent", RateText(rate.rate) + "%");
  // This is the rate stored in the girl's record, shown as it is. The label above it holds the
  // rate computed for the chosen item.
  ui::SetLabelAt(screen, "FriendlyTap/InchantPercent2", std::string((*girl)[F::friendshiprate]) + "%");
  ui::SetLabelAt(screen, "FriendlyTap/GoodsPrice/Price", std::to_string(rate.price));
  std::string mine = ProcessButtonHelpersPart::GetOverNumString(money, 0, "N0");
  // The color tags turn the amount red when the money does not cover the price. This is display
  // only: EnchantPrecheck looks at the chosen item and the amount held, not at money.
  if (chosen && money < rate.price) mine = "[FF0000]" + mine + "[-]";
  ui::SetLabelAt(screen, "FriendlyTap/GoodsPrice/MyPrice", mine);
  // Friendship feeds into group, skill and picnic effects, so these are recalculated on each
  // refresh. Otherwise other screens could go on using values from before the enchantment.
  player->groupstatup.calculatedata(false);
  player->girlSkillEffectUp.calculatedata(false);
  player->initPicnicSkillEffect(true, 0);
}

void ProcessButtonGirlStatePart::ClickGirlFriendShipItem(eng::ui::ObjectRef row, int32_t position) {
  // Positions come from click bindings made when the list was filled, so one that no longer fits
  // the current list is ignored.
  if (position < 0 || position >= static_cast<int32_t>(girlFriendShipItem.size())) return;
  lastChoiceIndex = position;
  // Two forms of the choice are stored: the position, which survives a rebuilt list, and the goods
  // row, which is used for prices and requests.
  girllevelupchoiceid = girlFriendShipItem[static_cast<size_t>(position)];
  SoundManager::Instance().Play(SoundType::SE_SelectEnchantItem);
  ProcessButton& ui = ControllerOf(*this);
  PlayParticles(row.get(), "UseEffect");
  PartOf<ProcessButtonGirlLevelUpPart>(ui).Updategirllevelup(girlFriendShipChoiceIndex);
  friendShipTutorialClickCount = 1;
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(UI::none);
}

namespace {

// The checks of the three enchant buttons; true when the request may go.
bool EnchantPrecheck(ProcessButton& ui, const ProcessButtonGirlStatePart& part, girl_growth::EnchantKind kind,
                     std::string_view button) {
  using girl_growth::EnchantCheck;
  // Sound and press effect come before the checks, so the button responds even when the request is
  // then refused.
  SoundManager::Instance().Play(SoundType::Buttion02);
  PlayParticles(PartOf<ProcessButtonScreensPart>(ui).girlstateobj.get(), std::string(button) + "/PressEffect");
  const bool chosen = part.girllevelupchoiceid != 0;
  // The amount is only looked up for a real choice, since 0 is not a goods row. CheckEnchant
  // compares it with what the kind of enchantment needs.
  const EnchantCheck check = girl_growth::CheckEnchant(kind, chosen, chosen ? Held(part.girllevelupchoiceid) : 0);
  auto& message = PartOf<ProcessButtonMessagePart>(ui);
  switch (check) {
    case EnchantCheck::NoChoice:
      message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_SELECTITEM", "main");
      return false;
    case EnchantCheck::NotEnough:
      // The single enchantment has its own text for missing items. The five-fold and the many-fold
      // ones share the other.
      message.MessageBox_TextKey(false, "", "PB_FRIENDSHIP_UPGRADE_TITLE",
                                 kind == girl_growth::EnchantKind::Once ? "PB_FRIENDSHIP_UPGRADE_NOITEM"
                                                                        : "PB_FRIENDSHIP_UPGRADE_NOITEM2",
                                 "main");
      return false;
    default:
      return true;
  }
}

}  // namespace

void ProcessButtonGirlStatePart::ClickGirlStateItemFriendship(std::string girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  if (!EnchantPrecheck(ui, *this, girl_growth::EnchantKind::Once, "FriendlyTap/Button")) return;
  // The first value is the row in the goods table, not the goods id, and the girl index goes out
  // in the text form it was bound with.
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::girlstateitemfriendship,
                                                      std::to_string(girllevelupchoiceid), girlIndex, false);
}

void ProcessButtonGirlStatePart::ClickGirlStateItemFriendship5(std::string girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  if (!EnchantPrecheck(ui, *this, girl_growth::EnchantKind::Five, "FriendlyTap/Inchant5")) return;
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::girlstateitemfriendship5,
                                                      std::to_string(girllevelupchoiceid), girlIndex, false);
}

// Unlike the single and five-fold buttons, this one sends nothing itself. It opens a popup with a
// slider for the amount, and SendEnchantAll makes the request from there.
void ProcessButtonGirlLevelUpPart::ClickGirlStateItemFriendshipAll(std::string girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  auto& part = PartOf<ProcessButtonGirlStatePart>(ui);
  if (!EnchantPrecheck(ui, part, girl_growth::EnchantKind::Many, "FriendlyTap/InchantAll")) return;
  // The transcendence popup uses this same slot. An open popup is destroyed before the slot is
  // reused, and either one can be closed by CloseTranscendence.
  auto& slot = LinksAboveGirls().UseCountCheck(ui);
  if (eng::Object* open = slot.get()) open->destroy();
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Popup/ItemUsePopUp");
  eng::Object* popup = slot.get();
  if (popup == nullptr) return;
  // The girl and the amount held are fixed when the popup opens. The slider range, the label and
  // the final request all use these copies, so they agree with each other while the popup is open.
  part.enchantGirl = girlIndex;
  part.enchantHeld = Held(part.girllevelupchoiceid);
  SetOwnSprite(ui::FindAt(popup, "treasureslot_items"), std::string(GDM::goodstype(part.girllevelupchoiceid, Goods::icon)));
  ui::SetLabelAt(popup, "treasureslot_items/name", Text(GDM::goodstype(part.girllevelupchoiceid, Goods::name_key)));
  ui::ShowAt(popup, "treasureslot_items/needlevel", false);
  ui::ShowAt(popup, "treasureslot_items/tutorialeffect", false);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* back = popup->find("Back");
  click.AddOnClickEvent(back, "CloseTranscendence");
  click.AddOnClickEvent(popup->find("BtnUP"), "ClickTranscendenceStep", int32_t{1});
  click.AddOnClickEvent(popup->find("BtnDown"), "ClickTranscendenceStep", int32_t{-1});
  // A step of 1048576 divided by the slider's intervals is at least 1 for any amount up to that
  // number, and ClickTranscendenceStep then limits it to the right end.
  click.AddOnClickEvent(popup->find("BtnMax"), "ClickTranscendenceStep", int32_t{1 << 20});
  click.AddOnClickEvent(popup->find("BtnUse"), "SendEnchantAll");
  BackKeyManager::SetBackKeyAction(back);
  if (eng::ui::ProgressBar* bar = Slider(popup)) {
    // One step more than the amount held makes step k stand for k items. With 7 held there are 8
    // steps, and the starting value of 1/7 is step 1.
    bar->set_steps(static_cast<int>(part.enchantHeld + 1));
    // The callback looks up the live part when it fires instead of capturing this one, so a slider
    // that outlasts the part does nothing.
    bar->on_change().replace(eng::ui::callback_entry(bar, [] {
      if (auto* live = LivePart<ProcessButtonGirlStatePart>()) live->UpdateEnchantCount();
    }));
    bar->set_value(1.f / static_cast<float>(part.enchantHeld));
  }
  // Called directly as well, so that the label and enchantCount are right from the start without
  // depending on the callback.
  part.UpdateEnchantCount();
}

void ProcessButtonGirlStatePart::UpdateEnchantCount() {
  eng::Object* popup = LinksAboveGirls().UseCountCheck(ControllerOf(*this)).get();
  const eng::ui::ProgressBar* bar = Slider(popup);
  if (bar == nullptr) return;
  // Step 0 exists on the slider but counts as 1, so with 7 held the far left shows "1 / 7". The
  // inner max keeps the range valid for std::clamp when nothing is held.
  enchantCount = std::clamp<int64_t>(SliderStep(*bar), 1, std::max<int64_t>(enchantHeld, 1));
  ui::SetLabelAt(popup, "GoodsNumber", std::to_string(enchantCount) + " / " + std::to_string(enchantHeld));
}

void ProcessButtonGirlStatePart::SendEnchantAll() {
  ProcessButton& ui = ControllerOf(*this);
  // Reads the slider once more, so the amount sent is the one it shows at this moment. The popup
  // must therefore still be open here and is closed only at the end.
  UpdateEnchantCount();
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::girlstateitemfriendshipAll,
                                                       std::to_string(girllevelupchoiceid), enchantGirl,
                                                       std::to_string(enchantCount), false);
  PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(ProcessButtonWaitingPart::eWaitingType::girlstateitemfriendshipAll,
                                                   "");
  CloseTranscendence();
}

void ProcessButtonGirlStatePart::OpenInchantInfo(bool show) {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).girlstateobj.get();
  if (screen == nullptr) return;
  ui::ShowAt(screen, "FriendlyTap/InchantInfo/OnOff", show);
  // That sprite is bound to OpenInchantInfo with false in opengirllevelup, so the back key hides
  // the panel instead of leaving the screen.
  if (show) BackKeyManager::SetBackKeyAction(screen->find("FriendlyTap/InchantInfo/OnOff/Sprite"));
}

// ---- Stat food ----------------------------------------------------------------------

void ProcessButtonGirlLevelUpPart::UpdateFoodItemList(int32_t girlindex) {
  // Refreshes the stat food window for one girl: the foods for her type, her present stats, and a
  // preview of the stats after feeding. Each tap on a food or a quantity comes back here after
  // storing its choice.
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).girlstatelevelupobj.get();
  const playerinfo::MemoryRecord* girl = Girl(girlindex);
  playerinfo* player = Player();
  if (window == nullptr || girl == nullptr || player == nullptr) return;
  auto& part = PartOf<ProcessButtonGirlStatePart>(ui);
  part.girlFriendShipChoiceIndex = girlindex;
  const int32_t type = IntOr(TypeOf(*girl), 0);
  // Each type has four foods with consecutive ids: type 1 uses 120 to 123, type 2 uses 124 to 127
  // and type 3 uses 128 to 131. Any other type gets an empty list.
  const int32_t first = type == 1 ? 120 : type == 2 ? 124 : type == 3 ? 128 : 0;
  part.foodItemRows = first == 0 ? std::vector<int32_t>{} : GoodsRows(first, first + 3);
  FillGoodsList(ui, ui::FindAt(window, "Scroll/Grid"), part.foodItemRows,
                part.foodChoiceId != 0 ? part.foodLastChoiceIndex : -1, "ClickFoodItem");
  // Writes one stat column, the current or the next one, which have the same child names.
  // Fractions are cut off, not rounded.
  const auto show = [&](std::string_view pane, const PlayerinfoCombat::OwnedGirlStats& s) {
    const std::string root = "Container/" + std::string(pane);
    ui::SetLabelAt(window, root + "/Wealth/Label", std::to_string(static_cast<int64_t>(s.rich)));
    ui::SetLabelAt(window, root + "/sense/Label", std::to_string(static_cast<int64_t>(s.manner)));
    ui::SetLabelAt(window, root + "/ganji/Label", std::to_string(static_cast<int64_t>(s.sexy)));
  };
  show("curstat", player->GetOwnedGirlStats(girlindex, true));
  int32_t points = 0;
  // The points depend on the girl's type and the position of the food in the list, not on the
  // goods row. Without a chosen food they stay 0, so the preview adds nothing.
  if (part.foodChoiceId != 0) points = girl_growth::FoodPoints(type, part.foodLastChoiceIndex);
  // The preview receives points times quantity: 3 points with a multiple of 10 are passed as 30.
  show("nextstat", player->GetOwnedGirlStats(girlindex, false, girl_growth::FeedingMultiple(part.selectedFoodItem) * points));
  if (auto* sprite = window->find<eng::ui::Sprite>("EatFood/Button/BackSprite")) {
    sprite->set_color(eng::ui::Color{0.9f, 0.4f, 0.f, 1.f});
  }
}

void ProcessButtonGirlStatePart::ClickFoodItem(eng::ui::ObjectRef row, int32_t position) {
  if (position < 0 || position >= static_cast<int32_t>(foodItemRows.size())) return;
  foodLastChoiceIndex = position;
  // Position and row are both needed later: the position determines the points and is part of the
  // request, and the row identifies the goods and the amount held.
  foodChoiceId = foodItemRows[static_cast<size_t>(position)];
  SoundManager::Instance().Play(SoundType::SE_SelectEnchantItem);
  if (eng::Object* r = row.get()) ui::TryShowAt(r, "UseEffect", true);
  PartOf<ProcessButtonGirlLevelUpPart>(ControllerOf(*this)).UpdateFoodItemList(girlFriendShipChoiceIndex);
}

void ProcessButtonGirlStatePart::ClickEatFoodUpgradeTimes(int32_t choice, int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  // The value is a button number from 1 to 4, not an amount. FeedingMultiple turns it into the
  // quantity, and it must be stored before the refresh, which reads it for the preview.
  selectedFoodItem = choice;
  if (eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).girlstatelevelupobj.get()) {
    // All four buttons are recolored, so the one chosen before loses its highlight without having
    // to be remembered.
    for (int32_t i = 1; i <= 4; ++i) {
      if (auto* sprite = window->find<eng::ui::Sprite>("EatFood/" + std::to_string(i) + "/BackSprite")) {
        sprite->set_color(i == choice ? eng::ui::Color{0.98f, 0.19f, 0.09f, 1.f} : eng::ui::Color{0.47f, 0.4f, 0.38f, 1.f});
      }
    }
  }
  PartOf<ProcessButtonGirlLevelUpPart>(ui).UpdateFoodItemList(girlindex);
}

// Checks the food, then the amount held, then the quantity, and reports only the first thing that
// is missing. The request goes out only when no refusal was set.
void ProcessButtonGirlStatePart::ClickEatFoodItem(std::string girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  PlayParticles(PartOf<ProcessButtonScreensPart>(ui).girlstatelevelupobj.get(), "EatFood/Button/PressEffect");
  auto& message = PartOf<ProcessButtonMessagePart>(ui);
  const char* refusal = nullptr;
  // Goods that name no slot in the player's data cannot be counted, so they are treated like no
  // choice at all.
  if (foodChoiceId == 0 || GDM::goodstype(foodChoiceId, Goods::linkintdata).empty()) {
    refusal = "PB_EATFOOD_ASK_CHOICE";
  } else if (Held(foodChoiceId) <= 0) {
    refusal = "PB_FRIENDSHIP_UPGRADE_NOITEM2";
  } else if (girl_growth::FeedingMultiple(selectedFoodItem) == 0) {
    refusal = "PB_EATFOOD_ASK_CHOICE_EA";
  }
  if (refusal != nullptr) {
    message.MessageBox_TextKey(false, "", "PB_EATFOOD_TITLE", refusal, "main");
    return;
  }
  // The last value joins the list position and the quantity, so position 2 with a multiple of 10
  // is sent as "2*10".
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(
      Totalpacket_type::GirlEatFoodStatItem, std::to_string(foodChoiceId), girlIndex,
      std::to_string(foodLastChoiceIndex) + "*" + std::to_string(girl_growth::FeedingMultiple(selectedFoodItem)), false);
}

// ---- Transcendence ------------------------------------------------------------------

void ProcessButtonGirlStatePart::ClickTranscendenceAll(std::string girlIndex) {
  // Opens the popup that spends friendly stones on a girl. PlanTranscend decides from the stones,
  // the progress so far, the cap and the grade whether it may open, whether it counts in single
  // stones or in tens, and how far the slider goes.
  ProcessButton& ui = ControllerOf(*this);
  // An open popup is closed before the checks, so a refusal does not leave an older popup behind
  // the message.
  if (eng::Object* open = LinksAboveGirls().UseCountCheck(ui).get()) open->destroy();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const playerinfo* player = Player();
  const int32_t index = IntOr(girlIndex, 0);
  const playerinfo::MemoryRecord* girl = Girl(index);
  if (player == nullptr || girl == nullptr) return;
  const int64_t stones = player->Data_int[Int::FriendlyStone];
  const int64_t t = combat_text::ParseLong((*girl)[F::transcendence]).value_or(0);
  const int64_t cap = combat_text::ParseLong(
      GDM::systemdataTemplate(GDM::systemdataid::girlTranscendence, GDM::systemdataTemplate_::value1)).value_or(0);
  const std::string_view grade = GDM::somegirlTemplate(IntOr((*girl)[F::id], 0), GDM::somegirlTemplate_::grade);
  const girl_growth::TranscendPlan plan = girl_growth::PlanTranscend(stones, t, cap, grade);
  auto& message = PartOf<ProcessButtonMessagePart>(ui);
  if (plan.path == girl_growth::TranscendPath::NoStones) {
    message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_TRANSCENDENCE_NOTITEM", "main");
    return;
  }
  if (plan.path == girl_growth::TranscendPath::AtCap) {
    message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_TRANSCENDENCE_OVER", "main");
    return;
  }
  auto& slot = LinksAboveGirls().UseCountCheck(ui);
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Return/TranscendPopUp");
  eng::Object* popup = slot.get();
  if (popup == nullptr) return;
  transcendGirl = index;
  // This flag selects how the slider is read and stepped, and it stays set after the popup closes.
  // Code shared with the enchant popup must therefore not rely on it alone.
  transcendTens = plan.path == girl_growth::TranscendPath::TenStones;
  transcendMost = plan.most;
  // Used directly as a row of the goods table. SendTranscendence sends the same number as text, so
  // the two have to be changed together.
  constexpr int32_t kStoneGoods = 272;
  ui::SetSpriteAt(popup, "TranscendPopUp_Items", std::string(GDM::goodstype(kStoneGoods, Goods::icon)));
  ui::SetLabelAt(popup, "TranscendPopUp_Items/name", Text(GDM::goodstype(kStoneGoods, Goods::name_key)));
  ui::ShowAt(popup, "TranscendPopUp_Items/needlevel", false);
  ui::ShowAt(popup, "TranscendPopUp_Items/tutorialeffect", false);
  const int64_t base = combat_text::ParseLong(
      GDM::systemdataTemplate(GDM::systemdataid::skillfriendshipmax, GDM::systemdataTemplate_::value1)).value_or(0);
  // The score is the base maximum plus the transcendence so far: 100 and 5 show 105. FriendshipNow
  // reads this label back, so it must be set before the first update below and must remain a plain
  // number.
  ui::SetLabelAt(popup, "FriendlyChange/FriendlyNowScore", std::to_string(t + base));
  ui::SetLabelAt(popup, "TranscendWarning2", Text(transcendTens ? "PB_TEXT_TRANSCENDWARNING4" : "PB_TEXT_TRANSCENDWARNING2"));
  ui::ShowAt(popup, "TranscendWarning3", !transcendTens);
  if (!transcendTens) ui::SetLabelAt(popup, "TranscendWarning3", Text("PB_TEXT_TRANSCENDWARNING3"));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* back = popup->find("Back");
  click.AddOnClickEvent(back, "CloseTranscendence");
  click.AddOnClickEvent(popup->find("BtnNo"), "CloseTranscendence");
  click.AddOnClickEvent(popup->find("BtnUP"), "ClickTranscendenceStep", int32_t{1});
  click.AddOnClickEvent(popup->find("BtnDown"), "ClickTranscendenceStep", int32_t{-1});
  click.AddOnClickEvent(popup->find("BtnYes"), "SendTranscendence");
  BackKeyManager::SetBackKeyAction(back);
  if (eng::ui::ProgressBar* bar = Slider(popup)) {
    bar->set_steps(static_cast<int>(transcendMost + 1));
    if (transcendTens) {
      bar->on_change().replace(eng::ui::callback_entry(bar, [] {
        if (auto* live = LivePart<ProcessButtonGirlStatePart>()) live->UpdateTranscendenceAll_5000("10", "10");
      }));
      // The slider starts at ten stones, which is 0.2 of the way for a maximum of 50. A maximum of
      // 0 is tested to avoid dividing by it.
      bar->set_value(transcendMost > 0 ? 10.f / static_cast<float>(transcendMost) : 0.f);
    } else {
      bar->on_change().replace(eng::ui::callback_entry(bar, [] {
        if (auto* live = LivePart<ProcessButtonGirlStatePart>()) live->UpdateTranscendenceAll();
      }));
      // Starts at a single stone: with a maximum of 50 the value is 0.02, which SliderStep reads
      // as step 1.
      bar->set_value(transcendMost > 0 ? 1.f / static_cast<float>(transcendMost) : 0.f);
    }
  }
  // The labels are filled once by hand, using the same reader that the slider callback uses for
  // this mode.
  if (transcendTens) {
    UpdateTranscendenceAll_5000("10", "10");
    return;
  }
  UpdateTranscendenceAll();
}

namespace {

// The popup's label serves as the store for the current score. If it is missing or not a number,
// the score counts as 0.
int64_t FriendshipNow(eng::Object* popup) {
  eng::Object* nowObj = ui::FindAt(popup, "FriendlyChange/FriendlyNowScore");
  const auto* nowLabel = nowObj != nullptr ? nowObj->get<eng::ui::Label>() : nullptr;
  return nowLabel != nullptr ? combat_text::ParseLong(nowLabel->text()).value_or(0) : 0;
}

}  // namespace

// The single-stone reader. It keeps the count in transcendStep for the request and shows the
// resulting score, so it has to run after every movement of the slider.
void ProcessButtonGirlStatePart::UpdateTranscendenceAll() {
  eng::Object* popup = LinksAboveGirls().UseCountCheck(ControllerOf(*this)).get();
  const eng::ui::ProgressBar* bar = Slider(popup);
  if (popup == nullptr || bar == nullptr) return;
  // With a maximum of 8, a slider at 0.5 gives step 4. The far left still counts as one stone.
  transcendStep = std::clamp<int64_t>(SliderStep(*bar), 1, std::max<int64_t>(transcendMost, 1));
  ui::SetLabelAt(popup, "GoodsNumber", std::to_string(transcendStep) + " / " + std::to_string(transcendMost));
  const int64_t after = girl_growth::TranscendFriendshipAfter(FriendshipNow(popup), transcendStep);
  ui::SetLabelAt(popup, "FriendlyChange/FriendlyAfrterScore", std::to_string(after));
}

// Turns the slider position into a stone count that starts at min and grows in whole steps. Both
// arguments are text, as is the result, and without a slider min is returned unchanged.
std::string ProcessButtonGirlStatePart::GetUseTranscendenceAll_5000(std::string min, std::string step) {
  eng::ui::ProgressBar* bar = Slider(LinksAboveGirls().UseCountCheck(ControllerOf(*this)).get());
  if (bar == nullptr) return min;
  const int64_t lo = combat_text::ParseLong(min).value_or(10);
  // A step below 1 is raised to 1, since it is used as a divisor further down.
  const int64_t by = std::max<int64_t>(combat_text::ParseLong(step).value_or(10), 1);
  const int64_t last = static_cast<int64_t>(bar->steps()) - 1;
  const int64_t groups = (last - lo) / by;
  // The fraction is cut off, so the count rises only when a full group is reached. With 51 slider
  // steps and 10 for both arguments there are 4 groups: value 0.5 gives 10 + 10 * 2 = 30, and 0.49
  // gives 20.
  int64_t count = lo + by * static_cast<int64_t>(static_cast<double>(bar->value()) * static_cast<double>(groups));
  // The slider is set back inside its range; without a group it stays where it is.
  if (count > last) {
    count = last;
    if (groups != 0) bar->set_value(static_cast<float>(static_cast<double>(last + 1) / static_cast<double>(groups)));
  }
  if (count < lo) {
    count = lo;
    if (groups != 0) bar->set_value(static_cast<float>(1.0 / static_cast<double>(groups)));
  }
  return std::to_string(count);
}

void ProcessButtonGirlStatePart::UpdateTranscendenceAll_5000(std::string min, std::string step) {
  eng::Object* popup = LinksAboveGirls().UseCountCheck(ControllerOf(*this)).get();
  const eng::ui::ProgressBar* bar = Slider(popup);
  if (popup == nullptr || bar == nullptr) return;
  const std::string count = GetUseTranscendenceAll_5000(std::move(min), std::move(step));
  transcendStep = combat_text::ParseLong(count).value_or(10);
  ui::SetLabelAt(popup, "GoodsNumber", count + " / " + std::to_string(bar->steps() - 1));
  // Ten stones are worth one point of friendship, so 30 stones raise the score by 3.
  ui::SetLabelAt(popup, "FriendlyChange/FriendlyAfrterScore", std::to_string(FriendshipNow(popup) + transcendStep / 10));
}

// Serves the step buttons of both popups, since they share the slot and the slider path. It only
// moves the slider. The count and the labels follow through the slider's change callback.
void ProcessButtonGirlStatePart::ClickTranscendenceStep(int32_t direction) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::ui::ProgressBar* bar = Slider(LinksAboveGirls().UseCountCheck(ControllerOf(*this)).get());
  // A slider with fewer than two steps has no interval to move by, and the division below would be
  // by zero.
  if (bar == nullptr || bar->steps() < 2) return;
  // Steps of one; a large step reaches the end (the Max button).
  double next = static_cast<double>(bar->value()) + static_cast<double>(direction) / static_cast<double>(bar->steps() - 1);
  eng::Object* popup = LinksAboveGirls().UseCountCheck(ControllerOf(*this)).get();
  // The child is checked as well because transcendTens may still be set from an earlier
  // transcendence while the enchant popup is open. Only the transcendence popup has
  // "TranscendPopUp_Items".
  if (transcendTens && popup != nullptr && popup->try_find("TranscendPopUp_Items") != nullptr) {
    // The ten-stone slider moves ten stones, down by its own fraction.
    const double most = static_cast<double>(transcendMost);
    // For a maximum of 50 the slider moves up by 10/51 and down by 10/41 of its length. With a
    // maximum of 9 or less the second divisor would not be positive, so a full step down is used
    // instead.
    next = static_cast<double>(bar->value()) +
           (direction > 0 ? 10.0 / (most + 1) : -(most > 9 ? 10.0 / (most - 9) : 1.0));
  }
  bar->set_value(static_cast<float>(std::clamp(next, 0.0, 1.0)));
}

void ProcessButtonGirlStatePart::SendTranscendence() {
  ProcessButton& ui = ControllerOf(*this);
  // The slider is read again through the reader for the current mode, because single stones and
  // tens turn the same position into different counts.
  if (transcendTens) {
    UpdateTranscendenceAll_5000("10", "10");
  } else {
    UpdateTranscendenceAll();
  }
  // The count sent is the one the label shows.
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::GirlTranscendence,
                                                       std::to_string(transcendGirl), "272",
                                                       std::to_string(transcendStep), false);
  // Closing comes last, because the readers above take the count from the popup's own slider.
  CloseTranscendence();
}

// Destroys whichever popup is in the shared slot, so it also ends the enchant popup. It is called
// both by the buttons and after a request has been sent, and an empty slot is accepted.
void ProcessButtonGirlStatePart::CloseTranscendence() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = LinksAboveGirls().UseCountCheck(ControllerOf(*this)).get()) popup->destroy();
}

// ---- Seams --------------------------------------------------------------------------
