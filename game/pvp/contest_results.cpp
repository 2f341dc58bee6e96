// The contest's result screen over the hidden main screen, and the reward popup with the
// personal rank rewards, the team rewards and the two claims.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/pvp/contest_kit.h"
#include "game/pvp/process_button_contest_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;
using G = GameDataManager::somegirlTemplate_;
using R = GameDataManager::contestReward_;
using Goods = PlayerGoodsKinds::goodsType;

// One team's summary: player count, power, portrait and girl name.
void ShowTeam(eng::Object* screen, std::string_view side, std::string_view part) {
  // The parts are girl id, player count and power, in that order.
  const std::vector<std::string_view> f = net::SplitView(part, '#');
  // Parts that are missing read as empty text, so a team absent from the data still passes through
  // every step below.
  const auto field = [&](size_t i) { return i < f.size() ? std::string(f[i]) : std::string(); };
  const std::string base = "ContestResultScreen/Team" + std::string(side) + "/";
  ui::SetLabelAt(screen, base + "Team" + std::string(side) + "PlayerNumb", field(1));
  const std::optional<int64_t> power = contest::Truncated(field(2));
  // An unreadable power is logged and leaves the label blank, so that it cannot be taken for a
  // real power of 0.
  if (!power) eng::log_warning("ProcessButton::initContestResultObj: team power \"{}\" is not a number", field(2));
  ui::SetLabelAt(screen, base + "Team" + std::string(side) + "PowerNumb", power ? contest::Grouped(*power) : std::string());
  const int32_t picture = contest::PictureGirl(net::Int32Or(field(0)));
  contest::SetCharacterPicture(ui::FindAt(screen, base + "CharacterPortrait"), picture,
                               GameDataManager::somegirlTemplate(picture, G::full_src));
  ui::SetLabelAt(screen, base + "Team" + std::string(side) + "CharacterName", Util::GetGirlName(field(0)));
}

void ClearChildren(eng::Object* grid) { girl_screens::ClearGrid(grid); }

}  // namespace

// Record_ContestResultInfo calls this for ST 0. Empty data returns before anything is touched, so
// the main screen stays in view.
void ProcessButtonContestPart::initContestResultObj(std::string data) {
  if (data.empty()) return;
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* old = ContestResultObj.get()) old->destroy();
  // The main screen is hidden, not destroyed, because CloseContestResult shows this same object
  // again and the result records check that it exists.
  if (eng::Object* main = screens.ContestMainObj.get()) main->set_active(false);
  ContestResultObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Contest/ContestResult");
  eng::Object* screen = ContestResultObj.get();
  if (screen == nullptr) return;
  // Teams are separated by '&' and their parts by '#', blue first. "7#120#5000&9#98#4100" gives
  // blue girl 7 with 120 players and a power of 5000, and red girl 9 with 98 players and 4100.
  // Without an '&' red is drawn from empty text.
  const std::vector<std::string_view> teams = net::SplitView(data, '&');
  ShowTeam(screen, "Blue", teams[0]);
  ShowTeam(screen, "Red", teams.size() > 1 ? teams[1] : std::string_view());
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  eng::Object* close = screen->find("Close");
  click.AddOnClickEvent(close, "CloseContestResult");
  BackKeyManager::SetBackKeyAction(close);
  // A click on a portrait asks for that team's list, with "1" for blue and "2" for red. The values
  // are strings because ShowContestResult takes a string.
  click.AddOnClickEvent(screen->find("ContestResultScreen/TeamBlue/CharacterPortrait"), "ShowContestResult", std::string("1"));
  click.AddOnClickEvent(screen->find("ContestResultScreen/TeamRed/CharacterPortrait"), "ShowContestResult", std::string("2"));
}

// Changes nothing on screen itself. Record_ContestResultInfo empties and refills the list when the
// answer comes.
void ProcessButtonContestPart::ShowContestResult(std::string team) {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(T::GetContestResult, team, "", "", true);
}

void ProcessButtonContestPart::CloseContestResult() {
  if (eng::Object* result = ContestResultObj.get()) result->destroy();
  ShowContestMain();
}

// Replaces an open reward popup with a new one, hides the main screen behind it and fills it
// through OnClickContestRewardTab. CloseContestReward undoes the hiding.
void ProcessButtonContestPart::OpenContestRewardPopUp() {
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* old = screens.ContestRewardObj.get()) old->destroy();
  // The reward popup does not open over the join popup. This test stands before the main screen is
  // hidden, so the screen under the join popup stays visible.
  if (screens.ContestJoinPopUp.get() != nullptr) return;
  if (eng::Object* main = screens.ContestMainObj.get()) main->set_active(false);
  screens.ContestRewardObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Contest/ContestEventRewards");
  eng::Object* popup = screens.ContestRewardObj.get();
  if (popup == nullptr) return;
  eng::Object* close = popup->find("Close");
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(close, "CloseContestReward");
  BackKeyManager::SetBackKeyAction(close);
  // Comes last because it looks the popup up through its handle, which has to be set by then.
  OnClickContestRewardTab();
}

namespace {

// The reward cells of one table row under `grid`, one a pair in column order; a pair
// without a type or with a type or value below 1 has none.
template <class Table>
void AddRewardCells(ProcessButton& ui, eng::Object* grid, const Table& table, int32_t row) {
  // Type and value columns alternate, so each pair lies two columns after the one before. Pair 0
  // reads rewardtype1 and rewardvalue1, and pair 3 reads the columns 6 further on.
  for (int32_t pair = 0; pair < 10; ++pair) {
    const std::string_view typeText = table.Cell(row, Idx(R::rewardtype1) + 2 * pair);
    const std::string_view valueText = table.Cell(row, Idx(R::rewardvalue1) + 2 * pair);
    if (typeText.empty()) continue;
    const int32_t type = net::Int32Or(typeText);
    // The number is used just for the test against 1. The cell gets the original text, which
    // FillRewardCell reads as an amount or as an id, depending on the type.
    const int64_t value = net::ReadInt64(valueText).value_or(0);
    if (type < 1 || value < 1) continue;
    eng::Object* cell = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("EventRewardsItem_Item", grid, true);
    if (cell != nullptr) contest::FillRewardCell(ui, cell, type, valueText);
  }
  // The grid is laid out once, after the last cell has been added.
  girl_screens::Reposition(grid);
}

}  // namespace

// A type with an icon name from rewardtypename is plain goods, and value is then an amount.
// Otherwise the switch picks the kind, and value is the id of an item, girl, emblem or accessory.
void contest::FillRewardCell(ProcessButton& ui, eng::Object* cell, int32_t type, std::string_view value) {
  for (const char* part : {"ItemGoods", "ItemGirl", "ItemItems", "ItemTitleEmblem"}) ui::ShowAt(cell, part, false);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  const std::string icon = PartOf<ProcessButtonContentPart>(ui).rewardtypename(std::to_string(type));
  const int32_t v = net::Int32Or(value);
  if (!icon.empty()) {
    ui::ShowAt(cell, "ItemGoods", true);
    ui::SetSpriteAt(cell, "ItemGoods", icon);
    // The amount is read as 64 bits, unlike the ids in v. An amount of 1 shows no number, while
    // "500" shows as 500.
    ui::SetLabelAt(cell, "ItemCounts", net::ReadInt64(value).value_or(0) > 1 ? std::string(value) : std::string());
    click.AddOnClickEvent(cell, "opengoodsdetailpopup", std::to_string(type));
    return;
  }
  // A type that is neither goods with an icon nor one of these four kinds adds no picture, text or
  // click to the cell.
  switch (static_cast<Goods>(type)) {
    case Goods::item:
      ui::ShowAt(cell, "ItemIcon", true);
      ui::SetSpriteAt(cell, "ItemIcon", std::string(GameDataManager::itemTemplate(v, GameDataManager::itemTemplate_::profile_src)));
      ui::SetLabelAt(cell, "ItemCounts", GameDataManager::GetItemTemplateTextData(v, Idx(GameDataManager::itemTemplate_::name)));
      click.AddOnClickEvent(cell, "OpenItemDetailPopup", std::string(value));
      return;
    case Goods::somegirl:
      ui::ShowAt(cell, "ItemGirl", true);
      // The sprite name is built from the id text: id 12 gives "Girl12".
      ui::SetSpriteAt(cell, "ItemGirl/GirlIcon", "Girl" + std::string(value));
      ui::SetLabelAt(cell, "ItemCounts", Util::GetGirlName(value));
      click.AddOnClickEvent(cell, "openGirlDetailpopup", std::string(value));
      return;
    case Goods::EmblemGoods:
      ui::ShowAt(cell, "ItemTitleEmblem", true);
      ui::SetSpriteAt(cell, "ItemTitleEmblem", std::string(GameDataManager::emblemexpire(v, GameDataManager::ExpireEmblem_::icon)));
      // An emblem is shown by its picture alone, so the count label is hidden instead of being
      // given a name.
      ui::ShowAt(cell, "ItemCounts", false);
      click.AddOnClickEvent(cell, "openemblemdetailpopup", std::string(value));
      return;
    case Goods::AccessoryGoods: {
      ui::ShowAt(cell, "ItemTitleEmblem", true);
      // Accessories share the emblem's sprite but take their pictures from another atlas. The
      // atlas is set before the sprite name, so the name is looked up in the right one.
      if (auto* sprite = cell->find<eng::ui::Sprite>("ItemTitleEmblem")) {
        sprite->set_atlas("uiaccessory");
        sprite->set_sprite_name(std::string(GameDataManager::AccessoryTemplate(v, GameDataManager::AccessoryTemplate_::icon)));
      }
      ui::SetLabelAt(cell, "ItemCounts",
                     GameDataManager::GetAccessoryTemplateTextData(v, Idx(GameDataManager::AccessoryTemplate_::name)));
      ui::ShowAt(cell, "ItemCounts", true);
      click.AddOnClickEvent(cell, "OpenAccessoryDetailPopup", std::string(value));
      return;
    }
    default: return;
  }
}

// Rebuilds the personal list, both team grids and the claim clicks from the reward tables. The
// request for the dots at the end is sent even when there is no popup.
void ProcessButtonContestPart::OnClickContestRewardTab() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).ContestRewardObj.get();
  if (popup != nullptr) {
    const std::string rank = ui::Text("GM_RANKING2");
    eng::Object* list = popup->find("RewardScrollView/Grid");
    ClearChildren(list);
    const auto& personal = GameDataManager::contestRewardTemplate;
    for (int32_t row = 0; row < personal.Rows(); ++row) {
      // Table rows without an index hold no reward and are passed over; the team table below is
      // treated the same way.
      if (personal.Cell(row, Idx(R::index)).empty()) continue;
      eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Contest/ContestEventRewards_Item", list, false);
      if (item == nullptr) continue;
      const std::string from(personal.Cell(row, Idx(R::startrank))), to(personal.Cell(row, Idx(R::endrank)));
      // One rank is shown once and a range with both ends: 1 and 1 give "1" with the rank text,
      // while 2 and 10 give the two ends joined by " ~ ".
      ui::SetLabelAt(item, "RewardRank", from == to ? from + rank : from + rank + " ~ " + to + rank);
      eng::Object* cells = item->find("RewardGrid");
      ClearChildren(cells);
      AddRewardCells(self, cells, personal, row);
    }
    girl_screens::Reposition(list);

    eng::Object* win = popup->find("TeamReward/RewardGridWin");
    eng::Object* lose = popup->find("TeamReward/RewardGridLose");
    ClearChildren(win);
    ClearChildren(lose);
    const auto& team = GameDataManager::contestRewardTeamTemplate;
    for (int32_t row = 0; row < team.Rows(); ++row) {
      if (team.Cell(row, Idx(R::index)).empty()) continue;
      // In the team table a startrank of "1" marks the winners' rewards, and every other row goes
      // to the losers. Several rows may add to the same grid.
      AddRewardCells(self, team.Cell(row, Idx(R::startrank)) == "1" ? win : lose, team, row);
    }
    girl_screens::Reposition(win);
    girl_screens::Reposition(lose);

    eng::Object* personalClaim = popup->find("BtnRewardsGet");
    // The popup's content can be filled more than once, so the claim's earlier click is removed
    // before it is bound again.
    girl_screens::ClearClicks(personalClaim);
    ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
    click.AddOnClickEvent(personalClaim, "OnclickContestReward", std::string("1"));
    click.AddOnClickEvent(popup->find("BtnTeamRewardsGet"), "OnclickContestReward", std::string("2"));
  }
  // Header_ContestRewardReddot sets the dots from the answer. The request goes out after the popup
  // has been filled, so the buttons are there to receive them.
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::ContestRewardReddot, "", "", false);
}

// tab is "1" for the personal reward and "2" for the team's. The dot is hidden at once, without
// waiting for the server, and a later dots reply may set it again.
void ProcessButtonContestPart::OnclickContestReward(std::string tab) {
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).ContestRewardObj.get()) {
    ui::ShowAt(popup, tab == "1" ? "BtnRewardsGet/Dot" : "BtnTeamRewardsGet/Dot", false);
  }
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::ContestReward, tab, "", true);
}

// Also closes a join popup if one is open, then returns to the main screen.
void ProcessButtonContestPart::CloseContestReward() {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  for (eng::Handle<eng::Object>* slot : {&screens.ContestJoinPopUp, &screens.ContestRewardObj}) {
    if (eng::Object* open = slot->get()) open->destroy();
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // A claim may have changed what is left to collect, so the dots are asked for again for the
  // button on the main screen.
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::ContestRewardReddot, "", "", false);
  // The main screen was only hidden when the popup opened, so showing it is enough. ChangeUI steps
  // in just when the object is gone.
  if (!ShowContestMain()) PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI::Contest, "");
}
