#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/arg.h"
#include "game/data/player/content_kinds.h"

namespace eng {
class Object;
}
class ProcessButton;

// What the events' and the tutorial's screens need of the features above them
// (game/README.md, "Feature layers"). The higher features fill it when the game layers are
// wired.
struct EventsLinks {
  // The girls: the date's girl and the friendship tutorial's taps.
  std::function<int32_t(ProcessButton&)> dategirldbindex;
  std::function<int32_t(ProcessButton&)> friendShipTutorialClickCount;
  // The adventure's live fight: its field, its enemy guide, and the tutorial fight's end.
  std::function<eng::Object*(ProcessButton&)> adventurePvpField;
  std::function<void(ProcessButton&)> StopEnemyGuide;
  std::function<void(ProcessButton&)> finishTutorialAdventure;
  // The world map knows which contents the player has opened.
  std::function<std::string(const ProcessButton&, PlayerContentKinds::ContentsOpenTermCategories)>
      GetContentsOpenTerms;
  // The items' dissolve guard.
  std::function<bool&(ProcessButton&)> sendingItemDissolve;
  // The shop: the store's tabs, the diamond packages and the period event's package.
  std::function<void(ProcessButton&, int32_t input)> loadstore;
  std::function<void(ProcessButton&, int32_t type)> changestoretab;
  std::function<void(ProcessButton&, std::string tab)> switchdiapackage;
  std::function<eng::ui::Arg()> diaPackagePage;
  std::function<void(ProcessButton&, std::string SelectEvent, std::string strUpdate)> UpdatePeriodEventDetail;
};

EventsLinks& LinksAboveEvents();
