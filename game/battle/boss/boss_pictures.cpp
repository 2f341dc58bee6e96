/*
 * Puts pictures on the boss battle screens and starts their tweens. The setters share one loader
 * that checks a name, loads the asset and writes the texture name, and the motion functions look a
 * tween up and restart or play it. Missing objects, widgets and tweens are tolerated nearly
 * everywhere, so a screen without some part just skips it. Costume and silhouette tint come from
 * the current player.
 */
#include "game/battle/boss/boss_pictures.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/combat/playerinfo_combat.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/data/text_fields.h"
#include "game/ui/ui_text.h"

namespace bossbattle::pictures {

namespace {

using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;

eng::ui::Texture* TextureOf(eng::Object* obj) { return obj != nullptr ? obj->get<eng::ui::Texture>() : nullptr; }

// A loaded picture's name on the texture; empty when the name is refused or not there.
template <class Load>
void LoadOnto(eng::Object* obj, const std::string& name, std::string_view what, Load load) {
  eng::ui::Texture* texture = TextureOf(obj);
  if (texture == nullptr) return;
  // Stays empty on every failure, so the assignment at the end clears the texture instead of
  // leaving the previous boss or background on show.
  std::string shown;
  // An empty cell names no picture; anything else must be a content key.
  if (!name.empty() && ui::IsContentKey(name, what)) {
    const AssetRef asset = load(name);
    // Both the asset and its texture may be absent, and either case ends as an empty name with a
    // debug line.
    const auto picture = asset != nullptr ? asset->texture() : nullptr;
    if (picture != nullptr) {
      shown = picture->name;
    } else {
      eng::log_debug("no {} {}", what, name);
    }
  }
  texture->set_texture_name(std::move(shown));
}

template <class T>
T* TweenOf(eng::Object* obj) {
  return obj != nullptr ? eng::ui::find_tween<T>(*obj) : nullptr;
}

// Accepts null so that callers can pass the result of a lookup straight in. The direction is set
// first, so the reset goes to the start of a forward run.
void Restart(eng::ui::Tween* t) {
  if (t == nullptr) return;
  t->play_forward();
  t->reset_to_beginning();
}

}  // namespace

std::string GuildBossPicture(int32_t row) {
  // The zero is part of the prefix, not padding: id 7 gives "mop_07" and id 12 gives "mop_012".
  return "mop_0" + std::string(GDM::guilddungeon(row, GDM::guilddungeon_::monsterid));
}

std::string CrackBossPicture(int32_t row) {
  return std::string(GDM::dimentionCrackTemplate(row, GDM::DimentionCrackTemplate_::MonsterImage));
}

int32_t WornCostume(int32_t uniqueID) {
  const playerinfo* p = Player();
  return p != nullptr ? p->GetEquipCostume(uniqueID) : 0;
}

void SetMonsterPicture(eng::Object* obj, const std::string& name) {
  LoadOnto(obj, name, "the boss picture", [](const std::string& n) { return ResourceLoader::Load_Monster(n); });
}

void SetBackground(eng::Object* obj, const std::string& name) {
  LoadOnto(obj, name, "the battle background", [](const std::string& n) { return ResourceLoader::Load_Texture(n); });
}

// The path is built from the group, so "PC" leads to "PC/Girl/GirlBack/PcGirl". The picture goes
// through the SetGirlTexture component there, and nothing changes if the object or component is
// missing.
void SetGirlPicture(eng::Object* root, const std::string& group, const GirlObject& girl) {
  eng::Object* picture = screen::At(root, group + "/Girl/GirlBack/PcGirl");
  if (auto* setter = picture != nullptr ? picture->get<SetGirlTexture>() : nullptr) {
    setter->SetTexture(girl.girlID, WornCostume(girl.girlUniqueID), false);
  }
}

void ShowCurrentGirl(eng::Object* root, const GirlObject& girl) {
  SetGirlPicture(root, "PC", girl);
  PlayPosition(screen::At(root, "PC/Girl/GirlBack"), false);
  eng::Object* grid = screen::At(root, "PC/State/Grid");
  PlayerinfoCombat::skillgrid(grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr, girl.girlskillfriendship,
                              girl.skilldatas);
}

void DrawPortraitPicture(eng::Object& item, const GirlObject& girl) {
  const std::string file = GirlPortraitFile(girl.girlID, WornCostume(girl.girlUniqueID));
  // The name holds a folder per girl and then the file: girl 12 with file "a" gives "Girl_12/a".
  const std::string name = fmt::format("Girl_{}/{}", girl.girlID, file);
  if (eng::ui::Texture* texture = TextureOf(item.find("Girl"))) {
    // The file is tested by itself because the name is never empty; without a file it would still
    // read "Girl_12/".
    texture->set_texture_name(!file.empty() && ui::IsContentKey(name, "the boss battle portrait") ? name
                                                                                                  : std::string());
    if (const playerinfo* p = Player()) texture->set_color(UtilHelpers::SetupSilhouette(*p, false));
  }
  if (auto* border = item.find<eng::ui::Sprite>("ClassBorder")) {
    border->set_color(UtilHelpers::Getitemcolorbygrade(net::Int32Or(GDM::somegirlTemplate(girl.girlID, Col::grade))));
  }
}

// Walks all components, so several tweens of the same kind on one object all restart, whereas
// Replay restarts the single one that find_tween returns. Components no longer alive are passed
// over.
void RestartTweens(eng::Object* obj) {
  if (obj == nullptr) return;
  for (size_t i = 0; i < obj->component_count(); ++i) {
    if (auto* t = dynamic_cast<eng::ui::Tween*>(obj->component(i)); t != nullptr && t->alive()) Restart(t);
  }
}

void Replay(eng::Object* obj, TweenKind kind) {
  switch (kind) {
    case TweenKind::position: Restart(TweenOf<eng::ui::TweenPosition>(obj)); break;
    case TweenKind::color: Restart(TweenOf<eng::ui::TweenColor>(obj)); break;
    case TweenKind::alpha: Restart(TweenOf<eng::ui::TweenAlpha>(obj)); break;
    case TweenKind::scale: Restart(TweenOf<eng::ui::TweenScale>(obj)); break;
  }
}

// Does not reset the tween, unlike Restart.
void PlayPosition(eng::Object* obj, bool forward) {
  if (auto* t = TweenOf<eng::ui::TweenPosition>(obj)) t->play(forward);
}

void PlayAttacker(eng::Object* picture, float scaleDelay, float positionDelay) {
  if (auto* scale = TweenOf<eng::ui::TweenScale>(picture)) {
    // Delay and duration are set before the restart so that the new run uses them. The position
    // tween below gets only a delay and keeps its own duration.
    scale->set_delay(scaleDelay);
    scale->set_duration(1.2f);
    Restart(scale);
  }
  if (auto* move = TweenOf<eng::ui::TweenPosition>(picture)) {
    move->set_delay(positionDelay);
    Restart(move);
  }
}

void PlayBossHit(eng::Object* root) {
  Restart(TweenOf<eng::ui::TweenPosition>(screen::At(root, "Enemy/Girl")));
  auto* colour = TweenOf<eng::ui::TweenColor>(screen::At(root, "Enemy/Girl/GirlBack/PcGirl"));
  const playerinfo* p = Player();
  // The shake has already been started here; without a player there is no tint to compute, so only
  // the colour change is left out.
  if (colour == nullptr || p == nullptr) return;
  colour->set_from(UtilHelpers::SetupSilhouette(*p, false));
  colour->set_to(UtilHelpers::SetupSilhouette(*p, true));
  Restart(colour);
}

}  // namespace bossbattle::pictures
