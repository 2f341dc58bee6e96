// The confirmation kinds of the stores, packages, gacha and charges: the code of the kinds
// that compute something, their checks and answers, then their rows in kind order.
#include "game/shop/shop_kinds.h"

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/combat/list_text.h"
#include "game/items/process_button_store_back_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"

namespace askcontent {

namespace {

// 3: the normal store's offers 4 to 9 (goods and amount of their rows), 10 to 12 (crystal).
void NormalStorePrice(Ask& a) {
  // A param that is not exactly a number becomes 0, which lies in neither range, so no price is
  // set.
  const int64_t offer = Exactly(a.Param()).value_or(0);
  if (offer >= 4 && offer <= 9) {
    // The offer's distance from 4 is added to the first row's id: offer 6 reads the row two after
    // normalstore_diatomoney_1. The six ids must therefore stay consecutive in SysId, as must the
    // three counted from normalstore_vip1 below.
    a.Pay(PayRow(static_cast<SysId>(Idx(SysId::normalstore_diatomoney_1) + (offer - 4))));
  } else if (offer >= 10 && offer <= 12) {
    a.Pay(PayRow(G::crystal, static_cast<SysId>(Idx(SysId::normalstore_vip1) + (offer - 10)), SysCol::value1));
  }
}

// 4: what is bought (field 1 its goods kind, field 2 its row) before the question.
void VipStoreQuestion(Ask& a) {
  // The default -1 is there to match none of the goods kinds below, so an unreadable kind leaves
  // the name empty and the question still appears.
  const int64_t goods = a.FieldNumber(1, -1);
  const int64_t row = a.FieldNumber(2);
  std::string name;
  if (goods == Idx(G::item)) name = a.ItemName(row);
  if (goods == Idx(G::somegirl) || goods == Idx(G::girlfriend)) name = a.GirlName(row);
  if (goods == Idx(G::AccessoryGoods)) name = a.AccessoryName(row);
  // The title is joined from a name and a looked-up text, so it is written straight into the
  // content; a.Title, used by the other questions, is given a text key.
  a.content().title = name + " " + a.Text("PB_TEXT_WILLYOUBUY1");
  a.Pay(G::crystal, a.FieldNumber(3));
}

// 25: ten pulls of the item gacha (param not "1") or of the accessory gacha ("1"): sale
// prices, the free daily pull and the pull tickets.
void GachaTenPrice(Ask& a) {
  const int32_t goods = static_cast<int32_t>(a.Sys(SysId::gachaitem10, SysCol::value1));
  if (a.Param() != "1") {
    // The first match decides: a free daily pull costs 0, then a ticket pays with one gachaitem,
    // and only then does the sale or the regular price count. GachaTenCheck accepts the same three
    // ways to pay, so a change here needs its counterpart there.
    if (a.Data(Slot::dailygacha) > 0) return a.Pay(goods, 0);
    if (a.Data(Slot::gachaitem) > 0) return a.Pay(G::gachaitem, 1);
    return a.Pay(goods, a.Data(Slot::gachaSale) > 0 ? a.Sys(SysId::gachaDiscount, SysCol::value1)
                                                    : a.Sys(SysId::gachaitem10, SysCol::value2));
  }
  // The accessory gacha has no free daily pull. Its prices sit in other columns of the same two
  // rows: value2 for the sale and value4 for the regular price.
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
    // Field 0 is the goods kind that ran out. The param is left as it came, so ChargeYes can pick
    // the store tab by it.
    a.Icon(a.GoodsSprite(a.FieldNumber(0)));
  } else if (a.FieldCount() == 3) {
    a.Title(a.Field(1));
    a.Body(a.Text(a.Field(2)));
    // ChargeYes compares the whole param with "1", "2" and "3". Cutting the three fields down to
    // the first lets this form reach the same tabs as the one-field form.
    a.SetParam(a.Field(0));
  }
}

// 38: the daily store's offer (field 0) of the normal (field 1 "1") or event list, times
// the count in field 2.
void DailyStorePrice(Ask& a) {
  const int64_t offer = a.FieldNumber(0);
  // Without a third field one piece is bought. A price of 30 with a count of 4 is shown as 120.
  const int64_t count = a.FieldCount() < 3 ? 1 : a.FieldNumber(2);
  // Generic, because the two lists are different grids with column types of their own.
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
    // The "100" fills the placeholder in the body text; this branch sets no price.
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
  // A single empty field counts as no key at all, so the no-material text is shown in its place.
  const bool one = a.FieldCount() == 1 && !a.Field(0).empty();
  a.Body(a.Text(one ? a.Field(0) : "PB_TEXT_ACCESSORY_COMPOSE_NOT_MATERIAL"));
}

using UI = ProcessButtonCorePart::UI_STATE;
using Wait = ProcessButtonWaitingPart::eWaitingType;

ProcessButtonRequestPart& Requests(const AskCall& a) { return PartOf<ProcessButtonRequestPart>(a.ui()); }
void ChangeUI(const AskCall& a, UI state) { PartOf<ProcessButtonSwitchPart>(a.ui()).ChangeUI(state, ""); }
// Passes the param on unchanged, so the waiting popup knows, for example, whether the ten pulls
// are for accessories.
void WaitFor(const AskCall& a, Wait type) { PartOf<ProcessButtonWaitingPart>(a.ui()).waitingpopup(type, a.Param()); }

// 25: the ten-summon price (a sale's while one runs) or a free summon; short: the charge
// question about crystal.
void GachaTenCheck(AskCall& a) {
  // Runs ahead of the question and decides whether the player can pay at all. Prices come from the
  // same rows and columns as in GachaTenPrice, so the amount checked is the amount shown.
  ParticleOfObj(a);
  const bool accessory = a.Param() == "1";
  int64_t price = 0;
  bool canPay = false;
  if (accessory) {
    price = AskPlayerSlot(Slot::gachaAccessorySale) > 0 ? SystemNumber(SysId::gachaDiscount, SysCol::value2)
                                                        : SystemNumber(SysId::gachaitem10, SysCol::value4);
    // One ticket is enough by itself, whatever the crystal balance; the same holds for the free
    // pull and the ticket of the item gacha below.
    canPay = AskPlayerSlot(Slot::crystal) >= price || AskPlayerSlot(Slot::AccessoryGacha) >= 1;
  } else {
    price = AskPlayerSlot(Slot::gachaSale) > 0 ? SystemNumber(SysId::gachaDiscount, SysCol::value1)
                                               : SystemNumber(SysId::gachaitem10, SysCol::value2);
    canPay = AskPlayerSlot(Slot::dailygacha) >= 1 || AskPlayerSlot(Slot::gachaitem) >= 1 ||
             AskPlayerSlot(Slot::crystal) >= price;
  }
  if (canPay) return Opens(a);
  // The param "3" reaches ChargeQuestion as its one-field form, which shows the icon of goods kind
  // 3, and a yes there leads ChargeYes to store tab 1.
  a.confirm().askpopup({}, Kind::gocharge, "3", true, 0.2f);
}

// 38: an offer paid in goods that need no question is bought at once.
void DailyStoreCheck(AskCall& a) {
  const int32_t row = combat_text::IntOr(a.Field(0), -1);
  const bool normal = a.Field(1) == "1";
  const std::string_view pricetype = normal ? GDM::dailyStoreNormal(row, GDM::dailyStoreNormal_::pricetype)
                                            : GDM::dailyStoreEvent(row, GDM::dailyStoreEvent_::pricetype);
  // A price kind that does not read becomes -1 and takes the default branch, so the player is
  // asked and nothing is bought unseen.
  switch (combat_text::IntOr(pricetype, -1)) {
    case 1:
    case 2:
    case 29:
    case 30:
    case 31:
    case 65:
      // No question follows for these price kinds, so DailyStoreYes never runs for them. The param
      // goes to the server as it stands, without the count that DailyStoreYes fills in when it is
      // missing.
      Requests(a).sendtotalpacket(normal ? Totalpacket_type::dailystore : Totalpacket_type::dailyStoreEvent, a.Param(),
                                  "", false);
      SoundManager::Instance().Play(SoundType::SE_ButtonClick);
      return;
    default:
      return Opens(a);
  }
}

// 26: the store, on the tab of the goods that ran short.
void ChargeYes(AskCall& a) {
  // The screen is switched and the store loaded before a tab is chosen. A param other than "1",
  // "2" or "3" stays on what loadstore(4) shows.
  ChangeUI(a, UI::store);
  PartOf<ProcessButtonStorePart>(a.ui()).loadstore(4);
  if (a.Param() == "1") return PartOf<ProcessButtonStorePart>(a.ui()).changestoretab(3);
  if (a.Param() == "2") return PartOf<ProcessButtonStorePart>(a.ui()).changestoretab(2);
  if (a.Param() == "3") return PartOf<ProcessButtonStorePart>(a.ui()).changestoretab(1);
}

void DailyStoreYes(AskCall& a) {
  // The same default as in DailyStorePrice, so the count sent matches the price shown. Fields "7"
  // and "1" with no third one are sent as "7,1,1".
  const std::string count = a.FieldCount() >= 3 ? a.Field(2) : "1";
  Requests(a).sendtotalpacket(a.Field(1) == "1" ? Totalpacket_type::dailystore : Totalpacket_type::dailyStoreEvent,
                              a.Field(0) + "," + a.Field(1) + "," + count, "", false);
}

void PointStoreYes(AskCall& a) {
  // Field 2 "0" is the purchase paid in pointCoin, as the PointStoreBuy row below prices it. Only
  // that kind sends field 3 along, and only when it is there.
  if (a.Field(2) == "0" && a.FieldCount() > 3) {
    return Requests(a).sendtotalpacket(Totalpacket_type::buyPointStore, a.Field(0), a.Field(3), false);
  }
  Requests(a).sendtotalpacket(Totalpacket_type::buyPointStore, a.Field(0), "", false);
}

// One row for each kind: own fills in the question, check runs when the kind is asked for, and yes
// or send carries out the answer. A member that a row leaves out keeps its default, so a plain
// question needs only its texts and an answer. A new row has to go in at its kind's place in the
// order.
constexpr KindRule kKinds[] = {
    {.kind = Kind::buyitem_normalstore,
     .title = "PB_TEXT_WILLYOUBUY",
     .look = Look::price,
     .own = NormalStorePrice,
     .yes = [](AskCall& a) { PartOf<ProcessButtonSummonPart>(a.ui()).buyitem(5, a.Param()); },
     .noAsk = 12},
    {.kind = Kind::buyitem_vipstore,
     .look = Look::price,
     .own = VipStoreQuestion,
     .sound = true,
     .yes = [](AskCall& a) { PartOf<ProcessButtonSummonPart>(a.ui()).buyitem(3, a.Field(0) + "," + a.Field(4)); }},
    {.kind = Kind::gachaitem,
     .title = "PB_TEXT_SUMMON",
     .look = Look::price,
     .price = PayRow(SysId::gachaitem),
     .check =
         [](AskCall& a) {
           ParticleOfObj(a);
           a.confirm().askpopup({}, a.kind(), a.Param(), true, 0.2f);
         },
     .yes =
         [](AskCall& a) {
           // One free slot is needed. With 100 slots and 100 items the difference is 0 and the
           // pull is refused. The item count is cast to a signed type so that holding more items
           // than slots gives a negative number and does not wrap round to a huge one.
           if (AskPlayerSlot(Slot::invenitemslot) - static_cast<int64_t>(a.player().inventory_item.size()) < 1) {
             return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHSLOT");
           }
           WaitFor(a, Wait::gachaitem);
         }},
    {.kind = Kind::gachaitem10,
     .title = "PB_TEXT_SUMMON",
     .look = Look::price,
     .own = GachaTenPrice,
     .tutorial = true,
     .check = GachaTenCheck,
     .yes = [](AskCall& a) { WaitFor(a, Wait::gachaitem10); },
     .noAsk = 27},
    {.kind = Kind::gocharge, .own = ChargeQuestion, .yes = ChargeYes},
    {.kind = Kind::buyitem_darkstorn1,
     .title = "PB_TEXT_WILLYOUOPENNORMALCHEST",
     .look = Look::price,
     .price = PayRow(G::darkstone, SysId::darkstorn1, SysCol::value1),
     .yes = [](AskCall& a) { PartOf<ProcessButtonSummonPart>(a.ui()).buyitem(9, a.Param()); }},
    {.kind = Kind::buyitem_darkstorn2,
     .title = "PB_TEXT_WILLYOUOPENGOLDENCHEST",
     .look = Look::price,
     .price = PayRow(G::darkstone, SysId::darkstorn2, SysCol::value1),
     .yes = [](AskCall& a) { PartOf<ProcessButtonSummonPart>(a.ui()).buyitem(10, a.Param()); }},
    {.kind = Kind::buybilling,
     .title = "PB_TEXT_WILLYOUBUY",
     .body = "PB_TEXT_WILLYOUBUYTHIS",
     .yes =
         [](AskCall& a) {
           // Only these five params start a store purchase, with the number as the index
           // SendBillingCheckInit reports; a yes to any other param does nothing.
           const std::string& p = a.Param();
           if (p == "4" || p == "5" || p == "6" || p == "7" || p == "8")
             PartOf<ProcessButtonBillingPart>(a.ui()).SendBillingCheckInit(combat_text::IntOr(p, 0));
         }},
    {.kind = Kind::dailystore,
     .title = "PB_TEXT_BUYIT",
     .look = Look::price,
     .own = DailyStorePrice,
     .check = DailyStoreCheck,
     .yes = DailyStoreYes,
     .noAsk = 19},
    {.kind = Kind::mileageBoxUpgradeCrystal,
     .own = MileageBox,
     .send = ByTotal(Totalpacket_type::GetGachaMileage, Values::fields01)},
    {.kind = Kind::getamericanoPackageSReward,
     .title = "PB_TEXT_AMERICANOPACKSPECIALREWARD",
     .body = "PB_TEXT_ONLYONEREWARDCAUTION",
     .yes =
         [](AskCall& a) {
           // "0" collects the reward by a packet, while another number is the index of a store
           // purchase and goes through the billing start.
           if (a.Param() == "0")
             return Requests(a).sendtotalpacket(Totalpacket_type::getamericanoPackageSReward, "0", "", false);
           PartOf<ProcessButtonBillingPart>(a.ui()).SendBillingCheckInit(combat_text::IntOr(a.Param(), 0));
         }},
    {.kind = Kind::PointStoreBuy,
     .title = "PB_TEXT_BUYITEM",
     .look = Look::price,
     .own = [](Ask& a) { a.Pay(a.Field(2) == "0" ? G::pointCoin : G::Coinmileage, a.FieldNumber(1)); },
     .yes = PointStoreYes},
    {.kind = Kind::buyCoustom,
     .title = "GM_SHOP_COSTUME_BUY",
     .look = Look::priceIcon,
     .priceSprite = true,
     .own =
         [](Ask& a) {
           using Costume = GDM::GirlCostume_;
           // The param is the costume's row, and both the goods kind and the amount come from that
           // row; the same param is later sent as the purchase.
           a.Pay(static_cast<int32_t>(a.Number(GDM::GirlCostume, a.ParamNumber(), Costume::rewardtype)),
                 a.Number(GDM::GirlCostume, a.ParamNumber(), Costume::rewardvalue));
         },
     .yes =
         [](AskCall& a) {
           // The popup may already be gone, hence the null test. It is destroyed before the
           // request is sent, so it is no longer on screen when the reply arrives.
           if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(a.ui()).GuildScoutMessagePopUp.get())
             popup->destroy();
           Requests(a).sendtotalpacket3(Totalpacket_type::buyCoustomStore, a.Param(), "", "", true);
         }},
    {.kind = Kind::goToGachaStore,
     .own = GachaStoreQuestion,
     .yes =
         [](AskCall& a) {
           ChangeUI(a, UI::vipstore);
           PartOf<ProcessButtonSummonPart>(a.ui()).entergacha10_Accessory({});
         }},
    {.kind = Kind::gotoStoreForBuyUpgradeGoods,
     .title = "PB_TEXT_GOTOSTOREBUYUPGRADEITEM3TITLE",
     .body = "PB_TEXT_GOTOSTOREBUYUPGRADEITEM3DESC",
     .args = [](Ask& a) -> Args { return {a.GoodsName(a.ParamNumber())}; },
     .yes =
         [](AskCall& a) {
           // Set before the screen changes, so that the back key setting is already in place when
           // the package screen opens.
           PartOf<ProcessButtonStoreBackPart>(a.ui()).setBackKeyChoasCube = true;
           SoundManager::Instance().Play(SoundType::BGM_Lobby);
           ChangeUI(a, UI::diapackage);
         }},
    {.kind = Kind::gachasale,
     .title = "PB_TEXT_GACHASALEENDTITLE",
     .body = "PB_TEXT_GACHASALEENDDESC",
     .yes = [](AskCall& a) { PartOf<ProcessButtonSummonPart>(a.ui()).CloseGacha({}, a.Param(), false); },
     .noAsk = 40},
};
// Checked while compiling: a row out of kind order stops the build, so a lookup may rely on the
// order.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span refers to a constant with static lifetime, so callers may keep it without copying the
// rows.
std::span<const KindRule> ShopConfirmKinds() { return kKinds; }

}  // namespace askcontent
