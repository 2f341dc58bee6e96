#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/countdown_scene.h"

// The live game stage for the controller's loops: its frame runs with every step, so the
// tests open screens, step the manual clock and read what the frame and the tick wrote.
//
// The start of the game entered the lobby; the fixture waits for the lobby's entry replies
// and leaves it for no screen, so the lobby's own chat poll stays out of what the loops
// send. A test about the lobby's part of a loop sets `curUIState` itself.
class LoopsFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::none, "");
  }

  // The device clock at `seconds` (local time, counted like Unix time), moving on with the
  // frames from there.
  void SetDeviceTime(int64_t seconds) {
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(seconds * eng::k_micros_per_second));
  }
  int64_t DeviceTime() const { return devicetime::Now(); }

  // Forget what was logged and sent so far.
  void Mark() {
    m_mark = log_lines().size();
    m_requestMark = RequestCount();
    peer().clear_requests();
  }
  // The seam lines since the last Mark() whose operation name starts with `name`, without
  // the "seam ProcessButton::" in front: "openguildmenu(6, true)".
  std::vector<std::string> Seams(std::string_view name) const { return LinesOf("seam ProcessButton::", name); }
  // The same for the debug lines that built entry points write ("UpdateTutorialEffect_new(0)").
  std::vector<std::string> Calls(std::string_view name) const { return LinesOf("ProcessButton::", name); }
  std::vector<std::string> LinesOf(std::string_view kPrefix, std::string_view name) const {
    std::vector<std::string> out;
    for (size_t i = m_mark; i < log_lines().size(); ++i) {
      const std::string& text = log_lines()[i].text;
      if (text.rfind(kPrefix, 0) == 0 && text.compare(kPrefix.size(), name.size(), name) == 0) {
        out.push_back(text.substr(kPrefix.size()));
      }
    }
    return out;
  }
  // The PT_Totalpacket requests the client sent since the last Mark(), as their data texts
  // ("type,value,value2,value3").
  std::vector<std::string> Requests() const { return SentTotalpackets(m_requestMark); }
  // The other game requests since the last Mark() (Requests() lists the `PT_Totalpacket`
  // ones), as "kind:data", leaving out the stage's own time checks.
  std::vector<std::string> GameRequests() {
    std::vector<std::string> out;
    for (const auto& r : peer().requests()) {
      if (r.server != localserver::ServerRole::game || r.kind == Idx(PACKETTYPE::PT_checktime) ||
          r.kind == Idx(PACKETTYPE::PT_Totalpacket)) {
        continue;
      }
      out.push_back(std::to_string(r.kind) + ":" + r.field("data"));
    }
    return out;
  }

  test_support::SceneTables tables;

 private:
  size_t m_mark = 0;
  size_t m_requestMark = 0;
};
