// The start and result replies of the PvP fights: the two lists into the battle, the
// result into its panels, and the PvP tab's banner, counter and series rows.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/battle_links.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/game_manager_pvp_battle_headers_part.h"
#include "game/battle/team/process_button_pvp_battle_part.h"
#include "game/battle/team/pvp_fight_setup.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

using Tab = ProcessButtonCorePart::eMenuTap;
using Slot = playerinfo::ST_characterdata_int;

// The battle behaviour on the game stage's controller object; it keeps the one instance
// for as long as it lives.
class PvpBattleBehaviour final : public eng::Behaviour {
 public:
  // Held by value, so the battle lives exactly as long as this behaviour, and pointers to it are
  // good only for that time.
  battlefieldPVP battle;

 protected:
  void on_create() override {
    // The first behaviour wins; a second one would leave the published battle as it is.
    if (battlefieldPVP::instance == nullptr) battlefieldPVP::instance = &battle;
  }
  void on_destroy() override {
    // Cleared only if it is this behaviour's own battle, so the end of a second behaviour cannot
    // unpublish the first.
    if (battlefieldPVP::instance == &battle) battlefieldPVP::instance = nullptr;
  }
};

// Creates the battle on first use and can still be null, so callers test the result.
battlefieldPVP* Battle() { return battlefieldPVP::Ensure(); }

eng::Object* TabScreen(Tab tab) {
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  // Null both when the core part is not live and when the tab's own object is gone.
  return core == nullptr ? nullptr : core->menuTapObj[static_cast<size_t>(tab)].get();
}

std::optional<teambattle::FightLists> Lists(const ReplyHeader& h, bool crossServer) {
  std::string error;
  // Fields 2 and 3 carry the two lists. If they cannot be read, the reason is logged and an empty
  // optional tells the caller to start nothing.
  std::optional<teambattle::FightLists> lists = teambattle::ReadFightLists(h.field(2), h.field(3), crossServer, error);
  if (!lists) eng::log_warning("PvP start reply refused: {}", error);
  return lists;
}

// The single fight's start: the old screen goes before the new one is built.
void StartSingle(const ReplyHeader& h, Tab tab, bool crossServer) {
  // The lists and the battle are both checked before anything on screen changes, so a refused
  // reply leaves the tab and the old screen in place.
  std::optional<teambattle::FightLists> lists = Lists(h, crossServer);
  if (!lists) return;
  battlefieldPVP* pvp = Battle();
  if (pvp == nullptr) return;
  ui::SetActive(TabScreen(tab), false);
  if (eng::Object* old = pvp->PVPFieldObj.get()) old->destroy();
  pvp->Init(lists->mine, lists->enemy, crossServer);
}

void PlayResultSound(int32_t result) {
  // Only 1 is a win; any other number, 0 included, plays the losing sound.
  SoundManager::Instance().Play(result == 1 ? SoundType::SE_Victory : SoundType::SE_Lose);
}

// The ranking triples of field 5 on the tab's winner banner.
void Banner(const std::string& rows, Tab tab) {
  if (rows.empty()) return;
  const std::vector<std::string> v = net::SplitCopy(rows, '#');
  eng::Object* screen = TabScreen(tab);
  // The bound accepts whole triples only. Seven parts give i = 0 and i = 3, and the seventh part
  // is ignored, as is the empty one after a closing '#'.
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    // The place follows from the position, so i = 3 is place 2. A triple skipped below still uses
    // up its place.
    const size_t n = i / 3 + 1;
    // The name comes from the reply and goes into a label, so it is escaped to keep its characters
    // from acting as markup.
    const std::string nickname = ui::EscapeMarkup(v[i]);
    const std::string text =
        n == 1 ? ui::Text("GM_RANKING3") + nickname : std::to_string(n) + ui::Text("GM_RANKING2") + nickname;
    if (v[i + 1].empty() || screen == nullptr) continue;
    // The node names end in "st" for each place: 1st, 2st, 3st. Correcting the ending would break
    // the lookup.
    const std::string path = fmt::format("WinerBanner/Back/RankerImg/{}st", n);
    if (SetGirlTexture* picture = screen->find<SetGirlTexture>(path)) {
      picture->SetTexture(net::Int32Or(v[i + 1]), net::Int32Or(v[i + 2]), false);
    }
    ui::SetLabelAt(screen, path + "/ID", text);
  }
}

// The fights left today on the tab's ready button.
void Counter(Tab tab, Slot slot, std::string_view dotPath) {
  eng::Object* screen = TabScreen(tab);
  const playerinfo* player = menus::Player("the PvP counter");
  if (screen == nullptr || player == nullptr) return;
  // The number comes from the stored player data and not from this reply, so that data must be up
  // to date before the call. With 3 left the label reads "3 / 5" and the dot shows; at 0 the dot
  // is hidden.
  const int64_t left = player->Data_int[slot];
  ui::SetLabelAt(screen, "BtnReady/base/Fillter/Number", std::to_string(left) + " / 5");
  ui::ShowAt(screen, dotPath, left >= 1);
}

void SetColour(eng::Object* label, float r, float g, float b) {
  if (eng::ui::Label* l = label == nullptr ? nullptr : label->get<eng::ui::Label>()) l->set_color({r, g, b, 1.0f});
}

// One series fight's row on the tab's series panel: the first hidden one.
void SeriesRow(const ReplyHeader& h, bool pvp10, int32_t multiple) {
  eng::Object* screen = TabScreen(Tab::pvp);
  if (screen == nullptr) return;
  const std::string panel = pvp10 ? "ResultPVP10" : "ResultPVP5";
  // The first result opens the panel, and later ones find it open and add their row.
  if (eng::Object* p = screen->find(panel); p != nullptr && !p->active_self()) p->set_active(true);
  if (ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>()) {
    click->AddOnClickEvent(screen->find(panel + "/Close"), pvp10 ? "OnClickCloseResultPVP10" : "OnClickCloseResultPVP5");
  }
  eng::Object* list = screen->find(panel + "/RankBack/List");
  if (list == nullptr) return;
  const bool win = h.field(4) == "1";
  for (size_t i = 0; i < list->child_count(); ++i) {
    eng::Object* row = list->try_find(fmt::format("ResultItem{}_{}", pvp10 ? "PVP10" : "PVP5", i));
    // Visible rows are results already shown, so the first hidden one takes this fight and the
    // loop then ends. Starting a new series therefore needs the rows hidden beforehand; if all are
    // visible, the result adds no row.
    if (row == nullptr || row->active_self()) continue;
    ui::SetLabelAt(row, "nickname", ui::EscapeMarkup(h.field(8)));
    // The score is field 3 minus field 2: 120 and 100 give 20, and the reverse gives -20.
    ui::SetLabelAt(row, "Score/Label",
                   std::to_string(teambattle::SatSub(net::Int64Or(h.field(3)), net::Int64Or(h.field(2)))));
    if (eng::ui::Tween* tween = row->get<eng::ui::Tween>()) {
      tween->reset_to_beginning();
      tween->play_forward();
    }
    row->set_active(true);
    SoundManager::Instance().Play(SoundType::SE_PVPResultStamp);
    ui::ShowAt(row, "Score/Result/Win", win);
    ui::ShowAt(row, "Score/Result/Lose", !win);
    if (pvp10) {
      // Both multiplier marks are cleared first because a row is reused from series to series. At
      // most one is switched on below.
      ui::ShowAt(row, "x10Win", false);
      ui::ShowAt(row, "x10Lose", false);
      eng::Object* score = row->find("Score/Label");
      // Only a multiplier above 1 earns a mark and the gold or red score. Otherwise the score is
      // grey, about 180 of 255 in each channel, which also resets a colour left by an earlier
      // series.
      if (multiple > 1) {
        if (win) {
          SetColour(score, 0.85882354f, 0.6666667f, 0.23921569f);
        } else {
          SetColour(score, 0.7490196f, 0.07058824f, 0.011764706f);
        }
        ui::ShowAt(row, win ? "x10Win" : "x10Lose", true);
      } else {
        SetColour(score, 0.7058824f, 0.7058824f, 0.7058824f);
      }
    }
    break;
  }
}

void SeriesResult(const ReplyHeader& h, bool pvp10) {
  // The series of ten takes its multiplier from field 9, whereas its start reply has it in field
  // 4. An empty or unreadable field counts as 1, and the series of five uses 1 throughout.
  const int32_t multiple = pvp10 ? (h.field(9).empty() ? 1 : net::Int32Or(h.field(9), 1)) : 1;
  Banner(h.field(5), Tab::pvp);
  Counter(Tab::pvp, Slot::pvpcount, "BtnReady/base/Fillter/Dot");
  SeriesRow(h, pvp10, multiple);
  // The tab is already up to date at this point, so a missing battle costs only the battle's own
  // result display.
  battlefieldPVP* pvp = Battle();
  if (pvp == nullptr) return;
  if (pvp10) {
    pvp->ShowPVP10Result(multiple);
  } else {
    pvp->ShowPVP5Result();
  }
}

}  // namespace

battlefieldPVP* battlefieldPVP::Ensure() {
  if (battlefieldPVP::instance != nullptr) return battlefieldPVP::instance;
  // Adding the behaviour has to run on_create before add returns, because `instance` is read
  // straight afterwards. Without a live game manager nothing is added and the caller gets null.
  if (GameManager* game = LiveGameManager()) AsBehaviour(*game).object().add<PvpBattleBehaviour>();
  if (battlefieldPVP::instance == nullptr) eng::log_warning("the PvP battle has no game stage to live on");
  return battlefieldPVP::instance;
}

void GameManagerPvpBattleHeadersPart::Header_PT_StartPVP(const ReplyHeader& h) {
  if (!h.success) return;
  // This runs before the lists are read, so it happens even if they are then refused.
  if (ProcessButtonFramePart* frame = LivePart<ProcessButtonFramePart>()) {
    frame->UpdateTutorialEffect(static_cast<ProcessButtonCorePart::UI_STATE>(0));
  }
  StartSingle(h, Tab::pvp, false);
}

void GameManagerPvpBattleHeadersPart::Header_PT_StartPVPTotal(const ReplyHeader& h) {
  if (!h.success) {
    // On failure field 2 holds a message for the popup; on success it holds the first list. The
    // return keeps the message from being read as a list.
    if (!h.field(2).empty()) LinksAboveBattle().OpenLivePVPTotalDelayPopup(h.field(2));
    return;
  }
  StartSingle(h, Tab::pvpTotal, true);
}

void GameManagerPvpBattleHeadersPart::Header_PT_StartPVP5(const ReplyHeader& h) {
  if (!h.success) return;
  std::optional<teambattle::FightLists> lists = Lists(h, false);
  // Battle() is called only when the lists are good, so a refused reply does not create one.
  // Unlike StartSingle, this neither hides the tab nor destroys an old screen.
  if (battlefieldPVP* pvp = lists ? Battle() : nullptr) pvp->InitPVP5(lists->mine, lists->enemy, false);
}

void GameManagerPvpBattleHeadersPart::Header_PT_StartPVP10(const ReplyHeader& h) {
  if (!h.success) return;
  std::optional<teambattle::FightLists> lists = Lists(h, false);
  // One fight counts once unless field 4 holds a readable number.
  const int32_t multiple = h.field(4).empty() ? 1 : net::Int32Or(h.field(4), 1);
  if (battlefieldPVP* pvp = lists ? Battle() : nullptr) pvp->InitPVP10(lists->mine, lists->enemy, false, multiple);
}

namespace {

// The result field of a finish reply as a number; none, with a warning, for another text.
std::optional<int32_t> ReadResult(const ReplyHeader& h) {
  // Read without a fallback, unlike the other number fields: a default of 0 would be taken for a
  // lost fight.
  const std::optional<int32_t> result = net::ReadInt32(h.field(4));
  if (!result) eng::log_warning("the PvP result '{}' is not a number; the fight is left without it", h.field(4));
  return result;
}

}  // namespace

void GameManagerPvpBattleHeadersPart::Header_PT_FinishPVP(const ReplyHeader& h) {
  const std::optional<int32_t> read = ReadResult(h);
  if (!read) {
    // No panel can be drawn from it: the fight's screen goes, back to the tab.
    if (auto* part = LivePart<ProcessButtonPvpBattlePart>()) part->endPVP("");
    return;
  }
  const int32_t result = *read;
  if (battlefieldPVP* pvp = Battle()) {
    // Field 7 is passed on as text here, while the cross-server finish below reads the same field
    // as a number.
    pvp->finishbattlefield(result, net::Int64Or(h.field(2)), net::Int64Or(h.field(3)), net::Int64Or(h.field(6)),
                           h.field(7));
  }
  PlayResultSound(result);
  Banner(h.field(5), Tab::pvp);
  Counter(Tab::pvp, Slot::pvpcount, "BtnReady/base/Fillter/Dot");
}

void GameManagerPvpBattleHeadersPart::Header_PT_FinishPVPTotal(const ReplyHeader& h) {
  const std::optional<int32_t> read = ReadResult(h);
  if (!read) {
    // As in the single fight, an unreadable result takes the player back to the tab, here through
    // the variant without the tutorial step.
    if (auto* part = LivePart<ProcessButtonPvpBattlePart>()) part->endPVPTotal();
    return;
  }
  const int32_t result = *read;
  if (battlefieldPVP* pvp = Battle()) {
    pvp->FinishPVPTotal(result, net::Int64Or(h.field(2)), net::Int64Or(h.field(3)), net::Int64Or(h.field(6)),
                        net::Int64Or(h.field(7)));
  }
  PlayResultSound(result);
  Banner(h.field(5), Tab::pvpTotal);
  // This tab has its own counter in the player data, and its dot sits directly under "base", not
  // under "Fillter".
  Counter(Tab::pvpTotal, Slot::pvpTotalCount, "BtnReady/base/Dot");
}

void GameManagerPvpBattleHeadersPart::Header_PT_FinishPVP5(const ReplyHeader& h) { SeriesResult(h, false); }

void GameManagerPvpBattleHeadersPart::Header_PT_FinishPVP10(const ReplyHeader& h) { SeriesResult(h, true); }
