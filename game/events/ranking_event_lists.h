#pragma once

// The ranking lists of the ranking event: the score entry its records carry, and the rank
// reward popup's rows and own entry, which the coffee house's ranking records fill too.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/replies/data_record.h"
#include "game/ui/process_button_access.h"

namespace eng {
class Object;
}

namespace rankinglists {

// A score entry cut at '#': 0 name, 1 level, 2 score, 3 rank from 0, 4 the guild emblem when
// present; the fields after it stay for the kinds that read them. Views into the record.
struct ScoreEntry {
  std::vector<std::string_view> fields;
  int32_t rank = 0;
  // None for an empty score field.
  std::optional<int64_t> score;
};

// Reads a score entry of at least `need` fields. Fails (naming the field) on fewer fields, a
// rank that is no 32-bit number, or a score that is neither empty nor a decimal number (it is
// cut toward zero); a row is never drawn from such an entry.
RecordResult Read(std::string_view data, size_t need, ScoreEntry& out);

// rank + 1 and the ranking word, with no special case for a missing rank.
std::string RankText(int32_t rank);
// The score with grouped thousands; empty for an empty score.
std::string ScoreText(const ScoreEntry& entry);
// "LEVEL " while the guild tab is the ranking tab, else "VIP ".
std::string LevelPrefix(const ProcessButton& ui);
// The emblem of field 4 on `emblem`, or the emblem hidden for an entry of four fields.
void DrawEmblem(const ScoreEntry& entry, eng::Object* emblem);
// Rank, level, score and name on the parts of one row or own entry under `root` (`base`
// in front of each path); the name is shown with its mark-up escaped.
void FillLabels(eng::Object* root, std::string_view base, const ScoreEntry& entry, const std::string& prefix);

// The rank reward popup (the screen in `rankingeventrewardobj`): a row added to its list, and
// its own entry with the tab colours and the level prefix they choose.
void AddRewardPopupRow(ProcessButton& ui, eng::Object& popup, const ScoreEntry& entry);
void FillRewardPopupOwnEntry(ProcessButton& ui, eng::Object& popup, const ScoreEntry& entry);

// The play screen's point counter: "Point" and "BtnUseAll" from the event score on the solo
// tab (stored as the player's event score) or from the one stored before on another tab.
// Fails on a score that is no number; a coin threshold of zero or less (or unreadable)
// is logged and taken as one that is never reached, so nothing divides by it.
RecordResult UpdatePointCounter(ProcessButton& ui, eng::Object& play, const ScoreEntry& entry);

}  // namespace rankinglists
