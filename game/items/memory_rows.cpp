// The memory tab's rows: one owned girl card each, and the friendship badge they show.
#include <fmt/format.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/common_function.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_owned_girls_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/inventory_memory.h"
#include "game/items/memory_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"

namespace {

using namespace memory_kit;
using ui::FindAt;
using ui::ShowAt;

// Draws one row of the owned-girl list from the player's data. OnRefreshMemory takes a list
// position, reads the girl's index from MemoryData, finds her record in inventory_memory and sets
// the row's texts, pictures, marks and clicks again, because the row object may still show another
// girl. Buttons are emptied through Cleared before they are bound, so a press does not also run
// the clicks of the girl shown before. The card's sprite name and the friendship check are
// functions of their own, and the team portraits use the sprite name too.
eng::Object* Cleared(eng::Object& row, std::string_view path) { return memory_kit::Cleared(FindAt(&row, path)); }

// Colours the sprite and the label that sit on the object itself, whichever of them it has.
// Children are not touched, which is why the nested ClassBorder needs its own call.
void Tint(eng::Object* obj, eng::ui::Color color) {
  if (obj == nullptr) return;
  if (auto* sprite = obj->get<eng::ui::Sprite>()) sprite->set_color(color);
  if (auto* label = obj->get<eng::ui::Label>()) label->set_color(color);
}

// For captions that are plain text, such as MAX. A null button or one without a Label child is
// left alone.
void SetCaption(eng::Object* button, std::string text) {
  if (auto* label = button != nullptr ? button->find<eng::ui::Label>("Label") : nullptr)
    label->set_text(std::move(text));
}

// The caption as a text key, so a language change redraws it.
void SetCaptionKey(eng::Object* button, std::string key) {
  if (auto* label = button != nullptr ? button->find<eng::ui::Label>("Label") : nullptr) label->set_key(std::move(key));
}

std::string Number(double value) { return ProcessButtonHelpersPart::GetOverNumString(0, value, "N0"); }

}  // namespace

namespace inventory {

// A worn costume (1 or more) decides the name through its icon column. Otherwise it is Girl plus
// an id: girl 57 gives Girl57 when GetSameTextureGirlID returns "0", and Girl12 when it returns
// "12".
std::string GirlCardSprite(const playerinfo& player, int32_t girlId, int32_t girlIndex) {
  const int32_t costume = player.GetEquipCostume(girlIndex);
  if (costume >= 1) return std::string(GDM::GirlCostume(costume, GDM::GirlCostume_::icon));
  const std::string same = CommonFunction::GetSameTextureGirlID(girlId);
  return "Girl" + (same == "0" ? std::to_string(girlId) : same);
}

}  // namespace inventory

// Feeds the live player to CanRaiseFriendship. The Info2 dot shows when this or a possible skill
// level-up holds.
bool GameManagerInventoryPart::checkfriendshipmemoryredpoint(int32_t index) {
  return inventory::CanRaiseFriendship(Player(ControllerOf(*this)), index);
}

// The position counts into MemoryData and is not a girl index. A position past the end, a girl who
// has left the inventory or a record with an id below 1 returns early and leaves the row as it
// was.
void GameManagerInventoryPart::OnRefreshMemory(eng::Object& row, int32_t at) {
  GameManagerItemsPart& self = PartOf<GameManagerItemsPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || at < 0 || static_cast<size_t>(at) >= PartOf<GameManagerOwnedGirlsPart>(*this).MemoryData.size()) return;
  const std::string& indexText = PartOf<GameManagerOwnedGirlsPart>(*this).MemoryData[static_cast<size_t>(at)].second;
  const int32_t index = Num(indexText);
  playerinfo& player = Player(ControllerOf(*this));
  const auto found = player.inventory_memory.find(index);
  if (found == player.inventory_memory.end()) return;
  const playerinfo::MemoryRecord girl = found->second;
  const int32_t id = Num(girl[F::id]);
  if (id < 1) return;
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  const std::string_view grade = GDM::somegirlTemplate(id, G::grade);
  const std::string_view group = GDM::somegirlTemplate(id, G::group);
  const std::string_view girlClass = GDM::somegirlTemplate(id, G::girlClass);
  const int32_t level = Num(girl[F::level]);
  const int32_t friendship = Num(girl[F::skillfriendship]);
  const bool locked = girl[F::Lock] == "1";

  const auto isNew = self.CheckNewGirl.find(indexText);
  // What counts is that the girl has an entry in CheckNewGirl and that lastevolutiongirlindex is
  // at least 1; the value of the entry is not read here.
  const bool showNew = self.lastevolutiongirlindex >= 1 && isNew != self.CheckNewGirl.end();
  if (showNew) isNew->second = false;
  ShowAt(row, "New", showNew);

  const PlayerinfoCombat::OwnedGirlStats stats = player.GetOwnedGirlStats(index, false);
  ui::SetLabelAt(&row, "BonusStat1", "+" + Number(stats.rich));
  ui::SetLabelAt(&row, "BonusStat2", "+" + Number(stats.manner));
  ui::SetLabelAt(&row, "BonusStat3", "+" + Number(stats.sexy));

  ui::SetSpriteAt(&row, "Portrait/girlsprite", inventory::GirlCardSprite(player, id, index));
  Tint(FindAt(&row, "Portrait/girlsprite"), Util::SetupSilhouette(player, false));

  ui::SetLabelAt(&row, "Item_Name", fmt::format("[FFFFFF]{}", Util::GetGirlName(std::to_string(id))));
  // Level 3 gives "+3". Level 1 still writes the label, with no number in it, to wipe the number a
  // reused row had.
  ui::SetLabelAt(&row, "Item_Name/Class", fmt::format("[FFF49B]{}[-]", level >= 2 ? "+" + std::to_string(level) : ""));
  ui::SetSpriteAt(&row, "Star", "Star" + std::string(grade));
  Tint(FindAt(&row, "ClassBorder"), Util::Getitemcolorbygrade(Num(grade)));
  Tint(FindAt(&row, "ClassBorder/ClassBorder"), Util::Getitemcolorbygrade(Num(grade)));

  // Below grade 7 the lock button and its label are hidden and the marks under them are not
  // updated.
  const bool lockable = Num(grade) >= 7;
  ShowAt(row, "Label", lockable);
  ShowAt(row, "BtnLock", lockable);
  if (lockable) {
    ShowAt(row, "BtnLock/Checkon", locked);
    ShowAt(row, "BtnLock/LockOn", locked);
    ShowAt(row, "BtnLock/LockOff", !locked);
    click.AddOnClickEvent(Cleared(row, "BtnLock"), "LockGirl", index);
  }

  static constexpr const char* kClassMarks[] = {"GradeC", "GradeB", "GradeA", "GradeS", "GradeSS", "GradeT2"};
  const int32_t mark = Num(girlClass);
  // Keeps the array index in range: class 4 takes kClassMarks[3], GradeS, while an empty,
  // unreadable or 0 class hides the mark.
  const bool marked = !girlClass.empty() && mark >= 1 && mark <= 6;
  ShowAt(row, "Portrait/gradeMark", marked);
  if (marked) ui::SetSpriteAt(&row, "Portrait/gradeMark", kClassMarks[mark - 1]);

  // The two frames exclude each other: 3000 shows neither, 3001 to 4000 the lower one, 4001 the
  // upper one. Both are set on every draw, so a reused row drops a frame it had.
  ShowAt(row, "FriendlyBorder/Friendly4000", friendship > 4000);
  ShowAt(row, "FriendlyBorder/Friendly3000", friendship > 3000 && friendship <= 4000);
  ui::SetLabelAt(&row, "friendshipvalue", fmt::format("[FFFFFFFF]{}[-]", friendship));
  Tint(FindAt(&row, "friendshipvalue"),
       friendship > 3000 ? Util::GetFriendshipColorbyStat() : Util::GetFriendshipDefaultColor());

  ui::SetLabelAt(&row, "AttackValue", "+" + Number(static_cast<double>(stats.attack)));
  Tint(FindAt(&row, "AttackValue"), Util::GetItemcolorbyplusStat());
  ui::SetLabelAt(&row, "DefenseValue", "+" + Number(static_cast<double>(stats.defence)));

  ShowAt(row, "Info2/Dot", checkfriendshipmemoryredpoint(index) || player.IsPossibleGirlSkillsLevelup(index, 0));
  click.AddOnClickEvent(Cleared(row, "Info2"), "opengirlstate", index, false);

  // Both buttons call RegistGirl and differ in the ask type and the leading number: girl 57 in a
  // slot sends "2,57" to leave it, otherwise "1,57" to enter one.
  const bool inSlot = Num(girl[F::invenslot]) >= 1;
  ShowAt(row, "UnEquip", inSlot);
  ShowAt(row, "Info", !inSlot);
  if (inSlot) {
    eng::Object* unequip = Cleared(row, "UnEquip");
    SetCaptionKey(unequip, "GM_UNSELCT");
    click.AddOnClickEvent(unequip, "RegistGirl", eng::ui::ObjectRef(unequip), Ask::unregistgirlslot, "2," + indexText);
  } else {
    eng::Object* info = Cleared(row, "Info");
    SetCaptionKey(info, "GM_SELCT");
    click.AddOnClickEvent(info, "RegistGirl", eng::ui::ObjectRef(info), Ask::registgirlslot, "1," + indexText);
  }
  ShowAt(row, "Info/tutorialeffect", false);
  ShowAt(row, "Info2/tutorialeffect", false);
  const int64_t mainGirl = player.Data_int[Int::maingirlindex];
  // The main girl is matched as her index plus 100000000, so index 57 matches 100000057. The sum
  // is made in 64 bits and cannot overflow.
  SetCaptionKey(FindAt(&row, "tolobby"),
                mainGirl > 100000000 && mainGirl == int64_t{index} + 100000000 ? "GM_ROBBY" : "GM_ROBBY1");

  eng::Object* upgrade = Cleared(row, "Upgrade");
  ShowAt(row, "Upgrade/Dot", false);
  Tint(FindAt(&row, "Upgrade/Back"), Util::GetItemNormalStateColor());
  // The first match wins. A legendary or group 5 girl reads MAX and keeps no click, even if her
  // class is 0 or 6 and would otherwise offer evolution.
  if (GDM::somegirlTemplate(id, G::legendary) == "1" || group == "5") {
    SetCaption(upgrade, "MAX");
    Tint(FindAt(&row, "Upgrade/Back"), Util::GetItemYellowStateColor());
  } else if (girlClass == "0" || girlClass == "6") {
    SetCaptionKey(upgrade, grade == "6" ? "SVR_TEXT_Revolution" : "GM_EVOLUTION2");
    click.AddOnClickEvent(upgrade, "GirlEvolutionAskPopup", eng::ui::ObjectRef(&row), index);
    // Level 5 only changes the colour here; the evolution click is bound at every level.
    if (level == 5) Tint(FindAt(&row, "Upgrade/Back"), Util::Getevolutionbutton());
  } else {
    SetCaptionKey(upgrade, "GM_RETURN");
    // A locked girl keeps the button, but a press opens a message instead of starting the return.
    if (locked) {
      click.AddOnClickEvent(upgrade, "ShowLockedGirlReturn");
    } else {
      // The skill data and the level are worked out while the row is drawn, so the click carries
      // the values of the last refresh.
      click.AddOnClickEvent(upgrade, "GirlReturnToStone", eng::ui::Arg{}, index,
                            player.AddonAccessorySkillDatas(index, girl[F::skilldatas], false), level);
    }
    Tint(FindAt(&row, "Upgrade/Back"), Util::Getevolutionbutton());
  }
  const int32_t costume = player.GetEquipCostume(index);
  click.AddOnClickEvent(Cleared(row, "Portrait"), "ClickGirlDetail", id, costume >= 1 ? costume : 0,
                        ProcessButtonCorePart::UI_STATE::memorypieces, std::string(), std::string());
  click.AddOnClickEvent(Cleared(row, "tolobby"), "click_relation_choiemaingirl", eng::ui::Arg{}, index, int32_t{2});
}
