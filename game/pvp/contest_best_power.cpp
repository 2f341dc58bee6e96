// The card a player enters the contest with: his strongest card of the contest girl.
#include <cstdint>
#include <string>

#include "game/data/combat/list_text.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/combat/stat_formula.h"
#include "game/data/combat/stat_formula_detail.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/content_kinds.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_contest_power_part.h"

// Goes through the whole inventory, works out the three final stats of each card of this girl and
// keeps the card with the largest sum. The result is that sum; `girlindex` receives the card's
// inventory key. With no player, or no card above 0, the result and every output are 0.
int64_t ProcessButtonContestPowerPart::GetGirlBestPower(int32_t girlID, int32_t& girlindex, int64_t& rich, int64_t& manner,
                                               int64_t& sexy) {
  using F = playerinfo::ST_Inventory_memory;
  using G = GameDataManager::somegirlTemplate_;
  using Stat = PlayerContentKinds::girlStatType;
  using combat_text::IntOr;
  girlindex = 0;
  rich = manner = sexy = 0;
  int64_t best = 0;
  playerinfo* p = Player();
  if (p == nullptr) return best;
  const std::string_view group = GameDataManager::somegirlTemplate(girlID, G::group);
  const std::string_view grade = GameDataManager::somegirlTemplate(girlID, G::grade);
  const int32_t type = IntOr(GameDataManager::somegirlTemplate(girlID, G::type), 0);
  const auto base = [&](G column) { return net::Int64Or(GameDataManager::somegirlTemplate(girlID, column)); };
  for (const auto& [unique, card] : p->inventory_memory) {
    const int32_t id = IntOr(card[F::id], 0);
    // An unreadable id becomes 0 and is dropped here, even if the caller asks for girl 0.
    if (id < 1 || id != girlID) continue;
    // Read afresh for each card because AddMythStatup changes these three in place; sharing them
    // would carry one card's bonus into the next.
    int64_t baseRich = base(G::rich), baseManner = base(G::manner), baseSexy = base(G::sexy);
    const int64_t myth = IntOr(card[F::mythStatup], 0);
    combat::AddMythStatup(type, myth, baseRich, baseManner, baseSexy);
    const std::string skills = p->AddonAccessorySkillDatas(unique, card[F::skilldatas], false);
    const int32_t statUp = p->GetAddStatUp(group, grade, girlID, unique, false);
    const int32_t effect =
        combat::WrapAdd(p->girlSkillEffectUp.GetAddSkillEffectGirl(girlID), p->girlSkillEffectUp.GetAddSkillEffectGroup(girlID));
    // Keep this ahead of getPicnicSkillEffect, which is asked for the girl's share right after it.
    p->initPicnicSkillEffect(true, 0);
    const int32_t picnic = p->getPicnicSkillEffect(std::to_string(girlID), group, nullptr);
    const std::string illustration = p->Getillustration(girlID, "");
    PlayerinfoCombat::ItemSetCounts sets;
    p->getItemSetDictionary(sets);
    const int32_t setBonus = PlayerinfoCombat::getItemSetStatRate(group, sets);
    double richRate = 0, mannerRate = 0, sexyRate = 0;
    PlayerinfoCombat::GetSkillStatUpRate(skills, richRate, mannerRate, sexyRate);
    const int32_t level = IntOr(card[F::level], 0);
    const int32_t friendship = IntOr(card[F::skillfriendship], 0);
    const std::string_view fooddatas = card[F::fooddatas];
    // The three stats share everything captured here; only base value, food stat and skill rate
    // vary. A rate of 0.25 is passed on as 25.
    const auto stat = [&](int64_t value, Stat food, double rate) {
      return UtilStatFormula::GetmultiplebyLevel_base(
          value, level, IntOr(grade, 0), friendship, skills, statUp,
          PlayerinfoCombat::getAddedStatByFoodItem(fooddatas, food), picnic, effect, illustration, setBonus,
          combat::TruncInt(rate * 100));
    };
    const double r = stat(baseRich, Stat::Rich, richRate);
    // The manner stat goes by "sense" in the food and equipment data, so Stat::Sense here and
    // `sense` below belong to it.
    const double m = stat(baseManner, Stat::Sense, mannerRate);
    const double s = stat(baseSexy, Stat::Sexy, sexyRate);
    double ganji = 0, abil = 0, sense = 0;
    std::string passive;
    p->GetEquipItemStat(group, ganji, abil, sense, passive, false);
    // Equipment bonuses are percentages, and their names pair up as abil with rich, sense with
    // manner, ganji with sexy. A stat of 250 with a bonus of 20 gives 250 * 120 / 100 = 300. Each
    // stat is cut before the sum, so three times 10.6 makes 30, not 31.
    const int64_t finalRich = combat::TruncLong(r * (abil + 100) / 100);
    const int64_t finalManner = combat::TruncLong(m * (sense + 100) / 100);
    const int64_t finalSexy = combat::TruncLong(s * (ganji + 100) / 100);
    const int64_t total = combat::WrapAdd64(combat::WrapAdd64(finalRich, finalManner), finalSexy);
    // Strictly greater: equal totals keep the card met first, and a total of 0 never wins.
    if (total > best) {
      // All outputs change together, so the three stats and the key come from one and the same
      // card.
      best = total;
      girlindex = unique;
      rich = finalRich;
      manner = finalManner;
      sexy = finalSexy;
    }
  }
  return best;
}
