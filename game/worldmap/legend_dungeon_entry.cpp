// The legend dungeon's pane: built from the start reply and handed to the battle, torn down
// when the player leaves.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tween.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/game_manager_worldmap_header_part.h"
#include "game/worldmap/process_button_legend_dungeon_menu_part.h"
#include "game/worldmap/process_button_legend_dungeon_part.h"

namespace {

using Kind = BattleColumns::LegendlDungeonType;

// A missing parent gives a null result, so callers can look below an object that was never built
// without testing it first.
eng::Object* Child(eng::Object* parent, std::string_view name) {
  return parent != nullptr ? parent->try_find(name) : nullptr;
}

}  // namespace

// A refused start leaves the menu as it is. Field 2 carries the dungeon kind as text and is parsed
// only in EnterLegendGirlDungeon.
void GameManagerWorldmapHeaderPart::Header_PT_StartLegendGirlDungeon(const ReplyHeader& header) {
  if (!header.success) return;
  if (auto* world = LivePart<ProcessButtonLegendDungeonPart>()) world->EnterLegendGirlDungeon(header.field(2), true);
}

// Swaps the menu for the battle pane. The kind is fully checked before anything on screen changes,
// so a bad reply leaves the menu standing.
void ProcessButtonLegendDungeonPart::EnterLegendGirlDungeon(std::string type, bool IsEnterTime) {
  ProcessButton& self = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  const std::optional<int32_t> kind = net::ReadInt32(type);
  if (!kind) {
    eng::log_warning("the legend dungeon start names no dungeon kind: '{}'", type);
    return;
  }
  // The kind names the store template; a kind without a battle gets no screen at all.
  const bool battleKind = (*kind >= 1 && *kind <= 4) || (*kind >= 7 && *kind <= 9);
  // Kinds 5 and 6 fall between the two ranges and stop here, as does anything below 1 or above 9.
  if (!battleKind) {
    eng::log_warning("the legend dungeon start names kind {}, which has no battle", *kind);
    return;
  }
  // The menu is hidden and not destroyed, because CloseLegendGirlDungeon shows it again.
  ui::SetActive(PartOf<ProcessButtonScreensPart>(self).LegendGirlDungeonMenuObj.get(), false);
  if (eng::Object* old = LegendDungeonObj.get()) old->destroy();
  LegendDungeonObj = core.GetPrefabs("LegendGirlDungeon/LegendDungeonPvp");
  eng::Object* screen = LegendDungeonObj.get();
  if (screen == nullptr) return;
  if (eng::Object* store = core.GetPrefabsBase("LegendGirlDungeon/LegendDungeonEventStore", screen, false)) {
    store->set_name("EventStore");
    store->set_active(false);
    if (eng::Object* grid = Child(store, "Grid")) {
      // Emptied first, so that Product1 to Product4 are not mixed with children the template
      // brought along.
      mystery::DestroyChildren(*grid);
      for (int32_t n = 1; n <= 4; ++n) {
        if (eng::Object* product = core.GetPrefabsBase("LegendGirlDungeon/LegendDungeonStore_Item", grid, false)) {
          product->set_name("Product" + std::to_string(n));
        }
      }
    }
  }
  const bool training = *kind >= 7 && *kind <= 9;
  if (training) {
    if (eng::Object* girl = Child(screen, "PvpMain/Girl")) {
      girl->set_position(eng::Vec3{-239, -123, 24});
      girl->set_scale(eng::Vec3{0.35f, 0.35f, 1});
      // The tween starts where the girl was just placed, so she does not jump, and takes her 135
      // units along x, from -239 to -104.
      if (auto* move = eng::ui::find_tween<eng::ui::TweenPosition>(*girl)) {
        move->set_from(eng::Vec3{-239, -123, 24});
        move->set_to(eng::Vec3{-104, -123, 24});
      }
    }
  }
  // Training kinds share the item store of their normal twin: kind 8 gives 8 - 6 = 2 and loads
  // ItemStore2, while kind 4 keeps its own number.
  const int32_t storeNumber = training ? *kind - 6 : *kind;
  if (eng::Object* items = core.GetPrefabsBase("LegendGirlDungeon/ItemStore" + std::to_string(storeNumber), screen, false)) {
    // The object name is the same for every kind, though the template's is not, so one path finds
    // the store.
    items->set_name("ItemStore");
    items->set_active(false);
  }
  BattleFieldLegendDungeon* battle = BattleFieldLegendDungeon::Ensure();
  if (battle == nullptr) return;
  auto& requests = PartOf<ProcessButtonRequestPart>(self);
  // In both branches the battle gets the pane before the ranking is requested, so the reply cannot
  // come ahead of it.
  if (*kind == Idx(Kind::GirlClassEX)) {
    battle->InitTotal(screen, Kind::GirlClassEX, IsEnterTime);
    requests.sendtotalpacket(Totalpacket_type::LegendDungeonUserRankTotal, type, "1", false);
  } else if ((*kind >= 1 && *kind <= 3) || training) {
    battle->Init(screen, static_cast<Kind>(*kind), IsEnterTime);
    requests.sendtotalpacket(Totalpacket_type::LegendDungeonUserRank, type, "1", false);
  }
}

void ProcessButtonLegendDungeonPart::CloseLegendGirlDungeon() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonLegendDungeonMenuPart>(*this).UpdateLegendDungeonAttackableRedPoint();
  // The menu is rebuilt on its tab only once it was built; until then there is no tab.
  ProcessButtonLegendDungeonMenuPart& menuPart = PartOf<ProcessButtonLegendDungeonMenuPart>(*this);
  if (const std::optional<int32_t> tab = net::ReadInt32(menuPart.LegendDungeonTabType)) menuPart.UpdateLegendDugeonMenu(*tab);
  SoundManager::Instance().Play(SoundType::BGM_Lobby);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* screen = LegendDungeonObj.get()) screen->destroy();
  LegendDungeonObj = eng::Handle<eng::Object>();
  // Instance is enough here, as a battle that was never made holds no pane.
  if (BattleFieldLegendDungeon* battle = BattleFieldLegendDungeon::Instance.get()) battle->DungeonObj = eng::Handle<eng::Object>();
  // Read only now, since UpdateLegendDugeonMenu above replaces this handle; a pointer taken before
  // it would name the destroyed menu.
  eng::Object* menu = PartOf<ProcessButtonScreensPart>(self).LegendGirlDungeonMenuObj.get();
  ui::SetActive(menu, true);
  // UpdateLegendDugeonMenu sets this too, but it is skipped when no tab is stored.
  BackKeyManager::SetBackKeyAction(Child(menu, "MainNameTab/Close"));
}

void ProcessButtonLegendDungeonPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonLegendDungeonPart::EnterLegendGirlDungeon>("EnterLegendGirlDungeon");
  t.add<&ProcessButtonLegendDungeonPart::CloseLegendGirlDungeon>("CloseLegendGirlDungeon");
}
