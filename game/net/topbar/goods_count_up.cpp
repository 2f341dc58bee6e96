#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/widgets.h"
#include "game/net/game_manager.h"
#include "game/net/topbar/game_manager_topbar_part.h"
#include "game/net/topbar/number_text.h"
#include "game/net/topbar/supply_stat_sums.h"
#include "game/ui/process_button.h"

namespace {

constexpr float kCountUpSeconds = 1.0f;

void ShowOn(eng::Object* root, std::string_view path, std::string text) {
  if (root == nullptr) return;
  if (auto* label = root->find<eng::ui::Label>(path)) label->set_text(std::move(text));
}

}  // namespace

GameManager& GameManagerTopBarPart::self() { return static_cast<GameManager&>(*this); }

void GameManagerTopBarPart::StartGoodsCountUp(int32_t mode, int64_t before, int32_t plus,
                                              std::optional<int32_t> stattype) {
  GameManager& game = self();
  const int32_t newStat = stattype.value_or(game.maingoodsstattype);
  const bool sameNumber = game.bmainmoneyup != 0 && game.bmainmoneyup == mode &&
                          (mode != 3 || game.maingoodsstattype == newStat);
  if (sameNumber) {
    // Run on from what the player sees now towards the new amount.
    const int64_t target = before + plus;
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
  maingoodsshown = game.maingoodsbefore;
}

void GameManagerTopBarPart::UpdateGoodsCountUp(float dt) {
  GameManager& game = self();
  if (game.bmainmoneyup < 1) return;
  // Whole-number steps, so the last frame lands on the new amount exactly, however large.
  const double progress = std::clamp(static_cast<double>(game.goodsTime) / kCountUpSeconds, 0.0, 1.0);
  const int64_t value = game.maingoodsbefore + static_cast<int64_t>(std::trunc(game.maingoodsplus * progress));
  game.goodsTime += dt;
  maingoodsshown = value;

  ProcessButton* ui = ProcessButton::instance;
  eng::Object* main = ui != nullptr && !ui->MainUIObj.empty() ? ui->MainUIObj.front().get() : nullptr;
  if (game.bmainmoneyup == 1) {
    ShowOn(main, "Goods/Currency/CurrencyCount", topbar::FormatNumber(value, "N0"));
  } else if (game.bmainmoneyup == 2) {
    ShowOn(main, "Goods/Paper/IconPaperCount", topbar::FormatNumber(value, "N0"));
  } else if (game.bmainmoneyup == 3) {
    const SupplyStatSums sums = GatherSupplyStatSums(game.playerinfo);
    eng::Object* supply = ui != nullptr ? ui->supplyobj.get() : nullptr;
    const auto power = [&](double rate, double sum) {
      return ProcessButton::GetOverNumString(
          static_cast<int64_t>(std::trunc((rate + 100) / 100 * (sum + static_cast<double>(value)))), 0, "");
    };
    switch (game.maingoodsstattype) {
      case 0: ShowOn(supply, "Power/Money/CurrencyCount", power(sums.richRate, sums.rich)); break;
      case 1: ShowOn(supply, "Power/Ticket/IconPaperCount", power(sums.mannerRate, sums.manner)); break;
      case 2: ShowOn(supply, "Power/Ganzi/GanziCount", power(sums.sexyRate, sums.sexy)); break;
      default: break;
    }
  }

  if (progress >= 1.0) {
    game.bmainmoneyup = 0;
    game.goodsTime = 0;
    game.UpdateUserInfo();
    game.UpdateStat();
  }
}
