#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"

// Puts a girl's full portrait on the texture widget of its object.
class SetGirlTexture : public eng::Behaviour {
 public:
  // Loads the portrait of the costume (costumeID >= 1) or of the girl, from the girl's
  // folder; with bShowEffect also her effects on the child "Effect". Returns the file name.
  std::string SetTexture(int32_t girlID, int32_t costumeID, bool bShowEffect);
};

// A list portrait's file in the girl's folder: "P" and the costume's full picture when she
// wears one (`costumeID` 1 or more), else her profile picture.
std::string GirlPortraitFile(int32_t girlID, int32_t costumeID);

// Tints the portrait on its object's texture widget for the silhouette setting.
class CharacterSilhouette : public eng::Behaviour {
 public:
  void SetSilhouette();

 protected:
  void on_start() override { SetSilhouette(); }
};

// Attaches a girl's or costume's effects (UI templates "effect_00", "effect_01" ... in her
// folder) as its children.
class AddGirlEffect : public eng::ui::Widget {
 public:
  // Handed down to the effects' UIEffectWidget parts.
  int32_t CustomAdditionalRenderQue = 0;

  // `flip` is not used: mirroring follows the parent's rotation.
  void AddEffect(int32_t girlID, int32_t costumeID, bool flip);
  void ClearEffects();

  // The template's set-up call.
  void SetCustomAdditionalRenderQue(int32_t queue) { CustomAdditionalRenderQue = queue; }
  static void bind_handlers(eng::ui::Handlers<AddGirlEffect>& table);

 protected:
  void on_destroy() override { ClearEffects(); }

 private:
  // Fits a created effect's parts to the portrait (scale, turn) and hands the render
  // queue down.
  void Adjust(eng::Object& effect);
};
