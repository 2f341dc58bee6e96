#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace minigame {
struct GameKind;
}  // namespace minigame

class ProcessButtonMiniGamePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMiniGamePart> = true;

// The market and the coffee house: two timed tapping games on one kit (the page held in
// the screens part's `MarketObj`); the coffee house's ranking pages are their own part.
class ProcessButtonMiniGamePart {
 public:
  // Set from the end of a coffee game until its score is reported.
  bool isCoffeeHouseEnd = false;
  // The running basket counter; a reply stops it before starting the next.
  eng::RoutineRef AnimationGainFruitTimeRoutine;

  // The market: entry, main page, start, deal use, reward check.
  eng::Object* Build_market(std::string actionvalue);
  void OpenMarket();
  void OpenMarketMainPage(std::string mainData);
  void OnClickMarketGameStart(std::string data);
  void StartMarketGame(std::string data);
  void OnClickMarketItem(int32_t n);
  void OnUseMarketItem(std::string data);
  void BlockMarketButton();
  void ReactionMarketReward(std::string data);
  void PlayMarketCookieEffect(std::string data);
  void OnCheckMarketReward(std::string data);
  void OnClickMarketRule();

  // The coffee house: the same game with its own rows and a ticket, plus the score report.
  void OpenCoffeeHouseMainPage(std::string mainData);
  void OnClickCoffeeHouseGameStart();
  void StartCoffeeHouse(std::string data);
  void OnClickCoffeeHouseItem(int32_t n);
  void OnUseCoffeeHouseItem(std::string data);
  void BlockCoffeeHouseButton();
  void ReactionCoffeeHouseReward(std::string data);
  void PlayCoffeeHouseCookieEffect(std::string data);
  void OnCheckCoffeeHouseReward(std::string data);
  void OnClickCoffeehouseRule();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

 private:
  void OpenMainPage(const minigame::GameKind& kind, std::string_view record);
  void StartGame(const minigame::GameKind& kind, std::string data);
  void ClickDeal(const minigame::GameKind& kind, int32_t n);
  void UseDeal(const minigame::GameKind& kind, std::string data);
  void BlockDeals();
  void ReactDeal(std::string data);
  void CheckReward(std::string data, const minigame::GameKind& kind);
  void OpenGameRule(const minigame::GameKind& kind);
  // Stops the stored counter and starts one on the timed record.
  void RestartCounter(const minigame::GameKind& kind, std::string timed);

  eng::Routine delayedGameStart(const minigame::GameKind* kind, std::string data);
  eng::Routine AnimationGainFruitTime(const minigame::GameKind* kind, std::string timed);
  eng::Routine AnimationGameRemainTime(const minigame::GameKind* kind, float total);
  eng::Routine SetMarketCloseActivate(float time, eng::Handle<eng::Object> page);
  eng::Routine AnimationCoolTime(int32_t n, float coolTime);
  eng::Routine AnimationItemUseReward(int32_t n);
  eng::Routine AnimationCookie(bool coffee);
  eng::Routine delayedDisplayStartGame(bool coffee);
};
