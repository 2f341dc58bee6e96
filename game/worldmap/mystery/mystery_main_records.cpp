// The main page's record (kind 158), the chat line (244) with its poll, the event coin (188)
// and the lobby's clocks.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_moves_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"

namespace {

using namespace mysterydungeon;
using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Sys = GDM::systemdataTemplate_;

// Indexed by act number minus 1, so the order must follow the acts.
constexpr Int kActTickets[] = {Int::MysteryDungeonActBossTicketPiece1, Int::MysteryDungeonActBossTicketPiece2,
                               Int::MysteryDungeonActBossTicketPiece3, Int::MysteryDungeonActBossTicketPiece4,
                               Int::MysteryDungeonActBossTicketPiece5};

// Fills the page from section "1". The first entry of the data holds the overall search counts,
// and the entry at index `act` holds those of that act. The page object survives between records,
// so handlers have to be cleared before they are added again.
void MainHeader(ProcessButton& ui, eng::Object* page, std::string_view data) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  auto& dungeon = PartOf<ProcessButtonMysteryDungeonPart>(ui);
  const std::vector<std::string_view> entries = net::SplitView(data, '*');
  // Without the clearing, a second record would add its handlers to those already there and one
  // press would act twice.
  for (const char* path : {"BtnBack", "BtnPointSearch", "BtnSearch", "BtnFindHotSpot", "BtnMysteryEventStore"}) {
    girl_screens::ClearClicks(ui::FindAt(page, path));
  }
  ui::ShowAt(page, "BgMainText", true);
  ui::ShowAt(page, "BgMainText/ActLock", false);
  ui::SetLabelAt(page, "Point/PointNumb", Util::ToPrice(Slot(Idx(Int::mysteryDungeonPoint))));
  if (eng::Object* main = PartOf<ProcessButtonCorePart>(ui).MainUIObj[0].get(); main != nullptr && main->active_self()) {
    main->set_active(false);
  }
  eng::Object* back = ui::FindAt(page, "BtnBack");
  click.AddOnClickEvent(back, "OnClickCloseMysteryDungeonMainObj");
  // The device's back key follows the page's own back button, so both leave by the same handler.
  BackKeyManager::SetBackKeyAction(back);
  click.AddOnClickEvent(ui::FindAt(page, "BtnPointSearch"), "OnClickMysteryDungeonSearch");
  click.AddOnClickEvent(ui::FindAt(page, "BtnSearch"), "OnClickMysteryDungeonSearch");
  // The rank button opens the ranking; the count reset stays off the page.
  Rebind(click, ui::FindAt(page, "BtnRank"), "OnClickMysteryRank");
  click.AddOnClickEvent(ui::FindAt(page, "BtnPointShop"), "OnClickMysteryDungeonEventStore", false, false);
  click.AddOnClickEvent(ui::FindAt(page, "BtnMysteryEventStore"), "OnClickMysteryDungeonEventStore", false, false);
  click.AddOnClickEvent(ui::FindAt(page, "BtnFindHotSpot"), "OnClickMysteryDungeonOpenSupportWindow");
  click.AddOnClickEvent(ui::FindAt(page, "BtnExplain"), "OnClickMysteryRule");
  click.AddOnClickEvent(ui::FindAt(page, "Chat/BtnChat"), "OpenChat", 1);
  click.AddOnClickEvent(ui::FindAt(page, "Chat/OutputChat"), "OpenChat", 1);
  if (battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Ensure()) battle->InitUserData(std::string(data));

  // Empty data gives an empty view here, and the counts below then read as missing fields instead
  // of indexing into an empty list.
  const std::string_view all = entries.empty() ? std::string_view() : entries[0];
  // The total comes first and the searches left second, while the label turns them round: "30#12"
  // is shown as 12/30.
  const int32_t left = net::Int32Or(net::FieldAt(all, 1, '#'));
  dungeon.mysteryDungeonTotalSearchCount = left;
  ui::SetLabelAt(page, "BgMainText/SearchCount",
                 T("GM_MYSTERY_EXPLORE_COUNT") + std::to_string(left) + "/" + std::string(net::FieldAt(all, 0, '#')));
  Tint(page, "BgMainText/SearchCount", left < 1 ? Util::GetMysteryInactive() : Util::GetPricewhite());
  ui::SetLabelAt(page, "Coin/CoinNumb", std::to_string(Slot(Idx(Int::MysteryDungeonStageCoin))));

  const int32_t stage = ReadAct(StoredActInfo()).currentStage;
  const int32_t act = Number(stage, StageCol::Act);
  const int32_t number = Number(stage, StageCol::Stage);
  eng::Object* reward = ui::FindAt(page, "BtnMonsterReward");
  // The handler carries the stage number as an argument, so the old binding must go or the button
  // would also ask for the previous stage's reward.
  girl_screens::ClearClicks(reward);
  click.AddOnClickEvent(reward, "OnClickMysteryDungeonMonsterReward", stage, true);
  // These copies let the other handlers work from the current stage without parsing the act info
  // again. The selected stage is reset too, so the page opens on the stage the player is on.
  dungeon.mysteryDungeonAct = act;
  dungeon.mysteryDungeonStage = stage;
  PartOf<ProcessButtonMysteryMovesPart>(ui).userselectedStage = stage;

  eng::Object* actBoss = ui::FindAt(page, "BtnActBoss");
  // The range check protects the index into the ticket table: act 3 reads entry 2. Outside 1 to 5
  // there is no ticket slot to show, so the button is hidden.
  if (act >= 1 && act <= 5) {
    ui::SetLabelAt(page, "BtnActBoss/ActBossCount",
                   std::to_string(Slot(Idx(kActTickets[act - 1]))) + "/" + SummonCondition(Sys::value2));
    girl_screens::ClearClicks(actBoss);
    click.AddOnClickEvent(actBoss, "OnClickMysteryBossInfo", std::string("PB_TEXT_SHOWMYSTERYACTBOSSINFO"));
  } else {
    ui::SetActive(actBoss, false);
  }
  ui::SetLabelAt(page, "BtnMyBoss/MyBossCount",
                 std::to_string(Slot(Idx(Int::MysteryDungeonActBossTicketPiece_cheif))) + "/" + SummonCondition(Sys::value4));
  click.AddOnClickEvent(ui::FindAt(page, "BtnMyBoss"), "OnClickMysteryBossInfo", std::string("PB_TEXT_SHOWMYSTERYCHEIFBOSSINFO"));

  eng::Object* left_ = ui::FindAt(page, "BgMainText/BtnLeft");
  girl_screens::ClearClicks(left_);
  click.AddOnClickEvent(left_, "OnClickMysteryDungeonOpenFloor_Left");
  // The arrows stay within one act. A neighbouring row whose stage cell is "0" is a border, and so
  // is the very first stage for the left arrow.
  ui::SetActive(left_, !((number == 1 && act == 1) || Cell(stage - 1, StageCol::Stage) == "0"));
  eng::Object* right = ui::FindAt(page, "BgMainText/BtnRight");
  girl_screens::ClearClicks(right);
  click.AddOnClickEvent(right, "OnClickMysteryDungeonOpenFloor_Right");
  // The right arrow also treats an empty cell as a border, which covers the end of the stage
  // table.
  const std::string_view after = Cell(stage + 1, StageCol::Stage);
  ui::SetActive(right, !(after == "0" || after.empty()));
  eng::Object* move = ui::FindAt(page, "BgMainText/BtnMove");
  click.AddOnClickEvent(move, "OnClickMysteryDungeonMoveFloor");
  // The page starts on the player's own stage, where there is nowhere to move to.
  ui::SetActive(move, false);

  // Index 0 holds the overall counts, so act 0 must not read it as its own. A negative act or one
  // past the data also ends up with an empty entry and so with no searches left.
  const std::string_view actEntry = static_cast<size_t>(act) < entries.size() && act > 0 ? entries[act] : std::string_view();
  const int32_t actLeft = net::Int32Or(net::FieldAt(actEntry, 1, '#'));
  dungeon.mysteryDungeonFloorSearchCount = actLeft;
  // The act's own count lights up once the overall count is used up: left = 0 with actLeft = 3
  // gives white, while left = 5 with actLeft = 3 gives the inactive colour.
  Tint(page, "BgMainText/SearchActCount",
       left < 1 && actLeft >= 1 ? Util::GetPricewhite() : Util::GetMysteryInactive());
  // The order matters, as the arguments fill the text by position: act, searches left, total.
  const std::string args[] = {std::to_string(act), std::to_string(actLeft), std::string(net::FieldAt(actEntry, 0, '#'))};
  ui::SetLabelAt(page, "BgMainText/SearchActCount", Util::FormatText(T("PB_TEXT_MYSTERY_EACHACT_SEARCH"), args));
}

// Draws the current stage from the stored act info, not from its own record, so section "0" must
// have come before. An empty second field in that info leaves the texts untouched.
void MainStage(eng::Object* page) {
  const ActRecord a = ReadAct(StoredActInfo());
  if (net::FieldAt(StoredActInfo(), 1, '#').empty()) return;
  const int32_t condition = Number(a.currentStage, StageCol::killCondition);
  const std::string number = std::to_string(Number(a.currentStage, StageCol::Stage));
  // Reaching the kill condition makes the open-floor button play its tweens. They are rewound
  // first, because on a reused page they may already have run to their end.
  if (a.killCount >= condition) {
    for (eng::ui::Tween* tween : Tweens(ui::FindAt(page, "BgMainText/BtnOpenFloor"))) {
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  ui::SetLabelAt(page, "BgMainText/ActNow", "ACT" + std::to_string(Number(a.currentStage, StageCol::Act)));
  const std::string args[] = {number};
  ui::SetLabelAt(page, "BgMainText/FloorNow", Util::FormatText(T("PB_TEXT_MYSTERDUNGEONNOWFLOOR"), args));
  ui::SetLabelAt(page, "BgMainText/ActText", Util::FormatText(T("PB_TEXT_MYSTERDUNGEONFLOOR"), args));
  ui::SetLabelAt(page, "BgMainText/Monsterkill/MonsterkillNumb", KillConditionText(a.killCount, condition));
}

}  // namespace

// Switches from the lobby or the floor window to the main page and then fills the section named by
// ST. The switch runs for each section, so any of them can be the first to build the page, and
// later ones find it in place.
RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonMainInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*ui);
  // The lobby is only hidden and can be shown again by its own record, whereas the floor window is
  // destroyed and built anew when next opened.
  if (eng::Object* lobby = screens.MysteryDungeonLobbyObj.get()) lobby->set_active(false);
  if (eng::Object* floor = screens.MysteryDungeonOpenFloorObj.get()) floor->destroy();
  screens.MysteryDungeonOpenFloorObj.reset();
  if (!screens.MysteryDungeonMainObj) {
    screens.MysteryDungeonMainObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("MysteryDungeon/MysteryDungeonMain");
  }
  eng::Object* page = screens.MysteryDungeonMainObj.get();
  if (page == nullptr) return RecordResult::EndedEarly();
  if (!page->active_self()) page->set_active(true);
  auto& dungeon = PartOf<ProcessButtonMysteryMovesPart>(*ui);
  battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Ensure();
  const std::string_view st = record.ST;
  if (st == "0") {
    SoundManager::Instance().PlayBGM(SoundType::BGM_MysteryDungeonLobby);
    // Stored before anything else, since the header, the stage text and the boss checks read the
    // act info back from there.
    StoreActInfo(std::string(record.Data));
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::MysteryDungeonGetGuildLastChat,
                                                          std::to_string(Slot(Idx(Int::guildindex))), "", true);
  } else if (st == "1") {
    MainHeader(*ui, page, record.Data);
  } else if (st == "2") {
    ui::SetLabelAt(page, "BgMainText/FindChestBox", T("GM_MYSTERY_TREASURECHEST") +
                                                         std::string(net::FieldAt(record.Data, 1, '#')) + "/" +
                                                         std::string(net::FieldAt(record.Data, 0, '#')));
  } else if (st == "3") {
    if (!record.Data.empty() && !FillHistory(*ui, ui::FindAt(page, "HistoryBack/HistoryScrollView/Grid"), record.Data)) {
      return RecordResult::Fail("a history entry");
    }
  } else if (st == "4") {
    MainStage(page);
  } else if ((st == "5" || st == "6" || st == "7") && battle != nullptr) {
    // The three boss records decorate the page for the current stage as the arrows do.
    dungeon.userselectedStage = ReadAct(StoredActInfo()).currentStage;
    // Each boss section first stores its data in the battle object and then runs its own check, so
    // the check must come after the assignment. The entries are copied because the list outlives
    // the record.
    if (st == "5") {
      battle->monsterBossList.clear();
      for (std::string_view entry : net::SplitView(record.Data, '*')) battle->monsterBossList.emplace_back(entry);
      dungeon.checkBossStage();
    } else if (st == "6") {
      battle->ActBossData = std::string(record.Data);
      dungeon.checkActBossStage();
    } else {
      battle->CheifBossData = std::string(record.Data);
      dungeon.checkCheifBossStage();
    }
  } else if (st != "5" && st != "6" && st != "7") {
    // The boss sections without a battle object are let through quietly; just a value outside "0"
    // to "7" is reported.
    return replies::UnknownCase(record);
  }
  return {};
}

// Shows the latest guild chat line: field 1 goes to the name label and field 2 to the text. Only a
// record with ST "-1" and at least three fields counts. Each early return also skips the next
// poll, so the chain of requests ends there.
RecordResult GameManagerMysteryDungeonPart::Record_MysteryDungeonUpdateChat(const DataRecord& record) {
  if (record.ST != "-1") return {};
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  if (f.size() < 3) return {};
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(*ui);
  const bool fight = battlefieldMysteryDungeon::Instance != nullptr && battlefieldMysteryDungeon::Instance->DungeonObj;
  // One of these screens being open is enough to leave the chat line alone.
  const bool others = s.MysteryDungeonSingularityObj || s.MysteryDungeonSearchObj || s.MysteryDungeonPVEObj || fight ||
                      s.MysteryDungeonEventStore || s.MysteryDungeonOpenFloorObj;
  eng::Object* target = nullptr;
  // The line has a target only when exactly one of the lobby and the main page exists. If both or
  // neither do, the record is dropped.
  if (s.MysteryDungeonLobbyObj && !s.MysteryDungeonMainObj && !others) {
    target = s.MysteryDungeonLobbyObj.get();
  } else if (s.MysteryDungeonMainObj && !s.MysteryDungeonLobbyObj && !others) {
    target = s.MysteryDungeonMainObj.get();
  } else {
    return {};
  }
  // Chat text is written by players, so markup in it is escaped and shows as plain characters
  // instead of being read as formatting.
  ui::SetLabelAt(target, "Chat/OutputChat/value", ui::EscapeMarkup(f[2]));
  ui::SetLabelAt(target, "Chat/OutputChat/Id", ui::EscapeMarkup(f[1]));
  // Keeps the chain going: the record starts a wait, the wait sends a request, and its reply is
  // the next record.
  sendMysteryDungeonChatting();
  return {};
}

// The coin counter of the ranking event's play screen; ST is the count, or the count and the
// coins gained joined by '#'.
RecordResult GameManagerMysteryDungeonPart::Record_MainEventCoin(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* play = PartOf<ProcessButtonScreensPart>(*ui).rankingeventplayobj.get();
  if (play == nullptr) return {};
  // "5#2" means 5 coins in total with 2 just gained, and "5" alone means the total without a
  // message.
  const std::vector<std::string_view> f = net::SplitView(record.ST, '#');
  const bool withGain = f.size() > 1;
  const std::string_view countText = f.empty() ? std::string_view{} : f[0];
  // An empty count is taken as 0, while text that is not a number fails the record before the
  // stored total changes.
  const std::optional<int64_t> count = countText.empty() ? std::optional<int64_t>(0) : net::ReadInt64(countText);
  if (!count) return RecordResult::Fail("the coin count is not a number");
  int64_t& coins = PartOf<ProcessButtonMysteryDungeonPart>(*ui).TotalCoin;
  coins = *count;
  const bool any = coins != 0;
  ui::ShowAt(play, "Point/Cover", !any);
  ui::ShowAt(play, "Point/GetEffect", any);
  ui::ShowAt(play, "Point/RedDot", any);
  ui::ShowAt(play, "Point/RewardButton/CoinNumb", any);
  if (any) ui::SetLabelAt(play, "Point/RewardButton/CoinNumb", "x" + std::to_string(coins));
  // With the count alone the work ends after the counter is redrawn; a message belongs to an
  // actual attempt to collect.
  if (!withGain) return {};
  const std::string_view gain = f[1];
  auto& message = PartOf<ProcessButtonMessagePart>(*ui);
  // A gain that is empty or "0" counts as a failed attempt: "5#0" still shows x5 but reports that
  // no coin was won.
  if (!gain.empty() && gain != "0") {
    message.MessageBox(true, "PointCoin", ui::Text("GM_MYSTERY_COIN_GET"), ui::EscapeMarkup(gain) + ui::Text("GM_COUNT_GET"),
                       "main");
  } else {
    message.MessageBox(false, "", ui::Text("GM_FAIL"), ui::Text("GM_MYSTERY_NOT_GET_COIN"), "main");
  }
  return {};
}

// --- The chat poll ----------------------------------------------------------------------

void GameManagerMysteryDungeonPart::sendMysteryDungeonChatting() {
  GameManager& self = ControllerOf(*this);
  // One poll at a time: a chat record that comes while one waits replaces it.
  AsBehaviour(self).stop_routine(chatRoutine_);
  // The handle is kept so that the next record or StopMysteryDungeonChatting can end the wait
  // before its request goes out.
  chatRoutine_ = AsBehaviour(self).start_routine(ChatPoll());
}

// Ends a waiting poll and empties the handle, so that it no longer names a stopped routine.
void GameManagerMysteryDungeonPart::StopMysteryDungeonChatting() {
  AsBehaviour(ControllerOf(*this)).stop_routine(chatRoutine_);
  chatRoutine_ = {};
}

// Waits five seconds and then sends a single request; it does not loop by itself. The interface is
// looked up after the wait because it may have closed meanwhile. Without a main page nothing is
// sent, so a poll started from the lobby ends here.
eng::Routine GameManagerMysteryDungeonPart::ChatPoll() {
  co_await eng::seconds(5.0f);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || !PartOf<ProcessButtonScreensPart>(*ui).MysteryDungeonMainObj) co_return;
  PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::MysteryDungeonGetGuildLastChat,
                                                        std::to_string(Slot(Idx(Int::guildindex))), "", true);
}

// --- The lobby's clocks -------------------------------------------------------------------

void GameManagerMysteryDungeonPart::SetMysteryDungeonWarpTime() {
  // Runs once a second and stops itself when the lobby is gone or the buff is over. The end time
  // is read from the player's slot on each tick, so a buff extended while the clock runs is picked
  // up.
  GameManager& self = ControllerOf(*this);
  ProcessButton* ui = LiveProcessButton();
  eng::Object* lobby = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).MysteryDungeonLobbyObj.get() : nullptr;
  if (lobby == nullptr) return AsBehaviour(self).cancel_invoke("SetMysteryDungeonWarpTime");
  const playerinfo* p = Player();
  const std::optional<int64_t> end =
      p != nullptr ? devicetime::Parse(p->Data_string[playerinfo::ST_characterdata_string::mysterydungeonBuff_Warp])
                   : std::nullopt;
  const int64_t now = devicetime::Now();
  // The last second still counts as running: with the end equal to now the label shows a countdown
  // of 0, and the next tick replaces it with the placeholder.
  if (end && *end >= now) return ui::SetLabelAt(lobby, "BtnWarp/ActBossCount", Countdown(*end - now));
  ui::SetLabelAt(lobby, "BtnWarp/ActBossCount", "-:-:-");
  AsBehaviour(self).cancel_invoke("SetMysteryDungeonWarpTime");
}

void GameManagerMysteryDungeonPart::MysteryDungeonPackageTime_Lobby() {
  // Works like the warp clock but takes its end from the field LobbyPackage sets. It also stops
  // when the button has been hidden, for instance by a later lobby record whose offer is over.
  GameManager& self = ControllerOf(*this);
  ProcessButton* ui = LiveProcessButton();
  eng::Object* lobby = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).MysteryDungeonLobbyObj.get() : nullptr;
  eng::Object* button = lobby != nullptr ? lobby->try_find("BtnPackage") : nullptr;
  if (button == nullptr || !button->active_self()) return AsBehaviour(self).cancel_invoke("MysteryDungeonPackageTime_Lobby");
  const std::optional<int64_t> end = devicetime::Parse(DungeonPackageTime_Lobby);
  const int64_t now = devicetime::Now();
  // An empty or unreadable end time is treated like an expired one: the button disappears and the
  // timer stops.
  if (DungeonPackageTime_Lobby.empty() || !end || now > *end) {
    button->set_active(false);
    return AsBehaviour(self).cancel_invoke("MysteryDungeonPackageTime_Lobby");
  }
  ui::SetLabelAt(button, "ActBossCount", Countdown(*end - now));
}
