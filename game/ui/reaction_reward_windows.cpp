// Reward windows: one record opens the window with its title and text, each following
// record adds one slot, and the player closes it with its button.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/replies/ui_command_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_kinds.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/reward_slot_look.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "game/ui/ui_text.h"

namespace replies {
namespace {

using GDM = GameDataManager;
using RT = reactionrewardtype;

using ui::Text;

// Sets the picture of a slot part: a sprite (in `atlas` when given) or a texture.
void SetPicture(eng::Object* part, std::string name, const char* atlas = nullptr) {
  // Callers pass the result of a find straight in, so a null part is accepted and nothing changes.
  if (part == nullptr) return;
  if (auto* sprite = part->get<eng::ui::Sprite>()) {
    // The atlas is set before the name, so that the name is looked up in the atlas it belongs to.
    // Without an atlas the sprite keeps the one it has, and a texture takes no notice of the
    // argument.
    if (atlas != nullptr) sprite->set_atlas(atlas);
    sprite->set_sprite_name(std::move(name));
  } else if (auto* texture = part->get<eng::ui::Texture>()) {
    texture->set_texture_name(std::move(name));
  }
}

// Sets several parts of a slot to the same state. The slots start from a prefab that holds a part
// for each kind of picture, so the reactions use this to put away the parts that their kind does
// not need.
void Show(eng::Object* slot, std::initializer_list<std::string_view> parts, bool active) {
  for (std::string_view part : parts) ui::ShowAt(slot, part, active);
}

// The open reward window, or null after the log line.
eng::Object* OpenWindow(const DataRecord& record, ProcessButton& ui) {
  return OpenScreen(record, PartOf<ProcessButtonScreensPart>(ui).totalrewardobj, "the reward window");
}

// A new slot from `path` under the window's `grid`; null when the window lacks it.
eng::Object* NewSlot(ProcessButton& ui, eng::Object& window, std::string_view grid, std::string_view path,
                     bool gridItem) {
  // The grid path has to fit the window that is open: the reward window is filled through
  // "RewardScrollView/Grid" or "Grid", the item-get popup through "ItemScrollView/Grid".
  eng::Object* parent = window.find(grid);
  if (parent == nullptr) return nullptr;
  return PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(path, parent, gridItem);
}

// A slot that is not null implies a controller that is not null, because SlotOnWindow creates
// slots only through the controller. That is why the reactions test just the slot before they use
// both.
struct WindowSlot {
  ProcessButton* ui;
  eng::Object* slot;
};
// A new slot on the open window's `grid`; no slot without the controller or the window.
WindowSlot SlotOnWindow(const DataRecord& record, std::string_view grid, std::string_view path, bool gridItem) {
  ProcessButton* ui = Controller(record);
  eng::Object* window = ui != nullptr ? OpenWindow(record, *ui) : nullptr;
  if (window == nullptr) return {ui, nullptr};
  return {ui, NewSlot(*ui, *window, grid, path, gridItem)};
}

// The grid laid out again and the top bar redrawn with the goods just gained.
void Settle(eng::Object* slot) {
  // The grid is reached through the slot's parent, so the same call serves whichever grid the slot
  // was put on. It has to run after the slot was added, or the layout would not count it.
  if (eng::Object* grid = slot->parent()) {
    if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
  }
  // The top bar is redrawn only while its game part is alive. Without it the slot still stands.
  if (GameManagerTopBarPart* game = LivePart<GameManagerTopBarPart>()) game->UpdateUserInfo();
}

void Click(ProcessButton& ui, eng::Object* slot, const char* handler, std::string argument) {
  // A null handler leaves the slot without a click, which lets a look describe a slot that opens
  // nothing.
  if (handler != nullptr) PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(slot, handler, std::move(argument));
}

// The lookup takes the kind as text. Value 31 relies on an empty answer to tell an item from goods
// that have an icon.
std::string GoodsIcon(ProcessButton& ui, int32_t k) {
  return PartOf<ProcessButtonContentPart>(ui).rewardtypename(std::to_string(k));
}

// The item picture, name and grade border of item template `id` on a slot.
void ItemSlot(eng::Object* slot, int32_t id) {
  // The item's name goes into "needlevel", the label that shows the amount for goods. A caller
  // must not write an amount there afterwards, or the name is lost.
  ui::ShowAt(slot, "ItemIcon", true);
  SetPicture(slot->find("ItemIcon"), std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)));
  ui::SetLabelAt(slot, "needlevel", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(GDM::itemTemplate_::name)));
  ui::ShowAt(slot, "BorderGrade", true);
  if (auto* border = slot->find<eng::ui::Sprite>("BorderGrade")) {
    // The grade is read from the table as text and turned into a number before it picks the border
    // colour.
    border->set_color(Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(id, GDM::itemTemplate_::grade))));
  }
}

// Value 41's play-out: each row becomes its own fly-in, then the popup closes a second later.
eng::Routine PlayOutMultiReceive(eng::Handle<eng::Object> popup, std::vector<eng::Handle<eng::Object>> rows) {
  // The popup and the rows are held as handles, and the parameters are taken by value, so they
  // live in the routine's own frame across the wait. Each object is fetched again when needed, as
  // it may have been destroyed meanwhile.
  if (eng::Object* open = popup.get()) {
    // With both buttons hidden, the player has nothing to press here while the rows play out, and
    // the routine closes the popup itself.
    ui::TryShowAt(open, "close", false);
    ui::TryShowAt(open, "Button", false);
  }
  for (const eng::Handle<eng::Object>& handle : rows) {
    eng::Object* row = handle.get();
    if (row == nullptr) continue;
    for (const char* part : {"Icon", "Border", "name", "needlevel"}) ui::TryShowAt(row, part, false);
    for (const char* part : {"reaction_reward", "reaction_reward/Sprite", "reaction_reward/Label"}) {
      ui::TryShowAt(row, part, true);
    }
    // "Icon" was hidden above, but hiding does not clear its sprite, so the atlas and name can
    // still be copied to the fly-in picture.
    const auto* icon = row->try_find<eng::ui::Sprite>("Icon");
    if (auto* sprite = row->try_find<eng::ui::Sprite>("reaction_reward/Sprite"); sprite != nullptr && icon != nullptr) {
      sprite->set_atlas(icon->atlas());
      sprite->set_sprite_name(icon->sprite_name());
    }
    const auto* amount = row->try_find<eng::ui::Label>("needlevel");
    const auto* name = row->try_find<eng::ui::Label>("name");
    // The amount wins when it has text, otherwise the name is used, otherwise nothing. A row with
    // "500" in needlevel shows "+ 500", and a row with an empty needlevel shows "+ " and its name.
    const std::string shown = amount != nullptr && !amount->text().empty() ? amount->text()
                              : name != nullptr                            ? name->text()
                                                                           : std::string();
    ui::TrySetLabelAt(row, "reaction_reward/Label", "+ " + shown);
  }
  // The sound is outside the loop, so it plays once however many rows there are.
  SoundManager::Instance().Play(SoundType::SE_RewardPopup);
  co_await eng::seconds(1.0f);
  // The screen may have changed during the second of waiting. The controller is looked up anew and
  // the popup checked, so one that has already gone is not deleted again.
  if (ProcessButton* ui = LiveProcessButton(); ui != nullptr && popup.alive()) {
    PartOf<ProcessButtonPopupPart>(*ui).deletepopupobj(popup.get());
  }
}

}  // namespace

// Values 16, 22, 29, 30 and 32: a new window, replacing an open one.
RecordResult ReactOpenRewardWindow(const DataRecord& record, RewardFields& fields) {
  // The record's ST tells which of the five values arrived. It decides the popup, the text and the
  // title below.
  const RT type = static_cast<RT>(net::Int32Or(record.ST));
  std::string text;
  if (type != RT::useGoodsAllTitle) {
    // The text is read before anything on screen is touched, so a record without its key fails and
    // leaves an open window in place.
    const std::optional<std::string_view> key = fields.Text(0);
    if (!key) return fields.Failure();
    if (type == RT::ItemEvolutionAllTitle) {
      text = Text(*key);
    } else {
      const std::optional<std::string_view> values = fields.Text(1);
      // The values that fill the message are optional. When they cannot be read, the message is
      // built with an empty list instead of failing.
      text = KeyedMessage(*key, values.value_or(std::string_view()));
    }
  }
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  // A reference to the stored handle, not a copy: the assignment further down is what lets
  // OpenWindow find the new window for the slot records that follow.
  auto& slot = PartOf<ProcessButtonScreensPart>(*ui).totalrewardobj;
  // The old window goes first. Once the handle is overwritten, nothing here could reach it any
  // more and it would stay under the new one.
  if (eng::Object* old = slot.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::SE_RewardPopup);
  // Only useGoodsAllTitle opens the item-get popup, which has its own grid and button and gets no
  // text. The other values share the reward window.
  const bool itemGet = type == RT::useGoodsAllTitle;
  eng::Object* window = PartOf<ProcessButtonCorePart>(*ui).GetPopupPrefabs(itemGet ? "PopUP/ItemGetPopUp" : "PopUP/RewardWindow");
  if (window == nullptr) return RecordResult::EndedEarly();
  slot = window->handle();
  if (!itemGet) {
    ui::ShowAt(window, "RewardScrollView", true);
    ui::SetLabelAt(window, "Desc", text);
  }
  // Evolution and upgrade replace the title and the button text. The title is two texts joined by
  // a space, GM_EVOLUTION or GM_ENCHANT followed by GM_COMPLETION. The other values keep the
  // labels of the prefab.
  if (type == RT::ItemEvolutionAllTitle || type == RT::ItemUpgradeAllTitle) {
    const char* title = type == RT::ItemEvolutionAllTitle ? "GM_EVOLUTION" : "GM_ENCHANT";
    ui::SetLabelAt(window, "Back/Label", Text(title) + " " + Text("GM_COMPLETION"));
    ui::SetLabelAt(window, "Button/Label", Text("GM_OK"));
  }
  // The button is tied to its handler by name and passes the window's own handle, so a press
  // closes this window and not whichever is open by then. The button's path differs between the
  // two prefabs.
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(window->find(itemGet ? "BtnUse" : "Button"), "deletepopupobj",
                                                       window->handle());
  return {};
}

// Value 17: a goods or girl-stat slot on the scrolling grid.
RecordResult ReactRewardWindowItem(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> k = fields.Int(1);
  const std::optional<int64_t> a = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  const auto [ui, slot] = SlotOnWindow(record, "RewardScrollView/Grid", "itemslot_items_dailypackage", true);
  if (slot == nullptr) return RecordResult::EndedEarly();
  // The kinds -3 to -1 are girl stats, not goods. Adding 3 turns them into an index: -3 gives 0,
  // "LabelGanzi", and -1 gives 2, "LabelWealthy". The range test keeps the index inside the three
  // names.
  if (*k >= -3 && *k <= -1) {
    static constexpr const char* kStats[] = {"LabelGanzi", "LabelSense", "LabelWealthy"};
    ui::ShowAt(slot, "Texture", false);
    ui::ShowAt(slot, "Sprite3", true);
    SetPicture(slot->find("Sprite3"), kStats[*k + 3]);
    ui::ShowAt(slot, "needlevel", true);
    ui::SetLabelAt(slot, "needlevel", std::to_string(*a));
    Show(slot, {"desc", "ItemGrade"}, false);
    return {};
  }
  Show(slot, {"GirlIcon", "ItemIcon"}, false);
  // LookOf chooses the part, picture, label and click for the kind and amount. The lines after it
  // only apply that choice to the slot.
  const SlotLook look = LookOf(*ui, *k, *a, GoodsIcon(*ui, *k));
  if (std::string_view(look.picture) == "Sprite3" || std::string_view(look.picture) == "EventIcon") {
    ui::ShowAt(slot, "Texture", false);
  }
  // Hiding comes before showing, because the chosen picture may itself be one of these sprites and
  // has to end up visible.
  if (look.hideSprites) Show(slot, {"Sprite2", "Sprite3"}, false);
  ui::ShowAt(slot, look.picture, true);
  SetPicture(slot->find(look.picture), look.sprite, look.atlas);
  // This comes after the general steps so that it overrides them: a slot of kind 12 ends with
  // Sprite2 shown and Sprite3 hidden.
  if (*k == 12) {
    ui::ShowAt(slot, "Sprite3", false);
    ui::ShowAt(slot, "Sprite2", true);
  }
  ui::ShowAt(slot, "needlevel", true);
  Show(slot, {"desc", "ItemGrade"}, false);
  ui::SetLabelAt(slot, "needlevel", look.needlevel);
  Click(*ui, slot, look.click, look.argument);
  Settle(slot);
  return {};
}

// Value 23: a slot on the window's plain grid; the value is an id or an amount, as text.
RecordResult ReactLegendRewardItem(const DataRecord& record, RewardFields& fields) {
  // Part 1 is read twice. The number selects the case, and the text is passed on unchanged as the
  // argument of the goods click.
  const std::optional<std::string_view> kindText = fields.Text(1);
  const std::optional<int32_t> k = fields.Int(1);
  const std::optional<std::string_view> v = fields.Text(2);
  if (fields.failed()) return fields.Failure();
  const auto [ui, slot] = SlotOnWindow(record, "Grid", "itemslot_items_dailypackage", true);
  if (slot == nullptr) return RecordResult::EndedEarly();
  const std::string value(*v);
  // Used as a table id by the kinds that name one thing. Where the value is an amount, the code
  // works from the text and a 64-bit number instead, so large amounts are not cut to 32 bits.
  const int32_t id = net::Int32Or(value);
  bool asGoods = false;
  // Each case hides the parts it has no use for, then shows one and fills it. Only kind 21 adds
  // its click here, and asGoods asks for the goods label and click after the switch. Kinds 23,
  // 220, 239 and 243 get no click.
  switch (*k) {
    case 21:
      Show(slot, {"GirlIcon", "Sprite2", "Sprite3", "EmblemIcon"}, false);
      ui::ShowAt(slot, "ItemIcon", true);
      SetPicture(slot->find("ItemIcon"), std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)));
      ui::SetLabelAt(slot, "needlevel", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(GDM::itemTemplate_::name)));
      Click(*ui, slot, "OpenItemDetailPopup", value);
      break;
    case 23:
      Show(slot, {"ItemIcon", "Sprite2", "Sprite3", "EmblemIcon"}, false);
      ui::ShowAt(slot, "GirlIcon", true);
      SetPicture(slot->find("GirlIcon"), "Girl" + value);
      // The girl's value serves as text twice: value "7" gives the picture "Girl7" and is also the
      // key for her name.
      ui::SetLabelAt(slot, "needlevel", Util::GetGirlName(value));
      break;
    case 220:
      Show(slot, {"GirlIcon", "ItemIcon", "Sprite2", "Sprite3"}, false);
      ui::ShowAt(slot, "EmblemIcon", true);
      SetPicture(slot->find("EmblemIcon"), std::string(GDM::Guildemblem(id, GDM::GuildEmblem_::image)));
      ui::SetLabelAt(slot, "needlevel", "");
      break;
    case 237:
      Show(slot, {"GirlIcon", "ItemIcon", "Sprite2", "Sprite3"}, false);
      ui::ShowAt(slot, "EmblemTitle", true);
      SetPicture(slot->find("EmblemTitle"), std::string(GDM::emblemexpire(id, GDM::ExpireEmblem_::icon)));
      asGoods = true;
      break;
    case 239:
    case 243: {
      // The two kinds differ only in the table that holds the icon and in the atlas that holds the
      // picture, so they share the remaining steps.
      const bool background = *k == 239;
      Show(slot, {"Sprite2", "Sprite3"}, false);
      ui::ShowAt(slot, "EmblemTitle", true);
      SetPicture(slot->find("EmblemTitle"),
                 std::string(background ? GDM::Expirebackground(id, GDM::Expirebackground_::icon)
                                        : GDM::GirlCostume(id, GDM::GirlCostume_::icon)),
                 background ? "uibackground" : "uicostume");
      // Writing an empty text clears whatever the prefab's label held, since the label itself is
      // shown below for every kind.
      ui::SetLabelAt(slot, "needlevel", "");
      break;
    }
    default:
      Show(slot, {"GirlIcon", "ItemIcon", "Sprite2", "Texture"}, false);
      ui::ShowAt(slot, "Sprite3", true);
      SetPicture(slot->find("Sprite3"), GoodsIcon(*ui, *k));
      asGoods = true;
  }
  ui::ShowAt(slot, "needlevel", true);
  Show(slot, {"desc", "ItemGrade"}, false);
  if (asGoods) {
    // A single piece shows no number: value "1" leaves the label empty, while "5" shows 5.
    ui::SetLabelAt(slot, "needlevel", net::Int64Or(value) >= 2 ? value : std::string());
    Click(*ui, slot, "opengoodsdetailpopup", std::string(*kindText));
  }
  Settle(slot);
  return {};
}

// Value 31: an evolved or enchanted item (or goods) on the scrolling grid.
RecordResult ReactItemAllItem(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> k = fields.Int(1);
  const std::optional<int64_t> a = fields.Int64(2);
  // The level stays text, as it is only compared with "1" and put after a plus sign.
  const std::optional<std::string_view> level = fields.Text(3);
  if (fields.failed()) return fields.Failure();
  const auto [ui, slot] = SlotOnWindow(record, "RewardScrollView/Grid", "itemslot_items_dailypackage", true);
  if (slot == nullptr) return RecordResult::EndedEarly();
  Show(slot, {"GirlIcon", "ItemIcon", "ItemGrade"}, false);
  const std::string icon = GoodsIcon(*ui, *k);
  // Both conditions are needed: kind 21 counts as an item only when the goods lookup gives no icon
  // for it. Part 2 is then an item template id and not an amount.
  const bool item = icon.empty() && *k == 21;
  if (item) {
    ItemSlot(slot, static_cast<int32_t>(*a));
    // Level "1" hides the grade label, and level "3" shows "+3".
    ui::ShowAt(slot, "ItemGrade", *level != "1");
    ui::SetLabelAt(slot, "ItemGrade", "+" + std::string(*level));
    Click(*ui, slot, "OpenItemDetailPopup", std::to_string(*a));
  } else if (!icon.empty()) {
    ui::ShowAt(slot, "Texture", false);
    ui::ShowAt(slot, "Sprite3", true);
    SetPicture(slot->find("Sprite3"), icon);
  }
  ui::ShowAt(slot, "needlevel", true);
  ui::ShowAt(slot, "desc", false);
  // ItemSlot has already put the item's name into "needlevel" and the item has its own click, so
  // the amount and the goods click are for goods only.
  if (!item) {
    ui::SetLabelAt(slot, "needlevel", std::to_string(*a));
    Click(*ui, slot, "opengoodsdetailpopup", std::to_string(*k));
  }
  Settle(slot);
  return {};
}

// Value 33: a slot of the item-get popup; the goods kind is the goods table's row.
RecordResult ReactUseGoodsItem(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> k = fields.Int(1);
  const std::optional<int64_t> a = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  // This grid belongs to the item-get popup, so the record needs one opened by useGoodsAllTitle.
  // On the reward window the grid is not found and the reaction ends early.
  const auto [ui, slot] = SlotOnWindow(record, "ItemScrollView/Grid", "PopUP/ItemGetPopUp_items", false);
  if (slot == nullptr) return RecordResult::EndedEarly();
  const std::string icon(GDM::goodstype(*k, GDM::goodstype_::icon));
  // Items return from here, which keeps the name set by ItemSlot from being overwritten by the
  // amount below.
  if (icon.empty() && *k == 21) {
    ItemSlot(slot, static_cast<int32_t>(*a));
    Click(*ui, slot, "OpenItemDetailPopup", std::to_string(*a));
    Settle(slot);
    return {};
  }
  if (icon.empty()) {
    // An empty name clears the sprite. The name and amount labels are not written in this case.
    SetPicture(slot->find("Sprite3"), "");
    ui::ShowAt(slot, "Texture", false);
  } else {
    // The picture is set on the slot object itself, not on a child as in the other reactions.
    SetPicture(slot, icon);
    ui::SetLabelAt(slot, "name", GDM::GetGoodsTypeTextData(*k, static_cast<int32_t>(GDM::goodstype_::name)));
    ui::SetLabelAt(slot, "needlevel", std::to_string(*a));
  }
  Click(*ui, slot, "opengoodsdetailpopup", std::to_string(*k));
  Settle(slot);
  return {};
}

// Value 41: the mail's multi-receive popup plays its rows out as fly-ins and closes.
RecordResult ReactPostBoxMultiReceive(const DataRecord& record, RewardFields&) {
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  // This popup has its own handle, apart from the reward window, so values 16 to 33 neither open
  // nor replace it.
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*ui).PostBoxMultiPopup.get();
  if (!Require(record, popup != nullptr, "the multi-receive mail popup")) return RecordResult::EndedEarly();
  eng::Object* grid = popup->try_find("RewardScrollView/Grid");
  // With no rows there is nothing to play, so the record counts as done, with no sound and with
  // the popup left open.
  if (grid == nullptr || grid->child_count() == 0) return {};
  std::vector<eng::Handle<eng::Object>> rows;
  // The rows are collected before the routine starts, so the play-out covers just the rows present
  // now.
  for (std::size_t i = 0; i < grid->child_count(); ++i) rows.push_back(grid->child(i)->handle());
  GameManager* game = LiveGameManager();
  if (!Require(record, game != nullptr, "the game controller")) return RecordResult::EndedEarly();
  // The routine is started on the game manager and not on the popup, because it deletes the popup
  // as its last step and should not depend on the object it removes.
  AsBehaviour(*game).start_routine(PlayOutMultiReceive(popup->handle(), std::move(rows)));
  return {};
}

}  // namespace replies
