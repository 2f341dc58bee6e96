#include "game/ui/process_button_helpers_part.h"

#include <cmath>

#include "game/client/text_manager.h"
#include "game/ui/topbar/number_text.h"

namespace {

// Whole units, with "." and the next digit below it while the whole part is under 100.
std::string Units(int64_t amount, int64_t unit, std::string_view textKey) {
  const int64_t whole = amount / unit;
  std::string out = std::to_string(whole);
  if (whole < 100) out += "." + std::to_string(amount / (unit / 10) % 10);
  return out + TextManager::Instance().GetString(textKey);
}

}  // namespace

std::string ProcessButtonHelpersPart::GetOverNumString(int64_t num, double doublenum, std::string_view format) {
  constexpr int64_t kTrillion = 1'000'000'000'000;
  constexpr int64_t kHundredMillion = 100'000'000;
  int64_t amount = num;
  if (amount == 0 && std::isfinite(doublenum) && std::fabs(doublenum) < 9.2e18) {
    amount = static_cast<int64_t>(doublenum);
  }
  if (amount >= kTrillion) return Units(amount, kTrillion, "PB_TEXT_TRILLION");
  if (amount >= kHundredMillion) return Units(amount, kHundredMillion, "PB_TEXT_HUNDREDMILLION");
  if (doublenum == 0) return topbar::FormatNumber(num, format);
  if (format.empty()) {
    // The remainder keeps the sign, so a negative fraction always shows whole.
    const double fraction = std::fmod(doublenum, 1.0);
    return topbar::FormatNumber(doublenum, fraction > 0.1 ? "N1" : "N0");
  }
  return topbar::FormatNumber(doublenum, format);
}
