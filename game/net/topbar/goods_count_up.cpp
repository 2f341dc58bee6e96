/*
 * Animates a displayed amount from its old value to its new one over one second. StartGoodsCountUp
 * stores the range, resets the clock and looks up the label; UpdateGoodsCountUp takes a time step,
 * derives the number from the elapsed time and writes it. Both work on the same fields, so one run
 * exists at a time and a start for another number replaces it. The update that ends a run also
 * refreshes the user info and stats.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/net/game_manager.h"
#include "game/net/topbar/game_manager_topbar_part.h"
#include "game/net/topbar/number_text.h"
#include "game/net/topbar/supply_stat_sums.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

constexpr float kCountUpSeconds = 1.0f;

eng::ui::Label* LabelOf(const eng::Handle<eng::Object>& root, std::string_view path) {
  eng::Object* at = root.get();
  return at != nullptr ? at->find<eng::ui::Label>(path) : nullptr;
}

// The label a count-up writes: the top bar for goods, the supply screen for one power.
eng::ui::Label* CountUpLabel(int32_t mode, int32_t stattype) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return nullptr;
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

GameManager& GameManagerTopBarPart::self() { return static_cast<GameManager&>(*this); }

void GameManagerTopBarPart::StartGoodsCountUp(int32_t mode, int64_t before, int32_t plus,
                                              std::optional<int32_t> stattype) {
  GameManager& game = self();
  const int32_t newStat = stattype.value_or(game.maingoodsstattype);
  // Mode 0 means idle: maingoodsshown is then left over from an earlier run and must not serve as
  // a starting point.
  const bool sameNumber = game.bmainmoneyup != 0 && game.bmainmoneyup == mode &&
                          (mode != 3 || game.maingoodsstattype == newStat);
  if (sameNumber) {
    // Run on from what the player sees now towards the new amount.
    const int64_t target = before + plus;
    // With a run from 100 to 200 showing 150, a start with before 200 and plus 50 gives target 250
    // and rest 100, so the number runs from 150 to 250. The clamp fits rest into 32 bits; for a
    // wider gap the start moves, never the target.
    const int64_t rest = std::clamp<int64_t>(target - maingoodsshown, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    game.maingoodsbefore = target - rest;
    game.maingoodsplus = static_cast<int32_t>(rest);
  } else {
    game.maingoodsbefore = before;
    game.maingoodsplus = plus;
  }
  game.bmainmoneyup = mode;
  game.maingoodsstattype = newStat;
  game.goodsTime = 0;
  // A second start before the next update then continues from this run's beginning, not from a
  // stale number.
  maingoodsshown = game.maingoodsbefore;
  maingoodslabel = CountUpLabel(mode, newStat);
}

void GameManagerTopBarPart::UpdateGoodsCountUp(float dt) {
  GameManager& game = self();
  if (game.bmainmoneyup < 1) return;
  // Whole-number steps, so the last frame lands on the new amount exactly, however large.
  const double progress = std::clamp(static_cast<double>(game.goodsTime) / kCountUpSeconds, 0.0, 1.0);
  // Truncation is toward zero: at half time a gain of 5 adds 2 and a loss of 5 takes off 2.
  const int64_t value = game.maingoodsbefore + static_cast<int64_t>(std::trunc(game.maingoodsplus * progress));
  // The clock advances after the value is taken, so the first update shows the starting amount.
  game.goodsTime += dt;
  maingoodsshown = value;

  // Without a label the run still counts on, so the refresh at its end takes place.
  if (eng::ui::Label* label = maingoodslabel.get()) {
    if (game.bmainmoneyup == 3) {
      const SupplyStatSums sums = GatherSupplyStatSums(game.playerinfo);
      const auto power = [&](double rate, double sum) {
        // A rate of 50, a sum of 20 and a value of 100 show 1.5 * 120 = 180.
        const double shown = (rate + 100) / 100 * (sum + static_cast<double>(value));
        return ProcessButtonHelpersPart::GetOverNumString(static_cast<int64_t>(std::trunc(shown)), 0, "");
      };
      switch (game.maingoodsstattype) {
        case 0: label->set_text(power(sums.richRate, sums.rich)); break;
        case 1: label->set_text(power(sums.mannerRate, sums.manner)); break;
        default: label->set_text(power(sums.sexyRate, sums.sexy)); break;
      }
    } else {
      label->set_text(topbar::FormatNumber(value, "N0"));
    }
  }

  // Reaching the new amount ends it, so a gain of zero ends in its first frame.
  if (progress >= 1.0 || value == game.maingoodsbefore + game.maingoodsplus) {
    game.bmainmoneyup = 0;
    game.goodsTime = 0;
    game.UpdateUserInfo();
    game.UpdateStat();
  }
}
