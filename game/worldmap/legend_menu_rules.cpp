/*
 * Reads the four times of a schedule entry, sorts a moment into a phase by them, and pairs each
 * normal kind with its training kind.
 */
#include "game/worldmap/legend_menu_rules.h"

#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"

namespace legendmenu {

std::optional<Windows> WindowsOf(std::string_view entry) {
  using Event = GameDataManager::LegendDungeonEvent;
  const auto field = [entry](Event f) { return net::FieldAt(entry, Idx(f), '*'); };
  const auto at = [&](Event date, Event time) { return devicetime::AtHourMinute(field(date), field(time)); };
  const std::optional<int64_t> ws = at(Event::WaitDate, Event::WaitStartTime), we = at(Event::WaitDate, Event::WaitEndTime),
                               es = at(Event::EnterDate, Event::EnterStartTime),
                               ee = at(Event::EnterDate, Event::EnterEndTime);
  // One unreadable time voids the whole entry.
  if (!ws || !we || !es || !ee) return std::nullopt;
  return Windows{*ws, *we, *es, *ee};
}

Phase PhaseAt(const Windows& w, int64_t now) {
  // Registration is tested first and wins where windows overlap; ends are exclusive, so a moment
  // equal to waitEnd is already past it.
  if (w.waitStart <= now && now < w.waitEnd) return Phase::registration;
  if (now < w.waitStart && now < w.waitEnd) return Phase::beforeRegistration;
  if (w.enterStart <= now && now < w.enterEnd) return Phase::entry;
  if (now < w.enterStart && now < w.enterEnd) return Phase::beforeEntry;
  return Phase::closed;
}

int32_t Twin(int32_t kind) {
  // Kind 2 gives 8 and 8 gives 2; 0 means no twin.
  if (kind >= 1 && kind <= 3) return kind + 6;
  if (kind >= 7 && kind <= 9) return kind - 6;
  return 0;
}

}  // namespace legendmenu
