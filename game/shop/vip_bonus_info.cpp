// The lobby's VIP special-price marker: the bonus of the player's next VIP grade, its
// featured girl and its first bonus reward.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/store_rules.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;
using Vip = GameDataManager::vipTemplate_;
using Int = playerinfo::ST_characterdata_int;

}  // namespace

// Builds the popup from the general special-price prefab: parts that do not fit a VIP bonus are
// hidden, then title, girl, text and first reward are filled from the vipTemplate row of the bonus
// grade. It needs a live player.
void ProcessButtonVipPart::OpenVipBounsRewardInfo() {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The handle is about to be overwritten, so the old popup is destroyed first; otherwise it would
  // stay on screen with nothing here pointing to it.
  if (eng::Object* old = screens.VipBounsPopUpObj.get()) old->destroy();
  screens.VipBounsPopUpObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PackageLobby/SpecialPricePackage");
  eng::Object* popup = screens.VipBounsPopUpObj.get();
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  if (eng::Object* window = popup->find("ProductWindow")) {
    if (auto* tween = eng::ui::find_tween<eng::ui::TweenScale>(*window)) {
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  ui::ShowAt(popup, "ProductWindow/PackageRibbon", false);
  ui::ShowAt(popup, "BtnPurchase", false);
  eng::Object* close = popup->find("Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::lobby);
  // The back key gets the close button as its action, so both lead to the lobby.
  BackKeyManager::SetBackKeyAction(close);
  if (auto* title = popup->find<eng::ui::Texture>("ProductWindow/TitleImgText")) {
    title->set_texture_name("ImgText/SpecialPriceImgText1");
  }
  // An empty result means there is no bonus to offer, and the popup just made is destroyed again.
  const std::optional<int32_t> grade = shop::VipBonusGrade(player->Data_int[Int::vipTotalcrystallastgrade]);
  if (!grade) {
    popup->destroy();
    return;
  }
  const int32_t g = *grade;
  const std::string_view girl = GDM::vipTemplate(g, Vip::rewardgirlid);
  // The picture's path joins the girl's id and her full_src cell: id 15 with "full01" gives
  // "Girl_15/full01".
  if (auto* picture = popup->find<eng::ui::Texture>("ProductWindow/Girl")) {
    picture->set_texture_name("Girl_" + std::string(girl) + "/" +
                              std::string(GDM::somegirlTemplate(net::Int32Or(girl), GDM::somegirlTemplate_::full_src)));
  }
  const std::array<std::string, 1> args{std::to_string(g)};
  ui::SetLabelAt(popup, "ProductWindow/WarningText",
                 Util::FormatText(TextManager::Instance().GetString("PB_TEXT_VIPBOUNSTEXT"), args));
  // The prefab holds two reward layouts; the VIP one replaces the item grid.
  ui::ShowAt(popup, "ProductWindow/ItemGrid", false);
  ui::ShowAt(popup, "ProductWindow/VIPPackage", true);
  const std::string type(GDM::vipTemplate(g, Vip::bounsrewardtype1));
  const std::string value(GDM::vipTemplate(g, Vip::bounsrewardvalue1));
  // Only the icon is passed here, with null for the label, so the name is written separately
  // below, even when no reward part is live.
  if (auto* game = LivePart<GameManagerRewardPart>()) {
    game->SetSpriteAndNameForReactionReward(type, value, popup->find("ProductWindow/VIPPackage/VIPItem/ItemIcon"), nullptr,
                                            nullptr, false, UI::lobby);
  }
  ui::SetLabelAt(popup, "ProductWindow/VIPPackage/VIPItem/ItemNameText", shop::BonusRewardName(type, value));
}
