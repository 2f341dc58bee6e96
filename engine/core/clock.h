#pragma once

#include <cstdint>
#include <memory>

namespace eng {

// Engine time is counted in whole microseconds; floats appear only at the game's boundary.
using Micros = std::int64_t;

constexpr Micros k_micros_per_second = 1'000'000;
constexpr double k_max_time_scale = 100.0;

// Rounds to the nearest microsecond; negative and non-finite inputs become 0, and durations are capped
// at a century.
Micros seconds_to_micros(double seconds);
constexpr float micros_to_seconds(Micros us) { return static_cast<float>(us) / 1e6f; }

// The frame clock: scaled game time (battle speed) and unscaled real time since the world began.
// Only the frame loop advances it.
class Clock {
public:
    Micros time() const { return m_time; }
    Micros unscaled_time() const { return m_unscaled_time; }
    Micros delta() const { return m_delta; }
    Micros unscaled_delta() const { return m_unscaled_delta; }
    float time_seconds() const { return micros_to_seconds(m_time); }
    float unscaled_time_seconds() const { return micros_to_seconds(m_unscaled_time); }
    float delta_seconds() const { return micros_to_seconds(m_delta); }
    float unscaled_delta_seconds() const { return micros_to_seconds(m_unscaled_delta); }

    double time_scale() const { return m_scale; }
    // Scales outside 0..k_max_time_scale are refused with an error log; 0 pauses game time.
    void set_time_scale(double scale);

    // Number of frames run so far; the first frame is frame 1.
    std::uint64_t frame_count() const { return m_frames; }

    // Called once per frame by the world with the real time that passed; negative frames count as 0
    // and frames over an hour as an hour.
    void advance(Micros unscaled_dt);

private:
    Micros m_time = 0;
    Micros m_unscaled_time = 0;
    Micros m_delta = 0;
    Micros m_unscaled_delta = 0;
    double m_scale = 1.0;
    double m_carry = 0.0;  // sub-microsecond remainder of scaled time, so scaling does not drift
    std::uint64_t m_frames = 0;
};

// Where a driver gets the length of the next frame from.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual Micros next_delta() = 0;
};

// Fixed frame length, for tests and scripted runs.
class ManualFrameSource final : public FrameSource {
public:
    explicit ManualFrameSource(Micros dt) : m_dt(dt) {}
    void set_delta(Micros dt) { m_dt = dt; }
    Micros next_delta() override { return m_dt; }

private:
    Micros m_dt;
};

// Measures the real time since the previous call on the steady clock; the first call yields 0.
// Frames longer than max_delta are cut so a stall does not make time jump.
class SteadyFrameSource final : public FrameSource {
public:
    explicit SteadyFrameSource(Micros max_delta = 250'000) : m_max(max_delta) {}
    Micros next_delta() override;

private:
    Micros m_max;
    Micros m_last = -1;
};

// Calendar time (dates, the server's time) as Unix microseconds.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual Micros now_unix() const = 0;
    // Called by the frame loop with the unscaled frame time.
    virtual void on_frame(Micros /*unscaled_dt*/) {}
};

// A wall clock that tests set by hand; by default it moves on with the frames.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(Micros start_unix, bool follow_frames = true)
        : m_now(start_unix), m_follow(follow_frames) {}
    Micros now_unix() const override { return m_now; }
    void on_frame(Micros unscaled_dt) override {
        if (m_follow) m_now += unscaled_dt;
    }
    void set(Micros unix_us) { m_now = unix_us; }
    void advance(Micros us) { m_now += us; }

private:
    Micros m_now;
    bool m_follow;
};

// Reads the system clock; for the driver only.
class SystemWallClock final : public WallClock {
public:
    Micros now_unix() const override;
};

// 2026-01-01 00:00:00 UTC: where a world's default manual wall clock starts.
constexpr Micros k_default_wall_start = 1'767'225'600LL * k_micros_per_second;

}  // namespace eng
