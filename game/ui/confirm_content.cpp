// The content rules of the confirmation kinds: one entry per kind in `kRules`. Until a kind
// has a rule of its own it gets `PlaceholderRule`, which names the kind in the body so that
// a dialog without its texts still says what it asks.
#include "game/ui/confirm_content.h"

#include <array>
#include <string>

#include "game/ui/process_button.h"

namespace {

using Kind = ProcessButtonConfirmPart::eAskType;

// Kind 0 and values outside the list: the defaults as the builder set them.
AskRuleResult KeepDefaults(AskRuleContext& /*context*/, AskContent& /*content*/) { return AskRuleResult::show; }

AskRuleResult PlaceholderRule(AskRuleContext& context, AskContent& content) {
  content.body = std::string(ProcessButtonConfirmPart::AskTypeNameOf(context.asktype));
  ApplyNoAskOption(context.asktype, content);
  content.disassemblyPopup = context.asktype == Kind::ItemDissolveOnemore;
  return AskRuleResult::show;
}

constexpr std::array<ProcessButtonConfirmPart::AskContentRule, ProcessButtonConfirmPart::kLastAskType + 1> MakeRules() {
  std::array<ProcessButtonConfirmPart::AskContentRule, ProcessButtonConfirmPart::kLastAskType + 1> rules{};
  for (auto& rule : rules) rule = &PlaceholderRule;
  rules[0] = &KeepDefaults;
  return rules;
}

constexpr auto kRules = MakeRules();

}  // namespace

ProcessButtonConfirmPart::AskContentRule AskContentRuleOf(ProcessButtonConfirmPart::eAskType kind) {
  const auto value = static_cast<int32_t>(kind);
  if (value < 0 || value > ProcessButtonConfirmPart::kLastAskType) return &KeepDefaults;
  return kRules[static_cast<size_t>(value)];
}
