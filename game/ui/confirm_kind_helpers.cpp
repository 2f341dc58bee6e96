// The code that confirmation kinds of several features share.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/combat/list_text.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/ui_text.h"

namespace askcontent {

// The cell of a price row for a grade: 4 `value1`, 5 `value2` ... up to `topGrade`; 0 for
// any other grade.
int64_t PriceOfGrade(Ask& a, SysId row, int64_t grade, int64_t topGrade) {
  if (grade < 4 || grade > topGrade) return 0;
  return a.Sys(row, static_cast<SysCol>(Idx(SysCol::value1) + (grade - 4)));
}

// A grade cell ("4" ...) as a number; 0 for anything else.
int64_t GradeOf(std::string_view cell) { return Exactly(cell).value_or(0); }

// The record a slot question is about. Field 0 "2": the record in field 1 (none below 1);
// "3": the record in the player's slot numbered by field 1, from `first` (nothing at all
// when the slot is empty); any other: none.
std::optional<std::string> SlotRecordKey(Ask& a, Slot first, int64_t slots) {
  if (a.Field(0) == "2") return a.FieldNumber(1) >= 1 ? a.Field(1) : std::string();
  if (a.Field(0) != "3") return std::string();
  const int64_t slot = a.FieldNumber(1);
  const int64_t index = slot >= 1 && slot <= slots ? a.Data(static_cast<Slot>(Idx(first) + slot - 1)) : 0;
  if (index < 1) return std::nullopt;
  return std::to_string(index);
}

void TypedNameBeforeBody(Ask& a) { a.Body(ui::EscapeMarkup(a.Param()) + a.content().body); }

// Piece `i` of a text split at `sep`; empty past the last.
std::string_view Piece(std::string_view text, char sep, size_t i) {
  const std::vector<std::string_view> pieces = combat_text::Split(text, sep);
  return i < pieces.size() ? pieces[i] : std::string_view();
}

// 105 and 106: the boxes of goods row field 0 that can be opened at once: no more than the
// inventory has room for, and at most 50 items.
Args BoxesToOpen(Ask& a) {
  const playerinfo* player = a.Player();
  if (player == nullptr) return {"0"};
  const int64_t slot = a.Number(GDM::goodstype, a.FieldNumber(0), GDM::goodstype_::linkintdata);
  const int64_t owned = playerinfo::DataIntSlots::Has(slot) ? player->Data_int[static_cast<size_t>(slot)] : 0;
  using V = playerinfo::vipAddSlotType;
  if (a.kind() == Kind::useItemRandomBoxAll) {
    const int64_t room = a.Data(Slot::invenitemslot) + player->GetUserVipAddSlot(V::AddSlotInvenItem) -
                         static_cast<int64_t>(player->inventory_item.size());
    return {std::to_string(std::clamp<int64_t>(std::min(owned, room), 0, 50))};
  }
  const int64_t room = a.Data(Slot::invengirlslot) + player->GetUserVipAddSlot(V::AddSlotInvenGirl) -
                       static_cast<int64_t>(player->inventory_girl.size());
  return {std::to_string(std::max<int64_t>(std::min(owned, room), 0))};
}

}  // namespace askcontent
