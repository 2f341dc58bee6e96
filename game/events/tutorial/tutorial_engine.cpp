// The tutorial engine: one scripted dialogue at a time on the guide object, a step a row of
// the step table, reported to the server when it has run out.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/events_links.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/events/process_button_typewriter_part.h"
#include "game/events/tutorial_calls.h"
#include "game/events/process_button_image_tutorial_part.h"
#include "game/events/tutorial/process_button_tutorial_sound_part.h"
#include "game/events/tutorial/tutorial_widgets.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using Tutorial = GameDataManager::TutorialType_;
using Col = GameDataManager::tutorialTemplate_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Mem = playerinfo::ST_Inventory_memory;

// Every step, and the first step in place of its own duration, holds the next button this long.
constexpr eng::Micros kDefaultGate = 900'000;
// A day: a longer hold would leave the next button dead for good.
constexpr int64_t kLongestGateMs = 86'400'000;
// In seconds: how long delayaddtexture waits before it shows the second picture of a step.
constexpr float kAddTextureDelay = 0.7f;
// Scheduling and cancelling go by this name, so ProcessTutorial and SkipIntroTutorial must both
// use it to reach the same timer.
constexpr const char* kStepTimer = "tutorialsteptemplatetime";
// The grey of a speaker who is not talking.
constexpr float kGray = 0.5176471f;

// Wall-clock time in microseconds, the unit of tutorialnextTime and kDefaultGate; the table's
// durations are milliseconds and are multiplied by 1000 before they meet it.
eng::Micros Now(ProcessButton& self) { return AsBehaviour(self).world().wall_clock().now_unix(); }

std::string_view Cell(int32_t id, Col col) { return GameDataManager::tutorialTemplate(id, col); }

std::string TextCell(int32_t id, Col col) {
  return GameDataManager::GetTutorialTemplateTextData(id, static_cast<int32_t>(col));
}

// A step template name from the table becomes a path under "Tutorial/": it may not climb out.
bool SafeTemplateName(std::string_view name) {
  // Any ".." or slash of either kind refuses the name: "tutorial_01" passes, "a/b" and "../a" do
  // not. An empty name passes, so the caller tests for that first.
  return name.find("..") == std::string_view::npos && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos;
}

// A missing object or an object without that tween is skipped, so a guide prefab may leave out
// pieces without every caller testing for them.
template <class T>
void PlayTweenOf(eng::Object* obj, bool forward) {
  if (obj == nullptr) return;
  if (auto* tween = eng::ui::find_tween<T>(*obj)) tween->play(forward);
}

template <class T>
void ResetTweenOf(eng::Object* obj) {
  if (obj == nullptr) return;
  if (auto* tween = eng::ui::find_tween<T>(*obj)) tween->reset_to_beginning();
}

// Writes the same value to red, green and blue and keeps the widget's present alpha, so graying a
// speaker does not disturb a fade that works on alpha.
void Tint(eng::Object* obj, float v) {
  if (obj == nullptr) return;
  if (auto* widget = obj->get<eng::ui::Widget>()) widget->set_color(eng::ui::Color{v, v, v, widget->color().a});
}

void SetLabel(eng::Object* obj, std::string text) {
  if (obj == nullptr) return;
  if (auto* label = obj->get<eng::ui::Label>()) label->set_text(std::move(text));
}

// The first girl slot holding an owned girl: her id, or empty.
std::string FirstSlotGirl(const playerinfo& player) {
  // Slots hold an inventory index, not a girl id, and an index below 1 counts as an empty slot.
  // With slots 0, 12 and 5, entry 12 is looked up first, and 5 only if the inventory lacks 12.
  for (Int slot : {Int::girlslot1, Int::girlslot2, Int::girlslot3}) {
    const int64_t index = player.Data_int[slot];
    if (index < 1) continue;
    const auto it = player.inventory_memory.find(static_cast<int32_t>(index));
    if (it == player.inventory_memory.end()) {
      eng::log_warning("tutorial: girl slot holds owned girl {}, which the inventory lacks", index);
      continue;
    }
    return std::string(it->second[Mem::id]);
  }
  return {};
}

}  // namespace

// Replaces whatever guide is on screen and shows the first step itself, so the caller needs no
// ProcessTutorial call. The type and index are set before that call because it picks its row from
// them. `istest` decides only whether the guide gets a working Close button.
void ProcessButtonTutorialPart::StartTutorial(Tutorial type, bool istest) {
  eng::log_debug("ProcessButton::StartTutorial({}, {})", Idx(type), istest);
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* popup = screens.MainMissionObj.get()) popup->destroy();
  curtutorialtype = type;
  tutorialsubindex = 0;
  if (eng::Object* old = screens.Tutorialobj.get()) old->destroy();
  // The old guide is destroyed before its reference is overwritten; afterwards nothing here could
  // reach it. If the prefab gives no object, the method stops with the type already set, and
  // ProcessTutorial then returns early for lack of a guide.
  screens.Tutorialobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Tutorial/Guide");
  eng::Object* guide = screens.Tutorialobj.get();
  if (guide == nullptr) return;
  if (eng::Object* close = guide->find("Close")) {
    close->set_active(istest);
    if (istest) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "deletepopupobj", guide->handle());
  }
  ui::ShowAt(guide, "LegendStone", type == Tutorial::clearmainevent);
  // Passing false for `intutorial` skips the time gate, which may still hold a value from an
  // earlier tutorial.
  ProcessTutorial(0, false);
  // The first step may have ended the tutorial at once.
  guide = screens.Tutorialobj.get();
  if (guide == nullptr) return;
  ui::ShowAt(guide, "skip", true);
  // Must follow ProcessTutorial, which has just set the gate from the first step's duration; this
  // overwrites it.
  tutorialnextTime = Now(self) + kDefaultGate;
  tutorialwidgets::BindGuideButtons(self, *guide);
}

void ProcessButtonTutorialPart::DelayStartTutorial(Tutorial type, float delaytime, bool istest) {
  eng::log_debug("ProcessButton::DelayStartTutorial({}, {}, {})", Idx(type), delaytime, istest);
  ProcessButton& self = ControllerOf(*this);
  // The lambda captures nothing and takes its values as parameters, because a coroutine copies its
  // parameters into its frame while captures would die with the temporary lambda. Only the
  // controller is held by reference, and the routine is started on that same controller.
  AsBehaviour(self).start_routine([](ProcessButton& ui, Tutorial t, float wait, bool test) -> eng::Routine {
    co_await eng::seconds(wait);
    PartOf<ProcessButtonTutorialPart>(ui).StartTutorial(t, test);
  }(self, type, delaytime, istest));
}

// Shows the step at tutorialsubindex, then moves the index on, so the index always names the next
// row to show. `value` is only logged. `intutorial` true is a tap that must respect the gate;
// false advances at once, as the start, the intro skip and the step timer do.
void ProcessButtonTutorialPart::ProcessTutorial(int32_t value, bool intutorial) {
  eng::log_debug("ProcessButton::ProcessTutorial({}, {})", value, intutorial);
  ProcessButton& self = ControllerOf(*this);
  auto& data = PartOf<ProcessButtonTutorialSoundPart>(self);
  SoundManager& sound = SoundManager::Instance();
  // A tap does not stop the speech here: if it comes too early the method returns below and the
  // sound plays on. A tap that is accepted stops it further down.
  if (!intutorial) {
    data.soundOverCount = 0;
    sound.StopSE(PartOf<ProcessButtonTutorialSoundPart>(*this).playingSESound_tutorial);
  }
  // EndTutorial sets the type to none, so a late timer or button call after the end stops here and
  // sends no second report.
  if (curtutorialtype == Tutorial::none) return;
  eng::Object* guide = PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get();
  if (guide == nullptr) return;
  // An early tap changes nothing, not even the step template on screen.
  if (intutorial && Now(self) < tutorialnextTime) return;

  const auto list = GameDataManager::tutorialsortdata.find(Idx(curtutorialtype));
  if (list == GameDataManager::tutorialsortdata.end()) {
    eng::log_warning("tutorial {} has no steps in the step table; it ends at once", Idx(curtutorialtype));
  }
  // An earlier step may have hidden the guide through objActive, so it is shown again before the
  // new step is laid out.
  guide->set_active(true);
  if (eng::Object* step = tutorialStepTemplate.get()) step->destroy();

  const bool listed = list != GameDataManager::tutorialsortdata.end();
  // The sign is tested before the cast, since a negative index would become a huge size_t. With
  // three rows, indexes 0 to 2 show steps and the next call, at index 3, ends the tutorial; the
  // last step therefore stays up until one more advance.
  if (!listed || tutorialsubindex < 0 || static_cast<size_t>(tutorialsubindex) >= list->second.size()) {
    return tutorialwidgets::EndTutorial(self);
  }
  const int32_t id = list->second[static_cast<size_t>(tutorialsubindex)];
  // Stored before the type check below, because EndTutorial reports this id to the server as the
  // last row reached.
  lasttutorialid = id;
  // The row must name the running tutorial in its own type column, compared as decimal text. An
  // empty or different cell ends the tutorial instead of showing another one's step.
  if (Cell(id, Col::tutorialtype).empty() || Cell(id, Col::tutorialtype) != std::to_string(Idx(curtutorialtype))) {
    return tutorialwidgets::EndTutorial(self);
  }

  std::string npcTexture(Cell(id, Col::npcTexture));
  std::string name1 = TextCell(id, Col::name1);
  const std::string name2 = TextCell(id, Col::name2);
  const std::string desc = TextCell(id, Col::desc);
  // "girl1" is a marker for the player's own girl: her name and full picture replace the table's.
  // Without a player or an owned girl in the slots, both table values stay. If her id does not
  // read as a number, only the name changes.
  if (name1 == "girl1") {
    if (const playerinfo* player = Player(); player != nullptr) {
      const std::string girl = FirstSlotGirl(*player);
      if (!girl.empty()) {
        name1 = GameDataManager::GetSomeGirlName(girl);
        if (const std::optional<int32_t> girlId = net::ReadInt32(girl)) {
          npcTexture = std::string(GameDataManager::somegirlTemplate(*girlId, GameDataManager::somegirlTemplate_::full_src));
        }
      }
    }
  }

  data.soundOverCount = 0;
  sound.StopSE(PartOf<ProcessButtonTutorialSoundPart>(*this).playingSESound_tutorial);
  const std::string_view duration = Cell(id, Col::duration);
  const std::optional<int64_t> ms = net::ReadInt64(duration);
  // The warning leaves out an empty cell, which is a normal way to ask for no special duration.
  // Zero is accepted and means no hold.
  if (!duration.empty() && (!ms || *ms < 0 || *ms > kLongestGateMs)) {
    eng::log_warning("tutorial step {}: duration \"{}\" is not a number of milliseconds; 900 used", id, duration);
  }
  const bool usable = ms && *ms >= 0 && *ms <= kLongestGateMs;
  // A cell of 1500 gives 1,500,000 microseconds from now. The upper limit also keeps the
  // multiplication far from overflow: 86,400,000 * 1000 is 86.4 billion.
  tutorialnextTime = Now(self) + (usable ? *ms * 1000 : kDefaultGate);

  eng::Object* npc = guide->find("NPC");
  eng::Object* add = guide->find("NPC/add");
  eng::Object* adddelay = guide->find("NPC/adddelay");
  eng::Object* body1 = guide->find("NPC/body1");
  eng::Object* body2 = guide->find("NPC/body2");
  eng::Object* npc1 = guide->find("npc1");
  eng::Object* npc1add = guide->find("npc1/add");
  eng::Object* npc2 = guide->find("npc2");
  // These pieces carry over from the previous step on the same guide, so they are hidden first and
  // only the branches below bring them back.
  ui::SetActive(add, false);
  ui::SetActive(body1, false);

  const std::string addTexture(Cell(id, Col::addtuexture));
  const std::string delayTexture(Cell(id, Col::adddelaytexture));
  // Type 1 reads the two extra columns as overlays, one faded in now and one after a delay. Other
  // types put the same columns on body1 and body2.
  if (Cell(id, Col::tutorialtype) == "1") {
    tutorialwidgets::ShowPicture(npc, npcTexture);
    if (delayTexture.empty()) {
      ui::SetActive(adddelay, false);
    } else {
      // The name is passed by value, so the routine has its own copy after this call returns.
      AsBehaviour(self).start_routine(delayaddtexture(delayTexture));
    }
    if (addTexture.empty()) {
      ui::SetActive(add, false);
      PlayTweenOf<eng::ui::TweenAlpha>(add, false);
    } else {
      tutorialwidgets::ShowPicture(add, addTexture);
      PlayTweenOf<eng::ui::TweenAlpha>(add, true);
    }
    ResetTweenOf<eng::ui::TweenAlpha>(add);
  } else if (tutorialwidgets::ShowPicture(npc, npcTexture)) {
    tutorialwidgets::ShowPicture(body1, addTexture);
    tutorialwidgets::ShowPicture(body2, delayTexture);
  }

  // Any text in the cell grays the speaker, even "0"; only an empty cell leaves them lit. The same
  // flag picks the tween direction: forward for a talking speaker, backward for a silent one.
  const bool gray = !Cell(id, Col::npcgray).empty();
  PlayTweenOf<eng::ui::TweenPosition>(npc, !gray);
  PlayTweenOf<eng::ui::TweenPosition>(npc1, !gray);
  // npc2 is left out of the tint, as its colour is driven by its own TweenColor below.
  for (eng::Object* w : {npc, adddelay, add, body1, body2, npc1, npc1add}) Tint(w, gray ? kGray : 1.0f);

  // The overlay npc1/add is touched only when npc1 itself is shown.
  if (tutorialwidgets::ShowPicture(npc1, std::string(Cell(id, Col::npcsub1)))) {
    const std::string sub1add(Cell(id, Col::npcsub1addtexture));
    const bool shown = tutorialwidgets::ShowPicture(npc1add, sub1add);
    PlayTweenOf<eng::ui::TweenAlpha>(npc1add, shown);
    ResetTweenOf<eng::ui::TweenAlpha>(npc1add);
  }
  if (tutorialwidgets::ShowPicture(npc2, std::string(Cell(id, Col::npcsub2)))) {
    // A filled npcsub2active plays the position, scale and colour tweens forward together; an
    // empty one plays them backward.
    const bool forward = !Cell(id, Col::npcsub2active).empty();
    PlayTweenOf<eng::ui::TweenPosition>(npc2, forward);
    PlayTweenOf<eng::ui::TweenScale>(npc2, forward);
    PlayTweenOf<eng::ui::TweenColor>(npc2, forward);
  } else {
    ResetTweenOf<eng::ui::TweenPosition>(npc2);
    ResetTweenOf<eng::ui::TweenScale>(npc2);
    ResetTweenOf<eng::ui::TweenColor>(npc2);
  }

  const std::string_view bg = Cell(id, Col::BGTexture);
  if (eng::Object* bgObj = guide->find("BG")) {
    bgObj->set_active(!bg.empty());
    if (!bg.empty()) tutorialwidgets::ShowBackground(*bgObj, "Image/" + std::string(bg));
  }
  ui::ShowAt(guide, "BG2", !Cell(id, Col::BG2).empty());

  const std::string_view pointer = Cell(id, Col::Sprite);
  if (eng::Object* sprite = guide->find("Sprite")) {
    sprite->set_active(!pointer.empty());
    if (!pointer.empty()) {
      ui::SetSpriteAt(sprite, "Sprite", std::string(pointer));
      sprite->set_position({static_cast<float>(net::Int32Or(Cell(id, Col::Sprite_x))),
                            static_cast<float>(net::Int32Or(Cell(id, Col::Sprite_y))), 0});
    }
  }

  // "nickname" in either name column stands for the player's own name. Without player data the
  // label becomes empty, though its object is still shown, since visibility follows the table's
  // cell.
  const std::string nickname = Player() != nullptr ? Player()->Data_string[Str::nickname] : std::string();
  eng::Object* opponent = guide->find("Opponent");
  eng::Object* other = guide->find("Other");
  ui::SetActive(opponent, !name1.empty());
  SetLabel(opponent, name1 == "nickname" ? nickname : name1);
  ui::SetActive(other, !name2.empty());
  SetLabel(other, name2 == "nickname" ? nickname : name2);

  eng::Object* contents = guide->find("Contents");
  ui::SetActive(contents, !desc.empty());
  // Hands the full text to the typewriter and rewinds it; the index and the text shown so far must
  // be cleared with it, or the new line would continue from the old one's position.
  if (!desc.empty()) {
    auto& typewriter = PartOf<ProcessButtonTypewriterPart>(*this);
    typewriter.tutorialtextindex = 0;
    typewriter.tutorialtext.clear();
    typewriter.tutorialtextfull = desc;
  }

  const std::string_view stepName = Cell(id, Col::prefab);
  if (!stepName.empty()) {
    // The name is joined into a prefab path, so a refused one is only logged: no template opens,
    // the guide stays visible and no timer starts, while the rest of the step goes on.
    if (!SafeTemplateName(stepName)) {
      eng::log_warning("tutorial step {}: step template \"{}\" is not a plain name; not opened", id, stepName);
    } else {
      tutorialStepTemplate = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Tutorial/" + std::string(stepName));
      eng::Object* step = tutorialStepTemplate.get();
      if (step != nullptr && stepName == "tutorial_01") {
        if (eng::Object* skip = step->find("skip")) {
          skip->set_active(true);
          PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(skip, "SkipIntroTutorial");
        }
      }
      // Hides the whole guide, next button included, while the template plays. It comes back
      // through the template's timer, the intro skip or the next ProcessTutorial call.
      if (!Cell(id, Col::objActive).empty()) guide->set_active(false);
      if (const std::optional<int32_t> seconds = net::ReadInt32(Cell(id, Col::prefabtime))) {
        // Cancels a timer left by an earlier step before starting this one, so that the old one
        // cannot advance the tutorial ahead of time. The prefabtime cell is in whole seconds.
        AsBehaviour(self).cancel_invoke(kStepTimer);
        AsBehaviour(self).invoke(kStepTimer, static_cast<float>(*seconds),
                                 [&self] { tutorialwidgets::StepTemplateTimeUp(self); });
      }
    }
  }

  // Text in buttonOUT takes the next button away, so the step has to be advanced by something
  // else, such as its template's timer.
  ui::ShowAt(guide, "button", Cell(id, Col::buttonOUT).empty());

  const std::string_view box = Cell(id, Col::boxinfodesc);
  if (eng::Object* info = guide->find("TutoInfoBox")) {
    info->set_active(!box.empty());
    if (!box.empty()) {
      ui::SetLabelAt(info, "Type", std::string(box));
      info->set_position({static_cast<float>(net::Int32Or(Cell(id, Col::boxinfo_x))),
                          static_cast<float>(net::Int32Or(Cell(id, Col::boxinfo_y))), 0});
    }
  }

  if (!Cell(id, Col::linkUI).empty()) {
    const std::optional<int32_t> state = net::ReadInt32(Cell(id, Col::linkUI));
    // The range is checked before the cast because the number comes from the table and a cast to
    // the enum checks nothing.
    if (!state || *state < 0 || *state > ProcessButtonCorePart::kLastUIState) {
      eng::log_warning("tutorial step {}: linkUI \"{}\" is not a screen", id, Cell(id, Col::linkUI));
    } else {
      PartOf<ProcessButtonSwitchPart>(self).ChangeUI(static_cast<ProcessButtonCorePart::UI_STATE>(*state), "");
    }
  }

  if (!desc.empty()) {
    // The player speaks only when name1 is empty and name2 is the "nickname" marker; any other
    // named speaker gets the first sound. A text with no name at all plays nothing.
    const bool playerSpeaks = name1.empty() && name2 == "nickname";
    if (!name1.empty() || !name2.empty()) {
      auto& speech = PartOf<ProcessButtonTutorialSoundPart>(*this);
      // The sound is remembered before it plays, so that the next step or EndTutorial can stop
      // exactly this one.
      speech.playingSESound_tutorial = playerSpeaks ? SoundType::ScriptEffect02 : SoundType::ScriptEffect01;
      sound.Play(speech.playingSESound_tutorial);
    }
  }
  // Comes last, so the index is 1 while the first step is showing, which the intro checks rely on.
  // The paths that end the tutorial return earlier and keep the index EndTutorial sets.
  ++tutorialsubindex;
}

void ProcessButtonTutorialPart::SkipIntroTutorial() {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* step = tutorialStepTemplate.get()) step->destroy();
  // Without this the timer of the skipped template would still fire and advance the tutorial a
  // second time.
  AsBehaviour(self).cancel_invoke(kStepTimer);
  if (eng::Object* guide = PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get()) guide->set_active(true);
  // Index 1 means the intro's first step is still the one on screen. Only then are the music and
  // the prologue sound swapped for the lobby music.
  if (curtutorialtype == Tutorial::intro_basestat && tutorialsubindex == 1) {
    SoundManager& sound = SoundManager::Instance();
    sound.StopBGM();
    sound.StopSE(SoundType::SE_Prologue);
    sound.Play(SoundType::BGM_Lobby);
  }
  ProcessTutorial(0, false);
  if (eng::Object* step = tutorialStepTemplate.get()) step->destroy();
}

eng::Routine ProcessButtonTutorialPart::delayaddtexture(std::string name) {
  co_await eng::seconds(kAddTextureDelay);
  // The guide is looked up again after the wait, since the tutorial may have ended or been
  // replaced meanwhile and a pointer from before could be dangling.
  eng::Object* guide = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).Tutorialobj.get();
  if (guide == nullptr) co_return;
  eng::Object* adddelay = guide->find("NPC/adddelay");
  if (adddelay == nullptr) co_return;
  adddelay->set_active(true);
  tutorialwidgets::ShowNpc(*adddelay, name);
  PlayTweenOf<eng::ui::TweenAlpha>(adddelay, true);
  ResetTweenOf<eng::ui::TweenAlpha>(adddelay);
}

namespace tutorialwidgets {

// Clearing the lists first keeps a repeated bind from making one press advance several steps.
void BindGuideButtons(ProcessButton& self, eng::Object& guide) {
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const int32_t index = PartOf<ProcessButtonTutorialPart>(self).tutorialsubindex;
  if (auto* next = guide.find<eng::ui::Button>("button")) {
    next->on_click().clear();
    click.AddOnClickEvent(&next->object(), "ProcessTutorial", index, true);
  }
  if (auto* skip = guide.find<eng::ui::Button>("skip")) {
    skip->on_click().clear();
    click.AddOnClickEvent(&skip->object(), "ProcessTutorial", index);
  }
}

void EndTutorial(ProcessButton& self) {
  auto& part = PartOf<ProcessButtonTutorialPart>(self);
  PartOf<ProcessButtonTutorialSoundPart>(self).soundOverCount = 0;
  SoundManager::Instance().StopSE(PartOf<ProcessButtonTutorialSoundPart>(self).playingSESound_tutorial);
  NetworkManager& net = NetworkManager::instance();
  // Sent before the reset below, because the packet is built from the type and the last row id
  // that the reset wipes.
  net.SendPacket(PACKETTYPE::PT_processtutorial, std::to_string(Idx(part.curtutorialtype)),
                 std::to_string(part.lasttutorialid));
  LinksAboveEvents().finishTutorialAdventure(self);
  part.curtutorialtype = Tutorial::none;
  part.lasttutorialid = 0;
  if (eng::Object* picture = PartOf<ProcessButtonImageTutorialPart>(self).imagetutorial.get()) picture->destroy();
  if (eng::Object* guide = PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get()) guide->destroy();
  // Not 0: the lobby's first-visit work runs only before the first tutorial of a run ends.
  part.tutorialsubindex = 1;
}

// Called by the timer ProcessTutorial starts. It advances with `intutorial` false, so the step's
// own gate cannot hold it back.
void StepTemplateTimeUp(ProcessButton& self) {
  auto& part = PartOf<ProcessButtonTutorialPart>(self);
  if (eng::Object* guide = PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get()) guide->set_active(true);
  if (part.curtutorialtype == Tutorial::intro_basestat && part.tutorialsubindex == 1) {
    SoundManager::Instance().Play(SoundType::BGM_Lobby);
  }
  part.ProcessTutorial(0, false);
  if (eng::Object* step = part.tutorialStepTemplate.get()) step->destroy();
}

}  // namespace tutorialwidgets

// Returns the part itself seen as its TutorialState, not a copy, so writes through it change the
// running tutorial.
TutorialState& TutorialStateOf(ProcessButton& ui) { return PartOf<ProcessButtonTutorialPart>(ui); }
const TutorialState& TutorialStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonTutorialPart>(ui); }

namespace tutorialcalls {
void StartTutorial(ProcessButton& ui, GameDataManager::TutorialType_ type, bool istest) {
  PartOf<ProcessButtonTutorialPart>(ui).StartTutorial(type, istest);
}
void ProcessTutorial(ProcessButton& ui, int32_t value, bool intutorial) {
  PartOf<ProcessButtonTutorialPart>(ui).ProcessTutorial(value, intutorial);
}
void DelayStartTutorial(ProcessButton& ui, GameDataManager::TutorialType_ type, float delaytime, bool istest) {
  PartOf<ProcessButtonTutorialPart>(ui).DelayStartTutorial(type, delaytime, istest);
}
}  // namespace tutorialcalls
