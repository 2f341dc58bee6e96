/*
 * Registers the click handlers of the mini games and of the coffee house ranking under text names
 * in the controller's handler table. Screens refer to a handler by that text, as
 * OpenMarketMainPage does with "OnClickMarketGameStart", so the spelling must match on both sides.
 */
#include "engine/ui/handlers.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/ui/process_button_access.h"

// One call fills in the entries of two parts. A method can be renamed in code as long as its
// string stays the same; changing the string alone would leave clicks bound to the old name
// without their handler.
void ProcessButtonMiniGamePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonMiniGamePart::OnClickMarketGameStart>("OnClickMarketGameStart");
  t.add<&ProcessButtonMiniGamePart::OnClickMarketRule>("OnClickMarketRule");
  t.add<&ProcessButtonMiniGamePart::OnClickMarketItem>("OnClickMarketItem");
  t.add<&ProcessButtonMiniGamePart::OnClickCoffeeHouseGameStart>("OnClickCoffeeHouseGameStart");
  t.add<&ProcessButtonMiniGamePart::OnClickCoffeehouseRule>("OnClickCoffeehouseRule");
  t.add<&ProcessButtonMiniGamePart::OnClickCoffeeHouseItem>("OnClickCoffeeHouseItem");
  t.add<&ProcessButtonCoffeeHouseRankingPart::OpenCoffeeHouseRankingPage>("OpenCoffeeHouseRankingPage");
  t.add<&ProcessButtonCoffeeHouseRankingPart::CloseCoffeeHouseRankingPage>("CloseCoffeeHouseRankingPage");
  t.add<&ProcessButtonCoffeeHouseRankingPart::OpenCoffeeHouseRankingReward>("OpenCoffeeHouseRankingReward");
  t.add<&ProcessButtonCoffeeHouseRankingPart::CloseCoffeeHouseRankingReward>("CloseCoffeeHouseRankingReward");
  t.add<&ProcessButtonCoffeeHouseRankingPart::getCoffeeHouseRankingReward>("getCoffeeHouseRankingReward");
}
