// The legend dungeon's rank buttons, its rank-reward window (inside the battle and from the
// world map's menu) and the explanation panels.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/legend_rules.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;
using Reward = GDM::LegendGirlDungeonRankReward_;
using Item = GDM::itemTemplate_;
using Goods = PlayerGoodsKinds::goodsType;

// Accepts null, so callers can hand over the result of a Part lookup without a test of their own.
void PressEffect(eng::Object* obj) {
  if (obj != nullptr) UtilHelpers::PlayParticle(*obj);
}

// Drops the request silently when no ProcessButton is live. The callers in this file pass "1" as
// from for the rank buttons and "2" for the reward window. For the same rank and dungeon, that
// value is all that differs between the two requests.
void SendRank(Totalpacket_type type, int32_t dungeon, const char* from) {
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(type, std::to_string(dungeon), from, false);
  }
}

// Tab 1 asks for the user rank, and every other value, not just 2, asks for the guild rank. The
// Total variant is not covered here, so its callers name LegendDungeonUserRankTotal themselves.
Totalpacket_type RankOfTab(int32_t tab) {
  return tab == 1 ? Totalpacket_type::LegendDungeonUserRank : Totalpacket_type::LegendDungeonGuildRank;
}

// One reward pair of a band row into its grid.
void AddReward(ProcessButton& self, eng::Object* grid, std::string_view type, std::string_view value) {
  // This test has to come before the slot is made. A band may fill fewer pairs than its columns
  // allow, and an empty pair would otherwise leave a blank slot in the grid.
  if (type.empty() || value.empty() || grid == nullptr) return;
  eng::Object* slot = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("itemslot_items_dailypackage", grid, true);
  if (slot == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const int32_t kind = net::Int32Or(type);
  // The type cell picks one of three looks for the same slot prefab. Each branch shows its own
  // sprite and hides the others it names, so a new branch must do the same or sprites will
  // overlap. For an item the value cell is a template id, for a girl it names the girl, and
  // otherwise it is an amount.
  if (kind == Idx(Goods::item)) {
    const int32_t id = net::Int32Or(value);
    ui::ShowAt(slot, "ItemIcon", true);
    ui::SetSpriteAt(slot, "ItemIcon", std::string(GDM::itemTemplate(id, Item::profile_src)));
    for (const char* hidden : {"GirlIcon", "Sprite2", "Sprite3"}) ui::ShowAt(slot, hidden, false);
    ui::SetLabelAt(slot, "needlevel", GDM::GetItemTemplateTextData(id, Idx(Item::name)));
    // The popup gets the item id here, while the goods branch below passes the type cell instead,
    // because there the value is only an amount. The girl branch registers no click at all.
    click.AddOnClickEvent(slot, "OpenItemDetailPopup", std::string(value));
  } else if (kind == Idx(Goods::somegirl)) {
    ui::ShowAt(slot, "GirlIcon", true);
    ui::SetSpriteAt(slot, "GirlIcon", "Girl" + std::string(value));
    for (const char* hidden : {"ItemIcon", "Sprite2", "Sprite3"}) ui::ShowAt(slot, hidden, false);
    ui::SetLabelAt(slot, "needlevel", UtilHelpers::GetGirlName(value));
  } else {
    ui::ShowAt(slot, "Sprite3", true);
    ui::SetSpriteAt(slot, "Sprite3", UtilHelpers::GetGoodsIcon(kind));
    for (const char* hidden : {"GirlIcon", "ItemIcon", "Sprite2", "Texture"}) ui::ShowAt(slot, hidden, false);
    // An amount is written only from 2 upwards: "500" shows as "500", while "1" leaves the label
    // blank. The original text is shown, not the parsed number.
    ui::SetLabelAt(slot, "needlevel", net::Int64Or(value) >= 2 ? std::string(value) : std::string());
    click.AddOnClickEvent(slot, "opengoodsdetailpopup", std::string(type));
  }
  // The needlevel label carries the name or the amount set above, so it is switched on for every
  // kind of reward.
  ui::ShowAt(slot, "needlevel", true);
  ui::ShowAt(slot, "desc", false);
  ui::ShowAt(slot, "ItemGrade", false);
}

// Does nothing for a null object or one without a Grid, so it can take an unchecked lookup result.
void Reposition(eng::Object* obj) {
  if (auto* grid = obj != nullptr ? obj->get<eng::ui::Grid>() : nullptr) grid->reposition();
}

}  // namespace

// --- The rank buttons ----------------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickRank(int32_t Type, bool isTotal) {
  // Inside this method the parameter Type hides the class's own enum of that name, so Type::None
  // and the like cannot be written here.
  Play(SoundType::SE_ButtonClick);
  const int32_t dungeon = Idx(DungeonType);
  if (Type == 2) {
    PressEffect(Part("Button_GuildRank/PressEffect"));
    SendRank(Totalpacket_type::LegendDungeonGuildRank, dungeon, "1");
  } else if (Type == 1) {
    PressEffect(Part("Button_MyRank/PressEffect"));
    // Only the user rank has a Total counterpart; the guild branch above ignores isTotal.
    SendRank(isTotal ? Totalpacket_type::LegendDungeonUserRankTotal : Totalpacket_type::LegendDungeonUserRank, dungeon,
             "1");
  }
  // Remembered for later: OpenRankRewardWindow opens on this tab, and OnAfterAttack uses it to
  // choose which rank to ask for after a hit.
  CurrentRankTab = Type;
}

// --- The rank-reward window ----------------------------------------------------------------

eng::Object* BattleFieldLegendDungeon::NewRankRewardWindow(std::string_view templateName) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return nullptr;
  if (eng::Object* old = RankRewardObj.get()) old->destroy();
  RankRewardObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs(templateName);
  return RankRewardObj.get();
}

// The part shared by the normal and the Total window: sound, press effect, window and close
// button. The caller adds the tabs and fills the rows.
eng::Object* BattleFieldLegendDungeon::OpenInBattleRankRewardWindow() {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return nullptr;
  Play(SoundType::SE_ButtonClick);
  PressEffect(Part("Button_RankReward/PressEffect"));
  eng::Object* window = NewRankRewardWindow("EventMenu/EventReward");
  if (window == nullptr) return nullptr;
  eng::Object* close = window->try_find("MainNameTab/Close");
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, close, "CloseRankRewardWindow");
  // While the window is open the back key acts on its close button; CloseRankRewardWindow gives
  // the key back to the dungeon pane's own Close.
  BackKeyManager::SetBackKeyAction(close);
  return window;
}

void BattleFieldLegendDungeon::OpenRankRewardWindow() {
  eng::Object* window = OpenInBattleRankRewardWindow();
  ProcessButton* ui = LiveProcessButton();
  // ui is looked up again because the helper returns only the window, and the tab clicks below
  // need it.
  if (window == nullptr || ui == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  click.AddOnClickEventMono(*this, window->try_find("EventServer/Solo"), "OnClickRankReward", 1);
  click.AddOnClickEventMono(*this, window->try_find("EventServer/Guild"), "OnClickRankReward", 2);
  ui::ShowAt(window, "Button", false);
  // The rows come from the local reward table, so they are drawn at once and do not wait for the
  // rank request sent next. Type::None stands for the dungeon now being played.
  UpdateRankReward(CurrentRankTab, Type::None);
  SendRank(RankOfTab(CurrentRankTab), Idx(DungeonType), "2");
}

void BattleFieldLegendDungeon::OpenRankRewardWindowTotal() {
  eng::Object* window = OpenInBattleRankRewardWindow();
  if (window == nullptr) return;
  // The Total window has a user ranking only, so both tabs are hidden and the list is fixed to tab
  // 1. CurrentRankTab is neither read nor changed here.
  for (const char* hidden : {"EventServer/Solo", "EventServer/Guild", "Button"}) ui::ShowAt(window, hidden, false);
  UpdateRankReward(1, Type::None);
  SendRank(Totalpacket_type::LegendDungeonUserRankTotal, Idx(DungeonType), "2");
}

// Opened without a running battle, so the dungeon comes from the parameter rather than from
// DungeonType. Only the local table is shown and no rank request is sent.
void BattleFieldLegendDungeon::OpenRankRewardWindowOutside(int32_t type) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  eng::Object* window = NewRankRewardWindow("EventMenu/EventReward1");
  if (window == nullptr) return;
  const auto kind = static_cast<Type>(type);
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  // The extra arguments travel with each tab click: true makes OnClickRankReward skip the rank
  // request, and kind keeps the list on the dungeon chosen in the menu.
  click.AddOnClickEventMono(*this, window->try_find("EventServer/Solo"), "OnClickRankReward", 1, true, kind);
  click.AddOnClickEventMono(*this, window->try_find("EventServer/Guild"), "OnClickRankReward", 2, true, kind);
  eng::Object* close = window->try_find("MainNameTab/Close");
  click.AddOnClickEventMono(*this, close, "CloseRankRewardWindowOutside");
  BackKeyManager::SetBackKeyAction(close);
  UpdateRankReward(1, kind);
}

void BattleFieldLegendDungeon::OnClickRankReward(int32_t tab, bool rewardOnly, Type dungeonIndex) {
  // A click on the tab already shown ends here, without sound, redraw or another request.
  if (CurrentRankTab == tab) return;
  Play(SoundType::SE_ButtonClick);
  CurrentRankTab = tab;
  UpdateRankReward(tab, dungeonIndex);
  if (!rewardOnly) SendRank(RankOfTab(tab), Idx(DungeonType), "2");
}

void BattleFieldLegendDungeon::CloseRankRewardWindow() {
  Play(SoundType::SE_ButtonClick);
  // The key is moved back before the window goes, so it does not keep pointing at a destroyed
  // close button.
  BackKeyManager::SetBackKeyAction(Part("Close"));
  if (eng::Object* window = RankRewardObj.get()) window->destroy();
}

void BattleFieldLegendDungeon::CloseRankRewardWindowOutside() {
  Play(SoundType::SE_ButtonClick);
  if (eng::Object* window = RankRewardObj.get()) window->destroy();
}

void BattleFieldLegendDungeon::UpdateRankReward(int32_t tab, Type dungeonIndex) {
  eng::Object* window = RankRewardObj.get();
  ProcessButton* ui = LiveProcessButton();
  if (window == nullptr || ui == nullptr) return;
  // Type::None falls back to the current dungeon. The number is turned into text because the table
  // cells are compared as text below, so a cell must hold exactly the plain decimal form.
  const std::string wanted = std::to_string(Idx(dungeonIndex == Type::None ? DungeonType : dungeonIndex));
  const bool solo = tab == 1;
  // Solo and guild bands live in two separate grids of the same window; exactly one is shown, and
  // only that one is cleared and refilled below.
  ui::ShowAt(window, "NormalScroll/Grid", solo);
  ui::ShowAt(window, "NormalScroll/Grid2", !solo);
  eng::Object* list = window->try_find(solo ? "NormalScroll/Grid" : "NormalScroll/Grid2");
  // The old rows are removed first, or each tab change would add the bands again. The loop always
  // takes child 0 and relies on destroy lowering child_count at once.
  if (list == nullptr) return;
  while (list->child_count() > 0) list->child(0)->destroy();
  auto& core = PartOf<ProcessButtonCorePart>(*ui);
  const auto& table = GDM::LegendGirlDungeonRankReward;
  // Row 0 is skipped, and the first row with an empty Index ends the scan, so a gap in that column
  // would cut off all the bands after it.
  for (int32_t r = 1; r < table.Rows() && !table(r, Reward::Index).empty(); ++r) {
    if (table(r, Reward::DungeonType) != wanted) continue;
    eng::Object* row = core.GetPrefabsBase(solo ? "EventMenu/EventReward_item" : "EventMenu/EventReward_item2", list, false);
    if (row == nullptr) continue;
    const std::string_view start = table(r, Reward::StartRank), end = table(r, Reward::EndRank);
    // A band of one rank shows a single number: start "1" and end "1" give "1" plus the suffix
    // text. Start "4" and end "10" give "4", the joining text, "10" and the suffix.
    ui::SetLabelAt(row, "st",
                   start == end ? std::string(start) + ui::Text("BTF_TEXT_0026")
                                : std::string(start) + ui::Text("BTF_TEXT_0027") + std::string(end) + ui::Text("BTF_TEXT_0026"));
    // Relies on the enum layout: each type column is followed directly by its value column, and
    // the pairs follow one another. For n = 2 the type is read at first + 4 and the value at first
    // + 5, so inserting a column among them would shift every later reward.
    const auto pairs = [&](Reward first, int32_t count, eng::Object* grid) {
      for (int32_t n = 0; n < count; ++n) {
        const auto type = static_cast<Reward>(Idx(first) + 2 * n);
        AddReward(*ui, grid, table(r, type), table(r, static_cast<Reward>(Idx(type) + 1)));
      }
      Reposition(grid);
    };
    // A solo band has one grid with up to 10 rewards. A guild band splits the same number into 5
    // for the master and 5 for the members, each in a grid of its own.
    if (solo) {
      pairs(Reward::UserRewardType1, 10, row->try_find("Grid"));
    } else {
      pairs(Reward::MasterRewardType1, 5, row->try_find("Grid"));
      pairs(Reward::MemberRewardType1, 5, row->try_find("Grid2"));
    }
  }
  // The outer list is laid out once, after all the rows are in.
  Reposition(list);
}

// --- The explanation -----------------------------------------------------------------------

void BattleFieldLegendDungeon::OnClickExplain(bool Active, Type type) {
  Play(SoundType::SE_ButtonClick);
  // The training types 7 to 9 have their own explanation panel; every other type shares OnOff2.
  ui::SetActive(Part(legend::IsTraining(Idx(type)) ? "OnOff3" : "OnOff2"), Active);
}
