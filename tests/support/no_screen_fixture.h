#pragma once

#include <string>
#include <vector>

#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"

// The game stage after the lobby's entry replies, switched to no screen, so a test's states
// start from nothing; with the seam lines logged since the last mark.
class NoScreenStage : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::none, "");
    step(2);
  }
  void MarkLog() { m_logFrom = log_lines().size(); }
  // The seam lines since the mark, without their "seam " prefix.
  std::vector<std::string> Seams() const {
    std::vector<std::string> out;
    for (size_t i = m_logFrom; i < log_lines().size(); ++i) {
      const std::string& t = log_lines()[i].text;
      if (t.rfind("seam ", 0) == 0) out.push_back(t.substr(5));
    }
    return out;
  }
  // The seam lines and the debug lines of built controller entry points ("ProcessButton::
  // StartTutorial(51, false)") since the mark, seams without their "seam " prefix.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (size_t i = m_logFrom; i < log_lines().size(); ++i) {
      const std::string& t = log_lines()[i].text;
      if (t.rfind("seam ", 0) == 0) out.push_back(t.substr(5));
      if (t.rfind("ProcessButton::", 0) == 0) out.push_back(t);
    }
    return out;
  }
  int Said(const std::string& seam) const {
    int n = 0;
    for (const auto& s : Seams()) n += s == seam;
    return n;
  }

 private:
  size_t m_logFrom = 0;
};
