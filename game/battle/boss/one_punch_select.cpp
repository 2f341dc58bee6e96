// The one-punch selection screen: built whole by the selection reply (245) from the
// battle's girl list and the reply's cool-down list; a tile chooses a girl, the battle
// button sends her start.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/one_punch_battle.h"
#include "game/battle/boss/process_button_one_punch_part.h"
#include "game/battle/game_manager_battle_header_part.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Mem = playerinfo::ST_Inventory_memory;
using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;

// These two paths are used both to empty the old screen's grids and to fill the new one's, so a
// renamed grid needs changing only here.
constexpr std::string_view kGirlGrid = "GirlListScrollView/Grid";
constexpr std::string_view kCoolGrid = "CoolTimeListScrollView/Grid";

// A tile's look from the owned girl `key`: her icon (a worn costume's icon first), name and
// level. False when the player does not own that girl.
bool DrawGirlTile(eng::Object* tile, const playerinfo& player, int32_t key) {
  // `key` is the inventory key of one owned girl. Her template ID, which names her icon, is a
  // field inside that entry and must not be confused with it.
  const auto it = player.inventory_memory.find(key);
  if (it == player.inventory_memory.end()) {
    eng::log_warning("one punch tile of a girl the player does not own: {}", key);
    // The tile is left undrawn but stays in its grid, as the callers don't act on the result.
    return false;
  }
  const std::string id(it->second[Mem::id]);
  std::string icon = CommonFunction::GetSameTextureGirlID(id);
  // An empty or "0" answer means there is no shared texture, so the girl's own ID is used. The
  // "Girl" prefix is added before the costume check because a costume's icon name replaces the
  // whole string.
  if (icon.empty() || icon == "0") icon = id;
  icon = "Girl" + icon;
  if (const int32_t costume = player.GetEquipCostume(key); costume > 0) {
    icon = std::string(GDM::GirlCostume(costume, GDM::GirlCostume_::icon));
  }
  ui::SetSpriteAt(tile, "IconIllustration", icon);
  ui::SetLabelAt(tile, "IllustName", Util::GetGirlName(id));
  const std::string level(it->second[Mem::level]);
  // Level 1 shows no badge; level 5 reads "+5".
  ui::ShowAt(tile, "Inchant", level != "1");
  if (level != "1") ui::SetLabelAt(tile, "Inchant", "+" + level);
  return true;
}

}  // namespace

// Clicks are bound by name, so these strings must stay equal to the ones passed to AddOnClickEvent
// for this screen and for the ranking screen's rule button.
void ProcessButtonOnePunchPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonOnePunchPart::SelectedOnePunchGirl>("SelectedOnePunchGirl");
  t.add<&ProcessButtonOnePunchPart::StartOnePunch>("StartOnePunch");
  t.add<&ProcessButtonOnePunchPart::OnClickOnePunchRule>("OnClickOnePunchRule");
}

void GameManagerBattleHeaderPart::Header_OnePunchSelectGirl(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* self = LiveProcessButton();
  const playerinfo* player = menus::Player("the one punch selection");
  BattleFieldOnePunch* punch = BattleFieldOnePunch::Ensure();
  // Everything the screen depends on is checked before the old one is removed, so a failure here
  // leaves the earlier screen standing.
  if (self == nullptr || player == nullptr || punch == nullptr) return;
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*self);
  if (eng::Object* old = screens.OnePunchSelectGirl.get()) {
    // The tiles are cleared out of both grids before their screen is destroyed.
    girl_screens::ClearGrid(old->try_find(kGirlGrid));
    girl_screens::ClearGrid(old->try_find(kCoolGrid));
    old->destroy();
  }
  screens.OnePunchSelectGirl = PartOf<ProcessButtonCorePart>(*self).GetPrefabs("OnePunch/OnePunchMain");
  eng::Object* screen = screens.OnePunchSelectGirl.get();
  if (screen == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*self);
  eng::Object* close = ui::FindAt(screen, "Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UI::OnePunchRanking);
  BackKeyManager::SetBackKeyAction(close);
  click.AddOnClickEvent(ui::FindAt(screen, "Rule"), "OnClickOnePunchRule");
  click.AddOnClickEvent(ui::FindAt(screen, "BtnGoToBattle"), "StartOnePunch");
  // The portrait starts in its "no girl chosen" state; SelectedOnePunchGirl later shows the star
  // and the texture and replaces the texts.
  ui::ShowAt(screen, "GirlPortrait/Star", false);
  ui::ShowAt(screen, "GirlPortrait/Texture", false);
  ui::SetLabelAt(screen, "GirlPortrait/CharacterName", ui::Text("GM_TEXT_NO_SELECTGIRL"));
  ui::SetLabelAt(screen, "GirlPortrait/BuffScore", ui::Text("GM_TEXT_ZERO_PERCENT"));
  ui::SetLabelAt(screen, "GirlPortrait/PowerScore", "0");

  // This call also rebuilds the battle's team. The order of this list matters beyond the display:
  // a girl's position in it is what a tile click stores and what the start request sends.
  const std::vector<std::pair<int64_t, int32_t>> list = punch->SetGirlList();
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(*self);
  // Filled by the first loop and read by the second, so the cool-down grid has to be built before
  // the girl grid.
  std::map<int32_t, std::string> cooling;
  eng::Object* coolGrid = ui::FindAt(screen, kCoolGrid);
  for (std::string_view entry : net::SplitView(header.field(3), '#')) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> parts = net::SplitView(entry, '*');
    // An entry reads key, then up to three flags, parted by '*'. One without a readable key is
    // logged and skipped, and the rest of the list still goes through.
    const std::optional<int32_t> key = net::ReadInt32(parts[0]);
    if (!key) {
      eng::log_warning("one punch cool-down entry without a girl: '{}'", entry);
      continue;
    }
    eng::Object* tile = core.GetPrefabsBase("OnePunch/OnePunchGirl_Item", coolGrid, false);
    if (tile == nullptr) continue;
    cooling.emplace(*key, std::string(entry));
    DrawGirlTile(tile, *player, *key);
    static constexpr const char* kTypes[] = {"Type/Type3", "Type/Type1", "Type/Type2"};
    // The flags don't follow the numbering of the type objects: the first drives Type3, the second
    // Type1, the third Type2. A flag of "0" shows its object, so "1001*0*1*0" shows Type3 and
    // Type2 and hides Type1. A missing flag hides its object.
    for (size_t i = 0; i < 3; ++i) ui::ShowAt(tile, kTypes[i], i + 1 < parts.size() && parts[i + 1] == "0");
  }
  girl_screens::Reposition(coolGrid);
  eng::Object* grid = ui::FindAt(screen, kGirlGrid);
  for (size_t i = 0; i < list.size(); ++i) {
    eng::Object* tile = core.GetPrefabsBase("OnePunch/OnePunchGirl_Item", grid, false);
    if (tile == nullptr) continue;
    const auto& [power, key] = list[i];
    DrawGirlTile(tile, *player, key);
    // A cooling girl keeps her tile, so the positions after her don't shift, but she gets no click
    // and therefore can't be chosen.
    if (cooling.contains(key)) {
      ui::ShowAt(tile, "CoolTime", true);
      ui::ShowAt(tile, "SpwanFX", false);
      continue;
    }
    // The arguments follow the parameters of SelectedOnePunchGirl: the grid for the highlight, the
    // list position, the power and the inventory key.
    click.AddOnClickEvent(tile, "SelectedOnePunchGirl", eng::ui::ObjectRef(grid), static_cast<int32_t>(i), power, key);
  }
  girl_screens::Reposition(grid);
}

// Marks the clicked tile, stores the choice for StartOnePunch and fills the portrait. Nothing is
// sent until the battle button is pressed.
void ProcessButtonOnePunchPart::SelectedOnePunchGirl(eng::ui::ObjectRef grid, int32_t index, int64_t /*power*/,
                                                     int32_t uniqueIndex) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).OnePunchSelectGirl.get();
  const playerinfo* player = menus::Player("the one punch choice");
  if (screen == nullptr || player == nullptr) return;
  if (eng::Object* g = grid.get()) {
    for (size_t i = 0; i < g->child_count(); ++i) {
      // The position is compared with the child index, so the grid's children must stay in list
      // order for the right tile to light up.
      const bool chosen = static_cast<int32_t>(i) == index;
      ui::TryShowAt(g->child(i), "Select", chosen);
      ui::TryShowAt(g->child(i), "NonSelect", !chosen);
    }
  }
  const BattleLinks& pvp = LinksAboveBattle();
  // Both numbers are needed: the position finds the girl in the battle's list, the key finds her
  // in the inventory.
  pvp.onePunchGirlCurrentIndex(self) = index;
  pvp.onePunchGirlIndex(self) = uniqueIndex;
  const auto it = player->inventory_memory.find(uniqueIndex);
  // A key missing from the inventory gives an empty ID, and the portrait is still filled from that
  // instead of stopping halfway.
  const std::string id = it != player->inventory_memory.end() ? std::string(it->second[Mem::id]) : std::string();
  const int32_t girl = net::Int32Or(id);
  const int32_t costume = player->GetEquipCostume(uniqueIndex);
  // A worn costume supplies its own full picture with a "P" in front; otherwise the girl's
  // template names the portrait.
  const std::string portrait =
      costume > 0 ? "P" + std::string(GameDataManager::GirlCostume(costume, GameDataManager::GirlCostume_::full_src))
                  : std::string(GameDataManager::somegirlTemplate(girl, GameDataManager::somegirlTemplate_::profile_src));
  for (const char* shown : {"GirlPortrait/Star", "GirlPortrait/CharacterName", "GirlPortrait/PowerScore", "GirlPortrait/Texture"})
    ui::ShowAt(screen, shown, true);
  eng::Object* texture = ui::FindAt(screen, "GirlPortrait/Texture");
  if (auto* t = texture != nullptr ? texture->get<eng::ui::Texture>() : nullptr) {
    const std::string path = "Girl_" + std::to_string(girl) + "/" + portrait;
    // The path is put together from table data, so it is checked before it becomes a resource
    // path; one that fails the check leaves the texture name empty.
    t->set_texture_name(ui::IsContentKey(path, "one punch portrait") ? ResourceLoader::CharacterPath(path) : std::string());
    t->set_color(Util::SetupSilhouette(*player, false));
  }
  ui::SetLabelAt(screen, "GirlPortrait/CharacterName", Util::GetGirlName(id));
  const BattleFieldOnePunch* punch = BattleFieldOnePunch::Instance;
  // The power comes from the battle object by list position, not from the click's own power
  // argument, which is ignored. Without a battle object it reads "0".
  ui::SetLabelAt(screen, "GirlPortrait/PowerScore", punch != nullptr ? punch->GetGirlPower(index) : "0");
  const std::string_view type = GameDataManager::somegirlTemplate(girl, GameDataManager::somegirlTemplate_::type);
  // Any type other than 1, 2 or 3, including an empty one, gets the ancient text.
  const char* typeText = type == "1"   ? "PB_TEXT_GIRLTYPESEXY"
                         : type == "2" ? "PB_TEXT_GIRLTYPERICH"
                         : type == "3" ? "PB_TEXT_GIRLTYPEMANNER"
                                       : "PB_TEXT_GIRLTYPEANCIENT";
  ui::SetLabelAt(screen, "GirlPortrait/Type", ui::Text(typeText));
}

void ProcessButtonOnePunchPart::StartOnePunch() {
  ProcessButton& self = ControllerOf(*this);
  const BattleLinks& pvp = LinksAboveBattle();
  const int32_t onePunchGirlCurrentIndex = pvp.onePunchGirlCurrentIndex(self);
  const int32_t onePunchGirlIndex = pvp.onePunchGirlIndex(self);
  // Position 0 is valid, being the strongest girl, so only a negative one means no choice; for the
  // key it is 0 that means none.
  if (onePunchGirlCurrentIndex < 0 || onePunchGirlIndex == 0) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_0375", "GM_TEXT_NO_SELECTGIRL",
                                                              "main");
    return;
  }
  // The key goes first and the position second. The start reply's field 3 is then handed to Init
  // as the list position, so the list must not be rebuilt in another order in between.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::OnePunchStart,
                                                         std::to_string(onePunchGirlIndex),
                                                         std::to_string(onePunchGirlCurrentIndex), false);
}

void ProcessButtonOnePunchPart::OnClickOnePunchRule() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* rule = PartOf<ProcessButtonCorePart>(self).GetPrefabs("OnePunch/OnePunchRule");
  if (rule == nullptr) return;
  eng::Object* back = ui::FindAt(rule, "Back");
  // The click carries the rule window itself as the object to destroy.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(rule),
                                                       eng::ui::ObjectRef(), true);
  // From here the back key works the rule window's Back object instead of the Close button of the
  // screen beneath.
  BackKeyManager::SetBackKeyAction(back);
}
