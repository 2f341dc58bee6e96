// The dimension crack's girl power-up: the button of the current girl and its popup.
#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/battle/boss/power_ups.h"
#include "game/battle/team/pvp_roster.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/request_kinds.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;

constexpr std::string_view kPopup = "PC/PowerUP/PowerUpPopUP";

std::string Percent(int32_t n) { return "+" + std::to_string(n) + "%"; }

// A button's click list emptied, so the next binding is its only one.
void ClearClicks(eng::Object* obj) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}

}  // namespace

// Redraws the power-up button for the girl whose turn it is. It also hides the button of the
// power-up of all, which setBtnPowerAll brings back afterwards.
void BattleFieldDimentionCrack::UpdateIncreaseGirlDamage() {
  eng::Object* popup = Part(kPopup);
  // An open popup is left alone, since the lines below would switch it off while the player is
  // using it.
  if (popup != nullptr && popup->active_self()) return;
  for (const char* p : {"PC/PowerUP", "PC/PowerUP/BtnPowerUp", "PC/PowerUP/BtnPowerUpAll", "PC/PowerUP/PowerUpPopUP"}) {
    ui::SetActive(Part(p), false);
  }
  const int32_t stone = PowerUpStoneOf(MyTeam.GetMyTurn());
  // Stone 0 means this girl has nothing to power up with, and everything stays hidden.
  if (stone == 0) return;
  for (const char* p : {"PC/PowerUP", "PC/PowerUP/BtnPowerUp", "PC/PowerUP/BtnPowerUp/ItemGoods",
                        "PC/PowerUP/BtnPowerUp/PowerUpBG", "PC/PowerUP/BtnPowerUp/PowerUpGoodsBG",
                        "PC/PowerUP/BtnPowerUp/PowerUp"}) {
    ui::SetActive(Part(p), true);
  }
  ui::SetSpriteAt(PVPFieldObj.get(), "PC/PowerUP/BtnPowerUp/ItemGoods", Util::GetGoodsIcon(stone));
  eng::Object* button = Part("PC/PowerUP/BtnPowerUp");
  // The button is drawn again on later turns. Without this the earlier clicks would stay and open
  // the popup with another girl's stone too.
  ClearClicks(button);
  if (ProcessButton* ui = LiveProcessButton()) {
    // The "0" marks the power-up of a single girl; the button of all passes "1".
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, button, "OpenPowerUpPopup", stone, std::string("0"));
  }
}

void BattleFieldDimentionCrack::OpenPowerUpPopup(int32_t useGoodsID, std::string isUseAll) {
  // The popup belongs to the current girl, so it does not open while an attack or auto play may
  // change the turn.
  if (bAutoPlay || isPlayAttack) return;
  // Closed before the girl is checked, so a turn without a girl does not leave an old popup
  // showing.
  ui::SetActive(Part(kPopup), false);
  if (MyTeam.GetMyTurn().girlID < 1) return;
  Play(SoundType::Button12);
  isPowerUpMaterialUseAll = std::move(isUseAll);
  ui::SetActive(Part(kPopup), true);
  DrawPowerUpPopup(useGoodsID);
  // The starting point for the gain that UpdatePowerUpPopup shows after a use.
  beforePowerUp = MyTeam.GetMyTurn().girlPowerUpMaterialCount;
  // Type 0 goes out with a single girl's power-up; the rows of the popup of all set 1 to 3.
  PowerUpMaterialType = 0;
  eng::Object* close = Part("PC/PowerUP/PowerUpPopUP/BtnClose");
  ClearClicks(close);
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, close, "ClosePowerUpPopup");
  }
  BackKeyManager::SetBackKeyAction(close);
}

// Fills the popup from her material count, which selects the needed stones, the next effect and
// the total effect in the tables.
void BattleFieldDimentionCrack::DrawPowerUpPopup(int32_t stone) {
  const GirlObject& g = MyTeam.GetMyTurn();
  const int32_t n = g.girlPowerUpMaterialCount;
  // Without a stone there is no goods entry to look up, so the owned number is 0.
  const int32_t owned = stone != 0 ? OwnedGoods(stone) : 0;
  const int32_t need = GDM::GetDungeonPowerUpGirlMaterialNeedCount(n);
  eng::Object* root = PVPFieldObj.get();
  ui::SetSpriteAt(root, "PC/PowerUP/PowerUpPopUP/ItemGoods", Util::GetGoodsIcon(stone));
  ui::SetSpriteAt(root, "PC/PowerUP/PowerUpPopUP/BtnUse/IconGoods", Util::GetGoodsIcon(stone));
  SetLabel(Part("PC/PowerUP/PowerUpPopUP/ItemGoods/ItemGoodsNumb"), std::to_string(owned));
  SetLabel(Part("PC/PowerUP/PowerUpPopUP/PowerUpCurent/PowerUpScore"),
           Percent(GDM::GetDungeonPowerUpUseMaterialNextEffect(n)));
  SetLabel(Part("PC/PowerUP/PowerUpPopUP/TotalPoweUp"), Percent(GDM::GetDungeonPowerUpGirlEffectData(n)));
  SetLabel(Part("PC/PowerUP/PowerUpPopUP/BtnUse/UseScore"), "x" + std::to_string(need));
  // The use button's one entry: her index, the stones owned, the stones a use needs, the stone.
  eng::Object* use = Part("PC/PowerUP/PowerUpPopUP/BtnUse");
  // The click carries the numbers as they are now. It has to be replaced whenever they change, or
  // the next use would be decided on old stones and an old need.
  ClearClicks(use);
  ProcessButtonClickPart::Bind(*this, eng::ui::handlers<BattleFieldDimentionCrack>(), use, "UsePowerUp",
                               {eng::ui::Arg(g.girlUniqueID), eng::ui::Arg(owned), eng::ui::Arg(need), eng::ui::Arg(stone)});
}

// Called after the girls' data was refreshed, to show what a use has brought.
void BattleFieldDimentionCrack::UpdatePowerUpPopup() {
  // The flag was set by the popup opened last, and "1" hands the work to the popup of all.
  if (isPowerUpMaterialUseAll == "1") {
    UpdatePowerUpAllPopup();
    return;
  }
  const GirlObject& g = MyTeam.GetMyTurn();
  if (g.girlID < 1) return;
  DrawPowerUpPopup(PowerUpStoneOf(g));
  const int32_t n = g.girlPowerUpMaterialCount;
  eng::Object* gain = Part("PC/PowerUP/PowerUpPopUP/PowerUPTextEffect");
  // The gain runs from the count remembered before the use to the present one, so it has to be
  // read before beforePowerUp moves on. From 2 to 5, for example, the next gain then starts at 5.
  SetLabel(gain, bossbattle::GainLabel(beforePowerUp, n, GDM::GetDungeonPowerUpGirlEffectData));
  beforePowerUp = n;
  Restart(Part("PC/PowerUP/PowerUpPopUP/BtnUse/UseEffect"));
  Restart(gain);
}

// Both popups end here: the single one through its use button, the one of all through
// SelectPowerUpitemType.
void BattleFieldDimentionCrack::UsePowerUp(int32_t girlIndex, int32_t goodsCount, int32_t materialCount, int32_t goodstype) {
  Play(SoundType::Button12);
  const playerinfo* player = Player();
  // Field 2 of the crack record lists the girls who have attacked. Without a player the list is
  // empty.
  const bool usedUp = MyTeam.IsEndTurn(player != nullptr ? player->Data_DimentionCrackUser[2] : std::string());
  // The decision is made from the owned and needed numbers and the spent turns, and has three
  // outcomes below: send, ask for a quantity, or refuse.
  const bossbattle::PowerUpUse use = bossbattle::DecideUse(goodsCount, materialCount, true, usedUp);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  switch (use) {
    // The request takes the material type and the use-all flag from the fields, not from the
    // arguments, so both must be set before this method runs.
    case bossbattle::PowerUpUse::sendNow:
      PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket3(Totalpacket_type::DimentionCrackGirlPowerUp,
                                                             std::to_string(girlIndex),
                                                             std::to_string(PowerUpMaterialType), isPowerUpMaterialUseAll, true);
      return;
    case bossbattle::PowerUpUse::askQuantity:
      // Nothing is sent yet in this case; the quantity popup gets all the values needed to go on.
      LinksAboveBattle().ClickCountDimentionCrackPowerUp(
          *ui, std::to_string(goodstype), std::to_string(goodsCount), std::to_string(girlIndex), isPowerUpMaterialUseAll,
          std::to_string(materialCount), std::to_string(PowerUpMaterialType), false);
      return;
    // The remaining outcomes are refusals, and the message text is chosen by the outcome.
    default:
      PartOf<ProcessButtonMessagePart>(*ui).MessageBox(false, "", ui::Text("PB_TEXT_FAILED"),
                                                       ui::Text(bossbattle::RefusalKey(use)), "main");
  }
}

// Serves the close buttons of both popups, so it hides both without asking which was open.
void BattleFieldDimentionCrack::ClosePowerUpPopup() {
  Play(SoundType::SE_ButtonClick);
  ui::SetActive(Part(kPopup), false);
  ui::SetActive(Part("PC/PowerUP/PowerUpAllPopUP"), false);
  // The back key pointed at the popup's close button; from here it leaves the battle again.
  BackKeyManager::SetBackKeyAction(Part("PC/ButtonExit"));
}

namespace {

// The rows of the power-up of all: goods, the number a use takes, the material type sent.
struct AllRow {
  // Also the root under which the row's icon, number, percent and use button are found.
  const char* path;
  int32_t goods;
  int32_t perUse;
  int32_t materialType;
};
// The order matters: row r takes percent r of CrackTotalPowerUpPercents, and material type r + 1
// belongs to the object BuffUp with that same number. A moved row would show another row's
// percent.
constexpr AllRow kAllRows[] = {{"PC/PowerUP/PowerUpAllPopUP/BuffUp1", bossbattle::kAwakenStone, 10, 1},
                               {"PC/PowerUP/PowerUpAllPopUP/BuffUp2", bossbattle::kExArousalPiece, 1, 2},
                               {"PC/PowerUP/PowerUpAllPopUP/BuffUp3", bossbattle::kDimentionPowerStone, 1, 3}};

}  // namespace

// Shows the button of the power-up of all and decides its dot. It switches the shared PowerUP
// parent on itself, because UpdateIncreaseGirlDamage leaves that off for a girl without a stone.
void BattleFieldDimentionCrack::setBtnPowerAll() {
  ui::SetActive(Part("PC/PowerUP"), true);
  ui::SetActive(Part("PC/PowerUP/BtnPowerUpAll"), true);
  ui::SetSpriteAt(PVPFieldObj.get(), "PC/PowerUP/BtnPowerUpAll/ItemGoods", Util::GetGoodsIcon(bossbattle::kDimentionPowerStone));
  eng::Object* button = Part("PC/PowerUP/BtnPowerUpAll");
  ClearClicks(button);
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, button, "OpenPowerUpAllPopup", std::string("1"));
  }
  const playerinfo* player = Player();
  const bool usedUp = MyTeam.IsEndTurn(player != nullptr ? player->Data_DimentionCrackUser[2] : std::string());
  ui::SetActive(Part("PC/PowerUP/BtnPowerUpAll/Dot"),
                bossbattle::PowerUpAllDot(OwnedGoods(bossbattle::kDimentionPowerStone),
                                          OwnedGoods(bossbattle::kExArousalPiece), OwnedGoods(bossbattle::kAwakenStone),
                                          usedUp));
}

// Follows the same steps as OpenPowerUpPopup, but leaves the material type alone: a row sets it
// when its use button is clicked.
void BattleFieldDimentionCrack::OpenPowerUpAllPopup(std::string isUseAll) {
  if (bAutoPlay || isPlayAttack) return;
  ui::SetActive(Part("PC/PowerUP/PowerUpAllPopUP"), false);
  if (MyTeam.GetMyTurn().girlID < 1) return;
  Play(SoundType::Button12);
  isPowerUpMaterialUseAll = std::move(isUseAll);
  ui::SetActive(Part("PC/PowerUP/PowerUpAllPopUP"), true);
  DrawPowerUpAllPopup();
  eng::Object* close = Part("PC/PowerUP/PowerUpAllPopUP/BtnClose");
  ClearClicks(close);
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventMono(*this, close, "ClosePowerUpPopup");
  }
  BackKeyManager::SetBackKeyAction(close);
}

void BattleFieldDimentionCrack::DrawPowerUpAllPopup() {
  const GirlObject& g = MyTeam.GetMyTurn();
  const std::array<int32_t, 3> per = bossbattle::CrackTotalPowerUpPercents();
  eng::Object* root = PVPFieldObj.get();
  for (size_t r = 0; r < 3; ++r) {
    const AllRow& row = kAllRows[r];
    const std::string path(row.path);
    const int32_t owned = OwnedGoods(row.goods);
    ui::SetSpriteAt(root, path + "/ItemGoods", Util::GetGoodsIcon(row.goods));
    SetLabel(Part(path + "/ItemGoods/ItemGoodsNumb"), std::to_string(owned));
    SetLabel(Part(path + "/PowerUpCurent/PowerUpScore"), Percent(per[r]));
    eng::Object* use = Part(path + "/BtnUse");
    ClearClicks(use);
    // The order of the arguments must match SelectPowerUpitemType: girl, owned, needed, material
    // type, goods. All five are integers, so swapped ones would still compile.
    ProcessButtonClickPart::Bind(*this, eng::ui::handlers<BattleFieldDimentionCrack>(), use, "SelectPowerUpitemType",
                                 {eng::ui::Arg(g.girlUniqueID), eng::ui::Arg(owned), eng::ui::Arg(row.perUse),
                                  eng::ui::Arg(row.materialType), eng::ui::Arg(row.goods)});
  }
  SetLabel(Part("PC/PowerUP/PowerUpAllPopUP/TotalPoweUp"), Percent(g.TotalgirlPowerUpPer));
}

// Shows the result of a use in the popup of all; redrawing also gives the use buttons the new
// owned numbers.
void BattleFieldDimentionCrack::UpdatePowerUpAllPopup() {
  if (MyTeam.GetMyTurn().girlID < 1) return;
  DrawPowerUpAllPopup();
  // The dot on the button depends on the same goods, so it is worked out again.
  setBtnPowerAll();
  // Type 2 gives r = 1 and restarts the effect under BuffUp2; types other than 1 and 2 take the
  // third row.
  const size_t r = PowerUpMaterialType == 1 ? 0 : PowerUpMaterialType == 2 ? 1 : 2;
  Restart(Part("PC/PowerUP/PowerUpAllPopUP/BuffUp" + std::to_string(r + 1) + "/BtnUse/UseEffect"));
  if (auto* detail = LivePart<ProcessButtonDetailPart>())
    detail->reactionreward_noitem(Part("PC/PowerUP/PowerUpAllPopUP/TotalPoweUp"), true);
  std::string* useDimentionCrackCount = LinksAboveBattle().liveUseDimentionCrackCount();
  // The quantity is kept as text outside this screen; without a live holder one use is assumed.
  const int64_t count = useDimentionCrackCount != nullptr ? net::Int64Or(*useDimentionCrackCount, 1) : 1;
  eng::Object* gain = Part("PC/PowerUP/PowerUpAllPopUP/PowerUPTextEffect");
  // The gain is the quantity times the row's percent: 3 uses at 5 percent show "15% UP".
  SetLabel(gain, std::to_string(teambattle::SatMul(count, bossbattle::CrackTotalPowerUpPercents()[r])) + "% UP");
  Restart(gain);
  // Set back to one, or the next gain would be multiplied by this quantity again.
  if (useDimentionCrackCount != nullptr) *useDimentionCrackCount = "1";
}

// The fourth argument carries the row's material type and the fifth its goods, as bound in
// DrawPowerUpAllPopup.
void BattleFieldDimentionCrack::SelectPowerUpitemType(int32_t girlUniqueID, int32_t goodsCount, int32_t needCount,
                                                      int32_t useGoodsID, int32_t goodstype) {
  Play(SoundType::Button12);
  // Has to come before UsePowerUp, which reads the type from this field.
  PowerUpMaterialType = useGoodsID;
  UsePowerUp(girlUniqueID, goodsCount, needCount, goodstype);
}
