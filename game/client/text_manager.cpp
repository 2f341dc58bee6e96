/*
 * Reads built-in CSV texts and game-data grids into two key tables and answers lookups with the
 * column of the current language. InitLangauge loads the language list, selects a language and
 * fills the title table; SetStringTable later takes in the grid rows, whose texts live in a block
 * store that the table's views point into. GetString asks the title table first and the grid table
 * second. A keyed label repeats its lookup frame by frame until a text comes or its tries run out.
 */
#include "game/client/text_manager.h"

#include <algorithm>

#include "engine/services/settings_store.h"
#include "engine/ui/widgets.h"
#include "game/data/game_grid.h"

namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kStartLanguage = "japanese";

// A stored "\n" (backslash, small n) is a line break.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The four characters a\nb become three, with a real line break in the middle. A backslash at
    // the very end has no follower and is copied as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

TextManager::BuiltInTextSource& BuiltInTexts() {
  // A function-local static, so the source can be installed before a TextManager exists.
  static TextManager::BuiltInTextSource source;
  return source;
}

eng::services::SettingsStore*& Settings() {
  static eng::services::SettingsStore* store = nullptr;
  return store;
}

std::optional<std::string> LoadBuiltIn(std::string_view path) {
  if (!BuiltInTexts()) return std::nullopt;
  return BuiltInTexts()(path);
}

void StoreLanguage(std::string_view language) {
  if (Settings() != nullptr) Settings()->set_text(kLanguageKey, language);
}

}  // namespace

void TextManager::on_create() {
  // Labels that carry a key in their template read it from the live manager.
  eng::ui::set_text_resolver([](std::string_view key) -> std::string {
    // The manager is looked up at each call and not captured, so a label resolved after it is gone
    // gets the empty text.
    auto* live = dynamic_cast<TextManager*>(instance.get());
    return live != nullptr ? live->GetString(key) : std::string();
  });
}

void TextManager::on_destroy() { eng::ui::set_text_resolver(nullptr); }

void TextManager::SetBuiltInTextSource(BuiltInTextSource source) {
  BuiltInTexts() = std::move(source);
}

void TextManager::SetSettingsStore(eng::services::SettingsStore* store) { Settings() = store; }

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
      // The end of the text closes the last field and record, also without a final line break or
      // inside an open quote. The break leaves the field loop, and the record is still pushed
      // below.
      if (p >= text.size()) {
        fields.push_back(std::move(field));
        break;
      }
      char c = text[p];
      if (quoted) {
        // The doubled quote has to be tested before the single one, which would end the quoted
        // part: "a""b" in quotes gives a"b.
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
        // A quote may open in the middle of a field too: ab"c,d" gives the one field abc,d.
        case '"':
          quoted = true;
          ++p;
          break;
        case ',':
          fields.push_back(std::move(field));
          // A moved-from string has no promised content, so it is emptied before the next field
          // grows in it.
          field.clear();
          ++p;
          break;
        case '\r':
        case '\n':
          fields.push_back(std::move(field));
          // \r\n is taken as one line end. Were only the \r skipped, the \n left over would look
          // like an empty line and end the reading after the first record.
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
  StoreLanguage(kStartLanguage);
  std::string language(kStartLanguage);
  if (Settings() != nullptr) language = Settings()->get_text(kLanguageKey, kStartLanguage);

  mLanguages.clear();
  if (auto text = LoadBuiltIn("Text/language")) {
    auto records = ReadCsv(*text);
    // Only the first record counts: its fields are the language names, and a name's position is
    // its text column.
    if (!records.empty()) mLanguages = records.front();
  }
  SelectLanguage(language);
  SetTitleStringTable();
  // Set last, and also when no text was found. KeyedLabelText resolves nothing before this, so
  // frames spent waiting for the tables do not count as empty tries.
  bInit = true;
}

bool TextManager::SelectLanguage(std::string_view language) {
  // Dropped first, so a failed search leaves no language selected and GetString gives empty texts.
  // mLanguage and the stored setting keep their former values then.
  mLanguageIndex = -1;
  for (size_t i = 0; i < mLanguages.size(); ++i) {
    if (mLanguages[i] != language) continue;
    // Only the four text columns can be read; a longer list's extra names stay unselectable.
    if (i >= static_cast<size_t>(kLanguageCount)) return false;
    mLanguageIndex = static_cast<int32_t>(i);
    mLanguage = language;
    StoreLanguage(language);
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
  // Keeps the first texts of a key; a later record with the same key is ignored whole.
  if (key.empty() || stringTable.contains(key)) return;
  Entry entry;
  // Text i sits in column i + 1, because column 0 holds the key.
  for (int32_t i = 0; i < kLanguageCount; ++i)
    entry[static_cast<size_t>(i)] = WithLineBreaks(text(i + 1));
  stringTable.emplace(std::string(key), std::move(entry));
}

std::string_view TextManager::Keep(std::string_view text, bool lineBreaks) {
  if (text.empty()) return {};
  constexpr size_t kBlock = size_t{1} << 20;
  // The raw length is the upper bound of what gets written, as line breaks only shorten a text.
  // When it does not fit, the rest of the current block stays unused. Filled blocks are never
  // moved or resized, so the views handed out earlier stay valid until ClearTables.
  if (storeLeft_ < text.size()) {
    // A block is 1,048,576 bytes, or as long as the text itself when that is longer.
    const size_t size = std::max(kBlock, text.size());
    // Not zeroed first: a block is written once, as far as it is used.
    tableStore_.push_back(std::make_unique_for_overwrite<char[]>(size));
    storeAt_ = tableStore_.back().get();
    storeLeft_ = size;
  }
  char* const start = storeAt_;
  char* out = start;
  for (size_t i = 0; i < text.size(); ++i) {
    if (lineBreaks && text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      *out++ = '\n';
      ++i;
    } else {
      *out++ = text[i];
    }
  }
  // The store moves on by what was written, not by the raw length: a\nb asks for four bytes and
  // uses three.
  const size_t used = static_cast<size_t>(out - start);
  storeAt_ += used;
  storeLeft_ -= used;
  return {start, used};
}

void TextManager::ClearTables() {
  // The map's keys and texts point into the blocks, so it goes before they are freed. With
  // storeLeft_ at 0 the next Keep starts a new block.
  tableTexts_.clear();
  tableStore_.clear();
  storeAt_ = nullptr;
  storeLeft_ = 0;
}

void TextManager::SetTitleStringTable() {
  stringTable.clear();
  // The game-data texts go too, so SetStringTable has to run again before their keys resolve.
  ClearTables();
  auto text = LoadBuiltIn("Text/" + fileName_Title);
  if (!text) return;
  for (const auto& record : ReadCsv(*text)) {
    // ReadCsv gives a record at least one field, so record[0] exists. A short record gets empty
    // texts for the columns it lacks.
    AddEntry(record[0], [&](int32_t col) -> std::string_view {
      if (static_cast<size_t>(col) >= record.size()) return {};
      return record[static_cast<size_t>(col)];
    });
  }
}

void TextManager::AddRows(const GameGridBase& grid) {
  tableTexts_.reserve(tableTexts_.size() + static_cast<size_t>(std::max(grid.Rows(), 0)));
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    const std::string_view key = grid.Cell(row, 0);
    // Tested before anything is copied, so a repeated key takes no room in the store.
    if (key.empty() || stringTable.contains(key) || tableTexts_.contains(key)) continue;
    TextViews texts;
    for (int32_t i = 0; i < kLanguageCount; ++i) texts[static_cast<size_t>(i)] = Keep(grid.Cell(row, i + 1), true);
    // The key is copied as well, since a view into the grid would tie the table to the grid's
    // lifetime. Its backslashes stay as they are, so that lookups match the cell.
    tableTexts_.emplace(Keep(key, false), texts);
  }
}

void TextManager::SetStringTable(const GameGridBase& stringTableDev,
                                 const GameGridBase& stringTableUI,
                                 const GameGridBase& stringTableSystem) {
  // The tables replace the texts of the last ones: game data loaded again brings its own.
  ClearTables();
  // The order settles duplicates: a key in both the first and the second grid keeps the first
  // grid's texts.
  AddRows(stringTableDev);
  AddRows(stringTableUI);
  AddRows(stringTableSystem);
}

std::string TextManager::GetString(std::string_view key) const {
  if (mLanguageIndex < 0) return {};
  const auto lang = static_cast<size_t>(mLanguageIndex);
  if (auto it = stringTable.find(key); it != stringTable.end()) return it->second[lang];
  if (auto it = tableTexts_.find(key); it != tableTexts_.end()) return std::string(it->second[lang]);
  return {};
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
  // An empty text, unlike nullopt, is still set on the label, so the label shows blank while the
  // key is unresolved and not its earlier text.
  return text;
}

void TextKeyLabel::set_textKey(std::string key) {
  state_.mTextKey = std::move(key);
  state_.mChangedTextbyKey = false;
}

void TextKeyLabel::on_update() {
  auto* label = object().get<eng::ui::Label>();
  // A hidden or disabled label makes no try, so it uses up none of the 1,001.
  if (label == nullptr || !label->is_active_and_enabled()) return;
  if (auto text = state_.Resolve(TextManager::Instance())) label->set_text(std::move(*text));
}
