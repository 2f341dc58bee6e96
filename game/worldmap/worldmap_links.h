#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ProcessButton;

// What the world map's screens need of the features above them (game/README.md, "Feature
// layers"). The higher features fill it when the game layers are wired.
struct WorldmapLinks {
  // The arena's state that the map's and the combat choice's red dots read.
  struct PvpRewards {
    std::string pvpReward, pvpTotalReward;
    bool isOpenPvPTotal = false;
    int32_t pvpserverTicketCount_temp = 0;
  };
  std::function<PvpRewards(ProcessButton&)> pvpRewards;
  std::function<bool(ProcessButton&)> IsPvPTotalOpen;
  std::function<std::string&(ProcessButton&)> dirtyfightPlayable;
  std::function<int64_t&(ProcessButton&)> mytotalpoint;
  // The items: the dress room's costume store and the chaos cube's material dot.
  std::function<void(ProcessButton&)> OpenDressRoomShopPopup;
  std::function<void(ProcessButton&, bool isWorldMapCall)> ChaosCubeMaterialDotCheck;
  std::function<bool(ProcessButton&)> chaosCubeDotOn;
  // The shop's mystery dungeon package.
  std::function<int32_t(ProcessButton&)> selectedMysteryDungeonPackagePage;
  std::function<void(ProcessButton&, int32_t page, bool open)> SetMysteryDungeonPackage;
};

WorldmapLinks& LinksAboveWorldmap();
