/*
 * Turns the end of a duel or all-clear run into messages and one result request. Losses are shown
 * and sent at once, while a win is held as a Win until PopupBack sends its report. At most one win
 * sits in open_; later ones queue in waiting_ and show in the order they ended.
 */
#include "game/battle/dirtyfight/dirty_fight_results.h"

#include <utility>

namespace dirtyfight {

std::string_view DuelResultKind(League league) {
  return league == League::server ? "attackdirtypvp" : "attackdirtyTotalpvp";
}

std::string_view AllClearResultKind(League league) {
  return league == League::server ? "dirtyFightAllClear" : "dirtyFightTotalAllClear";
}

void DuelResults::DuelEnded(const DuelReport& r, const WinPoints& points) {
  // With enemy "abc" and girl index 12, a loss sends "0#abc#12#0" and a win with 340 HP left sends
  // "1#abc#12#340".
  const std::string tail = "#" + r.enemyId + "#" + std::to_string(r.enemyGirlIndex) + "#";
  if (!r.won) {
    host_.ShowLossMessage(r.enemyNickname, r.enemyGirlName, std::to_string(r.beatenSoFar));
    // A loss reports no HP, whatever is left.
    host_.SendResult(DuelResultKind(league_), "0" + tail + "0");
    return;
  }
  ShowOrWait(Win{"BF_TEXT_DIRTYFIGHT_MESSAGE_02", std::to_string(points.w), r.friendship, std::to_string(points.p),
                 DuelResultKind(league_), "1" + tail + std::to_string(r.remainingHp)});
}

void DuelResults::AllClearEnded(const AllClearReport& r, const WinPoints& points) {
  const int64_t n = r.result.winCount;
  if (!r.result.won) {
    host_.ShowLossMessage(r.enemyNickname, r.lastGirlName, std::to_string(n));
    host_.SendResult(AllClearResultKind(league_), r.result.Value());
    return;
  }
  // Points are per enemy beaten: w = 6 over 4 wins shows 24.
  ShowOrWait(Win{"BF_TEXT_DIRTYFIGHT_MESSAGE_03", std::to_string(points.w * n), std::to_string(n),
                 std::to_string(points.p * n), AllClearResultKind(league_), r.result.Value()});
}

void DuelResults::ShowOrWait(Win win) {
  if (open_) {
    // Nothing goes out now, so the tiles must not stay locked.
    waiting_.push_back(std::move(win));
    host_.EnableTiles();
    return;
  }
  // Shown before the move, which would leave the strings empty.
  Open(win);
  open_ = std::move(win);
}

void DuelResults::Open(const Win& win) { host_.OpenWinPopup(win.textKey, win.v0, win.v1, win.v2); }

void DuelResults::PopupBack() {
  if (!open_) return;
  // Emptying open_ before the host is called means a second "back" during those calls cannot send
  // the report twice.
  Win done = std::move(*open_);
  open_.reset();
  host_.CloseWinPopup();
  host_.SendResult(done.kind, std::move(done.value));
  if (!waiting_.empty()) {
    open_ = std::move(waiting_.front());
    waiting_.pop_front();
    Open(*open_);
  }
}

}  // namespace dirtyfight
