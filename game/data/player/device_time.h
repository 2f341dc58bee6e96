#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The device's calendar clock as the player state reads it: whole seconds of the
// local civil time, counted like Unix time (no time zone is applied).
namespace devicetime {

// The current engine world's wall clock, read as the device's local time; the system
// clock when no world exists.
int64_t Now();

// Replaces the clock (tests); an empty function restores the system clock.
void SetSource(std::function<int64_t()> source);

// A date-time text as the server writes it: "yyyy-MM-dd HH:mm:ss" or with '/', a
// 'T' or blanks between date and time, the time (or its seconds) left out, and a
// fraction of a second ignored. Nothing for any other text.
std::optional<int64_t> Parse(std::string_view text);

// A schedule's date plus its "H:M" hours and minutes; nothing when either does not read.
std::optional<int64_t> AtHourMinute(std::string_view date, std::string_view hourMinute);

// "yyyy-MM-dd" of a moment.
std::string DateText(int64_t seconds);

// The moment of "yyyy-MM-dd hh:mm:ss".
int64_t FromCivil(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                  int second = 0);

}  // namespace devicetime
