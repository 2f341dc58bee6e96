// The lobby purchase icons' shine: each plays 3 s after it was placed or last shone.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "game/lobby/process_button_lobby_banner_part.h"
#include "game/shop/process_button_purchase_icons_part.h"
#include "game/ui/process_button_access.h"

eng::Routine ProcessButtonLobbyBannerPart::delayplayFX(float delay, int32_t position, eng::ui::ObjectRef fx,
                                                     std::string grid) {
  co_await eng::seconds(delay);
  if (auto* shine = fx.get() != nullptr ? fx.get()->get<eng::ui::AnimationPlayer>() : nullptr) shine->play();
  auto& shop = PartOf<ProcessButtonPurchaseIconsPart>(*this);
  if (grid == "purchase") shop.playFlag_purchaseFX[position] = false;
  if (grid == "package") shop.playFlag_packageFX[position] = false;
}
