/*
 * Runs a world frame by frame under the test's control and settles at the end what its log and
 * template lookups were allowed to contain. The constructor puts the failure reporter, log sink,
 * world and lookup recorder in place; TearDown removes them in a fixed order and compares the
 * error lines and gaps with the announced substrings. The stepping helpers all come down to
 * World::frame.
 */
#include "support/world_fixture.h"

#include "engine/core/dump.h"
#include "support/harness/failure.h"

#include <algorithm>
#include <thread>

WorldFixture::WorldFixture() {
    // What the harness finds broken fails the running test.
    m_reporter = test_support::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    // The sink is in place before the world is made, so lines logged while the world is being
    // built are recorded too.
    m_sink = std::make_unique<eng::ScopedLogSink>([this](const eng::LogRecord& r) { m_lines.push_back(r); });
    m_world = std::make_unique<eng::World>();
    m_lookups = std::make_unique<test_support::TemplateLookups>();
}

void WorldFixture::SetUp() {}

namespace {

// Fails the test for each line that no expectation covers and for each expectation that no
// line met.
void CheckExpected(const std::vector<std::string>& lines, const std::vector<std::string>& expected, const char* what) {
    std::vector<bool> matched(expected.size(), false);
    for (const auto& line : lines) {
        bool covered = false;
        // The search goes on after a match, since one line may meet several expectations: with "a"
        // and "ab" expected, the line "xaby" meets both.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (line.find(expected[i]) != std::string::npos) {
                matched[i] = true;
                covered = true;
            }
        }
        if (!covered) ADD_FAILURE() << "unexpected " << what << ": " << line;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!matched[i]) ADD_FAILURE() << "expected a " << what << " containing: " << expected[i];
    }
}

}  // namespace

void WorldFixture::TearDown() {
    // The world goes first: on_destroy hooks may still log.
    m_world.reset();
    m_sink.reset();
    test_support::SetFailureReporter(std::move(m_reporter));
    std::vector<std::string> errors;
    for (const auto& line : m_lines) {
        if (line.level == eng::LogLevel::error) errors.push_back(line.text);
    }
    CheckExpected(errors, m_expected_errors, "error log");
    // The gaps have to be read before the recorder is released below.
    CheckExpected(m_lookups->Gaps(), m_expected_gaps, "template gap");
    m_lookups.reset();
}

void WorldFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) m_world->frame(m_frame);
}

void WorldFixture::advance(float seconds) {
    // Counted in whole microseconds: 0.05 s is 50000, which runs as frames of 16667, 16667 and
    // 16666. The frame length must be above zero, or `left` would never shrink.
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
    // The loop tests before each frame, so this last test is what lets the effect of the final
    // frame count.
    if (condition()) return true;
    ADD_FAILURE() << "condition not met within " << max_frames << " frames; tree:\n" << eng::dump_tree(*m_world);
    return false;
}

bool WorldFixture::run_until_for(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        // The clock is looked at only after the condition has failed, so even a bound of zero
        // tests the condition once, and a slow frame may overrun the bound.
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

void WorldFixture::expect_template_gap(std::string substring) { m_expected_gaps.push_back(std::move(substring)); }

bool WorldFixture::logged(eng::LogLevel level, const std::string& substring) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const eng::LogRecord& r) {
        return r.level >= level && r.text.find(substring) != std::string::npos;
    });
}
