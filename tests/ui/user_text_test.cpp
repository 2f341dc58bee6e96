#include <gtest/gtest.h>

#include <string>

#include "game/data/game_data_manager.h"
#include "game/ui/user_text.h"
#include "support/clean_statics_fixture.h"

namespace {

using ui::UserTextKind;

TEST(UserText, EachKindRemovesItsSeparatorsRunsAndEmoji) {
  struct Case {
    const char* name;
    std::string text;
    std::string base;
    std::string extended;
    std::string notice;
  };
  const Case cases[] = {
      {"plain text", "Hello, world", "Hello world", "Hello world", "Hello world"},
      {"extended separators", "ok:10%", "ok:10%", "ok10", "ok:10%"},
      {"every base separator", "a,b#c&d|e$f@g*h", "abcdefgh", "abcdefgh", "abcdefgh"},
      // The run is whole in the base set; the notes remove '~' and '_' first, which breaks
      // it; the notice form has no ';', so the run starts at ';' and leaves the '~'.
      {"decoration run", "a~;-__=x]b", "ab", "a;-=x]b", "a~b"},
      // A letter cannot open a run; the notice form's run opens at the ';'.
      {"a letter opens no run", "a;-_=x]", "a;-_=x]", "a;-=x]", "a"},
      {"run needs an underscore", "~;-=x]", "~;-=x]", ";-=x]", "~;-=x]"},
      {"run stops at a line feed", "~;-_=\n]", "~;-_=\n]", ";-=\n]", "~;-_=\n]"},
      {"two runs side by side", "~;-_=1]~;-__=2]", "", ";-=1];-=2]", "~~"},
      {"carriage return", "a\rb", "a\rb", "a\rb", "a\nb"},
      {"emoji removed, other symbols kept", "hi\U0001F600\u2600!", "hi\u2600!", "hi\u2600!", "hi\u2600!"},
      {"replacement character", "a\uFFFDb", "ab", "ab", "ab"},
      {"malformed bytes", std::string("a\xff\xc3") + "b", "ab", "ab", "ab"},
      {"Hangul and Japanese", "\uAC00\u3131\u3042", "\uAC00\u3131\u3042", "\uAC00\u3131\u3042",
       "\uAC00\u3131\u3042"},
      {"markup is kept as typed", "[ff0000]x[-]", "[ff0000]x[-]", "[ff0000]x[-]", "[ff0000]x[-]"},
      {"empty", "", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::CleanUserText(c.text, UserTextKind::base), c.base) << c.name;
    EXPECT_EQ(ui::CleanUserText(c.text, UserTextKind::extended), c.extended) << c.name;
    EXPECT_EQ(ui::CleanUserText(c.text, UserTextKind::notice), c.notice) << c.name;
  }
}

class UserTextWords : public CleanStaticsFixture {
 protected:
  UserTextWords() { GameDataManager::ForbidenWordList = {"bad"}; }
};

TEST_F(UserTextWords, TheCheckReadsTheCleanedText) {
  std::string cleaned;
  EXPECT_TRUE(ui::CleanAndCheckUserText("good, day", UserTextKind::base, cleaned));
  EXPECT_EQ(cleaned, "good day");
  // A separator inside the word hides it from the raw text but not from the cleaned one.
  EXPECT_FALSE(ui::CleanAndCheckUserText("b#ad", UserTextKind::base, cleaned));
  EXPECT_EQ(cleaned, "bad");
  EXPECT_FALSE(ui::CleanAndCheckUserText("so bad", UserTextKind::notice, cleaned));
}

}  // namespace
