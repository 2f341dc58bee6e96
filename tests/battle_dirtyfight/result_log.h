/*
 * Supplies a recording host for the result tests. It takes the host interface as a template
 * parameter and overrides its calls, so the base must declare all five as virtual with these
 * signatures.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_results.h"

namespace dirtyfight_test {

// The result calls of a host as one line each, in order.
template <class Base>
class ResultLog : public Base {
 public:
  // Text passed as views is copied into owned strings, so the lines stay valid after the call
  // returns.
  std::vector<std::string> calls;
  void ShowLossMessage(std::string_view n, std::string_view g, std::string_view c) override {
    calls.push_back("loss " + std::string(n) + "/" + std::string(g) + "/" + std::string(c));
  }
  void OpenWinPopup(std::string_view key, std::string_view v0, std::string_view v1, std::string_view v2) override {
    calls.push_back("popup " + std::string(key) + " " + std::string(v0) + "/" + std::string(v1) + "/" + std::string(v2));
  }
  void CloseWinPopup() override { calls.push_back("close"); }
  void SendResult(std::string_view kind, std::string value) override { calls.push_back("send " + std::string(kind) + " " + value); }
  void EnableTiles() override { calls.push_back("tiles"); }
};

}  // namespace dirtyfight_test
