// The dirty fight's main screens (records 140 and 191): the frame with the pick panel, the
// news and reward dots, the fighting label, my rank, the dice price, the challenge girl
// lists and the history lists; the re-pick records (157, 205), the flag records (172, 225,
// 242) and the main screens' count-down timers.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "game/battle/dirtyfight/dirty_fight_records.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/battle/process_button_battle_part.h"
#include "game/client/back_key_manager.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/dirty_fight_league_kit.h"
#include "game/pvp/dirty_fight_league_rules.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/pvp/tween_replay.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using Mem = playerinfo::ST_Inventory_memory;
using UI = ProcessButtonCorePart::UI_STATE;
using Ask = ProcessButtonConfirmPart::eAskType;
namespace rules = dirtyfight_league;

// The same name has to start and cancel a timer. Each league has its own, so stopping one
// count-down leaves the other running.
const char* TimerName(bool total) { return total ? "UpdateDirtyFightTotalTime" : "UpdateDirtyFightTime"; }

// The stat icon of a girl by her `type` cell; other values leave the sprite.
void SetTypeIcon(eng::Object* screen, int32_t girlId) {
  // The index is the cell's value, so a type of 2 gives "IconWealthy"; the range test below keeps
  // the index inside the table.
  static constexpr const char* kIcons[] = {"IconAll", "IconGanzi", "IconWealthy", "IconSense"};
  const std::optional<int32_t> type = net::ReadInt32(GDM::somegirlTemplate(girlId, GDM::somegirlTemplate_::type));
  if (type && *type >= 0 && *type <= 3) ui::SetSpriteAt(screen, "Mask/IconType", kIcons[*type]);
}

// Does nothing when the screen has no girl node or the node has no picture component.
void ShowGirl(eng::Object* screen, int32_t girlId, int32_t costume) {
  eng::Object* girl = ui::FindAt(screen, "Mask/Girl");
  if (auto* picture = girl != nullptr ? girl->get<SetGirlTexture>() : nullptr) picture->SetTexture(girlId, costume, false);
}

// The dice button asks for the re-pick at `price`; a rebind replaces what it asked before.
void BindDice(ProcessButton& ui, eng::Object* screen, bool total, const std::string& price) {
  eng::Object* dice = ui::FindAt(screen, "Mask/DiceSprite/DiceButton");
  girl_screens::ClearClicks(dice);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(dice, "askpopup", eng::ui::Arg{},
                                                     total ? Ask::dirtyFightTotalReselect : Ask::dirtyFightReselect,
                                                     price);
}

// What the handlers need of one league. `screen` refers to the slot in the screens part itself, so
// assigning through it changes the slot that other code reads, and a League must not outlive that
// part. `playsLeft` is a copy, taken when the League is made.
struct League {
  bool total;
  eng::Handle<eng::Object>& screen;
  int64_t playsLeft;
};

// The one place that pairs a league with its screen slot and its counter of plays left; the
// functions below go through it so that the two cannot be mixed up.
League LeagueOf(ProcessButton& ui, bool total) {
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  const Slot plays = total ? Slot::DirtyFightTotalAvailableCount : Slot::DirtyFightAvailableCount;
  return {total, total ? s.DirtyFightTotalObj : s.DirtyFightObj, PartOf<ProcessButtonContentPart>(ui).userintdata(plays)};
}

// Rebuilds a league's main screen from case "1". The first field is the pick: "-1" when the day's
// plays are used up, "0" while waiting, with the wait's end in the second field, and otherwise the
// inventory key of the picked girl. Each pick fills the panel in its own way after the shared
// buttons are bound.
RecordResult Frame(GameManagerPvpPart& part, ProcessButton& ui, bool total, std::string_view data) {
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  // Everything the panel reads is checked before the old screen goes.
  const std::string_view pick = f[0];
  const playerinfo& player = Player(ControllerOf(part));
  std::optional<int32_t> key;
  std::optional<int64_t> waitEnd;
  if (pick == "0") {
    if (f.size() < 2) return replies::TooFewParts("Data", f.size(), 2);
    waitEnd = devicetime::Parse(f[1]);
    if (!waitEnd) return replies::NotANumber("the wait end", f[1]);
  } else if (pick != "-1") {
    // The key must name an owned girl here, because the lookup further down uses at(), which
    // throws on a missing key.
    key = net::ReadInt32(pick);
    if (!key || player.inventory_memory.count(*key) == 0) return RecordResult::Fail("no owned girl for the pick");
  }

  // The main screen goes together with the popups and lists that belong to it, and the
  // cross-server league also drops its entry screen. The slots of the other league are left alone.
  std::vector<eng::Handle<eng::Object>*> closing;
  if (total) {
    closing = {&s.DirtyFightTotalEnterObj,    &s.DirtyFightTotalObj,         &s.DirtyFightTotalPvPObj,
               &s.DirtyFightTotalNewsObj,     &s.DirtyFightTotalPopUpObj,    &s.DirtyFightTotalRankingObj,
               &s.DirtyFightTotalRankingRewardListObj, &s.DirtyFightTotalSelectGirlObj};
  } else {
    closing = {&s.DirtyFightObj,        &s.DirtyFightPvPObj,     &s.DirtyFightNewsObj,
               &s.DirtyFightPopUpObj,   &s.DirtyFightRankingObj, &s.DirtyFightRankingRewardListObj,
               &s.DirtyFightSelectGirlObj};
  }
  for (eng::Handle<eng::Object>* h : closing) {
    if (eng::Object* o = h->get()) o->destroy();
  }
  League league = LeagueOf(ui, total);
  eng::Object* screen = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(total ? "DirtyFight/DirtyFightTotal" : "DirtyFight/DirtyFight");
  // The assignment goes through the reference into the shared slot. It comes before the null test
  // so that a failed load also replaces the old entry; the record then still counts as handled.
  league.screen = screen;
  if (screen == nullptr) return {};

  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(screen, "Close");
  // The cross-server screen closes back to its entry screen, while the server league's has a close
  // handler of its own. The back key follows whichever was bound.
  if (total) {
    click.AddOnClickEvent(close, "ChangeUIClick", UI::DirtyFightTotalEnter);
  } else {
    click.AddOnClickEvent(close, "CloseDirtyFight");
  }
  BackKeyManager::SetBackKeyAction(close);
  click.AddOnClickEvent(ui::FindAt(screen, "Rule"), total ? "OnClickDirtyFightTotalRule" : "OnClickDirtyFightRule");
  click.AddOnClickEvent(ui::FindAt(screen, "News"), total ? "OnClickDirtyFightTotalNews" : "OnClickDirtyFightNews");
  click.AddOnClickEvent(ui::FindAt(screen, "Rank"),
                        total ? "OnClickDirtyFightTotalRankingInfo" : "OnClickDirtyFightRankingInfo", std::string("0"));
  if (total) {
    click.AddOnClickEvent(ui::FindAt(screen, "RankReward"), "OnClickDirtyFightTotalRankReward", false);
    click.AddOnClickEvent(ui::FindAt(screen, "Check/BtnLock"), "OnClickDirtyFightHistoryAutoUpdate");
    // The battle part's copy is loaded from the account setting each time the screen is built. An
    // account without a setting starts with "1", which is saved at once, so the first press of the
    // toggle turns it to "0".
    std::string& autoUpdate = PartOf<ProcessButtonBattlePart>(ui).DirtyFightHistoryAutoUpdate;
    autoUpdate = rules::AccountText("DirtyFightHistoryAutoUpdate");
    if (autoUpdate.empty()) {
      autoUpdate = "1";
      rules::SetAccountText("DirtyFightHistoryAutoUpdate", "1");
    }
    ui::ShowAt(screen, "Check/BtnLock/Checkon", autoUpdate == "1");
  } else {
    click.AddOnClickEvent(ui::FindAt(screen, "RankReward"), "OnClickDirtyFightRankReward");
    click.AddOnClickEvent(ui::FindAt(screen, "btnReward"), "OnClickGetDirtyFightRankReward");
  }
  // The league's records take the whole text for every kind of pick, so this has to stand before
  // the branches below, which return early.
  if (dirtyfight::LeagueRecords* records = rules::RecordsOf(total)) {
    dirtyfight::ApplyMainScreenRecord(*records, "1", data);
  }

  const std::string playsText = rules::Format("GM_DIRTY_TEMP1", {std::to_string(league.playsLeft)});
  // With no play left there is neither a girl nor a wait, so no duel button is bound and no timer
  // is started.
  if (pick == "-1") {
    ui::ShowAt(screen, "Mask/Girl", false);
    ui::SetLabelAt(screen, "Desc", ui::Text("GM_TODAYCOUNTFULLUSE"));
    ui::ShowAt(screen, "Mask/WaitingLabel", true);
    ui::ShowAt(screen, "Mask/DiceSprite", false);
    ui::SetLabelAt(screen, "RandomSelectGirlInfo", playsText);
    return {};
  }
  // While waiting, the girl, the dice and the description give way to the count-down.
  if (pick == "0") {
    ui::ShowAt(screen, "Mask/timeLabel", true);
    ui::ShowAt(screen, "Mask/DiceSprite", false);
    ui::ShowAt(screen, "Mask/Girl", false);
    ui::ShowAt(screen, "Desc", false);
    // The first text is written here because the timer makes its first call only after its delay.
    // The end time is then kept as text in the part, where Countdown parses it again at each call;
    // it was already found readable above.
    ui::SetLabelAt(screen, "Mask/timeLabel/Label",
                   rules::Format("GM_DIRTY_TEMP2", {rules::CountdownText(*waitEnd - devicetime::Now())}));
    (total ? part.dirtyFightTotalRemainTime : part.dirtyFightRemainTime).assign(f[1]);
    eng::Behaviour& game = AsBehaviour(ControllerOf(part));
    // One timer a league: a rebuilt screen restarts it.
    game.cancel_invoke(TimerName(total));
    // The callbacks keep a reference to `part`, and they run on the behaviour of the controller
    // that the part belongs to.
    if (total) {
      game.invoke_repeating(TimerName(total), 1, 1, [&part] { part.UpdateDirtyFightTotalTime(); });
    } else {
      game.invoke_repeating(TimerName(total), 1, 1, [&part] { part.UpdateDirtyFightTime(); });
    }
    ui::SetLabelAt(screen, "RandomSelectGirlInfo", playsText);
    ui::ShowAt(screen, "Mask/IconType", false);
    return {};
  }
  // From here on the pick is a girl whose presence was checked before the old screen was
  // destroyed.
  const playerinfo::MemoryRecord& girl = player.inventory_memory.at(*key);
  const int32_t id = net::Int32Or(girl[Mem::id]);
  const int32_t level = net::Int32Or(girl[Mem::level]);
  SetTypeIcon(screen, id);
  ShowGirl(screen, id, player.GetEquipCostume(net::Int32Or(girl[Mem::index])));
  ui::SetLabelAt(screen, "RandomSelectGirlInfo", playsText);
  const std::string name = UtilHelpers::GetGirlName(std::to_string(id));
  // A girl of level 2 or more is shown with her level; below that, a text with her name alone is
  // used.
  ui::SetLabelAt(screen, "Desc", level >= 2 ? rules::Format("GM_DIRTY_TEMP3", {name, std::to_string(level)})
                                            : rules::Format("GM_DIRTY_LEADGIRL", {name}));
  // Only this branch binds the button that opens the duel, so the other two picks give the player
  // no way in.
  click.AddOnClickEvent(ui::FindAt(screen, "Mask/Button"), total ? "OpenDirtyFightTotalPvP" : "OpenDirtyFightPvP");
  return {};
}

// The score a history row shows, as text; none when a win count that is multiplied or cut
// is no number.
std::optional<std::string> HistoryScore(const std::vector<std::string_view>& f, int32_t threshold) {
  rules::ScoreInputs in;
  // The number of fields tells the layouts apart. Both have the win count in field 6 and the state
  // in field 8, but from 12 fields up field 9 is the double score and the emblem moves to field
  // 10. A 13th field holds the attack count.
  in.secondLayout = f.size() >= 12;
  in.stabbingState = f[8];
  // A missing or unreadable attack count becomes 0, which is below any positive threshold, so such
  // a row is not cut.
  in.attackCount = f.size() >= 13 ? net::ReadInt32(f[12]).value_or(0) : 0;
  in.threshold = threshold;
  const std::string_view s = in.stabbingState;
  // This repeats the penalty test inside EntryScore and has to stay equal to it: it decides
  // whether the win count must be a number before the score is worked out.
  const bool cut = in.secondLayout && in.attackCount >= threshold && s != "0" && s != "1" && s != "2";
  const bool multiplied = in.secondLayout ? rules::MultipliesSecondLayout(s) : rules::MultipliesFirstLayout(s);
  // A row that is neither multiplied nor cut shows the win count's text as it came, so text that
  // is no number fails only where arithmetic needs it.
  if (!multiplied && !cut) return std::string(f[6]);
  const std::optional<int32_t> w = net::ReadInt32(f[6]);
  if (!w) return std::nullopt;
  in.winCount = *w;
  // The layout is tested first because in the shorter one field 9 is the emblem. For example,
  // state "3" with 4 wins, the event on and "1" in field 9 gives 4 * 3 * 2 = 24, and 12 once the
  // attack count reaches the threshold.
  in.tripled = in.secondLayout && rules::DoubleEventOn() && f[9] == "1";
  in.hyperValue2 = rules::SystemValue(GDM::systemdataid::hyperSuperStabbing, GDM::systemdataTemplate_::value2);
  return std::to_string(rules::EntryScore(in));
}

// How one history list differs from another: the prefab of a row, the start of its object name,
// the handler of its challenge button, how ids are compared, and which of the two penalty
// thresholds applies.
struct HistoryList {
  const char* rowTemplate;
  const char* rowName;
  const char* revenge;
  bool total;
  bool secondThreshold;
};

// Replaces the rows of a screen's grid with those of a '*'-separated record. An entry that is too
// short or has an unusable win count ends the fill with an error; the rows made before it stay and
// the grid is not laid out again.
RecordResult FillHistory(ProcessButton& ui, eng::Object* screen, const HistoryList& list, std::string_view data) {
  eng::Object* grid = ui::FindAt(screen, "Scroll/Grid");
  girl_screens::ClearGrid(grid);
  const std::vector<std::string_view> pieces = net::SplitView(data, '*');
  // The grid is already cleared here, so an empty record leaves an empty list and is no error.
  if (pieces.size() == 1 && pieces[0].empty()) return {};
  const int32_t threshold = rules::PenaltyThreshold(list.secondThreshold);
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(ui);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  // Each entry is closed by a '*', so the piece after the last one is not read: "a*b*" splits into
  // three pieces and gives two rows. Text without any '*' gives none.
  for (size_t r = 0; r + 1 < pieces.size(); ++r) {
    const std::vector<std::string_view> f = net::SplitView(pieces[r], '#');
    if (f.size() < 11) return replies::TooFewParts("a history entry", f.size(), 11);
    // The score is worked out before the row is created, so a bad entry leaves no half-filled row
    // behind.
    const std::optional<std::string> score = HistoryScore(f, threshold);
    if (!score) return replies::NotANumber("the win count", f[6]);
    eng::Object* row = core.GetPrefabsBase(list.rowTemplate, grid, false);
    if (row == nullptr) continue;
    row->set_name(std::string(list.rowName) + std::to_string(r));
    // This line shows the win count as received; the score with its multiplier and cut goes into
    // the time label below.
    ui::SetLabelAt(row, "Label",
                   rules::Format("GM_DIRTY_TEMP4", {ui::EscapeMarkup(f[1]), ui::EscapeMarkup(f[2]),
                                             ui::Text(rules::AttackNameKey(f[8])), ui::EscapeMarkup(f[5]),
                                             std::string(f[6])}));
    ui::SetLabelAt(row, "timeLabel", rules::Format("GM_DIRTY_TEMP5", {std::string(f[7]), *score}));
    // The player's own entry offers no challenge. In the cross-server league the id carries a
    // server part, so the comparison has to know the league.
    if (rules::IsOwnId(f[0], FileManager::id, list.total)) ui::ShowAt(row, "Challenge", false);
    // The emblem sits one field later in the longer layout, behind the double score.
    rules::ShowEmblem(ui, ui::FindAt(row, "GuildEmblem"), f.size() >= 12 ? f[10] : f[9]);
    click.AddOnClickEvent(ui::FindAt(row, "Challenge"), list.revenge, std::string(f[0]), std::string("1"));
  }
  girl_screens::Reposition(grid);
  return {};
}

// Gives the live duel battle the player's girls to choose from. The battle's list is initialised
// first and then filled with the leading entries of the power list, in the order that list has;
// without a live battle nothing happens.
void OfferMyGirls(GameManagerPvpPart& part, bool total) {
  battlefieldDirtyFightPvP* battle = battlefieldDirtyFightPvP::Live();
  if (battle == nullptr) return;
  if (total) {
    battle->InitAllMyGirlListTotal();
  } else {
    battle->InitAllMyGirlList();
  }
  const std::vector<playerinfo::GirlPowerSort> girls = PartOf<GameManagerGirlsPart>(ControllerOf(part)).GetGirlPowerList();
  constexpr size_t kOffered = 30;
  // Both limits are needed: a player with 12 girls offers 12, one with 45 offers the first 30.
  for (size_t i = 0; i < girls.size() && i < kOffered; ++i) {
    if (total) {
      battle->AddAllMyGirlTotal(girls[i].girlData);
    } else {
      battle->AddAllMyGirl(girls[i].girlData);
    }
  }
}

// Sends each case of the main record to its work. Cases "1", "2" and "4" come first because they
// do not need an open main screen: they build it, fill the battle's girl list, or only update the
// records. The cases after the screen test change a screen that is already there.
RecordResult MainInfo(GameManagerPvpPart& part, const DataRecord& record, bool total) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const std::string_view st = record.ST;
  if (st == "1") return Frame(part, *ui, total, record.Data);
  if (st == "2") {
    OfferMyGirls(part, total);
    return {};
  }
  if (st == "4") {
    if (dirtyfight::LeagueRecords* records = rules::RecordsOf(total)) {
      dirtyfight::ApplyMainScreenRecord(*records, "4", record.Data);
    }
    return {};
  }
  ProcessButtonDirtyFightLeaguePart& league = PartOf<ProcessButtonDirtyFightLeaguePart>(*ui);
  // Case "9" exists only in the cross-server league; for the server league it falls through to the
  // unknown case below.
  if (st == "9" && total) {
    if (eng::Object* old = league.DirtyFightTotalHistoryObj.get()) old->destroy();
    eng::Object* popup = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("DirtyFight/DirtyFightTotalHistory");
    league.DirtyFightTotalHistoryObj = popup;
    if (popup == nullptr) return {};
    eng::Object* close = ui::FindAt(popup, "Close");
    // The popup travels with the click, so the handler destroys this one and then returns the back
    // key to the entry screen.
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(close, "DestroyDirtyFightLastRanking", eng::ui::ObjectRef(popup));
    BackKeyManager::SetBackKeyAction(close);
    // The popup shares the row name and revenge handler with the cross-server main list but has
    // its own row prefab, and it takes the first penalty threshold where the main list takes the
    // second.
    return FillHistory(*ui, popup,
                       {"DirtyFight/DirtyFightTotalHistory_item", "DirtyFightTotal_item", "OnClickDirtyFightTotalRevenge",
                        true, false},
                       record.Data);
  }
  // The case is checked before the screen, so an unknown one is reported as such even while the
  // screen is closed.
  if (st != "3" && st != "5" && st != "6" && st != "7" && st != "8") return replies::UnknownCase(record);
  const League l = LeagueOf(*ui, total);
  eng::Object* screen = l.screen.get();
  if (screen == nullptr) {
    // Only the cross-server history ends the record's remaining work when its screen is gone; the
    // other cases note the absent screen and return normally.
    if (total && st == "3") {
      // The refreshed history of a closed screen: this body's work ends here.
      replies::Require(record, false, "the cross-server dirty-fight screen");
      return RecordResult::EndedEarly();
    }
    replies::Require(record, false, "the dirty-fight screen");
    return {};
  }
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  if (st == "3") {
    return FillHistory(*ui, screen,
                       total ? HistoryList{"DirtyFight/DirtyFightTotal_item", "DirtyFightTotal_item",
                                           "OnClickDirtyFightTotalRevenge", true, true}
                             : HistoryList{"DirtyFight/DirtyFight_item", "DirtyFight_item", "OnClickDirtyFightRevenge",
                                           false, false},
                       record.Data);
  }
  if (st == "5") {
    // The dot is only ever switched on here; a "0" leaves it as it is, and a rebuilt screen starts
    // from its prefab.
    if (f[0] != "0") ui::ShowAt(screen, "News/On", true);
    if (!total) {
      // The server league's record has a second field for the reward button: "0" hides the button,
      // anything else gives it the red sprite and its dot. The cross-server record needs the first
      // field alone.
      if (f.size() < 2) return replies::TooFewParts("Data", f.size(), 2);
      if (f[1] == "0") {
        ui::ShowAt(screen, "btnReward", false);
      } else {
        ui::SetSpriteAt(screen, "btnReward", "btnRed74");
        ui::ShowAt(screen, "btnReward/On", true);
      }
    }
    return {};
  }
  if (st == "6") {
    // While a fight is running the girl cannot be picked again, so the dice goes away as the label
    // appears.
    ui::ShowAt(screen, "Mask/FightingLabel", true);
    ui::ShowAt(screen, "Mask/DiceSprite", false);
    return {};
  }
  if (st == "7") {
    // The first field is the rank and the second the points; both are shown as text and never
    // parsed.
    if (f.size() < 2) return replies::TooFewParts("Data", f.size(), 2);
    ui::SetLabelAt(screen, "MyRank", rules::Format("GM_DIRTY_MYRANK", {std::string(f[0])}));
    ui::SetLabelAt(screen, "MyRankPoint", rules::Format("GM_DIRTY_MYPOINT", {std::string(f[1])}));
    return {};
  }
  // Only case "8" gets this far. Its first field is the price of the next re-pick, passed on as
  // text.
  BindDice(*ui, screen, total, std::string(f[0]));
  return {};
}

// Puts a newly picked girl on the open main screen without rebuilding it. The record holds the
// girl's key and the re-pick count, and all of it is checked before the first change, so a bad
// record leaves the old girl and price in place.
RecordResult Reselect(GameManagerPvpPart& part, const DataRecord& record, bool total) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const League l = LeagueOf(*ui, total);
  eng::Object* screen = l.screen.get();
  if (!replies::Require(record, screen != nullptr, "the dirty-fight screen")) return {};
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  if (f.size() < 2) return replies::TooFewParts("Data", f.size(), 2);
  const std::optional<int32_t> key = net::ReadInt32(f[0]);
  const std::optional<int32_t> count = net::ReadInt32(f[1]);
  if (!key) return replies::NotANumber("the girl key", f[0]);
  if (!count) return replies::NotANumber("the re-pick count", f[1]);
  const playerinfo& player = Player(ControllerOf(part));
  const auto it = player.inventory_memory.find(*key);
  if (it == player.inventory_memory.end()) return RecordResult::Fail("no owned girl for the re-pick");
  const int64_t unit = rules::SystemValue(GDM::systemdataid::dirtyFightReselectGirlDia, GDM::systemdataTemplate_::value2);
  // The price is the count times the unit from the system table. It is multiplied in 64 bits and
  // reduced to the low 32, so a large product wraps: 3 times 100 is 300, but 3 times 1,000,000,000
  // becomes -1,294,967,296.
  const int32_t price = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(int64_t{*count} * unit)));
  const int32_t id = net::Int32Or(it->second[Mem::id]);
  const int32_t level = net::Int32Or(it->second[Mem::level]);
  SetTypeIcon(screen, id);
  ShowGirl(screen, id, player.GetEquipCostume(*key));
  ui::SetLabelAt(screen, "RandomSelectGirlInfo", rules::Format("GM_DIRTY_TEMP1", {std::to_string(l.playsLeft)}));
  const std::string name = UtilHelpers::GetGirlName(std::to_string(id));
  // The cross-server league shows the level at any value here, whereas the server league does so
  // only from level 2.
  ui::SetLabelAt(screen, "Desc", total || level >= 2 ? rules::Format("GM_DIRTY_TEMP3", {name, std::to_string(level)})
                                                     : rules::Format("GM_DIRTY_LEADGIRL", {name}));
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(ui::FindAt(screen, "Mask/Button"),
                                                      total ? "OpenDirtyFightTotalPvP" : "OpenDirtyFightPvP");
  // The dice has to be bound again after each re-pick, because its question carries the price and
  // the price follows the count.
  BindDice(*ui, screen, total, std::to_string(price));
  eng::Object* girl = ui::FindAt(screen, "Mask/Girl");
  if (girl != nullptr) {
    // Plays the girl's scale and position animations again for the new picture. A finished tween
    // has to be enabled and set back to its beginning before it can run forward once more; a node
    // may lack either tween.
    for (eng::ui::Tween* tween : {static_cast<eng::ui::Tween*>(eng::ui::find_tween<eng::ui::TweenScale>(*girl)),
                                  static_cast<eng::ui::Tween*>(eng::ui::find_tween<eng::ui::TweenPosition>(*girl))}) {
      if (tween == nullptr) continue;
      tween->set_enabled(true);
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  return {};
}

// The count-down of a main screen; at the end it stops and asks for the screen again.
void Countdown(GameManagerPvpPart& part, bool total) {
  // Runs at each call of the league's timer. It looks up the controller and the screen anew every
  // time, as either may have gone since the last call.
  eng::Behaviour& game = AsBehaviour(ControllerOf(part));
  ProcessButton* ui = LiveProcessButton();
  eng::Object* screen = ui != nullptr ? LeagueOf(*ui, total).screen.get() : nullptr;
  // A closed screen ends its own timer here, so code that closes the screen need not know about
  // the count-down.
  if (screen == nullptr) {
    game.cancel_invoke(TimerName(total));
    return;
  }
  const std::optional<int64_t> end = devicetime::Parse(total ? part.dirtyFightTotalRemainTime : part.dirtyFightRemainTime);
  // An end time that cannot be parsed skips this call but leaves the timer running.
  if (!end) return;
  const int64_t now = devicetime::Now();
  ui::SetLabelAt(screen, "Mask/timeLabel/Label", rules::Format("GM_DIRTY_TEMP2", {rules::CountdownText(*end - now)}));
  // The comparison is strict, so the end second itself still shows zero. With an end of 100, the
  // call at 101 stops the timer and sends the request.
  if (now > *end) {
    // The timer is cancelled before the request goes out, so waiting for the answer does not send
    // it again each second. If the answer holds a new wait, Frame starts the timer afresh.
    game.cancel_invoke(TimerName(total));
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(
        total ? Totalpacket_type::DirtyFightTotalMainInfo : Totalpacket_type::DirtyFightMainInfo, "", "", false);
  }
}

}  // namespace

// The two leagues differ only in the flag passed on, so a change to MainInfo reaches both.
RecordResult GameManagerPvpPart::Record_DirtyFightMainInfo(const DataRecord& record) {
  return MainInfo(*this, record, false);
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalMainInfo(const DataRecord& record) {
  return MainInfo(*this, record, true);
}

RecordResult GameManagerPvpPart::Record_DirtyFightReselectGirl(const DataRecord& record) {
  return Reselect(*this, record, false);
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalReselectGirl(const DataRecord& record) {
  return Reselect(*this, record, true);
}

// The reward flag goes into the player's data and no screen is touched; the dots of an open main
// screen come from case "5" of its own record.
RecordResult GameManagerPvpPart::Record_DirtyFightRewardOn(const DataRecord& record) {
  Player(ControllerOf(*this)).SetDirtyFightRewardOnData(record.Data);
  return {};
}

RecordResult GameManagerPvpPart::Record_UpdateDirtyFightTotalEnter(const DataRecord& record) {
  Player(ControllerOf(*this)).SetDirtyFightTotalEnter(record.Data);
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalRewardOn(const DataRecord& record) {
  Player(ControllerOf(*this)).SetDirtyFightTotalRewardOnData(record.Data);
  return {};
}

// The league's repeating timer calls this by way of the callback set in Frame.
void GameManagerPvpPart::UpdateDirtyFightTime() { Countdown(*this, false); }

void GameManagerPvpPart::UpdateDirtyFightTotalTime() { Countdown(*this, true); }
