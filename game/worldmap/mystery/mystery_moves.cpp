// Stage moves and boss stages: the main page's selector, the move and open decisions with
// their dialogs, the lobby's act choice, the three boss checks and the act-boss popup.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_moves_part.h"

namespace {

using namespace mysterydungeon;
using GDM = GameDataManager;
using Ask = ProcessButtonConfirmPart::eAskType;

eng::ui::Color Rgb(int r, int g, int b) { return utilcolor::Rgb(r, g, b); }

// The answer follows the device clock at the moment of the call, so two calls can differ. Code
// that needs one steady answer keeps it in a local, as the act choice does for its whole loop.
bool Warp() { return WarpActive(devicetime::Now()); }

void SendStage(ProcessButton& ui, Totalpacket_type type, int32_t stage) {
  // The main page is named in the fourth argument only while no open-floor object exists; with one
  // present that argument stays empty. The stage travels as its row number in decimal text.
  const bool floorOpen = static_cast<bool>(PartOf<ProcessButtonScreensPart>(ui).MysteryDungeonOpenFloorObj);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(type, std::to_string(stage), "",
                                                        floorOpen ? "" : "MysteryDungeonMain", false);
}

// Returns null both when the background object is missing and when it carries no colour tween, so
// callers need a single test.
eng::ui::TweenColor* Background(eng::Object* page) {
  eng::Object* bg = ui::FindAt(page, "BgMysteryDungeonMain");
  return bg != nullptr ? bg->get<eng::ui::TweenColor>() : nullptr;
}

// The marker has three parts: the first colour goes to the main texture, the second to the other
// texture and the sprite. This only tints; whether the marker shows is decided separately by the
// boss checks.
void MarkerColour(eng::Object* page, eng::ui::Color first, eng::ui::Color rest) {
  Tint(page, "BgMainText/BossAppear/Texture", first);
  Tint(page, "BgMainText/BossAppear/Texture (1)", rest);
  Tint(page, "BgMainText/BossAppear/Sprite", rest);
}

void BackgroundTween(eng::Object* page, eng::ui::Color from, eng::ui::Color to) {
  if (auto* tween = Background(page)) {
    tween->set_from(from);
    tween->set_to(to);
  }
}

// Switching on also starts the tween forward, so the colours must be set with BackgroundTween
// beforehand. Switching off leaves the background at whatever colour it had reached.
void EnableBackground(eng::Object* page, bool on) {
  auto* tween = Background(page);
  if (tween == nullptr) return;
  tween->set_enabled(on);
  if (on) tween->play_forward();
}

void WhiteBackground(eng::Object* page) {
  // The tween goes off before the tint, since a running colour tween would go on writing its own
  // colour over the white.
  EnableBackground(page, false);
  Tint(page, "BgMysteryDungeonMain", Rgb(255, 255, 255));
}

}  // namespace

// --- The selector -------------------------------------------------------------------------

void ProcessButtonMysteryMovesPart::OnClickMysteryDungeonOpenFloor_Left() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* page = PartOf<ProcessButtonScreensPart>(self).MysteryDungeonMainObj.get();
  if (page == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  const int32_t S = userselectedStage;
  // A step to the left stays inside the act: stage 1 is the end, and so is a row whose predecessor
  // belongs to another act. The click sound has already played by then, so a refused step is still
  // heard.
  if ((Cell(S, StageCol::Act) == "1" && Cell(S, StageCol::Stage) == "1") || Cell(S, StageCol::Stage) == "1" ||
      Cell(S - 1, StageCol::Act) != Cell(S, StageCol::Act)) {
    return;
  }
  const int32_t N = S - 1;
  // Rows above the highest opened one count as locked unless a warp is active. With maxStage 5,
  // stepping from row 7 to row 6 gives a locked view, while stepping from 6 to 5 gives an open
  // one.
  const bool locked = !Warp() && ReadAct(StoredActInfo()).maxStage < N;
  SelectorTail(N, locked, false);
}

void ProcessButtonMysteryMovesPart::OnClickMysteryDungeonOpenFloor_Right() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* page = PartOf<ProcessButtonScreensPart>(self).MysteryDungeonMainObj.get();
  if (page == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  const ActRecord a = ReadAct(StoredActInfo());
  // Zero means that nothing has been selected yet, so stepping starts from the stage the player
  // stands on.
  if (userselectedStage == 0) userselectedStage = a.currentStage;
  const int32_t S = userselectedStage;
  const int32_t next = Number(S, StageCol::NextStage);
  // The step ends at a row without a next stage, at the last row of the act, or where the next
  // stage is a row numbered 0. The table's next stage serves only for these tests; the step itself
  // goes to the adjacent row, S + 1.
  if (next == 0 || Cell(S + 1, StageCol::Act) != Cell(S, StageCol::Act) || Cell(next, StageCol::Stage) == "0") return;
  const int32_t N = S + 1;
  SelectorTail(N, !Warp() && a.maxStage < N, true);
}

// Shared end of both arrow handlers, which have already made sure that the page exists and that N
// is a row of the same act. It redraws the selector for N and then has the boss marks worked out
// again.
void ProcessButtonMysteryMovesPart::SelectorTail(int32_t N, bool locked, bool rightArrow) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* page = PartOf<ProcessButtonScreensPart>(self).MysteryDungeonMainObj.get();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  ui::ShowAt(page, "BgMainText/ActLock", locked);
  ui::SetLabelAt(page, "BgMainText/BtnMove/Label", T(locked ? "PB_TEXT_OPENFLOOR" : "PB_TEXT_MOVE"));
  // The selection must be stored before the boss checks at the end, because they read
  // userselectedStage and take no argument.
  userselectedStage = N;
  const std::string args[] = {std::string(Cell(N, StageCol::Stage))};
  ui::SetLabelAt(page, "BgMainText/ActText", Util::FormatText(T("PB_TEXT_MYSTERDUNGEONFLOOR"), args));
  ui::ShowAt(page, "BgMainText/BtnLeft",
             !((Number(N, StageCol::Stage) == 1 && Number(N, StageCol::Act) == 1) || Cell(N - 1, StageCol::Stage) == "0"));
  // Stepping right onto a locked stage hides the right arrow, so the player can look just one
  // stage past the opened ones. With maxStage 6, the step from 6 to 7 shows 7 as locked and ends
  // there. A locked stage reached from the right keeps the arrow, as it leads back to where the
  // player came from.
  ui::ShowAt(page, "BgMainText/BtnRight",
             !((rightArrow && locked) || Cell(N, StageCol::NextStage) == "0" || Cell(N + 1, StageCol::Stage) == "0"));
  // The stage the player stands on needs neither a lock nor a move button. This comes after the
  // general lock display so that it overrides it.
  if (N == ReadAct(StoredActInfo()).currentStage) {
    ui::ShowAt(page, "BgMainText/ActLock", false);
    ui::ShowAt(page, "BgMainText/BtnMove", false);
  } else {
    ui::ShowAt(page, "BgMainText/BtnMove", true);
  }
  // The popup shows the selected stage: the earlier binding goes, so one tap opens one stage.
  eng::Object* reward = ui::FindAt(page, "BtnMonsterReward");
  girl_screens::ClearClicks(reward);
  click.AddOnClickEvent(reward, "OnClickMysteryDungeonMonsterReward", N, true);
  // The order matters: the first check sets bBossAppear and bUserInBossStage, which the other two
  // read, and the second sets bUserInActBossStage, which the third reads. Each later check may
  // also repaint what the earlier ones drew.
  checkBossStage();
  checkActBossStage();
  checkCheifBossStage();
}

// --- Boss checks --------------------------------------------------------------------------

void ProcessButtonMysteryMovesPart::checkBossStage() {
  // Derives two flags from the boss list: whether a boss is in the selected stage's act, and
  // whether one is on the selected stage itself. "User in boss stage" therefore refers to the
  // selected stage, not to the one the player stands on.
  battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  eng::Object* page = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).MysteryDungeonMainObj.get();
  if (battle == nullptr) return;
  const int32_t S = userselectedStage;
  const std::string_view act = Cell(S, StageCol::Act);
  // Each examination starts afresh, so a boss of the stage examined before leaves no mark.
  battle->bBossAppear = false;
  battle->bUserInBossStage = false;
  for (const std::string& boss : battle->monsterBossList) {
    // A record counts only with field 5 filled and field 7 empty, counting fields from 0. Its
    // stage row is in field 8.
    if (boss.empty() || net::FieldAt(boss, 5, '#').empty() || !net::FieldAt(boss, 7, '#').empty()) continue;
    const std::string_view at = net::FieldAt(boss, 8, '#');
    const std::optional<int32_t> stage = net::ReadInt32(at);
    // With row 12 selected, a record at row 14 of the same act sets only bBossAppear, while one at
    // row 12 sets both flags. Text that is no number matches neither test.
    if (stage && Cell(*stage, StageCol::Act) == act) battle->bBossAppear = true;
    if (at == std::to_string(S)) battle->bUserInBossStage = true;
  }
  // The page is tested only here, so the flags are brought up to date even while the main page is
  // closed.
  if (page == nullptr) return;
  MarkerColour(page, Rgb(255, 0, 0), Rgb(96, 155, 219));
  BackgroundTween(page, Rgb(164, 10, 10), Rgb(255, 0, 0));
  ui::ShowAt(page, "BgMainText/BossAppear", battle->bBossAppear);
  EnableBackground(page, battle->bUserInBossStage);
}

void ProcessButtonMysteryMovesPart::checkActBossStage() {
  battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  eng::Object* page = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).MysteryDungeonMainObj.get();
  if (battle == nullptr) return;
  // Cleared before the test for empty data, so that a result from an earlier selection cannot
  // reach the chief boss check once there are no act bosses.
  battle->bUserInActBossStage = false;
  if (battle->ActBossData.empty()) return;
  const int32_t S = userselectedStage;
  const std::string B(Cell(S, StageCol::Act));
  bool hit = false;
  for (std::string_view record : net::SplitView(battle->ActBossData, '*')) {
    const std::string_view state = net::FieldAt(record, 1, '#');
    // A state of -1 takes the record out of consideration altogether: it changes neither colours
    // nor flags.
    if (state == "-1") continue;
    const std::string_view at = net::FieldAt(record, 0, '#');
    const std::string A(Cell(net::Int32Or(at), StageCol::Act));
    // An ordinary boss in this act keeps its red marker unless the act boss is in the same act.
    // The background is stricter: it keeps the red tween whenever an ordinary boss is on the
    // selected stage.
    if (!battle->bBossAppear || A == B) MarkerColour(page, Rgb(96, 155, 219), Rgb(96, 155, 219));
    if (!battle->bUserInBossStage) BackgroundTween(page, Rgb(38, 202, 207), Rgb(0, 122, 255));
    if (!state.empty() && A == B) {
      ui::ShowAt(page, "BgMainText/BossAppear", true);
    } else if (!battle->bActBossAppear && !battle->bCheifBossAppear) {
      ui::ShowAt(page, "BgMainText/BossAppear", false);
    }
    if (at == std::to_string(S)) {
      battle->bUserInActBossStage = true;
      EnableBackground(page, true);
      // Remembers the match so that later records do not turn the background white again. With row
      // 5 selected and records at rows 5 and 9, the second one leaves the tween running.
      hit = true;
    } else if (!battle->bUserInBossStage && !hit) {
      WhiteBackground(page);
    }
  }
}

void ProcessButtonMysteryMovesPart::checkCheifBossStage() {
  battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  eng::Object* page = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).MysteryDungeonMainObj.get();
  if (battle == nullptr || battle->CheifBossData.empty()) return;
  const std::string_view record = battle->CheifBossData;
  const std::string_view state = net::FieldAt(record, 1, '#');
  if (state == "-1") return;
  const int32_t S = userselectedStage;
  const std::string_view at = net::FieldAt(record, 0, '#');
  const std::string A(Cell(net::Int32Or(at), StageCol::Act));
  const std::string B(Cell(S, StageCol::Act));
  const bool here = at == std::to_string(S);
  // The chief boss yields to the others on the selected stage: its green background is set only
  // when neither an ordinary nor an act boss is there. Its marker colour also applies whenever the
  // act has no ordinary boss.
  const bool bossHere = battle->bUserInBossStage || battle->bUserInActBossStage;
  if (!battle->bBossAppear || (here && !bossHere)) MarkerColour(page, Rgb(44, 198, 0), Rgb(44, 198, 0));
  if (!bossHere) BackgroundTween(page, Rgb(44, 198, 0), Rgb(68, 123, 25));
  if (!state.empty() && A == B) {
    ui::ShowAt(page, "BgMainText/BossAppear", true);
  } else if (!battle->bCheifBossAppear && !battle->bActBossAppear) {
    ui::ShowAt(page, "BgMainText/BossAppear", false);
  }
  if (here) {
    EnableBackground(page, true);
  } else if (!battle->bUserInBossStage) {
    WhiteBackground(page);
  }
}

// --- Moves --------------------------------------------------------------------------------

void ProcessButtonMysteryMovesPart::OnClickMysteryDungeonActItem(int32_t selectAct) {
  // Turns an act number into a stage row, stores it as the selection and passes it to the usual
  // move decision, so locks and dialogs work as they do on the main page.
  const ActRecord a = ReadAct(StoredActInfo());
  const int32_t B = Number(a.currentStage, StageCol::Act);
  const bool warp = Warp();
  for (int32_t i = 1, n = StageCount(); i <= n; ++i) {
    const int32_t e = Number(i, StageCol::Act);
    const int32_t g = Number(i, StageCol::Stage);
    if (warp) {
      // During a warp the opened range does not matter: the first row of the act with stage number
      // 1 is taken.
      if (e == selectAct && g == 1) {
        userselectedStage = i;
        break;
      }
      continue;
    }
    // For an act before the current one there is no break, so the last match stands, which is the
    // highest opened row. If that act fills rows 12 to 20 and all are open, the choice ends on 20.
    if (selectAct < B && e == selectAct && i <= a.maxStage) userselectedStage = i;
    // A later act that is already opened is entered at stage 1. Where the act's row numbered 0
    // lies above maxStage, that row is chosen instead, which leads the move decision towards
    // opening rather than moving.
    if ((selectAct > B && e == selectAct && i <= a.maxStage && g == 1) || (i > a.maxStage && e == selectAct && g == 0)) {
      userselectedStage = i;
      break;
    }
  }
  OnClickMysteryDungeonMoveFloor();
}

// Compares the selected row S with the current row C and the highest opened row M to choose
// between moving, opening and refusing. It serves both the main page and the lobby, so either one
// being present is enough.
void ProcessButtonMysteryMovesPart::OnClickMysteryDungeonMoveFloor() {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (!screens.MysteryDungeonMainObj && !screens.MysteryDungeonLobbyObj) return;
  SoundManager::Instance().Play(SoundType::Button12);
  const ActRecord a = ReadAct(StoredActInfo());
  const int32_t S = userselectedStage, C = a.currentStage, M = a.maxStage;
  // No valid selection, or the stage the player is already on, leaves nothing to do.
  if (S < 1 || S == C) return;
  const std::string current = std::to_string(C);
  const bool warp = Warp();
  if (S > C) {
    // Without a warp, and when row M is not numbered 0, C = 4 and M = 6 give: S = 5 asks to move,
    // S = 7 asks to open, and S = 8 shows the refusal message. During a warp nothing is locked.
    const bool locked = !warp && M < S;
    if (Cell(M, StageCol::Stage) == "0" && S == M + 2) {
      if (locked) {
        OnClickOpenStage(S);
      } else {
        OnClickSelectOtherActStage(current, S);
      }
    } else if (!warp && S == M + 1) {
      OnClickOpenStage(S);
    } else if (locked) {
      PartOf<ProcessButtonMessagePart>(self).MessageBoxMysteryDungeon(
          false, "", ui::Text("SVR_TEXT_MYSTERY_POPUP_TITLE"), ui::Text("SVR_TEXT_MYSTERY_CANTOPENSTAGE"), "");
    } else {
      OnClickSelectStage(current, S);
    }
    return;
  }
  // Going back from stage 1 to two rows earlier jumps over the row in between and gets the dialog
  // for another act. With C = 12 at stage 1, S = 10 takes this path; other steps back use the
  // ordinary dialog.
  if (Cell(C, StageCol::Stage) == "1" && C == S + 2) {
    OnClickSelectOtherActStage(current, S);
  } else {
    OnClickSelectStage(current, S);
  }
}

// A warp skips the question and sends the request at once. Otherwise the dialog receives both rows
// as one text, current first, such as "4,6" for a move from 4 to 6.
void ProcessButtonMysteryMovesPart::OnClickSelectStage(std::string userCurrentStage, int32_t stage) {
  ProcessButton& self = ControllerOf(*this);
  if (Warp()) return SendStage(self, Totalpacket_type::MysteryDungeonMoveStage, stage);
  PartOf<ProcessButtonConfirmPart>(self).askpopup({}, Ask::mysteryDungeonMoveStage,
                                                  userCurrentStage + "," + std::to_string(stage), true, 0.2f);
}

void ProcessButtonMysteryMovesPart::OnClickSelectOtherActStage(std::string userCurrentStage, int32_t stage) {
  ProcessButton& self = ControllerOf(*this);
  if (Warp()) return SendStage(self, Totalpacket_type::MysteryDungeonMoveStage, stage);
  PartOf<ProcessButtonConfirmPart>(self).askpopup({}, Ask::mysteryDungeonMoveOtherActStage,
                                                  userCurrentStage + "," + std::to_string(stage), true, 0.2f);
}

void ProcessButtonMysteryMovesPart::OnClickOpenStage(int32_t stage) {
  ProcessButton& self = ControllerOf(*this);
  if (Warp()) return SendStage(self, Totalpacket_type::MysteryDungeonOpenStage, stage);
  // Unlike the two move dialogs, this one is given only the target row, without the current stage.
  PartOf<ProcessButtonConfirmPart>(self).askpopup({}, Ask::mysteryDungeonOpenStage, std::to_string(stage), true, 0.2f);
}

// --- The act-boss popup -------------------------------------------------------------------

void ProcessButtonMysteryMovesPart::ShowMysteryDungeonActBossPopUp(std::string bossIndex) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  const std::optional<int32_t> id = net::ReadInt32(bossIndex);
  using MCol = GDM::MysteryDungeonMonsterTemplate_;
  // The index is checked against the monster table before anything changes, so a bad one leaves
  // music, search window and any open popup as they were.
  if (!id || *id < 1 || GDM::MysteryDungeonMonsterTemplate(*id, MCol::index).empty()) {
    eng::log_warning("ProcessButton: act boss \"{}\" is no monster row", ui::EscapeMarkup(bossIndex));
    return;
  }
  SoundManager::Instance().StopBGM();
  SoundManager::Instance().Play(SoundType::MysteryActBossAppear);
  if (eng::Object* search = screens.MysteryDungeonSearchObj.get()) search->set_active(false);
  // The old popup is destroyed before its handle is overwritten; afterwards nothing here could
  // reach it to close it.
  if (eng::Object* old = screens.MysteryDungeonSummonActBossPopUpObj.get()) old->destroy();
  screens.MysteryDungeonSummonActBossPopUpObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDungeon/MysteryBossAppear");
  eng::Object* popup = screens.MysteryDungeonSummonActBossPopUpObj.get();
  if (popup == nullptr) return;
  ui::SetLabelAt(popup, "Act", T("PB_TEXT_ACTBOSS") + std::to_string(*id));
  ui::SetLabelAt(popup, "Name", GDM::GetMysteryDungeonMonsterTextData(*id, Idx(MCol::MonsterName)));
  const std::string image(GDM::MysteryDungeonMonsterTemplate(*id, MCol::MonsterImg));
  if (auto* boss = At<eng::ui::Texture>(popup, "Boss")) {
    // Stays empty unless the key is accepted and its asset yields a texture. The name is assigned
    // either way, so a failed load clears the picture rather than leaving the prefab's own.
    std::string shown;
    if (!image.empty() && ui::IsContentKey(image, "the act boss picture")) {
      const AssetRef asset = ResourceLoader::Load_MysteryMonster(image);
      if (const auto picture = asset != nullptr ? asset->texture() : nullptr) shown = picture->name;
    }
    boss->set_texture_name(std::move(shown));
  }
  eng::Object* back = ui::FindAt(popup, "Back");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "OnClickDestroyMysteryDungeonSummonActBossPopUpObj");
  // The device's back key is tied to the same object as the tap, so both ways of closing run the
  // handler below.
  BackKeyManager::SetBackKeyAction(back);
}

void ProcessButtonMysteryMovesPart::OnClickDestroyMysteryDungeonSummonActBossPopUpObj() {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ControllerOf(*this));
  if (eng::Object* popup = screens.MysteryDungeonSummonActBossPopUpObj.get()) popup->destroy();
  // The handle is dropped along with the popup, and the search window hidden when the popup opened
  // is shown again if it still exists.
  screens.MysteryDungeonSummonActBossPopUpObj.reset();
  if (eng::Object* search = screens.MysteryDungeonSearchObj.get()) search->set_active(true);
}
