/*
 * Checks and draws the girl and equipment cells of ranking entries. A caller runs the checks over
 * a whole entry first and draws only if none gives a reason, because the drawing code falls back
 * quietly on text that does not parse. What a girl cell shows depends on its `GirlCell` kind:
 * which children exist, whether a level is drawn, and whether the border comes from a friendship
 * number or from a tier text. Borders are only switched on while drawing a girl, so callers hide
 * the old ones beforehand.
 */
#include "game/pvp/ranking_cells.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/pvp/pvp_list_kit.h"
#include "game/ui/object_helpers.h"
#include "game/ui/ui_text.h"

namespace rankingcells {

namespace {

using GDM = GameDataManager;

// An id of "0" therefore means an empty slot, not an unknown girl.
bool Present(std::string_view id) { return net::Int32Or(id) >= 1; }

// Tints whichever of the two widgets the object has; an object with neither is left alone.
void Colour(eng::Object* obj, eng::ui::Color colour) {
  if (obj == nullptr) return;
  if (auto* sprite = obj->get<eng::ui::Sprite>()) sprite->set_color(colour);
  if (auto* label = obj->get<eng::ui::Label>()) label->set_color(colour);
}

// Null means no border. It never hides one, so a border left from an earlier entry stays unless
// `HideBorders` or the like ran first.
void ShowBorder(eng::Object* root, const char* border) {
  if (border != nullptr) ui::ShowAt(root, border, true);
}

// The girl's portrait: her own picture or her costume's, from her (or her twin's) folder.
void SetPortrait(eng::Object* target, const Girl& girl) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  const int32_t id = net::Int32Or(girl.id);
  // The template's profile picture is the default; a costume of 1 or more replaces it with "P"
  // followed by the costume's file name.
  std::string asset(GDM::somegirlTemplate(id, GDM::somegirlTemplate_::profile_src));
  const int32_t costume = net::Int32Or(girl.costume);
  if (costume >= 1) asset = "P" + std::string(GDM::GirlCostume(costume, GDM::GirlCostume_::full_src));
  // The name is pieced together from reply text and table data, so it has to pass as a content key
  // before anything is loaded; a refused key ends like a missing picture.
  const bool safe = ui::IsContentKey("Girl_" + std::string(girl.id) + "/" + asset, "ranking girl picture");
  const AssetRef picture = safe ? ResourceLoader::Load_Character(id, asset) : nullptr;
  const auto found = picture != nullptr ? picture->texture() : nullptr;
  // An empty name clears the texture, so a reused cell does not go on showing the previous girl.
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

}  // namespace

std::optional<std::string> CheckGirl(const Girl& girl, GirlCell cell) {
  // An empty slot passes without looking at its other fields, because `DrawGirl` merely hides that
  // cell.
  if (!Present(girl.id)) return std::nullopt;
  if (GDM::somegirlTemplate.IsAbsent(net::Int32Or(girl.id), 0)) return "girl " + std::string(girl.id) + " has no row";
  // The own icon cell draws no level, so its level text is not checked.
  if (cell != GirlCell::iconOwn && !net::ReadInt32(girl.level)) return "girl level \"" + std::string(girl.level) + "\" is not a number";
  const bool portrait = cell == GirlCell::portraitList || cell == GirlCell::portraitOwn;
  // The icon kinds let a costume through that is not a number; a costume below 1 means none and
  // needs no row.
  if (portrait && !net::ReadInt32(girl.costume)) return "costume \"" + std::string(girl.costume) + "\" is not a number";
  const int32_t costume = net::Int32Or(girl.costume);
  if (costume >= 1 && GDM::GirlCostume.IsAbsent(costume, 0)) return "costume " + std::to_string(costume) + " has no row";
  return std::nullopt;
}

std::optional<std::string> CheckItem(std::string_view id, std::string_view level) {
  // An empty id is an empty slot, which `DrawItem` shows as such, so its level does not matter.
  if (id.empty()) return std::nullopt;
  const std::optional<int32_t> item = net::ReadInt32(id);
  if (!item || GDM::itemTemplate.IsAbsent(*item, 0)) return "item \"" + std::string(id) + "\" has no row";
  if (!net::ReadInt32(level)) return "item level \"" + std::string(level) + "\" is not a number";
  return std::nullopt;
}

std::string LevelText(std::string_view level) {
  return net::Int32Or(level) >= 2 ? "+" + std::string(level) : std::string();
}

// Matches the exact text. Null stands for no border, which `ShowBorder` accepts.
const char* TierBorder(std::string_view tier) {
  if (tier == "3000" || tier == "3000&Skillmax") return "FriendlyBorder/Friendly3000";
  if (tier == "4000") return "FriendlyBorder/Friendly4000";
  return nullptr;
}

// Exactly 3000 gives no border and exactly 4000 still the 3000 one. Empty or unreadable text gives
// none.
const char* FriendshipBorder(std::string_view friendship) {
  const std::optional<int32_t> value = friendship.empty() ? std::nullopt : net::ReadInt32(friendship);
  if (!value || *value < 3001) return nullptr;
  return *value >= 4001 ? "FriendlyBorder/Friendly4000" : "FriendlyBorder/Friendly3000";
}

// Uses `find`, so asking for a missing slot does not add it to the shared map.
std::string TierOf(const std::map<int32_t, std::string>& tiers, int32_t slot) {
  const auto it = tiers.find(slot);
  return it != tiers.end() ? it->second : std::string();
}

// With `both` false the 4000 border is left as it is.
void HideBorders(eng::Object* item, const char* const (&roots)[3], bool both) {
  for (const char* root : roots) {
    eng::Object* cell = ui::FindAt(item, root);
    ui::ShowAt(cell, "FriendlyBorder/Friendly3000", false);
    if (both) ui::ShowAt(cell, "FriendlyBorder/Friendly4000", false);
  }
}

// Expects a girl that `CheckGirl` accepted for the same `cell`. Only `portraitList` takes its
// border from the friendship; the other kinds use `tier`.
void DrawGirl(eng::Object* root, const Girl& girl, GirlCell cell, std::string_view tier) {
  if (root == nullptr) return;
  const bool present = Present(girl.id);
  // Looked up for an empty slot too, but used only after the `present` tests.
  const int32_t grade = net::Int32Or(GDM::somegirlTemplate(net::Int32Or(girl.id), GDM::somegirlTemplate_::grade));
  switch (cell) {
    case GirlCell::portraitList:
      if (!present) {
        for (const char* part : {"Texture", "Star", "StarBack", "level", "ClassBorder"}) ui::ShowAt(root, part, false);
        return;
      }
      SetPortrait(root->find("Texture"), girl);
      ui::SetSpriteAt(root, "Star", "Star" + std::to_string(grade));
      ui::SetLabelAt(root, "level", LevelText(girl.level));
      ui::ShowAt(root, "ClassBorder", true);
      Colour(root->find("ClassBorder"), Util::Getitemcolorbygrade(grade));
      ShowBorder(root, FriendshipBorder(girl.friendship));
      return;
    case GirlCell::portraitOwn:
      // Switches the whole cell, so a slot that was empty for one entry comes back when a later
      // one fills it.
      root->set_active(present);
      if (!present) return;
      SetPortrait(root, girl);
      ui::SetLabelAt(root, "level", LevelText(girl.level));
      Colour(root->find("Border"), Util::Getitemcolorbygrade(grade));
      ShowBorder(root, TierBorder(tier));
      return;
    case GirlCell::iconList:
      if (!present) {
        for (const char* part : {"Texture", "Star", "StarBack", "level", "Sprite", "GirlIcon"}) ui::ShowAt(root, part, false);
        return;
      }
      // This kind shows the girl as an icon sprite, so the portrait texture is turned off, and
      // "Sprite" carries the grade colour.
      ui::ShowAt(root, "Texture", false);
      ui::SetSpriteAt(root, "GirlIcon", pvplists::GirlIcon(girl.id, girl.costume));
      ui::SetLabelAt(root, "level", LevelText(girl.level));
      ui::ShowAt(root, "Sprite", true);
      Colour(root->find("Sprite"), Util::Getitemcolorbygrade(grade));
      ShowBorder(root, TierBorder(tier));
      return;
    case GirlCell::iconOwn:
      // Hidden whether or not the slot is filled, since this kind draws only "GirlIcon" and a
      // border.
      ui::ShowAt(root, "Girl", false);
      if (!present) {
        ui::ShowAt(root, "GirlIcon", false);
        return;
      }
      ui::ShowAt(root, "GirlIcon", true);
      ui::SetSpriteAt(root, "GirlIcon", pvplists::GirlIcon(girl.id, girl.costume));
      ShowBorder(root, TierBorder(tier));
      return;
  }
}

void DrawItem(eng::Object* root, std::string_view id, std::string_view level) {
  if (root == nullptr) return;
  // The slots are reused between entries, so tier borders of the previous item are cleared before
  // the new one is drawn.
  for (const char* tier : {"ItemBorder/Tier4", "ItemBorder/Tier5", "ItemBorder/Tier8"}) ui::ShowAt(root, tier, false);
  auto* sprite = root->get<eng::ui::Sprite>();
  if (id.empty()) {
    if (sprite != nullptr) sprite->set_sprite_name("Slot");
    for (const char* part : {"level", "Border", "Dark"}) ui::ShowAt(root, part, false);
    return;
  }
  const int32_t item = net::Int32Or(id);
  const std::string bigtype(GDM::itemTemplate(item, GDM::itemTemplate_::bigtype));
  // A bigtype that is not a number becomes -1 for the level colour.
  const int32_t big = net::Int32Or(bigtype, -1);
  if (sprite != nullptr) sprite->set_sprite_name(std::string(GDM::itemTemplate(item, GDM::itemTemplate_::profile_src)));
  // Level "1" hides the label, level "5" shows "+5".
  const bool levelled = net::Int32Or(level) >= 2;
  ui::ShowAt(root, "level", levelled);
  if (levelled) {
    ui::SetLabelAt(root, "level", "+" + std::string(level));
    Colour(root->find("level"), Util::GetitemLevelcolorbyBigtype(big));
  }
  ui::ShowAt(root, "Dark", bigtype == "2");
  pvplists::ShowItemGrade(root, bigtype);
  Colour(root->find("Border"), Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(item, GDM::itemTemplate_::grade))));
}

}  // namespace rankingcells
