#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/process_button_fwd.h"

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
  void buyitem(int32_t buytype, std::string itemid);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
