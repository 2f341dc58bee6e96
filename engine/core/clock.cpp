/*
 * Turns measured real time into the frame clock's whole-microsecond totals. A frame source yields
 * the length of a frame, and Clock::advance bounds it, scales it and adds it to the scaled and
 * unscaled times. Durations given in seconds pass through seconds_to_micros, which also sets the
 * bound on a frame.
 */
#include "engine/core/clock.h"

#include "engine/core/log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace eng {

Micros seconds_to_micros(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // Beyond a century is "never" for a game; the cap keeps sums of due times from overflowing.
    constexpr double k_max_seconds = 100.0 * 365 * 24 * 3600;
    return static_cast<Micros>(std::llround(std::min(seconds, k_max_seconds) * 1e6));
}

void Clock::set_time_scale(double scale) {
    if (!std::isfinite(scale) || scale < 0 || scale > k_max_time_scale) {
        log_error("clock: time scale {} refused; it must lie in 0..{}", scale, k_max_time_scale);
        return;
    }
    m_scale = scale;
}

void Clock::advance(Micros unscaled_dt) {
    unscaled_dt = std::clamp<Micros>(unscaled_dt, 0, seconds_to_micros(3600));  // an hour-long frame is a stall
    const double scaled = static_cast<double>(unscaled_dt) * m_scale + m_carry;
    const auto whole = static_cast<Micros>(std::floor(scaled));
    // At scale 0.5, two frames of 1001 us give 500 and then 501: the half left by the first is
    // added to the second.
    m_carry = scaled - static_cast<double>(whole);
    m_unscaled_delta = unscaled_dt;
    m_unscaled_time += unscaled_dt;
    m_delta = whole;
    m_time += whole;
    ++m_frames;
}

Micros SteadyFrameSource::next_delta() {
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    if (m_last < 0) {
        m_last = now;
        return 0;
    }
    Micros dt = now - m_last;
    // Moves on to now even when the result is cut, so the excess of a stall is dropped, not paid
    // out over later frames.
    m_last = now;
    return dt > m_max ? m_max : dt;
}

Micros SystemWallClock::now_unix() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace eng
