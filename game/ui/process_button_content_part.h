#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/player/content_kinds.h"
#include "game/data/player/player_slots.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonContentPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonContentPart> = true;

// Server-driven content switches, the calendar helpers, the player's numbers as screens
// read them, and the goods look-ups by goods kind. They keep no state; the setting strings
// are `GameManager`'s, '#'-separated fields addressed by position, and an empty setting
// means off (or the caller's defaults).
class ProcessButtonContentPart {
 public:
  // The entries of `admin_eventcontent`; a window entry is "start,end" (dates and times).
  enum class GachaEvent : int32_t {
    GachaEvent = 0, GachaEventDesc = 1, date_discount = 2, GachaEventBannerGirl = 3, GachaEventMileage = 4,
    gachaeventserveralamlist = 5, GachaMileageReward = 6, smartGachaList = 7, eventGrilDetail = 8, Max = 9,
  };
  // The fields of `admin_lobbymenu`; positions 5 and 7 have no name.
  enum class admin_Lobbymenu : int32_t {
    DarkGirl = 0, DimensionGirl = 1, CelestialGirl = 2, Quor = 3, fanti = 4, DevilGirl = 6, cubepackage = 8,
    noticemessage = 9, lobbypackage = 10, dailyPantiPackage = 11, thanksgiveingPackage = 12, diaPackage = 13,
    vipPackage = 14, eventPackage = 15, riddletPackage = 16, PruePant = 17, TPanti = 18, SilverPanti = 19,
    CopperPanti = 20, max = 21,
  };
  friend constexpr std::string_view ui_enum_name(GachaEvent) { return "ProcessButton::GachaEvent"; }
  friend constexpr std::string_view ui_enum_name(admin_Lobbymenu) { return "ProcessButton::admin_Lobbymenu"; }

  // Whether the kind's window is open on the device clock. An entry with both parts empty
  // counts as open exactly when the `GachaEventBannerGirl` entry is not empty; an empty
  // setting, a part that is not a date, or an entry without ',' is closed.
  bool isAdminEventcontent(GachaEvent contenttype) const;
  // The kind's field of `admin_lobbymenu`; empty for an empty setting or a missing field.
  std::string AdminLobbymenu(admin_Lobbymenu contenttype) const;
  // Today's dimension-crack row id, or empty when no row is set for today's weekday. From
  // 2019-12-22 on the areas of Monday, Wednesday and Friday stay open a second day.
  std::string GetCurrentDimentionCrack() const;
  // The dimension-crack row id set for `weekday` (0 Sunday .. 6 Saturday), or empty.
  static std::string DimentionCrackOfWeekday(int32_t weekday);
  // Today's weekday on the device clock: 1 Sunday to 7 Saturday.
  static int32_t GetCurrentDay();
  // The game server's number: the digits of `FileManager::ServerID`; none without digits
  // or when they do not fit.
  static std::optional<int64_t> ServerNumber();

  // The three '#'-joined parts of the contents on/off setting of a category.
  std::string GetContentsOnOffData(PlayerContentKinds::ContentsOnOffCategories category) const;
  // The player's slot; for `crystal` the bought plus the free crystal. 0 without a player.
  int64_t userintdata(PlayerSlotKinds::ST_characterdata_int index) const;
  std::string userintdata(PlayerSlotKinds::ST_characterdata_string index) const;

  // Goods look-ups by the goods kind's text, matched exactly against the `goodsid` column
  // ("01" is not "1"), up to the first row without one; empty (0) when the kind is missing.
  std::string rewardtypename(std::string_view type) const;
  // The `texture` column; for 50 and 51 the current ranking event's item icon.
  std::string rewardtypenametexture(std::string_view type) const;
  // The current ranking event's item icon (the third item's for 50, the fourth's for any
  // other kind) with its title and description; all empty without a current event.
  std::string getrankingeventicon(std::string_view type, std::string& outtitle, std::string& outdesc) const;
  std::string rewardtypedesc(std::string_view type) const;
  std::string rewardtypegoods(std::string_view type) const;
  // The player's amount of the goods: the slot its `linkintdata` names.
  int64_t getintdatacountbygoodstype(std::string_view type) const;
};
