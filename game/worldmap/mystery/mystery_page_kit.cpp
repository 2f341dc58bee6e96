/*
 * Gives the mystery dungeon screens their shared helpers for tinting, click binding, text and
 * player values, and fills two views from server-style text records. Monster references in those
 * records go through one check against the monster table before any lookup uses them. The history
 * list stops at the first bad entry, whereas the lobby icon merely goes without a sprite. Lobby
 * icons keep no count of their own: the active state of the icon objects tells which places are
 * taken.
 */
#include "game/worldmap/mystery/mystery_page_kit.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/mystery_stages.h"

namespace mysterydungeon {

namespace {
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;

// The output is written only on success, so a caller's starting value survives a failure. Zero,
// negative numbers, non-numbers and ids without a table row are all refused.
bool IsMonster(std::string_view text, int32_t& id) {
  const std::optional<int32_t> read = net::ReadInt32(text);
  if (!read || *read < 1 || GDM::MysteryDungeonMonsterTemplate(*read, MCol::index).empty()) return false;
  id = *read;
  return true;
}
}  // namespace

std::vector<eng::ui::Tween*> Tweens(eng::Object* obj) {
  std::vector<eng::ui::Tween*> out;
  if (obj != nullptr) obj->get_all_in_children(out);
  return out;
}

void Tint(eng::Object* root, std::string_view path, eng::ui::Color color) {
  TintObject(root != nullptr ? root->find(path) : nullptr, color);
}

void TintObject(eng::Object* o, eng::ui::Color color) {
  if (o == nullptr) return;
  // The tests are independent rather than alternatives, so an object carrying several of these
  // widgets has each one coloured.
  if (auto* w = o->get<eng::ui::Label>()) w->set_color(color);
  if (auto* w = o->get<eng::ui::Sprite>()) w->set_color(color);
  if (auto* w = o->get<eng::ui::Texture>()) w->set_color(color);
}

void Rebind(ProcessButtonClickPart& click, eng::Object* btn, std::string method) {
  // Clearing first keeps one tap from running both the old and the new handler.
  girl_screens::ClearClicks(btn);
  click.AddOnClickEvent(btn, std::move(method));
}

// Gives 0 when there is no player, which callers cannot tell from a stored 0. The slot must be a
// valid index into Data_int.
int64_t Slot(int32_t slot) {
  const playerinfo* p = Player();
  return p != nullptr ? p->Data_int[static_cast<size_t>(slot)] : 0;
}

std::string SummonCondition(GameDataManager::systemdataTemplate_ col) {
  return std::string(GDM::systemdataTemplate(GDM::systemdataid::MysteryDungeonBossSummonCondition, col));
}

std::string T(std::string_view key) { return TextManager::Instance().GetString(key); }

bool FillHistory(ProcessButton& ui, eng::Object* grid, std::string_view data) {
  if (grid == nullptr) return true;
  girl_screens::ClearGrid(grid);
  for (std::string_view entry : net::SplitView(data, '&')) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(entry, '#');
    int32_t monster = 0;
    // A malformed entry ends the fill with false; rows added before it stay in the grid, which is
    // then not laid out again. Empty entries, such as after a trailing separator, are merely
    // skipped.
    if (f.size() < 4 || !IsMonster(f[3], monster)) return false;
    eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("MysteryDungeon/MDHistory_Item", grid, false);
    if (row == nullptr) continue;
    // The first two fields come from the record and are escaped so that they cannot act as label
    // markup; colour and name come from the game's own table and go in unchanged.
    const std::string args[] = {ui::EscapeMarkup(f[0]), ui::EscapeMarkup(f[1]),
                                std::string(GDM::MysteryDungeonMonsterTemplate(monster, MCol::MonsterTextColor)),
                                GameDataManager::GetMysteryDungeonMonsterTextData(monster, Idx(MCol::MonsterName))};
    // Only "1" in field 2 selects the discovery text; any other value gives the kill text. So
    // "a#b#1#7" reports the discovery of monster 7.
    ui::SetLabelAt(row, "MDHistoryText", Util::FormatText(T(f[2] == "1" ? "GM_MYSTERY_DISCOVERY" : "GM_MYSTERY_KILL"), args));
  }
  girl_screens::Reposition(grid);
  return true;
}

void PlaceLobbyBossIcon(eng::Object* lobby, int32_t stage, std::string_view monster) {
  eng::Object* row = lobby != nullptr
                         ? lobby->try_find("ActListScrollView/Grid/" + std::to_string(Number(stage, StageCol::Act)))
                         : nullptr;
  if (row == nullptr) return;
  // The trailing space belongs to the object's name, here and in the icon paths below; without it
  // the lookup would miss.
  ui::ShowAt(row, "BossAppear ", true);
  int32_t id = 0;
  const std::string sprite = IsMonster(monster, id) ? std::string(GDM::MysteryDungeonMonsterTemplate(id, MCol::MonsterSprite)) : "";
  for (const char* slot : {"BossAppear /Grid/BossIcon", "BossAppear /Grid/BossIcon1", "BossAppear /Grid/BossIcon2"}) {
    eng::Object* icon = row->find(slot);
    // The first inactive icon is taken, so repeated calls for one act fill up to three places and
    // a fourth changes nothing. Starting afresh requires the icons to be deactivated beforehand.
    if (icon == nullptr || icon->active_self()) continue;
    icon->set_active(true);
    ui::SetSpriteAt(icon, "BossIcon", sprite);
    return;
  }
}

}  // namespace mysterydungeon
