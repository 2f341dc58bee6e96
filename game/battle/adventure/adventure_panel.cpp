/*
 * Works out, without touching a screen, what the adventure's panels show: a fighter's facts,
 * clothes overlays, reward rows and talk lines. The functions share no changing state and return
 * plain values for the caller to display. Rewards take two steps, from text to numbers in
 * ReadRewards and from numbers to grid rows in RewardRowsOf, and the second can be used alone. For
 * talk, the caller draws a number below TalkDraws and hands it to TalkKey with the same kind.
 */
#include "game/battle/adventure/adventure_panel.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/text_fields.h"

namespace adventure {

namespace {

using GDM = GameDataManager;
using Girl = GDM::somegirlTemplate_;
using Monster = GDM::monstertemplate_;

}  // namespace

// A monster's table row is its ID less 1000, so 1007 reads row 7. An ID of exactly 1000 still
// takes the girl path.
PanelFacts PanelOf(const teambattle::GirlObject& g) {
  PanelFacts f;
  if (g.girlID > 1000) {
    const int32_t row = g.girlID - 1000;
    f.monster = true;
    f.picture = "mopmini_0" + std::string(GDM::monstertemplate(row, Monster::monsterid));
    f.name = GameDataLookups::GetMonsterTemplateTextData(row, static_cast<int32_t>(Monster::monstername));
    f.grade = "4";
    f.stats = {"0", "0", "0"};
    return f;
  }
  f.name = Util::GetGirlName(std::to_string(g.girlID));
  if (g.girlLevel > 1) f.name += " +" + std::to_string(g.girlLevel);
  f.grade = std::string(GDM::somegirlTemplate(g.girlID, Girl::grade));
  f.stats = {std::string(GDM::somegirlTemplate(g.girlID, Girl::rich)),
             std::string(GDM::somegirlTemplate(g.girlID, Girl::manner)),
             std::string(GDM::somegirlTemplate(g.girlID, Girl::sexy))};
  return f;
}

// The outer nullopt means "change nothing", an inner one "this layer does not exist". My girl gets
// {true, false, none} at step 2 and {true, true, none} at step 3; an enemy girl has false in the
// third place. A monster shows only the third overlay at steps 2 and 3.
std::optional<Overlays> ClothesOverlays(bool mine, bool monster, std::string_view grade, int32_t nudestep) {
  if (nudestep < 1 || nudestep > 3) return std::nullopt;
  // Step 1 still passes for such a girl, so overlays left on earlier are switched off for her.
  if (!monster && grade == "7" && nudestep > 1) return std::nullopt;
  const std::optional<bool> third = mine ? std::nullopt : std::optional<bool>(false);
  if (nudestep == 1) return Overlays{false, false, third};
  if (monster) return Overlays{false, false, true};
  return Overlays{true, nudestep == 3, third};
}

// All or nothing: r is filled only after seven numbers have parsed, so a bad field never yields
// part of a reward. Parts after the seventh are ignored. "5#0#12#1#300#0#0" gives 5 pieces,
// adventureid 12 and a first reward of type 1 with value 300.
Rewards ReadRewards(std::string_view field) {
  Rewards r;
  if (field.empty()) return r;
  const std::vector<std::string_view> parts = net::SplitView(field, '#');
  std::array<int64_t, 7> n{};
  // With fewer than seven parts the loop never starts, which keeps parts[i] within its range.
  bool ok = parts.size() >= n.size();
  for (size_t i = 0; ok && i < n.size(); ++i) {
    const std::optional<int64_t> v = net::ReadInt64(parts[i]);
    ok = v.has_value();
    n[i] = v.value_or(0);
  }
  if (!ok) {
    eng::log_error("adventure rewards field does not read as seven numbers: '{}'", field);
    return r;
  }
  // A value too large for 32 bits is held at the limit; a plain cast could wrap it into a
  // different, plausible ID.
  const auto i32 = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  r.addpiece = n[0];
  r.addstone = n[1];
  r.adventureid = i32(n[2]);
  r.firstrewardtype = i32(n[3]);
  r.firstrewardvalue = n[4];
  r.addrewardtype = i32(n[5]);
  r.addrewardvalue = n[6];
  return r;
}

// Rows come out in the order they are pushed. First-clear and extra rows need a positive type as
// well as an amount, because the type selects their icon or name. With addpiece 5, firstrewardtype
// 1 and firstrewardvalue 300, the result is a piece row followed by a firstClear row.
std::vector<RewardRow> RewardRowsOf(const Rewards& r) {
  std::vector<RewardRow> rows;
  if (r.addpiece > 0) rows.push_back({RewardRowKind::piece, false, r.addpiece, 0});
  if (r.firstrewardvalue > 0 && r.firstrewardtype > 0) {
    rows.push_back({RewardRowKind::firstClear, true, r.firstrewardvalue, r.firstrewardtype});
  }
  if (r.addrewardvalue > 0 && r.addrewardtype > 0) {
    rows.push_back({RewardRowKind::extra, true, r.addrewardvalue, r.addrewardtype});
  }
  if (r.addstone > 0) rows.push_back({RewardRowKind::stone, false, r.addstone, 0});
  return rows;
}

namespace {

// The drawn number is the position in the table, so the order counts: draw 9 gives
// BF_ATTACK_TALK_10, which stands last.
constexpr std::array<std::string_view, 10> kHit{"BF_ATTACK_TALK_11", "BF_ATTACK_TALK_12", "BF_ATTACK_TALK_13",
                                                "BF_ATTACK_TALK_14", "BF_ATTACK_TALK_15", "BF_ATTACK_TALK_16",
                                                "BF_ATTACK_TALK_17", "BF_ATTACK_TALK_18", "BF_ATTACK_TALK_19",
                                                "BF_ATTACK_TALK_10"};
constexpr std::array<std::string_view, 9> kCriticalHit{"BF_ATTACK_TALK_20", "BF_ATTACK_TALK_43", "BF_ATTACK_TALK_44",
                                                       "BF_ATTACK_TALK_45", "BF_ATTACK_TALK_24", "BF_ATTACK_TALK_46",
                                                       "BF_ATTACK_TALK_47", "BF_ATTACK_TALK_48", "BF_ATTACK_TALK_49"};
constexpr std::array<std::string_view, 9> kBehitCritical{"BF_ATTACK_TALK_29", "BF_ATTACK_TALK_50", "BF_ATTACK_TALK_31",
                                                         "BF_ATTACK_TALK_32", "BF_ATTACK_TALK_51", "BF_ATTACK_TALK_52",
                                                         "BF_ATTACK_TALK_53", "BF_ATTACK_TALK_36", "BF_ATTACK_TALK_37"};
constexpr std::array<std::string_view, 5> kBehit{"BF_ATTACK_TALK_38", "BF_ATTACK_TALK_39", "BF_ATTACK_TALK_54",
                                                 "BF_ATTACK_TALK_41", "BF_ATTACK_TALK_55"};

// N comes from the table's own type, so this bound follows when a key is added.
template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& keys, int32_t draw) {
  return draw >= 0 && static_cast<size_t>(draw) < N ? keys[static_cast<size_t>(draw)] : keys[0];
}

}  // namespace

// These counts repeat the table sizes by hand and must change with them. A count too small leaves
// the last lines unused; one too large brings up the first line more often, through the fallback
// in Pick.
int32_t TalkDraws(TalkKind kind) {
  switch (kind) {
    case TalkKind::hit: return 10;
    case TalkKind::criticalHit:
    case TalkKind::behitCritical: return 9;
    case TalkKind::behit: return 5;
  }
  return 1;
}

std::string_view TalkKey(TalkKind kind, int32_t draw) {
  switch (kind) {
    case TalkKind::hit: return Pick(kHit, draw);
    case TalkKind::criticalHit: return Pick(kCriticalHit, draw);
    case TalkKind::behitCritical: return Pick(kBehitCritical, draw);
    case TalkKind::behit: return Pick(kBehit, draw);
  }
  return kHit[0];
}

}  // namespace adventure
