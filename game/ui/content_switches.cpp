/*
 * Answers questions about which content is open now and what the player owns, for the screens to
 * read. The switches come from setting strings held by the live game manager, cut into fields at
 * '#', and are compared with device time where they carry a period. The player readers check the
 * slot number before touching the slot arrays. Without a live game manager these settings and
 * player readers give false, zero or an empty string instead of failing.
 */
#include <string>
#include <string_view>

#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/time_text.h"

namespace {

using Slot = PlayerSlotKinds::ST_characterdata_int;
using Goods = GameDataManager::goodstype_;

// Null while no game manager is live, so the callers below test it before they read.
const GameManager* Game() { return LiveGameManager(); }

}  // namespace

// Field number contenttype of the setting has the form "start,end". A field without a comma counts
// as closed, and so does one whose start or end does not parse.
bool ProcessButtonContentPart::isAdminEventcontent(GachaEvent contenttype) const {
  const GameManager* game = Game();
  if (game == nullptr || PartOf<GameManagerContentSettingsPart>(*game).admin_eventcontent.empty()) return false;
  const std::string& setting = PartOf<GameManagerContentSettingsPart>(*game).admin_eventcontent;
  const std::string entry = Util::getdataparse(setting, Idx(contenttype), '#');
  const size_t comma = entry.find(',');
  if (comma == std::string::npos) return false;
  const std::string start = entry.substr(0, comma);
  const std::string end = Util::getdataparse(entry, 1, ',');
  // A bare "," carries no period of its own: the event is then open exactly when the
  // GachaEventBannerGirl field has some text.
  if (start.empty() && end.empty()) {
    return !Util::getdataparse(setting, Idx(GachaEvent::GachaEventBannerGirl), '#').empty();
  }
  const auto from = devicetime::Parse(start);
  const auto to = devicetime::Parse(end);
  if (!from || !to) return false;
  const int64_t now = devicetime::Now();
  // The start second belongs to the period and the end second does not, so two periods that meet
  // never overlap.
  return now >= *from && now < *to;
}

std::string ProcessButtonContentPart::AdminLobbymenu(admin_Lobbymenu contenttype) const {
  const GameManager* game = Game();
  if (game == nullptr || PartOf<GameManagerContentSettingsPart>(*game).admin_lobbymenu.empty()) return {};
  return Util::getdataparse(PartOf<GameManagerContentSettingsPart>(*game).admin_lobbymenu, Idx(contenttype), '#');
}

// Each category owns three neighbouring fields, so category 2 yields fields 6, 7 and 8, joined
// again with '#'. The order of the enum is therefore part of the setting's format.
std::string ProcessButtonContentPart::GetContentsOnOffData(
    PlayerContentKinds::ContentsOnOffCategories category) const {
  const GameManager* game = Game();
  if (game == nullptr) return {};
  const std::string& setting = PartOf<GameManagerContentsOnOffPart>(*game).admin_contentsOnOff;
  if (setting.empty()) return setting;
  const int first = 3 * Idx(category);
  return Util::getdataparse(setting, first, '#') + "#" + Util::getdataparse(setting, first + 1, '#') + "#" +
         Util::getdataparse(setting, first + 2, '#');
}

// Finds today's area by weekday. On a Tuesday, weekday 2, the shift of 86400 seconds lands on
// Monday, so the lookup is made with 1.
std::string ProcessButtonContentPart::GetCurrentDimentionCrack() const {
  const int64_t now = devicetime::Now();
  int64_t day = now;
  const int32_t weekday = timetext::Weekday(now);
  // From then on the areas of Monday, Wednesday and Friday are open on the day after too.
  if (now > devicetime::FromCivil(2019, 12, 22) && (weekday == 2 || weekday == 4 || weekday == 6)) day -= 86400;
  return DimentionCrackOfWeekday(timetext::Weekday(day));
}

// Gives the Index of the first row whose DayOfWeek cell equals the number as text; a cell "01"
// would not match 1. Empty when no row fits.
std::string ProcessButtonContentPart::DimentionCrackOfWeekday(int32_t weekday) {
  using Crack = GameDataManager::DimentionCrackTemplate_;
  const std::string wanted = std::to_string(weekday);
  const auto& table = GameDataManager::dimentionCrackTemplate;
  // Row 0 is skipped, and the first row with a blank Index ends the search, so rows after a gap
  // are not seen.
  for (int32_t row = 1; row < table.Rows(); ++row) {
    const std::string_view index = table(row, Crack::Index);
    if (index.empty()) break;
    if (table(row, Crack::DayOfWeek) == wanted) return std::string(index);
  }
  return {};
}

// One higher than timetext::Weekday: Tuesday is 2 there and 3 here. Do not pass this value to
// DimentionCrackOfWeekday.
int32_t ProcessButtonContentPart::GetCurrentDay() { return timetext::Weekday(devicetime::Now()) + 1; }

// Joins the digits of the id wherever they stand, so "a1b2" gives 12. No digits, or digits that do
// not parse, give nullopt.
std::optional<int64_t> ProcessButtonContentPart::ServerNumber() {
  std::string digits;
  for (char c : FileManager::ServerID) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int64_t number = 0;
  if (digits.empty() || !codec::ParseInt64(digits, number)) return std::nullopt;
  return number;
}

// Zero also stands for a missing game manager or an unknown slot, so a caller cannot tell these
// from an empty balance.
int64_t ProcessButtonContentPart::userintdata(PlayerSlotKinds::ST_characterdata_int index) const {
  const GameManager* game = Game();
  if (game == nullptr || !playerinfo::DataIntSlots::Has(Idx(index))) return 0;
  // The crystal count is asked of the player object, not read from its slot like the others.
  if (index == Slot::crystal) return Player(*game).GetTotalCrystalCount();
  return Player(*game).Data_int[index];
}

std::string ProcessButtonContentPart::userintdata(PlayerSlotKinds::ST_characterdata_string index) const {
  const GameManager* game = Game();
  if (game == nullptr || !playerinfo::DataStringSlots::Has(Idx(index))) return {};
  return Player(*game).Data_string[index];
}

std::string ProcessButtonContentPart::rewardtypename(std::string_view type) const { return Util::GetGoodsIcon(type); }

std::string ProcessButtonContentPart::rewardtypedesc(std::string_view type) const {
  return Util::GetGoodsData(type, Idx(Goods::desc));
}

std::string ProcessButtonContentPart::rewardtypegoods(std::string_view type) const { return Util::GetGoodsName(type); }

// Follows the goods row to the player slot named in its linkintdata cell. The number is
// range-checked before the cast to the enum, and reading through userintdata keeps the special
// case for crystals.
int64_t ProcessButtonContentPart::getintdatacountbygoodstype(std::string_view type) const {
  int32_t slot = 0;
  if (!codec::ParseInt32(Util::GetGoodsData(type, Idx(Goods::linkintdata)), slot)) return 0;
  if (!playerinfo::DataIntSlots::Has(slot)) return 0;
  return userintdata(static_cast<Slot>(slot));
}
