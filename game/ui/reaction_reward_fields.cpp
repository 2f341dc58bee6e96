/*
 * Holds the slower half of reading a record's parts and the steps of the walk to a target object.
 * Both keep the first failure text they get. Once a walk has stopped or failed, its further steps
 * return at once, so a caller can chain them and look once at the end.
 */
#include "game/ui/reaction_reward_fields.h"

#include "engine/core/object.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/text_fields.h"
#include "game/replies/record_screens.h"

namespace replies {

std::optional<std::string_view> RewardFields::Missing(std::size_t i) {
  if (m_why.empty()) m_why = "the Data has no part " + std::to_string(i);
  return std::nullopt;
}

template <class T>
std::optional<T> RewardFields::Number(std::size_t i, std::optional<T> (*read)(std::string_view)) {
  const std::optional<std::string_view> text = Text(i);
  if (!text) return std::nullopt;
  std::optional<T> value = read(*text);
  if (!value && m_why.empty()) m_why = NotANumber("Data part " + std::to_string(i), *text).why();
  return value;
}

// The header's inline `Int` and `Int64` call this template, whose body is not in the header;
// without these two instantiations they would not link.
template std::optional<int32_t> RewardFields::Number(std::size_t, std::optional<int32_t> (*)(std::string_view));
template std::optional<int64_t> RewardFields::Number(std::size_t, std::optional<int64_t> (*)(std::string_view));

RewardTarget& RewardTarget::Path(std::string_view path) {
  if (at() == nullptr) return *this;
  eng::Object* next = m_at->try_find(path);
  if (next == nullptr) return Skip(path);
  m_at = next;
  return *this;
}

RewardTarget& RewardTarget::Child(int32_t n) {
  if (at() == nullptr) return *this;
  // The sign is tested first, since a negative `n` cast to size_t would be misleadingly large.
  if (n < 0 || static_cast<std::size_t>(n) >= m_at->child_count()) {
    m_why = "child " + std::to_string(n) + " is outside \"" + m_at->name() + "\" of " +
            std::to_string(m_at->child_count());
    return *this;
  }
  m_at = m_at->child(static_cast<std::size_t>(n));
  return *this;
}

RewardTarget& RewardTarget::Built(int32_t item) {
  if (at() == nullptr) return *this;
  auto* list = m_at->get<ScrollWrapper>();
  eng::Object* row = list != nullptr ? list->GetItem(item) : nullptr;
  if (row == nullptr) return Skip("the list row " + std::to_string(item));
  m_at = row;
  return *this;
}

RewardTarget& RewardTarget::Skip(std::string_view what) {
  // Reports the first stop alone; a failure already set stays, as `Result` looks at it first.
  if (!m_stopped && m_why.empty()) Require(m_record, false, what);
  m_stopped = true;
  return *this;
}

RecordResult RewardTarget::Result() const {
  if (!m_why.empty()) return RecordResult::Fail(m_why);
  return m_stopped || m_at == nullptr ? RecordResult::EndedEarly() : RecordResult::Next();
}

}  // namespace replies
