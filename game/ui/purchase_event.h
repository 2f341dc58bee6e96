#pragma once

#include <cstdint>
#include <string_view>

// The kinds of purchase-event package popups; also the index of `PurchaseEventArray`.
enum class PurchaseEvent : int32_t {
  AttentionPack = 0, SpecialPack = 1, FirstPack = 2, MonthPack = 3, TotalPack = 4, DailyPack = 5, GirlPack = 6,
  GoodPantiPackage = 7, BadPantiPackage = 8, StrongPantiPackage = 9, LunchPackage = 10, RealPantiPackage = 11,
  RamenPackage = 12, UdonPackage = 13, DailyPantiPackage = 14, PackaPantiMax = 15, FreeFightPackage = 16,
  FreeFightSpecialPackage = 17, ThanksgivingPackage = 18, ChaosCubePackage = 19, PurePantiPackage = 20,
  TPantiPackage = 21, PeperoPackage = 22, SilverPantiPackage = 23, MiniPantiPackage = 24, ResetPackage = 25,
  AlwaysPackage = 26, CopperPantiPackage = 27, SpecialPriceMonthPackage = 28, SpecialPriceHPPackage = 29, Max = 30,
};
// Templates name it as it stands.
constexpr std::string_view ui_enum_name(PurchaseEvent) { return "PurchaseEvent"; }
