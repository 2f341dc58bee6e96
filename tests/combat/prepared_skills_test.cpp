// Skills prepared once per fighter give the text lists' kind totals with the same draws, and
// the battles' cache of them prepares again whenever a list or the catalog changes.
#include <string>
#include <vector>

#include "game/data/combat/fighter_skills.h"
#include "game/data/combat/skill_entries.h"
#include "tests/combat/combat_support.h"

namespace combat_test {
namespace {

// Sets the prepared skills against the sums read from text, on the same lists and the same
// scripted random numbers.
class PreparedSkillsTest : public CombatTest {
 protected:
  // The reference value: skills, item passives and illustrations are each summed from their text,
  // then added with wrapping. The skill rows with a chance draw random numbers on the way.
  int32_t TextTotal(const std::string& skills, const std::string& passive, const std::string& illustration, K kind) {
    return combat::WrapAdd(combat::WrapAdd(playerinfo::GetTotalUseSkilldatasValue(skills, kind, 0),
                                           playerinfo::GetItemPassive(passive, kind)),
                           playerinfo::getillustrationvalue(illustration, kind));
  }
};

TEST_F(PreparedSkillsTest, KindTotalsMatchTheTextSumsDrawForDraw) {
  // Critical rate has two chance rows and bleeding count a fixed and a chance row, so the cases
  // cover several draws, one draw and none. A chance holds when the draw is below it: 3999 passes
  // 4000, and 4000 does not.
  const std::string skills = Join({Skill(K::critical_rate, 200, 4000), Skill(K::attackpower, 300),
                                   Skill(K::critical_rate, 150, 6000), Skill(K::bleedingforcount, 3),
                                   Skill(K::bleedingforcount, 5, 5000), Skill(K::stun_rate, 900, 2500)});
  const std::string passive = Passive(K::critical_rate, 70) + "_" + Passive(K::bleedingforcount, 2);
  const std::string illustration =
      Join({Illustration(-1, 10, 1, 2), Illustration(Idx(K::critical_rate), 5, 5, 3)});
  // Built once for all cases; the chances are drawn anew in each DrawTotal, not here.
  const auto prepared = combat::FighterSkills::Build(skills, passive, illustration);
  struct Case {
    const char* name;
    K kind;
    // Exactly the numbers the kind should use up, in the order of its chance rows.
    std::deque<int32_t> draws;
  } cases[] = {
      {"both chances hold", K::critical_rate, {3999, 5999}},
      {"neither holds", K::critical_rate, {4000, 6000}},
      {"only the second", K::critical_rate, {9000, 0}},
      {"fixed kind, no draw", K::attackpower, {}},
      {"bleeding count keeps the larger", K::bleedingforcount, {0}},
      {"bleeding count chance fails", K::bleedingforcount, {5000}},
      {"a kind only illustrations give", K::defence, {}},
      {"one chance row", K::stun_rate, {2499}},
  };
  for (const Case& c : cases) {
    // DrawTotal is meant for kinds that Prepares accepts, so this is asked first.
    ASSERT_TRUE(combat::FighterSkills::Prepares(c.kind)) << c.name;
    random_.script = c.draws;
    random_.draws = 0;
    const int32_t text = TextTotal(skills, passive, illustration, c.kind);
    // Saved now because the counter is reset for the second run.
    const int textDraws = random_.draws;
    // The same script again, so any difference in the totals comes from the prepared form and not
    // from chance.
    random_.script = c.draws;
    random_.draws = 0;
    EXPECT_EQ(prepared.DrawTotal(c.kind), text) << c.name;
    EXPECT_EQ(random_.draws, textDraws) << c.name;
    // Also ties the count to the script, since two sides that both skipped a draw would still
    // agree with each other.
    EXPECT_EQ(textDraws, static_cast<int>(c.draws.size())) << c.name;
  }
  EXPECT_FALSE(combat::FighterSkills::Prepares(K::chainattack_addcount_private));
}

TEST_F(PreparedSkillsTest, CachePreparesAgainWhenAListOrTheCatalogChanges) {
  const std::string first = Skill(K::stun_rate, 40);
  const std::string second = Skill(K::stun_rate, 60);
  combat::FighterSkillsCache cache;
  const combat::FighterSkills* kept = &cache.Get(first, "", "");
  EXPECT_EQ(kept->DrawTotal(K::stun_rate), 40);
  // The same address shows that an unchanged list is answered from the kept entry.
  EXPECT_EQ(&cache.Get(first, "", ""), kept);
  EXPECT_EQ(cache.Get(second, "", "").DrawTotal(K::stun_rate), 60);
  // The illustration list is part of what identifies an entry: the skill text is the same as
  // before, yet the total is 40 + 1.
  EXPECT_EQ(cache.Get(first, "", Illustration(Idx(K::stun_rate), 1, 0, 1)).DrawTotal(K::stun_rate), 41);
  // A row changed in place: the same text now means another value.
  RowAt(std::stoi(first), K::stun_rate, {.value = 45});
  EXPECT_EQ(cache.Get(first, "", "").DrawTotal(K::stun_rate), 45);
  // More fighters than the cache keeps: the oldest are prepared again, still right.
  std::vector<std::string> many;
  // Every list has its own value, so an answer from the wrong entry would show. All are made
  // before the reference below is taken.
  for (int32_t i = 0; i < 20; ++i) many.push_back(Skill(K::stun_rate, i));
  const combat::FighterSkills& a = cache.Get(first, "", "");
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(cache.Get(many[static_cast<size_t>(i)], "", "").DrawTotal(K::stun_rate), i);
    // Checked after one further Get only, as the later ones may reuse the entry that a refers to.
    if (i == 0) {
      EXPECT_EQ(a.DrawTotal(K::stun_rate), 45) << "the one before the last Get stays valid";
    }
  }
  // By now 19 other lists have been asked for since each one's last turn.
  for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(cache.Get(many[static_cast<size_t>(i)], "", "").DrawTotal(K::stun_rate), i);
  EXPECT_EQ(cache.Get(first, "", "").DrawTotal(K::stun_rate), 45);
}

}  // namespace
}  // namespace combat_test
