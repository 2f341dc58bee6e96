// The guide-mission pointers: the blinking marks that show the next tap for the current
// guide mission on the screen a caller names, and the speeches and tutorials they start.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/events_links.h"
#include "game/events/missions/process_button_mission_pointers_part.h"
#include "game/events/tutorial/process_button_guide_speech_part.h"
#include "game/events/tutorial_calls.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using UI = ProcessButtonCorePart::UI_STATE;
using Tutorial = GameDataManager::TutorialType_;
using GirlRec = playerinfo::ST_Inventory_girl;
using Mem = playerinfo::ST_Inventory_memory;

constexpr const char* kMark = "tutorialeffect";
constexpr const char* kGirlList = "memory/MemoryWindow/MemoryScrollview/MemoryList";
constexpr float kFirstSpeechDelay = 0.4f;

// A mark at a path under a screen; a missing screen or path is left alone.
void Mark(eng::Object* root, const std::string& path, bool shown) { ui::TryShowAt(root, path, shown); }

// Gives null for a missing list or an index past its end. Mark ignores a null root, so callers can
// pass the result straight on without a test.
eng::Object* Child(eng::Object* list, size_t i) {
  return list != nullptr && i < list->child_count() ? list->child(i) : nullptr;
}

// A missing list counts as empty, so the loops below can index a list without a null test of their
// own.
size_t Count(eng::Object* list) { return list != nullptr ? list->child_count() : 0; }

// True while the tutorial is still to be run: missions 5 and 6 start it on true, while the marks
// of missions 12 and 13 in the lobby wait for false.
bool Pending(const playerinfo& player, Tutorial t) { return player.CheckTutorial(static_cast<int32_t>(t)); }

// The girl id of owned record `key`, or none.
std::optional<int32_t> OwnedGirl(const playerinfo& player, int32_t key) {
  const auto it = player.inventory_memory.find(key);
  if (it == player.inventory_memory.end()) return std::nullopt;
  return net::ReadInt32(it->second[Mem::id]);
}

// What one update works on, gathered once for the placing functions. The pointers are borrowed and
// may be null, and the next RenewTutorialEffectObj destroys the overlay, so a Screens must not be
// kept beyond the update that built it.
struct Screens {
  ProcessButton& self;
  const playerinfo& player;
  eng::Object* overlay;
  eng::Object* lobby;
  eng::Object* relation;
  eng::Object* girlList;
  eng::Object* dialog;
  bool waiting;
};

void DialogYes(const Screens& s) { Mark(s.dialog, "Yes/tutorialeffect", true); }

// Missions 8 and 9: the date screen's ready gift box, or what else the date leads to.
void DateMarks(const Screens& s, bool dateMission) {
  auto& screens = PartOf<ProcessButtonScreensPart>(s.self);
  const int32_t key = LinksAboveEvents().dategirldbindex(s.self);
  const auto it = s.player.inventory_girl.find(key);
  // Stays 0 when the girl has no record, her grade is outside 1 to 3, or neither of the grade's
  // two flags is '1'.
  int32_t box = 0;
  if (it != s.player.inventory_girl.end()) {
    const int32_t g = net::Int32Or(it->second[GirlRec::somegrade]);
    const std::string_view state = it->second[GirlRec::rewardcrystalstate];
    // The state text may be shorter than the grade calls for; a position past its end counts as
    // not set.
    const auto set = [&state](int32_t at) { return at >= 0 && static_cast<size_t>(at) < state.size() && state[static_cast<size_t>(at)] == '1'; };
    if (g >= 1 && g <= 3) {
      // Each grade has two neighbouring characters, at 2g-2 and 2g-1. Grade 2 with "0001" looks at
      // positions 2 and 3: the first is '0' and the second '1', so box becomes 2. With "0011" the
      // first wins and box is 1.
      if (set(2 * g - 2)) box = 1;
      else if (set(2 * g - 1)) box = 2;
    }
  }
  // A ready box is marked even while the waiting popup is up; the marks after the waiting test are
  // not.
  if (box == 1) return Mark(s.overlay, "datebox_date_box1", true);
  if (box == 2) return Mark(s.overlay, "datebox_date_box2", true);
  if (s.waiting) return;
  if (dateMission) return Mark(s.overlay, "datebox_date4", true);
  // Mission 8 marks the fourth course in the list itself, and nothing if the date screen is
  // missing or holds fewer courses.
  if (eng::Object* course = Child(screens.date.get() != nullptr ? screens.date.get()->try_find("scrollview/Cources") : nullptr, 3)) {
    Mark(course, kMark, true);
  }
}

// Lights the marks of a mission whose count is still short. The caller has just rebuilt the
// overlay with its marks off and cleared the bottom bar, the item grids and the dialog, so most
// cases only turn marks on. An id without a case adds nothing.
void PlaceOpen(const Screens& s, int64_t id, int32_t progress, UI state) {
  ProcessButton& self = s.self;
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& menu = PartOf<ProcessButtonLobbyMenuPart>(self);
  const bool lobby = state == UI::lobby;
  const bool girls = state == UI::memorypieces;
  switch (id) {
    case 4:
      menu.initMenu();
      if (lobby) Mark(s.overlay, "getmoney", true);
      break;
    case 5: {
      if (girls) {
        if (Pending(s.player, Tutorial::girlslot)) tutorialcalls::StartTutorial(self, Tutorial::girlslot, false);
        const size_t items = Count(s.girlList);
        // Speaks as the girl in the given owned record and stays silent if there is no such
        // record. The row's mark is placed by a separate call, so it does not depend on the
        // speech.
        const auto speak = [&](int32_t record, const char* key, bool later) {
          const std::optional<int32_t> girl = OwnedGirl(s.player, record);
          if (!girl) return;
          if (later) PartOf<ProcessButtonGuideSpeechPart>(self).guidesetting_delay(*girl, ui::Text(key), kFirstSpeechDelay);
          else PartOf<ProcessButtonGuideSpeechPart>(self).guidesetting(*girl, ui::Text(key));
        };
        // Pending is asked again after StartTutorial, so the first speech and mark appear only
        // once the slot tutorial no longer counts as pending. Record keys start at 1 and rows at
        // 0: progress 0 pairs record 1 with row 0.
        if (progress == 0 && !Pending(s.player, Tutorial::girlslot)) {
          speak(1, "PB_TEXT_OPPAHANDSOME", true);
          if (items > 0) Mark(Child(s.girlList, 0), "Info/tutorialeffect", true);
        } else if (progress == 1) {
          speak(2, "PB_TEXT_WHOSTHATGIRL", false);
          if (items > 1) Mark(Child(s.girlList, 1), "Info/tutorialeffect", true);
        } else if (progress == 2) {
          speak(3, "PB_TEXT_COLDLOWERBODY", false);
          // Aims at the third row, or at the last one if there are fewer: five rows give index 2,
          // two give 1, one gives 0. With no rows, index 0 finds no child and nothing is marked.
          const size_t at = items >= 3 ? 2 : items == 2 ? 1 : 0;
          Mark(Child(s.girlList, at), "Info/tutorialeffect", true);
        }
      }
      if (lobby) {
        Mark(s.lobby, "LobbyBottom/BtnGirlFriend/tutorialeffect", true);
        menu.initMenu();
      }
      DialogYes(s);
      break;
    }
    case 6: {
      if (girls) {
        if (Pending(s.player, Tutorial::girlfriendship)) tutorialcalls::StartTutorial(self, Tutorial::girlfriendship, false);
        if (Count(s.girlList) > 1) {
          Mark(Child(s.girlList, 0), "Info2/tutorialeffect", true);
          // Takes off the marks PlaceReached put on each row at the end of mission 5, since the
          // caller's clearing does not touch the girl list. The object name is capitalised
          // differently from kMark, so the two are not interchangeable.
          for (size_t i = 0; i < Count(s.girlList); ++i) Mark(Child(s.girlList, i), "tolobby/TutorialEffect", false);
        }
      }
      if (lobby) {
        Mark(s.lobby, "LobbyBottom/BtnGirlFriend/tutorialeffect", true);
        menu.initMenu();
      }
      // Depends on the girl's screen being there and not on the state passed in.
      if (eng::Object* stateScreen = screens.girlstateobj.get()) {
        // A click count of exactly 1 points at the button; other counts, 0 included, point at the
        // first entry of the grid.
        if (LinksAboveEvents().friendShipTutorialClickCount(self) == 1) {
          Mark(stateScreen, "FriendlyTap/Button/tutorialeffect", true);
        } else {
          Mark(Child(stateScreen->try_find("FriendlyTap/Scroll/Grid"), 0), kMark, true);
        }
      }
      break;
    }
    case 7: {
      eng::Object* book = screens.adventureStageobj.get();
      eng::Object* first = Child(book != nullptr ? book->try_find("Scroll/Grid") : nullptr, 0);
      eng::Object* field = LinksAboveEvents().adventurePvpField(self);
      // Progress picks the mark on the first stage row: GetGirl at 0, GetGirl2 at 1. If neither
      // branch applies, because of another screen, a later count or an empty list, the mark on the
      // result's exit is switched off instead.
      if (state == UI::adventure && progress == 0 && first != nullptr) {
        Mark(first, "GetGirl/tutorialeffect", true);
      } else if (state == UI::adventure && progress == 1 && first != nullptr && screens.adventureobj.alive()) {
        Mark(first, "GetGirl2/tutorialeffect", true);
        eng::Object* result = field != nullptr ? field->try_find("Result2") : nullptr;
        if (result != nullptr && result->active_self()) Mark(field, "Result2/Exit/tutorialeffect", true);
      } else if (field != nullptr) {
        Mark(field, "Result2/Exit/tutorialeffect", false);
      }
      if (lobby) Mark(s.lobby, "LobbyBottom/BtnBattle/tutorialeffect", true);
      break;
    }
    case 8:
    case 9:
      if (state == UI::relation) {
        eng::Object* rows = s.relation != nullptr ? s.relation->try_find("scrollview/MyRealation") : nullptr;
        Mark(Child(rows, 0), "Relation/Lv/Date/tutorialeffect", true);
      }
      if (state == UI::date) DateMarks(s, id == 9);
      if (lobby) Mark(s.lobby, "LobbyBottom/BtnDate/tutorialeffect", true);
      // Unlike in mission 5, the dialog's mark is held back while the waiting popup is up.
      if (!s.waiting) DialogYes(s);
      break;
    // Passing lobby as the shown flag also switches the mark off on other screens, which matters
    // because the caller's clearing does not cover this mark.
    case 10: Mark(s.lobby, "LobbyMenu_worldmap/tutorialeffect", lobby); break;
    case 11:
      if (lobby) Mark(PartOf<ProcessButtonCorePart>(self).LobbyrankingeventBanner.get(), "Hunting/tutorialeffect", true);
      break;
    case 12:
      if (lobby && !Pending(s.player, Tutorial::clearmainevent)) Mark(menu.specialGirlSummonLobbyObj.get(), kMark, true);
      break;
    case 13:
      if (state == UI::AttendanceReward) Mark(s.overlay, "attentionReward", true);
      if (lobby && !Pending(s.player, Tutorial::check1)) Mark(menu.LobbyattendenceObj.get(), kMark, true);
      break;
    case 14: Mark(s.lobby, "Rank/tutorialeffect", true); break;
    case 20: {
      const bool shown = lobby && s.player.Data_int[Int::achieve39count] <= 0;
      Mark(DailyMissionIconsOf(self).Menu_DailyMission.get(), kMark, shown);
      break;
    }
    default: break;
  }
}

// Runs once the count has reached the need. Overlay marks are off already, since the overlay is
// new, so these cases switch off marks on lasting screen objects and, in some missions, light the
// next step.
void PlaceReached(const Screens& s, int64_t id, UI state) {
  ProcessButton& self = s.self;
  const bool lobby = state == UI::lobby;
  const bool girls = state == UI::memorypieces;
  switch (id) {
    case 5:
      // The way back to the lobby is marked on each row, not just the first, provided the list has
      // at least two.
      if (girls && Count(s.girlList) >= 2) {
        for (size_t i = 0; i < Count(s.girlList); ++i) Mark(Child(s.girlList, i), "tolobby/TutorialEffect", true);
      }
      break;
    case 6:
      if (girls && Count(s.girlList) > 1) Mark(Child(s.girlList, 0), "Info2/tutorialeffect", false);
      if (lobby) Mark(s.lobby, "LobbyBottom/BtnGirlFriend/tutorialeffect", false);
      if (eng::Object* stateScreen = PartOf<ProcessButtonScreensPart>(self).girlstateobj.get()) {
        // With the count reached, the guide points at the grid's first entry and leaves the
        // button, whatever the click count says.
        Mark(Child(stateScreen->try_find("FriendlyTap/Scroll/Grid"), 0), kMark, true);
        Mark(stateScreen, "FriendlyTap/Button/tutorialeffect", false);
      }
      break;
    case 11:
      if (lobby) {
        Mark(PartOf<ProcessButtonCorePart>(self).LobbyrankingeventBanner.get(), "Hunting/tutorialeffect", false);
        Mark(s.lobby, "Mission/GuideEffect", true);
      }
      break;
    case 13:
      if (state == UI::AttendanceReward) Mark(s.overlay, "attentionReward", false);
      if (lobby) Mark(LobbyMenuStateOf(self).LobbyattendenceObj.get(), kMark, false);
      break;
    case 14: Mark(s.lobby, "Rank/tutorialeffect", false); break;
    default: break;
  }
}

}  // namespace

// Reads the player's mission, rebuilds the overlay, clears marks left on the lobby, relation and
// dialog objects, and only then places the new ones. Placing any earlier would let the clearing
// wipe what was just lit.
void ProcessButtonMissionPointersPart::UpdateTutorialEffect_new(UI state) {
  eng::log_debug("ProcessButton::UpdateTutorialEffect_new({})", Idx(state));
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const int64_t id = player->Data_int[Int::guidemission_curid];
  // Without a guide mission the update stops before touching anything, so the overlay and marks of
  // an earlier call stay as they are.
  if (id == 0) return;
  const auto progress = static_cast<int32_t>(player->Data_int[Int::guidemission_curcount]);
  // The id is held between 0 and Rows() for this lookup only. If Rows() were 30, id 45 would read
  // the need of row 30, while the placing functions would still get 45.
  const int32_t need = net::Int32Or(GameDataManager::newMissionTemplate(
      static_cast<int32_t>(std::clamp<int64_t>(id, 0, GameDataManager::newMissionTemplate.Rows())),
      GameDataManager::newMissionTemplate_::needvalue));

  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // Must come before Screens is filled, because it destroys the old overlay and hands back the new
  // one.
  eng::Object* overlay = RenewTutorialEffectObj();
  auto& menu = PartOf<ProcessButtonLobbyMenuPart>(self);
  Mark(menu.postBoxObj.get(), kMark, false);
  eng::Object* lobby = core.MainUIObj[0].get();
  for (const char* grid : {"LobbyNormalItemGrid", "LobbyPurchaseItemGrid", "LobbySpecialItemGrid", "LobbyPackageItemGrid"}) {
    eng::Object* icons = lobby != nullptr ? lobby->try_find(grid) : nullptr;
    for (size_t i = 0; i < Count(icons); ++i) Mark(icons->child(i), kMark, false);
  }
  for (const char* button : {"BtnItem", "BtnGirlFriend", "BtnBattle", "BtnDate"}) {
    Mark(lobby, std::string("LobbyBottom/") + button + "/" + kMark, false);
  }
  eng::Object* relation = core.MainUIObj[1].get();
  Mark(relation, "Auto/tutorialeffect", false);
  eng::Object* dialog = screens.askpopupobj.get();
  Mark(dialog, "Yes/tutorialeffect", false);

  eng::Object* girlsRoot = core.MainUIObj[2].get();
  const Screens s{self,     *player, overlay, lobby, relation, girlsRoot != nullptr ? girlsRoot->try_find(kGirlList) : nullptr,
                  dialog, screens.waitingpopupobj.alive()};
  // Reaching the need exactly counts as done: with a need of 3, progress 2 goes to PlaceOpen and 3
  // to PlaceReached.
  if (progress < need) {
    PlaceOpen(s, id, progress, state);
  } else {
    PlaceReached(s, id, state);
  }
}

// Replaces the overlay with a fresh one whose marks are off. The mission popup calls it just to
// take the pointers away and ignores the result. A null result means the prefab gave no object,
// and Mark copes with that.
eng::Object* ProcessButtonMissionPointersPart::RenewTutorialEffectObj() {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.tutorialeffectobj.get()) old->destroy();
  screens.tutorialeffectobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Tutorial/TutorialEffectTotal");
  eng::Object* overlay = screens.tutorialeffectobj.get();
  if (overlay == nullptr) return nullptr;
  for (size_t i = 0; i < overlay->child_count(); ++i) overlay->child(i)->set_active(false);
  return overlay;
}

// Starts the wait on the controller and returns. Nothing here cancels an earlier wait, so each
// call brings its own update.
void ProcessButtonMissionPointersPart::delayUpdateTutorialEffect(UI state, float time) {
  eng::log_debug("ProcessButton::delayUpdateTutorialEffect({}, {})", Idx(state), time);
  AsBehaviour(ControllerOf(*this)).start_routine(delayUpdateTutorialEffectRoutine(state, time));
}

// The state is fixed when the wait starts, but the player's mission and count are read after it,
// inside UpdateTutorialEffect_new. The marks can therefore belong to a screen the player has since
// left.
eng::Routine ProcessButtonMissionPointersPart::delayUpdateTutorialEffectRoutine(UI state, float time) {
  co_await eng::seconds(time);
  UpdateTutorialEffect_new(state);
}

namespace tutorialcalls {
void UpdateTutorialEffect_new(ProcessButton& ui, ProcessButtonCorePart::UI_STATE state) {
  PartOf<ProcessButtonMissionPointersPart>(ui).UpdateTutorialEffect_new(state);
}
void delayUpdateTutorialEffect(ProcessButton& ui, ProcessButtonCorePart::UI_STATE state, float time) {
  PartOf<ProcessButtonMissionPointersPart>(ui).delayUpdateTutorialEffect(state, time);
}
}  // namespace tutorialcalls
