// The lobby's record (kind 271): acts, counters, warp and package state, history and bosses.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/settings_store.h"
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
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_moves_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/worldmap_links.h"

namespace {

using namespace mysterydungeon;
using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;

// One colour for each of the first five acts, in act order; LobbyActs falls back to the first
// entry for later acts.
constexpr eng::ui::Color kActColors[] = {utilcolor::Rgb(255, 242, 103), utilcolor::Rgb(255, 230, 0),
                                         utilcolor::Rgb(255, 153, 0), utilcolor::Rgb(255, 64, 0),
                                         utilcolor::Rgb(255, 3, 0)};

// Gives an empty string when there is no player, which callers treat like an unset slot.
std::string StringSlot(Str slot) {
  const playerinfo* p = Player();
  return p != nullptr ? p->Data_string[slot] : std::string();
}

void SendChatRequest(ProcessButton& ui) {
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::MysteryDungeonGetGuildLastChat,
                                                       std::to_string(Slot(Idx(Int::guildindex))), "", true);
}

// The server and client ids are part of the key, so each pairing remembers separately which
// package offer it has already shown.
std::string PackageKey() { return "MysteryDungeonPackage" + FileManager::ServerID + FileManager::GetClientID(); }

// The package offer button of the lobby, from the player's package slot.
void LobbyPackage(ProcessButton& ui, GameManager& game, eng::Object* lobby) {
  // The slot holds three fields joined by '#': the start time, a number and a state. State "0" is
  // an offer with a running clock, "1" or "-1" with a number is a package being applied, and other
  // states hide the button.
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* button = ui::FindAt(lobby, "BtnPackage");
  const std::string slot = StringSlot(Str::mysterydungeonPackageOn);
  // The fields are views into `slot`, so that local copy has to live as long as `f` is used.
  const std::vector<std::string_view> f = net::SplitView(slot, '#');
  if (slot.empty() || f.size() < 3) return ui::SetActive(button, false);
  const int64_t now = devicetime::Now();
  using Sys = GDM::systemdataTemplate_;
  const auto row = GDM::systemdataid::MysteryDungeonPackage;
  if (f[2] == "0" && !f[0].empty()) {
    const std::optional<int64_t> start = devicetime::Parse(f[0]);
    if (!start) return;
    // The first value of the system row is a length in hours and the times are in seconds: a value
    // of 24 puts the end 86400 seconds after the start.
    const int64_t end = *start + net::Int64Or(GDM::systemdataTemplate(row, Sys::value1)) * 3600;
    if (end <= now) return;
    const WorldmapLinks& shop = LinksAboveWorldmap();
    click.AddOnClickEvent(button, "SetMysteryDungeonPackage", shop.selectedMysteryDungeonPackagePage(ui), true);
    const std::string shown =
        GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(PackageKey(), "") : std::string();
    // The offer opens by itself once per start time, and not before guide mission 21. The start
    // time is stored afterwards, so the next visit finds it equal and stays quiet, while a new
    // offer with another start opens again. Without a settings store nothing is remembered.
    if (Slot(Idx(Int::guidemission_curid)) >= 21 && shown != f[0]) {
      shop.SetMysteryDungeonPackage(ui, shop.selectedMysteryDungeonPackagePage(ui), true);
      if (GamePlatform::settings != nullptr) GamePlatform::settings->set_text(PackageKey(), f[0]);
    }
    ui::SetLabelAt(button, "PackageText", T("PB_TEXT_MYSTERYDUNGEONPACKAGE"));
    auto& clocks = PartOf<GameManagerMysteryDungeonPart>(game);
    // The clock reads its end from this field on each tick, so it is set before the clock starts.
    clocks.DungeonPackageTime_Lobby = DateTimeText(end);
    // The lobby record can come again while the clock runs. Cancelling by name first keeps a
    // single timer, and the name must match the one the clock uses to cancel itself.
    AsBehaviour(game).cancel_invoke("MysteryDungeonPackageTime_Lobby");
    AsBehaviour(game).invoke_repeating("MysteryDungeonPackageTime_Lobby", 0, 1,
                                       [&clocks] { clocks.MysteryDungeonPackageTime_Lobby(); });
    return;
  }
  if ((f[2] == "1" || f[2] == "-1") && !f[1].empty() && f[1] != "0") {
    const std::string until = StringSlot(Str::mysterydungeonPackageableTime);
    if (until.empty()) return ui::SetActive(button, false);
    const std::optional<int64_t> end = devicetime::Parse(until);
    if (!end || *end < now) return;
    // Counts from 1, starting at the second value of the system row: with that value at 10, a slot
    // number of 10 shows 1 and 12 shows 3.
    const int64_t n = net::Int64Or(f[1]) - net::Int64Or(GDM::systemdataTemplate(row, Sys::value2)) + 1;
    ui::SetLabelAt(button, "PackageText", T("PB_TEXT_MYTESRYPACKAGEAPPLYING") + std::to_string(n));
    click.AddOnClickEvent(button, "ShowMysteryDungeonPackageInfo", std::string(f[1]));
    return;
  }
  ui::SetActive(button, false);
}

// Fills the fixed parts of the lobby from section "1" and copies the current act and stage into
// the dungeon part. The stage comes from the stored act info, so section "0" must have been
// handled before.
void LobbyHeader(ProcessButton& ui, GameManager& game, eng::Object* lobby, std::string_view data) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  auto& dungeon = PartOf<ProcessButtonMysteryDungeonPart>(ui);
  const std::string_view entry = net::FieldAt(data, 0, '*');
  ui::SetLabelAt(lobby, "Point/PointNumb", Util::ToPrice(Slot(Idx(Int::mysteryDungeonPoint))) + T("GM_VAL"));
  ui::SetLabelAt(lobby, "Coin/CoinNumb", Util::ToPrice(Slot(Idx(Int::MysteryDungeonStageCoin))) + T("GM_VAL"));
  if (eng::Object* main = PartOf<ProcessButtonCorePart>(ui).MainUIObj[0].get(); main != nullptr && main->active_self()) {
    main->set_active(false);
  }
  eng::Object* back = ui::FindAt(lobby, "BtnBack");
  click.AddOnClickEvent(back, "OnClickCloseToWorldMap");
  BackKeyManager::SetBackKeyAction(back);
  click.AddOnClickEvent(ui::FindAt(lobby, "BtnExplain"), "OnClickMysteryRule");
  ui::ShowAt(lobby, "BtnShop/ActBossCount", false);
  // The same cancel-then-start pattern as the package clock. Without a running buff no timer is
  // started and the label gets its placeholder once.
  if (WarpActive(devicetime::Now())) {
    auto& clocks = PartOf<GameManagerMysteryDungeonPart>(game);
    AsBehaviour(game).cancel_invoke("SetMysteryDungeonWarpTime");
    AsBehaviour(game).invoke_repeating("SetMysteryDungeonWarpTime", 0, 1, [&clocks] { clocks.SetMysteryDungeonWarpTime(); });
  } else {
    ui::SetLabelAt(lobby, "BtnWarp/ActBossCount", "-:-:-");
  }
  LobbyPackage(ui, game, lobby);
  click.AddOnClickEvent(ui::FindAt(lobby, "BtnWarp"), "OnClickMysteryDungeonOpenFloor");
  click.AddOnClickEvent(ui::FindAt(lobby, "Chat/BtnChat"), "OpenChat", 1);
  click.AddOnClickEvent(ui::FindAt(lobby, "Chat/OutputChat"), "OpenChat", 1);
  if (battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Ensure()) battle->InitUserData(std::string(data));
  // The first entry holds the total and then the searches left: "30#12" gives left = 12 and the
  // label "12/30".
  const int32_t left = net::Int32Or(net::FieldAt(entry, 1, '#'));
  dungeon.mysteryDungeonTotalSearchCount = left;
  ui::SetLabelAt(lobby, "BtnSearch/ActBossCount", std::to_string(left) + "/" + std::string(net::FieldAt(entry, 0, '#')));
  Tint(lobby, "BtnSearch/ActBossCount", left < 1 ? Util::GetMysteryInactive() : Util::GetPricewhite());
  const int32_t stage = ReadAct(StoredActInfo()).currentStage;
  dungeon.mysteryDungeonAct = Number(stage, StageCol::Act);
  dungeon.mysteryDungeonStage = stage;
  // The selected stage goes back to the stage the player is on, dropping a choice made earlier
  // while browsing.
  PartOf<ProcessButtonMysteryMovesPart>(ui).userselectedStage = stage;
}

// Section "2" carries just the number of acts. Text that is not a number fails the record before
// the old rows are cleared.
RecordResult LobbyActs(ProcessButton& ui, eng::Object* lobby, std::string_view data) {
  const std::optional<int32_t> count = net::ReadInt32(data);
  if (!count) return replies::NotANumber("the act count", data);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const ActRecord act = ReadAct(StoredActInfo());
  const int32_t openAct = Number(act.maxStage, StageCol::Act);
  const int32_t currentAct = Number(act.currentStage, StageCol::Act);
  const bool warp = WarpActive(devicetime::Now());
  eng::Object* grid = ui::FindAt(lobby, "ActListScrollView/Grid");
  // The lobby object is reused between records, so the old rows must go or the acts would be
  // listed twice.
  girl_screens::ClearGrid(grid);
  // More rows than the table has acts would name acts no stage belongs to.
  const int32_t acts = std::min(*count, ActCount());
  for (int32_t i = 0; i < acts; ++i) {
    eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("MysteryDungeon/ActList_Item", grid, false);
    if (row == nullptr) continue;
    const std::string n = std::to_string(i + 1);
    row->set_name(n);
    if (auto* name = At<eng::ui::Texture>(row, "ActName")) name->set_texture_name("ActText/Act" + n);
    Tint(row, "Potal", kActColors[i < 5 ? i : 0]);
    // `i` starts at 0 and act numbers at 1, so openAct = 2 opens rows 0 and 1. A running warp
    // opens them all.
    const bool open = i < openAct || warp;
    ui::ShowAt(row, "Lock", !open);
    ui::ShowAt(row, "Open", open);
    if (!open) click.AddOnClickEvent(ui::FindAt(row, "Lock"), "OnClickMysteryDungeonActItem", i + 1);
    ui::ShowAt(row, "MyActEffect", i == currentAct - 1);
    // The space at the end of "BossAppear " belongs to the object's name; without it the path
    // would not match. The icons start hidden, and the boss sections place them later.
    for (const char* slot : {"BossAppear /Grid/BossIcon", "BossAppear /Grid/BossIcon1", "BossAppear /Grid/BossIcon2", "BossAppear "}) {
      ui::ShowAt(row, slot, false);
    }
    // The row and its Open child get the same action. The player's current act leads straight to
    // the main page, another act to the act item handler.
    for (eng::Object* target : {row, ui::FindAt(row, "Open")}) {
      if (i == currentAct - 1) {
        click.AddOnClickEvent(target, "OpenMysteryDungeonMain");
      } else {
        click.AddOnClickEvent(target, "OnClickMysteryDungeonActItem", i + 1);
      }
    }
  }
  girl_screens::Reposition(grid);
  return {};
}

}  // namespace

// The lobby arrives as several records, and ST says which section each one holds. The first to
// arrive creates the window and the later ones fill it. Sections "1" and "2" read the act info
// that section "0" stores, so the order matters.
RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonLobbyInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  GameManager& game = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*ui);
  if (!screens.MysteryDungeonLobbyObj) {
    screens.MysteryDungeonLobbyObj = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("MysteryDungeon/MysteryDungeonLobby");
  }
  eng::Object* lobby = screens.MysteryDungeonLobbyObj.get();
  if (lobby == nullptr) return RecordResult::EndedEarly();
  // The main page hides the lobby instead of destroying it, so coming back has to show it again.
  if (!lobby->active_self()) lobby->set_active(true);
  battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Ensure();
  const std::string_view st = record.ST;
  if (st == "0") {
    SoundManager::Instance().PlayBGM(SoundType::BGM_MysteryDungeonLobby);
    StoreActInfo(std::string(record.Data));
    SendChatRequest(*ui);
  } else if (st == "1") {
    LobbyHeader(*ui, game, lobby, record.Data);
  } else if (st == "2") {
    return LobbyActs(*ui, lobby, record.Data);
  } else if (st == "3") {
    if (!record.Data.empty() && !FillHistory(*ui, ui::FindAt(lobby, "HistoryBack/HistoryScrollView/Grid"), record.Data)) {
      return RecordResult::Fail("a history entry");
    }
  } else if (st == "5" && battle != nullptr) {
    battle->monsterBossList.clear();
    // The entries are copied into strings because the list outlives the record's text.
    for (std::string_view entry : net::SplitView(record.Data, '*')) battle->monsterBossList.emplace_back(entry);
    battle->bBossAppear = false;
    battle->bUserInBossStage = false;
    for (const std::string& boss : battle->monsterBossList) {
      // An icon needs fields 8 and 5 filled and field 7 empty. Field 8 goes on as a number and
      // field 1 as text; other entries stay in the list without an icon.
      if (boss.empty() || net::FieldAt(boss, 8, '#').empty() || net::FieldAt(boss, 5, '#').empty() ||
          !net::FieldAt(boss, 7, '#').empty()) {
        continue;
      }
      PlaceLobbyBossIcon(lobby, net::Int32Or(net::FieldAt(boss, 8, '#')), net::FieldAt(boss, 1, '#'));
    }
  } else if (st == "6" && battle != nullptr) {
    // The raw text is kept because the floor window later builds its boss marks from it.
    battle->ActBossData = std::string(record.Data);
    if (record.Data.empty()) return {};
    for (std::string_view entry : net::SplitView(record.Data, '*')) {
      // An entry with "-1" in field 1 is passed over, but an empty first field ends the loop, so
      // nothing after it is placed.
      if (net::FieldAt(entry, 1, '#') == "-1") continue;
      if (net::FieldAt(entry, 0, '#').empty()) break;
      PlaceLobbyBossIcon(lobby, net::Int32Or(net::FieldAt(entry, 0, '#')), net::FieldAt(entry, 2, '#'));
    }
  } else if (st == "7" && battle != nullptr) {
    battle->CheifBossData = std::string(record.Data);
    if (!record.Data.empty() && net::FieldAt(record.Data, 1, '#') != "-1" && !net::FieldAt(record.Data, 0, '#').empty()) {
      PlaceLobbyBossIcon(lobby, net::Int32Or(net::FieldAt(record.Data, 0, '#')), net::FieldAt(record.Data, 2, '#'));
    }
  } else if (st != "4" && st != "5" && st != "6" && st != "7") {
    // Section "4" is accepted without effect, and so are the three boss sections when there is no
    // battle object to hold them. Any other value is reported.
    return replies::UnknownCase(record);
  }
  return {};
}
