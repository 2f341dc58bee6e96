/*
 * Carries requests from the game controller's core to the user interface, the feature states and
 * the reply handling. One stateless object implements the hook interface, and the core calls it
 * without knowing those higher layers. Apart from the user data refresh, which works on the
 * controller passed in, a call looks up the live UI controller afresh and reaches the part or
 * state it needs through an accessor. When no UI controller is live, the call does nothing, and
 * those that return a bool answer false.
 */
#include "game/stage/controller_hooks.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/events/running_events.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/controller_hooks.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"

namespace {

// Holds no fields, so one instance can serve successive game controllers; no UI pointer is kept
// between calls.
class StageHooks final : public ControllerHooks {
 public:
  void RefreshAfterUserData(GameManager& game) override {
    PartOf<GameManagerRepliesPart>(game).RefreshAfterUserData();
  }

  void ShowMainScreen() override {
    ProcessButton* ui = LiveProcessButton();
    // The list is checked before front(), which is undefined on an empty vector or list; the entry
    // itself may also be null, hence the second test.
    if (ui != nullptr && !PartOf<ProcessButtonCorePart>(*ui).MainUIObj.empty()) {
      if (eng::Object* first = PartOf<ProcessButtonCorePart>(*ui).MainUIObj.front().get()) first->set_active(true);
    }
  }

  bool IsShowPopup() override {
    ProcessButton* ui = LiveProcessButton();
    return ui != nullptr && PartOf<ProcessButtonPopupPart>(*ui).IsShowPopup();
  }

  // False tells the caller that neither value was stored, because there was no UI controller to
  // hold them.
  bool SetContest(const std::string& contestOn, bool reddot) override {
    ProcessButton* ui = LiveProcessButton();
    if (ui == nullptr) return false;
    LobbyMenuStateOf(*ui).ContestOn = contestOn;
    LobbyMenuStateOf(*ui).contestReddot = reddot;
    return true;
  }

  bool InitLobbyMenu() override {
    ProcessButton* ui = LiveProcessButton();
    if (ui == nullptr) return false;
    PartOf<ProcessButtonLobbyMenuPart>(*ui).initMenu();
    return true;
  }

  void ShowRankPoints(int64_t points, std::string_view pointText, int64_t rank) override {
    ProcessButton* ui = LiveProcessButton();
    if (ui == nullptr) return;
    // The points are stored before any label is looked up, so they are kept even when the lobby
    // objects or labels are absent.
    PvpStateOf(*ui).mytotalpoint = points;
    if (eng::Object* power = PartOf<ProcessButtonCorePart>(*ui).LobbyPower.get()) {
      if (auto* label = power->find<eng::ui::Label>("Power/Hp")) label->set_text(std::string(pointText));
    }
    if (!PartOf<ProcessButtonCorePart>(*ui).MainUIObj.empty()) {
      if (eng::Object* lobby = PartOf<ProcessButtonCorePart>(*ui).MainUIObj.front().get()) {
        if (auto* label = lobby->find<eng::ui::Label>("Rank/MyRankValue")) {
          // Below 5000 points the rank is hidden: 4999 gives "--", whatever the rank. From 5000
          // on, the zero-based rank is raised by one, so rank 0 reads "1" followed by the
          // GM_RANKING4 text.
          label->set_text(points < 5000 ? std::string("--")
                                        : std::to_string(rank + 1) + TextManager::Instance().GetString("GM_RANKING4"));
        }
      }
    }
  }

  void SetLastEventReward(std::string_view value) override {
    if (ProcessButton* ui = LiveProcessButton())
      RunningEventsOf(*ui).showrewardlastevent.assign(value);
  }

  void UpdateNoticeMessageSee() override {
    if (ProcessButton* ui = LiveProcessButton()) {
      PartOf<ProcessButtonNoticesPart>(*ui).NoticeMessageSee =
          PartOf<ProcessButtonNoticesPart>(*ui).GetAdmin_NoticeMessage(0, 3);
    }
  }

  void SetNotePrice(const std::string& price) override {
    if (ProcessButton* ui = LiveProcessButton()) NoteStateOf(*ui).NotePrice = price;
  }

  void UpdatePostboxList() override {
    if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonMailboxPart>(*ui).UpdatePostboxList();
  }

  void ShowPostboxRedPoint() override {
    if (ProcessButton* ui = LiveProcessButton()) {
      // The postbox mark is set before the update, so that the update runs with the new value.
      PartOf<ProcessButtonRedPointPart>(*ui).SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::postbox, true);
      PartOf<ProcessButtonRedPointPart>(*ui).updateredpoint();
    }
  }

  void UpdateEventContent() override {
    if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonSummonPart>(*ui).SetEventContent();
  }

  void RecheckRankingEventRedDots() override {
    if (ProcessButton* ui = LiveProcessButton()) {
      // Only resets the two check flags; nothing is redrawn here.
      PartOf<ProcessButtonCorePart>(*ui).bRankingeventLobbyReddotCheck = false;
      PartOf<ProcessButtonCorePart>(*ui).bSubRankingeventLobbyReddotCheck = false;
    }
  }
};

}  // namespace

ControllerHooks& StageControllerHooks() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for any controller that holds it.
  static StageHooks ui;
  return ui;
}
