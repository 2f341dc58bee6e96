/*
 * Drives a SoundtouchButton the way the game would, through a template whose click entry calls
 * Playsound, and reads the effect from the ObjectAudioSource on the same object. SetUp publishes
 * the clip, loads and instantiates the template, then steps the world before it looks up the
 * source, which the template does not list. The tests tell apart two ways of sounding: one-shots,
 * which clicks start, and the source's own playback, which showing the button again starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "client_services/content_fixture.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui_template.h"
#include "game/client/sound/object_audio_source.h"
#include "game/client/sound/soundtouch_button.h"
#include "support/ui_handlers.h"

namespace {

constexpr const char* kTemplate = R"({
  "name": "Shop",
  "objects": {
    "Buy": {"behaviours": [{"class": "SoundtouchButton",
                            "calls": [{"method": "SetSound", "args": ["SE/Coin"]}]}],
            "button": {"click": [{"target": "Buy", "class": "SoundtouchButton", "method": "Playsound"}]}}
  }
})";

class SoundtouchButtonTest : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    UseDownloadedLoader();
    // One second of silence.
    Publish("sound/se.assetbundle", {{"Coin.wav", test_support::wav_bytes(8000, 1, 8, 8000)}});
    eng::ui::handlers<SoundtouchButton>();
    ASSERT_TRUE(library.load("Shop", kTemplate));
    expect_handlers_bound(world(), &library);
    ASSERT_NE(library.instantiate("Shop", nullptr), nullptr);
    buy = world().find_path("Shop/Buy");
    ASSERT_NE(buy, nullptr);
    step();
    source = buy->get<ObjectAudioSource>();
    ASSERT_NE(source, nullptr);
  }

  eng::ui::TemplateLibrary library;
  // Set by SetUp, as is source; its fatal assertions keep gtest from running a test body with
  // either one null.
  eng::Object* buy = nullptr;
  ObjectAudioSource* source = nullptr;
};

TEST_F(SoundtouchButtonTest, RepeatedClicksOverlapEachToTheClipsEnd) {
  const SoundtouchButton* button = buy->get<SoundtouchButton>();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->sound, nullptr);
  EXPECT_EQ(button->sound->name, "Coin");
  // Starting gives the source the clip but does not play it.
  EXPECT_EQ(source->source.clip(), button->sound.get());
  EXPECT_FALSE(source->source.is_playing());

  click("Shop/Buy");
  advance(0.5f);
  click("Shop/Buy");
  EXPECT_EQ(source->OneShotCount(), 2u);
  EXPECT_EQ(source->OneShotsPlaying(), 2u);
  EXPECT_FALSE(source->source.is_playing());

  // Real time: a paused game does not hold the sounds.
  world().clock().set_time_scale(0);
  // The clips began at 0 s and 0.5 s and last 1 s each. At 1.1 s only the second still sounds, and
  // at 1.6 s neither does.
  advance(0.6f);
  EXPECT_EQ(source->OneShotsPlaying(), 1u);
  advance(0.5f);
  EXPECT_EQ(source->OneShotsPlaying(), 0u);
  // The count is of one-shots started, so it stays at 2 once both have ended.
  EXPECT_EQ(source->OneShotCount(), 2u);
}

TEST_F(SoundtouchButtonTest, ShownAgainTheButtonPlaysItsClipAndDropsOneShots) {
  click("Shop/Buy");
  ASSERT_EQ(source->OneShotsPlaying(), 1u);
  buy->set_active(false);
  step(2);
  // Hidden, nothing advances; showing it again cuts what sounded and plays the clip.
  EXPECT_EQ(source->OneShotsPlaying(), 1u);
  buy->set_active(true);
  step();
  EXPECT_EQ(source->OneShotsPlaying(), 0u);
  EXPECT_TRUE(source->source.is_playing());
  // The click went to a one-shot, so the single play counted here comes from showing the button
  // again.
  EXPECT_EQ(source->source.play_count(), 1u);
}

}  // namespace
