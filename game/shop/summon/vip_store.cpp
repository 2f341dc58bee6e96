// The summon store's VIP card and gauge and its five products, one per card class: drawn
// here by weight when the server holds no list, then stored on the server.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/util_helpers.h"
#include "game/data/combat/playerinfo_combat.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/number_text.h"

namespace {

using GDM = GameDataManager;
using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Shop = GDM::shoplistTemplate_;
using Item = GDM::itemTemplate_;
using Girl = GDM::somegirlTemplate_;
using Acc = GDM::AccessoryTemplate_;
using Sys = GDM::systemdataTemplate_;

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

// Without a player each slot reads as 0, which the methods below take as grade 0 with no points.
int32_t Slot32(Int slot) {
  const playerinfo* player = Player();
  return player != nullptr ? static_cast<int32_t>(player->Data_int[slot]) : 0;
}

std::string Percent(std::string_view value) { return "+" + std::string(value) + "%"; }

// A rate under 1, a negative one included, shows as a plain 0: 0.4 reads "+0%" once Percent has
// wrapped it.
std::string RateText(double rate) { return rate < 1 ? std::string("0") : topbar::FormatNumber(rate, "N0"); }

}  // namespace

namespace summon {

// The points that fill the gauge at card grades 0 to 5, from the value columns of the
// vipmileageMax row. Both ends are derived: with value1 = 100, value3 = 300 and value4 = 400,
// grade 0 needs 10 points and grade 5 needs 700. Other grades get a fixed 10.
int32_t VipGaugeMax(int32_t grade) {
  const auto cell = [](Sys column) {
    // An unreadable cell counts as 0, so the result can be 0; LoadVipStore checks for that before
    // it divides.
    return net::Int32Or(GDM::systemdataTemplate(GDM::systemdataid::vipmileageMax, column), 0);
  };
  switch (grade) {
    case 0: return cell(Sys::value1) / 10;
    case 1: return cell(Sys::value1);
    case 2: return cell(Sys::value2);
    case 3: return cell(Sys::value3);
    case 4: return cell(Sys::value4);
    case 5: return cell(Sys::value4) + cell(Sys::value3);
    default: return 10;
  }
}

// Draws at most one product per class, from class 5 down to class 1, and returns the row ids with
// a '#' after each, such as "12#31#7#". The last '#' leaves an empty piece when the list is split,
// which the reader has to skip.
std::string DrawVipStoreList(RandomSource& random) {
  // Buckets for the classes 5, 4, 3, 2 and 1: each row id once per unit of its rate.
  std::array<std::vector<int32_t>, 5> buckets;
  const auto& table = GDM::shoplistTemplate;
  for (int32_t r = 0; r < table.Rows(); ++r) {
    const std::string_view grade = table(r, Shop::needgrade), rate = table(r, Shop::rate);
    if (grade.empty() || rate.empty()) continue;
    const int32_t cls = net::Int32Or(grade, 0), weight = net::Int32Or(rate, 0);
    if (cls < 1 || cls > 5) continue;
    // Class 5 goes to bucket 0 and class 1 to bucket 4. The weight is the number of copies: rows
    // with rates 1 and 3 make a bucket of four entries, three of them the second row. A rate of 0
    // or below adds none.
    for (int32_t k = 0; k < weight; ++k) buckets[static_cast<size_t>(5 - cls)].push_back(r);
  }
  std::string list;
  for (size_t b = 0; b < buckets.size(); ++b) {
    // A class without a weighted row has nothing to offer: it is left out, not drawn from.
    if (buckets[b].empty()) {
      eng::log_warning("summon store: no product of class {} to draw", 5 - b);
      continue;
    }
    // pick indexes the bucket directly, so Range has to treat its upper bound, the size, as
    // exclusive. Empty buckets were skipped above, so there is at least one value to pick.
    const int32_t pick = random.Range(0, static_cast<int32_t>(buckets[b].size()));
    list += std::to_string(buckets[b][static_cast<size_t>(pick)]) + "#";
  }
  return list;
}

}  // namespace summon

// Copies the player's grade and points into this part's fields, refreshes the card header if the
// store screen exists, then has LoadVipStore rebuild the products and the gauge. ShowVipStore
// fills a new screen through this one call.
void ProcessButtonVipStorePart::updatevipmileage() {
  ProcessButton& self = ControllerOf(*this);
  const int32_t grade = Slot32(Int::vipmileagegrade);
  vipmileagegrade = grade;
  vipmileageMax = summon::VipGaugeMax(grade);
  vipmileageCurvalue = Slot32(Int::vipmileagepoint);
  if (eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get()) {
    // Grades count up while classes count down: grade 2 shows class 4 with "card_4", grade 5 shows
    // class 1. Grade 0 has no class, so it gets a text of its own and "card_6".
    ui::SetLabelAt(store, "UserInfo/Class/CardClass",
                   grade == 0 ? Translate("PB_TEXT_NOGRADECARD") : std::to_string(6 - grade) + Translate("PB_TEXT_GRADE"));
    ui::SetSpriteAt(store, "UserInfo/CardIcon", "card_" + std::to_string(6 - grade));
  }
  LoadVipStore();
}

// Fills one list entry from shop row id, then decides in this order: bought out, above the
// player's class, or for sale. Only the last case gets a purchase click. row must not be null,
// which LoadVipStore checks.
void ProcessButtonVipStorePart::DrawVipProduct(eng::Object* row, int32_t id, size_t position, int32_t playerClass) {
  ProcessButton& self = ControllerOf(*this);
  const auto& shop = GDM::shoplistTemplate;
  const std::string kind(shop(id, Shop::rewardType)), value(shop(id, Shop::rewardValue));
  if (GameManager* game = LiveGameManager()) {
    PartOf<GameManagerRewardPart>(*game).SetSpriteAndNameForReactionReward(kind, value, row->find("Product"),
                                                                           row->find("Item_Name"), nullptr, false, UI::none);
  }
  const int32_t reward = net::Int32Or(value, 0);
  // Defaults for the kinds that set neither: the border takes the colour of grade 4, and a defence
  // of "0" keeps State4 hidden.
  std::string grade = "4", defence = "0";
  const auto stats = [&](std::string_view rich, std::string_view manner, std::string_view sexy) {
    ui::SetLabelAt(row, "State1", Translate("GM_STATE_ABILITY") + " +" + std::string(rich));
    ui::SetLabelAt(row, "State2", Translate("GM_STATE_SENSE") + " +" + std::string(manner));
    ui::SetLabelAt(row, "State3", Translate("GM_STATE_SWAG") + " +" + std::string(sexy));
  };
  // The kind decides which table the reward value is a row of. An unreadable kind becomes -1 and
  // ends in the default case. This has to run before State4 and the border are drawn, since it
  // sets defence and grade.
  switch (net::Int32Or(kind, -1)) {
    case 21: {
      const auto& t = GDM::itemTemplate;
      stats(t(reward, Item::rich), t(reward, Item::manner), t(reward, Item::sexy));
      ui::SetLabelAt(row, "State1/BonusStat", Percent(t(reward, Item::richrate)));
      ui::SetLabelAt(row, "State2/BonusStat", Percent(t(reward, Item::mannerrate)));
      ui::SetLabelAt(row, "State3/BonusStat", Percent(t(reward, Item::sexyrate)));
      grade = std::string(t(reward, Item::grade));
      break;
    }
    case 23:
    case 24: {
      const auto& t = GDM::somegirlTemplate;
      stats(t(reward, Girl::rich), t(reward, Girl::manner), t(reward, Girl::sexy));
      for (const char* bonus : {"State1/BonusStat", "State2/BonusStat", "State3/BonusStat"}) ui::ShowAt(row, bonus, false);
      grade = std::string(t(reward, Girl::grade));
      break;
    }
    case 322: {
      const auto& t = GDM::AccessoryTemplate;
      // Each skill is written as its id, a flag and a '*'; the flag is 1 for the status columns
      // and 0 for the effect columns. Status skill 12 and effect skill 40 give "12_1*40_0*", which
      // GetSkillStatUpRate takes as a whole.
      std::string skills;
      for (Acc c : {Acc::statusskill1, Acc::statusskill2, Acc::statusskill3}) {
        if (net::Int32Or(t(reward, c), 0) > 0) skills += std::string(t(reward, c)) + "_1*";
      }
      for (Acc c : {Acc::effectskill1, Acc::effectskill2, Acc::effectskill3, Acc::effectskill4, Acc::effectskill5}) {
        const int32_t skill = net::Int32Or(t(reward, c), 0);
        if (skill <= 0) continue;
        skills += std::to_string(skill) + "_0*";
        // Only skills with this condition type feed the State4 line. The skill value is divided by
        // 100, so 1500 shows as 15; if several effect skills match, the last one is shown.
        if (GDM::girlskilltemplate(skill, GDM::girlskilltemplate_::conditiontype) == "62") {
          defence = topbar::FormatNumber(static_cast<double>(PlayerinfoCombat::GetSkillValue(skill, 1)) / 100.0, "N0");
        }
      }
      double rich = 0, manner = 0, sexy = 0;
      PlayerinfoCombat::GetSkillStatUpRate(skills, rich, manner, sexy);
      ui::SetLabelAt(row, "State1", Translate("GM_STATE_ABILITY"));
      ui::SetLabelAt(row, "State1/BonusStat", Percent(RateText(rich)));
      ui::SetLabelAt(row, "State2", Translate("GM_STATE_SENSE"));
      ui::SetLabelAt(row, "State2/BonusStat", Percent(RateText(manner)));
      ui::SetLabelAt(row, "State3", Translate("GM_STATE_SWAG"));
      ui::SetLabelAt(row, "State3/BonusStat", Percent(RateText(sexy)));
      grade = std::string(t(reward, Acc::grade));
      break;
    }
    default:
      // Writes to the same label that was handed to the reward part above, so this text replaces a
      // name set there. These kinds have no stats to show.
      ui::SetLabelAt(row, "Item_Name",
                     GDM::GetGoodsTypeTextData(net::Int32Or(kind, 0), Idx(GDM::goodstype_::name)) + " " + value);
      for (const char* part : {"State1", "State2", "State3"}) ui::ShowAt(row, part, false);
      break;
  }
  ui::ShowAt(row, "State4", defence != "0");
  if (defence != "0") {
    ui::SetLabelAt(row, "State4", Translate("PB_TEXT_DEFENACE"));
    ui::SetLabelAt(row, "State4/BonusStat", Percent(defence));
  }
  const std::string price(shop(id, Shop::price));
  ui::SetLabelAt(row, "buybutton/buybutton/Price/Label", price);
  ui::SetLabelAt(row, "cardclass", std::string(shop(id, Shop::title)));
  ui::SetSpriteAt(row, "cardclass/card", "card_" + std::string(shop(id, Shop::needgrade)));
  if (auto* border = row->find<eng::ui::Sprite>("Product/Border")) {
    border->set_color(Util::Getitemcolorbygrade(net::Int32Or(grade, 0)));
  }
  // The purchase popup gets the product as one comma-separated text in the order row id, kind,
  // value, price, position, for example "12,21,305,900,0".
  const std::string param = std::to_string(id) + "," + kind + "," + value + "," + price + "," + std::to_string(position);
  // The counter goes by place in the list, not by class: the first product uses vipshoptime1 even
  // if class 5 was left out of the draw.
  static constexpr Str kBought[] = {Str::vipshoptime1, Str::vipshoptime2, Str::vipshoptime3, Str::vipshoptime4,
                                    Str::vipshoptime5};
  const playerinfo* player = Player();
  const int32_t bought =
      position < 5 && player != nullptr ? net::Int32Or(player->Data_string[kBought[position]], 0) : 0;
  const int32_t limit = net::Int32Or(shop(id, Shop::buymaxcount), 0);
  // An empty buymaxcount makes the limit 0, and 0 >= 0 then covers the product. Returning here
  // leaves the buy button without a click event.
  if (bought >= limit) {
    ui::ShowAt(row, "timecover", true);
    return;
  }
  eng::Object* buy = ui::FindAt(row, "buybutton/buybutton");
  // A lower number is a higher class. A player of grade 2 has class 4 and can buy classes 5 and 4,
  // while class 3 is covered and its button switched off. At grade 0 the player's class is 6, so
  // classes 1 to 5 are all covered.
  if (net::Int32Or(shop(id, Shop::needgrade), 0) < playerClass) {
    ui::ShowAt(row, "cover", true);
    if (buy != nullptr) {
      if (auto* button = buy->get<eng::ui::Button>()) button->set_enabled(false);
      if (auto* scale = buy->get<eng::ui::TweenScale>()) scale->set_enabled(false);
    }
    return;
  }
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(buy, "askpopup", eng::ui::Arg{},
                                                       ProcessButtonConfirmPart::eAskType::buyitem_vipstore, param);
}

void ProcessButtonVipStorePart::LoadVipStore() {
  ProcessButton& self = ControllerOf(*this);
  // Comes before the store check, so it also runs when no store screen exists.
  PartOf<ProcessButtonSummonPart>(*this).CloseSelectMileageReward();
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  if (store == nullptr) return;
  std::vector<int32_t> rows;
  if (VipStoreSalingList.empty()) {
    // The client draws the list and the server keeps it (the server has to check it).
    const std::string drawn = summon::DrawVipStoreList(GameRandom());
    for (const std::string_view id : net::SplitView(drawn, '#')) {
      if (!id.empty()) rows.push_back(net::Int32Or(id, 0));
    }
    // The drawn text goes out unchanged, so the server receives the same ids in the same order as
    // the rows built below.
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::VipStoreItemList, "0", drawn, false);
  } else {
    for (const std::string_view id : net::SplitView(VipStoreSalingList, '#')) {
      if (id.empty()) continue;
      // A server id that is not a number is logged and left out; a fallback of 0 would have shown
      // shop row 0 instead.
      if (const auto row = net::ReadInt32(id)) {
        rows.push_back(*row);
      } else {
        eng::log_warning("summon store: refused the product id '{}'", id);
      }
    }
  }
  eng::Object* list = ui::FindAt(store, "ProductScrollview/ProductList");
  // Each load adds its entries anew, so the old ones have to go first or the products would pile
  // up.
  summon::ClearGrid(list);
  const int32_t playerClass = 6 - Slot32(Int::vipmileagegrade);
  if (list != nullptr) {
    for (size_t p = 0; p < rows.size(); ++p) {
      eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("VipStore_Item", list, true);
      if (row == nullptr) break;
      DrawVipProduct(row, rows[p], p, playerClass);
    }
    if (auto* layout = list->get<eng::ui::Grid>()) layout->reposition();
  }
  PartOf<ProcessButtonSummonPart>(*this).GetAdminEventContent();
  PartOf<ProcessButtonSummonPart>(*this).RefreshGachaMileage();
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* panel = ui::FindAt(store, "OnOff");
  click.AddOnClickEvent(ui::FindAt(store, "UserInfo/CardIcon/Button"), "objsetactive", eng::ui::ObjectRef(panel), true,
                        true);
  click.AddOnClickEvent(ui::FindAt(store, "OnOff/Close"), "objsetactive", eng::ui::ObjectRef(panel), false, true);

  // Read again from the player rather than from the fields set by updatevipmileage, so a direct
  // call to LoadVipStore also shows current points.
  const int32_t point = Slot32(Int::vipmileagepoint), grade = Slot32(Int::vipmileagegrade);
  const int32_t max = summon::VipGaugeMax(grade);
  auto* barSprite = store->find<eng::ui::Sprite>("UserInfo/PayGageBar");
  const int32_t bar = barSprite != nullptr ? static_cast<int32_t>(barSprite->width()) : 0;
  std::string card;
  float width = 0;
  // Grade 5 is the last card, so "Max" replaces the count and both gauges keep a width of 0.
  if (grade == 5) {
    ui::SetLabelAt(store, "UserInfo/Label", "Max");
    card = "OnOff/Card/Card (5)/Label";
  } else {
    // Multiplied in 64 bits before dividing, so that the product cannot overflow and the fraction
    // is not lost early: 30 of 120 points on a bar 400 wide gives 100.
    width = max == 0 ? 0.0f : static_cast<float>(static_cast<int64_t>(point) * bar / max);
    ui::SetLabelAt(store, "UserInfo/Label", std::to_string(point) + "/" + std::to_string(max));
    // Grades 1 to 4 use the card of their own number; grade 0 uses card 6, matching the "card_6"
    // icon in the header.
    card = grade >= 1 && grade <= 4 ? "OnOff/Card/Card (" + std::to_string(grade) + ")/Label" : "OnOff/Card/Card (6)/Label";
  }
  for (const char* gauge : {"UserInfo/Gage", "UserInfo/Gage2"}) {
    if (auto* sprite = store->find<eng::ui::Sprite>(gauge)) sprite->set_width(width);
  }
  // The Pay line borrows the text key of the chosen card's label in the OnOff panel, so both show
  // the same text. If that label is missing, the line is empty.
  auto* cardLabel = store->find<eng::ui::Label>(card);
  ui::SetLabelAt(store, "Pay", cardLabel != nullptr ? Translate(cardLabel->key()) : std::string());
}
