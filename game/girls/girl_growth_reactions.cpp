// Girl growth reactions: a skill book read, friendship raised (on the girl state screen, on
// the lobby girl or in the study room) and a skill levelled up, animated on the screen the
// player looks at. They change no player state; the new values arrive by their own records.
#include "game/girls/girls_kinds.h"
#include "game/girls/girl_growth_reactions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_combat_part.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/ui_text.h"

namespace replies {

// Subtracts first and truncates after, so a stat going from 10.6 to 12.5 shows 1 (1.9 cut), not
// the 2 by which its whole parts differ. Friendship is passed through as given, without the floor
// of 0 that the five stats get.
GrowthGains GirlGrowthGains(int32_t friendship, const GirlStatSnapshot& before, const GirlStatSnapshot& after) {
  const auto stat = [](double from, double to) {
    const int64_t gain = combat::TruncLong(to - from);
    return gain < 0 ? 0 : gain;
  };
  // Multiplying by -1 and adding keeps the whole subtraction inside the wrapping helpers: 100 to
  // 130 is 130 + (-100) = 30. A plain to - from could overflow, which is undefined for signed
  // integers.
  const auto whole = [](int64_t from, int64_t to) {
    // Wrapping as the formulas' long arithmetic does; only a growth shows.
    const int64_t gain = combat::WrapAdd64(to, combat::WrapMul64(from, -1));
    return gain < 0 ? 0 : gain;
  };
  return GrowthGains{friendship,
                     stat(before.rich, after.rich),
                     stat(before.manner, after.manner),
                     stat(before.sexy, after.sexy),
                     whole(before.defence, after.defence),
                     whole(before.totalDamage, after.totalDamage)};
}

namespace {

using GDM = GameDataManager;
// Picks the caption on the treasure list: this goods id reads GM_SKILLBOOK, any other reads
// GM_SKILLPOINT.
constexpr int32_t kSkillBook4 = 11;
// While the popup is open, a gain of this goods id is drawn on the state screen's counter instead
// of a popup row.
constexpr int32_t kStonePeace2 = 62;

// Enabled, played forward and back at its beginning, so it runs again from the start.
template <class T>
void RestartTween(eng::Object* obj) {
  // A null object and a missing tween are both passed over, so callers hand in try_find results
  // unchecked.
  if (obj == nullptr) return;
  if (auto* tween = obj->get<T>()) {
    tween->play_forward();
    tween->reset_to_beginning();
  }
}

// The id gives a table index and the index gives the icon name. Rows are later recognised by that
// name alone, so goods sharing an icon are not told apart.
std::string IconOfGoods(std::string_view goodsId) {
  return std::string(GDM::goodstype(GDM::getgoodstypeindex(std::string(goodsId)), GDM::goodstype_::icon));
}

// Gives false for null and for an object without a sprite of its own, so the row loops can pass
// whatever they find.
bool OwnSpriteIs(const eng::Object* obj, const std::string& icon) {
  const auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr;
  return sprite != nullptr && sprite->sprite_name() == icon;
}

using MainUI = ProcessButtonCorePart::eMainUI;
// The enum value is the index into MainUIObj. The result can be null, and callers test it before
// use.
eng::Object* MainRoot(ProcessButton& ui, MainUI root) {
  return PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<std::size_t>(root)].get();
}

// CalculateGirlStat fills the five fields through its arguments; 0 asks for the stats as they
// stand. Without a live combat part the zeros stay, so two snapshots agree and each stat gain
// shows 0.
GirlStatSnapshot StatsWithFriendshipLowered(int32_t by) {
  GirlStatSnapshot s;
  if (GameManagerCombatPart* game = LivePart<GameManagerCombatPart>()) {
    game->CalculateGirlStat(by, s.rich, s.manner, s.sexy, s.defence, s.totalDamage);
  }
  return s;
}

// The stat lines of the girl state screen, in the order they are drawn.
constexpr std::array<std::string_view, 6> kStatLines{"LV", "Wealth", "sense", "ganji", "Defense", "Attack"};

// Takes the current stats as already including the raise: with n = 5 the girl is computed at 5
// friendship less and as she is now. Run before the new friendship is applied, it would show the
// gains of the 5 points below the old value.
void ShowFriendshipGain(eng::Object& screen, int32_t n) {
  const GrowthGains gains = GirlGrowthGains(n, StatsWithFriendshipLowered(n), StatsWithFriendshipLowered(0));
  // Must keep the order of kStatLines, because the loop below pairs the two by index. The LV line
  // carries the friendship gain.
  const std::array<int64_t, 6> values{gains.friendship, gains.rich,    gains.manner,
                                      gains.sexy,       gains.defence, gains.totalDamage};
  RestartTween<eng::ui::TweenScale>(screen.try_find("GirlProfile/girl"));
  if (eng::Object* fx = screen.try_find("CharacterFX")) {
    fx->set_active(true);
    UtilHelpers::PlayParticle(*fx);
  }
  for (std::size_t i = 0; i < kStatLines.size(); ++i) {
    const std::string line = "GirlProfile/girlinfo/" + std::string(kStatLines[i]) + "/LevelUp";
    if (auto* score = screen.try_find<eng::ui::Label>(line + "/LevelUp/LevelUpScore")) {
      score->set_text("+" + std::to_string(values[i]));
    }
    eng::Object* levelUp = screen.try_find(line);
    RestartTween<eng::ui::TweenAlpha>(levelUp);
    // The child bears the same name as its parent. Both run an alpha tween, but only the outer one
    // also runs a position tween.
    RestartTween<eng::ui::TweenAlpha>(levelUp != nullptr ? levelUp->try_find("LevelUp") : nullptr);
    RestartTween<eng::ui::TweenPosition>(levelUp);
  }
}

// Shows no numbers, since a failed raise changes no stat line. Missing parts are skipped by
// RestartTween.
void ShowFriendshipDefeat(eng::Object& screen) {
  eng::Object* defeat = screen.try_find("GirlProfile/Defeat");
  RestartTween<eng::ui::TweenAlpha>(defeat);
  RestartTween<eng::ui::TweenPosition>(defeat);
  RestartTween<eng::ui::TweenAlpha>(defeat != nullptr ? defeat->try_find("Defeat") : nullptr);
}

}  // namespace

// Value 1: on the skill book popup the goods gained land on the rows showing them (skill
// points on the state screen's counter); without the popup, on the treasure rows of the
// item used.
RecordResult ReactUseSkillBook(const DataRecord& record, RewardFields& fields) {
  const std::optional<std::string_view> used = fields.Text(0);
  // The value is dropped; the read is there so that an item id that is not a number counts as a
  // failure in the check below.
  fields.Int(0);
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  // One check covers all the reads above. The optionals are dereferenced only after it, so it has
  // to stay ahead of their first use.
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  auto& screens = PartOf<ProcessButtonScreensPart>(*ui);
  auto& detail = PartOf<ProcessButtonDetailPart>(*ui);
  // The popup decides the branch. Rows in it are matched by the icon of the goods gained, while
  // the treasure list further down is matched by the icon of the item used.
  if (eng::Object* popup = screens.girlstateskillbookobj.get()) {
    RewardTarget list(record, popup);
    list.Path("Scroll/Grid");
    if (list.at() == nullptr) return list.Result();
    if (*goods == kStonePeace2) {
      eng::Object* state = screens.girlstateobj.get();
      if (!Require(record, state != nullptr, "the girl state screen")) return RecordResult::EndedEarly();
      RewardTarget point(record, state);
      point.Path("Container/skillexp/Label/point");
      if (point.at() == nullptr) return point.Result();
      detail.reactionreward(point.at(), ui::Text("GM_SKILLPOINT") + " + " + std::to_string(*amount));
      return {};
    }
    const std::string icon = IconOfGoods(std::to_string(*goods));
    // Every row with the icon reacts, and finding none still ends as a handled record.
    for (std::size_t i = 0; i < list.at()->child_count(); ++i) {
      eng::Object* row = list.at()->child(i);
      if (OwnSpriteIs(row, icon)) detail.reactionreward(row, *goods, *amount, false);
    }
    return {};
  }
  eng::Object* property = MainRoot(*ui, MainUI::property);
  eng::Object* window = property != nullptr ? property->try_find("treasure/treasureWindow") : nullptr;
  // Existing is not enough here: a treasure window hidden by itself or by a parent also ends the
  // record early.
  if (!Require(record, window != nullptr && window->active_in_hierarchy(),
               "the skill book popup or the treasure window")) {
    return RecordResult::EndedEarly();
  }
  eng::Object* listObject = window->try_find("treasureScrollview/ProductList");
  auto* list = listObject != nullptr ? listObject->get<ScrollWrapper>() : nullptr;
  if (!Require(record, list != nullptr, "the treasure list")) return RecordResult::EndedEarly();
  const std::string icon = IconOfGoods(*used);
  const std::string text =
      ui::Text(*goods == kSkillBook4 ? "GM_SKILLBOOK" : "GM_SKILLPOINT") + " + " + std::to_string(*amount);
  // Runs over the data count and asks the wrapper for each item; a null item is passed over by
  // OwnSpriteIs.
  for (int32_t i = 0; i < list->DataSize(); ++i) {
    eng::Object* item = list->GetItem(i);
    if (OwnSpriteIs(item, icon)) detail.reactionreward(item, text);
  }
  return {};
}

// Value 4: friendship raised on the girl state screen (source "1"), on the lobby girl ("2")
// or in the study room (any other source, which is the room's bonus type).
RecordResult ReactUpgradeFriendship(const DataRecord& record, RewardFields& fields) {
  // Field 0 settles what the rest means: outcome and raise for "1", nothing more for "2", seat and
  // bonus otherwise. That is why fields 1 and 2 are read inside the branches.
  const std::optional<std::string_view> source = fields.Text(0);
  if (!source) return fields.Failure();
  // May be null; each branch folds that into its own screen check, so the message names the screen
  // that was needed.
  ProcessButton* ui = Controller(record);
  if (*source == "1") {
    eng::Object* screen = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).girlstateobj.get() : nullptr;
    if (!Require(record, screen != nullptr, "the girl state screen")) return RecordResult::EndedEarly();
    const std::optional<std::string_view> outcome = fields.Text(1);
    const std::optional<int32_t> n = fields.Int(2);
    if (fields.failed()) return fields.Failure();
    // Any outcome other than "1" plays the defeat, yet the raise must still be a readable number
    // to get this far.
    if (*outcome == "1") {
      ShowFriendshipGain(*screen, *n);
    } else {
      ShowFriendshipDefeat(*screen);
    }
    return {};
  }
  if (*source == "2") {
    eng::Object* lobby = ui != nullptr ? MainRoot(*ui, MainUI::lobby) : nullptr;
    if (!Require(record, lobby != nullptr && lobby->active_in_hierarchy(), "the lobby")) {
      return RecordResult::EndedEarly();
    }
    RewardTarget girl(record, lobby);
    girl.Path("Girl");
    if (girl.at() == nullptr) return girl.Result();
    // The amount is a fixed 1, as this source reads no amount from the record. Dereferencing ui is
    // valid because lobby was reached through it.
    PartOf<ProcessButtonDetailPart>(*ui).reactionreward(girl.at(), ui::Text("GM_INTIMACY") + " + 1");
    return {};
  }
  eng::Object* room = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).StudyRoomObj.get() : nullptr;
  if (!Require(record, room != nullptr, "the study room")) return RecordResult::EndedEarly();
  const std::optional<int32_t> seat = fields.Int(1);
  const std::optional<int32_t> bonus = fields.Int(2);
  if (fields.failed()) return fields.Failure();
  // Seat and bonus are parsed and turned back into text, so only readable numbers reach the study
  // room; the source goes on unchanged as the bonus type.
  PartOf<ProcessButtonDetailPart>(*ui).reactionreward_StudyRoom(std::string(*source), std::to_string(*seat),
                                                                std::to_string(*bonus));
  return {};
}

}  // namespace replies

// Kind 120: a skill's level-up effect on its row of the girl state screen; ST is the row.
RecordResult GameManagerGirlsPart::Record_girlstatereaction(const DataRecord& record) {
  using namespace replies;
  ProcessButton* ui = Controller(record);
  eng::Object* screen = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).girlstateobj.get() : nullptr;
  if (!Require(record, screen != nullptr, "the girl state screen")) return RecordResult::EndedEarly();
  const std::optional<int32_t> index = net::ReadInt32(record.ST);
  if (!index) return NotANumber("the skill row", record.ST);
  // Plays before the row is looked up, so the coin is heard even when the index matches no row.
  SoundManager::Instance().Play(SoundType::Coin1);
  RewardTarget row(record, screen);
  row.Path("SkillTap/Scroll/Grid").Child(*index);
  if (row.at() == nullptr) return row.Result();
  // Both effects are optional. This one is played as it is, while SkillUpFx is switched on first.
  if (eng::Object* fx = row.at()->try_find("SkillName/Label/LevelUpFx")) UtilHelpers::PlayParticle(*fx);
  if (eng::Object* up = row.at()->try_find("SkillUpFx")) {
    up->set_active(true);
    UtilHelpers::PlayParticle(*up);
  }
  return {};
}
