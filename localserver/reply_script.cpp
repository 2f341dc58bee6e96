/*
 * Turns script text into reply entries, picks the entry that answers a request and builds the text
 * to send. Loading a folder parses its files one by one into a single list, and the search goes
 * through that list for the most specific match. Building a reply joins header and body first,
 * then fills in the date marks and last the request's own data fields. The clock behind the date
 * marks is shared by the whole process and guarded by a mutex.
 */
#include "localserver/reply_script.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

#include "localserver/form.h"

namespace localserver {

namespace {

std::string_view StripCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Checks that a finished entry can be served and appends it.
void Finish(std::optional<ReplyScript>& cur, ScriptParseResult& out) {
  if (!cur) return;
  if (cur->header.empty())
    out.errors.push_back(cur->origin + ": entry has no header");
  else
    out.scripts.push_back(std::move(*cur));
  // Moving the entry out leaves the optional still engaged, so it has to be emptied explicitly.
  cur.reset();
}

constexpr std::string_view kNow = "{now}";
constexpr std::string_view kToday = "{today}";
constexpr std::string_view kTodayOpen = "{today";

std::mutex& ClockMutex() {
  static std::mutex mutex;
  return mutex;
}

ReplyClock& Clock() {
  static ReplyClock clock;
  return clock;
}

// Takes the local calendar fields and counts them as if they were UTC: 01:00 on 1970-01-01 local
// time gives 3600 in any time zone. CivilTimeText turns the number back without knowing the zone.
int64_t SystemLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  const sys_days date = year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} / day{unsigned(local.tm_mday)};
  return date.time_since_epoch().count() * 86400LL + local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
}

int64_t ReplyNow() {
  // The clock function runs while the mutex is held, so it must not call SetReplyClock or
  // ReplyNowText, which lock the same mutex.
  std::lock_guard lock(ClockMutex());
  return Clock() ? Clock()() : SystemLocalNow();
}

void ExpandMarker(std::string& text, std::string_view marker, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the marker is not
  // expanded again and the loop ends.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
}

bool HasDateMark(std::string_view text) {
  return text.find(kNow) != std::string_view::npos || text.find(kTodayOpen) != std::string_view::npos;
}

// "{today+N}" and "{today-N}" become the date N days after or before `now`; a mark of any
// other shape stays as it is.
void ExpandDayOffsets(std::string& text, int64_t now) {
  for (size_t at = text.find(kTodayOpen); at != std::string::npos; at = text.find(kTodayOpen, at + 1)) {
    const size_t sign = at + kTodayOpen.size();
    if (sign >= text.size() || (text[sign] != '+' && text[sign] != '-')) continue;
    size_t end = sign + 1;
    int64_t days = 0;
    // The bound stops reading once `days` has six significant digits, which keeps it at 999999 or
    // less. A further digit then fails the test for '}' and the mark stays as written.
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && days < 100000) {
      days = days * 10 + (text[end] - '0');
      ++end;
    }
    if (end == sign + 1 || end >= text.size() || text[end] != '}') continue;
    const int64_t offset = (text[sign] == '-' ? -days : days) * 86400;
    // With `now` at 0, "{today-1}" gives an offset of -86400 and becomes "1969-12-31".
    text.replace(at, end + 1 - at, CivilTimeText(now + offset).substr(0, 10));
  }
}

// "{now}" becomes the time, "{today}" its date and "{today+N}" or "{today-N}" a date N days
// from it.
void ExpandNow(std::string& text, int64_t now) {
  // All marks of a text are filled from one `now`, so its time and dates agree even when midnight
  // passes meanwhile.
  const std::string time = CivilTimeText(now);
  ExpandMarker(text, kNow, time);
  ExpandMarker(text, kToday, time.substr(0, 10));
  ExpandDayOffsets(text, now);
}

}  // namespace

std::string WithReplyDates(std::string text) {
  // The clock is read only for a text that shows it.
  if (HasDateMark(text)) ExpandNow(text, ReplyNow());
  return text;
}

void SetReplyClock(ReplyClock clock) {
  std::lock_guard lock(ClockMutex());
  Clock() = std::move(clock);
}

std::string CivilTimeText(int64_t seconds) {
  using namespace std::chrono;
  // Rounds down to the day for negative times, where plain division would round toward zero. For
  // -1 this gives day -1 and a rest of 86399, so 1969-12-31 23:59:59.
  const int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  const int64_t rest = seconds - days * 86400;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()), int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
  return text;
}

std::string ReplyNowText() { return CivilTimeText(ReplyNow()); }

std::string ReplyScript::ReplyText() const { return WithReplyDates(Joined()); }

std::string ReplyScript::ReplyText(int64_t now) const {
  std::string text = Joined();
  ExpandNow(text, now);
  return text;
}

std::string ReplyScript::ReplyTo(std::string_view data) const {
  // Dates are filled in before the request's fields, so a "{now}" inside the request's data goes
  // back unexpanded.
  std::string text = ReplyText();
  if (text.find('{') == std::string::npos) return text;
  std::vector<std::string_view> fields;
  for (size_t at = 0;;) {
    const size_t end = data.find(',', at);
    // For data "21,3" the fields are "21" and "3", so "{1}" becomes "3" and "{2}" becomes empty.
    // Empty data still yields one empty field.
    fields.push_back(data.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  for (char n = '0'; n <= '9'; ++n) {
    const size_t i = static_cast<size_t>(n - '0');
    ExpandMarker(text, std::string{'{', n, '}'}, i < fields.size() ? std::string(fields[i]) : std::string());
  }
  return text;
}

std::string ReplyScript::Joined() const {
  std::string text = header;
  if (!body.empty()) {
    // A header "h" with records "a" and "b" gives "h|a$b"; without records there is no '|'.
    text += '|';
    for (size_t i = 0; i < body.size(); ++i) {
      if (i) text += '$';
      text += body[i];
    }
  }
  return text;
}

int ReplyScript::Specificity() const { return (prefix ? 2 : 0) + (sub ? 1 : 0); }

// Reads line by line: "kind" opens an entry and the lines up to the next "kind" fill it. A bad
// line is reported and skipped, so one pass collects the errors of the whole text.
ScriptParseResult ParseReplyScripts(std::string_view text, const std::string& origin) {
  ScriptParseResult out;
  std::optional<ReplyScript> cur;
  int line_no = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    const std::string_view line = StripCr(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++line_no;
    if (line.empty() || line.front() == ';') continue;
    const std::string where = origin + ":" + std::to_string(line_no);
    const size_t sp = line.find(' ');
    const std::string_view key = line.substr(0, sp);
    // Only the first space separates key from value, so further spaces belong to the value.
    const std::string_view value = sp == std::string_view::npos ? std::string_view{} : line.substr(sp + 1);
    if (key == "kind") {
      // The previous entry is closed before the new number is checked. After a bad kind no entry
      // is open, so the lines that follow are reported instead of changing the previous entry.
      Finish(cur, out);
      const auto kind = ParseWholeNumber(value);
      if (!kind || *kind < 0) {
        out.errors.push_back(where + ": kind is not a number");
        continue;
      }
      cur.emplace();
      cur->kind = static_cast<int>(*kind);
      cur->origin = where;
      continue;
    }
    if (!cur) {
      out.errors.push_back(where + ": '" + std::string(key) + "' before any 'kind'");
      continue;
    }
    if (key == "sub") {
      const auto sub = ParseWholeNumber(value);
      if (!sub) out.errors.push_back(where + ": sub is not a number");
      else cur->sub = static_cast<int>(*sub);
    } else if (key == "prefix") {
      cur->prefix = std::string(value);
    } else if (key == "header") {
      cur->header = std::string(value);
    } else if (key == "body") {
      cur->body.emplace_back(value);
    } else if (key == "times") {
      const auto times = ParseWholeNumber(value);
      // 0 is refused because in `times` it means no end. The cap in the next line makes the value
      // fit an int.
      if (!times || *times < 1) out.errors.push_back(where + ": times is not a number from 1");
      else cur->times = static_cast<int>(std::min(*times, 1'000'000LL));
    } else if (key == "issue") {
      cur->issue = std::string(value);
    } else {
      out.errors.push_back(where + ": unknown key '" + std::string(key) + "'");
    }
  }
  Finish(cur, out);
  return out;
}

ScriptParseResult LoadReplyScripts(const std::filesystem::path& folder) {
  ScriptParseResult all;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return all;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
  // Directory iteration has no set order. FindReplyScript gives a tie to the earlier script, so
  // sorting makes the file names decide it.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto part = ParseReplyScripts(ss.str(), file.filename().string());
    for (auto& s : part.scripts) all.scripts.push_back(std::move(s));
    for (auto& e : part.errors) all.errors.push_back(std::move(e));
  }
  return all;
}

// The result points into `scripts`, so it holds only while that vector is unchanged, and is null
// when nothing matches. `used` is only read here; the caller counts the answers.
const ReplyScript* FindReplyScript(const std::vector<ReplyScript>& scripts, int kind,
                                   std::string_view data) {
  const std::string_view first = data.substr(0, data.find(','));
  const auto first_value = ParseWholeNumber(first);
  const ReplyScript* best = nullptr;
  for (const auto& s : scripts) {
    if (s.kind != kind) continue;
    if (s.sub && (!first_value || *first_value != *s.sub)) continue;
    if (s.prefix && !data.starts_with(*s.prefix)) continue;
    // A used-up script drops out, which lets a less specific or later one answer from then on.
    if (s.times > 0 && s.used >= s.times) continue;
    if (!best || s.Specificity() > best->Specificity()) best = &s;
  }
  return best;
}

}  // namespace localserver
