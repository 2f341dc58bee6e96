// The legend girl dungeon menu: its two tabs of dungeon tiles with their per-frame state,
// the taps on a tile, the menu's close with the red-dot refresh, and the replies that
// carry the schedule and the per-kind user data.
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/legend_rules.h"
#include "game/client/util.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_header_part.h"
#include "game/worldmap/legend_menu_rules.h"
#include "game/worldmap/process_button_legend_dungeon_menu_part.h"
#include "game/worldmap/process_button_legend_dungeon_part.h"
#include "game/worldmap/world_map_red_point_queries.h"
#include "game/worldmap/world_map_time.h"

namespace {

using GDM = GameDataManager;
using Kind = BattleColumns::LegendlDungeonType;
using Event = GDM::LegendDungeonEvent;
using User = playerinfo::LegendDungeonUserData;
using Col = GDM::somegirlTemplate_;
using Ask = ProcessButtonConfirmPart::eAskType;
using RP = ProcessButtonRedPointPart::redpointtype_;
using legendmenu::Windows;

// The fixed data of one dungeon tile. UpdateLegendDugeonMenu turns each row into a tile, and the
// kind is what the tile's click events carry.
struct Tile {
  int32_t kind;
  const char* title;
  const char* label;  // the explanation text on the special tab
  eng::ui::Color back;
  // A goods number; its linkintdata column names the player's integer slot that lights the dot
  // during registration. With 0 there is no slot, so that dot is not lit.
  int32_t ticket;
  const char* sprite;  // the store sprite (normal tab), the rare-reward sprite (special tab)
  const char* picture;
  // The row in the girl table whose full_src column names the picture.
  int32_t girl;
  // Shows the cover in place of girl and picture. Only the normal tab reads it; the special tab
  // hides the cover on its tiles.
  bool covered;
};

// Scales 0..255 channels to the 0..1 floats of Color, so 195 becomes about 0.765. Alpha is opaque
// unless given.
constexpr eng::ui::Color Rgba(int r, int g, int b, int a = 255) {
  return eng::ui::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                        static_cast<float>(a) / 255.0f};
}

// Tiles are created in row order. Kinds 5 and 6 have a fully transparent title back, and
// EnterLegendGirlDungeon refuses both.
const std::array<Tile, 6> kNormalTiles{{
    {1, "PB_TEXT_DIMENSIONDUNGEON", "PB_TEXT_DIMENSIONGIRLBUFF", Rgba(0, 195, 250), 147, "LegendStone_1", "DungeonCha_1", 71, false},
    {2, "PB_TEXT_DARKDUNGEON", "PB_TEXT_DARKGIRLBUFF", Rgba(255, 11, 0), 148, "LegendStone_2", "DungeonCha_2", 72, false},
    {3, "PB_TEXT_CELESTIALDUNGEON", "PB_TEXT_CELESTIALGIRLBUFF", Rgba(220, 160, 0), 149, "LegendStone_3", "DungeonCha_3", 74, false},
    {4, "PB_TEXT_GIRLCLASSEXDUNGEON", "PB_TEXT_GIRLCLASSEXGIRLENTER", Rgba(179, 8, 116), 152, "AwakenStone", "DungeonCha_4", 183, true},
    {5, "PB_TEXT_BLOODDUNGEON", "PB_TEXT_BLOODGIRLBUFF", Rgba(0, 0, 0, 0), 150, "StonePeace4", "DungeonCha_4", 48, true},
    {6, "PB_TEXT_SPECIALDUNGEON", "PB_TEXT_SPECIALGIRLBUFF", Rgba(0, 0, 0, 0), 0, "AwakenStone", "DungeonCha_5", 49, true},
}};
// Each training kind is its normal twin plus 6 and repeats the twin's title colour and ticket, as
// 7 does with those of 1.
const std::array<Tile, 3> kSpecialTiles{{
    {7, "PB_TEXT_DIMENSIONTRAIN", "PB_TEXT_LEGENDDUNGEON_DIMENSIONONLY", Rgba(0, 195, 250), 147, "StonePeace", "DungeonCha_7", 172, false},
    {8, "PB_TEXT_DARKTRAIN", "PB_TEXT_LEGENDDUNGEON_DARKONLY", Rgba(255, 11, 0), 148, "StonePeace3", "DungeonCha_8", 170, false},
    {9, "PB_TEXT_CELESTIALTRAIN", "PB_TEXT_LEGENDDUNGEON_CELESTIALONLY", Rgba(220, 160, 0), 149, "StonePeace2", "DungeonCha_9", 171, false},
}};

const playerinfo* PlayerState() { return Player(); }

// The schedule entry of a kind; empty when the list does not reach it.
std::string EventOf(int32_t kind) {
  // The kind itself is the index, so kind 1 reads the second entry. The bounds are tested first
  // because advancing an iterator past the end is undefined.
  const playerinfo* p = PlayerState();
  if (p == nullptr || kind < 0 || static_cast<size_t>(kind) >= p->LegendEventData.size()) return {};
  return *std::next(p->LegendEventData.begin(), kind);
}

// A kind without its player record counts as not joined.
bool Joined(int32_t kind) {
  const playerinfo* p = PlayerState();
  if (p == nullptr) return false;
  const auto found = p->LegendAllUserData.find(static_cast<Kind>(kind));
  return found != p->LegendAllUserData.end() && net::FieldAt(found->second, Idx(User::IsJoin), '#') == "1";
}

// Unlike Joined, this keeps a missing record apart from a record that says not joined.
// OnClickLegendDungeon needs the difference during the entry phase.
std::optional<std::string> JoinField(int32_t kind) {
  const playerinfo* p = PlayerState();
  if (p == nullptr) return std::nullopt;
  const auto found = p->LegendAllUserData.find(static_cast<Kind>(kind));
  if (found == p->LegendAllUserData.end()) return std::nullopt;
  return std::string(net::FieldAt(found->second, Idx(User::IsJoin), '#'));
}

// A kind without an entry in the map has no reward waiting.
bool RewardWaits(int32_t kind) {
  const playerinfo* p = PlayerState();
  if (p == nullptr) return false;
  const auto found = p->LegendDungeonRewardRedDot.find(static_cast<Kind>(kind));
  return found != p->LegendDungeonRewardRedDot.end() && found->second;
}

void LoadTexture(eng::Object* obj, const std::string& name) { bossbattle::pictures::SetBackground(obj, name); }

// Every way of failing after the widget is found clears the texture name, so the tile does not go
// on showing a picture left from its template.
void LoadGirl(eng::Object* obj, int32_t girl) {
  auto* texture = obj != nullptr ? obj->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  const std::string full(GDM::somegirlTemplate(girl, Col::full_src));
  // A girl the girl table does not list has no picture to load.
  if (full.empty()) {
    ui::TellUnlistedGirl("the legend dungeon girl", girl);
    texture->set_texture_name(std::string());
    return;
  }
  // Only a name that passes the key check reaches the loader; otherwise the asset stays null and
  // the line below clears the picture.
  const AssetRef asset = ui::IsContentKey(full, "the legend dungeon girl") ? ResourceLoader::Load_Character(girl, full) : nullptr;
  const auto picture = asset != nullptr ? asset->texture() : nullptr;
  texture->set_texture_name(picture != nullptr ? picture->name : std::string());
}

// The refusals of a tile tap share this box and differ only in the text key.
void Message(ProcessButton& self, const char* key) {
  PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_0413", key, "main");
}

}  // namespace

// --- Opening and building ------------------------------------------------------------------

void ProcessButtonLegendDungeonMenuPart::OpenLegendGirlDungeonMenu() {
  ProcessButton& self = ControllerOf(*this);
  // Old join and reward records go before the request, so that they are not shown beside a new
  // schedule. Nothing is built here: the menu appears once Header_GetAllLegendDungeonUserData
  // accepts the reply.
  if (playerinfo* p = Player()) {
    p->LegendAllUserData.clear();
    p->LegendDungeonRewardRedDot.clear();
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::GetAllLegendDungeonUserData, "", "", false);
}

// Builds the whole menu anew for one tab. It is also the click handler of both tabs, so switching
// tabs destroys the menu and its tiles; the routines of the old tiles notice their empty handles
// and end.
void ProcessButtonLegendDungeonMenuPart::UpdateLegendDugeonMenu(int32_t tabType) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.LegendGirlDungeonMenuObj.get()) old->destroy();
  // Kept as text so that CloseLegendGirlDungeon can rebuild the menu on the same tab. An empty
  // text there means that no menu was built yet.
  LegendDungeonTabType = std::to_string(tabType);
  screens.LegendGirlDungeonMenuObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("LegendGirlDungeon/LegendGirlDungeonMenu");
  eng::Object* menu = screens.LegendGirlDungeonMenuObj.get();
  if (menu == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // The argument is spelled as int32_t to match the parameter of the handler, which is looked up
  // by its name.
  click.AddOnClickEvent(menu->try_find("Tab/TabNormal"), "UpdateLegendDugeonMenu", int32_t{0});
  click.AddOnClickEvent(menu->try_find("Tab/TabSpecial"), "UpdateLegendDugeonMenu", int32_t{1});
  // Any other tab number leaves the markers as the template has them and, further down, yields no
  // tiles.
  if (tabType == 0 || tabType == 1) {
    const bool normal = tabType == 0;
    ui::ShowAt(menu, "Tab/TabNormal/TabNormalOn", normal);
    ui::ShowAt(menu, "Tab/TabSpecial/TabSpecialOff", normal);
    ui::ShowAt(menu, "Tab/TabNormal/TabNormalOff", !normal);
    ui::ShowAt(menu, "Tab/TabSpecial/TabSpecialOn", !normal);
  }
  ui::SetLabelAt(menu, "Label", ui::Text("PB_TEXT_LEGENDDUNGEON_CHOOSEONLYONE"));
  eng::Object* grid = menu->try_find("NormalScroll/Grid");
  std::vector<const Tile*> tiles;
  if (tabType == 0) {
    for (const Tile& t : kNormalTiles) tiles.push_back(&t);
  } else if (tabType == 1) {
    for (const Tile& t : kSpecialTiles) tiles.push_back(&t);
  }
  for (const Tile* t : tiles) {
    eng::Object* tile = grid != nullptr ? core.GetPrefabsBase("LegendGirlDungeon/LegendGirlDungeon_Item", grid, false) : nullptr;
    if (tile == nullptr) continue;
    const auto kind = static_cast<Kind>(t->kind);
    ui::SetLabelAt(tile, "Title", ui::Text(t->title));
    if (eng::Object* back = tile->try_find("Title/Titleback")) {
      if (auto* sprite = back->get<eng::ui::Sprite>()) sprite->set_color(t->back);
    }
    LoadGirl(tile->try_find("Image/Girl"), t->girl);
    LoadTexture(tile->try_find("Image/Texture"), std::string("LegendDungeonTexture/") + t->picture);
    // The kind travels as the enum type because OnClickLegendDungeon takes it that way.
    click.AddOnClickEvent(tile->try_find("Image/Button_Enter"), "OnClickLegendDungeon", kind);
    if (tabType == 0) {
      ui::ShowAt(tile, "Image/Texture/ExplainLabel", false);
      ui::SetLabelAt(tile, "Image/Texture/Label", ui::Text(t->label));
      // Cover and contents are exact opposites: kind 4 shows its cover and hides girl and picture,
      // kind 1 does the reverse.
      ui::ShowAt(tile, "Cover", t->covered);
      ui::ShowAt(tile, "Image/Girl", !t->covered);
      ui::ShowAt(tile, "Image/Texture", !t->covered);
      ui::ShowAt(tile, "LegendItemStore", false);
      ui::ShowAt(tile, "RareItem", false);
      ui::SetSpriteAt(tile, "LegendItemStore", t->sprite);
    } else {
      ui::ShowAt(tile, "Image/Texture/ExplainLabel", true);
      ui::SetLabelAt(tile, "Image/Texture/ExplainLabel", ui::Text(t->label));
      const std::string buff = ui::Text("PB_TEXT_LEGENDDUNGEONTRAIN_MYTHGIRLBUFF");
      // The label is hidden when the text table has nothing for it, so no empty label is left on
      // the picture.
      ui::ShowAt(tile, "Image/Texture/Label", !buff.empty());
      ui::SetLabelAt(tile, "Image/Texture/Label", buff);
      ui::ShowAt(tile, "Cover", false);
      ui::ShowAt(tile, "Image/Girl", true);
      // Only this girl's picture needs a position other than the template's.
      if (t->kind == 9) {
        if (eng::Object* girl = tile->try_find("Image/Girl")) girl->set_position(eng::Vec3{-10, -101, 0});
      }
      ui::ShowAt(tile, "Image/Texture", true);
      ui::ShowAt(tile, "LegendItemStore", false);
      ui::SetSpriteAt(tile, "RareItem", t->sprite);
      ui::ShowAt(tile, "RareItem", true);
      click.AddOnClickEvent(tile->try_find("RareItem"), "OnClickLegendDungeonRareRewardOutside", kind);
    }
    click.AddOnClickEvent(tile->try_find("LegendItemStore"), "OnClickLegendDungeonStore", kind);
    const std::string entry = EventOf(t->kind);
    // A kind that is switched off gets its closed text once and no routine, as the routine would
    // replace the text with a countdown on its first pass.
    if (net::FieldAt(entry, Idx(Event::OnOff), '*') == "0") {
      ui::ShowAt(tile, "Image/Button_Enter", false);
      ui::SetLabelAt(tile, "Image/Texture/TimeLabel", ui::Text("PB_TEXT_DUNGEONCLOSED"));
      continue;
    }
    const std::string linkint = t->ticket == 0 ? std::string()
                                               : UtilHelpers::GetGoodsData(t->ticket, Idx(GDM::goodstype_::linkintdata));
    // From here on the routine owns the time label, the enter button and its dot, and rewrites
    // them each frame.
    AsBehaviour(self).start_routine(Routine_UpdateLegendMenu(tile, t->kind, linkint));
  }
  // Laid out once, after the loop, when the grid holds all its tiles.
  if (auto* g = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) g->reposition();
  eng::Object* close = menu->try_find("MainNameTab/Close");
  click.AddOnClickEvent(close, "CloseLegendGirlDungeonMenu");
  // Set on every rebuild, because the previous close button went away with the previous menu.
  BackKeyManager::SetBackKeyAction(close);
}

// Keeps one tile in step with its schedule until the tile is destroyed. The handle and the text
// are taken by value because the coroutine outlives the loop pass that started it. The schedule is
// read once at the start, so a newer one takes effect only when the menu is rebuilt.
eng::Routine ProcessButtonLegendDungeonMenuPart::Routine_UpdateLegendMenu(eng::Handle<eng::Object> tile, int32_t DungeonIndex,
                                                                 std::string linkint) {
  const std::string entry = EventOf(DungeonIndex);
  const std::optional<Windows> windows = legendmenu::WindowsOf(entry);
  if (!windows) {
    // A kind without a readable schedule is shown closed.
    if (!entry.empty()) eng::log_warning("legend dungeon {}: its schedule \"{}\" cannot be read", DungeonIndex, entry);
    if (eng::Object* t = tile.get()) {
      ui::ShowAt(t, "Image/Button_Enter", false);
      ui::SetLabelAt(t, "Image/Texture/TimeLabel", ui::Text("PB_TEXT_DUNGEONCLOSED"));
    }
    co_return;
  }
  // 0 for kinds 4 to 6, which have no counterpart; the twin tests below check for it first.
  const int32_t twin = legendmenu::Twin(DungeonIndex);
  for (;;) {
    // Resolved anew on each pass, as the menu may have been destroyed since the last frame. A raw
    // pointer kept across the wait could dangle.
    eng::Object* t = tile.get();
    if (t == nullptr) co_return;
    const int64_t now = worldmap::ServerNow();
    eng::Object* dot = t->try_find("Image/Button_Enter/Dot");
    // Formats the time left until the target into the given text: target 1000 at now 400 passes
    // 600 to SpanText. It captures this pass's locals by reference, so it must not be used after
    // the wait.
    const auto countdown = [&](int64_t target, const char* key) {
      const std::array<std::string, 1> left{legend::SpanText(target - now)};
      ui::SetLabelAt(t, "Image/Texture/TimeLabel", Util::FormatText(ui::Text(key), left));
    };
    switch (legendmenu::PhaseAt(*windows, now)) {
      // Three cases: already joined shows the waiting text, a joined twin blocks the kind and only
      // drops the dot, and otherwise the player is invited to register.
      case legendmenu::Phase::registration:
        countdown(windows->waitEnd, "PB_TEXT_UNTILENTERREQUESTEND");
        ui::ShowAt(t, "Image/Button_Enter", true);
        if (Joined(DungeonIndex)) {
          ui::SetLabelAt(t, "Image/Button_Enter/Label", ui::Text("PB_TEXT_WAITING"));
          ui::SetActive(dot, false);
        } else if (twin != 0 && Joined(twin)) {
          ui::SetActive(dot, false);
        } else {
          // The slot number comes from goods data, so it is parsed and checked against the known
          // slots before the cast. The dot is lit when the player's count in that slot is above 0.
          const std::optional<int32_t> slot = net::ReadInt32(linkint);
          const auto* content = LivePart<ProcessButtonContentPart>();
          if (content != nullptr && slot && playerinfo::DataIntSlots::Has(*slot) &&
              content->userintdata(static_cast<playerinfo::ST_characterdata_int>(*slot)) > 0) {
            ui::SetActive(dot, true);
          }
          ui::SetLabelAt(t, "Image/Button_Enter/Label", ui::Text("PB_TEXT_ENTERREQUEST"));
        }
        break;
      case legendmenu::Phase::beforeRegistration:
        countdown(windows->waitStart, "PB_TEXT_UNTILENTERREQUEST");
        ui::ShowAt(t, "Image/Button_Enter", false);
        ui::SetActive(dot, false);
        break;
      // The button shows whether or not the player joined, since a tap without joining still gets
      // an answer from OnClickLegendDungeon. A joined kind lights its dot while the battle reports
      // that its turns are not at an end.
      case legendmenu::Phase::entry:
        countdown(windows->enterEnd, "PB_TEXT_UNTILDUNGEONEND");
        ui::ShowAt(t, "Image/Button_Enter", true);
        if (Joined(DungeonIndex)) {
          BattleFieldLegendDungeon* battle = BattleFieldLegendDungeon::Ensure();
          if (battle != nullptr && !battle->IsEndTurn(DungeonIndex, DungeonIndex == 4)) ui::SetActive(dot, true);
        } else if (twin != 0 && Joined(twin)) {
          ui::SetActive(dot, false);
        }
        ui::SetLabelAt(t, "Image/Button_Enter/Label", ui::Text("PB_TEXT_ENTER"));
        break;
      // Registration is over and the dungeon has not opened, so there is nothing to tap and the
      // countdown runs to the start of entry.
      case legendmenu::Phase::beforeEntry:
        ui::SetActive(dot, false);
        countdown(windows->enterStart, "PB_TEXT_UNTILDUNGEONSTART");
        ui::ShowAt(t, "Image/Button_Enter", false);
        break;
      case legendmenu::Phase::closed:
        ui::SetLabelAt(t, "Image/Texture/TimeLabel", ui::Text("PB_TEXT_DUNGEONCLOSED"));
        ui::ShowAt(t, "Image/Button_Enter", false);
        // Hidden above and shown again within the same pass, so the button does not flicker. The
        // tap then asks for the reward instead of entry, and the dot follows the shared red-point
        // state.
        if (RewardWaits(DungeonIndex)) {
          ui::ShowAt(t, "Image/Button_Enter", true);
          const auto* dots = LivePart<ProcessButtonRedPointPart>();
          ui::SetActive(dot, dots != nullptr && dots->GetRedPointInfo(RP::LegendlDungeon));
          ui::SetLabelAt(t, "Image/Button_Enter/Label", ui::Text("PB_TEXT_REWARD1"));
        }
        break;
    }
    // Without this suspension the loop would never hand control back to the frame.
    co_await eng::next_frame();
  }
}

// The ForRedPoint mark makes the reply refresh the dots instead of building a menu. It starts a
// chain: Header_GetAllLegendDungeonUserData stores the schedule and requests the user data, and
// Header_UpdateLegendDungeonInfoRedPoint then runs the red-dot pass.
void ProcessButtonLegendDungeonMenuPart::CloseLegendGirlDungeonMenu() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::GetAllLegendDungeonUserData, "ForRedPoint", "",
                                                         false);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(ProcessButtonCorePart::UI_STATE::WorldMap);
}

// --- The red-dot pass ----------------------------------------------------------------------

void ProcessButtonLegendDungeonMenuPart::UpdateLegendDungeonAttackableRedPoint() {
  // One time is used for all kinds, so two of them cannot be judged on different sides of a
  // boundary.
  const int64_t now = worldmap::ServerNow();
  for (int32_t kind = 1; kind <= 9; ++kind) {
    const std::string entry = EventOf(kind);
    if (entry.empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(entry, '*');
    // The first eight fields must all be present and filled; an entry of seven fields is skipped.
    // Once the flag is false the loop stops, so no field beyond the end is read.
    bool complete = f.size() >= 8;
    for (size_t n = 0; complete && n < 8; ++n) complete = !f[n].empty();
    // A short entry is skipped alone; the kinds after it are still looked at.
    if (!complete) continue;
    const std::optional<Windows> windows = legendmenu::WindowsOf(entry);
    // Tests the entry window directly instead of asking PhaseAt, which would answer registration
    // where the two windows overlap. The end is exclusive: at enterEnd itself the kind no longer
    // counts.
    if (!windows || f[Idx(Event::OnOff)] == "0" || !(windows->enterStart <= now && now < windows->enterEnd)) continue;
    if (!Joined(kind)) continue;
    BattleFieldLegendDungeon* battle = BattleFieldLegendDungeon::Ensure();
    if (battle == nullptr) return;
    // Both arrays are indexed by the kind itself, so they must have room for index 9.
    PartOf<ProcessButtonLegendDungeonPart>(*this).legenddungeonEndturn[kind] = battle->IsEndTurn(kind, kind == 4);
    PartOf<ProcessButtonLegendDungeonPart>(*this).legenddungeonItemUseable[kind] = battle->IsUseableItemForRedPoint(kind);
  }
  // Runs last, so that the world map dot is worked out after this pass has stored its flags.
  updateWorldMapRedPointOf(ControllerOf(*this));
}

// --- A tile's taps -------------------------------------------------------------------------

void ProcessButtonLegendDungeonMenuPart::OnClickLegendDungeon(BattleColumns::LegendlDungeonType Type) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const int32_t k = Idx(Type);
  const std::string kind = std::to_string(k);
  // Must come before the phase test: a waiting reward is offered while the dungeon is closed, and
  // that phase would answer the tap with a refusal.
  if (RewardWaits(k)) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::LegendDungeonGetReward, kind, "", false);
    return;
  }
  // A schedule that cannot be read counts as closed, which agrees with what the tile's routine
  // shows.
  const std::optional<Windows> windows = legendmenu::WindowsOf(EventOf(k));
  const legendmenu::Phase phase = windows ? legendmenu::PhaseAt(*windows, worldmap::ServerNow()) : legendmenu::Phase::closed;
  // Gives the refusal text when the counterpart is joined, else null. Tapping 8 with 2 joined
  // names the normal dungeon, tapping 2 with 8 joined names the rare one.
  const auto twinJoined = [&]() -> const char* {
    if (k >= 7 && k <= 9 && Joined(k - 6)) return "PB_TEXT_LEGENDDUNGEON_NORMALJOINED";
    if (k >= 1 && k <= 3 && Joined(k + 6)) return "PB_TEXT_LEGENDDUNGEON_RAREJOINED";
    return nullptr;
  };
  auto& confirm = PartOf<ProcessButtonConfirmPart>(self);
  switch (phase) {
    case legendmenu::Phase::registration:
      if (const char* why = twinJoined()) return Message(self, why);
      // Already registered: the tile shows the waiting text and the tap has no further effect.
      if (Joined(k)) return;
      return confirm.askpopupcheck({}, Ask::LegendDungeonJoin, kind);
    case legendmenu::Phase::beforeRegistration:
      return Message(self, "SVR_TEXT_0197");
    // A joined twin refuses first. A record that says 0 leads to the late-join question, and any
    // other value goes on to the start request.
    case legendmenu::Phase::entry:
      if (const char* why = twinJoined()) return Message(self, why);
      // A kind without its record is treated as joined here, as the start asks the server.
      if (JoinField(k).value_or("1") == "0") return confirm.askpopupcheck({}, Ask::LegendDungeonEnterLater, kind);
      // The pane is not opened here but in Header_PT_StartLegendGirlDungeon, and only if the
      // server accepts.
      NetworkManager::instance().SendPacket(PACKETTYPE::PT_StartLegendGirlDungeon, k);
      return;
    case legendmenu::Phase::beforeEntry:
    case legendmenu::Phase::closed:
      return Message(self, "PB_TEXT_NOTENTERLEGENDDUNGEON");
  }
}

void ProcessButtonLegendDungeonMenuPart::OnClickLegendDungeonRareRewardOutside(BattleColumns::LegendlDungeonType Type) {
  SoundManager::Instance().Play(SoundType::Button12);
  // Ensure is used because the menu can be open before any dungeon was entered. If it gives null,
  // the tap ends with the sound.
  if (BattleFieldLegendDungeon* battle = BattleFieldLegendDungeon::Ensure()) battle->OpenRankRewardWindowOutside(Idx(Type));
}

void ProcessButtonLegendDungeonMenuPart::OnClickLegendDungeonStore(BattleColumns::LegendlDungeonType Type) {
  SoundManager::Instance().Play(SoundType::Button12);
  if (BattleFieldLegendDungeon* battle = BattleFieldLegendDungeon::Ensure()) battle->OpenItemStore(Idx(Type));
}

// Closes the shop opened from the menu and empties its handle, then points the back key at the
// menu's close button again, if there is a menu.
void ProcessButtonLegendDungeonMenuPart::OnClickCloseExternalShop() {
  if (BattleFieldLegendDungeon* battle = BattleFieldLegendDungeon::Instance.get()) {
    if (eng::Object* shop = battle->DungeonStoreObj.get()) shop->destroy();
    battle->DungeonStoreObj = eng::Handle<eng::Object>();
  }
  eng::Object* menu = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).LegendGirlDungeonMenuObj.get();
  if (menu != nullptr) BackKeyManager::SetBackKeyAction(menu->try_find("MainNameTab/Close"));
}

// --- The replies ---------------------------------------------------------------------------

void GameManagerWorldmapHeaderPart::Header_GetAllLegendDungeonUserData(const ReplyHeader& header) {
  playerinfo* p = Player();
  // A refused reply carries its reason, not a schedule.
  if (p == nullptr || !header.success) return;
  // The mark takes up field 3 and moves the schedule to field 4; without it, field 3 is the
  // schedule itself. Entries are split at '$' and stored in order, as EventOf finds them by
  // position.
  const bool forRedPoint = header.field(3) == "ForRedPoint";
  p->LegendEventData.clear();
  for (std::string_view e : net::SplitView(header.field(forRedPoint ? 4 : 3), '$')) p->LegendEventData.emplace_back(e);
  // Checked only after the schedule is stored, so the data is kept even when there is no UI to
  // show it.
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  if (forRedPoint) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::UpdateLegendDungeonInfoRedPoint, "", "", false);
  } else {
    // A menu opened from a fresh reply starts on the normal tab.
    PartOf<ProcessButtonLegendDungeonMenuPart>(*ui).UpdateLegendDugeonMenu(0);
  }
}

void GameManagerWorldmapHeaderPart::Header_UpdateLegendDungeonInfoRedPoint(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || !header.success) return;
  const std::vector<std::string_view> parts = net::SplitView(header.field(3), '`');
  // Checked before anything is written, so a short reply leaves the earlier user data whole. Parts
  // after the tenth are ignored.
  if (parts.size() < 10) {
    eng::log_warning("the legend dungeon red-point reply holds {} of its 10 user data", parts.size());
    return;
  }
  auto& world = PartOf<ProcessButtonLegendDungeonPart>(*ui);
  // Copied into strings because the parts are only views of text held elsewhere.
  for (int32_t k = 0; k < 10; ++k) world.legenddungeonUserInfo[k] = std::string(parts[static_cast<size_t>(k)]);
  // Needs the schedule that the preceding reply stored, which is why this request is sent only
  // after that one is handled.
  PartOf<ProcessButtonLegendDungeonMenuPart>(*ui).UpdateLegendDungeonAttackableRedPoint();
}
