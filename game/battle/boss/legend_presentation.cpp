// The legend dungeon's display: damage numbers, the HP bar, the monster voices and the
// boss's comment, the opening-hours count-down, the portrait list and the reward popup.
#include <iterator>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/legend_rules.h"
#include "game/battle/boss/mystery_kernel.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

using namespace bossbattle::screen;
using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;
using Event = GDM::LegendDungeonEvent;

// Accepts a missing object or one without a bar, so `UpdateHP` can pass its lookups directly.
void SetBar(eng::Object* obj, float value) {
  if (obj == nullptr) return;
  if (auto* bar = obj->get<eng::ui::ProgressBar>()) bar->set_value(value);
}

void PlayVoice(std::optional<SoundType> voice) {
  if (voice) Play(*voice);
}

}  // namespace

// The label is reused, so both tweens are restarted; left at their end, they would not move or
// fade the new number.
void BattleFieldLegendDungeon::ShowDamage(eng::Object* label, int64_t damage) {
  SetLabel(label, Minus(damage));
  bossbattle::pictures::Replay(label, bossbattle::pictures::TweenKind::position);
  bossbattle::pictures::Replay(label, bossbattle::pictures::TweenKind::alpha);
}

// Holds a handle, not a pointer, because the label may be destroyed during the wait.
eng::Routine BattleFieldLegendDungeon::delaycriticaldamage(float time, eng::Handle<eng::Object> obj, int64_t damage) {
  co_await eng::seconds(time);
  ShowDamage(obj.get(), damage);
}

eng::Routine BattleFieldLegendDungeon::delaycriticaleffect(float time, eng::Handle<eng::Object> obj, bool flag) {
  co_await eng::seconds(time);
  ui::SetActive(obj.get(), flag);
}

// Reads three '#'-separated fields: the monster's index, its current HP and its maximum. HP that
// can't be read counts as 0 for the bars.
void BattleFieldLegendDungeon::UpdateHP() {
  const playerinfo* p = Player();
  if (p == nullptr) return;
  const int32_t idx = net::Int32Or(net::FieldAt(p->LegendDungeonData, 0, '#'));
  const double cur = net::ReadDouble(net::FieldAt(p->LegendDungeonData, 1, '#')).value_or(0);
  const double max = net::ReadDouble(net::FieldAt(p->LegendDungeonData, 2, '#')).value_or(0);
  // Indexes 0 and 1 fill both bars. From 2 on the HP group is hidden, and nothing in this method
  // shows it again.
  if (idx < 2) {
    // A zero maximum fills nothing instead of dividing by it.
    const float fill = mystery::Fill(cur, max);
    SetBar(Part("PvpMain/HP/Gage"), fill);
    SetBar(Part("PvpMain/HP/Gage2"), fill);
  } else {
    ui::SetActive(Part("PvpMain/HP"), false);
    SetBar(Part("PvpMain/HP/Gage"), 100);
    SetBar(Part("PvpMain/HP/Gage2"), 100);
  }
  // Takes the fields as text, not the doubles above, so large HP values aren't rounded on the way
  // to the label.
  SetLabel(Part("PvpMain/HP/Label"),
           legend::HpLabel(net::FieldAt(p->LegendDungeonData, 1, '#'), net::FieldAt(p->LegendDungeonData, 2, '#')));
}

// `UpdateBossComment` passes the monster's index as `soundType`. A pair without a voice gives an
// empty optional and stays silent, as in the two methods below.
void BattleFieldLegendDungeon::playSoundComment(Type dungeonType, int32_t soundType) {
  PlayVoice(legend::CommentVoice(Idx(dungeonType), soundType));
}

void BattleFieldLegendDungeon::playSoundDamge(Type dungeonType, int32_t soundType) {
  PlayVoice(legend::DamageVoice(Idx(dungeonType), soundType));
}

void BattleFieldLegendDungeon::playSoundDeath(Type dungeonType, int32_t soundType) {
  PlayVoice(legend::DeathVoice(Idx(dungeonType), soundType));
}

// Each comment schedules the next one. Once the pane is gone or the monsters are dead the chain
// stops, and it has to be started again from outside.
void BattleFieldLegendDungeon::UpdateBossComment() {
  if (!DungeonObj.alive() || IsMonsterAllDie()) return;
  playSoundComment(DungeonType, CurSettingMonster);
  ScheduleBossComment();
}

// Runs as a repeating invoke and cancels itself by name once the pane is gone, so renaming the
// method means changing the string too. The other early returns keep the invoke going and the old
// text on screen, and a later run can pick up data that has arrived since.
void BattleFieldLegendDungeon::UpdateDungeonTimer() {
  if (!DungeonObj.alive()) {
    cancel_invoke("UpdateDungeonTimer");
    return;
  }
  const playerinfo* p = Player();
  const int32_t kind = Idx(DungeonType);
  // `std::next` checks no bounds, so the index has to be proved inside the container first.
  if (p == nullptr || kind < 0 || static_cast<size_t>(kind) >= p->LegendEventData.size()) return;
  const std::string& event = *std::next(p->LegendEventData.begin(), kind);
  const auto field = [&event](Event f) { return net::FieldAt(event, Idx(f), '*'); };
  const std::optional<int64_t> open = devicetime::AtHourMinute(field(Event::EnterDate), field(Event::EnterStartTime));
  const std::optional<int64_t> close = devicetime::AtHourMinute(field(Event::EnterDate), field(Event::EnterEndTime));
  if (!open || !close) return;
  const int64_t now = devicetime::Now();
  // The opening moment counts as inside and the closing moment as outside. With opening at 100 and
  // closing at 160, a time of 90 shows 10 until opening, and 100 shows 60 until closing.
  const bool inside = now >= *open && now < *close;
  SetLabel(Part("time"), Formatted(inside ? "BTF_TEXT_0028" : "BTF_TEXT_0029",
                                   {legend::SpanText(inside ? *close - now : *open - now)}));
}

// Redraws each part for both outcomes, so a portrait object used before for another girl keeps
// none of her marks.
void BattleFieldLegendDungeon::OnRefreshGirlPortrait(eng::Object& obj, int32_t Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= MyTeam.girlObjects.size()) return;
  const GirlObject& g = MyTeam.girlObjects[static_cast<size_t>(Index)];
  bossbattle::pictures::DrawPortraitPicture(obj, g);
  ui::SetSpriteAt(obj, "Girl/Star", "Star" + std::string(GDM::somegirlTemplate(g.girlID, Col::grade)));
  ui::ShowAt(obj, "CheckMark", g.isAttackEnd);
  // Level 1 shows no label; level 3 shows "+3".
  ui::ShowAt(obj, "Level", g.girlLevel > 1);
  if (g.girlLevel > 1) ui::SetLabelAt(obj, "Level", "+" + std::to_string(g.girlLevel));
  // Glows for a girl who has attacked but still has attacks left.
  const bool glowing = g.isAttacked && !g.isAttackEnd;
  ui::ShowAt(obj, "Effect", glowing);
  if (eng::Object* girl = obj.find("Girl")) {
    if (auto* scale = eng::ui::find_tween<eng::ui::TweenScale>(*girl)) {
      // Goes back to the start before the tween is switched off; otherwise the portrait would
      // freeze at whatever size it had reached.
      if (!glowing) scale->reset_to_beginning();
      scale->set_enabled(glowing);
    }
  }
}

// Fills the window in advance; `RoutineShowRewardPopup` shows it half a second later.
void BattleFieldLegendDungeon::ShowRewardPopup(int32_t rewardType, int32_t rewardValue) {
  if (auto* content = LivePart<ProcessButtonContentPart>()) {
    ui::SetSpriteAt(DungeonObj.get(), "GetWindow/itemslot_items2", content->rewardtypename(std::to_string(rewardType)));
  }
  SetLabel(Part("GetWindow/itemslot_items2/desc"), std::to_string(rewardValue));
  SetLabel(Part("GetWindow/addpoint"), Formatted("BTF_TEXT_0017", {std::to_string(rewardValue)}));
  if (eng::Object* back = Part("GetWindow/Back")) {
    if (auto* button = back->get<eng::ui::Button>()) {
      // The button outlives the popup, so without this each reward would add one more hide entry.
      button->on_click().clear();
      // The callback runs long after this call, when the window may be gone, so it keeps a handle.
      eng::Handle<eng::Object> window = Part("GetWindow");
      eng::ui::ClickEntry hide;
      hide.callback = [window] { ui::SetActive(window.get(), false); };
      button->on_click().append(std::move(hide));
    }
  }
  start_routine(RoutineShowRewardPopup());
}

eng::Routine BattleFieldLegendDungeon::RoutineShowRewardPopup() {
  co_await eng::seconds(0.5f);
  Play(SoundType::SE_RewardPopup);
  ui::SetActive(Part("GetWindow"), true);
  if (eng::Object* window = Part("GetWindow")) {
    if (auto* scale = eng::ui::find_tween<eng::ui::TweenScale>(*window)) {
      // The tween stands at its end after an earlier popup and must be rewound to play again.
      scale->reset_to_beginning();
      scale->play_forward();
    }
  }
}
