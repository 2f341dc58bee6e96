#include "game/client/text_manager.h"

namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kStartLanguage = "japanese";

// A stored "\n" (backslash, small n) is a line break.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

TextManager& TextManager::Instance() {
  static TextManager manager;
  return manager;
}

std::vector<std::vector<std::string>> TextManager::ReadCsv(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  size_t p = 0;
  while (p < text.size()) {
    // A record without fields (an empty line) ends the text.
    if (text[p] == '\n' || text[p] == '\r') break;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    bool done = false;
    while (!done) {
      if (p >= text.size()) {
        fields.push_back(std::move(field));
        break;
      }
      char c = text[p];
      if (quoted) {
        if (c == '"' && p + 1 < text.size() && text[p + 1] == '"') {
          field += '"';
          p += 2;
        } else if (c == '"') {
          quoted = false;
          ++p;
        } else {
          field += c;
          ++p;
        }
        continue;
      }
      switch (c) {
        case '"':
          quoted = true;
          ++p;
          break;
        case ',':
          fields.push_back(std::move(field));
          field.clear();
          ++p;
          break;
        case '\r':
        case '\n':
          fields.push_back(std::move(field));
          p += (c == '\r' && p + 1 < text.size() && text[p + 1] == '\n') ? 2 : 1;
          done = true;
          break;
        default:
          field += c;
          ++p;
      }
    }
    records.push_back(std::move(fields));
  }
  return records;
}

void TextManager::InitLangauge() {
  std::string language(kStartLanguage);
  if (services_.setSetting) services_.setSetting(kLanguageKey, kStartLanguage);
  if (services_.getSetting) language = services_.getSetting(kLanguageKey, kStartLanguage);

  mLanguages.clear();
  if (services_.loadBuiltInText) {
    if (auto text = services_.loadBuiltInText("Text/language")) {
      auto records = ReadCsv(*text);
      if (!records.empty()) mLanguages = records.front();
    }
  }
  SelectLanguage(language);
  SetTitleStringTable();
  bInit = true;
}

bool TextManager::SelectLanguage(std::string_view language) {
  mLanguageIndex = -1;
  for (size_t i = 0; i < mLanguages.size(); ++i) {
    if (mLanguages[i] != language) continue;
    // Only the four text columns can be read; a longer list's extra names stay unselectable.
    if (i >= static_cast<size_t>(kLanguageCount)) return false;
    mLanguageIndex = static_cast<int32_t>(i);
    mLanguage = language;
    if (services_.setSetting) services_.setSetting(kLanguageKey, language);
    return true;
  }
  return false;
}

std::string TextManager::GetLanguage(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= mLanguages.size()) return {};
  return mLanguages[static_cast<size_t>(index)];
}

void TextManager::AddEntry(std::string_view key,
                           const std::function<std::string_view(int32_t col)>& text) {
  if (key.empty() || stringTable.contains(key)) return;
  Entry entry;
  for (int32_t i = 0; i < kLanguageCount; ++i) entry[static_cast<size_t>(i)] = WithLineBreaks(text(i + 1));
  stringTable.emplace(std::string(key), std::move(entry));
}

void TextManager::SetTitleStringTable() {
  stringTable.clear();
  if (!services_.loadBuiltInText) return;
  auto text = services_.loadBuiltInText("Text/" + fileName_Title);
  if (!text) return;
  for (const auto& record : ReadCsv(*text)) {
    AddEntry(record[0], [&](int32_t col) -> std::string_view {
      if (static_cast<size_t>(col) >= record.size()) return {};
      return record[static_cast<size_t>(col)];
    });
  }
}

void TextManager::AddStringTableRows(
    int32_t rows, const std::function<std::string_view(int32_t row, int32_t col)>& cell) {
  for (int32_t row = 0; row < rows; ++row) {
    AddEntry(cell(row, 0), [&](int32_t col) { return cell(row, col); });
  }
}

std::string TextManager::GetString(std::string_view key) const {
  if (mLanguageIndex < 0) return {};
  auto it = stringTable.find(key);
  if (it == stringTable.end()) return {};
  return it->second[static_cast<size_t>(mLanguageIndex)];
}

std::optional<std::string> KeyedLabelText::Resolve(const TextManager& texts) {
  if (mTextKey.empty() || mChangedTextbyKey || !texts.IsInit()) return std::nullopt;
  std::string text = texts.GetString(mTextKey);
  if (!text.empty()) {
    mChangedTextbyKey = true;
    return text;
  }
  ++mSearchText;
  if (mSearchText >= kEmptyFramesBeforeMark) {
    mChangedTextbyKey = true;
    return std::string(kEmptyMark);
  }
  return text;
}
