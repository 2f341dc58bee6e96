/*
 * Builds the game's message boxes in three layouts and keeps one of them on screen at a time. The
 * public entry points pack their arguments into a Box and hand it to OpenBox, which shows it or,
 * while messageBoxpopup is alive, passes it to Queue. ShowQueuedMessageBox takes waiting boxes out
 * one per call, oldest first, so it has to be called after a box closes for the queue to move on.
 * FillIcon serves the general layout alone and picks the icon child and its data source from
 * icontype.
 */
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/modal_hold.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

constexpr const char* kIconChildren[] = {"single/icon/main", "single/icon/item", "single/icon/Girl",
                                         "single/icon/EmblemTitle"};

using ui::SetActive;

// Switches the object at the path on and returns its own sprite. The result is null when the
// object is missing or carries no sprite; in the second case the object has been switched on all
// the same.
eng::ui::Sprite* ShowSprite(eng::Object& popup, std::string_view path) {
  eng::Object* obj = popup.find(path);
  if (obj == nullptr) return nullptr;
  obj->set_active(true);
  return obj->find<eng::ui::Sprite>("");
}

// The row's cell as a whole number, or none with a warning naming the table.
std::optional<int32_t> Row(const std::string& iconname, std::string_view table) {
  std::optional<int32_t> row = combat_text::ParseInt(iconname);
  if (!row) eng::log_warning("message box icon \"{}\" is not a row of {}", iconname, table);
  return row;
}

}  // namespace

void ProcessButtonMessagePart::MessageBox(bool effectsucces, std::string iconname, std::string title,
                                          std::string desc, std::string icontype, ClickAction _action) {
  OpenBox({Layout::general, effectsucces, std::move(iconname), std::move(title), std::move(desc),
           std::move(icontype), std::move(_action)});
}

// The keys are turned into texts here, before the box can be queued, so a waiting box keeps the
// texts of the moment it was asked for and Queue compares finished texts, not keys.
void ProcessButtonMessagePart::MessageBox_TextKey(bool effectsucces, std::string iconname, std::string titleKey,
                                                  std::string descKey, std::string icontype, ClickAction _action) {
  const TextManager& texts = TextManager::Instance();
  std::string title = texts.GetString(titleKey);
  std::string desc = texts.GetString(descKey);
  MessageBox(effectsucces, std::move(iconname), std::move(title), std::move(desc), std::move(icontype),
             std::move(_action));
}

// The icon arguments are accepted but dropped, since OpenBox fills an icon for the general layout
// alone.
void ProcessButtonMessagePart::MessageBoxNew(bool effectsucces, std::string /*iconname*/, std::string title,
                                             std::string desc, std::string /*icontype*/, ClickAction _action) {
  OpenBox({Layout::enhancement, effectsucces, {}, std::move(title), std::move(desc), {}, std::move(_action)});
}

void ProcessButtonMessagePart::MessageBoxMysteryDungeon(bool effectsucces, std::string /*iconname*/,
                                                        std::string title, std::string desc,
                                                        std::string /*icontype*/, ClickAction _action) {
  OpenBox({Layout::mysteryDungeon, effectsucces, {}, std::move(title), std::move(desc), {}, std::move(_action)});
}

void ProcessButtonMessagePart::ShowPatchMessageBox() {
  ProcessButton& self = ControllerOf(*this);
  const TextManager& texts = TextManager::Instance();
  MessageBox(false, "", texts.GetString("PB_TEXT_UPDATE"), texts.GetString("PB_TEXT_UPDATEEXIST"), "",
             eng::ui::click_entry(AsBehaviour(self), ControllerHandlers(), "SetupLogout", {}));
}

// Returns true only when the box was put on screen; false means it was handed to Queue or its
// prefab could not be had.
bool ProcessButtonMessagePart::OpenBox(Box box) {
  ProcessButton& self = ControllerOf(*this);
  if (PartOf<ProcessButtonScreensPart>(self).messageBoxpopup.alive()) {
    Queue(std::move(box));
    return false;
  }
  const char* path = box.layout == Layout::general       ? "PopUP/IntroMessage"
                     : box.layout == Layout::enhancement ? "UpGrade/SpecailItemMessagePopUp"
                                                         : "MysteryDungeon/MysteryMessagePopup";
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs(path);
  if (popup == nullptr) return false;
  // Recorded before the popup is filled, because this handle is what makes a later request wait
  // instead of opening a second box on top.
  PartOf<ProcessButtonScreensPart>(self).messageBoxpopup = popup;
  // Only a box that opened takes the back key, so a refused one leaves it as it was.
  ModalHold::On(*popup);

  std::string_view closePath = "Back";
  if (box.layout == Layout::general) {
    closePath = "Back (1)";
    // The general template has two description labels. Without an icon the text goes to Message2
    // and the icon block is hidden; with an icon the names are swapped, so the text goes to
    // Message. The label not used is switched off either way.
    std::string_view textLabel = "Message2";
    std::string_view otherLabel = "Message";
    if (box.iconname.empty()) {
      SetActive(popup->find("single"), false);
    } else {
      FillIcon(*popup, box.iconname, box.icontype);
      std::swap(textLabel, otherLabel);
    }
    ui::SetLabelAt(*popup, textLabel, box.desc);
    SetActive(popup->find(otherLabel), false);
    SetActive(popup->find("Reward_Fire"), box.effectsucces);
    ui::SetLabelAt(*popup, "ResultMessage", box.title);
  } else {
    ui::SetLabelAt(*popup, box.layout == Layout::enhancement ? "Warning2" : "Message", box.desc);
    ui::SetLabelAt(*popup, "Name", box.title);
  }
  // The success flag plays the sound in all three layouts, while the Reward_Fire effect belongs to
  // the general one.
  if (box.effectsucces) SoundManager::Instance().Play(SoundType::SE_RewardPopup);

  if (auto* button = popup->find<eng::ui::Button>(closePath)) {
    // Appended: entries the template brings stay.
    button->on_click().append(box.action ? std::move(*box.action) : eng::ui::click_entry(AsBehaviour(self), ControllerHandlers(), "Onclick_close", {}));
  }
  return true;
}

// Compares with the newest waiting box only: asking for A, A leaves one A, but A, B, A keeps all
// three. When the queue is full the new box is dropped and those already waiting stay.
void ProcessButtonMessagePart::Queue(Box box) {
  const Box* last = queuedBoxes.empty() ? nullptr : &queuedBoxes.back();
  if (last != nullptr && last->layout == box.layout && last->title == box.title && last->desc == box.desc &&
      last->iconname == box.iconname) {
    eng::log_debug("message box \"{}\" is already waiting", box.title);
    return;
  }
  if (queuedBoxes.size() >= kMaxQueuedBoxes) {
    eng::log_warning("message box \"{}\" / \"{}\" dropped: {} boxes are waiting already", box.title, box.desc,
                     queuedBoxes.size());
    return;
  }
  queuedBoxes.push_back(std::move(box));
}

void ProcessButtonMessagePart::ShowQueuedMessageBox() {
  if (queuedBoxes.empty() || PartOf<ProcessButtonScreensPart>(*this).messageBoxpopup.alive()) return;
  // The box is moved out and popped before it opens, so the queue no longer holds it while OpenBox
  // runs.
  Box next = std::move(queuedBoxes.front());
  queuedBoxes.pop_front();
  OpenBox(std::move(next));
}

// An icontype that none of the branches names is treated as an item, with iconname read as a row
// of itemTemplate.
void ProcessButtonMessagePart::FillIcon(eng::Object& popup, const std::string& iconname,
                                        const std::string& icontype) {
  // All icon children go off first, so that only the one chosen below shows, whatever the template
  // had switched on.
  for (const char* child : kIconChildren) SetActive(popup.find(child), false);

  if (icontype == "main" || icontype == "Girl" || icontype == "UIEventItem") {
    eng::ui::Sprite* sprite = ShowSprite(popup, icontype == "Girl" ? "single/icon/Girl" : "single/icon/main");
    if (sprite == nullptr) return;
    // Only UIEventItem changes the atlas; main and Girl look their sprite name up in the atlas the
    // sprite already has.
    if (icontype == "UIEventItem") sprite->set_atlas("uieventitem");
    sprite->set_sprite_name(iconname);
    return;
  }
  if (icontype == "EmblemGoods" || icontype == "CostumeGoods") {
    eng::ui::Sprite* sprite = ShowSprite(popup, "single/icon/EmblemTitle");
    const bool costume = icontype == "CostumeGoods";
    // The row is parsed before the sprite is checked, so a bad icon name is logged even when the
    // popup has no such child.
    const std::optional<int32_t> row = Row(iconname, costume ? "GirlCostume" : "emblemexpire");
    if (sprite == nullptr || !row) return;
    if (costume) {
      sprite->set_atlas("uicostume");
      sprite->set_sprite_name(
          GameDataManager::GetGirlCostumeTextData(*row, Idx(GameDataManager::GirlCostume_::icon)));
    } else {
      sprite->set_sprite_name(
          GameDataManager::GetExpireEmblemTextData(*row, Idx(GameDataManager::ExpireEmblem_::icon)));
    }
    return;
  }
  if (icontype == "illustrationGoods" || icontype == "AccessoryGoods") {
    eng::Object* icon = popup.find("single/icon/EmblemTitle");
    if (icon == nullptr) return;
    icon->set_active(true);
    const char* goods = icontype == "illustrationGoods" ? "213" : "322";
    // The drawing is left to the reward part, which gets iconname as text and not as a parsed row.
    // Without a live reward part the child is switched on but not filled.
    if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
      game->SetSpriteAndNameForReactionReward(goods, iconname, icon, nullptr, nullptr, false,
                                              ProcessButtonCorePart::UI_STATE::none);
    }
    return;
  }
  // An item: its picture, the grade colour on the border and the frame, the dark mark and
  // the break stars.
  eng::ui::Sprite* sprite = ShowSprite(popup, "single/icon/item");
  const std::optional<int32_t> row = Row(iconname, "itemTemplate");
  if (sprite == nullptr || !row) return;
  using Item = GameDataManager::itemTemplate_;
  sprite->set_sprite_name(GameDataManager::GetItemTemplateTextData(*row, Idx(Item::profile_src)));
  // A grade that is not a number counts as 0, and the colour is then looked up for that grade.
  const int32_t grade = combat_text::IntOr(GameDataManager::GetItemTemplateTextData(*row, Idx(Item::grade)), 0);
  const std::string bigtypeText = GameDataManager::GetItemTemplateTextData(*row, Idx(Item::bigtype));
  const int32_t bigtype = combat_text::IntOr(bigtypeText, 0);
  const eng::ui::Color colour = Util::Getitemcolorbygrade(grade);
  if (auto* border = popup.find<eng::ui::Sprite>("single/icon/item/ClassBorder")) border->set_color(colour);
  if (auto* frame = popup.find<eng::ui::Sprite>("single")) frame->set_color(colour);
  SetActive(popup.find("single/icon/item/Dark"), bigtypeText == "2");
  eng::Object* stars = popup.find("single/icon/item/BreakStar");
  // Types 8 to 16 show the break stars, and the sprite number is the type less 8: type 8 gives
  // 11star1_Star0, type 10 gives 11star1_Star2 and type 16 gives 11star1_Star8. For other types
  // the stars are hidden.
  const bool broken = bigtype >= 8 && bigtype <= 16;
  SetActive(stars, broken);
  if (broken && stars != nullptr) {
    if (auto* starSprite = stars->get<eng::ui::Sprite>()) {
      starSprite->set_sprite_name("11star1_Star" + std::to_string(bigtype - 8));
    }
  }
}
