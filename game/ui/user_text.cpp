/*
 * Cleans typed text in passes over code points instead of bytes, so that a multi-byte character is
 * kept or dropped whole. The bytes are decoded, separators are filtered out, decoration runs are
 * cut, and what remains is encoded again without emoji and replacement characters. Each pass reads
 * the result of the one before, so their order decides what is found. The checked variant adds the
 * forbidden word test on the cleaned text.
 */
#include "game/ui/user_text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/client/util.h"

namespace ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Malformed bytes become U+FFFD, which the emoji step removes with the rest.
std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if (lead >= 0xc2 && lead < 0xe0) {
      length = 2, cp = lead & 0x1f, least = 0x80;
    } else if (lead >= 0xe0 && lead < 0xf0) {
      length = 3, cp = lead & 0x0f, least = 0x800;
    } else if (lead >= 0xf0 && lead < 0xf5) {
      length = 4, cp = lead & 0x07, least = 0x10000;
    }
    // The length is tested before any continuation byte is read, so a sequence cut off at the end
    // of the text is never read past it. A length of 0 marks a byte that cannot lead a sequence.
    bool ok = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) {
        ok = false;
      } else {
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (next & 0x3f);
      }
    }
    // `least` rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates and values
    // past the Unicode range are no characters either.
    if (ok && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out.push_back(cp);
      i += length;
    } else {
      out.push_back(kReplacement);
      // Only one byte is skipped, so a valid character right after a broken lead byte is still
      // decoded.
      ++i;
    }
  }
  return out;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

bool IsSeparator(char32_t cp, UserTextKind kind) {
  // Must come before the cast to char, which would keep only the low byte: U+012C would turn into
  // 0x2C, a comma, and be removed.
  if (cp >= 0x80) return false;
  constexpr std::string_view kBase = ",#&|$@*";
  constexpr std::string_view kExtended = "_/:'~%";
  const char c = static_cast<char>(cp);
  if (kBase.find(c) != std::string_view::npos) return true;
  return kind == UserTextKind::extended && kExtended.find(c) != std::string_view::npos;
}

bool IsWhiteSpace(char32_t cp) {
  switch (cp) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

// The characters that cannot open a decoration run.
bool IsPlain(char32_t cp) {
  if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9')) return true;
  if (cp >= 0xAC00 && cp <= 0xD7A3) return true;
  if (cp >= 0x3131 && cp <= 0x3163) return true;
  return IsWhiteSpace(cp) || cp == '!' || cp == '?' || cp == '[';
}

// The length of the decoration run starting at `i`, or 0.
std::size_t RunAt(const std::vector<char32_t>& cps, std::size_t i, bool withSemicolon) {
  const std::size_t n = cps.size();
  // From here `k` walks the run one required character at a time, and any mismatch returns 0. With
  // the semicolon, "★;-__=x]" matches up to k = 7 and gives a length of 8.
  if (i >= n || IsPlain(cps[i])) return 0;
  std::size_t k = i + 1;
  if (withSemicolon) {
    if (k >= n || cps[k] != ';') return 0;
    ++k;
  }
  if (k >= n || cps[k] != '-') return 0;
  ++k;
  const std::size_t underscores = k;
  while (k < n && cps[k] == '_') ++k;
  if (k == underscores) return 0;
  if (k >= n || cps[k] != '=') return 0;
  ++k;
  if (k >= n || cps[k] == '\n') return 0;
  ++k;
  if (k >= n || cps[k] != ']') return 0;
  return k + 1 - i;
}

}  // namespace

std::string CleanUserText(std::string_view text, UserTextKind kind) {
  const std::vector<char32_t> decoded = Decode(text);

  std::vector<char32_t> kept;
  kept.reserve(decoded.size());
  for (const char32_t cp : decoded) {
    // Separators go first, so one placed inside a decoration run cannot hide it: "★;-@_=x]" is a
    // full run once '@' is gone.
    if (IsSeparator(cp, kind)) continue;
    kept.push_back(kind == UserTextKind::notice && cp == '\r' ? U'\n' : cp);
  }

  const bool withSemicolon = kind != UserTextKind::notice;
  std::vector<char32_t> unrun;
  unrun.reserve(kept.size());
  for (std::size_t i = 0; i < kept.size();) {
    // Emoji and U+FFFD are still present here, since either may be the character that opens a run;
    // removed earlier, they would leave the rest of the run behind.
    if (const std::size_t run = RunAt(kept, i, withSemicolon); run != 0) {
      i += run;
    } else {
      unrun.push_back(kept[i++]);
    }
  }

  std::string out;
  // The input size is enough: characters are only dropped or swapped for one of equal length, and
  // overlong forms were refused.
  out.reserve(text.size());
  for (const char32_t cp : unrun) {
    if ((cp >= 0x1F000 && cp <= 0x1F7FF) || cp == kReplacement) continue;
    Encode(cp, out);
  }
  return out;
}

bool CleanAndCheckUserText(std::string_view text, UserTextKind kind, std::string& cleaned) {
  // `cleaned` is filled even when the check fails. The result is built before it is assigned, so
  // `text` may be a view of `cleaned` itself.
  cleaned = CleanUserText(text, kind);
  return !Util::CheckForbidenWord(cleaned);
}

}  // namespace ui
