// The goods-use, quantity-popup and box handlers by name.
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGoodsUsePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonGoodsUsePart::ClickUseInvenItem>("ClickUseInvenItem");
  t.add<&ProcessButtonGoodsUsePart::ClickUseTenInvenItem>("ClickUseTenInvenItem");
  t.add<&ProcessButtonGoodsUsePart::Closechangenickname>("Closechangenickname");
  t.add<&ProcessButtonGoodsUsePart::OpenCallofbeast>("OpenCallofbeast");
  t.add<&ProcessButtonGoodsUsePart::RegistGirl>("RegistGirl");
  t.add<&ProcessButtonGoodsUsePart::LockGirl>("LockGirl");
  t.add<&ProcessButtonGoodsUsePart::UpdateUseCountAll>("UpdateUseCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickUseGoodsCountAll>("ClickUseGoodsCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickCountAll>("ClickCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickCountShopAll>("ClickCountShopAll");
  t.add<&ProcessButtonGoodsUsePart::ShopCountUse>("ShopCountUse");
  t.add<&ProcessButtonGoodsUsePart::ClickEventCountAll>("ClickEventCountAll");
  t.add<&ProcessButtonGoodsUsePart::EventCountUse>("EventCountUse");
  t.add<&ProcessButtonGoodsUsePart::EventCountUseAll>("EventCountUseAll");
  t.add<&ProcessButtonGoodsUsePart::CloseEventCount>("CloseEventCount");
  t.add<&ProcessButtonGoodsUsePart::ClickUseGoodsSelectCountAll>("ClickUseGoodsSelectCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickUseGoodsSelectCountAllList>("ClickUseGoodsSelectCountAllList");
  t.add<&ProcessButtonGoodsUsePart::CloseUseCount>("CloseUseCount");
  t.add<&ProcessButtonGoodsUsePart::StepUseCount>("StepUseCount");
  t.add<&ProcessButtonGoodsUsePart::MaxUseCount>("MaxUseCount");
  t.add<&ProcessButtonGoodsUsePart::UseCountUse>("UseCountUse");
  t.add<&ProcessButtonGoodsUsePart::UseCountUseAll>("UseCountUseAll");
  t.add<&ProcessButtonGoodsUsePart::UseCountSelectUse>("UseCountSelectUse");
  t.add<&ProcessButtonGoodsUsePart::OpenSelectBox>("OpenSelectBox");
  t.add<&ProcessButtonGoodsUsePart::ClickUseInvenIlustration>("ClickUseInvenIlustration");
  t.add<&ProcessButtonGoodsUsePart::ChangeIlustration>("ChangeIlustration");
  t.add<&ProcessButtonGoodsUsePart::UpdateUseCountAllforGuildScout>("UpdateUseCountAllforGuildScout");
  t.add<&ProcessButtonGoodsUsePart::ClickCountDimentionCrackPowerUp>("ClickCountDimentionCrackPowerUp");
  t.add<&ProcessButtonGoodsUsePart::StepPowerUpCount>("StepPowerUpCount");
  t.add<&ProcessButtonGoodsUsePart::PowerUpUse>("PowerUpUse");
  t.add<&ProcessButtonGoodsUsePart::select_selectitem>("select_selectitem");
  t.add<&ProcessButtonGoodsUsePart::select_selectitemGoodsSave>("select_selectitemGoodsSave");
  t.add<&ProcessButtonGoodsUsePart::select_selectitemTotalSave>("select_selectitemTotalSave");
  t.add<&ProcessButtonGoodsUsePart::select_changetavirel>("select_changetavirel");
  t.add<&ProcessButtonGoodsUsePart::sendselectitemusegoods>("sendselectitemusegoods");
  t.add<&ProcessButtonGoodsUsePart::sendselectTotalgoods>("sendselectTotalgoods");
  t.add<&ProcessButtonGoodsUsePart::sendselecttavirel>("sendselecttavirel");
  t.add<&ProcessButtonGoodsUsePart::Closeselectitem>("Closeselectitem");
  t.add<&ProcessButtonGoodsUsePart::OnClickSelectSomeGirl>("OnClickSelectSomeGirl");
  t.add<&ProcessButtonGoodsUsePart::OnClickSelectSomeGirlBox>("OnClickSelectSomeGirlBox");
  t.add<&ProcessButtonGoodsUsePart::CloseSelectSomeGirlBoxPopup>("CloseSelectSomeGirlBoxPopup");
}
