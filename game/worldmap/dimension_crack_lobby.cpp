// The dimension crack's lobby: where the running boss haunts, the type it is weak against,
// its mark, and the start of its battle.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "game/battle/boss/boss_live_roster.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/battle/boss/process_button_crack_lobby_part.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/girl_screen_kit.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_dimension_crack_part.h"

namespace {

using GDM = GameDataManager;
using Crack = GameDataManager::DimentionCrackTemplate_;
using Mem = playerinfo::ST_Inventory_memory;
using Tutorial = GameDataManager::TutorialType_;

std::string_view CrackCell(int32_t row, Crack column) { return GDM::dimentionCrackTemplate(row, column); }

// "0" all types, "1" sexy, "2" rich, anything else manner.
std::string WeakTypeText(std::string_view walkThrough) {
  if (walkThrough == "0") return ui::Text("PB_TEXT_ALLTYPE");
  if (walkThrough == "1") return ui::Text("PB_TEXT_SEXY3");
  if (walkThrough == "2") return ui::Text("PB_TEXT_RICH3");
  return ui::Text("PB_TEXT_MANNER3");
}

// Takes the cell from the text lookup, where CrackCell reads the raw table. Raw cells serve for
// decisions and object names, these for what the player reads.
std::string Translated(int32_t row, Crack column) {
  return GameDataLookups::GetDimentionCrackTemplateTextData(row, static_cast<int32_t>(column));
}

}  // namespace

// Makes the lobby when none is held and otherwise fills the held one again, so whatever an earlier
// open left on it, such as click handlers or a shown mark, is reset here first. The place, the
// weak type and the mark are read from one table row, and the ranking is requested last, once the
// lobby is filled.
void ProcessButtonDimensionCrackPart::OpenDimentionCrack() {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (!screens.dimentionCrackObj)
    screens.dimentionCrackObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PvpContents/MonsterContents");
  eng::Object* lobby = screens.dimentionCrackObj.get();
  const playerinfo* player = menus::Player("the dimension crack lobby");
  if (lobby == nullptr || player == nullptr) return;
  constexpr std::string_view kOpened = "DimentionCrackOpen";
  // The stored flag tells the first open from later ones. On the first open it is set to 1 and
  // "First" is left as the prefab has it; from the second open on "First" is hidden. Without a
  // settings store "First" is left alone too.
  if (GamePlatform::settings != nullptr) {
    if (GamePlatform::settings->get_int(kOpened, 0) != 0) {
      ui::ShowAt(lobby, "First", false);
    } else {
      GamePlatform::settings->set_int(kOpened, 1);
    }
  }
  if (player->CheckTutorial(static_cast<int32_t>(Tutorial::dimentionCrackContentTutorial))) {
    tutorialcalls::StartTutorial(self, Tutorial::dimentionCrackContentTutorial, false);
  }
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* close = ui::FindAt(lobby, "Close");
  // A lobby held from an earlier open still carries its handlers, so these five objects are
  // cleared before the handlers are added below. A newly wired button has to join this list as
  // well, or its handlers pile up with each open.
  for (eng::Object* b : {ui::FindAt(lobby, "Ready/base"), ui::FindAt(lobby, "RankReward"), close,
                         ui::FindAt(lobby, "Button"), ui::FindAt(lobby, "OnOff/Close")}) {
    girl_screens::ClearClicks(b);
  }
  click.AddOnClickEvent(ui::FindAt(lobby, "Ready/base"), "StartBattleDimentionCrack");
  click.AddOnClickEvent(close, "CloseDimentionCrack");
  click.AddOnClickEvent(ui::FindAt(lobby, "RankReward"), "OpenDimentionCrackRankingReward");
  eng::Object* info = ui::FindAt(lobby, "OnOff");
  // The two handlers differ in their first flag: "Button" switches the info panel on and the
  // panel's own "Close" switches it off.
  click.AddOnClickEvent(ui::FindAt(lobby, "Button"), "objsetactive", eng::ui::ObjectRef(info), true, true);
  click.AddOnClickEvent(ui::FindAt(lobby, "OnOff/Close"), "objsetactive", eng::ui::ObjectRef(info), false, true);
  BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Ensure();
  ui::ShowAt(lobby, "Ready/base/Dot", crack != nullptr && !crack->IsEndTurn());
  BackKeyManager::SetBackKeyAction(close);

  auto& display = PartOf<ProcessButtonCrackLobbyPart>(self);
  const std::string id = display.FollowDimentionCrackRotation();
  // The index is read after the rotation call above, so a change that call makes to it is already
  // seen here. Everything shown from the table below uses this one copy.
  const int32_t row = currentDimentionCrackEventIndex;
  const std::array<std::string, 1> place{Translated(row, Crack::SubArea) + Translated(row, Crack::HauntedArea)};
  ui::SetLabelAt(lobby, "Map/Stage/Place", Util::FormatText(ui::Text("PB_TEXT_HAUNTAREA"), place));
  const std::array<std::string, 1> weak{WeakTypeText(CrackCell(row, Crack::WalkThroutgh))};
  ui::SetLabelAt(lobby, "Map/Stage/Place (1)", Util::FormatText(ui::Text("PB_TEXT_WEAKPOINT"), weak));
  // The four marks are hidden before one is shown, because a reused lobby may still show the mark
  // of another row.
  for (int mark = 1; mark <= 4; ++mark) ui::ShowAt(lobby, "Map/Stage/Map/BossMark" + std::to_string(mark), false);
  const std::string_view mark = CrackCell(row, Crack::BossMark);
  // An empty cell means a row without a mark and is passed over silently; only a name that the map
  // does not have is logged.
  if (!mark.empty()) {
    // The cell names one of the map's marks; another name shows none, and says so.
    if (eng::Object* shown = eng::probe(*lobby, "Map/Stage/Map/" + std::string(mark))) {
      shown->set_active(true);
    } else {
      eng::log_warning("dimension crack row {}: boss mark \"{}\" is no mark of the map; none is shown", row, mark);
    }
  }
  display.ShowDimentionCrackLobbyTerm(lobby, row, devicetime::Now());
  ui::ShowAt(lobby, "MyInfo", IsCollectDimentionCrackTime);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::DimentionCrackRanking, id, "1", false);
}

// Checks on the client that an event is running and that at least one owned girl fits the weak
// type, and sends the start packet only then. Both refusals end in a message box with nothing
// sent.
void ProcessButtonDimensionCrackPart::StartBattleDimentionCrack() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  ProcessButtonMessagePart& message = PartOf<ProcessButtonMessagePart>(self);
  const std::string id = PartOf<ProcessButtonContentPart>(self).GetCurrentDimentionCrack();
  if (id.empty()) {
    message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_NOEVENTTIME", "main");
    return;
  }
  playerinfo* player = menus::Player("the dimension crack start");
  if (player == nullptr) return;
  // The label shows the manner text for any cell but 0, 1 and 2; the girls asked for follow
  // it, so a cell outside the girl types (or no number) asks for manner girls, not none.
  const std::optional<int32_t> cell = net::ReadInt32(CrackCell(net::Int32Or(id), Crack::WalkThroutgh));
  // Cells 0 to 3 are kept as they are, so "2" stays 2, while "7", "-1" or text that is no number
  // becomes 3.
  const int32_t weak = cell && *cell >= 0 && *cell <= 3 ? *cell : 3;
  // The battle's power formula reads these caches.
  bossbattle::RefreshDerivedTables(*player);
  int32_t eligible = 0;
  // Entries whose id is below 1 are no girls and are skipped before the template is read. A weak
  // type of 0 accepts any girl; otherwise the type in her template row must equal it. The sum is
  // only compared with zero, so one fitting girl is enough.
  for (const auto& [key, girl] : player->inventory_memory) {
    const int32_t girlId = net::Int32Or(girl[Mem::id]);
    if (girlId < 1) continue;
    if (weak == 0 || net::Int32Or(GDM::somegirlTemplate(girlId, GDM::somegirlTemplate_::type)) == weak) ++eligible;
  }
  if (eligible > 0) {
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_StartDimentionCrack, net::Int32Or(id));
    return;
  }
  const std::string type = ui::Text(weak == 1 ? "PB_TEXT_SEXY3" : weak == 2 ? "PB_TEXT_RICH3" : "PB_TEXT_MANNER3");
  const std::array<std::string, 1> args{type};
  message.MessageBox(false, "", ui::Text("PB_TEXT_FAILED"),
                     Util::FormatText(ui::Text("PB_TEXT_ATLEASTONEGIRLFORTYPE"), args), "main");
}

// Puts the row index back to 0 and leaves through the world map state. The lobby object is not
// destroyed by this method itself.
void ProcessButtonDimensionCrackPart::CloseDimentionCrack() {
  currentDimentionCrackEventIndex = 0;
  PartOf<ProcessButtonNavigationPart>(ControllerOf(*this)).ChangeUIClick(ProcessButtonCorePart::UI_STATE::WorldMap);
}
