#include "support/world_fixture.h"

#include "engine/core/dump.h"
#include "support/harness/failure.h"

#include <algorithm>
#include <thread>

WorldFixture::WorldFixture() {
    // What the harness finds broken fails the running test.
    m_reporter = test_support::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    m_sink = std::make_unique<eng::ScopedLogSink>([this](const eng::LogRecord& r) { m_lines.push_back(r); });
    m_world = std::make_unique<eng::World>();
}

void WorldFixture::SetUp() {}

void WorldFixture::TearDown() {
    // The world goes first: on_destroy hooks may still log.
    m_world.reset();
    m_sink.reset();
    test_support::SetFailureReporter(std::move(m_reporter));
    std::vector<bool> matched(m_expected_errors.size(), false);
    for (const auto& line : m_lines) {
        if (line.level != eng::LogLevel::error) continue;
        bool expected = false;
        for (std::size_t i = 0; i < m_expected_errors.size(); ++i) {
            if (line.text.find(m_expected_errors[i]) != std::string::npos) {
                matched[i] = true;
                expected = true;
            }
        }
        if (!expected) ADD_FAILURE() << "unexpected error log: " << line.text;
    }
    for (std::size_t i = 0; i < m_expected_errors.size(); ++i) {
        if (!matched[i]) ADD_FAILURE() << "expected an error log containing: " << m_expected_errors[i];
    }
}

void WorldFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) m_world->frame(m_frame);
}

void WorldFixture::advance(float seconds) {
    eng::Micros left = eng::seconds_to_micros(seconds);
    while (left > 0) {
        const eng::Micros dt = std::min(left, m_frame);
        m_world->frame(dt);
        left -= dt;
    }
}

bool WorldFixture::run_until(const std::function<bool()>& condition, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        if (condition()) return true;
        step();
    }
    if (condition()) return true;
    ADD_FAILURE() << "condition not met within " << max_frames << " frames; tree:\n" << eng::dump_tree(*m_world);
    return false;
}

bool WorldFixture::run_until_for(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "condition not met within " << bound.count() << " ms; tree:\n" << eng::dump_tree(*m_world);
            return false;
        }
        step();
        // The other thread gets the machine; a frame's game time is the same either way.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void WorldFixture::click(const std::string& path) {
    m_world->input().touch(path);
    step();
}

void WorldFixture::expect_error_log(std::string substring) { m_expected_errors.push_back(std::move(substring)); }

bool WorldFixture::logged(eng::LogLevel level, const std::string& substring) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const eng::LogRecord& r) {
        return r.level >= level && r.text.find(substring) != std::string::npos;
    });
}
