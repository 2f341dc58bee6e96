// The goods-use, quantity-popup and box handlers by name.
#include "engine/ui/handlers.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/ui/process_button.h"

void ProcessButtonGoodsUsePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::ClickUseInvenItem>("ClickUseInvenItem");
  t.add<&ProcessButton::ClickUseTenInvenItem>("ClickUseTenInvenItem");
  t.add<&ProcessButton::Closechangenickname>("Closechangenickname");
  t.add<&ProcessButton::OpenCallofbeast>("OpenCallofbeast");
  t.add<&ProcessButton::RegistGirl>("RegistGirl");
  t.add<&ProcessButton::LockGirl>("LockGirl");
  t.add<&ProcessButton::UpdateUseCountAll>("UpdateUseCountAll");
  t.add<&ProcessButton::ClickUseGoodsCountAll>("ClickUseGoodsCountAll");
  t.add<&ProcessButton::ClickCountAll>("ClickCountAll");
  t.add<&ProcessButton::ClickCountShopAll>("ClickCountShopAll");
  t.add<&ProcessButton::ShopCountUse>("ShopCountUse");
  t.add<&ProcessButton::ClickUseGoodsSelectCountAll>("ClickUseGoodsSelectCountAll");
  t.add<&ProcessButton::ClickUseGoodsSelectCountAllList>("ClickUseGoodsSelectCountAllList");
  t.add<&ProcessButton::CloseUseCount>("CloseUseCount");
  t.add<&ProcessButton::StepUseCount>("StepUseCount");
  t.add<&ProcessButton::MaxUseCount>("MaxUseCount");
  t.add<&ProcessButton::UseCountUse>("UseCountUse");
  t.add<&ProcessButton::UseCountUseAll>("UseCountUseAll");
  t.add<&ProcessButton::UseCountSelectUse>("UseCountSelectUse");
  t.add<&ProcessButton::OpenSelectBox>("OpenSelectBox");
  t.add<&ProcessButton::ClickUseInvenIlustration>("ClickUseInvenIlustration");
  t.add<&ProcessButton::ChangeIlustration>("ChangeIlustration");
  t.add<&ProcessButton::UpdateUseCountAllforGuildScout>("UpdateUseCountAllforGuildScout");
  t.add<&ProcessButton::ClickCountDimentionCrackPowerUp>("ClickCountDimentionCrackPowerUp");
  t.add<&ProcessButton::StepPowerUpCount>("StepPowerUpCount");
  t.add<&ProcessButton::PowerUpUse>("PowerUpUse");
  t.add<&ProcessButton::select_selectitem>("select_selectitem");
  t.add<&ProcessButton::select_selectitemGoodsSave>("select_selectitemGoodsSave");
  t.add<&ProcessButton::select_selectitemTotalSave>("select_selectitemTotalSave");
  t.add<&ProcessButton::select_changetavirel>("select_changetavirel");
  t.add<&ProcessButton::sendselectitemusegoods>("sendselectitemusegoods");
  t.add<&ProcessButton::sendselectTotalgoods>("sendselectTotalgoods");
  t.add<&ProcessButton::sendselecttavirel>("sendselecttavirel");
  t.add<&ProcessButton::Closeselectitem>("Closeselectitem");
  t.add<&ProcessButton::OnClickSelectSomeGirl>("OnClickSelectSomeGirl");
  t.add<&ProcessButton::OnClickSelectSomeGirlBox>("OnClickSelectSomeGirlBox");
  t.add<&ProcessButton::CloseSelectSomeGirlBoxPopup>("CloseSelectSomeGirlBoxPopup");
}
