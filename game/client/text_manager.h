#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "game/client/singleton.h"

class GameGridBase;
namespace eng::services {
class SettingsStore;
}  // namespace eng::services

// The localized texts of the client by text key, the language list and the current
// language. It knows the built-in title table first and adds the game-data text
// tables when the game stage starts; a key keeps the texts it got first.
class TextManager : public Singleton<TextManager> {
 public:
  enum class StringTableType : int32_t { UI = 0, Dev = 1, System = 2, Max = 3 };
  static constexpr int32_t kLanguageCount = 4;
  using Entry = std::array<std::string, kLanguageCount>;

  // A built-in text of the application package by path ("Text/language"); nothing
  // when the package lacks it.
  using BuiltInTextSource = std::function<std::optional<std::string>(std::string_view path)>;

  std::vector<std::string> mLanguages;
  std::string fileName_Title = "os_stringtable_title";
  std::string fileName_UI = "os_stringtable_ui";
  std::string fileName_Dev = "os_stringtable_dev";
  std::string fileName_System = "os_stringtable_system";
  // The four language texts of a key, kept apart, so a text may hold '*': the title table
  // and texts set one by one. The game-data tables are held apart (see below); a key here
  // wins over theirs.
  std::map<std::string, Entry, std::less<>> stringTable;
  int32_t mLanguageIndex = -1;
  std::string mLanguage;
  bool bInit = false;

  int32_t LanguageIndex() const { return mLanguageIndex; }
  bool IsInit() const { return bInit; }

  // Where the built-in texts come from; none until the resource loader installs its
  // own, and then nothing resolves.
  static void SetBuiltInTextSource(BuiltInTextSource source);
  // The settings store that keeps "Language"; without one nothing is stored.
  static void SetSettingsStore(eng::services::SettingsStore* store);

  // Every run starts in Japanese: stores it under "Language", reads the language
  // list and the title table.
  void InitLangauge();
  // False, and no language selected, for a name the list does not hold.
  bool SelectLanguage(std::string_view language);
  // The empty text for an index outside the list.
  std::string GetLanguage(int32_t index) const;
  // Empties the table down to the built-in title texts.
  void SetTitleStringTable();
  // Takes the rows of the three game-data text tables, in this order: column 0 the
  // key, 1 to 4 the texts; the first row of a key wins. They replace the tables' texts of
  // an earlier call; a key set in `stringTable` (the title texts) keeps its texts.
  void SetStringTable(const GameGridBase& stringTableDev, const GameGridBase& stringTableUI,
                      const GameGridBase& stringTableSystem);
  // The current language's text of a key; the empty text for an unknown key or
  // while no language is selected.
  std::string GetString(std::string_view key) const;

  // Splits CSV text into records: ',' between fields, a quoted field may hold
  // commas and line breaks, "" in it is one quote. Reading stops at an empty line.
  static std::vector<std::vector<std::string>> ReadCsv(std::string_view text);

 protected:
  void on_create() override;
  void on_destroy() override;

 private:
  using TextViews = std::array<std::string_view, kLanguageCount>;

  void AddEntry(std::string_view key, const std::function<std::string_view(int32_t col)>& text);
  void AddRows(const GameGridBase& grid);
  // A copy of `text` in the table store, its stored line breaks made real ones.
  std::string_view Keep(std::string_view text, bool lineBreaks);
  void ClearTables();

  // The game-data tables' texts by key. Keys and texts are views into the store, which owns
  // them in a few large blocks, so the tables' many texts are copied once, not each into a
  // string of its own.
  std::unordered_map<std::string_view, TextViews> tableTexts_;
  std::vector<std::unique_ptr<char[]>> tableStore_;
  char* storeAt_ = nullptr;
  size_t storeLeft_ = 0;
};

// The key of a label that shows a text key instead of a text, resolved once the
// tables are ready; `Resolve` runs once a frame while the label is active.
struct KeyedLabelText {
  static constexpr int32_t kEmptyFramesBeforeMark = 1001;
  static constexpr std::string_view kEmptyMark = "[FF0000][STRING EMPTY!!!!][-]";

  std::string mTextKey;
  bool mChangedTextbyKey = false;
  int32_t mSearchText = 0;

  // The text the label gets this frame, or nothing while it has no key, is resolved
  // or the tables are not initialised. An unresolved key gives the empty text and
  // counts a try; the 1,001st empty try gives the red mark and ends the tries.
  std::optional<std::string> Resolve(const TextManager& texts);
};

// A keyed label: beside a label of the toolkit, it gives the label the text of its
// key once the text tables are ready. Clearing `ChangedTextbyKey` resolves it again
// at the next frame, as after a change of language.
class TextKeyLabel : public eng::Behaviour {
 public:
  const std::string& textKey() const { return state_.mTextKey; }
  void set_textKey(std::string key);
  bool ChangedTextbyKey() const { return state_.mChangedTextbyKey; }
  void set_ChangedTextbyKey(bool changed) { state_.mChangedTextbyKey = changed; }
  int32_t SearchCount() const { return state_.mSearchText; }

 protected:
  void on_update() override;

 private:
  KeyedLabelText state_;
};
