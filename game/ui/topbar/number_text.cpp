#include "game/ui/topbar/number_text.h"
#include "game/data/text_fields.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace topbar {
namespace {

// The decimals of an "N<d>" format.
std::optional<int> Decimals(std::string_view format) {
  if (format.size() < 2 || (format[0] != 'N' && format[0] != 'n')) return std::nullopt;
  const std::optional<int32_t> decimals = net::ReadBareInt32(format.substr(1));
  if (!decimals || *decimals < 0 || *decimals > 15) return std::nullopt;
  return decimals;
}

std::string Grouped(std::string digits) {
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Magnitude digits of an integer without a sign; works for INT64_MIN too.
std::string Digits(int64_t value) {
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return std::to_string(magnitude);
}

// A value whose scaled digits pass the 64-bit range, in its exact decimal digits; from there
// up every double is a whole number at this scale, so no rounding question remains.
std::string LargeNumber(double value, int decimals) {
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t point = text.find('.');
  std::string out = (value < 0 ? "-" : "") + Grouped(std::string(text.substr(0, point)));
  if (point != std::string_view::npos) out += text.substr(point);
  return out;
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format) {
  const std::optional<int> decimals = Decimals(format);
  if (!decimals) return std::to_string(value);
  std::string out = (value < 0 ? "-" : "") + Grouped(Digits(value));
  if (*decimals > 0) out += "." + std::string(static_cast<std::size_t>(*decimals), '0');
  return out;
}

std::string FormatNumber(double value, std::string_view format) {
  if (!std::isfinite(value)) return "0";
  const std::optional<int> decimals = Decimals(format);
  if (!decimals) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
  }
  const double scale = std::pow(10.0, *decimals);
  const double rounded = std::round(std::fabs(value) * scale);  // half away from zero
  if (rounded >= 9.2e18) return LargeNumber(value, *decimals);
  const auto scaled = static_cast<uint64_t>(rounded);
  const auto divisor = static_cast<uint64_t>(scale);
  std::string out = value < 0 && scaled != 0 ? "-" : "";
  out += Grouped(std::to_string(scaled / divisor));
  if (*decimals > 0) {
    std::string fraction = std::to_string(scaled % divisor);
    out += "." + std::string(static_cast<std::size_t>(*decimals) - fraction.size(), '0') + fraction;
  }
  return out;
}

}  // namespace topbar
