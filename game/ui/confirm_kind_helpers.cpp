// The code that confirmation kinds of several features share.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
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

int64_t SystemNumber(SysId row, SysCol cell) {
  return combat_text::ParseLong(GDM::systemdataTemplate(row, cell)).value_or(0);
}

eng::Object* PropertyRoot(const ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
}

void BuySlotsCheck(AskCall& a, int64_t steps, SysId priceRow) {
  const int64_t price = SystemNumber(priceRow, SysCol::value1) * steps;
  if (AskPlayerSlot(Slot::crystal) < price) return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHDIA");
  a.Open(a.kind(), std::to_string(price));
}

void ParticleOfObj(const AskCall& a) {
  if (eng::Object* target = a.Obj().get()) Util::PlayParticle(*target);
}

namespace {

// One code point of UTF-8 text at `pos`, moving `pos` past it; nothing for a malformed
// sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || pos + length > text.size()) return std::nullopt;
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next >> 6) != 0x2) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += length;
  return cp;
}

// The characters a player name may hold: Latin letters, digits, "[]-_+", Hangul syllables
// and jamo, kana and the common kanji.
bool AllowedInName(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == '[' || c == ']' || c == '-' || c == '_' || c == '+') return true;
  return (c >= 0xAC00 && c <= 0xD7A3)     // Hangul syllables
         || (c >= 0x3131 && c <= 0x3163)  // Hangul compatibility jamo, consonants and vowels
         || (c >= 0x3041 && c <= 0x3096)  // hiragana
         || (c >= 0x30A1 && c <= 0x30FA)  // katakana
         || c == 0x30FC                   // the katakana long-vowel mark
         || (c >= 0x4E00 && c <= 0x9FFF);  // CJK unified ideographs
}

// The typed name as it is checked and sent: trimmed, without blanks and without the
// characters that separate request fields.
std::string CleanName(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    switch (c) {
      case ' ': case '\t': case '\r': case '\n': case '\v': case '\f':
      case ',': case '#': case '&': case '|': case '$': case '@': case '*':
        continue;
      default:
        out += c;
    }
  }
  return out;
}

enum class NameFault { none, length, characters, forbidden };

// Lengths count code points: what the player sees as characters, whatever the script. A
// malformed byte counts as one character and is not allowed.
NameFault CheckName(std::string_view name) {
  size_t count = 0;
  bool allowed = true;
  for (size_t pos = 0; pos < name.size(); ++count) {
    const std::optional<char32_t> c = NextCodePoint(name, pos);
    if (!c) ++pos;
    allowed = allowed && c && AllowedInName(*c);
  }
  if (count < 2 || count > 8) return NameFault::length;
  if (!allowed) return NameFault::characters;
  if (Util::CheckForbidenWord(name)) return NameFault::forbidden;
  return NameFault::none;
}

}  // namespace

void NameCheck(AskCall& a) {
  std::string typed;
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(a.ui()).changenicknameobj.get();
  auto* input = popup != nullptr ? popup->find<eng::ui::InputField>("Input") : nullptr;
  if (input != nullptr) {
    typed = input->value();
  } else {
    eng::log_warning("askpopupcheck {}: no name input is open", ProcessButtonConfirmPart::AskTypeNameOf(a.kind()));
  }
  const std::string name = CleanName(typed);
  switch (CheckName(name)) {
    case NameFault::length:
      return a.Refuse("PB_TEXT_NICKNAME", "PB_TEXT_NICKNAMECONDITION");
    case NameFault::characters:
      return a.Refuse("PB_TEXT_NICKNAME", "PB_TEXT_NICKNAMECONDITION1");
    case NameFault::forbidden:
      return a.Refuse("PB_TEXT_NICKNAME", "PB_TEXT_UNFITWORD");
    case NameFault::none:
      return a.Open(a.kind(), name);
  }
}

void SendNameAndClose(AskCall& a, Totalpacket_type type) {
  PartOf<ProcessButtonRequestPart>(a.ui()).sendtotalpacket(type, a.Param(), "", false);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(a.ui()).changenicknameobj.get()) popup->destroy();
}

}  // namespace askcontent
