#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The localized texts of the client by text key, the language list and the current
// language. It knows the built-in title table first and adds the game-data text
// tables when the game stage starts; a key keeps the texts it got first.
class TextManager {
 public:
  enum class StringTableType : int32_t { UI = 0, Dev = 1, System = 2, Max = 3 };
  static constexpr int32_t kLanguageCount = 4;
  using Entry = std::array<std::string, kLanguageCount>;

  // Where the manager reads the built-in texts and the settings.
  struct Services {
    // A built-in text of the application package by path ("Text/language").
    std::function<std::optional<std::string>(std::string_view path)> loadBuiltInText;
    std::function<void(std::string_view key, std::string_view value)> setSetting;
    std::function<std::string(std::string_view key, std::string_view fallback)> getSetting;
  };

  // FIXME: the Singleton under the manager root once it is merged.
  static TextManager& Instance();

  std::vector<std::string> mLanguages;
  std::string fileName_Title = "os_stringtable_title";
  std::string fileName_UI = "os_stringtable_ui";
  std::string fileName_Dev = "os_stringtable_dev";
  std::string fileName_System = "os_stringtable_system";
  // The four language texts of a key, kept apart, so a text may hold '*'.
  std::map<std::string, Entry, std::less<>> stringTable;
  int32_t mLanguageIndex = -1;
  std::string mLanguage;
  bool bInit = false;

  int32_t LanguageIndex() const { return mLanguageIndex; }
  bool IsInit() const { return bInit; }

  void SetServices(Services services) { services_ = std::move(services); }

  // Every run starts in Japanese: stores it under "Language", reads the language
  // list and the title table.
  void InitLangauge();
  // False, and no language selected, for a name the list does not hold.
  bool SelectLanguage(std::string_view language);
  // The empty text for an index outside the list.
  std::string GetLanguage(int32_t index) const;
  // Empties the table down to the built-in title texts.
  void SetTitleStringTable();
  // Adds the rows of one game-data text table: column 0 the key, 1 to 4 the texts.
  // `cell` answers the empty text for an absent cell.
  void AddStringTableRows(int32_t rows, const std::function<std::string_view(int32_t row, int32_t col)>& cell);
  // The current language's text of a key; the empty text for an unknown key or
  // while no language is selected.
  std::string GetString(std::string_view key) const;

  // Splits CSV text into records: ',' between fields, a quoted field may hold
  // commas and line breaks, "" in it is one quote. Reading stops at an empty line.
  static std::vector<std::vector<std::string>> ReadCsv(std::string_view text);

 private:
  void AddEntry(std::string_view key, const std::function<std::string_view(int32_t col)>& text);

  Services services_;
};

// The key of a label that shows a text key instead of a text, resolved once the
// tables are ready. The label widget keeps one and calls `Resolve` every frame
// while it is active.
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
