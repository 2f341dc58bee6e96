/*
 * Fills the detail popups for goods, items, girls, emblems, backgrounds and costumes from the game
 * data tables. An opener turns its text argument into a table row, creates a template through
 * OpenDetail, writes sprites and labels and binds the close button. The openers share one slot,
 * dailypackageitempopupobj, and return at once while the popup in it is alive, so one detail popup
 * shows at a time. Goods, items, girls and emblems reuse the same ChargePopup template, which is
 * why each of them hides the parts it does not need.
 */
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using UI = ProcessButtonCorePart::UI_STATE;

// What a chaos-cube recipe makes, as its `type` cell says.
enum class ChaosKind : int32_t { item = 1, girl = 2, goods = 3, emblem = 4 };

using ui::Text;

// Also switches the object on, so a caller need not show it first. That happens even when the
// object carries no Sprite widget; a missing path is ignored.
void SetSprite(eng::Object* popup, std::string_view path, std::string sprite) {
  if (eng::Object* obj = popup->find(path)) {
    obj->set_active(true);
    if (auto* widget = obj->get<eng::ui::Sprite>()) widget->set_sprite_name(std::move(sprite));
  }
}

// Unlike SetSprite it leaves the active state alone, so the texture object must already be visible
// in the template.
void SetTexture(eng::Object* popup, std::string_view path, std::string texture) {
  if (auto* widget = popup->find<eng::ui::Texture>(path)) widget->set_texture_name(std::move(texture));
}

// "N0" of .NET: rounded half away from zero, with group separators.
std::string N0(double value) { return Util::ToPrice(static_cast<int64_t>(std::llround(value))); }

// One decimal with group separators, worked out in whole tenths so that rounding carries over:
// 1.96 becomes 20 tenths and prints "2.0", not "1.10".
std::string N1(double value) {
  const int64_t tenths = std::llround(value * 10);
  const int64_t whole = tenths / 10;
  // The remainder of a negative number is negative in C++, so its sign is dropped here; otherwise
  // -12.3 would print as "-12.-3".
  const int64_t fraction = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
  // For -0.5 the whole part is 0 and has lost the sign, so it is added by hand. For -12.3 the
  // whole part is -12 and brings its own.
  std::string sign = tenths < 0 && whole == 0 ? "-" : "";
  return sign + Util::ToPrice(whole) + "." + std::to_string(fraction);
}

}  // namespace

namespace {

// The slot, the close button and its back key, and the chaos-cube shortcut every detail
// popup shares. Null (and nothing opened) while another detail popup is open.
eng::Object* OpenDetail(ProcessButton& ui, std::string_view path) {
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPopupPrefabs(path);
  if (popup == nullptr) return nullptr;
  // Storing the handle is what makes the next opener return early. The slot is not tested here:
  // the public methods do that before they play a sound or build anything.
  PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj = popup->handle();
  return popup;
}

// The close button and the back key end up doing the same thing, deleting this popup through its
// handle. A template without a button at path gets neither, so the path has to match the template.
void BindClose(ProcessButton& ui, eng::Object* popup, std::string_view path) {
  eng::Object* close = popup->find(path);
  if (close == nullptr) return;
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "deletepopupobj", popup->handle());
  BackKeyManager::SetBackKeyAction(close);
}

// Shows the button only if some recipe makes this thing. The lookup is a callback that may not be
// set; it then counts as recipe 0, and the button is hidden. The kind goes along with the id,
// because ids of different kinds may be equal.
void ChaosShortcut(ProcessButton& ui, eng::Object* popup, ChaosKind kind, int32_t id) {
  eng::Object* button = popup->find("Container/BtnGotoCube");
  if (button == nullptr) return;
  const auto& find = Features().calls.FindChaosChaosCube;
  const int32_t recipe = find ? find(ui, Idx(kind), id) : 0;
  button->set_active(recipe != 0);
  if (recipe != 0) PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(button, "GoToChaosChaosCube", recipe, Idx(kind));
}

// The three stat lines of an item: "RICH 10    ( 5% )"; at a level, the stats grown to it
// (the rates by steps of 10,000 for bigtype "4", of 2,000 otherwise).
std::string ItemStats(int32_t id, std::optional<int32_t> level = std::nullopt) {
  using C = GDM::itemTemplate_;
  // The cell is compared as text here, while OpenItemDetail reads the same column as a number for
  // the star badge.
  const int32_t step = GDM::itemTemplate(id, C::bigtype) == "4" ? 10000 : 2000;
  auto line = [id, level, step](std::string_view key, C value, C rate) {
    std::string v(GDM::itemTemplate(id, value)), r = std::string(GDM::itemTemplate(id, rate));
    // Without a level the cells are shown exactly as the table has them. With one, the stat is cut
    // to a whole number and the rate is rounded by N0, so only the second form has group
    // separators in the rate.
    if (level) {
      const double grown = Util::GetmultiplebyLevel_base(net::Int64Or(v), *level, 0, 0, "", 0, 0, 0, 0, "", 0, 0);
      v = std::to_string(static_cast<int64_t>(grown));
      r = N0(Util::GetItemStatRate(net::Int32Or(r), *level, step));
    }
    return Text(key) + v + "    ( " + r + "%" + " )";
  };
  return line("PB_TEXT_RICH", C::rich, C::richrate) + "\n" + line("PB_TEXT_MANNER", C::manner, C::mannerrate) +
         "\n" + line("PB_TEXT_SEXY", C::sexy, C::sexyrate);
}

// One coloured line per passive of the item with a skill.
std::string ItemPassives(int32_t id) {
  using C = GDM::itemTemplate_;
  using S = GDM::girlskilltemplate_;
  std::string text;
  for (int32_t k = 0; k < 10; ++k) {
    // Ten pairs of neighbouring columns, a name and then its skill id: for k = 3 these are
    // passiveName + 6 and passiveName + 7. The column enum has to keep the pairs together and in
    // this order.
    const int32_t nameCol = Idx(C::passiveName) + 2 * k;
    const int32_t skill = net::Int32Or(GDM::itemTemplate(id, static_cast<C>(nameCol + 1)));
    // A place without a skill is skipped, not the end of the list, so later passives still show.
    if (skill < 1) continue;
    const int32_t v = playerinfo::GetSkillValue(skill, 1);
    const std::string_view addtype = GDM::girlskilltemplate(skill, S::addtype);
    // A kind of value this screen does not know is shown without a value.
    const std::string value = addtype == "1" ? "+" + N0(v * 0.01) + "%" : addtype == "2" ? "+" + N0(v) : "";
    // The name is escaped so that brackets in the table text are not read as markup, while the
    // colour tags around the line still work.
    text += "[BDFF84]" + ui::EscapeMarkup(GDM::GetItemTemplateTextData(id, nameCol)) + "   " + value + "[-]\n";
  }
  return text;
}

// Declared early because the two item openers below call it before its definition.
void OpenItemDetail(ProcessButton& ui, const std::string& itemID, std::optional<int32_t> level);

}  // namespace

// Takes the goods type as text and turns it into a row number, which also serves as the id for the
// cube shortcut. An empty type opens nothing.
void ProcessButtonDetailPart::opengoodsdetailpopup(std::string rewardtype) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardtype.empty() || PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.alive()) return;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::goodstype_;
  const int32_t row = GDM::getgoodstypeindex(rewardtype);
  const std::string icon(GDM::goodstype(row, C::icon));
  const std::string name = GDM::GetGoodsTypeTextData(row, Idx(C::name));
  const std::string desc = GDM::GetGoodsTypeTextData(row, Idx(C::desc));
  const std::string getdesc = GDM::GetGoodsTypeTextData(row, Idx(C::getdesc));
  // Both icon places start hidden, so the template's own state does not matter for what follows.
  ui::ShowAt(popup, "Container/Key", false);
  ui::ShowAt(popup, "Container/itemslot", false);
  if (icon == "Key") {
    SetSprite(popup, "Container/Key", "Key");
  } else {
    ui::ShowAt(popup, "Container/itemslot", true);
  }
  // A type without an icon of its own is treated as a ranking event reward, with icon and texts
  // taken from getrankingeventicon.
  if (icon.empty()) {
    ui::ShowAt(popup, "Container/itemslot", false);
    std::string title, eventDesc;
    // This call also fills title and eventDesc, so it must run before the two labels are set from
    // them.
    SetSprite(popup, "Container/EventIcon", PartOf<ProcessButtonContentPart>(ui).getrankingeventicon(rewardtype, title, eventDesc));
    ui::SetLabelAt(popup, "Container/desc/Label", ui::EscapeMarkup(title));
    ui::SetLabelAt(popup, "Container/desc1", eventDesc);
  } else {
    SetSprite(popup, "Container/itemslot", icon);
    ui::ShowAt(popup, "Container/Texture", false);
    ui::SetLabelAt(popup, "Container/desc/Label", ui::EscapeMarkup(name));
    // Names are escaped but descriptions are passed as they are, so markup in a description takes
    // effect.
    ui::SetLabelAt(popup, "Container/desc1", desc);
  }
  ui::SetLabelAt(popup, "Container/desc2", getdesc);
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::goods, row);
}

// Opens the item without a level: base stats and the general title. The slot is tested before the
// sound, so a tap while a popup is open stays silent.
void ProcessButtonDetailPart::OpenItemDetailPopup(std::string itemID) {
  ProcessButton& ui = ControllerOf(*this);
  if (PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.alive()) return;
  SoundManager::Instance().Play(SoundType::Button12);
  OpenItemDetail(ui, itemID, std::nullopt);
}

// The same popup for an item at a given level, with grown stats and a "+" badge. It plays no sound
// of its own.
void ProcessButtonDetailPart::OpenItemDetailPopup_Lv(std::string itemID, int32_t level) {
  ProcessButton& ui = ControllerOf(*this);
  if (PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.alive()) return;
  OpenItemDetail(ui, itemID, level);
}

namespace {

// Expects the caller to have tested the popup slot. The optional level decides the title, the
// badge and whether ItemStats grows the numbers.
void OpenItemDetail(ProcessButton& ui, const std::string& itemID, std::optional<int32_t> level) {
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::itemTemplate_;
  const int32_t id = net::Int32Or(itemID);
  ui::SetLabelAt(popup, "Container/Label", Text(level ? "SVR_TEXT_ItemInfo_Now" : "UI_ItemInfo_Title"));
  if (level) {
    // The badge shows from level 2 on: level 3 reads "+3", and at level 1 its text is set but
    // stays hidden.
    ui::ShowAt(popup, "Container/itemslot_item/level", *level > 1);
    ui::SetLabelAt(popup, "Container/itemslot_item/level", "+" + std::to_string(*level));
  }
  // These parts of the shared template belong to the other kinds of reward and would show through
  // if left on.
  for (const char* path : {"Container/itemslot", "Container/Texture", "Container/Label (3)", "Container/desc2"}) {
    ui::ShowAt(popup, path, false);
  }
  SetSprite(popup, "Container/itemslot_item", std::string(GDM::itemTemplate(id, C::profile_src)));
  ui::ShowAt(popup, "Container/Passive", true);
  ui::SetLabelAt(popup, "Container/Passive", ItemPassives(id));
  ui::SetLabelAt(popup, "Container/desc/Label", ui::EscapeMarkup(GDM::GetItemTemplateTextData(id, Idx(C::name))));
  ui::SetLabelAt(popup, "Container/desc1", ItemStats(id, level));
  const int32_t bigtype = net::Int32Or(GDM::itemTemplate(id, C::bigtype));
  // Bigtypes 8 to 16 map to the sprites "11star1_Star0" to "11star1_Star8", so bigtype 10 shows
  // "11star1_Star2". Other values have no badge.
  if (bigtype >= 8 && bigtype <= 16) {
    SetSprite(popup, "Container/itemslot_item/BreakStar", "11star1_Star" + std::to_string(bigtype - 8));
  } else {
    ui::ShowAt(popup, "Container/itemslot_item/BreakStar", false);
  }
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::item, id);
}

}  // namespace

// Opens without a sound and without testing for an empty id. Picture and name come from the reward
// part of the game manager, the stats from the girl table.
void ProcessButtonDetailPart::openGirlDetailpopup(std::string GirlID) {
  ProcessButton& ui = ControllerOf(*this);
  if (PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.alive()) return;
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::somegirlTemplate_;
  const int32_t id = net::Int32Or(GirlID);
  ui::SetLabelAt(popup, "Container/Label", Text("PB_TEXT_GIRLFRIENDINFO"));
  auto line = [id](std::string_view key, std::string_view coloured, C stat) {
    const std::string value(GDM::somegirlTemplate(id, stat));
    // A stat of 1 or more uses the coloured caption and anything lower the plain one; the number
    // itself is printed as the table has it.
    return Text(net::Int32Or(value) >= 1 ? coloured : key) + value;
  };
  const std::string stats = line("PB_TEXT_RICH", "PB_TEXT_RICHCOLOR", C::rich) + "\n" +
                            line("PB_TEXT_MANNER", "PB_TEXT_MANNERCOLOR", C::manner) + "\n" +
                            line("PB_TEXT_SEXY", "PB_TEXT_SEXYCOLOR", C::sexy);
  for (const char* path : {"Container/itemslot", "Container/Texture", "Container/Label (3)", "Container/desc2"}) {
    ui::ShowAt(popup, path, false);
  }
  ui::ShowAt(popup, "Container/itemslotGirl", true);
  // Without a live game manager the slot and the name keep what the template holds, but stats,
  // close button and shortcut are still set.
  if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
    game->SetSpriteAndNameForReactionReward(std::to_string(Idx(playerinfo::goodsType::somegirl)), GirlID,
                                            popup->find("Container/itemslotGirl"), popup->find("Container/desc/Label"),
                                            nullptr, false, UI::none);
  }
  ui::SetLabelAt(popup, "Container/desc1", stats);
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::girl, id);
}

// The argument is the emblem's id as text, in spite of its name.
void ProcessButtonDetailPart::openemblemdetailpopup(std::string rewardtype) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardtype.empty() || PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.alive()) return;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::ExpireEmblem_;
  const int32_t id = net::Int32Or(rewardtype);
  const std::string icon(GDM::emblemexpire(id, C::icon));
  for (const char* path : {"Container/Key", "Container/itemslot", "Container/Texture", "Container/Label (3)"}) {
    ui::ShowAt(popup, path, false);
  }
  // An emblem without an icon leaves the texts of the template as they are. Closing is bound after
  // this block, so the popup can be closed either way.
  if (!icon.empty()) {
    SetSprite(popup, "Container/EmblemTitle", icon);
    ui::SetLabelAt(popup, "Container/desc/Label", ui::EscapeMarkup(GDM::GetExpireEmblemTextData(id, Idx(C::name))));
    ui::SetLabelAt(popup, "Container/desc1", GDM::GetExpireEmblemTextData(id, Idx(C::desc)));
    // Cleared rather than hidden, so the template's sample text does not stay under the
    // description.
    ui::SetLabelAt(popup, "Container/desc2", "");
  }
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::emblem, id);
}

// Uses a template of its own, with other child paths and "close" as its close button, and has no
// cube shortcut.
void ProcessButtonDetailPart::openBackGrounddetailpopup(std::string rewardType) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardType.empty() || PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.alive()) return;
  eng::Object* popup = OpenDetail(ui, "BackGround/BackGroundRewardPopUp");
  if (popup == nullptr) return;
  using C = GDM::Expirebackground_;
  const int32_t id = net::Int32Or(rewardType);
  SetTexture(popup, "ObjBackground/BackgroundTexture",
             "LobbyBackground/" + std::string(GDM::Expirebackground(id, C::fullfile)));
  ui::SetLabelAt(popup, "ObjBackgroundTitle/BackgroundName", ui::EscapeMarkup(GDM::GetExpireBackgroundTextData(id, Idx(C::name))));
  const std::string_view hours = GDM::Expirebackground(id, C::expireTime);
  // No expire time means there is no duration to print, so the whole stat block is hidden.
  if (hours.empty()) {
    ui::ShowAt(popup, "BgBuffStat", false);
  } else {
    // The table counts hours and the label whole days, with the rest cut off: 168 gives 7 and 36
    // gives 1.
    ui::SetLabelAt(popup, "BgBuffStat/Date", std::to_string(net::Int32Or(hours) / 24) + Text("PB_TEXT_DAY1"));
  }
  ui::SetLabelAt(popup, "Expain", GDM::GetExpireBackgroundTextData(id, Idx(C::desc)));
  BindClose(ui, popup, "close");
}

// Shows a costume with its picture, name and the effect of its skill, if it has one. Like the
// background popup it plays no sound.
void ProcessButtonDetailPart::openCostumedetailpopup(std::string rewardType) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardType.empty() || PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.alive()) return;
  eng::Object* popup = OpenDetail(ui, "DressRoom/DressRoomRewardPopUp");
  if (popup == nullptr) return;
  // Bound before the rest is filled in, because a costume without a skill leaves the method early
  // and must still be closable.
  BindClose(ui, popup, "close");
  using C = GDM::GirlCostume_;
  using S = GDM::girlskilltemplate_;
  const int32_t id = net::Int32Or(rewardType);
  // Through the loader's path, so a girl who shares another's pictures shows hers.
  SetTexture(popup, "ObjCostume/CostumeTexture",
             ResourceLoader::CharacterPath("Girl_" + std::string(GDM::GirlCostume(id, C::girlID)) + "/" +
                                           std::string(GDM::GirlCostume(id, C::full_src))));
  ui::SetLabelAt(popup, "ObjCostumeTitle/CostumeName", ui::EscapeMarkup(GDM::GetGirlCostumeTextData(id, Idx(C::name))));
  const std::string_view skillText = GDM::GirlCostume(id, C::effectSkillID);
  // Many steps below need a skill row, so a costume without one hides the effect block and stops
  // here.
  if (skillText.empty()) {
    ui::ShowAt(popup, "ObjCostume/BgBuffStat", false);
    return;
  }
  const int32_t skill = net::Int32Or(skillText);
  // Adds the base and the per-upgrade value, which gives the strength after one upgrade step.
  const double s = net::Int32Or(GDM::girlskilltemplate(skill, S::upgradeaddvalue)) +
                   net::Int32Or(GDM::girlskilltemplate(skill, S::upgradevalue));
  const std::string desc = GDM::GetGirlSkillTemplateTextData(skill, Idx(S::desc));
  const std::string_view addtype = GDM::girlskilltemplate(skill, S::addtype);
  // Type "1" is in hundredths and keeps one decimal: a sum of 150 gives "1.5" in front of the
  // description. Type "2" prints the whole number, and other types give no text.
  const std::string effect = addtype == "1" ? N1(s * 0.01) + desc
                             : addtype == "2" ? std::to_string(static_cast<int64_t>(s)) + desc
                                              : std::string();
  // Skill 35 shows its description alone, without a number in front, whatever its addtype says.
  ui::SetLabelAt(popup, "ObjCostume/BgBuffStat/BuffEffectText", skill == 35 ? desc : effect);
}

// Registers the openers under plain strings. Renaming a method does not change its string, and
// click wiring that uses the old name would no longer find a renamed entry, so change both sides
// together.
void ProcessButtonDetailPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonDetailPart::OpenItemDetailPopup>("OpenItemDetailPopup");
  t.add<&ProcessButtonDetailPart::OpenItemDetailPopup_Lv>("OpenItemDetailPopup_Lv");
  t.add<&ProcessButtonDetailPart::opengoodsdetailpopup>("opengoodsdetailpopup");
  t.add<&ProcessButtonDetailPart::openGirlDetailpopup>("openGirlDetailpopup");
  t.add<&ProcessButtonDetailPart::openemblemdetailpopup>("openemblemdetailpopup");
  t.add<&ProcessButtonDetailPart::openBackGrounddetailpopup>("openBackGrounddetailpopup");
  t.add<&ProcessButtonDetailPart::openCostumedetailpopup>("openCostumedetailpopup");
}
