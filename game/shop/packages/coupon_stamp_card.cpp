// The coupon package's stamp card: one coupon per stamp number with its reward, the stamps
// collected, and the special reward of a special stamp with its free and sold offers.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/package_offer_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Coupon = GDM::AmericanoPackageAddReward_;
using Int = playerinfo::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;

// Fills an already open popup from the reward table and three of the player's counters.
// UpdateAmericanoCouponPopup either refreshes only the cover and the first offer's face, or builds
// the coupons and passes four offers to SetAmericanoPackageSReward. That method binds the buy
// buttons to OnClickAmericanoPackageSReward, which reads the counters afresh at the tap and opens
// a confirmation or a failure message. The drawing methods share the americanoCoupon handle and
// return early when it yields no popup.
bool Unset(std::string_view v) { return v.empty() || v == "0"; }

// The row number is the stamp number itself: row 5 is drawn as coupon 5, and a nextSpecial of 5
// reads its offers from row 5.
std::string_view Cell(int32_t row, Coupon column) { return GDM::americanoPackageAddReward(row, column); }

struct Stamps {
  int64_t collected = 0;  // A
  int64_t taken = 0;      // G
  // A stamp number and so also a table row; 0 means there is no next special reward.
  int32_t nextSpecial = 0;  // R
};

Stamps Read() {
  const playerinfo* player = Player();
  // Without a player all three counters are 0, so a full update stamps no coupon and fills no
  // offer.
  if (player == nullptr) return {};
  return {player->Data_int[Int::americanoPkgBuyCount], player->Data_int[Int::americanoPkgGetSReward],
          player->GetAmericanoPKGNextSRewardCount()};
}

void FinishedView(eng::Object* popup) {
  ui::ShowAt(popup, "7DaybgCover", false);
  ui::ShowAt(popup, "CouponFinish", true);
  ui::ShowAt(popup, "SpecialRewardSelect", false);
}

std::string ChanceText(int32_t nextSpecial) {
  return Util::FormatText(ui::Text("PB_TEXT_NSPECIALREWARDCHANCE"), std::vector{std::to_string(nextSpecial)});
}

// A goods face: its icon, its translated name (when the part has one) and its count.
void DrawGoods(eng::Object* root, std::string_view icon, std::string_view name, std::string_view type,
               std::string_view value) {
  ui::SetSpriteAt(root, icon, Util::GetGoodsIcon(type));
  if (!name.empty()) ui::SetLabelAt(root, name, Util::GetGoodsName(type));
  ui::SetLabelAt(root, "Count", std::string(value));
}

}  // namespace

void ProcessButtonPackageOffersPart::UpdateAmericanoCouponPopup(bool bGetSReward) {
  eng::Object* popup = americanoCoupon.get();
  if (popup == nullptr) return;
  const Stamps s = Read();
  // Zero has to be caught before the table reads below, because the stamp rows start at 1.
  if (bGetSReward && s.nextSpecial == 0) return FinishedView(popup);
  if (bGetSReward) {
    ui::ShowAt(popup, "7DaybgCover", true);
    ui::ShowAt(popup, "CouponFinish", false);
    ui::ShowAt(popup, "SpecialRewardSelect", true);
    ui::SetLabelAt(popup, "7DaybgCover/7DayCoverTitleBg/SpecialSelectText", ChanceText(s.nextSpecial));
    const std::string_view type = Cell(s.nextSpecial, Coupon::srewardType);
    // A cell of "0" counts as no reward just like an empty one; the first offer then keeps the
    // face it had.
    if (Unset(type)) return;
    DrawGoods(ui::FindAt(popup, "SpecialRewardSelect/SpecialRewardItem1"), "GoodsItem", "Label", type,
              Cell(s.nextSpecial, Coupon::srewardValue));
    return;
  }
  ProcessButton& ui = ControllerOf(*this);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* area = ui::FindAt(popup, "CouponArea");
  const auto& table = GDM::americanoPackageAddReward;
  // Rows are read from 1 up to the first empty index cell, so a blank row also cuts off the rows
  // after it.
  for (int32_t b = 1; b < table.Rows() && !table(b, Coupon::index).empty() && area != nullptr; ++b) {
    eng::Object* coupon = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("PackageLobby/Coupon_Item", area, false);
    if (coupon == nullptr) break;
    coupon->set_name("Coupon_Item" + std::to_string(b));
    ui::SetLabelAt(coupon, "CountingBG/count", std::to_string(b));
    eng::Object* goods = ui::FindAt(coupon, "ItemGoods");
    // Runs up to twice for one coupon. With both rewards set, the second call overwrites the icon
    // and number of the first and clears its click, so only the special reward's detail stays
    // bound.
    const auto face = [&](std::string_view type, std::string_view value) {
      ui::SetSpriteAt(coupon, "ItemGoods", Util::GetGoodsIcon(type));
      ui::SetLabelAt(coupon, "GoodsNumb", std::string(value));
      // The special reward replaces the normal one, its detail too.
      side_screens::ClearClicks(goods);
      click.AddOnClickEvent(goods, "opengoodsdetailpopup", std::string(type));
    };
    if (!Unset(table(b, Coupon::rewardType))) face(table(b, Coupon::rewardType), table(b, Coupon::rewardValue));
    if (!Unset(table(b, Coupon::srewardType))) {
      ui::ShowAt(coupon, "CouponNormal", false);
      ui::ShowAt(coupon, "CouponSpecial", true);
      face(table(b, Coupon::srewardType), table(b, Coupon::srewardValue));
    }
    // With 3 stamps collected, coupons 1 to 3 show the stamp and coupon 4 does not.
    ui::ShowAt(coupon, "Stamp", s.collected >= b);
  }
  const int32_t r = s.nextSpecial;
  // The offer number is one above the column's suffix: offer 1 uses the columns without a suffix,
  // offer 2 uses srewardType1 and offer 4 uses srewardType3.
  if (r != 0) {
    SetAmericanoPackageSReward(std::string(Cell(r, Coupon::srewardType)), std::string(Cell(r, Coupon::srewardValue)), 1);
    SetAmericanoPackageSReward(std::string(Cell(r, Coupon::srewardType1)), std::string(Cell(r, Coupon::srewardValue1)), 2);
    SetAmericanoPackageSReward(std::string(Cell(r, Coupon::srewardType2)), std::string(Cell(r, Coupon::srewardValue2)), 3);
    SetAmericanoPackageSReward(std::string(Cell(r, Coupon::srewardType3)), std::string(Cell(r, Coupon::srewardValue3)), 4);
  } else if (s.taken == 1) {
    // Reached only with no next special and a taken counter of exactly 1; other values of that
    // counter go on to the cover choice below.
    return FinishedView(popup);
  }
  const bool covered = packageoffers::CouponCovered(s.collected, s.taken, r);
  ui::ShowAt(popup, "7DaybgCover", covered);
  ui::ShowAt(popup, "CouponFinish", false);
  ui::ShowAt(popup, "SpecialRewardSelect", true);
  // The two captions differ in place and in number: the cover names the next special stamp, the
  // open selection names the stamps collected.
  if (covered) {
    ui::SetLabelAt(popup, "7DaybgCover/7DayCoverTitleBg/SpecialSelectText", ChanceText(r));
  } else {
    ui::SetLabelAt(popup, "SpecialRewardSelect/SpecialSelectTitleBg/SpecialSelectText",
                   Util::FormatText(ui::Text("PB_TEXT_NSPECIALREWARD"), std::vector{std::to_string(s.collected)}));
  }
}

void ProcessButtonPackageOffersPart::CloseAmericanoCouponPopup() {
  if (eng::Object* popup = americanoCoupon.get()) popup->destroy();
}

// count is the offer's place in the popup, 1 to 4, and other values are ignored; the amount of
// goods is sRewardValue.
void ProcessButtonPackageOffersPart::SetAmericanoPackageSReward(std::string sgoodsType, std::string sRewardValue,
                                                                int32_t count) {
  eng::Object* popup = americanoCoupon.get();
  if (popup == nullptr || count < 1 || count > 4) return;
  eng::Object* offer = ui::FindAt(popup, "SpecialRewardSelect/SpecialRewardItem" + std::to_string(count));
  if (offer == nullptr) return;
  DrawGoods(offer, "GoodsItem", "Label", sgoodsType, sRewardValue);
  // Offer 1 keeps "0", gets no price label and hands that text to its buy click.
  std::string package = "0";
  if (count > 1) {
    // The row is read again because the caller passes only the goods. The package index then sits
    // in column 3 * count + 1, which is 7 for offer 2, 10 for offer 3 and 13 for offer 4.
    const int32_t r = Read().nextSpecial;
    package = std::string(GDM::americanoPackageAddReward.Cell(r, 3 * count + 1));
    ui::SetLabelAt(offer, "BtnBuy/Price", packageoffers::PriceText(net::Int32Or(package)));
  }
  auto& click = PartOf<ProcessButtonClickPart>(ControllerOf(*this));
  eng::Object* goods = ui::FindAt(offer, "GoodsItem");
  eng::Object* buy = ui::FindAt(offer, "BtnBuy");
  // Offers can be bound again on the same popup, so old clicks go first; otherwise a tap could
  // still carry the previous package.
  side_screens::ClearClicks(goods);
  side_screens::ClearClicks(buy);
  click.AddOnClickEvent(goods, "opengoodsdetailpopup", sgoodsType);
  click.AddOnClickEvent(buy, "OnClickAmericanoPackageSReward", package);
}

void ProcessButtonPackageOffersPart::OnClickAmericanoPackageSReward(std::string packageIndex) {
  ProcessButton& ui = ControllerOf(*this);
  const Stamps s = Read();
  // The counters of this moment decide, not those the popup was drawn with, so stamps gained or
  // used since then count.
  if (packageoffers::CouponOfferOpen(s.collected, s.nextSpecial)) {
    PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, Ask::getamericanoPackageSReward, std::move(packageIndex), true,
                                                 0.2f);
    return;
  }
  PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", ui::Text("PB_TEXT_FAILED"),
                                                 ui::Text("PB_AMERICANO_PACKAGE_COUNT"), "main");
}
