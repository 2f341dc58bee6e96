#include <gtest/gtest.h>

#include <map>

#include "game/client/text_manager.h"

namespace {

// A text manager over built-in texts and settings held in memory.
struct Texts {
  std::map<std::string, std::string, std::less<>> files;
  std::map<std::string, std::string, std::less<>> settings;
  TextManager tm;

  Texts() {
    files["Text/language"] = "korean,english,japanese,chinese\n";
    files["Text/os_stringtable_title"] =
        "TITLE_A,ko A,en A,ja A,zh A\n"
        "TITLE_STAR,ko*1,en*2,ja*3,zh*4\n"
        "\"TITLE_Q\",\"a, \"\"b\"\"\",\"line\nbreak\",one\\ntwo,\r\n"
        ",no key,x,x,x\n"
        "TITLE_A,second,second,second,second\n"
        "SHARED,title ko,title en,title ja,title zh\n";
    tm.SetServices({
        [this](std::string_view path) -> std::optional<std::string> {
          auto it = files.find(path);
          if (it == files.end()) return std::nullopt;
          return it->second;
        },
        [this](std::string_view k, std::string_view v) { settings[std::string(k)] = v; },
        [this](std::string_view k, std::string_view fallback) {
          auto it = settings.find(k);
          return it == settings.end() ? std::string(fallback) : it->second;
        },
    });
  }

  // A game-data text table as rows of five cells.
  void AddRows(const std::vector<std::array<std::string, 5>>& rows) {
    tm.AddStringTableRows(static_cast<int32_t>(rows.size()), [&](int32_t r, int32_t c) {
      return std::string_view(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    });
  }
};

}  // namespace

TEST(TextManager, EveryStartIsJapanese) {
  Texts t;
  t.settings["Language"] = "english";
  t.tm.InitLangauge();
  EXPECT_EQ(t.settings["Language"], "japanese");
  EXPECT_EQ(t.tm.LanguageIndex(), 2);
  EXPECT_TRUE(t.tm.IsInit());
  EXPECT_EQ(t.tm.GetLanguage(1), "english");
  EXPECT_EQ(t.tm.GetLanguage(4), "");
}

TEST(TextManager, TitleTableRecords) {
  Texts t;
  t.tm.InitLangauge();
  struct Case {
    const char* key;
    int32_t language;
    const char* want;
  };
  const Case cases[] = {
      {"TITLE_A", 2, "ja A"},          // the first record of a key wins
      {"TITLE_A", 1, "en A"},
      {"TITLE_STAR", 2, "ja*3"},       // a '*' inside a text stays in its language
      {"TITLE_STAR", 3, "zh*4"},
      {"TITLE_Q", 0, "a, \"b\""},      // quoted commas and quotes
      {"TITLE_Q", 1, "line\nbreak"},   // a line break inside quotes
      {"TITLE_Q", 2, "one\ntwo"},      // a stored backslash-n
      {"TITLE_Q", 3, ""},              // an empty text of one language
      {"", 2, ""},                     // the record with no key was skipped
      {"MISSING", 2, ""},
  };
  for (const auto& c : cases) {
    t.tm.mLanguageIndex = c.language;
    EXPECT_EQ(t.tm.GetString(c.key), c.want) << c.key << " " << c.language;
  }
}

TEST(TextManager, SelectLanguage) {
  Texts t;
  t.tm.InitLangauge();
  EXPECT_TRUE(t.tm.SelectLanguage("english"));
  EXPECT_EQ(t.settings["Language"], "english");
  EXPECT_EQ(t.tm.GetString("TITLE_A"), "en A");
  EXPECT_FALSE(t.tm.SelectLanguage("English"));
  EXPECT_EQ(t.tm.LanguageIndex(), -1);
  EXPECT_EQ(t.tm.GetString("TITLE_A"), "");
}

TEST(TextManager, GameDataTablesAddWithoutReplacing) {
  Texts t;
  t.tm.InitLangauge();
  t.AddRows({{"SHARED", "dev", "dev", "dev", "dev"},
             {"", "skip", "skip", "skip", "skip"},
             {"DEV_ONLY", "k", "e", "j\\nk", "c"}});
  t.AddRows({{"DEV_ONLY", "ui", "ui", "ui", "ui"}, {"UI_ONLY", "k", "e", "ui ja", "c"}});
  EXPECT_EQ(t.tm.GetString("SHARED"), "title ja");
  EXPECT_EQ(t.tm.GetString("DEV_ONLY"), "j\nk");
  EXPECT_EQ(t.tm.GetString("UI_ONLY"), "ui ja");
  // A later title rebuild drops the game-data texts.
  t.tm.InitLangauge();
  EXPECT_EQ(t.tm.GetString("UI_ONLY"), "");
  EXPECT_EQ(t.tm.GetString("SHARED"), "title ja");
}

TEST(TextManager, WithoutBuiltInTextsNothingResolves) {
  Texts t;
  t.files.clear();
  t.tm.InitLangauge();
  EXPECT_EQ(t.tm.LanguageIndex(), -1);
  EXPECT_TRUE(t.tm.IsInit());
  EXPECT_EQ(t.tm.GetString("TITLE_A"), "");
}

TEST(TextManager, ExtraLanguageNamesCannotBeSelected) {
  Texts t;
  t.files["Text/language"] = "korean,english,japanese,chinese,french";
  t.tm.InitLangauge();
  EXPECT_FALSE(t.tm.SelectLanguage("french"));
  EXPECT_EQ(t.tm.GetString("TITLE_A"), "");
}

TEST(KeyedLabel, WaitsForTheTablesThenResolvesOnce) {
  Texts t;
  KeyedLabelText label{"UI_LATE"};
  EXPECT_EQ(label.Resolve(t.tm), std::nullopt);  // before InitLangauge: no counting
  EXPECT_EQ(label.mSearchText, 0);
  t.tm.InitLangauge();
  EXPECT_EQ(label.Resolve(t.tm), "");
  EXPECT_EQ(label.mSearchText, 1);
  t.AddRows({{"UI_LATE", "k", "e", "late ja", "c"}});
  EXPECT_EQ(label.Resolve(t.tm), "late ja");
  EXPECT_TRUE(label.mChangedTextbyKey);
  EXPECT_EQ(label.Resolve(t.tm), std::nullopt);
  // Clearing the flag resolves again, in the language now selected.
  t.tm.SelectLanguage("english");
  label.mChangedTextbyKey = false;
  EXPECT_EQ(label.Resolve(t.tm), "e");
}

TEST(KeyedLabel, UnknownKeyShowsTheMarkAfterAThousandFrames) {
  Texts t;
  t.tm.InitLangauge();
  KeyedLabelText label{"NOWHERE"};
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(label.Resolve(t.tm), "") << i;
  EXPECT_EQ(label.Resolve(t.tm), "[FF0000][STRING EMPTY!!!!][-]");
  EXPECT_EQ(label.Resolve(t.tm), std::nullopt);
  KeyedLabelText plain;
  EXPECT_EQ(plain.Resolve(t.tm), std::nullopt);
}
