#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/player/content_kinds.h"
#include "game/data/player/player_slots.h"

// Server-driven content switches and the player's numbers as screens read them.
class ProcessButtonContentPart {
 public:
  // The entries of `admin_eventcontent`; a window entry is "start,end" (dates and times).
  enum class GachaEvent : int32_t {
    GachaEvent = 0, GachaEventDesc = 1, date_discount = 2, GachaEventBannerGirl = 3, GachaEventMileage = 4,
    gachaeventserveralamlist = 5, GachaMileageReward = 6, smartGachaList = 7, eventGrilDetail = 8, Max = 9,
  };
  friend constexpr std::string_view ui_enum_name(GachaEvent) { return "ProcessButton::GachaEvent"; }

  // Seam: whether the kind's window of `admin_eventcontent` is open on the device clock.
  bool isAdminEventcontent(GachaEvent contenttype) const;
  // Seam: the player's slot (bought plus free crystal for `crystal`).
  int64_t userintdata(PlayerSlotKinds::ST_characterdata_int index);
  // Seam: the three '#'-joined parts of the contents on/off setting of a category.
  std::string GetContentsOnOffData(PlayerContentKinds::ContentsOnOffCategories category);
  // Seam: the icon sprite of a goods kind (given as decimal text), or empty.
  std::string rewardtypename(std::string type);
  // Seam: how much of a goods kind (decimal text) the player holds, or 0.
  int64_t getintdatacountbygoodstype(std::string type);
  // Seam: today's weekday, 1 = Sunday to 7 = Saturday.
  static int32_t GetCurrentDay();
};
