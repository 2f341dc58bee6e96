// The stage book's tick boxes and sweeps, and the three result popups of a sweep, a bulk
// sweep and a bulk piece collection.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/services/settings_store.h"
#include "engine/ui/controls.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/process_button_adventure_sweep_result_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"

namespace {

using GDM = GameDataManager;
using C = GameDataManager::adventure_;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;

// Must give the same text as the key function of the stage book, which reads back the selection
// and the page stored from here.
std::string Key(std::string_view name) {
  return FileManager::ServerID + "_" + FileManager::id + "_" + std::string(name);
}

// Called after each change of AllClearAdventure, since the stage book reloads the selection from
// the settings whenever it draws a page.
void StoreSelection(const std::string& selection) {
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_text(Key("AllClearAdventure"), selection);
}

// The first stage not yet cleared: with a limit of 5, stages up to 4 may be ticked or swept.
int64_t LimitStage(const ProcessButton& ui) {
  return PartOf<ProcessButtonContentPart>(ui).userintdata(Int::adventurelimitstage);
}

void RefuseNotCleared(ProcessButton& ui) {
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_CLEAREDSTAGEONLY", "main");
}

std::string Format(const char* key, std::vector<std::string> args) { return Util::FormatText(ui::Text(key), args); }

// The piece owner's name of a stage: its reward girl for the girl kinds, else the goods.
std::string PieceOwnerName(const ProcessButton& ui, int32_t stage) {
  const std::string type(GDM::adventure(stage, C::rewardtype));
  if (type == "23" || type == "24") return Util::GetGirlName(GDM::adventure(stage, C::rewardvalue));
  return PartOf<ProcessButtonContentPart>(ui).rewardtypegoods(type);
}

// One result row under `grid`; null when the template is missing.
eng::Object* AddRow(ProcessButton& ui, eng::Object* grid) {
  return PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("Adventure/adventurerewarditem", grid, false);
}

// Piece and ice rows use the object "Icon", goods rows "Icon2". Each function shows only the one
// it fills.
void PieceRow(eng::Object* row, const std::string& name, int64_t pieces) {
  ui::ShowAt(row, "Icon", true);
  ui::SetSpriteAt(row, "Icon", "girlpiece");
  ui::SetLabelAt(row, "Label", Format("PB_TEXT_SUMMONTICKETPIECE", {name, std::to_string(pieces)}));
}

// `kind` is a reward type number as text; it selects both the sprite and the name of the goods.
void GoodsRow(ProcessButton& ui, eng::Object* row, std::string_view kind, int64_t amount) {
  const auto& content = PartOf<ProcessButtonContentPart>(ui);
  ui::ShowAt(row, "Icon2", true);
  ui::SetSpriteAt(row, "Icon2", content.rewardtypename(kind));
  ui::SetLabelAt(row, "Label", Format("PB_TEXT_PIECES3", {content.rewardtypegoods(kind), std::to_string(amount)}));
}

void IceRow(eng::Object* row, int64_t amount) {
  ui::ShowAt(row, "Icon", true);
  ui::SetSpriteAt(row, "Icon", "crystal");
  ui::SetLabelAt(row, "Label", ui::Text("UI_adventure_Ice_1") + "\n" + std::to_string(amount) + ui::Text("BTF_TEXT_0008"));
}

// Opens a result template into the one result slot, the previous popup gone at once.
eng::Object* OpenResult(ProcessButton& ui, const char* path) {
  // The single and the bulk sweep share this slot, so at most one of their popups is held. If the
  // template is missing, the old popup is gone all the same and the caller gets null.
  auto& world = PartOf<ProcessButtonAdventureSweepPart>(ui);
  if (eng::Object* old = world.SweepResultObj.get()) old->destroy();
  world.SweepResultObj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  return world.SweepResultObj.get();
}

// The common end of both sweep popups, called after the rows have been added so that the grid is
// laid out with them. `keys` is printed as received. The button carries the popup's reference for
// its removal.
void FinishResult(ProcessButton& ui, eng::Object* popup, eng::Object* grid, std::string_view keys) {
  ui::SetLabelAt(popup, "KeyDesc", Format("PB_TEXT_KEYSAREUSED", {std::string(keys)}));
  eng::Object* back = ui::FindAt(popup, "ToLobby");
  girl_screens::ClearClicks(back);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(back, "deletepopupobj", eng::ui::ObjectRef(popup));
  girl_screens::Reposition(grid);
  SoundManager::Instance().Play(SoundType::SE_Victory);
}

// The '&'-list of a field without its last element (what follows the last '&').
std::vector<std::string_view> ListOf(std::string_view field) {
  // "3*2&7*1&" gives "3*2" and "7*1"; a field without any '&' gives nothing. pop_back needs at
  // least one element, so this relies on SplitView returning one even for an empty field.
  std::vector<std::string_view> items = net::SplitView(field, '&');
  items.pop_back();
  return items;
}

}  // namespace

// Ticks or unticks one stage row. The selection text, the stored copy and the numbers on the rows
// have to change together, because the number on a label is the stage's place in the text.
void ProcessButtonAdventureSweepPart::setAdventureCheck(eng::ui::ObjectRef obj, int32_t index) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* item = obj.get();
  if (item == nullptr) return;
  eng::Object* check = ui::FindAt(item, "CheckBox/Check");
  auto* label = item->find<eng::ui::Label>("CheckBox/Label");
  if (check == nullptr || label == nullptr) return;
  const std::string stage = std::to_string(index);
  // Whether the check mark is visible decides the direction. Removing a tick is not tested against
  // the limit stage; only adding one is.
  if (check->active_self()) {
    check->set_active(false);
    // The place is read before the label is emptied; the renumbering below depends on it.
    const int32_t place = net::Int32Or(label->text());
    label->set_text("");
    // Entries up to the stage's own (and any damaged one with a ',' before it) are dropped.
    std::vector<std::string> entries = net::SplitCopy(AllClearAdventure, '#');
    // Removing 7 from "3#7#9#" marks its entry, which gives "3#Del#9#" after joining, and erasing
    // "Del#" leaves "3#9#". Entries before the match stay unless they contain a ','. The empty
    // piece after the last '#' is joined again, so the closing '#' survives.
    for (std::string& entry : entries) {
      const bool match = entry == stage;
      if (match || entry.find(',') != std::string::npos) entry = "Del";
      if (match) break;
    }
    std::string joined;
    for (size_t i = 0; i < entries.size(); ++i) joined += (i > 0 ? "#" : "") + entries[i];
    for (size_t at = joined.find("Del#"); at != std::string::npos; at = joined.find("Del#")) joined.erase(at, 4);
    AllClearAdventure = joined;
    StoreSelection(AllClearAdventure);
    // Ticks placed after the removed one move up: when place 2 goes, a row numbered 3 becomes 2
    // and a row numbered 1 stays. Only the rows of the open page are in the list; other pages get
    // their numbers from the stored order when they are drawn.
    for (const eng::Handle<eng::Object>& other : AdventureItemObjList) {
      eng::Object* row = other.get();
      if (row == nullptr || row == item) continue;
      auto* number = row->try_find<eng::ui::Label>("CheckBox/Label");
      if (number == nullptr || number->text().empty()) continue;
      const int32_t n = net::Int32Or(number->text());
      if (n >= place) number->set_text(std::to_string(n - 1));
    }
    return;
  }
  if (index >= LimitStage(self)) return RefuseNotCleared(self);
  check->set_active(true);
  // The closing '#' adds an empty last piece, so the size less one is the new place. "3#9#"
  // becomes "3#9#4#", which splits into four and gives the label "3".
  AllClearAdventure += stage + "#";
  std::vector<std::string_view> entries = net::SplitView(AllClearAdventure, '#');
  label->set_text(std::to_string(entries.size() - 1));
  StoreSelection(AllClearAdventure);
}

// Empties the selection in memory and in the settings. Rows on the screen keep their marks until
// the page is drawn again.
void ProcessButtonAdventureSweepPart::resetAdventureCheck() {
  AllClearAdventure.clear();
  StoreSelection(AllClearAdventure);
}

// Checks the stage and then asks for confirmation; no request is sent from here. The particles and
// the sound play before the check, so a refused click gives the same response.
void ProcessButtonAdventureSweepPart::OnClickSweepAdventure(eng::ui::ObjectRef obj, int32_t adventureIndex) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* button = obj.get()) {
    std::vector<eng::ui::ParticlePlayer*> particles;
    button->get_all_in_children(particles);
    for (eng::ui::ParticlePlayer* particle : particles) particle->play();
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (adventureIndex >= LimitStage(self)) return RefuseNotCleared(self);
  PartOf<ProcessButtonConfirmPart>(self).askpopup({}, Ask::sweepAdventure, std::to_string(adventureIndex), true, 0.2f);
}

// Reveals one result row after a delay that grows with its number, so that the rows appear one
// after another. It takes handles, not pointers, because the popup can be closed during the wait.
eng::Routine ProcessButtonAdventureSweepPart::delaysetactiveAdventure(eng::Handle<eng::Object> bar, eng::Handle<eng::Object> obj,
                                                                bool flag, int32_t number, int32_t count) {
  co_await eng::seconds(0.1f * static_cast<float>(number));
  // The row is looked up only after the wait; a row destroyed in the meantime ends the routine.
  eng::Object* row = obj.get();
  if (row == nullptr) co_return;
  row->set_active(flag);
  if (count <= 14) co_return;
  auto* scroll = bar.get() != nullptr ? bar.get()->get<eng::ui::ScrollBar>() : nullptr;
  if (scroll == nullptr) co_return;
  // Lists of up to 14 rows never reach this point. Longer ones are scrolled from number 14 on or
  // 15 on: with a count of 15, the last row has number 14 and is caught by the second test.
  if (number > 14) scroll->set_value(1.0f);
  if (number + 1 == count) scroll->set_value(1.0f);
}

void ProcessButtonAdventureSweepResultPart::ShowAdventureSweepResult(std::string result) {
  ProcessButton& self = ControllerOf(*this);
  // The fields are pieces, ice, extra kind, extra amount, keys used and stage. "3#0#29#2#1#12"
  // shows three pieces for stage 12 and two goods of kind 29, no ice row, and one key used.
  const std::vector<std::string_view> f = net::SplitView(result, '#');
  if (f.size() < 6) {
    eng::log_warning("adventure sweep: result \"{}\" has fewer than six fields; nothing shown", result);
    return;
  }
  const int32_t stage = net::Int32Or(f[5]);
  // The page of the swept stage becomes the stored last page, the one adventureupdatePage loads
  // for -1. This is done even if the popup cannot be opened.
  if (GamePlatform::settings != nullptr) {
    GamePlatform::settings->set_int(Key("LastEnterAdventurePage"), net::Int32Or(GDM::adventure(stage, C::page)));
  }
  eng::Object* popup = OpenResult(self, "Adventure/AdventureSweepResult");
  if (popup == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "Get/Grid");
  const int64_t pieces = net::Int64Or(f[0]);
  const int64_t ice = net::Int64Or(f[1]);
  const int64_t extraKind = net::Int64Or(f[2]);
  const int64_t extra = net::Int64Or(f[3]);
  if (pieces > 0) PieceRow(AddRow(self, grid), PieceOwnerName(self, stage), pieces);
  if (extra > 0 && extraKind > 0) GoodsRow(self, AddRow(self, grid), f[2], extra);
  if (ice > 0) IceRow(AddRow(self, grid), ice);
  FinishResult(self, popup, grid, f[4]);
}

void ProcessButtonAdventureSweepResultPart::ShowAdventureAllSweepResult(std::string result) {
  ProcessButton& self = ControllerOf(*this);
  // The order differs from the single sweep: ice, three friendship amounts, keys used, then a
  // '&'-list of stage*pieces.
  const std::vector<std::string_view> f = net::SplitView(result, '#');
  if (f.size() < 6) {
    eng::log_warning("adventure bulk sweep: result \"{}\" has fewer than six fields; nothing shown", result);
    return;
  }
  const std::vector<std::string_view> list = net::SplitView(f[5], '&');
  // Counts the listed stages plus the amounts that are not zero, before owners are merged. Two
  // stages, some ice and one friendship amount make 4. The reveal routine uses it to decide on
  // scrolling.
  int32_t count = static_cast<int32_t>(list.size()) - 1;
  for (size_t i = 0; i < 4; ++i) count += net::Int64Or(f[i]) != 0 ? 1 : 0;
  eng::Object* popup = OpenResult(self, "Adventure/AdventureSweepResultAll");
  if (popup == nullptr) return;
  ui::ShowAt(popup, "Touch", true);
  eng::Object* grid = ui::FindAt(popup, "REwardScrollView/Grid");
  eng::Object* bar = ui::FindAt(popup, "REwardScrollView/ScrollBar");
  // Pieces summed per owner's name, in the order the names first appear.
  std::vector<std::pair<std::string, int64_t>> owners;
  // "12*3" means three pieces from stage 12. An entry without '*' counts as 0 pieces and is left
  // out. If stages 3 and 9 have the same owner, "3*2&7*1&9*4&" gives 6 for that owner and then 1
  // for stage 7's.
  for (std::string_view entry : ListOf(f[5])) {
    const std::vector<std::string_view> parts = net::SplitView(entry, '*');
    const int64_t pieces = parts.size() > 1 ? net::Int64Or(parts[1]) : 0;
    if (pieces <= 0) continue;
    const std::string name = PieceOwnerName(self, net::Int32Or(parts[0]));
    auto it = std::find_if(owners.begin(), owners.end(), [&name](const auto& o) { return o.first == name; });
    if (it == owners.end()) {
      owners.emplace_back(name, pieces);
    } else {
      it->second += pieces;
    }
  }
  int32_t number = 0;
  // Hides the finished row and starts its delayed reveal. The number rises only for rows that
  // exist, so a missing one leaves no gap: the third row has number 2 and appears after 0.2
  // seconds.
  auto reveal = [&](eng::Object* row) {
    if (row == nullptr) return;
    row->set_active(false);
    AsBehaviour(self).start_routine(PartOf<ProcessButtonAdventureSweepPart>(self).delaysetactiveAdventure(
        bar != nullptr ? bar->handle() : eng::Handle<eng::Object>{}, row->handle(), true, number++, count));
  };
  for (const auto& [name, pieces] : owners) {
    eng::Object* row = AddRow(self, grid);
    PieceRow(row, name, pieces);
    reveal(row);
  }
  // The kinds belong to fields 1 to 3 in this order, hence the `i + 1` below.
  const std::string_view friendship[] = {"29", "30", "31"};
  for (size_t i = 0; i < 3; ++i) {
    const int64_t amount = net::Int64Or(f[i + 1]);
    if (amount <= 0) continue;
    eng::Object* row = AddRow(self, grid);
    GoodsRow(self, row, friendship[i], amount);
    reveal(row);
  }
  if (const int64_t ice = net::Int64Or(f[0]); ice > 0) {
    eng::Object* row = AddRow(self, grid);
    IceRow(row, ice);
    reveal(row);
  }
  FinishResult(self, popup, grid, f[4]);
}

void ProcessButtonAdventureSweepResultPart::ShowAdventureAllGetResult(std::string result) {
  ProcessButton& self = ControllerOf(*this);
  // Three '&'-lists: two of girl ids, which are drawn alike into one grid, and one of rewards
  // written as kind*amount.
  const std::vector<std::string_view> f = net::SplitView(result, '#');
  if (f.size() < 3) {
    eng::log_warning("adventure piece collection: result \"{}\" has fewer than three fields; nothing shown", result);
    return;
  }
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The popup takes the message slot: an open message box would be lost under it.
  if (eng::Object* open = screens.messageBoxpopup.get()) open->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUP/IntroMessage");
  if (popup == nullptr) return;
  for (const char* part : {"Message", "Message2", "single"}) ui::ShowAt(popup, part, false);
  ui::ShowAt(popup, "ResultMessage", true);
  ui::ShowAt(popup, "ResultMessage/itembox", true);
  ui::SetLabelAt(popup, "ResultMessage/itembox/Label", ui::Text("PB_TEXT_SUMMONREWARDINFO"));
  eng::Object* grid = ui::FindAt(popup, "ResultMessage/itembox/GetItem1");
  auto& core = PartOf<ProcessButtonCorePart>(self);
  for (size_t list = 0; list < 2; ++list) {
    for (std::string_view girl : ListOf(f[list])) {
      eng::Object* item = core.GetPrefabsBase("Fedex/fedex_totalitem", grid, false);
      if (item == nullptr) continue;
      ui::ShowAt(item, "icon/item", false);
      ui::ShowAt(item, "icon/main", false);
      ui::ShowAt(item, "icon/Girl", true);
      ui::SetSpriteAt(item, "icon/Girl", "Girl" + std::string(girl));
      eng::Object* border = ui::FindAt(item, "icon/Girl/ClassBorder");
      // The border takes the colour of the girl's grade from the template table, looked up by her
      // id.
      const int32_t grade = net::Int32Or(GDM::somegirlTemplate(net::Int32Or(girl), GDM::somegirlTemplate_::grade));
      if (auto* sprite = border != nullptr ? border->get<eng::ui::Sprite>() : nullptr) {
        sprite->set_color(Util::Getitemcolorbygrade(grade));
      }
    }
  }
  // The reward's sprite and name are set through the game manager. Without a live one the items
  // are still added, but are not filled in.
  GameManager* game = LiveGameManager();
  for (std::string_view reward : ListOf(f[2])) {
    const std::vector<std::string_view> parts = net::SplitView(reward, '*');
    eng::Object* item = core.GetPrefabsBase("Fedex/fedex_totalitem", grid, false);
    if (item == nullptr) continue;
    ui::ShowAt(item, "icon/Girl", false);
    ui::ShowAt(item, "icon/item", false);
    if (game != nullptr) {
      PartOf<GameManagerRewardPart>(*game).SetSpriteAndNameForReactionReward(
          std::string(parts[0]), parts.size() > 1 ? std::string(parts[1]) : "0", ui::FindAt(item, "icon/main"),
          ui::FindAt(item, "icon/main/Label"), nullptr, false, ProcessButtonCorePart::UI_STATE::none);
    }
  }
  girl_screens::Reposition(grid);
  eng::Object* back = ui::FindAt(popup, "Back (1)");
  girl_screens::ClearClicks(back);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "Onclick_close");
  // The slot is set at the end, so the next collection finds this popup and destroys it before
  // opening its own.
  screens.messageBoxpopup = popup->handle();
}

// The texts are the names that click events refer to. "setAdventureCheck" and
// "OnClickSweepAdventure" are bound by updateadventure, so renaming one here means renaming it
// there.
void ProcessButtonAdventureSweepPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonAdventureSweepPart::setAdventureCheck>("setAdventureCheck");
  t.add<&ProcessButtonAdventureSweepPart::resetAdventureCheck>("resetAdventureCheck");
  t.add<&ProcessButtonAdventureSweepPart::OnClickSweepAdventure>("OnClickSweepAdventure");
}
