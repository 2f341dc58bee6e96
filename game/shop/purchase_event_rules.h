#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/playerinfo.h"
#include "game/shop/purchase_event.h"

// The purchase-event offers' rules that read only tables and texts, apart from the popups.
namespace purchaseevents {

// The template under "PackageLobby/" that the daily queue builds for a kind; empty for a
// kind that is never part of the queue.
std::string_view QueueTemplate(PurchaseEvent kind);
// The close button the back key taps while a queue popup is shown.
std::string_view QueueClosePath(PurchaseEvent kind);
// The template a kind opens with on its own ("Folder/Asset"); empty for none. The
// thanksgiving template comes from its package data (`ThanksgivingTemplate`).
std::string_view SelectTemplate(PurchaseEvent kind);
// The close button the back key taps when a kind is opened on its own.
std::string_view SelectClosePath(PurchaseEvent kind);

// "PackageLobby/" and field 4 of the '_'-separated package data, when that field is a bare
// asset name (not empty, no '/', '\\', ':' and no ".."); nothing otherwise, with a warning.
std::optional<std::string> ThanksgivingTemplate(std::string_view packageData);

// The device-wide dismissal key of a kind and whether a stored value ("flag,yyyy-MM-dd")
// dismisses it on `today`; an unreadable value dismisses nothing.
std::string DismissKey(PurchaseEvent kind);
bool DismissedOn(std::string_view stored, std::string_view today);

// Every one of the five month grades held (their text slots non-empty).
bool AllMonthGradesOwned(const playerinfo& player);

// The month popup's grade: the lowest grade not held, the top one when all are.
struct MonthGrade {
  const char* badge;  // empty: no badge
  const char* itemTemplate;
  int32_t billingRow;
  int32_t dailyRewardType;
  const char* titleKey;
  const char* titleImage;
  bool allOwned;
};
MonthGrade ChooseMonthGrade(const playerinfo& player);

// The special-price month popup's product: the billing row from field 1 of the player's
// offer text ('*'-separated; 12 when missing or empty), its info key and ribbon, and
// whether the offer's own end time applies. Nothing for a row field that is no number or
// that names a row below 12 (the server's -1 withdraws the offer).
struct SpecialMonthOffer {
  int32_t row;
  std::string infoKey;
  std::string ribbon;
  bool ownEndTime;
};
std::optional<SpecialMonthOffer> ChooseSpecialMonthOffer(std::string_view offer);

// Whether a special-price offer text ('*'-separated: end time, row, ...) is over: it has
// two fields and its end time lies before `now` (or does not read) or its row is -1.
bool SpecialOfferOver(std::string_view offer, int64_t now);

// The reset package's limit: the bought counts of the listed rows added up; reached when
// `need` is set and the sum is at least it. `bought` lists each row bought at least once.
struct ResetLimit {
  bool reached = false;
  std::vector<int32_t> bought;
};
ResetLimit ResetPackageLimit(std::string_view binaryBilling, const std::vector<int32_t>& rows, std::string_view need);

// The special-price HP package's amount: whole hundred millions with `hundredMillionUnit`
// from 100,000,000 up, else whole ten thousands with `tenThousandUnit`; empty for an
// empty or unreadable `baseHP`.
std::string HpAmountText(std::string_view baseHP, std::string_view hundredMillionUnit,
                         std::string_view tenThousandUnit);

// A goods amount as the month and special-price popups write it: money and cash the value
// alone, crystal, adventure keys and free crystal the value and `unit`, other goods
// `name`, `separator`, the value and `unit`.
std::string GoodsAmountText(std::string_view type, std::string_view value, std::string_view name,
                            std::string_view separator, std::string_view unit);

}  // namespace purchaseevents
