#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/dirtyfight/dirty_fight_duel.h"
#include "game/battle/dirtyfight/dirty_fight_rules.h"

// What follows a duel or an all-clear run of one league: the loss message and its report
// at once, or the win popup whose "back" sends the report. A win that ends while the
// league's popup is still open waits for it to close instead of being lost.
namespace dirtyfight {

class ResultHost {
 public:
  virtual ~ResultHost() = default;
  // "GM_BELL" / "BF_TEXT_DIRTYFIGHT_MESSAGE_01" with its three values.
  virtual void ShowLossMessage(std::string_view nickname, std::string_view girlName, std::string_view count) = 0;
  // The result popup; its "addpoint" label shows `textKey` with the three values.
  virtual void OpenWinPopup(std::string_view textKey, std::string_view v0, std::string_view v1, std::string_view v2) = 0;
  virtual void CloseWinPopup() = 0;
  // The result request of `subKind` with its one value.
  virtual void SendResult(std::string_view subKind, std::string value) = 0;
  // The enemy tiles take taps again.
  virtual void EnableTiles() = 0;
};

struct DuelReport {
  bool won = false;
  std::string enemyNickname, enemyId, enemyGirlName, friendship;
  int64_t enemyGirlIndex = 0;
  int64_t remainingHp = 0;  // my girl's HP after the duel
  int32_t beatenSoFar = 0;  // my girl info field 7, for the loss message
};

struct AllClearReport {
  AllClearResult result;
  std::string enemyNickname, lastGirlName;
};

// The result request sub-kinds of a league.
std::string_view DuelResultKind(League league);
std::string_view AllClearResultKind(League league);

class DuelResults {
 public:
  DuelResults(League league, ResultHost& host) : league_(league), host_(host) {}

  void DuelEnded(const DuelReport& report, const WinPoints& points);
  void AllClearEnded(const AllClearReport& report, const WinPoints& points);
  // The popup's "back": its report goes out, then a waiting win shows.
  void PopupBack();

  bool PopupOpen() const { return open_.has_value(); }
  size_t Waiting() const { return waiting_.size(); }

 private:
  struct Win {
    std::string textKey, v0, v1, v2;
    std::string_view kind;
    std::string value;
  };
  void ShowOrWait(Win win);
  void Open(const Win& win);

  League league_;
  ResultHost& host_;
  std::optional<Win> open_;
  std::deque<Win> waiting_;
};

}  // namespace dirtyfight
