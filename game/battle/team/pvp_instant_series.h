#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/battle/team/team_battle_kernel.h"

// The five-fight and ten-fight PvP series: each start reply builds both rosters at full
// HP and resolves the fight at once; the result reply asks for the next fight after a
// short wait, until the series is complete. Waits run on the clock its owner advances.
namespace teambattle {

class SeriesHost {
 public:
  virtual ~SeriesHost() = default;
  // A request with its values joined by ','.
  virtual void Send(std::string_view request, std::string values) = 0;
  // The player's `pvpcount` slot: "1" is sent while it is at least 1, else "2".
  virtual int64_t PvpCount() = 0;
  // A start reply whose roster (mine or the opponent's) has no girl: the series stops.
  virtual void RosterEmpty(bool /*mine*/) {}
  // The series is over: its Close button comes up.
  virtual void SeriesComplete(bool pvp10) = 0;
};

class PvpInstantSeries {
 public:
  static constexpr int32_t kPvp5Fights = 5;
  static constexpr int32_t kPvp10Fights = 10;

  PvpInstantSeries(TeamBattleKernel& kernel, SeriesHost& host) : kernel_(kernel), host_(host) {}

  bool isPVP5 = false;
  bool isPVP10 = false;
  bool readyPVPContinuity = false;
  int32_t pvp5Count = 0;
  int32_t pvp10Count = 0;

  // The series' first fight is asked for by the PvP screens; they reset the count.
  void StartPVP5();
  void StartPVP10(int32_t multiple);

  // A start reply: counts the fight, then (rosters given, neither empty) resolves it and
  // sends the result. The rosters come built at full HP.
  void OnStartReply(bool pvp10, Team mine, Team enemy, int32_t multiple);
  // The result reply: after the series' wait, the next start request or the end.
  void OnResultReply(bool pvp10, int32_t multiple);
  // Advances the pending wait.
  void Advance(float dt);

  bool IsRemainPVP5Count();
  bool IsRemainPVP10Count();

 private:
  std::string StartValues(int32_t multiple);
  TeamBattleKernel& kernel_;
  SeriesHost& host_;
  float waitLeft_ = -1;
  std::function<void()> pending_;
};

}  // namespace teambattle
