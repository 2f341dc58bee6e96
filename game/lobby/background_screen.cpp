// The lobby background popup: the owned backgrounds by id, the preview of one of them
// behind the main girl with its expiry and effect, the arrows through the list and the
// choice sent to the server.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_background_part.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using B = GDM::Expirebackground_;
using G = GDM::somegirlTemplate_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;

// Lets the player look through the owned lobby backgrounds and send one as the choice. Opening
// goes from Build_BackGround through OpenBackGround and ChangeBackground to ShowBackground, and
// taps and arrows come back through ChangeBackground, so each change of preview destroys and
// rebuilds the popup. ShowBackground refills the lobby part's ShowMap, iShowSelect and
// iSelectCheck, which Step reads to find the neighbour. The previewed id stays in the background
// part, and nothing is sent until SelectBackground.
constexpr int32_t kDefaultGirl = 30;
constexpr int64_t kSecondGirlBase = 100'000'000;

std::string BackgroundName(int32_t id) { return GDM::GetExpireBackgroundTextData(id, static_cast<int32_t>(B::name)); }

// The owned backgrounds by id, each with its expiry text (empty: none).
std::map<int32_t, std::string> OwnedBackgrounds(const playerinfo& player) {
  // A sorted map, so the popup's list and the arrows both follow ascending ids whatever the order
  // in the player's data. For example, "7*soon#3" gives 3 with no expiry and then 7 with "soon".
  std::map<int32_t, std::string> owned;
  for (const std::string& entry : net::SplitCopy(player.Data_string[Str::BackgroundData], '#')) {
    if (entry.empty()) continue;
    const auto id = net::ReadInt32(net::FieldAt(entry, 0, '*'));
    // An entry whose id is no number is dropped, and of two entries with the same id the first one
    // counts.
    if (id) owned.try_emplace(*id, std::string(net::FieldAt(entry, 1, '*')));
  }
  return owned;
}

}  // namespace

// Turns the stored main girl index into the id of the girl to draw. Indexes up to 99,999,999 are
// used as they are, and those above 100,000,000 lose that base, so 100,000,005 means index 5.
// Zero, negative values and exactly 100,000,000 lead to the default girl.
int32_t ProcessButtonBackgroundPart::PreviewGirl(int64_t maingirlindex) {
  const playerinfo* game = Player();
  if (game == nullptr) return kDefaultGirl;
  int64_t index = 0;
  if (maingirlindex >= 1 && maingirlindex <= 99'999'999) index = maingirlindex;
  if (maingirlindex > kSecondGirlBase) index = maingirlindex - kSecondGirlBase;
  // The upper bound must be tested before the cast below, which would otherwise cut off a larger
  // index.
  if (index < 1 || index > INT32_MAX) return kDefaultGirl;
  const std::string id = game->GetGirlinfo(static_cast<int32_t>(index), G::ID);
  const int32_t girl = net::Int32Or(id);
  // An id that is unreadable or below 1 also ends at the default girl.
  return girl >= 1 ? girl : kDefaultGirl;
}

eng::Object* ProcessButtonBackgroundPart::Build_BackGround(std::string /*actionvalue*/) {
  // This call fills the Background slot that is read on the next line. Without a live lobby part,
  // the result is whatever the slot already held.
  if (GameManagerLobbyPart* game = LivePart<GameManagerLobbyPart>()) game->OpenBackGround();
  return PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).Background.get();
}

void GameManagerLobbyPart::OpenBackGround() {
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const int64_t chosen = game->Data_int[Int::selectBackGround];
  // A stored 0 means no background was chosen yet, and background 1 is shown instead.
  ChangeBackground(chosen == 0 ? 1 : static_cast<int32_t>(chosen));
}

void GameManagerLobbyPart::ChangeBackground(int32_t iSelect) {
  if (auto* part = LivePart<ProcessButtonBackgroundPart>()) part->ShowBackground(iSelect);
}

void ProcessButtonBackgroundPart::ShowBackground(int32_t iSelect) {
  ProcessButton& self = ControllerOf(*this);
  GameManager* game = LiveGameManager();
  if (game == nullptr) return;
  GameManagerLobbyPart& lists = PartOf<GameManagerLobbyPart>(*game);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  auto& popupRef = PartOf<ProcessButtonScreensPart>(self).Background;
  // The list state is reset together with the popup: iShowSelect counts the entries added so far,
  // and an iSelectCheck of -1 means the preview is not in the list.
  lists.ShowMap.clear();
  lists.iShowSelect = 0;
  lists.iSelectCheck = -1;
  // Kept for SelectBackground, which sends this id.
  previewed = iSelect;
  if (eng::Object* old = popupRef.get()) old->destroy();
  popupRef = core.GetPrefabs("BackGround/BackGroundPopUp");
  eng::Object* popup = popupRef.get();
  if (popup == nullptr) return;
  // The scale animation runs only if backgroundTween was set before this build. The flag is used
  // up here, so flipping through backgrounds does not replay it.
  if (!PartOf<GameManagerLobbyPart>(*game).backgroundTween) {
    if (auto* tween = popup->get<eng::ui::TweenScale>()) tween->set_enabled(false);
  }
  PartOf<GameManagerLobbyPart>(*game).backgroundTween = false;
  const playerinfo& player = Player(*game);
  const auto owned = OwnedBackgrounds(player);
  ui::SetLabelAt(popup, "ObjBackgroundTitle/BackgroundName", BackgroundName(iSelect));
  if (auto* texture = popup->find<eng::ui::Texture>("ObjBackground/BackgroundTexture")) {
    // The picture and the title follow the preview even if the player does not own that
    // background.
    texture->set_texture_name("LobbyBackground/" + std::string(GDM::Expirebackground(iSelect, B::fullfile)));
  }
  eng::Object* grid = popup->find("BackgroundListScrollView/Grid");
  side_screens::ClearGrid(grid);
  for (const auto& [id, expiry] : owned) {
    eng::Object* item = core.GetPrefabsBase("BackGround/BackgroundList_Item", grid, false);
    if (item == nullptr) break;
    if (auto* sprite = item->get<eng::ui::Sprite>())
      sprite->set_sprite_name(std::string(GDM::Expirebackground(id, B::icon)));
    ui::SetLabelAt(item, "BackgroundListName", BackgroundName(id));
    click.AddOnClickEvent(item, "ClickBackground", id);
    const bool chosen = id == iSelect;
    // Taken before the counter moves on, so it is the entry's own position. With 3, 7 and 9 owned
    // and 7 previewed, ShowMap holds 0 to 2, iSelectCheck is 1 and iShowSelect ends at 3.
    if (chosen) lists.iSelectCheck = lists.iShowSelect;
    ui::ShowAt(item, "Select", chosen);
    lists.ShowMap[lists.iShowSelect] = std::to_string(id);
    ++lists.iShowSelect;
  }
  const auto mine = owned.find(iSelect);
  // Expiry, effect and girl are filled in only for an owned background; for others these parts
  // stay as the prefab has them.
  if (mine != owned.end()) {
    // An empty expiry text means the background does not run out, and the whole BgBuffStat block
    // is hidden, the effect text under it included.
    const bool expires = !mine->second.empty();
    ui::ShowAt(popup, "ObjBackground/BgBuffStat", expires);
    if (expires) {
      const std::array<std::string, 2> args{BackgroundName(iSelect), mine->second};
      ui::SetLabelAt(popup, "ObjBackground/BgBuffStat/Date", Util::FormatText(ui::Text("GM_ENDTIMEDAY"), args));
    }
    const int32_t effect = net::Int32Or(GDM::Expirebackground(iSelect, B::Effect));
    ui::ShowAt(popup, "ObjBackground/BgBuffStat/BuffEffectText", effect >= 1);
    if (effect >= 1)
      ui::SetLabelAt(popup, "ObjBackground/BgBuffStat/BuffEffectText", GameManagerLobbyPart::GetSkillDesc(effect, 1));
    const int64_t main = player.Data_int[Int::maingirlindex];
    // Takes off the same base as PreviewGirl, so costume and girl refer to the same index. An
    // index outside 1 to INT32_MAX gets costume 0.
    const int64_t index = main > kSecondGirlBase ? main - kSecondGirlBase : main;
    const int32_t costume = index >= 1 && index <= INT32_MAX ? player.GetEquipCostume(static_cast<int32_t>(index)) : 0;
    if (auto* girl = popup->find<SetGirlTexture>("ObjBackground/Mycharacter"))
      girl->SetTexture(PreviewGirl(main), costume, true);
  }
  side_screens::Reposition(grid);
  click.AddOnClickEvent(popup->find("BtnSelect"), "SelectBackground");
  // Arrows appear only with two or more owned backgrounds, and they are wired only when shown.
  const bool arrows = lists.iShowSelect > 1;
  ui::ShowAt(popup, "BtnGotoLeft", arrows);
  ui::ShowAt(popup, "BtnGotoRight", arrows);
  if (arrows) {
    click.AddOnClickEvent(popup->find("BtnGotoLeft"), "BackgroundLeft");
    click.AddOnClickEvent(popup->find("BtnGotoRight"), "BackgroundRight");
  }
  eng::Object* close = popup->find("close");
  click.AddOnClickEvent(close, "CloseBackground");
  BackKeyManager::SetBackKeyAction(close);
}

// A tap on an entry only changes the preview; the saved choice is not touched.
void ProcessButtonBackgroundPart::ClickBackground(int32_t id) {
  if (GameManagerLobbyPart* game = LivePart<GameManagerLobbyPart>()) game->ChangeBackground(id);
}

void ProcessButtonBackgroundPart::SelectBackground() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::selectbackground, std::to_string(previewed), "", false);
}

void ProcessButtonBackgroundPart::Step(int32_t by) {
  GameManager* game = LiveGameManager();
  // With no entries there is nothing to step to, and the wrap below would set the position to -1.
  if (game == nullptr || PartOf<GameManagerLobbyPart>(*game).iShowSelect < 1) return;
  GameManagerLobbyPart& lists = PartOf<GameManagerLobbyPart>(*game);
  // A preview outside the list sits at -1: left reaches the last entry, right the first.
  int32_t position = lists.iSelectCheck + by;
  // The list wraps at both ends: with three entries, left from 0 gives -1 and so 2, and right from
  // 2 gives 3 and so 0.
  if (position < 0) position = lists.iShowSelect - 1;
  if (position >= lists.iShowSelect) position = 0;
  const auto it = lists.ShowMap.find(position);
  // The id is turned into a number before the call, which matters because the rebuild clears
  // ShowMap and with it the entry this iterator points to.
  if (it != lists.ShowMap.end())
    PartOf<GameManagerLobbyPart>(*game).ChangeBackground(net::Int32Or(it->second));
}

void ProcessButtonBackgroundPart::BackgroundLeft() { Step(-1); }
void ProcessButtonBackgroundPart::BackgroundRight() { Step(1); }

// Also wired to the back key through the close button. The switch to the lobby happens even if the
// popup is already gone.
void ProcessButtonBackgroundPart::CloseBackground() {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).Background.get()) popup->destroy();
  PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(UI::lobby);
}

// These names must stay equal to the texts ShowBackground hands to AddOnClickEvent, or the buttons
// lose their methods.
void ProcessButtonBackgroundPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonBackgroundPart::ClickBackground>("ClickBackground");
  t.add<&ProcessButtonBackgroundPart::SelectBackground>("SelectBackground");
  t.add<&ProcessButtonBackgroundPart::BackgroundLeft>("BackgroundLeft");
  t.add<&ProcessButtonBackgroundPart::BackgroundRight>("BackgroundRight");
  t.add<&ProcessButtonBackgroundPart::CloseBackground>("CloseBackground");
}
