#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/net/request_kinds.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/ui_state.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"


class ProcessButtonShopPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonShopPart> = true;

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
  // The count of the top month-charge grade, as the server sent it.
  std::string MonthChargeNoblessCount;
  // The summon store's sale list, as the server last sent it.
  std::string VipStoreSalingList;

  // The store screen (menu slot 4): product-menu tab `input` 1 to 4; nothing while the store
  // is closed. `normalsotretype` keeps the tab, `chargegoodstype` the normal-store section.
  void loadstore(int32_t input);
  // Normal-store section 1 to 4 (any other value hides every section); stored always.
  void changestoretab(int32_t type);
  // The store tab buttons: the click sound, then that tab (or section).
  void OnClickStore(int32_t tab);
  void OnClickStoreTab(int32_t type);
  // The store record's redraw: the tab last drawn.
  void UpdateStore();
  // To the store at a tab and section (a charge button, the VIP grade store).
  void changestore(int32_t tab, int32_t subtab);
  // The lobby's crystal button: the store's crystal packs.
  void onClickLobbydia();
  // The VIP tab's detail of grade `input` (1 to 13) and the store's VIP gauges.
  void loadvip(int32_t input);
  void UpdateVipTotalCrystal();
  // The summon store screen, its close returning as the action value says.
  void ShowVipStore(std::string actionvalue);
  // The VIP store's mileage buttons: `PT_VIPmileage` with "1", "2" or "3".
  void sendvipmileage(std::string mileagetype);
  // The reward-girl popup's close while more grade-ups wait: back to the lobby, which shows the next.
  void CloseVipGirlToLobby();
  // The VIP progress popup after a purchase and its count-up (a routine of the controller).
  eng::Routine AnimationVipReward(int64_t needdia, int64_t vipTotalCrystal, int64_t vipBeforeTotalCrystal);
  // The point store's products (the list reply's field 3), its buy buttons, the quantity
  // popup of coin products and that popup's use button.
  void SetPointStoreItem(std::string Data);
  void OnclickPointStoreBuyItem(std::string index, std::string price, std::string type, std::string goodid);
  void ClickCountPointShoAll(std::string stdGoodsId, std::string stdMaxCount, std::string index, std::string price,
                             std::string type);
  void PointStoreCountUse(std::string index, std::string price, std::string type);

  // The lobby VIP marker's popup: the bonus of the next VIP grade (5 to 13).
  void OpenVipBounsRewardInfo();

  // The summon windows inside the summon store: the girl window and the accessory window
  // (opened from the entry buttons, or from a girl's accessory screen), their close with the
  // sale question, the server's event settings and the event banner and girls.
  void entergacha10(eng::ui::ObjectRef obj);
  void entergacha10_Accessory(eng::ui::ObjectRef obj);
  void gotoVipStore_Accessory();
  void CloseGacha(eng::ui::ObjectRef obj, std::string gachatype, bool reset);
  void GetAdminEventContent();
  std::string GetAdminEventcontent(ProcessButtonContentPart::GachaEvent contenttype) const;
  static constexpr int32_t kAccessoryItems = 0, kAccessoryDate = 1, kAccessoryBanner = 3;
  std::string getAccessoryGachaData(int32_t index) const;
  bool isAdminEventAccessoryGacha() const;
  void GetEventGirlDetail(eng::Object* parent);
  // Which of the girl price mode's showings: the window's opening, a pull's result, a close.
  enum class GachaPriceShow { enter, result, close };
  void ShowGirlPriceMode(GachaPriceShow show);
  void ShowAccessoryPriceMode(bool result);
  void ShowGirlEventPanel();
  void ShowAccessoryBanner();
  // "GachaBanner_" + name as the target's texture, from the real-time content first.
  void SetGachaBanner(eng::Object* target, const std::string& name);
  // The window whose close waits for the sale question's answer.
  eng::ui::ObjectRef tempCloseObject;
  // The girl window's mileage counter with its buttons, and the mileage reward girls.
  void RefreshGachaMileage();
  void BuildGachaMileageRewards();
  void OnClickGachaMileage();
  void OnClickGachaMileageInfo();
  void CloseSelectMileageReward();

  // The list and rate popups of the two windows. The girl ones ask the server, which
  // answers both under one sub-kind: the reply is read as the request that was sent.
  enum class GachaListRequest { none, list, rate };
  GachaListRequest GachaListAsked = GachaListRequest::none;
  void GetGachGirlLIst();
  void GetGachaGirlRate();
  void OpenGachGirlLIst(std::string girlList);
  void OpenGachaGirlRate(std::string girlList, std::string total);
  void GetAccessoryLIst();
  void OpenAccessoryRate();
  void CloseGachGirlLIst(eng::ui::ObjectRef obj, eng::ui::ObjectRef parantObject);
  void CloseGachaRate(eng::ui::ObjectRef obj, eng::ui::ObjectRef parantObject);
  // The window's list panel shown and emptied, its grid; the rate popup opened anew.
  eng::Object* OpenListPanel(std::string_view window, eng::Object* parentClose);
  eng::Object* OpenRatePopup(eng::Object* parentClose);

  // The event settings' reply: the store's event banner is hidden.
  void SetEventContent();

  // The store's package window on page 1 (daily), 4 (overall) or 5 (special pack); any
  // other page shows the frame alone. Rebuilt whole at each call.
  void UpdatePackagePage(int32_t page);
  // After a month-package purchase: the popup of the first month tier not held yet.
  void OpenMonthPackResult();
  void buyAfterPowerMonthPackage();
  void UpdateAdminPackage();
  void updateLobbyRotationPackage();
  void UpdateSubEventRotationPackage();
  void UpdatePackageStoreCurrentPage();
  void UpdateGrowthPowerPackage();
  void UpdateMysteryPackageAfterBuy();
  // Seams: the mystery dungeon's package offer popup (its page, and whether it opens at once)
  // and the info of a package being applied.
  int32_t selectedMysteryDungeonPackagePage = 0;
  void SetMysteryDungeonPackage(int32_t page, bool open);
  void ShowMysteryDungeonPackageInfo(std::string package);
  void SetZeroPackageDia();
  void SetZeroPackageCash();
  // The reward board of one period-event quest line; bound by name.
  void OpenPeriodEventDetail(std::string type);
  // The store's close: to the state in `actionvalue`, or by the screen the player came from
  // (the event play screen, the lobby after the first-charge offer, PvP entered again after
  // the PvP lobby, else back to that screen).
  void BindStoreClose(eng::Object* close, const std::string& actionvalue);
  // Replaces the grade-up popup by the reward-girl popup of that grade.
  void closevipgrade_openvipgetgirl(int32_t aftervipgrade, int32_t girllevel);
  // The purchase start every buy button is bound to: purchase log step 1, then
  // `PT_billing_checkinit` with the `billingTemplate` row.
  void SendBillingCheckInit(int32_t index);
  // The summon store's VIP card, gauge and products: the card slots read, then the list
  // rebuilt (drawn and stored on the server when none is kept).
  void updatevipmileage();
  void LoadVipStore();
  void DrawVipProduct(eng::Object* row, int32_t id, size_t position, int32_t playerClass);
  // The daily charge screen's day list and continuity rows; the diamond store's two lists.
  // Each does nothing while its screen is closed.
  void UpdateDailyCharge();
  void UpdatediaBuyPackage();
  void updatedailycharge(std::string chargedata);
  // The continuity dot from the server's day states ('#' list, "1" a waiting day).
  void UpdateDailyChargeContinuityRedPoint(std::string chargedata);
  // The VIP progress popup of the record `vipRewardPopup`; not while a message box is open.
  void ShowVipRewardPopup(std::string vipGrade, std::string vipTotalCrystal, std::string vipBeforeTotalCrystal,
                          std::string showPostDesc);
  void buyitem(int32_t buytype, std::string itemid);
  // The purchase-event offers. `OpenPurchaseEvent` builds every offer due today hidden and
  // shows the lowest kind; `ClosePurchaseEvent` closes one and shows the lowest other built
  // one 0.3 s later; `ClosePurchaseEventAll` closes them all and shows none.
  // `OpenPurchaseEventSelect` opens one kind on its own (closing the others at once).
  void OpenPurchaseEvent();
  void OpenPurchaseEventSelect(PurchaseEvent kind, std::string packageData);
  void ClosePurchaseEvent(PurchaseEvent kind);
  void ClosePurchaseEventAll();
  // The dismiss-for-today button: the dismissal stored for the device, then the close.
  void OnCheckPurchaseEvent(PurchaseEvent kind);
  // Dismissed today; bought out; switched off by the server's switch string.
  bool IsPurchaseEventCheck(PurchaseEvent kind);
  bool IsPurchaseAlreadyBuy(PurchaseEvent kind);
  bool IsPurchaseEventClosebyServer(PurchaseEvent kind);
  // Shows the built popup of `Index` after 0.3 s; nothing when it is gone by then.
  eng::Routine RoutineActivePurchase(PurchaseEvent Index);
  // The open popup of a kind, or null (also before any offer was built).
  eng::Object* GetPurchaseEventArray(PurchaseEvent kind);
  // Shows or hides `obj` in turn; `iCheck` is not read.
  void OnClickSetActive(eng::ui::ObjectRef obj, int32_t iCheck);
  // Fills the open popup of `kind` (`isCheck`: opened by the daily queue, so the
  // dismiss-for-today button may show); a refill redraws counts and sold-out marks and
  // keeps one binding per button. Nothing while the popup is closed.
  void SetPurchaseEventObj(PurchaseEvent kind, bool isCheck);
  // `packageTypeCount` products from billing row `originIndex` into the popup's
  // "ProductScrollView/Grid", each in its layout "Item{rewardItemCount}"; the reward icons
  // open their details and return to `currentState` with `actionValue`.
  void OpenBillingGlobalPackage(eng::Object* PurchaseEventObj, int32_t originIndex, int32_t packageTypeCount,
                                int32_t rewardItemCount, ::UI_STATE currentState, std::string actionValue);
  // Asks for the daily-charge continuity of the current daily-charge key.
  void GetDailyChargeContinuity();
  // Set from the month pack's turn to the special-price offer until the next frame: an ended
  // offer asks for the month pack again, which must not turn to the same offer a second time.
  bool specialMonthOfferAsked = false;
  // The server-configured package entry the admin package popup shows.
  std::string stdAdminLobbyPackage;
  // Resets the daily package's tab to "1" and goes to the lobby; bound by name.
  void CloseDailyPackage();
  // The growth package tab to open for the claimed steps in `claimed` (the player's
  // `GrowthPowerPackage` text, "tab#step*step&..."): the first entry's tab with a step at
  // "0", else the first candidate (table order) whose entry is not fully claimed; 0 for none.
  static int32_t GrowthPackageTab(const std::string& claimed, std::vector<std::string> candidates);
  // Whether this server's number lies in the power month offers' range ('#'-field 8 of
  // `admin_specialPricePackageData`, "first,last"); `openWithoutRange` admits every server
  // when a bound is missing or below 1.
  static bool PowerMonthServerAdmitted(const std::string& packageData, bool openWithoutRange);

  // The tabs of the daily charge screen ("1" day, "2" continuity) and the diamond store
  // ("1" normal, "2" event); any other tab hides both lists.
  void switchdailypackage(std::string tab, int32_t firstEnter);
  void switchdiapackage(std::string tab);
  // The admin lobby package of `stdAdminLobbyPackage` ("start_end_type_firstRow"), and its
  // redraw after a purchase; three fields or fewer redraw the premium store's page instead.
  void OpenAdminPackage();

  // The daily charge screen (`dailypackageobj`): the day tab's packages (the rows of
  // `dailypackage` in the day group, in table order) and the continuity tab's day rewards.
  std::vector<int32_t> dailyChargeList;
  // The day tab's group: "1" while no ranking event runs, else `dailyPackage`.
  std::string DailyPackageGroup() const;
  // The continuity group: the server's `dailyCharge_new`, else the ranking event's
  // `dailyCharge`; for drawing, "1" when both are empty.
  std::string DailyChargeGroup(bool forDrawing) const;
  void OnRefreshDailyCharge(eng::ui::ObjectRef obj, int32_t Index);
  void OnClickDailyPackage(eng::ui::ObjectRef obj, std::string index);
  // Draws continuity row `i` into `grid` when its group is `eventdaycount`; false at the
  // end of the table.
  bool updateupdatedailycharge(int32_t i, const std::string& eventdaycount, eng::Object* grid,
                               const std::vector<std::string>& chargedatas);

  // The diamond package store (`diapackageobj`): the rows listed on its two tabs.
  std::vector<int32_t> diaBuyPackageList, diaBuyPackageList2;
  void OnRefreshBuyPackage1(eng::ui::ObjectRef item, int32_t Index);
  void OnRefreshBuyPackage2(eng::ui::ObjectRef item, int32_t Index);

  // The limited-reward test of the billing row `index` and the two after it.
  bool IsHaveLobbyCheck(std::string index);
  // The `id` of today's `dailymissionTemplate` row of a mission type (device clock), or "0".
  std::string GetDailymissionindex(int32_t typeindex);

  // The count-downs of the lunch, ramen and udon popups (repeating timers by these names):
  // the time left until today's sale-end hour; each cancels itself once its popup is gone.
  void UpdateLunchPackageTime();
  void UpdateRamenPackageTime();
  void UpdateUdonPackageTime();

  // The builds of the store and package screens (the screen switch calls them by state).
  eng::Object* Build_store(std::string actionvalue);
  eng::Object* Build_vipstore(std::string actionvalue);
  eng::Object* Build_darkstonestore(std::string actionvalue);
  eng::Object* Build_dailypackage(std::string actionvalue);
  eng::Object* Build_diapackage(std::string actionvalue);
  eng::Object* Build_monthevent(std::string actionvalue);
  eng::Object* Build_montheventS(std::string actionvalue);
  eng::Object* Build_firstcharge(std::string actionvalue);
  eng::Object* Build_GoodPantiPackage(std::string actionvalue);
  eng::Object* Build_BadPantiPackage(std::string actionvalue);
  eng::Object* Build_StrongPantiPackage(std::string actionvalue);
  eng::Object* Build_LunchPackage(std::string actionvalue);
  eng::Object* Build_RealPantiPackage(std::string actionvalue);
  eng::Object* Build_RamenPackage(std::string actionvalue);
  eng::Object* Build_UdonPackage(std::string actionvalue);
  eng::Object* Build_dailyPantiPackage(std::string actionvalue);
  eng::Object* Build_ThanksgivingPackage(std::string actionvalue);
  eng::Object* Build_vipGradeStore(std::string actionvalue);
  eng::Object* Build_chaoscubepackage(std::string actionvalue);
  eng::Object* Build_AmericanoCoupon(std::string actionvalue);
  eng::Object* Build_AdminPackage(std::string actionvalue);
  eng::Object* Build_PurePantiPackage(std::string actionvalue);
  eng::Object* Build_pointStore(std::string actionvalue);
  eng::Object* Build_TPantiPackage(std::string actionvalue);
  eng::Object* Build_PeperoPackage(std::string actionvalue);
  eng::Object* Build_SilverPantiPackage(std::string actionvalue);
  eng::Object* Build_MiniPantiPackage(std::string actionvalue);
  eng::Object* Build_CubeDiscount(std::string actionvalue);
  eng::Object* Build_ResetPackage(std::string actionvalue);
  eng::Object* Build_AlwaysPackage(std::string actionvalue);
  eng::Object* Build_CopperPantiPackage(std::string actionvalue);
  eng::Object* Build_RotationPackage(std::string actionvalue);
  eng::Object* Build_PowerMonthPackage(std::string actionvalue);
  eng::Object* Build_SubEventRotationPackage(std::string actionvalue);
  eng::Object* Build_PackageStore(std::string actionvalue);
  eng::Object* Build_GrowthPowerPackage(std::string actionvalue);
  eng::Object* Build_ZeroPackageDia(std::string actionvalue);
  eng::Object* Build_ZeroPackageCash(std::string actionvalue);

  // The reveal of a ten-pull's results: ten cards 0.2 s apart from the reply on, the
  // eleventh apart at 2.0 s; nothing once the summon store is gone.
  void updategacha10(std::string GachaItems);
  void updategacha10_Accessory(std::string GachaItems);
  void SetGachaItem(eng::Object* items, std::string rewardType, std::string rewardValue, std::string showEffect,
                    bool AccessoryGachaFlag);
  void SetShowEffect(eng::Object* items, std::string showEffect);
  eng::Routine delaysetactive(eng::ui::ObjectRef obj, bool flag, float time);
  void DrawGachaResults(std::string_view window, std::string_view card, const std::string& items, bool accessory);
  void BindResultDetail(eng::Object* card, const std::string& kind, const std::string& value);

  // ---- The package pages: premium store, panti popups, rotation, power month, package
  // board, growth power, zero packages and the special-price count-down.

  // The premium store's pages; the name of a value is also its seen-marker suffix.
  enum class PackagePage : int32_t {
    None = 0, DailyPack = 1, specialdailypackage1 = 2, specialdailypackage2 = 3, TotalPack = 4, SpecialPack = 5,
    DailyPanty = 6, GoodPanty = 7, StrongPanty = 8, eventPackage = 9, diaPackage = 10, friendshipPackage = 11,
    darkPackage = 12, legendPackage = 13, piecePackage = 14, cubePackage = 15, SubEventRotationPackage = 16,
    max = 17,
  };
  friend constexpr std::string_view ui_enum_name(PackagePage) { return "ProcessButton::PackagePage"; }
  // The tab position of each page the open premium store shows, and the page shown last.
  std::map<PackagePage, int32_t> PackageForPage;
  PackagePage buyPackage = PackagePage::None;
  // The premium store (`lightpackageobj`) rebuilt with its tabs, showing `page` (None: the
  // first tab; a page without a tab shows the first tab too). `actionValue` is a
  // `UI_STATE` number the close returns to, or empty for closing the popup alone.
  void UpdateLightPackage(PackagePage page, std::string actionValue);
  // One page of the open store; nothing while it is closed.
  void updatelightpackage_main(PackagePage page);
  // Fills a three-product block from billing rows `originIndex` to `originIndex` + 2;
  // true when all three are bought out. Missing products and slots are skipped.
  bool OpenBillingPanti(eng::Object* PurchaseEventObj, int32_t originIndex, ::UI_STATE currentState,
                        std::string actionValue);

  // The panti offers: the five kinds sharing one popup, and the mini package. `bUpdate`
  // refreshes the open rows in place (a claimed row is covered 0.7 s later), else they
  // are rebuilt. Nothing while the kind's popup is closed.
  void UpdateRealpantiUpdate(bool bUpdate, int32_t originIndex, PurchaseEvent currentPackage);
  void UpdateMiniPantiUpdate(bool bUpdate, int32_t originIndex);
  // A bonus row's claim (`index` = table row - 1).
  void OnClickRealPantiSubProduct(int32_t index, Totalpacket_type packetType);
  void OnClickMiniPantiSubProduct(int32_t index);

  // The rotation package page (`LobbyRotationPackageObj`) and its two count-downs.
  bool isWaitingRotationTime = false;
  std::string RotationPackageTime, RotationPackageSpeciallTime, LobbyRotationPackageType;
  void SetRotationPackageData();
  void UpdateRotationPackageRemainTime();
  void UpdateRotationPackageSpecialRemainTime();
  void OpenSubEventRotationPackage(std::string originIndex);

  // The power month page (`PowerMonthPackageObj`): the tier to buy next (0 to 2, or -1),
  // and the page of tier `i` (any other tier goes to the lobby).
  int32_t getPowerMonthIndex(bool noPower);
  void OpenPowerMonthPackage(int32_t i);

  // The package store board (`PackageStoreObj`): the tabs on sale now, the first shown.
  void OpenPackageStore(std::string actionValue);

  // The growth power page (`GrowthPowerPackageObj`) of one package type, and the
  // neighbour types its arrows open (0: none).
  int32_t iGrowthTabType = 0, iProTab = 0, iProNextTab = 0;
  void OpenGrowthPowerPackage(int32_t TabType, std::string actionValue);
  // The power the page measures steps by: the highest power when it is 1 or more, else the
  // rank point. Build and redraw both read it.
  int64_t GrowthPagePower() const;

  // The zero packages (`ZeroPackageObj`): part "1" (diamond offers) or "2" (cash).
  void OpenZeroPackage(std::string type);
  void OpenZeroPackageDiaList();
  void BuyZeroPackageDia(std::string priceType, std::string priceValue, std::string index, std::string packageIndex);
  void ChangeZeroPackageDia(std::string priceType, std::string priceValue, std::string index,
                            std::string packageIndex);
  void ChangeZeroPackageDiaAll(std::string priceType, std::string priceValue);
  void OpenZeroPackageCashDetailPopup(std::string texture, int32_t packageIndex);
  void UpdateZeroPackageDia();
  void UpdateZeroPackageCash();

  // The special-price popups' count-down (popup 28, else 29), and the coupon popup.
  std::string SpecialPricePackageRemainTime;
  void UpdateSpecialPricePackageRemainTime();
  // The coupon popup (kept as the package offers' `americanoCoupon`, which draws it).
  void OpenAmericanoCouponPopup(bool bGetSReward);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
  static void BindPackagePageHandlers(eng::ui::Handlers<ProcessButton>& table);
  // The store screen while it is open, else null.
  eng::Object* StoreScreen();

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdateVipMileage(float dt);
  void UpdateVipStoreWeek(eng::Micros now);
  void UpdatePurchaseIcons();
  void TickDailyPackages(int64_t now);
  void TickDiaPackages(int64_t now);
  ScreenParts vipParts;

 private:
  void LoadNormalStore(eng::Object& store);
};
