/*
 * Runs a displayed number from an old amount to a new one. StartGoodsCountUp stores the start, the
 * difference and the label, and UpdateGoodsCountUp then derives each frame's value from the
 * elapsed time. Mode 0 means idle, so frames do nothing until the next start. The last frame
 * clears the mode and hands the labels back to UpdateUserInfo and UpdateStat, which write the
 * stored amounts.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "game/ui/topbar/number_text.h"
#include "game/ui/topbar/supply_stat_sums.h"

namespace {

constexpr float kCountUpSeconds = 1.0f;

eng::ui::Label* LabelOf(const eng::Handle<eng::Object>& root, std::string_view path) {
  // An empty handle gives null here, so callers may pass the root of a closed screen.
  eng::Object* at = root.get();
  return at != nullptr ? at->find<eng::ui::Label>(path) : nullptr;
}

// The label a count-up writes: the top bar for goods, the supply screen for one power.
eng::ui::Label* CountUpLabel(int32_t mode, int32_t stattype) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return nullptr;
  // front() on an empty list is undefined, so an empty handle stands in and LabelOf turns it into
  // null.
  const eng::Handle<eng::Object> main = PartOf<ProcessButtonCorePart>(*ui).MainUIObj.empty()
                                            ? eng::Handle<eng::Object>()
                                            : PartOf<ProcessButtonCorePart>(*ui).MainUIObj.front();
  if (mode == 1) return LabelOf(main, "Goods/Currency/CurrencyCount");
  if (mode == 2) return LabelOf(main, "Goods/Paper/IconPaperCount");
  if (mode != 3) return nullptr;
  switch (stattype) {
    case 0:
      return LabelOf(PartOf<ProcessButtonScreensPart>(*ui).supplyobj, "Power/Money/CurrencyCount");
    case 1:
      return LabelOf(PartOf<ProcessButtonScreensPart>(*ui).supplyobj, "Power/Ticket/IconPaperCount");
    case 2:
      return LabelOf(PartOf<ProcessButtonScreensPart>(*ui).supplyobj, "Power/Ganzi/GanziCount");
    default: return nullptr;
  }
}

}  // namespace

GameManager& GameManagerTopBarPart::self() { return ControllerOf(*this); }

void GameManagerTopBarPart::StartGoodsCountUp(int32_t mode, int64_t before, int32_t plus,
                                              std::optional<int32_t> stattype) {
  // Without a stat type the one from the previous start stays in force, which matters only in mode
  // 3.
  const int32_t newStat = stattype.value_or(maingoodsstattype);
  const bool sameNumber = bmainmoneyup != 0 && bmainmoneyup == mode &&
                          (mode != 3 || maingoodsstattype == newStat);
  if (sameNumber) {
    // Run on from what the player sees now towards the new amount.
    const int64_t target = before + plus;
    // The difference has to fit the 32-bit maingoodsplus. If it is cut, the start moves instead,
    // so the count still ends on the target.
    const int64_t rest = std::clamp<int64_t>(target - maingoodsshown, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    // Example: 100 plus 50 is showing 120 when a gain of 30 on 150 arrives. The target is 180 and
    // the rest 60, so the count restarts at 120 and adds 60.
    maingoodsbefore = target - rest;
    maingoodsplus = static_cast<int32_t>(rest);
  } else {
    maingoodsbefore = before;
    maingoodsplus = plus;
  }
  bmainmoneyup = mode;
  maingoodsstattype = newStat;
  goodsTime = 0;
  maingoodsshown = maingoodsbefore;
  maingoodslabel = CountUpLabel(mode, newStat);
}

void GameManagerTopBarPart::UpdateGoodsCountUp(float dt) {
  playerinfo& game = Player(self());
  if (bmainmoneyup < 1) return;
  // Whole-number steps, so the last frame lands on the new amount exactly, however large.
  const double progress = std::clamp(static_cast<double>(goodsTime) / kCountUpSeconds, 0.0, 1.0);
  // Truncation goes towards the old amount in both directions: a plus of 30 at 0.25 adds 7, and
  // -30 takes off 7.
  const int64_t value = maingoodsbefore + static_cast<int64_t>(std::trunc(maingoodsplus * progress));
  // Time is added after the value is taken, so the first frame shows the old amount even when dt
  // is long.
  goodsTime += dt;
  maingoodsshown = value;

  // A missing label skips only the drawing; the count still runs to its end and triggers the
  // redraw.
  if (eng::ui::Label* label = maingoodslabel.get()) {
    if (bmainmoneyup == 3) {
      // The counted value is only the base power. Girls, items and rates are gathered again in
      // each frame of this mode, with the same formula as UpdateStat.
      const SupplyStatSums sums = GatherSupplyStatSums(game);
      const auto power = [&](double rate, double sum) {
        // Base 100, sum 500 and rate 10 show 110 / 100 * 600 = 660.
        const double shown = (rate + 100) / 100 * (sum + static_cast<double>(value));
        return ProcessButtonHelpersPart::GetOverNumString(static_cast<int64_t>(std::trunc(shown)), 0, "");
      };
      switch (maingoodsstattype) {
        case 0: label->set_text(power(sums.richRate, sums.rich)); break;
        case 1: label->set_text(power(sums.mannerRate, sums.manner)); break;
        default: label->set_text(power(sums.sexyRate, sums.sexy)); break;
      }
    } else {
      label->set_text(topbar::FormatNumber(value, "N0"));
    }
  }

  // Reaching the new amount ends it, so a gain of zero ends in its first frame.
  if (progress >= 1.0 || value == maingoodsbefore + maingoodsplus) {
    bmainmoneyup = 0;
    goodsTime = 0;
    UpdateUserInfo();
    UpdateStat();
  }
}
