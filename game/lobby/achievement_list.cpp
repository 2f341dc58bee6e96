// The achievement list: each of the twenty types at its current step, with its progress,
// reward and claim button.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/process_button_achievement_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/server_start_date.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Ach = GameDataManager::AchievemissionTemplate_;
using UIState = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;

// Builds the achievement tab and sends the player's claims. For each type, updateAchieve reads the
// step and count from the player's data, finds the matching table row with GetAchieveIDByTypeValue
// and adds an entry with its progress and reward. A single claim runs through missionreward, which
// starts ClaimLater to send the packet after a short wait; claimPending_ links the two and blocks
// further taps meanwhile. Claiming everything sends its packet at once. The buttons name their
// handlers by text, which BindHandlers ties to the methods.
constexpr int64_t kDay = 86'400;
// Missing compares only the beginning, so a placeholder text counts as absent whatever follows
// this prefix.
constexpr std::string_view kEmptyText = "[FF0000][STRING EMPTY!!!!]";

// Step and count slots of achievement type k (1 to 20).
std::pair<Int, Int> Slots(int32_t k) {
  // Each type owns two neighbouring slots, in three separate runs: type 5 has 78 and 79, type 6
  // has 90 and 91, type 11 has 180 and 181, and type 20 ends at 198 and 199.
  const int32_t base = k <= 5 ? 70 + (k - 1) * 2 : k <= 10 ? 90 + (k - 6) * 2 : 180 + (k - 11) * 2;
  return {static_cast<Int>(base), static_cast<Int>(base + 1)};
}

bool Missing(const std::string& text) { return text.empty() || text.starts_with(kEmptyText); }

// The row's title or text, that of the type's first step when the row has none.
std::string TextOf(int32_t id, int32_t type, Ach column) {
  std::string text = GameDataManager::GetAchieveMissionTemplateTextData(id, Idx(column));
  if (!Missing(text)) return text;
  const int32_t first = ProcessButtonAchievementPart::GetAchieveIDByTypeValue(std::to_string(type), 1);
  // If the type has no first step either, the row's own text is returned, empty or placeholder as
  // it is.
  return first != 0 ? GameDataManager::GetAchieveMissionTemplateTextData(first, Idx(column)) : text;
}

// Seconds left of type 1's double pay after the server opened; none once it has passed.
std::optional<int64_t> DoublePayLeft(const GameManager& game) {
  // An opening time that cannot be parsed means no double pay.
  const std::optional<int64_t> opened = devicetime::Parse(ServerStartDate(game));
  if (!opened) return std::nullopt;
  const std::string_view cell = GameDataManager::systemdataTemplate(GameDataManager::systemdataid::achieveLevelUpCountDouble,
                                                                   GameDataManager::systemdataTemplate_::value1);
  // An empty table cell stands for 30 days. A cell of 7 would let the double pay run 7 × 86,400 =
  // 604,800 seconds from the opening.
  const int64_t days = cell.empty() ? 30 : net::Int64Or(cell);
  const int64_t left = *opened + days * kDay - devicetime::Now();
  if (left <= 0) return std::nullopt;
  return left;
}

}  // namespace

// Finds the id of the first row with this type and step, or 0 when there is none. Both are
// compared as text, so a table cell has to be written just as std::to_string writes the number.
int32_t ProcessButtonAchievementPart::GetAchieveIDByTypeValue(const std::string& type, int64_t step) {
  const auto& table = GameDataManager::AchievemissionTemplate;
  const std::string wanted = std::to_string(step);
  for (int32_t row = 0; row < table.Rows(); ++row) {
    if (table(row, Ach::type) == type && table(row, Ach::typevalue) == wanted) {
      return net::Int32Or(table(row, Ach::id));
    }
  }
  return 0;
}

void ProcessButtonAchievementPart::updateAchieve() {
  ProcessButton& ui = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  eng::Object* list = core.menuTapObj[static_cast<size_t>(Tab::achieve)].get();
  const GameManager* game = LiveGameManager();
  if (list == nullptr || game == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const auto& content = PartOf<ProcessButtonContentPart>(ui);
  eng::Object* close = list->find("Tab/Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UIState::lobby);
  BackKeyManager::SetBackKeyAction(close);
  eng::Object* grid = list->find("Scroll/Grid");
  if (grid == nullptr) return;
  // The children are gathered as handles first, because destroying them while walking the grid
  // could change the list being walked. Each handle is checked again before its object is
  // destroyed.
  std::vector<eng::Handle<eng::Object>> old;
  for (size_t i = 0; i < grid->child_count(); ++i) old.push_back(grid->child(i)->handle());
  for (const auto& item : old) {
    if (eng::Object* o = item.get()) o->destroy();
  }
  const playerinfo& player = Player(*game);
  bool anyReady = false;
  for (int32_t k = 1; k <= 20; ++k) {
    const auto [stepSlot, countSlot] = Slots(k);
    const int64_t count = player.Data_int[countSlot];
    const int32_t id = ProcessButtonAchievementPart::GetAchieveIDByTypeValue(std::to_string(k), player.Data_int[stepSlot]);
    // A type without a row for the player's current step is left out of the list.
    if (id == 0) continue;
    eng::Object* item = core.GetPrefabsBase("Achievement/Achive_Item", grid, false);
    if (item == nullptr) return;
    const int64_t need = net::Int64Or(GameDataManager::AchievemissionTemplate(id, Ach::needvalue));
    const std::string type(GameDataManager::AchievemissionTemplate(id, Ach::rewardtype));
    int64_t amount = net::Int64Or(GameDataManager::AchievemissionTemplate(id, Ach::rewardvalue));
    // Only type 1 can pay double. The doubled amount is for display: the claim sends just kind and
    // type, no amount.
    const std::optional<int64_t> doubled = k == 1 ? DoublePayLeft(*game) : std::nullopt;
    ui::ShowAt(item, "DubbleReward", doubled.has_value());
    if (doubled) {
      amount *= 2;
      // Whole days plus one, so a started day counts: 90,000 seconds are 25 hours, which gives 1 +
      // 1 = 2, and the last hours still show 1.
      ui::SetLabelAt(item, "DubbleReward/Date",
                     lobby::TextWith("PB_TEXT_UNTILTHEEND", std::to_string(*doubled / 3600 / 24 + 1)) + ui::Text("PB_TEXT_DAY"));
    }
    ui::SetLabelAt(item, "Border/MissionName", TextOf(id, k, Ach::title));
    ui::SetLabelAt(item, "Border/MissionContent", TextOf(id, k, Ach::desc));
    ui::SetLabelAt(item, "Condition/Amount", Util::ToPrice(count) + "/" + Util::ToPrice(need));
    const bool ready = count >= need;
    // Remembers whether at least one entry can be claimed, for the dot on the claim-all button.
    anyReady = anyReady || ready;
    ui::ShowAt(item, "GetReward", ready);
    ui::ShowAt(item, "OnEffect", ready);
    eng::Object* slot = item->find("Border/MissionContent (1)/Slot");
    ui::SetSpriteAt(slot, "Sprite", content.rewardtypename(type));
    ui::SetLabelAt(slot, "Sprite/Label", Util::ToPrice(amount));
    click.AddOnClickEvent(slot, "opengoodsdetailpopup", type);
    eng::Object* claim = item->find("GetReward");
    eng::Object* effect = claim != nullptr ? claim->find("PressEffect") : nullptr;
    // An entry without a press effect passes an empty reference, which missionreward skips. The
    // number 3 is the kind that ends up in the claim packet, followed by the achievement type.
    click.AddOnClickEvent(claim, "missionreward", effect != nullptr ? effect->handle() : eng::ui::ObjectRef{}, int32_t{3}, k);
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
  // The cover is hidden even when nothing is ready; only the dot depends on the progress.
  ui::ShowAt(list, "BtnGetAll/Cover", false);
  ui::ShowAt(list, "BtnGetAll/Dot", anyReady);
  click.AddOnClickEvent(list->find("BtnGetAll"), "missiconclearAll");
}

// Kind and type are taken by value, so they are still valid when the routine resumes after the
// wait.
eng::Routine ProcessButtonAchievementPart::ClaimLater(int32_t kind, int32_t type) {
  co_await eng::seconds(0.2f);
  // The flag falls just before the packet goes out, so from then on the next tap is accepted.
  claimPending_ = false;
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_missionclear, kind, type);
}

void ProcessButtonAchievementPart::missionreward(eng::ui::ObjectRef effect, int32_t kind, int32_t type) {
  // A second tap inside the wait would claim twice.
  if (claimPending_) return;
  // The effect and the sound come after the pending check, so a tap that is ignored gives no
  // feedback.
  if (eng::Object* press = effect.get()) Util::PlayParticle(*press);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // Raised before the routine starts, so the block already holds during the whole wait.
  claimPending_ = true;
  AsBehaviour(ControllerOf(*this)).start_routine(ClaimLater(kind, type));
}

void ProcessButtonAchievementPart::missiconclearAll() {
  // This path has no wait and does not touch claimPending_; both packet fields are sent empty.
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_missionclearAll, std::string_view(), std::string_view());
}

void ProcessButtonAchievementPart::AchievementsAlertPopUp() {
  PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
      .MessageBox(false, "", ui::Text("GM_MISSION_ALL_REWARD"), ui::Text("PB_TEXT_VIPORLEVEL15"), "main");
}

// The names must match the texts given to AddOnClickEvent, and the arguments there must follow the
// method's parameters: for missionreward the effect, the kind, then the type.
void ProcessButtonAchievementPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonAchievementPart::missionreward>("missionreward");
  t.add<&ProcessButtonAchievementPart::missiconclearAll>("missiconclearAll");
  t.add<&ProcessButtonAchievementPart::AchievementsAlertPopUp>("AchievementsAlertPopUp");
}
