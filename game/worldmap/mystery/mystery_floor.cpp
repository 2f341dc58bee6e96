// The floor window: every stage row with its lock, boss marker, kill condition and the button
// of the stages the player may open or move to; opened only while the warp buff runs.
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_floor_part.h"

namespace {

using namespace mysterydungeon;
using Int = playerinfo::ST_characterdata_int;

// The full rebuild and the in-place update both call this, so the two balances follow the player's
// slots whichever way the window changes.
void Counters(eng::Object* floor) {
  ui::SetLabelAt(floor, "DungeonPoint/DungeonPointScroe", std::to_string(Slot(Idx(Int::mysteryDungeonPoint))));
  ui::SetLabelAt(floor, "FloorCoin/FloorCoinScore", std::to_string(Slot(Idx(Int::MysteryDungeonStageCoin))));
}

// Does nothing for a missing object or one without a colour tween. A null `to` keeps the end
// colour the tween already has.
void EnableTween(eng::Object* obj, const eng::ui::Color* to) {
  auto* tween = obj != nullptr ? obj->get<eng::ui::TweenColor>() : nullptr;
  if (tween == nullptr) return;
  if (to != nullptr) tween->set_to(*to);
  tween->set_enabled(true);
  tween->play_forward();
}

// The marker is spread over two objects: the icon sits under the row itself, while the background
// and a second BossAppear node sit under `body`, the row's Act or Floor half. A found boss keeps
// the tween's own end colour; otherwise the tween ends in purple and three parts are tinted blue.
void MarkBoss(eng::Object* entry, eng::Object* body, const BossMark& mark) {
  ui::ShowAt(entry, "BossAppear", true);
  ui::SetSpriteAt(entry, "BossAppear/IconBoss", mark.sprite);
  if (mark.found) {
    EnableTween(ui::FindAt(body, "bg"), nullptr);
  } else {
    const eng::ui::Color end = utilcolor::Rgb(91, 68, 164);
    EnableTween(ui::FindAt(body, "bg"), &end);
    for (const char* part : {"BossAppear/Texture", "BossAppear/Texture (1)", "BossAppear/Sprite"}) {
      Tint(body, part, utilcolor::Rgb(96, 155, 219));
    }
  }
  ui::ShowAt(body, "BossAppear", true);
}

}  // namespace

// Without the buff the player gets the shop question and no window is made. Otherwise the window
// is created and its back button wired, and then ShowMysteryDungeonFloorData fills it through the
// reference stored in the screens part.
void ProcessButtonMysteryFloorPart::OnClickMysteryDungeonOpenFloor() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  if (!WarpActive(devicetime::Now())) {
    PartOf<ProcessButtonConfirmPart>(self).askpopup({}, ProcessButtonConfirmPart::eAskType::GoToMysteryDungeonShop, "",
                                                    true, 0.2f);
    return;
  }
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  // The old window must go before the next line overwrites the reference, or it would stay on
  // screen with nothing here left to close it.
  if (eng::Object* old = screens.MysteryDungeonOpenFloorObj.get()) old->destroy();
  screens.MysteryDungeonOpenFloorObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDungeon/MysteryDungeonFloor");
  eng::Object* floor = screens.MysteryDungeonOpenFloorObj.get();
  if (floor == nullptr) return;
  eng::Object* back = ui::FindAt(floor, "BtnBack");
  girl_screens::ClearClicks(back);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "DestroyMysteryDungeonObj_Lobby", eng::ui::ObjectRef(floor));
  BackKeyManager::SetBackKeyAction(back);
  ShowMysteryDungeonFloorData();
}

// Rebuilds the whole list from the stored act record. Rows, stages and object names share one
// numbering that starts at 1, so row r shows stage r.
void ProcessButtonMysteryFloorPart::ShowMysteryDungeonFloorData() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* floor = PartOf<ProcessButtonScreensPart>(self).MysteryDungeonOpenFloorObj.get();
  if (floor == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const ActRecord a = ReadAct(StoredActInfo());
  const int32_t M = a.maxStage, C = a.currentStage, K = a.killCount;
  Counters(floor);
  const battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  const std::map<int32_t, BossMark> marks =
      battle != nullptr ? FloorBossMarks(battle->monsterBossList, battle->ActBossData, battle->CheifBossData)
                        : std::map<int32_t, BossMark>{};
  ui::SetLabelAt(floor, "NameTitle/FloorNumb", T("PB_TEXT_MYSTERYDUNGEON_ACT") + std::string(Cell(C, StageCol::Act)) +
                                                   " - " + std::string(Cell(C, StageCol::Stage)));
  const bool W = WarpActive(devicetime::Now());
  const bool E = EndsAct(C);
  // An act's title takes a row of its own, so stages on either side of an act border are two rows
  // apart. With C = 12 as the first stage of an act, row 11 is the title and row 10 the last stage
  // before it; hence the distance of 2 in the tests below.
  const bool firstOfAct = Cell(C, StageCol::Stage) == "1";
  eng::Object* grid = ui::FindAt(floor, "FloorScrollView/Grid");
  girl_screens::ClearGrid(grid);
  const int32_t n = StageCount();
  for (int32_t r = 1; r <= n; ++r) {
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("MysteryDungeon/MysteryDungeonFloorAct_Item", grid, false);
    if (entry == nullptr) continue;
    // Named by its row, so that a path reaches one stage's entry.
    entry->set_name(std::to_string(r));
    ui::ShowAt(entry, "BossAppear", false);
    ui::ShowAt(entry, "EnemyKill", false);
    const bool title = Cell(r, StageCol::Type) == "1";
    ui::ShowAt(entry, "Floor", !title);
    ui::ShowAt(entry, "Act", title);
    if (title) {
      ui::SetLabelAt(entry, "Act/StageName", T("PB_TEXT_MYSTERYDUNGEON_ACT") + std::string(Cell(r, StageCol::Act)));
    } else {
      ui::ShowAt(entry, "Floor/BtnCoin", false);
      ui::SetLabelAt(entry, "Floor/StageName", std::string(Cell(r, StageCol::Stage)) + T("PB_TEXT_MYSTERYDUNGEON_STAGE"));
      click.AddOnClickEvent(entry, "OnClickStageInfo", r);
    }
    eng::Object* body = ui::FindAt(entry, title ? "Act" : "Floor");
    if (auto it = marks.find(r); it != marks.end()) MarkBoss(entry, body, it->second);

    // Everything starts hidden so that the branches below need only switch things on.
    for (const char* part : {"LockIcon", "BtnOpen", "BtnSelect", "StageOpenText"}) ui::ShowAt(body, part, false);
    // With M = 7 the rows from 8 up show the lock; a running warp removes it from them all.
    ui::ShowAt(body, "LockIcon", M < r && !W);
    ui::SetLabelAt(body, "StageOpenText", T("UI_MysteryDungeon_Floor_now3"));
    if (r == C) {
      // The current stage shows its kill progress and leaves the loop here, so it gets no button
      // to move to itself.
      ui::ShowAt(entry, "EnemyKill", true);
      ui::ShowAt(entry, "Select", true);
      const int32_t condition = Number(r, StageCol::killCondition);
      ui::SetLabelAt(entry, "EnemyKill/MonsterName", T("PB_TEXT_MYSTERY_KILLCONDITION"));
      ui::SetLabelAt(entry, "EnemyKill/MonsterNumb", KillConditionText(K, condition));
      if (K >= condition && !title) ui::ShowAt(body, "BtnCoin", false);
      ui::ShowAt(body, "StageOpenText", true);
      ui::SetLabelAt(body, "StageOpenText", T("UI_MysteryDungeon_Floor_now2"));
      continue;
    }
    if (title) continue;
    const char* select = nullptr;
    if (W) {
      // Under the warp each other stage row gets a select button whatever M is. Just the row
      // straight across an act border takes the other handler.
      select = (firstOfAct && C == r + 2) || (E && r == C + 2) ? "OnClickSelectOtherActStage" : "OnClickSelectStage";
    } else if (r == M + 1 && C == M) {
      // Opening is offered for the row after the highest opened stage, and only while the player
      // stands on that highest stage. With M = C = 7 that is row 8; with M = 7 and C = 5 no row
      // gets this button.
      eng::Object* open = ui::FindAt(body, "BtnOpen");
      ui::SetActive(open, true);
      click.AddOnClickEvent(open, "OnClickOpenStage", r);
      if (Cell(r, StageCol::Type) == "2") {
        const std::string args[] = {std::string(Cell(r, StageCol::Stage))};
        ui::SetLabelAt(body, "BtnOpen/BtnOpenText", Util::FormatText(T("PB_TEXT_MYSTERY_OPEN_STAGE_BUTTON"), args));
      }
    } else if (firstOfAct && C == r + 2) {
      select = "OnClickSelectOtherActStage";
    } else if (E && r == C + 2) {
      // The first stage of the next act can be chosen once M has reached it. Until then the row
      // keeps its lock and has no button.
      if (M >= r) select = "OnClickSelectOtherActStage";
    } else if ((!firstOfAct && C == r + 1) || (!E && r == C + 1)) {
      // Within an act the player moves one stage at a time: in mid-act, C = 5 and M = 7 give rows
      // 4 and 6 the button.
      select = "OnClickSelectStage";
    }
    if (select != nullptr) {
      eng::Object* btn = ui::FindAt(body, "BtnSelect");
      ui::SetActive(btn, true);
      click.AddOnClickEvent(btn, select, std::to_string(C), r);
    }
  }
  girl_screens::Reposition(grid);
  if (C != LastSelectStage) OnClickStageInfo(C);
  auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr;
  const float h = layout != nullptr ? layout->cell_height() : 0.0f;
  int32_t target = 0;
  // Keeps a few rows visible above the current one. With n = 50, C = 20 scrolls to 18 and C = 48
  // to 45, while C = 6 leaves target at 0 and the list at its top.
  if (6 < C && C < n - 2) {
    target = C - 2;
  } else if (C >= n - 2) {
    target = C - 3;
  }
  if (target > 0) {
    PartOf<ProcessButtonHelpersPart>(self).MoveScroll(eng::ui::ObjectRef(ui::FindAt(floor, "FloorScrollView")), true, n,
                                                      target, 10, true, h, 1);
  }
}

void ProcessButtonMysteryFloorPart::RefreshMysteryDungeonFloorWindow() {
  if (PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).MysteryDungeonOpenFloorObj) ShowMysteryDungeonFloorData();
}

// Updates the kill progress of one row from the record passed in, without a rebuild, so the rows
// and the scroll position stay as they are.
void ProcessButtonMysteryFloorPart::ModifyMysteryDungeonFloorData(std::string data) {
  eng::Object* floor = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).MysteryDungeonOpenFloorObj.get();
  if (floor == nullptr) return;
  const ActRecord a = ReadAct(data);
  Counters(floor);
  eng::Object* grid = ui::FindAt(floor, "FloorScrollView/Grid");
  // Child i of the grid is stage i + 1, which holds because the rebuild adds rows in table order.
  // A stage of 0 or one beyond the last child stops here, after the counters have been updated.
  if (grid == nullptr || a.currentStage < 1 || static_cast<size_t>(a.currentStage) > grid->child_count()) return;
  eng::Object* entry = grid->child(static_cast<size_t>(a.currentStage - 1));
  const int32_t condition = Number(a.currentStage, StageCol::killCondition);
  if (a.killCount >= condition && Cell(a.currentStage, StageCol::Type) != "1") ui::ShowAt(entry, "Floor/BtnCoin", false);
  ui::SetLabelAt(entry, "EnemyKill/MonsterName", T("PB_TEXT_MYSTERY_KILLCONDITION"));
  ui::SetLabelAt(entry, "EnemyKill/MonsterNumb", KillConditionText(a.killCount, condition));
}

void ProcessButtonMysteryFloorPart::OnClickCloseMysteryDungeonFloor() {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  // An open main page is dropped and its data requested anew. The reference is reset so that the
  // reply's record builds a fresh page instead of filling the destroyed one.
  if (eng::Object* main = screens.MysteryDungeonMainObj.get()) {
    main->destroy();
    screens.MysteryDungeonMainObj.reset();
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::MysteryDungeonGetMainInfo, "", "", false);
  }
  if (eng::Object* floor = screens.MysteryDungeonOpenFloorObj.get()) floor->destroy();
  screens.MysteryDungeonOpenFloorObj.reset();
}
