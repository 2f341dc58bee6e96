#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The waiting popup: a short progress popup before some requests, by kind.
class ProcessButtonWaitingPart {
 public:
  enum class eWaitingType : int32_t {
    none = 0,
    eWaitingtype_entersearchchoice = 1,
    eWaitingtype_girldate = 2,
    eWaitingtype_killing_search = 3,
    eWaitingtype_Killing_facegram = 4,
    eWaitingtpye_Killing_property = 5,
    itemupgrade = 6,
    gachaitem = 7,
    gachaitem10 = 8,
    chaoscubemake = 9,
    dirtyFightGirlReselect = 10,
    girlstateitemfriendshipAll = 11,
    useGoodsAll = 12,
    huntingAll = 13,
    pvpTotal = 14,
    useGoodsCountAll = 15,
    mysteryDungeonSearch = 16,
    dirtyFightTotalGirlReselect = 17,
    dateOnce = 18,
    summonmythgirl = 19,
    accessorycompose = 20,
    Scout = 21,
    mysteryDungeonSummonActBoss = 22,
    pvp = 23,
  };
  friend constexpr std::string_view ui_enum_name(eWaitingType) { return "ProcessButton::eWaitingType"; }

  // Seam: the waiting popup of a kind with its parameter.
  void waitingpopup(eWaitingType waitingtype, std::string param);
};
