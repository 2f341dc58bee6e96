#pragma once

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/harness/template_lookups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fresh world on a manual clock for each test. Every log line is recorded; an error line fails the
// test at its end unless expect_error_log() announced it. So does every path looked up in a
// template instance that its template lacks (test_support::TemplateLookups), the code's and the
// test's own, unless expect_template_gap() announced it.
class WorldFixture : public ::testing::Test {
protected:
    // 60 frames a second.
    static constexpr eng::Micros k_frame = 16'667;

    // The world and the log record exist from construction, so a derived fixture's members
    // may already build on the world.
    WorldFixture();
    void SetUp() override;
    void TearDown() override;

    eng::World& world() { return *m_world; }

    // Frames of step() last k_frame unless set otherwise.
    void set_frame_length(eng::Micros dt) { m_frame = dt; }
    void step(int frames = 1);
    // Runs whole frames of the frame length and one shorter frame for the rest, so exactly that much
    // unscaled time passes.
    void advance(float seconds);
    // Steps until the condition holds, at most max_frames; on timeout the test fails with the tree dump.
    bool run_until(const std::function<bool()>& condition, int max_frames = 600);
    // For work of another thread (a worker, a socket), whose pace no frame count tells: steps
    // until the condition holds, for at most `bound` of real time; on timeout it fails as above.
    bool run_until_for(const std::function<bool()>& condition, std::chrono::milliseconds bound);

    // Queues a touch on the object at that path (see World::find_path) and runs one frame.
    void click(const std::string& path);

    // An error line containing this text is expected before the test ends (each expectation matches
    // at least one line; the test fails if none came).
    void expect_error_log(std::string substring);
    // The same for a template gap ("GoodPantiPackage has no \"Product/OnOff/Product6\""), for a
    // test that looks for what a template leaves out on purpose.
    void expect_template_gap(std::string substring);

    const std::vector<eng::LogRecord>& log_lines() const { return m_lines; }
    // Whether any recorded line at or above level contains the text.
    bool logged(eng::LogLevel level, const std::string& substring) const;

private:
    eng::Micros m_frame = k_frame;
    std::unique_ptr<eng::World> m_world;
    std::unique_ptr<eng::ScopedLogSink> m_sink;
    std::vector<eng::LogRecord> m_lines;
    std::vector<std::string> m_expected_errors;
    std::unique_ptr<test_support::TemplateLookups> m_lookups;
    std::vector<std::string> m_expected_gaps;
    std::function<void(const std::string&)> m_reporter;
};
