// The chaos cube's screen: tabs, pages and their lock, the recipe rows with their dots, the
// viewed list, the discount entries and the ways in from other screens.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/items/chaos_cube_rules.h"
#include "game/items/chaos_cube_view.h"
#include "game/items/item_screen_kit.h"
#include "game/items/process_button_store_back_part.h"
#include "game/items/process_button_chaos_cube_dots_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/lobby/lobby_windows.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/net/game_platform.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using GDM = GameDataManager;
using Group = GDM::ChaosGroup_;

// Copied out of the table as an owned string, since these texts go on into click bindings and
// comparisons.
std::string Cell(int32_t row, Group c) { return std::string(GDM::ChaosGroupTemplate(row, c)); }

// ServerID and id are part of the key, so a change of either one reads a separate viewed list.
std::string ViewedKey() { return "chaoscube_clicked_List2" + FileManager::ServerID + FileManager::id; }

// With no settings store the list is empty, so no recipe counts as viewed.
std::vector<std::string> ViewedList() {
  if (GamePlatform::settings == nullptr) return {};
  std::vector<std::string> out;
  for (std::string& id : net::SplitCopy(GamePlatform::settings->get_text(ViewedKey(), ""), ',')) {
    // OnClickChaosCubeRecipe ends each id it adds with a comma, so "12,40," splits into 12, 40 and
    // an empty tail, which is dropped here.
    if (!id.empty()) out.push_back(std::move(id));
  }
  return out;
}

// Tells the player how many are needed. Both callers return with this call, which leaves the
// remembered page and tab as they were.
void PageLockMessage(ProcessButton& ui, int32_t need) {
  const std::string title = TextManager::Instance().GetString("PB_TEXT_CHAOSCUBE");
  PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", title,
                                                  lobby::TextWith("PB_TEXT_CHAOSCUBE", std::to_string(need)), "main");
}

using item_screens::ClearClicks;
using item_screens::Reposition;

// The arrows keep one binding each: a rebuild replaces its arguments.
template <class... A>
void Rebind(ProcessButton& ui, eng::Object* btn, std::string name, A&&... args) {
  // The arrows outlive a page rebuild, so the old click goes first. Left in place, it would still
  // ask for the page number of the previous build.
  ClearClicks(btn);
  if (btn != nullptr)
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(btn, std::move(name), std::forward<A>(args)...);
}

}  // namespace

namespace chaos_cube {

// Must build its key exactly as StoreSetting does, or stored values are no longer found. Without a
// settings store the caller gets its own fallback back.
std::string Setting(std::string_view name, std::string_view fallback) {
  if (GamePlatform::settings == nullptr) return std::string(fallback);
  return GamePlatform::settings->get_text("chaoscube_" + std::string(name) + FileManager::ServerID, fallback);
}

// Without a settings store the value is dropped silently, and the next Setting call returns its
// fallback.
void StoreSetting(std::string_view name, std::string_view value) {
  if (GamePlatform::settings != nullptr) {
    GamePlatform::settings->set_text("chaoscube_" + std::string(name) + FileManager::ServerID, value);
  }
}

// Counts through the live controller and gives 0 when there is none, so nothing then looks
// affordable. The signature fits OwnedGoods, which lets ChaosCubeMaterialDotCheck pass this
// function straight to the dot scan.
int64_t Owned(std::string_view goodsKind) {
  const ProcessButton* ui = LiveProcessButton();
  return ui != nullptr ? PartOf<ProcessButtonContentPart>(*ui).getintdatacountbygoodstype(goodsKind) : 0;
}

// Evaluated afresh on each call against the current device time, so an entry can start or lapse
// while the screen is open. No live game manager or an empty discount text means no discount.
std::optional<Discount> DiscountFor(std::string_view type, std::string_view makelink) {
  const GameManagerStoreSettingsPart* game = LivePart<GameManagerStoreSettingsPart>();
  if (game == nullptr || game->admin_cubeDicount.empty()) return std::nullopt;
  return ActiveDiscount(game->admin_cubeDicount, type, makelink, devicetime::Now(),
                        lobby::ServerNumber(FileManager::ServerID));
}

}  // namespace chaos_cube

// Reopens the cube on the remembered tab and page, with page 1 of tab 1 as the fallback. The
// result is always null; the screen itself is reached through the ChaosCube field of the screens
// part.
eng::Object* ProcessButtonChaosCubePart::Build_ChaosCube(std::string actionvalue) {
  using chaos_cube::Setting;
  const std::string strIndex = Setting("strindex", "-1");
  const std::string mainDate = Setting("mainDate", "-1");
  const std::string selectIndex = Setting("selectIndex", "-1");
  OpenChaosCube(Setting("bigtype", "1"), Setting("subtype", "1"), false, std::move(actionvalue));
  // Runs after opening, because opening selects the page's first recipe and this call puts the
  // remembered one in its place. "-1" is the fallback from above and means that no recipe was
  // stored.
  if (strIndex != "-1") UpdateSubChaosCube(strIndex, mainDate, selectIndex, "1", "", false);
  return nullptr;
}

// Builds the frame of the screen, binds its close button and tabs, and leaves the content to
// UpdateMainChaosCube. The page and tab arrive as text and are parsed there.
void ProcessButtonChaosCubePart::OpenChaosCube(std::string stdBigType, std::string stdType, bool onButtonClick,
                                               std::string actionValue) {
  ProcessButton& ui = ControllerOf(*this);
  if (onButtonClick) SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* cube = item_screens::OpenInto(ui, PartOf<ProcessButtonScreensPart>(ui).ChaosCube, "Cube/CubeMain");
  if (cube == nullptr) return;
  SoundManager::Instance().PlayBGM(SoundType::BGM_EventLobby);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(cube, "Btnclose");
  const std::optional<int32_t> back = net::ReadInt32(actionValue);
  // A numeric actionValue is the UI state to return to on closing. Empty or non-numeric text
  // closes through CloseChaosCube instead, which picks the way back itself.
  if (actionValue.empty() || !back) {
    click.AddOnClickEvent(close, "CloseChaosCube", UI_STATE::WorldMap);
  } else {
    click.AddOnClickEvent(close, "delayChangeUI", eng::ui::ObjectRef(close), static_cast<UI_STATE>(*back),
                          std::string());
  }
  // Registered after the binding above, so the back key leads to the same place as the close
  // button.
  BackKeyManager::SetBackKeyAction(close);
  const char* tabs[] = {"BgTab/TabItem", "BgTab/TabGirl", "BgTab/TabETC"};
  // Tab t opens as type t + 1 on page 1, so TabETC asks for type "3". The four empty texts at the
  // end leave value2 empty, which makes UpdateMainChaosCube select the page's first recipe.
  for (int32_t t = 0; t < 3; ++t) {
    click.AddOnClickEvent(ui::FindAt(cube, tabs[t]), "UpdateMainChaosCube", std::string("1"), std::to_string(t + 1),
                          std::string("0"), false, std::string(), std::string(), std::string(), std::string());
  }
  UpdateMainChaosCube(stdBigType, stdType, "0", false, "", "", "", "");
}

// A player who came from the item2 screen goes back there, whatever state was bound to the button.
// In other cases the bound state is used.
void ProcessButtonChaosCubePart::CloseChaosCube(UI_STATE state) {
  ProcessButton& ui = ControllerOf(*this);
  const bool fromItems = PartOf<ProcessButtonCorePart>(ui).LastUIState == UI_STATE::item2;
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(fromItems ? UI_STATE::item2 : state);
}

// Draws one page of one tab: refreshes the dots, tests the lock left by the page drawn before,
// records the new page, then builds the rows and arrows and selects a recipe. The lock test must
// come before the fields are overwritten, because it reads the previous page's values.
void ProcessButtonChaosCubePart::UpdateMainChaosCube(std::string stdBigType, std::string stdType, std::string stdUpdate,
                                                     bool onButtonClick, std::string value2, std::string value3,
                                                     std::string value4, std::string value5) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* cube = PartOf<ProcessButtonScreensPart>(ui).ChaosCube.get();
  const playerinfo* game = Player();
  if (cube == nullptr || game == nullptr) return;
  auto& dots = PartOf<ProcessButtonChaosCubeDotsPart>(ui);
  // A full scan, not the world map's short one, since each row below looks itself up in
  // CubeDotDict. The tab marks read the same map and therefore follow it.
  dots.ChaosCubeMaterialDotCheck(false);
  dots.CheckCubeTabDotCheck();
  // Empty text stands for the page or tab drawn last, so a caller can redraw in place without
  // knowing where the player is.
  if (stdBigType.empty()) stdBigType = std::to_string(LastBigType);
  if (stdType.empty()) stdType = std::to_string(LastiType);
  if (onButtonClick) SoundManager::Instance().Play(SoundType::paper01);
  const int32_t P = net::Int32Or(stdBigType, 1), T = net::Int32Or(stdType, 1);
  // The lock applies only when moving up within the same tab. If page 6 left NextOpenCount at 3
  // and the player holds 2 records among its ids, asking for page 7 shows the message and returns.
  // Moving back, changing tab or a count of 0 passes.
  if (!LastCubeTabData.empty() && T == LastiType && P > LastBigType && NextOpenCount >= 1) {
    if (chaos_cube::OwnedAmong(*game, LastCubeTabData) < NextOpenCount) {
      return PageLockMessage(ui, NextOpenCount);
    }
  }
  NextOpenCount = 0;
  const chaos_cube::Page page = chaos_cube::PageOf(P, T);
  // These fields describe the page now being drawn and belong together: the next call compares its
  // target with LastiType and LastBigType and counts against LastCubeTabData.
  LastCubeTabData = page.lockIds;
  NextOpenCount = page.nextOpenCount;
  LastiType = T;
  LastBigType = P;
  // Stored only once the lock has let the page through, so Build_ChaosCube does not reopen on a
  // page that was refused.
  chaos_cube::StoreSetting("bigtype", stdBigType);
  chaos_cube::StoreSetting("subtype", stdType);

  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* grid = ui::FindAt(cube, "CubeItemList/Scroll View/Grid");
  item_screens::ClearGrid(grid);
  for (size_t i = 0; i < page.rows.size(); ++i) {
    const int32_t row = page.rows[i];
    eng::Object* entry = core.GetPrefabsBase("Cube/CubeMake_Item", grid, false);
    if (entry == nullptr) continue;
    const std::string id = Cell(row, Group::index);
    ui::SetLabelAt(entry, "CUbeMakeItemName", GDM::GetChaosGroupTemplateTextData(row, 3));
    // Both dot states light the same mark; only the presence of the id in the map counts here.
    ui::ShowAt(entry, "On", PartOf<ProcessButtonChaosCubeDotsPart>(*this).CubeDotDict.count(id) != 0);
    ui::ShowAt(entry, "CubeMakeOff", false);
    // The last argument is the row's place in the page, counted from 0. OnClickChaosCubeRecipe
    // uses it to find this entry in the grid again and to pass the selection on.
    click.AddOnClickEvent(entry, "OnClickChaosCubeRecipe", Cell(row, Group::link), id, Cell(row, Group::canMakeDot),
                          static_cast<int32_t>(i));
  }
  Reposition(grid);

  // Wide, so that a damaged remembered page at the end of the range does not wrap round.
  const int64_t before = int64_t{P} - 1, after = int64_t{P} + 1;
  // On page 1 with a smallest page of 1, before is 0 and the left arrows are hidden. On page 4 of
  // 4, after is 5 and the right arrows give way to the sealed ones.
  const bool previous = before >= page.smallest;
  const bool next = after <= page.largest;
  for (const char* path : {"MakeItem/BtnNextL", "CubeItemList/Arrow_L"}) {
    eng::Object* arrow = ui::FindAt(cube, path);
    ui::SetActive(arrow, previous);
    Rebind(ui, arrow, "UpdateMainChaosCube", std::to_string(before), stdType, std::string("1"), true, std::string(),
           std::string(), std::string(), std::string());
  }
  for (const char* path : {"MakeItem/BtnNextR", "CubeItemList/Arrow_R"}) {
    eng::Object* arrow = ui::FindAt(cube, path);
    ui::SetActive(arrow, next);
    Rebind(ui, arrow, "UpdateMainChaosCube", std::to_string(after), stdType, std::string("1"), true, std::string(),
           std::string(), std::string(), std::string());
  }
  // The sealed arrow stands in for the next arrow on the tab's last page. It opens the chaosSeal
  // question with the following page's number instead of turning the page.
  for (const char* path : {"MakeItem/BtnNextRSub", "CubeItemList/Arrow_RSub"}) {
    eng::Object* sealed = ui::FindAt(cube, path);
    ui::SetActive(sealed, !next);
    Rebind(ui, sealed, "askpopupcheck", eng::ui::ObjectRef(sealed), ProcessButtonConfirmPart::eAskType::chaosSeal,
           std::to_string(after));
  }
  // An empty page has no recipe to select, and calling front() on an empty vector below would be
  // undefined.
  if (page.rows.empty()) return;
  if (value2.empty()) {
    const int32_t first = page.rows.front();
    return UpdateSubChaosCube(Cell(first, Group::link), Cell(first, Group::index), "0", stdUpdate, "", false);
  }
  // Here value2, value3 and value4 are the link, id and position of a recipe the caller wants
  // selected, in place of the page's first.
  UpdateSubChaosCube(value2, value3, value4, "1", value5, false);
}

// Handles a click on a recipe row: settles its dot, notes the recipe as viewed, then shows its
// details. A recipe without a dot skips straight to the last two calls.
void ProcessButtonChaosCubePart::OnClickChaosCubeRecipe(std::string link, std::string id, std::string canMakeDot,
                                                        int32_t position) {
  ProcessButton& ui = ControllerOf(*this);
  auto& dots = PartOf<ProcessButtonChaosCubeDotsPart>(ui);
  const auto dot = dots.CubeDotDict.find(id);
  if (dot != dots.CubeDotDict.end()) {
    // A "1" dot has done its work once the recipe is opened. A "2" dot stays, because the recipe
    // can still be made, unless its canMakeDot cell is "0". The iterator is invalid after the
    // erase and must not be read below it.
    if (dot->second != "2" || canMakeDot == "0") {
      dots.CubeDotDict.erase(dot);
      if (eng::Object* cube = PartOf<ProcessButtonScreensPart>(ui).ChaosCube.get()) {
        eng::Object* grid = cube->try_find("CubeItemList/Scroll View/Grid");
        if (eng::Object* row = grid != nullptr ? grid->child(static_cast<size_t>(position)) : nullptr) {
          ui::ShowAt(row, "On", false);
        }
      }
    }
    std::vector<std::string> viewed = ViewedList();
    // The search keeps an id from being stored twice. A recipe with a "2" dot is recorded as well,
    // so it brings no "1" dot if the player later owns only part of its materials. With "12,"
    // stored, opening 40 gives "12,40,".
    if (std::find(viewed.begin(), viewed.end(), id) == viewed.end() && GamePlatform::settings != nullptr) {
      GamePlatform::settings->set_text(ViewedKey(), GamePlatform::settings->get_text(ViewedKey(), "") + id + ",");
    }
  }
  // The erased dot may have been the last one of its tab, so the tab marks are worked out again.
  dots.CheckCubeTabDotCheck();
  UpdateSubChaosCube(link, id, std::to_string(position), "1", "", true);
}

// Lights a tab when at least one recipe in CubeDotDict belongs to it. It reads the map as it
// stands, so the map must be refreshed or edited before this call.
void ProcessButtonChaosCubeDotsPart::CheckCubeTabDotCheck() {
  eng::Object* cube = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).ChaosCube.get();
  if (cube == nullptr) return;
  bool marks[3] = {false, false, false};
  for (const auto& [id, state] : CubeDotDict) {
    // The recipe id is used directly as the table row. A type "4" recipe comes back as tab "3" and
    // so lights TabETC.
    const std::string tab = chaos_cube::TabOf(GDM::ChaosGroupTemplate(net::Int32Or(id, 0), Group::type));
    // Comparing with the three known texts first keeps the index within 0 to 2; "3" gives '3' -
    // '1' = 2.
    if (tab == "1" || tab == "2" || tab == "3") marks[tab[0] - '1'] = true;
  }
  ui::ShowAt(cube, "BgTab/TabItem/On", marks[0]);
  ui::ShowAt(cube, "BgTab/TabGirl/On", marks[1]);
  ui::ShowAt(cube, "BgTab/TabETC/On", marks[2]);
}

// Rebuilds the dots from nothing. The map is cleared before the player is looked up, so without a
// player no old dots remain. After a world map call the map is cut short, which is enough for one
// mark but not for drawing the rows.
void ProcessButtonChaosCubeDotsPart::ChaosCubeMaterialDotCheck(bool isWorldMapCall) {
  CubeDotDict.clear();
  const playerinfo* game = Player();
  if (game == nullptr) return;
  CubeDotDict = chaos_cube::MaterialDots(*game, ViewedList(), isWorldMapCall, &chaos_cube::Owned);
}

// Hands out the whole text of the active entry, or empty text when no discount applies.
std::string ProcessButtonChaosCubePart::IsAdminCubeDiscount(std::string cubeType, std::string makeValue) const {
  const auto found = chaos_cube::DiscountFor(cubeType, makeValue);
  return found ? found->entry : "";
}

// Finds the table row of a recipe by its type and what it makes. Rows start at 1, so 0 is free to
// mean not found; a link of 0 gets that answer at once.
int32_t ProcessButtonChaosCubePart::FindChaosChaosCube(int32_t kind, int32_t link) const {
  if (link == 0) return 0;
  using Col = GDM::ChaosGroup_;
  const auto& table = GDM::ChaosGroupTemplate;
  const std::string wantedKind = std::to_string(kind);
  const std::string wantedLink = std::to_string(link);
  for (int32_t row = 1; row < table.Rows(); ++row) {
    // The search ends at the first row without a type, so rows after such a gap are not reached.
    // ForEachRecipe, by contrast, runs across empty rows.
    if (table(row, Col::type).empty()) break;
    if (table(row, Col::type) == wantedKind && table(row, Col::makelink) == wantedLink) return row;
  }
  return 0;
}

// Jumps from a discount entry to its recipe. Fields are counted from 0, so in "a_b_1_205" the type
// is 1 and the made item is 205. Unreadable fields become 0, and a link of 0 finds no row.
void ProcessButtonStoreBackPart::UpdateCubeDiscount(std::string data) {
  if (data.empty()) return;
  ProcessButton& ui = ControllerOf(*this);
  const int32_t type = net::Int32Or(net::FieldAt(data, 2, '_'), 0);
  const int32_t row =
      PartOf<ProcessButtonChaosCubePart>(ui).FindChaosChaosCube(type, net::Int32Or(net::FieldAt(data, 3, '_'), 0));
  if (row == 0) return;
  auto& cube = PartOf<ProcessButtonChaosCubePart>(ui);
  // Set before the jump, so the entry is in place while the screen is drawn. The row found is then
  // passed on as the recipe id to look for.
  cube.adminCubeDiscountData = data;
  cube.GoToChaosChaosCube(row, type);
}

// Goes to the recipe with id iIndex from another screen. Type and page are read from the recipe's
// own row, so the second argument is not needed.
void ProcessButtonChaosCubePart::GoToChaosChaosCube(int32_t iIndex, int32_t /*iType*/) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* game = Player();
  if (game == nullptr) return;
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // A detail popup opened inside the crack's battle: its field is left behind for good.
  if (BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Instance) {
    if (eng::Object* field = crack->PVPFieldObj.get()) field->destroy();
  }
  // These popups are taken down before the recipe is looked up, so they are gone even if the jump
  // ends in the warning or the lock message.
  if (eng::Object* ask = screens.askitemdisassemblepopupobj.get()) ask->destroy();
  if (eng::Object* detail = screens.dailypackageitempopupobj.get()) {
    PartOf<ProcessButtonPopupPart>(ui).deletepopupobj(eng::ui::ObjectRef(detail));
  }
  const std::string wantedId = std::to_string(iIndex);
  int32_t target = 0;
  chaos_cube::ForEachRecipe([&](int32_t row) {
    if (Cell(row, Group::index) != wantedId) return false;
    target = row;
    return true;
  });
  if (target == 0) return eng::log_warning("chaos cube: no recipe {} to go to", iIndex);
  const std::string type = Cell(target, Group::type);
  const int32_t page = net::Int32Or(Cell(target, Group::bigtype), 1);
  // The selection mark counts the rows the page lists (a tab lists types "3" and "4"
  // together); the page before must be open, its lock read over the target's own type.
  std::vector<int32_t> ids;
  // One scan gathers two results: the target's place on its page, and the ids and count that the
  // page before demands.
  int32_t need = 0, onPage = 0;
  chaos_cube::ForEachRecipe([&](int32_t row) {
    const std::string pageText = Cell(row, Group::bigtype);
    const int32_t p = net::Int32Or(pageText, 0);
    // Counts the target itself too, so a recipe that is third on its page gives 3 and is selected
    // at position 2.
    if (!pageText.empty() && p == page && row <= target &&
        chaos_cube::TabOf(Cell(row, Group::type)) == chaos_cube::TabOf(type)) {
      ++onPage;
    }
    // The subtraction is done in 64 bits, so a page at the bottom of the 32-bit range does not
    // overflow.
    if (Cell(row, Group::type) != type || p != int64_t{page} - 1) return false;
    if (!Cell(row, Group::makelink).empty()) ids.push_back(net::Int32Or(Cell(row, Group::makelink), 0));
    const std::string next = Cell(row, Group::nextcount);
    // Where several rows of the page before carry a count, the last one that is neither empty nor
    // "0" decides.
    if (!next.empty() && next != "0") need = net::Int32Or(next, 0);
    return false;
  });
  // With a need of 3 and 2 matching records the jump stops here, before any UI state has changed.
  if (need >= 1 && !ids.empty() && chaos_cube::OwnedAmong(*game, ids) < need) {
    return PageLockMessage(ui, need);
  }
  auto& change = PartOf<ProcessButtonSwitchPart>(ui);
  for (const UI_STATE state : {UI_STATE::lobby, UI_STATE::WorldMap, UI_STATE::ChaosCube}) change.ChangeUI(state, "");
  OpenChaosCube(std::to_string(page), chaos_cube::TabOf(type), false, "");
  // Comes after OpenChaosCube, which selects the page's first recipe on its own; in the other
  // order that selection would replace the target.
  UpdateSubChaosCube(Cell(target, Group::link), wantedId, std::to_string(onPage - 1), "0", "", false);
}
