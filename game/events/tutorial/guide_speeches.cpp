// Guide speeches: one line of a girl, or of the guide heroine, on a guide object of its own,
// typed out by the tutorial's typewriter and closed by its button.
#include <fmt/format.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/events_links.h"
#include "game/events/process_button_typewriter_part.h"
#include "game/events/tutorial/process_button_tutorial_sound_part.h"
#include "game/events/tutorial/process_button_guide_speech_part.h"
#include "game/events/tutorial/tutorial_widgets.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

// Chooses the handler bound to the speech's button: adventure closes through DeleteAdventurePopup,
// which also stops the enemy guide, and popup through deletepopupobj.
enum class Closer { adventure, popup };

// Where the speaker slides in from and to in the adventure battle.
constexpr float kSlideFromX = 622, kSlideToX = 98;

// Shared by the guidesetting overloads and the delayed one. It restarts the effect sound, replaces
// the guide object, sets the speaker's picture and hands the line to the typewriter by resetting
// its text fields. Girl 0 is the guide heroine, who has a fixed name and picture instead of a
// template row.
void ShowSpeech(ProcessButton& self, int32_t girlid, const std::string& desc, SoundType stopFirst, Closer closer,
                bool slideIn) {
  auto& part = PartOf<ProcessButtonTypewriterPart>(self);
  SoundManager& sound = SoundManager::Instance();
  // The count of the previous line must not carry over, or the new sound would be stopped too
  // early.
  PartOf<ProcessButtonTutorialSoundPart>(self).soundOverCount = 0;
  // Stopped before the field is overwritten, since callers may pass the very sound that the field
  // names.
  sound.StopSE(stopFirst);
  PartOf<ProcessButtonTutorialSoundPart>(self).playingSESound_tutorial = SoundType::ScriptEffect01;
  sound.Play(PartOf<ProcessButtonTutorialSoundPart>(self).playingSESound_tutorial);

  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The reference moves to the new object: the old one would stay on screen with no way to close it.
  if (eng::Object* old = screens.Tutorialobj.get()) old->destroy();
  screens.Tutorialobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Tutorial/Guide");
  eng::Object* guide = screens.Tutorialobj.get();
  if (guide == nullptr) return;

  const std::string name = girlid == 0 ? ui::Text("PB_TEXT_ODRAVELIN") : Util::GetGirlName(std::to_string(girlid));
  const std::string picture =
      girlid == 0 ? std::string("FriendNPC_1")
                  : std::string(GameDataManager::somegirlTemplate(girlid, GameDataManager::somegirlTemplate_::full_src));
  ui::ShowAt(guide, "NPC/add", false);
  ui::ShowAt(guide, "NPC/body1", false);
  if (eng::Object* npc = guide->find("NPC")) {
    // The load only tests whether the girl's own picture exists. Girl 0 and a failed load fall
    // back to the plain picture. Girl 12 with picture "a" gets the texture "Girl_12/a".
    if (girlid != 0 && ResourceLoader::Load_Character(girlid, picture) != nullptr) {
      npc->set_active(true);
      if (auto* texture = npc->get<eng::ui::Texture>()) texture->set_texture_name(fmt::format("Girl_{}/{}", girlid, picture));
    } else {
      tutorialwidgets::ShowPicture(npc, picture);
    }
    if (const playerinfo* player = Player()) {
      if (auto* widget = npc->get<eng::ui::Widget>()) widget->set_color(Util::SetupSilhouette(*player, false));
    }
    if (slideIn) {
      if (auto* tween = eng::ui::find_tween<eng::ui::TweenPosition>(*npc)) {
        // Only x is replaced; y and z of both ends come from the prefab's start, so the slide is
        // level.
        const eng::Vec3 from = tween->from();
        tween->set_from({kSlideFromX, from.y, from.z});
        tween->set_to({kSlideToX, from.y, from.z});
        tween->play_forward();
      }
    }
  }
  // The three fields change together: the full line, nothing shown yet, and the index at its
  // start. An old index would begin in the middle of the new line.
  part.tutorialtextfull = desc;
  part.tutorialtext.clear();
  part.tutorialtextindex = 0;
  ui::ShowAt(guide, "Contents", true);
  if (eng::Object* opponent = guide->find("Opponent")) {
    opponent->set_active(true);
    ui::SetLabelAt(guide, "Opponent", name);
  }
  if (auto* button = guide->find<eng::ui::Button>("button")) {
    // Handlers from the prefab are dropped so that a tap runs one closer only.
    button->on_click().clear();
    button->object().set_active(true);
    // The handle of this guide is bound, so the tap closes this object even if the shared
    // reference has moved on.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(
        &button->object(), closer == Closer::adventure ? "DeleteAdventurePopup" : "deletepopupobj", guide->handle());
  }
}

}  // namespace

// Closes as an adventure speech whatever the flag says; the flag only decides whether the speaker
// slides in.
void ProcessButtonGuideSpeechPart::guidesetting(int32_t girlid, std::string desc, bool isAdventure) {
  ShowSpeech(ControllerOf(*this), girlid, desc, SoundType::ScriptEffect01, Closer::adventure, isAdventure);
}

void ProcessButtonGuideSpeechPart::guidesetting(int32_t girlid, std::string desc) {
  ShowSpeech(ControllerOf(*this), girlid, desc, PartOf<ProcessButtonTutorialSoundPart>(*this).playingSESound_tutorial,
             Closer::popup, false);
}

void ProcessButtonGuideSpeechPart::guidesetting_delay(int32_t girlid, std::string desc, float delay) {
  // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
  // copies of parameters while captures would go with the temporary lambda. The controller is
  // passed by reference.
  AsBehaviour(ControllerOf(*this)).start_routine([](ProcessButton& self, int32_t girl, std::string line,
                                                    float wait) -> eng::Routine {
    co_await eng::seconds(wait);
    auto& part = PartOf<ProcessButtonTutorialSoundPart>(self);
    // The playing sound is read after the wait, so the one stopped is the one current at that
    // moment.
    ShowSpeech(self, girl, line, part.playingSESound_tutorial, Closer::popup, false);
  }(ControllerOf(*this), girlid, std::move(desc), delay));
}

void ProcessButtonGuideSpeechPart::DeleteAdventurePopup(eng::ui::ObjectRef obj) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonTutorialSoundPart>(self).soundOverCount = 0;
  SoundManager& sound = SoundManager::Instance();
  // The speech's sound is stopped before the click sound starts.
  sound.StopSE(PartOf<ProcessButtonTutorialSoundPart>(*this).playingSESound_tutorial);
  sound.Play(SoundType::SE_ButtonClick);
  LinksAboveEvents().StopEnemyGuide(self);
  // Closed with or without a battle: a speech that stayed would hold the next tap for good.
  if (eng::Object* speech = obj.get()) speech->destroy();
}
