/*
 * Pins down the Util helpers, mostly by tables of input and wanted result: prices and text
 * templates, forbidden words, colours, motion, effects, goods and guild texts. Helpers that need
 * no game data run as plain tests, the effects test builds a world of its own, and the rest use
 * TablesFixture and fill the tables or lists they read. Many cases sit at the edges, where a
 * helper answers with an empty string, a null pointer or its input unchanged instead of an error.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "game/client/util.h"
#include "game/data/playerinfo.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "tests/lookups/tables_fixture.h"

using utilcolor::Rgb;

TEST(UtilPrice, Grouping) {
  struct Case {
    const char* text;
    const char* want;
  };
  // Digits are grouped in threes from the right and the sign takes no part, so -1234 becomes
  // -1,234. Text that is not a whole number within signed 64 bits gives an empty string, not the
  // text itself.
  const Case cases[] = {
      {"1000", "1,000"},      {"1234567", "1,234,567"}, {"-1234", "-1,234"},
      {"0", "0"},             {"999", "999"},           {"100000", "100,000"},
      {"", ""},               {"12a", ""},              {"1.5", ""},
      {"50", "50"},           {"12345", "12,345"},      {"-98765432", "-98,765,432"},
      {"9223372036854775807", "9,223,372,036,854,775,807"},
      {"9223372036854775808", ""},  // beyond 64 bits
  };
  for (const auto& c : cases) EXPECT_EQ(Util::ToPrice(std::string_view(c.text)), c.want) << c.text;
  // The lowest 64-bit value has no positive counterpart in its type, so the grouping cannot depend
  // on a plain negation.
  EXPECT_EQ(Util::ToPrice(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Util::ToPrice(int64_t{-5}), "-5");
}

TEST(UtilFormat, ServerTemplatesNeverThrow) {
  const std::vector<std::string> args{"Mia", "1234567", "2.25"};
  struct Case {
    const char* format;
    const char* want;
  };
  // 2.25 with one decimal gives 2.3: the half goes away from zero, where rounding to even would
  // give 2.2. A brace that opens no valid placeholder stays as written, and doubled braces become
  // single ones, so "{{0}}" prints "{0}" and is not filled in.
  const Case cases[] = {
      {"{0} won {1:N0} gold", "Mia won 1,234,567 gold"},
      {"{2:N1}%", "2.3%"},
      {"{1:#,##0}", "1,234,567"},
      {"{0:N0}", "Mia"},         // not a number: as it is
      {"{3} and {0}", "{3} and Mia"},  // more placeholders than arguments
      {"{x}", "{x}"},
      {"{-1}", "{-1}"},
      {"open { brace", "open { brace"},
      {"close } brace", "close } brace"},
      {"{{0}} is {0}", "{0} is Mia"},
      {"{0", "{0"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Util::FormatText(c.format, args), c.want) << c.format;
  // Without arguments even index 0 is past the end, so the placeholder stays.
  EXPECT_EQ(Util::FormatText("{0}", {}), "{0}");
}

class ForbiddenWords : public TablesFixture {
 protected:
  void SetUp() override {
    TablesFixture::SetUp();
    GameDataManager::ForbidenWordList = {"ab", "バカ", "死ね", "ｘｘ"};
  }
};

TEST_F(ForbiddenWords, JapaneseLatinAndMixedText) {
  struct Case {
    const char* text;
    const char* found;
  };
  // An empty `found` stands for no match, so one column gives both the wanted word and the wanted
  // flag.
  const Case cases[] = {
      {"crab cake", "ab"},            // inside a longer word
      {"CRAB CAKE", ""},              // case counts
      {"あなたはバカです", "バカ"},
      {"Mia123バカ!", "バカ"},
      {"ばか", ""},                   // hiragana is another word
      {"もう死ねばいい", "死ね"},
      {"ｘｘ", "ｘｘ"},               // full-width letters match only themselves
      {"xx", ""},
      {"abバカ", "ab"},               // the first entry in list order
      {"", ""},
      {"こんにちは世界", ""},
  };
  for (const auto& c : cases) {
    // Starts with a leftover value so that the cases without a match show that the call empties
    // it.
    std::string ban = "old";
    EXPECT_EQ(Util::CheckForbidenWordWithString(c.text, ban), *c.found != '\0') << c.text;
    EXPECT_EQ(ban, c.found) << c.text;
    EXPECT_EQ(Util::CheckForbidenWord(c.text), *c.found != '\0') << c.text;
  }
}

TEST_F(ForbiddenWords, AnEmptyEntryBansNothing) {
  // A plain substring search finds the empty string in every text, so such an entry has to be
  // passed over or it would ban everything.
  GameDataManager::ForbidenWordList = {""};
  EXPECT_FALSE(Util::CheckForbidenWord("anything"));
}

TEST(UtilColors, ByArgument) {
  EXPECT_EQ(Util::Getitemcolorbygrade(3), Rgb(1, 1, 1));
  EXPECT_EQ(Util::Getitemcolorbygrade(9), Rgb(1, 1, 1));
  EXPECT_EQ(Util::Getitemcolorbygrade(8), Rgb(255, 15, 0));
  EXPECT_EQ(Util::GetGuildMissionColor(5), Util::GetGuildMissionColor(3));
  EXPECT_EQ(Util::GetGuildMissionColor(7), Rgb(1, 1, 1));
  EXPECT_EQ(Util::GetGirlbackcolorbygrade(7), Rgb(255, 42, 249));
  EXPECT_EQ(Util::GetitemLevelcolorbyBigtype(7), Rgb(255, 73, 228));
  EXPECT_EQ(Util::GetPVPCriticalBackColor(true), Rgb(0, 0, 0));
  // The fraction is compared with the few rounding steps EXPECT_FLOAT_EQ allows; the whole-number
  // colours around it are compared exactly.
  EXPECT_FLOAT_EQ(Util::GetLegendDungeonEventStoreCheckBoxColor(
                      BattleColumns::LegendlDungeonType::Celestial).b, 0.004032f);
  EXPECT_EQ(Util::GetLegendDungeonEventStoreCheckBoxColor(BattleColumns::LegendlDungeonType::None),
            Rgb(248, 189, 1));
  EXPECT_FLOAT_EQ(Util::dirtyFightColor_Grade3.r, 1 / 255.0f);
}

TEST(UtilColors, Silhouette) {
  playerinfo p;
  // A reference into the player's data, so each assignment below changes what the next call reads.
  auto& flags = p.Data_string[playerinfo::ST_characterdata_string::binary_setup];
  flags = "111";
  EXPECT_EQ(Util::SetupSilhouette(p, true), Rgb(16, 16, 16));
  EXPECT_EQ(Util::SetupSilhouette(p, false), Rgb(16, 16, 16));
  // The last character makes the difference. With "111" both calls give the same dark colour; with
  // "110" the second argument decides between two others. An empty setup gives the same as "110"
  // when that argument is false.
  flags = "110";
  EXPECT_FLOAT_EQ(Util::SetupSilhouette(p, true).g, 0.2783019f);
  EXPECT_EQ(Util::SetupSilhouette(p, false), Rgb(255, 255, 255));
  flags = "";
  EXPECT_EQ(Util::SetupSilhouette(p, false), Rgb(255, 255, 255));
}

TEST(UtilVelocity, EvenMotion) {
  // The arguments are start, end, elapsed time and duration. Elapsed time is held to the duration,
  // so 1.2 of 1.0 gives the end value and -1.0 gives the start.
  EXPECT_EQ(Util::GetUniformVelocity(0, 10, 0.5f, 1.0f), 5);
  EXPECT_EQ(Util::GetUniformVelocity(0, 10, 1.2f, 1.0f), 10);
  EXPECT_EQ(Util::GetUniformVelocity(0, 10, -1.0f, 1.0f), 0);
  // Half of 3 is 1.5, and the integer form cuts it to 1.
  EXPECT_EQ(Util::GetUniformVelocity(0, 3, 0.5f, 1.0f), 1);
  EXPECT_DOUBLE_EQ(Util::GetUniformVelocity(2.0, 4.0, 0.25, 1.0), 2.5);
  // Motion may run downwards: 0.5 of 2 is a quarter of the way from 1 to 0, which is 0.75.
  EXPECT_FLOAT_EQ(Util::GetUniformVelocityFloat(1, 0, 0.5f, 2), 0.75f);
  EXPECT_FLOAT_EQ(Util::GetUniformVelocityDouble(0, 1, 3, 2), 1.0f);
}

TEST(UtilEffects, ParticlesAndTweens) {
  eng::World world;
  auto& root = world.create("fx");
  auto& child = world.create("child", &root);
  child.set_active(false);
  auto& a = root.add<eng::ui::ParticlePlayer>();
  auto& b = child.add<eng::ui::ParticlePlayer>();
  Util::PlayParticle(root);
  EXPECT_TRUE(a.playing());
  EXPECT_TRUE(b.playing());  // inactive ones too
  Util::StopParticle(root);
  EXPECT_FALSE(b.playing());
  // Played from the child, the call starts that player and turns its looping off. The parent's
  // player, stopped above, stays stopped and keeps looping, so nothing spreads upwards.
  Util::PlayParticleOneShot(child);
  EXPECT_TRUE(b.playing());
  EXPECT_FALSE(b.looping());
  EXPECT_FALSE(a.playing());
  EXPECT_TRUE(a.looping());

  auto& t1 = root.add<eng::ui::TweenAlpha>();
  auto& t2 = root.add<eng::ui::TweenAlpha>();
  t2.set_group(2);
  // Both are switched off first, so the enabled state afterwards tells which one was played.
  t1.set_enabled(false);
  t2.set_enabled(false);
  // The null is part of the test: looking for group 3, which no tween has, goes through the entire
  // list and has to pass over it.
  std::vector<eng::ui::Tween*> tweens{&t1, &t2, nullptr};
  EXPECT_EQ(Util::GetTweenerByGroup(tweens, 2), &t2);
  EXPECT_EQ(Util::GetTweenerByGroup(tweens, 3), nullptr);
  Util::PlayTweenerByGroup(tweens, 2);
  EXPECT_TRUE(t2.enabled());  // playing
  EXPECT_FALSE(t1.enabled());
}

class UtilGoods : public TablesFixture {};

TEST_F(UtilGoods, KindsUpToTheFirstEmptyGoodsId) {
  using G = GameDataManager::goodstype_;
  // The name column is left unfilled and desc holds a text key, while value holds plain text, so
  // the checks below can tell resolved columns from raw ones.
  auto row = [](const char* id, const char* icon, const char* key, const char* link) {
    return Row<G>(id, G::max, {{G::goodsid, id}, {G::icon, icon}, {G::name_key, key},
                               {G::linkintdata, link}, {G::desc, "D_KEY"}, {G::value, "raw"}});
  };
  Fill(GameDataManager::goodstype, {row("1", "ic_money", "K_MONEY", "0"), row("2", "ic_cash", "K_CASH", "1"),
                                    Row<G>("3", G::max, {}), row("4", "ic_late", "K_LATE", "89")});
  Texts({{"K_MONEY", "Gold"}, {"K_LATE", "late"}, {"D_KEY", "desc"}});
  EXPECT_EQ(Util::GetGoodsIcon(2), "ic_cash");
  EXPECT_EQ(Util::GetGoodsIcon("2"), "ic_cash");
  // Ids are compared as text, so "02" does not find the row of "2".
  EXPECT_EQ(Util::GetGoodsIcon("02"), "");
  EXPECT_EQ(Util::GetGoodsName(1), "Gold");
  EXPECT_EQ(Util::GetGoodsName("1"), "Gold");
  EXPECT_EQ(Util::GetGoodsName(4), "");  // after a row without goods id
  // The name is answered with the text behind name_key: K_MONEY gives "Gold". The desc key is
  // resolved likewise, and value comes back as it is stored.
  EXPECT_EQ(Util::GetGoodsData(1, Idx(G::name)), "Gold");
  EXPECT_EQ(Util::GetGoodsData(1, Idx(G::desc)), "desc");
  EXPECT_EQ(Util::GetGoodsData(1, Idx(G::value)), "raw");
  EXPECT_EQ(Util::GetGoodsData(9, Idx(G::value)), "");
  // This lookup goes the other way, from linkintdata to goods id: 1 is the link of row "2", and 89
  // that of row "4".
  EXPECT_EQ(Util::GetGoodsID(1), "2");
  EXPECT_EQ(Util::GetGoodsID(89), "4");  // this one scans every row
  EXPECT_EQ(Util::GetGoodsID(7), "");

  using S = GameDataManager::somegirlTemplate_;
  Fill(GameDataManager::somegirlTemplate, {Row<S>("1", S::max, {{S::name_key, "K_MONEY"}})});
  // The girl's row holds only a name key, which resolves through the same texts as the goods; an
  // id without a row gives an empty name.
  EXPECT_EQ(Util::GetGirlName("1"), "Gold");
  EXPECT_EQ(Util::GetGirlName("x"), "");
}

TEST_F(UtilGoods, GuildTexts) {
  Texts({{"UTIL_TEXT_GUILD_MASTER", "master"}, {"UTIL_TEXT_GUILD_NONMEMBER", "none"},
         {"UTIL_TEXT_GUILD_NOTJOIN", "closed"}, {"UTIL_TEXT_GUILD_ERROR", "error"}});
  EXPECT_EQ(Util::getguildgradestring("1"), "master");
  EXPECT_EQ(Util::getguildgradestring("4"), "none");
  EXPECT_EQ(Util::getguildjoinrule("3"), "closed");
  // An empty rule gets the error text, not an empty string.
  EXPECT_EQ(Util::getguildjoinrule(""), "error");
  // These answers are not among the texts loaded above, so they do not depend on the text tables.
  EXPECT_EQ(Util::GetStringByType(20), "giftbox");
  EXPECT_EQ(Util::GetStringByType(7), "Currency");
  EXPECT_EQ(Util::GetBuildTarget(), "Android");
}
