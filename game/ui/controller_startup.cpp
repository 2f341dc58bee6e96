/*
 * Builds the main screens of the UI from templates at start-up and offers the helpers that create
 * templates and switch objects on and off. StartUpWiring creates the lobby, relation and property
 * roots hidden, then finds their children, stores them in members and attaches click handlers by
 * name. The template helpers check the path first, and return null when the path, the parent or
 * the content is missing. Delayed switching runs as routines on the controller and looks its
 * target up again after the wait, because objects may be destroyed meanwhile.
 */
#include <string>
#include <utility>

#include "engine/core/cover.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tween.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/util.h"
#include "game/client/web_links.h"
#include "game/client/widgets/girl_picture.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

// Indexed by eMainUI: StartUpWiring stores path i in MainUIObj[i] and later reads that array by
// enum value. Keep the order of the enum, and at least as many paths as MainUIObj has places.
constexpr std::string_view kMainUIPaths[] = {"mainUI/Lobby", "mainUI/Relation", "mainUI/Property"};
// The position of a name is its index in LobbymenuObj, so moving or inserting one shifts what
// readers of that array get. The array needs room for all 18.
constexpr std::string_view kLobbyMenuNames[] = {
    "EventBanner", "LobbyBottom", "LobbyPurchaseItemGrid", "LobbyNormalItemGrid", "LobbySpecialItemGrid",
    "LobbyPackageItemGrid", "BtnAlbum", "BtnBgm", "Mission", "TalkBalloon", "TalkBox", "Rank", "Chat", "Girl",
    "SuddenMission", "DailyMission", "ExitButton", "Background"};

// The screen buttons of the start-up wiring that switch screens: root, child path, state.
struct ScreenButton {
  ProcessButtonCorePart::eMainUI root;
  std::string_view path;
  ProcessButtonCorePart::UI_STATE state;
};
using UI = ProcessButtonCorePart::UI_STATE;
using Root = ProcessButtonCorePart::eMainUI;
// Paths are relative to the root in the same row. A new button that only changes the screen needs
// just a row here, since StartUpWiring binds them all to ChangeUIClick.
constexpr ScreenButton kScreenButtons[] = {
    {Root::property, "Close", UI::lobby},
    {Root::property, "ItemList", UI::item},
    {Root::property, "treasure", UI::item2},
    {Root::property, "memory", UI::memorypieces},
    {Root::property, "illustration", UI::illustration},
    {Root::property, "Title", UI::Title},
    {Root::relation, "Top/Close", UI::lobby},
    {Root::lobby, "LobbyMenu_worldmap", UI::WorldMap},
    {Root::lobby, "LobbyBottom/BtnGirlFriend", UI::memorypieces},
    {Root::lobby, "EventBanner/Hunting", UI::rankingevent},
    {Root::lobby, "BtnAlbum", UI::BackGround},
};

// Puts a template under parent and resets its position and scale, so whatever placement the
// template was saved with is dropped. Returns null, after logging the path, when the content lacks
// it.
eng::Object* Instantiate(std::string_view path, eng::Object& parent) {
  eng::Object* obj = ResourceLoader::InstantiatePrefab(path, parent);
  if (obj == nullptr) {
    eng::log_error("UI template \"{}\" is missing from the content", path);
    return nullptr;
  }
  obj->set_position({0, 0, 0});
  obj->set_scale({1, 1, 1});
  Util::ShaderReLink(*obj, false);
  return obj;
}

using ui::SetActive;

}  // namespace

// Hangs the template under the "base" child of the UI root, so the UIManager must exist before the
// first call.
eng::Object* ProcessButtonCorePart::GetPrefabs(std::string_view path) {
  if (!ui::IsContentKey(path, "UI template")) return nullptr;
  UIManager* root = UIManager::instance.get();
  eng::Object* base = root != nullptr ? root->object().find("base") : nullptr;
  if (base == nullptr) {
    eng::log_error("UI template \"{}\": no UI root with \"base\" to put it under", path);
    return nullptr;
  }
  return Instantiate(path, *base);
}

// Marks the new object as a popup with a blocking background, unlike the relation and property
// roots, which StartUpWiring marks with false.
eng::Object* ProcessButtonCorePart::GetPopupPrefabs(std::string_view path) {
  eng::Object* popup = GetPrefabs(path);
  if (popup != nullptr) eng::mark_popup(*popup, true);
  return popup;
}

// With gridItem set, "X" is loaded as "gridItems/X". The path is checked before the parent, so a
// bad path is turned down even when the parent is null too.
eng::Object* ProcessButtonCorePart::GetPrefabsBase(std::string_view path, eng::Object* parent, bool gridItem) {
  const std::string full = gridItem ? "gridItems/" + std::string(path) : std::string(path);
  if (!ui::IsContentKey(full, "UI template")) return nullptr;
  if (parent == nullptr) {
    eng::log_error("UI template \"{}\": no parent to put it under", full);
    return nullptr;
  }
  return Instantiate(full, *parent);
}

// This overload makes an object without a parent and, unlike the other one, keeps the position and
// scale stored in the template.
eng::Object* ProcessButtonCorePart::GetPrefabsBase(std::string_view path, bool gridItem) {
  const std::string full = gridItem ? "gridItems/" + std::string(path) : std::string(path);
  if (!ui::IsContentKey(full, "UI template")) return nullptr;
  // A root object: built under a scratch root, then moved out of it with its own transform.
  eng::Object& scratch = eng::world().create("[template]");
  eng::Object* obj = ResourceLoader::InstantiatePrefab(full, scratch);
  if (obj == nullptr) {
    eng::log_error("UI template \"{}\" is missing from the content", full);
  } else {
    // Must come before the scratch root is destroyed, or the new object would go with it as its
    // child.
    obj->set_parent(nullptr);
    Util::ShaderReLink(*obj, false);
  }
  // Reached on failure as well, so a missing template leaves no scratch object behind in the
  // world.
  scratch.destroy();
  return obj;
}

// Switches a direct section of the UI by name. "Main" is passed over on purpose, and without a
// UIManager nothing happens.
void ProcessButtonCorePart::UpdateUI(std::string_view name, bool flag) {
  UIManager* root = UIManager::instance.get();
  if (root == nullptr || name == "Main") return;
  // The stage builds the root's children; one it lacks is nothing to switch.
  SetActive(root->object().try_find(name), flag);
}

// Goes through the routine even with a wait of 0, so it shares the tween restart and back key
// handling of delayobjsetactive.
void ProcessButtonCorePart::objsetactive(eng::ui::ObjectRef obj, bool flag, bool clickSound, eng::ui::ObjectRef tween) {
  if (clickSound) SoundManager::Instance().Play(SoundType::Button12);
  AsBehaviour(ControllerOf(*this)).start_routine(delayobjsetactive(0, obj, flag, tween));
}

// The same switch after 0.02 seconds and without a sound. The first argument, the clicked object,
// is not used.
void ProcessButtonCorePart::objsetactiveclick(eng::ui::ObjectRef /*clicked*/, eng::ui::ObjectRef obj, bool flag,
                                              eng::ui::ObjectRef tween) {
  AsBehaviour(ControllerOf(*this)).start_routine(delayobjsetactive(0.02f, obj, flag, tween));
}

// The direct way: no routine, no tween and no change of the back key. A dead handle returns before
// the sound is played.
void ProcessButtonCorePart::SetActiveObject(eng::ui::ObjectRef obj, bool flag) {
  eng::Object* target = obj.get();
  if (target == nullptr) return;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  target->set_active(flag);
}

// Handles are resolved only after the wait, so an object destroyed in between is skipped without
// touching its memory.
eng::Routine ProcessButtonCorePart::delayobjsetactive(float time, eng::ui::ObjectRef obj, bool flag,
                                                      eng::ui::ObjectRef tween) {
  co_await eng::seconds(time);
  eng::Object* target = obj.get();
  if (target == nullptr) co_return;
  target->set_active(flag);
  if (eng::Object* tweenObj = tween.get()) {
    if (auto* t = tweenObj->get<eng::ui::Tween>()) {
      // Rewinding first makes the animation run in full each time; a tween that had already
      // reached its end would otherwise have nothing left to play.
      t->reset_to_beginning();
      t->play_forward();
    }
  }
  // The "MyInfo/OnOff" panel lies inside the pvpTotal screen. While it is shown the back key
  // presses the panel's own Close, and once it is hidden the key goes back to the Close of the
  // whole screen.
  eng::Object* pvpTotal = menuTapObj[static_cast<size_t>(eMenuTap::pvpTotal)].get();
  if (pvpTotal != nullptr && pvpTotal->try_find("MyInfo/OnOff") == target) {
    BackKeyManager::SetBackKeyAction(flag ? target->try_find("Close") : pvpTotal->try_find("Close"));
  }
}

// Does nothing if the object is already gone when the wait ends.
eng::Routine ProcessButtonCorePart::delayDestroy(eng::ui::ObjectRef obj, float time) {
  co_await eng::seconds(time);
  if (eng::Object* target = obj.get()) target->destroy();
}

void ProcessButtonCorePart::webLinkURL(std::string linkURL) { weblinks::Open(GamePlatform::device, linkURL); }

void ProcessButtonCorePart::OnMain(bool /*flag*/) {}

// Creates the roots first, because every later step searches inside them, and gives up on the rest
// if the lobby is missing. It instantiates templates without looking for earlier ones, so a second
// run would build a second set.
void ProcessButtonCorePart::StartUpWiring() {
  ProcessButton& self = ControllerOf(*this);
  // The lobby's "Girl/Girl" carries the girl picture behaviour, which its template adds by name.
  eng::ui::handlers<SetGirlTexture>();
  for (size_t i = 0; i < MainUIObj.size(); ++i) MainUIObj[i] = GetPrefabs(kMainUIPaths[i]);
  // Hidden as soon as they are built; showing one is left to the later change of screen.
  for (auto& root : MainUIObj) SetActive(root.get(), false);
  // The relation and property roots open over the lobby's bottom bar, which stays usable
  // under them: popups without a blocking background.
  for (eMainUI over : {eMainUI::relation, eMainUI::property}) {
    if (eng::Object* root = MainUIObj[static_cast<size_t>(over)].get()) eng::mark_popup(*root, false);
  }
  eng::Object* lobby = MainUIObj[static_cast<size_t>(eMainUI::lobby)].get();
  if (lobby == nullptr) {
    eng::log_error("ProcessButton: no lobby root; the start-up wiring stops");
    return;
  }

  for (size_t i = 0; i < std::size(kLobbyMenuNames); ++i) LobbymenuObj[i] = lobby->find(kLobbyMenuNames[i]);

  for (const ScreenButton& b : kScreenButtons) {
    // A relation or property root that failed to load only loses its own buttons; the lobby was
    // checked above.
    eng::Object* root = MainUIObj[static_cast<size_t>(b.root)].get();
    if (root != nullptr) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(root->find(b.path), "ChangeUIClick", b.state);
  }

  Menu_Girlinfo = GetPrefabsBase("LobbyMenu/LobbyNormalItem_Item", lobby->find("LobbyNormalItemGrid"), false);

  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("LobbyBottom/BtnLobby"), "BT_Lobby");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("LobbyBottom/BtnDate"), "BT_relation");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("LobbyBottom/BtnItem"), "BT_item");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("LobbyBottom/BtnBattle"), "BT_upgrade");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("LobbyBottom/BtnExchange"), "ChangeUI", UI_STATE::diapackage, std::string());

  // Kept as a member because its buttons are bound further down, and that block is skipped if the
  // template did not load.
  LobbyPower = GetPrefabsBase("LobbyMenu/MyPower_lobby", lobby, false);
  LobbyrankingeventBanner = lobby->find("EventBanner");
  // Created once here and kept hidden.
  PartOf<ProcessButtonScreensPart>(self).supplyobj = GetPrefabs("Supply/Supply");
  SetActive(PartOf<ProcessButtonScreensPart>(self).supplyobj.get(), false);

  LobbySpecialPricePackage = lobby->find("SpecialPrice");
  LobbyVipBounsTime = lobby->find("VIPSpecialPrice");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(LobbyVipBounsTime.get(), "OpenVipBounsRewardInfo");

  SetActive(lobby->find("BtnBgm"), false);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("BtnGuild"), "BT_rebirth", std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("Chat/button"), "OpenChat", int32_t{0});
  if (eng::Object* power = LobbyPower.get()) {
    // Two buttons share one handler: the outer sprite passes true and the one inside "OnOff"
    // passes false.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(power->find("Sprite"), "OpenMyPower", true);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(power->find("OnOff/Sprite"), "OpenMyPower", false);
  }

  // Gives every reaction below max an entry set to false. The loop counts from 0, so the enum
  // values must stay without gaps.
  for (int32_t kind = 0; kind < static_cast<int32_t>(ReactionType::max); ++kind) {
    showReactionDic[static_cast<ReactionType>(kind)] = false;
  }
}

// Searches the name table by number; a state without an entry gives an empty view, which callers
// should expect.
std::string_view ProcessButtonCorePart::UIStateNameOf(UI_STATE state) {
  for (const UIStateName& entry : kUIStateNames) {
    if (entry.value == static_cast<int32_t>(state)) return entry.name;
  }
  return {};
}
