/*
 * Picks the line the main girl speaks in the lobby: a random general line, a random part of one
 * text, or the next of the waiting event lines. The general lines are refilled before each random
 * pick, and the shared event position carries over from call to call.
 */
#include <cstdio>
#include <string>

#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/field_lists.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/data/table_text.h"

using GDM = GameDataManager;

namespace {

constexpr int32_t kGeneralLines = 11;

size_t Uniform(size_t count) {
  return static_cast<size_t>(GameRandom().Range(0, static_cast<int32_t>(count)));
}

std::string Translate(std::string_view key) { return table_text::Of(key); }

}  // namespace

void GameDataLookups::SetMainGirlMent() {
  for (int32_t i = 0; i < kGeneralLines; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "GDM_MAINGIRL_TALK_%02d", i + 1);
    GDM::maingirlment[static_cast<size_t>(i)] = Translate(key);
  }
}

std::string GameDataLookups::getmaingirlment() {
  SetMainGirlMent();
  return GDM::maingirlment[Uniform(kGeneralLines)].value_or(std::string());
}

std::string GameDataLookups::getMaingirlment_sys(std::string_view key) {
  const std::string text = Translate(key);
  auto parts = combat_text::Split(text, '$');
  return std::string(parts[Uniform(parts.size())]);
}

std::string GameDataLookups::getmaingirlEventMent() {
  std::vector<std::string> lines;
  for (int32_t kind = 0; kind <= 52; ++kind) {
    std::string line = getSystemStringforReddot(kind);
    if (!line.empty()) lines.push_back(std::move(line));
  }
  if (lines.empty()) return {};
  int32_t& position = GDM::iCurrentEventMentPosition;
  if (static_cast<int64_t>(lines.size()) < static_cast<int64_t>(position) + 1) position = 0;
  ++position;
  return lines[static_cast<size_t>(position - 1)];
}
