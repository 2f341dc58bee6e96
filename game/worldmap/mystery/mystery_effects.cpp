// The floor window's stage effects: an opened stage's locks fall away and its buttons fade,
// a move fades the old buttons out and the new ones in; each then stores the new act record.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_floor_part.h"

namespace {

using namespace mysterydungeon;

// Null when there is no live UI or the floor window is not open. Both effects take that as the
// sign to store the record and show nothing.
eng::Object* FloorWindow() {
  ProcessButton* ui = LiveProcessButton();
  return ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).MysteryDungeonOpenFloorObj.get() : nullptr;
}

// Only ST "1" and "2" rebuild the floor window after an effect; for others the effect's last
// picture stays.
void Refresh(const std::string& st) {
  if (st != "1" && st != "2") return;
  if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonMysteryFloorPart>(*ui).RefreshMysteryDungeonFloorWindow();
}

// The grid's entries as handles, so a window destroyed during a wait is noticed.
std::vector<eng::Handle<eng::Object>> Entries(eng::Object* floor) {
  std::vector<eng::Handle<eng::Object>> out;
  eng::Object* grid = floor != nullptr ? floor->try_find("FloorScrollView/Grid") : nullptr;
  // Child k of the grid stands for table row k + 1, and the effects rely on this when they compare
  // entries with stage numbers. Reordering the grid would animate the wrong rows.
  for (size_t k = 0; grid != nullptr && k < grid->child_count(); ++k) out.emplace_back(grid->child(k));
  return out;
}

// A row of type "1" keeps its parts under "Act", other rows under "Floor". A null entry gives
// null, which the helpers here accept.
eng::Object* Body(eng::Object* entry, int32_t row) {
  return entry != nullptr ? entry->try_find(Cell(row, StageCol::Type) == "1" ? "Act" : "Floor") : nullptr;
}

void Collider(eng::Object* obj, bool on) {
  if (auto* box = obj != nullptr ? obj->get<eng::ui::BoxCollider>() : nullptr) box->set_enabled(on);
}

// Plays the group's tweens of the element; a fading button cannot be pressed.
void Fade(eng::Object* obj, int group) {
  if (obj == nullptr) return;
  const std::vector<eng::ui::Tween*> tweens = Tweens(obj);
  // An element with no tween in the group is left untouched, collider included, so it remains
  // pressable. In this file group 1 brings an element in and group 2 takes it out.
  if (Util::GetTweenerByGroup(tweens, group) == nullptr) return;
  Collider(obj, false);
  Util::PlayTweenerByGroup(tweens, group);
}

void Unlock(eng::Object* body) {
  eng::Object* lock = body != nullptr ? body->try_find("LockIcon") : nullptr;
  if (lock == nullptr) return;
  lock->set_active(true);
  // Only the alpha and position tweens are played; a lock's other kinds of tween stay still. The
  // lock is made active first so that its fall can be seen.
  for (eng::ui::Tween* t : Tweens(lock)) {
    if (dynamic_cast<eng::ui::TweenAlpha*>(t) != nullptr || dynamic_cast<eng::ui::TweenPosition*>(t) != nullptr) {
      t->play_forward();
    }
  }
}

// Shows a button that fades in: grey when it crosses an act, unpressable during the effect.
void FadeIn(eng::Object* btn, bool grey) {
  if (btn == nullptr) return;
  if (grey) TintObject(btn, Util::GetMysteryInactive());
  btn->set_active(true);
  // Fade disables the collider only when the group has a tween, so it is also done here for a
  // button that has none.
  Collider(btn, false);
  Fade(btn, 1);
}

}  // namespace

void GameManagerMysteryDungeonPart::mysteryDungeonStageOpenEffect(std::string st, std::string data) {
  // The arguments are moved into the routine, which has to own them because it resumes after this
  // call has returned.
  AsBehaviour(ControllerOf(*this)).start_routine(OpenEffect(std::move(st), std::move(data)));
}

void GameManagerMysteryDungeonPart::mysteryDungeonStageMoveEffect(std::string st, std::string data) {
  AsBehaviour(ControllerOf(*this)).start_routine(MoveEffect(std::move(st), std::move(data)));
}

void GameManagerMysteryDungeonPart::PlayMysteryDungeonTweener(eng::ui::ObjectRef tweener, int32_t /*group*/, float time) {
  AsBehaviour(ControllerOf(*this)).start_routine(TweenerWait(std::move(tweener), time));
}

eng::Routine GameManagerMysteryDungeonPart::TweenerWait(eng::ui::ObjectRef tweener, float time) {
  if (eng::Object* obj = tweener.get()) {
    for (eng::ui::Tween* t : Tweens(obj)) t->play_forward();
  }
  // The wait runs even when the object is gone, so the routine's length does not depend on it.
  co_await eng::seconds(time);
}

eng::Routine GameManagerMysteryDungeonPart::OpenEffect(std::string st, std::string data) {
  eng::Object* floor = FloorWindow();
  // The act record is the player's position whether or not the window shows it.
  if (floor == nullptr) {
    StoreActInfo(data);
    co_return;
  }
  SoundManager::Instance().Play(SoundType::Buttion04);
  // The highest stage in the new record is the one just opened, so N comes from the incoming data
  // and not from the stored record.
  const int32_t N = ReadAct(data).maxStage;
  const bool firstOfAct = Cell(N, StageCol::Stage) == "1";
  const std::vector<eng::Handle<eng::Object>> entries = Entries(floor);
  for (size_t k = 0; k < entries.size(); ++k) {
    const int32_t row = static_cast<int32_t>(k) + 1;
    if (firstOfAct && row == N - 1) {
      Unlock(Body(entries[k].get(), row));
      co_await eng::seconds(1.4f);
      // The window may have been destroyed during the wait, so the handle is tested again after
      // each pause before the entry is used. Breaking leaves only the animation; the record below
      // is still stored.
      if (!entries[k]) break;
      Fade(ui::FindAt(Body(entries[k].get(), row), "BtnOpen"), 2);
      co_await eng::seconds(0.5f);
    }
    if (row == N) {
      Unlock(Body(entries[k].get(), row));
      co_await eng::seconds(1.4f);
      if (!entries[k]) break;
      Fade(ui::FindAt(Body(entries[k].get(), row), "BtnOpen"), 2);
      co_await eng::seconds(1.0f);
      if (!entries[k]) break;
      // The select button takes the place of the open button that has just faded. It is grey when
      // the stage begins an act, since choosing it would cross from one act into another.
      FadeIn(ui::FindAt(Body(entries[k].get(), row), "BtnSelect"), firstOfAct);
      co_await eng::seconds(0.5f);
    }
    if (!entries[k]) break;
  }
  // Stored before the refresh, so that the window is refreshed with the new record in place.
  StoreActInfo(data);
  Refresh(st);
}

// Runs in four steps: the old stage's surroundings fade out, the new one's fade in, the stage text
// scales, and the kill condition appears. The waits add up to 0.6 + 0.5 + 1.1 + 0.6 = 2.8 seconds.
// If the window goes away, the remaining steps are skipped and the record is still stored.
eng::Routine GameManagerMysteryDungeonPart::MoveEffect(std::string st, std::string data) {
  eng::Object* floor = FloorWindow();
  if (floor == nullptr) {
    StoreActInfo(data);
    co_return;
  }
  SoundManager::Instance().Play(SoundType::Buttion03);
  // The old record has to be read now, because it tells which buttons are on screen and is
  // overwritten at the end.
  const std::string old = StoredActInfo();
  const std::string m0(net::FieldAt(old, 0, '#')), m1(net::FieldAt(data, 0, '#'));
  const int32_t c0 = ReadAct(old).currentStage, c1 = ReadAct(data).currentStage;
  const bool s0first = Cell(c0, StageCol::Stage) == "1", s1first = Cell(c1, StageCol::Stage) == "1";
  // An act's last stage has an extra row between it and the next stage, so the following stage is
  // two rows down and not one.
  const bool e0 = EndsAct(c0), e1 = EndsAct(c1);
  const int32_t next1 = Number(c1, StageCol::NextStage);
  // The number shown on the open button is the following stage's own Stage cell, not its table
  // row; "0" stands in when there is no following stage.
  const std::string t1 = next1 == 0 ? "0" : std::string(Cell(next1, StageCol::Stage));
  const std::vector<eng::Handle<eng::Object>> entries = Entries(floor);
  // True only while each entry still exists. It is asked after every wait, because one lost entry
  // means the window was closed or rebuilt.
  auto alive = [&] {
    for (const auto& e : entries) {
      if (!e) return false;
    }
    return true;
  };
  auto each = [&](auto&& act) {
    for (size_t k = 0; k < entries.size(); ++k) {
      eng::Object* entry = entries[k].get();
      if (entry != nullptr) act(entry, static_cast<int32_t>(k) + 1);
    }
  };

  each([&](eng::Object* entry, int32_t r) {
    eng::Object* B = Body(entry, r);
    // The button of the previous stage: with the player on stage 12 that is row 11, or row 10 when
    // 12 is the first of its act, because row 11 then lies between the acts.
    if ((s0first && r == c0 - 2) || (!s0first && r == c0 - 1)) Fade(ui::FindAt(B, "BtnSelect"), 2);
    // The button of the following stage: row 13 from stage 12, or row 14 when 12 ends its act.
    // Field 0 of the record decides which button is showing there: equal to the current stage
    // means BtnOpen, otherwise BtnSelect.
    if (r == (e0 ? c0 + 2 : c0 + 1)) Fade(ui::FindAt(B, m0 == std::to_string(c0) ? "BtnOpen" : "BtnSelect"), 2);
    // At an act's end with the next stage unopened, the row in between has an open button of its
    // own, which must go too.
    if (e0 && m0 == std::to_string(c0) && r == c0 + 1) Fade(ui::FindAt(B, "BtnOpen"), 2);
    if (r == c0) {
      Fade(ui::FindAt(B, "StageOpenText"), 2);
      // These parts hang on the entry itself, not on its Act or Floor body, so they are looked up
      // from there.
      for (const char* part : {"EnemyKill/MonsterName", "EnemyKill/MonsterNumb", "Select"}) Fade(ui::FindAt(entry, part), 2);
    }
  });
  co_await eng::seconds(0.6f);
  if (alive()) {
    each([&](eng::Object* entry, int32_t r) {
      eng::Object* B = Body(entry, r);
      if (r == (s1first ? c1 - 2 : c1 - 1)) FadeIn(ui::FindAt(B, "BtnSelect"), s1first);
      // The mirror of the fade-out, now around the new stage. The button is grey when the new
      // stage starts or ends its act.
      if (m1 != std::to_string(c1) && r == (e1 ? c1 + 2 : c1 + 1)) FadeIn(ui::FindAt(B, "BtnSelect"), s1first || e1);
      if (m1 == std::to_string(c1) && r == c1 + 1) {
        eng::Object* open = ui::FindAt(B, "BtnOpen");
        if (open != nullptr) {
          open->set_active(true);
          Collider(open, false);
          // An act row keeps its own button text. On a stage row the following stage's number is
          // filled in: if stage 12 leads to row 13 whose Stage is "5", the text gets "5".
          if (Cell(r, StageCol::Type) != "1") {
            const std::string args[] = {t1};
            ui::SetLabelAt(B, "BtnOpen/BtnOpenText", Util::FormatText(T("PB_TEXT_MYSTERY_OPEN_STAGE_BUTTON"), args));
          }
          Fade(open, 1);
        }
      }
      if (r == c1) {
        ui::ShowAt(B, "StageOpenText", true);
        for (const char* part : {"EnemyKill/MonsterName", "EnemyKill/MonsterNumb"}) Fade(ui::FindAt(entry, part), 1);
        ui::ShowAt(entry, "Select", true);
        Fade(ui::FindAt(entry, "Select"), 1);
      }
    });
    co_await eng::seconds(0.5f);
  }
  if (alive()) {
    each([&](eng::Object* entry, int32_t r) {
      if (r != c1) return;
      eng::Object* text = ui::FindAt(Body(entry, r), "StageOpenText");
      ui::SetActive(text, true);
      for (eng::ui::Tween* t : Tweens(text)) {
        // Group 2 is also what the first step plays to take the old row's text away. Here only its
        // scale tweens run, so the new text is not faded out again.
        if (t->group() == 2 && dynamic_cast<eng::ui::TweenScale*>(t) != nullptr) t->play_forward();
      }
    });
    co_await eng::seconds(1.1f);
  }
  if (alive()) {
    each([&](eng::Object* entry, int32_t r) {
      if (r != c1) return;
      ui::ShowAt(entry, "EnemyKill", true);
      for (const char* part : {"EnemyKill/MonsterName", "EnemyKill/MonsterNumb"}) Fade(ui::FindAt(entry, part), 1);
      ui::SetLabelAt(entry, "EnemyKill/MonsterName", T("PB_TEXT_MYSTERY_KILLCONDITION"));
      // The count starts from 0 against the new stage's condition, as the stage has only just been
      // entered.
      ui::SetLabelAt(entry, "EnemyKill/MonsterNumb", KillConditionText(0, Number(c1, StageCol::killCondition)));
    });
    co_await eng::seconds(0.6f);
  }
  // Kept to the end on purpose: until this line StoredActInfo still gives the old position, which
  // the steps above were computed from.
  StoreActInfo(data);
  Refresh(st);
}
