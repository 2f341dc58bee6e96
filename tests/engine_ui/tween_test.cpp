/*
 * Runs scale, width, alpha and colour tweens on a clock the tests move by hand, and checks the
 * value left after each stretch of time. The fixture sets up one popup with a disabled 0.2 s scale
 * tween from 0.5 to 1, whose finish the recorder logs as "Plain()". Playing takes one step for the
 * first pass, which shows the start value; time advanced after that moves the scale. The last test
 * puts several tweens beside a sprite on one object, where they write to the same widget.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "support/ui_recorder.h"
#include "support/world_fixture.h"

namespace {

using eng::ui::Tween;
using eng::ui::TweenScale;
using testing::ElementsAre;

class TweenTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        popup = &world().create("Popup");
        recorder = &popup->add<uitest::Recorder>();
        tween = &popup->add<TweenScale>();
        // Kept off until a test starts it, so that the scale moves only on request.
        tween->set_enabled(false);
        tween->set_from({0.5f, 0.5f, 1});
        tween->set_to({1, 1, 1});
        tween->set_duration(0.2f);
        tween->on_finished().append(eng::ui::click_entry(*recorder, "Plain"));
    }

    float scale() const { return popup->scale().x; }

    eng::Object* popup = nullptr;
    uitest::Recorder* recorder = nullptr;
    TweenScale* tween = nullptr;
};

TEST_F(TweenTest, PlaysForwardThenReverseAndReportsEachEnd) {
    tween->play_forward();
    step();
    EXPECT_FLOAT_EQ(scale(), 0.5f);  // the first pass shows the start
    advance(0.1f);
    EXPECT_NEAR(scale(), 0.75f, 1e-4);
    EXPECT_TRUE(recorder->calls.empty());
    advance(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_THAT(recorder->calls, ElementsAre("Plain()"));
    EXPECT_FALSE(tween->enabled());

    tween->play_reverse();
    step();
    // Reverse runs down from factor 1: 0.05 s of 0.2 s leaves 0.75, and 0.5 + 0.5 * 0.75 = 0.875.
    advance(0.05f);
    EXPECT_NEAR(scale(), 0.875f, 1e-4);
    // Far more time than is left: the scale stops at 0.5 and the finish is logged just once more.
    advance(0.5f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_THAT(recorder->calls, ElementsAre("Plain()", "Plain()"));
}

TEST_F(TweenTest, ResetToBeginningAppliesTheStartOfTheDirectionAtOnce) {
    // Moves the scale to 0.75, so that the reset has something to undo.
    tween->sample(0.5f);
    tween->reset_to_beginning();
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    tween->play_reverse();
    tween->reset_to_beginning();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    tween->set_delay(0.1f);
    tween->play_forward();
    step();
    // The delay uses up this 0.1 s; the next 0.1 s is half the duration.
    advance(0.1f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    advance(0.1f);
    EXPECT_NEAR(scale(), 0.75f, 1e-4);
}

TEST_F(TweenTest, DisabledOrInactiveTweenDoesNotMove) {
    tween->sample(0);
    advance(0.3f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    popup->set_active(false);
    tween->play_forward();
    advance(0.3f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
    struct Case {
        Tween::Style style;
        float after;  // seconds after the first pass
        float expected;
    };
    const Case cases[] = {
        {Tween::Style::loop, 0.25f, 0.625f},       // wrapped to factor 0.25
        {Tween::Style::ping_pong, 0.25f, 0.875f},  // on the way back at factor 0.75
    };
    for (const Case& c : cases) {
        tween->set_enabled(false);
        tween->set_style(c.style);
        tween->play_forward();
        // The first case leaves the tween in mid-cycle, so the second style has to be put back at
        // its start.
        tween->reset_to_beginning();
        step();
        advance(c.after);
        EXPECT_NEAR(scale(), c.expected, 1e-3);
        EXPECT_TRUE(tween->enabled());
    }
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(TweenTest, WidgetTweensActOnTheObjectsWidget) {
    eng::Object& o = world().create("Gauge");
    auto& sprite = o.add<eng::ui::Sprite>();
    auto& width = o.add<eng::ui::TweenWidth>();
    width.set_from(0);
    width.set_to(200);
    auto& alpha = o.add<eng::ui::TweenAlpha>();
    alpha.set_from(1);
    alpha.set_to(0);
    auto& color = o.add<eng::ui::TweenColor>();
    color.set_from(*eng::ui::Color::from_hex("000000"));
    color.set_to(*eng::ui::Color::from_hex("ff0000"));
    color.set_group(1);
    for (Tween* t : std::initializer_list<Tween*>{&width, &alpha, &color}) t->set_duration(1);
    step();
    advance(0.5f);
    EXPECT_EQ(sprite.width(), 100);
    // Half of ff is 127.5, which rounds to 80; alpha is ff because a six-digit colour carries full
    // alpha.
    EXPECT_EQ(sprite.color().hex(), "800000ff");  // the colour tween ran last and set alpha back
    EXPECT_EQ(eng::ui::find_tween<eng::ui::TweenColor>(o, 1), &color);
    EXPECT_EQ(eng::ui::find_tween<eng::ui::TweenColor>(o, 0), nullptr);
}

}  // namespace
