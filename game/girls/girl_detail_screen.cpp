// The girl detail screen: profile, pictures, reaction, voice, link, template skills and the
// arrows between a girl's type variants.
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/girls/game_manager_girl_list_part.h"
#include "game/girls/girl_screen_kit.h"
#include "game/girls/girls_state.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using girl_screens::ClearClicks;
using girl_screens::ClearGrid;
using girl_screens::Reposition;

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using K = GDM::girlskilltemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Int = playerinfo::ST_characterdata_int;
using combat_text::IntOr;
using owned_girls::Text;

// White leaves a texture untinted, so setting it removes whatever colour a tween or an earlier
// girl left behind.
constexpr eng::ui::Color kNormal{1, 1, 1, 1};
constexpr float kSilhouetteGrey = 0.19f;
// The first-time reveal plays this long before the picture takes touches again.
constexpr float kRevealSeconds = 3.0f;

// Slot of a girl type in [rich, manner, sexy]; -1 for any other type.
int TypeSlot(std::string_view type) {
  // The slot order is not the order of the type numbers: type "3" lands in slot 1 and type "1" in
  // slot 2. The arrows step through slots, so changing this mapping changes what Left and Right
  // reach.
  if (type == "2") return 0;
  if (type == "3") return 1;
  if (type == "1") return 2;
  return -1;
}

// The girl's character of the album's collection text: '1' collected.
bool Collected(const playerinfo* player, int32_t id) {
  // The id indexes the text directly, so position 0 is never read. With the album "0101", girls 1
  // and 3 are collected and girl 4 is not, because her position lies past the end.
  if (player == nullptr || id < 1) return false;
  const std::string& album = player->Data_string[Str::facegrambinary];
  return static_cast<size_t>(id) < album.size() && album[static_cast<size_t>(id)] == '1';
}

// Null while no detail screen is loaded. `LoaddataGirlDetail` creates one on demand; the other
// methods return early instead.
eng::Object* Detail(ProcessButton& ui) { return PartOf<ProcessButtonScreensPart>(ui).girldetail.get(); }

// Accepts a null root, so callers can chain it from `Detail` and need only one check on the
// result.
template <class T>
T* On(eng::Object* root, std::string_view path) {
  return root != nullptr ? root->find<T>(path) : nullptr;
}


// The silhouette's colour tween aims at grey `level` (1: full colour).
void AimSilhouette(eng::Object* screen, float level) {
  if (auto* tween = On<eng::ui::TweenColor>(screen, "Girl_No")) tween->set_to({level, level, level, 1});
}

void SetTextureAt(eng::Object* root, std::string_view path, std::string name) {
  if (auto* texture = On<eng::ui::Texture>(root, path)) texture->set_texture_name(std::move(name));
}

// The album tutorial's step on this screen: the guide mission at its second count, on the
// tutorial's girl.
bool TutorialTouch(int32_t id, int32_t tutorialGirl) {
  // Without a player it answers false, so the tutorial steps are skipped. Count 1 follows the
  // count 0 that `LoaddataGirlDetail` handles at its end.
  const playerinfo* player = Player();
  return player != nullptr && player->Data_int[Int::guidemission_curid] == 10 &&
         player->Data_int[Int::guidemission_curcount] == 1 && id == tutorialGirl;
}

// Shows `path` of the screen after `seconds`, on the controller's routines.
void ShowLater(ProcessButton& ui, eng::Object* screen, std::string_view path, float seconds) {
  // The routine gets an `ObjectRef` instead of the raw pointer, because a close handler can
  // destroy the screen before the delay has run out.
  eng::Object* target = screen != nullptr ? screen->try_find(path) : nullptr;
  if (target == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  AsBehaviour(ui).start_routine(core.delayobjsetactive(seconds, eng::ui::ObjectRef(target), true, {}));
}

// Fifteen significant digits hide binary rounding noise and drop trailing zeros: 15 * 0.01 prints
// as "0.15" and 5.0 as "5". The longest result, with sign, point and exponent, fits well within 32
// characters.
std::string GeneralNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

// Finds the girl's type variants by scanning the template table, indexed by `TypeSlot`, with 0 for
// a slot that has none. Ownership is not checked here; callers test it themselves. A type outside
// the three slots gives all zeros, which later means no arrows.
std::array<int32_t, 3> ProcessButtonGirlDetailPart::LoadtargethaveGirl(std::string girlID, std::string girltype,
                                                                       std::string mainGirlID) {
  std::array<int32_t, 3> variants{};
  const int own = TypeSlot(girltype);
  if (own < 0) return variants;
  variants[static_cast<size_t>(own)] = IntOr(girlID, 0);
  // A main girl carries "0" as her own main id, so her variants are the rows that point at her.
  // For a variant, the family is the main girl's row plus the rows that share that main id. With
  // main girl 5 and variants 8 and 9, starting from 8 finds 5 and 9.
  const bool isMain = mainGirlID == "0";
  for (int32_t row = 1; row < GDM::somegirlTemplate.Rows(); ++row) {
    const std::string_view id = GDM::somegirlTemplate(row, G::ID);
    // The first empty id ends the table; rows behind such a gap are not seen.
    if (id.empty()) break;
    const std::string_view main = GDM::somegirlTemplate(row, G::mainGirlID);
    const bool related = isMain ? main == girlID : (id == mainGirlID || main == mainGirlID);
    if (!related) continue;
    const int slot = TypeSlot(GDM::somegirlTemplate(row, G::type));
    // The girl's own row is skipped, as her slot is already filled. If two relatives share a type,
    // the later row wins.
    if (slot >= 0 && id != girlID) variants[static_cast<size_t>(slot)] = IntOr(id, 0);
  }
  return variants;
}

// Takes the nearest filled slot on each side of the girl's own and does not wrap around. With
// variants {5, 0, 9} and girl 9 in slot 2, left passes the empty slot 1 and gives 5, while right
// stays 0 and its arrow is hidden.
ProcessButtonGirlDetailPart::Neighbours ProcessButtonGirlDetailPart::LoadtargetGirl(int32_t girlID) {
  const std::string id = std::to_string(girlID);
  const std::string_view type = GDM::somegirlTemplate(girlID, G::type);
  const auto variants = LoadtargethaveGirl(id, std::string(type), std::string(GDM::somegirlTemplate(girlID, G::mainGirlID)));
  const int own = TypeSlot(type);
  Neighbours n;
  if (own < 0) return n;
  for (int slot = own - 1; slot >= 0 && n.left == 0; --slot) n.left = variants[static_cast<size_t>(slot)];
  for (int slot = own + 1; slot < 3 && n.right == 0; ++slot) n.right = variants[static_cast<size_t>(slot)];
  return n;
}

// Entry point for both opening the screen and stepping with its arrows; `direction` tells the two
// apart. It settles which girl to show, switches the UI state and then lets `LoaddataGirlDetail`
// fill the screen.
void ProcessButtonGirlsPart::ClickGirlDetail(int32_t girlId, int32_t costumeId, ProcessButtonCorePart::UI_STATE back,
                                             std::string direction, std::string actionValue) {
  (void)costumeId;
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // Coming from one of these package screens, the purchase popups that still exist are destroyed
  // first; entries whose object is already gone are skipped.
  if (back == UI::RealPantiPackage || back == UI::PurePantiPackage || back == UI::TPantiPackage ||
      back == UI::SilverPantiPackage || back == UI::CopperPantiPackage) {
    if (auto& popups = PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray) {
      for (auto& popup : *popups) {
        if (eng::Object* obj = popup.get()) obj->destroy();
      }
    }
  }
  const bool arrow = direction == "Left" || direction == "Right";
  int32_t shown = girlId;
  const playerinfo* player = Player();
  // From the album, a girl the player lacks is replaced by the first owned variant in slot order:
  // rich, manner, sexy. If none is owned, the requested girl stays. Arrow steps skip this,
  // otherwise an arrow to a missing variant would jump back to an owned one.
  if (back == UI::facegram && !arrow) {
    if (player != nullptr && !player->HaveGirl(girlId)) {
      const auto variants = ProcessButtonGirlDetailPart::LoadtargethaveGirl(
          std::to_string(girlId), std::string(GDM::somegirlTemplate(girlId, G::type)),
          std::string(GDM::somegirlTemplate(girlId, G::mainGirlID)));
      for (const int32_t variant : variants) {
        if (variant != 0 && player->HaveGirl(variant)) {
          shown = variant;
          break;
        }
      }
    }
  } else if (arrow) {
    // The load after an arrow step puts the cover back over the reaction picture, so the flag must
    // say closed or the next tap would play the closing animation.
    GirlReactionCoverOpened = false;
  }
  // `actionValue` is needed by both calls, so only the last one may move from it.
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::girldetail, actionValue);
  PartOf<ProcessButtonGirlDetailPart>(ui).LoaddataGirlDetail(shown, 0, back, std::move(actionValue));
}

// Fills the detail screen for one girl, creating it if needed. An existing screen is reused, so
// anything that depends on the girl, including click handlers, has to be set again here.
// `returnui` decides what the close button does and is handed on through the arrows. Nothing is
// filled in when the screen, the player or the controller is missing.
void ProcessButtonGirlDetailPart::LoaddataGirlDetail(int32_t id, int32_t /*costumeID*/, UI_STATE returnui,
                                                     std::string actionValue) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  if (Detail(ui) == nullptr) screens.girldetail = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("GirlInfomation/GirlDetail");
  eng::Object* screen = Detail(ui);
  playerinfo* player = Player();
  GameManagerGirlListPart* game = LivePart<GameManagerGirlListPart>();
  if (screen == nullptr || player == nullptr || game == nullptr) return;
  const std::string key = std::to_string(id);
  // `own` comes from the album text, not from the current inventory; `HaveGirl` is asked
  // separately further down for "Sprite".
  const bool own = Collected(player, id);

  // The link opens through the allow-listed browser hand-off only.
  ui::ShowAt(screen, "BtnWeb/Cover", !own);
  const std::string link(GDM::somegirlTemplate(id, G::linkURL));
  eng::Object* web = screen->find("BtnWeb");
  if (link.empty()) {
    ui::SetActive(web, false);
  } else {
    if (own) ui::SetActive(web, true);
    click.AddOnClickEvent(web, "webLinkURL", link);
  }

  // The area number is appended to a fixed "0": area "3" gives "PlaceTexture/place_03".
  const std::string area(GDM::somegirlTemplate(id, G::spawnarea));
  SetTextureAt(screen, "Place", "PlaceTexture/place_0" + area);
  SetTextureAt(screen, "Texture", "PlaceTexture/B_Place_0" + area);

  const Neighbours arrows = LoadtargetGirl(id);
  for (const auto& [path, target] : {std::pair{"Left", arrows.left}, std::pair{"Right", arrows.right}}) {
    eng::Object* arrow = screen->find(path);
    // Clearing comes first because the screen may still hold the previous girl's arrow target. The
    // path "Left" or "Right" doubles as the `direction` argument by which `ClickGirlDetail`
    // recognises an arrow step.
    ClearClicks(arrow);
    ui::SetActive(arrow, target != 0);
    if (target != 0) click.AddOnClickEvent(arrow, "ClickGirlDetail", target, int32_t{0}, returnui, std::string(path));
  }

  const std::string_view type = GDM::somegirlTemplate(id, G::type);
  static constexpr struct {
    std::string_view type;
    const char* icon;
    const char* text;
  } kTypes[] = {{"1", "IconGanzi", "PB_TEXT_GIRLTYPESEXY"},
                {"2", "IconWealthy", "PB_TEXT_GIRLTYPERICH"},
                {"3", "IconSense", "PB_TEXT_GIRLTYPEMANNER"},
                {"0", nullptr, "PB_TEXT_GIRLTYPEANCIENT"}};
  for (const auto& t : kTypes) {
    if (t.type != type) continue;
    if (t.icon != nullptr) ui::SetSpriteAt(screen, "Type/IconType", t.icon);
    ui::SetLabelAt(screen, "Type/TypeText", Text(t.text));
  }

  // A "checkdone" entry means its reveal has finished, and a single one empties the whole map. The
  // loop must break right after `clear`, which invalidates its iterators. This runs before the
  // lookup of the current girl below, so a finished reveal cannot play again.
  auto& reveal = game->CheckNewGirlFirsttime;
  for (const auto& [girl, state] : reveal) {
    if (state == "checkdone") {
      reveal.clear();
      break;
    }
  }

  for (const char* path : {"Girl_full", "Girl_No"}) {
    if (auto* picture = On<SetGirlTexture>(screen, path)) picture->SetTexture(id, 0, true);
  }
  ui::SetLabelAt(screen, "Girl/name", UtilHelpers::GetGirlName(key));
  ui::SetSpriteAt(screen, "Girl/Star", "Star" + std::string(GDM::somegirlTemplate(id, G::grade)));
  ui::SetLabelAt(screen, "Info", Text(GDM::somegirlTemplate(id, G::desc)));
  ui::SetLabelAt(screen, "TalkBox/Content", Text(GDM::somegirlTemplate(id, G::InfoMent)));
  // Each value is parsed as a 32-bit number but held in 64 bits, so the total of the three cannot
  // overflow.
  const int64_t rich = IntOr(GDM::somegirlTemplate(id, G::rich), 0);
  const int64_t manner = IntOr(GDM::somegirlTemplate(id, G::manner), 0);
  const int64_t sexy = IntOr(GDM::somegirlTemplate(id, G::sexy), 0);
  ui::SetLabelAt(screen, "State/State1/BonusStat1", "+" + std::to_string(rich));
  ui::SetLabelAt(screen, "State/State2/BonusStat1", "+" + std::to_string(manner));
  ui::SetLabelAt(screen, "State/State3/BonusStat1", "+" + std::to_string(sexy));
  ui::SetLabelAt(screen, "State/Total/TotalValue", "+" + std::to_string(rich + manner + sexy));
  ui::ShowAt(screen, "Sprite", false);

  // The last character of the base picture's name is swapped for "2" and "3". For girl 12 with
  // "body1", the layers are "Girl_12/body2" and "Girl_12/body3". A layer without a texture gets an
  // empty name, and both start hidden until `ClickGirlPicture` shows them.
  std::string stem(GDM::somegirlTemplate(id, G::full_src));
  if (!stem.empty()) stem.pop_back();
  for (const auto& [path, suffix] : {std::pair{"Girl_full/01", "2"}, std::pair{"Girl_full/02", "3"}}) {
    const std::string name = "Girl_" + key + "/" + stem + suffix;
    const AssetRef asset = ResourceLoader::Load_Character(name);
    SetTextureAt(screen, path, asset != nullptr && asset->texture() != nullptr ? name : std::string());
    ui::ShowAt(screen, path, false);
  }

  // The cover is shown and the three tweens are stopped, so an animation started for the previous
  // girl does not run on over the new one.
  ui::ShowAt(screen, "ReAction/BtnCover", true);
  for (eng::ui::Tween* tween : {static_cast<eng::ui::Tween*>(On<eng::ui::TweenAlpha>(screen, "ReAction/BtnCover")),
                                static_cast<eng::ui::Tween*>(On<eng::ui::TweenPosition>(screen, "ReAction/Picture")),
                                static_cast<eng::ui::Tween*>(On<eng::ui::TweenScale>(screen, "ReAction/Picture"))}) {
    if (tween != nullptr) tween->set_enabled(false);
  }
  // The reaction picture is tried in two places. If girl 12 shares the texture of girl 7,
  // "Reaction/reaction2_7" comes first, then "Girl_12/reaction2_12" under her own id. When neither
  // loads, the name is cleared so the previous girl's picture does not remain.
  const std::string same = CommonFunction::GetSameTextureGirlID(id);
  const std::string pictureId = same != "0" && !same.empty() ? same : key;
  std::string reaction = "Reaction/reaction2_" + pictureId;
  const AssetRef reactionAsset = ResourceLoader::Load_Texture(reaction);
  if (reactionAsset == nullptr || reactionAsset->texture() == nullptr) {
    reaction = "Girl_" + key + "/reaction2_" + key;
    const AssetRef fallback = ResourceLoader::Load_Character(reaction);
    if (fallback == nullptr || fallback->texture() == nullptr) reaction.clear();
  }
  if (auto* texture = On<eng::ui::Texture>(screen, "ReAction/Picture")) {
    texture->set_texture_name(reaction);
    texture->set_color(kNormal);
  }
  eng::Object* full = screen->find("Girl_full");
  eng::Object* silhouette = screen->find("Girl_No");
  eng::Object* reactionButton = screen->find("ReAction");
  ClearClicks(silhouette);
  click.AddOnClickEvent(silhouette, "ShowGirlDetailLocked");

  // With "2" or "3" a girl also counts as collected when one of her variants is; with other values
  // only her own album entry matters.
  const std::string_view isOpen = GDM::somegirlTemplate(id, G::isOpen);
  const bool sharedAlbum = isOpen == "2" || isOpen == "3";
  const auto whiten = [&] {
    if (auto* texture = full != nullptr ? full->get<eng::ui::Texture>() : nullptr) texture->set_color(kNormal);
  };
  ClearClicks(full);
  ClearClicks(reactionButton);
  if (!own && !sharedAlbum) {
    // The store shows the full picture of a girl who is not collected yet and lets it be tapped,
    // while elsewhere she appears as a silhouette. In both cases the reaction button only opens
    // the locked message.
    if (returnui == UI::vipstore) {
      ui::SetActive(full, true);
      whiten();
      click.AddOnClickEvent(full, "ClickGirlPicture", id);
    } else {
      ui::SetActive(full, false);
      ui::SetActive(silhouette, true);
      AimSilhouette(screen, kSilhouetteGrey);
    }
    click.AddOnClickEvent(reactionButton, "ShowGirlDetailLocked");
  } else {
    // Her own entry is enough; the table scan runs only when she lacks it. If girl 8 is missing
    // but her variant 5 is collected, girl 8 is shown in full.
    bool counts = own;
    if (!counts) {
      const auto variants = LoadtargethaveGirl(key, std::string(type), std::string(GDM::somegirlTemplate(id, G::mainGirlID)));
      for (const int32_t variant : variants) counts = counts || (variant != 0 && Collected(player, variant));
    }
    if (!counts) {
      ui::SetActive(full, false);
      ui::SetActive(silhouette, true);
      AimSilhouette(screen, kSilhouetteGrey);
      click.AddOnClickEvent(reactionButton, "ShowGirlDetailLocked");
    } else {
      ui::SetActive(silhouette, false);
      ui::SetActive(full, true);
      // Hover and pressed take the normal colour, so touching the picture or the reaction button
      // does not tint it.
      for (eng::Object* obj : {full, reactionButton}) {
        if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) {
          auto colors = button->colors();
          colors.hover = colors.pressed = colors.normal;
          button->set_colors(colors);
        }
      }
      click.AddOnClickEvent(full, "ClickGirlPicture", id);
      click.AddOnClickEvent(reactionButton, "ClickGirlReaction", id);
      // The reveal needs a positive `getmemoryfirsttime` and a state that this screen has not
      // handled yet. A "detailonly" entry therefore shows the plain picture.
      const auto entry = reveal.find(key);
      const bool revealing = game->getmemoryfirsttime > 0 && entry != reveal.end() &&
                             (entry->second == "new" || entry->second == "listonly");
      if (revealing) {
        // The states record which screens have shown the reveal: "new" becomes "detailonly" here,
        // while "listonly" becomes "checkdone" and leads to the map being cleared on the next
        // load.
        entry->second = entry->second == "new" ? "detailonly" : "checkdone";
        // The immediate click added above has to go first, otherwise a tap could switch the
        // picture layers while the reveal is still playing. The delayed click then takes its
        // place.
        ClearClicks(full);
        AimSilhouette(screen, 1.0f);
        if (auto* tween = On<eng::ui::TweenColor>(screen, "Girl_No")) tween->play_forward();
        click.AddOnClickEventDelay(full, "ClickGirlPicture", kRevealSeconds, id);
      } else {
        whiten();
      }
    }
  }

  ui::ShowAt(screen, "Sprite", player->HaveGirl(id));
  const std::string_view girlClass = GDM::somegirlTemplate(id, G::girlClass);
  eng::Object* badge = screen->find("Grade");
  // Class "0" hides the badge. Classes 1 to 6 index the table from 0, so "5" gives "GradeSS"; any
  // other value gets an empty sprite name instead of reading outside the array.
  ui::SetActive(badge, girlClass != "0");
  if (girlClass != "0") {
    static constexpr const char* kBadges[] = {"GradeC", "GradeB", "GradeA", "GradeS", "GradeSS", "GradeT2"};
    const int32_t c = IntOr(girlClass, 0);
    ui::SetSpriteAt(screen, "Grade", c >= 1 && c <= 6 ? kBadges[c - 1] : "");
  }

  // The voice is found by offset, so girl 12 plays `GirlVoice_Start` + 12, and the id limits keep
  // the cast within that block. The voice is also stored in the shared girls' state.
  if (GDM::somegirlTemplate(id, G::GirlVoice) == "1" && id >= 1 && id <= 999) {
    const auto voice = static_cast<SoundType>(static_cast<int32_t>(SoundType::GirlVoice_Start) + id);
    SoundManager::Instance().Play(voice);
    GirlsStateOf(ui).playingFaceGramGirlVoice = voice;
  }

  eng::Object* close = screen->find("Close");
  ClearClicks(close);
  auto& others = screens;
  // These two screens are only hidden, not destroyed, so each needs its own close handler to show
  // it again. Any other origin goes through "CloseGirlDetail" with `returnui`.
  if (returnui == UI::SpecialGirlEvent) {
    ui::SetActive(others.SpecialGirlEventObj.get(), false);
    click.AddOnClickEvent(close, "CloseGirlDetailPopUpSpecialGirlEvent");
  } else if (returnui == UI::vipstore) {
    ui::SetActive(others.vipstoreobj.get(), false);
    click.AddOnClickEvent(close, "CloseGirlDetailPopUpGacha");
  } else {
    click.AddOnClickEvent(close, "CloseGirlDetail", eng::ui::ObjectRef(close), returnui, actionValue);
  }
  BackKeyManager::SetBackKeyAction(close);
  eng::Object* info = screen->find("TalkBox/InfoButtton");
  eng::Object* onOff = screen->find("TalkBox/InfoButtton/OnOff");
  click.AddOnClickEvent(info, "objsetactiveclick", eng::ui::ObjectRef(info), eng::ui::ObjectRef(onOff), true);
  click.AddOnClickEvent(screen->find("TalkBox/InfoButtton/OnOff/Close"), "objsetactive", eng::ui::ObjectRef(onOff), false);

  // The tabs are marked before the first one is opened, and each tab's click carries this girl's
  // id, so it has to be wired again on every load.
  updategirldetailstateskilltabonoff(id);
  for (int32_t tab = 1; tab <= 3; ++tab) {
    click.AddOnClickEvent(screen->find("SkillTab/SkillTab" + std::to_string(tab)), "changegirldetailstatetab", tab, id);
  }
  ui::ShowAt(screen, "ReAction/tutorialeffect", false);
  ui::ShowAt(screen, "tutorialeffect", false);
  changegirldetailstatetab(1, id);

  // This is the mission's first count, on the tutorial's girl: the hint moves from the album item
  // to the reaction button and the step is reported. The taps that follow are handled through
  // `TutorialTouch`, which expects count 1.
  if (player->Data_int[Int::guidemission_curid] == 10 && player->Data_int[Int::guidemission_curcount] == 0 &&
      id == selectedTutorialFaceGramGirl) {
    ui::ShowAt(screen, "ReAction/tutorialeffect", true);
    if (!game->tempFacegramItem.empty()) {
      if (eng::Object* item = eng::world().find_global(game->tempFacegramItem)) ui::TryShowAt(item, "tutorialeffect", false);
    }
    PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::tutorialClear, "228", "", false);
  }
}

// Stands in for the picture and reaction handlers while a girl is locked, and changes nothing on
// the screen itself.
void ProcessButtonGirlDetailPart::ShowGirlDetailLocked() {
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_ILLUST_TITLE", "PB_TEXT_ILLUST_FAIL_DESC",
                                                             "main");
}

// Each tap flips the two picture layers. From the loaded state the first tap shows and fades in
// both, and the second hides them without a sound.
void ProcessButtonGirlDetailPart::ClickGirlPicture(int32_t id) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = Detail(ui);
  if (screen == nullptr) return;
  ui::ShowAt(screen, "tutorialeffect", false);
  // The hint was just hidden by this tap. On the tutorial's first tap it comes back after half a
  // second, and the flag keeps that from happening again.
  if (TutorialTouch(id, selectedTutorialFaceGramGirl) && !OneMoreEffectPicture) {
    ShowLater(ui, screen, "tutorialeffect", 0.5f);
    OneMoreEffectPicture = true;
  }
  bool bothShown = true;
  for (const char* path : {"Girl_full/01", "Girl_full/02"}) {
    eng::Object* picture = screen->find(path);
    if (picture == nullptr) return;
    const bool appear = !picture->active_self();
    // The fade is enabled only for a layer that appears, so a hidden one does not keep an active
    // tween.
    if (auto* fade = picture->get<eng::ui::TweenAlpha>()) fade->set_enabled(appear);
    picture->set_active(appear);
    if (auto* texture = picture->get<eng::ui::Texture>()) texture->set_color(kNormal);
    bothShown = bothShown && appear;
  }
  // Only when both layers have just appeared do the fades and the sound follow; hiding them ends
  // here.
  if (!bothShown) return;
  for (const char* path : {"Girl_full/01", "Girl_full/02"}) {
    if (auto* fade = On<eng::ui::TweenAlpha>(screen, path)) {
      // The earlier showing left the fades at their end, so without the reset they would have
      // nothing left to play.
      fade->reset_to_beginning();
      fade->play_forward();
    }
  }
  SoundManager::Instance().Play(SoundType::ChothBreak01);
}

// Opens or closes the reaction picture, depending on a flag in the girls' state that
// `ClickGirlDetail` also resets on arrow steps. Opening plays the cover, slide and scale forward;
// closing reverses slide and scale, while the cover just returns to its start.
void ProcessButtonGirlDetailPart::ClickGirlReaction(int32_t id) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* screen = Detail(ui);
  if (screen == nullptr) return;
  ui::ShowAt(screen, "ReAction/tutorialeffect", false);
  auto* cover = On<eng::ui::TweenAlpha>(screen, "ReAction/BtnCover");
  auto* slide = On<eng::ui::TweenPosition>(screen, "ReAction/Picture");
  auto* scale = On<eng::ui::TweenScale>(screen, "ReAction/Picture");
  // Leaving before the flag is flipped keeps it in step with the picture: a tap that animates
  // nothing must not count as opened.
  if (cover == nullptr || slide == nullptr || scale == nullptr) return;
  for (eng::ui::Tween* t : {static_cast<eng::ui::Tween*>(cover), static_cast<eng::ui::Tween*>(slide),
                            static_cast<eng::ui::Tween*>(scale)}) {
    // All three are stopped before any is restarted, so a quick second tap does not leave an
    // earlier run going.
    t->set_enabled(false);
  }
  bool& opened = GirlsStateOf(ui).GirlReactionCoverOpened;
  cover->reset_to_beginning();
  if (opened) {
    slide->play_reverse();
    scale->play_reverse();
  } else {
    cover->play_forward();
    slide->play_forward();
    scale->play_forward();
  }
  opened = !opened;
  if (!TutorialTouch(id, selectedTutorialFaceGramGirl)) return;
  // The tutorial asks for two taps here. The first brings the reaction hint back after half a
  // second, the second moves on by showing the hint for the main picture, and later taps change
  // nothing.
  if (!OneMoreEffectReaction) {
    ShowLater(ui, screen, "ReAction/tutorialeffect", 0.5f);
    OneMoreEffectReaction = true;
  } else if (!girlTutorialeffectOpen) {
    ui::ShowAt(screen, "tutorialeffect", true);
    girlTutorialeffectOpen = true;
  }
}

// Shows a skill tab only if the girl has at least one skill of its type. Both this and
// `changegirldetailstatetab` read 30 columns counted from `skill1`, so those columns must stay
// consecutive in the enum and the two loops must agree.
void ProcessButtonGirlDetailPart::updategirldetailstateskilltabonoff(int32_t girlID) {
  eng::Object* screen = Detail(ControllerOf(*this));
  if (screen == nullptr) return;
  std::array<bool, 3> marked{};
  for (int32_t n = 0; n < 30; ++n) {
    const std::string_view skill = GDM::somegirlTemplate(girlID, static_cast<G>(static_cast<int32_t>(G::skill1) + n));
    if (skill.empty() || skill == "0") continue;
    // Tabs count from 1 and the array from 0, so type 3 marks index 2. A type outside 1 to 3 has
    // no tab and is ignored.
    const int32_t tab = IntOr(GDM::girlskilltemplate(IntOr(skill, 0), K::skilltype), 0);
    if (tab >= 1 && tab <= 3) marked[static_cast<size_t>(tab - 1)] = true;
  }
  for (int32_t tab = 1; tab <= 3; ++tab) {
    ui::ShowAt(screen, "SkillTab/SkillTab" + std::to_string(tab), marked[static_cast<size_t>(tab - 1)]);
  }
}

// Builds the value text of a skill at its starting level, or an empty string for add types other
// than "1" and "2", in which case the caller leaves the label alone.
std::string ProcessButtonGirlDetailPart::GirlDetailSkillValue(int32_t skillId) {
  const std::string_view addtype = GDM::girlskilltemplate(skillId, K::addtype);
  if (addtype != "1" && addtype != "2") return {};
  // A passive skill starts at level 0 and others at level 1, the same levels the list shows beside
  // the name. With a base of 10, a step of 5 and add type "1", an active skill gives (10 + 1 * 5)
  // * 0.01 = "0.15" and a passive one "0.1".
  const double level = GDM::girlskilltemplate(skillId, K::ispassive) == "1" ? 0 : 1;
  double value = combat_text::ParseDouble(GDM::girlskilltemplate(skillId, K::upgradevalue)).value_or(0) +
                 level * combat_text::ParseDouble(GDM::girlskilltemplate(skillId, K::upgradeaddvalue)).value_or(0);
  if (addtype == "1") value *= 0.01;
  std::string text = Text(GDM::girlskilltemplate(skillId, K::desc_key));
  // Skill 35 shows its description alone, without the number in front.
  if (skillId != 35) text = GeneralNumber(value) + text;
  if (addtype == "2" && GDM::girlskilltemplate(skillId, K::conditiontype) == "65") {
    const std::string condition(GDM::girlskilltemplate(skillId, K::conditionvalue));
    // The search resumes behind the inserted text, so an 'X' inside the condition value is not
    // replaced again and the loop ends. With the value "3", "X of X" becomes "3 of 3".
    for (size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + condition.size())) {
      text.replace(at, 1, condition);
    }
  }
  return text;
}

// Rebuilds the skill list for one tab from scratch. The old items are cleared first, or switching
// tabs would pile them up, and the grid is laid out once after the last item is in.
void ProcessButtonGirlDetailPart::changegirldetailstatetab(int32_t tabIndex, int32_t girlID) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = Detail(ui);
  if (screen == nullptr) return;
  eng::Object* grid = screen->find("GirlSkillScrollView/Grid");
  if (grid == nullptr) return;
  ClearGrid(grid);
  for (int32_t n = 0; n < 30; ++n) {
    const std::string_view cell = GDM::somegirlTemplate(girlID, static_cast<G>(static_cast<int32_t>(G::skill1) + n));
    if (cell.empty() || cell == "0") continue;
    const int32_t skill = IntOr(cell, 0);
    // Keeps only this tab's skills, by the same type number that decides whether the tab is shown.
    if (IntOr(GDM::girlskilltemplate(skill, K::skilltype), 0) != tabIndex) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("GirlInfomation/GirlDetailSkill_item", grid, false);
    if (item == nullptr) continue;
    ui::SetLabelAt(item, "SkillName", Text(GDM::girlskilltemplate(skill, K::title_key)) + " LV : ");
    ui::SetLabelAt(item, "SkillName/Label", GDM::girlskilltemplate(skill, K::ispassive) == "1" ? "0" : "1");
    // An empty value means the skill has no number to show, so the label keeps the prefab's own
    // content.
    const std::string value = GirlDetailSkillValue(skill);
    if (!value.empty()) ui::SetLabelAt(item, "Current/Value", value);
    ui::SetSpriteAt(item, "Icon1", std::string(GDM::girlskilltemplate(skill, K::icon)));
  }
  Reposition(grid);
}

// Undoes what `LoaddataGirlDetail` did for this origin: the detail screen is destroyed and the
// hidden event screen shown again. If that screen no longer exists, a full UI switch is made
// instead.
void ProcessButtonGirlDetailPart::CloseGirlDetailPopUpSpecialGirlEvent() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* detail = screens.girldetail.get()) detail->destroy();
  if (eng::Object* event = screens.SpecialGirlEventObj.get()) {
    event->set_active(true);
  } else {
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::SpecialGirlEvent, "");
  }
}

// The store has no such fallback: if its object is gone, only the detail screen closes.
void ProcessButtonGirlDetailPart::CloseGirlDetailPopUpGacha() {
  auto& screens = PartOf<ProcessButtonScreensPart>(ControllerOf(*this));
  if (eng::Object* detail = screens.girldetail.get()) detail->destroy();
  if (eng::Object* store = screens.vipstoreobj.get()) store->set_active(true);
}
