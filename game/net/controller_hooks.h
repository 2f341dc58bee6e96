#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class GameManager;

// What the game controller's core asks of the layers above it: the UI controller's screens
// and fields, and the features' parts of the controller itself. The stage's controller is
// built with them (game/stage/controller_hooks.cpp). While no UI controller runs, every UI
// call does nothing, and a call that returns a bool returns false.
class ControllerHooks {
 public:
  virtual ~ControllerHooks() = default;

  // After the user data that the change of day reloads: `game`'s red dots and the lobby
  // notice (the replies part's `RefreshAfterUserData`).
  virtual void RefreshAfterUserData(GameManager& game) = 0;

  // The first main screen object shows again, as the lobby state begins.
  virtual void ShowMainScreen() = 0;
  // Whether a popup is up.
  virtual bool IsShowPopup() = 0;

  // The lobby-menu header: the contest flags, and the menu's redraw after the settings.
  virtual bool SetContest(const std::string& contestOn, bool reddot) = 0;
  virtual bool InitLobbyMenu() = 0;

  // User data: the ranking points and the lobby's power and rank labels; the reward of
  // the last event; the notice that the lobby shows, after the settings are read.
  virtual void ShowRankPoints(int64_t points, std::string_view pointText, int64_t rank) = 0;
  virtual void SetLastEventReward(std::string_view value) = 0;
  virtual void UpdateNoticeMessageSee() = 0;

  // Mailbox: the note price and the list's redraw; the mailbox red dot; the event content
  // of the shop; the ranking events' red dots are checked again after the pass of the day.
  virtual void SetNotePrice(const std::string& price) = 0;
  virtual void UpdatePostboxList() = 0;
  virtual void ShowPostboxRedPoint() = 0;
  virtual void UpdateEventContent() = 0;
  virtual void RecheckRankingEventRedDots() = 0;
};
