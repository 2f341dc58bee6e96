// The goods-use, quantity-popup and box handlers by name.
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/items/process_button_event_count_part.h"
#include "game/items/process_button_girl_registration_part.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/items/process_button_illustration_part.h"
#include "game/items/process_button_select_boxes_part.h"
#include "game/items/process_button_server_girl_box_part.h"
#include "game/items/process_button_stepped_counts_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

// Ties handler names to methods, so that a button wired with a text such as "OpenCallofbeast" can
// reach its method. The texts must match those given to AddOnClickEvent letter for letter, odd
// spellings included. The compiler checks the method but not the text, so a renamed handler has to
// be changed here and wherever it is wired. The methods come from several parts of the same
// ProcessButton controller, not just from the goods-use part.
void ProcessButtonGoodsUsePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonGoodsUsePart::ClickUseInvenItem>("ClickUseInvenItem");
  t.add<&ProcessButtonGoodsUsePart::ClickUseTenInvenItem>("ClickUseTenInvenItem");
  // OpenRename wires this name to the Close button of the rename popup, which also serves the back
  // key.
  t.add<&ProcessButtonGoodsUsePart::Closechangenickname>("Closechangenickname");
  // OpenCombine wires this name and passes the popup along as an object reference, so the method's
  // parameter has to stay of that type.
  t.add<&ProcessButtonGoodsUsePart::OpenCallofbeast>("OpenCallofbeast");
  t.add<&ProcessButtonGirlRegistrationPart::RegistGirl>("RegistGirl");
  t.add<&ProcessButtonGirlRegistrationPart::LockGirl>("LockGirl");
  t.add<&ProcessButtonGoodsUsePart::UpdateUseCountAll>("UpdateUseCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickUseGoodsCountAll>("ClickUseGoodsCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickCountAll>("ClickCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickCountShopAll>("ClickCountShopAll");
  t.add<&ProcessButtonGoodsUsePart::ShopCountUse>("ShopCountUse");
  t.add<&ProcessButtonEventCountPart::ClickEventCountAll>("ClickEventCountAll");
  t.add<&ProcessButtonEventCountPart::EventCountUse>("EventCountUse");
  t.add<&ProcessButtonEventCountPart::EventCountUseAll>("EventCountUseAll");
  t.add<&ProcessButtonEventCountPart::CloseEventCount>("CloseEventCount");
  t.add<&ProcessButtonGoodsUsePart::ClickUseGoodsSelectCountAll>("ClickUseGoodsSelectCountAll");
  t.add<&ProcessButtonGoodsUsePart::ClickUseGoodsSelectCountAllList>("ClickUseGoodsSelectCountAllList");
  t.add<&ProcessButtonGoodsUsePart::CloseUseCount>("CloseUseCount");
  t.add<&ProcessButtonGoodsUsePart::StepUseCount>("StepUseCount");
  t.add<&ProcessButtonGoodsUsePart::MaxUseCount>("MaxUseCount");
  t.add<&ProcessButtonGoodsUsePart::UseCountUse>("UseCountUse");
  t.add<&ProcessButtonGoodsUsePart::UseCountUseAll>("UseCountUseAll");
  t.add<&ProcessButtonGoodsUsePart::UseCountSelectUse>("UseCountSelectUse");
  // This method has two ways in: by this name, and by a direct call from ClickUseInvenItem for
  // goods of type "2". A change to its parameters touches both.
  t.add<&ProcessButtonSelectBoxesPart::OpenSelectBox>("OpenSelectBox");
  t.add<&ProcessButtonIllustrationPart::ClickUseInvenIlustration>("ClickUseInvenIlustration");
  // The arrows of the illustration popup use this name with the wanted list position as an int.
  // The single "l" is part of the name on both sides.
  t.add<&ProcessButtonIllustrationPart::ChangeIlustration>("ChangeIlustration");
  t.add<&ProcessButtonSteppedCountsPart::UpdateUseCountAllforGuildScout>("UpdateUseCountAllforGuildScout");
  t.add<&ProcessButtonSteppedCountsPart::ClickCountDimentionCrackPowerUp>("ClickCountDimentionCrackPowerUp");
  t.add<&ProcessButtonSteppedCountsPart::StepPowerUpCount>("StepPowerUpCount");
  t.add<&ProcessButtonSteppedCountsPart::PowerUpUse>("PowerUpUse");
  t.add<&ProcessButtonSelectBoxesPart::select_selectitem>("select_selectitem");
  t.add<&ProcessButtonSelectBoxesPart::select_selectitemGoodsSave>("select_selectitemGoodsSave");
  t.add<&ProcessButtonSelectBoxesPart::select_selectitemTotalSave>("select_selectitemTotalSave");
  t.add<&ProcessButtonSelectBoxesPart::select_changetavirel>("select_changetavirel");
  t.add<&ProcessButtonSelectBoxesPart::sendselectitemusegoods>("sendselectitemusegoods");
  t.add<&ProcessButtonSelectBoxesPart::sendselectTotalgoods>("sendselectTotalgoods");
  t.add<&ProcessButtonSelectBoxesPart::sendselecttavirel>("sendselecttavirel");
  t.add<&ProcessButtonSelectBoxesPart::Closeselectitem>("Closeselectitem");
  t.add<&ProcessButtonServerGirlBoxPart::OnClickSelectSomeGirl>("OnClickSelectSomeGirl");
  t.add<&ProcessButtonServerGirlBoxPart::OnClickSelectSomeGirlBox>("OnClickSelectSomeGirlBox");
  t.add<&ProcessButtonServerGirlBoxPart::CloseSelectSomeGirlBoxPopup>("CloseSelectSomeGirlBoxPopup");
}
