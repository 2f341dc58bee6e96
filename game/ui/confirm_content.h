#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player/player_slots.h"
#include "game/ui/process_button_confirm_part.h"

namespace eng {
class Object;
}

// What one confirmation dialog shows. The builder sets the defaults, the kind's content
// rule fills the rest, and the layout step reads it.
struct AskContent {
  enum class Layout : int32_t { Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };
  enum class IconStyle : int32_t { plain, itemSlot };

  // The label "Name"; the builder puts the text of "PB_TEXT_QUESTION" here first.
  std::string title{};
  // The question or explanation; a price layout (Type2) does not show it.
  std::string body{};
  // A sprite name; empty: no icon.
  std::string icon{};
  IconStyle iconStyle = IconStyle::plain;
  // The `itemTemplate` row that decorates an item slot; 0: none.
  int32_t itemId = 0;
  Layout layout = Layout::Type1;
  // A `playerinfo::goodsType` value and the amount the price layouts show.
  int32_t costGoods = 1;
  int64_t cost = 100;
  // The `binary_setup` character of the kind's don't-ask-again option; -1: none.
  int32_t noAskIndex = -1;
  // Whether the don't-ask-again toggle "Check" shows.
  bool showCheck = false;
  // Answered Yes at once, without the player (the kind's option character is '1').
  bool answerAtOnce = false;
  // The item-disassembly popup instead of the dialog (kind `ItemDissolveOnemore`).
  bool disassemblyPopup = false;
};

// One build of a dialog as its content rule sees it. A rule may rewrite `asktype` and
// `param` (the buttons carry them as they stand after the rule); `fields` is `param` split
// at ',' before the rule ran.
struct AskRuleContext {
  ProcessButton& ui;
  // The dialog being built; not yet shown.
  eng::Object& dialog;
  ProcessButtonConfirmPart::eAskType asktype;
  std::string param;
  std::vector<std::string> fields;

  // Field i, or the empty text past the last field.
  const std::string& Field(size_t i) const;
};

// `show`: the builder lays the content out and shows the dialog. `cancel`: nothing shows;
// the builder destroys the dialog (if the rule has not), turns the back key on again and
// ends. A rule that cancels may open a message box of its own first.
enum class AskRuleResult { show, cancel };

// The content rule of a kind, from the table in confirm_content.cpp; never null. Kind 0,
// values outside 0 to 154 and kinds without a rule of their own get the rule that keeps the
// defaults.
ProcessButtonConfirmPart::AskContentRule AskContentRuleOf(ProcessButtonConfirmPart::eAskType kind);

// The don't-ask-again option of a kind, as its row gives it: its `binary_setup` character,
// or -1 for a kind without one.
int32_t NoAskIndexOf(ProcessButtonConfirmPart::eAskType kind);
// Character `index` of `binary_setup` is '1'; a text too short reads '0'.
bool NoAskIsSet(int32_t index);
// Fills the option fields of the content from the kind's option: the index, the toggle
// shown (unless the row hides it, as `gogopvp`'s), answered at once when it is set.
void ApplyNoAskOption(ProcessButtonConfirmPart::eAskType kind, AskContent& content);

// A slot of the player as the confirmation road reads it: `crystal` counts bought and free
// crystal together; 0 while no game stage runs.
int64_t AskPlayerSlot(PlayerSlotKinds::ST_characterdata_int slot);

// 70 % of an amount, truncated toward zero, computed exactly (10 -> 7, 15 -> 10, 3 -> 2).
int64_t SeventyPercentOf(double amount);
// What leaving the guild costs while a scout transfer cost is pending: the stored cost
// plus half of it (rounded down); 0 while none is pending. The guild-leave dialog shows
// this amount and its answer checks it; neither changes the stored cost.
int64_t GuildLeaveCost(const ProcessButton& ui);
