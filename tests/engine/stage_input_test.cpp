/*
 * Drives a world frame by frame and checks stage loading and input, most of which takes effect
 * only when a frame runs. The stage tests register a builder function under a name, load it, and
 * watch which objects outlive the switch. The input tests queue touches, drags or the back key,
 * run a frame with step(), then read what small probe components counted. The order of queueing,
 * stepping and checking therefore matters.
 */
#include "engine/core/world.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StageTest = WorldFixture;

TEST_F(StageTest, ALoadKeepsSurvivorsDropsTheRestAndWaitsForActivation) {
    int builds = 0;
    world().stages().add("SampleScene", [&](eng::World& w) {
        ++builds;
        w.create("UI Root");
    });
    eng::Object& managers = world().create("[DontDestroy]Managers");
    managers.set_survives_loads(true);
    // This child sets no flag of its own. It outlives the load because its root does.
    eng::Object& sound = world().create("SoundManager", &managers);
    eng::Object& title = world().create("Title");
    // A survivor under a doomed root is lifted out of it.
    eng::Object& kept = world().create("BackKeyManager", &title);
    kept.set_survives_loads(true);
    world().create("Logo", &title);
    // Handles, not the references above, are asked after the load, since alive() can still be
    // called once the object is gone.
    eng::Handle<eng::Object> title_h = &title;
    eng::Handle<eng::Object> sound_h = &sound;
    eng::Handle<eng::Object> kept_h = &kept;

    auto load = world().stages().load_async("SampleScene");
    // With activation held back, progress climbs 0.3 a frame and stops at 0.9. The builder has not
    // run and the old objects are still alive at that point.
    load->allow_activation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        step();
        progress.push_back(load->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(load->done());
    EXPECT_TRUE(title_h.alive());
    EXPECT_EQ(builds, 0);

    load->allow_activation(true);
    step();
    EXPECT_TRUE(load->done());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world().stages().current(), "SampleScene");
    EXPECT_FALSE(title_h.alive());
    EXPECT_TRUE(sound_h.alive());
    ASSERT_TRUE(kept_h.alive());
    EXPECT_EQ(kept_h.get()->parent(), nullptr);
    EXPECT_NE(world().find_global("UI Root"), nullptr);
    EXPECT_EQ(world().find_global("Logo"), nullptr);
}

TEST_F(StageTest, AnUnknownStageFailsWithAnError) {
    expect_error_log("no stage named \"Nowhere\"");
    // No step() follows, because an unknown name fails within the call itself and the load counts
    // as done at once.
    auto load = world().stages().load("Nowhere");
    EXPECT_TRUE(load->failed());
    EXPECT_TRUE(load->done());
}

TEST_F(StageTest, APlainLoadActivatesInTheNextFrame) {
    world().stages().add("Title", [](eng::World& w) { w.create("Title"); });
    world().create("Old");
    world().stages().load("Title");
    step();
    EXPECT_EQ(world().find_global("Old"), nullptr);
    EXPECT_NE(world().find_global("Title"), nullptr);
}

class TapCounter : public eng::Component {
public:
    int taps = 0;
    std::vector<eng::DragPhase> drags;

protected:
    void on_tap() override { ++taps; }
    void on_drag(const eng::DragEvent& e) override { drags.push_back(e.phase); }
};

class BackReader : public eng::Behaviour {
public:
    int presses = 0;

protected:
    // Adds one for each frame in which the key reads as pressed, so the total is a number of
    // frames, not of key presses.
    void on_update() override { presses += world().input().back_pressed() ? 1 : 0; }
};

using InputTest = WorldFixture;

TEST_F(InputTest, TouchesReachTheTargetInTheNextFrame) {
    eng::Object& ui = world().create("UI Root");
    eng::Object& button = world().create("Close", &world().create("Popup", &ui));
    TapCounter& counter = button.add<TapCounter>();
    // One touch goes by path and one by handle. Both lead to the same button, hence two taps after
    // a single frame.
    world().input().touch("UI Root/Popup/Close");
    world().input().touch(button.handle());
    world().input().drag("UI Root/Popup/Close", eng::DragPhase::begin, 0, 4);
    EXPECT_EQ(counter.taps, 0);
    step();
    EXPECT_EQ(counter.taps, 2);
    EXPECT_EQ(counter.drags, (std::vector<eng::DragPhase>{eng::DragPhase::begin}));

    // A touch on an inactive object is dropped, so the count stays at 2.
    button.set_active(false);
    world().input().touch(button.handle());
    step();
    EXPECT_EQ(counter.taps, 2);

    expect_error_log("no child \"Missing\"");
    click("UI Root/Popup/Missing");
}

TEST_F(InputTest, TheBackKeyReadsPressedForOneFrame) {
    BackReader& reader = world().create("BackKeyManager").add<BackReader>();
    step();
    world().input().back_key();
    // Three frames tell a one-frame press from a held one: a key that stayed pressed would count 2
    // or 3.
    step(3);
    EXPECT_EQ(reader.presses, 1);
}

}  // namespace
