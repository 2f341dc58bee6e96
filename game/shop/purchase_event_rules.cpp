/*
 * Decides what the purchase-event popups show and open, working from a kind, a player's slots or a
 * piece of stored or server text. The functions keep no state between calls and hand back plain
 * values, so a caller asks first and builds the popup afterwards. OpenPurchaseEventSelect, for
 * one, asks whether a special-price offer is over, then loads the template path and taps the close
 * path named here. Text that does not read leads to an empty result, a refusal or a cautious
 * default, in several places with a logged warning.
 */
#include "game/shop/purchase_event_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/shop/limited_goods.h"
#include "game/ui/ui_text.h"

namespace purchaseevents {

namespace {

using PE = PurchaseEvent;
using Str = playerinfo::ST_characterdata_string;

// Ordered from the lowest grade to the highest. ChooseMonthGrade pairs entry i with entry i of its
// own table, so the first four entries of both must stay in step; the fifth belongs to that
// function's top grade.
constexpr std::array<Str, 5> kMonthGrades{Str::newMonthCharge, Str::newMonthChargeDeluxe, Str::newMonthChargeSuperior,
                                          Str::newMonthChargePrestige, Str::newMonthChargeNobless};

// The first special-price month row; rows from 17 up share the fifth look.
constexpr int32_t kSpecialMonthFirstRow = 12;
constexpr int32_t kSpecialMonthLastLook = 17;

// These five kinds share one popup template, both in the queue and on their own, so both template
// functions test for them before their switch.
bool IsRealPantiKind(PE kind) {
  return kind == PE::RealPantiPackage || kind == PE::PurePantiPackage || kind == PE::TPantiPackage ||
         kind == PE::SilverPantiPackage || kind == PE::CopperPantiPackage;
}

}  // namespace

// The views returned here and by the three path functions below point at string literals, so a
// caller may keep them for as long as it likes.
std::string_view QueueTemplate(PurchaseEvent kind) {
  if (IsRealPantiKind(kind)) return "RealPantiPackage";
  switch (kind) {
    case PE::FirstPack: return "FirstChargePackage";
    case PE::MonthPack: return "MonthPackage";
    case PE::TotalPack: return "TotalPackage";
    case PE::DailyPack: return "DailyPackage";
    case PE::LunchPackage: return "AmericanoiPackage";
    case PE::MiniPantiPackage: return "MiniPantiPackage";
    case PE::AlwaysPackage: return "AccessorySummonPopUp";
    default: return "";
  }
}

std::string_view QueueClosePath(PurchaseEvent kind) {
  switch (kind) {
    case PE::FirstPack:
    case PE::AlwaysPackage: return "FirstCharge/Close";
    // The month popup's close button is "Close"; its "Sprite" is only the frame.
    case PE::MonthPack: return "Close";
    case PE::DailyPack: return "MainNameTab/Close";
    // These paths are looked up below the popup's root, so one must change together with the
    // template of its kind. A kind without a case gets the common path even when it has no
    // template.
    default: return "Name/Close";
  }
}

std::string_view SelectTemplate(PurchaseEvent kind) {
  if (IsRealPantiKind(kind)) return "PackageLobby/RealPantiPackage";
  switch (kind) {
    case PE::FirstPack: return "PackageLobby/FirstChargePackage";
    case PE::MonthPack: return "PackageLobby/MonthPackage";
    case PE::TotalPack: return "PackageLobby/TotalPackage";
    case PE::DailyPack: return "PurchaseEvent/DailyPackage";
    case PE::GoodPantiPackage: return "PurchaseEvent/GoodPantiPackage";
    case PE::BadPantiPackage: return "PurchaseEvent/BadPantiPackage";
    case PE::StrongPantiPackage: return "PurchaseEvent/StrongPantiPackage";
    case PE::LunchPackage: return "PackageLobby/AmericanoiPackage";
    case PE::RamenPackage:
    case PE::UdonPackage: return "PackageLobby/GlobalPackage";
    case PE::DailyPantiPackage: return "PurchaseEvent/DailyPantiPackage";
    case PE::ChaosCubePackage: return "PurchaseEvent/CubePackage";
    case PE::PeperoPackage: return "PackageLobby/PeperoPackage";
    case PE::MiniPantiPackage: return "PackageLobby/MiniPantiPackage";
    case PE::ResetPackage: return "PurchaseEvent/LobbyPackage";
    case PE::AlwaysPackage: return "PackageLobby/AccessorySummonPopUp";
    case PE::SpecialPriceMonthPackage:
    case PE::SpecialPriceHPPackage: return "PackageLobby/SpecialPricePackage";
    // ThanksgivingPackage ends here too, as its path depends on data and not on the kind.
    // OpenPurchaseEventSelect takes an empty path as nothing to open.
    default: return "";
  }
}

std::string_view SelectClosePath(PurchaseEvent kind) {
  switch (kind) {
    case PE::FirstPack:
    case PE::AlwaysPackage: return "FirstCharge/Close";
    case PE::MonthPack:
    case PE::RamenPackage:
    case PE::UdonPackage:
    case PE::SpecialPriceMonthPackage:
    case PE::SpecialPriceHPPackage: return "Close";
    case PE::DailyPack: return "MainNameTab/Close";
    case PE::ResetPackage: return "TopTitle/Close";
    default: return "Name/Close";
  }
}

std::optional<std::string> ThanksgivingTemplate(std::string_view packageData) {
  // Missing data is refused without a warning; the warning below is for data that is there but
  // names no usable asset.
  if (packageData.empty()) return std::nullopt;
  // The fields are views into packageData, so nothing here may outlive the caller's text. With
  // "a_b_c_d_Spring", field 4 is "Spring" and the result is "PackageLobby/Spring"; with four
  // fields or fewer the name stays empty and is refused.
  const std::vector<std::string_view> fields = net::SplitView(packageData, '_');
  const std::string_view name = fields.size() > 4 ? fields[4] : std::string_view();
  // The name becomes a content path: one bare asset name under the package folder.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) {
    eng::log_warning("purchase events: package template \"{}\" is no asset name; nothing opens", name);
    return std::nullopt;
  }
  std::string path = "PackageLobby/" + std::string(name);
  // The slash test has to run on the bare name above, because the joined path holds a slash of its
  // own. This second test judges the whole path as a content key.
  if (!ui::IsContentKey(path, "package template")) return std::nullopt;
  return path;
}

// The key carries the kind's number, so renumbering the enum would tie dismissals already stored
// to other kinds.
std::string DismissKey(PurchaseEvent kind) { return "PurchaseEventCheck_" + std::to_string(Idx(kind)); }

// Both texts are parsed and written back as day texts before they are compared, so it is the day
// that counts and not the spelling. A flag other than "1", a missing field or an unreadable date
// gives false, and the offer is then shown.
bool DismissedOn(std::string_view stored, std::string_view today) {
  const std::vector<std::string_view> fields = net::SplitView(stored, ',');
  if (fields.size() < 2) return false;
  const std::optional<int64_t> date = devicetime::Parse(fields[1]);
  const std::optional<int64_t> now = devicetime::Parse(today);
  if (!date || !now) return false;
  return devicetime::DateText(*date) == devicetime::DateText(*now) && fields[0] == "1";
}

bool AllMonthGradesOwned(const playerinfo& player) {
  for (Str slot : kMonthGrades) {
    // Only emptiness counts; what the slot's text says, such as an end time, is not looked at.
    if (player.Data_string[slot].empty()) return false;
  }
  return true;
}

// Walks the grades upward and stops at the first empty slot. A player who holds the first and
// third grade but not the second is offered "Deluxe" with billing row 8, since a gap is filled
// before anything higher.
MonthGrade ChooseMonthGrade(const playerinfo& player) {
  static constexpr MonthGrade kGrades[] = {
      {"", "MonthPackage_Item0", 7, 14, "SVR_TEXT_NEWMONTHTITLE1", "MonthlyNewImgText", false},
      {"Deluxe", "MonthPackage_Item1", 8, 15, "SVR_TEXT_NEWMONTHTITLE2", "MonthlyNewImgText1", false},
      {"Superiol", "MonthPackage_Item2", 9, 16, "SVR_TEXT_NEWMONTHTITLE3", "MonthlyNewImgText2", false},
      {"Prestige", "MonthPackage_Item2", 10, 17, "SVR_TEXT_NEWMONTHTITLE4", "MonthlyNewImgText3", false},
  };
  static constexpr MonthGrade kTop{"Nobless", "MonthPackage_Item2", 11, 18, "SVR_TEXT_NEWMONTHTITLE5",
                                   "MonthlyNewImgText4", false};
  // This has to be asked before the loop, which checks only the first four slots. Once it has said
  // no, running off the end of the loop can only mean that the fifth grade alone is missing, and
  // kTop goes out with allOwned false.
  if (AllMonthGradesOwned(player)) {
    // kTop is a shared constant, so the flag is set on a copy.
    MonthGrade all = kTop;
    all.allOwned = true;
    return all;
  }
  for (size_t i = 0; i < std::size(kGrades); ++i) {
    if (player.Data_string[kMonthGrades[i]].empty()) return kGrades[i];
  }
  return kTop;
}

std::optional<SpecialMonthOffer> ChooseSpecialMonthOffer(std::string_view offer) {
  const std::vector<std::string_view> fields = net::SplitView(offer, '*');
  int32_t row = kSpecialMonthFirstRow;
  if (fields.size() >= 2 && !fields[1].empty()) {
    const std::optional<int32_t> read = net::ReadInt32(fields[1]);
    // The lower bound also turns away the withdrawn offer's -1, and the upper bound keeps the row
    // inside the billing table. A refused row yields no offer at all; it does not fall back to row
    // 12.
    if (!read || *read < kSpecialMonthFirstRow || *read >= GameDataManager::billingTemplate.Rows()) {
      eng::log_warning("purchase events: special-price month row \"{}\" is no offer row", fields[1]);
      return std::nullopt;
    }
    row = *read;
  }
  // Rows 12 to 16 count up with the info key one behind the ribbon: row 14 gives "...INFORMATION2"
  // and "SpecialPricePackageName3". Row 16 already reaches ribbon 5, so from row 17 on the ribbon
  // stays at 5, the info key stops at 5 and the offer's own end time no longer applies.
  if (row >= kSpecialMonthLastLook) {
    return SpecialMonthOffer{row, "PB_TEXT_SPECIALPACKAGEINFORMATION5", "SpecialPricePackageName5", false};
  }
  return SpecialMonthOffer{row, "PB_TEXT_SPECIALPACKAGEINFORMATION" + std::to_string(row - kSpecialMonthFirstRow),
                           "SpecialPricePackageName" + std::to_string(row - kSpecialMonthFirstRow + 1), true};
}

bool SpecialOfferOver(std::string_view offer, int64_t now) {
  const std::vector<std::string_view> fields = net::SplitView(offer, '*');
  // An empty text or one with a single field counts as not over, so a player without offer text is
  // not told that an offer has ended.
  if (fields.size() < 2) return false;
  const std::optional<int64_t> end = devicetime::Parse(fields[0]);
  // An offer whose end equals now still runs. An end time that does not read closes the offer, so
  // a damaged text cannot keep it open forever.
  if (!end || *end < now) return true;
  const std::optional<int32_t> row = net::ReadInt32(fields[1]);
  return row && *row == -1;
}

ResetLimit ResetPackageLimit(std::string_view binaryBilling, const std::vector<int32_t>& rows, std::string_view need) {
  ResetLimit limit;
  // Without a limit the counts are not gathered either, so bought stays empty even for rows the
  // player has bought.
  if (need.empty()) return limit;
  int64_t sum = 0;
  for (int32_t row : rows) {
    const int64_t count = net::Int64Or(shop::BillingBought(binaryBilling, row));
    sum += count;
    // A row listed twice adds its count to the sum twice but enters bought once. With rows 3 and 5
    // bought 2 and 0 times and a need of "2", the sum is 2, the limit is reached and bought holds
    // only 3.
    if (count > 0 && std::find(limit.bought.begin(), limit.bought.end(), row) == limit.bought.end()) {
      limit.bought.push_back(row);
    }
  }
  const std::optional<int64_t> most = net::ReadInt64(need);
  if (!most) {
    eng::log_warning("purchase events: the reset package's purchase limit \"{}\" is no number", need);
    // An unreadable limit leaves reached false but still hands back the bought rows gathered
    // above.
    return limit;
  }
  limit.reached = sum >= *most;
  return limit;
}

std::string HpAmountText(std::string_view baseHP, std::string_view hundredMillionUnit,
                         std::string_view tenThousandUnit) {
  if (baseHP.empty()) return {};
  const std::optional<int64_t> hp = net::ReadInt64(baseHP);
  if (!hp) {
    eng::log_warning("purchase events: baseHP \"{}\" is no number", baseHP);
    return {};
  }
  // Integer division drops the rest: 250,000,000 becomes "2" with the larger unit, 99,999,999
  // becomes "9999" with the smaller one, and anything from 0 to 9,999 shows as "0".
  if (*hp >= 100'000'000) return std::to_string(*hp / 100'000'000) + std::string(hundredMillionUnit);
  return std::to_string(*hp / 10'000) + std::string(tenThousandUnit);
}

std::string GoodsAmountText(std::string_view type, std::string_view value, std::string_view name,
                            std::string_view separator, std::string_view unit) {
  // A type that does not read becomes -1, which matches none of the short forms, so it is written
  // in the long form with its name. With value "50" and unit "x", type 3 gives "50x", while type
  // 20 named "Key" with a blank as separator gives "Key 50x".
  const int64_t kind = net::Int64Or(type, -1);
  if (kind == 1 || kind == 2) return std::string(value);
  if (kind == 3 || kind == 12 || kind == 397) return std::string(value) + std::string(unit);
  return std::string(name) + std::string(separator) + std::string(value) + std::string(unit);
}

}  // namespace purchaseevents
