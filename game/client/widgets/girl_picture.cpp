/*
 * Puts a girl's or costume's picture on a texture widget, with its tint and effects. SetTexture
 * drives the work: it loads the picture, has CharacterSilhouette on the same object colour it, and
 * asks AddGirlEffect on the "Effect" child to rebuild the effects. AddEffect creates the numbered
 * effect templates, and Adjust fits each one to the scale and turn of the parent.
 */
#include "game/client/widgets/girl_picture.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/services/assets.h"
#include "engine/ui/controls.h"
#include "engine/ui/renderers.h"
#include "engine/ui/ui_template.h"
#include "game/client/widgets/ui_effect_widget.h"
#include "game/client/widgets/widget_sources.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"

namespace {

// Up to this many effects per girl or costume.
constexpr int kEffectAttempts = 5;

}  // namespace

std::string GirlPortraitFile(int32_t girlID, int32_t costumeID) {
  using GDM = GameDataManager;
  // Costume ids start at 1; 0 and below mean no costume, and the girl's own profile picture is
  // used.
  if (costumeID >= 1) return "P" + std::string(GDM::GirlCostume(costumeID, GDM::GirlCostume_::full_src));
  return std::string(GDM::somegirlTemplate(girlID, GDM::somegirlTemplate_::profile_src));
}

std::string SetGirlTexture::SetTexture(int32_t girlID, int32_t costumeID, bool bShowEffect) {
  const std::string fileName(costumeID >= 1
                                 ? GameDataManager::GirlCostume(costumeID, GameDataManager::GirlCostume_::full_src)
                                 : GameDataManager::somegirlTemplate(girlID, GameDataManager::somegirlTemplate_::full_src));
  // Costume pictures lie in the girl's own folder too.
  const AssetRef asset = widgets::Content().loadCharacter(fmt::format("Girl_{}/{}", girlID, fileName));
  const auto texture = asset ? asset->texture() : nullptr;
  auto* widget = object().get<eng::ui::Texture>();
  // A picture that fails to load sets an empty name, so the widget does not keep the previous
  // girl's. The file name is returned in either case.
  if (widget != nullptr) widget->set_texture_name(texture ? texture->name : std::string());
  if (auto* silhouette = object().get<CharacterSilhouette>()) silhouette->SetSilhouette();
  if (bShowEffect) {
    // Only pictures that carry her effects have the child.
    if (eng::Object* child = eng::probe(object(), "Effect")) {
      if (auto* effect = child->get<AddGirlEffect>()) {
        effect->AddEffect(girlID, costumeID, widget != nullptr && widget->mirrored());
      }
    }
  }
  return fileName;
}

void CharacterSilhouette::SetSilhouette() {
  if (auto* widget = object().get<eng::ui::Texture>()) widget->set_color(widgets::Content().setupSilhouette());
}

void AddGirlEffect::ClearEffects() {
  // Over a snapshot: a child of a dead object stays listed while it dies with it.
  std::vector<eng::Object*> children;
  for (std::size_t i = 0; i < object().child_count(); ++i) children.push_back(object().child(i));
  for (eng::Object* child : children) child->destroy();
}

void AddGirlEffect::AddEffect(int32_t girlID, int32_t costumeID, bool /*flip*/) {
  // Returns before clearing, so id 0 leaves the present effects in place.
  if (girlID == 0) return;
  ClearEffects();
  widgets::Sources& content = widgets::Content();
  std::string folder = content.getSameTextureGirlID(girlID);
  // "0" means that no other girl's folder is shared, so her own id names the folder.
  if (folder == "0") folder = std::to_string(girlID);
  int n = 0;
  // `n` counts the effects created and numbers the next file, while `attempt` bounds the loop. An
  // asset without a usable template leaves `n` as it is, so the same name is tried in the next
  // round.
  for (int attempt = 0; attempt < kEffectAttempts; ++attempt) {
    const std::string name =
        costumeID > 0 ? fmt::format("effect_costume{}_{:02}", costumeID, n) : fmt::format("effect_{:02}", n);
    const std::string path = fmt::format("Girl_{}/{}", folder, name);
    // The first missing number ends the search, so files must be numbered from 00 without a gap.
    // For costume 12 the first name is "effect_costume12_00".
    if (!content.hasCharacterAsset(path)) break;
    const AssetRef asset = content.loadCharacter(path);
    const auto effectTemplate = asset ? asset->parsedTemplate() : nullptr;
    if (!effectTemplate) continue;
    eng::Object& effect = effectTemplate->instantiate(&object());
    ++n;
    Adjust(effect);
  }
}

void AddGirlEffect::Adjust(eng::Object& effect) {
  // The effect's label, when it has one, holds its render-queue offset.
  int32_t offset = 0;
  // Without a label, or with text that is not an integer, the offset stays 0.
  if (const auto* label = effect.get<eng::ui::Label>()) offset = net::ReadBareInt32(label->text()).value_or(0);
  const eng::Object* parent = object().parent();
  const eng::Vec3 scale = parent != nullptr ? parent->scale() : eng::Vec3{1, 1, 1};
  // Read back as an Euler angle in [0, 360), so a turn of -180 counts as 180.
  float turn = parent != nullptr ? std::fmod(parent->rotation().y, 360.0f) : 0.0f;
  // fmod keeps the sign of its input: -450 gives -90 and becomes 270 here.
  if (turn < 0) turn += 360.0f;
  const bool turned = turn > 0;
  // Only direct children of the effect are adjusted. Sizes, rotations and queue values are changed
  // relative to what they hold, so this must run just once per created effect.
  for (std::size_t i = 0; i < effect.child_count(); ++i) {
    eng::Object& part = *effect.child(i);
    if (auto* particles = part.get<eng::ui::ParticlePlayer>()) {
      // Separate axes scale x and y by their own factors and leave z alone; a single size follows
      // the parent's x scale only.
      if (particles->start_size_per_axis()) {
        eng::Vec3 size = particles->start_size_axes();
        size.x *= scale.x;
        size.y *= scale.y;
        particles->set_start_size_axes(size);
      } else {
        particles->set_start_size(particles->start_size() * scale.x);
      }
      if (turned && particles->start_rotation_per_axis()) {
        eng::Vec3 rotation = particles->start_rotation();
        // The parent's turn is in degrees and the particle rotation in radians: a turn of 180 adds
        // pi.
        rotation.y += turn * std::numbers::pi_v<float> / 180.0f;
        particles->set_start_rotation(rotation);
      }
    } else if (turned && part.get<eng::ui::MeshRenderer>() != nullptr) {
      // A mesh is mirrored along x for any turn other than 0, not just a half turn. Parts with a
      // particle player do not get here.
      part.set_scale(eng::Axis::x, -part.scale().x);
    }
    if (auto* widget = part.get<UIEffectWidget>()) {
      // Added to the part's own value, which keeps the parts of one effect in their relative
      // order.
      widget->CustomAdditionalRenderQue += CustomAdditionalRenderQue + offset;
    }
  }
}

void AddGirlEffect::bind_handlers(eng::ui::Handlers<AddGirlEffect>& table) {
  table.add<&AddGirlEffect::SetCustomAdditionalRenderQue>("SetCustomAdditionalRenderQue");
}
