#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/object_ref.h"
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

  // Seams.
  void OpenVipBounsRewardInfo();
  void onClickLobbydia();
  void UpdateVipTotalCrystal();
  void SetEventContent();
  void loadstore(int32_t tab);
  void closevipgrade_openvipgetgirl(int32_t viplevel, int32_t girlLevel);
  void buyitem(int32_t type, std::string id);
  void SendBillingCheckInit(int32_t index);
  void changestoretab(int32_t tab);
  void entergacha10_Accessory(eng::ui::ObjectRef obj);
  void CloseGacha(eng::ui::ObjectRef obj, std::string gachatype, bool reset);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
