// The lobby girl's talk line, her present's collection and the choice of the lobby's girl.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using MainUI = ProcessButtonCorePart::eMainUI;

// A talk line stays up this long after the last tap.
constexpr float kTalkLineSeconds = 1.5f;
// The guide step that points at the owned girls' lobby buttons.
constexpr int64_t kChooseGirlGuide = 5;

// Null when the root's handle no longer gives an object, so callers check the result before use.
eng::Object* Root(ProcessButton& ui, MainUI which) {
  return PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(which)].get();
}

// Accepts a null lobby and gives null when the balloon or its tween is missing, so a caller needs
// to test only the result.
eng::ui::TweenAlpha* BalloonFade(eng::Object* lobby) {
  eng::Object* balloon = lobby != nullptr ? lobby->try_find("TalkBalloon") : nullptr;
  return balloon != nullptr ? balloon->get<eng::ui::TweenAlpha>() : nullptr;
}

}  // namespace

// Shows a new line and restarts its timer: with taps at 0 s and 1 s the first routine is stopped,
// and the balloon fades at about 2.5 s instead of 1.5 s. While TalkBox is up, a tap gives neither
// sound nor line.
void ProcessButtonMainGirlPart::maingirlmentrefresh() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* lobby = Root(ui, MainUI::lobby);
  if (lobby == nullptr) return;
  if (const eng::Object* box = lobby->try_find("TalkBox"); box != nullptr && box->active_self()) return;
  SoundManager::Instance().Play(SoundType::Voice_MainGirlTouch);
  ui::SetLabelAt(lobby, "TalkBalloon/Label", GameDataManager::getmaingirlment());
  if (auto* fade = BalloonFade(lobby)) fade->play_forward();
  auto& behaviour = AsBehaviour(ui);
  if (talkballonalphacourtine.running()) {
    // Left running, the older routine would reverse the fade in the middle of the new line. Once
    // stopped it can't reach its own last statement, so the flag is cleared here.
    behaviour.stop_routine(talkballonalphacourtine);
    istalkballoon = false;
  }
  talkballonalphacourtine = behaviour.start_routine(FadeTalkBalloon());
}

eng::Routine ProcessButtonMainGirlPart::FadeTalkBalloon() {
  istalkballoon = true;
  co_await eng::seconds(kTalkLineSeconds);
  // The lobby may have gone during the wait, so it is looked up again; without it the fade is
  // skipped and the flag still clears.
  if (auto* fade = BalloonFade(Root(ControllerOf(*this), MainUI::lobby))) fade->play_reverse();
  istalkballoon = false;
}

void ProcessButtonMainGirlPart::ClickMainGirlPresent() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::GetLobbyGirlPresent, "", "", false);
}

void ProcessButtonMainGirlPart::click_relation_choiemaingirl(eng::ui::ObjectRef /*obj*/, int32_t index, int32_t type) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* game = Player();
  // Without player state only the hint clean-up is skipped; the choice is still sent.
  if (game != nullptr && game->Data_int[Int::guidemission_curid] == kChooseGirlGuide) {
    eng::Object* inventory = Root(ui, MainUI::property);
    eng::Object* list =
        inventory != nullptr ? inventory->try_find("memory/MemoryWindow/MemoryScrollview/MemoryList") : nullptr;
    // A list with one child or none is left as it is. Otherwise the hint is hidden on each child,
    // not just on the girl that was tapped.
    if (list != nullptr && list->child_count() > 1) {
      for (size_t i = 0; i < list->child_count(); ++i) ui::TryShowAt(list->child(i), "tolobby/TutorialEffect", false);
    }
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  LinksAboveLobby().ProcessTutorial(ui, 0, false);
  // Index and type travel as decimal text; this method stores nothing of the choice itself.
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_choicemaingirl, std::to_string(index), std::to_string(type));
}
