#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/combat/list_text.h"
#include "game/data/combat/skill_catalog.h"

// Walking the three list formats that carry skills: skill lists ("id_level*..."),
// item passive lists ("id_0_id_0*...") and illustration lists ("id_count*...").
// An entry that is malformed (too few fields, an id that is empty, "0" or not a
// number, a level that is not a number) or points to a missing skill row is skipped.
namespace combat {

// 32-bit sums and products wrap as the server's arithmetic does, without undefined
// behaviour.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// upgradevalue + level × upgradeaddvalue.
inline int32_t SkillValueAt(const SkillRow& row, int32_t level) {
  return WrapAdd(row.upgradevalue, WrapMul(level, row.upgradeaddvalue));
}

struct SkillEntry {
  int32_t id = 0;
  int32_t level = 0;
  int32_t position = 0;  // position of the piece in the list, skipped pieces counted
  const SkillRow* row = nullptr;
  std::string_view idText;
};

// fn(const SkillEntry&) for every readable entry; `limit` pieces at most (-1: all).
template <class Fn>
void ForEachSkillEntry(std::string_view list, const SkillCatalog& catalog, int limit, Fn&& fn) {
  if (list.empty()) return;
  combat_text::ForEachPiece(list, '*', [&](std::string_view piece, int position) {
    if (limit >= 0 && position >= limit) return;
    const size_t sep = piece.find('_');
    if (sep == std::string_view::npos) return;
    const std::string_view idText = piece.substr(0, sep);
    std::string_view levelText = piece.substr(sep + 1);
    levelText = levelText.substr(0, levelText.find('_'));
    if (combat_text::IsEmptyOrZero(idText)) return;
    const auto id = combat_text::ParseInt(idText);
    const auto level = combat_text::ParseInt(levelText);
    if (!id || !level) return;
    const SkillRow* row = catalog.Skill(*id);
    if (row == nullptr) return;
    fn(SkillEntry{*id, *level, position, row, idText});
  });
}

// fn(id, const SkillRow&) for every passive skill id of an item passive list: the
// fields at positions 0, 2, 4 ... of each part with at least two fields.
template <class Fn>
void ForEachItemPassive(std::string_view list, const SkillCatalog& catalog, Fn&& fn) {
  if (list.empty()) return;
  combat_text::ForEachPiece(list, '*', [&](std::string_view part, int) {
    if (part.find('_') == std::string_view::npos) return;
    combat_text::ForEachPiece(part, '_', [&](std::string_view field, int position) {
      if (position % 2 != 0 || combat_text::IsEmptyOrZero(field)) return;
      const auto id = combat_text::ParseInt(field);
      if (!id) return;
      if (const SkillRow* row = catalog.Skill(*id)) fn(*id, *row);
    });
  });
}

// An item passive counts at level 1.
inline int32_t ItemPassiveValue(const SkillRow& row) {
  return WrapAdd(row.upgradevalue, row.upgradeaddvalue);
}

// fn(const SkillRow& skill, int32_t count) for every illustration of the list whose
// linked skill row exists.
template <class Fn>
void ForEachIllustration(std::string_view list, const SkillCatalog& catalog, Fn&& fn) {
  if (list.empty()) return;
  combat_text::ForEachPiece(list, '*', [&](std::string_view piece, int) {
    const size_t sep = piece.find('_');
    if (sep == std::string_view::npos) return;
    std::string_view countText = piece.substr(sep + 1);
    countText = countText.substr(0, countText.find('_'));
    const auto id = combat_text::ParseInt(piece.substr(0, sep));
    const auto count = combat_text::ParseInt(countText);
    if (!id || !count) return;
    const IllustrationRow* illustration = catalog.Illustration(*id);
    if (illustration == nullptr) return;
    if (const SkillRow* skill = catalog.Skill(illustration->link)) fn(*skill, *count);
  });
}

// count × upgradeaddvalue + upgradevalue.
inline int32_t IllustrationValue(const SkillRow& row, int32_t count) {
  return WrapAdd(WrapMul(count, row.upgradeaddvalue), row.upgradevalue);
}

}  // namespace combat
