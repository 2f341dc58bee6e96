/*
 * Implements the longer helpers of `Util`: colours chosen by code or flag, goods table look-ups,
 * number and placeholder formatting, the forbidden-word search, particle and tween playback, and
 * even interpolation. The goods getters go through GoodsRow, where row 0 stands for "no such
 * goods" and turns into an empty text. ToPrice and FormatText share Grouped for the thousands
 * separators. No state is kept here between calls: results come from the arguments, the loaded
 * tables and the text manager.
 */
#include "game/client/util_helpers.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "game/client/text_manager.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using Color = UtilHelpers::Color;
using utilcolor::Rgb;

namespace {

// Digits grouped by three with ',', the separator of all four languages.
std::string Grouped(std::string digits) {
  // Takes bare digits: a sign would be counted as one and shift the groups, so callers put it in
  // front afterwards.
  std::string out;
  // Length of the short first group, 0 when the digits divide evenly. "1234567" has lead 1, so
  // commas go in before indexes 1 and 4: "1,234,567".
  const size_t lead = digits.size() % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    // i + 3 - lead stays positive, so the lead group of two digits is not split.
    if (i != 0 && (i + 3 - lead) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// A number with `decimals` places, rounded half away from zero, thousands grouped.
std::string FormatNumber(double value, int decimals) {
  // Works on a scaled whole number and cuts the fraction off as text. 1234.56 with one place
  // becomes 12346, then "1234" and ".6", giving "1,234.6".
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(std::fabs(value) * scale);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", rounded);
  std::string digits = buf;
  std::string fraction;
  // Zeros are put in front until at least one digit is left for the whole part: 0.5 with one place
  // is "5", padded to "05", and comes out as "0.5".
  if (decimals > 0) {
    while (digits.size() <= static_cast<size_t>(decimals)) digits.insert(digits.begin(), '0');
    fraction = "." + digits.substr(digits.size() - static_cast<size_t>(decimals));
    digits.resize(digits.size() - static_cast<size_t>(decimals));
  }
  // Tested on the rounded value, so -0.04 with one place gives "0.0" and not "-0.0".
  const bool negative = value < 0 && rounded != 0;
  return (negative ? "-" : "") + Grouped(digits) + fraction;
}

// The goods row of a kind: rows from 1 up to the first with an empty goods id.
template <class Match>
int32_t GoodsRow(Match&& match) {
  // Row 0 is not searched, which frees 0 to mean "not found" for the callers.
  for (int32_t row = 1; row < GDM::goodstype.Rows(); ++row) {
    std::string_view id = GDM::goodstype(row, Goods::goodsid);
    if (id.empty()) return 0;
    // With duplicate ids the lowest row wins.
    if (match(id)) return row;
  }
  return 0;
}

// Compares as numbers; an id in the table that does not parse as an integer matches no type.
int32_t GoodsRow(int32_t type) {
  return GoodsRow([&](std::string_view id) { return combat_text::ParseInt(id) == type; });
}

// Compares as text, character for character, so ids that are not numbers can be found too.
int32_t GoodsRow(std::string_view type) {
  return GoodsRow([&](std::string_view id) { return id == type; });
}

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(key); }

}  // namespace

Color UtilHelpers::GetPVPCriticalBackColor(bool flag) {
  return flag ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
}
Color UtilHelpers::GetRankingeventtabbutton(bool falg) {
  return falg ? Rgb(255, 245, 59) : Rgb(178, 91, 71);
}
Color UtilHelpers::getguildjoincolor(bool falg) {
  return falg ? Rgb(96, 209, 183) : Rgb(221, 61, 47);
}
Color UtilHelpers::GetMainLobbyMissionOn(bool flag) {
  return flag ? Rgb(254, 255, 90) : Rgb(254, 30, 30);
}

Color UtilHelpers::GetitemLevelcolorbyBigtype(int32_t bigtype) {
  switch (bigtype) {
    case 6:
      return Rgb(255, 251, 0);
    case 7:
      return Rgb(255, 73, 228);
    default:
      return Rgb(255, 255, 255);
  }
}

// Grades outside 4 to 8 get the near-black default.
Color UtilHelpers::Getitemcolorbygrade(int32_t grade) {
  switch (grade) {
    case 4:
      return Rgb(105, 198, 35);
    case 5:
      return Rgb(52, 146, 217);
    case 6:
      return Rgb(200, 71, 0);
    case 7:
      return Rgb(255, 0, 255);
    case 8:
      return Rgb(255, 15, 0);
    default:
      return Rgb(1, 1, 1);
  }
}

// Has its own palette for 4 to 7; 8 takes the default here, unlike in Getitemcolorbygrade.
Color UtilHelpers::GetGirlbackcolorbygrade(int32_t grade) {
  switch (grade) {
    case 4:
      return Rgb(88, 197, 55);
    case 5:
      return Rgb(98, 91, 195);
    case 6:
      return Rgb(215, 53, 48);
    case 7:
      return Rgb(255, 42, 249);
    default:
      return Rgb(1, 1, 1);
  }
}

// Ids 3 to 6 share one colour. The three colours equal those of item grades 4, 5 and 6.
Color UtilHelpers::GetGuildMissionColor(int32_t checkid) {
  if (checkid == 1) return Rgb(105, 198, 35);
  if (checkid == 2) return Rgb(52, 146, 217);
  if (checkid >= 3 && checkid <= 6) return Rgb(200, 71, 0);
  return Rgb(1, 1, 1);
}

Color UtilHelpers::GetLegendDungeonEventStoreCheckBoxColor(
    BattleColumns::LegendlDungeonType DungeonType) {
  using L = BattleColumns::LegendlDungeonType;
  switch (DungeonType) {
    case L::Dark:
      return Rgb(248, 14, 1);
    case L::Celestial:
      // Written as raw channels because the blue value is not a whole step of 1/255, which Rgb
      // could not express.
      return {1 / 255.0f, 165 / 255.0f, 0.004032f, 1.0f};
    case L::GirlClassEX:
      return Rgb(214, 47, 181);
    default:
      return Rgb(248, 189, 1);
  }
}

Color UtilHelpers::SetupSilhouette(const playerinfo& player, bool isForBattle) {
  const std::string& flags = player.Data_string[playerinfo::ST_characterdata_string::binary_setup];
  // The flag is tested before the battle tint, so silhouette mode wins in a battle too. The size
  // check makes a setting text shorter than three characters count as off.
  if (flags.size() > 2 && flags[2] == '1') return Rgb(16, 16, 16);
  if (isForBattle) return {1.0f, 0.2783019f, 0.2783019f, 1.0f};
  return Rgb(255, 255, 255);
}

std::string UtilHelpers::GetGoodsIcon(int32_t type) {
  const int32_t row = GoodsRow(type);
  // The icon is the raw table cell; names, by contrast, go through the text look-up.
  return row == 0 ? std::string() : std::string(GDM::goodstype(row, Goods::icon));
}

std::string UtilHelpers::GetGoodsIcon(std::string_view type) {
  const int32_t row = GoodsRow(type);
  return row == 0 ? std::string() : std::string(GDM::goodstype(row, Goods::icon));
}

std::string UtilHelpers::GetGoodsName(int32_t type) {
  const int32_t row = GoodsRow(type);
  return row == 0 ? std::string() : GDM::GetGoodsTypeTextData(row, Idx(Goods::name));
}

std::string UtilHelpers::GetGoodsName(std::string_view type) {
  const int32_t row = GoodsRow(type);
  return row == 0 ? std::string() : GDM::GetGoodsTypeTextData(row, Idx(Goods::name));
}

// `retType` is a column index of the goods table, of the same kind as Idx(Goods::name); with that
// index the result equals GetGoodsName.
std::string UtilHelpers::GetGoodsData(int32_t type, int32_t retType) {
  const int32_t row = GoodsRow(type);
  return row == 0 ? std::string() : GDM::GetGoodsTypeTextData(row, retType);
}

std::string UtilHelpers::GetGoodsData(std::string_view type, int32_t retType) {
  const int32_t row = GoodsRow(type);
  return row == 0 ? std::string() : GDM::GetGoodsTypeTextData(row, retType);
}

// Returns the row number, not the goods id. Unlike GoodsRow, this scan goes on past rows with an
// empty goods id.
std::string UtilHelpers::GetGoodsID(int32_t iData) {
  // The comparison is on text, so the cell must be written as to_string writes it: 7 finds "7" but
  // not "07".
  const std::string want = std::to_string(iData);
  for (int32_t row = 1; row < GDM::goodstype.Rows(); ++row) {
    std::string_view link = GDM::goodstype(row, Goods::linkintdata);
    if (!link.empty() && link == want) return std::to_string(row);
  }
  return {};
}

std::string UtilHelpers::GetGirlName(std::string_view girlIndex) {
  auto id = combat_text::ParseInt(girlIndex);
  if (!id) return {};
  // The table cell holds a text key, not the name itself, so it still has to be translated.
  return Translate(GDM::somegirlTemplate(*id, GDM::somegirlTemplate_::name_key));
}

// Stays in integers throughout, so all 64-bit values keep their exact digits; a double, as in
// FormatNumber, would round above 2^53.
std::string UtilHelpers::ToPrice(int64_t value) {
  // The magnitude as unsigned, so the lowest 64-bit number has one too.
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return (value < 0 ? "-" : "") + Grouped(std::to_string(magnitude));
}

std::string UtilHelpers::ToPrice(std::string_view value) {
  auto number = combat_text::ParseLong(value);
  // Text that does not parse gives an empty result, which keeps it distinct from a real "0".
  return number ? ToPrice(*number) : std::string();
}

// Codes other than 1, 2, 5 and 6, the empty text included, read as non-member.
std::string UtilHelpers::getguildgradestring(std::string_view grade) {
  if (grade == "1") return Translate("UTIL_TEXT_GUILD_MASTER");
  if (grade == "2") return Translate("UTIL_TEXT_GUILD_SUBMASTER");
  if (grade == "5") return Translate("UTIL_TEXT_GUILD_MEMBER");
  if (grade == "6") return Translate("UTIL_TEXT_GUILD_JOINMEMBER");
  return Translate("UTIL_TEXT_GUILD_NONMEMBER");
}

std::string UtilHelpers::getguildjoinrule(std::string_view type) {
  if (type == "1") return Translate("UTIL_TEXT_GUILD_FREEJOIN");
  if (type == "2") return Translate("UTIL_TEXT_GUILD_APPROVALJOIN");
  if (type == "3") return Translate("UTIL_TEXT_GUILD_NOTJOIN");
  return Translate("UTIL_TEXT_GUILD_ERROR");
}

// Returns fixed, untranslated names; types without a case of their own share "Currency".
std::string UtilHelpers::GetStringByType(int32_t type) {
  switch (type) {
    case 2:
      return "Paper";
    case 3:
      return "Dia";
    case 4:
      return "StonePeace";
    case 20:
      return "giftbox";
    default:
      return "Currency";
  }
}

std::string UtilHelpers::FormatText(std::string_view format, std::span<const std::string> args) {
  std::string out;
  size_t i = 0;
  // Everything before `i` has been dealt with. Each branch must move `i` past what it consumed, or
  // the loop would not end.
  while (i < format.size()) {
    const char c = format[i];
    // Doubled braces have to be tested before placeholders: "{{0}}" gives the literal "{0}" and
    // never touches the arguments.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    // A single '}' outside a placeholder also lands here and is copied as ordinary text.
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) break;  // a stray '{': the rest stays as it stands
    std::string_view inside = format.substr(i + 1, close - i - 1);
    std::string_view pattern;
    // Splits at the first colon: "1:N0" gives the index text "1" and the pattern "N0". Without a
    // colon the pattern stays empty.
    if (auto colon = inside.find(':'); colon != std::string_view::npos) {
      pattern = inside.substr(colon + 1);
      inside = inside.substr(0, colon);
    }
    auto index = combat_text::ParseInt(inside);
    // The negative test must come before the cast, which would turn -1 into a huge index. With two
    // arguments, "{2}" is copied through with its braces.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= args.size()) {
      out.append(format.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    const std::string& arg = args[static_cast<size_t>(*index)];
    // A pattern applies only when the argument parses as a number. "1234.5" becomes "1,235" with
    // N0 and "1,234.5" with N1; with other patterns, or as plain words, the argument goes in
    // unchanged.
    auto number = combat_text::ParseDouble(arg);
    if (number && (pattern == "N0" || pattern == "#,##0")) {
      out += FormatNumber(*number, 0);
    } else if (number && pattern == "N1") {
      out += FormatNumber(*number, 1);
    } else {
      out += arg;
    }
    i = close + 1;
  }
  // Adds the rest from a stray '{' after the break; after a full pass it adds nothing. substr
  // throws for a position past the end, hence the min.
  out.append(format.substr(std::min(i, format.size())));
  return out;
}

bool UtilHelpers::CheckForbidenWord(std::string_view targetStr) {
  std::string ignored;
  return CheckForbidenWordWithString(targetStr, ignored);
}

bool UtilHelpers::CheckForbidenWordWithString(std::string_view targetStr, std::string& banword) {
  // Cleared first, so a false result leaves no word from an earlier call. `targetStr` must
  // therefore not be a view into `banword`.
  banword.clear();
  for (const std::string& word : GDM::ForbidenWordList) {
    // An empty entry would ban every text.
    if (word.empty()) continue;
    // A whole UTF-8 word can only match at character boundaries, so a byte search is
    // a character search for Japanese and mixed text alike.
    if (targetStr.find(word) != std::string_view::npos) {
      banword = word;
      return true;
    }
  }
  return false;
}

namespace {

// Collected afresh on each call; the pointers belong to the object tree and are not to be kept
// beyond the immediate use.
std::vector<eng::ui::ParticlePlayer*> Particles(eng::Object& obj) {
  std::vector<eng::ui::ParticlePlayer*> all;
  obj.get_all_in_children(all);
  return all;
}

}  // namespace

void UtilHelpers::PlayParticle(eng::Object& obj) {
  for (auto* p : Particles(obj)) p->play();
}

void UtilHelpers::PlayParticleOneShot(eng::Object& obj) {
  for (auto* p : Particles(obj)) {
    // Looping has to be off before play starts. It is not switched back on here afterwards.
    p->set_looping(false);
    p->play();
  }
}

void UtilHelpers::StopParticle(eng::Object& obj) {
  for (auto* p : Particles(obj)) p->stop();
}

// Plays all tweens of the group, where GetTweenerByGroup returns just the first. Both skip null
// entries.
void UtilHelpers::PlayTweenerByGroup(std::span<eng::ui::Tween* const> tweeners, int group) {
  for (auto* t : tweeners) {
    if (t != nullptr && t->group() == group) t->play_forward();
  }
}

eng::ui::Tween* UtilHelpers::GetTweenerByGroup(std::span<eng::ui::Tween* const> tweeners,
                                               int group) {
  for (auto* t : tweeners) {
    if (t != nullptr && t->group() == group) return t;
  }
  return nullptr;
}

namespace {

template <class T>
T Uniform(T start, T end, T t, T total) {
  // Testing the end first also covers a total of 0: the division below is reached only when 0 < t
  // < total, so it never divides by zero. From 10 to 20 at 1 of 4 gives 10 * 1 / 4 + 10 = 12.5.
  if (t >= total) return end;
  if (t <= 0) return start;
  return (end - start) * t / total + start;
}

}  // namespace

float UtilHelpers::GetUniformVelocityFloat(float fStartPos, float fEndPos, float nCurrentTime,
                                           float nMaxTime) {
  return Uniform(fStartPos, fEndPos, nCurrentTime, nMaxTime);
}

// Computes in double and narrows only the result to float.
float UtilHelpers::GetUniformVelocityDouble(double fStartPos, double fEndPos, double nCurrentTime,
                                            double nMaxTime) {
  return static_cast<float>(Uniform(fStartPos, fEndPos, nCurrentTime, nMaxTime));
}

int32_t UtilHelpers::GetUniformVelocity(int32_t fStartPos, int32_t fEndPos, float nCurrentTime,
                                        float nMaxTime) {
  // The cast drops the fraction toward zero, so 12.5 becomes 12. The positions pass through float,
  // which holds whole numbers exactly up to 2^24.
  return static_cast<int32_t>(Uniform<float>(static_cast<float>(fStartPos),
                                             static_cast<float>(fEndPos), nCurrentTime, nMaxTime));
}

double UtilHelpers::GetUniformVelocity(double fStartPos, double fEndPos, double nCurrentTime,
                                       double nMaxTime) {
  return Uniform(fStartPos, fEndPos, nCurrentTime, nMaxTime);
}
