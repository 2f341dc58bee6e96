#pragma once
// A driver session on the game stage, its requests settled: script lines run as the driver
// reads them, with what it prints kept in `out` and `err`.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/driver_session.h"
#include "engine/core/log.h"
#include "support/game_stage_fixture.h"

class DriverStageFixture : public GameStageFixture {
 protected:
  using Step = driver::Session::Step;

  // `limit_seconds` bounds each waiting command, as the driver's option does.
  explicit DriverStageFixture(double limit_seconds = 1.0) : m_limit(limit_seconds) {}

  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    frames = std::make_unique<driver::FrameRunner>(world(), driver::Pace::fast, nullptr);
    session = std::make_unique<driver::Session>(world(), *frames, log, m_limit, out, err);
  }
  void TearDown() override {
    session.reset();
    frames.reset();
    GameStageFixture::TearDown();
  }

  // Runs one script line; a line that does not parse fails the test and the step.
  Step Line(const std::string& line) {
    driver::ParseError parse;
    const auto cmd = driver::ParseCommand(line, 1, &parse);
    EXPECT_TRUE(cmd.has_value()) << line << ": " << parse.message;
    return cmd ? session->Execute(*cmd) : Step::failed;
  }

  std::ostringstream out, err;
  driver::LogBook log{err, eng::LogLevel::error};
  std::unique_ptr<driver::FrameRunner> frames;
  std::unique_ptr<driver::Session> session;

 private:
  double m_limit;
};
