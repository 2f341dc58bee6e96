/*
 * Drives the sound manager with a small set of published bundles, built-in clips and table rows,
 * then checks which audio sources start, stop, pause or mute. A request carries a numeric sound
 * type; the type selects a row of soundtemplate, and the row names the folder and clip to play,
 * while the click sound and title music can also come from the built-in folder. SetUp writes all
 * this data before each test, so expected clip names and row numbers refer to its rows. Tests move
 * time with advance(), which lets clips end and delays expire at chosen moments. The last test
 * pins the numbers behind SoundType, which the rows store as plain integers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/services/settings_store.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"
#include "support/grid_rows.h"

using eng::services::AudioSource;

namespace {

// One second of silence.
std::string Clip() { return test_support::wav_bytes(8000, 1, 8, 8000); }

// The random source, built-in folder and rows are members, so they stay alive for the whole test
// body. gtest constructs a new fixture per test, so every test starts again from seed 7 and may
// refill or reset a table.
class SoundManagerTest : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    SetGameRandom(&m_random);
    UseDownloadedLoader();
    // These names must agree with the paths the tests pass to PlayResourcesLoad and its pause
    // calls, such as "Defalut/Sound/BGM_Title", which leave out the .wav extension.
    std::filesystem::create_directories(m_builtin.path() / "Defalut" / "Sound");
    test_support::write_all(m_builtin.path() / "Defalut" / "Sound" / "SE_ButtonClick.wav", Clip());
    test_support::write_all(m_builtin.path() / "Defalut" / "Sound" / "BGM_Title.wav", Clip());
    BuiltinResources::SetFolder(m_builtin.path());

    Publish("sound/bgm.assetbundle", {{"Lobby.wav", Clip()}, {"Date.wav", Clip()}});
    Publish("sound/se.assetbundle", {{"Hit1.wav", Clip()}, {"Hit2.wav", Clip()}, {"Hit3.wav", Clip()},
                                     {"Win.wav", Clip()}});
    // No Missing.wav is published, so type 202 has a row (index 10) but no clip. That separates a
    // failed load from a type without a row.
    Publish("sound/voice.assetbundle", {{"Hello.wav", Clip()}});
    Publish("character/girl_12.assetbundle", {{"v12.wav", Clip()}});
    Publish("character/girl_5.assetbundle", {{"v5.wav", Clip()}});
    // Rows: index, type, folder, filename, desc.
    Fill(GameDataManager::soundtemplate, {"1,1,BGM,Lobby,", "2,2,BGM,Date,", "3,31,SE,Hit1,", "4,31,SE,Hit2,",
                                          "5,31,SE,Hit3,", "6,34,SE,Win,", "7,201,Voice,Hello,",
                                          "8,1012,Girl,v12,", "9,1005,Girl,v5,", "10,202,Voice,Missing,"});
    // Slots are indexed by girl id, hence 13 slots for ids up to 12. Slot 0 is dropped when the
    // grid is filled, which puts girl 5 in the fifth row and girl 12 in the twelfth.
    std::vector<std::string> girls(13, "");
    // Girl 5 points to main girl 12, so a request for her voice resolves to v12 although row 9
    // names v5. Girl 12 has main girl 0 and uses her own clip.
    girls[5] = GirlRow(5, "12");
    girls[12] = GirlRow(12, "0");
    Fill(GameDataManager::somegirlTemplate, {girls.begin() + 1, girls.end()});
    sm = &SoundManager::Instance();
  }

  // Builds one comma-separated row with the id in the first column, mainGirl in the mainGirlID
  // column and the rest empty.
  static std::string GirlRow(int id, const std::string& mainGirl) {
    std::vector<std::string> cells(static_cast<size_t>(GameDataManager::somegirlTemplate_::max), "");
    cells[0] = std::to_string(id);
    cells[static_cast<size_t>(GameDataManager::somegirlTemplate_::mainGirlID)] = mainGirl;
    std::string out;
    // The separator depends on out being non-empty, which works because cell 0 always holds the
    // id. With an empty first cell, its comma would be lost and later columns would shift left.
    for (const auto& c : cells) out += (out.empty() ? "" : ",") + c;
    return out;
  }
  void Fill(GameGridBase& grid, const std::vector<std::string>& rows) { m_rows.Fill(grid, rows); }
  static std::string ClipName(const AudioSource& s) { return s.clip() ? s.clip()->name : ""; }
  // Counts sources in the playing state; the array size of 10 fits both the effect and the voice
  // sources.
  static int Playing(const std::array<AudioSource, 10>& sources) {
    int n = 0;
    for (const auto& s : sources) n += s.is_playing() ? 1 : 0;
    return n;
  }

  SoundManager* sm = nullptr;
  SeededRandomSource m_random{7};
  test_support::TempDir m_builtin;
  test_support::GridRows m_rows;
};

// The total is one music source, one click source, ten effect sources and ten voice sources: 1 + 1
// + 10 + 10 = 22. Only the music source loops and starts below full volume.
TEST_F(SoundManagerTest, TwentyTwoSourcesOnTheManagerObject) {
  eng::Object* root = world().find_global("[DontDestroy]Managers");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->try_find<SoundManager>("SoundManager"), nullptr);
  EXPECT_TRUE(sm->BGM.loop());
  EXPECT_FLOAT_EQ(sm->BGM.volume(), 0.8f);
  EXPECT_FALSE(sm->BGM.is_playing());
  std::vector<const AudioSource*> others = {&sm->ClickSound};
  for (const auto& s : sm->SE) others.push_back(&s);
  for (const auto& s : sm->Voice) others.push_back(&s);
  EXPECT_EQ(others.size() + 1, 22u);
  for (const AudioSource* s : others) {
    EXPECT_FALSE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    EXPECT_FALSE(s->mute());
  }
}

// Covers the inside and the edges of the type ranges. 300 and 2000 are the Voice_Max and
// GirlVoice_Max markers, 999 lies just below GirlVoice_Start, 25 is a music number without a row,
// and 202 has a row whose clip cannot load. An empty clip name means that the name is not
// compared, as for 31, where three rows compete.
TEST_F(SoundManagerTest, PlayDispatchesByValueRange) {
  struct Case {
    int type;
    const char* want;  // which source starts: "bgm", "click", "se", "voice" or "none"
    const char* clip;
  };
  const std::vector<Case> cases = {
      {1, "bgm", "Lobby"},  {38, "click", "SE_ButtonClick"}, {31, "se", ""},       {34, "se", "Win"},
      {201, "voice", "Hello"}, {1012, "voice", "v12"},       {202, "none", ""},    {300, "none", ""},
      {999, "none", ""},    {2000, "none", ""},              {25, "none", ""},     {-3, "none", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Every source is reset so that a case cannot pass on sound left by the one before, and so
    // that index 0 is the free source the next effect or voice takes.
    sm->StopBGM();
    // StopBGM leaves the clip on the source, and PlayBGM ignores a request for the clip already
    // held, so the clip has to be removed separately.
    sm->BGM.set_clip(nullptr);
    sm->ClickSound.stop();
    for (auto& s : sm->SE) s.stop();
    sm->StopGirlVoiceAll();
    sm->Play(static_cast<SoundType>(c.type));
    const std::string want = c.want;
    EXPECT_EQ(sm->BGM.is_playing(), want == "bgm");
    EXPECT_EQ(sm->ClickSound.is_playing(), want == "click");
    EXPECT_EQ(sm->SE[0].is_playing(), want == "se");
    EXPECT_EQ(sm->Voice[0].is_playing(), want == "voice");
    const std::string clip = want == "bgm"     ? ClipName(sm->BGM)
                             : want == "click" ? ClipName(sm->ClickSound)
                             : want == "voice" ? ClipName(sm->Voice[0])
                                               : c.clip;
    if (*c.clip != '\0') {
      EXPECT_EQ(clip, c.clip);
    }
  }
}

// The comparison is by held clip, not by playing state: after StopBGM the source still holds
// Lobby, so asking for type 1 again stays silent. A different clip does start, and a type outside
// the music range (31) leaves the current clip alone.
TEST_F(SoundManagerTest, SameMusicIsANoOpEvenAfterStopAndAnotherReplacesIt) {
  sm->PlayBGM(SoundType::BGM_Title);
  EXPECT_EQ(sm->BGM.play_count(), 1u);
  sm->StopBGM();
  EXPECT_EQ(ClipName(sm->BGM), "Lobby");
  sm->PlayBGM(SoundType::BGM_Title);
  EXPECT_FALSE(sm->BGM.is_playing());
  sm->PlayBGM(SoundType::BGM_Lobby);
  EXPECT_TRUE(sm->BGM.is_playing());
  EXPECT_EQ(ClipName(sm->BGM), "Date");
  sm->PlayBGM(SoundType::SE_PVEMonster);
  EXPECT_EQ(ClipName(sm->BGM), "Date");
}

// Rows 3, 4 and 5 share type 31. With a fixed seed the 60 draws are repeatable, and they are
// enough for each row to turn up.
TEST_F(SoundManagerTest, AlternativesOfOneTypeSpreadOverTheirRows) {
  std::set<std::string> heard;
  std::set<int> rows;
  for (int i = 0; i < 60; ++i) {
    rows.insert(sm->Getsoundindex(SoundType::SE_PVEMonster));
    sm->PlaySE(SoundType::SE_PVEMonster);
    for (auto& s : sm->SE) {
      if (s.is_playing()) heard.insert(ClipName(s));
      // Without this stop the ten effect sources would fill up, and later picks would be dropped
      // unheard.
      s.stop();
    }
  }
  EXPECT_EQ(rows, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(heard, (std::set<std::string>{"Hit1", "Hit2", "Hit3"}));
}

TEST_F(SoundManagerTest, AlternativesWithAGapNeverDrawTheRowBetween) {
  Fill(GameDataManager::soundtemplate, {"1,31,SE,Hit1,", "2,34,SE,Win,", "3,31,SE,Hit3,"});
  std::set<int> rows;
  for (int i = 0; i < 60; ++i) rows.insert(sm->Getsoundindex(SoundType::SE_PVEMonster));
  EXPECT_EQ(rows, (std::set<int>{1, 3}));
}

// Row numbers start at 1, which leaves 0 free to mean "nothing found". PlaySE must accept that 0
// and start no source.
TEST_F(SoundManagerTest, GetsoundindexWithoutTableOrRowIsZero) {
  EXPECT_EQ(sm->Getsoundindex(SoundType::SE_Victory), 6);
  EXPECT_EQ(sm->Getsoundindex(SoundType::SE_Lose), 0);
  GameDataManager::ResetForTesting();
  EXPECT_EQ(sm->Getsoundindex(SoundType::SE_Victory), 0);
  sm->PlaySE(SoundType::SE_Victory);
  EXPECT_EQ(Playing(sm->SE), 0);
}

TEST_F(SoundManagerTest, AnEleventhEffectIsDropped) {
  for (int i = 0; i < 11; ++i) sm->PlaySE(SoundType::SE_Victory);
  EXPECT_EQ(Playing(sm->SE), 10);
  // A count of 1 on each source shows that the eleventh request neither restarted nor took over a
  // busy one.
  for (const auto& s : sm->SE) EXPECT_EQ(s.play_count(), 1u);
  EXPECT_TRUE(sm->isPlayingSE(SoundType::SE_Victory));
  EXPECT_TRUE(sm->isPlayingSE(SoundType::SE_PVEMonster));  // any effect source counts
  EXPECT_FALSE(sm->isPlayingSE(SoundType::SE_Lose));       // its clip does not load
  EXPECT_FALSE(sm->isPlayingSE(SoundType::Voice_Date));
  sm->StopSE(SoundType::SE_Victory);
  EXPECT_EQ(Playing(sm->SE), 0);
}

// The first effect takes source 0 and the second takes source 1, the next idle one, so the two
// indexes tell the clips apart.
TEST_F(SoundManagerTest, StopSEStopsOnlyThatClip) {
  sm->PlaySE(SoundType::SE_Victory);
  sm->PlaySE(SoundType::SE_PVEMonster);
  sm->StopSE(SoundType::SE_Victory);
  EXPECT_FALSE(sm->SE[0].is_playing());
  EXPECT_TRUE(sm->SE[1].is_playing());
}

TEST_F(SoundManagerTest, AVoiceNeverOverlapsItselfAndPlaysAgainWhenEnded) {
  sm->PlayVoice(SoundType::Voice_Date);
  sm->PlayVoice(SoundType::Voice_Date);
  EXPECT_EQ(Playing(sm->Voice), 1);
  EXPECT_EQ(sm->Voice[0].play_count(), 1u);
  // Clips last one second, so 1.1 seconds is just enough for the voice to end by itself.
  advance(1.1f);
  EXPECT_EQ(Playing(sm->Voice), 0);
  sm->PlayVoice(SoundType::Voice_Date);
  EXPECT_EQ(Playing(sm->Voice), 1);
  sm->StopVoice(SoundType::Voice_Date);
  EXPECT_EQ(Playing(sm->Voice), 0);
  sm->PlayVoice(SoundType::Voice_Fedex);  // its file is missing
  EXPECT_EQ(Playing(sm->Voice), 0);
}

// Types 1005 and 1012 both resolve to v12, so playing, querying and stopping through one type acts
// on the other. The second play request therefore finds the clip already running and leaves one
// voice active.
TEST_F(SoundManagerTest, GirlVoiceOfAGirlWithAMainGirl) {
  sm->PlayGirlVoice(static_cast<SoundType>(1005));
  EXPECT_EQ(ClipName(sm->Voice[0]), "v12");
  EXPECT_TRUE(sm->GirlVoiceisPlaying(static_cast<SoundType>(1005)));
  EXPECT_TRUE(sm->GirlVoiceisPlaying(SoundType::GirlVoice_12));
  sm->PlayGirlVoice(SoundType::GirlVoice_12);
  EXPECT_EQ(Playing(sm->Voice), 1);
  sm->StopGirlVoice(static_cast<SoundType>(1005));
  EXPECT_FALSE(sm->GirlVoiceisPlaying(static_cast<SoundType>(1005)));
  sm->PlayGirlVoice(SoundType::GirlVoice_12);
  sm->StopGirlVoiceAll();
  EXPECT_EQ(Playing(sm->Voice), 0);
  EXPECT_FALSE(sm->GirlVoiceisPlaying(SoundType::GirlVoice_7));
  sm->PlayGirlVoice(SoundType::GirlVoice_Max);
  EXPECT_EQ(Playing(sm->Voice), 0);
}

// Type 0 switches the music, type 1 switches the other sources, and type 2 changes nothing. The
// cases run in order on the same manager, so each expected pair includes flags left by earlier
// rows: the second row turns off music while the others are still muted from the first.
TEST_F(SoundManagerTest, MuteFlagsByType) {
  struct Case {
    bool flag;
    int type;
    bool wantMusicMuted;
    bool wantOthersMuted;
  };
  const std::vector<Case> cases = {
      {false, 1, false, true}, {false, 0, true, true}, {true, 1, true, false},
      {true, 0, false, false}, {false, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.type));
    sm->SetSoundOnOff(c.flag, c.type);
    EXPECT_EQ(sm->BGM.mute(), c.wantMusicMuted);
    EXPECT_EQ(sm->ClickSound.mute(), c.wantOthersMuted);
    for (const auto& s : sm->SE) EXPECT_EQ(s.mute(), c.wantOthersMuted);
    for (const auto& s : sm->Voice) EXPECT_EQ(s.mute(), c.wantOthersMuted);
  }
  // A new clip keeps the mute flag.
  sm->SetSoundOnOff(false, 1);
  sm->PlaySE(SoundType::SE_Victory);
  EXPECT_TRUE(sm->SE[0].mute());
}

TEST_F(SoundManagerTest, BuiltInTitleMusicAndClick) {
  sm->PlayResourcesLoad("Defalut/Sound/BGM_Title", false, 0.7f);
  EXPECT_TRUE(sm->BGM.is_playing());
  EXPECT_FLOAT_EQ(sm->BGM.volume(), 0.7f);
  // Pausing by a path whose clip is not on the music source must not touch the music.
  sm->pauseResourcesLoad("Defalut/Sound/SE_ButtonClick");
  EXPECT_TRUE(sm->BGM.is_playing());
  sm->pauseResourcesLoad("Defalut/Sound/BGM_Title");
  EXPECT_TRUE(sm->BGM.is_paused());
  sm->unpauseResourcesLoad("Defalut/Sound/BGM_Title");
  EXPECT_TRUE(sm->BGM.is_playing());

  // The click source ignores the loop and volume arguments: true and 0.1 are passed, yet it stays
  // unlooped at 1.0.
  sm->PlayResourcesLoad("Defalut/Sound/SE_ButtonClick", true, 0.1f);
  EXPECT_TRUE(sm->ClickSound.is_playing());
  EXPECT_FALSE(sm->ClickSound.loop());
  EXPECT_FLOAT_EQ(sm->ClickSound.volume(), 1.0f);
  // A click that holds its clip restarts even while playing.
  sm->PlayClick();
  EXPECT_EQ(sm->ClickSound.play_count(), 2u);
}

TEST_F(SoundManagerTest, ClickWithoutTheBuiltInClipPlaysNothing) {
  BuiltinResources::SetFolder(m_builtin.path() / "none");
  sm->PlayClick();
  EXPECT_FALSE(sm->ClickSound.is_playing());
}

// The checks fall at 0.4 and 0.6 seconds, either side of the 0.5 second delay.
TEST_F(SoundManagerTest, DelayedPlayWaitsOnGameTime) {
  sm->Play(SoundType::SE_Victory, 0.5f);
  advance(0.4f);
  EXPECT_EQ(Playing(sm->SE), 0);
  advance(0.2f);
  EXPECT_EQ(Playing(sm->SE), 1);
}

// A store without the key leaves the music on; a stored "0" mutes it, and storing true brings it
// back.
TEST_F(SoundManagerTest, LocalBgmSetting) {
  eng::services::MemorySettingsStore settings;
  sm->ApplyLocalBgm(settings);
  EXPECT_FALSE(sm->BGM.mute());
  SoundManager::StoreLocalBgm(settings, false);
  EXPECT_EQ(settings.get_text("local_bgm"), "0");
  sm->ApplyLocalBgm(settings);
  EXPECT_TRUE(sm->BGM.mute());
  SoundManager::StoreLocalBgm(settings, true);
  sm->ApplyLocalBgm(settings);
  EXPECT_FALSE(sm->BGM.mute());
}

}  // namespace

namespace {

// Table rows refer to sounds by number, so inserting an enumerator in the middle would silently
// shift every later type onto other rows. The range markers (30, 200, 300, 1000, 2000) are pinned
// as well.
TEST(SoundTypeTest, PinnedValues) {
  const std::vector<std::pair<SoundType, int>> cases = {
      {SoundType::BGM_Title, 1},        {SoundType::BGM_BattleLobby, 22}, {SoundType::BGM_Max, 30},
      {SoundType::SE_PVEMonster, 31},   {SoundType::SE_ButtonClick, 38},  {SoundType::Buttion01, 98},
      {SoundType::SevenCheck, 146},     {SoundType::SE_Max, 200},         {SoundType::Voice_Date, 201},
      {SoundType::Voice_tuto000, 280},  {SoundType::Voice_Max, 300},      {SoundType::GirlVoice_Start, 1000},
      {SoundType::GirlVoice_1, 1001},   {SoundType::GirlVoice_100, 1100}, {SoundType::GirlVoice_Max, 2000},
      {SoundType::max, 2001},
  };
  for (const auto& [type, value] : cases) EXPECT_EQ(static_cast<int>(type), value);
}

}  // namespace
