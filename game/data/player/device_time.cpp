/*
 * Turns calendar times into one count of seconds and back, so that times from the server and the
 * clock can be compared and subtracted directly. Parse checks a text field by field and hands the
 * numbers to FromCivil, which Now also uses for the system clock; AtHourMinute builds on Parse,
 * and DateText goes the other way. The only state is the replaceable clock that SetSource stores
 * and Now asks first.
 */
#include "game/data/player/device_time.h"

#include "engine/core/world.h"
#include "game/data/text_fields.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace devicetime {
namespace {

// A function-local static is built on first use, so setting the clock during static initialisation
// works in whatever order the files start up.
std::function<int64_t()>& Source() {
  static std::function<int64_t()> source;
  return source;
}

// Reads 1 to `max` digits at `pos`.
bool Digits(std::string_view t, size_t& pos, size_t max, int& out) {
  size_t start = pos;
  while (pos < t.size() && pos - start < max && t[pos] >= '0' && t[pos] <= '9') ++pos;
  if (pos == start) return false;
  // The result needs no check: only digits are in the range, and the callers' limit of 4 fits an
  // int.
  std::from_chars(t.data() + start, t.data() + pos, out);
  return true;
}

}  // namespace

int64_t Now() {
  if (Source()) return Source()();
  if (auto* world = eng::World::current()) {
    return world->wall_clock().now_unix() / eng::k_micros_per_second;
  }
  // The device clock is local time.
  std::time_t now = std::time(nullptr);
  std::tm lt{};
  localtime_r(&now, &lt);
  return FromCivil(lt.tm_year + 1900, unsigned(lt.tm_mon + 1), unsigned(lt.tm_mday), lt.tm_hour,
                   lt.tm_min, lt.tm_sec);
}

void SetSource(std::function<int64_t()> source) { Source() = std::move(source); }

int64_t FromCivil(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  using namespace std::chrono;
  sys_days d = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
  return d.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second;
}

std::optional<int64_t> Parse(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  size_t p = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!Digits(t, p, 4, y) || p != 4 || p >= t.size()) return std::nullopt;
  char sep = t[p];
  if (sep != '-' && sep != '/') return std::nullopt;
  ++p;
  // The second separator must equal the first, so "2024-01/05" is refused.
  if (!Digits(t, p, 2, mo) || p >= t.size() || t[p] != sep) return std::nullopt;
  ++p;
  if (!Digits(t, p, 2, d)) return std::nullopt;
  if (p < t.size()) {
    if (t[p] != ' ' && t[p] != 'T') return std::nullopt;
    while (p < t.size() && (t[p] == ' ' || t[p] == 'T')) ++p;
    if (!Digits(t, p, 2, h) || p >= t.size() || t[p] != ':') return std::nullopt;
    ++p;
    if (!Digits(t, p, 2, mi)) return std::nullopt;
    if (p < t.size() && t[p] == ':') {
      ++p;
      if (!Digits(t, p, 2, s)) return std::nullopt;
      if (p < t.size() && t[p] == '.') {
        ++p;
        while (p < t.size() && t[p] >= '0' && t[p] <= '9') ++p;
      }
    }
    // Text left over after the time makes the whole value fail.
    if (p != t.size()) return std::nullopt;
  }
  std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{unsigned(mo)},
                                  std::chrono::day{unsigned(d)}};
  // ok() knows month lengths and leap years, so 2023-02-29 gives nothing.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return FromCivil(y, unsigned(mo), unsigned(d), h, mi, s);
}

std::string DateText(int64_t seconds) {
  using namespace std::chrono;
  // Rounds down rather than toward zero: -1 gives day -1, 1969-12-31, where plain division would
  // give day 0.
  int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  year_month_day ymd{sys_days{std::chrono::days{days}}};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()));
  return buf;
}

std::optional<int64_t> AtHourMinute(std::string_view date, std::string_view hourMinute) {
  const std::optional<int64_t> day = Parse(date);
  const std::optional<int64_t> hour = net::ReadInt64(net::FieldAt(hourMinute, 0, ':'));
  const std::optional<int64_t> minute = net::ReadInt64(net::FieldAt(hourMinute, 1, ':'));
  if (!day || !hour || !minute) return std::nullopt;
  return *day + *hour * 3600 + *minute * 60;
}

}  // namespace devicetime
