#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_fwd.h"

// The kinds of purchase-event package popup; the index of `ProcessButton::PurchaseEventArray`.
enum class PurchaseEvent : int32_t {
  AttentionPack = 0, SpecialPack = 1, FirstPack = 2, MonthPack = 3, TotalPack = 4, DailyPack = 5, GirlPack = 6,
  GoodPantiPackage = 7, BadPantiPackage = 8, StrongPantiPackage = 9, LunchPackage = 10, RealPantiPackage = 11,
  RamenPackage = 12, UdonPackage = 13, DailyPantiPackage = 14, PackaPantiMax = 15, FreeFightPackage = 16,
  FreeFightSpecialPackage = 17, ThanksgivingPackage = 18, ChaosCubePackage = 19, PurePantiPackage = 20,
  TPantiPackage = 21, PeperoPackage = 22, SilverPantiPackage = 23, MiniPantiPackage = 24, ResetPackage = 25,
  AlwaysPackage = 26, CopperPantiPackage = 27, SpecialPriceMonthPackage = 28, SpecialPriceHPPackage = 29, Max = 30,
};
constexpr std::string_view ui_enum_name(PurchaseEvent) { return "PurchaseEvent"; }

// The shops and packages part of the UI controller: store and package working data, and
// the operations the shared screens call.
class ProcessButtonShopPart {
 public:
  int32_t normalsotretype = 1;
  int32_t chargegoodstype = 1;
  std::string dailyPackageIndex = "1";
  std::string diaPackageIndex = "1";
  std::map<int32_t, bool> playFlag_purchaseFX, playFlag_packageFX;
  std::vector<std::string> LobbypackageList;
  // The VIP store's mileage gauge: the value it climbs to, the value shown, the gauge's
  // full value, the VIP grade and the seconds the climb has run.
  int32_t vipmileageCurvalue = 0, vipmileageLastvalue = 0, vipmileageMax = 0, vipmileagegrade = 0;
  float vipTime = 0;
  // The lobby's rotation-package icon is covered; its shine does not play.
  bool rotationCover = false;

  // Seams.
  void OpenVipBounsRewardInfo();
  void onClickLobbydia();
  void UpdateVipTotalCrystal();
  void SetEventContent();
  void loadstore(int32_t tab);
  void closevipgrade_openvipgetgirl(int32_t viplevel, int32_t girlLevel);
  void SendBillingCheckInit(int32_t index);
  void changestoretab(int32_t tab);
  void entergacha10_Accessory(eng::ui::ObjectRef obj);
  void CloseGacha(eng::ui::ObjectRef obj, std::string gachatype, bool reset);
  void updatevipmileage();
  void UpdateDailyCharge();
  void UpdatediaBuyPackage();
  void updatedailycharge(std::string chargedata);
  // The package offer of `currentPackage` for the billing row `originIndex`; `bUpdate` redraws
  // an open offer in place.
  void UpdateRealpantiUpdate(bool bUpdate, int32_t originIndex, PurchaseEvent currentPackage);
  void UpdateMiniPantiUpdate(bool bUpdate, int32_t originIndex);
  void UpdateDailyChargeContinuityRedPoint(std::string chargedata);
  void ShowVipRewardPopup(std::string vipGrade, std::string vipTotalCrystal, std::string vipBeforeTotalCrystal,
                          std::string showPostDesc);
  void buyitem(int32_t buytype, std::string itemid);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
