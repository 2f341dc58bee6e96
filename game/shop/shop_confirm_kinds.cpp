// The confirmation kinds of the stores, packages, gacha and charges: the code of the kinds
// that compute something, then their rows in kind order.
#include <string>
#include <string_view>

#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_fwd.h"

namespace askcontent {

namespace {

// 3: the normal store's offers 4 to 9 (goods and amount of their rows), 10 to 12 (crystal).
void NormalStorePrice(Ask& a) {
  const int64_t offer = Exactly(a.Param()).value_or(0);
  if (offer >= 4 && offer <= 9) {
    a.Pay(PayRow(static_cast<SysId>(Idx(SysId::normalstore_diatomoney_1) + (offer - 4))));
  } else if (offer >= 10 && offer <= 12) {
    a.Pay(PayRow(G::crystal, static_cast<SysId>(Idx(SysId::normalstore_vip1) + (offer - 10)), SysCol::value1));
  }
}

// 4: what is bought (field 1 its goods kind, field 2 its row) before the question.
void VipStoreQuestion(Ask& a) {
  const int64_t goods = a.FieldNumber(1, -1);
  const int64_t row = a.FieldNumber(2);
  std::string name;
  if (goods == Idx(G::item)) name = a.ItemName(row);
  if (goods == Idx(G::somegirl) || goods == Idx(G::girlfriend)) name = a.GirlName(row);
  if (goods == Idx(G::AccessoryGoods)) name = a.AccessoryName(row);
  a.content().title = name + " " + a.Text("PB_TEXT_WILLYOUBUY1");
  a.Pay(G::crystal, a.FieldNumber(3));
}

// 25: ten pulls of the item gacha (param not "1") or of the accessory gacha ("1"): sale
// prices, the free daily pull and the pull tickets.
void GachaTenPrice(Ask& a) {
  const int32_t goods = static_cast<int32_t>(a.Sys(SysId::gachaitem10, SysCol::value1));
  if (a.Param() != "1") {
    if (a.Data(Slot::dailygacha) > 0) return a.Pay(goods, 0);
    if (a.Data(Slot::gachaitem) > 0) return a.Pay(G::gachaitem, 1);
    return a.Pay(goods, a.Data(Slot::gachaSale) > 0 ? a.Sys(SysId::gachaDiscount, SysCol::value1)
                                                    : a.Sys(SysId::gachaitem10, SysCol::value2));
  }
  if (a.Data(Slot::AccessoryGacha) > 0) return a.Pay(G::AccessoryGacha, 1);
  a.Pay(goods, a.Data(Slot::gachaAccessorySale) > 0 ? a.Sys(SysId::gachaDiscount, SysCol::value2)
                                                    : a.Sys(SysId::gachaitem10, SysCol::value4));
}

// 26: one goods kind that ran out, or three fields (the kind that goes on, the title key,
// the body key); any other shape keeps the defaults.
void ChargeQuestion(Ask& a) {
  if (a.FieldCount() == 1 && !a.Field(0).empty()) {
    a.Title("PB_TEXT_NOTENOUGHRESOURCE");
    a.Body(a.Text("PB_TEXT_WILLYOUCHARGERESOURCE"));
    a.Show(Look::icon);
    a.Icon(a.GoodsSprite(a.FieldNumber(0)));
  } else if (a.FieldCount() == 3) {
    a.Title(a.Field(1));
    a.Body(a.Text(a.Field(2)));
    a.SetParam(a.Field(0));
  }
}

// 38: the daily store's offer (field 0) of the normal (field 1 "1") or event list, times
// the count in field 2.
void DailyStorePrice(Ask& a) {
  const int64_t offer = a.FieldNumber(0);
  const int64_t count = a.FieldCount() < 3 ? 1 : a.FieldNumber(2);
  const auto pay = [&](const auto& grid, auto goodsCol, auto priceCol) {
    a.Pay(static_cast<int32_t>(a.Number(grid, offer, goodsCol)), a.Number(grid, offer, priceCol) * count);
  };
  if (a.Field(1) == "1") {
    pay(GDM::dailyStoreNormal, GDM::dailyStoreNormal_::pricetype, GDM::dailyStoreNormal_::pricevalue);
  } else {
    pay(GDM::dailyStoreEvent, GDM::dailyStoreEvent_::pricetype, GDM::dailyStoreEvent_::pricevalue);
  }
}

// 67: the special girl's mileage box (field 0 "0") asks in words, the legend stone's shows
// its crystal price.
void MileageBox(Ask& a) {
  if (a.Field(0) == "0") {
    a.Title("PB_TEXT_OPENSPECIALGIRLMILEAGE");
    return a.Body("PB_TEXT_WILLYOUOPENSPECIALGIRLMILEAGE", {"100"});
  }
  a.Title("PB_TEXT_OPENLEGENDSTONEMILEAGE");
  a.Show(Look::priceIcon);
  a.Icon("Dia");
  a.Pay(PayRow(SysId::mileageBoxUpgradeCrystal));
}

// 139: a title and body key (two fields), a body key (one), or no material.
void GachaStoreQuestion(Ask& a) {
  if (a.FieldCount() == 2) {
    a.Title(a.Field(0));
    return a.Body(a.Text(a.Field(1)));
  }
  a.Title("PB_TEXT_ACCESSORY_COMPOSE_TITLE");
  const bool one = a.FieldCount() == 1 && !a.Field(0).empty();
  a.Body(a.Text(one ? a.Field(0) : "PB_TEXT_ACCESSORY_COMPOSE_NOT_MATERIAL"));
}

constexpr KindRule kKinds[] = {
    {.kind = Kind::buyitem_normalstore, .title = "PB_TEXT_WILLYOUBUY", .look = Look::price, .own = NormalStorePrice},
    {.kind = Kind::buyitem_vipstore, .look = Look::price, .own = VipStoreQuestion, .sound = true},
    {.kind = Kind::gachaitem, .title = "PB_TEXT_SUMMON", .look = Look::price, .price = PayRow(SysId::gachaitem)},
    {.kind = Kind::gachaitem10, .title = "PB_TEXT_SUMMON", .look = Look::price, .own = GachaTenPrice, .tutorial = true},
    {.kind = Kind::gocharge, .own = ChargeQuestion},
    {.kind = Kind::buyitem_darkstorn1, .title = "PB_TEXT_WILLYOUOPENNORMALCHEST", .look = Look::price,
     .price = PayRow(G::darkstone, SysId::darkstorn1, SysCol::value1)},
    {.kind = Kind::buyitem_darkstorn2, .title = "PB_TEXT_WILLYOUOPENGOLDENCHEST", .look = Look::price,
     .price = PayRow(G::darkstone, SysId::darkstorn2, SysCol::value1)},
    {.kind = Kind::buybilling, .title = "PB_TEXT_WILLYOUBUY", .body = "PB_TEXT_WILLYOUBUYTHIS"},
    {.kind = Kind::dailystore, .title = "PB_TEXT_BUYIT", .look = Look::price, .own = DailyStorePrice},
    {.kind = Kind::mileageBoxUpgradeCrystal, .own = MileageBox},
    {.kind = Kind::getamericanoPackageSReward, .title = "PB_TEXT_AMERICANOPACKSPECIALREWARD",
     .body = "PB_TEXT_ONLYONEREWARDCAUTION"},
    {.kind = Kind::PointStoreBuy, .title = "PB_TEXT_BUYITEM", .look = Look::price,
     .own = [](Ask& a) { a.Pay(a.Field(2) == "0" ? G::pointCoin : G::Coinmileage, a.FieldNumber(1)); }},
    {.kind = Kind::buyCoustom, .title = "GM_SHOP_COSTUME_BUY", .look = Look::priceIcon, .priceSprite = true,
     .own = [](Ask& a) {
       using Costume = GDM::GirlCostume_;
       a.Pay(static_cast<int32_t>(a.Number(GDM::GirlCostume, a.ParamNumber(), Costume::rewardtype)),
             a.Number(GDM::GirlCostume, a.ParamNumber(), Costume::rewardvalue));
     }},
    {.kind = Kind::goToGachaStore, .own = GachaStoreQuestion},
    {.kind = Kind::gotoStoreForBuyUpgradeGoods, .title = "PB_TEXT_GOTOSTOREBUYUPGRADEITEM3TITLE",
     .body = "PB_TEXT_GOTOSTOREBUYUPGRADEITEM3DESC",
     .args = [](Ask& a) -> Args { return {a.GoodsName(a.ParamNumber())}; }},
    {.kind = Kind::gachasale, .title = "PB_TEXT_GACHASALEENDTITLE", .body = "PB_TEXT_GACHASALEENDDESC"},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> ShopConfirmKinds() { return kKinds; }

}  // namespace askcontent
