#include "engine/core/clock.h"

#include "engine/core/log.h"

#include <chrono>
#include <cmath>

namespace eng {

Micros seconds_to_micros(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return static_cast<Micros>(std::llround(seconds * 1e6));
}

void Clock::set_time_scale(double scale) {
    if (!std::isfinite(scale) || scale < 0) {
        log_error("clock: time scale {} refused; it must be finite and not negative", scale);
        return;
    }
    m_scale = scale;
}

void Clock::advance(Micros unscaled_dt) {
    if (unscaled_dt < 0) unscaled_dt = 0;
    const double scaled = static_cast<double>(unscaled_dt) * m_scale + m_carry;
    const auto whole = static_cast<Micros>(std::floor(scaled));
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
    m_last = now;
    return dt > m_max ? m_max : dt;
}

Micros SystemWallClock::now_unix() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace eng
