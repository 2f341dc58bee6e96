#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/color.h"
#include "game/client/resources/resource_asset.h"
#include "game/net/request_kinds.h"

// What the small widgets read of other subsystems. Each member defaults to the owner's
// call where it exists (the resource loader) and otherwise to a seam that writes a debug
// line naming the call it stands for.
namespace widgets {

struct Sources {
  // ResourceLoader::Load_Character in its path form "Girl_{0}/{1}".
  std::function<AssetRef(std::string_view path)> loadCharacter;
  // ResourceLoader::IsExistAsset with kind 6, the character content.
  std::function<bool(std::string_view path)> hasCharacterAsset;
  // CommonFunction::GetSameTextureGirlID; "0" when the girl uses her own pictures.
  std::function<std::string(int32_t girlID)> getSameTextureGirlID;
  // Util::SetupSilhouette(false).
  std::function<eng::ui::Color()> setupSilhouette;
  // The player's text slot contentTutorial (57), one '0' or '1' per feature.
  std::function<std::string()> contentTutorialFlags;
  // ProcessButton::sendtotalpacket(kind, value1, value2, sound).
  std::function<void(Totalpacket_type type, std::string_view value1, std::string_view value2, bool sound)>
      sendtotalpacket;
};

// Empty members get their defaults.
void SetSources(Sources sources);
Sources& Content();

}  // namespace widgets
