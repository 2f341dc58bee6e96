// The content of the confirmation kinds 1 to 77: the code of the kinds that compute
// something, in kind order, then the table with one row per kind.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/events/process_button_events_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/modal_hold.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace askcontent {

namespace {

using GirlCol = GDM::somegirlTemplate_;
using SkillCol = GDM::girlskilltemplate_;

// The cell of a price row for a grade: 4 `value1`, 5 `value2` ... up to `topGrade`; 0 for
// any other grade.
int64_t PriceOfGrade(Ask& a, SysId row, int64_t grade, int64_t topGrade) {
  if (grade < 4 || grade > topGrade) return 0;
  return a.Sys(row, static_cast<SysCol>(Idx(SysCol::value1) + (grade - 4)));
}

// A grade cell ("4" ...) as a number; 0 for anything else.
int64_t GradeOf(std::string_view cell) { return Exactly(cell).value_or(0); }

int64_t GirlGrade(int64_t girlId) {
  const auto row = static_cast<int32_t>(std::clamp<int64_t>(girlId, -1, INT32_MAX));
  return GradeOf(GDM::somegirlTemplate(row, GirlCol::grade));
}

// An item's name, with "+ " and its level from level 2 on.
std::string ItemWithLevel(Ask& a, const playerinfo::ItemRecord& item) {
  std::string name = a.ItemName(item[ItemField::id]);
  const int32_t level = item[ItemField::level];
  return level >= 2 ? name + "+ " + std::to_string(level) : name;
}

// A girl's name, with "+ " and her level from level 2 on.
std::string GirlWithLevel(Ask& a, const playerinfo::MemoryRecord& girl) {
  std::string name = a.GirlName(NumberOr0(girl[MemoryField::id]));
  const int64_t level = NumberOr0(girl[MemoryField::level]);
  return level >= 2 ? name + "+ " + std::to_string(level) : name;
}

// The record a slot question is about. Field 0 "2": the record in field 1 (none below 1);
// "3": the record in the player's slot numbered by field 1, from `first` (nothing at all
// when the slot is empty); any other: none.
std::optional<std::string> SlotRecordKey(Ask& a, Slot first, int64_t slots) {
  if (a.Field(0) == "2") return a.FieldNumber(1) >= 1 ? a.Field(1) : std::string();
  if (a.Field(0) != "3") return std::string();
  const int64_t slot = a.FieldNumber(1);
  const int64_t index = slot >= 1 && slot <= slots ? a.Data(static_cast<Slot>(Idx(first) + slot - 1)) : 0;
  if (index < 1) return std::nullopt;
  return std::to_string(index);
}

// 1: the hunting price by the hunt's kind; the second and third kinds are free once a day.
void HuntingPrice(Ask& a) {
  struct Hunt {
    std::string_view param;
    SysId row;
    Slot freeOnce;
  };
  constexpr Hunt kHunts[] = {{"1", SysId::getgirlprice1, Slot::max},
                             {"2", SysId::getgirlprice2, Slot::dailyhuntingcount2},
                             {"3", SysId::getgirlprice3, Slot::dailyhuntingcount3},
                             {"10", SysId::luxuryhuntingprice, Slot::max}};
  for (const Hunt& hunt : kHunts) {
    if (hunt.param != a.Param()) continue;
    a.Pay(PayRow(hunt.row));
    if (hunt.freeOnce != Slot::max && a.Data(hunt.freeOnce) >= 1) a.content().cost = 0;
    return;
  }
}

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

// 5: the found girl's price (field 1 "1": the normal offer); otherwise `minuscrystal` comes
// off for each of the area's three searches that its count (field 0's slot) lacks. A price
// in money is not asked: the offer is taken at once.
void SearchOffer(Ask& a) {
  const int64_t girl = a.FieldNumber(2);
  const int64_t area = a.FieldNumber(0);
  int64_t goods = 0;
  int64_t amount = 0;
  if (a.Field(1) == "1") {
    goods = a.Number(GDM::somegirlTemplate, girl, GirlCol::getnormalType);
    amount = a.Number(GDM::somegirlTemplate, girl, GirlCol::getnormalValue);
  } else {
    const int64_t searches = area >= 1 && area <= 3 ? a.Data(static_cast<Slot>(Idx(Slot::searchcount1) + area - 1)) : 0;
    goods = a.Number(GDM::somegirlTemplate, girl, GirlCol::getType);
    amount = a.Number(GDM::somegirlTemplate, girl, GirlCol::getValue) -
             (3 - searches) * a.Number(GDM::somegirlTemplate, girl, GirlCol::minuscrystal);
  }
  if (goods == Idx(G::money)) {
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_girlchoicetry, a.Param());
    return a.Cancel();
  }
  a.Pay(static_cast<int32_t>(goods), amount);
}

// 7: every found girl of grades 4 to 7 made a girlfriend at once. At most 30 girls are
// counted; grade 7 only while fewer than 30 are. The girls of grades 4 to 6 go first
// (parameter "1"), else those of grade 7 ("2"); the girl filter shows one grade's price.
void AllToMemory(Ask& a) {
  constexpr int32_t kMaxGirls = 30;
  std::array<int64_t, 8> byGrade{};
  int64_t upToSix = 0;
  int32_t counted = 0;
  int32_t countedUpToSix = 0;
  if (const playerinfo* player = a.Player()) {
    for (const auto& [index, girl] : player->inventory_girl) {
      const int64_t grade = GirlGrade(NumberOr0(girl[playerinfo::ST_Inventory_girl::id]));
      if (grade < 4 || grade > 7 || (grade == 7 && counted >= kMaxGirls)) continue;
      const int64_t price = PriceOfGrade(a, SysId::firegirl, grade, 7);
      byGrade[static_cast<size_t>(grade)] += price;
      ++counted;
      if (grade <= 6) {
        upToSix += price;
        if (++countedUpToSix >= kMaxGirls) break;
      }
    }
  }
  const bool lowGrades = countedUpToSix > 0;
  a.Title(lowGrades ? "PB_TEXT_MAKEALLGF456" : "PB_TEXT_MAKEALLGF7");
  a.SetParam(lowGrades ? "1" : "2");
  // Without a filter the grade-7 question shows what grade 7 costs.
  int64_t amount = lowGrades ? upToSix : byGrade[7];
  const GameManager* game = GameManager::instance.get();
  const int32_t filter = game != nullptr ? game->filterType : 0;
  if (filter >= 4 && filter <= 7) amount = byGrade[static_cast<size_t>(filter)];
  a.Pay(G::money, amount);
}

// 8: the item of record field 0; cash for the cash items ("1"), dark stone for the others,
// by the item's grade.
void ItemEvolutionPrice(Ask& a) {
  const playerinfo::ItemRecord* record = a.FindItem(a.Field(0));
  const int32_t item = record != nullptr ? (*record)[ItemField::id] : 0;
  a.Item(item);
  const bool cash = GDM::itemTemplate(item, ItemCol::bigtype) == "1";
  const int64_t grade = GradeOf(GDM::itemTemplate(item, ItemCol::grade));
  const SysId row = cash ? SysId::evolutionitem : SysId::darkitemevolution;
  a.Pay(cash ? G::cash : G::darkstone, PriceOfGrade(a, row, grade, 5));
}

// 9: the owned girl of field 0, by her grade.
void GirlEvolutionPrice(Ask& a) {
  const playerinfo::MemoryRecord* girl = a.FindGirl(a.Field(0));
  const int64_t id = girl != nullptr ? NumberOr0((*girl)[MemoryField::id]) : 0;
  a.Pay(G::cash, PriceOfGrade(a, SysId::evolutiongirl, GirlGrade(id), 5));
}

// 11: what the item (record field 0 of either inventory) sells for; an item the player no
// longer has asks nothing.
void SellPrice(Ask& a) {
  const playerinfo::ItemRecord* record = a.FindItem(a.Field(0));
  if (const playerinfo* player = a.Player(); record == nullptr && player != nullptr) {
    const auto found = player->inventory_item2.find(static_cast<int32_t>(a.FieldNumber(0, -1)));
    if (found != player->inventory_item2.end()) record = &found->second;
  }
  if (record == nullptr) return a.Cancel();
  const int32_t item = (*record)[ItemField::id];
  a.Item(item);
  constexpr std::pair<std::string_view, const char*> kReturns[] = {
      {"3", "PB_TEXT_SELLATNDIA"}, {"2", "PB_TEXT_SELLATNTICKET"}, {"1", "PB_TEXT_SELLATNCASH"}};
  const std::string_view returntype = GDM::itemTemplate(item, ItemCol::returntype);
  for (const auto& [type, key] : kReturns) {
    if (type == returntype) return a.Body(key, {std::string(a.Cell(GDM::itemTemplate, item, ItemCol::returnvalue))});
  }
}

// 12: the date's price (row field 1), 70 % of it while the date discount runs; the tutorial
// step goes on first.
void DatePrice(Ask& a) {
  using Date = GDM::dateTemplate_;
  const int64_t date = a.FieldNumber(1);
  const int64_t goods = a.Number(GDM::dateTemplate, date, Date::pricetype);
  int64_t amount = a.Number(GDM::dateTemplate, date, Date::pricevalue);
  if (PartOf<ProcessButtonContentPart>(a.ui()).isAdminEventcontent(ProcessButtonContentPart::GachaEvent::date_discount)) {
    amount = SeventyPercentOf(static_cast<double>(amount));
  }
  a.Pay(static_cast<int32_t>(goods), amount);
  PartOf<ProcessButtonEventsPart>(a.ui()).ProcessTutorial(PartOf<ProcessButtonEventsPart>(a.ui()).tutorialsubindex, false);
}

// 13: the item of record field 1 before the question.
void PlaceItem(Ask& a) {
  const playerinfo::ItemRecord* record = a.NeedItem(a.Field(1));
  a.Item(record != nullptr ? (*record)[ItemField::id] : 0);
  if (record != nullptr) a.Body(ItemWithLevel(a, *record) + a.content().body);
}

// 14: the item leaving its slot; without one the body is empty.
void TakeItemOut(Ask& a) {
  const std::optional<std::string> key = SlotRecordKey(a, Slot::itemslot_1, 6);
  if (!key) return a.Cancel();
  const playerinfo::ItemRecord* record = a.FindItem(*key);
  if (record == nullptr) {
    a.Show(Look::text);
    return a.Body("");
  }
  a.Item((*record)[ItemField::id]);
  a.Body(ItemWithLevel(a, *record) + a.content().body);
}

// 20: the price of the next closed slot (characters 3 to 5 of the open-slot flags) before
// the question; none closed: the question alone.
void SlotOpenPrice(Ask& a) {
  const playerinfo* player = a.Player();
  if (player == nullptr) return;
  const std::string& open = player->Data_string[playerinfo::ST_characterdata_string::binary_slotopen];
  for (size_t i = 0; i < 3; ++i) {
    if (open.size() > 3 + i && open[3 + i] == '0') {
      const auto cell = static_cast<SysCol>(Idx(SysCol::value1) + static_cast<int32_t>(i));
      const int64_t price = a.Sys(SysId::slotopenprice, cell);
      return a.Body(std::to_string(price) + a.content().body);
    }
  }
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

// 27: the girl of record field 1 before the question.
void PlaceGirl(Ask& a) {
  if (const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Field(1))) a.Body(GirlWithLevel(a, *girl) + a.content().body);
}

// 28: the girl leaving her slot; without one the body is empty.
void TakeGirlOut(Ask& a) {
  const std::optional<std::string> key = SlotRecordKey(a, Slot::girlslot1, 3);
  if (!key) return a.Cancel();
  const playerinfo::MemoryRecord* girl = a.FindGirl(*key);
  a.Body(girl != nullptr ? GirlWithLevel(a, *girl) + a.content().body : "");
}

// 33: leaving a guild with a scout transfer pending costs what the answer checks.
void LeaveGuild(Ask& a) {
  ProcessButton& ui = a.ui();
  if (PartOf<ProcessButtonGuildPart>(ui).MytransperCost <= 0) return a.Body(a.Text("PB_TEXT_WILLYOUEXITGUILD"));
  a.Body("PB_TEXT_EXPIRESCOUTON", {std::to_string(PartOf<ProcessButtonGuildPart>(ui).GuildExpireDay), std::to_string(GuildLeaveCost(ui))});
}

// 37: each girl of `girlUpgradeList` by her grade.
void UpgradeGirlsPrice(Ask& a) {
  const playerinfo* player = a.Player();
  int64_t total = 0;
  for (const int32_t index : PartOf<ProcessButtonGirlsPart>(a.ui()).girlUpgradeList) {
    const int32_t id = player != nullptr ? player->GetmemoryGirlID(index) : 0;
    total += PriceOfGrade(a, SysId::girlupgradeprice, GirlGrade(id), 7);
  }
  a.Pay(G::cash, total);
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

// 39: while the quit question is open, the back key answers it No.
void QuitWithBackKey(Ask& a) {
  if (GameManager* game = GameManager::instance.get()) game->EnableBackKey = true;
  ModalHold::Release(a.dialog());
  BackKeyManager::SetBackKeyAction(a.dialog().find("No"));
}

// 40: the pointer on Yes while the guide mission asks for the special girl.
void SpecialGirlPointer(Ask& a) {
  const bool guided = a.Data(Slot::guidemission_curcount) == 0 && a.Data(Slot::guidemission_curid) == 12;
  if (eng::Object* effect = a.dialog().find("Yes/tutorialeffect")) effect->set_active(guided);
}

// 47: the tent's opening item by field 1 ("0" normal, "1" power tent).
void TentOpenPrice(Ask& a) {
  if (a.Field(1) == "0") a.Pay(G::tentOpenItem, 1);
  if (a.Field(1) == "1") a.Pay(G::powerTentOpenItem, 1);
}

// 53: a picnic skill row that does not exist is refused instead of asked.
void PicnicSkillRow(Ask& a) {
  const int32_t row = static_cast<int32_t>(a.ParamNumber(-1));
  if (!GDM::picnicSkillTemplate(row, GDM::PicnicSkillTemplate_::index).empty()) return;
  PartOf<ProcessButtonMessagePart>(a.ui()).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_WRONGCALL", "main");
  a.Cancel();
}

// 56 and 75: the PvP batch of 5 or 10 (times the parameter) fights, less the free ones.
void PvpBatchPrice(Ask& a) {
  const int64_t times = a.ParamNumber();
  const int64_t fights = a.kind() == Kind::gogopvp5 ? 5 : times > 1 ? 10 * times : 10;
  const int64_t paid = fights - a.Data(Slot::pvpcount);
  a.Pay(static_cast<int32_t>(a.Sys(SysId::pvpinfo, SysCol::value1)), a.Sys(SysId::pvpinfo, SysCol::value2) * paid);
}

// 57: the ticket of the legend dungeon in the parameter.
void LegendDungeonTicket(Ask& a) {
  constexpr Goods kTickets[] = {G::money,
                                G::DimentionDungeonTicket, G::DarkDungeonTicket, G::CelestialDungeonTicket,
                                G::GirlClassEXDungeonTicket, G::BloodDungeonTicket, G::SpecialDungeonTicket,
                                G::DimentionDungeonTicket, G::DarkDungeonTicket, G::CelestialDungeonTicket};
  const int64_t dungeon = Exactly(a.Param()).value_or(0);
  a.Pay(dungeon >= 1 && dungeon <= 9 ? kTickets[dungeon] : G::money, 1);
}

// 61: the skill's return price: the row's crystal, times the skill's condition value,
// times the count in part 1 of field 2.
Args SkillReturnPrice(Ask& a) {
  const std::vector<std::string_view> parts = combat_text::Split(a.Field(2), '#');
  const int64_t count = parts.size() > 1 ? NumberOr0(parts[1]) : 0;
  const int64_t condition = a.Number(GDM::girlskilltemplate, a.FieldNumber(0), SkillCol::conditionvalue);
  return {std::to_string(a.Sys(SysId::returnGirlSkillMaterialPrice, SysCol::value1) * condition * count)};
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

// The rows of kinds 1 to 77; kinds 10, 15, 17, 18, 19, 35, 51, 63, 64, 65 and 70 have none
// and keep the defaults.
constexpr KindRule kKinds[] = {
    {.kind = Kind::search_girl_retry, .title = "PB_TEXT_WILLYOUHUNTING", .look = Look::price, .own = HuntingPrice,
     .tutorial = true},
    {.kind = Kind::search_buycount, .title = "PB_TEXT_WILLYOUBUYHUNTINGTICKET", .look = Look::priceIcon,
     .icon = "Paper",
     .price = PayRow(G::cash, SysId::searchsystemdata, SysCol::value3)},
    {.kind = Kind::buyitem_normalstore, .title = "PB_TEXT_WILLYOUBUY", .look = Look::price, .own = NormalStorePrice},
    {.kind = Kind::buyitem_vipstore, .look = Look::price, .own = VipStoreQuestion, .sound = true},
    {.kind = Kind::search_getgirl, .title = "PB_TEXT_WILLYOUTALKTO", .look = Look::price, .own = SearchOffer,
     .tutorial = true},
    {.kind = Kind::firegirl, .title = "PB_TEXT_WILLYOUMAKEHERGF", .look = Look::priceIcon, .icon = "Currency",
     .price = PayRow(G::money, SysId::firegirl, SysCol::value4),
     .own = [](Ask& a) {
       if (a.Data(Slot::dailyfreemakegirlcount) >= 1) a.content().cost = 0;
     }},
    {.kind = Kind::tomemory, .look = Look::price, .own = AllToMemory},
    {.kind = Kind::evolutionitem, .title = "PB_TEXT_WILLYOUSURELYEVOLVE", .look = Look::priceItem,
     .own = ItemEvolutionPrice, .tutorial = true},
    {.kind = Kind::evolutiongirl, .title = "PB_TEXT_WILLYOUEVOLVE", .look = Look::price, .own = GirlEvolutionPrice},
    {.kind = Kind::sellitem, .title = "PB_TEXT_WILLYOUSURELYSELL", .look = Look::item, .own = SellPrice},
    {.kind = Kind::dategogo, .title = "PB_TEXT_WILLYOUDODATE", .look = Look::price, .own = DatePrice, .tutorial = true},
    {.kind = Kind::registitem, .title = "PB_TEXT_WILLYOUPLACEINSLOT", .body = "PB_TEXT_PLACEINSLOT", .look = Look::item,
     .own = PlaceItem, .tutorial = true},
    {.kind = Kind::unregistitem, .title = "PB_TEXT_WILLYOUDISPLACEFROMSLOT", .body = "PB_TEXT_DISPLACEFROMSLOT",
     .look = Look::item, .own = TakeItemOut},
    {.kind = Kind::ToLobbyGirl, .title = "PB_TEXT_SENDTOLOBBY", .body = "PB_TEXT_LOBBYGIRLCHANGEDESC"},
    {.kind = Kind::openslotindex, .title = "PB_TEXT_EXPANDSLOT", .body = "PB_TEXT_EXPANDSLOTTO", .look = Look::icon,
     .icon = "Dia", .own = SlotOpenPrice},
    {.kind = Kind::torelation, .title = "PB_TEXT_MOVETODATE", .body = "PB_TEXT_WILLYOUQUITSEARCH"},
    {.kind = Kind::buyitem_searchmileage, .title = "PB_TEXT_HUNTINGREWARD", .body = "PB_TEXT_WILLYOUGETREWARD",
     .look = Look::icon, .icon = "giftbox"},
    {.kind = Kind::nickname, .title = "PB_TEXT_SETNICKNAME", .body = "PB_TEXT_WOULDYOULIKETHIS",
     .own = TypedNameBeforeBody},
    {.kind = Kind::gachaitem, .title = "PB_TEXT_SUMMON", .look = Look::price, .price = PayRow(SysId::gachaitem)},
    {.kind = Kind::gachaitem10, .title = "PB_TEXT_SUMMON", .look = Look::price, .own = GachaTenPrice, .tutorial = true},
    {.kind = Kind::gocharge, .own = ChargeQuestion},
    {.kind = Kind::registgirlslot, .title = "PB_TEXT_WILLYOUPLACEINSLOT", .body = "PB_TEXT_PLACEINSLOT",
     .own = PlaceGirl, .tutorial = true},
    {.kind = Kind::unregistgirlslot, .title = "PB_TEXT_WILLYOUDISPLACEFROMSLOT", .body = "PB_TEXT_DISPLACEFROMSLOT",
     .own = TakeGirlOut},
    {.kind = Kind::buyitem_darkstorn1, .title = "PB_TEXT_WILLYOUOPENNORMALCHEST", .look = Look::price,
     .price = PayRow(G::darkstone, SysId::darkstorn1, SysCol::value1)},
    {.kind = Kind::buyitem_darkstorn2, .title = "PB_TEXT_WILLYOUOPENGOLDENCHEST", .look = Look::price,
     .price = PayRow(G::darkstone, SysId::darkstorn2, SysCol::value1)},
    {.kind = Kind::buybilling, .title = "PB_TEXT_WILLYOUBUY", .body = "PB_TEXT_WILLYOUBUYTHIS"},
    {.kind = Kind::gogopvp, .own = PvpEntry, .sound = true},
    {.kind = Kind::guildout, .title = "PB_TEXT_EXITGUILD", .own = LeaveGuild},
    {.kind = Kind::enterguilddungeon, .title = "PB_TEXT_ENTERDUNGEON", .body = "PB_TEXT_WILLYOUENTERDUNGEON"},
    {.kind = Kind::guilddungeonopen, .title = "PB_TEXT_GUILDDUNGEON", .body = "PB_TEXT_OPENDUNGEONGUILDPROPERTY",
     .args = [](Ask& a) -> Args {
       return {std::string(a.Cell(GDM::guilddungeon, a.ParamNumber(), GDM::guilddungeon_::priceguildpoint))};
     },
     .sound = true},
    {.kind = Kind::upgradegirl, .title = "PB_TEXT_WILLYOUUPGRADE", .look = Look::price, .own = UpgradeGirlsPrice},
    {.kind = Kind::dailystore, .title = "PB_TEXT_BUYIT", .look = Look::price, .own = DailyStorePrice},
    {.kind = Kind::exitgame, .title = "PB_TEXT_QUITGAME", .body = "PB_TEXT_WILLYOUQUITGAME", .own = QuitWithBackKey},
    {.kind = Kind::SpecialGirl, .title = "PB_TEXT_SUMMONSPECIALGIRL", .body = "PB_TEXT_WILLYOUSUMMONSPECIALGIRL",
     .own = SpecialGirlPointer},
    {.kind = Kind::changenickname, .title = "PB_TEXT_CHANGENICKNAME", .body = "PB_TEXT_WOULDYOULIKETHIS",
     .own = TypedNameBeforeBody},
    {.kind = Kind::GuildMasterCommission, .title = "PB_TEXT_CHANGEGUILDMASTER",
     .body = "PB_TEXT_WILLYOUCHANGEGUILDMASTER"},
    {.kind = Kind::GuildSubMasterAppoint, .title = "PB_TEXT_CHOOSESUBGUILDMASTER",
     .body = "PB_TEXT_WILLYOUCHOOSESUBGUILDMASTER"},
    {.kind = Kind::GuildMemberBan, .title = "PB_TEXT_EXPELGUILDMEMBER", .body = "PB_TEXT_WILLYOUEXPELMEMBER"},
    {.kind = Kind::GuildMasterChange, .title = "PB_TEXT_CHANGEGUILDMASTERPLZ",
     .body = "PB_TEXT_WILLYOUREQUESTCHANGEMASTER"},
    {.kind = Kind::ItemDissolve, .title = "PB_TEXT_ITEMDISASSEMBLE", .look = Look::priceItem,
     .price = PayRow(SysId::AwakenItemDissolve),
     .own = [](Ask& a) {
       const playerinfo::ItemRecord* record = a.NeedItem(a.Param());
       a.Item(record != nullptr ? (*record)[ItemField::id] : 0);
     }},
    {.kind = Kind::TentOpenItem, .title = "PB_TEXT_WILLYOUOPENTENT", .look = Look::price, .own = TentOpenPrice,
     .sound = true},
    {.kind = Kind::TentSeatFight, .body = "PB_TEXT_WILLYOUTAKEHISSEAT",
     .args = [](Ask& a) -> Args { return {ui::EscapeMarkup(a.Field(2)), a.Field(3)}; },
     .own = [](Ask& a) { a.content().title.clear(); }},
    {.kind = Kind::guilddungeonopenDia, .title = "PB_TEXT_GUILDDUNGEON", .body = "PB_TEXT_OPENDUNGEONDIA",
     .args = [](Ask& a) -> Args {
       return {std::string(a.Cell(GDM::guilddungeon, a.ParamNumber(), GDM::guilddungeon_::priceDia))};
     },
     .sound = true},
    {.kind = Kind::TentUserGuardItem, .title = "PB_TEXT_WILLYOUUSEEGGITEM", .look = Look::price,
     .price = Pay(G::tentGuardItem)},
    {.kind = Kind::memoryGirlSlotAdd, .title = "PB_TEXT_ADDGIRLFRIEND", .body = "PB_TEXT_EXPAND5SLOTWITHDIA",
     .args = [](Ask& a) -> Args { return {a.Param()}; }},
    {.kind = Kind::picnicSkillUp, .title = "PB_TEXT_SKILL", .body = "PB_TEXT_WILLYOUGETSKILLPICNICEXP",
     .args = [](Ask& a) -> Args {
       return {Util::ToPrice(a.Number(GDM::picnicSkillTemplate, a.ParamNumber(), GDM::PicnicSkillTemplate_::exp))};
     },
     .own = PicnicSkillRow, .sound = true},
    {.kind = Kind::invenItemSlotAdd, .title = "PB_TEXT_ADDITEMSLOT", .body = "PB_TEXT_EXPAND10SLOTWITHDIA",
     .args = [](Ask& a) -> Args { return {a.Param()}; }},
    {.kind = Kind::girlStateLevelUp, .title = "PB_TEXT_SKILLLEVELUP", .body = "PB_TEXT_WILLYOULEVELUPSKILL",
     .args = SkillMaterial},
    {.kind = Kind::gogopvp5, .title = "PB_TEXT_PVPFIELD", .look = Look::price, .own = PvpBatchPrice},
    {.kind = Kind::LegendDungeonJoin, .title = "PB_TEXT_LEGENDDUNGEONENTERREQUEST", .look = Look::price,
     .own = LegendDungeonTicket},
    {.kind = Kind::chargeStudySeat, .title = "PB_TEXT_BUYCHAIR", .body = "PB_TEXT_WILLYOUBUYCHAIRWITHDIA",
     .look = Look::icon, .icon = "Dia", .args = [](Ask& a) -> Args { return {a.Param()}; }},
    {.kind = Kind::item7Upgrade, .title = "PB_TEXT_UPGRADEITEM", .body = "PB_TEXT_SPECIALITEMUPGRADECAUTION",
     .own = [](Ask& a) {
       if (a.FieldCount() != 1 || a.Field(0).empty()) return;
       a.Show(Look::item);
       a.Item(static_cast<int32_t>(a.FieldNumber(0)));
     }},
    {.kind = Kind::GarosugilRoadHunting, .title = "PB_TEXT_HUNTINGAVENUE", .body = "PB_TEXT_WILLYOUDOHUNTINGWITHDIA",
     .look = Look::icon, .icon = "Dia",
     .args = [](Ask& a) -> Args { return {std::to_string(a.Sys(SysId::luxuryhuntingprice, SysCol::value2))}; }},
    {.kind = Kind::returnGirlSkillMaterial, .title = "PB_TEXT_SKILLRETURN", .body = "PB_TEXT_WILLYOURETURNSKILLWITHDIA",
     .look = Look::icon, .icon = "Dia", .args = SkillReturnPrice},
    {.kind = Kind::dirtyFightChallenge, .look = Look::price, .own = ChallengeTicket},
    {.kind = Kind::guilddungeonopenFree, .title = "PB_TEXT_GUILDDUNGEON", .body = "PB_TEXT_OPENDUNGEONFORFREE",
     .args = [](Ask&) -> Args { return {"0"}; },
     // Answered as the paid opening, which opens it free of charge.
     .own = [](Ask& a) { a.SetKind(Kind::guilddungeonopenDia); }, .sound = true},
    {.kind = Kind::mileageBoxUpgradeCrystal, .own = MileageBox},
    {.kind = Kind::ItemDissolveOnemore, .look = Look::disassembly},
    {.kind = Kind::selectStudyGirl, .title = "PB_TEXT_STUDYGIRLTITLE", .body = "PB_TEXT_SELECTSTUDYGIRLCHECK",
     .args = [](Ask& a) -> Args {
       const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Field(1));
       return {girl != nullptr ? a.GirlName(NumberOr0((*girl)[MemoryField::id])) : ""};
     }},
    {.kind = Kind::chaosCheck, .title = "PB_TEXT_CHAOSCUBE", .look = Look::priceIcon, .priceSprite = true,
     .own = [](Ask& a) { a.Pay(static_cast<int32_t>(a.FieldNumber(4)), a.FieldNumber(3)); }},
    {.kind = Kind::dirtyFightReselect, .title = "PB_TEXT_DIRTYFIGHTGIRLRESELECT", .look = Look::priceIcon,
     .own = ReselectPrice},
    {.kind = Kind::getamericanoPackageSReward, .title = "PB_TEXT_AMERICANOPACKSPECIALREWARD",
     .body = "PB_TEXT_ONLYONEREWARDCAUTION"},
    {.kind = Kind::girlStateLevelUpAll, .title = "PB_TEXT_SKILLUPGRADEALL", .body = "PB_TEXT_SKILLUPGARDEALLCHECK",
     .args = SkillMaterial},
    {.kind = Kind::gogopvp10, .title = "PB_TEXT_PVPFIELD", .look = Look::price, .own = PvpBatchPrice},
    {.kind = Kind::ItemEvolutionAll, .title = "PB_TEXT_ITEMEVOLVEALL", .body = "PB_TEXT_ITEMEVOLVEALLCHECK"},
    {.kind = Kind::ItemUpgradeAll, .title = "PB_TEXT_ITEMUPGRADEALL", .body = "PB_TEXT_ITEMUPGRADEALLCHECK"},
};
static_assert(InKindOrder(kKinds));

}  // namespace

void TypedNameBeforeBody(Ask& a) { a.Body(ui::EscapeMarkup(a.Param()) + a.content().body); }

void PvpEntry(Ask& a) {
  if (a.Data(Slot::pvpcount) <= 0) {
    a.Title("PB_TEXT_WILLYOUENTER");
    a.Show(Look::price);
    a.Pay(PayRow(SysId::pvpinfo));
    a.SetParam("2");
    // The lobby's entry takes its answer for a paid fight too; the other one asks.
    if (a.kind() == Kind::gogopvp) a.content().answerAtOnce = false;
    return;
  }
  a.Title("PB_TEXT_PVPFIELD");
  a.Body(a.Text("PB_TEXT_WILLYOUENTER"));
  a.SetParam("1");
}

void ChallengeTicket(Ask& a) {
  ProcessButton& ui = a.ui();
  eng::Handle<eng::Object>& choice =
      a.kind() == Kind::dirtyFightChallenge ? PartOf<ProcessButtonScreensPart>(ui).StabbingTicketSelectObj : PartOf<ProcessButtonScreensPart>(ui).StabbingTicketSelectTotalObj;
  if (eng::Object* open = choice.get()) open->destroy();
  struct Ticket {
    std::string_view part;
    const char* title;
    Goods goods;
  };
  constexpr Ticket kTickets[] = {{"1", "PB_TEXT_WILLYOUUSECHALLENGE", G::ChallengeTicket},
                                 {"2", "PB_TEXT_WILLYOUUSECHALLENGE", G::ChallengeTicket},
                                 {"3", "PB_TEXT_WILLYOUUSESTABBING", G::StabbingTicket},
                                 {"4", "PB_TEXT_WILLYOUUSERECOVER", G::entryTicket},
                                 {"5", "PB_TEXT_WILLYOUUSESUPERSTABBING", G::superStabbingTicket},
                                 {"6", "PB_TEXT_WILLYOUUSEINFINITERECOVER", G::infiniteEntryTicket},
                                 {"7", "PB_TEXT_WILLYOUUSEBIGSUPERSTABBING", G::hyperStabbingTicket}};
  const std::vector<std::string_view> parts = combat_text::Split(a.Param(), '#');
  const std::string_view part = parts.size() > 1 ? parts[1] : std::string_view();
  for (const Ticket& ticket : kTickets) {
    if (ticket.part != part) continue;
    a.Title(ticket.title);
    return a.Pay(ticket.goods, 1);
  }
  a.Pay(G::money, 1);
}

void ReselectPrice(Ask& a) {
  const int64_t goods = a.Sys(SysId::dirtyFightReselectGirlDia, SysCol::value1);
  a.Icon(std::string(a.Cell(GDM::goodstype, goods, GDM::goodstype_::icon)));
  a.Pay(static_cast<int32_t>(goods), a.FieldNumber(0));
}

Args SkillMaterial(Ask& a) {
  constexpr std::pair<int64_t, const char*> kMaterials[] = {
      {89, "PB_TEXT_DARKSTONE"},  {154, "PB_TEXT_DIMENSIONSTONE"},    {155, "PB_TEXT_CELESTIALSTONE"},
      {165, "PB_TEXT_DEVILHEAD"}, {166, "PB_TEXT_RANDOMLEGENDSTONE"}, {170, "PB_TEXT_BLOODSTONE"},
      {205, "PB_TEXT_RAMEN"},     {281, "PB_TEXT_UDON"},              {413, "PB_TEXT_REMEMBERSTONE"}};
  const int64_t type = a.Number(GDM::girlskilltemplate, a.FieldNumber(0), SkillCol::upgradetype);
  for (const auto& [material, key] : kMaterials) {
    if (material == type) return {a.Text(key)};
  }
  return {""};
}

std::span<const KindRule> KindRules1To77() { return kKinds; }

}  // namespace askcontent
