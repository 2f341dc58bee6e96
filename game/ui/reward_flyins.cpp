/*
 * Draws reward feedback over the UI: tags set on a target object, the bonus mark on a study room
 * seat, and a popup listing several rewards. The tag methods start from NewTag, which creates the
 * tag and records it in reaction_reward_list, and then differ in which children of the tag they
 * show and fill. reactionreward chooses the form from the goodstype row and passes some kinds on
 * to its sibling methods, while the delayed variants wait and then call it. Item pictures and
 * popup slots are filled by GameManagerRewardPart.
 */
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Goods = playerinfo::goodsType;
constexpr std::string_view kTag = "Date/reaction_reward";

// A new tag over the target, entered in the fly-in list with the current time.
eng::Object* NewTag(ProcessButton& ui, eng::Object* target) {
  // A target that is null or no longer alive gives no tag. Callers therefore pass on whatever they
  // resolved and check only the result.
  if (target == nullptr || !target->alive()) return nullptr;
  eng::Object* tag = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(kTag, target, false);
  if (tag == nullptr) return nullptr;
  PartOf<ProcessButtonCorePart>(ui).reaction_reward_list[tag->handle()] = AsBehaviour(ui).world().wall_clock().now_unix();
  return tag;
}

// Turns the Sprite child on and the Texture child off, so the event icon shows whichever of the
// two the prefab has enabled. An empty label blanks the text, which the overload without a value
// relies on.
void EventTag(ProcessButton& ui, eng::Object* target, std::string sprite, std::string label) {
  eng::Object* tag = NewTag(ui, target);
  if (tag == nullptr) return;
  if (auto* widget = tag->find<eng::ui::Sprite>("Sprite")) {
    tag->find("Sprite")->set_active(true);
    widget->set_atlas("uieventitem");
    widget->set_sprite_name(std::move(sprite));
  }
  ui::ShowAt(tag, "Texture", false);
  ui::SetLabelAt(tag, "Label", std::move(label));
}

}  // namespace

// The first matching form wins: item-like kinds, then the two event goodsids, then a row with only
// a texture, then the plain icon with its amount. A row with neither icon nor texture draws
// nothing. The big flag has an effect only in the last form.
void ProcessButtonDetailPart::reactionreward(eng::Object* targettran, int32_t index, int64_t value, bool big) {
  ProcessButton& ui = ControllerOf(*this);
  if (targettran == nullptr) return;
  using C = GDM::goodstype_;
  const std::string goodsid(GDM::goodstype(index, C::goodsid));
  const std::string icon(GDM::goodstype(index, C::icon));
  const std::string texture(GDM::goodstype(index, C::texture));
  switch (static_cast<Goods>(index)) {
    case Goods::item: case Goods::somegirl: case Goods::EmblemGoods: case Goods::BackgorundGoods:
    case Goods::CostumeGoods: case Goods::AccessoryGoods:
      // For these kinds value is an id, not an amount: it ends up in Draw, which uses it to find
      // the item, girl or emblem. The kind handed over is the goodsid text of the row, not index.
      reactionrewarditem(targettran, goodsid, std::to_string(value));
      return;
    default: break;
  }
  int32_t id = 0;
  // The goodsid is compared as a number, so one that does not parse simply goes on to the icon and
  // texture forms.
  if (codec::ParseInt32(goodsid, id) && (id == 50 || id == 51)) {
    std::string title, desc;
    // The call also takes title and desc, but only the returned icon name is used; the label is
    // built from value.
    reactionreward_Event(targettran, PartOf<ProcessButtonContentPart>(ui).getrankingeventicon(goodsid, title, desc), value);
    return;
  }
  if (icon.empty()) {
    if (texture.empty()) return;
    eng::Object* tag = NewTag(ui, targettran);
    if (tag == nullptr) return;
    ui::ShowAt(tag, "Sprite", false);
    ui::ShowAt(tag, "Texture", true);
    // The name is a path below Event, so a texture field of "abc" becomes "Event/abc". The label
    // is then blanked, so this form shows no amount.
    if (auto* widget = tag->find<eng::ui::Texture>("Texture")) widget->set_texture_name("Event/" + texture);
    ui::SetLabelAt(tag, "Label", "");
    return;
  }
  eng::Object* tag = NewTag(ui, targettran);
  if (tag == nullptr) return;
  if (auto* widget = tag->find<eng::ui::Sprite>("Sprite")) widget->set_sprite_name(icon);
  // The plus sign starts at 1: 5 reads "+ 5", 0 reads "0", and -3 reads "-3" with the minus it
  // already has.
  ui::SetLabelAt(tag, "Label", value >= 1 ? "+ " + std::to_string(value) : std::to_string(value));
  if (big) ui::ShowAt(tag, "Energyflow/Reward", true);
}

void ProcessButtonDetailPart::reactionreward(eng::Object* targettran, std::string text) {
  eng::Object* tag = NewTag(ControllerOf(*this), targettran);
  if (tag == nullptr) return;
  if (auto* widget = tag->find<eng::ui::Sprite>("Sprite")) widget->set_sprite_name("");
  ui::SetLabelAt(tag, "Label", std::move(text));
}

// Uses the item and BigLabel children in place of Sprite and Label. If the reward part is not
// live, the tag still appears, with those two children as the prefab has them.
void ProcessButtonDetailPart::reactionrewarditem(eng::Object* targettran, std::string goodstype,
                                                 std::string goodsvalue) {
  eng::Object* tag = NewTag(ControllerOf(*this), targettran);
  if (tag == nullptr) return;
  ui::ShowAt(tag, "Sprite", false);
  ui::ShowAt(tag, "Label", false);
  ui::ShowAt(tag, "item", true);
  ui::ShowAt(tag, "BigLabel", true);
  if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
    // The null button means no detail click is bound. Passing false for bGoodsName makes goods
    // with a positive value show the amount instead of their name.
    game->SetSpriteAndNameForReactionReward(goodstype, goodsvalue, tag->find("item"), tag->find("BigLabel"), nullptr,
                                            false, ProcessButtonCorePart::UI_STATE::none);
  }
}

void ProcessButtonDetailPart::reactionreward_Event(eng::Object* targettran, std::string _texture, int64_t value) {
  EventTag(ControllerOf(*this), targettran, std::move(_texture), "+ " + Util::ToPrice(value));
}

void ProcessButtonDetailPart::reactionreward_Event(eng::Object* targettran, std::string _texture) {
  EventTag(ControllerOf(*this), targettran, std::move(_texture), "");
}

// Hides both picture and text, leaving the rest of the tag and, for big, the Energyflow/Reward
// effect.
void ProcessButtonDetailPart::reactionreward_noitem(eng::Object* targettran, bool big) {
  eng::Object* tag = NewTag(ControllerOf(*this), targettran);
  if (tag == nullptr) return;
  ui::ShowAt(tag, "Sprite", false);
  ui::ShowAt(tag, "Label", false);
  if (big) ui::ShowAt(tag, "Energyflow/Reward", true);
}

eng::RoutineRef ProcessButtonDetailPart::delayreactionreward(float time, eng::ui::ObjectRef targettran, int32_t index,
                                                             int64_t value) {
  return AsBehaviour(ControllerOf(*this)).start_routine(delayreactionreward_(time, targettran, index, value));
}

eng::RoutineRef ProcessButtonDetailPart::delayreactionreward(float time, eng::ui::ObjectRef targettran,
                                                             std::string text) {
  return AsBehaviour(ControllerOf(*this)).start_routine(delayreactionreward_(time, targettran, std::move(text)));
}

eng::Routine ProcessButtonDetailPart::delayreactionreward_(float time, eng::ui::ObjectRef targettran, int32_t index,
                                                           int64_t value) {
  co_await eng::seconds(time);
  // The reference is resolved after the wait, not before it, so a target that went away meanwhile
  // reaches NewTag as null or dead and no tag is made.
  reactionreward(targettran.get(), index, value, false);
}

// The text is taken by value so that the coroutine frame owns it during the wait; a reference
// could outlive the caller's string.
eng::Routine ProcessButtonDetailPart::delayreactionreward_(float time, eng::ui::ObjectRef targettran,
                                                           std::string text) {
  co_await eng::seconds(time);
  reactionreward(targettran.get(), std::move(text));
}

// rewardType picks the seat by name: "3" looks for GirlList/Grid/Study_item3. If the room, the
// seat or its bonus mark is not found, nothing changes.
void ProcessButtonDetailPart::reactionreward_StudyRoom(std::string type, std::string rewardType,
                                                       std::string rewardValue) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* room = PartOf<ProcessButtonScreensPart>(ui).StudyRoomObj.get();
  eng::Object* seat = room != nullptr ? room->try_find("GirlList/Grid/Study_item" + rewardType) : nullptr;
  eng::Object* mark = seat != nullptr ? seat->try_find("Texture/Bonus") : nullptr;
  if (mark == nullptr) return;
  if (auto* label = mark->get_in_children<eng::ui::Label>()) {
    const std::array<std::string, 1> args{rewardValue};
    label->set_text(Util::FormatText(TextManager::Instance().GetString("PB_TEXT_FRIENDSHIPBONUS"), args));
  }
  // Rewinding before playing lets a repeated bonus on the same seat run from the start. Only
  // tweens on the mark itself are restarted, not those on its children.
  for (size_t i = 0; i < mark->component_count(); ++i) {
    if (auto* tween = dynamic_cast<eng::ui::Tween*>(mark->component(i))) {
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  mark->set_active(true);
  if (type == "4" || type == "6") {
    if (eng::Object* jackpot = mark->try_find("Jackpot")) jackpot->set_active(true);
  }
}

// Returns the row number as text, or an empty string if no row matches. The search starts at row
// 1, and if several rows share a picture the lowest one wins.
std::string ProcessButtonDetailPart::getIDbyFull_src(std::string Texturename) {
  using C = GDM::somegirlTemplate_;
  const auto& table = GDM::somegirlTemplate;
  // An empty name would match the first row without a picture.
  if (Texturename.empty()) return {};
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, C::full_src) == Texturename) return std::to_string(row);
  }
  return {};
}

void ProcessButtonDetailPart::GetSearchingRewardReaction(int32_t rewardtype, int64_t rewardvalue) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* search = PartOf<ProcessButtonScreensPart>(ui).searchobj.get();
  if (search == nullptr || !search->active_in_hierarchy()) return;
  eng::Object* icon = search->try_find("HuntingTicket/IconHuntingTicket");
  const auto* sprite = icon != nullptr ? icon->get<eng::ui::Sprite>() : nullptr;
  // The tag appears only if the ticket icon on the search screen currently shows the same sprite
  // as the reward's goodstype row; rewards with another icon are dropped here.
  if (sprite == nullptr || sprite->sprite_name() != GDM::goodstype(rewardtype, GDM::goodstype_::icon)) return;
  reactionreward(icon, rewardtype, rewardvalue, false);
}

// stdAll is a list of kind_value entries joined by '&', so "1_500&2_30" fills two slots. An empty
// list returns before the old popup is touched.
void ProcessButtonPopupPart::OpenPopupRewardAll(std::string stdAll, std::string Title) {
  ProcessButton& ui = ControllerOf(*this);
  if (stdAll.empty()) return;
  const std::vector<std::string> entries = net::SplitCopy(stdAll, '&');
  // The old popup has to go before TempPopupObj is overwritten below, as that handle is how this
  // code reaches it.
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(ui).TempPopupObj.get()) old->destroy();
  eng::Object* window = PartOf<ProcessButtonCorePart>(ui).GetPopupPrefabs("PopUP/RewardWindow");
  if (window == nullptr) return;
  PartOf<ProcessButtonScreensPart>(ui).TempPopupObj = window->handle();
  ui::ShowAt(window, "RewardScrollView", true);
  // The title comes with the reply and may carry a player's name.
  if (!Title.empty()) ui::SetLabelAt(window, "Desc", ui::EscapeMarkup(Title));
  eng::Object* grid = window->find("RewardScrollView/Grid");
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  for (const std::string& entry : entries) {
    // Leaves the loop rather than the method, so a window without a grid or a live reward part
    // still gets its close button.
    if (grid == nullptr || game == nullptr) break;
    eng::Object* slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("itemslot_items_dailypackage", grid, true);
    if (slot == nullptr) break;
    ui::ShowAt(slot, "Sprite3", true);
    // Splits at the first underscore. An entry without one is all kind, and its empty value is
    // read as zero by SetSpriteAndNameForReactionReward.
    const size_t bar = entry.find('_');
    const std::string kind = entry.substr(0, bar);
    const std::string value = bar == std::string::npos ? std::string() : entry.substr(bar + 1);
    game->SetSpriteAndNameForReactionReward(kind, value, slot->find("Sprite3"), slot->find("needlevel"), nullptr, false,
                                            ProcessButtonCorePart::UI_STATE::none);
  }
  if (grid != nullptr) {
    // Laid out once, after the loop, when all the slots are in the grid.
    if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
  }
  auto* button = window->find<eng::ui::Button>("Button");
  if (button == nullptr) return;
  // The handler looks up TempPopupObj at click time instead of capturing the window, so a window
  // already destroyed is not touched through a stale pointer. The back key is enabled again even
  // if no popup was left to close.
  button->on_click().append(eng::ui::callback_entry(&AsBehaviour(*(&ui)), [&ui] {
    SoundManager::Instance().Play(SoundType::SE_ButtonClick);
    if (eng::Object* open = PartOf<ProcessButtonScreensPart>(ui).TempPopupObj.get()) open->destroy();
    if (GameManagerBackKeyPart* owner = LivePart<GameManagerBackKeyPart>()) owner->EnableBackKey = true;
  }));
}
