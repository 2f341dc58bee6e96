/*
 * Checks the play state of audio sources and the list kept by the recorded notifications. Play
 * time moves by the microseconds passed to advance, not by a real clock, so the tests step it
 * exactly. One test advances a source through the system that created it, the others advance
 * sources directly.
 */
#include <gtest/gtest.h>

#include "engine/services/audio.h"
#include "engine/services/notifications.h"

namespace es = eng::services;

namespace {

es::AudioClipPtr clip(std::int64_t length_us) {
  return std::make_shared<const es::AudioClip>(es::AudioClip{"c", "", length_us});
}

TEST(AudioSource, PlaysForTheClipLengthInEngineTime) {
  es::AudioSystem audio;
  es::AudioSource& s = audio.create_source();
  s.play();
  EXPECT_FALSE(s.is_playing()) << "no clip, nothing plays";
  s.set_clip(clip(1'000'000));
  s.play();
  audio.advance(600'000);
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(s.time_us(), 600'000);
  s.pause();
  // Time given while paused is not counted, so the position stays at 600,000.
  audio.advance(600'000);
  EXPECT_TRUE(s.is_paused());
  EXPECT_EQ(s.time_us(), 600'000);
  s.unpause();
  // 600,000 + 400,000 reaches the clip length of 1,000,000, so the source stops and its position
  // returns to 0.
  audio.advance(400'000);
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(s.time_us(), 0);
  // Neither the play without a clip nor the unpause counts as a start.
  EXPECT_EQ(s.play_count(), 1u);
}

TEST(AudioSource, LoopWrapsAndUnknownLengthEndsAtOnce) {
  es::AudioSource looping;
  looping.set_clip(clip(1'000'000));
  looping.set_loop(true);
  looping.play();
  // One step may span several rounds: 2,500,000 over a length of 1,000,000 wraps twice and leaves
  // 500,000.
  looping.advance(2'500'000);
  EXPECT_TRUE(looping.is_playing());
  EXPECT_EQ(looping.time_us(), 500'000);

  es::AudioSource unknown;
  // A length of 0 stands for unknown. The source counts as playing until the first advance,
  // however small.
  unknown.set_clip(clip(0));
  unknown.play();
  EXPECT_TRUE(unknown.is_playing());
  unknown.advance(1);
  EXPECT_FALSE(unknown.is_playing());
}

TEST(AudioSource, SettingsStayAcrossClipsAndVolumeIsClamped) {
  es::AudioSource s;
  s.set_mute(true);
  s.set_volume(1.5f);
  EXPECT_EQ(s.volume(), 1.0f);
  s.set_volume(-1.0f);
  EXPECT_EQ(s.volume(), 0.0f);
  s.set_volume(0.8f);
  s.set_clip(clip(10));
  s.play();
  s.set_clip(clip(20));
  EXPECT_FALSE(s.is_playing()) << "a new clip stops the source";
  EXPECT_TRUE(s.mute());
  EXPECT_FLOAT_EQ(s.volume(), 0.8f);
}

TEST(RecordedNotifications, ScheduleReplacesSameIdAndCancels) {
  es::RecordedNotifications n;
  const std::int64_t t0 = 1'767'225'600'000'000;
  // One hour in microseconds, a value too large for 32 bits.
  const std::int64_t hours = 3'600'000'000;
  auto note = [](int id, std::string title, std::string text, std::int64_t at) {
    es::LocalNotification made;
    made.id = id;
    made.title = std::move(title);
    made.text = std::move(text);
    made.fire_unix_us = at;
    return made;
  };
  n.schedule(note(1, "Supply", "full", t0 + hours));
  n.schedule(note(2, "Event", "starts", t0 + 2 * hours));
  n.schedule(note(1, "Supply", "full again", t0 + 3 * hours));
  auto list = n.scheduled();
  // Three calls leave two entries because the second note with id 1 took the place of the first.
  // It now fires at three hours, behind id 2 at two.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, 2);
  EXPECT_EQ(list[1].text, "full again");
  EXPECT_EQ(list[1].fire_unix_us, t0 + 3 * hours);
  n.cancel(2);
  ASSERT_EQ(n.scheduled().size(), 1u);
  n.cancel_all();
  EXPECT_TRUE(n.scheduled().empty());
}

}  // namespace
