/*
 * Holds the arithmetic and ordering rules around a duel, with no state kept between calls. Fighter
 * HP is built from HpBonus and HpExtra with saturating sums, WinValues builds on
 * getEnemyLosePoint, and SortEnemies sets the all-clear order from a caller's power function and
 * random source.
 */
#include "game/battle/dirtyfight/dirty_fight_rules.h"

#include <algorithm>
#include <map>

#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/truncation.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"

namespace dirtyfight {

int64_t HpBonus(int32_t percent, int64_t base) {
  // Stays in float up to the truncation: 50 percent of 1001 is 500.5 and gives 500. Computing in
  // double could shift results by one.
  const float v = static_cast<float>(percent) * 0.01f * static_cast<float>(base);
  return combat::TruncLong(static_cast<double>(v));
}

int64_t HpExtra(int32_t total, int64_t base) { return teambattle::SatSub(teambattle::HpWithBonus(base, total), base); }

FighterHp MyFighterHp(int64_t startHp, int64_t currentHp, int64_t baseHp, int32_t bonusPercent, int32_t extraTotal) {
  FighterHp hp;
  hp.BaseHP = startHp;
  // The extra comes from baseHp, not from the current HP, and is added to both values. With baseHp
  // 1000, currentHp 300, 50 percent and a total of 5000, MaxHP is 1000 + 500 + 500 = 2000 and
  // CurHP is 300 + 500 = 800.
  const int64_t extra = HpExtra(extraTotal, baseHp);
  hp.MaxHP = teambattle::SatAdd(teambattle::SatAdd(baseHp, HpBonus(bonusPercent, baseHp)), extra);
  hp.CurHP = teambattle::SatAdd(currentHp, extra);
  return hp;
}

FighterHp EnemyFighterHp(int64_t hp, int32_t extraTotal) {
  FighterHp out;
  out.BaseHP = hp;
  out.MaxHP = out.CurHP = teambattle::SatAdd(hp, HpExtra(extraTotal, hp));
  return out;
}

int32_t FriendshipGrade(int64_t friendship) {
  static constexpr int64_t kUpper[] = {50, 100, 200, 350, 700, 1000};
  int32_t grade = 0;
  for (int64_t upper : kUpper) {
    // Upper bounds are inclusive: 50 is grade 0, 51 is grade 1, 1000 is grade 5 and 1001 falls
    // through to 6.
    if (friendship <= upper) return grade;
    ++grade;
  }
  return grade;
}

std::string_view TypeIcon(int32_t type) {
  switch (type) {
    case 0: return "CharmingIcon";
    case 1: return "IconGanzi";
    case 2: return "IconWealthy";
    case 3: return "IconSense";
    default: return {};
  }
}

int32_t getEnemyLosePoint(std::string_view s, int32_t hyperValue2) {
  if (s == "3") return 2;
  if (s == "5") return 5;
  if (s == "7") return hyperValue2;
  return 1;
}

WinPoints WinValues(const PointInputs& in) {
  const std::string_view s = in.stabbingState;
  WinPoints out;
  out.w = in.doubleScore ? 6 : 2;
  // State "7" replaces the 2 or 6 above instead of scaling it: hyperValue1 = 10 gives 10, or 30
  // with double score.
  if (s == "7") out.w = static_cast<int64_t>(in.hyperValue1) * (in.doubleScore ? 3 : 1);
  // The loss triples only when both double flags are set, unlike w, which looks at doubleScore
  // alone.
  out.p = static_cast<int64_t>(getEnemyLosePoint(s, in.hyperValue2)) * (in.serverDoublePeriod && in.doubleScore ? 3 : 1);
  // Integer halving after the tripling: state "5" with both doubles is 15, then 7.
  if (in.penalty && s != "0" && s != "1" && s != "2") out.p /= 2;
  return out;
}

ChallengeLists ClassifyChallenges(std::string_view data) {
  ChallengeLists out;
  for (std::string_view entry : net::SplitView(data, '*')) {
    if (entry.empty()) continue;
    // An entry without '#' is a bare id and counts as used. Past this test f[1] is sure to exist.
    if (entry.find('#') == std::string_view::npos) {
      out.used.emplace_back(entry);
      continue;
    }
    const std::vector<std::string_view> f = net::SplitView(entry, '#');
    const int64_t state = net::Int64Or(f[1]);
    const int64_t extra = f.size() > 2 ? net::Int64Or(f[2]) : 0;
    // Odd positive states are plain challenges, split by the third field: "12#3#1" is complete and
    // "12#1" is used. Even states from 2 up go to usedDoubleScore, and zero or negative ones to no
    // list.
    if (state > 0 && state % 2 == 1) {
      (extra >= 1 ? out.complete : out.used).emplace_back(f[0]);
    } else if (state >= 2) {
      out.usedDoubleScore.emplace_back(f[0]);
    }
  }
  return out;
}

namespace {
constexpr int32_t kMaxRedraws = 64;
}  // namespace

std::vector<std::string> SortEnemies(const std::vector<std::string>& list, const std::function<int64_t(size_t)>& power,
                                     RandomSource& rng) {
  auto key = [](const std::string& entry) {
    const std::vector<std::string_view> f = net::SplitView(entry, '#');
    return f.size() > 2 ? std::string(f[2]) : std::string();
  };
  std::map<std::string, int64_t> powers;
  // emplace keeps the first power for a repeated key, though power(i) still runs for every entry.
  for (size_t i = 0; i < list.size(); ++i) powers.emplace(key(list[i]), power(i));

  std::vector<std::string> remaining = list;
  std::vector<std::string> result;
  const size_t n = remaining.size();
  for (size_t a = 0; a < n; ++a) {
    // n - a equals remaining.size(), so the last two passes pick from two entries and then one,
    // and the draw loop can always find enough free positions.
    const size_t picks = std::min<size_t>(n - a, 3);
    std::vector<size_t> drawn;
    auto fresh = [&](size_t pos) { return std::find(drawn.begin(), drawn.end(), pos) == drawn.end(); };
    for (int32_t redraws = 0; drawn.size() < picks;) {
      // The position indexes `remaining` directly, so the loop relies on Range staying below its
      // upper argument.
      auto pos = static_cast<size_t>(rng.Range(0, static_cast<int32_t>(remaining.size())));
      // A source stuck on one value must not hang the run: past a bound, the next free one.
      if (!fresh(pos) && ++redraws > kMaxRedraws) {
        while (!fresh(pos)) pos = (pos + 1) % remaining.size();
      }
      if (fresh(pos)) drawn.push_back(pos);
    }
    size_t best = drawn[0];
    for (size_t pos : drawn) {
      // Strict comparison lets the earliest drawn win a tie. Powers 5, 3 and 9 pick the 3.
      if (powers[key(remaining[pos])] < powers[key(remaining[best])]) best = pos;
    }
    result.push_back(std::move(remaining[best]));
    // Erasing shifts later positions, which is why `drawn` is rebuilt on each pass.
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
  }
  // Cut only after all passes, so the entries dropped are those picked last, not simply the tail
  // of the input.
  if (result.size() > kMaxSortedEnemies) result.resize(kMaxSortedEnemies);
  return result;
}

}  // namespace dirtyfight
