// The result panels of the animated PvP fight, filled from the result reply.
#include <string>

#include "engine/core/object.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/pvp_battle_parts.h"
#include "game/battle/team/pvp_result_labels.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

// Both result panels call this, and nothing here switches the key on again.
void DisableBackKey() {
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = false;
}

// The win or loss half of a panel and its point change.
void ShowOutcome(eng::Object& screen, const std::string& panel, bool win, int64_t lastpoint, int64_t afterpoint) {
  ui::ShowAt(screen, panel, true);
  // Both halves are set each time, so one left visible by an earlier result is hidden again.
  ui::ShowAt(screen, panel + "/Win", win);
  ui::ShowAt(screen, panel + "/Lose", !win);
  // Only the visible half gets its label. The change is already signed, so a loss carries its
  // minus into the text.
  ui::SetLabelAt(screen, panel + (win ? "/Win/GetPoint" : "/Lose/LosePoint"),
                 teambattle::PointChange(lastpoint, afterpoint) + ui::Text(win ? "BTF_TEXT_0033" : "BTF_TEXT_0034"));
}

}  // namespace

// Fills the ordinary league's panel. A Result of 1 is a win and any other value is shown as a
// loss. Without a screen it returns at once, leaving the back key and the clock's state as they
// were.
void battlefieldPVP::finishbattlefield(int32_t Result, int64_t lastpoint, int64_t afterpoint, int64_t rank,
                                       std::string rewardbonustype) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const bool win = Result == 1;
  ShowOutcome(*screen, "Result", win, lastpoint, afterpoint);
  ui::SetLabelAt(screen, "Result/Value", teambattle::PointsValueLabel(lastpoint, afterpoint, false));
  teambattle::ShowRankClass(*screen, "Result/Class", "Result/Class/label", false, rank, afterpoint);
  DisableBackKey();
  if (ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>()) {
    click->AddOnClickEvent(screen->find("Result/ReTry"), "OnClickRetryPVP");
    // Both lobby buttons are wired although one half is hidden, and the result travels along as
    // the handler's text argument.
    click->AddOnClickEvent(screen->find("Result/Win/ToLobby"), "endPVP", std::to_string(Result));
    click->AddOnClickEvent(screen->find("Result/Lose/ToLobby"), "endPVP", std::to_string(Result));
  }
  // The number only decides whether there is a bonus; the content lookups below take the original
  // text.
  const int32_t bonus = net::Int32Or(rewardbonustype);
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  ProcessButtonContentPart* content = LivePart<ProcessButtonContentPart>();
  // The bonus item is optional: if a part or the prefab is missing, the rest of the panel still
  // works.
  if (bonus > 0 && core != nullptr && content != nullptr) {
    if (eng::Object* item = core->GetPrefabsBase("PvpContents/PvpReward_Item", screen->find("Result/Grid"), false)) {
      const std::string sprite = content->rewardtypename(rewardbonustype);
      // A name that is not a content key leaves the prefab's sprite alone, while the description
      // is set either way.
      if (ui::IsContentKey(sprite, "the PvP bonus sprite")) ui::SetSpriteAt(item, "", sprite);
      ui::SetLabelAt(item, "desc", content->rewardtypegoods(rewardbonustype));
    }
  }
  // In none the clock has no state step and no gauge drain, though routines already scheduled
  // still run when due.
  clock().changestate(teambattle::battlefieldstate::none);
}

// Fills the cross-server panel, which adds the rank change to the win or loss and the points. As
// in the ordinary panel, only a Result of 1 counts as a win.
void battlefieldPVP::FinishPVPTotal(int32_t Result, int64_t lastpoint, int64_t afterpoint, int64_t lastRank,
                                    int64_t afterRank) {
  eng::Object* screen = PVPFieldObj.get();
  if (screen == nullptr) return;
  const bool win = Result == 1;
  ShowOutcome(*screen, "ResultServer", win, lastpoint, afterpoint);
  // The rank box sits one level deeper in the win half than in the loss half, so the two paths are
  // spelled out.
  const std::string box = win ? "ResultServer/Win/Win/RankUP" : "ResultServer/Lose/RankUP";
  using K = teambattle::RankChange::Kind;
  const teambattle::RankChange change = teambattle::RankChangeOf(lastRank, afterRank);
  ui::ShowAt(screen, box + "/Up", change.kind == K::up);
  ui::ShowAt(screen, box + "/Down", change.kind == K::down);
  // Exactly one of the three texts is visible. With an unchanged rank both the Up and Down marks
  // are hidden too.
  ui::ShowAt(screen, box + "/RankupText/UPText", change.kind == K::up);
  ui::ShowAt(screen, box + "/RankupText/NoChange", change.kind == K::unchanged);
  ui::ShowAt(screen, box + "/RankupText/DownText", change.kind == K::down);
  const std::string text = ui::Text(change.textKey);
  // The label written is the one made visible above; an unchanged rank shows its text without a
  // number.
  switch (change.kind) {
    case K::up: ui::SetLabelAt(screen, box + "/RankupText/UPText", std::to_string(change.places) + text); break;
    case K::down: ui::SetLabelAt(screen, box + "/RankupText/DownText", std::to_string(change.places) + text); break;
    case K::unchanged: ui::SetLabelAt(screen, box + "/RankupText/NoChange", text); break;
  }
  // Ranks arrive 0-based, so an afterRank of 0 is shown as 1.
  ui::SetLabelAt(screen, box + "/RankupText/RankNumb",
                 std::to_string(teambattle::SatAdd(afterRank, 1)) + ui::Text("PB_TEXT_RANKING2"));
  ui::ShowAt(screen, box + "/Server", false);
  if (const playerinfo* player = menus::Player("the PvP result")) {
    // The nickname is free text going into a label that reads markup, so it is escaped to show as
    // typed.
    ui::SetLabelAt(screen, box + "/ID",
                   ui::EscapeMarkup(player->Data_string[playerinfo::ST_characterdata_string::nickname]));
  }
  ui::SetLabelAt(screen, "ResultServer/Value", teambattle::PointsValueLabel(lastpoint, afterpoint, true));
  teambattle::ShowRankClass(*screen, "ResultServer/Class", "ResultServer/Class/label", true, afterRank, afterpoint);
  DisableBackKey();
  // This panel offers no retry, so only its lobby buttons are wired below.
  ui::ShowAt(screen, "ResultServer/ReTry", false);
  if (ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>()) {
    click->AddOnClickEvent(screen->find("ResultServer/Win/ToLobby"), "endPVPTotal");
    click->AddOnClickEvent(screen->find("ResultServer/Lose/ToLobby"), "endPVPTotal");
  }
  clock().changestate(teambattle::battlefieldstate::none);
}
