/*
 * Follows the TextManager from its start, through the choice of language, to the labels that show
 * its texts. The fixture feeds it title records from a map and settings from memory, and GameTexts
 * lays the game-data tables on top. InitLangauge rebuilds the title texts and drops those of the
 * game data, so it has to run before GameTexts in a test that reads both.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/services/settings_store.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/ui/process_button_access.h"
#include "tests/lookups/tables_fixture.h"

namespace {

// A text manager over built-in texts and settings held in memory.
class Texts : public TablesFixture {
 protected:
  // The transparent comparison lets find take a string_view. The source reads this map at each
  // call, so a test may still change a file after SetUp, as long as it does so before
  // InitLangauge.
  std::map<std::string, std::string, std::less<>> files;
  eng::services::MemorySettingsStore settings;
  // Bound while the fixture is constructed, which relies on the base constructor having made the
  // world, and before SetUp has given the manager its sources.
  TextManager& tm = TextManager::Instance();

  void SetUp() override {
    TablesFixture::SetUp();
    files["Text/language"] = "korean,english,japanese,chinese\n";
    // Each record is a key and four texts in the order of Text/language. Among them are quoted
    // commas and doubled quotes, a real line break inside quotes, a backslash-n stored as two
    // characters, an empty last text, a CRLF ending, a record without a key and a repeated key.
    files["Text/os_stringtable_title"] =
        "TITLE_A,ko A,en A,ja A,zh A\n"
        "TITLE_STAR,ko*1,en*2,ja*3,zh*4\n"
        "\"TITLE_Q\",\"a, \"\"b\"\"\",\"line\nbreak\",one\\ntwo,\r\n"
        ",no key,x,x,x\n"
        "TITLE_A,second,second,second,second\n"
        "SHARED,title ko,title en,title ja,title zh\n";
    TextManager::SetBuiltInTextSource([this](std::string_view path) -> std::optional<std::string> {
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
    TextManager::SetSettingsStore(&settings);
  }
  void TearDown() override {
    // The source captures this fixture and the settings store is its member, so neither may stay
    // set once the fixture is gone.
    TextManager::SetBuiltInTextSource(nullptr);
    TextManager::SetSettingsStore(nullptr);
    TablesFixture::TearDown();
  }

  // Each string is one comma-separated record. The system table is passed on as it stands, so a
  // test that wants texts from it fills it before calling this.
  void GameTexts(const std::vector<std::string>& dev, const std::vector<std::string>& ui) {
    Fill(GameDataManager::stringTableDev, dev);
    Fill(GameDataManager::stringTableUI, ui);
    tm.SetStringTable(GameDataManager::stringTableDev, GameDataManager::stringTableUI,
                      GameDataManager::stringTableSystem);
  }
};

}  // namespace

TEST_F(Texts, IsAManagerUnderTheRoot) {
  EXPECT_EQ(&TextManager::Instance(), &tm);
  EXPECT_EQ(tm.object().name(), "TextManager");
  EXPECT_EQ(tm.object().parent()->name(), "[DontDestroy]Managers");
}

TEST_F(Texts, EveryStartIsJapanese) {
  // The stored choice does not survive the start: InitLangauge writes japanese over it, which is
  // index 2 in the language list counted from 0. An index past the list, such as 4, gives an empty
  // name.
  settings.set_text("Language", "english");
  tm.InitLangauge();
  EXPECT_EQ(settings.get_text("Language"), "japanese");
  EXPECT_EQ(tm.LanguageIndex(), 2);
  EXPECT_TRUE(tm.IsInit());
  EXPECT_EQ(tm.GetLanguage(1), "english");
  EXPECT_EQ(tm.GetLanguage(4), "");
}

TEST_F(Texts, TitleTableRecords) {
  tm.InitLangauge();
  struct Case {
    const char* key;
    int32_t language;
    const char* want;
  };
  const Case cases[] = {
      {"TITLE_A", 2, "ja A"},  // the first record of a key wins
      {"TITLE_A", 1, "en A"},
      {"TITLE_STAR", 2, "ja*3"},  // a '*' inside a text stays in its language
      {"TITLE_STAR", 3, "zh*4"},
      {"TITLE_Q", 0, "a, \"b\""},     // quoted commas and quotes
      {"TITLE_Q", 1, "line\nbreak"},  // a line break inside quotes
      {"TITLE_Q", 2, "one\ntwo"},     // a stored backslash-n
      {"TITLE_Q", 3, ""},             // an empty text of one language
      {"", 2, ""},                    // the record with no key was skipped
      {"MISSING", 2, ""},
  };
  for (const auto& c : cases) {
    // Writing the index directly switches the language without going through SelectLanguage.
    // GetString reads it at each call, so the texts need no rebuilding.
    tm.mLanguageIndex = c.language;
    EXPECT_EQ(tm.GetString(c.key), c.want) << c.key << " " << c.language;
  }
}

TEST_F(Texts, SelectLanguage) {
  tm.InitLangauge();
  EXPECT_TRUE(tm.SelectLanguage("english"));
  EXPECT_EQ(settings.get_text("Language"), "english");
  EXPECT_EQ(tm.GetString("TITLE_A"), "en A");
  // Names are compared with their case. A refused name does not leave the earlier choice in force:
  // the index drops to -1 and keys that resolved before now give empty texts.
  EXPECT_FALSE(tm.SelectLanguage("English"));
  EXPECT_EQ(tm.LanguageIndex(), -1);
  EXPECT_EQ(tm.GetString("TITLE_A"), "");
}

TEST_F(Texts, GameDataTablesAddWithoutReplacing) {
  tm.InitLangauge();
  // Row 0 of a grid holds a key too.
  Fill(GameDataManager::stringTableSystem, {"SYS,k,e,sys ja,c"});
  // SHARED is already a title key and DEV_ONLY is in the dev table before the UI table, so in both
  // cases the first text stays. The stored backslash-n becomes a line break here as it does in
  // title texts.
  GameTexts({"SHARED,dev,dev,dev,dev", ",skip,skip,skip,skip", "DEV_ONLY,k,e,j\\nk,c"},
            {"DEV_ONLY,ui,ui,ui,ui", "UI_ONLY,k,e,ui ja,c"});
  EXPECT_EQ(tm.GetString("SHARED"), "title ja");
  EXPECT_EQ(tm.GetString("DEV_ONLY"), "j\nk");
  EXPECT_EQ(tm.GetString("UI_ONLY"), "ui ja");
  EXPECT_EQ(tm.GetString("SYS"), "sys ja");
  // A later title rebuild drops the game-data texts.
  tm.InitLangauge();
  EXPECT_EQ(tm.GetString("UI_ONLY"), "");
  EXPECT_EQ(tm.GetString("SHARED"), "title ja");
}

// Game data loaded again brings its own texts: the tables' texts of the last load go, the
// title's stay.
TEST_F(Texts, GameTextsLoadedAgainReplaceTheLastOnes) {
  tm.InitLangauge();
  // SHARED loses to the title's text in this load. The second load lacks the key, and clearing out
  // the old game texts must not take the title's text with them.
  GameTexts({}, {"UI_KEPT,k,e,first ja,c", "UI_GONE,k,e,gone ja,c", "SHARED,k,e,ui ja,c"});
  GameTexts({}, {"UI_KEPT,k,e,second ja,c", "UI_NEW,k,e,new ja,c"});
  struct Case {
    const char* key;
    const char* want;
  } cases[] = {
      {"UI_KEPT", "second ja"}, {"UI_NEW", "new ja"}, {"UI_GONE", ""}, {"SHARED", "title ja"}, {"TITLE_A", "ja A"},
  };
  for (const Case& c : cases) EXPECT_EQ(tm.GetString(c.key), c.want) << c.key;
}

TEST_F(Texts, WithoutBuiltInTextsNothingResolves) {
  files.clear();
  tm.InitLangauge();
  // No language list means no index, yet IsInit is true: it tells that the start has run, not that
  // there are texts.
  EXPECT_EQ(tm.LanguageIndex(), -1);
  EXPECT_TRUE(tm.IsInit());
  EXPECT_EQ(tm.GetString("TITLE_A"), "");
}

TEST_F(Texts, ExtraLanguageNamesCannotBeSelected) {
  files["Text/language"] = "korean,english,japanese,chinese,french";
  tm.InitLangauge();
  // french is the fifth name, while a title record holds four texts. The refusal leaves TITLE_A
  // empty rather than in Japanese.
  EXPECT_FALSE(tm.SelectLanguage("french"));
  EXPECT_EQ(tm.GetString("TITLE_A"), "");
}

TEST_F(Texts, KeyedLabelWaitsForTheTablesThenResolvesOnce) {
  auto& object = world().create("Label");
  auto& label = object.add<eng::ui::Label>();
  auto& keyed = object.add<TextKeyLabel>();
  keyed.set_textKey("UI_LATE");
  world().frame(16'667);  // before InitLangauge: no counting
  EXPECT_EQ(keyed.SearchCount(), 0);
  tm.InitLangauge();
  // The title texts lack UI_LATE, so this frame's search fails, is counted and leaves the label
  // empty. The label tries again in later frames, which is how it picks up the text once the
  // tables arrive.
  world().frame(16'667);
  EXPECT_EQ(label.text(), "");
  EXPECT_EQ(keyed.SearchCount(), 1);
  GameTexts({}, {"UI_LATE,k,e,late ja,c"});
  world().frame(16'667);
  EXPECT_EQ(label.text(), "late ja");
  EXPECT_TRUE(keyed.ChangedTextbyKey());
  // A language change reaches the label once its flag is cleared.
  tm.SelectLanguage("english");
  world().frame(16'667);
  EXPECT_EQ(label.text(), "late ja");
  keyed.set_ChangedTextbyKey(false);
  world().frame(16'667);
  // The record's texts are k, e, late ja and c, so english at index 1 gives "e".
  EXPECT_EQ(label.text(), "e");
}

TEST_F(Texts, KeyedLabelWithAnUnknownKeyShowsTheMarkAfterAThousandFrames) {
  tm.InitLangauge();
  auto& object = world().create("Label");
  auto& label = object.add<eng::ui::Label>();
  object.add<TextKeyLabel>().set_textKey("NOWHERE");
  // The thousand failed searches leave the label empty, and the mark appears in frame 1001.
  // InitLangauge has to come first, since frames before it are not counted.
  for (int i = 0; i < 1000; ++i) world().frame(16'667);
  EXPECT_EQ(label.text(), "");
  world().frame(16'667);
  EXPECT_EQ(label.text(), "[FF0000][STRING EMPTY!!!!][-]");
}

TEST_F(Texts, TemplateKeysReadTheLiveManager) {
  tm.InitLangauge();
  auto& label = world().create("Label").add<eng::ui::Label>();
  label.set_key("TITLE_A");
  // No frame has run since set_key: a label's own key resolves at once, unlike a TextKeyLabel,
  // which works in frames.
  EXPECT_EQ(label.text(), "ja A");
}
