// The one punch's girl power-up: the button of the chosen girl and its popup beside the
// battle screen.
#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/one_punch_battle.h"
#include "game/battle/boss/power_ups.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/net/request_kinds.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;

}  // namespace

// Refreshes the power-up button on the battle screen for the girl whose turn it is. While the
// popup is alive nothing is touched, and a girlID below 1 means there is no girl to draw for. A
// stone of 0 hides the whole panel.
void BattleFieldOnePunch::UpdateIncreaseGirlDamage() {
  if (powerUpPopUp.alive()) return;
  const bossbattle::GirlObject& g = MyTeam.GetMyTurn();
  if (g.girlID < 1) return;
  ui::SetActive(Part("PC/PowerUP/BtnPowerUpAll"), false);
  ui::SetActive(Part("PC/PowerUP/PowerUpAllPopUP"), false);
  const int32_t stone = PowerUpStoneOf(g);
  if (stone == 0) {
    ui::SetActive(Part("PC/PowerUP"), false);
    return;
  }
  // The stone-less path above switches off the PC/PowerUP root, so a later girl who does take a
  // stone needs the root shown again along with the button's parts.
  for (const char* p : {"PC/PowerUP", "PC/PowerUP/BtnPowerUp", "PC/PowerUP/BtnPowerUp/ItemGoods",
                        "PC/PowerUP/BtnPowerUp/PowerUpBG", "PC/PowerUP/BtnPowerUp/PowerUpGoodsBG",
                        "PC/PowerUP/BtnPowerUp/PowerUp"}) {
    ui::SetActive(Part(p), true);
  }
  ui::SetActive(Part("PC/PowerUP/PowerUpPopUP"), false);
  ui::SetSpriteAt(PVPFieldObj.get(), "PC/PowerUP/BtnPowerUp/ItemGoods", Util::GetGoodsIcon(stone));
  eng::Object* button = Part("PC/PowerUP/BtnPowerUp");
  // Listeners left by an earlier refresh are removed first; otherwise the button could keep a
  // binding made for another girl's stone.
  if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
  if (ProcessButton* ui = LiveProcessButton()) {
    // The two arguments have to fit the parameter types of OpenPowerUpPopup, which ignores their
    // values: the stone is worked out again when the popup is drawn.
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, button, "OpenPowerUpPopup", stone, std::string("0"));
  }
}

void BattleFieldOnePunch::OpenPowerUpPopup(int32_t /*useGoodsID*/, std::string /*isUseAll*/) {
  // The popup can't be opened while an attack plays, and a second click while it is alive does
  // nothing.
  if (isPlayAttack || powerUpPopUp.alive()) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  powerUpPopUp = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("OnePunch/OnePunchPowerUPPopUp");
  if (!powerUpPopUp.alive()) return;
  // The count at opening is the baseline for the first gain label, so it is stored before any use
  // can raise it.
  beforePowerUp = MyTeam.GetMyTurn().girlPowerUpMaterialCount;
  DrawPowerUpPopup();
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, At(powerUpPopUp.get(), "BtnClose"), "ClosePowerUpPopup");
}

// Fills the popup from the current girl's state. It runs on opening and again on each update, and
// both callers check that the popup is alive beforehand.
void BattleFieldOnePunch::DrawPowerUpPopup() {
  const bossbattle::GirlObject& g = MyTeam.GetMyTurn();
  eng::Object* root = powerUpPopUp.get();
  const int32_t stone = PowerUpStoneOf(g);
  const int32_t n = g.girlPowerUpMaterialCount;
  const int32_t owned = stone != 0 ? OwnedGoods(stone) : 0;
  const int32_t need = GDM::GetDungeonPowerUpGirlMaterialNeedCount(n);
  ui::SetSpriteAt(root, "OnePunchBuffUp_Item/ItemGoods", Util::GetGoodsIcon(stone));
  SetLabel(At(root, "OnePunchBuffUp_Item/ItemGoods/ItemGoodsNumb"), std::to_string(owned));
  SetLabel(At(root, "OnePunchBuffUp_Item/PowerUpCurent/PowerUpScore"),
           "+" + std::to_string(GDM::GetDungeonPowerUpUseMaterialNextEffect(n)) + "%");
  SetLabel(At(root, "TotalPoweUp"), "+" + std::to_string(GDM::GetDungeonPowerUpGirlEffectData(n)) + "%");
  SetLabel(At(root, "OnePunchBuffUp_Item/ItemGoods/ItemGoodsUse"), "x" + std::to_string(need));
  eng::Object* use = At(root, "OnePunchBuffUp_Item/BtnUse");
  if (auto* b = use != nullptr ? use->get<eng::ui::Button>() : nullptr) b->on_click().clear();
  // The amounts are fixed into the click at this moment, in the parameter order of UsePowerUp.
  // That is why each redraw clears and rebinds the button: with an old binding, UsePowerUp would
  // decide on the stock held before the last use.
  ProcessButtonClickPart::Bind(*this, eng::ui::handlers<BattleFieldOnePunch>(), use, "UsePowerUp",
                               {eng::ui::Arg(g.girlUniqueID), eng::ui::Arg(owned), eng::ui::Arg(need), eng::ui::Arg(stone)});
}

void BattleFieldOnePunch::UpdatePowerUpPopup() {
  if (!powerUpPopUp.alive() || MyTeam.GetMyTurn().girlID < 1) return;
  DrawPowerUpPopup();
  const int32_t n = MyTeam.GetMyTurn().girlPowerUpMaterialCount;
  eng::Object* gain = At(powerUpPopUp.get(), "PowerUPTextEffect");
  // The gain is measured from the last count shown, so beforePowerUp may move to n only after this
  // line; moved earlier, the label would read 0% UP.
  SetLabel(gain, bossbattle::GainLabel(beforePowerUp, n, GDM::GetDungeonPowerUpGirlEffectData));
  beforePowerUp = n;
  Restart(gain);
}

// With a cost of 3, owning 2 is refused, 3 to 14 sends one use at once, and 15 or more asks for a
// quantity. Both attack flags are false here, so the noAttacks refusal can't occur. No count
// changes locally.
void BattleFieldOnePunch::UsePowerUp(int32_t girlIndex, int32_t goodsCount, int32_t materialCount, int32_t goodstype) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  const bossbattle::PowerUpUse use = bossbattle::DecideUse(goodsCount, materialCount, false, false);
  switch (use) {
    case bossbattle::PowerUpUse::sendNow:
      PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(Totalpacket_type::OnePunchGirlPowerUp, std::to_string(girlIndex),
                                                             "0", "0", true);
      return;
    case bossbattle::PowerUpUse::askQuantity:
      LinksAboveBattle().ClickCountDimentionCrackPowerUp(
          *ui, std::to_string(goodstype), std::to_string(goodsCount), std::to_string(girlIndex), "0",
          std::to_string(materialCount), "0", true);
      return;
    default:
      PartOf<ProcessButtonMessagePart>(*ui).MessageBox(false, "", ui::Text("PB_TEXT_FAILED"),
                                                       ui::Text(bossbattle::RefusalKey(use)), "main");
  }
}

void BattleFieldOnePunch::ClosePowerUpPopup() {
  if (eng::Object* popup = powerUpPopUp.get()) popup->destroy();
}
